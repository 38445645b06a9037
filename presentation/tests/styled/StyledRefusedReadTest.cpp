// A refused read of a styled class leaves the whole object as it was: a record whose styled base part
// reads well but whose own part is refused changes nothing, neither in the host's part nor in the styled
// base part; the same for a style. Every cut and every changed byte of such records too.
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "../PresentationTestObjects.h"
#include "RvStClassRegistration.h"
#include "rvdamage.h"

namespace {

// The part of its own that a styled class files after its base part: a version, then a length.
constexpr Adesk::UInt32 kOwnPartVersion = 1;

template <class Base>
class RvTestOwnPart : public Base {
public:
  double length = 5.0;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    const Acad::ErrorStatus es = Base::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeUInt32(kOwnPartVersion);
    filer->writeDouble(length);
    return filer->filerStatus();
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
    Acad::ErrorStatus es = Base::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    Adesk::UInt32 version = 0;
    if (filer->readUInt32(&version) != Acad::eOk) return filer->filerStatus();
    if (version > kOwnPartVersion) return Acad::eMakeMeProxy;
    double read = 0.0;
    if (filer->readMeasure(&read) != Acad::eOk) return filer->filerStatus();
    length = read;
    return filer->filerStatus();
  }
};

class RvTestOwnPartEntity : public RvTestOwnPart<RvTestDrawn<RvDbStyleEntity>> {
public:
  ACRX_DECLARE_MEMBERS(RvTestOwnPartEntity);
};
class RvTestOwnPartStyle : public RvTestOwnPart<RvDbStyleObject> {
public:
  ACRX_DECLARE_MEMBERS(RvTestOwnPartStyle);
};

}  // namespace

RVST_DEFINE_MEMBERS(RvTestOwnPartEntity,
                    rvstClass(u"RvDbStyleEntity", u"RVTESTOWNPARTENTITY", u"\"RvPresentationTests\"", 1))
RVST_DEFINE_MEMBERS(RvTestOwnPartStyle,
                    rvstClass(u"RvDbStyleObject", u"RVTESTOWNPARTSTYLE", u"\"RvPresentationTests\"", 1))

namespace {

class StyledRefusedRead : public PresentationTest {
protected:
  static void SetUpTestSuite() {
    PresentationTest::SetUpTestSuite();
    RvTestOwnPartEntity::rxInit();
    RvTestOwnPartStyle::rxInit();
    acrxBuildClassHierarchy();
  }
  static void TearDownTestSuite() {
    for (const char16_t* name : {u"RvTestOwnPartEntity", u"RvTestOwnPartStyle"})
      if (AcRxClass* c = acrxFindClass(name)) deleteAcRxClass(c);
  }

  static std::string text(const std::vector<Adesk::UInt8>& bytes) { return std::string(bytes.begin(), bytes.end()); }
  static std::vector<Adesk::UInt8> bytesOf(const std::string& text) {
    return std::vector<Adesk::UInt8>(text.begin(), text.end());
  }

  // An entity and a style with every field of their styled base parts set, as their records hold them.
  static void fill(RvTestOwnPartEntity& entity) {
    entity.setName(u"Вид 1");
    entity.setDescription(u"описание");
    entity.setNumber(7);
    entity.setColorIndex(3);
    entity.length = 12.5;
  }
  static void fill(RvTestOwnPartStyle& style) {
    style.setName(u"Стиль 1");
    style.setDescription(u"описание");
    style.length = 12.5;
  }
  // What the record of the styled base part holds the first time the text appears.
  static size_t textAt(const std::string& record, const std::u16string& what) {
    const std::string units(reinterpret_cast<const char*>(what.data()), what.size() * 2);
    const size_t at = record.find(units);
    EXPECT_NE(at, std::string::npos);
    return at;
  }

  // Each record, read into an object that holds another record, is refused and leaves every byte of
  // the object as it was.
  template <class T>
  void expectRefusedAndUnchanged(const std::vector<std::string>& records) {
    T object;
    fill(object);
    object.setName(u"прежнее имя");
    const std::string before = text(fileOut(&object, &db));
    for (size_t i = 0; i < records.size(); ++i) {
      EXPECT_NE(fileIn(&object, bytesOf(records[i]), &db), Acad::eOk) << i;
      EXPECT_EQ(text(fileOut(&object, &db)), before) << i;
    }
  }
};

// The records: a changed name in the styled base part, and then an own part of a newer version, a
// length that is no number or no measure, or no own part at all.
template <class T>
std::vector<std::string> refusedRecords(const std::string& valid, size_t nameAt, size_t ownPartAt) {
  std::string renamed = valid;
  renamed[nameAt] = 'X';  // "Вид 1" / "Стиль 1" becomes another name
  std::vector<std::string> records;
  const std::string ownPart = valid.substr(ownPartAt);
  auto withOwn = [&](const std::function<void(AcDbBinaryDwgFiler&)>& write) {
    AcDbBinaryDwgFiler own(AcDb::kFileFiler);
    write(own);
    return renamed.substr(0, ownPartAt) + std::string(reinterpret_cast<const char*>(own.data()), own.size());
  };
  records.push_back(withOwn([](AcDbBinaryDwgFiler& f) {
    f.writeUInt32(kOwnPartVersion + 1);
    f.writeDouble(12.5);
  }));
  for (const double bad : {std::numeric_limits<double>::quiet_NaN(), 1e300}) {
    records.push_back(withOwn([bad](AcDbBinaryDwgFiler& f) {
      f.writeUInt32(kOwnPartVersion);
      f.writeDouble(bad);
    }));
  }
  records.push_back(renamed.substr(0, ownPartAt));
  return records;
}

// Where the own part starts in a record: after the styled base part as the class's base files it.
template <class T>
size_t ownPartAt(const T& object, AcDbDatabase& db) {
  AcDbBinaryDwgFiler base(AcDb::kFileFiler, &db);
  if constexpr (std::is_base_of_v<AcDbEntity, T>) object.RvDbStyleEntity::dwgOutFields(&base);
  else object.RvDbStyleObject::dwgOutFields(&base);
  return base.size();
}

TEST_F(StyledRefusedRead, AnEntityWhoseOwnPartIsRefusedKeepsItsStyledAndHostParts) {
  RvTestOwnPartEntity source;
  fill(source);
  const std::string valid = text(fileOut(&source, &db));
  expectRefusedAndUnchanged<RvTestOwnPartEntity>(
      refusedRecords<RvTestOwnPartEntity>(valid, textAt(valid, u"Вид 1"), ownPartAt(source, db)));
}

TEST_F(StyledRefusedRead, AStyleWhoseOwnPartIsRefusedKeepsItsStyledPart) {
  RvTestOwnPartStyle source;
  fill(source);
  const std::string valid = text(fileOut(&source, &db));
  expectRefusedAndUnchanged<RvTestOwnPartStyle>(
      refusedRecords<RvTestOwnPartStyle>(valid, textAt(valid, u"Стиль 1"), ownPartAt(source, db)));
}

// Every cut and every changed byte: refused with the object as it was, or read whole.
template <class T>
void expectEveryDamageRefusedWhole(AcDbDatabase& db, T& source) {
  const std::vector<Adesk::UInt8> record = fileOut(&source, &db);
  const std::string valid(record.begin(), record.end());
  T blank;
  const std::vector<Adesk::UInt8> before = fileOut(&blank, &db);
  auto check = [&](const std::string& bytes) {
    T object;
    const std::vector<Adesk::UInt8> damaged(bytes.begin(), bytes.end());
    if (fileIn(&object, damaged, &db) == Acad::eOk) return;
    EXPECT_EQ(fileOut(&object, &db), before);
  };
  rvdamage::forEachPrefix(valid, check);
  rvdamage::forEachByteChange(valid, check);
}

TEST_F(StyledRefusedRead, EveryDamagedRecordIsRefusedWholeOrRead) {
  RvTestOwnPartEntity entity;
  fill(entity);
  expectEveryDamageRefusedWhole(db, entity);
  RvTestOwnPartStyle style;
  fill(style);
  expectEveryDamageRefusedWhole(db, style);
}

}  // namespace
