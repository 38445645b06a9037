// The corridor result entity and its records: lists, lookups, owner links, copies, extents, save and
// reopen, records of every version built by hand, damaged records, and its place in the project's
// corridor registry through erase and unerase.
#include <memory>
#include <string>

#include "../AlignmentTestSupport.h"
#include "RvAgDatabaseReactor.h"
#include "RvAgObjectManager.h"
#include "RvDbCorridor.h"
#include "RvDbCorridorStyleSet.h"
#include "RvDbTreeNode.h"
#include "dbdict.h"
#include "dbobjptr.h"
#include "gedwgio.h"
#include "geplane.h"
#include "rvdamage.h"

namespace {

using rvagtest::filedBytes;
using rvagtest::readRecord;
using rvagtest::recordBytes;

// The project under which the registry tests below create their corridor root. The plain corridor
// tests do not use it.
const GUID kCorridorProject = {0x5eed0c0d, 0x0101, 0x0202, {1, 2, 3, 4, 5, 6, 7, 8}};

using rvagtest::indexArray;
using rvagtest::points3d;
using rvagtest::polyline3d;

// A string with points and two segments.
RvRsCorridorPolyline* makeCorridorString(AcDbObject* owner, Adesk::Int32 number, const CString& code, double y) {
  // The caller gets an object that it must append to a region or delete. The three points rise by
  // 0.5 for every 5 units of x, and the segments split the line at its middle point, so points and
  // segments describe the same course. `y` sets the strings of a region apart.
  auto* string = new RvRsCorridorPolyline(owner);
  string->setNumber(number);
  string->setName(code);
  string->setDescription(u"Кромка " + code);
  string->setPolyline(points3d({{0, y, 10}, {5, y, 10.5}, {10, y, 11}}));
  AcGePolyline3d first = polyline3d({{0, y, 10}, {5, y, 10.5}});
  AcGePolyline3d second = polyline3d({{5, y, 10.5}, {10, y, 11}});
  AcArray<AcGePolyline3d*> segments;
  // The array holds addresses of locals. This works because `setSegments` copies the lines, as the
  // test of segments going in and out confirms.
  segments.append(&first);
  segments.append(&second);
  string->setSegments(segments);
  return string;
}

// The strip of two triangles, numbered, described and with slope strokes asked for.
RvRsCorridorSurface* makeCorridorSurface(AcDbObject* owner, Adesk::Int32 number, const CString& code) {
  // The strip comes with its mesh from the shared helper, and the values set here differ from
  // those of a new surface: number -1 and no slope strokes.
  RvRsCorridorSurface* surface = rvagtest::corridorStrip(owner, code);
  surface->setNumber(number);
  surface->setDescription(u"Покрытие");
  surface->setDrawSlope(true);
  return surface;
}

// A region with every kind of value: strings, a surface, a plan and a set with codes.
RvRsCorridorRegion* makeCorridorRegion(AcDbObject* owner, Adesk::Int32 number, const CString& name) {
  auto* region = new RvRsCorridorRegion(owner);
  region->setNumber(number);
  region->setName(name);
  region->setDescription(u"Участок " + name);
  // Visibility follows the parity of the number, so the regions 4 and 5 of `makeCorridor` are one
  // visible and one hidden, and both values pass through copies and files.
  region->setVisibility(number % 2 == 0);
  region->polylineAppend(makeCorridorString(owner, 1, u"ETW", 0.0));
  region->polylineAppend(makeCorridorString(owner, 2, u"Бровка", 5.0));
  region->surfaceAppend(makeCorridorSurface(owner, 7, u"Top"));
  rvagtest::setPolylinePlan(region->alignPlan(), {AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(20, 5)});
  // The set's codes repeat the names of a string and of the surface above. "Бровка" gets no code,
  // so the region has two strings but one string code, and the two counts can't be confused
  // unnoticed.
  region->styleSet().polylineAppend(u"ETW")->setDescription(u"Край");
  region->styleSet().surfaceAppend(u"Top")->setVisibility(false);
  return region;
}

// Every call builds the same content from nothing. Tests use this to make a second corridor as an
// independent reference, which shares no objects with the one they change.
std::unique_ptr<RvDbCorridor> makeCorridor() {
  auto corridor = std::make_unique<RvDbCorridor>();
  corridor->setShowTooltip(true);
  corridor->setNumber(12);
  corridor->append(makeCorridorRegion(corridor.get(), 4, u"Первый"));
  corridor->append(makeCorridorRegion(corridor.get(), 5, u"Второй"));
  return corridor;
}

// Lengths are asserted first because the loop indexes `b` by the length of `a`. The points are
// compared with the library's default tolerance, not bit by bit.
void expectSamePoints(const AcGePoint3dArray& a, const AcGePoint3dArray& b) {
  ASSERT_EQ(a.length(), b.length());
  for (int i = 0; i < a.length(); ++i) EXPECT_TRUE(a[i].isEqualTo(b[i])) << i;
}

void expectSameLine(const AcGePolyline3d& a, const AcGePolyline3d& b) {
  ASSERT_EQ(a.numFitPoints(), b.numFitPoints());
  for (int i = 0; i < a.numFitPoints(); ++i) EXPECT_TRUE(a.fitPointAt(i).isEqualTo(b.fitPointAt(i))) << i;
}

void expectSameString(const RvRsCorridorPolyline& a, const RvRsCorridorPolyline& b) {
  EXPECT_EQ(a.number(), b.number());
  EXPECT_EQ(a.name(), b.name());
  EXPECT_EQ(a.description(), b.description());
  AcGePoint3dArray pa, pb;
  a.getPolyline(pa);
  b.getPolyline(pb);
  expectSamePoints(pa, pb);
  AcArray<AcGePolyline3d*> sa, sb;
  // `getSegments` fills the array with new lines that belong to the caller, which is why they are
  // deleted at the end.
  a.getSegments(sa);
  b.getSegments(sb);
  ASSERT_EQ(sa.length(), sb.length());
  for (int i = 0; i < sa.length(); ++i) expectSameLine(*sa[i], *sb[i]);
  for (AcGePolyline3d* s : sa) delete s;
  for (AcGePolyline3d* s : sb) delete s;
}

void expectSameIndices(const AcGeIntArray& a, const AcGeIntArray& b) {
  ASSERT_EQ(a.length(), b.length());
  for (int i = 0; i < a.length(); ++i) EXPECT_EQ(a[i], b[i]) << i;
}

void expectSameSurface(const RvRsCorridorSurface& a, const RvRsCorridorSurface& b) {
  EXPECT_EQ(a.number(), b.number());
  EXPECT_EQ(a.name(), b.name());
  EXPECT_EQ(a.description(), b.description());
  EXPECT_EQ(a.drawSlope(), b.drawSlope());
  AcGePoint3dArray va, vb;
  a.getCoordinate(va);
  b.getCoordinate(vb);
  expectSamePoints(va, vb);
  // Triangles are kept as three parallel arrays: triangle `i` joins the vertices `a1[i]`, `a2[i]`
  // and `a3[i]`. Comparing the arrays separately also catches corners filed in the wrong order.
  AcGeIntArray a1, a2, a3, b1, b2, b3;
  a.getFaceIndex(a1, a2, a3);
  b.getFaceIndex(b1, b2, b3);
  expectSameIndices(a1, b1);
  expectSameIndices(a2, b2);
  expectSameIndices(a3, b3);
  expectSameLine(a.startBoundary(), b.startBoundary());
  expectSameLine(a.endBoundary(), b.endBoundary());
}

void expectSameCodes(const RvDbCorridorStyleSet& a, const RvDbCorridorStyleSet& b) {
  ASSERT_EQ(a.polylineCount(), b.polylineCount());
  ASSERT_EQ(a.surfaceCount(), b.surfaceCount());
  // Style ids are compared by handle because the two sets may belong to different databases, as
  // they do after a save and reopen.
  const auto same = [](const RvRsCorridorStyleSetCode* x, const RvRsCorridorStyleSetCode* y) {
    EXPECT_EQ(x->code(), y->code());
    EXPECT_EQ(x->description(), y->description());
    EXPECT_EQ(x->visibility(), y->visibility());
    EXPECT_EQ(x->objectStyleId().handle(), y->objectStyleId().handle());
  };
  // The entries for objects without a code stand outside the counted lists, so the loops below
  // would miss them.
  same(a.polylineCodeNoCodes(), b.polylineCodeNoCodes());
  same(a.surfaceCodeNoCodes(), b.surfaceCodeNoCodes());
  for (Adesk::Int32 i = 0; i < a.polylineCount(); ++i) same(a.polylineAt(i), b.polylineAt(i));
  for (Adesk::Int32 i = 0; i < a.surfaceCount(); ++i) same(a.surfaceAt(i), b.surfaceAt(i));
}

void expectSameRegion(const RvRsCorridorRegion& a, const RvRsCorridorRegion& b) {
  EXPECT_EQ(a.number(), b.number());
  EXPECT_EQ(a.name(), b.name());
  EXPECT_EQ(a.description(), b.description());
  EXPECT_EQ(a.visibility(), b.visibility());
  ASSERT_EQ(a.polylineCount(), b.polylineCount());
  ASSERT_EQ(a.surfaceCount(), b.surfaceCount());
  for (Adesk::Int32 i = 0; i < a.polylineCount(); ++i) expectSameString(*a.polylineAt(i), *b.polylineAt(i));
  for (Adesk::Int32 i = 0; i < a.surfaceCount(); ++i) expectSameSurface(*a.surfaceAt(i), *b.surfaceAt(i));
  // The plan is compared by its element count, end station and end point rather than element by
  // element. A lost or altered element would normally move the end.
  ASSERT_EQ(a.alignPlan().count(), b.alignPlan().count());
  EXPECT_DOUBLE_EQ(a.alignPlan().endStation(), b.alignPlan().endStation());
  EXPECT_TRUE(a.alignPlan().endPoint().isEqualTo(b.alignPlan().endPoint()));
  expectSameCodes(a.styleSet(), b.styleSet());
}

// Covers the tooltip flag, the number and the regions in order. The project GUID is not part of
// the comparison.
void expectSameCorridor(const RvDbCorridor& a, const RvDbCorridor& b) {
  EXPECT_EQ(a.showTooltip(), b.showTooltip());
  EXPECT_EQ(a.number(), b.number());
  ASSERT_EQ(a.count(), b.count());
  for (Adesk::Int32 i = 0; i < a.count(); ++i) expectSameRegion(*a.at(i), *b.at(i));
}

// Every record of the corridor names its region and the corridor as its owners.
void expectOwnedBy(const RvDbCorridor& corridor) {
  for (Adesk::Int32 i = 0; i < corridor.count(); ++i) {
    RvRsCorridorRegion* region = corridor.at(i);
    EXPECT_EQ(region->ownerCorridor(), &corridor);
    // The style set names the corridor as its owner, not the region, unlike the strings and
    // surfaces, which know both.
    EXPECT_EQ(region->styleSet().ownerDbObject(), &corridor);
    for (Adesk::Int32 k = 0; k < region->polylineCount(); ++k) {
      EXPECT_EQ(region->polylineAt(k)->ownerRegion(), region);
      EXPECT_EQ(region->polylineAt(k)->ownerCorridor(), &corridor);
    }
    for (Adesk::Int32 k = 0; k < region->surfaceCount(); ++k) {
      EXPECT_EQ(region->surfaceAt(k)->ownerRegion(), region);
      EXPECT_EQ(region->surfaceAt(k)->ownerCorridor(), &corridor);
    }
  }
}

// The drawing `db` serves as the database for filing. Most corridors here never enter it and are
// owned by the test.
class CorridorTest : public rvagtest::WorkingDrawingTest {};

TEST_F(CorridorTest, ANewCorridorAndItsRecordsHoldTheirDefaults) {
  RvDbCorridor corridor;
  EXPECT_EQ(corridor.count(), 0);
  EXPECT_FALSE(corridor.showTooltip());
  AcGePlane plane;
  AcDb::Planarity type = AcDb::kPlanar;
  EXPECT_FALSE(corridor.isPlanar());
  EXPECT_EQ(corridor.getPlane(plane, type), Acad::eNotApplicable);
  // The region is given the corridor as owner without being appended, and its style set must
  // already have taken over that owner.
  RvRsCorridorRegion region(&corridor);
  EXPECT_EQ(region.number(), -1);
  EXPECT_TRUE(region.name().IsEmpty());
  EXPECT_TRUE(region.visibility());
  EXPECT_EQ(region.alignPlan().count(), 0);
  EXPECT_EQ(region.styleSet().ownerDbObject(), &corridor);
  EXPECT_TRUE(region.styleSet().polylineCodeNoCodes()->objectStyleId().isNull());
  // Made without an owner, so the link to a region must be null rather than left unset. The number
  // -1 stands for "none given"; the registry test below expects a corridor with that number not to
  // be listed.
  RvRsCorridorPolyline string;
  EXPECT_EQ(string.number(), -1);
  EXPECT_EQ(string.segmentCount(), 0);
  EXPECT_EQ(string.ownerRegion(), nullptr);
  RvRsCorridorSurface surface;
  EXPECT_EQ(surface.number(), -1);
  EXPECT_FALSE(surface.drawSlope());
  EXPECT_EQ(surface.startBoundary().numFitPoints(), 0);
}

TEST_F(CorridorTest, AppendedRecordsNameTheirRegionAndCorridor) {
  std::unique_ptr<RvDbCorridor> corridor = makeCorridor();
  expectOwnedBy(*corridor);
  // A region made without owner takes the corridor on append, and passes it to what it holds.
  auto* loose = new RvRsCorridorRegion();
  // The string is appended while the region itself has no corridor yet. Appending the region must
  // therefore pass the owner on to objects that are already inside it.
  loose->polylineAppend(new RvRsCorridorPolyline());
  // `append` returns the index of the new region, here 2 after the two that `makeCorridor` added.
  EXPECT_EQ(corridor->append(loose), 2);
  expectOwnedBy(*corridor);
  EXPECT_EQ(loose->styleSet().polylineCodeNoCodes()->ownerStyleSet(), &loose->styleSet());
}

TEST_F(CorridorTest, LookupsByNumberAndByNameIgnoringCase) {
  RvDbCorridor corridor;
  // Two regions share the number 5, so the lookup has a duplicate to decide on: it returns the
  // first, at index 1. A number that is not there gives null.
  corridor.append(makeCorridorRegion(&corridor, 3, u"A"));
  corridor.append(makeCorridorRegion(&corridor, 5, u"B"));
  corridor.append(makeCorridorRegion(&corridor, 5, u"C"));
  EXPECT_EQ(corridor.atNumber(5), corridor.at(1));
  EXPECT_EQ(corridor.atNumber(9), nullptr);
  RvRsCorridorRegion* region = corridor.at(0);
  // The expected values are 1 and 0 because the functions return an integer. "БРОВКА" against the
  // stored "Бровка" shows that case is ignored for Cyrillic as well as for Latin letters.
  const struct {
    const char16_t* name;
    Adesk::Int32 polyline;
    Adesk::Int32 surface;
  } cases[] = {{u"etw", 1, 0}, {u"БРОВКА", 1, 0}, {u"TOP", 0, 1}, {u"Ось", 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    EXPECT_EQ(region->polylineContains(c.name), c.polyline);
    EXPECT_EQ(region->surfaceContains(c.name), c.surface);
  }
}

TEST_F(CorridorTest, RemovingOutsideTheListChangesNothing) {
  std::unique_ptr<RvDbCorridor> corridor = makeCorridor();
  RvRsCorridorRegion* region = corridor->at(0);
  // The indices lie before the start, just past the end and far beyond it. With two regions and
  // two strings, 2 is the first invalid index.
  for (Adesk::Int32 index : {-1, 2, 99}) {
    corridor->removeAt(index);
    region->polylineRemoveAt(index);
    // There is a single surface, so its first invalid index is 1, and 2 is replaced by that to
    // test the same edge.
    region->surfaceRemoveAt(index == 2 ? 1 : index);
  }
  EXPECT_EQ(corridor->count(), 2);
  EXPECT_EQ(region->polylineCount(), 2);
  EXPECT_EQ(region->surfaceCount(), 1);
  region->polylineRemoveAt(0);
  ASSERT_EQ(region->polylineCount(), 1);
  EXPECT_EQ(region->polylineAt(0)->name(), CString(u"Бровка"));
  region->surfaceRemoveAll();
  EXPECT_EQ(region->surfaceCount(), 0);
  // This removes the region that `region` points to, so the pointer must not be used from here on.
  // The second region moves down to index 0.
  corridor->removeAt(0);
  ASSERT_EQ(corridor->count(), 1);
  EXPECT_EQ(corridor->at(0)->name(), CString(u"Второй"));
  corridor->removeAll();
  EXPECT_EQ(corridor->count(), 0);
}

TEST_F(CorridorTest, SegmentsGoInAndOutAsCopies) {
  RvRsCorridorPolyline string;
  AcGePolyline3d given = polyline3d({{0, 0, 0}, {1, 1, 1}});
  AcArray<AcGePolyline3d*> in;
  in.append(&given);
  string.setSegments(in);
  // Changing the line after it was handed over would alter the string if it had kept the pointer.
  // The first point must still read as (0, 0, 0).
  given.setFitPointAt(0, AcGePoint3d(9, 9, 9));
  AcArray<AcGePolyline3d*> out;
  string.getSegments(out);
  ASSERT_EQ(out.length(), 1);
  EXPECT_NE(out[0], &given);
  EXPECT_TRUE(out[0]->fitPointAt(0).isEqualTo(AcGePoint3d(0, 0, 0)));
  // Deleting the returned line must leave the string's own segment intact, which the second
  // `getSegments` call then checks.
  delete out[0];
  AcArray<AcGePolyline3d*> again;
  string.getSegments(again);
  ASSERT_EQ(again.length(), 1);
  EXPECT_TRUE(again[0]->fitPointAt(1).isEqualTo(AcGePoint3d(1, 1, 1)));
  delete again[0];
}

TEST_F(CorridorTest, CopiesAreDeepAndLeaveTheSourceAlone) {
  std::unique_ptr<RvDbCorridor> source = makeCorridor();
  // Built separately, so it stays as the source was even if a copy shares objects with the source
  // and the changes below reach through to it.
  const std::unique_ptr<RvDbCorridor> reference = makeCorridor();
  std::unique_ptr<RvDbCorridor> cloned(RvDbCorridor::cast(source->clone()));
  RvDbCorridor copied;
  ASSERT_EQ(copied.copyFrom(source.get()), Acad::eOk);
  // A database is an `AcRxObject` too, so the call compiles and has to be refused by the class
  // check at run time.
  EXPECT_EQ(copied.copyFrom(&db), Acad::eNotThatKindOfClass);
  for (RvDbCorridor* copy : {cloned.get(), &copied}) {
    ASSERT_NE(copy, nullptr);
    expectSameCorridor(*copy, *source);
    expectOwnedBy(*copy);
    EXPECT_NE(copy->at(0), source->at(0));
    EXPECT_NE(copy->at(0)->polylineAt(0), source->at(0)->polylineAt(0));
    EXPECT_NE(copy->at(0)->surfaceAt(0), source->at(0)->surfaceAt(0));
    EXPECT_NE(&copy->at(0)->styleSet(), &source->at(0)->styleSet());
    // These changes touch each level once: a region, a string, a surface, a style set, a plan and
    // the list of regions. The second region is changed before it is removed, because `removeAt`
    // ends its life.
    copy->at(0)->setName(u"Изменён");
    copy->at(0)->polylineAt(0)->setPolyline(points3d({{1, 2, 3}}));
    copy->at(0)->surfaceAt(0)->setFaceIndex(indexArray({}), indexArray({}), indexArray({}));
    copy->at(1)->styleSet().polylineAppend(u"NEW");
    copy->at(1)->alignPlan().removeAll();
    copy->removeAt(1);
  }
  // Any object shared between the source and a copy would carry one of the changes above into the
  // source and show up here.
  expectSameCorridor(*source, *reference);
}

TEST_F(CorridorTest, ExtentsJoinThePointsOfStringsAndTheVerticesOfSurfaces) {
  RvDbCorridor corridor;
  AcDbExtents extents;
  // An empty corridor reports a status instead of returning a box that was never filled.
  EXPECT_EQ(corridor.getGeomExtents(extents), Acad::eInvalidExtents);
  auto* region = new RvRsCorridorRegion(&corridor);
  corridor.append(region);
  // A string with segments but no points has no extents and adds nothing.
  auto* segmentsOnly = makeCorridorString(&corridor, 1, u"S", 100.0);
  // The segments stay at y = 100 while the points are emptied. If segments counted, the corridor's
  // greatest y below would be 100 and not 5.
  segmentsOnly->setPolyline(AcGePoint3dArray());
  region->polylineAppend(segmentsOnly);
  EXPECT_EQ(segmentsOnly->getGeomExtents(extents), Acad::eInvalidExtents);
  EXPECT_EQ(region->getGeomExtents(extents), Acad::eInvalidExtents);
  EXPECT_EQ(RvRsCorridorSurface().getGeomExtents(extents), Acad::eInvalidExtents);
  region->polylineAppend(makeCorridorString(&corridor, 2, u"E", -3.0));  // (0..10, -3, 10..11)
  region->surfaceAppend(makeCorridorSurface(&corridor, 3, u"T"));        // (-1..11, 0..5, 8..10)
  ASSERT_EQ(corridor.getGeomExtents(extents), Acad::eOk);
  // The box is the union of the string and the surface. The least x is min(0, -1) = -1, the least
  // y is min(-3, 0) = -3 and the least z is min(10, 8) = 8. The greatest corner is (11, 5, 11) in
  // the same way.
  EXPECT_TRUE(extents.minPoint().isEqualTo(AcGePoint3d(-1, -3, 8)));
  EXPECT_TRUE(extents.maxPoint().isEqualTo(AcGePoint3d(11, 5, 11)));
}

TEST_F(CorridorTest, SaveAndReopenKeepsEveryFieldAndTheOwnerLinks) {
  // The style has to be in the drawing before the corridor refers to it, so that the filed
  // reference has an object to lead to after reopening.
  const AcDbObjectId styleId = rvagtest::addCorridorPolylineStyle(db, u"Стиль");
  std::unique_ptr<RvDbCorridor> made = makeCorridor();
  made->at(1)->styleSet().polylineCodeNoCodes()->setObjectStyleId(styleId);
  made->at(1)->styleSet().polylineAt(0)->setObjectStyleId(styleId);
  // The database takes over the corridor when it is added, so the `unique_ptr` must give it up
  // first or the object would be deleted twice.
  RvDbCorridor* corridor = made.release();
  AcDbObjectId id;
  ASSERT_EQ(db.addAcDbObject(id, corridor), Acad::eOk);
  corridor->close();

  AcDbDatabase back(false, true);
  const AcDbObjectId backId = rvagtest::saveAndReopen(db, back, id);
  ASSERT_FALSE(backId.isNull());
  AcDbObjectPointer<RvDbCorridor> original(id, AcDb::kForRead);
  AcDbObjectPointer<RvDbCorridor> reopened(backId, AcDb::kForRead);
  ASSERT_EQ(reopened.openStatus(), Acad::eOk);
  expectSameCorridor(*original, *reopened);
  expectOwnedBy(*reopened);
  // Equal handles don't show which drawing an id belongs to. This checks that the reference was
  // translated to the reopened database and no longer leads to the old one.
  EXPECT_EQ(reopened->at(1)->styleSet().polylineAt(0)->objectStyleId().database(), &back);
}

// ---- records of every version ----

class CorridorOfVersion : public RvDbCorridor {
public:
  explicit CorridorOfVersion(Adesk::UInt32 version) : mVersion(version) {}
  // Writes the entity's base fields, then the given version, a tooltip flag that is on and a
  // region count of zero. The content is the same for all versions, so differences in the result
  // come from how the reader treats the number.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    RvDbStyleEntity::dwgOutFields(filer);
    filer->writeUInt32(mVersion);
    filer->writeBool(true);
    filer->writeInt32(0);
    return filer->filerStatus();
  }

private:
  Adesk::UInt32 mVersion;
};

TEST_F(CorridorTest, ACorridorOfAnEarlierVersionHasNoRegionsAndANewerOneIsRefused) {
  const struct {
    Adesk::UInt32 version;
    Acad::ErrorStatus status;
    Adesk::Int32 regions;
    bool tooltip;
  } cases[] = {{0, Acad::eOk, 0, false}, {1, Acad::eOk, 0, true}, {2, Acad::eMakeMeProxy, 2, false}};
  for (const auto& c : cases) {
    std::unique_ptr<RvDbCorridor> corridor = makeCorridor();
    corridor->setShowTooltip(false);
    EXPECT_EQ(readRecord(*corridor, recordBytes(CorridorOfVersion(c.version), &db), &db), c.status) << c.version;
    EXPECT_EQ(corridor->count(), c.regions) << c.version;
    EXPECT_EQ(corridor->showTooltip(), c.tooltip) << c.version;
  }
}

// Bytes of a string record written field by field.
std::string handBuiltString(Adesk::UInt32 version) {
  // The order is the file format: version, number, name, description, points, the number of
  // segments and then that many lines. A change in the order or type of a field has to be answered
  // with a new version, or records already filed could no longer be read.
  AcDbBinaryDwgFiler filer;
  filer.writeUInt32(version);
  filer.writeInt32(42);
  filer.writeString(u"CL");
  filer.writeString(u"Ось");
  AcGeDwgIO::outFields(&filer, points3d({{1, 2, 3}, {4, 5, 6}}));
  filer.writeInt32(1);
  AcGeDwgIO::outFields(&filer, polyline3d({{1, 2, 3}, {4, 5, 6}}));
  return filedBytes(filer);
}

TEST_F(CorridorTest, StringRecordsOfVersionZeroAndOneReadTheSameFields) {
  for (Adesk::UInt32 version : {0u, 1u}) {
    RvRsCorridorPolyline string;
    // A string record holds no object ids, so it can be read without a database.
    ASSERT_EQ(readRecord(string, handBuiltString(version), nullptr), Acad::eOk) << version;
    EXPECT_EQ(string.number(), 42);
    EXPECT_EQ(string.name(), CString(u"CL"));
    EXPECT_EQ(string.description(), CString(u"Ось"));
    AcGePoint3dArray points;
    string.getPolyline(points);
    expectSamePoints(points, points3d({{1, 2, 3}, {4, 5, 6}}));
    ASSERT_EQ(string.segmentCount(), 1);
  }
  RvRsCorridorPolyline newer;
  EXPECT_EQ(readRecord(newer, handBuiltString(2), nullptr), Acad::eMakeMeProxy);
  // The record carries 42. The number is still -1, so the refusal came before any field was
  // stored.
  EXPECT_EQ(newer.number(), -1);
}

TEST_F(CorridorTest, ASurfaceRecordIsReadFieldByFieldAndOneOfVersionZeroReadsNothing) {
  AcDbBinaryDwgFiler filer;
  filer.writeUInt32(1);
  filer.writeInt32(8);
  filer.writeString(u"Daylight");
  filer.writeString(u"Откос");
  AcGeDwgIO::outFields(&filer, points3d({{0, 0, 1}, {1, 0, 1}, {0, 1, 2}}));
  // One triangle over the vertices 0, 1 and 2, spread over the three index arrays. The three
  // values differ, so the check of the third array for {2} would notice arrays read in another
  // order.
  AcGeDwgIO::outFields(&filer, indexArray({0}));
  AcGeDwgIO::outFields(&filer, indexArray({1}));
  AcGeDwgIO::outFields(&filer, indexArray({2}));
  filer.writeBool(true);
  AcGeDwgIO::outFields(&filer, polyline3d({{0, 0, 1}, {1, 0, 1}}));
  AcGeDwgIO::outFields(&filer, polyline3d({{0, 1, 2}}));
  RvRsCorridorSurface surface;
  ASSERT_EQ(readRecord(surface, filedBytes(filer), nullptr), Acad::eOk);
  EXPECT_EQ(surface.number(), 8);
  EXPECT_EQ(surface.name(), CString(u"Daylight"));
  EXPECT_EQ(surface.description(), CString(u"Откос"));
  EXPECT_TRUE(surface.drawSlope());
  AcGeIntArray first, second, third;
  surface.getFaceIndex(first, second, third);
  expectSameIndices(third, indexArray({2}));
  EXPECT_EQ(surface.startBoundary().numFitPoints(), 2);
  EXPECT_EQ(surface.endBoundary().numFitPoints(), 1);

  AcDbBinaryDwgFiler old;
  // The record ends right after the version. Reading it succeeds without looking for more and
  // leaves the surface with the number 8 from the record before.
  old.writeUInt32(0);
  EXPECT_EQ(readRecord(surface, filedBytes(old), nullptr), Acad::eOk);
  EXPECT_EQ(surface.number(), 8);
  AcDbBinaryDwgFiler newer;
  newer.writeUInt32(2);
  EXPECT_EQ(readRecord(surface, filedBytes(newer), nullptr), Acad::eMakeMeProxy);
  EXPECT_EQ(surface.name(), CString(u"Daylight"));
}

TEST_F(CorridorTest, ARegionRecordIsReadFieldByFieldAndOneOfVersionZeroEmptiesTheRegion) {
  RvDbCorridor corridor;
  RvDbCorridorStyleSet set;
  set.polylineAppend(u"EDGE");
  // This filer is given the drawing, unlike those for strings and surfaces, because the region
  // contains a style set and its codes refer to styles by object id.
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
  filer.writeUInt32(1);
  filer.writeInt32(3);
  filer.writeString(u"Участок");
  filer.writeString(u"Описание");
  filer.writeBool(false);
  filer.writeInt32(1);
  // The string files itself, with its own version, inside the region's record. The `unique_ptr`
  // frees it at the end of the statement.
  std::unique_ptr<RvRsCorridorPolyline>(makeCorridorString(nullptr, 1, u"EDGE", 0.0))->dwgOutFields(&filer);
  filer.writeInt32(0);
  RvRsAlignmentPlan plan;
  rvagtest::setPolylinePlan(plan, {AcGePoint2d(0, 0), AcGePoint2d(30, 40)});
  plan.dwgOutFields(&filer);
  set.dwgOutFields(&filer);
  RvRsCorridorRegion region(&corridor);
  ASSERT_EQ(readRecord(region, filedBytes(filer), &db), Acad::eOk);
  EXPECT_EQ(region.number(), 3);
  EXPECT_EQ(region.name(), CString(u"Участок"));
  EXPECT_EQ(region.description(), CString(u"Описание"));
  EXPECT_FALSE(region.visibility());
  ASSERT_EQ(region.polylineCount(), 1);
  // Owners are not in the record, so the reader has to link the new string to this region and its
  // corridor.
  EXPECT_EQ(region.polylineAt(0)->ownerRegion(), &region);
  EXPECT_EQ(region.polylineAt(0)->ownerCorridor(), &corridor);
  EXPECT_EQ(region.surfaceCount(), 0);
  // The plan is one straight line from (0, 0) to (30, 40), so its end station is the square root
  // of 900 + 1600, which is 50.
  EXPECT_DOUBLE_EQ(region.alignPlan().endStation(), 50.0);
  EXPECT_EQ(region.styleSet().polylineCount(), 1);
  EXPECT_EQ(region.styleSet().ownerDbObject(), &corridor);

  AcDbBinaryDwgFiler old;
  old.writeUInt32(0);
  ASSERT_EQ(readRecord(region, filedBytes(old), &db), Acad::eOk);
  // Version 0 is treated differently here than in a surface: strings and plan are emptied, while
  // the name read earlier stays.
  EXPECT_EQ(region.polylineCount(), 0);
  EXPECT_EQ(region.alignPlan().count(), 0);
  EXPECT_EQ(region.name(), CString(u"Участок"));
  AcDbBinaryDwgFiler newer;
  newer.writeUInt32(2);
  EXPECT_EQ(readRecord(region, filedBytes(newer), &db), Acad::eMakeMeProxy);
}

// ---- damaged records ----

TEST_F(CorridorTest, EveryCutOfACorridorRecordIsRefusedAndLeavesTheCorridorAsItWas) {
  const std::unique_ptr<RvDbCorridor> source = makeCorridor();
  const std::string valid = recordBytes(*source, &db);
  rvdamage::writeSeed("corridor_records", "corridor", valid);
  const std::unique_ptr<RvDbCorridor> reference = makeCorridor();
  // The corridors read into have one region and the record has two, so a region taken over from a
  // cut record would change the count.
  reference->removeAt(1);
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
    // A new corridor is built for each cut, so damage done by one reading can't hide or cause a
    // failure in the next.
    std::unique_ptr<RvDbCorridor> corridor = makeCorridor();
    corridor->removeAt(1);
    // A failed ASSERT leaves just this lambda, so the remaining cuts may still be tried.
    ASSERT_NE(readRecord(*corridor, cut, &db), Acad::eOk) << cut.size();
    expectSameCorridor(*corridor, *reference);
    expectOwnedBy(*corridor);
  });
}

TEST_F(CorridorTest, ChangedBytesOfACorridorRecordAreReadOrRefusedWithoutHarm) {
  std::unique_ptr<RvDbCorridor> source = makeCorridor();
  source->removeAt(1);
  const std::string valid = recordBytes(*source, &db);
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    RvDbCorridor corridor;
    // Refusing a changed record is a valid outcome. If it is accepted, the corridor must be
    // usable: owners linked, extents computed without a crash and the result fit to be filed
    // again.
    if (readRecord(corridor, changed, &db) != Acad::eOk) return;
    expectOwnedBy(corridor);
    AcDbExtents extents;
    // The status is ignored because a changed record can validly give a corridor without any
    // points.
    corridor.getGeomExtents(extents);
    AcDbBinaryDwgFiler out(AcDb::kFileFiler, &db);
    EXPECT_EQ(corridor.dwgOutFields(&out), Acad::eOk);
  });
}

TEST_F(CorridorTest, ARegionWithATruncatedStyleSetIsRefusedWithTheSetsStatus) {
  RvDbCorridor corridor;
  std::unique_ptr<RvRsCorridorRegion> source(makeCorridorRegion(nullptr, 1, u"R"));
  const std::string region = recordBytes(*source, &db);
  const std::string set = recordBytes(source->styleSet(), &db);
  ASSERT_GT(region.size(), set.size());
  RvDbCorridorStyleSet alone;
  // The set is the last thing in a region's record, so dropping the final byte of either cuts the
  // set at the same place. The status of the set read alone is thus the one the region has to pass
  // on.
  const Acad::ErrorStatus setStatus = readRecord(alone, set.substr(0, set.size() - 1), &db);
  ASSERT_NE(setStatus, Acad::eOk);
  RvRsCorridorRegion read(&corridor);
  read.setName(u"Прежний");
  EXPECT_EQ(readRecord(read, region.substr(0, region.size() - 1), &db), setStatus);
  EXPECT_EQ(read.name(), CString(u"Прежний"));
  // The strings come before the set and could be read in full, yet none may be left in the region
  // once the set has failed.
  EXPECT_EQ(read.polylineCount(), 0);
  EXPECT_EQ(read.styleSet().ownerDbObject(), &corridor);
}

// A corridor of two regions whose first was filed by a later release.
class CorridorWithNewerRegion : public RvDbCorridor {
public:
  // The header promises two regions, but the first one starts with version 2 and must be refused
  // there. The complete region written after it gives the reader enough bytes to go on, so a
  // failure can't come from a record that is too short.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    RvDbStyleEntity::dwgOutFields(filer);
    filer->writeUInt32(1);
    filer->writeBool(true);
    filer->writeInt32(2);
    filer->writeUInt32(2);  // the first region's version
    std::unique_ptr<RvRsCorridorRegion>(makeCorridorRegion(nullptr, 1, u"R"))->dwgOutFields(filer);
    return filer->filerStatus();
  }
};

TEST_F(CorridorTest, ReadingStopsAtTheFirstRegionThatFails) {
  std::unique_ptr<RvDbCorridor> corridor = makeCorridor();
  // The record has the tooltip on, so the flag must start off for the test to see whether the
  // header was stored before the region failed.
  corridor->setShowTooltip(false);
  EXPECT_EQ(readRecord(*corridor, recordBytes(CorridorWithNewerRegion(), &db), &db), Acad::eMakeMeProxy);
  EXPECT_EQ(corridor->count(), 2);
  EXPECT_FALSE(corridor->showTooltip());
}

// ---- registry ----

class CorridorRegistryTest : public rvagtest::WorkingDrawingTest {
protected:
  // The order matters: the manager prepares the drawing, then the project's dictionary receives
  // the corridor root, and the reactor is attached last. When the first corridor is appended, the
  // reactor finds the root in place.
  void SetUp() override {
    WorkingDrawingTest::SetUp();
    ASSERT_EQ(manager.createDatabase(&db), 1);
    AcDbObjectPointer<AcDbDictionary> project(manager.projectRoot(kCorridorProject, &db), AcDb::kForWrite);
    ASSERT_EQ(project.openStatus(), Acad::eOk);
    auto* node = new RvDbTreeNode(RvAg::kCorridorRootKey, 0);
    ASSERT_EQ(project->setAt(RvAg::kCorridorRootKey, node, corridorRoot), Acad::eOk);
    // The dictionary now owns the node and `corridorRoot` keeps its id. The node is closed so that
    // it can be opened again when corridors are listed in it.
    node->close();
    reactor.attach(&db);
  }
  void TearDown() override {
    // The reactor is a member of this class and is destroyed before the members of the base, so it
    // must be detached while the drawing still exists.
    reactor.detach(&db);
    WorkingDrawingTest::TearDown();
  }
  AcDbObjectId addCorridor(int number, const GUID& projectGuid) {
    auto* corridor = new RvDbCorridor();
    // Number and project are set before the corridor is added, because adding it is what the
    // reactor responds to.
    corridor->setNumber(number);
    corridor->setProjectGUID(projectGuid);
    AcDbObjectId id;
    // EXPECT is used since ASSERT can't return from a function with a result. On failure the id
    // stays null and the caller's checks fail as well.
    EXPECT_EQ(db.addAcDbObject(id, corridor), Acad::eOk);
    corridor->close();
    return id;
  }
  Acad::ErrorStatus erase(const AcDbObjectId& id, bool erasing) {
    // The last argument allows an erased object to be opened. Without it the corridor could not be
    // opened to be unerased.
    AcDbObjectPointer<RvDbCorridor> corridor(id, AcDb::kForWrite, true);
    return corridor.openStatus() == Acad::eOk ? corridor->erase(erasing) : corridor.openStatus();
  }
  rvagtest::CurrentProject project{kCorridorProject};
  RvAgObjectManager manager;
  RvAgDatabaseReactor reactor;
  AcDbObjectId corridorRoot;
};

TEST_F(CorridorRegistryTest, AnAppendedCorridorIsListedUntilErasedAndUneraseListsItAgain) {
  const AcDbObjectId id = addCorridor(12, kCorridorProject);
  // A corridor with the number -1 must not get a key, so the list below holds "12" alone although
  // two corridors were added.
  addCorridor(-1, kCorridorProject);
  EXPECT_EQ(rvagtest::nodeKeys(corridorRoot), std::vector<CString>{CString(u"12")});
  EXPECT_EQ(manager.corridorId(12, &db), id);
  ASSERT_EQ(erase(id, true), Acad::eOk);
  EXPECT_TRUE(rvagtest::nodeKeys(corridorRoot).empty());
  ASSERT_EQ(erase(id, false), Acad::eOk);
  EXPECT_EQ(rvagtest::nodeKeys(corridorRoot), std::vector<CString>{CString(u"12")});
  // The key must lead to the same corridor as before the erase, not just exist again.
  EXPECT_EQ(rvagtest::nodeEntry(corridorRoot, u"12"), id);
}

TEST_F(CorridorRegistryTest, ACorridorOfAProjectWithoutRegistryErasesAndUnerasesAll) {
  // `SetUp` makes a corridor root for `kCorridorProject` alone, so this project has none. Erasing
  // and unerasing must still succeed.
  const GUID elsewhere = {0x1, 0x2, 0x3, {4, 4, 4, 4, 4, 4, 4, 4}};
  const AcDbObjectId id = addCorridor(7, elsewhere);
  EXPECT_EQ(erase(id, true), Acad::eOk);
  EXPECT_EQ(erase(id, false), Acad::eOk);
  EXPECT_EQ(rvagtest::nodeKeys(corridorRoot), std::vector<CString>{CString(u"7")});
  {
    AcDbObjectPointer<RvDbCorridor> corridor(id, AcDb::kForRead);
    EXPECT_FALSE(corridor->isErased());
  }
}

}  // namespace
