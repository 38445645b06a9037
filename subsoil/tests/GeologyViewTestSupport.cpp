/*
 * Prepares a drawing with a style branch, a site, two boreholes and a line through them, on which
 * tests place section views, labels and band styles and record what they draw. SetUp creates the
 * line and the shared styles but no view. A test calls addView first, hands the returned id to
 * addLabel, and passes the id of an entity to draw to collect its graphics in a display list. The
 * helpers return ids of closed objects, so a test reopens what it wants to change.
 */
#include "GeologyViewTestSupport.h"

#include "RvDbGeologyExtendedData.h"
#include "RvDbGeologySampleLine.h"
#include "RvDbGeologySampleLineStyle.h"
#include "RvDbGeologySectionViewBandStyle.h"
#include "RvDbGeologySectionViewStyle.h"
#include "RvDbGeologyViewLabel.h"
#include "RvDbLabelStyle.h"
#include "RvGoTypes.h"
#include "dbobjptr.h"
#include "dbsymtb.h"

namespace rvgotest {

namespace {
// Adds to the drawing's current space and closes the entity, so the caller has to reopen it by id.
AcDbObjectId gvtAppendToModelSpace(AcDbDatabase& db, AcDbEntity* entity) {
  AcDbBlockTableRecord* space = nullptr;
  EXPECT_EQ(acdbOpenObject(space, db.currentSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  space->appendAcDbEntity(id, entity);
  space->close();
  entity->close();
  return id;
}
}  // namespace

// The offset is that of the item's tag byte, so the value starts one byte later. With an offset of
// 10, bytes 11 to 14 are replaced and the input must hold at least 15; a shorter input comes back
// unchanged. The length never changes.
std::string withUInt32At(const std::string& bytes, size_t at, Adesk::UInt32 value) {
  std::string changed = bytes;
  // The binary filer writes a tag byte before each item.
  if (at + 1 + sizeof value <= changed.size())
    changed.replace(at + 1, sizeof value, std::string(reinterpret_cast<const char*>(&value), sizeof value));
  return changed;
}

void GeologyViewTest::SetUp() {
  GeologyDrawingTest::SetUp();
  branch = addGeologyBranch(db, false);
  site = addSite(db);
  element = addElement(db, site, u"1");
  // Both boreholes fit the frame that addView sets up: x 0 and 60 within stations 0 to 100, mouths
  // 28 and 24 within elevations 10 to 30.
  borehole1 = addBorehole(db, site, u"С-1", AcGePoint3d(0, 0, 28), {{element, 6.0}});
  borehole2 = addBorehole(db, site, u"С-2", AcGePoint3d(60, 0, 24), {{element, 4.0}});
  AcDbObjectId lineStyleId;
  auto* lineStyle = new RvDbGeologySampleLineStyle;
  db.addAcDbObject(lineStyleId, lineStyle);
  lineStyle->close();
  auto* line = new RvDbGeologySampleLine;
  line->setStyleId(lineStyleId);
  db.addAcDbObject(lineId, line);
  line->setGeologySiteId(site);
  line->close();
  auto* data = new RvDbGeologyExtendedData(site, lineId);
  db.addAcDbObject(dataId, data);
  data->updateReferences();
  data->boreholeAppend(borehole1);
  data->boreholeAppend(borehole2);
  data->close();
  {
    // The line is updated only after the data object has received its boreholes and been closed,
    // because its course follows that list.
    AcDbObjectPointer<RvDbGeologySampleLine> open(lineId, AcDb::kForWrite);
    open->updateLine();
  }
  viewStyleId =
      addOwnedEntry(db, branch.folders[RvGo::kStyleSectionViewObject], u"Окно", new RvDbGeologySectionViewStyle);
  auto* labelStyle = new RvDbLabelStyle;
  labelStyle->setName(u"Точка");
  labelStyleId = addOwnedEntry(db, branch.folders[RvGo::kStyleSectionViewLabelPoint], u"Точка", labelStyle);
  bandStyleId = addBandStyle(u"Полоска", 10.0);
}

AcDbObjectId GeologyViewTest::addBandStyle(const CString& key, double height, bool distances) {
  auto* style = new RvDbGeologySectionViewBandStyleSection;
  if (distances) {
    style->createDefaultDistance();
  } else {
    style->createDefault();
  }
  // Set after the defaults, so the requested height is the one that remains.
  style->setHeight(height);
  style->setName(key);
  return addOwnedEntry(db, branch.folders[RvGo::kStyleSectionViewBandSection], key, style);
}

AcDbObjectId GeologyViewTest::addView() {
  auto* view = new RvDbGeologySectionView;
  view->setStationElevation(0.0, 10.0, 100.0, 30.0);
  view->setPosition(AcGePoint3d(1000, 100, 0));
  // With these scales, station 50 and elevation 20 land at x = 1000 + 50 * 1 = 1050 and y = 100 +
  // (20 - 10) * 2 = 120.
  view->setScale(1.0, 2.0);
  view->setStyleId(viewStyleId);
  view->setSampleLineId(lineId);
  const AcDbObjectId id = gvtAppendToModelSpace(db, view);
  AcDbObjectPointer<RvDbGeologySectionView> open(id, AcDb::kForWrite);
  // References are updated only now, because the view has no id before it is appended.
  open->updateReferences();
  return id;
}

AcDbObjectId GeologyViewTest::addLabel(const AcDbObjectId& viewId, double station, double elevation) {
  const AcDbObjectId id = gvtAppendToModelSpace(
      db, new RvDbGeologyViewLabel(labelStyleId, AcDbObjectId::kNull, AcGePoint2d(station, elevation), viewId));
  // The link runs both ways: the label is constructed with the view's id, and the view must list
  // the label's id in its set.
  changeView(viewId, [&](RvDbGeologySectionView& view) { view.labelSet().append(id); });
  return id;
}

void GeologyViewTest::draw(const AcDbObjectId& id, RvGiDisplayList& list, bool dragging, bool shaded) {
  RvGiRecordingOptions options;
  options.dragging = dragging;
  if (shaded) options.regenType = kAcGiHideOrShadeCommand;
  RvGiRecordingContext context(list, options);
  AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
  // A failed assertion leaves only this function, so the calling test goes on with nothing drawn.
  ASSERT_EQ(entity.openStatus(), Acad::eOk);
  context.draw(entity.object());
}

}  // namespace rvgotest
