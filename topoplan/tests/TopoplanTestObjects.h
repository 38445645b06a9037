#pragma once
// Test stand-ins of the topoplan module's tests: an entity that the module takes for a view-dependent one
// (its DXF class is the 2D slope's) and that counts how often it was asked to be drawn again (closed from
// a write open with its graphics marked modified).
#include "RvDbGeneralLabelNote.h"
#include "dbents.h"
#include "dbpl.h"
#include "dbmain.h"

class RvTcTestViewDependent : public AcDbLine {
public:
  ACRX_DECLARE_MEMBERS(RvTcTestViewDependent);
  Acad::ErrorStatus subClose() override;
  // Redraw requests of every stand-in since the last reset.
  static int redraws;
};

// A note of a class derived from the module's note, which the module's object kinds do not count.
class RvTcTestDerivedNote : public RvDbGeneralLabelNote {
public:
  ACRX_DECLARE_MEMBERS(RvTcTestDerivedNote);
  using RvDbGeneralLabelNote::RvDbGeneralLabelNote;
};

// A polyline that, while an undo files it back, tells a reactor it was modified, as a host may report
// a change made by an undo.
class RvTcTestUndonePolyline : public AcDbPolyline {
public:
  ACRX_DECLARE_MEMBERS(RvTcTestUndonePolyline);
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  static AcDbObjectReactor* hearer;
};

namespace rvtctest {

// Registers the stand-ins once.
void registerTestObjects();
// Appends a new stand-in to model space of the drawing; its id.
AcDbObjectId addViewDependent(AcDbDatabase* db);

}  // namespace rvtctest
