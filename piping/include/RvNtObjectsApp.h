#pragma once
// RvNtObjectsApp: the piping module's application object as far as the network's grip editing needs
// it, the holder of the hooks that the product's command modules install through the exported setters
// below. Each hook may be null; the network then leaves out the step that would call it.
#include "RvDbNet.h"
#include "dbgrip.h"

class AcGePoint2d;

// The ground elevation at a plan point: the point, the elevation found and 1; non-zero when found.
typedef int (*RvNtElevationAtPointFunc)(const AcGePoint2d* point, double* elevation, int flag);
// The elevation rule of grip moves for a network by its unique name; non-zero when the output is valid.
typedef int (*RvNtGripFixTypeGetFunc)(const CString& uniqueName, RvDbNet::GripFixType* type);

class RvNtObjectsApp {
public:
  GripRtClkHandler rtClkHandler() const { return mRtClkHandler; }
  void setRtClkHandler(GripRtClkHandler handler) { mRtClkHandler = handler; }
  RvNtElevationAtPointFunc elevationAtPoint() const { return mElevationAtPoint; }
  void setElevationAtPoint(RvNtElevationAtPointFunc function) { mElevationAtPoint = function; }
  RvNtGripFixTypeGetFunc gripFixTypeGetFunc() const { return mGripFixTypeGet; }
  void setGripFixTypeGetFunc(RvNtGripFixTypeGetFunc function) { mGripFixTypeGet = function; }

private:
  GripRtClkHandler mRtClkHandler = nullptr;
  RvNtElevationAtPointFunc mElevationAtPoint = nullptr;
  RvNtGripFixTypeGetFunc mGripFixTypeGet = nullptr;
};

// The module's one application object.
RvNtObjectsApp* rvntObjectsApp();

// Each setter replaces the hook stored before; null removes it.
extern "C" void rvntSetRtClkHandler(GripRtClkHandler handler);
extern "C" void rvntSetElevationAtPointPtr(RvNtElevationAtPointFunc function);
extern "C" void rvntSetGripFixTypeGetFunc(RvNtGripFixTypeGetFunc function);
