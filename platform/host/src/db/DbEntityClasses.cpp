// Registration of the standard entities.
#include "dbents.h"
#include "dbpl.h"

void rvdbInitEntityClasses() {
  AcDbCurve::rxInit();
  AcDbLine::rxInit();
  AcDbArc::rxInit();
  AcDbCircle::rxInit();
  AcDbPolyline::rxInit();
}
