// The borehole column view: vertical mapping, column layout, the column set's links, snaps read from the
// filed segments, the overall title and its values, filing of the styles, the set and the view.
#include "GeologyTestSupport.h"

#include <cmath>

#include "RvDbGeologyBoreholeView.h"
#include "RvDbGeologyBoreholeViewColumnSet.h"
#include "RvDbGeologyBoreholeViewColumnStyle.h"
#include "RvDbGeologyBoreholeViewStyle.h"
#include "RvGoTypes.h"
#include "afxdisp.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "girecord.h"
#include "gisvg.h"

using rvgotest::GeologyDrawingTest;

namespace {

using Column = RvRsGeologyBoreholeViewColumn;

// Gives each test a drawing with a site, a borehole, a view style and two column styles, 20 and 15
// wide. The numbers in the tests follow from the borehole: its mouth is at 100 and its layers are
// 4 and 6 thick, so the bottom is at 90. At the vertical scale of 5 that a new view has, the
// columns are 10 * 5 = 50 high.
class BoreholeViewTest : public GeologyDrawingTest {
protected:
  void SetUp() override {
    // The base set-up runs first, since everything after it adds to the drawing. The later steps
    // depend on each other as well: the element needs the site, the borehole needs both, and the
    // styles need the branch's folders.
    GeologyDrawingTest::SetUp();
    branch = rvgotest::addGeologyBranch(db, false);
    site = rvgotest::addSite(db);
    const AcDbObjectId e1 = rvgotest::addElement(db, site, u"1");
    boreholeId = rvgotest::addBorehole(db, site, u"С-7", AcGePoint3d(500, 600, 100), {{e1, 4.0}, {e1, 6.0}});
    viewStyleId = rvgotest::addOwnedEntry(db, branch.folders[RvGo::kStyleBoreholeViewObject], u"Окно",
                                          new RvDbGeologyBoreholeViewStyle);
    wide = columnStyle(u"Ширина 20", 20.0);
    narrow = columnStyle(u"Ширина 15", 15.0);
  }
  AcDbObjectId columnStyle(const CString& key, double width) {
    auto* style = new RvDbGeologyBoreholeViewColumnStyle;
    style->setWidth(width);
    style->setName(key);
    // The new style is handed over to the drawing and reached through its id from then on, so it
    // isn't deleted here.
    return rvgotest::addOwnedEntry(db, branch.folders[RvGo::kStyleBoreholeViewColumnElement], key, style);
  }
  // Returns a bare pointer that the caller must pass on to a column set. The tests don't delete
  // these records themselves.
  static Column* column(const AcDbObjectId& style, double gap, Column::ColumnType type = Column::kColumnElement) {
    auto* c = new Column(type);
    c->setStyle(style);
    c->setGap(gap);
    return c;
  }
  // A view at the origin over the borehole, in model space, with the columns (style, gap).
  AcDbObjectId addView(const std::vector<std::pair<AcDbObjectId, double>>& columns) {
    auto* view = new RvDbGeologyBoreholeView;
    view->setBoreholeId(boreholeId);
    view->setStyleId(viewStyleId);
    // The order of the pairs becomes the order of the columns from left to right.
    for (const auto& [style, gap] : columns) view->columnSet().append(column(style, gap));
    AcDbBlockTableRecord* space = nullptr;
    // EXPECT is used because ASSERT needs a function that returns void, and this one returns an
    // id.
    EXPECT_EQ(acdbOpenObject(space, db.currentSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    space->appendAcDbEntity(id, view);
    // Both the space and the view are closed before returning, so that a test can open the view
    // for reading or writing by its id.
    space->close();
    view->close();
    return id;
  }
  void drawView(const AcDbObjectId& id, RvGiDisplayList& list, bool dragging = false) {
    RvGiRecordingOptions options;
    options.dragging = dragging;
    RvGiRecordingContext context(list, options);
    // Drawing needs the view open for read and closes it on return. Callers must not hold it open
    // for write meanwhile. Drawing also fills the segment lists that the snap and intersection
    // tests use.
    AcDbObjectPointer<RvDbGeologyBoreholeView> view(id, AcDb::kForRead);
    ASSERT_EQ(view.openStatus(), Acad::eOk);
    context.draw(view.object());
  }
  rvgotest::GeologyBranch branch;
  AcDbObjectId site, boreholeId, viewStyleId, wide, narrow;
};

void expectBox(const AcGeBoundBlock2d& box, double x1, double y1, double x2, double y2) {
  EXPECT_NEAR(box.minPoint().x, x1, 1e-12);
  EXPECT_NEAR(box.minPoint().y, y1, 1e-12);
  EXPECT_NEAR(box.maxPoint().x, x2, 1e-12);
  EXPECT_NEAR(box.maxPoint().y, y2, 1e-12);
}

TEST_F(BoreholeViewTest, VerticalMappingAndScale) {
  // The view has no columns, since the mapping depends on the borehole and the scale alone.
  AcDbObjectPointer<RvDbGeologyBoreholeView> view(addView({}), AcDb::kForWrite);
  EXPECT_DOUBLE_EQ(view->transElevationToAcad(100.0), 0.0);
  // The mouth maps to Y = 0 and depths go down from there: (97 - 100) * 5 = -15, and the bottom
  // gives (90 - 100) * 5 = -50.
  EXPECT_DOUBLE_EQ(view->transElevationToAcad(97.0), -15.0);
  EXPECT_DOUBLE_EQ(view->transElevationToAcad(90.0), -50.0);
  // Outside the borehole there is no mapped value, and the ends have no tolerance: 1e-9 above the
  // mouth or below the bottom is already refused. The inverse below keeps the same limits.
  EXPECT_EQ(view->transElevationToAcad(100.0 + 1e-9), kRvGoNoValue);
  EXPECT_EQ(view->transElevationToAcad(90.0 - 1e-9), kRvGoNoValue);
  EXPECT_DOUBLE_EQ(view->transAcadToElevation(-15.0), 97.0);
  EXPECT_EQ(view->transAcadToElevation(1e-9), kRvGoNoValue);
  EXPECT_EQ(view->transAcadToElevation(-50.5), kRvGoNoValue);
  EXPECT_DOUBLE_EQ(view->boreholeDepth(), 10.0);
  // NaN is in the list because it compares false with everything, so a check written as "scale <=
  // 0" would let it in. A refused scale leaves the old one, 5, in place.
  for (double refused : {0.0, -5.0, std::nan("")}) EXPECT_FALSE(view->setScaleVertical(refused));
  EXPECT_DOUBLE_EQ(view->scaleVertical(), 5.0);
}

TEST_F(BoreholeViewTest, ColumnLayoutFollowsWidthsAndGaps) {
  struct Case {
    double gap1, gap2;
    double left1, right1, left2, right2;
  };
  // The right edge is the running sum of gaps and widths: 5 + 20 = 25, then 25 + 5 + 15 = 45; in
  // the second case 0 + 20 = 20, then 20 + 5 + 15 = 40. The second column starts at 25 both times:
  // at the first one's right edge when that column has a gap of 5, and 5 beyond it when that gap
  // is 0.
  const Case cases[] = {{5, 5, 0, 25, 25, 45}, {0, 5, 0, 20, 25, 40}};
  for (const Case& c : cases) {
    AcDbObjectPointer<RvDbGeologyBoreholeView> view(addView({{wide, c.gap1}, {narrow, c.gap2}}), AcDb::kForRead);
    const RvDbGeologyBoreholeViewColumnSet& set = view->columnSet();
    expectBox(set.at(0)->acadBound(), c.left1, -50, c.right1, 0);
    expectBox(set.at(1)->acadBound(), c.left2, -50, c.right2, 0);
    // The full bound adds the title band above the column, which is 30 high for a style whose
    // title height hasn't been changed. The plain bound stops at the mouth, Y = 0.
    expectBox(set.at(0)->acadBoundFull(), c.left1, -50, c.right1, 30);
  }
}

TEST_F(BoreholeViewTest, ColumnSetLinksBothWaysAndRefusesEnds) {
  RvDbGeologyBoreholeViewColumnSet set;
  EXPECT_EQ(set.first(), nullptr);
  EXPECT_EQ(set.last(), nullptr);
  Column* a = column(wide, 1);
  set.append(a);
  // A lone column has no neighbour on either side. The links are set by the set itself as columns
  // come, move and go, so each change below is followed by a check of the neighbours.
  EXPECT_EQ(a->prevColumn(), nullptr);
  EXPECT_EQ(a->nextColumn(), nullptr);
  Column* b = column(wide, 2);
  Column* c = column(wide, 3);
  set.append(b);
  set.append(c);
  EXPECT_EQ(a->nextColumn(), b);
  EXPECT_EQ(b->prevColumn(), a);
  // In a set that stands alone, the columns' owner is the set. In a set that belongs to a view, it
  // is the view, as later tests check.
  EXPECT_EQ(a->ownerDbObject(), &set);
  EXPECT_EQ(set.at(3), nullptr);
  EXPECT_EQ(set.at(-1), nullptr);
  // The first column can't move left, the last can't move right, and an index outside the set is
  // refused as well.
  EXPECT_FALSE(set.moveColumnLeft(0));
  EXPECT_FALSE(set.moveColumnRight(2));
  EXPECT_FALSE(set.moveColumnRight(7));
  // Moving c one place left touches the links of all three columns, and b, now last, must lose its
  // next link.
  ASSERT_TRUE(set.moveColumnLeft(2));  // a c b
  EXPECT_EQ(set.at(1), c);
  EXPECT_EQ(c->prevColumn(), a);
  EXPECT_EQ(c->nextColumn(), b);
  EXPECT_EQ(b->nextColumn(), nullptr);
  // With c gone, its former neighbours must be joined to each other. The pointer c isn't used
  // after this.
  set.removeAt(1);  // a b
  EXPECT_EQ(a->nextColumn(), b);
  EXPECT_EQ(b->prevColumn(), a);
  // Removing the first column must clear the previous link of the one that takes its place.
  set.removeAt(0);
  EXPECT_EQ(set.first(), b);
  EXPECT_EQ(b->prevColumn(), nullptr);
  // An index outside the set removes nothing.
  set.removeAt(5);
  EXPECT_EQ(set.count(), 1);
  Column* front = column(wide, 0);
  // Inserting at 0 puts the new column before b, and both directions of the link must be set.
  ASSERT_TRUE(set.insertAt(0, front));
  EXPECT_EQ(front->nextColumn(), b);
  EXPECT_EQ(b->prevColumn(), front);
}

TEST_F(BoreholeViewTest, NewRecordAndDefaultSet) {
  const Column record(Column::kColumnAquifer);
  EXPECT_TRUE(record.visibility());
  EXPECT_TRUE(record.style().isNull());
  EXPECT_DOUBLE_EQ(record.gap(), 0.0);
  EXPECT_EQ(record.typeString(), CString(u"Водоносный горизонт"));
  RvDbGeologyBoreholeViewColumnSet set;
  // createDefault is given no drawing, yet the style it sets is the standard one from the
  // fixture's branch.
  set.createDefault();
  ASSERT_EQ(set.count(), 1);
  EXPECT_EQ(set.at(0)->type(), Column::kColumnElement);
  EXPECT_DOUBLE_EQ(set.at(0)->gap(), 5.0);
  EXPECT_EQ(set.at(0)->style(), branch.standards[RvGo::kStyleBoreholeViewColumnElement]);
}

TEST_F(BoreholeViewTest, DrawingRegistersFrameSegmentsFromMarkerOne) {
  const AcDbObjectId id = addView({{wide, 5}, {narrow, 5}});
  RvGiDisplayList list;
  drawView(id, list);
  AcDbObjectPointer<RvDbGeologyBoreholeView> view(id, AcDb::kForRead);
  // Two columns of four frame and four title segments.
  ASSERT_EQ(view->segmentStarts().length(), 16);
  // Each column takes eight entries, so the second one starts at index 8. Index 0 is the left side
  // of the first frame, running up from -50 to 0.
  EXPECT_EQ(view->segmentStarts()[0], AcGePoint2d(0, -50));
  EXPECT_EQ(view->segmentEnds()[0], AcGePoint2d(0, 0));
  EXPECT_EQ(view->segmentStarts()[8], AcGePoint2d(25, -50));
  // Index 13 = 8 + 4 + 1 is the second title segment of the second column, which ends at the top
  // right corner of the title.
  EXPECT_EQ(view->segmentEnds()[13], AcGePoint2d(45, 30));
  int marked = 0;
  for (const RvGiPrimitive& prim : list.primitives())
    if (prim.traits.selectionMarker > 0) ++marked;
  // A lower bound, because primitives other than the 16 segments may carry a marker too.
  EXPECT_GE(marked, 16);
  const std::string svg = rvgiToSvg(list);
  EXPECT_NE(svg.find("<svg"), std::string::npos);
}

TEST_F(BoreholeViewTest, ReopenedViewSnapsBeforeDrawing) {
  const AcDbObjectId id = addView({{wide, 5}});
  RvGiDisplayList list;
  // The view is drawn before saving so that it has segments to file. The reopened view is not
  // drawn, so its snap points can come from the filed segments alone.
  drawView(id, list);
  AcDbDatabase back(false, true);
  ASSERT_TRUE(rvgotest::saveAndReopen(db, back));
  AcDbObjectPointer<RvDbGeologyBoreholeView> view(rvgotest::sameIn(back, id), AcDb::kForRead);
  ASSERT_EQ(view.openStatus(), Acad::eOk);
  AcGePoint3dArray points;
  AcDbIntArray ids;
  const AcGeMatrix3d m;
  // Marker 1 stands for the segment at index 0, the left side of the frame. An end snap gives both
  // of its ends.
  ASSERT_EQ(view->getOsnapPoints(AcDb::kOsModeEnd, 1, AcGePoint3d(), AcGePoint3d(), m, points, ids), Acad::eOk);
  ASSERT_EQ(points.length(), 2);
  EXPECT_EQ(points[0], AcGePoint3d(0, -50, 0));
  EXPECT_EQ(points[1], AcGePoint3d(0, 0, 0));
  // getOsnapPoints adds to the array it is given, so the array is emptied between calls.
  points.setLogicalLength(0);
  ASSERT_EQ(view->getOsnapPoints(AcDb::kOsModeMid, 1, AcGePoint3d(), AcGePoint3d(), m, points, ids), Acad::eOk);
  // The midpoint of the left side, halfway between -50 and 0.
  EXPECT_EQ(points[0], AcGePoint3d(0, -25, 0));
  points.setLogicalLength(0);
  // Markers run from 1 to the segment count. One column has eight segments, so 9 is the first
  // marker past the end, and 0 marks no segment.
  for (Adesk::GsMarker marker : {Adesk::GsMarker(0), Adesk::GsMarker(9)})
    EXPECT_EQ(view->getOsnapPoints(AcDb::kOsModeEnd, marker, AcGePoint3d(), AcGePoint3d(), m, points, ids),
              Acad::eInvalidInput);
  EXPECT_EQ(points.length(), 0);
  // The set came back with its columns in order, owned by the reopened view.
  ASSERT_EQ(view->columnSet().count(), 1);
  // The owner is a pointer and can't be filed, so it has to be set again to the reopened view
  // after reading.
  EXPECT_EQ(view->columnSet().at(0)->ownerDbObject(), view.object());
  EXPECT_DOUBLE_EQ(view->columnSet().at(0)->gap(), 5.0);
  EXPECT_EQ(view->boreholeId(), rvgotest::sameIn(back, boreholeId));
}

TEST_F(BoreholeViewTest, MarkedSegmentMeetsALine) {
  const AcDbObjectId id = addView({{wide, 5}});
  RvGiDisplayList list;
  drawView(id, list);
  AcDbObjectPointer<RvDbGeologyBoreholeView> view(id, AcDb::kForRead);
  // The line crosses the left side of the frame, X = 0, at Y = -10. Marker 1 limits the search to
  // that side, so one point is expected.
  AcDbLine line(AcGePoint3d(-5, -10, 0), AcGePoint3d(5, -10, 0));
  AcGePoint3dArray points;
  ASSERT_EQ(view->intersectWith(&line, AcDb::kOnBothOperands, points, 1, 1), Acad::eOk);
  ASSERT_EQ(points.length(), 1);
  EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(0, -10, 0)));
  points.setLogicalLength(0);
  // A marker outside the list is invalid input, while a missing entity has an error code of its
  // own. In each case the point array must stay empty.
  EXPECT_EQ(view->intersectWith(&line, AcDb::kOnBothOperands, points, 0, 1), Acad::eInvalidInput);
  EXPECT_EQ(view->intersectWith(&line, AcDb::kOnBothOperands, points, 99, 1), Acad::eInvalidInput);
  EXPECT_EQ(view->intersectWith(nullptr, AcDb::kOnBothOperands, points, 1, 1), Acad::eNullObjectPointer);
  EXPECT_EQ(points.length(), 0);
}

TEST_F(BoreholeViewTest, ViewStaysInItsBoreholesListAndCopiesItsColumns) {
  const AcDbObjectId id = addView({{wide, 5}});
  {
    AcDbObjectPointer<RvDbGeologyBoreholeView> view(id, AcDb::kForWrite);
    // Enters the view in its borehole's list. The count of 1 checked further down relies on this
    // call.
    view->updateReferences();
    view->setName(u"Колонка");
    // The second name differs from the first in letter case alone. It isn't taken over, and the
    // view keeps the spelling it had.
    view->setName(u"КОЛОНКА");
    EXPECT_EQ(view->name(), CString(u"Колонка"));
    RvDbGeologyBoreholeView copy(*view.object());
    ASSERT_EQ(copy.columnSet().count(), 1);
    // The copied columns must belong to the copy. Left with the old owner, they would point at a
    // view that may be closed or gone.
    EXPECT_EQ(copy.columnSet().at(0)->ownerDbObject(), &copy);
    EXPECT_EQ(copy.segmentStarts().length(), 0);
  }
  {
    // The braces close each object before the next step needs it. Erasing the view changes the
    // borehole's list, so the borehole can't still be open here when that happens.
    AcDbObjectPointer<RvDbGeologyBorehole> borehole(boreholeId, AcDb::kForRead);
    ASSERT_EQ(borehole->viewCount(), 1);
    EXPECT_EQ(borehole->viewAt(0), id);
  }
  {
    AcDbObjectPointer<RvDbGeologyBoreholeView> view(id, AcDb::kForWrite);
    ASSERT_EQ(view->erase(), Acad::eOk);
  }
  AcDbObjectPointer<RvDbGeologyBorehole> borehole(boreholeId, AcDb::kForRead);
  // Erasing the view also takes it out of the list, so the borehole isn't left with the id of an
  // erased view.
  EXPECT_EQ(borehole->viewCount(), 0);
}

TEST_F(BoreholeViewTest, ViewWithoutItsBoreholeDrawsNoColumns) {
  const AcDbObjectId id = addView({{wide, 5}});
  {
    AcDbObjectPointer<RvDbGeologyBoreholeView> view(id, AcDb::kForWrite);
    // Without a borehole there is no depth to scale, so the columns have no height. Nothing at all
    // is drawn, not even the title, and no segments are registered.
    view->setBoreholeId(AcDbObjectId::kNull);
  }
  RvGiDisplayList list;
  drawView(id, list);
  EXPECT_EQ(list.size(), 0u);
  AcDbObjectPointer<RvDbGeologyBoreholeView> view(id, AcDb::kForRead);
  EXPECT_EQ(view->segmentStarts().length(), 0);
}

TEST_F(BoreholeViewTest, TitleOfANewStyleAndItsValues) {
  const AcDbObjectId id = addView({{wide, 5}});
  RvGiDisplayList list;
  drawView(id, list);
  // The title hangs on the top centre of the extents (12.5, 30), 5 above, by its bottom centre.
  bool found = false;
  for (const RvGiPrimitive& prim : list.primitives()) {
    if (prim.kind != RvGiPrimitive::kText || prim.text != u"Инженерно-геологический разрез скважины") continue;
    found = true;
    const std::vector<AcGePoint3d> box = prim.outline(0.01);
    ASSERT_EQ(box.size(), 2u);
    EXPECT_NEAR((box[0].x + box[1].x) / 2, 12.5, 1e-6);
    // The outline gives two opposite corners. The minimum and the average make the check
    // independent of which one comes first.
    EXPECT_NEAR(std::min(box[0].y, box[1].y), 35.0, 1e-6);
  }
  EXPECT_TRUE(found);

  AcDbObjectPointer<RvDbGeologyBoreholeView> view(id, AcDb::kForWrite);
  AcDbObjectPointer<RvDbGeologyBorehole> borehole(boreholeId, AcDb::kForRead);
  using ViewStyle = RvDbGeologyBoreholeViewStyle;
  // Holds plain pointers to the open view and borehole, so both must stay open for as long as
  // values are asked for.
  const ViewStyle::LayoutData titled{view.object(), borehole.object()};
  COleVariant value;
  ASSERT_EQ(ViewStyle::layout_FeatureGetValue(&titled, u"Вертикальный масштаб", value, nullptr), 1);
  // The value is the denominator of the scale as a whole number: 1000 / 5 = 200. A vertical scale
  // of 3 gives 1000 / 3 = 333.3, which comes out as 333.
  EXPECT_EQ(value.lVal, 200);
  view->setScaleVertical(3.0);
  ViewStyle::layout_FeatureGetValue(&titled, u"Вертикальный масштаб", value, nullptr);
  EXPECT_EQ(value.lVal, 333);
  // A name that isn't known returns 0 instead of 1.
  EXPECT_EQ(ViewStyle::layout_FeatureGetValue(&titled, u"Нет такого", value, nullptr), 0);

  using ColumnStyle = RvDbGeologyBoreholeViewColumnStyle;
  Column record(Column::kColumnProbe);
  ColumnStyle style;
  const ColumnStyle::LayoutData column{&record, &style};
  ASSERT_EQ(ColumnStyle::layout_FeatureGetValue(&column, u"Тип колонки", value, nullptr), 1);
  EXPECT_EQ(CString(value.bstrVal), CString(u"Пробы"));
  // Value names are matched with their letter case, unlike the names of views: a small first
  // letter is enough for no match.
  EXPECT_EQ(ColumnStyle::layout_FeatureGetValue(&column, u"тип колонки", value, nullptr), 0);
}

TEST_F(BoreholeViewTest, HiddenTitleTextKeepsItsFrame) {
  {
    // The style is changed in a scope of its own so that it is closed again before the view is
    // drawn with it.
    AcDbObjectPointer<RvDbGeologyBoreholeViewStyle> style(viewStyleId, AcDb::kForWrite);
    style->displayTitleText()->setVisible(false);
  }
  const AcDbObjectId id = addView({{wide, 5}});
  RvGiDisplayList list;
  drawView(id, list);
  int frameSides = 0;
  for (const RvGiPrimitive& prim : list.primitives()) {
    EXPECT_NE(prim.text, u"Инженерно-геологический разрез скважины");
    // The title frame is told apart from the column lines in two ways: its sides carry no positive
    // marker, and they lie above 30, where the column titles end. Each side is a separate line of
    // two points, so a full frame counts four.
    if (prim.kind == RvGiPrimitive::kPolyline && prim.traits.selectionMarker <= 0 && prim.points.size() == 2 &&
        prim.points[0].y > 30.0)
      ++frameSides;
  }
  EXPECT_EQ(frameSides, 4);
}

TEST_F(BoreholeViewTest, DraggedViewDrawsItsExtentsOnly) {
  const AcDbObjectId id = addView({{wide, 5}});
  RvGiDisplayList list;
  drawView(id, list, true);
  // Four lines make up the outline, with no columns and no texts. The first runs up the left side
  // from -50 to 30, so the extents include the title band.
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].points[0], AcGePoint3d(0, -50, 0));
  EXPECT_EQ(list[0].points[1], AcGePoint3d(0, 30, 0));
}

TEST_F(BoreholeViewTest, StylesSetAndViewFileEveryField) {
  RvDbGeologyBoreholeViewStyle viewStyle;
  viewStyle.setTitleTextHeight(3.5);
  viewStyle.setTitleContent(u"Скважина <[Номер выработки]>");
  viewStyle.setTitleLocation(7);
  viewStyle.setTitleAttachment(2);
  viewStyle.setTitleOffsetX(-1.5);
  viewStyle.setTitleOffsetY(2.5);
  viewStyle.setTitleBorderGap(0.5);
  RvDbGeologyBoreholeViewStyle viewStyleBack;
  ASSERT_EQ(rvgotest::readRecord(viewStyleBack, rvgotest::recordBytes(viewStyle, &db), &db), Acad::eOk);
  EXPECT_EQ(viewStyleBack.titleContent(), viewStyle.titleContent());
  EXPECT_EQ(viewStyleBack.titleLocation(), 7);
  EXPECT_EQ(viewStyleBack.titleAttachment(), 2);
  EXPECT_DOUBLE_EQ(viewStyleBack.titleOffsetX(), -1.5);
  // Comparing the bytes of both records covers the fields that have no check of their own above,
  // such as the text height, the vertical offset and the border gap.
  EXPECT_EQ(rvgotest::recordBytes(viewStyleBack, &db), rvgotest::recordBytes(viewStyle, &db));

  RvDbGeologyBoreholeViewColumnStyle columnStyle;
  columnStyle.setWidth(12.0);
  columnStyle.setTitleHeight(8.0);
  columnStyle.setTitleTextHeight(1.5);
  columnStyle.setTitleTextContent(u"Колонка");
  columnStyle.setTitleTextDirection(AcGeVector3d(1, 0, 0));
  RvDbGeologyBoreholeViewColumnStyle columnStyleBack;
  ASSERT_EQ(rvgotest::readRecord(columnStyleBack, rvgotest::recordBytes(columnStyle, &db), &db), Acad::eOk);
  EXPECT_DOUBLE_EQ(columnStyleBack.width(), 12.0);
  EXPECT_EQ(columnStyleBack.titleTextDirection(), AcGeVector3d(1, 0, 0));
  EXPECT_EQ(columnStyleBack.displayStyle2dCount(), 3);
  // The bytes again stand in for single checks, here of the title height, text height and text
  // content.
  EXPECT_EQ(rvgotest::recordBytes(columnStyleBack, &db), rvgotest::recordBytes(columnStyle, &db));

  RvDbGeologyBoreholeViewColumnSet set;
  set.setInsertBlock(true);
  set.setBlockName(u"Блок");
  Column* c = column(wide, 2.5, Column::kColumnGraph);
  // The column is hidden and has a description, both unlike a new record, so values left at their
  // defaults by the reader would show.
  c->setVisibility(false);
  c->setDescription(u"Графики");
  set.append(c);
  set.append(column(narrow, 1.0));
  RvDbGeologyBoreholeViewColumnSet setBack;
  ASSERT_EQ(rvgotest::readRecord(setBack, rvgotest::recordBytes(set, &db), &db), Acad::eOk);
  ASSERT_EQ(setBack.count(), 2);
  EXPECT_TRUE(setBack.insertBlock());
  EXPECT_EQ(setBack.blockName(), CString(u"Блок"));
  EXPECT_EQ(setBack.at(0)->type(), Column::kColumnGraph);
  EXPECT_FALSE(setBack.at(0)->visibility());
  EXPECT_EQ(setBack.at(0)->description(), CString(u"Графики"));
  EXPECT_EQ(setBack.at(0)->style(), wide);
  // The neighbour links are pointers, so the reader has to rebuild them for the new records, just
  // as append does.
  EXPECT_EQ(setBack.at(1)->prevColumn(), setBack.at(0));
  EXPECT_EQ(rvgotest::recordBytes(setBack, &db), rvgotest::recordBytes(set, &db));

  const AcDbObjectId id = addView({{wide, 5}, {narrow, 0}});
  AcDbObjectPointer<RvDbGeologyBoreholeView> view(id, AcDb::kForWrite);
  view->setPosition(AcGePoint3d(3, 4, 0));
  view->setScaleVertical(2.0);
  RvDbGeologyBoreholeView viewBack;
  ASSERT_EQ(rvgotest::readRecord(viewBack, rvgotest::recordBytes(*view.object(), &db), &db), Acad::eOk);
  EXPECT_EQ(viewBack.position(), AcGePoint3d(3, 4, 0));
  EXPECT_DOUBLE_EQ(viewBack.scaleVertical(), 2.0);
  EXPECT_EQ(viewBack.boreholeId(), boreholeId);
  EXPECT_EQ(viewBack.columnSet().count(), 2);
  // The columns read back must be owned by the view that read them, not by the one that wrote
  // them.
  EXPECT_EQ(viewBack.columnSet().at(1)->ownerDbObject(), &viewBack);
  EXPECT_EQ(rvgotest::recordBytes(viewBack, &db), rvgotest::recordBytes(*view.object(), &db));
}

}  // namespace
