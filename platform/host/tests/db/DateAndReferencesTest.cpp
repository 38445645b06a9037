// Dates filed and refused, hard references counted, anonymous blocks named.
#include <gtest/gtest.h>

#include "dbdate.h"
#include "dbfiler.h"
#include "dbsymtb.h"
#include "dbxrecrd.h"

TEST(AcDbDate, FilesAsDateAndMillisecondsAndRefusesWhatIsNoDate) {
  AcDbDate date;
  date.setDate(12, 31, 2024);
  date.setTime(23, 59, 58, 999);
  AcDbBinaryDwgFiler writer;
  ASSERT_EQ(date.dwgOut(&writer), Acad::eOk);
  AcDbBinaryDwgFiler reader(writer.data(), writer.size());
  Adesk::Int32 ymd = 0, ms = 0;
  reader.readInt32(&ymd);
  reader.readInt32(&ms);
  // 2024 * 10000 + 12 * 100 + 31 gives 20241231, so the filed day is a decimal yyyymmdd number.
  EXPECT_EQ(ymd, 20241231);
  // The time is milliseconds since midnight: 23:59:58.999 gives 86398999.
  EXPECT_EQ(ms, ((23 * 60 + 59) * 60 + 58) * 1000 + 999);
  reader.rewind();
  AcDbDate read;
  ASSERT_EQ(read.dwgIn(&reader), Acad::eOk);
  EXPECT_EQ(read, date);

  // One value for each way to be no date: 0 has neither month nor day, 20241301 has month 13,
  // 20240100 has day 0, and -1 is negative.
  for (Adesk::Int32 bad : {0, 20241301, 20240100, -1}) {
    AcDbBinaryDwgFiler badWriter;
    badWriter.writeInt32(bad);
    badWriter.writeInt32(0);
    AcDbBinaryDwgFiler badReader(badWriter.data(), badWriter.size());
    // Starts equal to the good date, so a read that stored anything before it refused would show
    // in the comparison below.
    AcDbDate kept = date;
    EXPECT_EQ(kept.dwgIn(&badReader), Acad::eInvalidInput) << bad;
    EXPECT_EQ(kept, date);
  }
}

TEST(AcDbDatabase, CountsHardReferencesOfLiveObjects) {
  AcDbDatabase db;
  AcDbObjectId block;
  {
    AcDbBlockTable* table = nullptr;
    ASSERT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbBlockTableRecord();
    // The name "*U" asks the table for an anonymous name: add() puts a running number behind it,
    // so two records with the same request become *U1 and *U2.
    record->setName(u"*U");
    ASSERT_EQ(table->add(block, record), Acad::eOk);
    EXPECT_EQ(std::u16string(record->getName()), u"*U1");
    record->close();
    auto* second = new AcDbBlockTableRecord();
    second->setName(u"*U");
    AcDbObjectId secondId;
    ASSERT_EQ(table->add(secondId, second), Acad::eOk);
    EXPECT_EQ(std::u16string(second->getName()), u"*U2");
    second->close();
    table->close();
  }
  // The counts come back in the order of the ids, so counts[0] belongs to the block.
  AcDbObjectIdArray ids({block, db.layerZero()});
  AcArray<Adesk::UInt32> counts;
  ASSERT_EQ(db.countHardReferences(ids, counts), Acad::eOk);
  ASSERT_EQ(counts.length(), 2);
  EXPECT_EQ(counts[0], 1u);  // the block table owns it
}
