// Grips of the alignment driven through the host's grip edit: which grips a plan offers and where,
// what the style switches off, moving PIs and curves, the radius snap, dynamic dimensions and typed
// values.
#include <cmath>
#include <vector>

#include "../AlignmentTestSupport.h"
#include "RvDbAlignmentStyle.h"
#include "RvMtAlignment.h"
#include "dbapserv.h"
#include "dbdim.h"
#include "dbdimdata.h"
#include "dbpl.h"
#include "dbsymtb.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "rvgripedit.h"
#include "rvutModule.h"
#include "rvutNumbers.h"
#include "acutads.h"
#include "acedads.h"

namespace {

// The grip edit's defaults: one drawing unit per pixel, grips 5 pixels wide.
constexpr double kGripOffset = 2.5 * 5.0;

// Each helper adds a new alignment and hands back only its id. Tests change it through the grip
// edit or a short open and close, then judge the outcome from the copy that planOf takes.
class AlignmentGrips : public rvagtest::StyledAlignmentTest {
protected:
  // A 45 degree left turn at (100,0) with no curve, so the plan has exactly two elements: element
  // 0 ends at the PI and element 1 starts there.
  AcDbObjectId twoTangents() {
    RvRsAlignmentPlan plan;
    rvagtest::setPolylinePlan(plan, {{0, 0}, {100, 0}, {200, 100}});
    return addAlignment(plan);
  }

  // A 60 degree left turn at (500,0) between tangents of 500, rounded by an arc of the radius.
  AcDbObjectId longCorner(double radius) {
    AcDbPolyline polyline;
    // The last point is 500 from the PI: (250, 433.01) has that length and lies at 60 degrees. An
    // arc of radius R takes R tan 30 of each tangent, 57.7 for R 100 and 137.1 for R 237.4, so
    // both fit easily.
    for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(500, 0), AcGePoint2d(750, 250 * std::sqrt(3.0))})
      polyline.addVertexAt(polyline.numVerts(), p);
    RvMtAlignment mt;
    // Vertices count from 0, so vertex 1 is the corner; the two outer vertices get no record.
    RvMtAlignment::VertexSmooth record;
    record.vertex = 1;
    record.curveRadius = radius;
    record.useCurve = 1;
    mt.getVertexes().append(record);
    EXPECT_EQ(mt.setPolyline(polyline), 1);
    return addAlignment(mt.plan());
  }

  // 40 degrees left at (400,0), R 300 with spirals of 60: Ts 139.36299 from the PI.
  AcDbObjectId spiralCorner() { return addAlignment(rvagtest::spiralCornerPlan()); }

  // A polyline plan: vertices with the bulge of the segment that starts at each.
  AcDbObjectId bulgedPlan(std::initializer_list<std::pair<AcGePoint2d, double>> vertices) {
    AcDbPolyline polyline;
    // Inserting at numVerts() appends, which keeps the vertices in list order. The polyline is
    // open, so the bulge of its last vertex shapes nothing and callers pass 0.
    for (const auto& [point, bulge] : vertices) polyline.addVertexAt(polyline.numVerts(), point, bulge);
    RvRsAlignmentPlan plan;
    EXPECT_EQ(plan.append(&polyline), 1);
    return addAlignment(plan);
  }

  // A failed ASSERT in here leaves only this helper, not the calling test. Callers change the
  // style before they select, since the tests expect the grips to follow the switches in force at
  // selection.
  template <class Change>
  void changeStyle(Change change) {
    // The style stays open for write until close(), and nothing else can open it meanwhile, so the
    // change itself should not touch objects that read the style.
    RvDbAlignmentStyle* style = openStyleForWrite();
    ASSERT_NE(style, nullptr);
    change(*style);
    style->close();
  }

  // The plan of the alignment, copied.
  RvRsAlignmentPlan planOf(const AcDbObjectId& id) {
    // The plan is copied while the alignment is open, so the result stays valid after close() and
    // does not follow later edits. Call this again after each edit.
    RvDbAlignment* alignment = nullptr;
    EXPECT_EQ(acdbOpenObject(alignment, id, AcDb::kForRead), Acad::eOk);
    RvRsAlignmentPlan plan(alignment->plan());
    alignment->close();
    return plan;
  }
};

// appData() is an untyped pointer, so the cast holds only for grips that an alignment made. The
// records go away with the grips, so don't keep the reference beyond the grip edit.
const RvDbAlignment::GripInfo& infoOf(const AcDbGripData* grip) {
  return *static_cast<const RvDbAlignment::GripInfo*>(grip->appData());
}

// Returns the index of a grip of the kind, or -1. The && makes skip count down on matching grips
// only: for kGripPI on two tangents, skip 0 gives grip 0, skip 1 gives grip 1 and skip 2 gives
// grip 4. For kGripAlignmentEnd the default finds the start, which comes before the end.
int gripOfKind(const RvGripEdit& edit, Adesk::Int32 kind, int skip = 0) {
  for (int i = 0; i < edit.grips().length(); ++i)
    if (infoOf(edit.grips()[i]).kind == kind && skip-- == 0) return i;
  return -1;
}

// Compares in plan only; a difference in z goes unnoticed.
bool near2d(const AcGePoint3d& p, const AcGePoint2d& q, double tol = 1e-6) {
  return AcGePoint2d(p.x, p.y).distanceTo(q) < tol;
}

// The order is part of the contract: vertex by vertex, with the slide grips right after the PI
// they belong to, and the two end grips last. The outer vertices have no slide grips.
TEST_F(AlignmentGrips, TwoTangentsOfferSevenGripsInOrder) {
  const AcDbObjectId id = twoTangents();
  RvGripEdit edit(id);
  ASSERT_EQ(edit.select(), Acad::eOk);
  ASSERT_EQ(edit.grips().length(), 7);
  // The grip offset split into x and y along the 45 degree tangent: 12.5 / 1.41421 = 8.839.
  const double s = kGripOffset / std::sqrt(2.0);
  struct Expected {
    Adesk::Int32 kind;
    const char16_t* tip;
    AcGePoint2d at;
  };
  // Slide grips sit beyond the PI on the extension of their tangent, clear of the PI grip: the
  // incoming one at (112.5, 0), the outgoing one at (91.161, -8.839). End grips stand off the plan
  // in the same way, at (-12.5, 0) and (208.839, 108.839).
  const Expected expected[] = {
      {RvDbAlignment::kGripPI, u"Вершина угла", {0, 0}},
      {RvDbAlignment::kGripPI, u"Вершина угла", {100, 0}},
      {RvDbAlignment::kGripSlideIn, u"Переместить вершину вдоль тангенса", {100 + kGripOffset, 0}},
      {RvDbAlignment::kGripSlideOut, u"Переместить вершину вдоль тангенса", {100 - s, -s}},
      {RvDbAlignment::kGripPI, u"Вершина угла", {200, 100}},
      {RvDbAlignment::kGripAlignmentEnd, u"Начало трассы", {-kGripOffset, 0}},
      {RvDbAlignment::kGripAlignmentEnd, u"Конец трассы", {200 + s, 100 + s}},
  };
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    const AcDbGripData* grip = edit.grips()[i];
    EXPECT_EQ(infoOf(grip).kind, expected[i].kind);
    EXPECT_TRUE(near2d(grip->gripPoint(), expected[i].at));
    ASSERT_NE(grip->toolTipFunc(), nullptr);
    // The tooltip callback takes a non-const grip, hence the cast.
    EXPECT_EQ(std::u16string(grip->toolTipFunc()(const_cast<AcDbGripData*>(grip))), expected[i].tip);
  }
  // Slide and end grips rubber-band from their anchor: the PI, or the plan's start and end.
  ASSERT_NE(edit.grips()[2]->alternateBasePoint(), nullptr);
  EXPECT_TRUE(near2d(*edit.grips()[2]->alternateBasePoint(), {100, 0}));
  ASSERT_NE(edit.grips()[5]->alternateBasePoint(), nullptr);
  EXPECT_TRUE(near2d(*edit.grips()[5]->alternateBasePoint(), {0, 0}));
  // recordIndex is the vertex index, not the grip index: grip 1 is the corner, vertex 1, and grip
  // 6, the end of the plan, belongs to vertex 2.
  EXPECT_EQ(infoOf(edit.grips()[1]).recordIndex, 1);
  EXPECT_EQ(infoOf(edit.grips()[6]).recordIndex, 2);
  // Every grip draws its own glyph.
  EXPECT_GT(edit.gripsPicture().size(), 0u);
  EXPECT_EQ(edit.hover(1), Acad::eOk);
  EXPECT_EQ(edit.toolTip(), u"Вершина угла");
}

// The switches add up. Without the three PI grips 7 becomes 4, and without the two slide grips as
// well only the two end grips are left, which neither switch removes.
TEST_F(AlignmentGrips, StyleSwitchesRemoveTheirKindsOnly) {
  const AcDbObjectId id = twoTangents();
  changeStyle([](RvDbAlignmentStyle& style) { style.setGripPI(false); });
  {
    // The inner block ends this grip edit before the style is opened for write again.
    RvGripEdit edit(id);
    ASSERT_EQ(edit.select(), Acad::eOk);
    ASSERT_EQ(edit.grips().length(), 4);
    EXPECT_EQ(gripOfKind(edit, RvDbAlignment::kGripPI), -1);
    EXPECT_GE(gripOfKind(edit, RvDbAlignment::kGripSlideIn), 0);
    EXPECT_GE(gripOfKind(edit, RvDbAlignment::kGripSlideOut), 0);
  }
  // The PI switch is still off from the first change, so both kinds are now missing.
  changeStyle([](RvDbAlignmentStyle& style) { style.setGripPIOnTangent(false); });
  RvGripEdit edit(id);
  ASSERT_EQ(edit.select(), Acad::eOk);
  ASSERT_EQ(edit.grips().length(), 2);
  EXPECT_EQ(infoOf(edit.grips()[0]).kind, RvDbAlignment::kGripAlignmentEnd);
  EXPECT_EQ(infoOf(edit.grips()[1]).kind, RvDbAlignment::kGripAlignmentEnd);
}

// Variant 0 is compound, variant 1 has a survey object and variant 2 has a plan without elements.
// The first two use a plan that would otherwise give seven grips, so the refusal comes from the
// flag alone.
TEST_F(AlignmentGrips, RefusedForCompoundAndSurveyAlignmentsAndEmptyPlans) {
  for (int variant = 0; variant < 3; ++variant) {
    SCOPED_TRACE(variant);
    const AcDbObjectId id = variant == 2 ? addAlignment(RvRsAlignmentPlan()) : twoTangents();
    RvDbAlignment* alignment = nullptr;
    ASSERT_EQ(acdbOpenObject(alignment, id, AcDb::kForWrite), Acad::eOk);
    if (variant == 0) alignment->setIsCompound(true);
    // The style's id merely serves as an id at hand here; the refusal is expected although it
    // names no survey object.
    if (variant == 1) alignment->setSurveyObjectId(styleId);
    AcDbGripDataPtrArray grips;
    // Calls the alignment directly rather than through the grip edit, to see the status itself. A
    // refusal is status value 1 with the array left empty.
    EXPECT_EQ(alignment->getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0), static_cast<Acad::ErrorStatus>(1));
    EXPECT_EQ(grips.length(), 0);
    alignment->close();
  }
}

// Grips need all three conditions: project state 1, the current GUID equal to the alignment's, and
// an alignment not erased from the project. Each of the first three cases breaks just one of them;
// the last breaks none.
TEST_F(AlignmentGrips, OnlyAlignmentsOfTheCurrentProjectOfferGrips) {
  const AcDbObjectId id = twoTangents();
  const GUID own = {0x5, 0x6, 0x7, {1, 2, 3, 4, 5, 6, 7, 8}};
  const GUID other = {0x9, 0x6, 0x7, {1, 2, 3, 4, 5, 6, 7, 8}};
  // The project data lives outside the alignment and the fixture's drawing, so it is saved here
  // and put back after the loop, or later tests would see the last case's project.
  int previousState = 0;
  GUID previous{};
  rvutGetProjectData(previousState, previous);
  struct Case {
    int state;
    GUID current;
    bool erased;
    Acad::ErrorStatus status;
  };
  const Acad::ErrorStatus refused = static_cast<Acad::ErrorStatus>(1);
  const Case cases[] = {
      {0, own, false, refused}, {1, other, false, refused}, {1, own, true, refused}, {1, own, false, Acad::eOk}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state * 10 + int(c.erased));
    RvDbAlignment* alignment = nullptr;
    ASSERT_EQ(acdbOpenObject(alignment, id, AcDb::kForWrite), Acad::eOk);
    alignment->setHasProject(true);
    alignment->setProjectGUID(own);
    alignment->setErasedFromProject(c.erased);
    rvutSetProjectData(c.state, c.current);
    AcDbGripDataPtrArray grips;
    EXPECT_EQ(alignment->getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0), c.status);
    EXPECT_EQ(grips.length(), c.status == Acad::eOk ? 7 : 0);
    AcDbGripDataPtrArray subentGrips;
    // The subentity query follows the same project rule for its status, but adds no grips even
    // when it succeeds.
    EXPECT_EQ(alignment->getGripPointsAtSubentPath(AcDbFullSubentPath(id, AcDbSubentId(RvDbAlignment::desc(), -1)),
                                                   subentGrips, 1.0, 5, AcGeVector3d::kZAxis, 0),
              c.status);
    EXPECT_EQ(subentGrips.length(), 0);
    // No grip edit owns these grips, so the test plays the host: it first tells the alignment that
    // they are going, then deletes them.
    alignment->gripStatus(AcDb::kGripsToBeDeleted);
    for (AcDbGripData* grip : grips) delete grip;
    alignment->close();
  }
  rvutSetProjectData(previousState, previous);
}

// Only the part of the drag along the incoming tangent counts: (5,7) on the direction (1,0) gives
// 5, so the PI goes from (100,0) to (105,0) and the far vertex stays.
TEST_F(AlignmentGrips, DraggingSlideGripMovesThePIAlongItsTangentOnly) {
  const AcDbObjectId id = twoTangents();
  RvGripEdit edit(id);
  ASSERT_EQ(edit.select(), Acad::eOk);
  const int slide = gripOfKind(edit, RvDbAlignment::kGripSlideIn);
  ASSERT_GE(slide, 0);
  ASSERT_EQ(edit.hot(slide), AcDbGripOperations::eOk);
  // The target is measured from the grip, which stands 12.5 beyond the PI. The PI moves by the
  // drag's displacement and does not jump to the cursor.
  ASSERT_EQ(edit.release(edit.grips()[slide]->gripPoint() + AcGeVector3d(5, 7, 0)), Acad::eOk);
  const RvRsAlignmentPlan plan = planOf(id);
  ASSERT_EQ(plan.count(), 2);
  EXPECT_TRUE(plan.at(0)->endPoint(0).isEqualTo(AcGePoint2d(105, 0)));
  EXPECT_TRUE(plan.at(1)->endPoint(0).isEqualTo(AcGePoint2d(200, 100)));
}

// A typed shift counts from where the PI is now, not from where the edit began, so the steps build
// on each other: 100 to 110, back to 100, then no move for 0.
TEST_F(AlignmentGrips, TypedShiftSlidesThePIForwardAndBack) {
  const AcDbObjectId id = twoTangents();
  RvGripEdit edit(id);
  ASSERT_EQ(edit.select(), Acad::eOk);
  const int slide = gripOfKind(edit, RvDbAlignment::kGripSlideIn);
  ASSERT_EQ(edit.hot(slide), AcDbGripOperations::eOk);
  ASSERT_EQ(edit.dimensions().length(), 1);
  AcDbDimData* data = edit.dimensions()[0];
  EXPECT_TRUE(data->isDimFocal());
  EXPECT_TRUE(data->isDimEditable());
  EXPECT_EQ(data->ownerId(), id);
  ASSERT_NE(AcDbAlignedDimension::cast(data->dimension()), nullptr);
  struct Step {
    double value;
    double piX;
  };
  for (const Step step : {Step{10.0, 110.0}, Step{-10.0, 100.0}, Step{0.0, 100.0}}) {
    SCOPED_TRACE(step.value);
    RvDbAlignment* alignment = nullptr;
    // The callback gets an alignment already open for write and leaves closing to the caller. It
    // has to be closed before planOf opens it for read.
    ASSERT_EQ(acdbOpenObject(alignment, id, AcDb::kForWrite), Acad::eOk);
    // An offset that no step could produce. Getting it back shows that 0 passes the caller's
    // offset through, while a real shift returns its own vector along the tangent.
    const AcGeVector3d unchanged(1, 2, 0);
    const AcGeVector3d applied = data->dimSetFunc()(data, alignment, step.value, unchanged);
    alignment->close();
    const AcGeVector3d expected = step.value == 0.0 ? unchanged : AcGeVector3d(step.value, 0, 0);
    EXPECT_TRUE(applied.isEqualTo(expected));
    EXPECT_TRUE(planOf(id).at(1)->startPoint(0).isEqualTo(AcGePoint2d(step.piX, 0)));
  }
  edit.cancel();
}

// Dragging the arc's middle fits the arc through the target, then snaps the radius down to a
// multiple of the step: 237.4 with step 10 gives 230, not the nearer 240. With snapping off, or a
// step of zero or less, the fitted radius stays.
TEST_F(AlignmentGrips, RadiusGripSnapsTheFittedRadiusToTheStep) {
  // The arc's middle lies E = R (1 / cos 30 - 1) from the PI towards the centre (at 120 degrees).
  const double fitted = 237.4;
  const double external = fitted * (1.0 / std::cos(M_PI / 6) - 1.0);
  // For R 237.4 the external distance is 36.73, which puts the target at about (481.64, 31.81).
  const AcGePoint3d target(500 + external * std::cos(2 * M_PI / 3), external * std::sin(2 * M_PI / 3), 0);
  struct Case {
    bool useSnap;
    double step;
    double radius;
  };
  for (const Case c :
       {Case{true, 10.0, 230.0}, Case{false, 10.0, fitted}, Case{true, 0.0, fitted}, Case{true, -5.0, fitted}}) {
    SCOPED_TRACE(c.step);
    changeStyle([&](RvDbAlignmentStyle& style) {
      style.setUseSnapRadius(c.useSnap);
      style.setSnapRadius(c.step);
    });
    // A new corner for each case, so every drag starts from R 100 and no result carries over.
    const AcDbObjectId id = longCorner(100);
    RvGripEdit edit(id);
    ASSERT_EQ(edit.select(), Acad::eOk);
    const int mid = gripOfKind(edit, RvDbAlignment::kGripCurveMid);
    ASSERT_GE(mid, 0);
    EXPECT_EQ(std::u16string(edit.grips()[mid]->toolTipFunc()(edit.grips()[mid])), u"Радиус кривой");
    ASSERT_EQ(edit.hot(mid), AcDbGripOperations::eOk);
    ASSERT_EQ(edit.release(target), Acad::eOk);
    const RvRsAlignmentPlan plan = planOf(id);
    ASSERT_EQ(plan.count(), 3);
    ASSERT_NE(plan.at(1)->asCurve(), nullptr);
    // The radius is compared without its sign, so the check does not depend on how the turn
    // direction is stored.
    EXPECT_NEAR(std::fabs(plan.at(1)->asCurve()->radius()), c.radius, 1e-6);
  }
}

TEST_F(AlignmentGrips, RadiusGripShowsTheRadiusAndTakesATypedOne) {
  const AcDbObjectId id = longCorner(100);
  RvGripEdit edit(id);
  ASSERT_EQ(edit.select(), Acad::eOk);
  const int mid = gripOfKind(edit, RvDbAlignment::kGripCurveMid);
  ASSERT_EQ(edit.hot(mid), AcDbGripOperations::eOk);
  ASSERT_EQ(edit.dimensions().length(), 1);
  AcDbDimData* data = edit.dimensions()[0];
  EXPECT_TRUE(data->isDimHideIfValueIsZero());
  auto* radial = AcDbRadialDimension::cast(data->dimension());
  ASSERT_NE(radial, nullptr);
  // Centre of the R 100 arc: 100 / cos 30 from the PI towards 120 degrees.
  const double toCentre = 100 / std::cos(M_PI / 6);
  // 115.47 from the PI at 120 degrees puts the centre at (442.26, 100), which is 100 above the
  // incoming tangent, as the radius demands.
  EXPECT_TRUE(near2d(radial->center(),
                     AcGePoint2d(500 + toCentre * std::cos(2 * M_PI / 3), toCentre * std::sin(2 * M_PI / 3))));
  EXPECT_TRUE(radial->chordPoint().isEqualTo(edit.grips()[mid]->gripPoint()));
  ACHAR* text = radial->dimensionText();
  // The expected text goes through the same formatter and the drawing's own precision, so the test
  // does not depend on a number of decimals.
  EXPECT_EQ(std::u16string(text), u"R" + std::u16string(rvutDoubleToStr(100.0, db.luprec(), true)));
  acutDelString(text);
  ASSERT_EQ(edit.typeValue(150.0), Acad::eOk);
  const RvRsAlignmentPlan plan = planOf(id);
  ASSERT_NE(plan.at(1)->asCurve(), nullptr);
  EXPECT_NEAR(std::fabs(plan.at(1)->asCurve()->radius()), 150.0, 1e-6);
}

// dimensionText() returns a string that the caller must free, so it is copied first and released
// here.
std::u16string dimensionText(const AcDbDimension& dimension) {
  ACHAR* text = dimension.dimensionText();
  std::u16string copy(text);
  acutDelString(text);
  return copy;
}

// With spirals the curve grips stand where the whole transition meets the tangents, at (260.64, 0)
// and (506.76, 89.58), not at the ends of the arc. The looser tolerance allows for the tangent
// length being given to five decimals.
TEST_F(AlignmentGrips, SpiralTransitionOffersCurveGripsAndSpiralLengths) {
  const AcDbObjectId id = spiralCorner();
  RvGripEdit edit(id);
  ASSERT_EQ(edit.select(), Acad::eOk);
  const int start = gripOfKind(edit, RvDbAlignment::kGripCurveStart);
  const int end = gripOfKind(edit, RvDbAlignment::kGripCurveEnd);
  const int mid = gripOfKind(edit, RvDbAlignment::kGripCurveMid);
  ASSERT_GE(start, 0);
  ASSERT_GE(end, 0);
  ASSERT_GE(mid, 0);
  EXPECT_TRUE(near2d(edit.grips()[start]->gripPoint(), AcGePoint2d(400 - 139.36299, 0), 1e-4));
  const double turn = 40.0 * M_PI / 180.0;
  EXPECT_TRUE(near2d(edit.grips()[end]->gripPoint(),
                     AcGePoint2d(400 + 139.36299 * std::cos(turn), 139.36299 * std::sin(turn)), 1e-4));
  // The plan runs tangent, spiral, arc, spiral, tangent, so the arc that the middle grip edits is
  // element 2.
  EXPECT_EQ(infoOf(edit.grips()[mid]).curveIndex, 2);
  EXPECT_EQ(std::u16string(edit.grips()[start]->toolTipFunc()(edit.grips()[start])), u"Начало кривой");
  EXPECT_EQ(std::u16string(edit.grips()[end]->toolTipFunc()(edit.grips()[end])), u"Конец кривой");
  // Hovering is enough to get the dimension; the grip need not be hot. A radial dimension carries
  // the spiral's length, marked L instead of R.
  for (const int grip : {start, end}) {
    ASSERT_EQ(edit.hover(grip), Acad::eOk);
    ASSERT_EQ(edit.dimensions().length(), 1);
    const auto* radial = AcDbRadialDimension::cast(edit.dimensions()[0]->dimension());
    ASSERT_NE(radial, nullptr);
    EXPECT_EQ(dimensionText(*radial), u"L" + std::u16string(rvutDoubleToStr(60.0, db.luprec(), true)));
    EXPECT_TRUE(near2d(radial->chordPoint(),
                       AcGePoint2d(edit.grips()[grip]->gripPoint().x, edit.grips()[grip]->gripPoint().y), 1e-6));
  }
}

// The start grip's value belongs to the incoming spiral alone: element 1 goes from 60 to 80 while
// element 3 keeps 60.
TEST_F(AlignmentGrips, TypedSpiralLengthRefitsTheTransition) {
  const AcDbObjectId id = spiralCorner();
  RvGripEdit edit(id);
  ASSERT_EQ(edit.select(), Acad::eOk);
  ASSERT_EQ(edit.hover(gripOfKind(edit, RvDbAlignment::kGripCurveStart)), Acad::eOk);
  ASSERT_EQ(edit.dimensions().length(), 1);
  AcDbDimData* data = edit.dimensions()[0];
  RvDbAlignment* alignment = nullptr;
  ASSERT_EQ(acdbOpenObject(alignment, id, AcDb::kForWrite), Acad::eOk);
  const AcGeVector3d offset(3, 4, 0);
  // Unlike a typed slide, a typed length is no displacement, so the offset comes back as it was
  // given.
  EXPECT_TRUE(data->dimSetFunc()(data, alignment, 80.0, offset).isEqualTo(offset));
  alignment->close();
  const RvRsAlignmentPlan plan = planOf(id);
  ASSERT_EQ(plan.count(), 5);
  ASSERT_NE(plan.at(1)->asSpiral(), nullptr);
  EXPECT_NEAR(plan.at(1)->length(0), 80.0, 1e-6);
  EXPECT_NEAR(plan.at(3)->length(0), 60.0, 1e-6);
  edit.end();
}

TEST_F(AlignmentGrips, DraggedSlideGripDimensionMeasuresTheShift) {
  const AcDbObjectId id = twoTangents();
  RvGripEdit edit(id);
  ASSERT_EQ(edit.select(), Acad::eOk);
  const int slide = gripOfKind(edit, RvDbAlignment::kGripSlideIn);
  ASSERT_EQ(edit.hot(slide), AcDbGripOperations::eOk);
  ASSERT_EQ(edit.dimensions().length(), 1);
  // The pointer is taken once and read after each drag, so the test also relies on the drag
  // updating this same dimension instead of replacing it.
  const auto* aligned = AcDbAlignedDimension::cast(edit.dimensions()[0]->dimension());
  ASSERT_NE(aligned, nullptr);
  // The dimension line lies 25 pixels to the right of the incoming tangent of a left turn.
  resbuf viewSize{}, screen{};
  ASSERT_EQ(acedGetVar(u"VIEWSIZE", &viewSize), RTNORM);
  ASSERT_EQ(acedGetVar(u"SCREENSIZE", &screen), RTNORM);
  // VIEWSIZE is the view's height in drawing units and SCREENSIZE's y its height in pixels, so
  // their ratio turns pixels into drawing units.
  const double pixels25 = 25.0 * viewSize.resval.rreal / screen.resval.rpoint[1];
  EXPECT_TRUE(near2d(aligned->dimLinePoint(), AcGePoint2d(100, -pixels25)));
  const std::u16string five = rvutDoubleToStr(5.0, db.luprec(), true).GetString();
  struct Case {
    double dx;
    std::u16string text;
  };
  // An aligned dimension measures a plain distance, which has no sign, so the backward shift needs
  // its own text to read as minus five.
  for (const Case& c : {Case{5.0, five}, Case{-5.0, u"-" + five}}) {
    SCOPED_TRACE(c.dx);
    ASSERT_EQ(edit.drag(edit.grips()[slide]->gripPoint() + AcGeVector3d(c.dx, 4, 0)), Acad::eOk);
    // The first extension line stays at the PI's old place and the second follows the projected
    // shift; the 4 units across the tangent have no effect.
    EXPECT_TRUE(near2d(aligned->xLine1Point(), AcGePoint2d(100, 0)));
    EXPECT_TRUE(near2d(aligned->xLine2Point(), AcGePoint2d(100 + c.dx, 0)));
    EXPECT_EQ(dimensionText(*aligned), c.text);
  }
  // Dragging changed only the drag picture's copy.
  EXPECT_GT(edit.dragPicture().size(), 0u);
  // The stored plan still has its PI at (100,0), because only a release or a typed value writes to
  // it.
  EXPECT_TRUE(planOf(id).at(0)->endPoint(0).isEqualTo(AcGePoint2d(100, 0)));
  edit.cancel();
}

// The target (20,-40) from the PI lies on the side away from the centre, so no radius fits. The
// release must report failure and leave all three elements as they were, hence the tighter
// tolerance on the radius.
TEST_F(AlignmentGrips, RadiusGripThatCannotFitLeavesThePlan) {
  const AcDbObjectId id = longCorner(100);
  RvGripEdit edit(id);
  ASSERT_EQ(edit.select(), Acad::eOk);
  const int mid = gripOfKind(edit, RvDbAlignment::kGripCurveMid);
  ASSERT_EQ(edit.hot(mid), AcDbGripOperations::eOk);
  // Outside the corner no arc between the two tangents passes.
  EXPECT_NE(edit.release(AcGePoint3d(520, -40, 0)), Acad::eOk);
  const RvRsAlignmentPlan plan = planOf(id);
  ASSERT_EQ(plan.count(), 3);
  EXPECT_NEAR(std::fabs(plan.at(1)->asCurve()->radius()), 100.0, 1e-9);
}

// A quarter turn has the bulge tan(pi / 8).
const double kQuarterBulge = std::tan(M_PI / 8);

// Moving the start changes only the sweep, here from 90 to 60 degrees; the circle and the arc's
// far end stay put.
TEST_F(AlignmentGrips, StartGripOfAnArcTurnsTheArcAlongItsCircle) {
  // A quarter of R 100 about (0,100) from (0,0) to (100,100), then a tangent north.
  const AcDbObjectId id = bulgedPlan({{{0, 0}, kQuarterBulge}, {{100, 100}, 0.0}, {{100, 300}, 0.0}});
  RvGripEdit edit(id);
  ASSERT_EQ(edit.select(), Acad::eOk);
  const int start = gripOfKind(edit, RvDbAlignment::kGripAlignmentEnd);
  ASSERT_GE(start, 0);
  EXPECT_TRUE(near2d(edit.grips()[start]->gripPoint(), AcGePoint2d(-kGripOffset, 0)));
  ASSERT_EQ(edit.hot(start), AcDbGripOperations::eOk);
  // Towards the point of the circle at -60 degrees: the arc now starts there.
  const AcGePoint2d onCircle(100 * std::cos(-M_PI / 3), 100 + 100 * std::sin(-M_PI / 3));
  // The vector runs from the old start (0,0) to (50, 13.40) and is added to the grip's point,
  // because the grip stands 12.5 west of the start.
  ASSERT_EQ(edit.release(edit.grips()[start]->gripPoint() + AcGeVector3d(onCircle.x, onCircle.y, 0)), Acad::eOk);
  const RvRsAlignmentPlan plan = planOf(id);
  EXPECT_NEAR(plan.startPoint().distanceTo(onCircle), 0.0, 1e-6);
  ASSERT_NE(plan.first()->asCurve(), nullptr);
  EXPECT_NEAR(std::fabs(plan.first()->asCurve()->radius()), 100.0, 1e-6);
  EXPECT_NEAR(plan.first()->endPoint(0).distanceTo(AcGePoint2d(100, 100)), 0.0, 1e-6);
}

// The two arcs meet at (200,100), both heading north. Releasing the grip where it already is, with
// no displacement at all, is enough to insert the tangent.
TEST_F(AlignmentGrips, JointGripPutsATangentBetweenTheTwoCurves) {
  // East, a left quarter of R 100 to (200,100), a right quarter of R 100 to (300,200), east again.
  const AcDbObjectId id = bulgedPlan(
      {{{0, 0}, 0.0}, {{100, 0}, kQuarterBulge}, {{200, 100}, -kQuarterBulge}, {{300, 200}, 0.0}, {{400, 200}, 0.0}});
  RvGripEdit edit(id);
  ASSERT_EQ(edit.select(), Acad::eOk);
  const int joint = gripOfKind(edit, RvDbAlignment::kGripJoint);
  ASSERT_GE(joint, 0);
  EXPECT_TRUE(near2d(edit.grips()[joint]->gripPoint(), AcGePoint2d(200, 100)));
  EXPECT_EQ(std::u16string(edit.grips()[joint]->toolTipFunc()(edit.grips()[joint])), u"Точка стыка кривых");
  ASSERT_EQ(edit.hot(joint), AcDbGripOperations::eOk);
  ASSERT_EQ(edit.release(AcGePoint3d(200, 100, 0)), Acad::eOk);
  const RvRsAlignmentPlan plan = planOf(id);
  bool tangentBetween = false;
  // The bounds leave out the first and last elements, so both neighbours exist at every step. Any
  // tangent with a curve on each side counts, wherever it falls in the new plan.
  for (int k = 1; k + 1 < plan.count(); ++k)
    tangentBetween = tangentBetween || (plan.at(k)->asTangent() != nullptr && plan.at(k - 1)->asCurve() != nullptr &&
                                        plan.at(k + 1)->asCurve() != nullptr);
  EXPECT_TRUE(tangentBetween);
}

// The switch silences the dimensions of all grips, not only the radius grip's, while the grips
// themselves are still offered.
TEST_F(AlignmentGrips, NoDimensionsWhileTheStyleHidesThem) {
  changeStyle([](RvDbAlignmentStyle& style) { style.setShowDimRadius(false); });
  const AcDbObjectId id = longCorner(100);
  RvGripEdit edit(id);
  ASSERT_EQ(edit.select(), Acad::eOk);
  for (int i = 0; i < edit.grips().length(); ++i) {
    ASSERT_EQ(edit.hover(i), Acad::eOk);
    EXPECT_EQ(edit.dimensions().length(), 0) << i;
  }
}

// Within the first tangent or backwards, the start follows the drag: 50 gives 50 and -30 gives
// -30. A drag of 150 would pass the tangent's end at 100, so the start stays at 0 instead of
// stopping at 100, and the release still reports success.
TEST_F(AlignmentGrips, StartGripNeverPassesTheFirstTangentsEnd) {
  struct Case {
    double dx;
    double startX;
  };
  for (const Case c : {Case{50.0, 50.0}, Case{150.0, 0.0}, Case{-30.0, -30.0}}) {
    SCOPED_TRACE(c.dx);
    const AcDbObjectId id = twoTangents();
    RvGripEdit edit(id);
    ASSERT_EQ(edit.select(), Acad::eOk);
    const int start = gripOfKind(edit, RvDbAlignment::kGripAlignmentEnd);
    ASSERT_EQ(edit.hot(start), AcDbGripOperations::eOk);
    ASSERT_EQ(edit.release(edit.grips()[start]->gripPoint() + AcGeVector3d(c.dx, 3, 0)), Acad::eOk);
    const RvRsAlignmentPlan plan = planOf(id);
    EXPECT_TRUE(plan.startPoint().isEqualTo(AcGePoint2d(c.startX, 0)));
    EXPECT_TRUE(plan.at(0)->endPoint(0).isEqualTo(AcGePoint2d(100, 0)));
  }
}

// The alignment keeps one record per grip while the grip edit lives. Once the edit goes out of
// scope the count must return to 0, or records would pile up with every selection.
TEST_F(AlignmentGrips, GripRecordsAreDroppedWithTheGrips) {
  const AcDbObjectId id = twoTangents();
  {
    RvGripEdit edit(id);
    ASSERT_EQ(edit.select(), Acad::eOk);
    RvDbAlignment* alignment = nullptr;
    ASSERT_EQ(acdbOpenObject(alignment, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(alignment->gripInfoCount(), 7);
    alignment->close();
  }
  RvDbAlignment* alignment = nullptr;
  ASSERT_EQ(acdbOpenObject(alignment, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(alignment->gripInfoCount(), 0);
  alignment->close();
}

}  // namespace
