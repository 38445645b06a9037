// The alignment behind a profile view's link and a band record's link: answered when the id is an
// alignment of the drawing, nothing for an empty id, an object of another class or an erased one.
#include <gtest/gtest.h>

#include "../ProfileViewTestObjects.h"
#include "RvDbAlignment.h"
#include "RvDbProfileView.h"
#include "RvRsProfileViewBand.h"

namespace {
class ViewAlignmentLinkTest : public rvpfviewtest::ViewDrawingTest {
protected:
  AcDbObjectId straightAlignment() { return addAlignment(1000.0, {AcGePoint2d(0, 0), AcGePoint2d(300, 0)}); }
  AcDbObjectId erasedAlignment() {
    const AcDbObjectId id = straightAlignment();
    eraseObject(id);
    return id;
  }
};
}  // namespace

TEST_F(ViewAlignmentLinkTest, TheViewOpensItsAlignmentForTheCaller) {
  const AcDbObjectId id = straightAlignment();
  RvDbProfileView view;
  view.setAlignmentId(id);
  RvDbAlignment* alignment = view.alignment();
  ASSERT_NE(alignment, nullptr);
  EXPECT_EQ(alignment->objectId(), id);
  EXPECT_DOUBLE_EQ(alignment->startInternalStation(), 1000.0);
  alignment->close();
  // Closed by the caller, it opens for write again.
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
  object->close();
}

TEST_F(ViewAlignmentLinkTest, LinksThatAreNoAlignment) {
  const AcDbObjectId cases[] = {AcDbObjectId::kNull, idA(), idC(), erasedAlignment()};
  for (const AcDbObjectId& id : cases) {
    RvDbProfileView view;
    view.setAlignmentId(id);
    EXPECT_EQ(view.alignment(), nullptr);
    RvRsProfileViewBand band(RvRsProfileViewBand::kBandHorizontalGeometry);
    band.setAlignment(id);
    EXPECT_TRUE(band.alignment().isNull());
  }
  // A model space opened by nobody else: the failed class check closed what it opened.
  AcDbObject* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, idA(), AcDb::kForWrite), Acad::eOk);
  space->close();
}

TEST_F(ViewAlignmentLinkTest, TheBandAnswersItsAlignment) {
  const AcDbObjectId id = straightAlignment();
  RvRsProfileViewBand band(RvRsProfileViewBand::kBandHorizontalGeometry);
  band.setAlignment(id);
  EXPECT_EQ(band.alignment(), id);
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
  object->close();
}
