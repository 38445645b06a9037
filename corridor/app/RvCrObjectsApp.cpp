#include "RvCrObjectsApp.h"

int RvCrObjectsApp::getSurfaceSection(const CString& surfaceName, AcGePolyline2d* planPolyline,
                                      AcArray<void*>& first, AcArray<void*>& second) const {
  return mSurfaceSection != nullptr ? mSurfaceSection(surfaceName, planPolyline, first, second) : 0;
}

RvCrObjectsApp* rvcrApplication() {
  // The one application object of the module (the host runs the object model on one thread).
  static RvCrObjectsApp app;
  return &app;
}
