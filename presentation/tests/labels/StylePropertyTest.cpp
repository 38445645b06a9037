// Style properties: defaults, copies, exact comparison, record names and filing at each version.
#include <cmath>

#include "LabelsTestSupport.h"
#include "RvStProperty.h"
#include "rvdamage.h"

using rvlabelstest::readRecord;
using rvlabelstest::recordBytes;

namespace {
class StylePropertyTest : public rvlabelstest::WorkingDrawingTest {};

// Bytes of a property written by hand: the version, the flags when the version has them, then a
// double value.
std::string handDoubleProperty(AcDbDatabase* db, Adesk::UInt32 version, bool withFlags, double value) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  filer.writeUInt32(version);
  if (withFlags) {
    filer.writeBool(true);
    filer.writeBool(true);
    filer.writeBool(false);
  }
  filer.writeDouble(value);
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

template <class P>
void expectFlags(const P& p, bool locked, bool overridden, bool overrideable) {
  EXPECT_EQ(p.locked(), locked);
  EXPECT_EQ(p.overridden(), overridden);
  EXPECT_EQ(p.overrideable(), overrideable);
}

template <class P>
void setAllFlags(P& p) {
  p.setLocked(true);
  p.setOverridden(true);
  p.setOverrideable(false);
}

// Writes a property and reads it into a fresh one of the same kind; the read one.
template <class P>
P roundTrip(const P& source, AcDbDatabase* db) {
  P read;
  EXPECT_EQ(readRecord(read, recordBytes(source, db), db), Acad::eOk);
  return read;
}
}  // namespace

TEST_F(StylePropertyTest, NewPropertiesHoldTheirKindsDefaults) {
  expectFlags(RvStPropertyDouble(), false, false, true);
  EXPECT_EQ(RvStPropertyDouble().value(), 0.0);
  EXPECT_EQ(RvStPropertyString().value(), CString());
  EXPECT_EQ(RvStPropertyEnum().value(), 0u);
  EXPECT_TRUE(RvStPropertyBoolean().value());
  EXPECT_EQ(RvStPropertyInteger().value(), 0);
  EXPECT_EQ(RvStPropertyColor().value().colorIndex(), 256);
  EXPECT_TRUE(RvStPropertyColor().value().isByLayer());
  EXPECT_TRUE(RvStPropertyLayer().value().isNull());
  EXPECT_TRUE(RvStPropertyBlock().value().isNull());
}

TEST_F(StylePropertyTest, CopiesTakeFlagsAndValue) {
  RvStPropertyDouble source(2.5);
  setAllFlags(source);
  const RvStPropertyDouble copy(source);
  expectFlags(copy, true, true, false);
  EXPECT_EQ(copy.value(), 2.5);
  RvStPropertyDouble assigned;
  assigned = source;
  expectFlags(assigned, true, true, false);
  EXPECT_EQ(assigned.value(), 2.5);
}

TEST_F(StylePropertyTest, BareValueAssignmentKeepsFlagsAndGivesTheStoredValue) {
  RvStPropertyString text(u"a");
  text.setLocked(true);
  const CString& stored = (text = CString(u"б"));
  EXPECT_EQ(stored, CString(u"б"));
  EXPECT_TRUE(text.locked());
  text.value() += u"в";
  EXPECT_EQ(text.value(), CString(u"бв"));
}

TEST_F(StylePropertyTest, ComparisonUsesValuesOnlyAndIsExact) {
  RvStPropertyDouble a(1.0), b(1.0);
  setAllFlags(b);
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a != b);
  EXPECT_FALSE(a == 1.0 + 1e-12);
  EXPECT_TRUE(a != 1.0 + 1e-12);
  EXPECT_TRUE(a == 1.0);
  const RvStPropertyDouble nan(std::nan(""));
  EXPECT_FALSE(nan == nan);
  EXPECT_FALSE(RvStPropertyString(u"Abc") == CString(u"abc"));
  RvCmColor red;
  red.setColorIndex(1);
  EXPECT_TRUE(RvStPropertyColor(red, nullptr) == red);
  EXPECT_FALSE(RvStPropertyColor() == red);
}

TEST_F(StylePropertyTest, NamesOfRecordsAndTheFixedTextsForMissingOnes) {
  const AcDbObjectId layer = addLayer(u"Оси");
  EXPECT_EQ(RvStPropertyLayer(layer, nullptr).name(), CString(u"Оси"));
  EXPECT_EQ(RvStPropertyLayer().name(), CString(u"**ERROR**"));
  EXPECT_EQ(RvStPropertyLinetype().name(), CString(u"**ERROR**"));
  EXPECT_EQ(RvStPropertyTextStyle().name(), CString(u"**ERROR**"));
  EXPECT_EQ(RvStPropertyBlock().name(), CString(u"**НЕТ**"));
  // An id of another table's record does not name it.
  EXPECT_EQ(RvStPropertyLinetype(layer, nullptr).name(), CString(u"**ERROR**"));
  EXPECT_EQ(RvStPropertyBlock(layer, nullptr).name(), CString(u"**НЕТ**"));
  EXPECT_EQ(RvStPropertyBlock(db.modelSpaceId(), nullptr).name(), CString(ACDB_MODEL_SPACE));
}

TEST_F(StylePropertyTest, EveryKindSurvivesSaveAndReload) {
  RvStPropertyDouble d(-3.25);
  RvStPropertyString s(u"Подпись");
  RvStPropertyEnum e(4000000000u);
  RvStPropertyBoolean b(false);
  RvStPropertyInteger i(-7);
  RvCmColor rgb;
  rgb.setRGB(10, 20, 30);
  RvStPropertyColor c(rgb, nullptr);
  const AcDbObjectId layer = addLayer(u"L1");
  RvStPropertyLayer l(layer, nullptr);
  RvStPropertyBlock k(db.modelSpaceId(), nullptr);
  setAllFlags(d);
  setAllFlags(c);
  setAllFlags(k);
  EXPECT_EQ(roundTrip(d, &db).value(), -3.25);
  expectFlags(roundTrip(d, &db), true, true, false);
  EXPECT_EQ(roundTrip(s, &db).value(), CString(u"Подпись"));
  expectFlags(roundTrip(s, &db), false, false, true);
  EXPECT_EQ(roundTrip(e, &db).value(), 4000000000u);
  EXPECT_FALSE(roundTrip(b, &db).value());
  EXPECT_EQ(roundTrip(i, &db).value(), -7);
  EXPECT_TRUE(roundTrip(c, &db).value() == rgb);
  expectFlags(roundTrip(c, &db), true, true, false);
  EXPECT_EQ(roundTrip(l, &db).value(), layer);
  EXPECT_EQ(roundTrip(k, &db).value(), db.modelSpaceId());
  expectFlags(roundTrip(k, &db), true, true, false);
}

TEST_F(StylePropertyTest, VersionZeroReadsTheValueAndKeepsTheDefaultFlags) {
  RvStPropertyDouble p;
  EXPECT_EQ(readRecord(p, handDoubleProperty(&db, 0, false, 4.5), &db), Acad::eOk);
  EXPECT_EQ(p.value(), 4.5);
  expectFlags(p, false, false, true);
  EXPECT_EQ(readRecord(p, handDoubleProperty(&db, 1, true, 5.5), &db), Acad::eOk);
  EXPECT_EQ(p.value(), 5.5);
  expectFlags(p, true, true, false);
}

TEST_F(StylePropertyTest, NewerVersionIsRefusedBeforeTheValue) {
  RvStPropertyDouble p(1.5);
  EXPECT_EQ(readRecord(p, handDoubleProperty(&db, 2, true, 9.0), &db), Acad::eMakeMeProxy);
  EXPECT_EQ(p.value(), 1.5);
  expectFlags(p, false, false, true);
}

TEST_F(StylePropertyTest, MissingVersionIsAFilerError) {
  RvStPropertyDouble p(1.5);
  EXPECT_EQ(readRecord(p, std::string(), &db), Acad::eFilerError);
  EXPECT_EQ(p.value(), 1.5);
}

TEST_F(StylePropertyTest, DamagedBytesNeverCrashAndShortOnesAreRefused) {
  RvStPropertyString s(u"Текст");
  RvCmColor rgb;
  rgb.setRGB(1, 2, 3);
  RvStPropertyColor c(rgb, nullptr);
  for (const std::string& valid : {recordBytes(s, &db), recordBytes(c, &db)}) {
    rvdamage::forEachPrefix(valid, [&](const std::string& bytes) {
      RvStPropertyString ps(u"прежний");
      RvStPropertyColor pc;
      const Acad::ErrorStatus a = readRecord(ps, bytes, &db);
      const Acad::ErrorStatus b = readRecord(pc, bytes, &db);
      EXPECT_FALSE(a == Acad::eOk && b == Acad::eOk) << bytes.size();
    });
    rvdamage::forEachByteChange(valid, [&](const std::string& bytes) {
      RvStPropertyString ps;
      RvStPropertyColor pc;
      readRecord(ps, bytes, &db);
      readRecord(pc, bytes, &db);
    });
  }
  rvdamage::writeSeed("label_records", "property_string", recordBytes(s, &db));
}
