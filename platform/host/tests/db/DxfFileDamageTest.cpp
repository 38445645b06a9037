// Damaged DXF files: every cut, every changed group and every single-byte change of small valid files
// is refused with a message that names a line of the file, or read as far as the format allows into
// a drawing that can be drawn and written again; never a crash or a hang (the sanitizers watch). The
// valid files are the seeds of the fuzz target dxf_file.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "acutads.h"
#include "dbdim.h"
#include "dbents.h"
#include "dbpl.h"
#include "dbtable.h"
#include "dbsymtb.h"
#include "dbxrecrd.h"
#include "dbdict.h"
#include "girecord.h"
#include "rvdamage.h"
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

// Every cut and every single-byte change of the other writer's small file.
TEST(DxfFileDamage, EveryCutAndByteChangeOfASmallFile) {
  const std::string valid = kOtherWriterFile;
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) { expectRefusedOrRead(cut, "cut at " + std::to_string(cut.size())); });
  size_t n = 0;
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) { expectRefusedOrRead(changed, "change " + std::to_string(n++)); });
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
      {"  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  0\nENDSEC\n  0\nEOF\n", "line 1: DXF files before AC1015"},
      {"  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  5\n1F\n  0\nLINE\n  5\n1F\n  0\nENDSEC\n  0\nEOF\n",
       "line 9: handle 1F is used twice"},
      {"  0\nBLOCK\n", "line 1: a section is expected"},
      {"AutoCAD Binary DXF\r\n\x1a", "line 1: binary DXF files are not read"},
  };
  for (const Case& c : cases) {
    AcDbDatabase db(false, true);
    std::u16string message;
    EXPECT_NE(db.dxfInFromText(c.text.data(), c.text.size(), &message), Acad::eOk) << c.message;
    EXPECT_EQ(rv::toUtf8(message).rfind(c.message, 0), 0u) << rv::toUtf8(message);
  }
}

}  // namespace dxfdamage_test
