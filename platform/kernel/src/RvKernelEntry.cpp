// The module's entry: registers the kernel's run-time classes when the host loads it.
#include "RvDb3dPolyline.h"
#include "RvDbArc.h"
#include "RvDbBreak.h"
#include "RvDbCurve.h"
#include "RvDbEntities.h"
#include "RvDbEntity.h"
#include "RvDbLine.h"
#include "RvDbPoint.h"
#include "RvDbPolyline.h"
#include "RvDbSettingsDrawing.h"
#include "RvDbSpiral.h"
#include "RvDbSwitch.h"
#include "RvGiWorldDraw.h"
#include "RvKernelCurveForward.h"
#include "dbents.h"
#include "rvobServices.h"
#include "rxdlinkr.h"

void rvobInitKernelClasses() {
  RvDbEntity::rxInit();
  RvDbCurve::rxInit();
  RvDbLine::rxInit();
  RvDbArc::rxInit();
  RvDbPoint::rxInit();
  RvDb3dPolyline::rxInit();
  RvDbSpiral::rxInit();
  RvDbBreak::rxInit();
  RvDbSwitch::rxInit();
  RvDbEntities::rxInit();
  RvDbPolyline::rxInit();
  RvDbSettingsDrawing::rxInit();
  RvGiWorldDraw::rxInit();
  acrxBuildClassHierarchy();
}

std::unique_ptr<AcDbCurve> rvobShapeOf(const AcDbEntity* entity) {
  if (const RvDbLine* line = RvDbLine::cast(entity)) return line->hostCurve();
  if (const RvDbArc* arc = RvDbArc::cast(entity)) return arc->hostCurve();
  // A 3D polyline crosses other curves by its plan.
  if (const RvDb3dPolyline* poly = RvDb3dPolyline::cast(entity))
    return std::unique_ptr<AcDbCurve>(AcDbCurve::cast(poly->polyline()->clone()));
  return nullptr;
}

void rvobToKernelCurves(const AcDbEntity* source, AcDbVoidPtrArray& curves) {
  for (int i = 0; i < curves.length(); ++i) {
    AcRxObject* made = static_cast<AcRxObject*>(curves[i]);
    AcDbEntity* kernel = nullptr;
    if (made->isA() == AcDbLine::desc()) {
      const AcDbLine* line = static_cast<const AcDbLine*>(made);
      kernel = new RvDbLine(line->startPoint(), line->endPoint());
    } else if (made->isA() == AcDbArc::desc()) {
      const AcDbArc* arc = static_cast<const AcDbArc*>(made);
      kernel = new RvDbArc(arc->center(), arc->radius(), arc->startAngle(), arc->endAngle());
    }
    if (kernel == nullptr) continue;
    kernel->setPropertiesFrom(source);
    delete made;
    curves[i] = kernel;
  }
}

// Modules that link the kernel use its classes before any message reaches it (their own entry points,
// programs and tests that link it directly), so the classes are registered as soon as the library is
// mapped as well; the entry point's registration then does nothing.
namespace {
__attribute__((constructor)) void rvobRegisterAtLoad() { rvobInitKernelClasses(); }
}  // namespace

// Classes stay registered after an unload request: drawings may still hold kernel objects, and the
// module refuses to be unloaded (it is locked).
extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  if (msg == AcRx::kInitAppMsg) {
    rvobInitKernelClasses();
    acrxDynamicLinker->registerAppMDIAware(appId);
  }
  return AcRx::kRetOK;
}

extern "C" int acrxGetApiVersion() { return ACRX_API_VERSION; }
