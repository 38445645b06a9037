// Drawings made twice in the reproducible form (SOURCE_DATE_EPOCH set) are saved byte for byte alike,
// with their stamps at the given time; unset, the GUIDs that key them differ from run to run.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dbdate.h"
#include "dbdict.h"
#include "dbfiler.h"
#include "objbase.h"
#include "rvsourcedatetest.h"
#include "rxregsvc.h"

namespace {

// An object that stamps itself and takes a new GUID when made, as the modules' styles and records do;
// it files both.
class RvTestStampedRecord : public AcDbObject {
public:
  ACRX_DECLARE_MEMBERS(RvTestStampedRecord);
  RvTestStampedRecord() {
    created.getLocalTime();
    CoCreateGuid(&guid);
  }
  AcDbDate created;
  GUID guid{};

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* f) const override {
    Acad::ErrorStatus es = AcDbObject::dwgOutFields(f);
    if (es != Acad::eOk) return es;
    if ((es = created.dwgOut(f)) != Acad::eOk) return es;
    f->writeBytes(&guid, sizeof guid);
    return f->filerStatus();
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) override {
    Acad::ErrorStatus es = AcDbObject::dwgInFields(f);
    if (es != Acad::eOk) return es;
    if ((es = created.dwgIn(f)) != Acad::eOk) return es;
    f->readBytes(&guid, sizeof guid);
    return f->filerStatus();
  }
};
// clang-format off
ACRX_DXF_DEFINE_MEMBERS(RvTestStampedRecord, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        RVTESTSTAMPEDRECORD, RvTest|Product Desc: test)
// clang-format on

std::u16string guidTextOf(const GUID& guid) {
  char16_t text[39];
  StringFromGUID2(guid, text, 39);
  return text;
}

struct ReproducibleDrawing : ::testing::Test {
  static constexpr int kRecords = 6;

  void SetUp() override {
    RvTestStampedRecord::rxInit();
    acrxBuildClassHierarchy();
  }
  void TearDown() override {
    if (AcRxClass* c = acrxFindClass(u"RvTestStampedRecord")) deleteAcRxClass(c);
  }

  // A drawing made as a run makes it: a dictionary of stamped records, each under its GUID's text, so
  // that the order of the entries follows the GUIDs. Begins as a new process would.
  static void make(AcDbDatabase& db) {
    rvSourceDate::restart();
    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    auto* records = new AcDbDictionary;
    AcDbObjectId recordsId;
    ASSERT_EQ(nod->setAt(u"RV_STAMPED", records, recordsId), Acad::eOk);
    nod->close();
    for (int i = 0; i < kRecords; ++i) {
      auto* record = new RvTestStampedRecord;
      AcDbObjectId id;
      ASSERT_EQ(records->setAt(guidTextOf(record->guid).c_str(), record, id), Acad::eOk);
      record->close();
    }
    records->close();
  }

  struct Saved {
    std::vector<Adesk::UInt8> dwg;
    std::string dxf;
  };
  static Saved madeAndSaved() {
    AcDbDatabase db;
    make(db);
    Saved saved;
    EXPECT_EQ(db.writeToBuffer(saved.dwg), Acad::eOk);
    EXPECT_EQ(db.dxfOutToText(saved.dxf), Acad::eOk);
    return saved;
  }

  // What a record holds, with the key it is filed under.
  struct Stamped {
    std::u16string key;
    AcDbDate created;
    GUID guid{};
  };

  // The records of a drawing as it reads back, in the dictionary's order.
  static std::vector<Stamped> recordsOf(const std::vector<Adesk::UInt8>& dwg) {
    AcDbDatabase back(false, true);
    EXPECT_EQ(back.readFromBuffer(dwg.data(), dwg.size()), Acad::eOk);
    AcDbDictionary* nod = nullptr;
    if (back.getNamedObjectsDictionary(nod) != Acad::eOk) return {};
    AcDbObjectId recordsId;
    const Acad::ErrorStatus es = nod->getAt(u"RV_STAMPED", recordsId);
    nod->close();
    AcDbDictionary* dict = nullptr;
    if (es != Acad::eOk || acdbOpenObject(dict, recordsId, AcDb::kForRead) != Acad::eOk) return {};
    std::vector<Stamped> records;
    std::unique_ptr<AcDbDictionaryIterator> it(dict->newIterator());
    for (; !it->done(); it->next()) {
      RvTestStampedRecord* record = nullptr;
      if (acdbOpenObject(record, it->objectId(), AcDb::kForRead) != Acad::eOk) continue;
      records.push_back({it->name(), record->created, record->guid});
      record->close();
    }
    dict->close();
    return records;
  }
};

}  // namespace

TEST_F(ReproducibleDrawing, WithTheVariableSetTwoRunsSaveTheSameBytesStampedAtItsTime) {
  rvsourcedatetest::SourceDateScope scope(std::string("1798675200"));
  const Saved first = madeAndSaved();
  const Saved second = madeAndSaved();
  EXPECT_EQ(first.dwg, second.dwg);
  EXPECT_EQ(first.dxf, second.dxf);

  // 1798675200 s after 1970 UTC is 20818 days: Thursday 31 December 2026, midnight.
  const std::vector<Stamped> records = recordsOf(first.dwg);
  ASSERT_EQ(records.size(), size_t(kRecords));
  for (const Stamped& r : records) {
    EXPECT_EQ(r.key, guidTextOf(r.guid));
    EXPECT_EQ(r.created.year(), 2026);
    EXPECT_EQ(r.created.month(), 12);
    EXPECT_EQ(r.created.day(), 31);
    EXPECT_EQ(r.created.hour(), 0);
    EXPECT_EQ(r.created.minute(), 0);
    EXPECT_EQ(r.created.second(), 0);
    EXPECT_EQ(r.created.millisecond(), 0);
    EXPECT_EQ(r.guid.Data3 >> 12, 4);
    EXPECT_EQ(r.guid.Data4[0] >> 6, 2);
  }
  // The stamp as filed: the date as yyyymmdd, then milliseconds since midnight.
  AcDbBinaryDwgFiler stamp;
  records.front().created.dwgOut(&stamp);
  AcDbBinaryDwgFiler read(stamp.data(), stamp.size());
  Adesk::Int32 ymd = 0, ms = -1;
  read.readInt32(&ymd);
  read.readInt32(&ms);
  EXPECT_EQ(ymd, 20261231);
  EXPECT_EQ(ms, 0);
}

TEST_F(ReproducibleDrawing, UnsetTwoRunsKeyTheirRecordsByOtherGuids) {
  rvsourcedatetest::SourceDateScope scope(std::nullopt);
  const Saved first = madeAndSaved();
  const Saved second = madeAndSaved();
  EXPECT_NE(first.dwg, second.dwg);
  std::vector<std::u16string> guids;
  for (const auto* saved : {&first, &second})
    for (const Stamped& r : recordsOf(saved->dwg)) guids.push_back(r.key);
  ASSERT_EQ(guids.size(), size_t(2 * kRecords));
  std::sort(guids.begin(), guids.end());
  EXPECT_EQ(std::adjacent_find(guids.begin(), guids.end()), guids.end());
}
