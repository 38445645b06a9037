// The profile under the host's object snap and transform, and the bulk elevation and grade changes of
// a station range.
#include <cmath>
#include <memory>

#include "RvDbProfile.h"
#include "RvDbProfileEntity.h"
#include "RvDbProfileView.h"
#include "RvRsProfilePVI.h"
#include "gegbl.h"

namespace rvpfgripsedit {

// The start of the nearest-segment search.
constexpr double kFarDistance = 1e10;

// Deleter for unique_ptr: a view opened from the database is given back with close() and not
// deleted, on each way out of the scope that holds it.
struct ViewCloser {
  void operator()(RvDbProfileView* view) const {
    if (view != nullptr) view->close();
  }
};

// Frees the temporary segment entities when the snap is done.
struct SnapSegmentList {
  AcArray<RvDbProfileEntity*> items;
  ~SnapSegmentList() {
    for (int i = 0; i < items.length(); ++i) delete items[i];
  }
};

}  // namespace rvpfgripsedit

using namespace rvpfgripsedit;

Acad::ErrorStatus RvDbProfile::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                 const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                 const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                 AcDbIntArray& geomIds) const {
  assertReadEnabled();
  // The selection marker of a profile part is the one-based index of its view.
  if (gsSelectionMark <= 0 || gsSelectionMark > viewCount()) return Acad::eNotImplementedYet;
  // Marker 1 opens view 0, and a marker equal to viewCount() opens the last one.
  const int viewIndex = static_cast<int>(gsSelectionMark) - 1;
  std::unique_ptr<RvDbProfileView, ViewCloser> view(viewAt(viewIndex, AcDb::kForRead));
  if (!view || view->number() != number()) return Acad::eNotImplementedYet;
  SnapSegmentList segments;
  // The entities are made for this one view, and the list owns them from here, so `nearest` below
  // is valid only while `segments` lives.
  getProfileDbEntities(segments.items, view->objectId());
  RvDbProfileEntity* nearest = nullptr;
  double best = kFarDistance;
  for (int i = 0; i < segments.items.length(); ++i) {
    AcGePoint3d closest;
    // A segment that can't give a closest point is left out of the search and doesn't fail the
    // snap.
    if (segments.items[i]->getClosestPointTo(pickPoint, closest, false) != Acad::eOk) continue;
    const double distance = closest.distanceTo(pickPoint);
    // The strict comparison keeps the earlier segment when two are equally near.
    if (distance < best) {
      best = distance;
      nearest = segments.items[i];
    }
  }
  if (nearest != nullptr)
    (void)nearest->getOsnapPoints(osnapMode, 0, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
  // Node snap adds the position of every PVI, however far from the pick point and even when no
  // nearest segment was found.
  if (osnapMode == AcDb::kOsModeNode) {
    for (const auto& pvi : mPVIs) snapPoints.append(view->transToAcad(pvi->position(), true));
  }
  return Acad::eOk;
}

// Shared last step of the edits below: each copies its PVIs into `kept` before changing them, so a
// failed calculation can load them back.
bool RvDbProfile::restoreAfterCalculate(const RvDbProfile& kept) {
  if (calculate()) return true;
  loadPVIs(&kept);
  return false;
}

Acad::ErrorStatus RvDbProfile::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  if (viewCount() == 0 || mF.profileType != RvPf::kProfileSimple) return Acad::eNotImplementedYet;
  // Without its first view the profile has no drawing image to transform: it stays as it is.
  std::unique_ptr<RvDbProfileView, ViewCloser> view(viewAt(0, AcDb::kForRead));
  if (!view) return Acad::eNotImplementedYet;
  RvDbProfile kept;
  kept.loadPVIs(this);
  // Each PVI goes from station/elevation to drawing coordinates, through the transform and back.
  // Single results are ignored; the calculation afterwards decides whether the edit stands.
  for (const auto& pvi : mPVIs) {
    AcGePoint3d point = view->transToAcad(pvi->position(), false);
    point.transformBy(xform);
    (void)pvi->setPosition(view->transToStEl(point, false), false);
  }
  // Closes the view before the recalculation rather than at return.
  view.reset();
  return restoreAfterCalculate(kept) ? Acad::eOk : Acad::eNotImplementedYet;
}

bool RvDbProfile::changeElevation(double value, bool relative, double fromStation, double toStation) {
  // Only a relative change can be skipped as too small: an absolute value of 0 is a real target
  // elevation.
  if (relative && std::fabs(value) <= AcGeContext::gTol.equalPoint()) return true;
  assertWriteEnabled();
  RvDbProfile kept;
  kept.loadPVIs(this);
  for (const auto& pvi : mPVIs) {
    const double s = pvi->station();
    // Both range ends are included. With value 2, a PVI at elevation 10 goes to 12 when relative,
    // to 2 when absolute.
    if (s < fromStation || s > toStation) continue;
    (void)pvi->setElevation(relative ? pvi->elevation() + value : value, false);
  }
  return restoreAfterCalculate(kept);
}

bool RvDbProfile::changeGradeIn(double grade, double fromStation, double toStation) {
  assertWriteEnabled();
  RvDbProfile kept;
  kept.loadPVIs(this);
  for (const auto& pvi : mPVIs) {
    const double s = pvi->station();
    if (s >= fromStation && s <= toStation) (void)pvi->setGradeIn(grade, false);
  }
  return restoreAfterCalculate(kept);
}

bool RvDbProfile::changeGradeOut(double grade, double fromStation, double toStation) {
  assertWriteEnabled();
  RvDbProfile kept;
  kept.loadPVIs(this);
  // Runs from the last PVI to the first, opposite to changeGradeIn, so the PVI that an outgoing
  // grade leads to has had its turn already.
  for (auto it = mPVIs.rbegin(); it != mPVIs.rend(); ++it) {
    const double s = (*it)->station();
    if (s >= fromStation && s <= toStation) (void)(*it)->setGradeOut(grade, false);
  }
  return restoreAfterCalculate(kept);
}
