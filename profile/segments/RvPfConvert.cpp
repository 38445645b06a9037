/*
 * Converts points and vectors between drawing coordinates and the station and elevation of a
 * profile view, which each conversion opens by id for the length of the call. If the view cannot
 * be read, the result is the origin or a zero vector, which a caller cannot tell from a genuine
 * zero. The rest formats a double as the drawing's prompt text and keeps one on/off flag shared by
 * the whole process.
 */
#include "RvPfConvert.h"

#include "RvDbProfileEntity.h"
#include "RvDbProfileView.h"
#include "RvStValueDouble.h"
#include "RvStValueTypes.h"
#include "dbapserv.h"
#include "rvstDrawingSettings.h"

namespace {
bool gRvpfViewReactorActive = true;
}  // namespace

AcGePoint3d rvpfGetAcadPoint(const AcGePoint2d& stationElevation, const AcDbObjectId& viewId) {
  const RvPfOwnerViewReader view(viewId);
  return view.get() != nullptr ? view.get()->transToAcad(stationElevation, true) : AcGePoint3d::kOrigin;
}

AcGePoint2d rvpfGetStElPoint(const AcGePoint3d& drawingPoint, const AcDbObjectId& viewId) {
  const RvPfOwnerViewReader view(viewId);
  return view.get() != nullptr ? view.get()->transToStEl(drawingPoint, true) : AcGePoint2d::kOrigin;
}

AcGeVector3d rvpfGetAcadVector(const AcGeVector2d& vector, const AcDbObjectId& viewId) {
  const RvPfOwnerViewReader view(viewId);
  if (view.get() == nullptr) return AcGeVector3d(0.0, 0.0, 0.0);
  // Subtracting the image of (0, 0) cancels the view's offset, so only direction and scale remain.
  return view.get()->transToAcad(AcGePoint2d(vector.x, vector.y), false) -
         view.get()->transToAcad(AcGePoint2d::kOrigin, false);
}

AcGeVector2d rvpfGetStElVector(const AcGeVector3d& vector, const AcDbObjectId& viewId) {
  const RvPfOwnerViewReader view(viewId);
  if (view.get() == nullptr) return AcGeVector2d(0.0, 0.0);
  // transToStEl takes a point, so the vector is first anchored at the drawing image of (0, 0).
  const AcGePoint2d point =
      view.get()->transToStEl(view.get()->transToAcad(AcGePoint2d::kOrigin, false) + vector, false);
  return AcGeVector2d(point.x, point.y);
}

CString rvpfDoubleToString(double value) {
  auto* number = dynamic_cast<RvStValueDouble*>(
      rvstSettingsValue(RvSt::kValueDouble, acdbHostApplicationServices()->workingDatabase(), nullptr));
  if (number == nullptr) {
    CString text;
    // 17 significant digits are enough to read the same double back.
    text.Format(u"%.17g", value);
    return text;
  }
  return number->valueToPrompt(value);
}

void rvpfSetViewRactorActive(int active) { gRvpfViewReactorActive = active != 0; }
bool rvpfIsViewRactorActive() { return gRvpfViewReactorActive; }
