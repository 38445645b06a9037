// The stored named-value settings: registration, filing by name (unknown names skipped, missing ones
// kept), refused versions, the base settings' formats, copies, and damaged records.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "RvDbSettings.h"
#include "RvStValueAngle.h"
#include "RvStValueArea.h"
#include "RvStValueCoordinate.h"
#include "RvStValueGrade.h"
#include "RvStValueInteger.h"
#include "RvStValueStation.h"
#include "dbfiler.h"
#include "rvdamage.h"

// Defined elsewhere in the presentation code; the fixture below calls it before any of its tests
// makes or files a settings object.
void rvPresentationInitClasses();

namespace {
using Bytes = std::vector<Adesk::UInt8>;

// A settings class with one member of each type, registered as A (int), B (double), C (text), D (id).
class RvTestSettings : public RvDbSettings {
public:
  // Registration order is also filing order, so A, B, C and D take indices 0 to 3. The base gets
  // the addresses of the members and reads straight into them, which is why an object has to
  // register its own members.
  RvTestSettings() {
    registerValue(u"A", &a);
    registerValue(u"B", &b);
    registerValue(u"C", &c);
    registerValue(u"D", &d);
  }
  // Registers through the type-code form.
  void registerByCode(const CString& name, ValueType type, void* member) { registerValue(name, type, member); }
  // Lets a test register after construction, under a taken name or a new one.
  void registerInt(const CString& name, int* member) { registerValue(name, member); }
  int a = 7;
  double b = 2.5;
  CString c = u"исходный";
  AcDbObjectId d;
  int extra = 0;
};

// One named item as the filer holds it.
struct RvTestItem {
  const char16_t* name;
  // 0 is int, 1 double, 2 text and 3 id. The code picks which field below is filed; the others are
  // ignored, so text may be null unless the code is 2.
  Adesk::Int32 type;
  Adesk::Int32 integer;
  double real;
  const char16_t* text;
};

class DbSettings : public ::testing::Test {
protected:
  // Static, so it runs once, before the first fixture object and its database are constructed.
  static void SetUpTestSuite() { rvPresentationInitClasses(); }
  // The host's object part, the version and the items, built by hand.
  Bytes record(Adesk::UInt32 version, const std::vector<RvTestItem>& items, bool withCount = true) {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    RvTestSettings blank;
    // The qualified call files just the AcDbObject part. The virtual one would add the settings'
    // own version and items ahead of the hand-made ones.
    blank.AcDbObject::dwgOutFields(&filer);
    filer.writeUInt32(version);
    // A version 0 record stops after the version number, so its test passes false here.
    if (withCount) filer.writeInt32(Adesk::Int32(items.size()));
    for (const RvTestItem& item : items) {
      filer.writeString(item.name);
      filer.writeInt32(item.type);
      // A code without a case, such as 9, leaves just a name and a code in the record, and the
      // next item's name follows at once.
      switch (item.type) {
        case 0: filer.writeInt32(item.integer); break;
        case 1: filer.writeDouble(item.real); break;
        case 2: filer.writeString(item.text); break;
        case 3: filer.writeHardPointerId(AcDbHardPointerId()); break;
      }
    }
    return Bytes(filer.data(), filer.data() + filer.size());
  }
  Bytes bytesOf(const AcDbObject& object) {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    EXPECT_EQ(object.dwgOutFields(&filer), Acad::eOk);
    return Bytes(filer.data(), filer.data() + filer.size());
  }
  // The status is handed back unchecked, so a test can expect a refusal as well as a success.
  Acad::ErrorStatus readInto(AcDbObject& object, const Bytes& bytes) {
    AcDbBinaryDwgFiler filer(bytes.data(), bytes.size(), AcDb::kFileFiler, &db);
    return object.dwgInFields(&filer);
  }
  // Shared by the writing and reading filers of one test; gtest builds a new fixture, and so a new
  // database, for the next.
  AcDbDatabase db;
};

TEST_F(DbSettings, SavedAndReloadedKeepsEveryRegisteredValue) {
  RvTestSettings saved;
  // These values differ from the ones a new object starts with, so equality after reading shows
  // that they came from the record. The double is compared exactly and may not be rounded on the
  // way.
  saved.a = INT_MIN;
  saved.b = -1.0e-300;
  saved.c = u"Проект «Север»";
  RvTestSettings read;
  ASSERT_EQ(readInto(read, bytesOf(saved)), Acad::eOk);
  EXPECT_EQ(read.a, INT_MIN);
  EXPECT_EQ(read.b, -1.0e-300);
  EXPECT_EQ(read.c, saved.c);
  EXPECT_EQ(read.d, saved.d);
  EXPECT_EQ(read.registeredCount(), 4);
}

TEST_F(DbSettings, FiledLayoutIsNamesTypesAndValuesInRegistrationOrder) {
  RvTestSettings settings;
  settings.a = 3;
  settings.b = 0.5;
  settings.c = u"x";
  // Comparing whole records pins the layout: host part, version 44, count 4, then name, code and
  // value per item. D is left unset and matches the null id that record() files. A changed order
  // or code fails here even if the class could still read its own output.
  const Bytes expected = record(
      44, {{u"A", 0, 3, 0, nullptr}, {u"B", 1, 0, 0.5, nullptr}, {u"C", 2, 0, 0, u"x"}, {u"D", 3, 0, 0, nullptr}});
  EXPECT_EQ(bytesOf(settings), expected);
}

TEST_F(DbSettings, UnknownNamesAreSkippedAndMissingOnesKeepTheirValues) {
  // The stream holds B, an unknown C of another class's settings, then A; D and C are not in it.
  RvTestSettings read;
  // Z has no member, yet its text must be read past by its type code, or the name A would be
  // looked for in the wrong place. B standing before A shows that items are matched by name, not
  // by position.
  const Bytes bytes = record(44, {{u"B", 1, 0, 9.75, nullptr}, {u"Z", 2, 0, 0, u"чужой"}, {u"A", 0, -4, 0, nullptr}});
  ASSERT_EQ(readInto(read, bytes), Acad::eOk);
  EXPECT_EQ(read.b, 9.75);
  EXPECT_EQ(read.a, -4);
  EXPECT_EQ(read.c, CString(u"исходный"));
}

TEST_F(DbSettings, ItemsOfAnotherTypeOrAnUnknownTypeAreSkipped) {
  // "A" stored as a real must not be written into the int member; code 9 has no value at all.
  RvTestSettings read;
  // The real under A must be consumed although no member receives it, while Q brings nothing to
  // consume. B comes last, so reading 4.0 shows that the position stayed right across both.
  const Bytes bytes = record(44, {{u"A", 1, 0, 1.5, nullptr}, {u"Q", 9, 0, 0, nullptr}, {u"B", 1, 0, 4.0, nullptr}});
  ASSERT_EQ(readInto(read, bytes), Acad::eOk);
  EXPECT_EQ(read.a, 7);
  EXPECT_EQ(read.b, 4.0);
}

TEST_F(DbSettings, VersionZeroReadsNothingMore) {
  RvTestSettings read;
  // The record ends right after the number 0. A reader that went on to the count would run out of
  // data, so success means that it stopped there.
  ASSERT_EQ(readInto(read, record(0, {}, false)), Acad::eOk);
  EXPECT_EQ(read.a, 7);
  EXPECT_EQ(read.b, 2.5);
}

TEST_F(DbSettings, UnknownVersionsAreRefusedAndChangeNothing) {
  // The body is the same for each version, so the number alone decides, and the 99 in it must not
  // reach the member.
  for (Adesk::UInt32 version : {1u, 45u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(version);
    RvTestSettings read;
    EXPECT_EQ(readInto(read, record(version, {{u"A", 0, 99, 0, nullptr}})), Acad::eMakeMeProxy);
    EXPECT_EQ(read.a, 7);
  }
  for (Adesk::UInt32 version : {2u, 44u}) {
    // A new object per pass, so the 99 has to come from that pass's record.
    RvTestSettings read;
    EXPECT_EQ(readInto(read, record(version, {{u"A", 0, 99, 0, nullptr}})), Acad::eOk);
    EXPECT_EQ(read.a, 99);
  }
}

TEST_F(DbSettings, RegistrationKeepsTheFirstMemberAndTellsLetterCaseApart) {
  RvTestSettings settings;
  int other = 0;
  int lower = 0;
  // Four names exist from the constructor. The second A and the unknown code 7 add nothing, while
  // the lowercase name is new: 4 + 1 gives 5, with the new name at index 4.
  settings.registerInt(u"A", &other);
  settings.registerInt(u"a", &lower);
  settings.registerByCode(u"E", RvDbSettings::ValueType(7), &other);
  ASSERT_EQ(settings.registeredCount(), 5);
  EXPECT_EQ(settings.registeredName(4), CString(u"a"));
  // "A" still reads into the first member.
  ASSERT_EQ(readInto(settings, record(44, {{u"A", 0, 12, 0, nullptr}, {u"a", 0, 13, 0, nullptr}})), Acad::eOk);
  EXPECT_EQ(settings.a, 12);
  EXPECT_EQ(other, 0);
  EXPECT_EQ(lower, 13);
}

TEST_F(DbSettings, NegativeCountIsRefused) {
  RvTestSettings read;
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
  // Built without record(), which takes the count from the item list and so cannot file a negative
  // one.
  read.AcDbObject::dwgOutFields(&filer);
  filer.writeUInt32(44);
  filer.writeInt32(-1);
  const Bytes bytes(filer.data(), filer.data() + filer.size());
  EXPECT_NE(readInto(read, bytes), Acad::eOk);
  EXPECT_EQ(read.a, 7);
}

// --- the base settings ---

const char16_t* const kBaseNames[] = {u"OutputScale",     u"FormatInteger",    u"FormatString",    u"FormatDouble",
                                      u"FormatDistance",  u"FormatCoordinate", u"FormatElevation", u"FormatAngle",
                                      u"FormatDirection", u"FormatArea",       u"FormatVolume",    u"FormatGrade",
                                      u"FormatStation",   u"FormatPaper"};

TEST_F(DbSettings, BaseRegistersFourteenValuesWithTheValueClassesDefaults) {
  RvDbSettingsBase settings;
  ASSERT_EQ(settings.registeredCount(), 14);
  for (int i = 0; i < 14; ++i) {
    EXPECT_EQ(settings.registeredName(i), CString(kBaseNames[i]));
    // Index 0 is the output scale. The format of value type t sits at index t + 1, so type 0 is at
    // 1 and type 12, paper, at 13.
    EXPECT_EQ(settings.registeredType(i), i == 0 ? RvDbSettings::kReal : RvDbSettings::kString);
  }
  EXPECT_EQ(settings.outputScale(), 1.0);
  // Indexed by value type. Elevation (5) shares the distance default and paper (12) the double
  // default.
  const CString expected[] = {RvStValueInteger::formatStringDefault(),    RvStValueString::formatStringDefault(),
                              RvStValueDouble::formatStringDefault(),     RvStValueDistance::formatStringDefault(),
                              RvStValueCoordinate::formatStringDefault(), RvStValueDistance::formatStringDefault(),
                              RvStValueAngle::formatStringDefault(),      RvStValueDirection::formatStringDefault(),
                              RvStValueArea::formatStringDefault(),       RvStValueVolume::formatStringDefault(),
                              RvStValueGrade::formatStringDefault(),      RvStValueStation::formatStringDefault(),
                              RvStValueDouble::formatStringDefault()};
  for (int type = 0; type <= 12; ++type) {
    EXPECT_EQ(settings.valueFormat(RvSt::ValueType(type)), expected[type]) << type;
    // Kinds without a format also answer with an empty text, so an empty default could not be told
    // from a missing one.
    EXPECT_FALSE(expected[type].IsEmpty());
  }
}

TEST_F(DbSettings, BaseFormatsOutsideTheKindsAreEmptyAndNotSet) {
  RvDbSettingsBase settings;
  // Numbers on both sides of the valid range 0 to 12.
  for (int type : {13, 14, 15, -1}) {
    settings.setValueFormat(RvSt::ValueType(type), u"<[x(U)]>");
    EXPECT_TRUE(settings.valueFormat(RvSt::ValueType(type)).IsEmpty()) << type;
  }
  RvDbSettingsBase fresh;
  // An empty answer from the getter would not reveal a write that landed in another field;
  // comparing the filed bytes with a new object's does.
  EXPECT_EQ(bytesOf(settings), bytesOf(fresh));
}

// Every field set to a value of its own.
void fillBase(RvDbSettingsBase& settings) {
  settings.setOutputScale(500.0);
  for (int type = 0; type <= 12; ++type) {
    CString format;
    // The number in the name makes each text unique, since the P digit repeats: types 0 and 9 both
    // give P0, and type 12 gives P3.
    format.Format(u"<[Поле%d(P%d)]>", type, type % 9);
    settings.setValueFormat(RvSt::ValueType(type), format);
  }
}

void expectSameBase(const RvDbSettingsBase& a, const RvDbSettingsBase& b) {
  // EXPECT goes on after a mismatch, so one failure reports each of the fourteen values that
  // differs.
  EXPECT_EQ(a.outputScale(), b.outputScale());
  for (int type = 0; type <= 12; ++type)
    EXPECT_EQ(a.valueFormat(RvSt::ValueType(type)), b.valueFormat(RvSt::ValueType(type)));
}

TEST_F(DbSettings, BaseSavedAndReloadedKeepsEveryField) {
  RvDbSettingsBase saved;
  fillBase(saved);
  RvDbSettingsBase read;
  const Bytes bytes = bytesOf(saved);
  ASSERT_EQ(readInto(read, bytes), Acad::eOk);
  expectSameBase(saved, read);
  // A literal check on the last kind, which does not rest on two getters agreeing with each other.
  EXPECT_EQ(read.valueFormat(RvSt::kValuePaper), CString(u"<[Поле12(P3)]>"));
  // The ASSERT above leaves the test on failure, so a record that could not be read back is not
  // passed on as a seed.
  rvdamage::writeSeed("settings_records", "base", std::string(bytes.begin(), bytes.end()));
}

TEST_F(DbSettings, BaseClassVersionAboveItsOwnIsRefusedBeforeAnythingIsApplied) {
  RvDbSettingsBase saved;
  fillBase(saved);
  Bytes bytes = bytesOf(saved);
  // The class's own version is the last four bytes (little-endian).
  bytes[bytes.size() - 4] = 2;
  RvDbSettingsBase read;
  EXPECT_EQ(readInto(read, bytes), Acad::eMakeMeProxy);
  // The scale of 500 and the thirteen formats stand before the class version in the record. The
  // reader has passed them by the time it meets the 2, so it must hold them back until the version
  // is accepted.
  expectSameBase(RvDbSettingsBase(), read);
}

TEST_F(DbSettings, BaseCopyOwnsItsMembersAndFilesTheSameNamesAndValues) {
  RvDbSettingsBase source;
  fillBase(source);
  // Copying the registered addresses along with the values would leave the copy filing and reading
  // the source's members. The checks below cover both directions.
  RvDbSettingsBase copy(source);
  EXPECT_EQ(bytesOf(copy), bytesOf(source));
  copy.setOutputScale(2.0);
  EXPECT_EQ(source.outputScale(), 500.0);
  RvDbSettingsBase assigned;
  assigned = source;
  expectSameBase(assigned, source);
  // Reading into the copy changes the copy only.
  RvDbSettingsBase other;
  // The copy's scale goes from 2.0 to the default 1.0 held in the record, while the source must
  // still say 500.
  ASSERT_EQ(readInto(copy, bytesOf(other)), Acad::eOk);
  EXPECT_EQ(copy.outputScale(), 1.0);
  EXPECT_EQ(source.outputScale(), 500.0);
}

TEST_F(DbSettings, DamagedBaseRecordsAreRefusedOrReadWithoutHarm) {
  RvDbSettingsBase saved;
  fillBase(saved);
  const Bytes valid = bytesOf(saved);
  const std::string text(valid.begin(), valid.end());
  // A record as it is made, made once: what every refused read must leave.
  const RvDbSettingsBase made;
  auto read = [&](const std::string& bytes) {
    RvDbSettingsBase object;
    const Bytes data(bytes.begin(), bytes.end());
    // A changed byte may still give a valid record, for example another letter in a format, so
    // success is accepted. A refusal must leave the object as it was made.
    if (readInto(object, data) != Acad::eOk) expectSameBase(made, object);
  };
  rvdamage::forEachPrefix(text, [&](const std::string& prefix) {
    RvDbSettingsBase object;
    // No shortened record can be complete, because the class version fills its last four bytes.
    // Even a cut inside those bytes, after all items were read, must change nothing.
    EXPECT_NE(readInto(object, Bytes(prefix.begin(), prefix.end())), Acad::eOk) << prefix.size();
    expectSameBase(made, object);
  });
  rvdamage::forEachByteChange(text, read);
}
}  // namespace
