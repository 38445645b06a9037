// The profile module's drawing context: the alignment slots, station texts and fillet forwarders.
#include <gtest/gtest.h>

#include "../ProfileViewTestObjects.h"
#include "RvDbLabelSet.h"
#include "RvDbProfileView.h"
#include "RvGeFillet.h"
#include "RvMtProfile.h"
#include "RvStValue.h"
#include "gearc2d.h"
#include "rvstValueFactory.h"

namespace {
// The protected parts of the context, opened for the tests.
class OpenDrawingContext : public RvMtProfile {
public:
  using RvMtProfile::fillet_PVI_asymmetrical;
  using RvMtProfile::fillet_PVI_circular_radius;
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
  // An object of the drawing standing in for an alignment.
  AcDbObjectId standIn() {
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

// An alignment that does not open is a failure the caller handles, never the end of the program.
TEST_F(DrawingContextTest, AFailedOpenReturnsZero) {
  const AcDbObjectId gone = standIn();
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, gone, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(object->erase(), Acad::eOk);
  object->close();
  RvDbProfileView view;
  view.setAlignmentId(gone);
  EXPECT_EQ(RvMtProfile::openAlignmentView(&view), 0);
  EXPECT_EQ(RvMtProfile::alignmentView(), nullptr);
}

TEST_F(DrawingContextTest, HorizontalGeometrySlotTakesTheCallersObject) {
  const AcDbObjectId first = standIn(), second = standIn();
  AcDbObject* a = nullptr;
  AcDbObject* b = nullptr;
  ASSERT_EQ(acdbOpenObject(a, first, AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(acdbOpenObject(b, second, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(RvMtProfile::openAlignmentBandHG(a), 1);
  EXPECT_EQ(RvMtProfile::openAlignmentBandHG(b), 1);
  EXPECT_TRUE(isClosed(first));
  EXPECT_EQ(RvMtProfile::alignmentBandHG(), b);
  EXPECT_EQ(RvMtProfile::closeAlignmentBandHG(), 1);
  EXPECT_TRUE(isClosed(second));
  EXPECT_EQ(RvMtProfile::alignmentBandHG(), nullptr);
}

TEST_F(DrawingContextTest, StationTextsWithoutAnAlignment) {
  for (auto text : {&RvMtProfile::stationToStringView, &RvMtProfile::stationToStringProfile,
                    &RvMtProfile::stationToStringBandHG}) {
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
