/*
 * Builds a drawing with one geology line, its data object, section and view over a fixed ground,
 * then runs the section computation on the boreholes a test supplies. SetUp adds the objects in
 * dependency order, because later ones take the ids of earlier ones. A test then adds boreholes,
 * passes their ids to compute and can measure the resulting borders with borderArea. The ground
 * points are shared with the surface callback, so a test may change them before it calls compute.
 */
#include "GeologySectionFixture.h"

#include "RvDbGeologyExtendedData.h"
#include "RvDbGeologySampleLine.h"
#include "RvDbGeologySampleLineStyle.h"
#include "RvDbGeologySectionStyle.h"
#include "RvDbProfileView.h"
#include "RvGoExports.h"

namespace rvgotest {

namespace {
int rvgoFixtureGround(const AcDbObjectId&, const CString&, AcGePoint2dArray& profile) {
  profile = ComputedSectionTest::ground();
  return 1;
}
}  // namespace

// The callback gets no pointer to the fixture, so the points live in a function static that both
// can reach.
AcGePoint2dArray& ComputedSectionTest::ground() {
  static AcGePoint2dArray points;
  return points;
}

void ComputedSectionTest::SetUp() {
  GeologyDrawingTest::SetUp();
  // The static array outlives a test, so points left by the previous one are dropped first.
  ground().setLogicalLength(0);
  ground().append(AcGePoint2d(0, 100));
  ground().append(AcGePoint2d(100, 100));
  rvgoSetGeologyGetSampleLineProfileBySurfaceFunc(rvgoFixtureGround);
  site = addSite(db);
  e1 = addElement(db, site, u"1");
  e2 = addElement(db, site, u"2");
  e3 = addElement(db, site, u"3");
  auto* lineStyle = new RvDbGeologySampleLineStyle;
  db.addAcDbObject(lineStyleId, lineStyle);
  lineStyle->close();
  auto* sectionStyle = new RvDbGeologySectionStyle;
  db.addAcDbObject(sectionStyleId, sectionStyle);
  sectionStyle->close();
  auto* view = new RvDbProfileView;
  view->setStationElevation(0.0, 80.0, 100.0, 110.0);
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
  data->setSurfaceName(u"Земля");
  db.addAcDbObject(dataId, data);
  data->updateReferences();
  data->close();
  auto* section = new RvDbGeologySection;
  section->setStyleId(sectionStyleId);
  db.addAcDbObject(sectionId, section);
  section->setGeologyExtendedDataId(dataId);
  section->close();
}

void ComputedSectionTest::TearDown() {
  // The callback is set outside the fixture and would otherwise go on supplying this ground after
  // the test.
  rvgoSetGeologyGetSampleLineProfileBySurfaceFunc(nullptr);
  GeologyDrawingTest::TearDown();
}

AcDbObjectId ComputedSectionTest::borehole(const CString& name, double x, double mouth,
                                           const std::vector<std::pair<AcDbObjectId, double>>& layers) {
  return addBorehole(db, site, name, AcGePoint3d(x, 0, mouth), layers);
}

// Each step has its own block, so an object is closed before the next step works from it.
bool ComputedSectionTest::compute(const std::vector<AcDbObjectId>& boreholes) {
  {
    AcDbObjectPointer<RvDbGeologyExtendedData> data(dataId, AcDb::kForWrite);
    // Clearing the list first lets a test call compute again with other boreholes.
    data->boreholeRemoveAll();
    for (const AcDbObjectId& id : boreholes) data->boreholeAppend(id);
  }
  {
    AcDbObjectPointer<RvDbGeologySampleLine> line(lineId, AcDb::kForWrite);
    line->updateLine();
  }
  {
    AcDbObjectPointer<RvDbGeologySite> s(site, AcDb::kForWrite);
    s->analysis();
  }
  AcDbObjectPointer<RvDbGeologySection> section(sectionId, AcDb::kForWrite);
  return section->analysis(true) && section->createPolygon();
}

double ComputedSectionTest::borderArea(const RvDbGeologySection& section,
                                       const RvRsGeologySectionBorder& border) const {
  AcGePoint2dArray ring;
  for (int i = 0; i < border.pointCount(); ++i) {
    const RvRsGeologySectionPoint* node = section.pointAtNumber(border.pointNumberAt(i), RvGo::kSectionDrawMode0);
    if (node != nullptr) ring.append(node->position());
  }
  double twice = 0.0;
  // The index wraps so the last point joins the first. For (0,0), (10,0), (10,5), (0,5) the terms
  // are 0, 50, 50, 0, giving 100 and an area of 50; the reverse direction gives -50. Fewer than
  // three points give 0.
  for (int i = 0; i < ring.length(); ++i) {
    const AcGePoint2d& p = ring[i];
    const AcGePoint2d& q = ring[(i + 1) % ring.length()];
    twice += p.x * q.y - q.x * p.y;
  }
  return twice / 2.0;
}

}  // namespace rvgotest
