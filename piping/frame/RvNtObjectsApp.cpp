#include "RvNtObjectsApp.h"

RvNtObjectsApp* rvntObjectsApp() {
  // One per process, as the host loads the module once.
  static RvNtObjectsApp app;
  return &app;
}

void rvntSetRtClkHandler(GripRtClkHandler handler) { rvntObjectsApp()->setRtClkHandler(handler); }

void rvntSetElevationAtPointPtr(RvNtElevationAtPointFunc function) { rvntObjectsApp()->setElevationAtPoint(function); }

void rvntSetGripFixTypeGetFunc(RvNtGripFixTypeGetFunc function) { rvntObjectsApp()->setGripFixTypeGetFunc(function); }
