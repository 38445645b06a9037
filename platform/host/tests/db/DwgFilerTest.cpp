#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "acutads.h"
#include "dbmain.h"
#include "gescl3d.h"
#include "gevec2d.h"

TEST(AcDbBinaryDwgFiler, EveryTypeRoundTrips) {
  AcDbDatabase db;
  AcDbObjectId ms = db.modelSpaceId(), lt = db.continuousLinetype();
  AcDbBinaryDwgFiler w(AcDb::kFileFiler, &db);
  char chunk[3] = {1, 2, 3};
  ads_binary bin{3, chunk};
  const Adesk::UInt8 raw[5] = {9, 8, 7, 6, 5};
  w.writeInt8(-5);
  w.writeInt16(-300);
  w.writeInt32(-70000);
  w.writeInt64(-(1ll << 40));
  w.writeUInt8(200);
  w.writeUInt16(60000);
  w.writeUInt32(4000000000u);
  w.writeUInt64(1ull << 63);
  w.writeBool(true);
  w.writeBoolean(false);
  w.writeDouble(-1.5e300);
  w.writeString(u"Ось трассы");
  w.writeString(nullptr);
  w.writeBChunk(bin);
  w.writeAcDbHandle(AcDbHandle(0xABCull));
  w.writePoint2d(AcGePoint2d(1, 2));
  w.writePoint3d(AcGePoint3d(3, 4, 5));
  w.writeVector2d(AcGeVector2d(6, 7));
  w.writeVector3d(AcGeVector3d(8, 9, 10));
  w.writeScale3d(AcGeScale3d(2, 3, 4));
  w.writeBytes(raw, 5);
  w.writeHardOwnershipId(ms);
  w.writeSoftOwnershipId(AcDbObjectId::kNull);
  w.writeHardPointerId(lt);
  w.writeSoftPointerId(ms);
  ASSERT_EQ(w.filerStatus(), Acad::eOk);

  AcDbBinaryDwgFiler r(w.data(), w.size(), AcDb::kFileFiler, &db);
  Adesk::Int8 i8;
  Adesk::Int16 i16;
  Adesk::Int32 i32;
  Adesk::Int64 i64;
  Adesk::UInt8 u8;
  Adesk::UInt16 u16;
  Adesk::UInt32 u32;
  Adesk::UInt64 u64;
  bool b1 = false, b2 = true;
  double d;
  ACHAR* s1 = nullptr;
  ACHAR* s2 = nullptr;
  ads_binary rb;
  AcDbHandle h;
  AcGePoint2d p2;
  AcGePoint3d p3;
  AcGeVector2d v2;
  AcGeVector3d v3;
  AcGeScale3d sc;
  Adesk::UInt8 rawIn[5];
  AcDbHardOwnershipId hoi;
  AcDbSoftOwnershipId soi;
  AcDbHardPointerId hpi;
  AcDbSoftPointerId spi;
  EXPECT_EQ(r.readInt8(&i8), Acad::eOk);
  EXPECT_EQ(i8, -5);
  r.readInt16(&i16);
  EXPECT_EQ(i16, -300);
  r.readInt32(&i32);
  EXPECT_EQ(i32, -70000);
  r.readInt64(&i64);
  EXPECT_EQ(i64, -(1ll << 40));
  r.readUInt8(&u8);
  EXPECT_EQ(u8, 200);
  r.readUInt16(&u16);
  EXPECT_EQ(u16, 60000);
  r.readUInt32(&u32);
  EXPECT_EQ(u32, 4000000000u);
  r.readUInt64(&u64);
  EXPECT_EQ(u64, 1ull << 63);
  r.readBool(&b1);
  EXPECT_TRUE(b1);
  r.readBoolean(&b2);
  EXPECT_FALSE(b2);
  r.readDouble(&d);
  EXPECT_EQ(d, -1.5e300);
  r.readString(&s1);
  EXPECT_EQ(std::u16string(s1), u"Ось трассы");
  r.readString(&s2);
  EXPECT_EQ(std::u16string(s2), u"");
  r.readBChunk(&rb);
  ASSERT_EQ(rb.clen, 3);
  EXPECT_EQ(std::memcmp(rb.buf, chunk, 3), 0);
  r.readAcDbHandle(&h);
  EXPECT_EQ(h.value(), 0xABCu);
  r.readPoint2d(&p2);
  EXPECT_EQ(p2.x, 1);
  EXPECT_EQ(p2.y, 2);
  r.readPoint3d(&p3);
  EXPECT_EQ(p3.z, 5);
  r.readVector2d(&v2);
  EXPECT_EQ(v2.y, 7);
  r.readVector3d(&v3);
  EXPECT_EQ(v3.x, 8);
  EXPECT_EQ(v3.z, 10);
  r.readScale3d(&sc);
  EXPECT_EQ(sc.sx, 2);
  EXPECT_EQ(sc.sz, 4);
  EXPECT_EQ(r.readBytes(rawIn, 5), Acad::eOk);
  EXPECT_EQ(std::memcmp(raw, rawIn, 5), 0);
  r.readHardOwnershipId(&hoi);
  EXPECT_EQ(hoi, ms);
  r.readSoftOwnershipId(&soi);
  EXPECT_TRUE(soi.isNull());
  r.readHardPointerId(&hpi);
  EXPECT_EQ(hpi, lt);
  r.readSoftPointerId(&spi);
  EXPECT_EQ(spi, ms);
  EXPECT_EQ(r.filerStatus(), Acad::eOk);
  EXPECT_TRUE(r.atEnd());
  std::free(s1);
  std::free(s2);
  std::free(rb.buf);
}

TEST(AcDbBinaryDwgFiler, ReadingPastTheEndOrAnotherKindFails) {
  AcDbBinaryDwgFiler w;
  w.writeInt32(7);
  AcDbBinaryDwgFiler r(w.data(), w.size());
  double d = 0;
  EXPECT_EQ(r.readDouble(&d), Acad::eFilerError);
  // The status sticks: the right kind fails too until reset.
  Adesk::Int32 v = 0;
  EXPECT_EQ(r.readInt32(&v), Acad::eFilerError);
  r.resetFilerStatus();
  EXPECT_EQ(r.readInt32(&v), Acad::eOk);
  EXPECT_EQ(v, 7);
  EXPECT_EQ(r.readInt32(&v), Acad::eEndOfObject);
  EXPECT_EQ(r.filerStatus(), Acad::eEndOfObject);
}

TEST(AcDbBinaryDwgFiler, TruncatedItemsFailCleanly) {
  AcDbBinaryDwgFiler w;
  w.writeString(u"длинная строка");
  w.writePoint3d(AcGePoint3d(1, 2, 3));
  for (size_t cut = 0; cut < w.size(); ++cut) {
    AcDbBinaryDwgFiler r(w.data(), cut);
    ACHAR* s = nullptr;
    AcGePoint3d p;
    r.readString(&s);
    r.readPoint3d(&p);
    EXPECT_NE(r.filerStatus(), Acad::eOk) << cut;
    std::free(s);
  }
}

TEST(AcDbBinaryDwgFiler, BytesMustBeReadWithTheirLength) {
  AcDbBinaryDwgFiler w;
  const char data[4] = {1, 2, 3, 4};
  w.writeBytes(data, 4);
  AcDbBinaryDwgFiler r(w.data(), w.size());
  char buf[8];
  EXPECT_EQ(r.readBytes(buf, 8), Acad::eFilerError);
}
