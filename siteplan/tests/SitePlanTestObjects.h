#pragma once
// Test stand-ins of the site-plan module's tests: an entity that the module takes for a 3D fence (its DXF
// class is the fence's) and that counts how often it was asked to be drawn again (closed from a write open
// with its graphics marked modified), and a class derived from the 3D street.
#include "RvDbStreet3D.h"
#include "dbents.h"
#include "dbmain.h"

class RvCvTestFence : public AcDbLine {
public:
  ACRX_DECLARE_MEMBERS(RvCvTestFence);
  Acad::ErrorStatus subClose() override;
  // Redraw requests of every stand-in since the last reset.
  static int redraws;
};

// A 3D street of a class of its own: its vertices are not those of a 3D street.
class RvCvTestDerivedStreet3D : public RvDbStreet3D {
public:
  ACRX_DECLARE_MEMBERS(RvCvTestDerivedStreet3D);
};

namespace rvcvtest {

// Registers the stand-in once.
void registerTestFence();
void registerTestDerivedStreet3D();
// Appends a new stand-in to model space of the drawing; its id.
AcDbObjectId addTestFence(AcDbDatabase* db);

}  // namespace rvcvtest
