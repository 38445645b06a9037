// The geological section in the views of its data object's owner: once per view (once per fault part),
// clipped to the frame widened 0.001 left and right, in the view's or its own style; its erasing.
#include <memory>

#include "GeologyTestSupport.h"
#include "RvDbGeologyExtendedData.h"
#include "RvDbGeologySampleLine.h"
#include "RvDbGeologySampleLineStyle.h"
#include "RvDbGeologySection.h"
#include "RvDbGeologySectionStyle.h"
#include "RvDbProfileView.h"
#include "dbobjptr.h"
#include "girecord.h"
#include "gisvg.h"
#include "rvobServices.h"

namespace {

class GeologySectionDrawTest : public rvgotest::GeologyDrawingTest {
protected:
  void SetUp() override {
    GeologyDrawingTest::SetUp();
    site = rvgotest::addSite(db);
    auto* lineStyle = new RvDbGeologySampleLineStyle;
    db.addAcDbObject(lineStyleId, lineStyle);
    lineStyle->close();
    sectionStyleId = addSectionStyle(true);
    otherStyleId = addSectionStyle(false);
    auto* view = new RvDbProfileView;
    view->setStationElevation(0.0, 100.0, 200.0, 150.0);
    view->setPosition(AcGePoint3d(1000, 2000, 0));
    view->setShowGeology(true);
    db.addAcDbObject(viewId, view);
    view->close();
    auto* line = new RvDbGeologySampleLine;
    line->setStyleId(lineStyleId);
    db.addAcDbObject(lineId, line);
    line->setGeologySiteId(site);
    line->viewAppend(viewId);
    line->close();
    auto* data = new RvDbGeologyExtendedData(site, lineId);
    // The ground line is drawn for two boreholes or more.
    data->boreholeAppend(rvgotest::addBorehole(db, site, u"1", AcGePoint3d(0, 0, 120)));
    data->boreholeAppend(rvgotest::addBorehole(db, site, u"2", AcGePoint3d(200, 0, 125)));
    db.addAcDbObject(dataId, data);
    data->updateReferences();
    data->close();
    auto* section = new RvDbGeologySection;
    section->setStyleId(sectionStyleId);
    section->setGeologyExtendedDataId(dataId);
    RvDbGeologySection::Tables tables;
    tables.surfaceBorder.append(AcGePoint2d(0, 120));
    tables.surfaceBorder.append(AcGePoint2d(100, 130));
    tables.surfaceBorder.append(AcGePoint2d(200, 125));
    section->setTables(tables);
    db.addAcDbObject(sectionId, section);
    section->close();
  }
  AcDbObjectId addSectionStyle(bool topVisible) {
    AcDbObjectId id;
    auto* style = new RvDbGeologySectionStyle;
    style->display2dSectionTopBorder()->setVisible(topVisible);
    db.addAcDbObject(id, style);
    style->close();
    return id;
  }
  void draw() {
    list.clear();
    AcDbObjectPointer<RvDbGeologySection> section(sectionId, AcDb::kForRead);
    ASSERT_EQ(section.openStatus(), Acad::eOk);
    RvGiRecordingContext context(list);
    EXPECT_TRUE(section->subWorldDraw(context.worldDraw()));
  }
  template <class Change>
  void changeView(Change change) {
    AcDbObjectPointer<RvDbProfileView> view(viewId, AcDb::kForWrite);
    change(*view);
  }
  // The clip the view's frame asks: its left axis 0.001 to the left, its right axis 0.001 to the right.
  static void expectClipOfFrame(const AcGiClipBoundary& clip, const AcGeLineSeg2d& left, const AcGeLineSeg2d& right) {
    ASSERT_EQ(clip.m_aptPoints.length(), 4);
    const AcGePoint2d expected[] = {left.startPoint(), left.endPoint(), right.endPoint(), right.startPoint()};
    const double shift[] = {-0.001, -0.001, 0.001, 0.001};
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(clip.m_aptPoints[i].x, expected[i].x + shift[i], 1e-9) << i;
      EXPECT_NEAR(clip.m_aptPoints[i].y, expected[i].y, 1e-9) << i;
    }
    EXPECT_EQ(clip.m_vNormal, AcGeVector3d::kZAxis);
    EXPECT_FALSE(clip.m_bClippingFront);
    EXPECT_FALSE(clip.m_bClippingBack);
    EXPECT_FALSE(clip.m_bDrawBoundary);
  }
  // The polylines of the ground line (those with as many points as the top border).
  std::vector<const RvGiPrimitive*> groundLines(size_t points) const {
    std::vector<const RvGiPrimitive*> found;
    for (const RvGiPrimitive& p : list.primitives()) {
      if (p.kind == RvGiPrimitive::kPolyline && p.points.size() == points) found.push_back(&p);
    }
    return found;
  }
  RvGiDisplayList list;
  AcDbObjectId site, lineStyleId, sectionStyleId, otherStyleId, viewId, lineId, dataId, sectionId;
};

}  // namespace

// One view: its ground line once, through the view, inside the clip of the widened frame.
TEST_F(GeologySectionDrawTest, DrawnOnceClippedToTheWidenedFrame) {
  draw();
  ASSERT_EQ(list.pushedClips().size(), 1u);
  AcDbObjectPointer<RvDbProfileView> view(viewId, AcDb::kForRead);
  expectClipOfFrame(list.pushedClips()[0], view->acadLeftAxe(), view->acadRightAxe());
  ASSERT_EQ(groundLines(3).size(), 1u);
  const RvGiPrimitive& ground = *groundLines(3)[0];
  ASSERT_EQ(ground.points.size(), 3u);
  const AcGePoint3d middle = view->transToAcadForGeology(AcGePoint2d(100, 130));
  EXPECT_NEAR(ground.points[1].x, middle.x, 1e-9);
  EXPECT_NEAR(ground.points[1].y, middle.y, 1e-9);
  EXPECT_EQ(ground.clips.size(), 1u);
}

// The picture of a section whose ground line runs past the view's frame keeps the line inside the clip.
TEST_F(GeologySectionDrawTest, PictureOfTheClippedSection) {
  {
    AcDbObjectPointer<RvDbGeologySection> section(sectionId, AcDb::kForWrite);
    RvDbGeologySection::Tables tables = section->tables();
    tables.surfaceBorder.insertAt(0, AcGePoint2d(-100, 110));
    tables.surfaceBorder.append(AcGePoint2d(300, 140));
    section->setTables(tables);
  }
  draw();
  // The ground line comes first, before the boreholes' columns.
  ASSERT_FALSE(list.primitives().empty());
  ASSERT_EQ(list.primitives()[0].points.size(), 5u);
  ASSERT_EQ(list.primitives()[0].clips.size(), 1u);
  const std::string svg = rvgiToSvg(list);
  EXPECT_NE(svg.find("<clipPath"), std::string::npos);
  EXPECT_NE(svg.find("clip-path=\"url(#clip0)\""), std::string::npos);
}

// Without a data object, in a view that hides geology or whose style does not open: nothing.
TEST_F(GeologySectionDrawTest, NothingWithoutDataViewOrStyle) {
  changeView([](RvDbProfileView& v) { v.setShowGeology(false); });
  draw();
  EXPECT_TRUE(list.primitives().empty());
  EXPECT_TRUE(list.pushedClips().empty());
  changeView([](RvDbProfileView& v) { v.setShowGeology(true); });
  {
    AcDbObjectPointer<RvDbGeologySection> section(sectionId, AcDb::kForWrite);
    section->setStyleId(lineStyleId);
  }
  draw();
  EXPECT_TRUE(list.pushedClips().empty());
  {
    AcDbObjectPointer<RvDbGeologySection> section(sectionId, AcDb::kForWrite);
    section->setStyleId(sectionStyleId);
    section->setGeologyExtendedDataId(AcDbObjectId::kNull);
  }
  draw();
  EXPECT_TRUE(list.primitives().empty());
  EXPECT_TRUE(list.pushedClips().empty());
}

// A view that names its own section style draws in it (here one that hides the ground line).
TEST_F(GeologySectionDrawTest, ViewStyleTakesThePlaceOfTheSectionStyle) {
  const AcDbObjectId other = otherStyleId;
  changeView([other](RvDbProfileView& v) {
    v.setOverloadStyle(true);
    v.setSectionStyleId(other);
  });
  draw();
  EXPECT_EQ(list.pushedClips().size(), 1u);
  EXPECT_TRUE(groundLines(3).empty());
}

// A view broken by a fault draws the section once per part, each clipped to its part's frame.
TEST_F(GeologySectionDrawTest, OncePerFaultPart) {
  changeView([](RvDbProfileView& v) {
    v.faultNew(100.0, 110.0, AcDbObjectId::kNull, AcDbObjectId::kNull);
    v.setUseFaults(true);
  });
  draw();
  ASSERT_EQ(list.pushedClips().size(), 2u);
  EXPECT_EQ(groundLines(3).size(), 2u);
  AcDbObjectPointer<RvDbProfileView> view(viewId, AcDb::kForRead);
  AcArray<void*> parts;
  view->getFaultViews(parts);
  ASSERT_EQ(parts.length(), 2);
  for (int i = 0; i < 2; ++i) {
    std::unique_ptr<RvDbProfileView> part(static_cast<RvDbProfileView*>(parts[i]));
    expectClipOfFrame(list.pushedClips()[i], part->acadLeftAxe(), part->acadRightAxe());
  }
}

// Erasing is refused while erasing is switched off and the section has no parent for erase; it goes
// with its data object.
TEST_F(GeologySectionDrawTest, ErasingNeedsTheSwitchOrAParent) {
  const bool was = rvobIsEraseEnabled();
  rvobSetEraseEnabled(false);
  {
    AcDbObjectPointer<RvDbGeologySection> section(sectionId, AcDb::kForWrite);
    EXPECT_EQ(static_cast<int>(section->erase()), 1);
  }
  EXPECT_FALSE(rvgotest::isErased(sectionId));
  {
    AcDbObjectPointer<RvDbGeologyExtendedData> data(dataId, AcDb::kForWrite);
    data->setSecionId(sectionId);
    EXPECT_EQ(data->erase(), Acad::eOk);
  }
  EXPECT_TRUE(rvgotest::isErased(sectionId));
  rvobSetEraseEnabled(true);
  {
    AcDbObjectPointer<RvDbGeologySection> section(sectionId, AcDb::kForWrite, true);
    EXPECT_EQ(section->erase(false), Acad::eOk);
  }
  EXPECT_FALSE(rvgotest::isErased(sectionId));
  rvobSetEraseEnabled(was);
}
