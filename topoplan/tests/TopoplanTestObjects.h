#pragma once
// Test stand-ins of the topoplan module's tests: an entity that the module takes for a view-dependent one
// (its DXF class is the 2D slope's) and that counts how often it was asked to be drawn again (closed from
// a write open with its graphics marked modified).
#include "dbents.h"
#include "dbmain.h"

class RvTcTestViewDependent : public AcDbLine {
public:
  ACRX_DECLARE_MEMBERS(RvTcTestViewDependent);
  Acad::ErrorStatus subClose() override;
  // Redraw requests of every stand-in since the last reset.
  static int redraws;
};

namespace rvtctest {

// Registers the stand-in once.
void registerTestObjects();
// Appends a new stand-in to model space of the drawing; its id.
AcDbObjectId addViewDependent(AcDbDatabase* db);

}  // namespace rvtctest
