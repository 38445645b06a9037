// The alignment module's placement converter (station and offset, element and parameter, PI index)
// and the conversion of old label records into label entities when a drawing is loaded.
#include "RvAgLabelConvert.h"

#include <cmath>
#include <memory>

#include "RvDbAlignment.h"
#include "RvDbAlignmentLabel.h"
#include "RvDbAlignmentLabelSet.h"
#include "RvRsAlignmentLabel.h"
#include "acutads.h"
#include "adscodes.h"
#include "dbmain.h"
#include "plan/RvRsAlignmentPlan.h"
#include "plan/RvRsPlanEntity.h"
#include "rvdbEntities.h"
#include "rvutSelection.h"

namespace rvagconvert {
// Marks a missing result and is compared exactly. Arithmetic on a value before the test could hide
// the marker.
constexpr double kNoValue = -1e20;
// Distances from this on never make a PI the nearest.
constexpr double kFarDistance = 1e10;
// Limits the search in rvagConvertOldLabels to alignment entities.
constexpr const ACHAR* kAlignmentDxfName = u"RVDBALIGNMENT";

bool isNoConvertPoint(const AcGePoint2d& point) { return point.x == kNoValue && point.y == kNoValue; }

// Works in both directions: with toPoint it reads the placement and writes the point, otherwise
// the reverse. When it returns false, neither has been changed.
bool convertStationOffset(const RvDbAlignment& alignment, RvStPlacement& placement, AcGePoint2d& point, bool toPoint) {
  if (toPoint) {
    const AcGePoint2d at = alignment.pointLocation(placement.station(), placement.offset());
    if (isNoConvertPoint(at)) return false;
    point = at;
    return true;
  }
  const AcGePoint2d so = alignment.stationOffset(point);
  if (so.x == kNoValue) return false;
  placement.setStation(so.x);
  placement.setOffset(so.y);
  return true;
}

bool convertElement(const RvDbAlignment& alignment, RvStPlacement& placement, AcGePoint2d& point, bool toPoint) {
  const RvRsAlignmentPlan& plan = alignment.plan();
  if (toPoint) {
    // The placement stores the element's own number, so the lookup goes by number here. The way
    // back below uses at, which takes the position in the plan.
    const RvRsPlanEntity* element = plan.atNumber(placement.elementIndex());
    if (element == nullptr) return false;
    const AcGePoint2d at = element->pointAtParam(placement.elementParam());
    if (isNoConvertPoint(at)) return false;
    point = at;
    return true;
  }
  const double station = alignment.stationOffset(point).x;
  if (station == kNoValue) return false;
  const double param = plan.paramAtStation(station);
  // The finite test must come before the conversion to int below, since converting NaN or infinity
  // is undefined.
  if (param == kNoValue || !std::isfinite(param) || param < 0.0) return false;
  // The whole part is the element's position and the rest is the parameter within it: 2.25 means
  // element 2 at 0.25. With three elements, 3.0 is rejected by the count test.
  const double whole = std::floor(param);
  if (whole >= plan.count()) return false;
  const RvRsPlanEntity* element = plan.at(int(whole));
  // The point must lie on the element the placement already names. A point that falls on a
  // neighbour is refused, so the label doesn't change its element.
  if (element == nullptr || element->number() != placement.elementIndex()) return false;
  placement.setElementParam(param - whole);
  return true;
}

bool convertPIIndex(const RvDbAlignment& alignment, RvStPlacement& placement, AcGePoint2d& point, bool toPoint) {
  AcArray<RvRsAlignmentPlan::PIInfo> records;
  // Both directions build the list with the same arguments, so an index found from a point leads
  // back to the same PI.
  alignment.plan().getTangentIntersectionPoints(records, 1, 0, 0);
  if (toPoint) {
    const int index = placement.vertexIndex();
    if (index < 0 || index >= records.length()) return false;
    point = records.at(index).piPoint;
    return true;
  }
  int nearest = -1;
  double best = kFarDistance;
  for (int i = 0; i < records.length(); ++i) {
    const double distance = records.at(i).piPoint.distanceTo(point);
    // The strict comparison keeps the lower index when two PIs are equally far. With no PI in the
    // list, nearest stays -1 and the conversion fails.
    if (distance < best) {
      best = distance;
      nearest = i;
    }
  }
  if (nearest < 0) return false;
  placement.setVertexIndex(nearest);
  return true;
}

// What the conversion takes from an old record, read while the alignment is open.
struct OldRecord {
  RvAg::StyleType type = RvAg::kStyleLabelSO;
  AcDbObjectId styleId;
  // Holds drawing coordinates when fixedXY is set. Otherwise x is the station and y the offset, as
  // initPlacement reads them.
  AcGePoint2d position;
  bool fixedXY = false;
  int indexPI = -1;
  double station = 0.0;
  int entityNumber = -1;
  double entityParam = 0.0;
  AcGePoint2d dragged;
  CString name;
  CString description;
  AcDbObjectId alignment;
  AcDbObjectId profile1;
  AcDbObjectId profile2;
};

// Copies what is needed out of the record, because convertAlignment may close the alignment and
// later removes the record.
OldRecord readOldRecord(const RvRsAlignmentLabel& record) {
  OldRecord r;
  r.type = record.type();
  r.styleId = record.styleId();
  r.position = record.position();
  r.fixedXY = record.isFixedXY();
  r.indexPI = record.indexPI();
  r.station = record.station();
  r.entityNumber = record.entityNumber();
  r.entityParam = record.entityParam();
  r.dragged = record.draggedPosition();
  r.name = record.name();
  r.description = record.description();
  r.alignment = record.alignment();
  r.profile1 = record.profile1();
  r.profile2 = record.profile2();
  return r;
}

// The label's type decides which fields of the record count. A type without a case keeps the
// placement the label was created with.
void initPlacement(RvDbAlignmentLabel& label, const OldRecord& r) {
  RvStPlacement& placement = label.placement();
  switch (r.type) {
    case RvAg::kStyleLabelPI: placement.initPIIndex(r.indexPI); break;
    case RvAg::kStyleLabelSO:
      if (r.fixedXY) {
        placement.initCoordinate(r.position);
      } else {
        placement.initStationOffset(r.position.x, r.position.y);
      }
      break;
    case RvAg::kStyleLabelPointOn: placement.initDistance(r.station); break;
    case RvAg::kStyleLabelTangent:
    case RvAg::kStyleLabelCurve:
    case RvAg::kStyleLabelSpiral:
    case RvAg::kStyleLabelBreak: placement.initElement(r.entityNumber, r.entityParam); break;
    default: break;
  }
}

// Converts the old records of one alignment; the alignment comes in and goes out open for write (null
// when it could not be opened again).
void convertAlignment(RvDbAlignment*& alignment) {
  const AcDbObjectId alignmentId = alignment->objectId();
  // Moves on only when a record stays behind. With records A, B and C where B fails, A is removed
  // at 0, B is skipped at 0 and C is then converted at 1, which leaves B alone in the list.
  int index = 0;
  while (alignment != nullptr && index < alignment->labelSet().oldLabelCount()) {
    const OldRecord r = readOldRecord(*alignment->labelSet().oldLabelAt(index));
    auto label = std::make_unique<RvDbAlignmentLabel>(r.type, r.styleId, alignmentId);
    initPlacement(*label, r);
    if (!isNoConvertPoint(r.dragged)) {
      // An object open for write can't be opened a second time, so the alignment is closed before
      // the dragged position is set and opened again afterwards.
      alignment->close();
      alignment = nullptr;
      label->setDraggedPosition(r.fixedXY, r.dragged);
      if (acdbOpenObject(alignment, alignmentId, AcDb::kForWrite) != Acad::eOk) {
        alignment = nullptr;
        // The label isn't in the database yet, so leaving here frees it and its record stays in
        // the alignment. The null pointer tells the caller that there is nothing to close.
        return;
      }
    }
    label->setName(r.name);
    label->setDescription(r.description);
    label->setAlignment(r.alignment);
    label->setProfile1(r.profile1);
    label->setProfile2(r.profile2);
    AcDbObjectId labelId;
    if (rvdbAppendEntityWithID(label.get(), labelId, kRvdbModelSpace) != Acad::eOk) {
      // The label is dropped and its record kept for a later load.
      ++index;
      continue;
    }
    // After a successful append the database owns the label, so the pointer is released and
    // closed, not deleted. The old record is removed only after this point, so a failed append
    // loses no data.
    label.release()->close();
    alignment->labelSet().oldLabelRemoveAt(index);
    alignment->labelSet().labelAppend(labelId);
  }
}
}  // namespace rvagconvert

bool rvagAlignmentPlacementConvert(AcDbEntity* entity, RvStPlacement& placement, AcGePoint2d& point, int direction) {
  const RvDbAlignment* alignment = RvDbAlignment::cast(entity);
  if (alignment == nullptr) return false;
  // Any nonzero direction computes the point from the placement; zero computes the placement from
  // the point.
  const bool toPoint = direction != 0;
  switch (placement.placementType()) {
    case RvSt::kPlacementStationOffset: return rvagconvert::convertStationOffset(*alignment, placement, point, toPoint);
    case RvSt::kPlacementElement: return rvagconvert::convertElement(*alignment, placement, point, toPoint);
    case RvSt::kPlacementPIIndex: return rvagconvert::convertPIIndex(*alignment, placement, point, toPoint);
    default: return false;
  }
}

void rvagRegisterPlacementConverters() {
  // These types must match the cases of rvagAlignmentPlacementConvert. A type registered without a
  // case there would fail on each conversion.
  for (RvSt::PlacementType type : {RvSt::kPlacementStationOffset, RvSt::kPlacementElement, RvSt::kPlacementPIIndex}) {
    RvStPlacement::appendPlacementConvertLocationFunc(type, &rvagAlignmentPlacementConvert);
  }
}

void rvagRemovePlacementConverters() {
  // Removal goes by function, not by type, so one call stands against the three registrations.
  RvStPlacement::removePlacementConvertLocationFunc(&rvagAlignmentPlacementConvert);
}

void rvagConvertOldLabels() {
  resbuf* filter = acutBuildList(RTDXF0, rvagconvert::kAlignmentDxfName, RTNONE);
  if (filter == nullptr) return;
  AcDbObjectIdArray ids;
  const bool found = rvdbSelectAll(filter, ids);
  // The filter is released right after the selection, before the early return, so both paths free
  // it.
  acutRelRb(filter);
  if (!found) return;
  for (int i = 0; i < ids.length(); ++i) {
    RvDbAlignment* alignment = nullptr;
    // An alignment that can't be opened for write is skipped with its old records unchanged, and
    // the loop goes on with the next one.
    if (acdbOpenObject(alignment, ids[i], AcDb::kForWrite) != Acad::eOk || alignment == nullptr) continue;
    rvagconvert::convertAlignment(alignment);
    // The pointer is null when convertAlignment couldn't open the alignment again, so it has to be
    // tested before closing.
    if (alignment != nullptr) alignment->close();
  }
}
