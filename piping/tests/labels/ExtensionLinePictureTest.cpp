// Pictures of extension lines (extension-lines.svg): a shelf to the right and one to the left of the
// cross point, a vertical shelf running down, the diameter and degree signs, and a fixed frame turned by
// 30 degrees. The picture holds the leader and shelf of each, their texts and the signs' circles.
#include <gtest/gtest.h>

#include <cmath>

#include "../PipingTestSupport.h"
#include "RvDbExtensionLine.h"
#include "gemat3d.h"
#include "girecord.h"
#include "gisvg.h"

namespace {

TEST(ExtensionLinePicture, TheCasesInOnePicture) {
  rvnttest::registerClasses();
  RvDbExtensionLine right(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 5, 0), u"12+50", u"В1", false, u"Standard", true, 2.6,
                          1.0);
  RvDbExtensionLine left(AcGePoint3d(50, 0, 0), AcGePoint3d(40, 5, 0), u"12+50", u"В1", false, u"Standard", true, 2.6,
                         1.0);
  RvDbExtensionLine down(AcGePoint3d(60, 30, 0), AcGePoint3d(60, 20, 0), u"12+50", u"В1", true, u"Standard", true, 2.6,
                         1.0);
  RvDbExtensionLine signs(AcGePoint3d(0, 30, 0), AcGePoint3d(10, 35, 0), u"$25", u"90@", false, u"Standard", true, 2.6,
                          1.0);
  RvDbExtensionLine turned(AcGePoint3d(20, 40, 0), AcGePoint3d(30, 45, 0), u"12+50", u"", false, u"Standard", false,
                           2.6, 1.0);
  turned.transformBy(AcGeMatrix3d::rotation(M_PI / 6, AcGeVector3d::kZAxis, AcGePoint3d(20, 40, 0)));
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  for (RvDbExtensionLine* line : {&right, &left, &down, &signs, &turned}) EXPECT_TRUE(context.draw(line));
  int polylines = 0, texts = 0, circles = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    const RvGiPrimitive& primitive = list[i];
    polylines += primitive.kind == RvGiPrimitive::kPolyline ? 1 : 0;
    texts += primitive.kind == RvGiPrimitive::kText ? 1 : 0;
    circles += primitive.kind == RvGiPrimitive::kCircle ? 1 : 0;
  }
  // Five leaders with shelves and the diameter sign's stroke; nine texts; the two signs' circles.
  EXPECT_EQ(polylines, 6);
  EXPECT_EQ(texts, 9);
  EXPECT_EQ(circles, 2);
  EXPECT_TRUE(rvgiWriteSvg(list, u"extension-lines.svg"));
}

}  // namespace
