// Groups of outside DXF files that the host keeps as read (a text's columns, a hatch's curved boundary
// and gradient, a tolerance's groups, header variables it does not use) and writes back into DXF as
// they stand. Kept groups that a damaged drawing file gives (a group that would start an object or a
// subclass there, a handle's place, a value not of its code's form, a code beyond any) are refused on
// reading, with the reader's report, so that no DXF written of the drawing holds them. Also: values of
// extended data beyond any integer, columns linked from another block, a tolerance along its normal and
// a dimension of no DXF kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "acutads.h"
#include "dbdim.h"
#include "dbents.h"
#include "dbfiler.h"
#include "dbhatch.h"
#include "dbmtext.h"
#include "dbproxy.h"
#include "dbsymtb.h"
#include "girecord.h"
#include "rvdamage.h"
#include "rvdbaudit.h"
#include "rvtext.h"

namespace keptdxfgroups_test {

constexpr size_t kKeptPrefixLength = 8 + 4 + 8;  // magic, format version, body length

// A text in two static columns of width 20 and gutter 2, as R2018 gives them (the embedded object).
const std::string kColumnsText =
    "  0\nMTEXT\n  5\n2A\n100\nAcDbEntity\n  8\n0\n100\nAcDbMText\n 10\n0\n 20\n0\n 30\n0\n 40\n2\n 41\n20\n"
    " 46\n8\n 71\n1\n 72\n1\n  1\nПервая\\NВторая\n"
    "101\nEmbedded Object\n 70\n1\n 10\n1\n 20\n0\n 30\n0\n 11\n0\n 21\n0\n 31\n0\n 40\n20\n 41\n8\n 42\n42\n"
    " 43\n8\n 71\n1\n 72\n2\n 44\n20\n 45\n2\n 73\n0\n 74\n0\n";

// A line, and a hatch whose boundary is an ellipse (kept as read) made from the line (its source
// object, 330), with a linear gradient (kept as read).
const std::string kHatchText =
    "  0\nLINE\n  5\n2B\n100\nAcDbEntity\n  8\n0\n100\nAcDbLine\n 10\n0\n 20\n0\n 30\n0\n 11\n1\n 21\n0\n 31\n0\n"
    "  0\nHATCH\n  5\n2C\n100\nAcDbEntity\n  8\n0\n100\nAcDbHatch\n 10\n0\n 20\n0\n 30\n0\n210\n0\n220\n0\n230\n1\n"
    "  2\nSOLID\n 70\n1\n 71\n1\n 91\n1\n 92\n1\n 93\n1\n 72\n3\n 10\n0\n 20\n0\n 11\n5\n 21\n0\n 40\n0.5\n"
    " 50\n0\n 51\n360\n 73\n1\n 97\n1\n330\n2B\n 75\n0\n 76\n1\n 98\n0\n"
    "450\n1\n451\n0\n452\n0\n453\n2\n460\n0\n461\n0\n 63\n5\n421\n255\n 63\n2\n421\n16776960\n470\nLINEAR\n";

// A tolerance frame with a group of a handle's form that the host keeps among its groups.
const std::string kToleranceText =
    "  0\nTOLERANCE\n  5\n2D\n100\nAcDbEntity\n  8\n0\n100\nAcDbFcf\n  3\nStandard\n 10\n0\n 20\n0\n 30\n0\n"
    "  1\nAB\n 11\n1\n 21\n0\n 31\n0\n320\nABCDEF12\n";

std::string dxfOf(const std::string& entities, const std::string& header = "") {
  std::string text;
  if (!header.empty()) text += "  0\nSECTION\n  2\nHEADER\n" + header + "  0\nENDSEC\n";
  return text + "  0\nSECTION\n  2\nENTITIES\n" + entities + "  0\nENDSEC\n  0\nEOF\n";
}

void readDxf(AcDbDatabase& db, const std::string& text) {
  std::u16string message;
  ASSERT_EQ(db.dxfInFromText(text.data(), text.size(), &message), Acad::eOk) << rv::toUtf8(message);
}

std::string dxfOut(AcDbDatabase& db) {
  std::string text;
  std::u16string message;
  EXPECT_EQ(db.dxfOutToText(text, 16, &message), Acad::eOk) << rv::toUtf8(message);
  return text;
}

AcDbObjectId modelSpaceEntity(AcDbDatabase& db, size_t index) {
  AcDbBlockTableRecord* space = nullptr;
  if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead) != Acad::eOk) return AcDbObjectId::kNull;
  const std::vector<AcDbObjectId> ids = space->entityIds();
  space->close();
  return index < ids.size() ? ids[index] : AcDbObjectId::kNull;
}

std::string utf16Bytes(const std::u16string& s) {
  std::string b;
  for (char16_t c : s) {
    b += static_cast<char>(c & 0xFF);
    b += static_cast<char>(c >> 8);
  }
  return b;
}

// The drawing file of a DXF text, whose DXF written back holds `kept` (none when empty): what the cases
// below damage.
std::vector<Adesk::UInt8> keptDrawingFileOf(const std::string& dxf, const std::string& kept = {}) {
  std::vector<Adesk::UInt8> bytes;
  AcDbDatabase db(false, true);
  readDxf(db, dxf);
  if (!kept.empty()) { EXPECT_NE(dxfOut(db).find(kept), std::string::npos); }
  EXPECT_EQ(db.writeToBuffer(bytes, RvDrawingLayout::kCompact), Acad::eOk);
  return bytes;
}

// Loads drawing file `bytes` with the one place of the text `from` in it replaced by `to` (of the same
// length) and its checksum made right: it opens, reported damaged (or with the status `opened`).
void loadChanged(AcDbDatabase& db, const std::vector<Adesk::UInt8>& bytes, const std::u16string& from,
                 const std::u16string& to, Acad::ErrorStatus opened = Acad::eDwgObjectImproperlyRead) {
  std::string file(bytes.begin(), bytes.end());
  const std::string a = utf16Bytes(from), b = utf16Bytes(to);
  ASSERT_EQ(a.size(), b.size());
  const size_t at = file.find(a);
  ASSERT_NE(at, std::string::npos);
  ASSERT_EQ(file.find(a, at + 1), std::string::npos);
  file.replace(at, a.size(), b);
  file = rvdamage::withBodyChecksum(file, kKeptPrefixLength);
  EXPECT_EQ(db.readFromBuffer(reinterpret_cast<const Adesk::UInt8*>(file.data()), file.size()), opened);
}

// The fields of tagged data with `from` in a string item replaced by `to` (the item's length made right).
std::vector<Adesk::UInt8> withStringChanged(const std::vector<Adesk::UInt8>& fields, const std::u16string& from,
                                            const std::u16string& to) {
  const std::string all(fields.begin(), fields.end());
  const size_t at = all.find(utf16Bytes(from));
  if (at == std::string::npos) return {};
  // The item's start: its tag, then its number of characters, then they.
  for (size_t start = at; start >= 5; start -= 2) {
    Adesk::UInt32 n = 0;
    std::memcpy(&n, all.data() + start - 4, 4);
    if (static_cast<Adesk::UInt8>(all[start - 5]) == AcDbBinaryDwgFiler::kTagString &&
        start + size_t(n) * 2 >= at + from.size() * 2 && start + size_t(n) * 2 <= all.size()) {
      std::u16string text(size_t(n), u'\0');
      std::memcpy(text.data(), all.data() + start, size_t(n) * 2);
      text.replace((at - start) / 2, from.size(), to);
      const Adesk::UInt32 m = Adesk::UInt32(text.size());
      std::string changed = all.substr(0, start - 4);
      changed.append(reinterpret_cast<const char*>(&m), 4);
      changed += utf16Bytes(text);
      changed += all.substr(start + size_t(n) * 2);
      return std::vector<Adesk::UInt8>(changed.begin(), changed.end());
    }
    if (start < 7) break;
  }
  return {};
}

// The entity's drawing-file fields, and whether a fresh one of its class takes them with `from` changed
// to `to` in its kept groups.
template <class T>
Acad::ErrorStatus readWithKeptChange(const AcDbObjectId& id, const std::u16string& from, const std::u16string& to) {
  T* original = nullptr;
  if (acdbOpenObject(original, id, AcDb::kForRead) != Acad::eOk) return Acad::eNullObjectPointer;
  AcDbBinaryDwgFiler out;
  const Acad::ErrorStatus written = original->dwgOutFields(&out);
  original->close();
  if (written != Acad::eOk) return written;
  const std::vector<Adesk::UInt8> bytes(out.data(), out.data() + out.size());
  const std::vector<Adesk::UInt8> changed = from == to ? bytes : withStringChanged(bytes, from, to);
  EXPECT_FALSE(changed.empty()) << rv::toUtf8(from) << " is not among the fields";
  if (changed.empty()) return Acad::eNullObjectPointer;
  AcDbBinaryDwgFiler in(changed.data(), changed.size());
  T fresh;
  return fresh.dwgInFields(&in);
}

struct KeptChange {
  const char16_t* from;
  const char16_t* to;
  const char* what;
};

// Each change makes the kept groups damaged: the object's reader refuses them.
template <class T>
void expectChangesRefused(const AcDbObjectId& id, const std::vector<KeptChange>& changes) {
  for (const KeptChange& c : changes) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(readWithKeptChange<T>(id, c.from, c.to), Acad::eFilerError);
  }
}

TEST(DrawingFileKeptGroups, DamagedColumnGroupsOfATextAreRefused) {
  AcDbDatabase db(false, true);
  readDxf(db, dxfOf(kColumnsText));
  const AcDbObjectId text = modelSpaceEntity(db, 0);
  // As filed, the text is taken again.
  EXPECT_EQ(readWithKeptChange<AcDbMText>(text, u" 45\n2\n", u" 45\n2\n"), Acad::eOk);
  expectChangesRefused<AcDbMText>(text, {{u" 45\n2\n", u"  0\n2\n", "an object's start"},
                                         {u" 45\n2\n", u"  5\n2\n", "a handle"},
                                         {u" 45\n2\n", u"100\nAcDbText\n", "a subclass marker"},
                                         {u" 45\n2\n", u"102\n{ACAD_REACTORS\n", "an application group"},
                                         {u" 45\n2\n", u"330\n2\n", "an owner"},
                                         {u" 45\n2\n", u"360\n2\n", "an owned object"},
                                         {u" 45\n2\n", u"1001\nACAD\n", "extended data"},
                                         {u" 45\n2\n", u"  9\n$X\n", "a header variable"},
                                         {u" 45\n2\n", u" -1\n2\n", "a code of no file"},
                                         {u" 45\n2\n", u" 45\nx\n", "a real that is no number"},
                                         {u" 45\n2\n", u" 45\nnan\n", "a real that is NaN"},
                                         {u" 72\n2\n", u" 72\n40000\n", "an integer beyond its code's"},
                                         {u" 71\n1\n", u" 71\n1e300\n", "a fraction for an integer"},
                                         {u" 45\n2\n", u"4294967341\n2\n", "a code beyond any integer"},
                                         {u" 45\n2\n", u"x45\n2\n", "a code that is no number"},
                                         {u" 45\n2\n", u" 45\n", "a group cut"},
                                         {u" 74\n0\n", u" 74\n0", "an end without its line's end"},
                                         {u" 10\n1\n 20\n0\n", u" 10\n1\n", "a point cut"},
                                         {u" 45\n2\n", u" 45\r\n2\n", "a carriage return"}});
}

TEST(DrawingFileKeptGroups, DamagedBoundaryAndGradientGroupsOfAHatchAreRefused) {
  AcDbDatabase db(false, true);
  readDxf(db, dxfOf(kHatchText));
  const AcDbObjectId hatch = modelSpaceEntity(db, 1);
  // A boundary names its source objects (330): that is its own.
  EXPECT_EQ(readWithKeptChange<AcDbHatch>(hatch, u" 73\n1\n", u" 73\n1\n"), Acad::eOk);
  expectChangesRefused<AcDbHatch>(hatch, {{u" 73\n1\n", u"  0\n1\n", "an object's start in the boundary"},
                                          {u" 73\n1\n", u"100\nAcDbEntity\n", "a subclass marker in the boundary"},
                                          {u" 40\n0.5\n", u" 40\n0,5\n", "a real that is no number in the boundary"},
                                          {u"470\nLINEAR\n", u"  5\nLINEAR\n", "a handle in the gradient"},
                                          {u"470\nLINEAR\n", u"330\n2B\n", "an owner in the gradient"},
                                          {u"453\n2\n", u"453\nz\n", "an integer that is none in the gradient"}});
}

// A line type whose dash holds a text (its element kept as the file gave it, and written back so).
const std::string kLinetypeTables =
    "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLTYPE\n  5\n5\n100\nAcDbSymbolTable\n 70\n1\n"
    "  0\nLTYPE\n  5\n2E\n330\n5\n100\nAcDbSymbolTableRecord\n100\nAcDbLinetypeTableRecord\n  2\nRVTEXT\n"
    " 70\n0\n  3\nТекст\n 72\n65\n 73\n2\n 40\n1.5\n 49\n1\n 74\n2\n 75\n0\n 46\n0.25\n 50\n0\n"
    " 44\n0\n 45\n0\n  9\nT\n 49\n-0.5\n 74\n0\n  0\nENDTAB\n  0\nENDSEC\n";

TEST(DrawingFileKeptGroups, DamagedElementGroupsOfALinetypeAreRefused) {
  AcDbDatabase db(false, true);
  readDxf(db, kLinetypeTables + dxfOf(""));
  AcDbLinetypeTable* table = nullptr;
  ASSERT_EQ(db.getLinetypeTable(table, AcDb::kForRead), Acad::eOk);
  AcDbObjectId linetype;
  EXPECT_EQ(table->getAt(u"RVTEXT", linetype), Acad::eOk);
  table->close();
  ASSERT_FALSE(linetype.isNull());
  EXPECT_NE(dxfOut(db).find(" 74\n2\n 75\n0\n 46\n0.25\n"), std::string::npos);
  EXPECT_EQ(readWithKeptChange<AcDbLinetypeTableRecord>(linetype, u" 46\n0.25\n", u" 46\n0.25\n"), Acad::eOk);
  expectChangesRefused<AcDbLinetypeTableRecord>(linetype,
                                                {{u" 46\n0.25\n", u" 46\n0,25\n", "a scale that is no number"},
                                                 {u" 74\n2\n", u" 74\n1e300\n", "a kind beyond any integer"},
                                                 {u" 75\n0\n", u" 75\n0.5\n", "a shape that is no integer"}});
}

// A binary group among the groups kept of a file (here in a hatch's gradient) is written back as read.
TEST(DrawingFileKeptGroups, ABinaryGroupKeptOfAFileIsWrittenBackAsRead) {
  std::string text = kHatchText;
  text += "310\n0A0B0C\n";
  AcDbDatabase db(false, true);
  readDxf(db, dxfOf(text));
  const std::string written = dxfOut(db);
  EXPECT_NE(written.find("470\nLINEAR\n310\n0A0B0C\n"), std::string::npos);
}

// Damaged kept groups of a drawing file are reported as other damaged records are: the drawing opens
// with the text kept as a proxy of its class, the report says why, and the DXF written of it holds no
// stray group (it reads back with one entity, the proxy).
TEST(DrawingFileKeptGroups, ADrawingWithDamagedColumnGroupsOpensWithTheTextReportedAndWritesSoundDxf) {
  const std::vector<Adesk::UInt8> bytes = keptDrawingFileOf(dxfOf(kColumnsText));
  AcDbDatabase db(false, true);
  loadChanged(db, bytes, u" 45\n2\n", u"  0\n2\n");
  const RvDbOpenReport& report = rvdbOpenReport(&db);
  ASSERT_EQ(report.proxies.size(), 1u);
  EXPECT_EQ(rv::toUtf8(report.proxies[0].className), "AcDbMText");
  EXPECT_EQ(report.proxies[0].reason, RvDbProxyReason::kUnreadable);
  const std::string written = dxfOut(db);
  EXPECT_EQ(written.find("\n  0\n2\n"), std::string::npos);
  AcDbDatabase back(false, true);
  readDxf(back, written);
  EXPECT_FALSE(modelSpaceEntity(back, 0).isNull());
  EXPECT_TRUE(modelSpaceEntity(back, 1).isNull());
}

// A tolerance's kept groups: a handle's value that is no hexadecimal number (here with a line's end in
// it, which would start a group of its own in DXF) refuses the frame on reading the drawing file.
TEST(DrawingFileKeptGroups, AKeptHandleThatIsNoHandleRefusesTheFrame) {
  const std::vector<Adesk::UInt8> bytes = keptDrawingFileOf(dxfOf(kToleranceText), "320\nABCDEF12\n");
  AcDbDatabase db(false, true);
  loadChanged(db, bytes, u"ABCDEF12", u"ABC\n  0\n");
  ASSERT_EQ(rvdbOpenReport(&db).proxies.size(), 1u);
  EXPECT_EQ(rv::toUtf8(rvdbOpenReport(&db).proxies[0].className), "AcDbFcf");
  EXPECT_EQ(dxfOut(db).find("ABC\n  0\n"), std::string::npos);
}

// An entity of a class no loaded module defines keeps its groups as read and files them: a drawing file
// whose groups of it would start an object in DXF gives the proxy its data as tagged items instead,
// and the DXF written of it holds no stray object.
TEST(DrawingFileKeptGroups, ProxyGroupsThatWouldStartAnObjectAreNotWrittenIntoDxf) {
  const std::string thing = "  0\nRVKEPTTHING\n  5\n2F\n100\nAcDbEntity\n  8\n0\n100\nRvKeptThing\n 40\n1.25\n";
  const std::vector<Adesk::UInt8> bytes = keptDrawingFileOf(dxfOf(thing), "RvKeptThing\n 40\n1.25\n");
  // A proxy of a class no module defines is no damage.
  AcDbDatabase db(false, true);
  loadChanged(db, bytes, u" 40\n1.25\n", u"  0\nLINE\n", Acad::eOk);
  EXPECT_FALSE(modelSpaceEntity(db, 0).isNull());
  const std::string written = dxfOut(db);
  EXPECT_EQ(written.find("\n  0\nLINE\n"), std::string::npos);
}

// Header variables the host does not use are written back as read: one whose value is not of its
// group's form is passed over with a finding, both when a DXF file gives it and when a drawing file does.
TEST(DrawingFileKeptGroups, AHeaderVariableOfAValueNotOfItsGroupsFormIsPassedOverAndSaid) {
  const std::string header = "  9\n$RVKEPT\n 40\n12345.5\n  9\n$RVBAD\n 70\nabc\n";
  std::vector<Adesk::UInt8> bytes;
  {
    AcDbDatabase db(false, true);
    readDxf(db, dxfOf("", header));
    const std::vector<std::u16string>& findings = rvdbOpenReport(&db).findings;
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_NE(rv::toUtf8(findings[0]).find("$RVBAD holds \"abc\""), std::string::npos) << rv::toUtf8(findings[0]);
    EXPECT_EQ(rv::toUtf8(findings[0]).rfind("line 12: ", 0), 0u) << rv::toUtf8(findings[0]);
    const std::string written = dxfOut(db);
    EXPECT_NE(written.find("$RVKEPT\n 40\n12345.5\n"), std::string::npos);
    EXPECT_EQ(written.find("$RVBAD"), std::string::npos);
    ASSERT_EQ(db.writeToBuffer(bytes, RvDrawingLayout::kCompact), Acad::eOk);
  }
  AcDbDatabase db(false, true);
  loadChanged(db, bytes, u"12345.5", u"12345x5");
  const std::vector<std::u16string>& findings = rvdbOpenReport(&db).findings;
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_NE(rv::toUtf8(findings[0]).find("$RVKEPT holds \"12345x5\""), std::string::npos) << rv::toUtf8(findings[0]);
  EXPECT_EQ(dxfOut(db).find("$RVKEPT"), std::string::npos);
}

// Columns of a text as extended data (files before R2018): a value beyond any integer where an integer
// is due (the kind, the number of heights), or a number of heights below 0 or beyond any text's, is
// damage, and the text has no columns (its DXF then holds none); the sound ones give columns.
TEST(MTextColumnsDamage, ExtendedDataValuesBeyondAnyIntegerLeaveTheTextWithoutColumns) {
  struct Case {
    int named;  // the group the value is of
    bool real;  // given as a real (1040), else as an integer (1070)
    double value;
    bool columns;  // whether the text has columns
  };
  const Case cases[] = {
      {75, false, 1, true},     {75, true, 1e300, false},  {75, true, -1e300, false}, {50, false, 2, true},
      {50, true, 1e300, false}, {50, true, -1e300, false}, {50, false, -3, false},    {50, true, 1e12, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.named) + " " + std::to_string(c.value));
    AcDbDatabase db;
    acdbRegApp(u"ACAD", &db);
    auto* text = new AcDbMText;
    text->setContents(u"Первая\\NВторая");
    text->setWidth(20);
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    ASSERT_EQ(space->appendAcDbEntity(id, text), Acad::eOk);
    space->close();
    // Static columns (75: 1) of width 20 (48), gutter 2 (49), two of them (76) with two heights (50), the
    // value of the case given as a real or an integer.
    const ACHAR* begin = u"ACAD_MTEXT_COLUMN_INFO_BEGIN";
    const ACHAR* end = u"ACAD_MTEXT_COLUMN_INFO_END";
    resbuf* xdata = nullptr;
    if (c.named == 75 && c.real)
      xdata =
          acutBuildList(AcDb::kDxfRegAppName, u"ACAD", 1000, begin, 1070, 75, 1040, c.value, 1070, 76, 1070, 2, 1070,
                        48, 1040, 20.0, 1070, 49, 1040, 2.0, 1070, 50, 1070, 2, 1040, 8.0, 1040, 8.0, 1000, end, 0);
    else if (c.named == 50 && c.real)
      xdata =
          acutBuildList(AcDb::kDxfRegAppName, u"ACAD", 1000, begin, 1070, 75, 1070, 1, 1070, 76, 1070, 2, 1070, 48,
                        1040, 20.0, 1070, 49, 1040, 2.0, 1070, 50, 1040, c.value, 1040, 8.0, 1040, 8.0, 1000, end, 0);
    else
      xdata = acutBuildList(AcDb::kDxfRegAppName, u"ACAD", 1000, begin, 1070, 75, 1070,
                            c.named == 75 ? int(c.value) : 1, 1070, 76, 1070, 2, 1070, 48, 1040, 20.0, 1070, 49, 1040,
                            2.0, 1070, 50, 1070, c.named == 50 ? int(c.value) : 2, 1040, 8.0, 1040, 8.0, 1000, end, 0);
    ASSERT_NE(xdata, nullptr);
    ASSERT_EQ(text->setXData(xdata), Acad::eOk);
    acutRelRb(xdata);
    text->close();
    const std::string written = dxfOut(db);
    EXPECT_EQ(written.find("101\nEmbedded Object\n") != std::string::npos, c.columns);
  }
}

// A text's columns link the texts of its further columns by their handles: one that stands in another
// block is no column of it (a damaged link), and is written in its own block as a text of its own.
TEST(MTextColumnsDamage, ALinkedColumnInAnotherBlockIsNoColumnOfTheText) {
  AcDbDatabase db;
  acdbRegApp(u"ACAD", &db);
  auto* first = new AcDbMText;
  first->setContents(u"Первая");
  first->setWidth(20);
  auto* other = new AcDbMText;
  other->setContents(u"Чужая");
  other->setWidth(20);
  AcDbObjectId firstId, otherId;
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(space->appendAcDbEntity(firstId, first), Acad::eOk);
  space->close();
  ASSERT_EQ(acdbOpenObject(space, db.paperSpaceId(), AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(space->appendAcDbEntity(otherId, other), Acad::eOk);
  space->close();
  other->close();
  ACHAR handle[20];
  otherId.handle().getIntoAsciiBuffer(handle, 20);
  resbuf* xdata =
      acutBuildList(AcDb::kDxfRegAppName, u"ACAD", 1000, u"ACAD_MTEXT_COLUMN_INFO_BEGIN", 1070, 75, 1070, 1, 1070, 76,
                    1070, 2, 1070, 48, 1040, 20.0, 1070, 49, 1040, 2.0, 1000, u"ACAD_MTEXT_COLUMN_INFO_END", 1000,
                    u"ACAD_MTEXT_COLUMNS_BEGIN", 1070, 47, 1070, 2, 1005, handle, 1000, u"ACAD_MTEXT_COLUMNS_END", 0);
  ASSERT_NE(xdata, nullptr);
  ASSERT_EQ(first->setXData(xdata), Acad::eOk);
  acutRelRb(xdata);
  first->close();
  const std::string written = dxfOut(db);
  // Each text once, the first without the other's text.
  const size_t firstAt = written.find("Первая"), otherAt = written.find("Чужая");
  ASSERT_NE(firstAt, std::string::npos);
  ASSERT_NE(otherAt, std::string::npos);
  EXPECT_EQ(written.find("Первая\\NЧужая"), std::string::npos);
  AcDbDatabase back(false, true);
  readDxf(back, written);
  AcDbBlockTableRecord* paper = nullptr;
  ASSERT_EQ(acdbOpenObject(paper, back.paperSpaceId(), AcDb::kForRead), Acad::eOk);
  const std::vector<AcDbObjectId> ids = paper->entityIds();
  paper->close();
  ASSERT_EQ(ids.size(), 1u);
  AcDbMText* kept = nullptr;
  ASSERT_EQ(acdbOpenObject(kept, ids[0], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(rv::toUtf8(kept->contentsConst()), "Чужая");
  kept->close();
}

// A tolerance frame whose direction lies along its normal (a damaged file's): the frame is drawn in its
// plane by the plane's own x axis, each box as high as twice the text (its height across the
// direction), every point finite.
TEST(DxfOutsideDamagedKinds, AToleranceAlongItsNormalIsDrawnInItsPlane) {
  std::string text = kToleranceText;
  const std::string along = " 11\n1\n 21\n0\n 31\n0\n";
  text.replace(text.find(along), along.size(), " 11\n0\n 21\n0\n 31\n1\n");
  AcDbDatabase db(false, true);
  readDxf(db, dxfOf(text));
  RvGiDisplayList drawn;
  ASSERT_EQ(rvgiDrawModelSpace(&db, drawn), Acad::eOk);
  const RvGiPrimitive* box = nullptr;
  const RvGiPrimitive* shown = nullptr;
  for (const RvGiPrimitive& p : drawn.primitives()) {
    for (const AcGePoint3d& q : p.points) EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z));
    if (p.kind == RvGiPrimitive::kPolyline && !box) box = &p;
    if (p.kind == RvGiPrimitive::kText && !shown) shown = &p;
  }
  ASSERT_NE(box, nullptr);
  ASSERT_NE(shown, nullptr);
  EXPECT_LT((shown->direction - AcGeVector3d::kXAxis).length(), 1e-12);
  double minY = 1e300, maxY = -1e300;
  for (const AcGePoint3d& q : box->points) {
    minY = std::min(minY, q.y);
    maxY = std::max(maxY, q.y);
    EXPECT_EQ(q.z, 0.0);
  }
  EXPECT_NEAR(maxY - minY, 2 * shown->height, 1e-12);
}

// A dimension of a class of none of DXF's kinds is not written as an arc-length dimension: the write
// is refused, naming the class.
class OtherChordDimension : public RvDbChordDimension {
public:
  OtherChordDimension() : RvDbChordDimension(false, AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0), 1) {}
};

TEST(DxfOutsideDamagedKinds, ADimensionOfNoDxfKindIsNotWrittenAsAnArcDimension) {
  AcDbDatabase db;
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  auto* dimension = new OtherChordDimension;
  ASSERT_EQ(space->appendAcDbEntity(id, dimension), Acad::eOk);
  dimension->close();
  space->close();
  std::string text;
  std::u16string message;
  EXPECT_NE(db.dxfOutToText(text, 16, &message), Acad::eOk);
  EXPECT_NE(rv::toUtf8(message).find("no DXF dimension kind"), std::string::npos) << rv::toUtf8(message);
}

}  // namespace keptdxfgroups_test
