#pragma once
// The per-document state of a TILEMODE switch and the editor reactor that keeps it. While a command that
// changed TILEMODE runs, the 3D fences decide whether they are seen in plan from the view direction taken
// just before the change (the new view is not set up yet); when the command ends, every fence is drawn
// again with the current view and the switch is forgotten.
#include "aced.h"
#include "gevec3d.h"

struct RvCvDocData {
  // Set while a change of TILEMODE has succeeded and the command that made it has not ended yet.
  int tileModeSwitched = 0;
  // The unit view direction (VIEWDIR) just before TILEMODE changed.
  AcGeVector3d viewDirection = AcGeVector3d::kZAxis;
};

// The data of the current document, made the first time it is asked for and dropped with the document.
RvCvDocData& rvcvDocData();

class RvCvObEditorReactor : public AcEditorReactor {
public:
  // TILEMODE is about to change: the view direction is kept.
  void sysVarWillChange(const ACHAR* varName) override;
  // TILEMODE changed: the switch is noted.
  void sysVarChanged(const ACHAR* varName, Adesk::Boolean success) override;
  // Any command ended: after a switch the fences are drawn again and the note cleared.
  void commandEnded(const ACHAR* cmdStr) override;
};
