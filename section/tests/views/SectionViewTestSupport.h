#pragma once
// Helpers of the section view tests: a drawing with an alignment, its sections root, one sample line
// across it at station 40 (10 m to the left, 20 m to the right) and two section sources, "Земля" and
// "Проект"; cross sections of them at the line; views of the line registered as a command registers
// them; a view style in the drawing.
#include "../SectionTestSupport.h"
#include "RvDbSectionView.h"
#include "RvDbSectionViewStyle.h"

#include <string>
#include <utility>
#include <vector>

namespace rvscviewtest {

// The SVG colour text of a palette colour.
std::string svgColour(Adesk::UInt16 index);
// The points of every polyline of an SVG picture drawn in the colour.
std::vector<std::vector<std::pair<double, double>>> svgStrokes(const std::string& svg, const std::string& colour);
// The model space of the drawing drawn as an SVG picture at one pixel per drawing unit.
std::string svgPictureOf(AcDbDatabase& drawing);

class ViewDrawingTest : public rvsctest::SectionDrawingTest {
protected:
  void SetUp() override;
  void TearDown() override;
  // A cross section of the ground (or of the design) at the line with the points (offset, elevation).
  AcDbObjectId addSection(const AcGePoint2dArray& points, bool design = false);
  // A view of the line at the position, in model space, made known to the line and its sections.
  AcDbObjectId addView(const AcGePoint3d& position = AcGePoint3d::kOrigin, const CString& name = CString());
  // A default view style in the drawing (the standard one of the branch's view node).
  AcDbObjectId addViewStyle();

  rvsctest::StyleBranch branch;
  AcDbObjectId alignmentId, rootId, lineId, groundId, designId;
};

}  // namespace rvscviewtest
