// Entities of the working drawing: appending with one ownership rule on every failure, the kept model
// space, erasing, redrawing, attribute values, block scaling with attributes and the plan-view test.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "acdocman.h"
#include "acedads.h"
#include "acutads.h"
#include "adscodes.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "girecord.h"
#include "aced.h"
#include "dbmtext.h"
#include "rvdbEntities.h"
#include "rvdbInsert.h"
#include "rvedinput.h"

namespace {

// Gives each test a new drawing and small builders for its entities. The builders close what they
// append, because an entity left open would make later opens for write fail.
class Entities : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(acDocManager->newDocument(doc), Acad::eOk);
    db = acdbHostApplicationServices()->workingDatabase();
    // The graphics log is shared between tests, so highlights left by an earlier one are cleared.
    rvedClearGraphicsLog();
  }
  void TearDown() override {
    // Closes a model space that a test left open after failing half way, and it has to happen
    // while the document still exists. With nothing kept open the call does nothing.
    rvdbCloseDatabase();
    acDocManager->closeDocument(doc);
  }
  // Finds the record of a space by name and closes the table again, so the lookup does not block a
  // later append.
  AcDbObjectId spaceId(const ACHAR* name) {
    AcDbBlockTable* table = nullptr;
    EXPECT_EQ(db->getBlockTable(table, AcDb::kForRead), Acad::eOk);
    AcDbObjectId id;
    table->getAt(name, id);
    table->close();
    return id;
  }
  AcDbObjectId appendLine() {
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    AcDbObjectId id;
    EXPECT_EQ(rvdbAppendEntityWithID(line, id, kRvdbModelSpace), Acad::eOk);
    // A successful append leaves the entity open for the caller, who has to close it.
    line->close();
    return id;
  }
  // A block reference at (10, 10) with attributes: TAG at (12, 10) 2.5 high, OTHER, TAG again.
  AcDbObjectId appendReference() {
    // The reference has no block definition. The tests that use it work on its position, scale and
    // attributes, for which none is needed.
    auto* ref = new AcDbBlockReference(AcGePoint3d(10, 10, 0), AcDbObjectId::kNull);
    AcDbObjectId id;
    EXPECT_EQ(rvdbAppendEntityWithID(ref, id, kRvdbModelSpace), Acad::eOk);
    // The tag occurs twice, with another between, so that setting a value has to go on after the
    // first match and skip the one in the middle.
    for (const ACHAR* tag : {u"TAG", u"OTHER", u"TAG"}) {
      auto* attr = new AcDbAttribute(AcGePoint3d(12, 10, 0), u"old", tag);
      attr->setHeight(2.5);
      AcDbObjectId attrId;
      EXPECT_EQ(ref->appendAttribute(attrId, attr), Acad::eOk);
      attr->close();
    }
    ref->close();
    return id;
  }
  AcApDocument* doc = nullptr;
  AcDbDatabase* db = nullptr;
};

TEST_F(Entities, AppendsToModelOrPaperSpace) {
  struct Case {
    int space;
    const ACHAR* owner;
  };
  // The value 1 selects model space. Both 0 and 7 end in paper space, so the function does not
  // treat an unusual number as an error.
  for (const Case& c : {Case{1, ACDB_MODEL_SPACE}, Case{0, u"*Paper_Space"}, Case{7, u"*Paper_Space"}}) {
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    ASSERT_EQ(rvdbAppendEntity(line, c.space), Acad::eOk);
    // Still open for the caller.
    EXPECT_EQ(line->ownerId(), spaceId(c.owner)) << c.space;
    // Closing succeeds only on an object that is open, which confirms that the append did not
    // close it.
    EXPECT_EQ(line->close(), Acad::eOk);
  }
}

TEST_F(Entities, EveryFailureLeavesTheEntityToTheCaller) {
  // The space cannot be opened for write while it is kept open.
  ASSERT_NE(rvdbOpenDatabase(), nullptr);
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
  AcDbObjectId id;
  EXPECT_NE(rvdbAppendEntityWithID(line, id, kRvdbModelSpace), Acad::eOk);
  // With no id the line is not in the database and still belongs to the caller. That is why the
  // same pointer can be appended below, once the kept space is closed.
  EXPECT_TRUE(line->objectId().isNull());
  EXPECT_TRUE(id.isNull());
  rvdbCloseDatabase();
  // The append itself refused: an entity already in the drawing cannot be appended again. It stays
  // usable and open, as it was.
  ASSERT_EQ(rvdbAppendEntity(line, kRvdbModelSpace), Acad::eOk);
  // This attempt aims at paper space. The owner checked next is still model space, so the refusal
  // did not move the line.
  EXPECT_NE(rvdbAppendEntity(line, 0), Acad::eOk);
  EXPECT_EQ(line->ownerId(), spaceId(ACDB_MODEL_SPACE));
  EXPECT_EQ(line->close(), Acad::eOk);
  EXPECT_NE(rvdbAppendEntity(nullptr, 1), Acad::eOk);
}

TEST_F(Entities, SecondOpenClosesTheKeptModelSpaceFirst) {
  AcDbBlockTableRecord* first = rvdbOpenDatabase();
  ASSERT_NE(first, nullptr);
  // The second call closes the record behind the first pointer before opening it again, so the
  // first pointer must not be used from here on.
  AcDbBlockTableRecord* second = rvdbOpenDatabase();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->objectId(), spaceId(ACDB_MODEL_SPACE));
  rvdbCloseDatabase();
  rvdbCloseDatabase();  // nothing kept: nothing to do
  // Nothing is left open for write.
  AcDbObjectPointer<AcDbBlockTableRecord> ms(spaceId(ACDB_MODEL_SPACE), AcDb::kForWrite);
  // An open for write fails while anyone else holds the object, so success proves that both opens
  // were matched by a close.
  EXPECT_EQ(ms.openStatus(), Acad::eOk);
}

TEST_F(Entities, ErasingRedrawingAndUpdating) {
  const AcDbObjectId a = appendLine(), b = appendLine();
  // The first erase succeeds and closes the line again; the repeat is refused.
  EXPECT_TRUE(rvdbEraseEntity(a));
  EXPECT_FALSE(rvdbEraseEntity(a));  // erased objects do not open
  EXPECT_TRUE(rvdbEraseObject(b));
  EXPECT_FALSE(rvdbEraseObject(AcDbObjectId::kNull));
  EXPECT_FALSE(rvdbEraseEntity(AcDbObjectId::kNull));

  const AcDbObjectId c = appendLine();
  rvdbRedrawEntity(c, 3);
  // A null id is passed between the highlighting and its check, to show that it is ignored and
  // leaves the other entity highlighted.
  rvdbRedrawEntity(AcDbObjectId::kNull, 3);
  EXPECT_TRUE(rvedIsHighlighted(c));
  // Mode 4 takes back the highlight that mode 3 set.
  rvdbRedrawEntity(c, 4);
  EXPECT_FALSE(rvedIsHighlighted(c));
  EXPECT_EQ(rvdbUpdateEntity(c), 5100);
  EXPECT_NE(rvdbUpdateEntity(AcDbObjectId::kNull), 5100);
}

TEST_F(Entities, AttributeValuesByExactTag) {
  const AcDbObjectId ref = appendReference();
  AcDbObjectId last;
  // The optional last argument receives the id of the last attribute changed, here the third one.
  EXPECT_TRUE(rvdbSetAttributeValue(ref, u"TAG", u"new", &last));
  EXPECT_FALSE(rvdbSetAttributeValue(ref, u"tag", u"x", nullptr));  // case counts
  EXPECT_FALSE(rvdbSetAttributeValue(AcDbObjectId::kNull, u"TAG", u"x", nullptr));
  AcDbObjectPointer<AcDbBlockReference> r(ref, AcDb::kForRead);
  // The iterator is allocated for the caller, so the smart pointer deletes it.
  std::unique_ptr<AcDbObjectIterator> it(r->attributeIterator());
  // Both attributes with the exact tag are changed and the one between keeps its text. The refused
  // calls above would have left "x" somewhere.
  const ACHAR* expected[] = {u"new", u"old", u"new"};
  int k = 0;
  AcDbObjectId lastTagged;
  for (it->start(); !it->done(); it->step(), ++k) {
    AcDbObjectPointer<AcDbAttribute> a(it->objectId(), AcDb::kForRead);
    EXPECT_EQ(std::u16string(a->textStringConst()), expected[k]) << k;
    // Overwritten on each match, so after the loop it holds the second attribute with this tag.
    if (std::u16string(a->tagConst()) == u"TAG") lastTagged = it->objectId();
  }
  EXPECT_EQ(last, lastTagged);
}

TEST_F(Entities, ScalingByTextHeightScalesTheAttributesAboutTheInsertionPoint) {
  const AcDbObjectId ref = appendReference();
  {
    // The reference is open for write within this block only; it has to be closed before the read
    // below.
    AcDbObjectPointer<AcDbBlockReference> r(ref, AcDb::kForWrite);
    rvutBlockScaleByText(r.object(), 5.0);  // 5 / 2.5: twice the size
    EXPECT_EQ(r->scaleFactors().sx, 2.0);
    EXPECT_EQ(r->scaleFactors().sz, 2.0);
  }
  AcDbObjectPointer<AcDbBlockReference> r(ref, AcDb::kForRead);
  std::unique_ptr<AcDbObjectIterator> it(r->attributeIterator());
  for (it->start(); !it->done(); it->step()) {
    AcDbObjectPointer<AcDbAttribute> a(it->objectId(), AcDb::kForRead);
    EXPECT_NEAR(a->height(), 5.0, 1e-12);
    // The offset from the insertion point doubles: 10 + (12 - 10) * 2 = 14 in x. In y the offset
    // is 0, so it stays 10.
    EXPECT_TRUE(a->position().isEqualTo(AcGePoint3d(14, 10, 0)));
  }
  // Without attributes nothing changes.
  AcDbBlockReference bare(AcGePoint3d(0, 0, 0), AcDbObjectId::kNull);
  // The factor comes from the height of an attribute. With none there is nothing to divide by, so
  // the scale stays 1.
  rvutBlockScaleByText(&bare, 5.0);
  EXPECT_EQ(bare.scaleFactors().sx, 1.0);
}

TEST_F(Entities, PlanViewFollowsTheViewDirection) {
  resbuf rb{};
  rb.restype = RT3DPOINT;
  // A length of 2 is chosen on purpose: the direction counts, not whether the vector is a unit
  // vector.
  rb.resval.rpoint[0] = 0, rb.resval.rpoint[1] = 0, rb.resval.rpoint[2] = 2;
  ASSERT_EQ(acedSetVar(u"VIEWDIR", &rb), RTNORM);
  // Without a drawing context the view direction alone decides.
  EXPECT_TRUE(rvutIsPlanView(nullptr));
  RvGiDisplayList list;
  RvGiRecordingOptions shade;
  // Under a hide or shade regeneration the answer is false, although the view direction is still
  // straight down. The context without this setting, further on, gives true.
  shade.regenType = kAcGiHideOrShadeCommand;
  RvGiRecordingContext shading(list, shade);
  EXPECT_FALSE(rvutIsPlanView(shading.worldDraw()));
  RvGiRecordingContext plain(list);
  EXPECT_TRUE(rvutIsPlanView(plain.worldDraw()));
  // Looking from below is also parallel to Z but is no plan view, so the sign of z matters.
  rb.resval.rpoint[2] = -1;
  ASSERT_EQ(acedSetVar(u"VIEWDIR", &rb), RTNORM);
  EXPECT_FALSE(rvutIsPlanView(nullptr));
  rb.resval.rpoint[2] = 1;
  acedSetVar(u"VIEWDIR", &rb);
}

}  // namespace

namespace {

TEST_F(Entities, InsertingBlocksAndTexts) {
  AcDbBlockTable* table = nullptr;
  ASSERT_EQ(db->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  // The block needs no entities, as the insertion is tested on the properties of the reference.
  auto* record = new AcDbBlockTableRecord();
  record->setName(u"MARK");
  AcDbObjectId blockId;
  ASSERT_EQ(table->add(blockId, record), Acad::eOk);
  record->close();
  table->close();

  // The texts after the scale set properties of the new reference; "1" arrives as color index 1.
  const AcDbObjectId ref = rvdbInsertBlock(u"MARK", AcGePoint3d(1, 2, 0), 0.5, AcGeScale3d(2), u"1", u"0", u"");
  ASSERT_FALSE(ref.isNull());
  {
    AcDbObjectPointer<AcDbBlockReference> r(ref, AcDb::kForRead);
    EXPECT_EQ(r->blockTableRecord(), blockId);
    EXPECT_EQ(r->rotation(), 0.5);
    EXPECT_EQ(r->scaleFactors().sy, 2.0);
    EXPECT_EQ(r->colorIndex(), 1);
  }
  // An unknown block, a zero scale and an unknown layer are each refused with a null id. Every
  // call differs from a valid one in a single argument, so the cause is clear.
  EXPECT_TRUE(rvdbInsertBlock(u"NONE", AcGePoint3d(), 0, AcGeScale3d(1), u"", u"", u"").isNull());
  EXPECT_TRUE(rvdbInsertBlock(u"MARK", AcGePoint3d(), 0, AcGeScale3d(0), u"", u"", u"").isNull());
  EXPECT_TRUE(rvdbInsertBlock(u"MARK", AcGePoint3d(), 0, AcGeScale3d(1), u"", u"NO LAYER", u"").isNull());

  // The text counterpart takes height and rotation as numbers. An empty color text is accepted and
  // does not stop the insertion.
  const AcDbObjectId text = rvdbInsertText(u"Пикет", AcGePoint3d(3, 4, 0), 2.5, 0.25, u"", u"0", u"Standard");
  ASSERT_FALSE(text.isNull());
  {
    AcDbObjectPointer<AcDbText> t(text, AcDb::kForRead);
    EXPECT_EQ(std::u16string(t->textStringConst()), u"Пикет");
    EXPECT_EQ(t->height(), 2.5);
    EXPECT_EQ(t->rotation(), 0.25);
  }
  // Seen from below (the UCS's Z axis down) the rotation is mirrored.
  AcGeMatrix3d below;
  // Y and Z are both reversed, so the system stays right-handed: (1, 0, 0) x (0, -1, 0) = (0, 0,
  // -1).
  below.setCoordSystem(AcGePoint3d::kOrigin, AcGeVector3d(1, 0, 0), AcGeVector3d(0, -1, 0), AcGeVector3d(0, 0, -1));
  ASSERT_EQ(acedSetCurrentUCS(below), Acad::eOk);
  const AcDbObjectId mtext = rvdbInsertMText(u"a\\Pb", AcGePoint3d(0, 0, 0), 1.0, 0.25, u"", u"", u"");
  // The world UCS is restored before the fatal check, so a failure there does not leave the
  // drawing turned over.
  acedSetCurrentUCS(AcGeMatrix3d::kIdentity);
  ASSERT_FALSE(mtext.isNull());
  AcDbObjectPointer<AcDbMText> m(mtext, AcDb::kForRead);
  // Mirrored, an angle of 0.25 becomes pi - 0.25, about 2.89.
  EXPECT_NEAR(m->rotation(), 3.141592653589793 - 0.25, 1e-12);
}

// A drawing file in a folder of its own: a line on layer "Оси" and a circle in model space.
class DrawingFile : public Entities {
protected:
  // The base part runs first and creates the working drawing. The source drawing is a separate
  // database that ends with this function, so only the file and its byte copy remain for the
  // tests.
  void SetUp() override {
    Entities::SetUp();
    // The process id keeps test runs going on at the same time out of each other's folder.
    folder = std::filesystem::temp_directory_path() / ("rvdb_blocks_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    AcDbDatabase source;
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(source.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    auto* axes = new AcDbLayerTableRecord;
    axes->setName(u"Оси");
    AcDbObjectId axesId;
    ASSERT_EQ(layers->add(axesId, axes), Acad::eOk);
    axes->close();
    layers->close();
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, source.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 0));
    // The defaults are taken from the source database, not from the working one, so that the ids
    // inside the line belong to the drawing it is appended to. The layer and color are set
    // afterwards because the defaults would overwrite them.
    line->setDatabaseDefaults(&source);
    ASSERT_EQ(line->setLayer(axesId), Acad::eOk);
    line->setColorIndex(2);
    ASSERT_EQ(space->appendAcDbEntity(line), Acad::eOk);
    line->close();
    auto* circle = new AcDbCircle(AcGePoint3d(5, -1, 0), AcGeVector3d::kZAxis, 0.5);
    circle->setDatabaseDefaults(&source);
    ASSERT_EQ(space->appendAcDbEntity(circle), Acad::eOk);
    circle->close();
    // The space and its entities are closed before saving, so that nothing is still open for write
    // when the file is written.
    space->close();
    ASSERT_EQ(source.saveAs(path(u"колодец.dwg").c_str()), Acad::eOk);
    // The same drawing in memory, from which the damage test cuts and changes its samples.
    ASSERT_EQ(source.writeToBuffer(bytes), Acad::eOk);
  }
  void TearDown() override {
    std::error_code ec;
    // The form with an error code does not throw, so the base teardown runs even if the folder
    // cannot be removed.
    std::filesystem::remove_all(folder, ec);
    Entities::TearDown();
  }
  std::u16string path(const std::u16string& name) const {
    // The folder is widened byte by byte, which relies on its path being ASCII. The file name is
    // passed as UTF-16 and may hold any letters.
    const std::string base = folder.string() + "/";
    return std::u16string(base.begin(), base.end()) + name;
  }
  void writeFile(const std::vector<Adesk::UInt8>& data) const {
    const std::string base = folder.string() + "/damaged.dwg";
    // Truncating matters because each sample reuses this file, and a shorter one would otherwise
    // keep the tail of the last. The stream closes at the end of the function, so the data is
    // written before the file is read.
    std::ofstream out(base, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  }
  // Looks in the working drawing, so the tests can tell whether a refused read left a block
  // behind.
  bool hasBlock(const ACHAR* name) {
    AcDbBlockTable* table = nullptr;
    EXPECT_EQ(db->getBlockTable(table, AcDb::kForRead), Acad::eOk);
    const bool has = table->has(name);
    table->close();
    return has;
  }
  std::filesystem::path folder;
  std::vector<Adesk::UInt8> bytes;
};

TEST_F(DrawingFile, ReadsABlockWithAllItsEntities) {
  AcDbObjectId id;
  ASSERT_EQ(rvdbReadBlockFromDrawing(u"КОЛОДЕЦ", path(u"колодец.dwg").c_str(), id), Acad::eOk);
  ASSERT_FALSE(id.isNull());
  AcDbObjectPointer<AcDbBlockTableRecord> block(id, AcDb::kForRead);
  ASSERT_EQ(block.openStatus(), Acad::eOk);
  EXPECT_EQ(std::u16string(block->getName()), u"КОЛОДЕЦ");
  EXPECT_EQ(block->database(), db);
  const std::vector<AcDbObjectId> ids = block->entityIds();
  // The entities keep the order in which the source drawing received them: line first, then
  // circle.
  ASSERT_EQ(ids.size(), 2u);
  AcDbObjectPointer<AcDbLine> line(ids[0], AcDb::kForRead);
  ASSERT_EQ(line.openStatus(), Acad::eOk);
  EXPECT_EQ(line->startPoint(), AcGePoint3d(0, 0, 0));
  EXPECT_EQ(line->endPoint(), AcGePoint3d(3, 4, 0));
  EXPECT_EQ(line->colorIndex(), 2);
  ACHAR* layer = line->layer();
  EXPECT_EQ(std::u16string(layer), u"Оси");
  // The name returned is a copy for the caller, to be freed with acutDelString.
  acutDelString(layer);
  // The layer exists in the source drawing alone, so reading the block has to bring it along. The
  // id must point into the working database, since the source is gone after the read.
  EXPECT_EQ(line->layerId().database(), db);
  AcDbObjectPointer<AcDbCircle> circle(ids[1], AcDb::kForRead);
  ASSERT_EQ(circle.openStatus(), Acad::eOk);
  EXPECT_EQ(circle->center(), AcGePoint3d(5, -1, 0));
  EXPECT_EQ(circle->radius(), 0.5);
  // Layer "0" exists on both sides and is mapped to the one already here.
  EXPECT_EQ(circle->layerId(), db->layerZero());
}

TEST_F(DrawingFile, RefusesAMissingFileOrABlockAlreadyDefined) {
  AcDbObjectId id;
  EXPECT_EQ(rvdbReadBlockFromDrawing(u"КОЛОДЕЦ", path(u"нет.dwg").c_str(), id), Acad::eFileNotFound);
  EXPECT_TRUE(id.isNull());
  EXPECT_NE(rvdbReadBlockFromDrawing(u"КОЛОДЕЦ", u"", id), Acad::eOk);
  // Neither refusal may leave an empty block record, which would also make the valid read that
  // follows fail as a duplicate.
  EXPECT_FALSE(hasBlock(u"КОЛОДЕЦ"));
  ASSERT_EQ(rvdbReadBlockFromDrawing(u"КОЛОДЕЦ", path(u"колодец.dwg").c_str(), id), Acad::eOk);
  AcDbObjectId again;
  // The file is good, and the name alone causes the refusal. A fresh id is used so that the null
  // check is not met by the earlier result.
  EXPECT_EQ(rvdbReadBlockFromDrawing(u"КОЛОДЕЦ", path(u"колодец.dwg").c_str(), again), Acad::eDuplicateRecordName);
  EXPECT_TRUE(again.isNull());
}

// The file reader's own damage tests cover every prefix and byte; here a spread of cut-short files
// (the last byte missing among them) is refused and adds nothing, and a file with a changed byte is
// read or refused, and a refusal adds nothing.
TEST_F(DrawingFile, RefusesDamagedFilesWithoutAChange) {
  constexpr size_t kSamples = 48;
  // At least 1, because a stride of 0 for a small file would keep the loops from advancing. For
  // 10000 bytes it is 208, which gives lengths 0, 208 and so on up to 9984.
  const size_t stride = std::max<size_t>(1, bytes.size() / kSamples);
  const std::u16string damaged = path(u"damaged.dwg");
  std::vector<size_t> lengths;
  for (size_t length = 0; length < bytes.size(); length += stride) lengths.push_back(length);
  // The hardest case to notice, one missing byte, is added because the stride may step over it.
  lengths.push_back(bytes.size() - 1);
  for (const size_t length : lengths) {
    writeFile(std::vector<Adesk::UInt8>(bytes.begin(), bytes.begin() + std::ptrdiff_t(length)));
    AcDbObjectId id;
    ASSERT_NE(rvdbReadBlockFromDrawing(u"КОЛОДЕЦ", damaged.c_str(), id), Acad::eOk) << length;
    ASSERT_TRUE(id.isNull());
    ASSERT_FALSE(hasBlock(u"КОЛОДЕЦ")) << length;
  }
  for (size_t at = 0; at < bytes.size(); at += stride) {
    // Starts from the good bytes each time, so exactly one byte differs per sample.
    std::vector<Adesk::UInt8> changed = bytes;
    // XOR with a nonzero value changes the byte whatever it was, so no sample equals the good
    // file.
    changed[at] ^= 0xA5;
    writeFile(changed);
    AcDbObjectId id;
    const std::string number = std::to_string(at);
    // A name for each position, because a sample that is read successfully leaves its block in the
    // drawing, and the next one would be refused as a duplicate.
    const std::u16string name = u"Б" + std::u16string(number.begin(), number.end());
    const Acad::ErrorStatus es = rvdbReadBlockFromDrawing(name.c_str(), damaged.c_str(), id);
    // Success or refusal are both accepted here. What must agree is the status, the block in the
    // table and the id.
    EXPECT_EQ(es == Acad::eOk, hasBlock(name.c_str())) << at;
    EXPECT_EQ(es == Acad::eOk, !id.isNull()) << at;
  }
}

TEST_F(Entities, CurrentLayoutRoundTrips) {
  const AcDbObjectId model = spaceId(ACDB_MODEL_SPACE);
  const AcDbObjectId paper = spaceId(u"*Paper_Space");
  ASSERT_TRUE(db->tileMode());
  EXPECT_EQ(rvdbGetCurrentLayoutId(true), model);
  // With false the function gives the paper layout even while model space is current; with true it
  // gives the active one.
  EXPECT_EQ(rvdbGetCurrentLayoutId(false), paper);
  ASSERT_TRUE(rvdbSetCurrentLayoutId(paper));
  // Making a paper layout current also turns tile mode off, and going back to the model below
  // reverses it.
  EXPECT_FALSE(db->tileMode());
  EXPECT_EQ(rvdbGetCurrentLayoutId(true), paper);
  // The active layout and a null id are true at once, without a switch.
  EXPECT_TRUE(rvdbSetCurrentLayoutId(paper));
  EXPECT_TRUE(rvdbSetCurrentLayoutId(AcDbObjectId()));
  // Neither call above moved the drawing away from paper space, though both answered true.
  EXPECT_EQ(rvdbGetCurrentLayoutId(true), paper);
  ASSERT_TRUE(rvdbSetCurrentLayoutId(model));
  EXPECT_EQ(rvdbGetCurrentLayoutId(true), model);
}

// An id that is no layout cannot be made current: "Model" is made current instead.
TEST_F(Entities, ALayoutThatCannotBeMadeCurrentFallsBackToModel) {
  // Starts in paper space, because the fallback could not be seen if the model were current
  // already.
  ASSERT_TRUE(rvdbSetCurrentLayoutId(spaceId(u"*Paper_Space")));
  // The id is valid but belongs to a layer. The result is still true, as it reports that a layout
  // was made current, not that it was the one asked for.
  EXPECT_TRUE(rvdbSetCurrentLayoutId(db->layerZero()));
  EXPECT_TRUE(db->tileMode());
  EXPECT_EQ(rvdbGetCurrentLayoutId(true), spaceId(ACDB_MODEL_SPACE));
}

TEST(Layouts, WithoutADrawingThereIsNoCurrentLayout) {
  // This test uses no fixture and so has no document. It depends on the other tests having closed
  // theirs, which is checked first.
  ASSERT_EQ(acdbHostApplicationServices()->workingDatabase(), nullptr);
  EXPECT_TRUE(rvdbGetCurrentLayoutId(true).isNull());
  AcDbObjectId id;
  // The answer is eNoDatabase and not eFileNotFound, so the missing drawing is noticed before the
  // file is looked for.
  EXPECT_EQ(rvdbReadBlockFromDrawing(u"A", u"a.dwg", id), Acad::eNoDatabase);
}

}  // namespace
