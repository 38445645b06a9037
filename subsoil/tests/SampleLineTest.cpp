// The geology section line: its vertices through the data object's boreholes, its measures, names and
// views, its erasing chain, its label callbacks, its picture and its filing.
#include <memory>

#include "GeologyTestSupport.h"
#include "RvDbGeologyExtendedData.h"
#include "RvDbGeologySampleLine.h"
#include "geplane.h"
#include "RvDbGeologySampleLineStyle.h"
#include "RvDbGeologySection.h"
#include "RvDbGeologySectionView.h"
#include "RvDbLabelStyle.h"
#include "afxdisp.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "RvRsGeologySectionRecords.h"
#include "girecord.h"
#include "plan/RvRsAlignmentPlan.h"
#include "gisvg.h"

namespace {

// A line with its style, site and data object listing the boreholes, rebuilt as a command builds it.
class GeologyLineTest : public rvgotest::GeologyDrawingTest {
protected:
  // Builds the objects in the order their ids are needed: the data object is made from the ids of
  // the site and the line, and an object has an id only once it is in the drawing.
  void SetUp() override {
    GeologyDrawingTest::SetUp();
    site = rvgotest::addSite(db);
    // The boreholes form an L in plan with legs of 100 and 50. Their heights differ, yet the tests
    // expect every point of the line at Z 0, so only the plan position counts.
    b[0] = rvgotest::addBorehole(db, site, u"1", AcGePoint3d(0, 0, 100));
    b[1] = rvgotest::addBorehole(db, site, u"2", AcGePoint3d(100, 0, 101));
    b[2] = rvgotest::addBorehole(db, site, u"3", AcGePoint3d(100, 50, 102));
    auto* style = new RvDbGeologySampleLineStyle;
    db.addAcDbObject(styleId, style);
    style->close();
    auto* line = new RvDbGeologySampleLine;
    line->setName(u"А-Б");
    line->setStyleId(styleId);
    db.addAcDbObject(lineId, line);
    line->setGeologySiteId(site);
    line->close();
    auto* data = new RvDbGeologyExtendedData(site, lineId);
    db.addAcDbObject(dataId, data);
    // Nothing here sets the data object on the line itself. The tests expect the line to know it
    // all the same, so that link comes from the data object's side.
    data->updateReferences();
    data->close();
  }
  // Replaces the listed boreholes and rebuilds the line from them, in the given order. An empty
  // list leaves a line without vertices. No test pointer may hold the line or the data object open
  // during the call, because both are opened for write.
  void list(std::initializer_list<AcDbObjectId> ids) {
    {
      // The inner block closes the data object before the line is updated. The line takes its
      // vertices through that object and could not read it while it is open for write.
      AcDbObjectPointer<RvDbGeologyExtendedData> data(dataId, AcDb::kForWrite);
      data->boreholeRemoveAll();
      for (const AcDbObjectId& id : ids) data->boreholeAppend(id);
    }
    AcDbObjectPointer<RvDbGeologySampleLine> line(lineId, AcDb::kForWrite);
    line->updateLine();
  }
  AcDbObjectId site, styleId, lineId, dataId;
  // Plan positions by index: (0, 0), (100, 0) and (100, 50).
  AcDbObjectId b[3];
};

}  // namespace

// Through (0,0), (100,0), (100,50): length 150, middle point by parameter the middle vertex; a station
// and offset along it; listing the third then the first gives two vertices; a lost borehole is skipped.
TEST_F(GeologyLineTest, VerticesThroughTheListedBoreholes) {
  list({b[0], b[1], b[2]});
  {
    AcDbObjectPointer<RvDbGeologySampleLine> line(lineId, AcDb::kForRead);
    EXPECT_EQ(line->geologyExtendedDataId(), dataId);
    EXPECT_NEAR(line->length(), 150.0, 1e-9);
    // Three vertices have the parameters 0, 1 and 2, so the middle parameter 1 is the corner (100,
    // 0). Half the length, 75, would give (75, 0) instead.
    EXPECT_EQ(line->middlePoint(), AcGePoint3d(100, 0, 0));
    EXPECT_EQ(line->startPoint(), AcGePoint3d(0, 0, 0));
    EXPECT_EQ(line->endPoint(), AcGePoint3d(100, 50, 0));
    EXPECT_TRUE(line->startDirection().isParallelTo(AcGeVector3d::kXAxis));
    EXPECT_TRUE(line->endDirection().isParallelTo(AcGeVector3d::kYAxis));
    // The point (50, 3) projects onto the first segment at station 50 with an offset of 3. The
    // sign of the side is left open here, but pointLocation must undo it, since the way back has
    // to give y = 3 and not -3.
    const AcGePoint2d so = line->stationOffset(AcGePoint2d(50, 3));
    EXPECT_NEAR(so.x, 50.0, 1e-9);
    EXPECT_NEAR(std::abs(so.y), 3.0, 1e-9);
    const AcGePoint2d back = line->pointLocation(so);
    EXPECT_NEAR(back.x, 50.0, 1e-9);
    EXPECT_NEAR(back.y, 3.0, 1e-9);
    double dist = 0;
    // The point lies 20 up the second segment, so its distance is the first leg plus 20, that is
    // 120.
    ASSERT_EQ(line->getDistAtPoint(AcGePoint3d(100, 20, 0), dist), Acad::eOk);
    EXPECT_NEAR(dist, 120.0, 1e-9);
  }
  {
    // The data object measures along the line the same way.
    AcDbObjectPointer<RvDbGeologyExtendedData> data(dataId, AcDb::kForRead);
    EXPECT_EQ(data->sampleObjectType(), RvDbGeologyExtendedData::kSampleGeologyLine);
    // Index 2 is the third listed borehole, at the end of the line: 100 + 50 = 150.
    EXPECT_NEAR(data->boreholeStation(2), 150.0, 1e-9);
    EXPECT_NEAR(data->stationOffset(AcGePoint2d(50, 3)).x, 50.0, 1e-9);
    EXPECT_EQ(data->sampleObjectName(), CString(u"А-Б"));
  }
  // The vertices follow the order of the list, so listing the far borehole first turns the line
  // round.
  list({b[2], b[0]});
  {
    AcDbObjectPointer<RvDbGeologySampleLine> line(lineId, AcDb::kForRead);
    AcGePoint2dArray points;
    ASSERT_TRUE(line->getSampleLineForSection(points));
    EXPECT_EQ(points, (AcGePoint2dArray{AcGePoint2d(100, 50), AcGePoint2d(0, 0)}));
  }
  {
    // The borehole is erased but its id is listed again below, which is how a list looks after a
    // borehole was lost.
    AcDbObjectPointer<RvDbGeologyBorehole> lost(b[1], AcDb::kForWrite);
    lost->erase();
  }
  list({b[0], b[1], b[2], b[0]});
  AcDbObjectPointer<RvDbGeologySampleLine> line(lineId, AcDb::kForRead);
  AcGePoint2dArray points;
  ASSERT_TRUE(line->getSampleLineForSection(points));
  // Four ids give three vertices: the erased borehole drops out, while the repeated first one
  // stays and brings the line back to its start.
  EXPECT_EQ(points, (AcGePoint2dArray{AcGePoint2d(0, 0), AcGePoint2d(100, 50), AcGePoint2d(0, 0)}));
  EXPECT_EQ(line->middlePoint(), AcGePoint3d(100, 50, 0));
}

// Three segments: the middle point is the middle of the second, not the point at half the length.
TEST_F(GeologyLineTest, MiddlePointOfThreeSegments) {
  // Four vertices have the parameters 0 to 3, so the middle is 1.5, halfway up the segment from
  // (100, 0) to (100, 50), which is (100, 25). The whole length is 450, and half of it, 225, would
  // fall at (175, 50) on the third segment.
  const AcDbObjectId fourth = rvgotest::addBorehole(db, site, u"4", AcGePoint3d(400, 50, 0));
  list({b[0], b[1], b[2], fourth});
  AcDbObjectPointer<RvDbGeologySampleLine> line(lineId, AcDb::kForRead);
  EXPECT_NEAR(line->middlePoint().x, 100.0, 1e-9);
  EXPECT_NEAR(line->middlePoint().y, 25.0, 1e-9);
}

TEST_F(GeologyLineTest, OneVertexIsNoLine) {
  list({b[1]});
  AcDbObjectPointer<RvDbGeologySampleLine> line(lineId, AcDb::kForRead);
  // With a single vertex every query still answers, with a neutral value: no points, length 0, the
  // origin as middle point and the X axis as direction.
  EXPECT_FALSE(line->isValid());
  AcGePoint3dArray points;
  EXPECT_FALSE(line->getSampleLineForSection(points));
  EXPECT_TRUE(points.isEmpty());
  EXPECT_EQ(line->length(), 0.0);
  EXPECT_EQ(line->middlePoint(), AcGePoint3d::kOrigin);
  EXPECT_EQ(line->startDirection(), AcGeVector3d::kXAxis);
  RvGiDisplayList drawn;
  RvGiRecordingContext context(drawn);
  // Drawing answers false and records nothing, so a line too short to exist leaves no stray bars
  // or crosses.
  EXPECT_FALSE(line->worldDraw(context.worldDraw()));
  EXPECT_TRUE(drawn.primitives().empty());
}

// Names split at the first hyphen; view names are taken regardless of case; only views are children.
TEST_F(GeologyLineTest, NamesAndViews) {
  AcDbObjectPointer<RvDbGeologySampleLine> line(lineId, AcDb::kForWrite);
  // Both strings start with marker values so that a split that fails can be told from one that
  // writes empty parts.
  CString first = u"x", second = u"y";
  EXPECT_TRUE(line->splitName(first, second));
  EXPECT_EQ(first, CString(u"А"));
  EXPECT_EQ(second, CString(u"Б"));
  line->setName(u"Разрез");
  first = u"x";
  // Without a hyphen the split answers false and leaves the caller's string alone, so the marker
  // is still there.
  EXPECT_FALSE(line->splitName(first, second));
  EXPECT_EQ(first, CString(u"x"));
  // Boreholes serve as views here: the list takes an id without looking at its class, and the name
  // checks need only a named entity. The class matters when a saved drawing is opened again.
  const AcDbObjectId v1 = rvgotest::addBorehole(db, site, u"Вид", AcGePoint3d(0, 0, 0));
  const AcDbObjectId v2 = rvgotest::addBorehole(db, site, u"вид (1)", AcGePoint3d(0, 0, 0));
  line->viewAppend(v1);
  line->viewAppend(v2);
  // Appending an id that is already listed changes nothing, so the count stays 2.
  line->viewAppend(v1);
  EXPECT_EQ(line->viewCount(), 2);
  EXPECT_TRUE(line->viewIsNameExist(u"ВИД"));
  // "Вид" is taken, and "вид (1)" counts as "Вид (1)" because case is ignored, so the first free
  // number is 2. A name that is free comes back unchanged, as "План" does.
  EXPECT_EQ(line->viewNextName(u"Вид"), CString(u"Вид (2)"));
  EXPECT_EQ(line->viewNextName(u"План"), CString(u"План"));
  AcDbObjectIdArray ids{v1};
  // A child kind the line does not have answers false and also empties the array, so the id put in
  // beforehand must not survive.
  EXPECT_FALSE(line->getChildObjects(3, ids));
  EXPECT_TRUE(ids.isEmpty());
  EXPECT_TRUE(line->getChildObjects(RvDbGeologySampleLine::kChildSectionView, ids));
  EXPECT_EQ(ids, (AcDbObjectIdArray{v1, v2}));
  line->viewRemove(v1);
  EXPECT_EQ(line->viewIds(), AcDbObjectIdArray{v2});
}

// Erasing the line takes it out of its site and erases its data object, and through it the section,
// and its views.
TEST_F(GeologyLineTest, ErasingTheLineErasesItsDataAndSection) {
  AcDbObjectId section;
  auto* made = new RvDbGeologySection;
  // The section and the data object are linked from both sides by hand: here the section gets the
  // data object, and further down the data object gets the section. The erasing chain needs the
  // second link to find the section.
  made->setGeologyExtendedDataId(dataId);
  ASSERT_EQ(db.addAcDbObject(section, made), Acad::eOk);
  made->close();
  AcDbObjectId view;
  auto* madeView = new RvDbGeologySectionView;
  // The view is tied to the line only through the line's view list, so its erasure below proves
  // that this list is followed.
  ASSERT_EQ(db.addAcDbObject(view, madeView), Acad::eOk);
  madeView->close();
  {
    AcDbObjectPointer<RvDbGeologyExtendedData> data(dataId, AcDb::kForWrite);
    data->setSecionId(section);
    AcDbObjectPointer<RvDbGeologySampleLine> line(lineId, AcDb::kForWrite);
    line->viewAppend(view);
  }
  {
    AcDbObjectPointer<RvDbGeologySite> s(site, AcDb::kForRead);
    // The counts are 1 before erasing, so the zeros at the end show a removal and not a site that
    // never listed the objects.
    EXPECT_EQ(s->sampleLineCount(), 1);
    EXPECT_EQ(s->extendedDataCount(), 1);
  }
  {
    AcDbObjectPointer<RvDbGeologySampleLine> line(lineId, AcDb::kForWrite);
    // One call on the line is all that is erased directly; the data object, section and view have
    // to follow from it.
    ASSERT_EQ(line->erase(), Acad::eOk);
  }
  EXPECT_TRUE(rvgotest::isErased(dataId));
  EXPECT_TRUE(rvgotest::isErased(section));
  EXPECT_TRUE(rvgotest::isErased(view));
  AcDbObjectPointer<RvDbGeologySite> s(site, AcDb::kForRead);
  EXPECT_EQ(s->sampleLineCount(), 0);
  EXPECT_EQ(s->extendedDataCount(), 0);
}

// The callbacks answer only while a label draws; the value callback then answers every name.
TEST_F(GeologyLineTest, LabelCallbacks) {
  list({b[0], b[1], b[2]});
  AcDbObjectPointer<RvDbGeologySampleLine> line(lineId, AcDb::kForRead);
  COleVariant value;
  AcGePoint2d point(7, 7);
  AcGeVector2d direction;
  using Line = RvDbGeologySampleLine;
  // There are two ways of having nothing to answer for: no context at all, and a context whose
  // line is not set. Both give 0.
  EXPECT_EQ(Line::layout_FeatureGetValue(nullptr, u"Название линии разреза", value, nullptr), 0);
  EXPECT_EQ(Line::layout_FeatureGetLocation(nullptr, 30, point, nullptr), 0);
  Line::LayoutData context;
  EXPECT_EQ(Line::layout_FeatureGetValue(&context, u"Название линии разреза", value, nullptr), 0);
  // The context holds a plain pointer, valid only while the smart pointer above keeps the line
  // open.
  context.line = line.object();
  EXPECT_EQ(Line::layout_FeatureGetValue(&context, u"Длина линии разреза", value, nullptr), 1);
  EXPECT_NEAR(value.dblVal, 150.0, 1e-9);
  EXPECT_EQ(Line::layout_FeatureGetValue(&context, u"Вторая часть названия", value, nullptr), 1);
  // The line is named "А-Б", so its second part is the text after the hyphen.
  EXPECT_EQ(CString(value.bstrVal), CString(u"Б"));
  // A name the line does not publish is answered too, the variant left as it was.
  COleVariant kept(7.0);
  EXPECT_EQ(Line::layout_FeatureGetValue(&context, u"Нет такого", kept, nullptr), 1);
  EXPECT_EQ(kept.vt, VT_R8);
  EXPECT_EQ(kept.dblVal, 7.0);
  EXPECT_EQ(Line::layout_FeatureGetLocation(&context, 32, point, nullptr), 1);
  // Location 32 is the end of the line, the third borehole at (100, 50).
  EXPECT_EQ(point, AcGePoint2d(100, 50));
  EXPECT_EQ(Line::layout_FeatureGetDirection(&context, direction), 1);
  // The last segment runs along Y and the first along X, so this is the direction at the end point
  // just asked for, not at the start.
  EXPECT_TRUE(direction.isParallelTo(AcGeVector2d::kYAxis));
  // The point is set back to marker values, because location 33 is not answered and must leave the
  // caller's point untouched.
  point.set(7, 7);
  EXPECT_EQ(Line::layout_FeatureGetLocation(&context, 33, point, nullptr), 0);
  EXPECT_EQ(point, AcGePoint2d(7, 7));
}

// The picture: the segments, the two end bars of half-length 10 across the ends, crosses at interior
// vertices and one arrow per segment once those components are shown.
TEST_F(GeologyLineTest, PictureWithBarsCrossesAndArrows) {
  list({b[0], b[1], b[2]});
  {
    // A new style hides crosses and arrows. They are switched on in both the 2D and the 3D list,
    // so the result does not depend on which list worldDraw takes its components from.
    AcDbObjectPointer<RvDbGeologySampleLineStyle> style(styleId, AcDb::kForWrite);
    style->displayStyle2dAt(RvDbGeologySampleLineStyle::kVertex)->setVisible(true);
    style->displayStyle2dAt(RvDbGeologySampleLineStyle::kArrow)->setVisible(true);
    style->displayStyle3dAt(RvDbGeologySampleLineStyle::kVertex)->setVisible(true);
    style->displayStyle3dAt(RvDbGeologySampleLineStyle::kArrow)->setVisible(true);
  }
  AcDbObjectPointer<RvDbGeologySampleLine> line(lineId, AcDb::kForRead);
  RvGiDisplayList drawn;
  RvGiRecordingContext context(drawn);
  ASSERT_TRUE(line->worldDraw(context.worldDraw()));
  const auto& prims = drawn.primitives();
  // One primitive holds the segments and two are the bars, which leaves at least two for the cross
  // at (100, 0) and the arrows.
  ASSERT_GE(prims.size(), 5u);
  EXPECT_EQ(prims[0].points.size(), 3u);
  // The bars are the last two primitives: across (0,0) along Y, across (100,50) along X.
  const RvGiPrimitive& first = prims[prims.size() - 2];
  const RvGiPrimitive& last = prims[prims.size() - 1];
  ASSERT_EQ(first.points.size(), 2u);
  // The stroke of a new style is 10 and counts to each side of the end, so a whole bar is 20 long.
  EXPECT_NEAR(first.points[0].distanceTo(first.points[1]), 20.0, 1e-9);
  EXPECT_NEAR(first.points[0].x, 0.0, 1e-9);
  // Which end of the bar is drawn first is left open, so only the distance from the axis is
  // checked.
  EXPECT_NEAR(std::abs(first.points[0].y), 10.0, 1e-9);
  EXPECT_NEAR(last.points[0].y, 50.0, 1e-9);
  EXPECT_NEAR(std::abs(last.points[0].x - 100.0), 10.0, 1e-9);
  EXPECT_NE(rvgiToSvg(drawn).find("<svg"), std::string::npos);
  {
    AcDbObjectPointer<RvDbGeologySampleLineStyle> style(styleId, AcDb::kForWrite);
    // A stroke of 0 leaves out just the two bars. The line stays open between the two drawings, so
    // the new stroke shows that the style is read anew at each drawing.
    style->setStroke(0.0);
  }
  RvGiDisplayList noBars;
  RvGiRecordingContext again(noBars);
  ASSERT_TRUE(line->worldDraw(again.worldDraw()));
  EXPECT_EQ(noBars.primitives().size(), prims.size() - 2);
}

// Saved and reopened field by field; a one-vertex line reads back empty; versions 1 to 3 keep their
// legacy fields; a newer version is refused.
TEST_F(GeologyLineTest, Filing) {
  list({b[0], b[1], b[2]});
  // The line keeps objects of the classes its fields keep: a geology section view and a label style.
  AcDbObjectId viewId, labelStyleId;
  // Real objects of the expected classes are needed here, since a reference to an object of
  // another class comes back null when the drawing is opened again.
  auto* view = new RvDbGeologySectionView;
  ASSERT_EQ(db.addAcDbObject(viewId, view), Acad::eOk);
  view->close();
  auto* labelStyle = new RvDbLabelStyle;
  ASSERT_EQ(db.addAcDbObject(labelStyleId, labelStyle), Acad::eOk);
  labelStyle->close();
  {
    AcDbObjectPointer<RvDbGeologySampleLine> line(lineId, AcDb::kForWrite);
    line->viewAppend(viewId);
    line->setLabelStyleId(labelStyleId);
  }
  // The database is made without default contents, because the saved drawing is read into it.
  AcDbDatabase back(false, true);
  ASSERT_TRUE(rvgotest::saveAndReopen(db, back));
  {
    // Ids belong to one database, so each expected id is first translated into its counterpart in
    // the reopened drawing.
    AcDbObjectPointer<RvDbGeologySampleLine> read(rvgotest::sameIn(back, lineId), AcDb::kForRead);
    ASSERT_EQ(read.openStatus(), Acad::eOk);
    AcGePoint2dArray points;
    ASSERT_TRUE(read->getSampleLineForSection(points));
    EXPECT_EQ(points, (AcGePoint2dArray{AcGePoint2d(0, 0), AcGePoint2d(100, 0), AcGePoint2d(100, 50)}));
    EXPECT_EQ(read->geologySiteId(), rvgotest::sameIn(back, site));
    EXPECT_EQ(read->viewIds(), AcDbObjectIdArray{rvgotest::sameIn(back, viewId)});
    EXPECT_EQ(read->labelStyleId(), rvgotest::sameIn(back, labelStyleId));
    EXPECT_EQ(read->geologyExtendedDataId(), rvgotest::sameIn(back, dataId));
    EXPECT_EQ(read->styleId(), rvgotest::sameIn(back, styleId));
  }
  list({b[1]});
  AcDbObjectPointer<RvDbGeologySampleLine> line(lineId, AcDb::kForRead);
  RvDbGeologySampleLine oneVertex;
  // The line in the drawing is valid as an object but has one vertex. Its record must read without
  // error and give a polyline with none. The caller owns that polyline, hence the unique pointer.
  ASSERT_EQ(rvgotest::readRecord(oneVertex, rvgotest::recordBytes(*line.object(), &db), &db), Acad::eOk);
  EXPECT_EQ(std::unique_ptr<AcDbPolyline>(oneVertex.planPolyline())->numVerts(), 0u);

  // Version 3 by hand: two sample points of which the borehole ids are kept, a dropped plan geometry.
  for (Adesk::UInt32 version : {3u, 5u}) {
    // The record is written field by field in the order the reader takes them. Nothing in it marks
    // a field, so a write added, dropped or moved here would shift all the fields after it.
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    line->RvDbStyleEntity::dwgOutFields(&filer);
    filer.writeUInt32(version);
    filer.writeHardPointerId(AcDbHardPointerId(site));
    filer.writeUInt32(0);
    // This count announces the two sample points written by the loop below. Only their borehole
    // ids are looked at afterwards.
    filer.writeInt32(2);
    for (const AcDbObjectId& id : {b[2], b[0]}) {
      RvRsGeologySamplePoint point;
      point.setType(RvGo::kSamplePointBorehole);
      point.setBoreholeId(id);
      point.dwgOutFields(&filer);
    }
    // The ids from here on are of whatever class is at hand, but differ from one another, so a
    // reader that swapped two fields would be caught: this one must come back as the section, the
    // style as the label style, the line as the owner and b[0] as the profile.
    filer.writeHardPointerId(AcDbHardPointerId(b[1]));
    filer.writeInt32(0);
    filer.writeHardPointerId(AcDbHardPointerId(styleId));
    filer.writeInt32(0);
    filer.writeHardPointerId(AcDbHardPointerId(lineId));
    filer.writeHardPointerId(AcDbHardPointerId(b[0]));
    RvRsAlignmentPlan().dwgOutFields(&filer);
    filer.writeString(u"Рельеф");
    filer.writeBool(false);
    RvDbGeologySampleLine old;
    const Acad::ErrorStatus es =
        rvgotest::readRecord(old, std::string(reinterpret_cast<const char*>(filer.data()), filer.size()), &db);
    // Version 5 has the same body as version 3, so the refusal can only come from the version
    // number.
    if (version == 5) {
      EXPECT_EQ(static_cast<int>(es), 301);
      continue;
    }
    ASSERT_EQ(es, Acad::eOk);
    EXPECT_EQ(old.legacy().boreholeIds, (AcDbObjectIdArray{b[2], b[0]}));
    EXPECT_EQ(old.legacy().sectionId, b[1]);
    EXPECT_EQ(old.legacy().ownerId, lineId);
    EXPECT_EQ(old.legacy().profileId, b[0]);
    EXPECT_EQ(old.legacy().surfaceName, CString(u"Рельеф"));
    EXPECT_FALSE(old.legacy().needRecalculate);
    EXPECT_EQ(old.labelStyleId(), styleId);
    // A record of version 3 names no data object. The line has none until the object manager
    // converts it, using the legacy fields checked above.
    EXPECT_TRUE(old.geologyExtendedDataId().isNull());
  }
}

// The curve protocol answers from the plan polyline (0,0), (100,0), (100,50): ends, derivatives,
// projections, offset and split curves, extension, area, snaps and intersections; a line without
// vertices makes no offset curve and answers 1.
TEST_F(GeologyLineTest, CurveQueriesForwardedToThePolyline) {
  list({b[0], b[1], b[2]});
  {
    AcDbObjectPointer<RvDbGeologySampleLine> line(lineId, AcDb::kForRead);
    EXPECT_FALSE(line->isClosed());
    EXPECT_FALSE(line->isPeriodic());
    EXPECT_TRUE(line->isPlanar());
    AcGePoint3d start, end, closest;
    ASSERT_EQ(line->getStartPoint(start), Acad::eOk);
    ASSERT_EQ(line->getEndPoint(end), Acad::eOk);
    EXPECT_TRUE(start.isEqualTo(AcGePoint3d(0, 0, 0)));
    EXPECT_TRUE(end.isEqualTo(AcGePoint3d(100, 50, 0)));
    AcGeVector3d first, second;
    ASSERT_EQ(line->getFirstDeriv(AcGePoint3d(50, 0, 0), first), Acad::eOk);
    EXPECT_NEAR(first.normal().x, 1.0, 1e-9);
    // Parameter 0.5 is inside the first segment, which is straight, so the second derivative
    // vanishes.
    ASSERT_EQ(line->getSecondDeriv(0.5, second), Acad::eOk);
    EXPECT_NEAR(second.length(), 0.0, 1e-9);
    // The point projects straight down onto the first segment at (30, 0). The Z of 5 is dropped,
    // and the second segment is 70 away.
    ASSERT_EQ(line->getClosestPointTo(AcGePoint3d(30, 20, 5), AcGeVector3d::kZAxis, closest), Acad::eOk);
    EXPECT_TRUE(closest.isEqualTo(AcGePoint3d(30, 0, 0)));
    AcDbVoidPtrArray offsets;
    ASSERT_EQ(line->getOffsetCurves(5.0, offsets), Acad::eOk);
    ASSERT_EQ(offsets.length(), 1);
    // Offset curves are new entities that belong to the caller, so the test has to delete them.
    delete static_cast<AcDbEntity*>(offsets[0]);
    AcDbVoidPtrArray parts;
    AcGeDoubleArray params;
    // Parameter 1 is the corner, so the split gives exactly the two legs, 100 and 50.
    params.append(1.0);
    ASSERT_EQ(line->getSplitCurves(params, parts), Acad::eOk);
    ASSERT_EQ(parts.length(), 2);
    double lengths[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
      // Each part is owned by the caller too, and the unique pointer frees it at the end of the
      // pass.
      std::unique_ptr<AcDbCurve> part(static_cast<AcDbCurve*>(parts[i]));
      double endParam = 0;
      part->getEndParam(endParam);
      part->getDistAtParam(endParam, lengths[i]);
    }
    EXPECT_NEAR(lengths[0], 100.0, 1e-9);
    EXPECT_NEAR(lengths[1], 50.0, 1e-9);
    double area = 0;
    ASSERT_EQ(line->getArea(area), Acad::eOk);
    // For an open line the area is that of the shape closed from the end straight back to the
    // start, here the right triangle with legs 100 and 50, that is 2500.
    EXPECT_NEAR(area, 0.5 * 100 * 50, 1e-9);
    AcGePoint3dArray snaps;
    AcDbIntArray geomIds;
    ASSERT_EQ(
        line->getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(1, 1, 0), AcGePoint3d(), AcGeMatrix3d(), snaps, geomIds),
        Acad::eOk);
    EXPECT_TRUE(snaps.contains(AcGePoint3d(0, 0, 0)));
    // The line crosses the first segment only, at (50, 0), so exactly one point is expected.
    const AcDbLine across(AcGePoint3d(50, -10, 0), AcGePoint3d(50, 10, 0));
    AcGePoint3dArray crossings;
    ASSERT_EQ(line->intersectWith(&across, AcDb::kOnBothOperands, crossings), Acad::eOk);
    ASSERT_EQ(crossings.length(), 1);
    EXPECT_TRUE(crossings[0].isEqualTo(AcGePoint3d(50, 0, 0)));
    // The plan geometry's two tangents go to model space.
    EXPECT_EQ(line->drawTestPlan(), 2);
  }
  {
    // Extending answers as the host's polyline of the same vertices does.
    AcDbPolyline same;
    same.addVertexAt(0, AcGePoint2d(0, 0));
    same.addVertexAt(1, AcGePoint2d(100, 0));
    same.addVertexAt(2, AcGePoint2d(100, 50));
    // The expected status comes from a plain polyline and is not written out, so the test asks for
    // the host's behaviour whatever that answer is.
    const Acad::ErrorStatus expected = same.extend(Adesk::kFalse, AcGePoint3d(100, 80, 0));
    // Extending changes the geometry, so unlike the queries above it needs the line open for
    // write.
    AcDbObjectPointer<RvDbGeologySampleLine> line(lineId, AcDb::kForWrite);
    ASSERT_EQ(line->extend(Adesk::kFalse, AcGePoint3d(100, 80, 0)), expected);
    AcGePoint3d end, sameEnd;
    line->getEndPoint(end);
    same.getEndPoint(sameEnd);
    EXPECT_TRUE(end.isEqualTo(sameEnd));
    // Both curves have been through the first call by now, so this compares them from the same
    // state.
    EXPECT_EQ(line->extend(3.0), same.extend(3.0));
  }
  // The blocks above have closed the line, which list has to open for write. With no boreholes the
  // line loses its vertices, whatever the extension did to them.
  list({});
  AcDbObjectPointer<RvDbGeologySampleLine> line(lineId, AcDb::kForRead);
  AcDbVoidPtrArray none;
  EXPECT_EQ(static_cast<int>(line->getOffsetCurves(5.0, none)), 1);
  EXPECT_EQ(none.length(), 0);
}

// The subentity queries answer as the host's polyline of the same vertices does; the box of the line
// (0, 0)-(100, 50) is met by a line across it at its bottom and top edges; the class identity.
TEST_F(GeologyLineTest, SubentitiesBoxAndIdentity) {
  // The line and the plain polyline below must have the same vertices in the same order, since
  // every subentity answer is compared between the two.
  list({b[0], b[1], b[2]});
  AcDbPolyline same;
  same.addVertexAt(0, AcGePoint2d(0, 0));
  same.addVertexAt(1, AcGePoint2d(100, 0));
  same.addVertexAt(2, AcGePoint2d(100, 50));
  AcDbObjectPointer<RvDbGeologySampleLine> line(lineId, AcDb::kForRead);
  const AcDbFullSubentPath edge(lineId, AcDb::kEdgeSubentType, 1);
  AcArray<Adesk::GsMarker> markers, sameMarkers;
  EXPECT_EQ(line->getGsMarkersAtSubentPath(edge, markers), same.getGsMarkersAtSubentPath(edge, sameMarkers));
  EXPECT_EQ(markers, sameMarkers);
  // The counts start at -1 so that a call that sets no count is seen to do so in both objects
  // alike.
  int paths = -1, samePaths = -1;
  AcDbFullSubentPath *found = nullptr, *sameFound = nullptr;
  EXPECT_EQ(
      line->getSubentPathsAtGsMarker(AcDb::kEdgeSubentType, 1, AcGePoint3d(50, 0, 0), AcGeMatrix3d(), paths, found),
      same.getSubentPathsAtGsMarker(AcDb::kEdgeSubentType, 1, AcGePoint3d(50, 0, 0), AcGeMatrix3d(), samePaths,
                                    sameFound));
  EXPECT_EQ(paths, samePaths);
  // The paths come as arrays owned by the caller. Deleting a null pointer is harmless if none were
  // found.
  delete[] found;
  delete[] sameFound;
  std::unique_ptr<AcDbEntity> piece(line->subentPtr(edge));
  std::unique_ptr<AcDbEntity> samePiece(same.subentPtr(edge));
  // Only the presence of a piece is compared, not its geometry, and both pieces are freed by their
  // unique pointers.
  EXPECT_EQ(piece == nullptr, samePiece == nullptr);

  // At x = 30 the line itself lies only at y = 0. A second crossing at y = 50 can come only from
  // the top edge of the box, which tells the box apart from the curve.
  const AcDbLine across(AcGePoint3d(30, -10, 0), AcGePoint3d(30, 60, 0));
  AcGePoint3dArray crossings;
  ASSERT_EQ(line->boundingBoxIntersectWith(&across, AcDb::kOnBothOperands, crossings, 0, 0), Acad::eOk);
  ASSERT_EQ(crossings.length(), 2);
  EXPECT_TRUE(crossings.contains(AcGePoint3d(30, 0, 0)));
  EXPECT_TRUE(crossings.contains(AcGePoint3d(30, 50, 0)));
  AcGePoint3dArray projected;
  ASSERT_EQ(line->boundingBoxIntersectWith(&across, AcDb::kOnBothOperands, AcGePlane::kXYPlane, projected, 0, 0),
            Acad::eOk);
  // Everything lies at Z 0 already, so projecting onto the XY plane keeps the same two crossings.
  EXPECT_EQ(projected.length(), 2);
  CLSID id{};
  ASSERT_EQ(line->subGetClassID(&id), Acad::eOk);
  EXPECT_EQ(id.Data1, 0x111B93C6u);
  EXPECT_EQ(id.Data4[7], 0x5A);
  // The smart pointer would hold the line open to the end of the test, and list could then not
  // open it for write.
  line.close();
  list({});
  AcDbObjectPointer<RvDbGeologySampleLine> empty(lineId, AcDb::kForRead);
  AcGePoint3dArray none;
  // Without vertices there is no box to intersect, and the call says so with an error instead of
  // an empty success.
  EXPECT_EQ(empty->boundingBoxIntersectWith(&across, AcDb::kOnBothOperands, none, 0, 0), Acad::eInvalidExtents);
}
