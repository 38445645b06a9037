// The profile module's drawing context: the alignment slots, station texts and fillet forwarders.
#include <gtest/gtest.h>

#include "../ProfileViewTestObjects.h"
#include "RvDbAlignment.h"
#include "RvDbLabelSet.h"
#include "RvDbProfileView.h"
#include "RvGeFillet.h"
#include "RvMtProfile.h"
#include "RvStValue.h"
#include "RvStValueStation.h"
#include "gearc2d.h"
#include "rvstValueFactory.h"

namespace {
// The protected parts of the context, opened for the tests.
class OpenDrawingContext : public RvMtProfile {
public:
  using RvMtProfile::fillet_PVI_asymmetrical;
  using RvMtProfile::fillet_PVI_circular_radius;
  // Fills the profile slot as the profile's drawing pass does.
  static int holdProfileAlignment(const AcDbObjectId& id) { return openSlot(s_alignmentProfile, id); }
  // Runs a pass with the profile slot empty, as a profile drawn on the view's own alignment does.
  static void emptyProfileSlot() { emptySlot(s_alignmentProfile); }
};

class DrawingContextTest : public rvpfviewtest::ViewDrawingTest {
protected:
  void TearDown() override {
    // The slots are process-wide: every test leaves them empty.
    while (RvMtProfile::alignmentView() != nullptr) RvMtProfile::closeAlignmentView();
    RvMtProfile::closeAlignmentProfile();
    RvMtProfile::closeAlignmentBandHG();
    rvpfviewtest::ViewDrawingTest::TearDown();
  }
  // An alignment of the drawing: a straight plan 300 long from station 1000.
  AcDbObjectId standIn() { return addAlignment(1000.0, {AcGePoint2d(0, 0), AcGePoint2d(300, 0)}); }
  // An object of the drawing that is no alignment.
  AcDbObjectId notAnAlignment() {
    AcDbObjectId id;
    auto* object = new RvDbLabelSet;
    EXPECT_EQ(db.addAcDbObject(id, object), Acad::eOk);
    object->close();
    return id;
  }
  // True when nobody holds the object open.
  static bool isClosed(const AcDbObjectId& id) {
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForWrite) != Acad::eOk) return false;
    object->close();
    return true;
  }
};
}  // namespace

TEST_F(DrawingContextTest, ViewSlotOpensTheViewsAlignment) {
  RvDbProfileView view;
  EXPECT_EQ(RvMtProfile::openAlignmentView(&view), 0);  // no alignment
  EXPECT_EQ(RvMtProfile::alignmentView(), nullptr);
  EXPECT_EQ(RvMtProfile::openAlignmentView(nullptr), 0);
  const AcDbObjectId alignment = standIn();
  view.setAlignmentId(alignment);
  ASSERT_EQ(RvMtProfile::openAlignmentView(&view), 1);
  ASSERT_NE(RvMtProfile::alignmentView(), nullptr);
  EXPECT_EQ(RvMtProfile::alignmentView()->objectId(), alignment);
  EXPECT_FALSE(isClosed(alignment));
  EXPECT_EQ(RvMtProfile::closeAlignmentView(), 1);
  EXPECT_EQ(RvMtProfile::alignmentView(), nullptr);
  EXPECT_TRUE(isClosed(alignment));
  EXPECT_EQ(RvMtProfile::closeAlignmentView(), 1);  // an empty slot
  EXPECT_EQ(RvMtProfile::closeAlignmentProfile(), 1);
}

TEST_F(DrawingContextTest, ANestedOpenGivesTheOuterObjectBack) {
  RvDbProfileView outer, inner;
  const AcDbObjectId first = standIn(), second = standIn();
  outer.setAlignmentId(first);
  inner.setAlignmentId(second);
  ASSERT_EQ(RvMtProfile::openAlignmentView(&outer), 1);
  ASSERT_EQ(RvMtProfile::openAlignmentView(&inner), 1);
  EXPECT_EQ(RvMtProfile::alignmentView()->objectId(), second);
  EXPECT_TRUE(isClosed(first));  // only the inner one is open
  RvMtProfile::closeAlignmentView();
  ASSERT_NE(RvMtProfile::alignmentView(), nullptr);
  EXPECT_EQ(RvMtProfile::alignmentView()->objectId(), first);
  EXPECT_TRUE(isClosed(second));
  RvMtProfile::closeAlignmentView();
  EXPECT_EQ(RvMtProfile::alignmentView(), nullptr);
  EXPECT_TRUE(isClosed(first));
}

// A pass that runs with the slot empty nests like any other: an open inside it is given back as empty,
// and the pass's own close gives back what the outer pass held.
TEST_F(DrawingContextTest, AnEmptyPassBetweenTwoOpensGivesEachPassItsOwnSlotBack) {
  const AcDbObjectId first = standIn(), second = standIn();
  ASSERT_EQ(OpenDrawingContext::holdProfileAlignment(first), 1);
  OpenDrawingContext::emptyProfileSlot();
  EXPECT_EQ(RvMtProfile::alignmentProfile(), nullptr);
  EXPECT_TRUE(isClosed(first));
  ASSERT_EQ(OpenDrawingContext::holdProfileAlignment(second), 1);
  EXPECT_EQ(RvMtProfile::alignmentProfile()->objectId(), second);
  // The innermost close: the empty pass gets its empty slot back, not the outermost pass's alignment.
  EXPECT_EQ(RvMtProfile::closeAlignmentProfile(), 1);
  EXPECT_EQ(RvMtProfile::alignmentProfile(), nullptr);
  EXPECT_TRUE(isClosed(first));
  EXPECT_TRUE(isClosed(second));
  // The empty pass's close: the outermost pass's alignment, opened anew.
  EXPECT_EQ(RvMtProfile::closeAlignmentProfile(), 1);
  ASSERT_NE(RvMtProfile::alignmentProfile(), nullptr);
  EXPECT_EQ(RvMtProfile::alignmentProfile()->objectId(), first);
  EXPECT_EQ(RvMtProfile::closeAlignmentProfile(), 1);
  EXPECT_EQ(RvMtProfile::alignmentProfile(), nullptr);
  EXPECT_TRUE(isClosed(first));
  // Each close paired with its open: one more close finds nothing to give back.
  EXPECT_EQ(RvMtProfile::closeAlignmentProfile(), 1);
  EXPECT_EQ(RvMtProfile::alignmentProfile(), nullptr);
  EXPECT_TRUE(isClosed(first));
}

// An alignment that does not open is a failure the caller handles, never the end of the program.
TEST_F(DrawingContextTest, AFailedOpenReturnsZero) {
  const AcDbObjectId gone = standIn();
  eraseObject(gone);
  RvDbProfileView view;
  view.setAlignmentId(gone);
  EXPECT_EQ(RvMtProfile::openAlignmentView(&view), 0);
  EXPECT_EQ(RvMtProfile::alignmentView(), nullptr);
}

TEST_F(DrawingContextTest, HorizontalGeometrySlotTakesTheCallersObject) {
  const AcDbObjectId first = standIn(), second = standIn();
  RvDbAlignment* a = nullptr;
  RvDbAlignment* b = nullptr;
  ASSERT_EQ(acdbOpenObject(a, first, AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(acdbOpenObject(b, second, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(RvMtProfile::openAlignmentBandHG(a), 1);
  EXPECT_EQ(RvMtProfile::openAlignmentBandHG(b), 1);
  EXPECT_TRUE(isClosed(first));
  EXPECT_EQ(RvMtProfile::alignmentBandHG(), b);
  // The inner pass's close gives the outer pass its alignment back, opened anew.
  EXPECT_EQ(RvMtProfile::closeAlignmentBandHG(), 1);
  EXPECT_TRUE(isClosed(second));
  ASSERT_NE(RvMtProfile::alignmentBandHG(), nullptr);
  EXPECT_EQ(RvMtProfile::alignmentBandHG()->objectId(), first);
  EXPECT_EQ(RvMtProfile::closeAlignmentBandHG(), 1);
  EXPECT_EQ(RvMtProfile::alignmentBandHG(), nullptr);
  EXPECT_TRUE(isClosed(first));
}

// A pass holds its slot for as long as its hold lasts, and an early way out closes it as the end of the
// pass does; passes nest, each slot giving the outer pass its object back.
TEST_F(DrawingContextTest, HoldsCloseTheirSlotsOnEveryWayOutAndNest) {
  const AcDbObjectId first = standIn(), second = standIn();
  RvDbProfileView outer, inner;
  outer.setAlignmentId(first);
  inner.setAlignmentId(second);
  const auto innerPass = [&](bool early) {
    const RvMtProfile::Hold held = RvMtProfile::holdAlignmentView(&inner);
    if (!held || early) return;
    EXPECT_EQ(RvMtProfile::alignmentView()->objectId(), second);
  };
  {
    const RvMtProfile::Hold held = RvMtProfile::holdAlignmentView(&outer);
    ASSERT_TRUE(held);
    for (const bool early : {true, false}) {
      innerPass(early);
      ASSERT_NE(RvMtProfile::alignmentView(), nullptr);
      EXPECT_EQ(RvMtProfile::alignmentView()->objectId(), first);
      EXPECT_TRUE(isClosed(second));
    }
    // The band slot: the band's pass inside another band's.
    RvDbAlignment* a = nullptr;
    RvDbAlignment* b = nullptr;
    ASSERT_EQ(acdbOpenObject(a, first, AcDb::kForRead), Acad::eOk);
    const RvMtProfile::Hold band = RvMtProfile::holdAlignmentBandHG(a);
    {
      ASSERT_EQ(acdbOpenObject(b, second, AcDb::kForRead), Acad::eOk);
      const RvMtProfile::Hold nested = RvMtProfile::holdAlignmentBandHG(b);
      EXPECT_EQ(RvMtProfile::alignmentBandHG(), b);
    }
    ASSERT_NE(RvMtProfile::alignmentBandHG(), nullptr);
    EXPECT_EQ(RvMtProfile::alignmentBandHG()->objectId(), first);
  }
  EXPECT_EQ(RvMtProfile::alignmentView(), nullptr);
  EXPECT_EQ(RvMtProfile::alignmentBandHG(), nullptr);
  EXPECT_TRUE(isClosed(first));
  EXPECT_TRUE(isClosed(second));
  // A view without an alignment: no hold, the slot as it was.
  RvDbProfileView none;
  EXPECT_FALSE(RvMtProfile::holdAlignmentView(&none));
  EXPECT_EQ(RvMtProfile::alignmentView(), nullptr);
}

TEST_F(DrawingContextTest, StationTextsWithoutAnAlignment) {
  for (auto text :
       {&RvMtProfile::stationToStringView, &RvMtProfile::stationToStringProfile, &RvMtProfile::stationToStringBandHG}) {
    EXPECT_EQ(text(-1e20, nullptr), CString(u"?????"));
    std::unique_ptr<RvStValue> format(rvstDefaultValue(11));
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(text(1234.5, format.get()), format->valueString(1234.5));
    EXPECT_EQ(text(1234.5, nullptr), format->valueString(1234.5));
    EXPECT_NE(text(1234.5, nullptr), text(1234.6, nullptr));
  }
  double length = 12.5;
  EXPECT_EQ(RvMtProfile::convertLengthToView(length), 1);
  EXPECT_EQ(RvMtProfile::convertLengthToProfile(length), 1);
  EXPECT_EQ(length, 12.5);
}

TEST_F(DrawingContextTest, FilletForwarders) {
  const AcGePoint2d before(0, 0), pvi(100, 10), after(200, 0);
  AcGeCircArc2d forwarded, direct;
  int forwardedCode = -7, directCode = -7;
  EXPECT_EQ(OpenDrawingContext::fillet_PVI_circular_radius(before, pvi, after, 500, forwarded, &forwardedCode),
            RvGeFillet::math_fillet_TT_arc_radius(before, pvi, after, 500, direct, &directCode));
  EXPECT_EQ(forwardedCode, directCode);
  EXPECT_EQ(forwarded.center(), direct.center());
  EXPECT_EQ(forwarded.radius(), direct.radius());
  AcGeCircArc2d first(AcGePoint2d(1, 2), 3), second(AcGePoint2d(4, 5), 6);
  int code = 42;
  EXPECT_EQ(OpenDrawingContext::fillet_PVI_asymmetrical(before, pvi, after, 1, 2, first, second, &code), 0);
  EXPECT_EQ(first.radius(), 3.0);
  EXPECT_EQ(second.center(), AcGePoint2d(4, 5));
  EXPECT_EQ(code, 42);
}

// An id that opens as another class is no alignment for the slot: 0, and the held object stays.
TEST_F(DrawingContextTest, AnIdOfAnotherClassDoesNotFillTheViewSlot) {
  RvDbProfileView held, other;
  const AcDbObjectId alignment = standIn(), label = notAnAlignment();
  held.setAlignmentId(alignment);
  other.setAlignmentId(label);
  EXPECT_EQ(RvMtProfile::openAlignmentView(&other), 0);
  EXPECT_EQ(RvMtProfile::alignmentView(), nullptr);
  EXPECT_TRUE(isClosed(label));
  ASSERT_EQ(RvMtProfile::openAlignmentView(&held), 1);
  EXPECT_EQ(RvMtProfile::openAlignmentView(&other), 0);
  ASSERT_NE(RvMtProfile::alignmentView(), nullptr);
  EXPECT_EQ(RvMtProfile::alignmentView()->objectId(), alignment);
  RvMtProfile::closeAlignmentView();
  EXPECT_EQ(RvMtProfile::alignmentView(), nullptr);
  EXPECT_TRUE(isClosed(alignment));
}

// The view slot's equations and horizontal-geometry points: a plan of two tangents, 100 and 50 long,
// meets at lengths 0, 100 and 150.
TEST_F(DrawingContextTest, ViewAlignmentEquationsAndGeometryPoints) {
  AcArray<double> points;
  EXPECT_EQ(RvMtProfile::equationsAlignmentView(), nullptr);
  EXPECT_EQ(RvMtProfile::getAlignmentViewHGP(points), 0);
  EXPECT_TRUE(points.isEmpty());
  RvDbProfileView view;
  view.setAlignmentId(addAlignment(2000.0, {AcGePoint2d(0, 0), AcGePoint2d(100, 0), AcGePoint2d(100, 50)}));
  ASSERT_EQ(RvMtProfile::openAlignmentView(&view), 1);
  RvStStationEquations* equations = RvMtProfile::equationsAlignmentView();
  ASSERT_NE(equations, nullptr);
  EXPECT_EQ(equations, RvMtProfile::alignmentView()->workEquations());
  EXPECT_DOUBLE_EQ(equations->startStation(), 2000.0);
  EXPECT_DOUBLE_EQ(equations->length(), 150.0);
  EXPECT_EQ(RvMtProfile::getAlignmentViewHGP(points), 1);
  ASSERT_EQ(points.length(), 3);
  EXPECT_NEAR(points[0], 0.0, 1e-9);
  EXPECT_NEAR(points[1], 100.0, 1e-9);
  EXPECT_NEAR(points[2], 150.0, 1e-9);
}

namespace {
// A station text of the held alignment: the length along it, the station format ("" for the drawing's
// setting) and the text worked by hand from the start station, the order and the equations.
struct HeldStationCase {
  double length;
  const char16_t* format;
  const char16_t* text;
};
}  // namespace

// Straight plan 300 long from station 1000: length 150 is station 1150, number 11 plus 50.
TEST_F(DrawingContextTest, ViewStationTextsGoThroughTheHeldAlignment) {
  RvDbProfileView view;
  view.setAlignmentId(standIn());
  ASSERT_EQ(RvMtProfile::openAlignmentView(&view), 1);
  const HeldStationCase cases[] = {{150.0, u"", u"11+50.00"},
                                   {0.0, u"", u"10+00.00"},
                                   {275.5, u"", u"12+75.50"},
                                   {150.0, u"<[(Ac)]>", u"11+50,00"},
                                   {-1e20, u"", u"?????"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    const RvStValueStation format(c.format);
    EXPECT_EQ(RvMtProfile::stationToStringView(c.length, *c.format ? &format : nullptr), CString(c.text));
  }
}

// Decreasing stations from 1000, and equations that put mark 1 at length 150 and mark 2 at length 230:
// 175 lies 25 past mark 1, 300 lies 70 past mark 2.
TEST_F(DrawingContextTest, StationTextsFollowTheOrderAndTheEquations) {
  RvDbProfileView decreasing, equated;
  decreasing.setAlignmentId(addAlignment(1000.0, {AcGePoint2d(0, 0), AcGePoint2d(300, 0)},
                                         [](RvDbAlignment& a) { a.setStationOrder(RvSt::kStationOrderDecreasing); }));
  equated.setAlignmentId(addAlignment(0.0, {AcGePoint2d(0, 0), AcGePoint2d(500, 0)}, [](RvDbAlignment& a) {
    a.setUseEquations(true);
    RvStStationEquation::Value record(150.0, 230.0);
    record.startNumber = 1;
    record.endNumber = 2;
    a.equations()[RvSt::kStationDigit2].append(record);
  }));
  ASSERT_EQ(RvMtProfile::openAlignmentView(&decreasing), 1);
  EXPECT_EQ(RvMtProfile::stationToStringView(150.0, nullptr), CString(u"8+50.00"));
  RvMtProfile::closeAlignmentView();
  ASSERT_EQ(RvMtProfile::openAlignmentView(&equated), 1);
  EXPECT_EQ(RvMtProfile::stationToStringView(175.0, nullptr), CString(u"1+25.00"));
  EXPECT_EQ(RvMtProfile::stationToStringView(300.0, nullptr), CString(u"2+70.00"));
}

// The profile texts go through the profile slot, or through the view slot while it is empty; the band
// texts through the horizontal-geometry slot.
TEST_F(DrawingContextTest, ProfileAndBandTextsTakeTheirSlotsAlignment) {
  const AcDbObjectId view1000 = standIn();
  const AcDbObjectId profile5000 = addAlignment(5000.0, {AcGePoint2d(0, 0), AcGePoint2d(300, 0)});
  RvDbProfileView view;
  view.setAlignmentId(view1000);
  ASSERT_EQ(RvMtProfile::openAlignmentView(&view), 1);
  EXPECT_EQ(RvMtProfile::stationToStringProfile(150.0, nullptr), CString(u"11+50.00"));
  ASSERT_EQ(OpenDrawingContext::holdProfileAlignment(profile5000), 1);
  EXPECT_EQ(RvMtProfile::stationToStringProfile(150.0, nullptr), CString(u"51+50.00"));
  EXPECT_EQ(RvMtProfile::stationToStringView(150.0, nullptr), CString(u"11+50.00"));
  RvMtProfile::closeAlignmentProfile();
  EXPECT_TRUE(isClosed(profile5000));
  RvDbAlignment* band = nullptr;
  ASSERT_EQ(acdbOpenObject(band, profile5000, AcDb::kForRead), Acad::eOk);
  RvMtProfile::openAlignmentBandHG(band);
  EXPECT_EQ(RvMtProfile::stationToStringBandHG(20.0, nullptr), CString(u"50+20.00"));
}
