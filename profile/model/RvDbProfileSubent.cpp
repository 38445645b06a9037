// The host's entity protocol of a profile: its extents are the frames of its views, and the part of the
// profile drawn in a view is the class subentity whose index is the view's 1-based index (the selection
// marker the drawing gives that part).
#include <limits>

#include "RvDbProfile.h"
#include "RvDbProfileView.h"
#include "rvutModule.h"

const GUID RvDbProfile::kClassId = {0x6536B605, 0xC33C, 0x4E4A, {0xBC, 0x3D, 0x07, 0x9D, 0xFC, 0xBE, 0x53, 0x6F}};

namespace rvpfsubent {

// The marker of a project profile's 3D polyline in plan.
constexpr Adesk::GsMarker kChain3dMarker = std::numeric_limits<Adesk::Int32>::max();

bool sameGuid(const GUID& a, const GUID& b) {
  if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
  for (int i = 0; i < 8; ++i) {
    if (a.Data4[i] != b.Data4[i]) return false;
  }
  return true;
}

}  // namespace rvpfsubent

GUID RvDbProfile::classId() const { return kClassId; }

bool RvDbProfile::isPlanar() const { return true; }

Acad::ErrorStatus RvDbProfile::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  if (hasProject()) {
    int state = 0;
    GUID project{};
    rvutGetProjectData(state, project);
    if (state == 0 || !rvpfsubent::sameGuid(project, projectGUID()) || isErasedFromProject()) {
      return Acad::eNotImplementedYet;
    }
  }
  if (mF.profileType != RvPf::kProfileSimple) return Acad::eNotImplementedYet;
  if (pviCount() <= 1) return Acad::eOk;
  for (int i = 0; i < viewCount(); ++i) {
    RvDbProfileView* view = viewAt(i, AcDb::kForRead);
    if (view == nullptr) continue;
    view->getGeomExtents(extents);
    view->close();
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfile::subDeleteSubentPaths(const AcDbFullSubentPathArray&) { return Acad::eOk; }

Acad::ErrorStatus RvDbProfile::subGetGripPointsAtSubentPath(const AcDbFullSubentPath&, AcDbGripDataPtrArray&, double,
                                                            int, const AcGeVector3d&, int) const {
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfile::subMoveGripPointsAtSubentPaths(const AcDbFullSubentPathArray& paths,
                                                              const AcDbVoidPtrArray&, const AcGeVector3d&, int) {
  assertWriteEnabled();
  for (const AcDbFullSubentPath& path : paths) gsMarkerAppend(static_cast<int>(path.subentId().index()));
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfile::subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& path,
                                                           AcArray<Adesk::GsMarker>& markers) const {
  markers.append(path.subentId().index());
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfile::subGetSubentPathsAtGsMarker(AcDb::SubentType, Adesk::GsMarker marker, const AcGePoint3d&,
                                                           const AcGeMatrix3d&, int& numPaths,
                                                           AcDbFullSubentPath*& paths, int, AcDbObjectId*) const {
  assertReadEnabled();
  numPaths = 0;
  paths = nullptr;
  // The view parts and the 3D polyline are parts of their own; the areas and anything else are not.
  const bool viewPart = marker >= 1 && marker <= viewCount();
  if (!viewPart && marker != rvpfsubent::kChain3dMarker) return Acad::eInvalidInput;
  paths = new AcDbFullSubentPath[1]{AcDbFullSubentPath(objectId(), AcDbSubentId(desc(), marker))};
  numPaths = 1;
  return Acad::eOk;
}

namespace rvpfsubent {

// The path of the view part the given path names: the class subentity of the profile whose index is a
// view's 1-based index. False for a path naming no view of the profile.
bool viewPartPath(const RvDbProfile& profile, const AcDbFullSubentPath& path, AcDbFullSubentPath& part) {
  const Adesk::GsMarker index = path.subentId().index();
  if (index < 1 || index > profile.viewCount()) return false;
  part = AcDbFullSubentPath(profile.objectId(), AcDbSubentId(RvDbProfile::desc(), index));
  return true;
}

}  // namespace rvpfsubent

Acad::ErrorStatus RvDbProfile::subHighlight(const AcDbFullSubentPath& path, bool highlightAll) const {
  assertReadEnabled();
  // Without views, or for the whole entity, the host highlights the path as given.
  if (viewCount() == 0 || path == kNullSubent) return RvDbStyleEntity::subHighlight(path, highlightAll);
  AcDbFullSubentPath part;
  if (!rvpfsubent::viewPartPath(*this, path, part)) return Acad::eInvalidInput;
  return RvDbStyleEntity::subHighlight(part, highlightAll);
}

Acad::ErrorStatus RvDbProfile::subUnhighlight(const AcDbFullSubentPath& path, bool highlightAll) const {
  assertReadEnabled();
  if (viewCount() == 0 || path == kNullSubent) return RvDbStyleEntity::subUnhighlight(path, highlightAll);
  AcDbFullSubentPath part;
  if (!rvpfsubent::viewPartPath(*this, path, part)) return Acad::eInvalidInput;
  return RvDbStyleEntity::subUnhighlight(part, highlightAll);
}
