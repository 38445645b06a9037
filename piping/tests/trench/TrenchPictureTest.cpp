// Pictures of a ditch's top outline and of trench cross-sections as SVG documents, read back point by
// point: at 100 pixels a unit every vertex stands where its coordinates put it, and the areas the
// pictures enclose are those of the sections. The outline of a trench leaves out the part of a segment
// inside a ditch over its end. The pictures are written beside the test program as
// trench-ditch-outline.svg, trench-sections.svg and trench-outline.svg.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "TrenchTestSupport.h"
#include "gemat3d.h"
#include "girecord.h"
#include "gisvg.h"

namespace {

using rvnttrenchtest::layPipe;

constexpr double kPicturePixels = 100.0;
constexpr double kPictureMargin = 10.0;

RvGiSvgOptions trenchPictureOptions() {
  RvGiSvgOptions options;
  options.pixelsPerUnit = kPicturePixels;
  options.margin = kPictureMargin;
  return options;
}

// The vertices of every polyline of an SVG document, in drawing units again: the picture's x grows from
// the drawing's least x, its y downwards from the drawing's greatest y.
std::vector<std::vector<AcGePoint2d>> svgPolylines(const std::string& svg, double minX, double maxY) {
  std::vector<std::vector<AcGePoint2d>> polylines;
  const std::string key = "<polyline points=\"";
  for (size_t at = svg.find(key); at != std::string::npos; at = svg.find(key, at + 1)) {
    const size_t from = at + key.size(), to = svg.find('"', from);
    const std::string list = svg.substr(from, to - from);
    std::vector<AcGePoint2d> points;
    const char* p = list.c_str();
    while (*p != '\0') {
      char* end = nullptr;
      const double x = std::strtod(p, &end);
      const double y = std::strtod(end + 1, &end);
      points.emplace_back(minX + (x - kPictureMargin) / kPicturePixels, maxY - (y - kPictureMargin) / kPicturePixels);
      p = *end == ' ' ? end + 1 : end;
    }
    polylines.push_back(points);
  }
  return polylines;
}

double enclosedArea(const std::vector<AcGePoint2d>& points) {
  double sum = 0.0;
  for (size_t i = 0; i + 1 < points.size(); ++i) sum += points[i].x * points[i + 1].y - points[i + 1].x * points[i].y;
  return std::fabs(sum) / 2.0;
}

// Draws the section outline held by the segment at one end, moved along x.
void drawSection(const RvRsNetTrenchSegment& segment, bool atEnd, double shift, AcGiWorldDraw* draw) {
  AcArray<void*> contours;
  if (atEnd) {
    segment.getEndSectionContours(contours);
  } else {
    segment.getStartSectionContours(contours);
  }
  std::unique_ptr<AcDbPolyline> outline(static_cast<AcDbPolyline*>(contours[0]));
  outline->transformBy(AcGeMatrix3d::translation(AcGeVector3d(shift, 0, 0)));
  draw->geometry().draw(outline.get());
}

TEST(TrenchPicture, DitchOutline) {
  RvDbNetTrench trench;
  RvRsNetTrenchDitch* ditch = rvnttrenchtest::roundDitch(trench);
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  ditch->subWorldDraw(context.worldDraw());
  const std::string svg = rvgiToSvg(list, trenchPictureOptions());
  EXPECT_TRUE(rvgiWriteSvg(list, u"trench-ditch-outline.svg", trenchPictureOptions()));
  // 4.2 units a side: 420 pixels and the margins.
  EXPECT_NE(svg.find("width=\"440\" height=\"440\""), std::string::npos) << svg;
  const auto polylines = svgPolylines(svg, 97.9, 52.1);
  ASSERT_EQ(polylines.size(), 1u) << svg;
  rvnttrenchtest::expectOutline(polylines[0], {{97.9, 47.9}, {97.9, 52.1}, {102.1, 52.1}, {102.1, 47.9}, {97.9, 47.9}},
                                1e-4);
  EXPECT_NEAR(enclosedArea(polylines[0]), 4.2 * 4.2, 1e-3);
}

TEST(TrenchPicture, Sections) {
  // The start and end sections of one pipe from z 8 to z 7 under ground 10, and beside them the section of
  // two pipes at 8 and 8.6.
  RvDbNetTrench trench;
  RvRsNetTrenchSegment* one = trench.createNewSegment();
  layPipe(*one, 0.5, 0.15, AcGePoint3d(0, 0, 8), AcGePoint3d(10, 0, 7), 10.0);
  one->calculate();
  RvRsNetTrenchSegment* two = trench.createNewSegment();
  layPipe(*two, 0.5, 0.15, AcGePoint3d(0, 0, 8), AcGePoint3d(10, 0, 8), 10.0);
  layPipe(*two, 0.3, 0.2, AcGePoint3d(0, 0.6, 8.6), AcGePoint3d(10, 0.6, 8.6), 10.0);
  two->calculate();

  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  drawSection(*one, false, 0.0, context.worldDraw());
  drawSection(*one, true, 5.0, context.worldDraw());
  drawSection(*two, false, 10.0, context.worldDraw());
  const std::string svg = rvgiToSvg(list, trenchPictureOptions());
  EXPECT_TRUE(rvgiWriteSvg(list, u"trench-sections.svg", trenchPictureOptions()));
  // From x -1.4 to 11.65 and y 7 to 10.
  const auto polylines = svgPolylines(svg, -1.4, 10.0);
  ASSERT_EQ(polylines.size(), 3u) << svg;
  rvnttrenchtest::expectOutline(polylines[0], {{-1.4, 10}, {-0.4, 8}, {0.4, 8}, {1.4, 10}, {-1.4, 10}}, 1e-4);
  rvnttrenchtest::expectOutline(polylines[1], {{3.1, 10}, {4.6, 7}, {5.4, 7}, {6.9, 10}, {3.1, 10}}, 1e-4);
  rvnttrenchtest::expectOutline(
      polylines[2], {{8.6, 10}, {9.6, 8}, {10.4, 8}, {10.7, 8.6}, {10.95, 8.6}, {11.65, 10}, {8.6, 10}}, 1e-4);
  EXPECT_NEAR(enclosedArea(polylines[0]), 3.6, 1e-3);
  EXPECT_NEAR(enclosedArea(polylines[1]), 6.9, 1e-3);
  EXPECT_NEAR(enclosedArea(polylines[2]), 3.95, 1e-3);
}

TEST(TrenchPicture, OutlineOfASegmentUnderADitch) {
  // A segment along x from 0 to 20, 1.4 to each side, and a ditch of 4.2 a side at its end (20, 0):
  // the segment's end edge and the last 2.1 of its sides lie inside the ditch and are not drawn.
  RvDbNetTrench trench;
  rvnttrenchtest::straightSegment(trench, AcGePoint3d(0, 0, 8), AcGePoint3d(20, 0, 8));
  rvnttrenchtest::roundDitch(trench)->setShaftPosition(AcGePoint3d(20, 0, 8));
  trench.updateDrawingEntities();
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  context.draw(&trench);
  const std::string svg = rvgiToSvg(list, trenchPictureOptions());
  EXPECT_TRUE(rvgiWriteSvg(list, u"trench-outline.svg", trenchPictureOptions()));
  // From x 0 to 22.1 and y -2.1 to 2.1: 2210 by 420 pixels and the margins.
  EXPECT_NE(svg.find("width=\"2230\" height=\"440\""), std::string::npos) << svg;
  auto polylines = svgPolylines(svg, 0.0, 2.1);
  ASSERT_EQ(polylines.size(), 3u) << svg;
  rvnttrenchtest::expectOutline(polylines[0], {{17.9, -2.1}, {17.9, 2.1}, {22.1, 2.1}, {22.1, -2.1}, {17.9, -2.1}},
                                1e-4);
  // The segment's two pieces, each from its end at the ditch's wall (x 17.9) or from (0, 1.4).
  std::vector<std::vector<AcGePoint2d>> pieces(polylines.begin() + 1, polylines.end());
  for (auto& piece : pieces)
    if (piece.front().x > piece.back().x) std::reverse(piece.begin(), piece.end());
  std::sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) { return a.size() < b.size(); });
  rvnttrenchtest::expectOutline(pieces[0], {{0, 1.4}, {17.9, 1.4}}, 1e-4);
  rvnttrenchtest::expectOutline(pieces[1], {{0, 1.4}, {0, -1.4}, {17.9, -1.4}}, 1e-4);
  for (const auto& piece : pieces)
    for (const AcGePoint2d& point : piece) EXPECT_LE(point.x, 17.9 + 1e-4);
}

}  // namespace
