// How projections find their points: where a network, a point or a polyline crosses a sample line and
// which elevation each elevation rule gives there, for the line's own projections and for the per-view
// ones, with the kinds a view projection takes from the entity's class.
#include <cmath>
#include <functional>

#include "../SectionTestSupport.h"
#include "RvDb3dPolyline.h"
#include "RvDbArc.h"
#include "RvDbLine.h"
#include "RvDbNet.h"
#include "RvDbPoint.h"
#include "RvDbSegmentInfo.h"
#include "RvDbSpiral.h"
#include "RvRsSectionViewProjection.h"
#include "RvScExports.h"
#include "dbents.h"
#include "dbminsert.h"
#include "dbobjptr.h"
#include "dbpl.h"
#include "dbspline.h"

namespace {

using rvsctest::SectionDrawingTest;
constexpr double kRuleTol = 1e-9;
constexpr double kNone = -1e20;

// The surface stand-in: "Рельеф" lies at 200 plus the plan y; no other surface is known.
int reliefAt(const CString& name, const AcGePoint2d& point, double& elevation) {
  if (name.Compare(u"Рельеф") != 0) return 0;
  elevation = 200.0 + point.y;
  return 1;
}

RvSt::ProjectionElevationType rule(int value) { return static_cast<RvSt::ProjectionElevationType>(value); }

// A line across the eastward alignment (0,0)-(200,0) at station 50 (x = 50), 30 m to each side; the
// left side (north) has negative offsets. The ground section "Земля" runs from (-30, 90) to (30, 96):
// 93 + 0.1 x at offset x. A network crosses the line at offset -5 at level 100 with a pipe of 0.5; a
// host point stands at offset 3 at z 7.5; a polyline crosses at offsets 10 and -10.
class ProjectionRules : public SectionDrawingTest {
protected:
  void SetUp() override {
    SectionDrawingTest::SetUp();
    AcDbObjectId root;
    rvsctest::addAlignmentWithRoot(db, rvsctest::straightPlan(), &root);
    lineId = rvsctest::addLine(db, root, 50.0);
    const AcDbObjectId source = rvsctest::addSource(db, u"Земля", RvSc::kSourceReliefSurface, root);
    AcGePoint2dArray ground;
    ground.append(AcGePoint2d(-30, 90));
    ground.append(AcGePoint2d(30, 96));
    sectionId = rvsctest::addSection(db, source, lineId, ground);
    auto* net = new RvDbNet;
    net->addVertexAt(0, AcGePoint2d(40, 5), RvDbVertex::kVertex, 0);
    net->addVertexAt(1, AcGePoint2d(60, 5), RvDbVertex::kVertex, 1);
    net->setZInVertex(0, 100.0);
    net->setZInVertex(1, 100.0);
    net->segmentInfo(0)->setTypePipe(u"Сталь");
    net->segmentInfo(0)->setPipeDiam(0.5);
    netId = rvsctest::appendEntity(db, net);
    pointId = rvsctest::appendEntity(db, new AcDbPoint(AcGePoint3d(50, -3, 7.5)));
    auto* polyline = new AcDbPolyline;
    polyline->addVertexAt(0, AcGePoint2d(45, -10));
    polyline->addVertexAt(1, AcGePoint2d(55, -10));
    polyline->addVertexAt(2, AcGePoint2d(55, 10));
    polyline->addVertexAt(3, AcGePoint2d(45, 10));
    polylineId = rvsctest::appendEntity(db, polyline);
  }
  void TearDown() override {
    rvscSetReliefSurfaceElevationFunc(nullptr);
    SectionDrawingTest::TearDown();
  }
  // A projection of the line of the entity's kind under the rule (delta 0.1), its points recomputed.
  bool lineProjection(const AcDbObjectId& entity, RvSt::ProjectionObjectType kind, int elevationRule,
                      const CString& named, AcGePoint2dArray& points) {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
    EXPECT_EQ(line.openStatus(), Acad::eOk);
    RvRsProjectionSource source;
    source.setObjectType(kind);
    source.setProjectionEntityId(entity);
    source.setElevationType(rule(elevationRule));
    source.setElevationDelta(0.1);
    source.setElevationObjectName(named);
    auto* projection = new RvRsProjectionSection(&source);
    line->projectionSet().append(projection);
    const bool found = projection->updateProjection();
    points.removeAll();
    for (int i = 0; i < projection->pointCount(); ++i) points.append(projection->pointAt(i));
    line->projectionSet().removeAll();
    return found;
  }
  // A view projection of the entity under the rule (delta 0.1) stored at (offset 0, elevation 55).
  bool viewProjection(const AcDbObjectId& entity, int elevationRule, const CString& named, AcGePoint2d& at) {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
    EXPECT_EQ(line.openStatus(), Acad::eOk);
    RvRsSectionViewProjection projection(0.0, 55.0);
    projection.setProjectionEntityId(entity);
    projection.setElevationType(rule(elevationRule));
    projection.setElevationDelta(0.1);
    projection.setElevationSurface(named);
    const bool found = projection.updateProjection(line.object());
    at = projection.position();
    return found;
  }
  AcDbObjectId lineId, sectionId, netId, pointId, polylineId;
};

// The network's level 100 with the pipe 0.5 and the delta 0.1: rule 0 adds half the pipe, 4 all of it,
// 5 none; rule 2 takes the ground at the offset, rule 3 the surface at the plan point, each plus the
// delta; a surface that is not known, or no surface function, leaves no elevation.
TEST_F(ProjectionRules, ANetworkUnderEveryRule) {
  ASSERT_EQ(AcDbObjectPointer<RvDbSampleLine>(lineId, AcDb::kForRead)->sectionAtName(u"земля"), sectionId);
  rvscSetReliefSurfaceElevationFunc(&reliefAt);
  struct Case {
    int rule;
    const ACHAR* named;
    double elevation;
  };
  const Case cases[] = {{0, u"", 100.35},          {4, u"", 100.6},       {5, u"", 100.1},    {2, u"Земля", 92.6},
                        {2, u"Нет такого", kNone}, {3, u"Рельеф", 205.1}, {3, u"Иной", kNone}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    AcGePoint2dArray points;
    EXPECT_TRUE(lineProjection(netId, RvSt::kProjectionNet, c.rule, c.named, points));
    ASSERT_EQ(points.length(), 1);
    EXPECT_NEAR(points[0].x, -5.0, kRuleTol);
    EXPECT_NEAR(points[0].y, c.elevation, kRuleTol);
    // The view's projection takes the same elevations; where a rule finds none, it keeps the level of
    // the crossing.
    AcGePoint2d at;
    EXPECT_TRUE(viewProjection(netId, c.rule, c.named, at));
    EXPECT_NEAR(at.x, -5.0, kRuleTol);
    EXPECT_NEAR(at.y, c.elevation != kNone ? c.elevation : 100.0, kRuleTol);
  }
  // Rule 1: the line's projection has no own elevation of a network; the view's keeps its stored one.
  AcGePoint2dArray points;
  EXPECT_TRUE(lineProjection(netId, RvSt::kProjectionNet, 1, u"", points));
  ASSERT_EQ(points.length(), 1);
  EXPECT_EQ(points[0].y, kNone);
  AcGePoint2d at;
  EXPECT_TRUE(viewProjection(netId, 1, u"", at));
  EXPECT_EQ(at.y, 55.0);
  rvscSetReliefSurfaceElevationFunc(nullptr);
  EXPECT_TRUE(lineProjection(netId, RvSt::kProjectionNet, 3, u"Рельеф", points));
  EXPECT_EQ(points[0].y, kNone);
  // A cable has no pipe: rules 0 and 4 find no elevation of it.
  {
    AcDbObjectPointer<RvDbNet> net(netId, AcDb::kForWrite);
    net->segmentInfo(0)->setTypePipe(u"");
  }
  EXPECT_TRUE(lineProjection(netId, RvSt::kProjectionNet, 4, u"", points));
  EXPECT_EQ(points[0].y, kNone);
  EXPECT_FALSE(viewProjection(netId, 0, u"", at));
}

// A point keeps its z under rule 1 and gets the delta under rule 5; rule 2 takes the ground at its
// offset 3.
TEST_F(ProjectionRules, APointKeepsItsElevationOrTakesTheDelta) {
  struct Case {
    int rule;
    double elevation;
  };
  for (const Case c : {Case{1, 7.5}, Case{5, 7.6}, Case{0, 7.6}, Case{2, 93.4}}) {
    SCOPED_TRACE(c.rule);
    AcGePoint2dArray points;
    ASSERT_TRUE(lineProjection(pointId, RvSt::kProjectionPlatformPoint, c.rule, u"Земля", points));
    ASSERT_EQ(points.length(), 1);
    EXPECT_NEAR(points[0].x, 3.0, kRuleTol);
    EXPECT_NEAR(points[0].y, c.elevation, kRuleTol);
  }
  AcGePoint2d at;
  ASSERT_TRUE(viewProjection(pointId, 5, u"", at));
  EXPECT_NEAR(at.x, 3.0, kRuleTol);
  EXPECT_NEAR(at.y, 7.6, kRuleTol);
  // A point of the base objects gives its written elevation at its marker.
  auto* survey = new RvDbPoint(AcGePoint3d(50, 2, 0));
  survey->SetDescElevation(12.0);
  survey->SetName(u"Т1");
  const AcDbObjectId surveyId = rvsctest::appendEntity(db, survey);
  AcGePoint2dArray points;
  ASSERT_TRUE(lineProjection(surveyId, RvSt::kProjectionGeoPoint, 5, u"", points));
  EXPECT_NEAR(points[0].x, -2.0, kRuleTol);
  EXPECT_NEAR(points[0].y, 12.1, kRuleTol);
  // An entity of another class than its kind needs gives no point.
  EXPECT_FALSE(lineProjection(netId, RvSt::kProjectionPlatformPoint, 1, u"", points));
  EXPECT_FALSE(lineProjection(pointId, RvSt::kProjectionGeoPoint, 1, u"", points));
}

// A polyline crossing twice gives two points without elevation under rule 1 and the ground's
// elevations plus the delta under rule 2; the view's projection takes the first crossing.
TEST_F(ProjectionRules, APolylineCrossingTwice) {
  AcGePoint2dArray points;
  ASSERT_TRUE(lineProjection(polylineId, RvSt::kProjectionPolyline2d, 1, u"", points));
  ASSERT_EQ(points.length(), 2);
  EXPECT_EQ(points[0].y, kNone);
  EXPECT_EQ(points[1].y, kNone);
  ASSERT_TRUE(lineProjection(polylineId, RvSt::kProjectionPolyline2d, 2, u"Земля", points));
  ASSERT_EQ(points.length(), 2);
  for (const AcGePoint2d& point : points) {
    EXPECT_NEAR(std::fabs(point.x), 10.0, kRuleTol);
    EXPECT_NEAR(point.y, 93.0 + 0.1 * point.x + 0.1, kRuleTol);
  }
  AcGePoint2d at;
  ASSERT_TRUE(viewProjection(polylineId, 0, u"", at));
  EXPECT_NEAR(at.x, points[0].x, kRuleTol);
  EXPECT_NEAR(at.y, 0.1, kRuleTol);
}

// Kind 0 opens nothing and keeps its points: recomputing twice adds no delta; without points it is not
// found. Without owner, or with an entity that does not open, nothing is found and the points stay.
TEST_F(ProjectionRules, PointsThatAreKeptAndProjectionsThatFindNothing) {
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
  ASSERT_EQ(line.openStatus(), Acad::eOk);
  RvRsProjectionSource source;
  source.setElevationType(rule(0));
  source.setElevationDelta(0.1);
  auto* own = new RvRsProjectionSection(&source);
  EXPECT_EQ(own->type(), RvSt::kProjectionTypeNone);
  EXPECT_FALSE(own->updateProjection());
  line->projectionSet().append(own);
  EXPECT_FALSE(own->updateProjection());
  own->appendPoint(AcGePoint2d(1.0, 10.0));
  EXPECT_TRUE(own->updateProjection());
  EXPECT_TRUE(own->updateProjection());
  EXPECT_EQ(own->pointAt(0), AcGePoint2d(1.0, 10.0));
  // Indexes outside the list are refused.
  EXPECT_EQ(own->pointAt(1), AcGePoint2d(kNone, kNone));
  own->setPointAt(-1, AcGePoint2d(0, 0));
  own->removePointAt(3);
  EXPECT_EQ(own->pointCount(), 1);
  own->source().setObjectType(RvSt::kProjectionPlatformPoint);
  own->source().setProjectionEntityId(polylineId);  // opens, but is no point
  EXPECT_FALSE(own->updateProjection());
  EXPECT_EQ(own->pointCount(), 0);
  own->appendPoint(AcGePoint2d(2.0, 20.0));
  own->source().setProjectionEntityId(AcDbObjectId::kNull);
  EXPECT_FALSE(own->updateProjection());
  EXPECT_EQ(own->pointCount(), 1);
  // The whole set recomputes each projection on its own line.
  own->source().setProjectionEntityId(pointId);
  own->source().setElevationType(rule(1));
  line->projectionSet().updateProjections();
  ASSERT_EQ(own->pointCount(), 1);
  EXPECT_NEAR(own->pointAt(0).y, 7.5, kRuleTol);

  // The view's kind 0 keeps its offset; rule 1 keeps the elevation, rule 0 has none to add to.
  RvRsSectionViewProjection view(4.0, 30.0);
  EXPECT_TRUE(view.updateProjection(line.object()));
  EXPECT_EQ(view.position(), AcGePoint2d(4.0, 30.0));
  view.setElevationType(rule(0));
  EXPECT_FALSE(view.updateProjection(line.object()));
  EXPECT_EQ(view.position(), AcGePoint2d(4.0, 30.0));
}

// An old per-view record fills a line's projection: its names, entity, rule and semantic data go to
// the source, its point and label style to the projection, which is then recomputed.
TEST_F(ProjectionRules, AProjectionFromAnOldRecord) {
  RvRsSectionViewProjection old(1.0, 55.0);
  old.setName(u"Колодец");
  old.setDescription(u"Смотровой");
  old.setProjectionEntityId(pointId);
  old.setElevationType(rule(5));
  old.setElevationDelta(0.1);
  old.setElevationSurface(u"Земля");
  old.setSemanticMaterial(u"Бетон");
  old.setSemanticDiameter(1.5);
  old.setSemanticCount(2);
  old.setSemanticNote(u"Люк");
  old.setLabelStyleId(sectionId);
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
  auto* projection = new RvRsProjectionSection;
  line->projectionSet().append(projection);
  ASSERT_TRUE(projection->setFromOldProjection(&old));
  EXPECT_EQ(projection->name(), u"Колодец");
  EXPECT_EQ(projection->description(), u"Смотровой");
  EXPECT_EQ(projection->pointLabelStyleId(), sectionId);
  const RvRsProjectionSource& source = projection->source();
  EXPECT_EQ(source.name(), u"Колодец");
  EXPECT_EQ(source.projectionEntityId(), pointId);
  EXPECT_EQ(source.objectType(), RvSt::kProjectionPlatformPoint);
  EXPECT_EQ(source.elevationType(), rule(5));
  EXPECT_EQ(source.elevationObjectName(), u"Земля");
  EXPECT_EQ(source.semanticMaterial(), u"Бетон");
  EXPECT_EQ(source.semanticDiameter(), 1.5);
  EXPECT_EQ(source.semanticCount(), 2);
  EXPECT_EQ(source.semanticNote(), u"Люк");
  ASSERT_EQ(projection->pointCount(), 1);
  EXPECT_NEAR(projection->pointAt(0).x, 3.0, kRuleTol);
  EXPECT_NEAR(projection->pointAt(0).y, 7.6, kRuleTol);
  EXPECT_FALSE(projection->setFromOldProjection(nullptr));
}

// The kind a view projection takes by the entity's class, its two names and the names of its object.
TEST_F(ProjectionRules, KindsByClass) {
  struct Case {
    std::function<AcDbEntity*()> make;
    RvSt::ProjectionObjectType kind;
    const ACHAR* typeName;
  };
  const Case cases[] = {
      {[] { return new AcDbPoint; }, RvSt::kProjectionPlatformPoint, u"Точка платформы"},
      {[] { return new AcDbBlockReference; }, RvSt::kProjectionPlatformBlock, u"Блок платформы"},
      {[] { return new AcDbMInsertBlock; }, RvSt::kProjectionPlatformBlock, u"Блок платформы"},
      {[] { return new AcDbPolyline; }, RvSt::kProjectionPolyline2d, u"2D полилиния"},
      {[] { return new AcDb3dPolyline; }, RvSt::kProjectionPolyline3d, u"3D полилиния"},
      {[] { return new AcDbSpline; }, RvSt::kProjectionSpline, u"Сплайн"},
      {[] { return new RvDbPoint; }, RvSt::kProjectionGeoPoint, u"Геоточка"},
      {[] { return new RvDb3dPolyline; }, RvSt::kProjectionGeoLine, u"Геолиния"},
      {[] { return new AcDbLine; }, RvSt::kProjectionPlatformLine, u"Линия платформы"},
      {[] { return new RvDbLine; }, RvSt::kProjectionLine, u"Линия"},
      {[] { return new AcDbArc; }, RvSt::kProjectionPlatformArc, u"Дуга платформы"},
      {[] { return new AcDbCircle; }, RvSt::kProjectionPlatformArc, u"Дуга платформы"},
      {[] { return new RvDbArc; }, RvSt::kProjectionArc, u"Дуга"},
      {[] { return new RvDbSpiral; }, RvSt::kProjectionClothoid, u"Клотоида"},
      {[] { return new RvDbNet; }, RvSt::kProjectionNet, u"Сеть"},
      {[] { return new RvScTestGroup; }, RvSt::kProjectionGeneric, u"Проекция"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    const AcDbObjectId id = rvsctest::appendEntity(db, c.make());
    ASSERT_FALSE(id.isNull());
    RvRsSectionViewProjection projection(1.0, 2.0);
    projection.setProjectionEntityId(id);
    EXPECT_EQ(projection.objectType(), c.kind);
    EXPECT_EQ(projection.objectTypeName(), c.typeName);
    EXPECT_EQ(projection.projectionEntityId(), id);
    EXPECT_EQ(projection.objectLayerName(), u"0");
  }
  RvRsSectionViewProjection fresh(10.0, 100.0);
  EXPECT_EQ(fresh.objectTypeName(), u"Проекция");
  EXPECT_EQ(fresh.objectTypeLabelName(), u"Пользовательский");
  // The names of a survey point and of a network are taken with their kinds.
  auto* survey = new RvDbPoint;
  survey->SetName(u"Т7");
  RvRsSectionViewProjection named(0.0, 0.0);
  named.setProjectionEntityId(rvsctest::appendEntity(db, survey));
  EXPECT_EQ(named.objectName(), u"Т7");
  EXPECT_EQ(named.objectTypeLabelName(), u"Геоточка");
  named.setProjectionEntityId(netId);
  EXPECT_EQ(named.objectName(), AcDbObjectPointer<RvDbNet>(netId, AcDb::kForRead)->uniqueName());
  EXPECT_EQ(named.objectTypeLabelName(), u"Инженерная сеть");
  // An erased entity leaves kind 0 and no names, and the former id.
  {
    AcDbObjectPointer<AcDbPoint> point(pointId, AcDb::kForWrite);
    ASSERT_EQ(point->erase(), Acad::eOk);
  }
  named.setProjectionEntityId(pointId);
  EXPECT_EQ(named.objectType(), RvSt::kProjectionGeneric);
  EXPECT_EQ(named.objectName(), u"");
  EXPECT_EQ(named.objectLayerName(), u"");
  EXPECT_EQ(named.projectionEntityId(), netId);
}

}  // namespace
