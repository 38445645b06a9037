#pragma once
// RvTcObEditorReactor: follows a change of TILEMODE for the objects whose drawing depends on the view:
// before the change it keeps the view direction in the working drawing's rule cache record, after a
// successful change it notes the switch, and when the command ends it has those objects drawn again once
// and clears the note. It joins the host editor when it is made (when the system registry holds the
// editor) and leaves it when it goes.
#include "aced.h"

class RvTcObDataCache;

class RvTcObEditorReactor : public AcEditorReactor {
public:
  // The cache is the module's; it outlives the reactor.
  explicit RvTcObEditorReactor(RvTcObDataCache* cache);
  ~RvTcObEditorReactor() override;
  RvTcObEditorReactor(const RvTcObEditorReactor&) = delete;
  RvTcObEditorReactor& operator=(const RvTcObEditorReactor&) = delete;

  void commandEnded(const ACHAR* cmdStr) override;
  void sysVarWillChange(const ACHAR* varName) override;
  void sysVarChanged(const ACHAR* varName, Adesk::Boolean success) override;

  // Whether it joined the host editor.
  bool isAdded() const { return mAdded; }

private:
  RvTcObDataCache* mCache;
  bool mAdded = false;
};
