/*
 * Checks how a block reference explodes, draws, lists, moves with its attribute and survives a
 * save and reload. The fixture builds the same small in-memory drawing for each test and closes
 * every object, so the tests reach them again through the stored ids and close what they open. The
 * expected points come from one transform: scale by 2, turn by 90 degrees, then move to (10,10).
 * It takes the line's end (1,0) to (2,0), then (0,2), then (10,12).
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "acutads.h"
#include "dbents.h"
#include "dbpl.h"
#include "dbsymtb.h"
#include "girecord.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
// cos(kPi / 2) is not exactly zero in doubles, so points that went through the rotation are
// compared within this tolerance.
constexpr double kTol = 1e-9;

// A drawing with a block "B" holding the line (0,0)-(1,0) and a reference to it at (10,10),
// scale 2, turned a quarter turn, with one attribute.
struct BlockDrawing : ::testing::Test {
  AcDbDatabase db;
  // Ids stay usable after the objects are closed, while the pointers in SetUp must not be used
  // past their close().
  AcDbObjectId blockId, refId, attrId;
  void SetUp() override {
    AcDbBlockTable* bt = nullptr;
    ASSERT_EQ(db.getBlockTable(bt, AcDb::kForWrite), Acad::eOk);
    auto* block = new AcDbBlockTableRecord;
    block->setName(u"B");
    // The add fills blockId, which the reference below needs, so the block has to be in its table
    // first. From here the database owns the record: it is closed, not deleted.
    ASSERT_EQ(bt->add(blockId, block), Acad::eOk);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    ASSERT_EQ(block->appendAcDbEntity(line), Acad::eOk);
    line->close();
    block->close();
    bt->close();
    AcDbBlockTableRecord* ms = nullptr;
    ASSERT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* ref = new AcDbBlockReference(AcGePoint3d(10, 10, 0), blockId);
    ref->setScaleFactors(AcGeScale3d(2, 2, 2));
    ref->setRotation(kPi / 2);
    ASSERT_EQ(ms->appendAcDbEntity(refId, ref), Acad::eOk);
    // The attribute's position is given in drawing coordinates, one unit below the insertion
    // point; the reference's scale and rotation are not applied to it.
    auto* attr = new AcDbAttribute(AcGePoint3d(10, 9, 0), u"1+00", u"STATION");
    ASSERT_EQ(ref->appendAttribute(attrId, attr), Acad::eOk);
    attr->close();
    ref->close();
    ms->close();
  }
};
}  // namespace

// Exploding gives the transformed copy of the block's line and leaves the attribute out, hence one
// part. The reference itself stays in the drawing and is still asked for its extents afterwards.
TEST_F(BlockDrawing, ExplodePlacesTheBlockEntities) {
  AcDbBlockReference* ref = nullptr;
  ASSERT_EQ(acdbOpenObject(ref, refId, AcDb::kForRead), Acad::eOk);
  AcDbVoidPtrArray parts;
  ASSERT_EQ(ref->explode(parts), Acad::eOk);
  ASSERT_EQ(parts.length(), 1);
  auto* line = AcDbLine::cast(static_cast<AcDbEntity*>(parts[0]));
  ASSERT_NE(line, nullptr);
  EXPECT_NEAR(line->endPoint().x, 10, kTol);
  EXPECT_NEAR(line->endPoint().y, 12, kTol);
  // The exploded line was added to no database, so the caller has to delete it.
  delete line;
  AcDbExtents ext;
  ASSERT_EQ(ref->getGeomExtents(ext), Acad::eOk);
  EXPECT_NEAR(ext.maxPoint().y, 12, kTol);
  ref->close();

  // The link is also kept the other way: the block can list the references that point at it.
  AcDbBlockTableRecord* block = nullptr;
  ASSERT_EQ(acdbOpenObject(block, blockId, AcDb::kForRead), Acad::eOk);
  AcDbObjectIdArray refs;
  ASSERT_EQ(block->getBlockReferenceIds(refs), Acad::eOk);
  ASSERT_EQ(refs.length(), 1);
  EXPECT_EQ(refs[0], refId);
  block->close();
}

TEST_F(BlockDrawing, AttributesSurviveReload) {
  std::vector<Adesk::UInt8> bytes;
  ASSERT_EQ(db.writeToBuffer(bytes), Acad::eOk);
  // The first argument turns off the default drawing contents, since readFromBuffer supplies them.
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readFromBuffer(bytes.data(), bytes.size()), Acad::eOk);
  AcDbObjectId id;
  // An object id belongs to one database, but the handle is filed with the object, so the handle
  // finds the same reference in the reloaded drawing.
  back.getAcDbObjectId(id, false, refId.handle());
  AcDbBlockReference* ref = nullptr;
  ASSERT_EQ(acdbOpenObject(ref, id, AcDb::kForRead), Acad::eOk);
  // Exact comparison is meant here: a double must come back from the buffer without any rounding.
  EXPECT_EQ(ref->scaleFactors().sx, 2);
  EXPECT_EQ(ref->rotation(), kPi / 2);
  AcDbObjectIterator* it = ref->attributeIterator();
  ASSERT_FALSE(it->done());
  AcDbAttribute* attr = nullptr;
  ASSERT_EQ(acdbOpenObject(attr, it->objectId(), AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(std::u16string(attr->tagConst()), u"STATION");
  EXPECT_EQ(std::u16string(attr->textStringConst()), u"1+00");
  // The attribute's owner is the reference, not the model space that holds the reference.
  EXPECT_EQ(attr->ownerId(), id);
  attr->close();
  it->step();
  EXPECT_TRUE(it->done());
  // The iterator is allocated for the caller, who deletes it.
  delete it;
  ref->close();
}

TEST_F(BlockDrawing, WorldDrawRecordsPrimitivesWithTheEntityTraits) {
  AcDbBlockTableRecord* ms = nullptr;
  ASSERT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  auto* pl = new AcDbPolyline;
  // A bulge is the tangent of a quarter of the arc's angle, so 1.0 is a half circle. Over the
  // chord from (0,0) to (2,0) that gives radius 1 and a sweep of pi.
  pl->addVertexAt(0, AcGePoint2d(0, 0), 1.0);
  pl->addVertexAt(1, AcGePoint2d(2, 0));
  pl->addVertexAt(2, AcGePoint2d(2, 5));
  pl->setColorIndex(1);
  AcDbObjectId plId;
  ASSERT_EQ(ms->appendAcDbEntity(plId, pl), Acad::eOk);
  pl->close();
  ms->close();

  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  AcDbEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(ent, plId, AcDb::kForRead), Acad::eOk);
  ctx.draw(ent);
  ent->close();
  // The arc segment and the straight one are recorded as separate primitives, in vertex order; the
  // second holds just (2,0) and (2,5).
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].kind, RvGiPrimitive::kArc);
  EXPECT_NEAR(list[0].radius, 1, kTol);
  EXPECT_NEAR(list[0].sweepAngle, kPi, kTol);
  EXPECT_EQ(list[0].traits.colorIndex, 1);
  EXPECT_EQ(list[0].traits.layerId, db.layerZero());
  EXPECT_EQ(list[1].kind, RvGiPrimitive::kPolyline);
  ASSERT_EQ(list[1].points.size(), 2u);
  EXPECT_NEAR(list[1].points[1].y, 5, kTol);

  // The context goes on adding to the same list, so without this the polyline's two primitives
  // would still stand before the reference's.
  list.clear();
  ASSERT_EQ(acdbOpenAcDbEntity(ent, refId, AcDb::kForRead), Acad::eOk);
  ctx.draw(ent);
  ent->close();
  // The block's line under the block transform (points recorded in the world), and the
  // attribute's text.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].kind, RvGiPrimitive::kPolyline);
  AcGePoint3d end = list[0].points[1];
  EXPECT_NEAR(end.x, 10, kTol);
  EXPECT_NEAR(end.y, 12, kTol);
  EXPECT_EQ(list[1].kind, RvGiPrimitive::kText);
  EXPECT_EQ(list[1].text, u"1+00");
}

TEST_F(BlockDrawing, InsertionGripMovesTheReferenceWithItsAttributes) {
  AcDbBlockReference* ref = nullptr;
  ASSERT_EQ(acdbOpenObject(ref, refId, AcDb::kForWrite), Acad::eOk);
  AcDbIntArray grip;
  // Grip 0 is the insertion point.
  grip.append(0);
  ASSERT_EQ(ref->moveGripPointsAt(grip, AcGeVector3d(1, 2, 0)), Acad::eOk);
  EXPECT_TRUE(ref->position().isEqualTo(AcGePoint3d(11, 12, 0)));
  // The block's line (0,0)-(1,0), doubled and turned a quarter, now stands at x = 11 from y = 12 to 14.
  AcDbExtents ext;
  ASSERT_EQ(ref->getGeomExtents(ext), Acad::eOk);
  EXPECT_TRUE(ext.minPoint().isEqualTo(AcGePoint3d(11, 12, 0)));
  EXPECT_TRUE(ext.maxPoint().isEqualTo(AcGePoint3d(11, 14, 0)));
  ref->close();
  // The attribute is a separate object with its own position, so it is opened by its own id to see
  // that it followed: (10,9) plus (1,2) is (11,11).
  AcDbAttribute* attr = nullptr;
  ASSERT_EQ(acdbOpenObject(attr, attrId, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(attr->position().isEqualTo(AcGePoint3d(11, 11, 0)));
  attr->close();
}

TEST_F(BlockDrawing, ListNamesTheBlock) {
  AcDbBlockReference* ref = nullptr;
  ASSERT_EQ(acdbOpenObject(ref, refId, AcDb::kForRead), Acad::eOk);
  std::ostringstream out;
  // Printed output goes to this local stream until the null below restores the default. That reset
  // comes before the checks and before the stream goes out of scope, so no later print can reach a
  // dead object.
  acutSetPrintStream(&out);
  ref->list();
  acutSetPrintStream(nullptr);
  ref->close();
  EXPECT_NE(out.str().find("Block: \"B\""), std::string::npos) << out.str();
  // The rotation is stored as pi/2 radians and listed in degrees.
  EXPECT_NE(out.str().find("rotation angle = 90.0000"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("at point, X=10.0000  Y=10.0000"), std::string::npos) << out.str();
}
