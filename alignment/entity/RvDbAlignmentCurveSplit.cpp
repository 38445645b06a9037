// Splitting an alignment into alignments between parameters, the offset alignment built element by
// element, and the host's offset through a lightweight polyline of the plan.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "RvDbAlignment.h"
#include "RvDbAlignmentStyle.h"
#include "dbpl.h"
#include "gearc2d.h"
#include "gegbl.h"
#include "geline2d.h"
#include "gelnsg2d.h"
#include "plan/RvRsPlanEntityBreak.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"
#include "plan/RvRsPlanEntityTangent.h"

namespace {
// Pieces or entries that cannot be built or chained into a new alignment.
constexpr Acad::ErrorStatus kAlignmentPiecesFailed = Acad::eGeneralModelingFailure;
// The point at which an element split gives its whole copy as the first part.
const AcGePoint2d kAlignmentWholeSplit(kRvPlanNoValue, kRvPlanNoValue);
// The spiral pieces of the host offset when the display style does not say.
constexpr int kAlignmentOffsetSpiralSegments = int(RvDbAlignmentStyle::kDefaultSpiralSegmentCount);

using AlignmentPieceList = std::vector<std::unique_ptr<RvRsPlanEntity>>;

// Hands the pieces to the new alignment's plan in order; false at the first one it refuses.
bool alignmentAppendPieces(RvRsAlignmentPlan& plan, AlignmentPieceList& pieces) {
  // Ownership moves one piece at a time. Null pieces, such as the missing half of a split at an
  // element's very end, are skipped and do not count as a refusal.
  for (std::unique_ptr<RvRsPlanEntity>& piece : pieces) {
    if (piece == nullptr) continue;
    // The list gives a piece up only after append has returned 1, so a refused piece and the ones
    // after it are still freed by the list. Releasing before the call would leak the refused one.
    if (plan.append(piece.get()) != 1) return false;
    piece.release();
  }
  return true;
}

// The first curve of a trimmed 2D offset (owned by the caller), the others freed; null when none.
std::unique_ptr<AcGeCurve2d> alignmentTrimmedOffset(const AcGeCurve2d& curve, double distance) {
  AcGeVoidPointerArray results;
  curve.getTrimmedOffset(distance, results);
  std::unique_ptr<AcGeCurve2d> first;
  for (int i = 0; i < results.length(); ++i) {
    // Each result is wrapped as soon as it is read. The first is moved out to the caller and the
    // others are deleted at the end of their pass.
    std::unique_ptr<AcGeCurve2d> result(static_cast<AcGeCurve2d*>(results[i]));
    if (i == 0) first = std::move(result);
  }
  return first;
}

// One entry of the offset alignment, or why there is none.
enum class AlignmentOffsetEntry { kMade, kNone, kFailed };

// Moves the straight segment sideways and puts the new end points into a clone, so whatever else
// the tangent carries comes along. A distance below the point tolerance keeps the source's own end
// points and does not call the Ge offset at all.
AlignmentOffsetEntry alignmentOffsetTangent(const RvRsPlanEntityTangent& tangent, double distance,
                                            std::unique_ptr<RvRsPlanEntity>& entry) {
  const AcGeLineSeg2d segment = tangent.tangent();
  AcGePoint2d start = segment.startPoint(), end = segment.endPoint();
  if (std::fabs(distance) >= AcGeContext::gTol.equalPoint()) {
    // The sign is turned for the Ge call here and in alignmentOffsetCurve, while
    // alignmentOffsetSpiral adds the distance as it stands. All three must agree on the side, or
    // the elements of one offset alignment would lie on different sides.
    const std::unique_ptr<AcGeCurve2d> moved = alignmentTrimmedOffset(segment, -distance);
    AcGeInterval range;
    if (moved == nullptr) return AlignmentOffsetEntry::kFailed;
    moved->getInterval(range, start, end);
  }
  std::unique_ptr<RvRsPlanEntity> copy(tangent.clone());
  static_cast<RvRsPlanEntityTangent*>(copy.get())->set(start, end);
  entry = std::move(copy);
  return AlignmentOffsetEntry::kMade;
}

// Works like the tangent case, but with the whole arc as the geometry to replace.
AlignmentOffsetEntry alignmentOffsetCurve(const RvRsPlanEntityCurve& curve, double distance,
                                          std::unique_ptr<RvRsPlanEntity>& entry) {
  AcGeCircArc2d arc = curve.curve();
  if (std::fabs(distance) >= AcGeContext::gTol.equalPoint()) {
    const std::unique_ptr<AcGeCurve2d> moved = alignmentTrimmedOffset(arc, -distance);
    // The cast below needs a circular arc. An offset that leaves nothing, or a curve of another
    // type, fails the whole offset alignment.
    if (moved == nullptr || moved->type() != AcGe::kCircArc2d) return AlignmentOffsetEntry::kFailed;
    arc = *static_cast<const AcGeCircArc2d*>(moved.get());
  }
  std::unique_ptr<RvRsPlanEntity> copy(curve.clone());
  static_cast<RvRsPlanEntityCurve*>(copy.get())->set(arc);
  entry = std::move(copy);
  return AlignmentOffsetEntry::kMade;
}

// A spiral is not run through the Ge offset. It stores an offset of its own and the distance is
// added to that, so a spiral already offset by 2 and moved by 3 ends with an offset of 5. Validity
// is tested on the changed clone, because the new offset may leave no usable spiral.
AlignmentOffsetEntry alignmentOffsetSpiral(const RvRsPlanEntitySpiral& spiral, double distance,
                                           std::unique_ptr<RvRsPlanEntity>& entry) {
  std::unique_ptr<RvRsPlanEntity> copy(spiral.clone());
  auto* moved = static_cast<RvRsPlanEntitySpiral*>(copy.get());
  moved->setOffset(moved->offset() + distance);
  if (!moved->spiral().isValid()) return AlignmentOffsetEntry::kFailed;
  entry = std::move(copy);
  return AlignmentOffsetEntry::kMade;
}

// The entry of one element: a break gives an empty placeholder (made, but null).
AlignmentOffsetEntry alignmentOffsetElement(const RvRsPlanEntity& element, double distance,
                                            std::unique_ptr<RvRsPlanEntity>& entry) {
  // An element whose ends coincide is dropped with its source. Breaks are let through, since they
  // may have no extent and still need their place in the order.
  if (element.startPoint(0).isEqualTo(element.endPoint(0)) && element.type() != RvSt::kPlanEntityBreak)
    return AlignmentOffsetEntry::kNone;
  switch (element.type()) {
    case RvSt::kPlanEntityTangent: return alignmentOffsetTangent(*element.asTangent(), distance, entry);
    case RvSt::kPlanEntityCurve: return alignmentOffsetCurve(*element.asCurve(), distance, entry);
    case RvSt::kPlanEntitySpiral: return alignmentOffsetSpiral(*element.asSpiral(), distance, entry);
    // The entry stays null here. alignmentPlaceOffsetBreaks fills it in later, when the
    // neighbouring entries have their final ends.
    case RvSt::kPlanEntityBreak: return AlignmentOffsetEntry::kMade;
    default: return AlignmentOffsetEntry::kNone;
  }
}

// The offset entries with the source element of each.
struct AlignmentOffsetEntries {
  // The two lists run in parallel: sources[k] is the element that entries[k] was made from.
  // Anything that adds or drops an entry must do the same in both. The sources are borrowed from
  // the plan and are not freed here.
  AlignmentPieceList entries;
  std::vector<const RvRsPlanEntity*> sources;
};

// The index of the next entry after `index` that is not a break placeholder; -1 when none.
int alignmentNextFilledEntry(const AlignmentOffsetEntries& made, size_t index) {
  for (size_t k = index + 1; k < made.entries.size(); ++k) {
    if (made.entries[k] != nullptr) return int(k);
  }
  return -1;
}

// Joins each tangent entry with the next filled entry when that is a tangent too; false for parallel
// lines or a tangent that the join turns round.
bool alignmentJoinOffsetTangents(AlignmentOffsetEntries& made) {
  // Offsetting each tangent alone leaves gaps or overlaps at the corners. For (0,0)-(10,0) and
  // (10,0)-(10,10) moved by 1 towards the inside, the pieces are (0,1)-(10,1) and (9,0)-(9,10).
  // Their unbounded lines meet at (9,1), which becomes the end of the first and the start of the
  // second.
  for (size_t k = 0; k < made.entries.size(); ++k) {
    RvRsPlanEntity* entry = made.entries[k].get();
    if (entry == nullptr || entry->type() != RvSt::kPlanEntityTangent) continue;
    // Break placeholders are passed over, so two tangents on either side of a break are joined as
    // if they were neighbours. A tangent followed by a curve or a spiral keeps its own end.
    const int next = alignmentNextFilledEntry(made, k);
    if (next < 0 || made.entries[size_t(next)]->type() != RvSt::kPlanEntityTangent) continue;
    auto* first = static_cast<RvRsPlanEntityTangent*>(entry);
    auto* second = static_cast<RvRsPlanEntityTangent*>(made.entries[size_t(next)].get());
    const AcGeLine2d firstLine(first->startPoint(0), first->endPoint(0));
    const AcGeLine2d secondLine(second->startPoint(0), second->endPoint(0));
    AcGePoint2d meeting;
    if (!firstLine.intersectWith(secondLine, meeting)) return false;
    first->setEndPoint(meeting);
    second->setStartPoint(meeting);
    // By the time a tangent is the first of a pair, its start has already been moved by the pair
    // before it, so this sees both new ends. If a source running from x = 0 to x = 2 now starts at
    // 3 and ends at 1, its direction is reversed and the offset is given up.
    const AcGeVector2d along = made.sources[k]->endPoint(0) - made.sources[k]->startPoint(0);
    const AcGeVector2d now = first->endPoint(0) - first->startPoint(0);
    if (!now.isCodirectionalTo(along)) return false;
  }
  return true;
}

// Turns each break placeholder into a copy of its break at the end of the entry before it (or, for a
// leading break, at the start of the entry after it).
void alignmentPlaceOffsetBreaks(AlignmentOffsetEntries& made) {
  // Has to run after alignmentJoinOffsetTangents, which still moves the end points that the breaks
  // are placed on.
  for (size_t k = 0; k < made.entries.size(); ++k) {
    if (made.entries[k] != nullptr || made.sources[k]->type() != RvSt::kPlanEntityBreak) continue;
    std::unique_ptr<RvRsPlanEntity> copy(made.sources[k]->clone());
    auto* placed = static_cast<RvRsPlanEntityBreak*>(copy.get());
    const RvRsPlanEntity* before = nullptr;
    // The unsigned index counts down with the test before the decrement, so k = 0 makes no pass
    // and never wraps round. Breaks placed earlier in this loop count as filled, so the second of
    // two breaks in a row takes the end point of the copy just placed.
    for (size_t p = k; p-- > 0;) {
      if (made.entries[p] != nullptr) {
        before = made.entries[p].get();
        break;
      }
    }
    const int after = alignmentNextFilledEntry(made, k);
    // With no filled entry on either side, as in a plan of breaks alone, the copy keeps the
    // position of its source.
    if (before != nullptr) {
      placed->setPosition(before->endPoint(0));
    } else if (after >= 0) {
      placed->setPosition(made.entries[size_t(after)]->startPoint(0));
    }
    made.entries[k] = std::move(copy);
  }
}

// The vertices of one element in the host offset's polyline.
void alignmentAddPolylineVertices(const RvRsPlanEntity& element, int spiralSegments, AcDbPolyline& polyline) {
  // Each element adds both of its ends, so neighbours that touch give the same vertex twice. A
  // break adds nothing, and the polyline then runs straight from the element before it to the one
  // after it.
  switch (element.type()) {
    case RvSt::kPlanEntityTangent:
      polyline.addVertexAt(polyline.numVerts(), element.startPoint(0));
      polyline.addVertexAt(polyline.numVerts(), element.endPoint(0));
      return;
    case RvSt::kPlanEntityCurve:
      // The bulge belongs to the segment that starts at its vertex, so it goes on the start point
      // and the end point has none. In a polyline it is the tangent of a quarter of the arc's
      // angle: a 90 degree arc has about 0.414.
      polyline.addVertexAt(polyline.numVerts(), element.startPoint(0), element.asCurve()->bulge());
      polyline.addVertexAt(polyline.numVerts(), element.endPoint(0));
      return;
    case RvSt::kPlanEntitySpiral: {
      RvGeSpiral spiral = element.asSpiral()->spiral();
      // The sampled polyline is a temporary owned here. Only its points are taken over, so the
      // spiral becomes a chain of straight chords.
      const std::unique_ptr<AcDbPolyline> sampled(spiral.getDbPolyline(spiralSegments));
      if (sampled == nullptr) return;
      for (unsigned int i = 0; i < sampled->numVerts(); ++i) {
        AcGePoint2d point;
        sampled->getPointAt(i, point);
        polyline.addVertexAt(polyline.numVerts(), point);
      }
      return;
    }
    default: return;
  }
}
}  // namespace

// Gives a new alignment with the looks and length settings of this one, or null. The caller owns
// it and must still set the start station, the station order and the plan's elements.
RvDbAlignment* RvDbAlignment::newDerivedAlignment() const {
  // The object is created through the runtime class of this one, so an alignment of a derived
  // class gives pieces of that same class. The smart pointer lets go only after the cast has
  // succeeded.
  std::unique_ptr<AcRxObject> made(isA()->create());
  auto* alignment = RvDbAlignment::cast(made.get());
  if (alignment == nullptr) return nullptr;
  made.release();
  alignment->setPropertiesFrom(this);
  alignment->setStyleId(styleId());
  alignment->mShowTooltip = mShowTooltip;
  alignment->mNegativeSymbol = mNegativeSymbol;
  alignment->mPlan.setUseFullLength(mPlan.useFullLength());
  alignment->mPlan.setUseFullLengthExcludeLast(mPlan.useFullLengthExcludeLast());
  return alignment;
}

// Collects the plan between distances a and b, in either order. With elements covering 0-100,
// 100-150 and 150-250, a = 40 and b = 200 give the part 40-100, the whole middle element and the
// part 150-200. Swapping a and b gives the same parts flipped and in reverse order. It returns 0
// on failure, and 1 with nothing appended when both distances are equal within tolerance.
int RvDbAlignment::getObjectsSplitCurves(double a, double b, AcArray<RvRsPlanEntity*>& pieces) const {
  if (std::fabs(a - b) <= AcGeContext::gTol.equalPoint()) return 1;
  const bool reversed = a > b;
  if (reversed) std::swap(a, b);
  const int first = mPlan.findEntity(a, nullptr);
  const int last = mPlan.findEntity(b, nullptr);
  if (first < 0 || last < 0) return 0;
  const AcGePoint2d from = mPlan.pointLocation(a, 0.0), to = mPlan.pointLocation(b, 0.0);
  AlignmentPieceList made;
  if (first == last) {
    RvRsPlanEntity* piece = nullptr;
    // Both cuts lie on one element, so it is cut between two points in one call. Anything handed
    // back by a failed call is deleted here.
    if (!mPlan.at(first)->getObjectSplitCurve(from, to, piece)) {
      delete piece;
      return 0;
    }
    made.emplace_back(piece);
  } else {
    for (int k = first; k <= last; ++k) {
      RvRsPlanEntity* before = nullptr;
      RvRsPlanEntity* after = nullptr;
      // The first element is cut at `from` and the last at `to`. The ones between get the special
      // point for which the whole copy arrives as the first part, which is why only the first
      // element uses its second part.
      const AcGePoint2d at = k == first ? from : k == last ? to : kAlignmentWholeSplit;
      const int done = mPlan.at(k)->getObjectSplitCurves(at, before, after);
      // Both halves are wrapped before the result is tested, so the unused half and the halves of
      // a failed split are freed too.
      std::unique_ptr<RvRsPlanEntity> firstPart(before), secondPart(after);
      if (!done) return 0;
      made.push_back(k == first ? std::move(secondPart) : std::move(firstPart));
    }
  }
  // Reversing needs both steps: each piece is turned round, and then the order of the pieces is
  // turned.
  if (reversed) {
    for (std::unique_ptr<RvRsPlanEntity>& piece : made) {
      if (piece != nullptr) piece->flip();
    }
    std::reverse(made.begin(), made.end());
  }
  for (std::unique_ptr<RvRsPlanEntity>& piece : made) {
    // The caller's array receives pieces only here, after every split has succeeded. A return of 0
    // therefore leaves it as it was.
    if (piece != nullptr) pieces.append(piece.release());
  }
  return 1;
}

// Cuts the alignment at each parameter in the order given, which need not be ascending. On a
// length of 100, cuts at distances 80 and 30 give 0-80, then 80-30 running backwards, then 30-100.
// When a later step fails, the alignments already appended stay in the list and are the caller's
// to free.
Acad::ErrorStatus RvDbAlignment::getAlignmentSplitCurves(const AcGeDoubleArray& params,
                                                         AcArray<RvDbAlignment*>& alignments) const {
  assertReadEnabled();
  alignments.removeAll();
  if (params.isEmpty()) return Acad::eInvalidInput;
  double a = mPlan.startStation();
  // One pass more than there are parameters: in the last one b keeps the end station, which gives
  // the piece after the final cut.
  for (int i = 0; i <= params.length(); ++i) {
    double b = mPlan.endStation();
    if (i < params.length()) {
      if (const Acad::ErrorStatus es = getDistAtParam(params[i], b); es != Acad::eOk) return es;
    }
    AcArray<RvRsPlanEntity*> found;
    const int done = getObjectsSplitCurves(a, b, found);
    // The raw pointers are taken into owning ones before any return below, so none of them can
    // leak.
    AlignmentPieceList pieces;
    for (int k = 0; k < found.length(); ++k) pieces.emplace_back(found[k]);
    if (!done) return kAlignmentPiecesFailed;
    // Two equal cuts, or a cut at the very start, give an empty stretch. No alignment is made for
    // it, so there may be fewer alignments than parameters plus one.
    if (!pieces.empty()) {
      std::unique_ptr<RvDbAlignment> alignment(newDerivedAlignment());
      if (alignment == nullptr) return kAlignmentPiecesFailed;
      const bool ascending = mStationOrder == RvSt::kStationOrderIncreasing;
      // With a start station of 1000 and a = 40, the piece starts at 1040 when stations increase
      // and at 960 when they decrease.
      alignment->mStartInternalStation = mStartInternalStation + (ascending ? a : -a);
      const RvSt::StationOrderType other = ascending ? RvSt::kStationOrderDecreasing : RvSt::kStationOrderIncreasing;
      // A piece running backwards takes the opposite order, so its stations keep matching the
      // source. From a = 80 to b = 30 with increasing stations from 1000, it starts at 1080 and
      // counts down to 1030.
      alignment->mStationOrder = a < b ? mStationOrder : other;
      if (!alignmentAppendPieces(alignment->mPlan, pieces)) return kAlignmentPiecesFailed;
      alignments.append(alignment.release());
    }
    a = b;
  }
  return Acad::eOk;
}

// Turns the points into parameters and leaves the cutting to the overload above. An empty array
// ends there as invalid input.
Acad::ErrorStatus RvDbAlignment::getAlignmentSplitCurves(const AcGePoint3dArray& points,
                                                         AcArray<RvDbAlignment*>& alignments) const {
  assertReadEnabled();
  AcGeDoubleArray params;
  for (int i = 0; i < points.length(); ++i) {
    double param = 0.0;
    if (getParamAtPoint(points[i], param) != Acad::eOk) {
      // A point that gives no parameter ends the collecting. The cuts found before it are still
      // tried, with a no-value parameter closing the list, but the status is an error whatever
      // that call returned. The caller must therefore look for alignments to free even after
      // eInvalidInput.
      params.append(RvAg::kNoValue);
      getAlignmentSplitCurves(params, alignments);
      return Acad::eInvalidInput;
    }
    params.append(param);
  }
  return getAlignmentSplitCurves(params, alignments);
}

// Builds a real alignment parallel to this one, unlike getOffsetCurves, which gives polyline
// geometry. All entries are made first, then tangents are joined, then breaks placed, and only
// then does the new plan take them. An empty plan returns eOk with a null alignment, so callers
// have to test the pointer as well as the status.
Acad::ErrorStatus RvDbAlignment::getAlignmentOffsetCurves(double distance, RvDbAlignment*& alignment) const {
  assertReadEnabled();
  alignment = nullptr;
  if (mPlan.count() == 0) return Acad::eOk;
  AlignmentOffsetEntries made;
  for (int i = 0; i < mPlan.count(); ++i) {
    const RvRsPlanEntity* element = mPlan.at(i);
    std::unique_ptr<RvRsPlanEntity> entry;
    const AlignmentOffsetEntry result = alignmentOffsetElement(*element, distance, entry);
    if (result == AlignmentOffsetEntry::kFailed) return Acad::eInvalidInput;
    // Skipping before both push_back calls keeps entries and sources in step.
    if (result == AlignmentOffsetEntry::kNone) continue;
    made.entries.push_back(std::move(entry));
    made.sources.push_back(element);
  }
  if (!alignmentJoinOffsetTangents(made)) return Acad::eInvalidInput;
  alignmentPlaceOffsetBreaks(made);
  std::unique_ptr<RvDbAlignment> result(newDerivedAlignment());
  if (result == nullptr) return kAlignmentPiecesFailed;
  // Start station and order are copied without any scaling, although arcs change length with the
  // offset: an arc of radius 100 moved to radius 90 keeps nine tenths of its length.
  result->mStartInternalStation = mStartInternalStation;
  result->mStationOrder = mStationOrder;
  if (!alignmentAppendPieces(result->mPlan, made.entries)) return kAlignmentPiecesFailed;
  alignment = result.release();
  return Acad::eOk;
}

// The host's offset works on a temporary polyline, so the curves it returns know nothing of
// stations or elements. Arcs stay arcs through their bulges and spirals become chords. The status
// is the one the polyline's own offset gives.
Acad::ErrorStatus RvDbAlignment::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
  assertReadEnabled();
  int spiralSegments = kAlignmentOffsetSpiralSegments;
  RvDbAlignmentStyle* style = nullptr;
  // A style that cannot be opened is no error here; the default segment count is used instead.
  if (acdbOpenObject(style, styleId(), AcDb::kForRead) == Acad::eOk && style != nullptr) {
    // A style that holds no count leaves the default rather than a polyline without spiral points.
    if (style->spiralSegmentCount() > 0) spiralSegments = int(style->spiralSegmentCount());
    style->close();
  }
  AcDbPolyline polyline;
  for (int i = 0; i < mPlan.count(); ++i) alignmentAddPolylineVertices(*mPlan.at(i), spiralSegments, polyline);
  return polyline.getOffsetCurves(offsetDist, offsetCurves);
}
