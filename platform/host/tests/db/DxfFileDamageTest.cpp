// Damaged DXF files: every cut, every changed group and every single-byte change of small valid files
// is refused with a message that names a line of the file, or read as far as the format allows into
// a drawing that can be drawn and written again; never a crash or a hang (the sanitizers watch). The
// valid files are the seeds of the fuzz target dxf_file.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "OutsideDxfFolderTest.h"
#include "acutads.h"
#include "dbdim.h"
#include "dbents.h"
#include "dbminsert.h"
#include "dbpl.h"
#include "dbtable.h"
#include "dbsymtb.h"
#include "dbxrecrd.h"
#include "dbdict.h"
#include "dbproxy.h"
#include "girecord.h"
#include "rvdbaudit.h"
#include "rvdamage.h"
#include "rvdxftest.h"
#include "rvtext.h"

namespace dxfdamage_test {

// A small file of another writer: no tables, an entity without a handle and one without subclass
// markers, an object with extended data.
const char kOtherWriterFile[] =
    "  0\nSECTION\n  2\nENTITIES\n"
    "  0\nLINE\n  8\n0\n 10\n1\n 20\n2\n 30\n0\n 11\n3\n 21\n4\n 31\n0\n"
    "  0\nLWPOLYLINE\n  5\n2A\n100\nAcDbEntity\n100\nAcDbPolyline\n 90\n2\n 70\n1\n 10\n0\n 20\n0\n 42\n-1\n"
    " 10\n5\n 20\n0\n"
    "  0\nENDSEC\n  0\nSECTION\n  2\nOBJECTS\n"
    "  0\nDICTIONARY\n  5\nC\n100\nAcDbDictionary\n  3\nД\n350\nD\n"
    "  0\nXRECORD\n  5\nD\n330\nC\n100\nAcDbXrecord\n 40\n0.1\n  1\nт^J\n1001\nACAD\n1040\n2.5\n"
    "  0\nENDSEC\n  0\nEOF\n";

// The same file with comments where writers put them: before the first section (a writer's name),
// inside a section, between an entity's groups, between a point's coordinates and before the end.
const char kCommentedFile[] =
    "999\ndxflib 3.26.4.0\n"
    "  0\nSECTION\n  2\nENTITIES\n999\nentities\n"
    "  0\nLINE\n  8\n0\n999\nbetween groups\n 10\n1\n999\nbetween coordinates\n 20\n2\n 30\n0\n 11\n3\n 21\n4\n"
    " 31\n0\n"
    "  0\nLWPOLYLINE\n  5\n2A\n100\nAcDbEntity\n999\n\n100\nAcDbPolyline\n 90\n2\n 70\n1\n 10\n0\n 20\n0\n 42\n-1\n"
    " 10\n5\n 20\n0\n"
    "  0\nENDSEC\n999\nbetween sections\n  0\nSECTION\n  2\nOBJECTS\n"
    "  0\nDICTIONARY\n  5\nC\n100\nAcDbDictionary\n  3\nД\n350\nD\n"
    "  0\nXRECORD\n  5\nD\n330\nC\n100\nAcDbXrecord\n 40\n0.1\n  1\nт^J\n999\nin the data\n1001\nACAD\n1040\n2.5\n"
    "  0\nENDSEC\n999\nthe end\n  0\nEOF\n";

// A small file as other writers order it: a comment first, a block whose line gives its layer after its
// subclass marker and names the BLOCK entity as its owner, an array whose columns and rows stand under the
// reference's marker and whose owner is that BLOCK too, and a polyface mesh (flag 64) under the 3D
// polyline's markers.
const char kOtherWritersOrderFile[] =
    "999\npstoedit\n  0\nSECTION\n  2\nBLOCKS\n"
    "  0\nBLOCK\n  5\n20\n100\nAcDbEntity\n  8\n0\n100\nAcDbBlockBegin\n  2\nB\n 70\n0\n 10\n0\n 20\n0\n 30\n0\n"
    "  0\nLINE\n  5\n21\n330\n20\n100\nAcDbEntity\n100\nAcDbLine\n  8\nL\n 10\n0\n 20\n0\n 11\n1\n 21\n0\n"
    "  0\nENDBLK\n  5\n22\n100\nAcDbEntity\n100\nAcDbBlockEnd\n  0\nENDSEC\n"
    "  0\nSECTION\n  2\nENTITIES\n999\nentities\n"
    "  0\nINSERT\n  5\n30\n330\n20\n100\nAcDbEntity\n100\nAcDbBlockReference\n 62\n1\n  2\nB\n 10\n0\n 20\n0\n"
    " 70\n2\n 71\n3\n 44\n5\n 45\n5\n"
    "  0\nPOLYLINE\n  5\n31\n100\nAcDbEntity\n100\nAcDb3dPolyline\n 66\n1\n 70\n64\n 71\n3\n 72\n1\n"
    " 10\n0\n 20\n0\n 30\n0\n"
    "  0\nVERTEX\n  5\n32\n100\nAcDbEntity\n100\nAcDbVertex\n100\nAcDb3dPolylineVertex\n 10\n0\n 20\n0\n 30\n0\n"
    " 70\n192\n"
    "  0\nVERTEX\n  5\n33\n100\nAcDbEntity\n100\nAcDbVertex\n100\nAcDb3dPolylineVertex\n 10\n1\n 20\n0\n 30\n0\n"
    " 70\n192\n"
    "  0\nVERTEX\n  5\n34\n100\nAcDbEntity\n100\nAcDbVertex\n100\nAcDb3dPolylineVertex\n 10\n0\n 20\n1\n 30\n1\n"
    " 70\n192\n"
    "  0\nVERTEX\n  5\n35\n100\nAcDbEntity\n100\nAcDbVertex\n100\nAcDb3dPolylineVertex\n 10\n0\n 20\n0\n 30\n0\n"
    " 70\n128\n 71\n1\n 72\n2\n 73\n3\n"
    "  0\nSEQEND\n  5\n36\n100\nAcDbEntity\n  0\nENDSEC\n  0\nEOF\n";

// A binary file (two-byte codes, or R12's one-byte ones with 255 and two bytes beyond them) of a line
// from (1, 2) to (3, 4), with comments before its first section and between the line's groups.
std::string commentedBinaryFile(bool oneByteCodes) {
  std::string bytes("AutoCAD Binary DXF\r\n\x1a\0", 22);
  auto code = [&](int c) {
    if (oneByteCodes && c >= 255) bytes += '\xff';
    bytes += char(c & 0xFF);
    if (!oneByteCodes || c >= 255) bytes += char(c >> 8);
  };
  auto text = [&](int c, const char* value) {
    code(c);
    bytes += value;
    bytes += '\0';
  };
  auto real = [&](int c, double value) {
    code(c);
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  };
  text(999, "gnuplot 5.4.4");
  text(0, "SECTION");
  text(2, "ENTITIES");
  text(0, "LINE");
  text(999, "between groups");
  text(8, "0");
  real(10, 1);
  real(20, 2);
  text(999, "");
  real(11, 3);
  real(21, 4);
  text(0, "ENDSEC");
  text(999, "the end");
  text(0, "EOF");
  return bytes;
}

// What a file that was read must allow: being drawn and written again.
void useDrawing(AcDbDatabase& db) {
  RvGiDisplayList list;
  rvgiDrawModelSpace(&db, list);
  std::string again;
  db.dxfOutToText(again);
}

// Reads the text: refused with a known status and a message that names one of its lines, or read and
// then used.
void expectRefusedOrRead(const std::string& text, const std::string& what) {
  AcDbDatabase db(false, true);
  std::u16string message;
  const Acad::ErrorStatus es = db.dxfInFromText(text.data(), text.size(), &message);
  if (es == Acad::eOk) {
    useDrawing(db);
    return;
  }
  EXPECT_TRUE(es == Acad::eDwgNotRecoverable || es == Acad::eInvalidDxfCode || es == Acad::eBadDxfSequence ||
              es == Acad::eInvalidDwgVersion)
      << what << ": " << rv::toUtf8(acadErrorStatusText(es));
  const std::string m = rv::toUtf8(message);
  ASSERT_EQ(m.rfind("line ", 0), 0u) << what << ": " << m;
  const long line = std::strtol(m.c_str() + 5, nullptr, 10);
  const long lines = long(std::count(text.begin(), text.end(), '\n')) + 1;
  EXPECT_TRUE(line >= 1 && line <= lines) << what << ": " << m;
}

// The lines of a text (without their ends).
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

// The host's own small drawing: a line, an arc, a circle, a bulged polyline, a text, a solid, an
// attribute definition, a dimension, a table, a layer, an xrecord with data and extended data.
std::string hostFile() {
  AcDbDatabase db;
  AcDbBlockTableRecord* space = nullptr;
  acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
  auto add = [&](AcDbEntity* e) {
    if (space->appendAcDbEntity(e) == Acad::eOk) e->close();
    else delete e;
  };
  add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0.1, 0)));
  add(new AcDbArc(AcGePoint3d(75, 0, 0), 25, 0, 3));
  auto* outline = new AcDbPolyline;
  outline->addVertexAt(0, AcGePoint2d(0, -10));
  outline->addVertexAt(1, AcGePoint2d(100, -10), -1);
  add(outline);
  add(new AcDbText(AcGePoint3d(10, -30, 0), u"Чертёж", db.textstyle(), 5.0, 0.5));
  // DXF's own kinds with readers of their own: a solid, an attribute definition, a rotated dimension
  // and a table (the last two with the blocks that draw them).
  add(new AcDbSolid(AcGePoint3d(30, 0, 0), AcGePoint3d(34, 0, 0), AcGePoint3d(30, 3, 0), AcGePoint3d(34, 3, 0)));
  add(new AcDbAttributeDefinition(AcGePoint3d(0, 50, 0), u"1", u"НОМЕР", u"Номер"));
  add(new AcDbRotatedDimension(0.0, AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(0, -5, 0)));
  auto* table = new AcDbTable;
  table->setSize(2, 2);
  table->setTextString(1, 1, u"т");
  add(table);
  space->close();
  AcDbDictionary* named = nullptr;
  db.getNamedObjectsDictionary(named, AcDb::kForWrite);
  auto* x = new AcDbXrecord;
  resbuf* data = acutBuildList(1, u"данные", 40, 1.0 / 3, 70, 7, 0);
  x->setFromRbChain(*data);
  acutRelRb(data);
  AcDbObjectId id;
  if (named->setAt(u"ДАННЫЕ", x, id) == Acad::eOk) x->close();
  else delete x;
  named->close();
  std::string text;
  db.dxfOutToText(text);
  return text;
}


TEST(DxfFileDamage, ValidFilesAreRead) {
  for (const std::string& text : {std::string(kOtherWriterFile), hostFile()}) {
    AcDbDatabase db(false, true);
    std::u16string message;
    EXPECT_EQ(db.dxfInFromText(text.data(), text.size(), &message), Acad::eOk) << rv::toUtf8(message);
  }
  // The line without subclass markers has its points, the polyline its bulge.
  AcDbDatabase db(false, true);
  ASSERT_EQ(db.dxfInFromText(kOtherWriterFile, sizeof kOtherWriterFile - 1), Acad::eOk);
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
  const std::vector<AcDbObjectId> entities = space->entityIds();
  space->close();
  ASSERT_EQ(entities.size(), 2u);
  AcDbLine* line = nullptr;
  ASSERT_EQ(acdbOpenObject(line, entities[0], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(line->startPoint(), AcGePoint3d(1, 2, 0));
  EXPECT_EQ(line->endPoint(), AcGePoint3d(3, 4, 0));
  line->close();
  AcDbPolyline* pl = nullptr;
  ASSERT_EQ(acdbOpenObject(pl, entities[1], AcDb::kForRead), Acad::eOk);
  double bulge = 0;
  pl->getBulgeAt(0, bulge);
  EXPECT_EQ(bulge, -1);
  EXPECT_TRUE(pl->isClosed());
  pl->close();
  rvdamage::writeSeed("dxf_file", "other-writer.dxf", kOtherWriterFile);
  rvdamage::writeSeed("dxf_file", "host.dxf", hostFile());
}

// Comments are read wherever they stand and kept as nothing: the commented file is the same drawing as
// the one without comments, written the same, and reported as nothing; so are the binary files.
TEST(DxfFileDamage, CommentsAnywhereArePassedOver) {
  auto written = [](const std::string& text, std::vector<std::u16string>* findings = nullptr) {
    AcDbDatabase db(false, true);
    std::u16string message;
    EXPECT_EQ(db.dxfInFromText(text.data(), text.size(), &message), Acad::eOk) << rv::toUtf8(message);
    if (findings) *findings = rvdbOpenReport(&db).findings;
    std::string out;
    EXPECT_EQ(db.dxfOutToText(out), Acad::eOk);
    return out;
  };
  std::vector<std::u16string> findings;
  EXPECT_EQ(written(kCommentedFile, &findings), written(kOtherWriterFile));
  EXPECT_TRUE(findings.empty()) << rv::toUtf8(findings.front());
  rvdamage::writeSeed("dxf_file", "commented.dxf", kCommentedFile);
  for (bool oneByteCodes : {false, true}) {
    const std::string binary = commentedBinaryFile(oneByteCodes);
    AcDbDatabase db(false, true);
    std::u16string message;
    ASSERT_EQ(db.dxfInFromText(binary.data(), binary.size(), &message), Acad::eOk) << rv::toUtf8(message);
    EXPECT_TRUE(rvdbOpenReport(&db).findings.empty()) << rv::toUtf8(rvdbOpenReport(&db).findings.front());
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    const std::vector<AcDbObjectId> entities = space->entityIds();
    space->close();
    ASSERT_EQ(entities.size(), 1u);
    AcDbLine* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, entities[0], AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(line->startPoint(), AcGePoint3d(1, 2, 0));
    EXPECT_EQ(line->endPoint(), AcGePoint3d(3, 4, 0));
    line->close();
    rvdamage::writeSeed("dxf_file", oneByteCodes ? "commented-r12.dxf" : "commented-binary.dxf", binary);
  }
}

// The other writers' order: the block's line on its layer "L", the array of 2 columns and 3 rows and the
// polyface mesh of one face in model space, each owner mended and said.
TEST(DxfFileDamage, OtherWritersOrderIsRead) {
  AcDbDatabase db(false, true);
  std::u16string message;
  ASSERT_EQ(db.dxfInFromText(kOtherWritersOrderFile, sizeof kOtherWritersOrderFile - 1, &message), Acad::eOk)
      << rv::toUtf8(message);
  const std::vector<std::u16string>& findings = rvdbOpenReport(&db).findings;
  ASSERT_EQ(findings.size(), 2u);
  EXPECT_EQ(rv::toUtf8(findings[0]),
            "line 30: LINE 21 names the owner 20 (the BLOCK of B), not the block record of B, "
            "where it stands; owner set to B");
  EXPECT_EQ(rv::toUtf8(findings[1]),
            "line 66: INSERT 30 names the owner 20 (the BLOCK of B), not the block record of "
            "*Model_Space, where it stands; owner set to *Model_Space");
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
  const std::vector<AcDbObjectId> entities = space->entityIds();
  space->close();
  ASSERT_EQ(entities.size(), 2u);
  AcDbMInsertBlock* array = nullptr;
  ASSERT_EQ(acdbOpenObject(array, entities[0], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(array->columns(), 2u);
  EXPECT_EQ(array->rows(), 3u);
  AcDbBlockTableRecord* block = nullptr;
  ASSERT_EQ(acdbOpenObject(block, array->blockTableRecord(), AcDb::kForRead), Acad::eOk);
  array->close();
  const std::vector<AcDbObjectId> inBlock = block->entityIds();
  block->close();
  ASSERT_EQ(inBlock.size(), 1u);
  AcDbEntity* line = nullptr;
  ASSERT_EQ(acdbOpenObject(line, inBlock[0], AcDb::kForRead), Acad::eOk);
  ACHAR* layer = line->layer();
  EXPECT_EQ(rv::toUtf8(layer), "L");
  acutDelString(layer);
  line->close();
  AcDbPolyFaceMesh* mesh = nullptr;
  ASSERT_EQ(acdbOpenObject(mesh, entities[1], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(mesh->numVertices(), 3);
  EXPECT_EQ(mesh->numFaces(), 1);
  mesh->close();
  rvdamage::writeSeed("dxf_file", "other-writers-order.dxf", kOtherWritersOrderFile);
}

// Every cut and every single-byte change of the other writers' small files (with comments, groups after
// markers, owners naming BLOCK entities, an array and a polyface under another's markers too), and
// every cut of the binary ones (whose places are bytes).
TEST(DxfFileDamage, EveryCutAndByteChangeOfASmallFile) {
  for (const std::string& valid :
       {std::string(kOtherWriterFile), std::string(kCommentedFile), std::string(kOtherWritersOrderFile)}) {
    rvdamage::forEachPrefix(
        valid, [&](const std::string& cut) { expectRefusedOrRead(cut, "cut at " + std::to_string(cut.size())); });
    size_t n = 0;
    rvdamage::forEachByteChange(
        valid, [&](const std::string& changed) { expectRefusedOrRead(changed, "change " + std::to_string(n++)); });
  }
  for (bool oneByteCodes : {false, true})
    rvdamage::forEachPrefix(commentedBinaryFile(oneByteCodes), [&](const std::string& cut) {
      AcDbDatabase db(false, true);
      std::u16string message;
      if (db.dxfInFromText(cut.data(), cut.size(), &message) == Acad::eOk) useDrawing(db);
      // (cut inside the sentinel's text, it is no binary file: a text file of no group code)
      else
        EXPECT_EQ(rv::toUtf8(message).rfind(cut.size() < 18 ? "line " : "byte ", 0), 0u)
            << cut.size() << ": " << rv::toUtf8(message);
    });
}

// The host's file cut after every group, and each of its groups' values and codes replaced by what
// does not belong there (a real beyond a double; an object's start).
TEST(DxfFileDamage, EveryCutAndChangedGroupOfTheHostsFile) {
  const std::vector<std::string> lines = linesOf(hostFile());
  for (size_t n = 0; n < lines.size(); n += 2)
    expectRefusedOrRead(joined(std::vector<std::string>(lines.begin(), lines.begin() + std::ptrdiff_t(n))),
                        "cut after line " + std::to_string(n));
  const std::vector<const char*> values = {"1e999"}, codes = {"0"};
  for (size_t i = 0; i < lines.size(); ++i) {
    const bool codeLine = i % 2 == 0;
    for (const char* v : codeLine ? codes : values) {
      std::vector<std::string> changed = lines;
      changed[i] = v;
      expectRefusedOrRead(joined(changed), "line " + std::to_string(i + 1) + " as " + v);
    }
  }
}

// A hatch with pattern lines of its own (two, the second dashed) and the same with each count damaged.
std::string hatchPatternFile(const char* lineCount = "2", const char* dashCount = "2") {
  return std::string(
             "  0\nSECTION\n  2\nENTITIES\n  0\nHATCH\n  5\n2B\n100\nAcDbEntity\n  8\n0\n100\nAcDbHatch\n"
             " 10\n0\n 20\n0\n 30\n0\n210\n0\n220\n0\n230\n1\n  2\nКИРПИЧ\n 70\n0\n 71\n0\n 91\n1\n"
             " 92\n2\n 72\n0\n 73\n1\n 93\n4\n 10\n1\n 20\n1\n 10\n21\n 20\n1\n 10\n21\n 20\n11\n"
             " 10\n1\n 20\n11\n 97\n0\n 75\n0\n 76\n2\n 52\n0\n 41\n1\n 77\n0\n 78\n") +
         lineCount +
         "\n 53\n0\n 43\n0\n 44\n0\n 45\n0\n 46\n2.5\n 79\n0\n"
         " 53\n90\n 43\n0\n 44\n1.25\n 45\n-5\n 46\n0\n 79\n" +
         dashCount + "\n 49\n2\n 49\n-0.5\n 98\n0\n  0\nENDSEC\n  0\nEOF\n";
}

// A hatch's own pattern lines: read, drawn (its lines at 0 and 90 degrees) and written back as the
// file gives them; a count that is not the lines' or the dashes' keeps the hatch as a proxy with the
// group named; every cut and byte change of the file is refused or read.
TEST(DxfFileDamage, AHatchsOwnPatternLinesAreReadOrReported) {
  const std::string valid = hatchPatternFile();
  {
    AcDbDatabase db(false, true);
    std::u16string message;
    ASSERT_EQ(db.dxfInFromText(valid.data(), valid.size(), &message), Acad::eOk) << rv::toUtf8(message);
    EXPECT_TRUE(rvdbOpenReport(&db).findings.empty());
    RvGiDisplayList list;
    ASSERT_EQ(rvgiDrawModelSpace(&db, list), Acad::eOk);
    size_t across = 0, along = 0;
    for (const RvGiPrimitive& p : list.primitives()) {
      if (p.points.size() != 2) continue;
      across += p.points[0].y == p.points[1].y;  // at 0 degrees, 2.5 apart: y = 2.5, 5, 7.5, 10
      along += p.points[0].x == p.points[1].x;   // at 90 degrees, 5 apart: x = 5, 10, 15, 20, dashed
    }
    EXPECT_EQ(across, 4u);
    EXPECT_GE(along, 16u);
    std::string out;
    ASSERT_EQ(db.dxfOutToText(out), Acad::eOk);
    EXPECT_NE(out.find(" 78\n2\n 53\n0\n 43\n0\n 44\n0\n 45\n0\n 46\n2.5\n 79\n0\n 53\n90\n 43\n0\n 44\n1.25\n"
                       " 45\n-5\n 46\n0\n 79\n2\n 49\n2\n 49\n-0.5\n"),
              std::string::npos)
        << out.substr(out.find("AcDbHatch"), 800);
  }
  const struct Case {
    std::string text;
    const char* reported;
  } cases[] = {
      {hatchPatternFile("3"), "invalid number of pattern lines (group code 78); kept as a proxy"},
      {hatchPatternFile("1"), "invalid number of pattern lines (group code 78); kept as a proxy"},
      {hatchPatternFile("2", "3"), "invalid number of dashes (group code 79); kept as a proxy"},
  };
  for (const Case& c : cases) {
    AcDbDatabase db(false, true);
    std::u16string message;
    ASSERT_EQ(db.dxfInFromText(c.text.data(), c.text.size(), &message), Acad::eOk) << rv::toUtf8(message);
    const std::vector<std::u16string>& findings = rvdbOpenReport(&db).findings;
    ASSERT_EQ(findings.size(), 1u) << c.reported;
    EXPECT_NE(rv::toUtf8(findings[0]).find(c.reported), std::string::npos) << rv::toUtf8(findings[0]);
    useDrawing(db);
  }
  rvdamage::forEachPrefix(
      valid, [&](const std::string& cut) { expectRefusedOrRead(cut, "cut at " + std::to_string(cut.size())); });
  size_t n = 0;
  rvdamage::forEachByteChange(
      valid, [&](const std::string& changed) { expectRefusedOrRead(changed, "change " + std::to_string(n++)); });
  rvdamage::writeSeed("dxf_file", "hatch-pattern-lines.dxf", valid);
}

// A refused file names the line where it goes wrong.
TEST(DxfFileDamage, MessagesNameTheLine) {
  struct Case {
    std::string text;
    const char* message;
  } cases[] = {
      {"  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\nx\n 20\n0\n 30\n0\n  0\nENDSEC\n  0\nEOF\n", "line 7:"},
      {"  0\nSECTION\n  2\nENTITIES\nten\nLINE\n", "line 5: a group code is expected"},
      {"  0\nSECTION\n  2\nENTITIES\n  0\n", "line 5: the file ends inside a group"},
      {"  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n", "line 6: ENDSEC is expected"},
      {"  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n", "line 6: the file ends without EOF"},
      {"  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1006\n  0\nENDSEC\n  0\nEOF\n",
       "line 1: DXF files before AC1009"},
      {"  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  5\n1F\n  0\nLINE\n  5\n1F\n  0\nENDSEC\n  0\nEOF\n",
       "line 9: handle 1F is used twice"},
      {"  0\nBLOCK\n", "line 1: a section is expected"},
      {"AutoCAD Binary DXF\r\n\x1a", "byte 21: the file ends early, inside its sentinel"},
      {std::string("AutoCAD Binary DXF\r\n\x1a\0\0\0SECTION\0\2\0HEAD", 38),
       "byte 32: the file ends early, inside a text"},
      {std::string("AutoCAD Binary DXF\r\n\x1a\0\0\0SECTION\0\x28\0\1\2", 36),
       "byte 32: the file ends early, inside a real"},
      {std::string("AutoCAD Binary DXF\r\n\x1a\0\0\0SECTION\0", 32),
       "byte 32: the file ends early (a section is expected)"},
  };
  for (const Case& c : cases) {
    AcDbDatabase db(false, true);
    std::u16string message;
    EXPECT_NE(db.dxfInFromText(c.text.data(), c.text.size(), &message), Acad::eOk) << c.message;
    EXPECT_EQ(rv::toUtf8(message).rfind(c.message, 0), 0u) << rv::toUtf8(message);
  }
}

// The text with the first `from` replaced by `to` (the text unchanged when it holds no `from`).
std::string replacedOnce(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The text with the value of the header variable `name` (the line after its group code) as `value`.
std::string withHeaderValue(std::string text, const std::string& name, const std::string& value) {
  const size_t at = text.find("\n" + name + "\n");
  if (at == std::string::npos) return text;
  const size_t valueAt = text.find('\n', at + name.size() + 2) + 1;
  text.replace(valueAt, text.find('\n', valueAt) - valueAt, value);
  return text;
}

// A section or table whose name is damaged, or that is not known, and a header variable that holds no
// number: each refuses the file, or opens it with a report that names the line. What a drawing is
// read from (its entities, blocks, tables) is never lost in silence.
TEST(DxfFileDamage, DamagedNamesAndHeaderValuesAreRefusedOrReported) {
  const std::string host = hostFile();
  struct Case {
    std::string text;
    bool refused;
    const char* said;  // the refusal's message or a finding of the report, after the line
  } cases[] = {
      {replacedOnce(host, "  2\nENTITIES\n", "  2\nENTITIEZ\n"), true,
       "the section ENTITIEZ is not known (a damaged ENTITIES?)"},
      {replacedOnce(host, "  2\nENTITIES\n", "  2\nentities\n"), true,
       "the section entities is not known (a damaged ENTITIES?)"},
      {replacedOnce(host, "  2\nBLOCKS\n", "  2\nBLOCKR\n"), true,
       "the section BLOCKR is not known (a damaged BLOCKS?)"},
      {replacedOnce(host, "  2\nTABLES\n", "  2\nTAB\001ES\n"), true,
       "the section TAB\001ES is not known (a damaged TABLES?)"},
      {replacedOnce(host, "  2\nHEADER\n", "  2\nHEADEQ\n"), true,
       "the section HEADEQ is not known (a damaged HEADER?)"},
      {replacedOnce(host, "  2\nOBJECTS\n", "  2\nOBJECT\n"), true,
       "the section OBJECT is not known (a damaged OBJECTS?)"},
      {replacedOnce(host, "  2\nENTITIES\n", "  2\nMYDATA\n"), false, "the section MYDATA is not known; passed over"},
      {replacedOnce(host, "  0\nTABLE\n  2\nLAYER\n", "  0\nTABLE\n  2\nLAYEZ\n"), true,
       "the table LAYEZ is not known (a damaged LAYER?)"},
      {replacedOnce(host, "  0\nTABLE\n  2\nLTYPE\n", "  0\nTABLE\n  2\nL\xc2\xa0YPE\n"), true,
       "the table L\xc2\xa0YPE is not known (a damaged LTYPE?)"},
      {replacedOnce(host, "  0\nTABLE\n  2\nBLOCK_RECORD\n", "  0\nTABLE\n  2\nBLOCK-RECORD\n"), true,
       "the table BLOCK-RECORD is not known (a damaged BLOCK_RECORD?)"},
      {replacedOnce(host, "  0\nTABLE\n  2\nLAYER\n", "  0\nTABLE\n  2\nPLANTS\n"), false,
       "the table PLANTS is not known; passed over with its records"},
      {replacedOnce(host, "  2\nContinuous\n", "  2\nC\035ntinuous\n"), false,
       "the table LTYPE holds no record Continuous; made as in a new drawing"},
      {withHeaderValue(host, "$LTSCALE", "2x5"), false,
       "the header variable $LTSCALE holds \"2x5\", which is no number; set to its default"},
      {withHeaderValue(host, "$INSUNITS", "4Q"), false,
       "the header variable $INSUNITS holds \"4Q\", which is no number; set to its default"},
      {withHeaderValue(host, "$TEXTSIZE", "1e999"), false,
       "the header variable $TEXTSIZE holds \"1e999\", which is no number; set to its default"},
      {withHeaderValue(host, "$INSBASE", "nan"), false,
       "the header variable $INSBASE holds \"nan\", which is no number; set to its default"},
      {withHeaderValue(host, "$CECOLOR", "red"), false,
       "the header variable $CECOLOR holds \"red\", which is no number; set to its default"},
      {replacedOnce(host, "$LTSCALE\n 40\n", "$LTSCALE\n 41\n"), false,
       "the header variable $LTSCALE holds no value, which is no number; set to its default"},
      // Values beyond their variables' ranges.
      {withHeaderValue(host, "$LUPREC", "-3"), false,
       "the header variable $LUPREC holds -3, beyond 0 to 8; set to its default 4"},
      {withHeaderValue(host, "$LUPREC", "99"), false,
       "the header variable $LUPREC holds 99, beyond 0 to 8; set to its default 4"},
      {withHeaderValue(host, "$LUPREC", "-32768"), false,
       "the header variable $LUPREC holds -32768, beyond 0 to 8; set to its default 4"},
      {withHeaderValue(host, "$LUNITS", "0"), false,
       "the header variable $LUNITS holds 0, beyond 1 to 5; set to its default 2"},
      {withHeaderValue(host, "$AUNITS", "5"), false,
       "the header variable $AUNITS holds 5, beyond 0 to 4; set to its default 0"},
      {withHeaderValue(host, "$AUPREC", "9"), false,
       "the header variable $AUPREC holds 9, beyond 0 to 8; set to its default 0"},
      {withHeaderValue(host, "$PDMODE", "-1"), false,
       "the header variable $PDMODE holds -1, beyond 0 to 100; set to its default 0"},
      {withHeaderValue(host, "$INSUNITS", "25"), false,
       "the header variable $INSUNITS holds 25, beyond 0 to 24; set to its default 6"},
      {withHeaderValue(host, "$LTSCALE", "-2"), false,
       "the header variable $LTSCALE holds -2, which is not above 0; set to its default 1"},
      {withHeaderValue(host, "$TEXTSIZE", "-0.5"), false,
       "the header variable $TEXTSIZE holds -0.5, which is below 0; set to its default 2.5"},
      {withHeaderValue(host, "$TILEMODE", "7"), false,
       "the header variable $TILEMODE holds 7, beyond 0 to 1; set to 1"},
      {withHeaderValue(host, "$CELWEIGHT", "33"), false,
       "the header variable $CELWEIGHT holds 33, which is no line weight; set to its default"},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.text, host) << c.said;
    AcDbDatabase db(false, true);
    std::u16string message;
    const Acad::ErrorStatus es = db.dxfInFromText(c.text.data(), c.text.size(), &message);
    EXPECT_EQ(es != Acad::eOk, c.refused) << c.said << ": " << rv::toUtf8(message);
    std::vector<std::string> said;
    if (es != Acad::eOk) said.push_back(rv::toUtf8(message));
    else
      for (const std::u16string& f : rvdbOpenReport(&db).findings) said.push_back(rv::toUtf8(f));
    // The line named is the damaged one's.
    bool found = false;
    for (const std::string& m : said) {
      const size_t colon = m.find(": ");
      if (m.rfind("line ", 0) != 0 || colon == std::string::npos || m.substr(colon + 2) != c.said) continue;
      const std::vector<std::string> lines = linesOf(c.text);
      const size_t line = size_t(std::strtol(m.c_str() + 5, nullptr, 10));
      ASSERT_TRUE(line >= 1 && line <= lines.size()) << m;
      const std::vector<std::string> valid = linesOf(host);
      // The damaged text first differs from the valid on the named line or on one of the two after it,
      // or (for a record missing from a table) within the table that starts there.
      size_t first = 0;
      while (first < lines.size() && first < valid.size() && lines[first] == valid[first]) ++first;
      bool inTable = first + 1 >= line;
      for (size_t k = line - 1; k < first && inTable; ++k) inTable = lines[k] != "ENDTAB";
      EXPECT_TRUE(first + 1 >= line && (first < line + 2 || inTable)) << m;
      found = true;
    }
    EXPECT_TRUE(found) << c.said << " is not among: " << (said.empty() ? "" : said.front());
    if (es == Acad::eOk) useDrawing(db);
  }
  // The valid files open without findings: the host's own, a file with entities only, and one with
  // the preview image and other applications' data that readers pass over.
  const std::string entitiesOnly =
      "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 11\n1\n 21\n1\n"
      "  0\nENDSEC\n  0\nEOF\n";
  const std::string withOthers = replacedOnce(entitiesOnly, "  0\nEOF\n",
                                              "  0\nSECTION\n  2\nTHUMBNAILIMAGE\n 90\n0\n  0\nENDSEC\n"
                                              "  0\nSECTION\n  2\nACDSDATA\n 70\n2\n  0\nENDSEC\n  0\nEOF\n");
  for (const std::string& valid : {host, entitiesOnly, withOthers, std::string(kOtherWriterFile)}) {
    AcDbDatabase db(false, true);
    std::u16string message;
    ASSERT_EQ(db.dxfInFromText(valid.data(), valid.size(), &message), Acad::eOk) << rv::toUtf8(message);
    EXPECT_TRUE(rvdbOpenReport(&db).findings.empty()) << rv::toUtf8(rvdbOpenReport(&db).findings.front());
  }
}

// What a drawing read is, as the damage sweep lists it: each object's class (a proxy's that of its
// original), handle and owner.
std::vector<std::string> listedObjects(AcDbDatabase& db) {
  std::vector<std::string> lines;
  for (const AcDbObjectId& id : db.objectIds()) {
    AcDbObject* obj = nullptr;
    if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk) {
      lines.push_back("?");
      continue;
    }
    std::u16string cls = obj->isA()->name();
    if (auto* p = AcDbProxyEntity::cast(obj)) cls += u" " + std::u16string(p->originalClassName());
    if (auto* p = AcDbProxyObject::cast(obj)) cls += u" " + std::u16string(p->originalClassName());
    ACHAR handle[20], owner[20];
    obj->handle().getIntoAsciiBuffer(handle, 20);
    obj->ownerId().handle().getIntoAsciiBuffer(owner, 20);
    lines.push_back(rv::toUtf8(cls) + " " + rv::toUtf8(handle) + " (owner " + rv::toUtf8(owner) + ")");
    obj->close();
  }
  return lines;
}

// Random single-byte changes of a file an outside writer (ezdxf) made: each damaged copy is refused
// with a message that names a line, or opens with a report the valid file does not have, or opens as
// the same drawing (the same objects of the same classes where the valid file has them).
TEST(DxfFileDamage, ByteChangesOfAnOutsideFileOpenNothingSilentlyDifferent) {
  const std::string valid = rvdamage::fileBytes(std::string(RV_TEST_DATA_DIR) + "/outside-picture.dxf");
  ASSERT_FALSE(valid.empty());
  std::vector<std::string> listing;
  {
    AcDbDatabase db(false, true);
    ASSERT_EQ(db.dxfInFromText(valid.data(), valid.size()), Acad::eOk);
    listing = listedObjects(db);
  }
  rvdxftest::expectByteChangesRefusedReportedOrSame(
      valid, 0, valid.size(), 1000, 166, [&](AcDbDatabase& db, const std::string& what) {
        EXPECT_EQ(listedObjects(db), listing) << what << " opens silently different";
      });
}

// What the blocks of a drawing read hold, as the damage sweep of blocks lists it: each block (model and
// paper space too) in its order, with the classes of its entities in order (a proxy's that of its
// original). Names, handles and values are left out: a byte change can make them other valid ones,
// which no reader can tell from a writer's.
std::vector<std::string> blocksOf(AcDbDatabase& db) {
  std::vector<std::string> lines;
  AcDbBlockTable* table = nullptr;
  if (db.getBlockTable(table, AcDb::kForRead) != Acad::eOk) return {"?"};
  const std::vector<AcDbObjectId> blocks = table->recordIds();
  table->close();
  for (const AcDbObjectId& id : blocks) {
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, id, AcDb::kForRead) != Acad::eOk) continue;
    std::string line = "block:";
    const std::vector<AcDbObjectId> entities = block->entityIds();
    block->close();
    for (const AcDbObjectId& e : entities) {
      AcDbObject* obj = nullptr;
      if (acdbOpenObject(obj, e, AcDb::kForRead) != Acad::eOk) continue;
      const auto* proxy = AcDbProxyEntity::cast(obj);
      line += " " + rv::toUtf8(proxy ? proxy->originalClassName() : obj->isA()->name());
      obj->close();
    }
    lines.push_back(line);
  }
  return lines;
}

// Drawings of what outside files reference and repeat, as ezdxf writes them in R12 and R2018
// (platform/testing/ezdxf_blocks.py "kinds": external references, an arc length dimension, a table whose
// file holds no table style, a multileader's block with its attribute's value, records named and not
// defined, blocks in any order, inserting themselves and nested): random byte changes and cuts of each.
// Each damaged copy is refused with a message that names a line, or opens with a report the valid file
// does not have, or opens with the same blocks holding entities of the same classes: nothing substituted
// or lost in silence. Every file the host writes of a copy it opened ezdxf reads.
class DxfBlocksDamage : public outsidedxf::FolderTest {
protected:
  DxfBlocksDamage() : FolderTest("rv_dxf_blocks_damage_", {"host"}) {}
};

TEST_F(DxfBlocksDamage, ByteChangesAndCutsOpenNothingSilentlyAndWriteOnlyFilesEzdxfReads) {
  std::set<std::string> written;  // the files written, by name: a change drawn twice writes one
  for (const char* version : {"R12", "R2018"}) {
    SCOPED_TRACE(version);
    const std::string made = std::string("blocks-") + version + ".dxf";
    const hostprogram::RunResult wrote = ezdxf("make", made, std::string(" kinds ") + version, "ezdxf_blocks.py");
    ASSERT_EQ(wrote.status, 0) << wrote.output;
    const std::string valid = textOf(made);
    rvdamage::writeSeed("dxf_file", made.c_str(), valid);
    std::vector<std::string> listing;
    {
      AcDbDatabase db(false, true);
      ASSERT_EQ(db.dxfInFromText(valid.data(), valid.size()), Acad::eOk);
      listing = blocksOf(db);
    }
    // What the host writes of a copy it opened, named by the damage ("byte N as V", "cut N").
    auto writeBack = [&](AcDbDatabase& db, std::string what) {
      useDrawing(db);
      std::string text;
      EXPECT_EQ(db.dxfOutToText(text, 16), Acad::eOk) << what;
      std::replace(what.begin(), what.end(), ' ', '-');
      const std::string file = std::string(version) + "-" + what + ".dxf";
      std::ofstream(path("host/" + file), std::ios::binary) << text;
      written.insert(file);
    };
    rvdxftest::expectByteChangesRefusedReportedOrSame(
        valid, 0, valid.size(), 150, std::string(version) == "R12" ? 191 : 192,
        [&](AcDbDatabase& db, const std::string& what) {
          EXPECT_EQ(blocksOf(db), listing) << what << " opens silently different";
        },
        writeBack);
    const std::vector<std::string> lines = linesOf(valid);
    for (size_t n = 1; n < lines.size(); n += 131) {
      const std::vector<std::string> kept(lines.begin(), lines.begin() + std::ptrdiff_t(n));
      const std::string cut = joined(kept);
      AcDbDatabase db(false, true);
      std::u16string message;
      if (db.dxfInFromText(cut.data(), cut.size(), &message) == Acad::eOk) writeBack(db, "cut " + std::to_string(n));
      else expectRefusedOrRead(cut, "cut at line " + std::to_string(n));
    }
  }
  ASSERT_GT(written.size(), 50u);
  const hostprogram::RunResult read = hostprogram::runCommand(rvdxftest::ezdxfCommand("readable", path("host")));
  EXPECT_EQ(read.status, 0) << read.output;
  EXPECT_NE(read.output.find("refused 0 of " + std::to_string(written.size())), std::string::npos) << read.output;
}

}  // namespace dxfdamage_test
