/*
 * Builds a small drawing for section view tests and turns what it draws into SVG text they can
 * search. SetUp puts in an alignment, a sample line and two sources and keeps their ids in the
 * fixture, where addSection and addView read them. The text from svgPictureOf can then go to
 * svgStrokes, with a colour from svgColour, to get the points of the matching polylines.
 */
#include "SectionViewTestSupport.h"

#include <cstdio>
#include <regex>

#include "dbapserv.h"
#include "girecord.h"
#include "gisvg.h"

#include "RvScExports.h"
#include "dbobjptr.h"

namespace rvscviewtest {

void ViewDrawingTest::SetUp() {
  SectionDrawingTest::SetUp();
  branch = rvsctest::addStyleBranch(db);
  // Fills rootId, which the line and both sources below are added with, so this call comes before
  // them.
  alignmentId = rvsctest::addAlignmentWithRoot(db, rvsctest::straightPlan(), &rootId);
  lineId = rvsctest::addLine(db, rootId, 40.0, 1.5707963267948966, 10.0, 20.0, u"ПК 0+40");
  groundId = rvsctest::addSource(db, u"Земля", RvSc::kSourceReliefSurface, rootId);
  designId = rvsctest::addSource(db, u"Проект", RvSc::kSourceDesignSection, rootId);
}

// Clears both callbacks, so one that a test has set does not stay for the next test.
void ViewDrawingTest::TearDown() {
  rvscSetRedSectionBoundFunc(nullptr);
  rvscSetSectionViewGetGeologySectionBorderFunc(nullptr);
  SectionDrawingTest::TearDown();
}

AcDbObjectId ViewDrawingTest::addSection(const AcGePoint2dArray& points, bool design) {
  return rvsctest::addSection(db, design ? designId : groundId, lineId, points);
}

AcDbObjectId ViewDrawingTest::addView(const AcGePoint3d& position, const CString& name) {
  auto* view = new RvDbSectionView;
  view->setPosition(position);
  view->setSampleLineId(lineId);
  if (!name.IsEmpty()) view->setName(name);
  const AcDbObjectId id = rvsctest::appendEntity(db, view);
  AcDbObjectPointer<RvDbSectionView> opened(id, AcDb::kForWrite);
  EXPECT_EQ(opened.openStatus(), Acad::eOk);
  // ASSERT_EQ cannot be used in a function that returns a value, so a failed open is reported
  // above and skipped here.
  if (opened.openStatus() == Acad::eOk) { EXPECT_TRUE(opened->updateReferences()); }
  return id;
}

AcDbObjectId ViewDrawingTest::addViewStyle() {
  AcDbObjectId id;
  auto* style = new RvDbSectionViewStyle;
  if (db.addAcDbObject(id, style) != Acad::eOk) {
    // The database did not take the style, so it is still ours to delete; once added, it is only
    // closed.
    delete style;
    return AcDbObjectId::kNull;
  }
  style->close();
  return id;
}

std::string svgColour(Adesk::UInt16 index) {
  Adesk::UInt8 r = 0, g = 0, b = 0;
  EXPECT_TRUE(rvgiPaletteRgb(index, r, g, b));
  // Seven characters and the terminating null: 255, 0, 16 gives "#ff0010".
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", r, g, b);
  return text;
}

std::vector<std::vector<std::pair<double, double>>> svgStrokes(const std::string& svg, const std::string& colour) {
  std::vector<std::vector<std::pair<double, double>>> strokes;
  const std::regex polyline("<polyline points=\"([^\"]*)\"[^>]*stroke=\"" + colour + "\"");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), polyline); it != std::sregex_iterator(); ++it) {
    std::vector<std::pair<double, double>> points;
    // A named copy, because the iterators below point into it.
    const std::string list = (*it)[1];
    const std::regex pair("(-?[0-9.]+),(-?[0-9.]+)");
    for (auto p = std::sregex_iterator(list.begin(), list.end(), pair); p != std::sregex_iterator(); ++p)
      points.emplace_back(std::stod((*p)[1]), std::stod((*p)[2]));
    strokes.push_back(points);
  }
  return strokes;
}

std::string svgPictureOf(AcDbDatabase& drawing) {
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(&drawing);
  RvGiDisplayList list;
  EXPECT_EQ(rvgiDrawModelSpace(&drawing, list), Acad::eOk);
  // Reached even when the drawing fails, since EXPECT_EQ does not return.
  acdbHostApplicationServices()->setWorkingDatabase(working);
  RvGiSvgOptions options;
  options.pixelsPerUnit = 1.0;
  return rvgiToSvg(list, options);
}

}  // namespace rvscviewtest
