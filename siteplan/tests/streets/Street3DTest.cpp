// The 3D street: its number of offsets from the catalogue and the added widths, elevations on 3D lines,
// its catalogue copies, the vertices it takes in, its clone, and its record as its layout gives it and
// through save and reopen, the catalogue included.
#include <gtest/gtest.h>

#include <memory>

#include "../SitePlanTestSupport.h"
#include "StreetTestSupport.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "rvtesttext.h"

namespace {

using namespace rvcvstreettest;
using rvcvtest::readRecord;
using rvcvtest::recordBytes;

class Street3D : public ::testing::Test {
protected:
  static void SetUpTestSuite() { rvcvtest::registerSitePlanClasses(); }
};

// A catalogue with a section of 3 left and 4 right bands and one of 2 and 2.
RvRsStreetSection threeAndFourCatalogue() {
  const Band b = band(0.02, 3.5, 1, u"", u"", trueColor(1, 2, 3));
  RvRsStreetSection catalogue;
  catalogue.appendSection(section(u"Широкий", {b, b, b}, {b, b, b, b}));
  catalogue.appendSection(section(u"Узкий", {b, b}, {b, b}));
  return catalogue;
}

// A vertex made for the street (its owner), of section `index`.
RvRsStreetVertex* sectionVertex(RvDbStreet3D& street, double x, double y, int index) {
  auto* vertex = new RvRsStreetVertex(&street);
  vertex->setVertex(AcGePoint3d(x, y, 0.0));
  vertex->setSectionIndex(index);
  return vertex;
}

TEST_F(Street3D, ItsOffsetsComeFromTheWidestSectionAndTheAddedWidths) {
  RvDbStreet3D street;
  EXPECT_EQ(CString(RvDbStreet3D::className()), CString(u"RvDbStreet3D"));
  EXPECT_EQ(RvDbStreet3D::cast(&street), &street);
  street.setSection(threeAndFourCatalogue());
  EXPECT_EQ(street.getWidthNum(), 0);
  ASSERT_EQ(street.appendVertex(sectionVertex(street, 0, 0, 1)), 1);
  EXPECT_EQ(street.getWidthNum(), 5);
  street.AddWidth(2);
  EXPECT_EQ(street.getWidthNum(), 7);
  EXPECT_EQ(street.addedWidthCount(), 2);
  street.ClearAddedWidth();
  EXPECT_EQ(street.getWidthNum(), 5);
  EXPECT_EQ(street.addedWidthCount(), 0);
  // Without sections only the added widths count.
  street.setSection(RvRsStreetSection());
  EXPECT_EQ(street.getWidthNum(), 0);
  street.AddWidth(2);
  EXPECT_EQ(street.getWidthNum(), 2);
}

// The added widths repeat the last entry of each end and start list, and their removal takes them off.
TEST_F(Street3D, AddedWidthsLengthenTheEndAndStartLists) {
  RvDbStreet3D street;
  street.setSection(threeAndFourCatalogue());
  ASSERT_EQ(street.appendVertex(sectionVertex(street, 0, 0, 0)), 1);
  // The first vertex sizes the lists by its number of offsets: 5.
  EXPECT_EQ(street.getLeftEndVertex(4), 0);
  EXPECT_EQ(street.getLeftEndVertex(99), 0);
  // Another vertex lengthens them to one more than its offsets.
  ASSERT_EQ(street.appendVertex(sectionVertex(street, 10, 0, 0)), 1);
  street.AddWidth(3);
  street.ClearAddedWidth();
  street.ClearAddedWidth();
  EXPECT_EQ(street.getLeftEndVertex(0), 0);
  EXPECT_EQ(street.addedWidthCount(), 0);
}

// The elevation of the 3D line above a plan point, where the vertical through the point meets it.
TEST_F(Street3D, ElevationsOnA3DLine) {
  const AcDbLine rising(AcGePoint3d(0, 0, 10), AcGePoint3d(10, 0, 20));
  const struct {
    AcGePoint2d point;
    double elevation;
  } cases[] = {{{5, 0}, 15.0}, {{2.5, 0}, 12.5}, {{15, 0}, 25.0}, {{-5, 0}, 5.0}, {{5, 3}, 0.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
    EXPECT_NEAR(RvDbStreet3D::localGetElevation(rising, c.point), c.elevation, 1e-9);
  }
  const AcDbLine diagonal(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, -10));
  EXPECT_NEAR(RvDbStreet3D::localGetElevation(diagonal, AcGePoint2d(1.5, 2)), -5.0, 1e-9);
  const AcDbLine level(AcGePoint3d(0, 0, 7), AcGePoint3d(10, 0, 7));
  EXPECT_EQ(RvDbStreet3D::localGetElevation(level, AcGePoint2d(4, 0)), 7.0);
  EXPECT_EQ(RvDbStreet3D::localGetElevation(level, AcGePoint2d(4, 1)), 0.0);
  EXPECT_EQ(RvDbStreet3D::asPoint2d(AcGePoint3d(1, 2, 3)), AcGePoint2d(1, 2));
  const AcGeLineSeg2d plan = RvDbStreet3D::asLine2d(AcGeLineSeg3d(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6)));
  EXPECT_EQ(plan.startPoint(), AcGePoint2d(1, 2));
  EXPECT_EQ(plan.endPoint(), AcGePoint2d(4, 5));
}

TEST_F(Street3D, TheCatalogueTravelsAsACopy) {
  RvDbStreet3D street;
  RvRsStreetSection catalogue = threeAndFourCatalogue();
  street.setSection(catalogue);
  catalogue.removeSectionAt(0);
  EXPECT_EQ(street.getSection().numSections(), 2);
  RvRsStreetSection copy = street.getSection();
  copy.removeSectionAt(0);
  EXPECT_EQ(street.catalogue().numSections(), 2);
  EXPECT_EQ(street.catalogue().ownerDbObject(), nullptr);
}

// The 3D street takes a vertex made for it without changing its owner at the ends; inside, it makes
// itself the owner. A change of the chain frees the joins it concerns.
TEST_F(Street3D, EditingTheVertexChain) {
  RvDbStreet3D street, other;
  street.setSection(threeAndFourCatalogue());
  RvRsStreetVertex* foreign = sectionVertex(other, 0, 0, 0);
  ASSERT_EQ(street.appendVertex(foreign), 1);
  EXPECT_EQ(foreign->ownerDbObject(), &other);
  street.setStartJoin(RvCv::kJoinStreet);
  street.setEndJoin(RvCv::kJoinStreet);
  ASSERT_EQ(street.addVertexStart(sectionVertex(street, -10, 0, 0)), 1);
  EXPECT_EQ(street.getStartJoin(), RvCv::kJoinFree);
  EXPECT_EQ(street.getEndJoin(), RvCv::kJoinStreet);
  RvRsStreetVertex* inner = sectionVertex(other, -5, 2, 1);
  ASSERT_EQ(street.addVertexAt(1, inner), 1);
  EXPECT_EQ(inner->ownerDbObject(), &street);
  EXPECT_EQ(inner->street3d(), &street);
  EXPECT_EQ(street.getEndJoin(), RvCv::kJoinFree);
  EXPECT_EQ(street.numVerts(), 3);
  ASSERT_EQ(street.removeVertexAt(0), 1);
  EXPECT_EQ(street.getVertexAt(0), inner);
  street.removeFirstVertex();
  street.removeLastVertex();
  EXPECT_EQ(street.numVerts(), 0);
}

using Street3DFiling = rvcvtest::SitePlanDrawingTest;

// Every field of the fields' vertices and lists, with the added widths and the catalogue.
StreetFields filled3DFields(const RvRsStreetSection& catalogue, AcDbDatabase* db) {
  StreetFields fields = filledStreetFields();
  giveStreetIds(fields, db);
  for (AcGePoint3d& p : fields.leftEndPoints) p.z = 101.5;
  for (AcGePoint3d& p : fields.rightStartPoints) p.z = -3.25;
  fields.addedWidthCount = 2;
  // The last vertex names the catalogue's second section.
  fields.vertices[2].sectionIndex = 1;
  fields.catalogue = [&catalogue](AcDbDwgFiler& filer) { catalogue.dwgOutFields(&filer); };
  return fields;
}

TEST_F(Street3DFiling, EveryFieldOfTheRecordAndThroughSaveAndReopenTheCatalogueIncluded) {
  const RvRsStreetSection catalogue = threeAndFourCatalogue();
  const StreetFields fields = filled3DFields(catalogue, db());
  RvDbStreet3D entity;
  const std::string hand = street3DRecord(entity, 1, fields, db());
  auto* street = new RvDbStreet3D;
  ASSERT_EQ(readRecord(*street, hand, db()), Acad::eOk);
  EXPECT_EQ(recordBytes(*street, db()), hand);
  EXPECT_EQ(street->addedWidthCount(), 2);
  expectSameCatalogue(street->catalogue(), catalogue);
  EXPECT_EQ(street->getWidthNum(), 7);
  EXPECT_EQ(street->getOffsetColorAt(1).getRGBM(), trueColor(200, 120, 40).getRGBM());
  EXPECT_EQ(street->getStartId(), fields.startStreetId);
  EXPECT_EQ(street->numVerts(), 2);
  const RvRsStreetVertex* v = street->getVertexAt(2);
  EXPECT_EQ(v->street3d(), street);
  EXPECT_EQ(v->getSectionIndex(), 1);
  EXPECT_EQ(v->getScale(1), 1.5);
  // Vertex 0 names section 0: its widths are the section's.
  EXPECT_EQ(street->getVertexAt(0)->WidthNum(), 5);

  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db()->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  ASSERT_EQ(space->appendAcDbEntity(id, street), Acad::eOk);
  const std::string entityPart = filedBytes(db(), [&](AcDbDwgFiler& f) { street->AcDbEntity::dwgOutFields(&f); });
  const std::string own = recordBytes(*street, db()).substr(entityPart.size());
  street->close();
  space->close();
  AcApDocument* reopened = rvcvtest::saveAndReopen(db(), "street3d");
  ASSERT_NE(reopened, nullptr);
  {
    AcDbObjectPointer<RvDbStreet3D> back(id, AcDb::kForRead);
    ASSERT_EQ(back.openStatus(), Acad::eOk);
    const std::string backEntity = filedBytes(db(), [&](AcDbDwgFiler& f) { back->AcDbEntity::dwgOutFields(&f); });
    EXPECT_EQ(recordBytes(*back.object(), db()).substr(backEntity.size()), own);
    expectSameCatalogue(back->catalogue(), catalogue);
    EXPECT_EQ(back->getVertexAt(1)->street3d(), back.object());
  }
  acDocManager->closeDocument(reopened);
}

// A colour is filed as a 40-byte block with the packed value at byte 4; a newer version is refused with
// 301 and a number of added widths the lists cannot hold as damage, the street unchanged either way.
TEST_F(Street3DFiling, ColourBlocksANewerVersionAndImpossibleAddedWidths) {
  RvDbStreet3D entity;
  StreetFields fields;
  fields.colors = {trueColor(7, 8, 9)};
  RvDbStreet3D street;
  ASSERT_EQ(readRecord(street, street3DRecord(entity, 0, fields, db()), db()), Acad::eOk);
  EXPECT_EQ(street.getOffsetColorAt(0).getRGBM(), trueColor(7, 8, 9).getRGBM());
  const std::string before = recordBytes(street, db());
  EXPECT_EQ(before, street3DRecord(entity, 1, fields, db()));
  const std::string block = filedBytes(db(), [](AcDbDwgFiler& f) { writeColorBlock(f, 0xC2070809u, 40); });
  EXPECT_NE(before.find(block), std::string::npos);

  EXPECT_EQ(readRecord(street, street3DRecord(entity, 2, filled3DFields(threeAndFourCatalogue(), db()), db()), db()),
            Acad::eMakeMeProxy);
  EXPECT_EQ(recordBytes(street, db()), before);
  // Added widths are entries of the end and start lists: fewer than none, or more than the longest list
  // holds, are damage.
  const RvRsStreetSection catalogue = threeAndFourCatalogue();
  StreetFields withLists = filled3DFields(catalogue, db());
  for (Adesk::Int32 added : {-1, 4, 0x7FFFFFFF}) {
    SCOPED_TRACE(added);
    withLists.addedWidthCount = added;
    EXPECT_NE(readRecord(street, street3DRecord(entity, 1, withLists, db()), db()), Acad::eOk);
    EXPECT_EQ(recordBytes(street, db()), before);
  }
  withLists.addedWidthCount = 3;
  EXPECT_EQ(readRecord(street, street3DRecord(entity, 1, withLists, db()), db()), Acad::eOk);
}

// A clone: the same layer, a copy of the catalogue, clones of the vertices taking their sections from the
// clone, the end points in plan and the continuation; no joins, ids, directions, colours or added widths.
TEST_F(Street3DFiling, AClone) {
  const RvRsStreetSection catalogue = threeAndFourCatalogue();
  StreetFields fields = filled3DFields(catalogue, db());
  RvDbStreet3D entity;
  RvDbStreet3D street;
  ASSERT_EQ(readRecord(street, street3DRecord(entity, 1, fields, db()), db()), Acad::eOk);
  const std::unique_ptr<RvDbStreet3D> copy(static_cast<RvDbStreet3D*>(street.clone()));
  StreetFields expected;
  expected.startJoin = expected.endJoin = 0;
  expected.startDirection = expected.endDirection = 0;
  expected.showVertex = true;
  expected.addedWidthCount = 0;
  expected.vertices = fields.vertices;
  expected.startContinuationStreetId = fields.startContinuationStreetId;
  expected.endContinuationStreetId = fields.endContinuationStreetId;
  expected.startContinued = fields.startContinued;
  expected.endContinued = fields.endContinued;
  expected.startContinuationPoint = fields.startContinuationPoint;
  expected.endContinuationPoint = fields.endContinuationPoint;
  // Three entries each; the end points of offsets 1 .. 6 that the lists hold in plan, the rest zero.
  expected.leftEndPoints = {AcGePoint3d::kOrigin, AcGePoint3d(1, 2, 0), AcGePoint3d(2, 3, 0)};
  expected.rightEndPoints = {AcGePoint3d::kOrigin, AcGePoint3d(1, -2, 0), AcGePoint3d(2, -3, 0)};
  expected.leftStartPoints =
      expected.rightStartPoints = {AcGePoint3d::kOrigin, AcGePoint3d::kOrigin, AcGePoint3d::kOrigin};
  expected.leftEndVertices = expected.rightEndVertices = {0, 0, 0};
  expected.leftStartVertices = expected.rightStartVertices = {0, 0, 0};
  expected.catalogue = fields.catalogue;
  EXPECT_EQ(recordBytes(*copy, db()), street3DRecord(entity, 1, expected, db()));
  EXPECT_EQ(copy->getVertexAt(0)->street3d(), copy.get());
  EXPECT_EQ(copy->getVertexAt(0)->WidthNum(), 5);
}

}  // namespace
