// A cross section drawn in the views of its sample line: a marker per drawn view, hatches of fill and
// cut areas with their labels at the centroid, working marks within the view's range, and the clip
// outline of the section in a view.
#include <gtest/gtest.h>

#include "RvDbCrossSection.h"
#include "RvDbCrossSectionSource.h"
#include "RvDbSectionStyleSection.h"
#include "RvDbSectionView.h"
#include "SectionViewTestSupport.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "gepoly2d.h"
#include "gisvg.h"
#include "girecord.h"

namespace {

// Every test builds its sections and views in the database of the base fixture, records a draw
// into a display list and checks the primitives there. Objects are opened in short scopes, because
// the write access has to end before draw opens the same section for read.
class CrossSectionDraw : public rvscviewtest::ViewDrawingTest {
protected:
  // Records the section's draw.
  RvGiDisplayList draw(const AcDbObjectId& sectionId) {
    // The list is filled while the section is open and returned by value, so the tests read the
    // primitives after the section is closed.
    RvGiDisplayList list;
    AcDbObjectPointer<RvDbCrossSection> section(sectionId, AcDb::kForRead);
    EXPECT_EQ(section.openStatus(), Acad::eOk);
    RvGiRecordingContext context(list);
    context.draw(section.object());
    return list;
  }
  // ASSERT macros compile only in functions returning void, so this helper can use them, while
  // draw and designOverGround return values and use EXPECT. A failed ASSERT here leaves only this
  // helper, and the calling test goes on.
  void setView(const AcDbObjectId& id, double left, double right, double datum, double maximum) {
    AcDbObjectPointer<RvDbSectionView> view(id, AcDb::kForWrite);
    ASSERT_EQ(view.openStatus(), Acad::eOk);
    ASSERT_TRUE(view->setOffsetElevation(left, right, datum, maximum));
    // Ten drawing units per unit on both axes: with datum 100 the point (2, 104) lands at (20,
    // 40), since 2 * 10 = 20 and (104 - 100) * 10 = 40.
    ASSERT_TRUE(view->setScale(10.0, 10.0));
  }
  // The design section over the ground, drawn with the standard section style showing the components.
  AcDbObjectId designOverGround(const AcGePoint2dArray& design, const AcGePoint2dArray& ground,
                                std::initializer_list<int> components) {
    {
      AcDbObjectPointer<RvDbCrossSectionSource> source(designId, AcDb::kForWrite);
      source->setBlackSourceName(u"Земля");
    }
    addSection(ground);
    // The id of the design section is the one returned; the ground section is added before it and
    // its id is not kept.
    const AcDbObjectId id = addSection(design, true);
    AcDbObjectPointer<RvDbSectionStyleSection> style(branch.standards[RvSc::kStyleSectionObject], AcDb::kForWrite);
    EXPECT_EQ(style.openStatus(), Acad::eOk);
    // All components go off first, so that the primitive counts in the tests depend on the listed
    // components alone and not on the defaults of the standard style.
    for (int i = 0; i < RvDbSectionStyleSection::kComponentCount; ++i) style->displayStyle2dAt(i)->setVisible(false);
    for (const int i : components) style->displayStyle2dAt(i)->setVisible(true);
    AcDbObjectPointer<RvDbCrossSection> section(id, AcDb::kForWrite);
    section->setStyleId(branch.standards[RvSc::kStyleSectionObject]);
    return id;
  }
  // The pointers refer to primitives inside the list and keep their drawn order. Keep the list in
  // a local variable for as long as they are used; with a temporary passed in they would dangle.
  static std::vector<const RvGiPrimitive*> ofKind(const RvGiDisplayList& list, RvGiPrimitive::Kind kind) {
    std::vector<const RvGiPrimitive*> found;
    for (const RvGiPrimitive& p : list.primitives())
      if (p.kind == kind) found.push_back(&p);
    return found;
  }
};

TEST_F(CrossSectionDraw, EachDrawnViewHasItsMarker) {
  const AcDbObjectId sectionId = addSection({AcGePoint2d(-10, 100), AcGePoint2d(10, 101)});
  const AcDbObjectId first = addView(AcGePoint3d(0, 0, 0));
  const AcDbObjectId second = addView(AcGePoint3d(0, 500, 0));
  const AcDbObjectId third = addView(AcGePoint3d(0, 1000, 0));
  (void)first;
  (void)third;
  {
    // The middle view is switched off, not the last, so that marker numbers and view indexes drift
    // apart.
    AcDbObjectPointer<RvDbCrossSection> section(sectionId, AcDb::kForWrite);
    ASSERT_NE(section->override(second), nullptr);
    section->override(second)->setDrawSection(false);
    section->setStyleId(branch.standards[RvSc::kStyleSectionObject]);
  }
  const RvGiDisplayList list = draw(sectionId);
  AcDbObjectPointer<RvDbCrossSection> section(sectionId, AcDb::kForRead);
  // Markers count from 1 without gaps over the drawn views, while viewIndex counts from 0 over all
  // views: marker 2 belongs to view index 2, because index 1 is not drawn. A number past the count
  // gives null.
  ASSERT_EQ(section->markerCount(), 2);
  ASSERT_NE(section->markerData(1), nullptr);
  ASSERT_NE(section->markerData(2), nullptr);
  EXPECT_EQ(section->markerData(1)->viewIndex, 0);
  EXPECT_EQ(section->markerData(2)->viewIndex, 2);
  EXPECT_EQ(section->markerData(3), nullptr);
  // The section line in each drawn view, clipped to it.
  const auto lines = ofKind(list, RvGiPrimitive::kPolyline);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->traits.selectionMarker, 1);
  EXPECT_EQ(lines[1]->traits.selectionMarker, 2);
  EXPECT_EQ(lines[0]->clips.size(), 1u);
}

TEST_F(CrossSectionDraw, FillAndCutAreasWithTheirLabels) {
  // The ground rises from 9 to 11 and meets the design level 10 at x = 0. Left of it the design
  // lies above the ground, which gives the fill triangle; right of it the cut triangle.
  const AcDbObjectId sectionId =
      designOverGround({AcGePoint2d(-10, 10), AcGePoint2d(10, 10)}, {AcGePoint2d(-10, 9), AcGePoint2d(10, 11)},
                       {RvDbSectionStyleSection::kVolumeFillArea, RvDbSectionStyleSection::kVolumeCutArea,
                        RvDbSectionStyleSection::kVolumeFillLabel});
  const AcDbObjectId viewId = addView(AcGePoint3d(0, 0, 0));
  setView(viewId, -20, 20, 0, 20);
  const RvGiDisplayList list = draw(sectionId);
  // An area may be recorded as a polygon or as a shell, so both kinds are gathered. The fill area
  // is expected before the cut area.
  std::vector<const RvGiPrimitive*> fills;
  for (const RvGiPrimitive& p : list.primitives())
    if (p.kind == RvGiPrimitive::kPolygon || p.kind == RvGiPrimitive::kShell) fills.push_back(&p);
  ASSERT_EQ(fills.size(), 2u);
  // The fill triangle (-10,9), (-10,10), (0,10) in the drawing: x times 10, elevation above datum times 10.
  bool fillCorner = false;
  for (const AcGePoint3d& p : fills[0]->points) fillCorner |= p.isEqualTo(AcGePoint3d(-100, 90, 0));
  EXPECT_TRUE(fillCorner);
  const auto texts = ofKind(list, RvGiPrimitive::kText);
  // One text for two areas, as only the fill label component is visible.
  ASSERT_EQ(texts.size(), 1u);
  // Middle centre at the centroid (-66.667, 96.667): the text's box is centred there.
  AcGePoint3d low, high;
  // Extents are taken of a whole list, so the text is copied into a list of its own. The centroid
  // is x = (-10 - 10 + 0) / 3 = -6.667 and y = (9 + 10 + 10) / 3 = 9.667, each times 10.
  RvGiDisplayList only;
  only.add(*texts[0]);
  ASSERT_TRUE(only.extents(low, high));
  EXPECT_NEAR((low.x + high.x) / 2.0, -200.0 / 3.0, 0.05);
  EXPECT_NEAR((low.y + high.y) / 2.0, 290.0 / 3.0, 0.05);
}

TEST_F(CrossSectionDraw, APictureOfBothSectionsIsClippedToTheViewAndReopensTheSame) {
  // Both sections start at -30, beyond the view's left edge at -20, so there is something to clip.
  const AcDbObjectId sectionId =
      designOverGround({AcGePoint2d(-30, 10), AcGePoint2d(10, 10)}, {AcGePoint2d(-30, 9), AcGePoint2d(10, 11)},
                       {RvDbSectionStyleSection::kSegment, RvDbSectionStyleSection::kVolumeFillArea,
                        RvDbSectionStyleSection::kVolumeCutArea, RvDbSectionStyleSection::kVolumeFillLabel,
                        RvDbSectionStyleSection::kElevationFillLabel, RvDbSectionStyleSection::kElevationCutLabel});
  const AcDbObjectId viewId = addView(AcGePoint3d(0, 0, 0));
  setView(viewId, -20, 20, 0, 20);
  const RvGiDisplayList list = draw(sectionId);
  // Without this check the loop below would also pass on an empty list.
  ASSERT_GT(list.size(), 3u);
  // Every primitive is drawn under the clip of the view's axes, 0.001 beyond them.
  for (const RvGiPrimitive& p : list.primitives()) {
    ASSERT_EQ(p.clips.size(), 1u);
    const AcGePoint2dArray& corners = p.clips[0].m_aptPoints;
    ASSERT_EQ(corners.length(), 4);
    EXPECT_NEAR(corners[0].x, -200.001, 1e-9);
    EXPECT_NEAR(corners[2].x, 200.001, 1e-9);
  }
  const std::string svg = rvgiToSvg(list);
  EXPECT_NE(svg.find("clip-path"), std::string::npos);
  // Created without the default contents, as a drawing is going to be read into it.
  AcDbDatabase back(false, true);
  const AcDbObjectId reopened = rvsctest::saveAndReopen(db, back, sectionId);
  ASSERT_FALSE(reopened.isNull());
  RvGiDisplayList again;
  {
    // The reopened section is drawn with its own drawing as the working database, and the previous
    // one is put back afterwards for the rest of the test.
    AcDbDatabase* previous = acdbHostApplicationServices()->workingDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(&back);
    AcDbObjectPointer<RvDbCrossSection> section(reopened, AcDb::kForRead);
    ASSERT_EQ(section.openStatus(), Acad::eOk);
    RvGiRecordingContext context(again);
    context.draw(section.object());
    acdbHostApplicationServices()->setWorkingDatabase(previous);
  }
  // The pictures are compared as whole texts, so a changed order of primitives fails as well as a
  // changed coordinate. EXPECT_TRUE keeps both SVG texts out of the failure message.
  EXPECT_TRUE(rvgiToSvg(again) == svg);
}

TEST_F(CrossSectionDraw, WorkingMarksWithinTheViewRange) {
  // The outer points miss the range -10 to 10 by 1e-11 on the left and 1e-9 on the right. The
  // first must still count as inside and the second must not, so the tolerance of the range check
  // has to lie between the two.
  const AcDbObjectId sectionId =
      designOverGround({AcGePoint2d(-10 - 1e-11, 9.7), AcGePoint2d(0, 9.7), AcGePoint2d(10 + 1e-9, 9.7)},
                       {AcGePoint2d(-20, 10), AcGePoint2d(20, 10)},
                       {RvDbSectionStyleSection::kElevationFillLabel, RvDbSectionStyleSection::kElevationCutLabel});
  {
    AcDbObjectPointer<RvDbSectionStyleSection> style(branch.standards[RvSc::kStyleSectionObject], AcDb::kForWrite);
    style->setUseOtherSurfacePoints(false);
  }
  const AcDbObjectId viewId = addView(AcGePoint3d(0, 0, 0));
  setView(viewId, -10, 10, 0, 20);
  const RvGiDisplayList list = draw(sectionId);
  const auto texts = ofKind(list, RvGiPrimitive::kText);
  // Marks at -10 - 1e-11 and 0; the point 1e-9 beyond the right edge is left out.
  ASSERT_EQ(texts.size(), 2u);
  for (const RvGiPrimitive* text : texts) {
    // The design at 9.7 is 0.3 below the ground at 10, hence -0.3. Only this part of the label is
    // searched for, so other text around it does not matter.
    EXPECT_NE(text->text.find(u"-0.3"), std::u16string::npos) << rv::toUtf8(text->text);
    // Below the design point (elevation 9.7 is 97 in the drawing) by the text offset 0.5.
    AcGePoint3d low, high;
    RvGiDisplayList only;
    only.add(*text);
    ASSERT_TRUE(only.extents(low, high));
    EXPECT_LT(high.y, 97.0 - 0.5 + 1e-6);
  }
}

TEST_F(CrossSectionDraw, APointByItsPointStyle) {
  const AcDbObjectId sectionId = addSection({AcGePoint2d(2, 104)});
  const AcDbObjectId viewId = addView(AcGePoint3d(0, 0, 0));
  setView(viewId, -20, 20, 100, 120);
  AcDbObjectPointer<RvDbCrossSection> section(sectionId, AcDb::kForRead);
  AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForRead);
  // This style is a local object that is not added to the drawing; it is handed to drawObject
  // directly instead of through the section's style id.
  RvDbSectionStylePoint style;
  style.displayStyle2dAt(RvDbSectionStylePoint::kLineDown)->setVisible(true);
  style.displayStyle3dAt(RvDbSectionStylePoint::kLineDown)->setVisible(true);
  style.displayStyle3dAt(RvDbSectionStylePoint::kPoint)->setVisible(true);
  RvGiDisplayList list;
  {
    RvGiRecordingContext context(list);
    section->pointAt(0)->drawObject(context.worldDraw(), &style, view.object());
  }
  const auto circles = ofKind(list, RvGiPrimitive::kCircle);
  const auto lines = ofKind(list, RvGiPrimitive::kPolyline);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_TRUE(circles[0]->center.isEqualTo(AcGePoint3d(20, 40, 0)));
  EXPECT_DOUBLE_EQ(circles[0]->radius, 1.0);
  ASSERT_EQ(lines.size(), 1u);
  // The line down ends at the datum, which is y = 0 in the drawing, straight below the point.
  EXPECT_TRUE(lines[0]->points.back().isEqualTo(AcGePoint3d(20, 0, 0)));
  // A point without position draws nothing.
  RvRsCrossSectionPoint none(RvSc::kNoValue, RvSc::kNoValue);
  // A fresh list, so that the primitives of the first point do not count.
  RvGiDisplayList empty;
  {
    RvGiRecordingContext context(empty);
    none.drawObject(context.worldDraw(), &style, view.object());
  }
  EXPECT_EQ(empty.size(), 0u);
}

TEST_F(CrossSectionDraw, TheClipOutlineEndsAtTheViewEdges) {
  // The end points at -30 and 30 lie outside the view, so the edge heights must be interpolated: 5
  // + (7 - 5) * 10 / 20 = 6 at -20 and 8 - (8 - 4) * 10 / 20 = 6 at 20.
  const AcDbObjectId sectionId =
      addSection({AcGePoint2d(-30, 5), AcGePoint2d(-10, 7), AcGePoint2d(0, 6), AcGePoint2d(10, 8), AcGePoint2d(30, 4)});
  const AcDbObjectId viewId = addView(AcGePoint3d(0, 0, 0));
  setView(viewId, -20, 20, 0, 20);
  AcDbObjectPointer<RvDbCrossSection> section(sectionId, AcDb::kForRead);
  AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForRead);
  AcGePolyline2d outline;
  ASSERT_TRUE(section->getBoundaryForClip(outline, view.object()));
  // Datum, (-20, 6) on the segment -30..-10, the three inner points, (20, 6) on 10..30, datum.
  const AcGePoint2d expected[] = {{-200, 0}, {-200, 60}, {-100, 70}, {0, 60}, {100, 80}, {200, 60}, {200, 0}};
  // The outline stays open: it starts and ends on the datum, and the first point is not repeated.
  // The count is asserted first, as the loop reads seven points by index.
  ASSERT_EQ(outline.numFitPoints(), 7);
  for (int i = 0; i < 7; ++i) {
    EXPECT_NEAR(outline.fitPointAt(i).x, expected[i].x, 1e-9) << i;
    EXPECT_NEAR(outline.fitPointAt(i).y, expected[i].y, 1e-9) << i;
  }
}

}  // namespace
