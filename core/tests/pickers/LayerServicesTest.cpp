// Creating layers and taking layers over from another drawing: names checked, properties and line types
// carried over, a refused replacement writing nothing.
#include <gtest/gtest.h>

#include "RvBsLayerServices.h"
#include "acdocman.h"
#include "dbmain.h"
#include "dbsymtb.h"

namespace {

class Layers : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(acDocManager->newDocument(sourceDoc), Acad::eOk);
    ASSERT_EQ(acDocManager->newDocument(targetDoc), Acad::eOk);
    source = sourceDoc->database();
    target = targetDoc->database();
  }
  void TearDown() override {
    acDocManager->closeDocument(targetDoc);
    acDocManager->closeDocument(sourceDoc);
  }
  static AcDbObjectId addLineType(AcDbDatabase* db, const ACHAR* name) {
    AcDbLinetypeTable* table = nullptr;
    AcDbObjectId id;
    if (db->getLinetypeTable(table, AcDb::kForWrite) != Acad::eOk) return id;
    auto* record = new AcDbLinetypeTableRecord();
    record->setName(name);
    record->setComments(u"Штрих");
    record->setNumDashes(2);
    record->setDashLengthAt(0, 2.0);
    record->setDashLengthAt(1, -1.0);
    record->setPatternLength(3.0);
    table->add(id, record);
    record->close();
    table->close();
    return id;
  }
  static RvBsLayerProperties props(const ACHAR* name, int colour) {
    RvBsLayerProperties p;
    p.name = name;
    p.color.setColorIndex(Adesk::UInt16(colour));
    return p;
  }
  AcApDocument* sourceDoc = nullptr;
  AcApDocument* targetDoc = nullptr;
  AcDbDatabase* source = nullptr;
  AcDbDatabase* target = nullptr;
};

TEST_F(Layers, CreateChecksTheNameAndSetsEveryProperty) {
  AcDbObjectId id;
  CString message;
  RvBsLayerProperties p = props(u"Оси", 3);
  p.off = true;
  p.lineWeight = 35;
  p.lineType = addLineType(target, u"DASH");
  ASSERT_EQ(rvbsCreateLayer(target, p, id, message), Acad::eOk);
  AcDbLayerTableRecord* layer = nullptr;
  ASSERT_EQ(acdbOpenObject(layer, id, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(layer->isOff());
  EXPECT_EQ(layer->color().colorIndex(), 3);
  EXPECT_EQ(int(layer->lineWeight()), 35);
  EXPECT_EQ(layer->linetypeObjectId(), p.lineType);
  layer->close();
  EXPECT_EQ(targetDoc->myLockMode(), AcAp::kNotLocked);
  const struct {
    const char16_t* name;
    Acad::ErrorStatus status;
    const char16_t* message;
  } refused[] = {
      {u"a;b", Acad::eInvalidInput,
       u"Недопустимые символы в имени слоя.\n\n"
       u"Символы, не разрешенные для имени слоя:\n                  <>/\\\":?*|,=`"},
      {u"Оси", Acad::eDuplicateRecordName,
       u"Недопустимое имя слоя.\n\nИмя слоя должно быть уникальным в данном сеансе редактирования."},
  };
  for (const auto& r : refused) {
    AcDbObjectId none;
    EXPECT_EQ(rvbsCreateLayer(target, props(r.name, 1), none, message), r.status);
    EXPECT_EQ(message, CString(r.message));
    EXPECT_TRUE(none.isNull());
  }
}

TEST_F(Layers, ALayerTakenOverBringsItsLineType) {
  RvBsLayerProperties p = props(u"Трубы", 5);
  p.lineWeight = 50;
  p.locked = true;
  p.lineType = addLineType(source, u"PIPE");
  AcDbObjectId sourceLayer;
  CString message;
  ASSERT_EQ(rvbsCreateLayer(source, p, sourceLayer, message), Acad::eOk);
  RvBsLayerCopyResult result;
  int asked = 0;
  ASSERT_EQ(rvbsCopyLayers(
                source, {u"Трубы"}, target, [&](const CString&) { return ++asked, true; }, result),
            Acad::eOk);
  EXPECT_EQ(asked, 0);
  ASSERT_EQ(result.created.size(), 1u);
  EXPECT_EQ(result.current, result.created[0]);
  AcDbLayerTableRecord* layer = nullptr;
  ASSERT_EQ(acdbOpenObject(layer, result.current, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(layer->color().colorIndex(), 5);
  EXPECT_EQ(int(layer->lineWeight()), 50);
  EXPECT_TRUE(layer->isLocked());
  const AcDbObjectId lineType = layer->linetypeObjectId();
  layer->close();
  AcDbLinetypeTableRecord* copied = nullptr;
  ASSERT_EQ(acdbOpenObject(copied, lineType, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(CString(copied->getName()), CString(u"PIPE"));
  EXPECT_EQ(copied->numDashes(), 2);
  EXPECT_EQ(copied->dashLengthAt(1), -1.0);
  copied->close();
  EXPECT_EQ(targetDoc->myLockMode(), AcAp::kNotLocked);
}

// Two layers, the second exists in the target: "no" writes neither; "yes" overwrites it and returns it
// as the current layer without adding it to the new ones.
TEST_F(Layers, ARefusedReplacementWritesNothing) {
  AcDbObjectId id;
  CString message;
  ASSERT_EQ(rvbsCreateLayer(source, props(u"Новый", 2), id, message), Acad::eOk);
  ASSERT_EQ(rvbsCreateLayer(source, props(u"Общий", 4), id, message), Acad::eOk);
  AcDbObjectId existing;
  ASSERT_EQ(rvbsCreateLayer(target, props(u"Общий", 1), existing, message), Acad::eOk);
  RvBsLayerCopyResult result;
  std::vector<CString> asked;
  ASSERT_EQ(
      rvbsCopyLayers(
          source, {u"Новый", u"Общий"}, target, [&](const CString& n) { return asked.push_back(n), false; }, result),
      Acad::eOk);
  EXPECT_TRUE(result.declined);
  EXPECT_EQ(asked, std::vector<CString>{u"Общий"});
  AcDbLayerTable* table = nullptr;
  ASSERT_EQ(target->getLayerTable(table, AcDb::kForRead), Acad::eOk);
  EXPECT_FALSE(table->has(u"Новый"));
  table->close();
  ASSERT_EQ(rvbsCopyLayers(
                source, {u"Новый", u"Общий"}, target, [](const CString&) { return true; }, result),
            Acad::eOk);
  EXPECT_FALSE(result.declined);
  EXPECT_EQ(result.created.size(), 1u);
  EXPECT_EQ(result.current, existing);
  AcDbLayerTableRecord* layer = nullptr;
  ASSERT_EQ(acdbOpenObject(layer, existing, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(layer->color().colorIndex(), 4);
  layer->close();
}

}  // namespace
