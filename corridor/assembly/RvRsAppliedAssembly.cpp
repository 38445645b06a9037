/*
 * Holds the points, links and shapes that an assembly's subassemblies yield at one station, and
 * runs the calculation that makes them. mApplied owns one applied subassembly per subassembly id;
 * mCombined is a separate set, read instead when mCalculated is false. A calculation opens the
 * subassemblies, empties their applied ones and passes over the assembly until nothing more can be
 * calculated, so that a result can serve later ones as base point or marker. Superelevation is
 * settled beforehand by partial runs of the same calculation. Leaving calculated mode merges the
 * elements into mCombined, where links can be broken and points removed.
 */
#include "RvRsAppliedAssembly.h"

#include <cstdint>
#include <memory>

#include "RvCrElementCodes.h"
#include "RvCrSubassembly.h"
#include "RvDbAlignment.h"
#include "RvDbAssembly.h"
#include "RvDbSubassembly.h"
#include "RvRsAppliedSubassembly.h"
#include "RvRsAssemblyGroup.h"
#include "RvRsAssemblyOffset.h"
#include "RvRsCorridorLink.h"
#include "RvRsCorridorPoint.h"
#include "RvRsCorridorShape.h"
#include "RvRsParamValue.h"
#include "RvRsSuperElevation.h"
#include "RvRsSuperElevationCriticalStation.h"
#include "RvRsSuperElevationCurve.h"
#include "RvScFiling.h"
#include "dbfiler.h"
#include "dbmain.h"
#include "gegbl.h"
#include "gemat3d.h"
#include "rvcrExports.h"

namespace {
// Numbers given to elements added by the user, and the one past the last that may be given.
constexpr Adesk::Int32 kFirstUserNumber = 100;
// The limit is inclusive, as the loops test n <= 9999: the numbers 100 to 9999 give 9900 places in
// each list.
constexpr Adesk::Int32 kLastElementNumber = 9999;
// Stands for "nothing found yet" and is larger than a real distance, so the first element found is
// closer.
constexpr double kNoDistance = 1e20;
// Registry name of the kind whose calculated point is published to the subassemblies after it.
const ACHAR* const kMarkerKindName = u"MarkerPoint";

// Codes are compared without regard to case, both when elements are selected by code and when the
// codes of merged points are joined.
bool rvcrasmHasCodeNoCase(const AcArray<CString>& codes, const CString& code) {
  for (const CString& held : codes) {
    if (held.CompareNoCase(code) == 0) return true;
  }
  return false;
}

// One shared code is enough. An element without codes, or an empty list of codes, gives false.
template <class Element>
bool rvcrasmCarriesCode(const Element* element, const AcArray<CString>& codes) {
  for (int i = 0; i < element->codesCount(); ++i) {
    if (rvcrasmHasCodeNoCase(codes, element->codeAt(i))) return true;
  }
  return false;
}

// Accepts null, so the result of a failed lookup can be passed straight in. Null comes back when
// there is no subassembly or its kind is not found by name.
RvCrSubassembly* rvcrasmKindOf(const RvDbSubassembly* subassembly) {
  return subassembly != nullptr ? rvcrSubassemblyBaseClass(subassembly->subassemblyBaseClassName()) : nullptr;
}

// Deletes what a kind put into the state and nobody took: its elements and its output values.
void rvcrasmDropKindResults(RvCrCalculatedState& state) {
  // Unlike clearPointsShapesLinks, which only forgets the elements, this deletes them. It is right
  // only while no applied subassembly has taken them; after a handover they would be deleted
  // twice.
  state.deletePointsShapesLinks();
  for (auto& entry : state.outputParameters()) delete entry.second;
  state.outputParameters().clear();
}

// The first number after `last`, up to the last element number, that `taken` does not report; 10000 when
// all are taken; `last + 1` without a search when `last` is the last element number or beyond.
template <class Taken>
Adesk::Int32 rvcrasmNumberAfter(Adesk::Int32 last, Taken taken) {
  // With last = 12 and 13 taken the answer is 14; a gap below 12 is not looked at. With last =
  // 10000 the answer is 10001, so numbering goes on even past the range.
  if (last >= kLastElementNumber) return last + 1;
  for (Adesk::Int32 n = last + 1; n <= kLastElementNumber; ++n) {
    if (!taken(n)) return n;
  }
  return RvRsAppliedSubassembly::kFallbackPointNumber;
}
}  // namespace

// Creates the combined set at once. Other methods use mCombined without testing it, so it must not
// become null later.
RvRsAppliedAssembly::RvRsAppliedAssembly() : mCombined(std::make_unique<RvRsAppliedSubassembly>()) {}

// The assembly is kept as a plain pointer, neither owned nor opened here. The default constructor
// has already run, so the owner set here reaches the combined set too.
RvRsAppliedAssembly::RvRsAppliedAssembly(RvDbAssembly*& assembly) : RvRsAppliedAssembly() {
  mAssembly = assembly;
  setOwnerDbObject(assembly);
}

RvRsAppliedAssembly::RvRsAppliedAssembly(const RvRsAppliedAssembly& other) : RvRsAppliedAssembly() { *this = other; }

// Makes deep copies, in the order the other object would list them, and gives them this object's
// owner instead of the other's. The opened subassemblies are not taken over: after the assignment
// this object holds none open.
RvRsAppliedAssembly& RvRsAppliedAssembly::operator=(const RvRsAppliedAssembly& other) {
  if (this == &other) return *this;
  // Subassemblies still held open would never be closed once the assignment forgets them.
  closeSubassemblies();
  mAssembly = other.mAssembly;
  mShifts = other.mShifts;
  deleteApplied();
  for (const RvRsAppliedSubassembly* applied : other.orderedApplied()) {
    auto copy = std::make_unique<RvRsAppliedSubassembly>(*applied);
    // The id is set again on the copy because it is the key in mApplied, and the lookups by id
    // depend on key and content agreeing.
    copy->setBaseSubassemblyId(applied->idBaseSubassembly());
    copy->setOwnerDbObject(ownerDbObject());
    const AcDbObjectId id = copy->idBaseSubassembly();
    mApplied[id] = std::move(copy);
    mOrder.append(id);
  }
  mCombined = std::make_unique<RvRsAppliedSubassembly>(*other.mCombined);
  mCombined->setBaseSubassemblyId(AcDbObjectId());
  mCombined->setOwnerDbObject(ownerDbObject());
  mCalculated = other.mCalculated;
  mStation = other.mStation;
  mAlignmentId = other.mAlignmentId;
  mSuperElevationApplicable = other.mSuperElevationApplicable;
  return *this;
}

RvRsAppliedAssembly::~RvRsAppliedAssembly() { closeSubassemblies(); }

// Map and order list are emptied together. An id left in only one of them would break the rule
// that mOrder names what mApplied holds, in order of arrival.
void RvRsAppliedAssembly::deleteApplied() {
  mApplied.clear();
  mOrder.setLogicalLength(0);
}

// Takes ownership. An applied subassembly already held under the same id is deleted and replaced,
// while its place in mOrder stays; only a new id is appended.
RvRsAppliedSubassembly* RvRsAppliedAssembly::storeApplied(std::unique_ptr<RvRsAppliedSubassembly> applied) {
  const AcDbObjectId id = applied->idBaseSubassembly();
  std::unique_ptr<RvRsAppliedSubassembly>& slot = mApplied[id];
  if (slot == nullptr) mOrder.append(id);
  slot = std::move(applied);
  return slot.get();
}

// Passes the owner on to each applied subassembly and to the combined set, so that all of them
// report to the same database object.
void RvRsAppliedAssembly::setOwnerDbObject(AcDbObject* owner) {
  RvRsObject::setOwnerDbObject(owner);
  for (const auto& entry : mApplied) entry.second->setOwnerDbObject(owner);
  if (mCombined != nullptr) mCombined->setOwnerDbObject(owner);
}

double RvRsAppliedAssembly::station() const {
  assertReadEnabled();
  return mStation;
}
void RvRsAppliedAssembly::setStation(double station) {
  assertWriteEnabled();
  mStation = station;
}
AcDbObjectId RvRsAppliedAssembly::alignmentId() const {
  assertReadEnabled();
  return mAlignmentId;
}
void RvRsAppliedAssembly::setAlignmentId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mAlignmentId = id;
}
void RvRsAppliedAssembly::setDbAssembly(RvDbAssembly* assembly) { mAssembly = assembly; }
int RvRsAppliedAssembly::isModeCalculated() const { return mCalculated ? 1 : 0; }
bool RvRsAppliedAssembly::areSubassembliesOpened() const { return mOpened; }
int RvRsAppliedAssembly::appliedSubassembliesCount() const { return static_cast<int>(mApplied.size()); }
bool RvRsAppliedAssembly::isCreated() const { return !mApplied.empty(); }

// Lists the ids in the assembly's own order: by offset, then group, then place in the group.
// Without an assembly the list is empty.
void RvRsAppliedAssembly::assemblyIds(AcDbObjectIdArray& ids) const {
  ids.setLogicalLength(0);
  if (mAssembly == nullptr) return;
  for (int o = 0; o < mAssembly->offsetsCount(); ++o) {
    const RvRsAssemblyOffset* offset = mAssembly->offsetAt(o);
    for (int g = 0; g < offset->numGroups(); ++g) {
      const RvRsAssemblyGroup* group = offset->groupAt(g);
      for (int e = 0; e < group->numSubassemblies(); ++e) ids.append(group->subassemblyIdAt(e));
    }
  }
}

// The order in which elements are collected, walked and filed. Ids the assembly names come first,
// in its order, then the remaining ones in order of arrival. If the assembly lists B, A and mOrder
// is A, C, B, the result is B, A, C.
AcArray<RvRsAppliedSubassembly*> RvRsAppliedAssembly::orderedApplied() const {
  AcArray<RvRsAppliedSubassembly*> ordered;
  AcDbObjectIdArray ids;
  assemblyIds(ids);
  std::map<AcDbObjectId, bool> taken;
  for (const AcDbObjectId& id : ids) {
    const auto found = mApplied.find(id);
    // Reading taken[id] creates a false entry for an id not seen before, so an id the assembly
    // names twice still gives one entry.
    if (found == mApplied.end() || taken[id]) continue;
    taken[id] = true;
    ordered.append(found->second.get());
  }
  // Those the assembly does not hold (or all, without an assembly) in the order they came.
  for (const AcDbObjectId& id : mOrder) {
    const auto found = mApplied.find(id);
    if (found == mApplied.end() || taken[id]) continue;
    taken[id] = true;
    ordered.append(found->second.get());
  }
  return ordered;
}

// Does nothing when the subassemblies are open already, and there is no count of calls: one close
// ends it for everybody. Callers therefore note whether they did the opening and close only in
// that case.
void RvRsAppliedAssembly::openSubassemblies() {
  if (mOpened) return;
  mOpenedSubassemblies.clear();
  mOpenOrder.setLogicalLength(0);
  AcDbObjectIdArray ids;
  if (mAssembly != nullptr) {
    assemblyIds(ids);
  } else {
    // Without an assembly the ids of the applied subassemblies decide what is opened.
    for (const RvRsAppliedSubassembly* applied : orderedApplied()) ids.append(applied->idBaseSubassembly());
  }
  for (const AcDbObjectId& id : ids) {
    if (mOpenedSubassemblies.count(id) != 0) continue;
    RvDbSubassembly* subassembly = nullptr;
    // A subassembly that does not open is left out of both the map and the order list, and the
    // rest go on. Later lookups find null for it, and a calculation passes it over.
    if (acdbOpenObject(subassembly, id, AcDb::kForRead) != Acad::eOk || subassembly == nullptr) continue;
    mOpenedSubassemblies[id] = subassembly;
    mOpenOrder.append(id);
  }
  mOpened = true;
}

// Closes what openSubassemblies opened. Pointers obtained from findOpenedDbSubassembly or from the
// lookup by name must not be used after this.
void RvRsAppliedAssembly::closeSubassemblies() {
  if (!mOpened) return;
  for (auto& entry : mOpenedSubassemblies) entry.second->close();
  mOpenedSubassemblies.clear();
  mOpenOrder.setLogicalLength(0);
  mOpened = false;
}

RvDbSubassembly* RvRsAppliedAssembly::findOpenedDbSubassembly(const AcDbObjectId& id) const {
  if (!mOpened) return nullptr;
  const auto found = mOpenedSubassemblies.find(id);
  return found != mOpenedSubassemblies.end() ? found->second : nullptr;
}

// The null id stands for the combined set, so it does not give null. Any other id that is not held
// does.
RvRsAppliedSubassembly* RvRsAppliedAssembly::appliedSubassembly(const AcDbObjectId& id) const {
  if (id.isNull()) return mCombined.get();
  const auto found = mApplied.find(id);
  return found != mApplied.end() ? found->second.get() : nullptr;
}

// Works only while the subassemblies are open. The loop does not stop at the first match, so among
// several of the same name the last one opened wins. The outputs are untouched when no name
// matches.
RvRsAppliedSubassembly* RvRsAppliedAssembly::appliedSubassembly(const CString& name, CString& kindName,
                                                                RvDbSubassembly*& subassembly) const {
  if (!mOpened) return nullptr;
  RvRsAppliedSubassembly* result = nullptr;
  for (const AcDbObjectId& id : mOpenOrder) {
    RvDbSubassembly* opened = mOpenedSubassemblies.at(id);
    if (opened->name() != name) continue;
    result = appliedSubassembly(id);
    if (RvCrSubassembly* kind = rvcrasmKindOf(opened)) kindName = kind->baseClassName();
    subassembly = opened;
  }
  return result;
}

RvRsAppliedSubassembly* RvRsAppliedAssembly::appliedSubassembly(const CString& name) const {
  CString kindName;
  RvDbSubassembly* subassembly = nullptr;
  return appliedSubassembly(name, kindName, subassembly);
}

void RvRsAppliedAssembly::appliedSubassemblies(const CString& kindName,
                                               AcArray<RvRsAppliedSubassembly*>& applied) const {
  applied.setLogicalLength(0);
  // mOpenOrder and mOpenedSubassemblies are filled and emptied together, so at() finds every id.
  // When nothing is open the loop has no rounds and the result is empty.
  for (const AcDbObjectId& id : mOpenOrder) {
    RvCrSubassembly* kind = rvcrasmKindOf(mOpenedSubassemblies.at(id));
    if (kind == nullptr || kind->baseClassName() != kindName) continue;
    if (RvRsAppliedSubassembly* held = appliedSubassembly(id)) applied.append(held);
  }
}

void RvRsAppliedAssembly::appliedSubassemblies(RvCr::SubassemblyType type,
                                               AcArray<RvRsAppliedSubassembly*>& applied) const {
  applied.setLogicalLength(0);
  for (const AcDbObjectId& id : mOpenOrder) {
    // A type of -1 switches the filter off; then subassemblies whose kind is unknown are included
    // as well.
    if (static_cast<int>(type) != -1) {
      RvCrSubassembly* kind = rvcrasmKindOf(mOpenedSubassemblies.at(id));
      if (kind == nullptr || kind->type() != type) continue;
    }
    if (RvRsAppliedSubassembly* held = appliedSubassembly(id)) applied.append(held);
  }
}

void RvRsAppliedAssembly::appliedSubassemblies(AcDbObjectIdArray& ids) const {
  ids.setLogicalLength(0);
  if (mAssembly != nullptr) {
    assemblyIds(ids);
    return;
  }
  for (const RvRsAppliedSubassembly* applied : orderedApplied()) ids.append(applied->idBaseSubassembly());
}

// Direction 0 means no preference and takes the first candidate. Otherwise the first one with
// exactly that direction is taken, and null is returned when there is none, even if others are in
// the list.
RvRsAppliedSubassembly* RvRsAppliedAssembly::selectAppliedSubassemblyByDirection(
    const AcArray<RvRsAppliedSubassembly*>& applied, int direction) {
  if (applied.isEmpty()) return nullptr;
  if (direction == 0) return applied.first();
  for (RvRsAppliedSubassembly* candidate : applied) {
    if (candidate->direction() == direction) return candidate;
  }
  return nullptr;
}

// Takes ownership of the object passed in. The flag decides what becomes of the one held before
// under the same id: a nonzero flag deletes it, zero leaves it to the caller.
void RvRsAppliedAssembly::addAppliedSubassembly(RvRsAppliedSubassembly* applied, int flag) {
  if (applied == nullptr) return;
  applied->setOwnerDbObject(ownerDbObject());
  const AcDbObjectId id = applied->idBaseSubassembly();
  std::unique_ptr<RvRsAppliedSubassembly>& slot = mApplied[id];
  if (slot == nullptr) mOrder.append(id);
  // Passing the object already held must end here: releasing the slot and storing the same pointer
  // again would be pointless, and resetting it to itself would leave it deleted.
  if (slot.get() == applied) return;
  // Without the flag the one held before is the caller's: it is let go, not deleted.
  if (flag == 0) static_cast<void>(slot.release());
  slot.reset(applied);
}

// The position is the index in the walk plus one, so that the null position ends it.
POSITION RvRsAppliedAssembly::getStartAppliedSubassemblyPosition() const {
  return mApplied.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<intptr_t>(1));
}

// The list is built anew on each step, so adding or removing applied subassemblies during a walk
// shifts what a position means. An invalid position sets it to null and leaves id and applied as
// they were.
void RvRsAppliedAssembly::getNextAppliedSubassemblyAssoc(POSITION& position, AcDbObjectId& id,
                                                         RvRsAppliedSubassembly*& applied) const {
  const AcArray<RvRsAppliedSubassembly*> ordered = orderedApplied();
  const intptr_t index = reinterpret_cast<intptr_t>(position) - 1;
  if (position == nullptr || index < 0 || index >= ordered.length()) {
    position = nullptr;
    return;
  }
  applied = ordered[static_cast<int>(index)];
  id = applied->idBaseSubassembly();
  // With three entries the positions run 1, 2, 3 and then null: at position 1 the index is 0, and
  // the next position is 0 + 2 = 2.
  position = index + 1 < ordered.length() ? reinterpret_cast<POSITION>(index + 2) : nullptr;
}

namespace {
// The elements of one list of every applied subassembly (calculated mode) or of the combined one.
template <class Element, class List>
void rvcrasmCollect(AcArray<Element*>& out, bool calculated, const RvRsAppliedSubassembly& combined,
                    const AcArray<RvRsAppliedSubassembly*>& applied, List list) {
  out.setLogicalLength(0);
  if (!calculated) {
    out.append((combined.*list)());
    return;
  }
  for (const RvRsAppliedSubassembly* held : applied) out.append((held->*list)());
}
}  // namespace

void RvRsAppliedAssembly::getPoints(AcArray<RvRsCorridorPoint*>& points) const {
  rvcrasmCollect(points, mCalculated, *mCombined, orderedApplied(), &RvRsAppliedSubassembly::points);
}

void RvRsAppliedAssembly::getLinks(AcArray<RvRsCorridorLink*>& links) const {
  rvcrasmCollect(links, mCalculated, *mCombined, orderedApplied(), &RvRsAppliedSubassembly::links);
}

void RvRsAppliedAssembly::getShapes(AcArray<RvRsCorridorShape*>& shapes) const {
  rvcrasmCollect(shapes, mCalculated, *mCombined, orderedApplied(), &RvRsAppliedSubassembly::shapes);
}

// Keeps the collecting order and lists each point once. The pointers still belong to the applied
// subassemblies or to the combined set.
void RvRsAppliedAssembly::getPointsWithCodes(const AcArray<CString>& codes, AcArray<RvRsCorridorPoint*>& points) const {
  AcArray<RvRsCorridorPoint*> all;
  getPoints(all);
  points.setLogicalLength(0);
  for (RvRsCorridorPoint* point : all) {
    if (rvcrasmCarriesCode(point, codes) && !points.contains(point)) points.append(point);
  }
}

void RvRsAppliedAssembly::getLinksWithCodes(const AcArray<CString>& codes, AcArray<RvRsCorridorLink*>& links) const {
  AcArray<RvRsCorridorLink*> all;
  getLinks(all);
  links.setLogicalLength(0);
  for (RvRsCorridorLink* link : all) {
    if (rvcrasmCarriesCode(link, codes) && !links.contains(link)) links.append(link);
  }
}

// Gives the points that coincide with the given one under the global tolerance, together with
// their places in the list. The places come in ascending order, which setModeCalculated relies on
// when it removes them from the end.
void RvRsAppliedAssembly::getPointsByOffsetElevation(const AcGePoint2d& point,
                                                     const AcArray<RvRsCorridorPoint*>& points,
                                                     AcArray<RvRsCorridorPoint*>& found, AcArray<int>& indices) const {
  found.setLogicalLength(0);
  indices.setLogicalLength(0);
  for (int i = 0; i < points.length(); ++i) {
    if (!points[i]->asPoint2d().isEqualTo(point, AcGeContext::gTol)) continue;
    found.append(points[i]);
    indices.append(i);
  }
}

void RvRsAppliedAssembly::getInformationOfClosestElementTo(const AcGePoint2d& point, RvCr::SubassemblyElementType& type,
                                                           CString& codes, double& distance, CString& subassemblyName,
                                                           CString& libraryItemName, CString& kindName) const {
  distance = kNoDistance;
  for (const RvRsAppliedSubassembly* applied : orderedApplied()) {
    RvCr::SubassemblyElementType found = RvCr::kElementPoint;
    CString foundCodes;
    double foundDistance = kNoDistance;
    applied->getInformationOfClosestElementTo(point, found, foundCodes, foundDistance);
    // Written as a negated comparison so that a distance that is not a number is passed over too.
    // On a tie the earlier subassembly in the order stays.
    if (!(foundDistance < distance)) continue;
    type = found;
    codes = foundCodes;
    distance = foundDistance;
    RvDbSubassembly* subassembly = nullptr;
    if (acdbOpenObject(subassembly, applied->idBaseSubassembly(), AcDb::kForRead) != Acad::eOk ||
        subassembly == nullptr)
      continue;
    subassemblyName = subassembly->name();
    libraryItemName = subassembly->libraryItemName();
    if (RvCrSubassembly* kind = rvcrasmKindOf(subassembly)) kindName = kind->name();
    subassembly->close();
  }
}

namespace {
// Every point's (offset x horizontal scale, elevation x vertical scale, station) through the matrix, as
// its new (offset, elevation, station). With `detached` the point is written without its owner object
// (so that the owner records no change) and given it back.
void rvcrasmMovePoints(const RvRsAppliedSubassembly& applied, const AcGeMatrix3d& xform, double verticalScale,
                       double horizontalScale, bool detached) {
  for (RvRsCorridorPoint* point : applied.points()) {
    // With a vertical scale of 2, a horizontal scale of 1 and a move by (5, 0, 0), a point at
    // offset 3, elevation 4 and station 100 becomes (3, 8, 100) and then (8, 8, 100). Scaling
    // comes before the matrix, so the move itself is not scaled.
    AcGePoint3d at(point->offset() * horizontalScale, point->elevation() * verticalScale, point->station());
    at.transformBy(xform);
    AcDbObject* owner = point->ownerDbObject();
    if (detached) point->setOwnerDbObject(nullptr);
    point->set(at.x, at.y, at.z);
    if (detached) point->setOwnerDbObject(owner);
  }
}
}  // namespace

void RvRsAppliedAssembly::transformBy(const AcGeMatrix3d& xform, double verticalScale, double horizontalScale) {
  for (RvRsAppliedSubassembly* applied : orderedApplied())
    rvcrasmMovePoints(*applied, xform, verticalScale, horizontalScale, true);
  // In calculated mode the combined set has been emptied and needs no transform. Otherwise it
  // holds its own copies, which have to move along with the applied ones to stay in the same
  // place.
  if (!mCalculated) rvcrasmMovePoints(*mCombined, xform, verticalScale, horizontalScale, true);
}

void RvRsAppliedAssembly::getPoints(const AcGePoint3d& origin, const AcGeVector3d& xAxis, const AcGeVector3d& yAxis,
                                    const AcGeVector3d& zAxis, AcArray<RvRsCorridorPoint*>& points,
                                    double verticalScale, double horizontalScale) {
  AcGeMatrix3d xform;
  xform.setCoordSystem(origin, xAxis, yAxis, zAxis);
  points.setLogicalLength(0);
  if (!mCalculated) {
    rvcrasmMovePoints(*mCombined, xform, verticalScale, horizontalScale, false);
    return;
  }
  for (RvRsAppliedSubassembly* applied : orderedApplied())
    rvcrasmMovePoints(*applied, xform, verticalScale, horizontalScale, false);
}

// The index is the number of an assembly offset, not its place in the assembly. The stored point
// replaces that offset's own position in a calculation and is not added to it.
void RvRsAppliedAssembly::setAssemblyShiftOffsetElevation(int index, const AcGePoint2d& point) {
  mShifts[index] = point;
}
void RvRsAppliedAssembly::removeAssemblyShiftOffsetElevation(int index) { mShifts.erase(index); }
void RvRsAppliedAssembly::clearAssemblyShiftOffsetElevation() { mShifts.clear(); }
bool RvRsAppliedAssembly::getAssemblyShiftOffsetElevation(int index, AcGePoint2d& point) const {
  const auto found = mShifts.find(index);
  if (found == mShifts.end()) return false;
  point = found->second;
  return true;
}

// Answers 1 as soon as one applied subassembly has a parameter changed at this station, the same
// values that update mode puts over those of the entity.
int RvRsAppliedAssembly::haveChangedParams() const {
  for (const auto& entry : mApplied) {
    RvRsAppliedSubassembly::ParamMap changed;
    entry.second->getParamsChanged(changed, 1, 1);
    if (!changed.empty()) return 1;
  }
  return 0;
}

// Collects the targets in opening order. Where an applied subassembly exists, the kind is asked
// with that one's parameter values; otherwise the subassembly entity answers itself. The
// subassemblies are left open or closed as they were found.
void RvRsAppliedAssembly::GetAllTargets(AcArray<RvRsTarget*>& targets) {
  const bool opened = !mOpened;
  openSubassemblies();
  targets.setLogicalLength(0);
  for (const AcDbObjectId& id : mOpenOrder) {
    const RvDbSubassembly* subassembly = mOpenedSubassemblies.at(id);
    AcArray<RvRsTarget*> found;
    const RvRsAppliedSubassembly* applied = appliedSubassembly(id);
    if (applied != nullptr) {
      RvCrSubassembly* kind = rvcrasmKindOf(subassembly);
      if (kind != nullptr) {
        RvCrCalculatedState state(AcDbObjectId(), RvCrCalculatedState::kModeAssembly);
        RvRsAppliedSubassembly::ParamMap params;
        applied->getParamsChanged(params, 1, 0);
        for (const auto& entry : params) state.inputParameters()[entry.first] = entry.second;
        kind->GetTargets(found, state);
      }
    } else {
      subassembly->getTargets(found, ownerDbObject());
    }
    targets.append(found);
  }
  if (opened) closeSubassemblies();
}

// Empties the applied subassemblies but keeps them, with their ids and places in the order.
// Resetting the updated flag lets the next passes calculate them again instead of passing them
// over.
void RvRsAppliedAssembly::clearElements() {
  for (const auto& entry : mApplied) {
    entry.second->setUpdated(false);
    entry.second->removePoints();
    entry.second->removeLinks();
    entry.second->removeShapes();
  }
}

void RvRsAppliedAssembly::clearAll() {
  for (const auto& entry : mApplied) entry.second->clearAll();
  deleteApplied();
}

void RvRsAppliedAssembly::clearAppliedSubassAdditionalForNoncalculatedMode() {
  *mCombined = RvRsAppliedSubassembly();
  // The assignment has replaced the content of the combined set, so its null id and its owner are
  // set again.
  mCombined->setBaseSubassemblyId(AcDbObjectId());
  mCombined->setOwnerDbObject(ownerDbObject());
}

// Going to calculated mode just empties the combined set. Going the other way fills it with
// renumbered copies of all elements, with coinciding points merged into one. The applied
// subassemblies keep their own elements in both cases.
void RvRsAppliedAssembly::setModeCalculated(int calculated) {
  const bool wanted = calculated != 0;
  if (wanted == mCalculated) return;
  mCalculated = wanted;
  mCombined->setBaseSubassemblyId(AcDbObjectId());
  mCombined->setOwnerDbObject(ownerDbObject());
  mCombined->clearAll();
  if (mCalculated) return;

  // getPoints, getLinks and getShapes read the applied subassemblies only in calculated mode, so
  // the mode is switched on for the collecting. Without this they would return the combined set
  // that was just emptied.
  mCalculated = true;
  AcArray<RvRsCorridorPoint*> points;
  AcArray<RvRsCorridorLink*> links;
  AcArray<RvRsCorridorShape*> shapes;
  getPoints(points);
  getLinks(links);
  getShapes(shapes);
  mCalculated = false;

  // The copies still refer to the points of the originals, and the loop below redirects them.
  // Links and shapes must therefore be in the combined set before the points are merged. Numbers
  // start at 0 and equal the place in the collected list.
  for (int i = 0; i < links.length(); ++i) {
    auto* copy = new RvRsCorridorLink(*links[i]);
    copy->setNumber(i);
    mCombined->addLink(copy, 1);
  }
  for (int i = 0; i < shapes.length(); ++i) {
    auto* copy = new RvRsCorridorShape(*shapes[i]);
    copy->setNumber(i);
    mCombined->addShape(copy, 1);
  }
  Adesk::Int32 k = 0;
  // Each round takes the first remaining point with all that coincide with it and removes the
  // whole group, so the loop ends once every point has been merged.
  while (!points.isEmpty()) {
    AcArray<RvRsCorridorPoint*> group;
    AcArray<int> indices;
    getPointsByOffsetElevation(points.first()->asPoint2d(), points, group, indices);
    // The first point of the group provides the data; from the others only codes not yet present
    // are added. Points coded "Crown" and "crown", "Edge" at one place yield a single point with
    // "Crown" and "Edge".
    auto* merged = new RvRsCorridorPoint(*group.first());
    AcArray<CString> codes;
    group.first()->getCodes(codes);
    for (int m = 1; m < group.length(); ++m) {
      for (int c = 0; c < group[m]->codesCount(); ++c) {
        const CString code = group[m]->codeAt(c);
        if (!rvcrasmHasCodeNoCase(codes, code)) codes.append(code);
      }
    }
    merged->setCodes(codes);
    merged->setNumber(k++);
    mCombined->addPoint(merged, 1);
    // Links and shapes that met at different points of the same place now share one point, so the
    // neighbouring subassemblies become connected.
    for (RvRsCorridorLink* link : mCombined->links()) {
      if (group.contains(link->startPoint())) link->setStartPoint(merged);
      if (group.contains(link->endPoint())) link->setEndPoint(merged);
    }
    for (RvRsCorridorShape* shape : mCombined->shapes()) {
      for (int p = 0; p < shape->points().length(); ++p) {
        if (group.contains(shape->points()[p])) shape->setPointAt(p, merged);
      }
    }
    // Removed from the highest index down, since each removal shifts the places after it.
    for (int i = indices.length() - 1; i >= 0; --i) points.removeAt(indices[i]);
  }
}

namespace {
// The applied subassembly an added element belongs to: that of its owner's subassembly, else the
// combined one.
RvRsAppliedSubassembly* rvcrasmTargetOf(RvRsAppliedSubassembly* owner, const RvRsAppliedAssembly& assembly) {
  // An element without an owner, or whose owner has a null id, belongs to the combined set. The
  // same holds when the owner's id is no longer among the applied subassemblies.
  if (owner == nullptr || owner->idBaseSubassembly().isNull()) return assembly.appliedSubassembly(AcDbObjectId());
  RvRsAppliedSubassembly* held = assembly.appliedSubassembly(owner->idBaseSubassembly());
  return held != nullptr ? held : assembly.appliedSubassembly(AcDbObjectId());
}
}  // namespace

// Takes ownership in either case: the point is added under the lowest free number from 100 up, or
// deleted when all numbers to 9999 are in use. With 100 and 101 taken it gets 102.
void RvRsAppliedAssembly::addPoint(RvRsCorridorPoint* point) {
  if (point == nullptr) return;
  RvRsAppliedSubassembly* target = rvcrasmTargetOf(point->ownerAppliedSubassembly(), *this);
  point->setNumber(-1);
  for (Adesk::Int32 n = kFirstUserNumber; n <= kLastElementNumber; ++n) {
    if (target->pointByNumber(n) != nullptr) continue;
    point->setNumber(n);
    target->addPoint(point, 1);
    return;
  }
  delete point;
}

// Numbers links in the same way as addPoint numbers points, but against the links of the target,
// so a link and a point may carry the same number.
void RvRsAppliedAssembly::addLink(RvRsCorridorLink* link) {
  if (link == nullptr) return;
  RvRsAppliedSubassembly* target = rvcrasmTargetOf(link->ownerAppliedSubassembly(), *this);
  link->setNumber(-1);
  for (Adesk::Int32 n = kFirstUserNumber; n <= kLastElementNumber; ++n) {
    if (target->linkByNumber(n) != nullptr) continue;
    link->setNumber(n);
    target->addLink(link, 1);
    return;
  }
  delete link;
}

// Works only on the combined set, outside calculated mode. The link keeps its start and gets the
// split point as its end, a new link with the same codes covers the rest, and shapes running along
// the link get the point inserted.
void RvRsAppliedAssembly::breakLink(Adesk::Int32 number, double t) {
  if (mCalculated) return;
  RvRsCorridorLink* link = mCombined->linkByNumber(number);
  if (link == nullptr || link->startPoint() == nullptr || link->endPoint() == nullptr) return;
  RvRsCorridorPoint* start = link->startPoint();
  RvRsCorridorPoint* end = link->endPoint();
  // t is the fraction of the way from start to end: between (0, 0) and (10, 2), t = 0.25 gives
  // offset 2.5 and elevation 0.5.
  const double offset = start->offset() + (end->offset() - start->offset()) * t;
  const double elevation = start->elevation() + (end->elevation() - start->elevation()) * t;
  // A point already at this place is used again, so the combined set does not get two points in
  // one spot.
  RvRsCorridorPoint* split = mCombined->pointByOffsetElevation(offset, elevation);
  if (split == nullptr) {
    const AcArray<RvRsCorridorPoint*>& held = mCombined->points();
    const Adesk::Int32 last = held.isEmpty() ? 0 : held.last()->number();
    const Adesk::Int32 n = rvcrasmNumberAfter(
        last, [&](Adesk::Int32 candidate) { return mCombined->pointByNumber(candidate) != nullptr; });
    split = mCombined->addPoint(offset, elevation, n, AcArray<CString>());
  }
  link->setEndPoint(split);
  // The end point was read before the link was shortened; it now becomes the end of the second
  // part.
  auto* rest = new RvRsCorridorLink;
  rest->setStartPoint(split);
  rest->setEndPoint(end);
  AcArray<CString> codes;
  link->getCodes(codes);
  rest->setCodes(codes);
  const Adesk::Int32 lastLink = mCombined->links().last()->number();
  rest->setNumber(rvcrasmNumberAfter(
      lastLink, [&](Adesk::Int32 candidate) { return mCombined->linkByNumber(candidate) != nullptr; }));
  mCombined->addLink(rest, 1);
  for (RvRsCorridorShape* shape : mCombined->shapes()) {
    const AcArray<RvRsCorridorPoint*>& outline = shape->points();
    for (int i = 0; i + 1 < outline.length(); ++i) {
      // The outline may run along the link in either direction, so both orders count.
      const bool joins =
          (outline[i] == start && outline[i + 1] == end) || (outline[i] == end && outline[i + 1] == start);
      if (!joins) continue;
      // Inserted between the two neighbours: with the outline A, B, C and the link A-B split at S
      // it becomes A, S, B, C. The search stops there, because the outline has changed under the
      // loop.
      shape->insertPointAt(i + 1, split);
      break;
    }
    const AcArray<RvRsCorridorPoint*>& now = shape->points();
    if (now.length() < 2) continue;
    // The side that closes the outline, from its last point back to the first, is no pair in the
    // loop above. Its split point belongs at the end: A, B, C with C-A split becomes A, B, C, S.
    const bool closes = (now.last() == start && now.first() == end) || (now.last() == end && now.first() == start);
    if (!closes) continue;
    shape->addPoint(split);
    break;
  }
}

// Links and shapes that use the point go first, as they hold plain pointers to it and would refer
// to a removed point. A shape is removed whole, not reduced by one corner.
void RvRsAppliedAssembly::removePoint(RvRsCorridorPoint* point) {
  if (mCalculated || point == nullptr) return;
  // Counts down so that removing an element does not shift those still to be tested.
  for (int i = mCombined->links().length() - 1; i >= 0; --i) {
    const RvRsCorridorLink* link = mCombined->links()[i];
    if (link->startPoint() == point || link->endPoint() == point) mCombined->removeLink(i, 1);
  }
  for (int i = mCombined->shapes().length() - 1; i >= 0; --i) {
    if (mCombined->shapes()[i]->points().contains(point)) mCombined->removeShape(i, 1);
  }
  int index = -1;
  if (mCombined->points().find(point, index)) mCombined->removePoint(index, 1);
}

void RvRsAppliedAssembly::removeLink(RvRsCorridorLink* link) {
  int index = -1;
  if (link != nullptr && mCombined->links().find(link, index)) mCombined->removeLink(index, 1);
}

// ---- calculation ----

bool RvRsAppliedAssembly::create(const AcArray<RvRsTarget*>& targets) {
  // Create mode uses the parameter values of the subassembly entities alone. update() runs the
  // same calculation but lets values changed at this station take precedence.
  assertWriteEnabled();
  return calculate(targets, 1, 0, AcDbObjectId(), nullptr);
}

bool RvRsAppliedAssembly::update(const AcArray<RvRsTarget*>& targets) {
  assertWriteEnabled();
  return calculate(targets, 0, 0, AcDbObjectId(), nullptr);
}

double RvRsAppliedAssembly::distanceToSurface(const AcArray<RvRsTarget*>& targets, const AcDbObjectId& subassemblyId) {
  // Preset because a calculation can return before it reaches a subassembly, as it does outside
  // calculated mode or without an assembly. The caller then gets 1e20.
  mDistanceToSurface = kNoDistance;
  calculate(targets, 0, 1, subassemblyId, nullptr);
  return mDistanceToSurface;
}

bool RvRsAppliedAssembly::containsSuperElevationElements() {
  if (mAssembly == nullptr) return false;
  const bool opened = !mOpened;
  openSubassemblies();
  AcDbObjectIdArray ids;
  assemblyIds(ids);
  bool found = false;
  for (const AcDbObjectId& id : ids) {
    const RvCrSubassembly* kind = rvcrasmKindOf(findOpenedDbSubassembly(id));
    if (kind == nullptr) continue;
    const int type = kind->type();
    // Relies on the superelevation types lying next to each other in the enumeration; a type
    // inserted between the two bounds would count as well.
    if (type >= RvCr::kSubassemblySuperelevation && type <= RvCr::kSubassemblySuperelevation5) {
      found = true;
      break;
    }
  }
  if (opened) closeSubassemblies();
  return found;
}

namespace {
// The point of the rotation subassembly after a distance-only calculation up to it, or null.
const RvRsCorridorPoint* rvcrasmRotationPoint(const RvRsAppliedAssembly& assembly, const AcDbObjectId& id,
                                              Adesk::Int32 number) {
  const RvRsAppliedSubassembly* applied = assembly.appliedSubassembly(id);
  return applied != nullptr ? applied->pointByNumber(number) : nullptr;
}
}  // namespace

// Finds how far the rotation point moves between the normal and the superelevated cross slopes,
// and puts this as a shift vector into the state. It needs the subassemblies open, since
// candidates are looked up among the opened ones.
void RvRsAppliedAssembly::calculateSuperElevationParams(RvCrCalculatedState& state) {
  RvDbAlignment* alignment = nullptr;
  if (acdbOpenObject(alignment, mAlignmentId, AcDb::kForRead) != Acad::eOk || alignment == nullptr) return;
  RvRsSuperElevationCriticalStation normal = alignment->superElevation().criticalDefaultAt(mStation);
  RvRsSuperElevationCriticalStation raised = alignment->superElevation().criticalInterpolatedAt(mStation);
  // These are copies; without an owner the changes of direction below are not reported to the
  // alignment, which is open only for reading.
  normal.setOwnerDbObject(nullptr);
  raised.setOwnerDbObject(nullptr);
  // Direction 0 would make the selection below take the first candidate, whatever its side, so it
  // is replaced by 1 in both.
  if (raised.direction() == 0) {
    normal.setDirection(1);
    raised.setDirection(1);
  }
  const RvRsSuperElevationCurve* curve = raised.superElevationCurve();
  if (curve == nullptr) {
    alignment->close();
    return;
  }
  const int rotation = static_cast<int>(curve->rotationPoint());
  RvRsAppliedSubassembly* pivot = nullptr;
  Adesk::Int32 pointNumber = 0;
  AcArray<RvRsAppliedSubassembly*> candidates;
  // Values 0 and 1 look for a pivot of the superelevation type and use its point 0 or point 100.
  // Only for 1 is the shoulder type tried when there is no match. For other values pivot stays
  // null and no shift is worked out.
  if (rotation == 0 || rotation == 1) {
    appliedSubassemblies(RvCr::kSubassemblySuperelevation, candidates);
    pivot = selectAppliedSubassemblyByDirection(candidates, raised.direction());
    if (rotation == 1) {
      pointNumber = kFirstUserNumber;
      if (pivot == nullptr) {
        appliedSubassemblies(RvCr::kSubassemblySuperelevationShoulder, candidates);
        pivot = selectAppliedSubassemblyByDirection(candidates, raised.direction());
      }
    }
  }
  alignment->close();
  if (pivot == nullptr) return;

  const AcDbObjectId pivotId = pivot->idBaseSubassembly();
  const AcArray<RvRsTarget*> targets = state.targets();
  // The partial calculations below go through calculate(), which would call this method again
  // without end if the flag stayed on.
  mSuperElevationApplicable = 0;
  state.setFromCriticalStation(normal);
  // Stops at the pivot, whose elements are kept in its applied subassembly; the rotation point is
  // read from there. The second run empties them again, so the position of the first has to be
  // copied before it.
  calculate(targets, 0, 1, pivotId, &state);
  const RvRsCorridorPoint* before = rvcrasmRotationPoint(*this, pivotId, pointNumber);
  const AcGePoint2d from = before != nullptr ? before->asPoint2d() : AcGePoint2d();
  if (before != nullptr) {
    state.setFromCriticalStation(raised);
    calculate(targets, 0, 1, pivotId, &state);
    const RvRsCorridorPoint* after = rvcrasmRotationPoint(*this, pivotId, pointNumber);
    // The shift is the later place minus the earlier one: from (4, 0.1) to (4, 0.3) it is (0,
    // 0.2).
    if (after != nullptr) state.setSuperElevationShiftVector(after->asPoint2d() - from);
  }
  // A missed rotation point must not switch superelevation off for every later calculation.
  mSuperElevationApplicable = 1;
}

// The working state of one calculation: what every subassembly of every pass reads and the state that
// goes from one to the next (the markers published and the base point of offset 0 are never reset).
struct RvRsAppliedAssembly::CalculationRun {
  const AcArray<RvRsTarget*>& targets;
  bool createMode;
  bool distanceOnly;
  AcDbObjectId stopId;
  RvCrCalculatedState state{AcDbObjectId(), RvCrCalculatedState::kModeCorridor};
  AcArray<RvCrMarkerPoint> markers;
  AcGePoint2d baseZero{0.0, 0.0};
};

// Common entry for create, update, distance and the superelevation runs. It returns true without
// work outside calculated mode, as the elements are then those of the combined set, and false
// without an assembly. The result does not tell whether every subassembly could be calculated.
bool RvRsAppliedAssembly::calculate(const AcArray<RvRsTarget*>& targets, int createMode, int distanceOnly,
                                    const AcDbObjectId& stopId, const RvCrCalculatedState* start) {
  assertWriteEnabled();
  assertReadEnabled();
  if (!mCalculated) return true;
  if (mAssembly == nullptr) return false;
  const bool opened = !mOpened;
  openSubassemblies();

  AcDbObjectIdArray ids;
  assemblyIds(ids);
  prepareApplied(ids);
  CalculationRun run{targets, createMode != 0, distanceOnly != 0, stopId};
  // A start state is copied, so a partial run works on its own copy and the caller's state object
  // is not the one being changed.
  if (start != nullptr) run.state = *start;
  run.state.setTargets(targets);
  // The partial runs also leave updated flags behind. Unless these are reset with the elements,
  // the passes below would skip those subassemblies and keep results made without the shift.
  if (mSuperElevationApplicable != 0 && containsSuperElevationElements()) {
    calculateSuperElevationParams(run.state);
    // The superelevation step's partial calculations filled some of them.
    clearHeldElements(ids);
  }
  calculatePasses(run);
  // A partial run finds the subassemblies already open and leaves them so, because the outer
  // calculation still needs them.
  if (opened) closeSubassemblies();
  return true;
}

// Every subassembly of the assembly that has its own applied subassembly gets one here, emptied (a new
// one carries the codes changed on the entity); those of subassemblies the assembly no longer holds go.
void RvRsAppliedAssembly::prepareApplied(const AcDbObjectIdArray& ids) {
  for (const AcDbObjectId& id : ids) {
    if (appliedSubassembly(id) != nullptr) continue;
    const RvDbSubassembly* subassembly = findOpenedDbSubassembly(id);
    if (subassembly == nullptr || subassembly->appliedSubassembly() == nullptr) continue;
    auto fresh = std::make_unique<RvRsAppliedSubassembly>(ownerDbObject());
    fresh->setBaseSubassemblyId(id);
    fresh->setCodesChangedFromAppliedSubassembly(*subassembly->appliedSubassembly());
    storeApplied(std::move(fresh));
  }
  // Runs for old and new ones alike, so each calculation starts with empty elements and no updated
  // flags.
  clearHeldElements(ids);
  for (auto it = mApplied.begin(); it != mApplied.end();) {
    if (ids.contains(it->first)) {
      ++it;
      continue;
    }
    // erase returns the next valid iterator; advancing the erased one would be invalid. Ids left
    // behind in mOrder do no harm to orderedApplied, which checks each against the map.
    it = mApplied.erase(it);
  }
}

void RvRsAppliedAssembly::clearHeldElements(const AcDbObjectIdArray& ids) {
  for (const AcDbObjectId& id : ids) {
    RvRsAppliedSubassembly* applied = appliedSubassembly(id);
    if (applied == nullptr) continue;
    applied->setUpdated(false);
    applied->removePoints();
    applied->removeLinks();
    applied->removeShapes();
  }
}

// Passes over the assembly in its order until one calculates nothing; false when the stop subassembly
// of a distance-only calculation ended them.
bool RvRsAppliedAssembly::calculatePasses(CalculationRun& run) {
  for (bool calculatedAny = true; calculatedAny;) {
    calculatedAny = false;
    for (int i = 0; i < mAssembly->offsetsCount(); ++i) {
      const RvRsAssemblyOffset* offset = mAssembly->offsetAt(i);
      for (int g = 0; g < offset->numGroups(); ++g) {
        const RvRsAssemblyGroup* group = offset->groupAt(g);
        for (int e = 0; e < group->numSubassemblies(); ++e) {
          const SubassemblyRun result = calculateSubassembly(run, i, *offset, group->subassemblyIdAt(e));
          if (result == SubassemblyRun::kStopped) return false;
          if (result == SubassemblyRun::kCalculated) calculatedAny = true;
        }
      }
    }
  }
  return true;
}

// Deals with one subassembly in one pass. kPassedOver covers both what is done already and what
// cannot be calculated yet; the latter is tried again in the next pass, if there is one.
RvRsAppliedAssembly::SubassemblyRun RvRsAppliedAssembly::calculateSubassembly(CalculationRun& run, int offsetIndex,
                                                                              const RvRsAssemblyOffset& offset,
                                                                              const AcDbObjectId& id) {
  RvRsAppliedSubassembly* applied = appliedSubassembly(id);
  if (applied != nullptr && applied->isUpdated()) return SubassemblyRun::kPassedOver;
  RvDbSubassembly* subassembly = findOpenedDbSubassembly(id);
  if (subassembly == nullptr || subassembly->appliedSubassembly() == nullptr) return SubassemblyRun::kPassedOver;
  prepareState(run, id, *subassembly->appliedSubassembly(), applied);
  RvCrSubassembly* kind = rvcrasmKindOf(subassembly);
  if (kind == nullptr) return SubassemblyRun::kPassedOver;
  const KindRun how = runKind(run, offsetIndex, offset, *subassembly, *kind);
  if (how == KindRun::kNotCalculated) return SubassemblyRun::kPassedOver;
  // The stop is tested after the kind has run, as the distance is read from its state. A stop
  // subassembly that is not calculated does not end the passes.
  if (run.distanceOnly && id == run.stopId) {
    stopAt(run, *kind, applied, how);
    return SubassemblyRun::kStopped;
  }
  takeResults(run, id, *subassembly, *kind, applied);
  return SubassemblyRun::kCalculated;
}

// The state for the subassembly: its id, the targets, the markers published so far and its parameter
// values, those changed at this station taking precedence in update mode.
void RvRsAppliedAssembly::prepareState(CalculationRun& run, const AcDbObjectId& id, const RvRsAppliedSubassembly& own,
                                       const RvRsAppliedSubassembly* applied) {
  RvCrCalculatedState& state = run.state;
  state.setSubassemblyId(id);
  state.setTargets(run.targets);
  if (!run.markers.isEmpty()) state.setMarkerPoints(run.markers);
  // One state serves all subassemblies, so the parameters of the previous one are removed first;
  // otherwise values with names this one does not set would carry over.
  state.inputParameters().clear();
  RvRsAppliedSubassembly::ParamMap values;
  own.getParamsChanged(values, 1, 0);
  for (const auto& entry : values) state.inputParameters()[entry.first] = entry.second;
  // Values changed at this station are written last and replace those of the entity with the same
  // name: a width of 3.5 on the entity and 4.0 here gives 4.0. In create mode they are left out.
  if (run.createMode || applied == nullptr) return;
  RvRsAppliedSubassembly::ParamMap here;
  applied->getParamsChanged(here, 1, 1);
  for (const auto& entry : here) state.inputParameters()[entry.first] = entry.second;
}

// Places the subassembly's base point (at its assembly offset, or at the point of its base subassembly)
// and runs its kind; what a failing kind made is deleted.
RvRsAppliedAssembly::KindRun RvRsAppliedAssembly::runKind(CalculationRun& run, int offsetIndex,
                                                          const RvRsAssemblyOffset& offset,
                                                          const RvDbSubassembly& subassembly, RvCrSubassembly& kind) {
  RvCrCalculatedState& state = run.state;
  const RvDbSubassembly::BasePointLink link = subassembly.basePointLink();
  const auto calculateFrom = [&](const AcGePoint2d& base) {
    state.setSubassemblyBasePoint(base);
    if (kind.calculate(state)) return KindRun::kFromBasePoint;
    rvcrasmDropKindResults(state);
    return KindRun::kNotCalculated;
  };
  // Without a base subassembly the place comes from the assembly offset: its own position or the
  // shift stored for it, then the base point of offset 0, then the state's target values, and last
  // the link's shift.
  if (link.idBaseSubassembly.isNull()) {
    AcGePoint2d position = offset.offsetElevation();
    // Shifts are kept by offset number, as the design section stores them: after an offset is removed
    // the numbers of the later ones no longer equal their places in the list.
    getAssemblyShiftOffsetElevation(offset.assemblyOffsetNumber(), position);
    // Later offsets are relative to the first. If offset 0 ends up at (2, 1), an offset at (10, 0)
    // moves to (12, 1), and a link shift of (0.5, 0) then makes it (12.5, 1), as long as no target
    // value intervenes.
    if (offsetIndex > 0) position += run.baseZero.asVector();
    state.getShiftedAssemblyTargetOffset(offset.assemblyOffsetNumber(), position.x);
    state.getShiftedAssemblyTargetElevation(offset.assemblyOffsetNumber(), position.y);
    const AcGePoint2d base = position + link.shift.asVector();
    // Kept for the later offsets even if the kind then fails. When several subassemblies are
    // placed straight on offset 0, the last one handled decides.
    if (offsetIndex == 0) run.baseZero = base;
    return calculateFrom(base);
  }
  const RvRsAppliedSubassembly* baseApplied = appliedSubassembly(link.idBaseSubassembly);
  // A base not yet calculated means waiting for a later pass, unless the kind can do without it.
  // This wait is what makes the order within the assembly unimportant.
  if ((baseApplied == nullptr || !baseApplied->isUpdated()) && !kind.canBeCalculatedWithoutBaseSubassembly(state))
    return KindRun::kNotCalculated;
  const RvRsCorridorPoint* basePoint = baseApplied != nullptr ? baseApplied->pointByNumber(link.pointNumber) : nullptr;
  // The base point already includes the shifts of the subassemblies before it, so along a chain
  // each link adds only its own.
  if (basePoint != nullptr) return calculateFrom(basePoint->asPoint2d() + link.shift.asVector());
  if (!kind.canBeCalculatedWithoutBaseSubassembly(state)) return KindRun::kNotCalculated;
  // Without a base point the kind starts from the one the state still holds, whatever it answers.
  kind.calculate(state);
  // Reported apart from kFromBasePoint because stopAt does not keep elements that were made
  // without a base point.
  return KindRun::kWithoutBasePoint;
}

// The stop subassembly of a distance-only calculation: its distance is kept, and its elements only when
// it was placed from a base point and has an applied subassembly to take them.
void RvRsAppliedAssembly::stopAt(CalculationRun& run, RvCrSubassembly& kind, RvRsAppliedSubassembly* applied,
                                 KindRun how) {
  RvCrCalculatedState& state = run.state;
  // Asked before the elements are handed over or deleted, while the state still holds everything
  // the kind has produced.
  mDistanceToSurface = kind.distanceToSurface(state);
  if (how != KindRun::kFromBasePoint || applied == nullptr) {
    rvcrasmDropKindResults(state);
    return;
  }
  // The elements go to the applied subassembly, where the superelevation step looks up its
  // rotation point. The updated flag is not set here, so the result does not count as a finished
  // calculation.
  state.setAppliedSubassembly(applied);
  state.clearPointsShapesLinks();
  state.outputParameters().clear();
}

// The state's elements and outputs go to the subassembly's applied subassembly (made when there is none),
// which is marked calculated; a marker kind publishes its first point (else its base point).
void RvRsAppliedAssembly::takeResults(CalculationRun& run, const AcDbObjectId& id, const RvDbSubassembly& subassembly,
                                      RvCrSubassembly& kind, RvRsAppliedSubassembly* applied) {
  RvCrCalculatedState& state = run.state;
  if (applied == nullptr) {
    auto fresh = std::make_unique<RvRsAppliedSubassembly>(ownerDbObject());
    fresh->setBaseSubassemblyId(id);
    applied = storeApplied(std::move(fresh));
  }
  applied->setCodesChangedFromAppliedSubassembly(*subassembly.appliedSubassembly());
  state.setAppliedSubassembly(applied);
  // From here on later passes skip this subassembly, and those that rest on it can find their base
  // point.
  applied->setUpdated(true);
  // What was handed over belongs to the applied subassembly now.
  state.clearPointsShapesLinks();
  state.outputParameters().clear();
  if (kind.baseClassName() != kMarkerKindName) return;
  const AcGePoint2d at =
      !applied->points().isEmpty() ? applied->points().first()->asPoint2d() : state.subassemblyBasePoint();
  // Published under the subassembly's name, and prepareState passes it to those calculated
  // afterwards. One calculated earlier in the run does not see it, so for markers the order in the
  // assembly does matter.
  run.markers.append(RvCrMarkerPoint{subassembly.name(), at});
}

// ---- filing ----

Acad::ErrorStatus RvRsAppliedAssembly::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  filer->writeUInt32(kCurrentVersionNumber);
  const AcArray<RvRsAppliedSubassembly*> ordered = orderedApplied();
  filer->writeUInt32(static_cast<Adesk::UInt32>(ordered.length()));
  for (const RvRsAppliedSubassembly* applied : ordered) {
    const Acad::ErrorStatus es = applied->dwgOutFields(filer);
    if (es != Acad::eOk) return es;
  }
  filer->writeUInt32(static_cast<Adesk::UInt32>(mShifts.size()));
  for (const auto& shift : mShifts) {
    // The point goes before its offset number, and readBody reads them in the same order.
    filer->writePoint2d(shift.second);
    filer->writeInt32(shift.first);
  }
  filer->writeBool(mCalculated);
  const Acad::ErrorStatus es = mCombined->dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeDouble(mStation);
  filer->writeHardPointerId(mAlignmentId);
  return filer->filerStatus();
}

namespace {
// Applied subassemblies read but not yet taken; deleted with the map unless taken.
struct RvCrasmReadApplied {
  RvRsAppliedAssembly::AppliedMap map;
  AcArray<AcDbObjectId> order;
};
}  // namespace

// Reads into the caller's containers and leaves the members alone, so a failure halfway does not
// damage the object. The counts are not used to reserve memory; each loop ends at the first read
// that fails.
Acad::ErrorStatus RvRsAppliedAssembly::readBody(AcDbDwgFiler* filer, AppliedMap& applied, AcArray<AcDbObjectId>& order,
                                                std::map<int, AcGePoint2d>& shifts) {
  rvscfile::Reader in(filer);
  Adesk::UInt32 count = 0;
  rvcrcodes::readCount(in, count);
  for (Adesk::UInt32 i = 0; in.ok() && i < count; ++i) {
    auto read = std::make_unique<RvRsAppliedSubassembly>(ownerDbObject());
    in.nested(read->dwgInFields(filer));
    if (!in.ok()) break;
    // If an id occurs twice in the data the later entry replaces the earlier one and keeps its
    // place in the order.
    std::unique_ptr<RvRsAppliedSubassembly>& slot = applied[read->idBaseSubassembly()];
    if (slot == nullptr) order.append(read->idBaseSubassembly());
    slot = std::move(read);
  }
  rvcrcodes::readCount(in, count);
  for (Adesk::UInt32 i = 0; in.ok() && i < count; ++i) {
    AcGePoint2d point;
    Adesk::Int32 index = 0;
    // Stored only when both the point and the number were read, so a broken entry does not end up
    // under index 0.
    if (in.measure(point).read(index).ok()) shifts[index] = point;
  }
  return in.ok() ? Acad::eOk : in.status();
}

// Puts the data read in place of the old. Subassemblies held open belong to the old content and
// are closed first. The superelevation flag is not filed and is set back to on.
void RvRsAppliedAssembly::adoptRead(AppliedMap& applied, const AcArray<AcDbObjectId>& order,
                                    const std::map<int, AcGePoint2d>& shifts) {
  closeSubassemblies();
  deleteApplied();
  mApplied = std::move(applied);
  applied.clear();
  // The file order is the assembly's order when it was written.
  mOrder = order;
  mSuperElevationApplicable = 1;
  mShifts = shifts;
}

Acad::ErrorStatus RvRsAppliedAssembly::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  // The version decides which fields follow: station from version 2, alignment from version 3. For
  // older data the values the object has now are kept, as the locals start from them.
  const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version);
  if (es != Acad::eOk) return es;
  RvCrasmReadApplied read;
  std::map<int, AcGePoint2d> shifts;
  const Acad::ErrorStatus body = readBody(filer, read.map, read.order, shifts);
  if (body != Acad::eOk) return body;
  bool calculated = true;
  in.read(calculated);
  if (!in.ok()) return in.status();
  RvRsAppliedSubassembly combined(ownerDbObject());
  in.nested(combined.dwgInFields(filer));
  double station = mStation;
  AcDbObjectId alignmentId = mAlignmentId;
  if (version >= 2) in.finite(station);
  if (version >= 3) in.read(alignmentId, RvDbAlignment::desc());
  if (!in.ok()) return in.status();

  // Nothing before this line changes the object. Only when all fields have been read are they
  // taken over together, so an error return leaves the previous content as it was.
  adoptRead(read.map, read.order, shifts);
  mCalculated = calculated;
  *mCombined = combined;
  // Assigning the set that was read may bring its own id and owner along, so the null id and this
  // object's owner are set once more.
  mCombined->setBaseSubassemblyId(AcDbObjectId());
  mCombined->setOwnerDbObject(ownerDbObject());
  mStation = station;
  mAlignmentId = alignmentId;
  return Acad::eOk;
}

// Reads only the body, that is the applied subassemblies and the shifts. Mode, combined set,
// station and alignment keep their present values, and as in dwgInFields a failed read changes
// nothing.
Acad::ErrorStatus RvRsAppliedAssembly::dwgInFieldsNoVersion(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  RvCrasmReadApplied read;
  std::map<int, AcGePoint2d> shifts;
  const Acad::ErrorStatus body = readBody(filer, read.map, read.order, shifts);
  if (body != Acad::eOk) return body;
  adoptRead(read.map, read.order, shifts);
  return Acad::eOk;
}
