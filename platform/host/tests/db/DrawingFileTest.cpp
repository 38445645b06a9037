#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "acutads.h"
#include "dbdict.h"
#include "dbproxy.h"
#include "dbsymtb.h"
#include "dbxrecrd.h"
#include "rvdbaudit.h"
#include "rvtestfolder.h"
#include "rxregsvc.h"

namespace {
// A module's own object: files its base, its version, then its fields, and refuses newer data.
class RvTestThing : public AcDbObject {
public:
  ACRX_DECLARE_MEMBERS(RvTestThing);
  static constexpr Adesk::UInt32 kVersion = 2;
  Adesk::Int32 number = 0;
  std::u16string text;
  AcGePoint3d point;
  AcDbHardPointerId ref;
  Adesk::UInt32 writeVersion = kVersion;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* f) const override {
    Acad::ErrorStatus es = AcDbObject::dwgOutFields(f);
    if (es != Acad::eOk) return es;
    f->writeUInt32(writeVersion);
    f->writeInt32(number);
    f->writeString(text.c_str());
    f->writePoint3d(point);
    f->writeHardPointerId(ref);
    return f->filerStatus();
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) override {
    Acad::ErrorStatus es = AcDbObject::dwgInFields(f);
    if (es != Acad::eOk) return es;
    Adesk::UInt32 version = 0;
    if (f->readUInt32(&version) != Acad::eOk) return f->filerStatus();
    if (version > kVersion) return Acad::eMakeMeProxy;
    ACHAR* s = nullptr;
    f->readInt32(&number);
    f->readString(&s);
    f->readPoint3d(&point);
    f->readHardPointerId(&ref);
    text = s ? s : u"";
    std::free(s);
    return f->filerStatus();
  }
};
// clang-format off
ACRX_DXF_DEFINE_MEMBERS(RvTestThing, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, RVTESTTHING,
                        RvTest|Product Desc: test)
// clang-format on

struct DrawingFile : ::testing::Test {
  void SetUp() override {
    RvTestThing::rxInit();
    acrxBuildClassHierarchy();
  }
  void TearDown() override {
    if (AcRxClass* c = acrxFindClass(u"RvTestThing")) deleteAcRxClass(c);
  }

  // A small drawing: a layer, an xrecord with data, a test object referring to the layer, with
  // extended data on it.
  static void fill(AcDbDatabase& db, AcDbObjectId& thingId, AcDbObjectId& layerId) {
    acdbRegApp(u"RVTEST", &db);
    AcDbLayerTable* lt = nullptr;
    ASSERT_EQ(db.getLayerTable(lt, AcDb::kForWrite), Acad::eOk);
    auto* layer = new AcDbLayerTableRecord;
    layer->setName(u"Трасса");
    AcCmColor red;
    red.setColorIndex(1);
    layer->setColor(red);
    layer->setIsLocked(true);
    layer->setLineWeight(AcDb::kLnWt035);
    ASSERT_EQ(lt->add(layerId, layer), Acad::eOk);
    layer->close();
    lt->close();

    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    auto* x = new AcDbXrecord;
    AcDbObjectId xid;
    ASSERT_EQ(nod->setAt(u"DRAWING_VERSION", x, xid), Acad::eOk);
    resbuf* chain = acutBuildList(AcDb::kDxfInt32, 44, AcDb::kDxfText, u"ok", 0);
    x->setFromRbChain(*chain);
    acutRelRb(chain);
    x->close();
    auto* thing = new RvTestThing;
    thing->number = -17;
    thing->text = u"Профиль";
    thing->point.set(1.25, -2.5, 1e6);
    thing->ref = layerId;
    ASSERT_EQ(nod->setAt(u"THING", thing, thingId), Acad::eOk);
    resbuf* xd = acutBuildList(AcDb::kDxfRegAppName, u"RVTEST", AcDb::kDxfXdInteger16, 3, 0);
    thing->setXData(xd);
    acutRelRb(xd);
    thing->close();
    nod->close();
    db.setLuprec(3);
  }

  // The fields fill() gave the drawing, as `back` holds them; `refId` is the layer the test object
  // refers to.
  static void expectFilledFields(AcDbDatabase& back, AcDbObjectId thingId, AcDbObjectId layerId, AcDbObjectId& refId) {
    EXPECT_EQ(back.luprec(), 3);
    AcDbObjectId id;
    ASSERT_EQ(back.getAcDbObjectId(id, false, thingId.handle()), Acad::eOk);
    RvTestThing* t = nullptr;
    ASSERT_EQ(acdbOpenObject(t, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(t->number, -17);
    EXPECT_EQ(t->text, u"Профиль");
    EXPECT_EQ(t->point.x, 1.25);
    EXPECT_EQ(t->point.y, -2.5);
    EXPECT_EQ(t->point.z, 1e6);
    EXPECT_EQ(t->ref.handle(), layerId.handle());
    EXPECT_EQ(t->ref.database(), &back);
    EXPECT_EQ(t->ownerId(), back.namedObjectsDictionaryId());
    refId = t->ref;
    resbuf* xd = t->xData(u"RVTEST");
    EXPECT_NE(xd, nullptr);
    if (xd) {
      EXPECT_NE(xd->rbnext, nullptr);
      if (xd->rbnext) { EXPECT_EQ(xd->rbnext->resval.rint, 3); }
    }
    acutRelRb(xd);
    t->close();
  }

  static std::vector<Adesk::UInt8> save(AcDbDatabase& db, RvDrawingLayout layout = RvDrawingLayout::kCompact) {
    std::vector<Adesk::UInt8> bytes;
    EXPECT_EQ(db.writeToBuffer(bytes, layout), Acad::eOk);
    return bytes;
  }
};
}  // namespace

TEST_F(DrawingFile, SaveAndReloadKeepsEveryField) {
  AcDbDatabase db;
  AcDbObjectId thingId, layerId;
  fill(db, thingId, layerId);
  std::vector<Adesk::UInt8> bytes = save(db);

  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readFromBuffer(bytes.data(), bytes.size()), Acad::eOk);
  EXPECT_EQ(back.handseed(), db.handseed());
  AcDbObjectId refId;
  expectFilledFields(back, thingId, layerId, refId);

  AcDbLayerTableRecord* layer = nullptr;
  ASSERT_EQ(acdbOpenObject(layer, refId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(std::u16string(layer->getName()), u"Трасса");
  EXPECT_EQ(layer->color().colorIndex(), 1);
  EXPECT_TRUE(layer->isLocked());
  EXPECT_FALSE(layer->isFrozen());
  EXPECT_EQ(layer->lineWeight(), AcDb::kLnWt035);
  layer->close();

  // Saving the reloaded drawing gives the same bytes.
  EXPECT_EQ(save(back), bytes);
}

TEST_F(DrawingFile, ErasedObjectsAreNotSaved) {
  AcDbDatabase db;
  AcDbObjectId thingId, layerId;
  fill(db, thingId, layerId);
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenObject(obj, thingId, AcDb::kForWrite), Acad::eOk);
  obj->erase();
  obj->close();
  std::vector<Adesk::UInt8> bytes = save(db);
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readFromBuffer(bytes.data(), bytes.size()), Acad::eOk);
  AcDbObjectId id;
  back.getAcDbObjectId(id, false, thingId.handle());
  EXPECT_FALSE(id.isValid());
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(back.getNamedObjectsDictionary(nod), Acad::eOk);
  EXPECT_FALSE(nod->has(u"THING"));
  EXPECT_TRUE(nod->has(u"DRAWING_VERSION"));
  nod->close();
}

TEST_F(DrawingFile, SavingWithAnObjectOpenForWriteIsRefused) {
  AcDbDatabase db;
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  std::vector<Adesk::UInt8> bytes;
  EXPECT_EQ(db.writeToBuffer(bytes), Acad::eWasOpenForWrite);
  nod->close();
}

// A save refused for an object open for write changes nothing: an object held by a dictionary that
// names no owner keeps naming none (the save that goes through gives it the dictionary), through the
// drawing file's writer and the DXF writer alike.
TEST_F(DrawingFile, ARefusedSaveLeavesEveryOwnerAsItWas) {
  AcDbDatabase db;
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  const AcDbObjectId nodId = nod->objectId();
  AcDbObjectId heldId;
  auto* record = new AcDbXrecord;
  ASSERT_EQ(nod->setAt(u"HELD", record, heldId), Acad::eOk);
  // The entry named no owner yet: the dictionary holds it all the same.
  record->setOwnerId(AcDbObjectId::kNull);
  record->close();
  nod->close();
  const auto ownerOfHeld = [&] {
    AcDbObject* held = nullptr;
    EXPECT_EQ(acdbOpenObject(held, heldId, AcDb::kForRead), Acad::eOk);
    const AcDbObjectId owner = held ? held->ownerId() : AcDbObjectId::kNull;
    if (held) held->close();
    return owner;
  };

  AcDbObject* open = nullptr;
  ASSERT_EQ(acdbOpenObject(open, db.layerTableId(), AcDb::kForWrite), Acad::eOk);
  std::vector<Adesk::UInt8> bytes;
  EXPECT_EQ(db.writeToBuffer(bytes), Acad::eWasOpenForWrite);
  EXPECT_TRUE(ownerOfHeld().isNull());
  std::string text;
  EXPECT_EQ(db.dxfOutToText(text, 16), Acad::eWasOpenForWrite);
  EXPECT_TRUE(ownerOfHeld().isNull());
  open->close();

  ASSERT_EQ(db.writeToBuffer(bytes), Acad::eOk);
  EXPECT_EQ(ownerOfHeld(), nodId);
}

TEST_F(DrawingFile, ProxyRoundTripLosesNothing) {
  AcDbDatabase db;
  AcDbObjectId thingId, layerId;
  fill(db, thingId, layerId);
  std::vector<Adesk::UInt8> withModule = save(db);

  // Opened without the module: the object becomes a proxy that knows its class.
  deleteAcRxClass(acrxFindClass(u"RvTestThing"));
  std::vector<Adesk::UInt8> withoutModule;
  {
    AcDbDatabase mid(false, true);
    ASSERT_EQ(mid.readFromBuffer(withModule.data(), withModule.size()), Acad::eOk);
    AcDbObjectId id;
    ASSERT_EQ(mid.getAcDbObjectId(id, false, thingId.handle()), Acad::eOk);
    AcDbProxyObject* proxy = nullptr;
    ASSERT_EQ(acdbOpenObject(proxy, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(std::u16string(proxy->originalClassName()), u"RvTestThing");
    EXPECT_EQ(std::u16string(proxy->originalDxfName()), u"RVTESTTHING");
    // Its extended data is still readable.
    resbuf* xd = proxy->xData(u"RVTEST");
    EXPECT_NE(xd, nullptr);
    acutRelRb(xd);
    proxy->close();
    // A proxy cannot be erased unless its class allows it.
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(obj->erase(), Acad::eNotApplicable);
    obj->close();
    withoutModule = save(mid);
  }
  EXPECT_EQ(withoutModule, withModule);

  // With the module loaded again everything comes back.
  RvTestThing::rxInit();
  acrxBuildClassHierarchy();
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readFromBuffer(withoutModule.data(), withoutModule.size()), Acad::eOk);
  AcDbObjectId id;
  ASSERT_EQ(back.getAcDbObjectId(id, false, thingId.handle()), Acad::eOk);
  RvTestThing* t = nullptr;
  ASSERT_EQ(acdbOpenObject(t, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(t->number, -17);
  EXPECT_EQ(t->text, u"Профиль");
  EXPECT_EQ(t->ref.handle(), layerId.handle());
  t->close();
}

TEST_F(DrawingFile, NewerObjectVersionBecomesAProxy) {
  AcDbDatabase db;
  AcDbObjectId thingId, layerId;
  fill(db, thingId, layerId);
  RvTestThing* t = nullptr;
  ASSERT_EQ(acdbOpenObject(t, thingId, AcDb::kForWrite), Acad::eOk);
  t->writeVersion = RvTestThing::kVersion + 1;
  t->close();
  std::vector<Adesk::UInt8> bytes = save(db);
  // The loaded class cannot read the object: the drawing opens with the object kept, and says so.
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readFromBuffer(bytes.data(), bytes.size()), Acad::eDwgObjectImproperlyRead);
  const RvDbOpenReport& report = rvdbOpenReport(&back);
  ASSERT_EQ(report.proxies.size(), 1u);
  EXPECT_EQ(report.proxies[0].className, u"RvTestThing");
  EXPECT_EQ(report.proxies[0].reason, RvDbProxyReason::kNewerVersion);
  EXPECT_TRUE(report.findings.empty());
  AcDbObjectId id;
  ASSERT_EQ(back.getAcDbObjectId(id, false, thingId.handle()), Acad::eOk);
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(obj->isAProxy());
  obj->close();
  EXPECT_EQ(save(back), bytes);
}

TEST_F(DrawingFile, EveryTruncationIsRefused) {
  AcDbDatabase db;
  AcDbObjectId thingId, layerId;
  fill(db, thingId, layerId);
  std::vector<Adesk::UInt8> bytes = save(db);
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    AcDbDatabase back(false, true);
    EXPECT_NE(back.readFromBuffer(bytes.data(), cut), Acad::eOk) << cut;
    // Nothing of the failed load is left behind.
    EXPECT_EQ(back.objectIds(true).length(), 0) << cut;
  }
}

TEST_F(DrawingFile, FlippedBytesAreRefused) {
  AcDbDatabase db;
  AcDbObjectId thingId, layerId;
  fill(db, thingId, layerId);
  std::vector<Adesk::UInt8> bytes = save(db);
  for (size_t i = 0; i < bytes.size(); i += 7) {
    std::vector<Adesk::UInt8> bad = bytes;
    bad[i] ^= 0x5A;
    AcDbDatabase back(false, true);
    EXPECT_NE(back.readFromBuffer(bad.data(), bad.size()), Acad::eOk) << i;
  }
}

TEST_F(DrawingFile, WrongHeaderAndNewerFormat) {
  AcDbDatabase db;
  std::vector<Adesk::UInt8> bytes = save(db);
  std::vector<Adesk::UInt8> wrongMagic = bytes;
  wrongMagic[0] = 'X';
  AcDbDatabase a(false, true);
  EXPECT_EQ(a.readFromBuffer(wrongMagic.data(), wrongMagic.size()), Acad::eDwgNotRecoverable);
  std::vector<Adesk::UInt8> newer = bytes;
  newer[8] = 99;
  EXPECT_EQ(a.readFromBuffer(newer.data(), newer.size()), Acad::eInvalidDwgVersion);
  EXPECT_EQ(a.readDwgFile(u"/nonexistent/folder/x.dwg"), Acad::eFileNotFound);
}

TEST_F(DrawingFile, SaveAsAndReadDwgFile) {
  AcDbDatabase db;
  AcDbObjectId thingId, layerId;
  fill(db, thingId, layerId);
  const rvtest::TestFolder folder("rv-db-test");
  const std::u16string path = (folder / "rv_db_test.dwg").u16string();
  ASSERT_EQ(db.saveAs(path.c_str()), Acad::eOk);
  EXPECT_EQ(std::u16string(db.filename()), path);
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readDwgFile(path.c_str()), Acad::eOk);
  EXPECT_EQ(save(back), save(db));
}

TEST_F(DrawingFile, TaggedFilesOfEarlierSavesStillOpen) {
  AcDbDatabase db;
  AcDbObjectId thingId, layerId;
  fill(db, thingId, layerId);
  const std::vector<Adesk::UInt8> tagged = save(db, RvDrawingLayout::kTagged);
  const std::vector<Adesk::UInt8> compact = save(db);
  // The layout is marked after the eight bytes of the magic, as a 32-bit little-endian number.
  ASSERT_GT(tagged.size(), 12u);
  EXPECT_EQ(std::vector<Adesk::UInt8>(tagged.begin() + 8, tagged.begin() + 12),
            (std::vector<Adesk::UInt8>{1, 0, 0, 0}));
  EXPECT_EQ(std::vector<Adesk::UInt8>(compact.begin() + 8, compact.begin() + 12),
            (std::vector<Adesk::UInt8>{2, 0, 0, 0}));
  EXPECT_LT(compact.size(), tagged.size());

  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readFromBuffer(tagged.data(), tagged.size()), Acad::eOk);
  EXPECT_EQ(back.handseed(), db.handseed());
  AcDbObjectId refId;
  expectFilledFields(back, thingId, layerId, refId);
  // The drawing opened from the earlier layout is the same drawing: saved again, in either layout,
  // it gives the same bytes as the original.
  EXPECT_EQ(save(back), compact);
  EXPECT_EQ(save(back, RvDrawingLayout::kTagged), tagged);
}

TEST_F(DrawingFile, AProxyKeepsItsDataFromOneLayoutToTheOther) {
  AcDbDatabase db;
  AcDbObjectId thingId, layerId;
  fill(db, thingId, layerId);
  const std::vector<Adesk::UInt8> tagged = save(db, RvDrawingLayout::kTagged);
  const std::vector<Adesk::UInt8> compact = save(db);

  // Opened without the module from the earlier layout and saved in the compact one, or the reverse,
  // the proxy gives back the module's fields byte for byte.
  deleteAcRxClass(acrxFindClass(u"RvTestThing"));
  struct Case {
    const std::vector<Adesk::UInt8>& from;
    RvDrawingLayout to;
    const std::vector<Adesk::UInt8>& expected;
  };
  for (const Case& c :
       {Case{tagged, RvDrawingLayout::kCompact, compact}, Case{compact, RvDrawingLayout::kTagged, tagged}}) {
    AcDbDatabase mid(false, true);
    ASSERT_EQ(mid.readFromBuffer(c.from.data(), c.from.size()), Acad::eOk);
    AcDbObjectId id;
    ASSERT_EQ(mid.getAcDbObjectId(id, false, thingId.handle()), Acad::eOk);
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(obj->isAProxy());
    obj->close();
    EXPECT_EQ(save(mid, c.to), c.expected);
  }
}
