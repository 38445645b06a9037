// Exploding a view: the frame polyline, the labels and bands as host entities, the child objects.
#include <gtest/gtest.h>

#include "../ProfileViewTestObjects.h"
#include "RvDbProfileView.h"
#include "RvRsProfileViewBand.h"
#include "dbents.h"
#include "dbpl.h"

namespace {
class ProfileViewDrawExplodeTest : public rvpfviewtest::ViewDrawingTest {};
}  // namespace

TEST_F(ProfileViewDrawExplodeTest, FramePolylineClosesAtTheTopLeftCorner) {
  // Frame 0..2000 by 0..50 at scales 0.5 and 5 from (10, 20): corners 1000 by 250 away.
  RvDbProfileView view;
  view.setPosition(AcGePoint3d(10, 20, 0));
  AcArray<void*> entities;
  ASSERT_TRUE(view.model2d(entities));
  ASSERT_EQ(entities.length(), 1);
  auto* frame = static_cast<AcDbPolyline*>(entities[0]);
  ASSERT_EQ(frame->numVerts(), 5u);
  const AcGePoint2d expected[] = {{10, 270}, {1010, 270}, {1010, 20}, {10, 20}, {10, 270}};
  for (unsigned i = 0; i < 5; ++i) {
    AcGePoint2d p;
    frame->getPointAt(i, p);
    EXPECT_TRUE(p.isEqualTo(expected[i])) << i;
  }
  delete frame;
}

TEST_F(ProfileViewDrawExplodeTest, HidingBandsAndListingLabels) {
  const AcDbObjectId label = appendEntityTo(new AcDbLine(AcGePoint3d::kOrigin, AcGePoint3d(1, 0, 0)));
  RvDbProfileView view;
  view.labelSet().append(label);
  view.bandSet().bandBottomAppend(new RvRsProfileViewBand(RvRsProfileViewBand::kBandProfileData));
  AcArray<void*> entities;
  EXPECT_TRUE(view.modelLabels(entities, 1));
  // A band without a style draws nothing, and a host line is no label to generate.
  EXPECT_TRUE(entities.isEmpty());
  EXPECT_FALSE(view.bandSet().bandBottomAt(0)->visibility());
  AcDbObjectIdArray ids;
  EXPECT_TRUE(view.getChildObjects(11, ids));
  ASSERT_EQ(ids.length(), 1);
  EXPECT_EQ(ids[0], label);
  EXPECT_FALSE(view.getChildObjects(10, ids));
  EXPECT_TRUE(ids.isEmpty());
}
