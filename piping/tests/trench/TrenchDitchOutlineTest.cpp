// The ditch's top outline on the plan (turned by its direction), the point tests, its own drawing and the
// 3D preview of the shaft and the pit with their dimensions, entity by entity.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../PipingTestSupport.h"
#include "TrenchTestSupport.h"
#include "dbents.h"
#include "dbmtext.h"
#include "girecord.h"

namespace {

using Ditch = RvRsNetTrenchDitch;
using rvnttrenchtest::expectOutline;
using rvnttrenchtest::outlinePoints;

using PreviewList = rvnttest::OwnedEntities;
using rvnttrenchtest::roundDitch;

void expectLine(const AcDbEntity* entity, const AcGePoint3d& from, const AcGePoint3d& to) {
  const auto* line = AcDbLine::cast(entity);
  ASSERT_NE(line, nullptr);
  const AcGeTol tol(1e-9, 1e-9);
  EXPECT_TRUE(line->startPoint().isEqualTo(from, tol))
      << line->startPoint().x << " " << line->startPoint().y << " " << line->startPoint().z;
  EXPECT_TRUE(line->endPoint().isEqualTo(to, tol))
      << line->endPoint().x << " " << line->endPoint().y << " " << line->endPoint().z;
}

// A dimension of seven lines and a text from `first`: the extension lines, the dimension line, the
// arrows at the measured points p and q (each opening back along the dimension line), and the text.
void expectDimension(const PreviewList& preview, int first, const AcGePoint3d& p, const AcGePoint3d& q,
                     const AcGePoint3d& textAt, const char16_t* text, AcDbMText::AttachmentPoint attachment) {
  SCOPED_TRACE(first);
  for (int k = 0; k < 7; ++k) ASSERT_NE(AcDbLine::cast(preview.at(first + k)), nullptr) << k;
  const auto* line = AcDbLine::cast(preview.at(first + 2));
  const AcGeVector3d along = (q - p).normal();
  // The dimension line runs through both measured points.
  EXPECT_NEAR((line->endPoint() - line->startPoint()).normal().crossProduct(along).length(), 0.0, 1e-12);
  for (int arrow = 0; arrow < 2; ++arrow) {
    const AcGePoint3d& tip = arrow == 0 ? p : q;
    const AcGeVector3d inwards = arrow == 0 ? along : -along;
    for (int stroke = 0; stroke < 2; ++stroke) {
      const auto* s = AcDbLine::cast(preview.at(first + 3 + 2 * arrow + stroke));
      EXPECT_TRUE(s->startPoint().isEqualTo(tip, AcGeTol(1e-12, 1e-12)));
      const AcGeVector3d leg = s->endPoint() - tip;
      EXPECT_NEAR(leg.length(), 0.05, 1e-12);
      EXPECT_NEAR(leg.dotProduct(inwards), 0.05 * std::cos(3.14159265358979323846 / 6.0), 1e-12);
    }
  }
  const auto* mtext = AcDbMText::cast(preview.at(first + 7));
  ASSERT_NE(mtext, nullptr);
  EXPECT_TRUE(mtext->location().isEqualTo(textAt, AcGeTol(1e-9, 1e-9)));
  EXPECT_EQ(std::u16string(mtext->contentsConst()), std::u16string(text));
  EXPECT_EQ(mtext->textHeight(), 0.1);
  EXPECT_EQ(mtext->attachment(), attachment);
}

TEST(TrenchDitchOutline, TopOutlineTurnsWithTheDirection) {
  RvDbNetTrench trench;
  Ditch* ditch = roundDitch(trench);
  // The top is 1 + 2 x 0.5 + 2 x 2.2 / 2 = 4.2 on each side.
  std::unique_ptr<AcDbPolyline> outline(ditch->upContour());
  expectOutline(outlinePoints(*outline), {{97.9, 47.9}, {97.9, 52.1}, {102.1, 52.1}, {102.1, 47.9}, {97.9, 47.9}});
  EXPECT_FALSE(outline->isClosed());
  EXPECT_EQ(outline->elevation(), 0.0);

  // A rectangular shaft 2 by 1 turned by 90 degrees: 4 by 3 before, 3 by 4 after.
  Ditch* box = trench.createNewDitch();
  box->setShaftA(2.0);
  box->setShaftB(1.0);
  box->setShaftHeight(1.0);
  box->setGrade(1.0);
  box->setDirection(AcGeVector2d(0, 1));
  outline.reset(box->upContour());
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (const AcGePoint2d& p : outlinePoints(*outline)) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  EXPECT_NEAR(minX, -1.5, 1e-12);
  EXPECT_NEAR(maxX, 1.5, 1e-12);
  EXPECT_NEAR(minY, -2.0, 1e-12);
  EXPECT_NEAR(maxY, 2.0, 1e-12);
}

TEST(TrenchDitchOutline, PointTests) {
  RvDbNetTrench trench;
  Ditch* ditch = roundDitch(trench);
  // 0.05 outside the right side, at any height.
  const AcGePoint3d outside(102.15, 50, 30);
  EXPECT_EQ(trench.ditchByPoint(outside, 0.0), nullptr);
  EXPECT_EQ(trench.ditchByPoint(outside, 0.1), ditch);
  EXPECT_EQ(trench.ditchByPoint(AcGePoint3d(100, 50, 0), 0.0), ditch);
  EXPECT_EQ(trench.ditchByPoint(AcGePoint3d(102.1, 50, 0), 0.0), ditch);  // on the outline
  EXPECT_EQ(trench.ditchByPoint(AcGePoint3d(103, 50, 0), 0.5), nullptr);

  AcDbPolyline square;
  square.addVertexAt(0, AcGePoint2d(0, 0));
  square.addVertexAt(1, AcGePoint2d(0, 2));
  square.addVertexAt(2, AcGePoint2d(2, 2));
  square.addVertexAt(3, AcGePoint2d(2, 0));
  square.setClosed(true);
  using rvnttrenchtest::DitchGeometryAccess;
  EXPECT_EQ(DitchGeometryAccess::inside(*ditch, square, AcGePoint3d(2, 1, 0)), 1);
  EXPECT_EQ(DitchGeometryAccess::inside(*ditch, square, AcGePoint3d(0.5, 1.5, 0)), 1);
  EXPECT_EQ(DitchGeometryAccess::inside(*ditch, square, AcGePoint3d(3, 1, 0)), 0);
  EXPECT_EQ(DitchGeometryAccess::inside(*ditch, square, AcGePoint3d(-1, 0.5, 0)), 0);
}

TEST(TrenchDitchOutline, OwnDrawingIsTheTopOutline) {
  RvDbNetTrench trench;
  Ditch* ditch = roundDitch(trench);
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  EXPECT_TRUE(ditch->subWorldDraw(context.worldDraw()));
  ASSERT_EQ(list.size(), 1u);
  ASSERT_EQ(list[0].points.size(), 5u);
  EXPECT_TRUE(list[0].points[2].isEqualTo(AcGePoint3d(102.1, 52.1, 0), AcGeTol(1e-9, 1e-9)));
}

TEST(TrenchDitchOutline, RoundShaftPreviewEntityByEntity) {
  RvDbNetTrench trench;
  Ditch* ditch = roundDitch(trench);
  ditch->setSandBaseHeight(0.0);
  ditch->setWorkZone(0.0);
  PreviewList preview;
  ditch->getPreviewEntities(preview.list);
  // 2 circles, 32 generator lines, 2 pit outlines, 4 wall edges, 6 dimensions of 8.
  ASSERT_EQ(preview.list.length(), 88);
  const auto* bottom = AcDbCircle::cast(preview.at(0));
  const auto* top = AcDbCircle::cast(preview.at(1));
  ASSERT_NE(bottom, nullptr);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(bottom->center(), AcGePoint3d(0, 0, 0));
  EXPECT_EQ(top->center(), AcGePoint3d(0, 0, 2));
  EXPECT_EQ(top->radius(), 0.5);
  for (int k = 0; k < 32; ++k) {
    const double p = 0.2 * k;
    expectLine(preview.at(2 + k), AcGePoint3d(0.5 * std::cos(p), 0.5 * std::sin(p), 0),
               AcGePoint3d(0.5 * std::cos(p), 0.5 * std::sin(p), 2));
  }
  // Bottom 1 by 1 at 0, top 1 + 2 = 3 by 3 at 2.
  const auto* pitBottom = AcDbPolyline::cast(preview.at(34));
  const auto* pitTop = AcDbPolyline::cast(preview.at(35));
  ASSERT_NE(pitBottom, nullptr);
  ASSERT_NE(pitTop, nullptr);
  EXPECT_TRUE(pitBottom->isClosed());
  expectOutline(outlinePoints(*pitBottom), {{-0.5, -0.5}, {-0.5, 0.5}, {0.5, 0.5}, {0.5, -0.5}});
  expectOutline(outlinePoints(*pitTop), {{-1.5, -1.5}, {-1.5, 1.5}, {1.5, 1.5}, {1.5, -1.5}});
  EXPECT_EQ(pitTop->elevation(), 2.0);
  expectLine(preview.at(36), AcGePoint3d(-0.5, -0.5, 0), AcGePoint3d(-1.5, -1.5, 2));
  expectLine(preview.at(38), AcGePoint3d(0.5, 0.5, 0), AcGePoint3d(1.5, 1.5, 2));

  // The total depth on the left, the shaft height on the right, the bottom width and length, the top
  // width and length.
  expectDimension(preview, 40, {-2, 0, 0}, {-2, 0, 2}, {-2, 0, 1}, u"2.00м", AcDbMText::kBottomCenter);
  expectLine(preview.at(40), AcGePoint3d(-0.5, 0, 0), AcGePoint3d(-2.1, 0, 0));
  expectLine(preview.at(41), AcGePoint3d(-1.5, 0, 2), AcGePoint3d(-2.1, 0, 2));
  expectDimension(preview, 48, {2, 0, 0}, {2, 0, 2}, {2, 0, 1}, u"2.00м", AcDbMText::kTopCenter);
  expectLine(preview.at(48), AcGePoint3d(0.5, 0, 0), AcGePoint3d(2.1, 0, 0));
  expectDimension(preview, 56, {-1, 0.5, 0}, {-1, -0.5, 0}, {-1, 0, 0}, u"1.00м", AcDbMText::kBottomRight);
  expectDimension(preview, 64, {-0.5, -1, 0}, {0.5, -1, 0}, {0, -1, 0}, u"1.00м", AcDbMText::kBottomCenter);
  expectDimension(preview, 72, {2, 1.5, 2}, {2, -1.5, 2}, {2, 0, 2}, u"3.00м", AcDbMText::kBottomRight);
  expectDimension(preview, 80, {-1.5, 2, 2}, {1.5, 2, 2}, {0, 2, 2}, u"3.00м", AcDbMText::kBottomCenter);
  expectLine(preview.at(80), AcGePoint3d(-1.5, 1.5, 2), AcGePoint3d(-1.5, 2.1, 2));
  const auto* depthText = AcDbMText::cast(preview.at(47));
  EXPECT_TRUE(depthText->normal().isEqualTo(-AcGeVector3d::kYAxis));
  EXPECT_TRUE(depthText->direction().isEqualTo(AcGeVector3d::kZAxis));
}

TEST(TrenchDitchOutline, RectangularShaftPreviewWithSandAndWorkZone) {
  RvDbNetTrench trench;
  Ditch* ditch = trench.createNewDitch();
  ditch->setShaftA(2.0);
  ditch->setShaftB(1.0);
  ditch->setShaftHeight(2.0);
  ditch->setSandBaseHeight(0.2);
  ditch->setWorkZone(0.5);
  ditch->setGrade(2.0);
  PreviewList preview;
  ditch->getPreviewEntities(preview.list);
  // 2 rectangles, 20 generator lines, 2 pit outlines, 4 wall edges, 8 dimensions of 8.
  ASSERT_EQ(preview.list.length(), 92);
  ASSERT_NE(AcDbPolyline::cast(preview.at(0)), nullptr);
  EXPECT_EQ(AcDbPolyline::cast(preview.at(1))->elevation(), 2.0);
  expectLine(preview.at(2), AcGePoint3d(-1, -0.5, 0), AcGePoint3d(-1, -0.5, 2));
  // Parameter 3.8: four fifths along the closing side from (1, -0.5) back to (-1, -0.5).
  expectLine(preview.at(21), AcGePoint3d(-0.6, -0.5, 0), AcGePoint3d(-0.6, -0.5, 2));
  // bx 1.5, by 1, tx 5.2, ty 4.2.
  EXPECT_EQ(AcDbPolyline::cast(preview.at(22))->elevation(), -0.2);
  expectDimension(preview, 28, {-3.1, 0, -0.2}, {-3.1, 0, 2}, {-3.1, 0, 0.9}, u"2.20м", AcDbMText::kBottomCenter);
  expectDimension(preview, 36, {3.1, 0, 0}, {3.1, 0, 2}, {3.1, 0, 1}, u"2.00м", AcDbMText::kTopCenter);
  expectDimension(preview, 44, {3.1, 0, -0.2}, {3.1, 0, 0}, {3.1, 0, -0.3}, u"0.20м", AcDbMText::kTopRight);
  expectLine(preview.at(44), AcGePoint3d(1.5, 0, -0.2), AcGePoint3d(3.2, 0, -0.2));
  expectLine(preview.at(45), AcGePoint3d(1, 0, 0), AcGePoint3d(3.2, 0, 0));
  expectLine(preview.at(46), AcGePoint3d(3.1, 0, -0.7), AcGePoint3d(3.1, 0, 0));
  expectDimension(preview, 52, {-2, 1, -0.2}, {-2, -1, -0.2}, {-2, 0, -0.2}, u"2.00м", AcDbMText::kBottomRight);
  expectDimension(preview, 60, {-1.5, -1.5, -0.2}, {1.5, -1.5, -0.2}, {0, -1.5, -0.2}, u"3.00м",
                  AcDbMText::kBottomCenter);
  expectDimension(preview, 68, {3.1, 2.1, 2}, {3.1, -2.1, 2}, {3.1, 0, 2}, u"4.20м", AcDbMText::kBottomRight);
  expectDimension(preview, 76, {-2.6, 2.6, 2}, {2.6, 2.6, 2}, {0, 2.6, 2}, u"5.20м", AcDbMText::kBottomCenter);
  // The work zone from the foot of the wall to the side of the shaft, the line running on below.
  expectDimension(preview, 84, {2, -0.5, -0.2}, {2, -1, -0.2}, {2, -1.1, -0.2}, u"0.50м", AcDbMText::kBottomRight);
  expectLine(preview.at(84), AcGePoint3d(1.5, -0.5, -0.2), AcGePoint3d(2.1, -0.5, -0.2));
  expectLine(preview.at(86), AcGePoint3d(2, -0.5, -0.2), AcGePoint3d(2, -1.6, -0.2));
}

}  // namespace
