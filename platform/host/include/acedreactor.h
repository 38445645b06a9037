#pragma once
// The host editor and its reactors. The editor is the system registry's entry "AcEditor" (acedEditor);
// modules add editor reactors to it to hear about commands. The host calls the reactors in the order
// they were added.
#include <vector>

#include "AdAChar.h"
#include "adesk.h"
#include "rxobject.h"

#define ACAD_EDITOR ACRX_T("AcEditor")

class AcDbDatabase;

// Notifications of the editor. Every method does nothing unless overridden.
class AcEditorReactor : public AcRxObject {
public:
  ACRX_DECLARE_MEMBERS(AcEditorReactor);
  virtual void commandWillStart(const ACHAR* cmdStr) {}
  virtual void commandEnded(const ACHAR* cmdStr) {}
  virtual void commandCancelled(const ACHAR* cmdStr) {}
  virtual void commandFailed(const ACHAR* cmdStr) {}
  virtual void unknownCommand(const ACHAR* cmdStr, void* al) {}
  virtual void beginSave(AcDbDatabase* db, const ACHAR* intendedName) {}
  virtual void saveComplete(AcDbDatabase* db, const ACHAR* actualName) {}
  virtual void beginClose(AcDbDatabase* db) {}
  // A system variable (its name in capitals) is about to change, through acedSetVar or as a header
  // variable of the working database; then it changed, or the change was refused (success false).
  virtual void sysVarWillChange(const ACHAR* varName) {}
  virtual void sysVarChanged(const ACHAR* varName, Adesk::Boolean success) {}
};

class AcEditor : public AcRxObject {
public:
  ACRX_DECLARE_MEMBERS(AcEditor);
  // A reactor is added once; the editor does not own it.
  void addReactor(AcEditorReactor* reactor);
  void removeReactor(AcEditorReactor* reactor);
  bool hasReactor(const AcEditorReactor* reactor) const;
  int reactorCount() const { return static_cast<int>(mReactors.size()); }

  // Calls one notification on every reactor (a reactor removed during the call is skipped).
  template <class F>
  void forEachReactor(F&& notify) {
    std::vector<AcEditorReactor*> snapshot = mReactors;
    for (AcEditorReactor* r : snapshot) {
      if (hasReactor(r)) notify(r);
    }
  }

private:
  std::vector<AcEditorReactor*> mReactors;
};

AcEditor* acedEditorObject();
#define acedEditor acedEditorObject()
