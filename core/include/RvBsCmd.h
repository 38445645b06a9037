#pragma once
// RvBsCmd: a group of host commands of one module. A derived group adds its commands in RegisterCommands
// through AddCommand; the owner application (RvBsApp::AddCommandClass) calls it at initialisation and
// UnregisterCommands at unload, which removes the whole group from the host's command stack.
#include "afxstr.h"
#include "acedcmd.h"

class RvBsApp;

class RvBsCmd {
public:
  RvBsCmd() = default;
  explicit RvBsCmd(const CString& groupName) : m_strGroupName(groupName) {}
  RvBsCmd(const RvBsCmd&) = default;
  RvBsCmd& operator=(const RvBsCmd&) = default;
  virtual ~RvBsCmd() = default;

  virtual void RegisterCommands() {}
  // Removes the group from the host's command stack; a group without a name touches nothing.
  void UnregisterCommands();

  RvBsApp* GetOwnerApp() { return m_pOwnerApp; }
  const CString& GetGroupName() const { return m_strGroupName; }
  int GetCommandFlags() const { return m_nCommandFlags; }

  // Opens the help topic when the user switched automatic help on (the value "ShowHelp" = 1 below the
  // product key).
  static void ShowHelpTheme(const CString& topic);

protected:
  // Adds a command under exactly the given group and flags.
  void AddCommand(const ACHAR* group, const ACHAR* globalName, const ACHAR* localName, int flags, void (*function)());
  // Adds a command under this group's name and flags.
  void AddCommand(const ACHAR* globalName, const ACHAR* localName, void (*function)());

  CString m_strGroupName = u"RVCORE";
  int m_nCommandFlags = Acad::kUsePickSet;
  RvBsApp* m_pOwnerApp = nullptr;

  friend class RvBsApp;
};

// The core module's own group: registers no command.
class RvBsBaseCmd : public RvBsCmd {
public:
  RvBsBaseCmd() { m_strGroupName = u"RvCore"; }
};
