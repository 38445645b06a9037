// GUID and variant filing, and the style copy helper's record.
#include <cstring>

#include "../PresentationTestObjects.h"
#include "RvDbStyleCopyHelper.h"
#include "RvGeDwgIO.h"
#include "afxdisp.h"


namespace {
// Copies the written bytes out of the filer, so that tests can cut or alter them and read them
// back through a separate filer.
std::vector<Adesk::UInt8> bytesOf(const AcDbBinaryDwgFiler& filer) {
  return std::vector<Adesk::UInt8>(filer.data(), filer.data() + filer.size());
}

// A variant written and read back.
COleVariant roundTrip(const COleVariant& value) {
  AcDbBinaryDwgFiler writer;
  EXPECT_EQ(RvGeDwgIO::outFields(&writer, value), Acad::eOk);
  const auto bytes = bytesOf(writer);
  AcDbBinaryDwgFiler reader(bytes.data(), bytes.size());
  // The target starts out holding a string, so reading has to replace both type and value. An
  // empty variant, for one, must clear the old text.
  COleVariant read(u"прежнее");
  EXPECT_EQ(RvGeDwgIO::inFields(&reader, read), Acad::eOk);
  // Reading must consume exactly what was written; a leftover byte would shift every field filed
  // after the variant.
  EXPECT_TRUE(reader.atEnd());
  return read;
}

// Fills the variant through its widest union member, so one helper serves every integer size; on a
// little-endian machine the narrow members see the low bytes. Use it just for types that own no
// memory: with VT_BSTR the destructor would free these bits as a pointer.
COleVariant typed(VARTYPE type, Adesk::Int64 bits) {
  COleVariant v;
  v.vt = type;
  v.llVal = bits;
  return v;
}
}  // namespace

TEST(RvGeDwgIO, GuidReadsBackByteForByte) {
  // Each field has distinct bytes, with 0xff, 0 and 0x80 among them, so a swapped byte order, a
  // lost sign bit or a string-like stop at zero would show.
  const GUID guid = {0xfedcba98, 0x7654, 0x3210, {0xff, 0, 0x80, 1, 2, 3, 4, 0x7f}};
  AcDbBinaryDwgFiler writer;
  ASSERT_EQ(RvGeDwgIO::outFields(&writer, guid), Acad::eOk);
  const auto bytes = bytesOf(writer);
  AcDbBinaryDwgFiler reader(bytes.data(), bytes.size());
  GUID read{};
  ASSERT_EQ(RvGeDwgIO::inFields(&reader, read), Acad::eOk);
  // Comparing raw memory is valid here because a GUID is 4 + 2 + 2 + 8 = 16 bytes without padding.
  EXPECT_EQ(std::memcmp(&read, &guid, sizeof(GUID)), 0);
}

TEST(RvGeDwgIO, EveryStoredVariantTypeReadsBackEqual) {
  // 256 has an empty low byte: filed as a single byte it would come back as 0, and filed as a bool
  // as 1.
  EXPECT_EQ(roundTrip(COleVariant(short(256))).iVal, 256);
  EXPECT_EQ(roundTrip(COleVariant(short(-1))).iVal, -1);
  EXPECT_EQ(roundTrip(COleVariant(LONG(-123456789))).lVal, -123456789);
  EXPECT_EQ(roundTrip(COleVariant(2.5)).dblVal, 2.5);
  EXPECT_EQ(roundTrip(COleVariant(0.25f)).fltVal, 0.25f);
  EXPECT_EQ(std::u16string(roundTrip(COleVariant(u"текст")).bstrVal), u"текст");
  const COleVariant date = roundTrip(COleVariant(45000.75, VT_DATE));
  EXPECT_EQ(date.vt, VT_DATE);
  EXPECT_EQ(date.date, 45000.75);
  // COleVariant turns a non-zero short into VARIANT_TRUE, which is -1 and not 1, and that exact
  // value has to survive.
  const COleVariant yes = roundTrip(COleVariant(short(1), VT_BOOL));
  EXPECT_EQ(yes.vt, VT_BOOL);
  EXPECT_EQ(yes.boolVal, VARIANT_TRUE);
  EXPECT_EQ(roundTrip(COleVariant(short(0), VT_BOOL)).boolVal, VARIANT_FALSE);
  EXPECT_EQ(roundTrip(COleVariant()).vt, VT_EMPTY);
  // The mask limits the comparison to the bytes the type really has, as the rest of the union
  // carries no meaning. For VT_I1 the value -5 is compared as 0xfb; VT_NULL has mask 0, so its
  // type alone counts.
  struct Case {
    VARTYPE type;
    Adesk::Int64 bits;
    Adesk::Int64 mask;
  } cases[] = {{VT_I1, -5, 0xff},
               {VT_UI1, 200, 0xff},
               {VT_UI2, 65000, 0xffff},
               {VT_UI4, 4000000000, 0xffffffff},
               {VT_INT, -7, 0xffffffff},
               {VT_UINT, 7, 0xffffffff},
               {VT_ERROR, 0x80004005, 0xffffffff},
               {VT_I8, -(Adesk::Int64(1) << 60), -1},
               {VT_UI8, Adesk::Int64(1) << 62, -1},
               {VT_CY, 123456789012345, -1},
               {VT_NULL, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const COleVariant read = roundTrip(typed(c.type, c.bits));
    EXPECT_EQ(read.vt, c.type);
    EXPECT_EQ(read.llVal & c.mask, c.bits & c.mask);
  }
}

TEST(RvGeDwgIO, OldRecordsStillRead) {
  AcDbBinaryDwgFiler writer;
  // An old short was filed as a bool, so true reads back as 1. The current form keeps 256 intact,
  // so the reader has to tell the two forms apart.
  writer.writeUInt8(VT_I2);
  writer.writeBool(true);
  writer.writeUInt8(VT_I4);
  writer.writeInt32(-9);
  writer.writeUInt8(VT_R8);
  writer.writeDouble(1.5);
  writer.writeUInt8(VT_BSTR);
  writer.writeString(u"старый");
  writer.writeUInt8(VT_DATE);  // an old record of a type it did not file: nothing follows
  const auto bytes = bytesOf(writer);
  AcDbBinaryDwgFiler reader(bytes.data(), bytes.size());
  // One variant takes all five reads in turn. That is what lets the last one show that a bare date
  // tag succeeds, consumes nothing more and leaves the earlier string in place.
  COleVariant v;
  ASSERT_EQ(RvGeDwgIO::inFields(&reader, v), Acad::eOk);
  EXPECT_EQ(v.vt, VT_I2);
  EXPECT_EQ(v.iVal, 1);
  ASSERT_EQ(RvGeDwgIO::inFields(&reader, v), Acad::eOk);
  EXPECT_EQ(v.lVal, -9);
  ASSERT_EQ(RvGeDwgIO::inFields(&reader, v), Acad::eOk);
  EXPECT_EQ(v.dblVal, 1.5);
  ASSERT_EQ(RvGeDwgIO::inFields(&reader, v), Acad::eOk);
  EXPECT_EQ(std::u16string(v.bstrVal), u"старый");
  ASSERT_EQ(RvGeDwgIO::inFields(&reader, v), Acad::eOk);
  EXPECT_EQ(std::u16string(v.bstrVal), u"старый");  // kept
  EXPECT_TRUE(reader.atEnd());
}

TEST(RvGeDwgIO, FilerFailuresArePassedOnAndDamageIsRefused) {
  AcDbBinaryDwgFiler writer;
  RvGeDwgIO::outFields(&writer, COleVariant(u"длинный текст"));
  const auto bytes = bytesOf(writer);
  // Every proper prefix of the record, from no bytes up to one short of the full length, must
  // fail. The target keeps its type and value, so inFields may assign it only after the whole
  // record has been read.
  for (size_t n = 0; n < bytes.size(); ++n) {
    AcDbBinaryDwgFiler reader(bytes.data(), n);
    COleVariant v(LONG(5));
    EXPECT_NE(RvGeDwgIO::inFields(&reader, v), Acad::eOk) << n;
    EXPECT_EQ(v.vt, VT_I4);
    EXPECT_EQ(v.lVal, 5);
  }
  for (size_t i = 0; i < bytes.size(); ++i) {
    auto changed = bytes;
    // Inverts one byte at a time. The status is not checked, because a changed character can still
    // form a valid record; the point is that reading damaged lengths and tags returns at all.
    changed[i] ^= 0xff;
    AcDbBinaryDwgFiler reader(changed.data(), changed.size());
    COleVariant v;
    RvGeDwgIO::inFields(&reader, v);
  }
  AcDbBinaryDwgFiler failed;
  // The filer is already in error before the first write, and outFields must return that same
  // status instead of reporting success.
  failed.setFilerStatus(Acad::eFilerError);
  EXPECT_EQ(RvGeDwgIO::outFields(&failed, COleVariant(2.0)), Acad::eFilerError);
  EXPECT_EQ(RvGeDwgIO::outFields(&failed, GUID{}), Acad::eFilerError);
  // Three bytes cannot hold the 16 of a GUID, so the read has to report the shortfall.
  AcDbBinaryDwgFiler shortGuid(bytes.data(), 3);
  GUID g{};
  EXPECT_NE(RvGeDwgIO::inFields(&shortGuid, g), Acad::eOk);
}

namespace {
class CopyHelper : public PresentationTest {};
}  // namespace

TEST_F(CopyHelper, FilesItsListWithNullIdsAndTheSingleId) {
  const AcDbObjectId a = addObject(db, new RvTestStyle());
  const AcDbObjectId b = addObject(db, new RvTestStyle());
  RvDbStyleCopyHelper helper;
  // The null id in the middle must keep its place; dropping it on filing would shift b to another
  // index.
  helper.ids = AcDbObjectIdArray({a, AcDbObjectId::kNull, b});
  helper.id = b;
  RvDbStyleCopyHelper read;
  ASSERT_EQ(fileIn(&read, fileOut(&helper, &db), &db), Acad::eOk);
  EXPECT_EQ(read.ids, helper.ids);
  EXPECT_EQ(read.id, b);
  RvDbStyleCopyHelper empty;
  RvDbStyleCopyHelper readEmpty;
  // The target already holds an id, so reading an empty list must clear it and not just append
  // nothing.
  readEmpty.ids.append(a);
  ASSERT_EQ(fileIn(&readEmpty, fileOut(&empty, &db), &db), Acad::eOk);
  EXPECT_TRUE(readEmpty.ids.isEmpty());
  EXPECT_TRUE(readEmpty.id.isNull());
}

TEST_F(CopyHelper, VersionOneKeepsTheSingleIdAndNewerIsRefused) {
  const AcDbObjectId a = addObject(db, new RvTestStyle());
  // Builds a record by hand: the base object's part first, through the qualified call that
  // bypasses the helper's own filing, then the version, a count of one and one id. It holds no
  // separate single id.
  auto record = [&](Adesk::UInt32 version) {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    RvDbStyleCopyHelper blank;
    blank.AcDbObject::dwgOutFields(&filer);
    filer.writeUInt32(version);
    filer.writeInt32(1);
    filer.writeHardPointerId(AcDbHardPointerId(a));
    return bytesOf(filer);
  };
  RvDbStyleCopyHelper helper;
  // The single id is set beforehand because a version 1 record does not carry it; after reading it
  // must still be there, next to the list that was read.
  helper.id = a;
  ASSERT_EQ(fileIn(&helper, record(1), &db), Acad::eOk);
  EXPECT_EQ(helper.ids, AcDbObjectIdArray({a}));
  EXPECT_EQ(helper.id, a);
  RvDbStyleCopyHelper newer;
  // A newer version returns eMakeMeProxy, which has the host keep the object as a proxy with its
  // data instead of misreading it.
  EXPECT_EQ(fileIn(&newer, record(3), &db), Acad::eMakeMeProxy);
}

TEST_F(CopyHelper, FailedWritesAndDamagedRecordsAreReported) {
  RvDbStyleCopyHelper helper;
  helper.ids = AcDbObjectIdArray({addObject(db, new RvTestStyle())});
  AcDbBinaryDwgFiler failed(AcDb::kFileFiler, &db);
  failed.setFilerStatus(Acad::eFilerError);
  EXPECT_NE(helper.dwgOutFields(&failed), Acad::eOk);
  const auto bytes = fileOut(&helper, &db);
  // Measures the base class part on its own, so that the cuts below fall within the helper's own
  // fields.
  AcDbBinaryDwgFiler baseFiler(AcDb::kFileFiler, &db);
  helper.AcDbObject::dwgOutFields(&baseFiler);
  for (size_t n = baseFiler.size(); n < bytes.size(); ++n) {
    RvDbStyleCopyHelper read;
    // Presetting the id makes a partial read visible: after a failure the list must still be empty
    // and this id unchanged.
    read.id = helper.ids[0];
    EXPECT_NE(fileIn(&read, std::vector<Adesk::UInt8>(bytes.begin(), bytes.begin() + n), &db), Acad::eOk) << n;
    EXPECT_TRUE(read.ids.isEmpty());
    EXPECT_EQ(read.id, helper.ids[0]);
  }
}
