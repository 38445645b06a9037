// Filing of station data: rows, records and sets saved and read back field by field, the older
// layouts built by hand, newer versions refused, and damaged bytes refused without a change.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>

#include "StationDataTestSupport.h"
#include "dbdict.h"
#include "rvdamage.h"
#include "rvtestfolder.h"

namespace {

using rvpfsdtest::StationDataDrawingTest;
using rvpfsdtest::StationDataTestRecord;
using rvpfsdtest::StationDataTestRow;
using rvpfviewtest::handBytes;
using rvpfviewtest::readRecord;
using rvpfviewtest::recordBytes;

// The station value of a row that has none. A fresh row holds it, and the last test uses it to see
// that a refused read left the row alone.
constexpr double kSdFileNoStation = -1e20;

class StationDataFilingTest : public StationDataDrawingTest {};

// One column value as every row version writes it.
void writeSdValue(AcDbDwgFiler& f, Adesk::Int32 integer, double number, const ACHAR* text) {
  f.writeInt32(integer);
  f.writeDouble(number);
  f.writeString(text);
}

// A current row of three stations and references, with `n` values (i, i/4, "v").
void writeSdRowV5(AcDbDwgFiler& f, int n) {
  f.writeUInt32(5);
  f.writeDouble(10.0);
  f.writeInt32(-1);
  f.writeDouble(1.5);
  f.writeDouble(20.0);
  f.writeInt32(0);
  f.writeDouble(30.0);
  f.writeInt32(2147483647);
  f.writeDouble(2.5);
  f.writeDouble(3.5);
  f.writeBool(true);
  f.writeInt32(n);
  for (int i = 0; i < n; ++i) writeSdValue(f, i, i / 4.0, u"v");
}

// Two columns "a" and "b" of one kind and format, with the defaults 1, 2.0 and the text.
void writeSdColumns(AcDbDwgFiler& f, RvSt::ValueType type, const ACHAR* format, const ACHAR* text) {
  f.writeInt32(2);
  for (const char16_t* caption : {u"a", u"b"}) {
    f.writeString(caption);
    f.writeUInt8(static_cast<Adesk::UInt8>(type));
    f.writeString(format);
    f.writeInt32(1);
    f.writeDouble(2.0);
    f.writeString(text);
  }
}

TEST_F(StationDataFilingTest, RowSurvivesSaveAndReload) {
  RvRsProfileStationData record;
  rvpfsdtest::fillStationDataRecord(record);
  StationDataTestRow source;
  source = *record.at(0);
  StationDataTestRow read;
  ASSERT_EQ(readRecord(read, recordBytes(source, &db), &db), Acad::eOk);
  rvpfsdtest::expectSameStationDataRow(read, source);
}

TEST_F(StationDataFilingTest, RowBytesFollowTheLayout) {
  StationDataTestRow row;
  AcArray<CString> texts{CString(u"v"), CString(u"v")};
  row.setData(10.0, -1, 20.0, 0, 30.0, 2147483647, 1.5, 2.5, 3.5, AcDbIntArray{0, 1}, AcGeDoubleArray{0.0, 0.25}, texts,
              true);
  // Saving and reloading would also succeed if writer and reader swapped two fields in the same
  // way. Comparing with bytes written by hand pins the order and the width of each field.
  EXPECT_EQ(recordBytes(row, &db), handBytes(&db, [](AcDbDwgFiler& f) { writeSdRowV5(f, 2); }));
}

// Older rows: the fields a version lacks keep their construction values.
TEST_F(StationDataFilingTest, OlderRowVersionsRead) {
  struct Case {
    Adesk::UInt32 version;
    bool references;
    bool elevation;
  };
  // Version 2 has the bare stations, version 3 adds a reference after each of them, and version 4
  // adds one elevation after the third reference. Version 5 places its numbers differently, so the
  // reader cannot treat version 4 as a shortened version 5.
  const Case cases[] = {{2, false, false}, {3, true, false}, {4, true, true}};
  for (const Case& c : cases) {
    StationDataTestRow row;
    const std::string bytes = handBytes(&db, [&](AcDbDwgFiler& f) {
      f.writeUInt32(c.version);
      f.writeDouble(10.0);
      if (c.references) f.writeInt32(4);
      f.writeDouble(20.0);
      if (c.references) f.writeInt32(1);
      f.writeDouble(30.0);
      if (c.references) f.writeInt32(2);
      if (c.elevation) f.writeDouble(7.25);
      f.writeBool(false);
      f.writeInt32(2);
      // The two values differ in every part, so a mix-up of index or of field shows in the checks
      // below.
      writeSdValue(f, 3, 0.5, u"а");
      writeSdValue(f, 4, 1.5, u"б");
    });
    ASSERT_EQ(readRecord(row, bytes, &db), Acad::eOk) << c.version;
    EXPECT_EQ(row.station(), 10.0);
    EXPECT_EQ(row.startStation(), 20.0);
    EXPECT_EQ(row.endStation(), 30.0);
    // -1 is the reference of a row that names no PVI. It must stay in place when the version does
    // not file references, and not turn into 0, which is a value the current layout can hold for a
    // real reference.
    EXPECT_EQ(row.stationPVI(), c.references ? 4 : -1);
    EXPECT_EQ(row.startStationPVI(), c.references ? 1 : -1);
    EXPECT_EQ(row.endStationPVI(), c.references ? 2 : -1);
    EXPECT_EQ(row.elevation(), c.elevation ? 7.25 : 0.0);
    EXPECT_EQ(row.startElevation(), 0.0);
    EXPECT_EQ(row.endElevation(), 0.0);
    EXPECT_FALSE(row.visibility());
    EXPECT_EQ(row.valueInteger(1), 4);
    EXPECT_EQ(row.valueDouble(0), 0.5);
    EXPECT_EQ(row.valueString(1), CString(u"б"));
  }
  // Version 1: one value between the stations and the visibility.
  StationDataTestRow first;
  // This version has no count: its one value always follows the stations and becomes value 0. The
  // visibility comes after it, while later versions write it before the values.
  ASSERT_EQ(readRecord(first,
                       handBytes(&db,
                                 [](AcDbDwgFiler& f) {
                                   f.writeUInt32(1);
                                   f.writeDouble(10.0);
                                   f.writeDouble(kSdFileNoStation);
                                   f.writeDouble(kSdFileNoStation);
                                   writeSdValue(f, 9, 2.5, u"текст");
                                   f.writeBool(false);
                                 }),
                       &db),
            Acad::eOk);
  EXPECT_EQ(first.station(), 10.0);
  EXPECT_EQ(first.startStation(), kSdFileNoStation);
  EXPECT_FALSE(first.visibility());
  EXPECT_EQ(first.valueInteger(0), 9);
  EXPECT_EQ(first.valueDouble(0), 2.5);
  EXPECT_EQ(first.valueString(0), CString(u"текст"));
}

TEST_F(StationDataFilingTest, NewerVersionsAreRefusedWith301) {
  StationDataTestRow row;
  // The stream holds nothing but the version number, so the refusal must come from that number
  // alone, before any further field is read. A read that went on would run out of data and give
  // another status.
  EXPECT_EQ(readRecord(row, handBytes(&db, [](AcDbDwgFiler& f) { f.writeUInt32(6); }), &db), Acad::eMakeMeProxy);
  StationDataTestRecord record;
  EXPECT_EQ(readRecord(record, handBytes(&db, [](AcDbDwgFiler& f) { f.writeUInt32(5); }), &db), Acad::eMakeMeProxy);
  RvDbProfileStationDataSet set;
  RvDbStationDataSet base;
  EXPECT_EQ(readRecord(set,
                       handBytes(&db,
                                 [&](AcDbDwgFiler& f) {
                                   // The base class's fields come first in a set's stream. The
                                   // set's own version follows them, and it is that number, 2,
                                   // which is refused here.
                                   base.dwgOutFields(&f);
                                   f.writeUInt32(2);
                                 }),
                       &db),
            Acad::eMakeMeProxy);
  // A newer row inside a record gives its status to the record, which stays as it was.
  StationDataTestRecord kept;
  rvpfsdtest::fillStationDataRecord(kept);
  // The record's own version 2 is known; its zero columns and one row lead straight to a row of
  // version 6. The record must pass on the row's status instead of reporting damaged data or
  // dropping the row.
  const std::string withNewRow = handBytes(&db, [](AcDbDwgFiler& f) {
    f.writeUInt32(2);
    f.writeString(u"n");
    f.writeString(u"d");
    f.writeBool(false);
    f.writeInt32(0);
    f.writeInt32(1);
    f.writeUInt32(6);
  });
  EXPECT_EQ(readRecord(kept, withNewRow, &db), Acad::eMakeMeProxy);
  RvRsProfileStationData reference;
  // The reference is filled separately by the same helper, so it shows what the record held before
  // the refused read, name and description included.
  rvpfsdtest::fillStationDataRecord(reference);
  rvpfsdtest::expectSameStationDataRecord(kept, reference);
}

TEST_F(StationDataFilingTest, RecordSurvivesSaveAndReload) {
  StationDataTestRecord source;
  rvpfsdtest::fillStationDataRecord(source);
  StationDataTestRecord read;
  // The target already has a row and a column of its own. They must be gone after the read, which
  // has to replace the content and not add to it.
  read.newValue();
  read.columnAppend(u"старый", RvSt::kValueInteger, u"<[(Sn)]>");
  ASSERT_EQ(readRecord(read, recordBytes(source, &db), &db), Acad::eOk);
  rvpfsdtest::expectSameStationDataRecord(read, source);
}

TEST_F(StationDataFilingTest, VersionOneRecordHasOneValueColumn) {
  StationDataTestRecord record;
  // Here the kind and format come before the range flag and the defaults after it. Later versions
  // write the flag first and keep everything about a column together.
  const std::string bytes = handBytes(&db, [](AcDbDwgFiler& f) {
    f.writeUInt32(1);
    f.writeString(u"Старые");
    f.writeString(u"описание");
    f.writeUInt8(RvSt::kValueElevation);
    f.writeString(u"<[(P3)]>");
    f.writeBool(true);
    f.writeInt32(5);
    f.writeDouble(1.25);
    f.writeString(u"умолч");
    f.writeInt32(1);
    // The row inside is of version 5 although the record is of version 1. Each row carries its own
    // version number, so old records and new rows can be combined.
    writeSdRowV5(f, 1);
  });
  ASSERT_EQ(readRecord(record, bytes, &db), Acad::eOk);
  EXPECT_EQ(record.name(), CString(u"Старые"));
  EXPECT_EQ(record.description(), CString(u"описание"));
  EXPECT_TRUE(record.isValueRange());
  ASSERT_EQ(record.columnCount(), 1);
  // The stream holds no caption in this version, so the reader supplies this text itself.
  EXPECT_EQ(record.valueCaption(0), CString(u"Значение"));
  EXPECT_EQ(record.valueType(0), RvSt::kValueElevation);
  EXPECT_EQ(record.valueFormat(0), CString(u"<[(P3)]>"));
  EXPECT_EQ(record.defaultValueInteger(0), 5);
  EXPECT_EQ(record.defaultValueDouble(0), 1.25);
  EXPECT_EQ(record.defaultValueString(0), CString(u"умолч"));
  ASSERT_EQ(record.count(), 1);
  // The rows read must point back to the record that took them in, not to a temporary one used
  // while reading.
  EXPECT_EQ(record.at(0)->parentData(), &record);
  EXPECT_EQ(record.at(0)->endStationPVI(), 2147483647);
  EXPECT_EQ(record.at(0)->valueString(0), CString(u"v"));
  EXPECT_TRUE(record.useElevation());
}

// Versions 2 and 3: the flags a version lacks keep the values the record had.
TEST_F(StationDataFilingTest, VersionTwoAndThreeRecords) {
  for (Adesk::UInt32 version : {2u, 3u}) {
    StationDataTestRecord record;
    // These settings are made before the read to tell the two versions apart. Version 2 files none
    // of them, so false and 9.0 stay; version 3 files the first two and turns them into true and
    // 4.5. The start elevation flag is in neither and stays true.
    record.setUseElevation(false);
    record.setElevationDefault(9.0);
    record.setUseStartElevation(true);
    const std::string bytes = handBytes(&db, [&](AcDbDwgFiler& f) {
      f.writeUInt32(version);
      f.writeString(u"Имя");
      f.writeString(u"");
      f.writeBool(false);
      if (version == 3) {
        f.writeBool(true);
        f.writeDouble(4.5);
      }
      writeSdColumns(f, RvSt::kValueInteger, u"<[(Sn)]>", u"3");
      f.writeInt32(2);
      writeSdRowV5(f, 2);
      writeSdRowV5(f, 2);
    });
    ASSERT_EQ(readRecord(record, bytes, &db), Acad::eOk) << version;
    EXPECT_EQ(record.useElevation(), version == 3);
    EXPECT_EQ(record.elevationDefault(), version == 3 ? 4.5 : 9.0);
    EXPECT_TRUE(record.useStartElevation());
    ASSERT_EQ(record.columnCount(), 2);
    EXPECT_EQ(record.valueCaption(1), CString(u"b"));
    EXPECT_EQ(record.defaultValueString(1), CString(u"3"));
    ASSERT_EQ(record.count(), 2);
    EXPECT_EQ(record.at(1)->valueInteger(1), 1);
    EXPECT_EQ(record.at(1)->valueDouble(1), 0.25);
  }
}

// A row holding more or fewer values than its record has columns is fitted to the columns.
TEST_F(StationDataFilingTest, RowValuesAreFittedToTheColumns) {
  StationDataTestRecord record;
  const std::string bytes = handBytes(&db, [](AcDbDwgFiler& f) {
    f.writeUInt32(2);
    f.writeString(u"r");
    f.writeString(u"");
    f.writeBool(false);
    writeSdColumns(f, RvSt::kValueString, u"<[(Cp)]>", u"3");
    f.writeInt32(2);
    // Two columns meet a row with one value and then a row with three. The short row is filled up,
    // the long one is cut after its second value.
    writeSdRowV5(f, 1);
    writeSdRowV5(f, 3);
  });
  ASSERT_EQ(readRecord(record, bytes, &db), Acad::eOk);
  ASSERT_EQ(record.count(), 2);
  EXPECT_EQ(record.at(0)->valueString(0), CString(u"v"));
  // The missing value is filled with empty text and 0, not with the column's defaults, which are
  // "3" and 1 here.
  EXPECT_EQ(record.at(0)->valueString(1), CString());
  EXPECT_EQ(record.at(0)->valueInteger(1), 0);
  EXPECT_EQ(record.at(1)->valueInteger(1), 1);
  AcDbIntArray integers;
  AcGeDoubleArray doubles;
  AcArray<CString> texts;
  double d = 0;
  int i = 0;
  bool v = false;
  // The same variables take several results because only the array lengths matter here. They show
  // that the third value was really removed and is not just hidden.
  record.at(1)->getData(d, i, d, i, d, i, d, d, d, integers, doubles, texts, v);
  EXPECT_EQ(integers.length(), 2);
  EXPECT_EQ(texts.length(), 2);
}

TEST_F(StationDataFilingTest, SetSurvivesSaveAndReload) {
  RvDbProfileStationDataSet source;
  rvpfsdtest::fillStationDataSet(source);
  RvDbProfileStationDataSet read;
  // An empty record is in the set beforehand, so a read that appended instead of replacing would
  // end with one record too many.
  read.append(new RvRsProfileStationData);
  ASSERT_EQ(readRecord(read, recordBytes(source, &db), &db), Acad::eOk);
  rvpfsdtest::expectSameStationDataSet(read, source);
  // A set that belongs to no other object is its own owner object.
  EXPECT_EQ(read.at(0)->ownerDbObject(), &read);
}

// Embedded in an object, the set files through that object's filer and keeps its owner.
TEST_F(StationDataFilingTest, EmbeddedSetFilesInsideItsOwnersRecord) {
  AcDbObject* owner = new rvpfsdtest::StationDataTestOwner;
  RvDbProfileStationDataSet source;
  rvpfsdtest::fillStationDataSet(source);
  source.setOwnerDbObject(owner);
  const std::string bytes = handBytes(&db, [&](AcDbDwgFiler& f) {
    // The number before and the text after the set frame it. If the set read one byte too few or
    // too many, the text behind it would not come back.
    f.writeInt32(77);
    EXPECT_EQ(source.dwgOutFields(&f), Acad::eOk);
    f.writeString(u"после");
  });
  RvDbProfileStationDataSet read;
  read.setOwnerDbObject(owner);
  AcDbBinaryDwgFiler filer(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size(), AcDb::kFileFiler, &db);
  Adesk::Int32 before = 0;
  // The leading number has to be taken off first, so that the set starts reading at its own first
  // byte.
  filer.readInt32(&before);
  ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
  ACHAR* after = nullptr;
  ASSERT_EQ(filer.readString(&after), Acad::eOk);
  EXPECT_EQ(CString(after), CString(u"после"));
  // readString allocates the text and the caller has to free it.
  acutDelBuffer(after);
  rvpfsdtest::expectSameStationDataSet(read, source);
  // A row finds its owner object through its record and set. The read must keep the owner given
  // beforehand and not make the set the owner, as it would be when standing alone.
  EXPECT_EQ(read.at(1)->at(0)->ownerDbObject(), owner);
  // Both sets outlive the owner, as they are locals of the test. The link is cut first so that
  // neither is left pointing to a deleted object.
  source.setOwnerDbObject(nullptr);
  read.setOwnerDbObject(nullptr);
  delete owner;
}

// Kept in a drawing the set is an object of its own: saved with the drawing and reopened.
TEST_F(StationDataFilingTest, SetInADrawingSurvivesSaveAndReopen) {
  RvDbProfileStationDataSet expected;
  rvpfsdtest::fillStationDataSet(expected);
  AcDbDictionary* named = nullptr;
  ASSERT_EQ(db.getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  // The dictionary takes over the object given to it, so a heap copy is stored and the local set
  // stays as the expected value.
  auto* stored = new RvDbProfileStationDataSet(expected);
  ASSERT_EQ(named->setAt(u"STATION_DATA_TEST", stored, id), Acad::eOk);
  EXPECT_EQ(stored->ownerDbObject(), stored);
  // The set and the dictionary are closed before saving, since both are still open for write from
  // the steps above.
  stored->close();
  named->close();
  const rvtest::TestFolder ownFolder("profile_station_data_set");
  const std::string path = ownFolder.file("profile_station_data_set.dwg");
  const std::u16string widePath(path.begin(), path.end());
  ASSERT_EQ(db.saveAs(widePath.c_str()), Acad::eOk);
  // The database is created without a default drawing, as readDwgFile needs an empty one to read
  // into.
  AcDbDatabase reopened(false, true);
  ASSERT_EQ(reopened.readDwgFile(widePath.c_str()), Acad::eOk);
  AcDbObjectId reopenedId;
  // An object id is valid only in its own database. The handle is saved with the drawing, so it is
  // used to find the same object after reopening.
  ASSERT_EQ(reopened.getAcDbObjectId(reopenedId, false, id.handle()), Acad::eOk);
  RvDbProfileStationDataSet* read = nullptr;
  ASSERT_EQ(acdbOpenObject(read, reopenedId, AcDb::kForRead), Acad::eOk);
  rvpfsdtest::expectSameStationDataSet(*read, expected);
  EXPECT_EQ(read->at(0)->at(0)->ownerDbObject(), read);
  read->close();
  std::remove(path.c_str());
}

TEST_F(StationDataFilingTest, SetVersionZeroReadsNothingMore) {
  RvDbProfileStationDataSet set;
  rvpfsdtest::fillStationDataSet(set);
  RvDbStationDataSet base;
  ASSERT_EQ(readRecord(set,
                       handBytes(&db,
                                 [&](AcDbDwgFiler& f) {
                                   base.dwgOutFields(&f);
                                   f.writeUInt32(0);
                                 }),
                       &db),
            Acad::eOk);
  // With version 0 the read succeeds, yet the two records the set already had are still there.
  // Success therefore does not mean that the records were replaced.
  EXPECT_EQ(set.count(), 2);
}

TEST_F(StationDataFilingTest, DamagedSetsAreRefusedAndChangeNothing) {
  RvDbProfileStationDataSet filled;
  rvpfsdtest::fillStationDataSet(filled);
  const std::string valid = recordBytes(filled, &db);
  rvdamage::writeSeed("profile_station_data", "set", valid);
  RvDbProfileStationDataSet untouched;
  untouched.append(new RvRsProfileStationData);
  rvdamage::forEachPrefix(valid, [&](const std::string& prefix) {
    // Each cut stream gets a fresh set with one empty record, so a failure at one length cannot
    // affect the next. The record must be the same afterwards, which means nothing may be stored
    // before the whole stream has been read.
    RvDbProfileStationDataSet set;
    set.append(new RvRsProfileStationData);
    EXPECT_NE(readRecord(set, prefix, &db), Acad::eOk) << prefix.size();
    // The styled fields belong to the base; the records stay as they were.
    ASSERT_EQ(set.count(), 1);
    rvpfsdtest::expectSameStationDataRecord(*set.at(0), *untouched.at(0));
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    RvDbProfileStationDataSet set;
    // A changed byte can still give a valid stream, for instance another letter in a name or
    // another number. So a refusal is not demanded here; what counts is that anything accepted can
    // be used.
    if (readRecord(set, changed, &db) != Acad::eOk) return;
    // Whatever was taken files again and every value reads.
    (void)recordBytes(set, &db);
    for (int i = 0; i < set.count(); ++i) {
      const RvRsProfileStationData& record = *set.at(i);
      for (int r = 0; r < record.count(); ++r) {
        // The loop goes by the record's column count, not by the row's own number of values. It
        // relies on each row being fitted to the columns, even when the changed byte was one of
        // the counts.
        for (int c = 0; c < record.columnCount(); ++c) (void)record.at(r)->valueForExpression(c);
      }
    }
  });
}

TEST_F(StationDataFilingTest, DamagedRowsAndRecordsAreRefusedAndChangeNothing) {
  StationDataTestRecord filled;
  rvpfsdtest::fillStationDataRecord(filled);
  const std::string valid = recordBytes(filled, &db);
  rvdamage::writeSeed("profile_station_data", "record", valid);
  rvdamage::forEachPrefix(valid, [&](const std::string& prefix) {
    StationDataTestRecord record;
    EXPECT_NE(readRecord(record, prefix, &db), Acad::eOk) << prefix.size();
    // Comparing with a newly made record shows that no field read before the cut, such as the
    // name, has reached the target.
    rvpfsdtest::expectSameStationDataRecord(record, RvRsProfileStationData());
  });
  StationDataTestRow filledRow;
  rvpfsdtest::fillStationDataRow(filledRow, 3);
  const std::string validRow = recordBytes(filledRow, &db);
  rvdamage::writeSeed("profile_station_data", "row", validRow);
  rvdamage::forEachPrefix(validRow, [&](const std::string& prefix) {
    StationDataTestRow row;
    EXPECT_NE(readRecord(row, prefix, &db), Acad::eOk) << prefix.size();
    rvpfsdtest::expectSameStationDataRow(row, RvRsProfileStationDataValue());
  });
  // Counts the stream does not hold, and negative counts.
  for (Adesk::Int32 count : {0x7fffffff, -1}) {
    StationDataTestRecord record;
    EXPECT_NE(readRecord(record,
                         handBytes(&db,
                                   [&](AcDbDwgFiler& f) {
                                     f.writeUInt32(2);
                                     f.writeString(u"r");
                                     f.writeString(u"");
                                     f.writeBool(false);
                                     // In a version 2 record this is the place of the column
                                     // count, and the stream ends right after it. Neither count
                                     // may lead to a huge allocation or pass as an empty list.
                                     f.writeInt32(count);
                                   }),
                         &db),
              Acad::eOk);
    StationDataTestRow row;
    EXPECT_NE(readRecord(row,
                         handBytes(&db,
                                   [&](AcDbDwgFiler& f) {
                                     f.writeUInt32(2);
                                     f.writeDouble(1.0);
                                     f.writeDouble(2.0);
                                     f.writeDouble(3.0);
                                     f.writeBool(true);
                                     // In a version 2 row this is the number of values, which
                                     // comes after the three stations and the visibility.
                                     f.writeInt32(count);
                                   }),
                         &db),
              Acad::eOk);
    // Station 1.0 stands in the stream ahead of the bad count and could be read without trouble.
    // The row still has no station, so fields are handed over only once the whole row has been
    // read.
    EXPECT_EQ(row.station(), kSdFileNoStation);
  }
}

}  // namespace
