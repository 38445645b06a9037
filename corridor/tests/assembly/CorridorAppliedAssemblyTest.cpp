// The applied assembly: the calculation in passes (attachment order, cycles, failing kinds, values changed
// at the station, offsets placed from offset 0), the combined mode (points merged, numbering, broken links,
// removed points), element queries and the filing of its drawing record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../fuzz/CorridorAppliedAssemblyFuzzRecords.h"
#include "CorridorAssemblySupport.h"
#include "RvRsAppliedAssembly.h"
#include "RvRsAppliedSubassembly.h"
#include "RvRsAssemblyGroup.h"
#include "RvRsAssemblyOffset.h"
#include "RvRsCorridorLink.h"
#include "RvRsCorridorShape.h"
#include "RvDbAlignment.h"
#include "RvRsSuperElevation.h"
#include "RvRsSuperElevationCriticalStation.h"
#include "RvRsSuperElevationCurve.h"

namespace {

using rvcrasm::AssemblyDocumentTest;

// A kind that adds a point and then fails; counts how often it is asked.
class AppliedFailingKind : public RvCrSubassembly {
public:
  // The name under which the kind is registered; a test picks this kind by passing the same text
  // as the last argument of addSubassembly.
  CString baseClassName() override { return u"Failing"; }
  // The point is added before the failure is reported, so that a test can see whether the output
  // of a failed calculation is thrown away.
  bool calculate(RvCrCalculatedState& state) override {
    ++calculations;
    state.addPoint(0.0, 0.0, 1, {});
    return false;
  }
  int calculations = 0;
};

class CorridorAppliedAssembly : public AssemblyDocumentTest {
protected:
  void SetUp() override {
    AssemblyDocumentTest::SetUp();
    failing = new AppliedFailingKind;
    // The tests go on reading the counter through the pointer kept here, so the registered object
    // has to outlive the calculations.
    rvcrRegisterSubassemblyBaseClass(failing);
    assemblyId = addAssembly(u"Дорога");
  }
  // Calculates the applied assembly with the assembly open for read; the assembly is let go afterwards.
  bool calculate(RvRsAppliedAssembly& applied, bool create) {
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForRead);
    // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and can't be used in a
    // function that returns bool.
    EXPECT_EQ(assembly.openStatus(), Acad::eOk);
    applied.setDbAssembly(assembly.object());
    // create calculates from the assembly's own values, while update also applies what was changed
    // at the station, so a test of changed values has to pass false.
    const bool done = create ? applied.create({}) : applied.update({});
    // The calculation opens the subassemblies for itself and must close them again, or a later
    // opening for write in the same test would fail.
    EXPECT_FALSE(applied.areSubassembliesOpened());
    // The assembly is closed when its smart pointer goes out of scope at the return, so the
    // applied assembly must not keep the raw pointer.
    applied.setDbAssembly(nullptr);
    return done;
  }
  // Changes the link after creation, which is the only way to attach a subassembly to one that is
  // added after it or to build a cycle. The write opening ends with the function, before anything
  // is calculated.
  void relink(const AcDbObjectId& id, const RvDbSubassembly::BasePointLink& link) {
    AcDbObjectPointer<RvDbSubassembly> sub(id, AcDb::kForWrite);
    sub->setBasePointLink(link);
  }
  void appendOffset(const AcGePoint2d& at) {
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForWrite);
    assembly->appendAssemblyOffset(at);
  }
  static AcGePoint2d pointOf(const RvRsAppliedAssembly& applied, const AcDbObjectId& id, int number) {
    const RvRsAppliedSubassembly* held = applied.appliedSubassembly(id);
    // A missing subassembly or point gives a place far from every expected one, so the comparison
    // fails without following a null pointer.
    if (held == nullptr || held->pointByNumber(number) == nullptr) return AcGePoint2d(-1e9, -1e9);
    return held->pointByNumber(number)->asPoint2d();
  }
  static int pointsOf(const RvRsAppliedAssembly& applied, const AcDbObjectId& id) {
    const RvRsAppliedSubassembly* held = applied.appliedSubassembly(id);
    // -1 means that the subassembly is not held at all, which the tests must tell apart from 0,
    // one that is held but has no elements.
    return held != nullptr ? held->points().length() : -1;
  }
  // The ids of offset 0 in the walk's order.
  std::vector<AcDbObjectId> walkOrder() {
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForRead);
    std::vector<AcDbObjectId> ids;
    const RvRsAssemblyOffset* offset = assembly->offsetAt(0);
    // Groups are taken in order and then the subassemblies within each group, which is the order
    // in which a calculation pass visits them.
    for (int g = 0; g < offset->numGroups(); ++g) {
      for (int e = 0; e < offset->groupAt(g)->numSubassemblies(); ++e)
        ids.push_back(offset->groupAt(g)->subassemblyIdAt(e));
    }
    return ids;
  }

  AppliedFailingKind* failing = nullptr;
  AcDbObjectId assemblyId;
};

constexpr double kAppliedTol = 1e-9;

void expectAppliedPoint(const AcGePoint2d& actual, double offset, double elevation) {
  EXPECT_NEAR(actual.x, offset, kAppliedTol);
  EXPECT_NEAR(actual.y, elevation, kAppliedTol);
}

// S2 is added first and so is visited first, but it needs a point of S1. The first pass can only
// calculate S1, and the second finds that point and calculates S2.
TEST_F(CorridorAppliedAssembly, AnAttachedSubassemblyListedFirstIsCalculatedInTheSecondPass) {
  const AcDbObjectId s2 = addSubassembly(assemblyId, u"S2", onOffset(0));
  const AcDbObjectId s1 = addSubassembly(assemblyId, u"S1", onOffset(0));
  RvDbSubassembly::BasePointLink link = onPoint(s1, 3);
  link.shift = AcGePoint2d(1.0, 0.2);
  relink(s2, link);
  // Confirms the order the test depends on: if S1 came first, one pass would be enough and the
  // case would not be tested.
  ASSERT_EQ(walkOrder(), (std::vector<AcDbObjectId>{s2, s1}));
  lane->calculations = 0;
  RvRsAppliedAssembly applied;
  ASSERT_TRUE(calculate(applied, true));
  // One call for each subassembly. While S2's base point is unknown its kind is not asked,
  // otherwise the count would be 3.
  EXPECT_EQ(lane->calculations, 2);
  const double w = rvcrasm::LaneKind::kWidth, d = rvcrasm::LaneKind::kDepth, g = rvcrasm::LaneKind::kSlope;
  // S1's point 3 is (w, w*g - d); S2 starts there plus its shift.
  expectAppliedPoint(pointOf(applied, s2, 1), w + 1.0, w * g - d + 0.2);
  expectAppliedPoint(pointOf(applied, s1, 1), 0.0, 0.0);
  EXPECT_EQ(applied.appliedSubassembliesCount(), 2);
  // Without the assembly the elements come in the order of the calculation's walk: S2 before S1.
  AcArray<RvRsCorridorPoint*> points;
  applied.getPoints(points);
  ASSERT_EQ(points.length(), 8);
  // Each lane makes four points, and the first of the eight belongs to S2 because the order
  // follows the walk and not the order of calculation.
  EXPECT_EQ(points[0]->ownerAppliedSubassembly(), applied.appliedSubassembly(s2));
}

// Each waits for a point of the other, so no pass can calculate either of them. The passes must
// end all the same, the calculation still succeeds, and both subassemblies are held with 0 points.
TEST_F(CorridorAppliedAssembly, SubassembliesAttachedToEachOtherStayEmpty) {
  const AcDbObjectId s1 = addSubassembly(assemblyId, u"S1", onOffset(0));
  const AcDbObjectId s2 = addSubassembly(assemblyId, u"S2", onOffset(0));
  relink(s1, onPoint(s2, 1));
  relink(s2, onPoint(s1, 1));
  RvRsAppliedAssembly applied;
  EXPECT_TRUE(calculate(applied, true));
  EXPECT_EQ(pointsOf(applied, s1), 0);
  EXPECT_EQ(pointsOf(applied, s2), 0);
}

// One failing subassembly does not fail the assembly: the lane beside it is calculated, the result
// is true, and the point that the failing kind added before it gave up is gone.
TEST_F(CorridorAppliedAssembly, AFailingKindKeepsNothingAndIsAskedInEveryPass) {
  const AcDbObjectId bad = addSubassembly(assemblyId, u"Сбой", onOffset(0), u"Failing");
  const AcDbObjectId good = addSubassembly(assemblyId, u"Полоса", onOffset(0));
  failing->calculations = 0;
  RvRsAppliedAssembly applied;
  ASSERT_TRUE(calculate(applied, true));
  EXPECT_EQ(pointsOf(applied, bad), 0);
  EXPECT_EQ(pointsOf(applied, good), 4);
  // The first pass calculates the lane, the second nothing: the failing kind is asked in both.
  EXPECT_EQ(failing->calculations, 2);
}

TEST_F(CorridorAppliedAssembly, AValueChangedAtTheStationCountsOnlyInUpdateMode) {
  const AcDbObjectId s1 = addSubassembly(assemblyId, u"S1", onOffset(0));
  RvRsAppliedAssembly applied;
  ASSERT_TRUE(calculate(applied, true));
  RvRsParamValue width;
  width.setKey(u"Width");
  width.setValueDouble(5.0);
  width.setRedifined(true);
  // The changed value is kept with the applied subassembly for this station and is not written to
  // the subassembly in the drawing.
  applied.appliedSubassembly(s1)->addParamChanged(&width, 1);
  ASSERT_TRUE(calculate(applied, true));
  // create leaves the stored change unused, so point 2 lies at the kind's own width; the change
  // itself is kept and takes effect in the update below.
  EXPECT_NEAR(pointOf(applied, s1, 2).x, rvcrasm::LaneKind::kWidth, kAppliedTol);
  ASSERT_TRUE(calculate(applied, false));
  EXPECT_NEAR(pointOf(applied, s1, 2).x, 5.0, kAppliedTol);
  // The change is still there after a create and an update, so it is not used up by being applied.
  EXPECT_EQ(applied.haveChangedParams(), 1);
}

TEST_F(CorridorAppliedAssembly, LaterOffsetsFollowTheBasePointOfOffsetZero) {
  appendOffset(AcGePoint2d(5.0, 0.0));
  const AcDbObjectId onOne = addSubassembly(assemblyId, u"Справа", onOffset(1));
  {
    RvRsAppliedAssembly applied;
    ASSERT_TRUE(calculate(applied, true));
    // With nothing on offset 0 its base point counts as (0, 0), and offset 1 stays at its stored
    // position (5, 0).
    expectAppliedPoint(pointOf(applied, onOne, 1), 5.0, 0.0);
  }
  addSubassembly(assemblyId, u"Ось", onOffset(0, AcGePoint2d(0.0, 0.3)));
  RvRsAppliedAssembly applied;
  ASSERT_TRUE(calculate(applied, true));
  // The subassembly on offset 0 is shifted by 0.3, which raises the base point there. Offset 1
  // then lies at (5, 0 + 0.3).
  expectAppliedPoint(pointOf(applied, onOne, 1), 5.0, 0.3);
  // A shift replaces offset 1's stored position, still relative to offset 0's base point.
  applied.setAssemblyShiftOffsetElevation(1, AcGePoint2d(6.0, 0.0));
  ASSERT_TRUE(calculate(applied, false));
  // The shift (6, 0) takes the place of the stored (5, 0) and the base point's 0.3 is still added,
  // giving (6, 0.3).
  expectAppliedPoint(pointOf(applied, onOne, 1), 6.0, 0.3);
}

// S2 is attached to S1's edge point, so the two lanes touch along one side and have two places in
// common. That gives the merging of points something to do.
TEST_F(CorridorAppliedAssembly, ACombinedSectionMergesSharedPointsAndSwitchingBackDropsIt) {
  const AcDbObjectId s1 = addSubassembly(assemblyId, u"S1", onOffset(0));
  const AcDbObjectId s2 = addSubassembly(assemblyId, u"S2", onPoint(s1, 2));
  RvRsAppliedAssembly applied;
  ASSERT_TRUE(calculate(applied, true));
  // Switching to 0 builds the combined section from the calculated elements, so the calculation
  // has to come first.
  applied.setModeCalculated(0);
  EXPECT_EQ(applied.isModeCalculated(), 0);
  // Passes when calculate returns true: in combined mode the call succeeds without doing anything.
  EXPECT_FALSE(calculate(applied, false) == false);  // combined mode calculates nothing
  AcArray<RvRsCorridorPoint*> points;
  AcArray<RvRsCorridorLink*> links;
  AcArray<RvRsCorridorShape*> shapes;
  applied.getPoints(points);
  applied.getLinks(links);
  applied.getShapes(shapes);
  // S2's points 1 and 4 fall on S1's points 2 and 3.
  ASSERT_EQ(points.length(), 6);
  // Two lanes of four points make eight, less the two shared places. Links and shapes are not
  // merged: two links and one shape from each lane remain.
  ASSERT_EQ(links.length(), 4);
  ASSERT_EQ(shapes.length(), 2);
  // Combined elements are numbered anew from 0 in their order, since the numbers of the two lanes
  // would otherwise collide.
  for (int i = 0; i < points.length(); ++i) EXPECT_EQ(points[i]->number(), i);
  for (int i = 0; i < links.length(); ++i) EXPECT_EQ(links[i]->number(), i);
  const RvRsCorridorPoint* shared = points[1];
  expectAppliedPoint(shared->asPoint2d(), rvcrasm::LaneKind::kWidth,
                     rvcrasm::LaneKind::kWidth * rvcrasm::LaneKind::kSlope);
  ASSERT_EQ(shared->codesCount(), 2);
  // A merged point keeps the codes of both sources in walk order: S1's edge code first, then S2's
  // axis code.
  EXPECT_EQ(shared->codeAt(0), CString(u"Кромка"));
  EXPECT_EQ(shared->codeAt(1), CString(u"Ось"));
  // S1's top link ends and S2's starts at the one point; every element refers to combined points.
  EXPECT_EQ(links[0]->endPoint(), shared);
  EXPECT_EQ(links[2]->startPoint(), shared);
  for (const RvRsCorridorLink* link : links) {
    // A merge that left a link or shape pointing at one of the calculated points would be found
    // here, because only combined points are in the array.
    EXPECT_TRUE(points.contains(link->startPoint()));
    EXPECT_TRUE(points.contains(link->endPoint()));
  }
  for (const RvRsCorridorShape* shape : shapes) {
    for (RvRsCorridorPoint* p : shape->points()) EXPECT_TRUE(points.contains(p));
  }
  AcArray<RvRsCorridorPoint*> coded;
  // The search for codes ignores letter case: the codes are stored with only their first letter
  // capital and are still found.
  applied.getPointsWithCodes({CString(u"ОСЬ"), CString(u"кромка")}, coded);
  EXPECT_EQ(coded.length(), 5);  // the shared point once; S1's point 4 has no code
  applied.setModeCalculated(1);
  // The null id stands for the combined section. Switching back empties it, while the calculated
  // elements were kept all along and give the eight points again.
  EXPECT_TRUE(applied.appliedSubassembly(AcDbObjectId())->points().isEmpty());
  applied.getPoints(points);
  EXPECT_EQ(points.length(), 8);
  EXPECT_EQ(pointsOf(applied, s2), 4);
}

TEST_F(CorridorAppliedAssembly, AddedElementsTakeTheFirstFreeNumberFrom100) {
  RvRsAppliedAssembly applied;
  applied.setModeCalculated(0);
  RvRsAppliedSubassembly* combined = applied.appliedSubassembly(AcDbObjectId());
  // The offsets are different too, so no two of these points share a place.
  for (int n = 100; n <= 105; ++n) combined->addPoint(n, 0.0, n, {});
  auto* point = new RvRsCorridorPoint;
  applied.addPoint(point);
  // 100 to 105 are taken, so the search from 100 stops at 106.
  EXPECT_EQ(point->number(), 106);
  // The new point becomes part of the combined section, which is reached through the null id.
  EXPECT_EQ(point->ownerAppliedSubassembly(), combined);
  auto* link = new RvRsCorridorLink;
  link->setStartPoint(combined->points()[0]);
  link->setEndPoint(point);
  applied.addLink(link);
  // Links are numbered apart from points: no link exists yet, so the first one gets 100 although a
  // point already has that number.
  EXPECT_EQ(link->number(), 100);
  EXPECT_EQ(combined->links().length(), 1);
}

// A kind that reads the marker points published before it and reports a distance to a surface of 2.5.
class AppliedMarkerReaderKind : public RvCrSubassembly {
public:
  CString baseClassName() override { return u"MarkerReader"; }
  double distanceToSurface(RvCrCalculatedState&) const override { return 2.5; }
  bool calculate(RvCrCalculatedState& state) override {
    // Records what had been published when this kind was asked; the test reads it through the
    // pointer it registered.
    markers = state.markerPointsCont();
    if (markers > 0) first = state.markerPointAt(0);
    state.addPoint(state.subassemblyBasePoint().x, state.subassemblyBasePoint().y, 1, {});
    return true;
  }
  int markers = 0;
  RvCrMarkerPoint first;
};

// The marker is added first and so is calculated before the reader. The point is published under
// the subassembly's own name and at its calculated place, here the shift (2, 1).
TEST_F(CorridorAppliedAssembly, AMarkerIsPublishedToTheSubassembliesAfterIt) {
  auto* reader = new AppliedMarkerReaderKind;
  rvcrRegisterSubassemblyBaseClass(reader);
  addSubassembly(assemblyId, u"Метка", onOffset(0, AcGePoint2d(2.0, 1.0)), u"MarkerPoint");
  const AcDbObjectId readerId = addSubassembly(assemblyId, u"Читатель", onOffset(0), u"MarkerReader");
  RvRsAppliedAssembly applied;
  ASSERT_TRUE(calculate(applied, true));
  ASSERT_EQ(reader->markers, 1);
  EXPECT_EQ(reader->first.name, CString(u"Метка"));
  expectAppliedPoint(reader->first.point, 2.0, 1.0);
  // The distance-only form stops at the subassembly asked for; one not in the assembly gives 1e20.
  AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForRead);
  applied.setDbAssembly(assembly.object());
  EXPECT_EQ(applied.distanceToSurface({}, readerId), 2.5);
  // The assembly's own id is valid but names no subassembly, so the walk ends without finding it
  // and the answer stays at 1e20.
  EXPECT_EQ(applied.distanceToSurface({}, assemblyId), 1e20);
  applied.setDbAssembly(nullptr);
}

TEST_F(CorridorAppliedAssembly, TargetsComeFromTheKindsOfTheAppliedSubassemblies) {
  const AcDbObjectId s1 = addSubassembly(assemblyId, u"S1", onOffset(0));
  RvRsAppliedAssembly applied;
  ASSERT_TRUE(calculate(applied, true));
  AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForRead);
  applied.setDbAssembly(assembly.object());
  AcArray<RvRsTarget*> targets;
  applied.GetAllTargets(targets);
  applied.setDbAssembly(nullptr);
  // GetAllTargets opens the subassemblies by itself and closes them again, so the caller does not
  // need openSubassemblies.
  EXPECT_FALSE(applied.areSubassembliesOpened());
  ASSERT_EQ(targets.length(), 1);
  EXPECT_EQ(targets[0]->name(), CString(u"Кромка"));
  // The targets are handed over to the caller, who must delete them.
  for (RvRsTarget* target : targets) delete target;
  // Combined mode calculates nothing: the calculated elements stay.
  applied.setModeCalculated(0);
  EXPECT_TRUE(calculate(applied, true));
  EXPECT_EQ(pointsOf(applied, s1), 4);
}

TEST_F(CorridorAppliedAssembly, LookUpsByNameKindAndPlaceAndTheTransformation) {
  const AcDbObjectId s1 = addSubassembly(assemblyId, u"S1", onOffset(0));
  RvRsAppliedAssembly applied;
  ASSERT_TRUE(calculate(applied, true));
  {
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForRead);
    applied.setDbAssembly(assembly.object());
    // The look-up by name hands out an opened subassembly, so the assembly has to be set and its
    // subassemblies opened first, and the pointer is good only until they are closed.
    applied.openSubassemblies();
    CString kindName;
    RvDbSubassembly* found = nullptr;
    EXPECT_EQ(applied.appliedSubassembly(u"S1", kindName, found), applied.appliedSubassembly(s1));
    EXPECT_EQ(kindName, CString(u"Lane"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->objectId(), s1);
    EXPECT_EQ(applied.appliedSubassembly(u"s1"), nullptr);  // letter case counts
    AcArray<RvRsAppliedSubassembly*> byKind;
    applied.appliedSubassemblies(CString(u"Lane"), byKind);
    EXPECT_EQ(byKind.length(), 1);
    // -1 asks for all kinds.
    applied.appliedSubassemblies(static_cast<RvCr::SubassemblyType>(-1), byKind);
    // Still 1 although the array already held one entry from the call before, so the array is
    // refilled and not added to.
    EXPECT_EQ(byKind.length(), 1);
    applied.appliedSubassemblies(RvCr::kSubassemblySuperelevation, byKind);
    // Finding nothing also empties the array.
    EXPECT_TRUE(byKind.isEmpty());
    applied.closeSubassemblies();
    applied.setDbAssembly(nullptr);
  }
  // Starts as a link so that the answer kElementPoint must have been written by the call.
  RvCr::SubassemblyElementType type = RvCr::kElementLink;
  CString codes, name, item, kindName;
  double distance = 0.0;
  const double w = rvcrasm::LaneKind::kWidth, g = rvcrasm::LaneKind::kSlope;
  applied.getInformationOfClosestElementTo(AcGePoint2d(w, w * g), type, codes, distance, name, item, kindName);
  // The lane's top link ends in this very point and is equally close, so at equal distance the
  // point is preferred to the link.
  EXPECT_EQ(type, RvCr::kElementPoint);
  EXPECT_NEAR(distance, 0.0, kAppliedTol);
  EXPECT_EQ(name, CString(u"S1"));
  // This query gives the kind's display name, while the look-up by name above gives the registered
  // name Lane.
  EXPECT_EQ(kindName, CString(u"Полоса"));
  POSITION at = applied.getStartAppliedSubassemblyPosition();
  AcDbObjectId id;
  RvRsAppliedSubassembly* next = nullptr;
  applied.getNextAppliedSubassemblyAssoc(at, id, next);
  EXPECT_EQ(id, s1);
  // The position becomes null once the last subassembly has been handed out, which is the end
  // condition for a loop.
  EXPECT_EQ(at, nullptr);
  // Offsets scaled horizontally by 1, elevations by 2, then moved by (10, 20).
  AcGeMatrix3d move;
  move.setToTranslation(AcGeVector3d(10.0, 20.0, 0.0));
  applied.transformBy(move, 2.0, 1.0);
  // The elevation is scaled before the move, or the 20 would be doubled too. Point 2 goes from (w,
  // w * g) to (w, 2 * w * g) and then to (10 + w, 20 + 2 * w * g).
  expectAppliedPoint(pointOf(applied, s1, 2), 10.0 + w, 20.0 + 2.0 * w * g);
}

// Into a coordinate system: (offset x 3, elevation x 2, station) becomes origin + x X + y Y + z Z, in place;
// the array is emptied and receives nothing.
TEST_F(CorridorAppliedAssembly, PointsAreTakenIntoACoordinateSystemInPlace) {
  const AcDbObjectId s1 = addSubassembly(assemblyId, u"S1", onOffset(0));
  RvRsAppliedAssembly applied;
  ASSERT_TRUE(calculate(applied, true));
  const double w = rvcrasm::LaneKind::kWidth, g = rvcrasm::LaneKind::kSlope;
  AcArray<RvRsCorridorPoint*> points;
  // A null entry is put in beforehand so that an empty array afterwards shows that the call
  // cleared it.
  points.append(nullptr);
  // The x axis along world y and the y axis along world -x: a quarter turn about the origin (10, 20, 5).
  applied.getPoints(AcGePoint3d(10.0, 20.0, 5.0), AcGeVector3d(0.0, 1.0, 0.0), AcGeVector3d(-1.0, 0.0, 0.0),
                    AcGeVector3d(0.0, 0.0, 1.0), points, 2.0, 3.0);
  EXPECT_TRUE(points.isEmpty());
  // The offset w becomes 3 * w along world y, and the elevation w * g becomes 2 * w * g along
  // world -x. From the origin (10, 20) that gives (10 - 2 * w * g, 20 + 3 * w).
  expectAppliedPoint(pointOf(applied, s1, 2), 10.0 - 2.0 * w * g, 20.0 + 3.0 * w);
  // The point had station 0, so the z axis adds nothing and the origin's 5 remains.
  EXPECT_NEAR(applied.appliedSubassembly(s1)->pointByNumber(2)->station(), 5.0, kAppliedTol);
}

TEST_F(CorridorAppliedAssembly, SubassembliesLeftOpenAreClosedOnAssignmentAndDestruction) {
  const AcDbObjectId s1 = addSubassembly(assemblyId, u"S1", onOffset(0));
  RvRsAppliedAssembly applied;
  ASSERT_TRUE(calculate(applied, true));
  // Opening for write fails while the subassembly is still open elsewhere, so success here proves
  // that it was closed.
  auto writable = [&] {
    AcDbObjectPointer<RvDbSubassembly> sub(s1, AcDb::kForWrite);
    return sub.openStatus() == Acad::eOk;
  };
  // No assembly is set at this point: the subassemblies are opened from the ids that the applied
  // assembly holds.
  applied.openSubassemblies();
  ASSERT_NE(applied.findOpenedDbSubassembly(s1), nullptr);
  // Assigning over an applied assembly must close what it had opened, otherwise the subassembly
  // would stay open with nobody left to close it.
  applied = RvRsAppliedAssembly();
  EXPECT_FALSE(applied.areSubassembliesOpened());
  EXPECT_TRUE(writable());
  {
    RvRsAppliedAssembly scoped;
    auto* held = new RvRsAppliedSubassembly;
    held->setBaseSubassemblyId(s1);
    // The applied assembly takes the object over, so it is not deleted here.
    scoped.addAppliedSubassembly(held, 1);
    scoped.openSubassemblies();
    ASSERT_NE(scoped.findOpenedDbSubassembly(s1), nullptr);
  }
  // The block has ended, so the closing must have been done by the destructor.
  EXPECT_TRUE(writable());
}

// Needs no drawing: the combined section is filled by hand with the triangle (0, 0), (8, 4), (8,
// 0) and one link along its sloping side. The element pointers belong to the section and stay
// usable only while it holds them.
class CorridorAppliedBreak : public ::testing::Test {
protected:
  void SetUp() override {
    // Elements can be edited only in combined mode, so the mode is switched before anything is
    // added.
    applied.setModeCalculated(0);
    combined = applied.appliedSubassembly(AcDbObjectId());
    start = combined->addPoint(0.0, 0.0, 0, {});
    end = combined->addPoint(8.0, 4.0, 1, {});
    corner = combined->addPoint(8.0, 0.0, 2, {});
    ASSERT_TRUE(combined->addLink(0, 1, 0, {CString(u"Верх")}));
    ASSERT_TRUE(combined->addShape({0, 1, 2}, {CString(u"Слой")}));
  }
  RvRsAppliedAssembly applied;
  RvRsAppliedSubassembly* combined = nullptr;
  RvRsCorridorPoint* start = nullptr;
  RvRsCorridorPoint* end = nullptr;
  RvRsCorridorPoint* corner = nullptr;
};

TEST_F(CorridorAppliedBreak, ALinkSplitsAtTheFractionAndTheShapeTakesThePoint) {
  applied.breakLink(0, 0.25);
  ASSERT_EQ(combined->points().length(), 4);
  RvRsCorridorPoint* split = combined->points().last();
  // A quarter of the way from (0, 0) to (8, 4) is (8 * 0.25, 4 * 0.25) = (2, 1).
  expectAppliedPoint(split->asPoint2d(), 2.0, 1.0);
  // The first free number counted from 0, after 0, 1 and 2; added points are numbered from 100
  // instead.
  EXPECT_EQ(split->number(), 3);
  ASSERT_EQ(combined->links().length(), 2);
  // The old link is shortened to end at the new point and the rest becomes a second link with the
  // next number and the same codes.
  EXPECT_EQ(combined->links()[0]->endPoint(), split);
  const RvRsCorridorLink* rest = combined->links()[1];
  EXPECT_EQ(rest->number(), 1);
  EXPECT_EQ(rest->startPoint(), split);
  EXPECT_EQ(rest->endPoint(), end);
  ASSERT_EQ(rest->codesCount(), 1);
  EXPECT_EQ(rest->codeAt(0), CString(u"Верх"));
  const AcArray<RvRsCorridorPoint*>& outline = combined->shapes()[0]->points();
  ASSERT_EQ(outline.length(), 4);
  // The new point goes between the two ends of the broken link, so the outline 0, 1, 2 becomes 0,
  // 3, 1, 2 and keeps its shape.
  EXPECT_EQ(outline[1], split);
}

TEST_F(CorridorAppliedBreak, APointAlreadyThereIsUsedAndCalculatedModeChangesNothing) {
  // Lies exactly at the middle of the link, (8 * 0.5, 4 * 0.5), so the break finds a point there
  // and adds no fourth one besides it.
  RvRsCorridorPoint* there = combined->addPoint(4.0, 2.0, 7, {});
  applied.breakLink(0, 0.5);
  EXPECT_EQ(combined->points().length(), 4);
  EXPECT_EQ(combined->links()[0]->endPoint(), there);
  applied.breakLink(42, 0.5);  // no such link
  EXPECT_EQ(combined->links().length(), 2);
  // A new applied assembly starts in calculated mode, where a break has no effect.
  RvRsAppliedAssembly calculated;
  calculated.breakLink(0, 0.5);
  EXPECT_TRUE(calculated.appliedSubassembly(AcDbObjectId())->links().isEmpty());
}

// The link and the shape both use the removed point and can't stay without it; the two other
// points remain even though nothing refers to them any more.
TEST_F(CorridorAppliedBreak, RemovingAPointTakesItsLinksAndShapes) {
  applied.removePoint(end);
  EXPECT_EQ(combined->points().length(), 2);
  EXPECT_TRUE(combined->links().isEmpty());
  EXPECT_TRUE(combined->shapes().isEmpty());
}

class CorridorAppliedAssemblyFiling : public rvcrtest::CorridorDocumentTest {
protected:
  void SetUp() override {
    CorridorDocumentTest::SetUp();
    first = rvcrtest::appendEntity(*db, new RvDbSubassembly);
    second = rvcrtest::appendEntity(*db, new RvDbSubassembly);
    rvcrappliedasmfuzz::fillSample(sample, first, second);
  }
  Acad::ErrorStatus read(const std::string& bytes, RvRsAppliedAssembly& into, bool versioned = true) {
    return rvcrappliedasmfuzz::readDrawing(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), into,
                                           versioned, db);
  }
  // A record of the given version written field by field up to that version.
  std::string olderRecord(Adesk::UInt32 version) {
    // The fields in order: version, count of subassemblies (none here), count of shifts with the
    // point and the offset index of each, mode, combined section. Version 2 adds the station and
    // version 3 the alignment, so the order of the writes must follow the reader exactly.
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
    filer.writeUInt32(version);
    filer.writeUInt32(0);
    filer.writeUInt32(1);
    filer.writePoint2d(AcGePoint2d(1.0, 2.0));
    filer.writeInt32(4);
    // The calculated mode switched off, which is read back as 0.
    filer.writeBool(false);
    RvRsAppliedSubassembly combined;
    combined.dwgOutFields(&filer);
    if (version >= 2) filer.writeDouble(77.0);
    if (version >= 3) filer.writeHardPointerId(second);
    return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
  }
  AcDbObjectId first, second;
  RvRsAppliedAssembly sample;
};

TEST_F(CorridorAppliedAssemblyFiling, EveryFieldRoundTrips) {
  sample.setAlignmentId(second);
  const std::string bytes = rvcrappliedasmfuzz::drawingBytes(sample, db);
  RvRsAppliedAssembly back;
  ASSERT_EQ(read(bytes, back), Acad::eOk);
  // Comparing the bytes covers all that is filed, and the getters below show that the values also
  // reached the right members.
  EXPECT_EQ(rvcrappliedasmfuzz::drawingBytes(back, db), bytes);
  EXPECT_EQ(back.appliedSubassembliesCount(), 2);
  ASSERT_NE(back.appliedSubassembly(first), nullptr);
  EXPECT_EQ(back.appliedSubassembly(first)->points().length(), 3);
  EXPECT_EQ(back.isModeCalculated(), 0);
  EXPECT_EQ(back.station(), 125.5);
  EXPECT_EQ(back.alignmentId(), second);
  AcGePoint2d shift;
  ASSERT_TRUE(back.getAssemblyShiftOffsetElevation(3, shift));
  EXPECT_EQ(shift, AcGePoint2d(-4.0, -0.5));
  AcArray<RvRsCorridorPoint*> points;
  back.getPoints(points);
  EXPECT_EQ(points.length(), 3);  // the combined section: both subassemblies' points at the same places
  // A copy files the same.
  RvRsAppliedAssembly copy(back);
  EXPECT_EQ(rvcrappliedasmfuzz::drawingBytes(copy, db), bytes);
}

TEST_F(CorridorAppliedAssemblyFiling, OlderVersionsKeepWhatTheyDoNotHoldAndANewerOneIsRefused) {
  struct Case {
    Adesk::UInt32 version;
    double station;
    bool alignment;
  };
  for (const Case& c : {Case{1, 5.0, false}, Case{2, 77.0, false}, Case{3, 77.0, true}}) {
    RvRsAppliedAssembly read_;
    // Station and alignment are set beforehand to values that differ from those in the record.
    // Whatever a version does not hold must still have them after reading: version 1 leaves 5 and
    // the first id, version 2 replaces only the station, version 3 replaces both.
    read_.setStation(5.0);
    read_.setAlignmentId(first);
    ASSERT_EQ(read(olderRecord(c.version), read_), Acad::eOk) << c.version;
    EXPECT_EQ(read_.station(), c.station) << c.version;
    EXPECT_EQ(read_.alignmentId(), c.alignment ? second : first) << c.version;
    EXPECT_EQ(read_.isModeCalculated(), 0);
    AcGePoint2d shift;
    EXPECT_TRUE(read_.getAssemblyShiftOffsetElevation(4, shift));
  }
  const std::string held = rvcrappliedasmfuzz::drawingBytes(sample, db);
  EXPECT_EQ(read(olderRecord(4), sample), Acad::eMakeMeProxy);
  // The refused record leaves the whole object as it was, not just the fields read after the
  // version.
  EXPECT_EQ(rvcrappliedasmfuzz::drawingBytes(sample, db), held);
}

TEST_F(CorridorAppliedAssemblyFiling, TheFormWithoutVersionHoldsSubassembliesAndShifts) {
  // This form starts directly with the count of subassemblies and ends after the shifts. Nothing
  // in the record says which form it is, so the reader has to be told by the last argument of
  // read.
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  filer.writeUInt32(1);
  RvRsAppliedSubassembly one;
  one.setBaseSubassemblyId(first);
  one.addPoint(1.0, 1.0, 1, {});
  one.dwgOutFields(&filer);
  filer.writeUInt32(1);
  filer.writePoint2d(AcGePoint2d(3.0, 0.0));
  filer.writeInt32(2);
  const std::string bytes(reinterpret_cast<const char*>(filer.data()), filer.size());
  RvRsAppliedAssembly back;
  ASSERT_EQ(read(bytes, back, false), Acad::eOk);
  ASSERT_NE(back.appliedSubassembly(first), nullptr);
  EXPECT_EQ(back.appliedSubassembly(first)->points().length(), 1);
  AcGePoint2d shift;
  ASSERT_TRUE(back.getAssemblyShiftOffsetElevation(2, shift));
  EXPECT_EQ(shift, AcGePoint2d(3.0, 0.0));
}

}  // namespace

namespace {

// A superelevated lane on the right: point 0 at the base point plus (w, w * g) with the right outside
// lane grade of the state; it records the shift vector it was given.
class AppliedSuperLaneKind : public RvCrSubassembly {
public:
  static constexpr double kWidth = 3.0;
  CString baseClassName() override { return u"SuperLane"; }
  RvCr::SubassemblyType type() const override { return RvCr::kSubassemblySuperelevation; }
  void GetInputParameters(AcArray<RvCrParam>& params, bool) const override {
    RvCrParam side(RvCr::kParamBoolean);
    side.setKey(u"side");
    side.setValueBoolean(true);
    params.append(side);
  }
  // The point depends on the lane grade in the state, so its elevation shows which cross slope a
  // calculation was given. The number 0 matters, because rotation point 0 looks for that point.
  bool calculate(RvCrCalculatedState& state) override {
    ++calculations;
    const AcGePoint2d b = state.subassemblyBasePoint();
    state.addPoint(b.x + kWidth, b.y + kWidth * state.gradeLaneRightOutside(), 0, {CString(u"Кромка")});
    // Overwritten by each calculation, so the tests see the vector given to the last one.
    shift = state.superElevationShiftVector();
    return true;
  }
  AcGeVector2d shift;
  int calculations = 0;
};

class CorridorAppliedSuperElevation : public AssemblyDocumentTest {
protected:
  void SetUp() override {
    AssemblyDocumentTest::SetUp();
    kind = new AppliedSuperLaneKind;
    rvcrRegisterSubassemblyBaseClass(kind);
    assemblyId = addAssembly(u"Вираж");
    laneId = addSubassembly(assemblyId, u"Полоса", onOffset(0), u"SuperLane");
  }
  // An alignment whose superelevation has one curve from 0 to 50 with the right outside lane at +0.05
  // and the normal grade 0.025; without the curve when `curve` is false.
  AcDbObjectId addAlignment(bool curve, int rotationPoint) {
    auto* alignment = new RvDbAlignment;
    if (curve) {
      auto* se = new RvRsSuperElevationCurve();
      se->setLaneRightNormalGrade(0.025);
      se->setLaneLeftNormalGrade(0.025);
      se->setRotationPoint(static_cast<RvRsSuperElevationCurve::RotationPoint>(rotationPoint));
      // Both stations carry the same grade, so interpolation at any station between 0 and 50 gives
      // 0.05.
      for (double at : {0.0, 50.0}) {
        RvRsSuperElevationCriticalStation s = se->createDefaultCriticalStation();
        s.setStationType(at == 0.0 ? RvRsSuperElevationCriticalStation::kAlignmentStart
                                   : RvRsSuperElevationCriticalStation::kFullStart);
        s.setStation(at);
        s.setGradeLaneOutsideRight(0.05);
        se->append(s);
      }
      // Without a curve the alignment still exists and is appended, so the tests tell a missing
      // curve apart from a missing alignment.
      alignment->superElevation().append(se);
    }
    return rvcrtest::appendEntity(*db, alignment);
  }
  bool calculateAt(RvRsAppliedAssembly& applied, const AcDbObjectId& alignmentId) {
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForRead);
    applied.setDbAssembly(assembly.object());
    applied.setAlignmentId(alignmentId);
    // Half way between the two critical stations, so the grade comes from interpolation and not
    // from a station itself.
    applied.setStation(25.0);
    const bool done = applied.update({});
    applied.setDbAssembly(nullptr);
    return done;
  }
  AppliedSuperLaneKind* kind = nullptr;
  AcDbObjectId assemblyId, laneId;
};

TEST_F(CorridorAppliedSuperElevation, TheShiftVectorIsTheRotationPointsDisplacement) {
  RvRsAppliedAssembly applied;
  ASSERT_TRUE(calculateAt(applied, addAlignment(true, 0)));
  // (3, 3 * 0.05) - (3, 3 * -0.025).
  EXPECT_NEAR(kind->shift.x, 0.0, kAppliedTol);
  // With the curve's grade the lane point lies at 3 * 0.05 = 0.15 and with the normal grade at 3 *
  // -0.025 = -0.075. The difference is 0.225, and the offsets cancel out.
  EXPECT_NEAR(kind->shift.y, 0.225, kAppliedTol);
  // The final calculation keeps the interpolated cross slope.
  EXPECT_NEAR(applied.appliedSubassembly(laneId)->pointByNumber(0)->elevation(), 0.15, kAppliedTol);
}

TEST_F(CorridorAppliedSuperElevation, WithoutACurveThereIsNoShift) {
  RvRsAppliedAssembly applied;
  kind->calculations = 0;
  ASSERT_TRUE(calculateAt(applied, addAlignment(false, 0)));
  EXPECT_EQ(kind->shift, AcGeVector2d(0.0, 0.0));
  // The section itself is the one calculation; the superelevation step asks for none when there is
  // no curve.
  EXPECT_EQ(kind->calculations, 1);
}

TEST_F(CorridorAppliedSuperElevation, AMissedRotationPointLeavesSuperelevationOnForTheNextCalculation) {
  // Rotation point 1 asks for point 100, which the lane does not make.
  const AcDbObjectId alignmentId = addAlignment(true, 1);
  RvRsAppliedAssembly applied;
  // The same applied assembly is used twice. If the missing point had switched superelevation off
  // in the first round, the second would need only one calculation.
  for (int round = 0; round < 2; ++round) {
    kind->calculations = 0;
    ASSERT_TRUE(calculateAt(applied, alignmentId));
    // The superelevation step's first calculation, then the section itself.
    EXPECT_EQ(kind->calculations, 2) << round;
    // Without a rotation point there is no displacement to measure, so the section is calculated
    // with a zero vector and the result is still a success.
    EXPECT_EQ(kind->shift, AcGeVector2d(0.0, 0.0));
  }
}

}  // namespace
