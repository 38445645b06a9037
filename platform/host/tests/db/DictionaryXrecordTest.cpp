#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "acutads.h"
#include "dbdict.h"
#include "dbsymtb.h"
#include "dbsymutl.h"
#include "dbxrecrd.h"

namespace {
AcDbObjectId addXrecord(AcDbDictionary* dict, const ACHAR* name) {
  auto* x = new AcDbXrecord;
  AcDbObjectId id;
  EXPECT_EQ(dict->setAt(name, x, id), Acad::eOk);
  x->close();
  return id;
}
}  // namespace

TEST(AcDbDictionary, KeysAreCaseInsensitiveAndSorted) {
  AcDbDatabase db;
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId b = addXrecord(nod, u"beta");
  AcDbObjectId a = addXrecord(nod, u"Alpha");
  AcDbObjectId c = addXrecord(nod, u"Стиль");
  AcDbObjectId found;
  EXPECT_EQ(nod->getAt(u"ALPHA", found), Acad::eOk);
  EXPECT_EQ(found, a);
  EXPECT_EQ(nod->getAt(u"стиль", found), Acad::eOk);
  EXPECT_EQ(found, c);
  EXPECT_EQ(nod->getAt(u"gamma", found), Acad::eKeyNotFound);
  EXPECT_EQ(nod->getAt(nullptr, found), Acad::eInvalidKey);
  EXPECT_EQ(nod->numEntries(), 3u);

  std::vector<std::u16string> names;
  AcDbDictionaryIterator* it = nod->newIterator();
  for (; !it->done(); it->next()) names.push_back(it->name());
  delete it;
  EXPECT_EQ(names, (std::vector<std::u16string>{u"Alpha", u"beta", u"Стиль"}));

  ACHAR* name = nullptr;
  ASSERT_EQ(nod->nameAt(b, name), Acad::eOk);
  EXPECT_EQ(std::u16string(name), u"beta");
  acutDelString(name);

  // Replacing an entry erases the object it held.
  AcDbObjectId b2 = addXrecord(nod, u"BETA");
  EXPECT_TRUE(b.isErased());
  EXPECT_EQ(nod->getAt(u"beta", found), Acad::eOk);
  EXPECT_EQ(found, b2);
  EXPECT_EQ(nod->numEntries(), 3u);

  // Removing keeps the object but drops its owner.
  AcDbObjectId removed;
  EXPECT_EQ(nod->remove(u"alpha", removed), Acad::eOk);
  EXPECT_EQ(removed, a);
  EXPECT_FALSE(a.isErased());
  EXPECT_FALSE(nod->has(a));
  EXPECT_EQ(nod->remove(u"alpha"), Acad::eKeyNotFound);
  EXPECT_TRUE(nod->setName(u"стиль", u"Style"));
  EXPECT_TRUE(nod->has(u"style"));
  EXPECT_FALSE(nod->has(u"Стиль"));
  nod->close();
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenObject(obj, a, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(obj->ownerId().isNull());
  obj->close();
}

TEST(AcDbDictionary, NeedsWriteOpenAndErasesItsEntries) {
  AcDbDatabase db;
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  auto* sub = new AcDbDictionary;
  AcDbObjectId subId;
  ASSERT_EQ(nod->setAt(u"SUB", sub, subId), Acad::eOk);
  AcDbObjectId inner = addXrecord(sub, u"X");
  sub->close();
  nod->close();

  ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForRead), Acad::eOk);
  auto* x = new AcDbXrecord;
  AcDbObjectId id;
  EXPECT_EQ(nod->setAt(u"Y", x, id), Acad::eNotOpenForWrite);
  delete x;
  nod->close();

  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenObject(obj, subId, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(obj->erase(), Acad::eOk);
  obj->close();
  EXPECT_TRUE(inner.isErased());
}

TEST(AcDbXrecord, KeepsEveryKindOfValue) {
  AcDbDatabase db;
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id = addXrecord(nod, u"DRAWING_VERSION");
  nod->close();
  ads_point pt = {1.5, -2.5, 3.0};
  ads_name ms;
  acdbGetAdsName(ms, db.modelSpaceId());
  resbuf* chain = acutBuildList(AcDb::kDxfText, u"Версия", AcDb::kDxfInt32, 44, AcDb::kDxfInt16, 7, AcDb::kDxfReal,
                                0.25, AcDb::kDxfXCoord, pt, AcDb::kDxfSoftPointerId, ms, AcDb::kDxfBool, 1, 0);
  ASSERT_NE(chain, nullptr);
  AcDbXrecord* x = nullptr;
  ASSERT_EQ(acdbOpenObject(x, id, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(x->setFromRbChain(*chain), Acad::eOk);
  x->close();
  acutRelRb(chain);

  ASSERT_EQ(acdbOpenObject(x, id, AcDb::kForRead), Acad::eOk);
  resbuf* rb = nullptr;
  ASSERT_EQ(x->rbChain(&rb), Acad::eOk);
  x->close();
  resbuf* p = rb;
  ASSERT_TRUE(p);
  EXPECT_EQ(p->restype, 1);
  EXPECT_EQ(std::u16string(p->resval.rstring), u"Версия");
  p = p->rbnext;
  ASSERT_TRUE(p);
  EXPECT_EQ(p->restype, 90);
  EXPECT_EQ(p->resval.rlong, 44);
  p = p->rbnext;
  ASSERT_TRUE(p);
  EXPECT_EQ(p->restype, 70);
  EXPECT_EQ(p->resval.rint, 7);
  p = p->rbnext;
  ASSERT_TRUE(p);
  EXPECT_EQ(p->restype, 40);
  EXPECT_EQ(p->resval.rreal, 0.25);
  p = p->rbnext;
  ASSERT_TRUE(p);
  EXPECT_EQ(p->restype, 10);
  EXPECT_EQ(p->resval.rpoint[1], -2.5);
  p = p->rbnext;
  ASSERT_TRUE(p);
  EXPECT_EQ(p->restype, 330);
  AcDbObjectId back;
  acdbGetObjectId(back, p->resval.rlname);
  EXPECT_EQ(back, db.modelSpaceId());
  p = p->rbnext;
  ASSERT_TRUE(p);
  EXPECT_EQ(p->restype, 290);
  EXPECT_EQ(p->resval.rint, 1);
  EXPECT_EQ(p->rbnext, nullptr);
  acutRelRb(rb);
}

TEST(AcDbXrecord, RefusesExtendedDataCodes) {
  AcDbXrecord x;
  resbuf* chain = acutBuildList(AcDb::kDxfXdAsciiString, u"x", 0);
  EXPECT_EQ(x.setFromRbChain(*chain), Acad::eInvalidResBuf);
  acutRelRb(chain);
}

TEST(AcDbObject, ExtendedDataPerApplication) {
  AcDbDatabase db;
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id = addXrecord(nod, u"X");
  nod->close();
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite), Acad::eOk);
  resbuf* a = acutBuildList(AcDb::kDxfRegAppName, u"GENERAL_OBJECT_DATA", AcDb::kDxfXdInteger32, 5,
                            AcDb::kDxfXdAsciiString, u"1F", 0);
  resbuf* b = acutBuildList(AcDb::kDxfRegAppName, u"OTHER", AcDb::kDxfXdReal, 2.0, 0);
  EXPECT_EQ(obj->setXData(a), Acad::eOk);
  EXPECT_EQ(obj->setXData(b), Acad::eOk);
  resbuf* got = obj->xData(u"general_object_data");
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->restype, AcDb::kDxfRegAppName);
  ASSERT_NE(got->rbnext, nullptr);
  EXPECT_EQ(got->rbnext->resval.rlong, 5);
  ASSERT_NE(got->rbnext->rbnext, nullptr);
  EXPECT_EQ(got->rbnext->rbnext->rbnext, nullptr);
  acutRelRb(got);
  // An application name alone removes that application's data.
  resbuf* clear = acutBuildList(AcDb::kDxfRegAppName, u"OTHER", 0);
  EXPECT_EQ(obj->setXData(clear), Acad::eOk);
  EXPECT_EQ(obj->xData(u"OTHER"), nullptr);
  resbuf* all = obj->xData();
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(std::u16string(all->resval.rstring), u"GENERAL_OBJECT_DATA");
  acutRelRb(all);
  obj->close();
  acutRelRb(a);
  acutRelRb(b);
  acutRelRb(clear);
}

TEST(AcDbObject, ExtensionDictionary) {
  AcDbDatabase db;
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id = addXrecord(nod, u"X");
  nod->close();
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite), Acad::eOk);
  EXPECT_TRUE(obj->extensionDictionary().isNull());
  ASSERT_EQ(obj->createExtensionDictionary(), Acad::eOk);
  AcDbObjectId ext = obj->extensionDictionary();
  ASSERT_FALSE(ext.isNull());
  obj->close();
  AcDbDictionary* dict = nullptr;
  ASSERT_EQ(acdbOpenObject(dict, ext, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(dict->ownerId(), id);
  dict->close();
  ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite), Acad::eOk);
  obj->erase();
  obj->close();
  EXPECT_TRUE(ext.isErased());
}

TEST(AcDbSymbolTable, DefaultRecordsAndNames) {
  AcDbDatabase db;
  struct Case {
    const ACHAR* name;
  } layers[] = {{u"0"}};
  AcDbLayerTable* lt = nullptr;
  ASSERT_EQ(db.getLayerTable(lt, AcDb::kForWrite), Acad::eOk);
  for (const Case& c : layers) EXPECT_TRUE(lt->has(c.name));
  auto* rec = new AcDbLayerTableRecord;
  EXPECT_EQ(rec->setName(u"bad|name"), Acad::eInvalidSymbolTableName);
  EXPECT_EQ(rec->setName(u"Оси"), Acad::eOk);
  AcDbObjectId recId;
  ASSERT_EQ(lt->add(recId, rec), Acad::eOk);
  rec->close();
  auto* dup = new AcDbLayerTableRecord;
  dup->setName(u"оси");
  EXPECT_EQ(lt->add(dup), Acad::eDuplicateRecordName);
  delete dup;
  lt->close();

  const ACHAR* blocks[] = {ACDB_MODEL_SPACE, ACDB_PAPER_SPACE};
  AcDbBlockTable* bt = nullptr;
  ASSERT_EQ(db.getBlockTable(bt), Acad::eOk);
  for (const ACHAR* n : blocks) EXPECT_TRUE(bt->has(n));
  bt->close();
  const ACHAR* linetypes[] = {u"ByBlock", u"ByLayer", u"Continuous"};
  AcDbLinetypeTable* ltt = nullptr;
  ASSERT_EQ(db.getLinetypeTable(ltt), Acad::eOk);
  for (const ACHAR* n : linetypes) EXPECT_TRUE(ltt->has(n)) << std::string(n, n + 3);
  ltt->close();
  AcDbTextStyleTable* tst = nullptr;
  ASSERT_EQ(db.getTextStyleTable(tst), Acad::eOk);
  EXPECT_TRUE(tst->has(u"Standard"));
  tst->close();
  AcDbViewportTable* vpt = nullptr;
  ASSERT_EQ(db.getViewportTable(vpt), Acad::eOk);
  EXPECT_TRUE(vpt->has(u"*Active"));
  vpt->close();
  EXPECT_EQ(db.clayer(), db.layerZero());
  EXPECT_EQ(db.celtype(), db.byLayerLinetype());

  // Iteration in the order the records were added.
  AcDbLayerTableIterator* it = nullptr;
  ASSERT_EQ(db.getLayerTable(lt), Acad::eOk);
  ASSERT_EQ(lt->newIterator(it), Acad::eOk);
  std::vector<std::u16string> names;
  for (; !it->done(); it->step()) {
    AcDbLayerTableRecord* r = nullptr;
    ASSERT_EQ(it->getRecord(r), Acad::eOk);
    names.push_back(r->getName());
    r->close();
  }
  delete it;
  lt->close();
  EXPECT_EQ(names, (std::vector<std::u16string>{u"0", u"Оси"}));
}

TEST(AcDbSymbolUtilities, SymbolNames) {
  struct Case {
    const ACHAR* name;
    bool allowBar;
    Acad::ErrorStatus expected;
  } cases[] = {
      {u"Трасса 1", false, Acad::eOk},
      {u"", false, Acad::eInvalidSymbolTableName},
      {u"a|b", false, Acad::eInvalidSymbolTableName},
      {u"a|b", true, Acad::eOk},
      {u"a<b", true, Acad::eInvalidSymbolTableName},
      {u"a=b", false, Acad::eInvalidSymbolTableName},
      {u"tab\tname", false, Acad::eInvalidSymbolTableName},
      {nullptr, false, Acad::eInvalidInput},
  };
  for (const Case& c : cases) EXPECT_EQ(acdbSymUtil()->validateSymbolName(c.name, c.allowBar), c.expected);
  std::u16string longName(256, u'x');
  EXPECT_EQ(acdbSymUtil()->validateSymbolName(longName.c_str(), false), Acad::eInvalidSymbolTableName);
  AcDbDatabase db;
  EXPECT_EQ(acdbSymUtil()->blockModelSpaceId(&db), db.modelSpaceId());
  EXPECT_FALSE(acdbSymUtil()->textStyleStandardId(&db).isNull());
  EXPECT_TRUE(acdbSymUtil()->isBlockModelSpaceName(u"*MODEL_SPACE"));
}
