// Drawings that pass the file check but hold impossible content: the checked reads of reals, the audit
// that runs when a drawing is read and its report, each kind of damage made by hand in a small drawing
// with its checksum made right, and every single-byte change of it opened with a report or as the
// same drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "dbdict.h"
#include "dbmtext.h"
#include "dbents.h"
#include "dbproxy.h"
#include "dbsymtb.h"
#include "dbxrecrd.h"
#include "gisvg.h"
#include "rvdbaudit.h"
#include "rvdbtest.h"
#include "rvdwgchanges.h"
#include "rvdwgfieldkind.h"
#include "rvdwgitems.h"
#include "rvdwgsweep.h"
#include "rxregsvc.h"

namespace {

using rvdbtest::appendToModelSpace;

constexpr double kAuditNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kAuditInf = std::numeric_limits<double>::infinity();
// A handle no object of the test drawing has.
constexpr uint64_t kNoSuchHandle = 0x1B3;

// A handle as the report writes it.
std::string auditHex(uint64_t handle) {
  ACHAR text[32] = {};
  AcDbHandle(handle).getIntoAsciiBuffer(text, 32);
  return rv::toUtf8(text);
}

// A module's object: a place that is a measure, an angle that must be a number, and a reference.
class RvAuditPiece : public AcDbObject {
public:
  ACRX_DECLARE_MEMBERS(RvAuditPiece);
  static constexpr Adesk::UInt32 kVersion = 1;
  AcGePoint3d place;
  double angle = 0.0;
  AcDbHardPointerId target;
  // With a name, the target is read as of the class registered under it (a module's class above).
  static inline const ACHAR* targetClassName = nullptr;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* f) const override {
    Acad::ErrorStatus es = AcDbObject::dwgOutFields(f);
    if (es != Acad::eOk) return es;
    f->writeUInt32(kVersion);
    f->writePoint3d(place);
    f->writeDouble(angle);
    f->writeHardPointerId(target);
    return f->filerStatus();
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) override {
    Acad::ErrorStatus es = AcDbObject::dwgInFields(f);
    if (es != Acad::eOk) return es;
    Adesk::UInt32 version = 0;
    if (f->readUInt32(&version) != Acad::eOk) return f->filerStatus();
    if (version > kVersion) return Acad::eMakeMeProxy;
    f->readMeasure(&place);
    f->readFinite(&angle);
    if (targetClassName) f->readHardPointerIdOfKind(&target, targetClassName);
    else f->readHardPointerIdOfKind(&target, AcDbEntity::desc());
    return f->filerStatus();
  }
};
// clang-format off
ACRX_DXF_DEFINE_MEMBERS(RvAuditPiece, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, RVAUDITPIECE,
                        RvAuditTest|Product Desc: test)
// clang-format on

// A module's object whose reader reads its reals unchecked and lets every read's answer pass: a real, a
// point, a vector, a scale, a slope tag that may be a marker of 1e200, and a style it uses.
class RvAuditLoosePiece : public AcDbObject {
public:
  ACRX_DECLARE_MEMBERS(RvAuditLoosePiece);
  double length = 12.5;
  AcGePoint3d place{1.0, 2.0, 3.0};
  AcGeVector3d direction{0.5, 0.25, 2.0};
  AcGeScale3d scale{2.0, 3.0, 4.0};
  double slopeTag = 1e200;
  AcDbHardPointerId style;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* f) const override {
    Acad::ErrorStatus es = AcDbObject::dwgOutFields(f);
    if (es != Acad::eOk) return es;
    f->writeDouble(length);
    f->writePoint3d(place);
    f->writeVector3d(direction);
    f->writeScale3d(scale);
    f->writeDouble(slopeTag);
    f->writeHardPointerId(style);
    return f->filerStatus();
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) override {
    Acad::ErrorStatus es = AcDbObject::dwgInFields(f);
    if (es != Acad::eOk) return es;
    f->readDouble(&length);
    f->readPoint3d(&place);
    f->readVector3d(&direction);
    f->readScale3d(&scale);
    {
      AcDbDwgFiler::LargeRealsMeant markers(f, 1e200);
      f->readDouble(&slopeTag);
    }
    f->readHardPointerId(&style);
    return Acad::eOk;
  }
};
// clang-format off
ACRX_DXF_DEFINE_MEMBERS(RvAuditLoosePiece, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        RVAUDITLOOSEPIECE, RvAuditTest|Product Desc: test)
// clang-format on

// A style that lists the objects using it.
class RvAuditStyle : public AcDbObject {
public:
  ACRX_DECLARE_MEMBERS(RvAuditStyle);
  AcDbObjectIdArray users;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* f) const override {
    Acad::ErrorStatus es = AcDbObject::dwgOutFields(f);
    if (es != Acad::eOk) return es;
    f->writeInt32(users.length());
    for (const AcDbObjectId& id : users) f->writeHardPointerId(id);
    return f->filerStatus();
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) override {
    Acad::ErrorStatus es = AcDbObject::dwgInFields(f);
    if (es != Acad::eOk) return es;
    Adesk::Int32 n = 0;
    if (f->readInt32(&n) != Acad::eOk || n < 0) return Acad::eDwgObjectImproperlyRead;
    users.setLogicalLength(0);
    for (Adesk::Int32 i = 0; i < n; ++i) {
      AcDbHardPointerId id;
      if (f->readHardPointerIdOfUser(&id, nullptr) != Acad::eOk) return f->filerStatus();
      users.append(id);
    }
    return f->filerStatus();
  }
};
// clang-format off
ACRX_DXF_DEFINE_MEMBERS(RvAuditStyle, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, RVAUDITSTYLE,
                        RvAuditTest|Product Desc: test)
// clang-format on

struct DrawingAudit : ::testing::Test {
  void SetUp() override {
    RvAuditPiece::rxInit();
    RvAuditLoosePiece::rxInit();
    RvAuditStyle::rxInit();
    acrxBuildClassHierarchy();
  }
  void TearDown() override {
    RvAuditPiece::targetClassName = nullptr;
    for (const char16_t* name : {u"RvAuditPiece", u"RvAuditLoosePiece", u"RvAuditStyle"})
      if (AcRxClass* c = acrxFindClass(name)) deleteAcRxClass(c);
  }

  // A drawing with a style listing the loose piece that uses it and the line of model space, which
  // does not: `lineListed` says whether the line is listed too.
  static std::string looseDrawing(bool lineListed = false) {
    AcDbDatabase db;
    const AcDbObjectId lineId = appendToModelSpace(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 5, 0)));
    AcDbDictionary* nod = nullptr;
    EXPECT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    auto* style = new RvAuditStyle;
    auto* piece = new RvAuditLoosePiece;
    AcDbObjectId styleId, pieceId;
    EXPECT_EQ(nod->setAt(u"STYLE", style, styleId), Acad::eOk);
    EXPECT_EQ(nod->setAt(u"LOOSE", piece, pieceId), Acad::eOk);
    nod->close();
    piece->style = styleId;
    piece->close();
    style->users.append(pieceId);
    if (lineListed) style->users.append(lineId);
    style->close();
    std::vector<Adesk::UInt8> bytes;
    EXPECT_EQ(db.writeToBuffer(bytes), Acad::eOk);
    return std::string(bytes.begin(), bytes.end());
  }

  // A line and a circle in model space, a piece in the named-object dictionary naming the circle, and
  // an xrecord in a dictionary of its own. The handles are those of a new drawing in this order.
  static std::string smallDrawing(uint64_t* circleHandle = nullptr, bool eraseCircle = false) {
    AcDbDatabase db;
    appendToModelSpace(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 5, 0)));
    const AcDbObjectId circleId =
        appendToModelSpace(db, new AcDbCircle(AcGePoint3d(3, 4, 0), AcGeVector3d::kZAxis, 2.5));
    AcDbDictionary* nod = nullptr;
    EXPECT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    auto* piece = new RvAuditPiece;
    piece->place.set(100.5, -20.25, 7.0);
    piece->angle = 0.75;
    piece->target = circleId;
    AcDbObjectId pieceId, folderId, recordId;
    EXPECT_EQ(nod->setAt(u"PIECE", piece, pieceId), Acad::eOk);
    piece->close();
    auto* folder = new AcDbDictionary;
    EXPECT_EQ(nod->setAt(u"AUDIT_FOLDER", folder, folderId), Acad::eOk);
    nod->close();
    auto* record = new AcDbXrecord;
    resbuf* chain = acutBuildList(AcDb::kDxfInt32, 44, AcDb::kDxfText, u"запись", 0);
    record->setFromRbChain(*chain);
    acutRelRb(chain);
    EXPECT_EQ(folder->setAt(u"RECORD", record, recordId), Acad::eOk);
    record->close();
    folder->close();
    if (eraseCircle) {
      AcDbEntity* e = nullptr;
      EXPECT_EQ(acdbOpenObject(e, circleId, AcDb::kForWrite), Acad::eOk);
      EXPECT_EQ(e->erase(), Acad::eOk);
      e->close();
    }
    if (circleHandle) *circleHandle = circleId.handle().value();
    std::vector<Adesk::UInt8> bytes;
    EXPECT_EQ(db.writeToBuffer(bytes), Acad::eOk);
    return std::string(bytes.begin(), bytes.end());
  }

  // A circle and a line in model space, the line owning an extension dictionary and the circle its
  // reactor: the line open for write, or null.
  static AcDbLine* lineWithAReactor(AcDbDatabase& db, AcDbObjectId& circleId) {
    circleId = appendToModelSpace(db, new AcDbCircle(AcGePoint3d(3, 4, 0), AcGeVector3d::kZAxis, 2.5));
    const AcDbObjectId lineId = appendToModelSpace(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 5, 0)));
    AcDbLine* line = nullptr;
    if (acdbOpenObject(line, lineId, AcDb::kForWrite) != Acad::eOk) return nullptr;
    EXPECT_EQ(line->createExtensionDictionary(), Acad::eOk);
    line->addPersistentReactor(circleId);
    return line;
  }

  static std::string picture(AcDbDatabase& db) {
    RvGiDisplayList list;
    EXPECT_EQ(rvgiDrawModelSpace(&db, list), Acad::eOk);
    return rvgiToSvg(list);
  }

  static std::string saved(const AcDbDatabase& db) {
    std::vector<Adesk::UInt8> bytes;
    EXPECT_EQ(db.writeToBuffer(bytes), Acad::eOk);
    return std::string(bytes.begin(), bytes.end());
  }

  // The report's findings as one text, for messages and searches.
  static std::string findingsOf(const AcDbDatabase& db) {
    std::string text;
    for (const std::u16string& line : rvdbOpenReport(&db).lines()) text += rv::toUtf8(line) + "\n";
    return text;
  }

  template <class T>
  static T* openForRead(AcDbDatabase& db, uint64_t handle) {
    AcDbObjectId id;
    if (db.getAcDbObjectId(id, false, AcDbHandle(handle)) != Acad::eOk) return nullptr;
    T* obj = nullptr;
    return acdbOpenObject(obj, id, AcDb::kForRead) == Acad::eOk ? obj : nullptr;
  }

  // The file with the record's item `index` replaced by `bytes`.
  static std::string withItem(const std::string& file, const rvdwg::Record& record, size_t index,
                              const std::string& bytes) {
    const std::vector<rvdwg::Item> items = rvdwg::itemsOf(file, record);
    EXPECT_LT(index, items.size());
    return rvdwg::replaced(file, items[index].at, items[index].end, bytes, &record);
  }

  // A field of the record of the handle as read (-1000 when the record does not open).
  template <class Record, class Value>
  static int64_t fieldOf(AcDbDatabase& db, uint64_t handle, Value (Record::*get)() const) {
    Record* record = openForRead<Record>(db, handle);
    if (record == nullptr) return -1000;
    const int64_t value = (record->*get)();
    record->close();
    return value;
  }

  // The index of the record's first item of the kind at or after `from`.
  static size_t firstItem(const std::string& file, const rvdwg::Record& record, uint8_t kind, size_t from = 0) {
    const std::vector<rvdwg::Item> items = rvdwg::itemsOf(file, record);
    for (size_t i = from; i < items.size(); ++i)
      if (items[i].kind == kind) return i;
    ADD_FAILURE() << "no item of kind " << int(kind);
    return 0;
  }
};

// The item of the object's own owner: the second of its base fields, after their version.
constexpr size_t kOwnerItem = 1;

TEST_F(DrawingAudit, CheckedReadsRefuseWhatCannotBeAMeasureFromAFileOnly) {
  struct Case {
    double value;
    bool measure, finite;
  } cases[] = {
      {0.0, true, true},         {1e15, true, true},         {-1e15, true, true},  {1.0000001e15, false, true},
      {-1e20, true, true},       {1e20, false, true},        {1e300, false, true}, {kAuditNaN, false, false},
      {kAuditInf, false, false}, {-kAuditInf, false, false},
  };
  for (const Case& c : cases) {
    AcDbBinaryDwgFiler out;
    out.writeDouble(c.value);
    out.writePoint2d(AcGePoint2d(1.0, c.value));
    out.writeDouble(c.value);
    out.writeDouble(c.value);
    out.writeInt32(7);
    AcDbBinaryDwgFiler in(out.data(), out.size(), AcDb::kFileFiler);
    double read = 12.0;
    AcGePoint2d point(3, 4);
    EXPECT_EQ(in.readMeasure(&read), c.measure ? Acad::eOk : Acad::eInvalidInput) << c.value;
    EXPECT_EQ(read, c.measure ? c.value : 12.0) << c.value;
    if (!c.measure) {
      // The refusal sticks as any failed read does.
      Adesk::Int32 n = 0;
      EXPECT_EQ(in.readInt32(&n), Acad::eInvalidInput);
      EXPECT_EQ(in.filerStatus(), Acad::eInvalidInput);
      continue;
    }
    EXPECT_EQ(in.readMeasure(&point), Acad::eOk);
    EXPECT_EQ(in.readFinite(&read), Acad::eOk);
    EXPECT_EQ(in.checkMeasure(read), Acad::eOk);
  }
  for (const Case& c : cases) {
    AcDbBinaryDwgFiler out;
    out.writePoint3d(AcGePoint3d(c.value, 0, 0));
    out.writeDouble(c.value);
    out.writeDouble(c.value);
    AcDbBinaryDwgFiler in(out.data(), out.size(), AcDb::kFileFiler);
    AcGePoint3d point;
    EXPECT_EQ(in.readMeasure(&point), c.measure ? Acad::eOk : Acad::eInvalidInput) << c.value;
    in.resetFilerStatus();
    double read = 0.0;
    EXPECT_EQ(in.readFinite(&read), c.finite ? Acad::eOk : Acad::eInvalidInput) << c.value;
    in.resetFilerStatus();
    // A field that gives a value a meaning of its own checks it itself.
    EXPECT_EQ(in.readDouble(&read), Acad::eOk);
    EXPECT_EQ(in.checkValue(std::fabs(read) == 1e20 || rvdbIsMeasure(read)),
              c.measure || std::fabs(c.value) == 1e20 ? Acad::eOk : Acad::eInvalidInput)
        << c.value;
    // Copies within the session pass every value: it was checked when it came from a file.
    AcDbBinaryDwgFiler copy(out.data(), out.size(), AcDb::kCopyFiler);
    EXPECT_EQ(copy.readMeasure(&point), Acad::eOk);
    EXPECT_EQ(copy.readFinite(&read), Acad::eOk);
    EXPECT_EQ(copy.checkMeasure(c.value), Acad::eOk);
    EXPECT_EQ(copy.checkValue(false), Acad::eOk);
  }
}

TEST_F(DrawingAudit, ACleanDrawingOpensWithoutReportAndSavesTheSameBytes) {
  const std::string file = smallDrawing();
  AcDbDatabase db(false, true);
  ASSERT_EQ(rvdwg::loadDrawing(db, file), Acad::eOk);
  EXPECT_TRUE(rvdbOpenReport(&db).empty()) << findingsOf(db);
  EXPECT_TRUE(rvdbOpenReport(&db).lines().empty());
  EXPECT_EQ(saved(db), file);
  // A drawing made here was read from nothing: its report is empty too.
  AcDbDatabase made;
  EXPECT_TRUE(rvdbOpenReport(&made).empty());
}

// The audit learns what a line names from what its reader read: its extension dictionary, which the
// line owns, and its reactor. A clean drawing opens without a finding and saves the same bytes; a
// reactor's handle that names nothing is found and set to null; an owner damaged in the file is found
// as one the line names.
TEST_F(DrawingAudit, WhatALineReadNamesIsCheckedAsWhatItFiles) {
  std::string file;
  uint64_t dictionary = 0;
  {
    AcDbDatabase db;
    AcDbObjectId circleId;
    AcDbLine* line = lineWithAReactor(db, circleId);
    ASSERT_NE(line, nullptr);
    dictionary = line->extensionDictionary().handle().value();
    line->close();
    file = saved(db);
  }
  const rvdwg::Layout layout = rvdwg::layoutOf(file);
  const rvdwg::Record& line = *layout.firstOf(u"AcDbLine");
  {
    AcDbDatabase db(false, true);
    ASSERT_EQ(rvdwg::loadDrawing(db, file), Acad::eOk);
    EXPECT_TRUE(rvdbOpenReport(&db).empty()) << findingsOf(db);
    EXPECT_EQ(saved(db), file);
  }
  const std::string lineText = "object " + auditHex(line.handle) + " (AcDbLine)";
  // The base fields: version, owner, extension dictionary, the count of reactors, the reactor.
  const size_t reactor = firstItem(file, line, rvdwg::kSoftPointer, kOwnerItem + 1);
  const struct {
    size_t item;
    uint64_t handle;
    std::string finding;
  } cases[] = {
      {reactor, kNoSuchHandle, lineText + " names 1B3, which the drawing does not hold; set to null"},
      {kOwnerItem, dictionary,
       lineText + " names the owner object " + auditHex(dictionary) + " (AcDbDictionary), which cannot own it"},
  };
  for (const auto& c : cases) {
    AcDbDatabase db(false, true);
    ASSERT_EQ(rvdwg::loadDrawing(db, withItem(file, line, c.item, rvdwg::unsignedItem(rvdwg::kSoftPointer, c.handle))),
              Acad::eDwgObjectImproperlyRead);
    const std::string report = findingsOf(db);
    EXPECT_NE(report.find(c.finding), std::string::npos) << report;
    // The dictionary the line owns is held by it, whatever else is damaged.
    EXPECT_EQ(report.find("(AcDbDictionary) names the owner"), std::string::npos) << report;
  }
}

// The damage sweep turns the ids of objects to another class but for the fields that keep an object of
// any class (rvdwg::keepsAnyClass): a persistent reactor and an id of an xrecord's data, which the audit
// rightly takes at a layer without a report. The owner, the extension dictionary and a field of one
// class (the piece's target) are turned, and the audit reports each; of these only the piece's reader
// notes a kind for its field (rvdwg::fieldNotesAKind), by which the sweep tells the other silent ones.
TEST_F(DrawingAudit, TheSweepLeavesTheIdsOfFieldsOfAnyClassAlone) {
  std::string file;
  {
    AcDbDatabase db;
    AcDbObjectId circleId;
    AcDbLine* line = lineWithAReactor(db, circleId);
    ASSERT_NE(line, nullptr);
    line->close();
    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    auto* piece = new RvAuditPiece;
    piece->target = circleId;
    AcDbObjectId pieceId, recordId;
    EXPECT_EQ(nod->setAt(u"PIECE", piece, pieceId), Acad::eOk);
    piece->close();
    auto* record = new AcDbXrecord;
    ads_name circle;
    ASSERT_EQ(acdbGetAdsName(circle, circleId), Acad::eOk);
    resbuf* chain = acutBuildList(AcDb::kDxfInt32, 44, AcDb::kDxfSoftPointerId, circle, 0);
    record->setFromRbChain(*chain);
    acutRelRb(chain);
    EXPECT_EQ(nod->setAt(u"RECORD", record, recordId), Acad::eOk);
    record->close();
    nod->close();
    file = saved(db);
  }
  const rvdwg::Layout layout = rvdwg::layoutOf(file);
  ASSERT_TRUE(layout.ok);
  // The base fields: version, owner, extension dictionary, the count of reactors, the reactors.
  const size_t extensionDictionary = 2, firstReactor = 4;
  const rvdwg::Record& record = *layout.firstOf(u"AcDbXrecord");
  const std::vector<rvdwg::Item> recordItems = rvdwg::itemsOf(file, record);
  const size_t recordData = firstItem(file, record, rvdwg::kSoftPointer, firstReactor);
  const rvdwg::Record& piece = *layout.firstOf(u"RvAuditPiece");
  const struct {
    const char* className;
    size_t item;
    bool anyClass;
  } cases[] = {
      {"AcDbLine", firstReactor, true},   {"AcDbXrecord", recordData, true},
      {"AcDbLine", kOwnerItem, false},    {"AcDbLine", extensionDictionary, false},
      {"AcDbXrecord", kOwnerItem, false}, {"RvAuditPiece", firstItem(file, piece, rvdwg::kHardPointer), false},
  };
  AcDbDatabase clean(false, true);
  ASSERT_EQ(rvdwg::loadDrawing(clean, file), Acad::eOk);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.className) + " item " + std::to_string(c.item));
    const rvdwg::Record& object = *rvdwg::recordOfClass(layout, c.className, 0);
    const std::vector<rvdwg::Item> items = rvdwg::itemsOf(file, object);
    EXPECT_EQ(rvdwg::keepsAnyClass(c.className, items, c.item), c.anyClass);
    // The reader notes a kind for the piece's target only; the owner and the extension dictionary are
    // checked by whom they name, not by a kind.
    const size_t idOrdinal = size_t(std::count_if(items.begin(), items.begin() + std::ptrdiff_t(c.item),
                                                  [](const rvdwg::Item& it) { return it.isId(); }));
    EXPECT_EQ(rvdwg::fieldNotesAKind(&clean, object.handle, idOrdinal), std::string(c.className) == "RvAuditPiece");
    AcDbDatabase db(false, true);
    const std::string line =
        std::string("id ") + c.className + " 0 " + std::to_string(c.item) + " AcDbLayerTableRecord";
    const std::string damaged = rvdwg::damagedBySweepLine(file, layout, line);
    ASSERT_FALSE(damaged.empty());
    EXPECT_EQ(rvdwg::loadDrawing(db, damaged), c.anyClass ? Acad::eOk : Acad::eDwgObjectImproperlyRead);
    EXPECT_EQ(rvdbOpenReport(&db).empty(), c.anyClass) << findingsOf(db);
  }
  // The reactors' count is read from the file: the item after the only reactor is no reactor.
  const std::vector<rvdwg::Item> lineItems = rvdwg::itemsOf(file, *layout.firstOf(u"AcDbLine"));
  ASSERT_EQ(lineItems[firstReactor - 1].integer(), 1);
  for (size_t i = firstReactor + 1; i < lineItems.size(); ++i)
    EXPECT_FALSE(rvdwg::keepsAnyClass("AcDbLine", lineItems, i)) << i;
  EXPECT_EQ(recordItems[recordData].number, layout.firstOf(u"AcDbCircle")->handle);
}

TEST_F(DrawingAudit, AReferenceToAnObjectThatIsNotSavedIsSavedAsNull) {
  uint64_t circle = 0;
  const std::string file = smallDrawing(&circle, true);
  AcDbDatabase db(false, true);
  ASSERT_EQ(rvdwg::loadDrawing(db, file), Acad::eOk);
  EXPECT_TRUE(rvdbOpenReport(&db).empty()) << findingsOf(db);
  const rvdwg::Layout layout = rvdwg::layoutOf(file);
  ASSERT_TRUE(layout.ok);
  EXPECT_EQ(layout.ofHandle(circle), nullptr);
  RvAuditPiece* piece = openForRead<RvAuditPiece>(db, layout.firstOf(u"RvAuditPiece")->handle);
  ASSERT_NE(piece, nullptr);
  EXPECT_TRUE(piece->target.isNull());
  piece->close();
}

// An owner that does not exist, or cannot own the object: the block that holds it becomes its owner
// again, and the drawing shows what it showed.
TEST_F(DrawingAudit, AnOwnerMissingOrOfTheWrongKindIsSetToTheBlockThatHoldsIt) {
  const std::string file = smallDrawing();
  const rvdwg::Layout layout = rvdwg::layoutOf(file);
  ASSERT_TRUE(layout.ok);
  const rvdwg::Record& circle = *layout.firstOf(u"AcDbCircle");
  const uint64_t linetypeRecord = layout.firstOf(u"AcDbLinetypeTableRecord")->handle;
  AcDbDatabase clean(false, true);
  ASSERT_EQ(rvdwg::loadDrawing(clean, file), Acad::eOk);
  const std::string cleanPicture = picture(clean);
  const struct {
    uint64_t owner;
    const char* why;
  } cases[] = {{kNoSuchHandle, "names the owner 1B3, which the drawing does not hold"},
               {linetypeRecord, "(AcDbLinetypeTableRecord), which cannot own it"}};
  for (const auto& c : cases) {
    AcDbDatabase db(false, true);
    ASSERT_EQ(
        rvdwg::loadDrawing(db, withItem(file, circle, kOwnerItem, rvdwg::unsignedItem(rvdwg::kSoftPointer, c.owner))),
        Acad::eDwgObjectImproperlyRead);
    const std::string report = findingsOf(db);
    EXPECT_NE(report.find("audit: object " + auditHex(circle.handle) + " (AcDbCircle) "), std::string::npos) << report;
    EXPECT_NE(report.find(c.why), std::string::npos) << report;
    EXPECT_NE(report.find("owner set to object B (AcDbBlockTableRecord), which holds it"), std::string::npos) << report;
    EXPECT_EQ(rvdbOpenReport(&db).findings.size(), 1u) << report;
    AcDbCircle* read = openForRead<AcDbCircle>(db, circle.handle);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->ownerId(), db.modelSpaceId());
    read->close();
    EXPECT_EQ(picture(db), cleanPicture);
  }
}

// A reference to a handle the drawing does not hold, or to an object of another kind than its field
// keeps, is set to null; the object is kept with its other fields.
TEST_F(DrawingAudit, AReferenceToNothingOrToAnotherKindIsSetToNull) {
  const std::string file = smallDrawing();
  const rvdwg::Layout layout = rvdwg::layoutOf(file);
  const rvdwg::Record& piece = *layout.firstOf(u"RvAuditPiece");
  const uint64_t linetypeRecord = layout.firstOf(u"AcDbLinetypeTableRecord")->handle;
  const size_t target = firstItem(file, piece, rvdwg::kHardPointer);
  const struct {
    uint64_t handle;
    std::string finding;
  } cases[] = {
      {kNoSuchHandle, "(RvAuditPiece) names 1B3, which the drawing does not hold; set to null"},
      {linetypeRecord, "(RvAuditPiece) names object " + auditHex(linetypeRecord) +
                           " (AcDbLinetypeTableRecord) where it keeps objects of the class AcDbEntity; set to null"},
  };
  for (const auto& c : cases) {
    AcDbDatabase db(false, true);
    ASSERT_EQ(rvdwg::loadDrawing(db, withItem(file, piece, target, rvdwg::unsignedItem(rvdwg::kHardPointer, c.handle))),
              Acad::eDwgObjectImproperlyRead);
    const std::string report = findingsOf(db);
    EXPECT_NE(report.find(c.finding), std::string::npos) << report;
    RvAuditPiece* read = openForRead<RvAuditPiece>(db, piece.handle);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->target.isNull());
    EXPECT_EQ(read->place, AcGePoint3d(100.5, -20.25, 7.0));
    EXPECT_EQ(read->angle, 0.75);
    read->close();
  }
}

// A field that keeps objects of a class known by its registered name: a reference to an object of
// another class is set to null as any other; while no class of the name is registered, the reference
// is kept as read, unchecked, and nothing is reported.
TEST_F(DrawingAudit, AReferenceReadAsOfAClassNamedIsCheckedWhileTheClassIsRegistered) {
  const std::string file = smallDrawing();
  const rvdwg::Layout layout = rvdwg::layoutOf(file);
  const rvdwg::Record& piece = *layout.firstOf(u"RvAuditPiece");
  const uint64_t line = layout.firstOf(u"AcDbLine")->handle;
  const size_t target = firstItem(file, piece, rvdwg::kHardPointer);
  const std::string atLine = withItem(file, piece, target, rvdwg::unsignedItem(rvdwg::kHardPointer, line));
  const struct {
    const char16_t* className;
    bool reported;
  } cases[] = {{u"AcDbCircle", true}, {u"RvAuditClassNotLoaded", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(rv::toUtf8(c.className));
    RvAuditPiece::targetClassName = c.className;
    AcDbDatabase db(false, true);
    ASSERT_EQ(rvdwg::loadDrawing(db, atLine), c.reported ? Acad::eDwgObjectImproperlyRead : Acad::eOk);
    const std::string report = findingsOf(db);
    const std::string finding = "(RvAuditPiece) names object " + auditHex(line) +
                                " (AcDbLine) where it keeps objects of the class AcDbCircle; set to null";
    EXPECT_EQ(report.find(finding) != std::string::npos, c.reported) << report;
    RvAuditPiece* read = openForRead<RvAuditPiece>(db, piece.handle);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->target.isNull(), c.reported);
    if (!c.reported) { EXPECT_EQ(read->target.handle().value(), line); }
    read->close();
  }
}

// A dictionary whose entry names nothing loses the entry; the object it held, which still names the
// dictionary as its owner (which no longer holds it), is kept and listed as reached from no root.
TEST_F(DrawingAudit, AnObjectNothingReachesIsListedAndKept) {
  const std::string file = smallDrawing();
  const rvdwg::Layout layout = rvdwg::layoutOf(file);
  const rvdwg::Record* folder = nullptr;
  for (const rvdwg::Record& r : layout.records)
    if (layout.classes[r.classIndex].name.text == u"AcDbDictionary" && r.handle != layout.roots[9]) folder = &r;
  ASSERT_NE(folder, nullptr);
  const uint64_t record = layout.firstOf(u"AcDbXrecord")->handle;
  const size_t entry = firstItem(file, *folder, rvdwg::kSoftOwnership);
  AcDbDatabase db(false, true);
  ASSERT_EQ(
      rvdwg::loadDrawing(db, withItem(file, *folder, entry, rvdwg::unsignedItem(rvdwg::kSoftOwnership, kNoSuchHandle))),
      Acad::eDwgObjectImproperlyRead);
  const std::string report = findingsOf(db);
  const std::string recordText = "object " + auditHex(record) + " (AcDbXrecord)";
  EXPECT_NE(report.find("(AcDbDictionary) names 1B3, which the drawing does not hold; set to null"), std::string::npos)
      << report;
  EXPECT_NE(report.find(recordText + " is reached from no root of the drawing; kept"), std::string::npos) << report;
  EXPECT_EQ(db.objectIds().length(), int(layout.records.size()));
  AcDbXrecord* kept = openForRead<AcDbXrecord>(db, record);
  ASSERT_NE(kept, nullptr);
  kept->close();
}

// A handle step changed shifts the handles of every later object: the references no longer fit, and
// the report says so; every object is kept.
TEST_F(DrawingAudit, AChangedHandleStepIsReportedAndEveryObjectKept) {
  const std::string file = smallDrawing();
  const rvdwg::Layout layout = rvdwg::layoutOf(file);
  const rvdwg::Record& circle = *layout.firstOf(u"AcDbCircle");
  AcDbDatabase db(false, true);
  ASSERT_EQ(rvdwg::loadDrawing(db, rvdwg::replaced(file, circle.stepAt, circle.stepEnd, rvdwg::numberBytes(2))),
            Acad::eDwgObjectImproperlyRead);
  const std::string report = findingsOf(db);
  EXPECT_NE(report.find("which the drawing does not hold; set to null"), std::string::npos) << report;
  EXPECT_NE(report.find("which does not hold it"), std::string::npos) << report;
  EXPECT_EQ(db.objectIds().length(), int(layout.records.size()));
}

// The class table entry's name changed: its DXF name and parents name the loaded class, which reads
// the objects; the drawing is the same.
TEST_F(DrawingAudit, AClassTableEntryWithADamagedNameIsReadByItsDxfName) {
  const std::string file = smallDrawing();
  const rvdwg::Layout layout = rvdwg::layoutOf(file);
  const rvdwg::Item* name = nullptr;
  for (const rvdwg::ClassEntry& c : layout.classes)
    if (c.name.text == u"RvAuditPiece") name = &c.name;
  ASSERT_NE(name, nullptr);
  AcDbDatabase db(false, true);
  ASSERT_EQ(rvdwg::loadDrawing(db, rvdwg::replaced(file, name->end - 2, name->end, std::string("f\0", 2))),
            Acad::eDwgObjectImproperlyRead);
  EXPECT_EQ(findingsOf(db),
            "audit: the class table names the class RvAuditPiecf, which is not loaded; its DXF name RVAUDITPIECE and "
            "its parents are those of RvAuditPiece: its objects are read as RvAuditPiece\n");
  RvAuditPiece* read = openForRead<RvAuditPiece>(db, layout.firstOf(u"RvAuditPiece")->handle);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->place, AcGePoint3d(100.5, -20.25, 7.0));
  EXPECT_EQ(read->angle, 0.75);
  read->close();
  EXPECT_EQ(saved(db), file);
}

// Without the module of a class its objects are proxies: reported, but the drawing is not damaged.
TEST_F(DrawingAudit, AnObjectOfAClassNotLoadedIsAProxyOfAnUndamagedDrawing) {
  const std::string file = smallDrawing();
  deleteAcRxClass(acrxFindClass(u"RvAuditPiece"));
  AcDbDatabase db(false, true);
  ASSERT_EQ(rvdwg::loadDrawing(db, file), Acad::eOk);
  const RvDbOpenReport& report = rvdbOpenReport(&db);
  EXPECT_FALSE(report.damaged());
  ASSERT_EQ(report.proxies.size(), 1u);
  EXPECT_EQ(report.proxies[0].reason, RvDbProxyReason::kUnknownClass);
  EXPECT_EQ(findingsOf(db), "proxy: 1 RvAuditPiece kept as a proxy: no loaded module defines the class\n");
  EXPECT_EQ(saved(db), file);
}

// A value no measure can have: the reader refuses the object, which is kept as a proxy with its data;
// the rest of the drawing opens.
TEST_F(DrawingAudit, AnObjectItsReaderRefusesIsKeptAsAProxyAndSavedAsItCame) {
  const std::string file = smallDrawing();
  const rvdwg::Layout layout = rvdwg::layoutOf(file);
  const struct {
    const char16_t* className;
    uint8_t kind;
    double value;
  } cases[] = {{u"RvAuditPiece", rvdwg::kPoint3d, kAuditNaN},
               {u"RvAuditPiece", rvdwg::kDouble, kAuditInf},
               {u"AcDbLine", rvdwg::kPoint3d, 1e300},
               {u"AcDbCircle", rvdwg::kPoint3d, -kAuditInf}};
  for (const auto& c : cases) {
    const rvdwg::Record& record = *layout.firstOf(c.className);
    // The first item of the kind whose first coordinate is filed (not left out as zero).
    rvdwg::Item item;
    for (const rvdwg::Item& candidate : rvdwg::itemsOf(file, record))
      if (candidate.kind == c.kind && !(candidate.form & 1) && item.end == 0) item = candidate;
    ASSERT_NE(item.end, 0u);
    const std::string damaged =
        rvdwg::replaced(file, item.payload, item.payload + 8, rvdwg::doubleBytes(c.value), &record);
    AcDbDatabase db(false, true);
    ASSERT_EQ(rvdwg::loadDrawing(db, damaged), Acad::eDwgObjectImproperlyRead);
    const RvDbOpenReport& report = rvdbOpenReport(&db);
    ASSERT_EQ(report.proxies.size(), 1u);
    EXPECT_EQ(report.proxies[0].className, c.className);
    EXPECT_EQ(report.proxies[0].reason, RvDbProxyReason::kUnreadable);
    EXPECT_EQ(report.proxies[0].status, Acad::eInvalidInput);
    EXPECT_EQ(findingsOf(db), "proxy: 1 " + rv::toUtf8(c.className) +
                                  " kept as a proxy: the class's reader refused the data (eInvalidInput)\n");
    EXPECT_EQ(saved(db), damaged);
    AcDbObject* proxy = openForRead<AcDbObject>(db, record.handle);
    ASSERT_NE(proxy, nullptr);
    EXPECT_TRUE(proxy->isAProxy());
    proxy->close();
  }
}

// An entity's layer and the current layer must be layers: another record there is set to layer "0".
TEST_F(DrawingAudit, ALayerThatIsNoLayerIsSetToLayerZero) {
  const std::string file = smallDrawing();
  const rvdwg::Layout layout = rvdwg::layoutOf(file);
  const uint64_t linetypeRecord = layout.firstOf(u"AcDbLinetypeTableRecord")->handle;
  const rvdwg::Record& circle = *layout.firstOf(u"AcDbCircle");
  // The entity's layer is the first hard pointer of its fields; the current layer the header's first.
  std::string damaged = withItem(file, circle, firstItem(file, circle, rvdwg::kHardPointer),
                                 rvdwg::unsignedItem(rvdwg::kHardPointer, linetypeRecord));
  const rvdwg::Layout again = rvdwg::layoutOf(damaged);
  const rvdwg::Item& clayer = again.header[1];
  ASSERT_EQ(clayer.kind, rvdwg::kHardPointer);
  damaged = rvdwg::replaced(damaged, clayer.at, clayer.end, rvdwg::unsignedItem(rvdwg::kHardPointer, linetypeRecord));
  AcDbDatabase db(false, true);
  ASSERT_EQ(rvdwg::loadDrawing(db, damaged), Acad::eDwgObjectImproperlyRead);
  const std::string report = findingsOf(db);
  EXPECT_NE(
      report.find("the current layer names " + auditHex(linetypeRecord) + ", which is no record of its kind; set to "),
      std::string::npos)
      << report;
  EXPECT_NE(report.find("(AcDbCircle) is on object"), std::string::npos) << report;
  EXPECT_NE(report.find("which is no layer; set to layer \"0\""), std::string::npos) << report;
  EXPECT_EQ(db.clayer(), db.layerZero());
  AcDbCircle* read = openForRead<AcDbCircle>(db, circle.handle);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->layerId(), db.layerZero());
  read->close();
}

// A module's drawing-load step that makes again an object the drawing holds (the same class and
// fields) is named in the report; one that makes something new, or a step in a drawing not read
// from a file, is not.
TEST_F(DrawingAudit, ALoadStepThatMakesStoredObjectsAgainIsNamed) {
  auto addRecord = [](AcDbDatabase& db, const ACHAR* key, Adesk::Int32 number) {
    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbXrecord;
    resbuf* chain = acutBuildList(AcDb::kDxfInt32, number, AcDb::kDxfText, u"запись", 0);
    record->setFromRbChain(*chain);
    acutRelRb(chain);
    AcDbObjectId id;
    ASSERT_EQ(nod->setAt(key, record, id), Acad::eOk);
    record->close();
    nod->close();
  };
  AcDbDatabase db(false, true);
  ASSERT_EQ(rvdwg::loadDrawing(db, smallDrawing()), Acad::eOk);
  rvdbLoadStepBegin(&db);
  addRecord(db, u"SOMETHING_NEW", 45);
  rvdbLoadStepEnd(&db, u"/modules/RvFirst21.dbx");
  EXPECT_TRUE(rvdbOpenReport(&db).empty()) << findingsOf(db);
  rvdbLoadStepBegin(&db);
  addRecord(db, u"RECORD_AGAIN", 44);
  rvdbLoadStepEnd(&db, u"/modules/RvSecond21.dbx");
  EXPECT_TRUE(rvdbOpenReport(&db).damaged());
  EXPECT_EQ(findingsOf(db),
            "load: RvSecond21.dbx made 1 default object again that the drawing holds (1 AcDbXrecord): "
            "the stored ones were not found\n");
  AcDbDatabase made;
  rvdbLoadStepBegin(&made);
  addRecord(made, u"RECORD", 44);
  addRecord(made, u"RECORD_AGAIN", 44);
  rvdbLoadStepEnd(&made, u"RvSecond21.dbx");
  EXPECT_TRUE(rvdbOpenReport(&made).empty());
}

// A default that a load step makes again beside its stored one, whose name or key a damaged file
// changed by one character, is named as well: the fields differ in that name and in the times they
// were made. What the step makes beside stored objects under names of its own, and a branch of its own,
// is not.
TEST_F(DrawingAudit, ADefaultMadeAgainBesideItsDamagedNameIsNamed) {
  const auto record = [](Adesk::Int32 stamp, const ACHAR* name) {
    auto* made = new AcDbXrecord;
    resbuf* chain = name != nullptr ? acutBuildList(AcDb::kDxfInt32, stamp, AcDb::kDxfText, name, 0)
                                    : acutBuildList(AcDb::kDxfInt32, stamp, 0);
    made->setFromRbChain(*chain);
    acutRelRb(chain);
    return made;
  };
  const auto file = [&](AcDbObjectId folderId, const ACHAR* key, AcDbObject* object) {
    AcDbDictionary* folder = nullptr;
    ASSERT_EQ(acdbOpenObject(folder, folderId, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    ASSERT_EQ(folder->setAt(key, object, id), Acad::eOk);
    object->close();
    folder->close();
  };
  // A new folder of the named-object dictionary.
  const auto newFolder = [](AcDbDatabase& db, const ACHAR* key) {
    AcDbObjectId folderId;
    AcDbDictionary* nod = nullptr;
    EXPECT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    if (nod == nullptr) return folderId;
    auto* folder = new AcDbDictionary;
    EXPECT_EQ(nod->setAt(key, folder, folderId), Acad::eOk);
    folder->close();
    nod->close();
    return folderId;
  };
  // The stored defaults as a damaged file gives them: the key "Command" read as "Xommand", a style's
  // name "Стандартный" read as "Xтандартный".
  std::string stored;
  {
    AcDbDatabase made;
    const AcDbObjectId folderId = newFolder(made, u"DEFAULTS");
    file(folderId, u"Xommand", record(7, u"RVDEMOLAST"));
    file(folderId, u"STYLE", record(1000, u"Xтандартный"));
    stored = saved(made);
  }
  const struct {
    const char* what;
    const ACHAR* key;
    Adesk::Int32 stamp;
    const ACHAR* name;
    bool named;
  } cases[] = {
      {"the record under the key made again", u"Command", 0, nullptr, true},
      {"the style under its name made again", u"STYLE (1)", 2000, u"Стандартный", true},
      {"a record of its own", u"OTHER", 3000, u"Другой", false},
      {"a record under a longer key", u"Commands", 0, nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbDatabase db(false, true);
    ASSERT_EQ(rvdwg::loadDrawing(db, stored), Acad::eOk);
    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForRead), Acad::eOk);
    AcDbObjectId folderId;
    ASSERT_EQ(nod->getAt(u"DEFAULTS", folderId), Acad::eOk);
    nod->close();
    rvdbLoadStepBegin(&db);
    file(folderId, c.key, record(c.stamp, c.name));
    rvdbLoadStepEnd(&db, u"/modules/RvCore21.arx");
    EXPECT_EQ(rvdbOpenReport(&db).damaged(), c.named) << findingsOf(db);
    if (c.named) {
      EXPECT_EQ(findingsOf(db),
                "load: RvCore21.arx made 1 default object again that the drawing holds (1 AcDbXrecord): "
                "the stored ones were not found\n");
    }
  }
  // A branch of the step's own beside the stored one: a new folder holding a record "Command".
  AcDbDatabase db(false, true);
  ASSERT_EQ(rvdwg::loadDrawing(db, stored), Acad::eOk);
  rvdbLoadStepBegin(&db);
  file(newFolder(db, u"MORE_DEFAULTS"), u"Command", record(0, nullptr));
  rvdbLoadStepEnd(&db, u"/modules/RvCore21.arx");
  EXPECT_TRUE(rvdbOpenReport(&db).empty()) << findingsOf(db);
}

// Every single-byte change of the small drawing: refused, opened with a report, or the same drawing.
TEST_F(DrawingAudit, EveryByteChangedIsRefusedOrReportedOrChangesAValueOnly) {
  const std::string file = smallDrawing();
  const rvdwg::ChangeOutcomes outcomes = rvdwg::expectNoSilentChange(
      file, 5, rvdwg::kPrefixLength, [](AcDbDatabase& db, RvGiDisplayList& list) { rvgiDrawModelSpace(&db, list); });
  EXPECT_GT(outcomes.refused, 0u);
  EXPECT_GT(outcomes.reported, 0u);
  EXPECT_GT(outcomes.unchanged, 0u);
}

// Every real a reader reads from a drawing file (a double, any coordinate of a point, vector or scale)
// that is not finite refuses its object, also when the reader lets the refused read pass: the object is
// kept as a proxy with its data and the drawing saves as it came.
TEST_F(DrawingAudit, ARealThatIsNoNumberRefusesItsObjectWhateverItsReaderAnswers) {
  const std::string file = looseDrawing();
  const rvdwg::Layout layout = rvdwg::layoutOf(file);
  const rvdwg::Record& piece = *layout.firstOf(u"RvAuditLoosePiece");
  const std::vector<rvdwg::Item> items = rvdwg::itemsOf(file, piece);
  size_t tried = 0;
  for (const rvdwg::Item& item : items) {
    for (int c = 0; c < rvdwg::realCount(item); ++c) {
      for (const double bad : {kAuditNaN, kAuditInf, -kAuditInf}) {
        const std::string damaged = rvdwg::withReal(file, item, c, bad, &piece);
        AcDbDatabase db(false, true);
        ASSERT_EQ(rvdwg::loadDrawing(db, damaged), Acad::eDwgObjectImproperlyRead) << item.at << " " << c;
        EXPECT_EQ(findingsOf(db),
                  "proxy: 1 RvAuditLoosePiece kept as a proxy: the class's reader refused the data "
                  "(eInvalidInput)\n")
            << item.at << " " << c;
        EXPECT_EQ(saved(db), damaged);
        ++tried;
      }
    }
  }
  // The length, the point, the vector, the scale and the slope tag.
  EXPECT_EQ(tried, 3u * (1 + 3 + 3 + 3 + 1));
}

// A real beyond any measure that a reader takes is reported by the audit, the object kept as read;
// the markers of no value and of a value not computed, and a marker its reader means, are not: another
// large value in the marker's field is.
TEST_F(DrawingAudit, ARealBeyondAnyMeasureIsReportedAndKept) {
  const std::string file = looseDrawing();
  const rvdwg::Layout layout = rvdwg::layoutOf(file);
  const rvdwg::Record& piece = *layout.firstOf(u"RvAuditLoosePiece");
  const std::vector<rvdwg::Item> items = rvdwg::itemsOf(file, piece);
  // The items after the base fields: length, place, direction, scale, slope tag.
  size_t first = 0;
  while (first < items.size() && rvdwg::realCount(items[first]) == 0) ++first;
  ASSERT_LE(first + 5, items.size());
  const rvdwg::Item& length = items[first];
  const rvdwg::Item& place = items[first + 1];
  const rvdwg::Item& slopeTag = items[first + 4];
  const struct {
    const rvdwg::Item* item;
    int coordinate;
    double value;
    const char* finding;  // empty: none
  } cases[] = {
      {&place, 0, 4.9e21, "(RvAuditLoosePiece) holds 1 real beyond any measure of a drawing (the first 4.9e+21); kept"},
      {&length, 0, -1e300,
       "(RvAuditLoosePiece) holds 1 real beyond any measure of a drawing (the first -1e+300); kept"},
      {&place, 2, 1.000001e15, "(the first 1e+15); kept"},
      {&length, 0, kRvDbNoValue, ""},
      {&length, 0, kRvDbNotComputed, ""},
      {&place, 1, 1e15, ""},
      {&slopeTag, 0, -1e200, ""},
      {&slopeTag, 0, 1e300, "(the first 1e+300); kept"},
  };
  for (const auto& c : cases) {
    AcDbDatabase db(false, true);
    const std::string damaged = rvdwg::withReal(file, *c.item, c.coordinate, c.value, &piece);
    const Acad::ErrorStatus es = rvdwg::loadDrawing(db, damaged);
    const std::string report = findingsOf(db);
    if (*c.finding == '\0') {
      EXPECT_EQ(es, Acad::eOk) << c.value;
      EXPECT_EQ(report, "") << c.value;
    } else {
      EXPECT_EQ(es, Acad::eDwgObjectImproperlyRead) << c.value;
      EXPECT_NE(report.find(c.finding), std::string::npos) << c.value << "\n" << report;
    }
    RvAuditLoosePiece* read = openForRead<RvAuditLoosePiece>(db, piece.handle);
    ASSERT_NE(read, nullptr) << c.value;
    const double got = c.item == &length     ? read->length
                       : c.item == &slopeTag ? read->slopeTag
                                             : read->place[c.coordinate];
    EXPECT_EQ(got, c.value);
    read->close();
  }
}

// Filers of the session pass every real (it was checked when it was read); a drawing file's reader
// refuses one that is no number and leaves the value as it was.
TEST_F(DrawingAudit, OnlyADrawingFilesReaderRefusesRealsThatAreNoNumbers) {
  AcDbBinaryDwgFiler out(AcDb::kFileFiler);
  out.writeDouble(kAuditNaN);
  out.writePoint2d(AcGePoint2d(1.0, kAuditInf));
  out.writeDouble(2.5);
  for (const AcDb::FilerType type : {AcDb::kFileFiler, AcDb::kCopyFiler, AcDb::kUndoFiler}) {
    AcDbBinaryDwgFiler in(out.data(), out.size(), type);
    double value = 7.0;
    AcGePoint2d point(3.0, 4.0);
    EXPECT_EQ(in.readDouble(&value), Acad::eOk);
    EXPECT_TRUE(std::isnan(value));
    EXPECT_EQ(in.readPoint2d(&point), Acad::eOk);
    EXPECT_TRUE(std::isinf(point.y));
  }
  AcDbBinaryDwgFiler in(out.data(), out.size(), AcDb::kFileFiler);
  AcDbDwgFiler::ReadNotes notes;
  in.setReadNotes(&notes);
  double value = 7.0;
  AcGePoint2d point(3.0, 4.0);
  EXPECT_EQ(in.readDouble(&value), Acad::eInvalidInput);
  EXPECT_EQ(value, 7.0);
  EXPECT_TRUE(notes.refusedReal);
  // The refusal sticks as a failed read does.
  EXPECT_EQ(in.readPoint2d(&point), Acad::eInvalidInput);
  EXPECT_EQ(point, AcGePoint2d(3.0, 4.0));
  EXPECT_EQ(in.filerStatus(), Acad::eInvalidInput);
}

// The header's reals: one that is no number takes its default, one beyond any measure is kept; both
// are reported.
TEST_F(DrawingAudit, AHeaderRealThatIsNoNumberTakesItsDefaultAndIsReported) {
  const std::string file = smallDrawing();
  const rvdwg::Layout layout = rvdwg::layoutOf(file);
  // The header: its version, four records, the colour, the line weight, then CELTSCALE and LTSCALE.
  constexpr size_t kLtscaleItem = 8;
  ASSERT_EQ(layout.header[kLtscaleItem].kind, rvdwg::kDouble);
  const struct {
    double value;
    double read;
    const char* finding;
  } cases[] = {
      {kAuditNaN, 1.0, "audit: the header variable LTSCALE holds nan, which is no number; set to its default\n"},
      {-kAuditInf, 1.0, "audit: the header variable LTSCALE holds -inf, which is no number; set to its default\n"},
      {2.3e77, 2.3e77, "audit: the header variable LTSCALE holds 2.3e+77, beyond any measure of a drawing; kept\n"},
  };
  for (const auto& c : cases) {
    AcDbDatabase db(false, true);
    ASSERT_EQ(rvdwg::loadDrawing(db, rvdwg::withReal(file, layout.header[kLtscaleItem], 0, c.value, nullptr)),
              Acad::eDwgObjectImproperlyRead);
    EXPECT_EQ(findingsOf(db), c.finding);
    EXPECT_EQ(db.ltscale(), c.read);
  }
}

// The header's integers and scales beyond the ranges a user may set them within take their defaults and
// are reported; the drawing is then saved with the defaults.
TEST_F(DrawingAudit, AHeaderValueBeyondItsRangeTakesItsDefaultAndIsReported) {
  const std::string file = smallDrawing();
  const rvdwg::Layout layout = rvdwg::layoutOf(file);
  // The header: its version, four records, the colour, the line weight, CELTSCALE, LTSCALE, TILEMODE, then
  // LUPREC, LUNITS, AUPREC, AUNITS, PDMODE and INSUNITS (16-bit), ANGBASE, ANGDIR, PDSIZE and TEXTSIZE.
  constexpr size_t kLtscaleItem = 8, kLuprecItem = 10, kTextsizeItem = 19;
  ASSERT_EQ(layout.header[kLuprecItem].kind, rvdwg::kInt16);
  ASSERT_EQ(layout.header[kLuprecItem + 5].kind, rvdwg::kInt16);
  ASSERT_EQ(layout.header[kTextsizeItem].kind, rvdwg::kDouble);
  const auto withInt = [&](size_t item, int value) {
    return rvdwg::damagedBySweepLine(file, layout,
                                     "int header 0 " + std::to_string(item) + " " + std::to_string(value));
  };
  const struct {
    std::string damaged;
    const char* finding;
    std::function<double(const AcDbDatabase&)> read;
    double expected;
  } cases[] = {
      {withInt(kLuprecItem, -3), "the header variable LUPREC holds -3, beyond 0 to 8; set to its default 4",
       [](const AcDbDatabase& db) { return db.luprec(); }, 4},
      {withInt(kLuprecItem, 99), "the header variable LUPREC holds 99, beyond 0 to 8; set to its default 4",
       [](const AcDbDatabase& db) { return db.luprec(); }, 4},
      {withInt(kLuprecItem, -32768), "the header variable LUPREC holds -32768, beyond 0 to 8; set to its default 4",
       [](const AcDbDatabase& db) { return db.luprec(); }, 4},
      {withInt(kLuprecItem + 1, 6), "the header variable LUNITS holds 6, beyond 1 to 5; set to its default 2",
       [](const AcDbDatabase& db) { return db.lunits(); }, 2},
      {withInt(kLuprecItem + 2, -1), "the header variable AUPREC holds -1, beyond 0 to 8; set to its default 0",
       [](const AcDbDatabase& db) { return db.auprec(); }, 0},
      {withInt(kLuprecItem + 3, 32767), "the header variable AUNITS holds 32767, beyond 0 to 4; set to its default 0",
       [](const AcDbDatabase& db) { return db.aunits(); }, 0},
      {withInt(kLuprecItem + 4, 101), "the header variable PDMODE holds 101, beyond 0 to 100; set to its default 0",
       [](const AcDbDatabase& db) { return db.pdmode(); }, 0},
      {withInt(kLuprecItem + 5, -2), "the header variable INSUNITS holds -2, beyond 0 to 24; set to its default 6",
       [](const AcDbDatabase& db) { return db.insunits(); }, 6},
      {rvdwg::withReal(file, layout.header[kLtscaleItem], 0, 0.0, nullptr),
       "the header variable LTSCALE holds 0, which is not above 0; set to its default 1",
       [](const AcDbDatabase& db) { return db.ltscale(); }, 1},
      {rvdwg::withReal(file, layout.header[kTextsizeItem], 0, -1.5, nullptr),
       "the header variable TEXTSIZE holds -1.5, which is below 0; set to its default 2.5",
       [](const AcDbDatabase& db) { return db.textsize(); }, 2.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.finding);
    ASSERT_FALSE(c.damaged.empty());
    AcDbDatabase db(false, true);
    ASSERT_EQ(rvdwg::loadDrawing(db, c.damaged), Acad::eDwgObjectImproperlyRead);
    EXPECT_EQ(findingsOf(db), "audit: " + std::string(c.finding) + "\n");
    EXPECT_EQ(c.read(db), c.expected);
    std::vector<Adesk::UInt8> saved;
    ASSERT_EQ(db.writeToBuffer(saved), Acad::eOk);
    AcDbDatabase again(false, true);
    ASSERT_EQ(again.readFromBuffer(saved.data(), saved.size()), Acad::eOk);
    EXPECT_EQ(c.read(again), c.expected);
  }
}

// A list of users holds objects that name the object listing them: another is set to null and reported.
TEST_F(DrawingAudit, AUserThatDoesNotNameItsStyleIsSetToNull) {
  {
    AcDbDatabase db(false, true);
    ASSERT_EQ(rvdwg::loadDrawing(db, looseDrawing()), Acad::eOk);
    EXPECT_EQ(findingsOf(db), "");
  }
  const std::string file = looseDrawing(true);
  const rvdwg::Layout layout = rvdwg::layoutOf(file);
  const uint64_t line = layout.firstOf(u"AcDbLine")->handle;
  const uint64_t style = layout.firstOf(u"RvAuditStyle")->handle;
  AcDbDatabase db(false, true);
  ASSERT_EQ(rvdwg::loadDrawing(db, file), Acad::eDwgObjectImproperlyRead);
  EXPECT_EQ(findingsOf(db), "audit: object " + auditHex(style) + " (RvAuditStyle) lists object " + auditHex(line) +
                                " (AcDbLine) among its users, which does not name it; set to null\n");
  RvAuditStyle* read = openForRead<RvAuditStyle>(db, style);
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->users.length(), 2);
  EXPECT_EQ(read->users[0].handle().value(), layout.firstOf(u"RvAuditLoosePiece")->handle);
  EXPECT_TRUE(read->users[1].isNull());
  read->close();
}

// A record whose reader stops short of its end (an item filed twice) or reads past it (an item left out,
// the failed read let pass) took items of other fields as its own: kept as a proxy with its data, which
// goes back to the file as it came.
TEST_F(DrawingAudit, ARecordReadShortOrLongIsKeptAsAProxyAndReported) {
  const std::string file = looseDrawing();
  const rvdwg::Layout layout = rvdwg::layoutOf(file);
  const struct {
    const char16_t* className;
    bool twice;  // the last item filed twice, else left out
  } cases[] = {
      {u"AcDbLine", true}, {u"RvAuditPiece", true}, {u"RvAuditLoosePiece", true}, {u"RvAuditLoosePiece", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(rv::toUtf8(c.className) + (c.twice ? " twice" : " left out"));
    const rvdwg::Record* record = layout.firstOf(c.className);
    const std::string source = record ? file : smallDrawing();
    const rvdwg::Layout sourceLayout = rvdwg::layoutOf(source);
    record = sourceLayout.firstOf(c.className);
    ASSERT_NE(record, nullptr);
    const std::vector<rvdwg::Item> items = rvdwg::itemsOf(source, *record);
    const rvdwg::Item& last = items.back();
    const std::string item = source.substr(last.at, last.end - last.at);
    const std::string damaged = rvdwg::replaced(source, last.at, last.end, c.twice ? item + item : "", record);
    AcDbDatabase db(false, true);
    ASSERT_EQ(rvdwg::loadDrawing(db, damaged), Acad::eDwgObjectImproperlyRead);
    const RvDbOpenReport& report = rvdbOpenReport(&db);
    ASSERT_EQ(report.proxies.size(), 1u) << findingsOf(db);
    EXPECT_EQ(report.proxies[0].reason, RvDbProxyReason::kNotReadToEnd);
    EXPECT_EQ(findingsOf(db).substr(0, findingsOf(db).find('\n') + 1),
              "proxy: 1 " + rv::toUtf8(c.className) +
                  " kept as a proxy: the class's reader read less or more than its record holds\n");
    EXPECT_EQ(saved(db), damaged);
  }
}

// A colour of no method the host knows, or an index beyond 257, is damage: an entity's becomes "ByLayer", a
// layer's white and the header's current colour its default, each reported. Indexes up to 257
// and the layer-off mark are colours.
TEST_F(DrawingAudit, AColourOfAnUnknownMethodOrIndexIsRefusedOrTakesItsDefault) {
  EXPECT_TRUE(rvcmIsColorValue(0xC3000003u));
  EXPECT_TRUE(rvcmIsColorValue(0xC3000101u));  // 257: none
  EXPECT_TRUE(rvcmIsColorValue(0xC3008003u));  // 3 with the layer-off mark
  EXPECT_TRUE(rvcmIsColorValue(0xC2FF8000u));  // a true colour
  EXPECT_TRUE(rvcmIsColorValue(0xC0000100u));
  EXPECT_FALSE(rvcmIsColorValue(0xC3004003u));
  EXPECT_FALSE(rvcmIsColorValue(0xC3000102u));  // 258
  EXPECT_FALSE(rvcmIsColorValue(0xC3010003u));
  EXPECT_FALSE(rvcmIsColorValue(0xC9000003u));
  EXPECT_FALSE(rvcmIsColorValue(0xBF000003u));
  EXPECT_FALSE(rvcmIsColorValue(0x00000003u));
  const std::string file = smallDrawing();
  const rvdwg::Layout layout = rvdwg::layoutOf(file);
  // A colour item: an integer whose method byte is one of the host's.
  const auto colourItem = [](const std::vector<rvdwg::Item>& items) {
    for (size_t i = 0; i < items.size(); ++i) {
      const auto value = static_cast<uint32_t>(items[i].integer());
      if (items[i].isInteger() && (value >> 24) >= 0xC0 && (value >> 24) <= 0xC8) return i;
    }
    ADD_FAILURE() << "no colour";
    return size_t(0);
  };
  const auto int32Item = [](uint32_t value) {
    const auto v = static_cast<int64_t>(static_cast<int32_t>(value));
    const uint64_t zigzag = (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63);
    return std::string(1, static_cast<char>(rvdwg::kInt32 | (7 << 5))) + rvdwg::numberBytes(zigzag);
  };
  for (const uint32_t bad : {0xC3004003u, 0xC9000003u}) {
    SCOPED_TRACE(bad);
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", bad);
    for (const char16_t* className : {u"AcDbCircle", u"AcDbLayerTableRecord"}) {
      const rvdwg::Record& record = *layout.firstOf(className);
      const std::string damaged = withItem(file, record, colourItem(rvdwg::itemsOf(file, record)), int32Item(bad));
      AcDbDatabase db(false, true);
      ASSERT_EQ(rvdwg::loadDrawing(db, damaged), Acad::eDwgObjectImproperlyRead);
      const bool layer = className == std::u16string(u"AcDbLayerTableRecord");
      EXPECT_EQ(findingsOf(db), "audit: object " + auditHex(record.handle) + " (" + rv::toUtf8(className) +
                                    ") has the colour " + text + ", which is no colour; set to " +
                                    (layer ? "7 (white)" : "\"ByLayer\"") + "\n");
      // Mended, the drawing is saved as it was before the damage.
      EXPECT_EQ(saved(db), file);
    }
    const size_t header = colourItem(layout.header);
    const std::string damaged =
        rvdwg::replaced(file, layout.header[header].at, layout.header[header].end, int32Item(bad));
    AcDbDatabase db(false, true);
    ASSERT_EQ(rvdwg::loadDrawing(db, damaged), Acad::eDwgObjectImproperlyRead);
    EXPECT_EQ(findingsOf(db), "audit: the header variable CECOLOR holds " + std::string(text) +
                                  ", which is no colour; set to its default\n");
    EXPECT_TRUE(db.cecolor().isByLayer());
  }
}

// A table record's small integer beyond its range is damage the record is read past: a layer's line
// weight beyond the enumeration becomes "Default" (the layer is kept, and its entities on it) and a text
// style's generation flags beyond backward (2) and upside down (4) are kept to those, each reported. The
// record saved again reads without a report; mended to what it held, the drawing is saved as it was.
TEST_F(DrawingAudit, ATableRecordsSmallIntegerBeyondItsRangeIsMendedAndReported) {
  const std::string file = smallDrawing();
  const rvdwg::Layout layout = rvdwg::layoutOf(file);
  AcDbDatabase clean(false, true);
  ASSERT_EQ(rvdwg::loadDrawing(clean, file), Acad::eOk);
  const auto layerWeight = [](AcDbDatabase& db, uint64_t handle) {
    return fieldOf(db, handle, &AcDbLayerTableRecord::lineWeight);
  };
  const auto generationFlags = [](AcDbDatabase& db, uint64_t handle) {
    return fieldOf(db, handle, &AcDbTextStyleTableRecord::flagBits);
  };
  const struct {
    const char16_t* className;
    uint8_t kind;  // the field is the record's last integer item of this kind
    int64_t bad;
    std::string said;
    int64_t (*read)(AcDbDatabase&, uint64_t);
    int64_t mended;
  } cases[] = {
      {u"AcDbLayerTableRecord", rvdwg::kInt32, 7, "the line weight 7, which is no line weight; set to \"Default\"",
       layerWeight, AcDb::kLnWtByLwDefault},
      {u"AcDbLayerTableRecord", rvdwg::kInt32, 1000,
       "the line weight 1000, which is no line weight; set to \"Default\"", layerWeight, AcDb::kLnWtByLwDefault},
      {u"AcDbLayerTableRecord", rvdwg::kInt32, -4, "the line weight -4, which is no line weight; set to \"Default\"",
       layerWeight, AcDb::kLnWtByLwDefault},
      {u"AcDbTextStyleTableRecord", rvdwg::kInt8, 1,
       "the generation flags 1, beyond backward and upside down; kept to those", generationFlags, 0},
      {u"AcDbTextStyleTableRecord", rvdwg::kInt8, 0x79,
       "the generation flags 121, beyond backward and upside down; kept to those", generationFlags, 0},
      {u"AcDbTextStyleTableRecord", rvdwg::kInt8, 0x7F,
       "the generation flags 127, beyond backward and upside down; kept to those", generationFlags, 2 | 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(rv::toUtf8(c.className) + " " + std::to_string(c.bad));
    const rvdwg::Record& record = *layout.firstOf(c.className);
    const std::vector<rvdwg::Item> items = rvdwg::itemsOf(file, record);
    size_t field = items.size();
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i].kind == c.kind) field = i;
    ASSERT_LT(field, items.size());
    const uint64_t zigzag = (static_cast<uint64_t>(c.bad) << 1) ^ static_cast<uint64_t>(c.bad >> 63);
    const std::string damaged = withItem(file, record, field, rvdwg::unsignedItem(c.kind, zigzag));
    AcDbDatabase db(false, true);
    ASSERT_EQ(rvdwg::loadDrawing(db, damaged), Acad::eDwgObjectImproperlyRead);
    EXPECT_EQ(findingsOf(db),
              "audit: object " + auditHex(record.handle) + " (" + rv::toUtf8(c.className) + ") has " + c.said + "\n");
    EXPECT_EQ(c.read(db, record.handle), c.mended);
    const std::string again = saved(db);
    AcDbDatabase reread(false, true);
    ASSERT_EQ(rvdwg::loadDrawing(reread, again), Acad::eOk) << findingsOf(reread);
    EXPECT_EQ(c.read(reread, record.handle), c.mended);
    if (c.mended == c.read(clean, record.handle)) { EXPECT_EQ(again, file); }
  }
}

// The current table style names a table style or nothing (the drawing's "Standard"): another object is
// reported and the variable set to null.
TEST_F(DrawingAudit, ACurrentTableStyleThatIsNoTableStyleIsSetToNull) {
  const std::string file = smallDrawing();
  const rvdwg::Layout layout = rvdwg::layoutOf(file);
  const rvdwg::Item& tablestyle = layout.header.back();
  ASSERT_TRUE(tablestyle.isId());
  const uint64_t blockTable = layout.roots[0];
  AcDbDatabase db(false, true);
  ASSERT_EQ(rvdwg::loadDrawing(db, rvdwg::replaced(file, tablestyle.at, tablestyle.end,
                                                   rvdwg::unsignedItem(tablestyle.kind, blockTable))),
            Acad::eDwgObjectImproperlyRead);
  EXPECT_EQ(findingsOf(db), "audit: the current table style names object " + auditHex(blockTable) +
                                " (AcDbBlockTable), which is no table style; set to null (the \"Standard\" table "
                                "style)\n");
  // Null in the drawing before the damage, it is saved as it was.
  EXPECT_EQ(saved(db), file);
}

// The host's records read their references as their kinds: a text's and an MText's text style, a block
// reference's block and a layer's line type, filed naming a layer, are reported and set to null.
TEST_F(DrawingAudit, AHostRecordsReferenceAtAnotherKindIsSetToNull) {
  AcDbDatabase made;
  AcDbObjectId blockId;
  AcDbBlockTableRecord* block = rvdbtest::addBlock(made, u"ЗНАК", blockId);
  ASSERT_NE(block, nullptr);
  block->close();
  auto* text = new AcDbText(AcGePoint3d(1, 2, 0), u"текст", made.textstyle(), 2.5, 0.0);
  const AcDbObjectId textId = appendToModelSpace(made, text);
  auto* mtext = new AcDbMText;
  mtext->setContents(u"строка");
  mtext->setTextStyle(made.textstyle());
  const AcDbObjectId mtextId = appendToModelSpace(made, mtext);
  const AcDbObjectId referenceId = appendToModelSpace(made, new AcDbBlockReference(AcGePoint3d(5, 5, 0), blockId));
  std::vector<Adesk::UInt8> bytes;
  ASSERT_EQ(made.writeToBuffer(bytes), Acad::eOk);
  const std::string file(bytes.begin(), bytes.end());
  const uint64_t layer = made.layerZero().handle().value();
  AcDbLayerTableRecord* zero = nullptr;
  ASSERT_EQ(acdbOpenObject(zero, made.layerZero(), AcDb::kForRead), Acad::eOk);
  const uint64_t continuous = zero->linetypeObjectId().handle().value();
  zero->close();
  const struct {
    uint64_t holder;
    const char* holderClass;
    uint64_t named;
    const char* keptClass;
  } cases[] = {
      {textId.handle().value(), "AcDbText", made.textstyle().handle().value(), "AcDbTextStyleTableRecord"},
      {mtextId.handle().value(), "AcDbMText", made.textstyle().handle().value(), "AcDbTextStyleTableRecord"},
      {referenceId.handle().value(), "AcDbBlockReference", blockId.handle().value(), "AcDbBlockTableRecord"},
      {layer, "AcDbLayerTableRecord", continuous, "AcDbLinetypeTableRecord"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.holderClass);
    const std::string damaged = rvdwg::withIdNaming(file, c.holder, c.named, layer);
    ASSERT_NE(damaged, file);
    AcDbDatabase db(false, true);
    ASSERT_EQ(rvdwg::loadDrawing(db, damaged), Acad::eDwgObjectImproperlyRead);
    EXPECT_NE(findingsOf(db).find("audit: object " + auditHex(c.holder) + " (" + c.holderClass + ") names object " +
                                  auditHex(layer) + " (AcDbLayerTableRecord) where it keeps objects of the class " +
                                  c.keptClass + "; set to null"),
              std::string::npos)
        << findingsOf(db);
  }
}

}  // namespace
