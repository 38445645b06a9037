// The picture of what the corridor styles draw: each base marker type with its square and circle, the
// host point and block forms, the base line, a link and a hatched shape, written as corridor-styles.svg
// and read back from the SVG document at 10 pixels per drawing unit against the numbers worked by hand.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "../CorridorTestSupport.h"
#include "RvDbCorridorAssemblyStyle.h"
#include "RvDbCorridorLinkStyle.h"
#include "RvDbCorridorShapeStyle.h"
#include "RvDbSectionView.h"
#include "RvDbSettingsCorridor.h"
#include "dbents.h"
#include "dbsymtb.h"
#include "gisvg.h"

namespace {

class PictureAssemblyStyle : public RvDbCorridorAssemblyStyle {
public:
  bool pointWithLine(AcGiWorldDraw* d, const AcGePoint2d& p) const { return drawPointWithLine(d, nullptr, p, 0, 1); }
  bool marker(AcGiWorldDraw* d, const AcGePoint3d& p, double angle) const {
    return RvCrMarkerStyle::drawMarker(p, angle, d);
  }
};

std::string pictureColour(Adesk::UInt16 index) {
  Adesk::UInt8 r = 0, g = 0, b = 0;
  EXPECT_TRUE(rvgiPaletteRgb(index, r, g, b));
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", r, g, b);
  return text;
}

// The picture's pixels back in drawing units: x from the left of the extents, y from their top.
struct PictureFrame {
  double minX, maxY, perUnit, margin;
  AcGePoint2d drawing(double px, double py) const {
    return AcGePoint2d(minX + (px - margin) / perUnit, maxY - (py - margin) / perUnit);
  }
};

std::vector<std::vector<AcGePoint2d>> pictureStrokes(const std::string& svg, const std::string& colour,
                                                     const PictureFrame& frame) {
  std::vector<std::vector<AcGePoint2d>> strokes;
  const std::regex polyline("<polyline points=\"([^\"]*)\"[^>]*stroke=\"" + colour + "\"");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), polyline); it != std::sregex_iterator(); ++it) {
    std::vector<AcGePoint2d> points;
    const std::string list = (*it)[1];
    const std::regex pair("(-?[0-9.]+),(-?[0-9.]+)");
    for (auto p = std::sregex_iterator(list.begin(), list.end(), pair); p != std::sregex_iterator(); ++p)
      points.push_back(frame.drawing(std::stod((*p)[1]), std::stod((*p)[2])));
    strokes.push_back(points);
  }
  return strokes;
}

// Radii (drawing units) of the circles of a colour.
std::vector<double> pictureCircles(const std::string& svg, const std::string& colour, const PictureFrame& frame) {
  std::vector<double> radii;
  const std::regex circle("<circle cx=\"[^\"]*\" cy=\"[^\"]*\" r=\"([0-9.]+)\"[^>]*stroke=\"" + colour + "\"");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), circle); it != std::sregex_iterator(); ++it)
    radii.push_back(std::stod((*it)[1]) / frame.perUnit);
  return radii;
}

void expectNear(const AcGePoint2d& p, double x, double y) {
  // The picture writes its coordinates to a few decimals of a pixel.
  EXPECT_NEAR(p.x, x, 2e-3);
  EXPECT_NEAR(p.y, y, 2e-3);
}

class CorridorStylePicture : public rvcrtest::CorridorDrawingTest {};

TEST_F(CorridorStylePicture, MarkersLinkAndShape) {
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  AcGiWorldDraw* draw = context.worldDraw();
  AcGiSubEntityTraits& traits = draw->subEntityTraits();

  PictureAssemblyStyle style;
  style.setMarkerSizeType(RvCr::kSizeDrawingUnits);
  ASSERT_TRUE(style.setMarkerSize(0.8));
  style.setAdditionalMarkerType(RvCr::kAdditionalSquare | RvCr::kAdditionalCircle);
  // Every base marker type drawn: colour 1 the dot at (0, 5), 2 the upright cross at (10, 5), 3 the
  // diagonal cross at 30 degrees at (20, 5), 4 the stroke at (30, 5).
  const RvCr::MarkerType types[] = {RvCr::kMarkerDot, RvCr::kMarkerCross, RvCr::kMarkerDiagonalCross,
                                    RvCr::kMarkerStroke};
  for (int i = 0; i < 4; ++i) {
    style.setMarkerType(types[i]);
    traits.setColor(static_cast<Adesk::UInt16>(i + 1));
    ASSERT_TRUE(style.marker(draw, AcGePoint3d(10.0 * i, 5, 0), i == 2 ? 3.141592653589793 / 6 : 0.0));
  }
  // The host point (colour 5) at (40, 5) and the block (colour 6) at (50, 5), scaled (2, 3) by size type 3.
  style.setMarkerForm(RvCr::kFormPoint);
  traits.setColor(5);
  ASSERT_TRUE(style.marker(draw, AcGePoint3d(40, 5, 0), 0.0));
  AcDbBlockTable* table = nullptr;
  ASSERT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  auto* record = new AcDbBlockTableRecord;
  record->setName(u"Знак");
  AcDbObjectId blockId;
  ASSERT_EQ(table->add(blockId, record), Acad::eOk);
  table->close();
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
  line->setColorIndex(0);  // by block
  ASSERT_EQ(record->appendAcDbEntity(line), Acad::eOk);
  line->close();
  record->close();
  style.setMarkerForm(RvCr::kFormBlock);
  ASSERT_TRUE(style.setMarkerBlock(blockId));
  style.setMarkerSizeType(RvCr::kSizeScaled);
  style.setMarkerScale(2, 3, 1);
  traits.setColor(6);
  ASSERT_TRUE(style.marker(draw, AcGePoint3d(50, 5, 0), 0.0));
  // The base line of a base point at (60, 5): colour 1 of its component, 3.2 long.
  style.setMarkerForm(RvCr::kFormDrawn);
  style.setMarkerSizeType(RvCr::kSizeDrawingUnits);
  style.setMarkerType(RvCr::kMarkerNone);
  style.setAdditionalMarkerType(0);
  ASSERT_TRUE(style.pointWithLine(draw, AcGePoint2d(60, 5)));

  // A link (colour 3 of its component) and a shape hatched with ANSI31 (colour 4) in a view of
  // horizontal scale 2.5 with hatch scale type 1.
  RvDbSectionView view;
  ASSERT_TRUE(view.setScale(2.5, 4.0));
  RvDbSettingsCorridor settings;
  settings.setScaleTypeHatch(RvCr::kScaleHorizontal);
  RvDbCorridorLinkStyle link;
  RvCmColor colour;
  colour.setColorIndex(3);
  link.display2dView3d()->setColor(colour);
  link.display2dView3d()->setSubEntityTraits(traits, nullptr);
  link.drawLink(draw, AcGePoint3d(0, -5, 0), AcGePoint3d(20, -5, 0), &view, &settings);
  RvDbCorridorShapeStyle shape;
  colour.setColorIndex(4);
  for (RvRsDisplayStyle* d : {shape.displayStyle2dAt(0), shape.displayStyle2dAt(1)}) {
    d->setColor(colour);
    d->setVisible(true);
  }
  shape.displayHatchStyle2dAt(0)->setHatchName(u"ANSI31");
  const AcArray<AcGePoint3d> square({AcGePoint3d(30, -30, 0), AcGePoint3d(60, -30, 0), AcGePoint3d(60, 0, 0),
                                     AcGePoint3d(30, 0, 0), AcGePoint3d(30, -30, 0)});
  shape.drawShape(draw, nullptr, square, &view, &settings);

  RvGiSvgOptions options;
  options.pixelsPerUnit = 10.0;
  EXPECT_TRUE(rvgiWriteSvg(list, u"corridor-styles.svg", options));
  const std::string svg = rvgiToSvg(list, options);
  AcGePoint3d low, high;
  ASSERT_TRUE(list.extents(low, high));
  const PictureFrame frame{low.x, high.y, options.pixelsPerUnit, options.margin};

  // The upright cross (10.8, 5)-(9.2, 5) and (10, 5.8)-(10, 4.2); its square 0.8 wide; circles of 0.4.
  const auto upright = pictureStrokes(svg, pictureColour(2), frame);
  ASSERT_GE(upright.size(), 3u);
  expectNear(upright[0][0], 10.8, 5);
  expectNear(upright[0][1], 9.2, 5);
  expectNear(upright[1][0], 10, 5.8);
  expectNear(upright[1][1], 10, 4.2);
  ASSERT_EQ(upright[2].size(), 5u);
  EXPECT_NEAR(upright[2][2].x - upright[2][0].x, 0.8, 2e-3);
  for (Adesk::UInt16 c = 1; c <= 4; ++c) {
    const std::vector<double> radii = pictureCircles(svg, pictureColour(c), frame);
    ASSERT_EQ(radii.size(), 1u) << c;
    EXPECT_NEAR(radii[0], 0.4, 2e-3);
  }
  // The diagonal cross at 30 degrees ends at (20, 5) + 0.8 (cos 75, sin 75).
  const auto diagonal = pictureStrokes(svg, pictureColour(3), frame);
  ASSERT_GE(diagonal.size(), 1u);
  expectNear(diagonal[0][0], 20.207055, 5.772741);
  // The stroke runs 0.4 up.
  const auto stroke = pictureStrokes(svg, pictureColour(4), frame);
  ASSERT_GE(stroke.size(), 1u);
  expectNear(stroke[0][1], 30, 5.4);
  // The block's line from (50, 5) to (52, 8).
  const auto block = pictureStrokes(svg, pictureColour(6), frame);
  ASSERT_EQ(block.size(), 1u);
  expectNear(block[0][0], 50, 5);
  expectNear(block[0][1], 52, 8);
  // The base line of the point at (60, 5), 3.2 long.
  const auto base = pictureStrokes(svg, pictureColour(1), frame);
  ASSERT_GE(base.size(), 2u);
  expectNear(base.back()[0], 60, 6.6);
  expectNear(base.back()[1], 60, 3.4);
  // The link, and the hatch lines 3.175 * 2.5 apart across their 45 degrees inside the border.
  const auto green = pictureStrokes(svg, pictureColour(3), frame);
  expectNear(green.back()[0], 0, -5);
  expectNear(green.back()[1], 20, -5);
  const auto blue = pictureStrokes(svg, pictureColour(4), frame);
  std::vector<double> across;
  for (const auto& s : blue)
    if (s.size() == 2 && s[0].x >= 30 - 1e-3 && s[0].y <= 1e-3) across.push_back((s[0].y - s[0].x) / std::sqrt(2.0));
  std::sort(across.begin(), across.end());
  ASSERT_GE(across.size(), 3u);
  EXPECT_NEAR(across[1] - across[0], 3.175 * 2.5, 5e-3);
}

}  // namespace
