#pragma once
// The host's command stack: commands registered by modules under a group name, each with a global and a
// local (translated) name, flags and the function that runs it. The stack is the system registry's entry
// "ACAD_REGISTERED_COMMANDS" (acedRegCmds).
#include <memory>
#include <string>
#include <vector>

#include "acadstrc.h"
#include "rxobject.h"
#include "windows.h"

typedef void (*AcRxFunctionPtr)();
class AcRxDictionary;

#define ACRX_COMMAND_DOCK ACRX_T("ACAD_REGISTERED_COMMANDS")

namespace Acad {
// Command flags (combinable).
enum CommandFlags {
  kModal = 0x00000000,
  kTransparent = 0x00000001,
  kUsePickSet = 0x00000002,
  kRedraw = 0x00000004,
  kNoPerspective = 0x00000008,
  kNoMultiple = 0x00000010,
  kNoTilemode = 0x00000020,
  kNoPaperSpace = 0x00000040,
  kSession = 0x00200000,
};
}  // namespace Acad

// One registered command. Owned by the command stack.
class AcEdCommand : public AcRxObject {
public:
  ACRX_DECLARE_MEMBERS(AcEdCommand);
  AcEdCommand(const ACHAR* group, const ACHAR* globalName, const ACHAR* localName, Adesk::Int32 flags,
              AcRxFunctionPtr function, AcRxObject* uiContext, int functionCode, HINSTANCE resourceInstance);

  virtual void commandUndef(bool undefIt) { mUndefined = undefIt; }
  virtual Adesk::Int32 commandFlags() const { return mFlags; }
  virtual AcRxFunctionPtr functionAddr() const { return mFunction; }
  virtual void functionAddr(AcRxFunctionPtr function) { mFunction = function; }
  virtual AcRxObject* UIContext() const { return mUiContext; }
  virtual int functionCode() const { return mFunctionCode; }
  virtual void functionCode(int code) { mFunctionCode = code; }
  virtual HINSTANCE resourceInstance() const { return mResourceInstance; }
  virtual const ACHAR* globalName() const { return mGlobalName.c_str(); }
  virtual const ACHAR* localName() const { return mLocalName.c_str(); }
  const ACHAR* groupName() const { return mGroup.c_str(); }
  bool isUndefined() const { return mUndefined; }

private:
  std::u16string mGroup;
  std::u16string mGlobalName;
  std::u16string mLocalName;
  Adesk::Int32 mFlags;
  AcRxFunctionPtr mFunction;
  AcRxObject* mUiContext;
  int mFunctionCode;
  HINSTANCE mResourceInstance;
  bool mUndefined = false;
};

// The command stack. Groups are searched from the most recently added one; names compare without case.
class AcEdCommandStack : public AcRxObject {
public:
  ACRX_DECLARE_MEMBERS(AcEdCommandStack);
  AcEdCommandStack();
  ~AcEdCommandStack() override;

  // Adds a command to a group (created on first use). eDuplicateKey when the group already holds the
  // global or the local name, eInvalidInput for a missing group or name. The stack owns the command;
  // *cmdPtrRet (when given) receives it.
  virtual Acad::ErrorStatus addCommand(const ACHAR* cmdGroupName, const ACHAR* cmdGlobalName, const ACHAR* cmdLocalName,
                                       Adesk::Int32 commandFlags, AcRxFunctionPtr functionAddr,
                                       AcRxObject* uiContext = nullptr, int fcode = -1,
                                       HINSTANCE hResourceHandle = nullptr, AcEdCommand** cmdPtrRet = nullptr);
  // Looks a command up by global or local name (or by one kind of name only), in all groups or in one.
  virtual AcEdCommand* lookupGlobalCmd(const ACHAR* cmdName);
  virtual AcEdCommand* lookupLocalCmd(const ACHAR* cmdName);
  virtual AcEdCommand* lookupCmd(const ACHAR* cmdName, bool globalFlag, bool allGroupsFlag = true,
                                 bool skipUndefed = false);
  virtual AcEdCommand* lookupCmd(const ACHAR* cmdName, bool globalFlag, bool allGroupsFlag, bool skipUndefed,
                                 bool match);
  // Either name finds the command.
  AcEdCommand* lookupCmd(const ACHAR* cmdName);
  // eKeyNotFound when the group or the command is not there.
  virtual Acad::ErrorStatus removeCmd(const ACHAR* cmdGroupName, const ACHAR* cmdGlobalName);
  virtual Acad::ErrorStatus removeGroup(const ACHAR* groupName);
  // Group names in search order, and how many commands a group holds (0 when there is none).
  std::vector<std::u16string> groupNames() const;
  int commandCount(const ACHAR* groupName) const;

private:
  struct Group;
  Group* findGroup(const ACHAR* name) const;
  std::vector<std::unique_ptr<Group>> mGroups;  // most recent first
};

// The command stack of the host, created with the host library.
AcEdCommandStack* acedRegCmdsStack();
#define acedRegCmds acedRegCmdsStack()
