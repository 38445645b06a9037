// The station-data table: rows of one named record of a profile, its fields by record kind, its data
// columns, and its filing.
#include <memory>
#include <vector>

#include "ProfileTableTestSupport.h"
#include "RvDbProfileStationDataSet.h"
#include "RvRsProfileStationData.h"
#include "RvStValue.h"
#include "dbfiler.h"
#include "rvdamage.h"
#include "rvstValueFactory.h"

namespace {
using namespace rvpftabletest;

// One more than the twenty data columns the table's vocabulary offers, so that a test can ask for
// a column which the record has and the vocabulary does not.
constexpr int kSdTestColumns = 21;

using SdRows = std::vector<std::pair<int, int>>;

// One profile carries two records, one of points and one of ranges, and a table picks its record
// by name. The second profile is flat at 90 and matters only to a test that sets it as the other
// profile.
class ProfileTableStationData : public ProfileTableDrawing {
protected:
  // The rows a build makes: row number and value index.
  SdRows sdRowsOf(const AcDbObjectId& id) {
    // Keeps both numbers of a row, because they drift apart once rows are left out: the row number
    // counts the printed rows, the value index points into the record.
    SdRows rows;
    EXPECT_TRUE(buildRows<RvDbTableDataProfileStationData>(id, [&](int row) {
      const auto& item = written<RvDbTableDataProfileStationData>()->tableItems()[row];
      rows.emplace_back(item.rowNumber, item.valueIndex);
    }));
    return rows;
  }
  void SetUp() override {
    ProfileTableDrawing::SetUp();
    alignment = addAlignment(0.0, {AcGePoint2d(0, 0), AcGePoint2d(200, 0)});
    other = addProfileOf(alignment, {AcGePoint2d(0, 90), AcGePoint2d(200, 90)});
    // Grade 0.02 from 100 at station 0.
    profile = addProfileOf(alignment, {AcGePoint2d(0, 100), AcGePoint2d(200, 104)}, [](RvDbProfile& p) {
      p.stationDataSet().append(pointRecord());
      p.stationDataSet().append(rangeRecord());
    });
  }
  // "Скважины": point rows at 20 (visible), 60 (hidden), 100 and 150 (visible); an integer column
  // then text columns up to 21, each row's text column n holding "r<row>c<n>".
  static RvRsProfileStationData* pointRecord() {
    auto* record = new RvRsProfileStationData();
    record->setName(u"Скважины");
    record->setIsValueRange(false);
    // The integer column sits at index 0 and is number 1 in the field names, so column number n is
    // stored at index n - 1.
    record->columnAppend(u"Номер", RvSt::kValueInteger, u"");
    for (int c = 2; c <= kSdTestColumns; ++c) {
      CString caption;
      caption.Format(u"Столбец %d", c);
      record->columnAppend(caption, RvSt::kValueString, u"");
    }
    const double stations[] = {20, 60, 100, 150};
    const bool visible[] = {true, false, true, true};
    for (int r = 0; r < 4; ++r) {
      RvRsProfileStationDataValue* row = record->newValue();
      row->setStationPVI(RvRsProfileStationDataValue::kLiteralStation);
      row->setStation(stations[r]);
      // Kept apart from the profile's own elevation, so the two fields cannot be confused: at
      // station 20 the row says 99.5 and the profile 100.4.
      row->setElevation(99.5 + r);
      row->setVisibility(visible[r]);
      row->setValue(0, 7 + r);
      for (int c = 2; c <= kSdTestColumns; ++c) {
        CString text;
        text.Format(u"r%dc%d", r, c);
        row->setValue(c - 1, text);
      }
    }
    return record;
  }
  // "Уклоны": range rows 50..80 and 90..120, both visible.
  static RvRsProfileStationData* rangeRecord() {
    auto* record = new RvRsProfileStationData();
    record->setName(u"Уклоны");
    record->setIsValueRange(true);
    record->columnAppend(u"Уклон", RvSt::kValueString, u"");
    const double ends[][2] = {{50, 80}, {90, 120}};
    for (const auto& e : ends) {
      RvRsProfileStationDataValue* row = record->newValue();
      row->setStartStationPVI(RvRsProfileStationDataValue::kLiteralStation);
      row->setEndStationPVI(RvRsProfileStationDataValue::kLiteralStation);
      row->setStartStation(e[0]);
      row->setEndStation(e[1]);
      // Far below the profile, which is at 101.0 to 101.6 over the first range, so a field that
      // answers from the wrong source shows at once.
      row->setStartElevation(1.5);
      row->setEndElevation(2.5);
      row->setVisibility(true);
    }
    return record;
  }
  AcDbObjectId addStationDataTable(const CString& name,
                                   const std::function<void(RvDbTableDataProfileStationData&)>& adjust = {}) {
    auto* table = new RvDbTableDataProfileStationData();
    table->setAlignmentId(alignment);
    table->setProfileId(profile);
    table->setStationDataName(name);
    if (adjust) adjust(*table);
    return addTable(table);
  }
  AcDbObjectId alignment;
  AcDbObjectId profile;
  AcDbObjectId other;
};

TEST_F(ProfileTableStationData, HiddenRowsAreLeftOutAndNumbersStayConsecutive) {
  // The point at 60, index 1, is hidden. The printed numbers run on as 1, 2, 3 while the value
  // indexes jump from 0 to 2.
  EXPECT_EQ(sdRowsOf(addStationDataTable(u"Скважины")), (SdRows{{1, 0}, {2, 2}, {3, 3}}));
  const AcDbObjectId all = addStationDataTable(u"Скважины", [](auto& t) { t.setShowAllData(true); });
  EXPECT_EQ(sdRowsOf(all), (SdRows{{1, 0}, {2, 1}, {3, 2}, {4, 3}}));
  // A fixed range drops the point at 150 and the range that ends at 120.
  const AcDbObjectId limited = addStationDataTable(u"Скважины", [](auto& t) {
    t.setUseRangeAutoEnd(false);
    t.setRangeEndValue(110.0);
  });
  // Two rules act together: index 1 is missing because it is hidden, index 3 because 150 lies
  // beyond 110.
  EXPECT_EQ(sdRowsOf(limited), (SdRows{{1, 0}, {2, 2}}));
  const AcDbObjectId ranges = addStationDataTable(u"Уклоны", [](auto& t) {
    t.setUseRangeAutoEnd(false);
    t.setRangeEndValue(110.0);
  });
  // The second range starts at 90, inside the limit, but ends at 120. A range must fit whole; it
  // is not cut at 110.
  EXPECT_EQ(sdRowsOf(ranges), (SdRows{{1, 0}}));
}

TEST_F(ProfileTableStationData, TheApproximateCountIsEveryRecordRow) {
  RvDbTableDataProfileStationData* table = nullptr;
  ASSERT_EQ(acdbOpenObject(table, addStationDataTable(u"Скважины"), AcDb::kForRead), Acad::eOk);
  // The hidden row is counted too, so this is 4 where a build makes 3 rows.
  EXPECT_EQ(table->approximateItemCount(), 4);
  table->close();
}

TEST_F(ProfileTableStationData, ANameMatchingNoRecordBuildsNothing) {
  // Names compare case-sensitively.
  const AcDbObjectId id = addStationDataTable(u"скважины");
  // A name without a record makes the build fail, which differs from a record whose rows are all
  // left out.
  EXPECT_FALSE(buildRows<RvDbTableDataProfileStationData>(id, [](int) {}));
  RvDbTableDataProfileStationData* table = nullptr;
  ASSERT_EQ(acdbOpenObject(table, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(table->approximateItemCount(), 0);
  table->close();
}

TEST_F(ProfileTableStationData, PointFieldsAnswerOnPointRecordsOnly) {
  const AcDbObjectId id = addStationDataTable(u"Скважины", [&](auto& t) { t.setProfileOtherId(other); });
  const auto get = rowValues<RvDbTableDataProfileStationData>();
  ASSERT_TRUE(buildRows<RvDbTableDataProfileStationData>(id, [&](int row) {
    // The expected values belong to the row at station 20, so the other rows are passed over.
    if (row != 0) return;
    COleVariant value;
    ASSERT_TRUE(profileTableValue(get, u"Точечные - отметка", value));
    EXPECT_DOUBLE_EQ(profileTableNumber(value), 99.5);
    ASSERT_TRUE(profileTableValue(get, u"Точечные - отметка на профиле", value));
    // Grade 0.02 from 100 at station 0 gives 100 + 20 * 0.02 = 100.4, read from the profile, while
    // the field above gives the 99.5 stored in the row.
    EXPECT_NEAR(profileTableNumber(value), 100.4, 1e-9);
    ASSERT_TRUE(profileTableValue(get, u"Точечные - отметка другого профиля", value));
    EXPECT_NEAR(profileTableNumber(value), 90.0, 1e-9);
    ASSERT_TRUE(profileTableValue(get, u"Точечные - пикет", value));
    EXPECT_FALSE(profileTableText(value).empty());
    ASSERT_TRUE(profileTableValue(get, u"Номер строки", value));
    EXPECT_EQ(profileTableNumber(value), 1);
    // A point record must refuse the range fields of the row's own data and those computed from
    // the profile alike.
    for (const char16_t* name :
         {u"Начало диапазона - пикет", u"Конец диапазона - отметка", u"Начало диапазона - отметка на профиле"})
      EXPECT_FALSE(profileTableValue(get, name, value)) << std::u16string(name).size();
  }));
  // Without the other profile its field has no value.
  ASSERT_TRUE(buildRows<RvDbTableDataProfileStationData>(addStationDataTable(u"Скважины"), [&](int) {
    COleVariant value;
    EXPECT_FALSE(profileTableValue(get, u"Точечные - отметка другого профиля", value));
  }));
}

TEST_F(ProfileTableStationData, RangeFieldsAnswerOnRangeRecordsOnly) {
  const auto get = rowValues<RvDbTableDataProfileStationData>();
  int rows = 0;
  ASSERT_TRUE(buildRows<RvDbTableDataProfileStationData>(addStationDataTable(u"Уклоны"), [&](int row) {
    if (row != 0) return;
    // Shows that the checks for the first row really ran, as an empty table would pass without
    // them.
    ++rows;
    COleVariant value;
    ASSERT_TRUE(profileTableValue(get, u"Начало диапазона - отметка на профиле", value));
    // 100 + 50 * 0.02 = 101.0 at the start of the range, and 100 + 80 * 0.02 = 101.6 at its end.
    EXPECT_NEAR(profileTableNumber(value), 101.0, 1e-9);
    ASSERT_TRUE(profileTableValue(get, u"Конец диапазона - отметка на профиле", value));
    EXPECT_NEAR(profileTableNumber(value), 101.6, 1e-9);
    ASSERT_TRUE(profileTableValue(get, u"Начало диапазона - отметка", value));
    EXPECT_DOUBLE_EQ(profileTableNumber(value), 1.5);
    ASSERT_TRUE(profileTableValue(get, u"Конец диапазона - отметка", value));
    EXPECT_DOUBLE_EQ(profileTableNumber(value), 2.5);
    EXPECT_TRUE(profileTableValue(get, u"Конец диапазона - пикет", value));
    EXPECT_FALSE(profileTableValue(get, u"Точечные - пикет", value));
    EXPECT_FALSE(profileTableValue(get, u"Точечные - отметка", value));
  }));
  EXPECT_EQ(rows, 1);
}

TEST_F(ProfileTableStationData, DataColumnsAnswerByNumberUpToTheRecordsColumns) {
  const auto get = rowValues<RvDbTableDataProfileStationData>();
  // Passing a value object makes the field answer as cell text. The last check of this test leaves
  // it out and gets a number.
  std::unique_ptr<RvStValue> cellText(rvstDefaultValue(1, u"Значение данных"));
  // Spaces around the number are accepted. The number must lie from 1 to the record's 21 columns,
  // so 0, -1 and 22 have no value, and neither has a name with other text before the prefix or a
  // non-number after it.
  const struct {
    const char16_t* name;
    bool has;
    const char16_t* text;
  } cases[] = {
      {u"Значение данных 21", true, u"r0c21"}, {u"Значение данных 2", true, u"r0c2"},
      {u"Значение данных  3 ", true, u"r0c3"}, {u"Значение данных 0", false, u""},
      {u"Значение данных 22", false, u""},     {u"Значение данных -1", false, u""},
      {u"Значение данных x", false, u""},      {u"Моё Значение данных 2", false, u""},
      {u"Неизвестное поле", false, u""},
  };
  ASSERT_TRUE(buildRows<RvDbTableDataProfileStationData>(addStationDataTable(u"Скважины"), [&](int row) {
    if (row != 0) return;
    COleVariant value;
    for (const auto& c : cases) {
      EXPECT_EQ(profileTableValue(get, c.name, value, cellText.get()), c.has) << std::u16string(c.name).size();
      if (c.has) { EXPECT_EQ(profileTableText(value), c.text); }
    }
    // Without a number the first column answers; without a value object as the number for expressions.
    ASSERT_TRUE(profileTableValue(get, u"Значение данных", value));
    // Row 0 holds 7 + 0 in its integer column.
    EXPECT_DOUBLE_EQ(profileTableNumber(value), 7.0);
  }));
}

TEST_F(ProfileTableStationData, TheVocabularyOffersTwentyDataColumns) {
  RvStFeatureData data;
  RvDbTableDataProfileStationData::connectToTableStyleData(data);
  // The offer stops at 20, although a lookup by name goes as far as the record's columns. This
  // bounds what the vocabulary lists, not what a table can show.
  EXPECT_NE(data.valueAt(u"Значение данных 20"), nullptr);
  EXPECT_EQ(data.valueAt(u"Значение данных 21"), nullptr);
  EXPECT_NE(data.valueAt(u"Конец диапазона - отметка другого профиля"), nullptr);
}

// ---- filing ----

using ProfileTableStationDataFiling = ProfileTableDrawing;

// Sets only what needs no drawing; the tests add the object ids. The caller owns the returned
// table, and both tests put it into a unique_ptr at once.
RvDbTableDataProfileStationData* sdFilledTable() {
  auto* table = new RvDbTableDataProfileStationData();
  table->setStationDataName(u"Скважины");
  table->setShowAllData(true);
  return table;
}

TEST_F(ProfileTableStationDataFiling, EveryFieldSurvivesSaveAndReload) {
  std::unique_ptr<RvDbTableDataProfileStationData> written(sdFilledTable());
  written->setAlignmentId(idA());
  written->setProfileId(idB());
  written->setProfileOtherId(idC());
  const std::string bytes = rvpfviewtest::recordBytes(*written, &db);
  RvDbTableDataProfileStationData read;
  ASSERT_EQ(rvpfviewtest::readRecord(read, bytes, &db), Acad::eOk);
  EXPECT_EQ(read.stationDataName(), CString(u"Скважины"));
  EXPECT_TRUE(read.showAllData());
  // The two getters above show that the values arrive, and equal bytes extend this to the object
  // ids and the base's part.
  EXPECT_EQ(rvpfviewtest::recordBytes(read, &db), bytes);
  const std::string newer = rvpfviewtest::handBytes(&db, [](AcDbDwgFiler& f) {
    RvDbTableDataProfileStationData base;
    ASSERT_EQ(base.RvDbTableData::dwgOutFields(&f), Acad::eOk);
    // Follows the base's part directly, so it is read as this class's own version number, and 2 is
    // refused as too new.
    f.writeUInt32(2);
  });
  RvDbTableDataProfileStationData refused;
  EXPECT_EQ(rvpfviewtest::readRecord(refused, newer, &db), Acad::eMakeMeProxy);
  // The refusal comes before any field is taken, so the name keeps its initial empty state.
  EXPECT_TRUE(refused.stationDataName().IsEmpty());
}

TEST_F(ProfileTableStationDataFiling, DamagedRecordsNeverCrashAndCutOnesChangeNothing) {
  std::unique_ptr<RvDbTableDataProfileStationData> written(sdFilledTable());
  written->setProfileId(idB());
  const std::string bytes = rvpfviewtest::recordBytes(*written, &db);
  const size_t base = rvpfviewtest::handBytes(&db, [](AcDbDwgFiler& f) {
                        RvDbTableDataProfileStationData plain;
                        ASSERT_EQ(plain.RvDbTableData::dwgOutFields(&f), Acad::eOk);
                      }).size();
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    RvDbTableDataProfileStationData read;
    // The state to hold on to is that of a fresh table, saved before the cut record is read into
    // it.
    const std::string before = rvpfviewtest::recordBytes(read, &db);
    const Acad::ErrorStatus es = rvpfviewtest::readRecord(read, bytes.substr(0, cut), &db);
    // Cuts within the base's part only have to be survived. From there on a failed read must leave
    // the table exactly as it was.
    if (cut < base) continue;
    EXPECT_NE(es, Acad::eOk) << cut;
    EXPECT_EQ(rvpfviewtest::recordBytes(read, &db), before) << cut;
  }
  rvdamage::writeSeed("profile_tables", "station_data", bytes);
  // The read status is ignored on purpose, since some changed bytes still give a valid record.
  // Saving afterwards checks that whatever was read can be filed again without a crash.
  rvdamage::forEachByteChange(bytes, [&](const std::string& changed) {
    RvDbTableDataProfileStationData read;
    (void)rvpfviewtest::readRecord(read, changed, &db);
    (void)rvpfviewtest::recordBytes(read, &db);
  });
}
}  // namespace
