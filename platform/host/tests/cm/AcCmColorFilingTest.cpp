// The colour's own filing: packed value and names written and read back; values the host does not know
// and short records are refused and leave the colour as it was.
#include <gtest/gtest.h>

#include "dbcolor.h"
#include "dbfiler.h"
#include "dbmain.h"

namespace {
AcCmColor colorReadFrom(AcDbBinaryDwgFiler& written, AcDbDatabase& db, Acad::ErrorStatus& status,
                        const AcCmColor& start) {
  AcDbBinaryDwgFiler reader(written.data(), written.size(), AcDb::kFileFiler, &db);
  AcCmColor read = start;
  status = read.dwgIn(&reader);
  return read;
}
}  // namespace

TEST(AcCmColorFiling, EveryKindRoundTrips) {
  AcDbDatabase db;
  AcCmColor byLayer, byBlock, index, rgb, book;
  byLayer.setColorIndex(256);
  byBlock.setColorIndex(0);
  index.setColorIndex(42);
  rgb.setRGB(1, 2, 3);
  book.setRGB(9, 8, 7);
  book.setNames(u"Красный 1", u"Книга");
  for (const AcCmColor& c : {byLayer, byBlock, index, rgb, book}) {
    AcDbBinaryDwgFiler writer(AcDb::kFileFiler, &db);
    ASSERT_EQ(c.dwgOut(&writer), Acad::eOk);
    Acad::ErrorStatus es = Acad::eOk;
    const AcCmColor read = colorReadFrom(writer, db, es, AcCmColor());
    EXPECT_EQ(es, Acad::eOk);
    EXPECT_EQ(read.getRGBM(), c.getRGBM());
    EXPECT_EQ(std::u16string(read.colorName()), std::u16string(c.colorName()));
    EXPECT_EQ(std::u16string(read.bookName()), std::u16string(c.bookName()));
  }
}

TEST(AcCmColorFiling, UnknownMethodAndShortRecordsLeaveTheColour) {
  AcDbDatabase db;
  AcCmColor start;
  start.setColorIndex(5);
  AcDbBinaryDwgFiler unknown(AcDb::kFileFiler, &db);
  unknown.writeUInt32(0x12000001u);  // no such colour method
  unknown.writeString(u"");
  unknown.writeString(u"");
  Acad::ErrorStatus es = Acad::eOk;
  EXPECT_EQ(colorReadFrom(unknown, db, es, start).colorIndex(), 5);
  EXPECT_NE(es, Acad::eOk);
  AcDbBinaryDwgFiler shortRecord(AcDb::kFileFiler, &db);
  shortRecord.writeUInt32(0xC3000001u);
  EXPECT_EQ(colorReadFrom(shortRecord, db, es, start).colorIndex(), 5);
  EXPECT_NE(es, Acad::eOk);
}
