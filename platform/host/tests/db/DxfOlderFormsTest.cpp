// DXF files of R12 (with handles and without, as tools of every kind still write them) and binary DXF
// files (of R12 and of R2018) open as the same drawing as the R2018 text file of it: ezdxf writes one
// drawing in each form, the host program draws each into the same picture and writes each into a
// file whose entities ezdxf reads with the same values. R12's own form is read as it stands: objects
// without subclass markers (each subclass takes its codes from the whole object), tables and blocks
// without handles (given new ones) or block records (the blocks made from their starts), an
// attribute's 73 its field length. A damaged binary or R12 file is refused with its byte offset or
// line, never read silently different.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../rx/RunHostProgram.h"
#include "OutsideDxfFolderTest.h"
#include "dbdim.h"
#include "dbents.h"
#include "dbpl.h"
#include "dbsymtb.h"
#include "girecord.h"
#include "rvdamage.h"
#include "rvdbaudit.h"
#include "rvdxftest.h"
#include "rvtext.h"

namespace dxfolderforms_test {
using hostprogram::RunResult;
using outsidedxf::kPi;

std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

using outsidedxf::classOf;
using outsidedxf::modelSpaceOf;

using outsidedxf::meshesOf;

struct Form {
  const char* name;     // of the test and the file
  const char* version;  // ezdxf's
  const char* form;     // asc, asc-nohandles, bin
};

class DxfOlderForms : public outsidedxf::FolderTest, public ::testing::WithParamInterface<Form> {
protected:
  DxfOlderForms() : FolderTest("rv_dxf_forms_") {}
  std::string folderName() const override { return GetParam().name; }

  // The host program opens `name`, writing its picture into NAME.svg and the drawing into
  // NAME-again.dxf; what it printed.
  RunResult openInHost(const std::string& name) const {
    const std::string host = "cd '" + hostprogram::binFolder().string() + "' && ./rvhost" + hostprogram::kSfx;
    return hostprogram::runCommand(host + " --open '" + path(name + ".dxf") + "' --svg '" + path(name + ".svg") +
                                   "' --dxf '" + path(name + "-again.dxf") + "'");
  }
};

// Nothing is printed beyond the drawing's name and the files written: nothing is refused or reported.
void expectNothingReported(const RunResult& opened) {
  std::istringstream lines(opened.output);
  for (std::string l; std::getline(lines, l);)
    EXPECT_TRUE(l.empty() || l.rfind("drawing:", 0) == 0 || l.rfind("picture:", 0) == 0 || l.rfind("dxf:", 0) == 0)
        << l;
}

TEST_P(DxfOlderForms, OpensAndDrawsAsTheSameDrawingInR2018Does) {
  const Form form = GetParam();
  const RunResult reference = ezdxf("forms", "r2018.dxf", " R2018 asc");
  ASSERT_EQ(reference.status, 0) << reference.output;
  const RunResult written = ezdxf("forms", "form.dxf", std::string(" ") + form.version + " " + form.form);
  ASSERT_EQ(written.status, 0) << written.output;

  // The file is of the form asked for: binary from its sentinel on; R12's without subclass markers,
  // block records or objects; without handles, none given to an entity.
  const std::string bytes = bytesOf(path("form.dxf"));
  const bool binary = std::string(form.form) == "bin";
  EXPECT_EQ(bytes.compare(0, 22, std::string("AutoCAD Binary DXF\r\n\x1a\0", 22)) == 0, binary);
  if (std::string(form.version) == "R12" && !binary) {
    EXPECT_NE(bytes.find("\nAC1009\n"), std::string::npos);
    for (const char* absent : {"\n100\n", "BLOCK_RECORD", "OBJECTS", "LWPOLYLINE"})
      EXPECT_EQ(bytes.find(absent), std::string::npos) << absent;
    EXPECT_EQ(bytes.find("\nLINE\n  5\n") == std::string::npos, std::string(form.form) == "asc-nohandles");
  }
  rvdamage::writeSeed("dxf_file", (std::string("forms-") + form.name + ".dxf").c_str(), bytes);

  const RunResult host = openInHost("r2018"), opened = openInHost("form");
  ASSERT_EQ(host.status, 0) << host.output;
  ASSERT_EQ(opened.status, 0) << opened.output;
  expectNothingReported(opened);
  // The same picture, to the byte.
  const std::string picture = bytesOf(path("r2018.svg"));
  ASSERT_FALSE(picture.empty());
  EXPECT_TRUE(bytesOf(path("form.svg")) == picture) << "the pictures differ";
  // Written back, ezdxf reads the same entities with the same values, and its auditor finds nothing.
  const RunResult same = ezdxf("same", "r2018-again.dxf", " '" + path("form-again.dxf") + "'");
  EXPECT_EQ(same.status, 0) << same.output;
  const RunResult geometry = ezdxf("geometry", "r2018.dxf"), again = ezdxf("geometry", "form-again.dxf");
  ASSERT_EQ(geometry.status, 0) << geometry.output;
  EXPECT_EQ(again.output, geometry.output);
  const RunResult audit = ezdxf("audit", "form-again.dxf");
  EXPECT_EQ(audit.status, 0) << audit.output;

  // What ezdxf wrote, entity by entity, each owning its vertices, faces or attribute.
  AcDbDatabase db(false, true);
  ASSERT_EQ(db.dxfIn(rv::fromUtf8(path("form.dxf")).c_str()), Acad::eOk);
  EXPECT_EQ(meshesOf(db),
            (std::vector<std::string>{"AcDbLine 0", "AcDbLine 0", "AcDbArc 0", "AcDbCircle 0", "AcDbPoint 0",
                                      "AcDbText 0", "AcDbText 0", "AcDb2dPolyline 0", "AcDb3dPolyline 0",
                                      "AcDbPolyFaceMesh 14", "AcDbPolygonMesh 12", "AcDbSolid 0", "AcDbTrace 0",
                                      "AcDbFace 0", "AcDbBlockReference 0"}));
  const std::vector<AcDbObjectId> ids = modelSpaceOf(db);
  ASSERT_EQ(ids.size(), 15u);
  AcDbArc* arc = nullptr;
  ASSERT_EQ(acdbOpenObject(arc, ids[2], AcDb::kForRead), Acad::eOk);
  EXPECT_NEAR(arc->startAngle(), 0, 1e-15);
  EXPECT_NEAR(arc->endAngle(), kPi, 1e-15);
  arc->close();
  AcDbBlockReference* ref = nullptr;
  ASSERT_EQ(acdbOpenObject(ref, ids[14], AcDb::kForRead), Acad::eOk);
  AcDbObjectIterator* attributes = ref->attributeIterator();
  std::vector<std::string> tags;
  for (; !attributes->done(); attributes->step()) {
    AcDbAttribute* a = nullptr;
    if (acdbOpenObject(a, attributes->objectId(), AcDb::kForRead) != Acad::eOk) continue;
    tags.push_back(rv::toUtf8(a->tagConst()) + "=" + rv::toUtf8(a->textStringConst()));
    a->close();
  }
  delete attributes;
  EXPECT_EQ(tags, std::vector<std::string>{"НОМЕР=17"});
  AcDbBlockTableRecord* block = nullptr;
  ASSERT_EQ(acdbOpenObject(block, ref->blockTableRecord(), AcDb::kForRead), Acad::eOk);
  ref->close();
  ACHAR* name = nullptr;
  block->getName(name);
  EXPECT_EQ(rv::toUtf8(name), "ЗНАК");
  acutDelString(name);
  EXPECT_EQ(block->origin(), AcGePoint3d(1, 1, 0));
  std::vector<std::string> inBlock;
  for (const AcDbObjectId& id : block->entityIds()) inBlock.push_back(classOf(id));
  block->close();
  EXPECT_EQ(inBlock, (std::vector<std::string>{"AcDbCircle", "AcDbLine", "AcDbAttributeDefinition"}));
}

INSTANTIATE_TEST_SUITE_P(Forms, DxfOlderForms,
                         ::testing::Values(Form{"R12", "R12", "asc"},
                                           Form{"R12_without_handles", "R12", "asc-nohandles"},
                                           Form{"R12_binary", "R12", "bin"}, Form{"R2018_binary", "R2018", "bin"},
                                           Form{"R2000_binary", "R2000", "bin"}),
                         [](const ::testing::TestParamInfo<Form>& info) { return std::string(info.param.name); });

// An R12 file as the simplest writers make it: no handles, no block records, no subclass markers.
// Each entity's and record's values come from their groups as R12 gives them: an arc's angles (50,
// 51) after its circle's, a text's justification (72, 73), a definition's and an attribute's
// justification (74) beside the length of their field (73), a block by its start alone with its
// base point, a dimension style whose 5 names its arrowheads' block, dimensions by their type (70).
TEST(DxfOlderFormsByHand, R12GroupsAreReadAsR12MeansThem) {
  const std::string text =
      "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  0\nENDSEC\n"
      "  0\nSECTION\n  2\nTABLES\n"
      "  0\nTABLE\n  2\nLAYER\n 70\n2\n  0\nLAYER\n  2\n0\n 70\n0\n 62\n7\n  6\nCONTINUOUS\n"
      "  0\nLAYER\n  2\nAXES\n 70\n0\n 62\n5\n  6\nCONTINUOUS\n  0\nENDTAB\n"
      "  0\nTABLE\n  2\nDIMSTYLE\n 70\n1\n  0\nDIMSTYLE\n  2\nNARROW\n 70\n0\n  5\nARCHTICK\n 40\n2.0\n  0\nENDTAB\n"
      "  0\nENDSEC\n"
      "  0\nSECTION\n  2\nBLOCKS\n"
      "  0\nBLOCK\n  8\n0\n  2\nMARK\n 70\n2\n 10\n1.0\n 20\n2.0\n 30\n0.0\n  3\nMARK\n"
      "  0\nCIRCLE\n  8\n0\n 10\n1.0\n 20\n2.0\n 30\n0.0\n 40\n3.0\n"
      "  0\nATTDEF\n  8\n0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 40\n1.0\n  1\n?\n  3\nNumber?\n  2\nNUMBER\n 70\n0\n"
      " 73\n8\n 74\n1\n"
      "  0\nENDBLK\n  8\n0\n  0\nENDSEC\n"
      "  0\nSECTION\n  2\nENTITIES\n"
      "  0\nARC\n  8\nAXES\n 10\n5.0\n 20\n5.0\n 30\n0.0\n 40\n2.0\n 50\n90.0\n 51\n180.0\n"
      "  0\nTEXT\n  8\n0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 40\n2.5\n  1\nMIDDLE\n 72\n1\n 11\n10.0\n 21\n20.0\n 31\n0.0\n"
      " 73\n2\n"
      "  0\nINSERT\n  8\n0\n 66\n1\n  2\nMARK\n 10\n50.0\n 20\n60.0\n 30\n0.0\n 50\n90.0\n"
      "  0\nATTRIB\n  8\n0\n 10\n50.0\n 20\n57.0\n 30\n0.0\n 40\n1.0\n  1\n17\n  2\nNUMBER\n 70\n0\n 73\n8\n 74\n3\n"
      "  0\nSEQEND\n  8\n0\n"
      "  0\nDIMENSION\n  8\n0\n 10\n0.0\n 20\n-5.0\n 30\n0.0\n 11\n5.0\n 21\n-5.0\n 31\n0.0\n 70\n0\n"
      " 13\n0.0\n 23\n0.0\n 33\n0.0\n 14\n10.0\n 24\n0.0\n 34\n0.0\n 50\n0.0\n"
      "  0\nDIMENSION\n  8\n0\n 10\n-4.0\n 20\n3.0\n 30\n0.0\n 11\n-2.5\n 21\n5.0\n 31\n0.0\n 70\n1\n"
      " 13\n0.0\n 23\n0.0\n 33\n0.0\n 14\n3.0\n 24\n4.0\n 34\n0.0\n"
      "  0\nENDSEC\n  0\nEOF\n";
  AcDbDatabase db(false, true);
  std::u16string message;
  ASSERT_EQ(db.dxfInFromText(text.data(), text.size(), &message), Acad::eOk) << rv::toUtf8(message);
  EXPECT_TRUE(rvdbOpenReport(&db).lines().empty()) << rv::toUtf8(rvdbOpenReport(&db).lines()[0]);
  const std::vector<AcDbObjectId> ids = modelSpaceOf(db);
  ASSERT_EQ(ids.size(), 5u);

  AcDbArc* arc = nullptr;
  ASSERT_EQ(acdbOpenObject(arc, ids[0], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(arc->center(), AcGePoint3d(5, 5, 0));
  EXPECT_EQ(arc->radius(), 2.0);
  EXPECT_NEAR(arc->startAngle(), kPi / 2, 1e-15);
  EXPECT_NEAR(arc->endAngle(), kPi, 1e-15);
  ACHAR* layer = arc->layer();
  EXPECT_EQ(rv::toUtf8(layer), "AXES");
  acutDelString(layer);
  arc->close();

  AcDbText* middle = nullptr;
  ASSERT_EQ(acdbOpenObject(middle, ids[1], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(middle->horizontalMode(), AcDb::kTextCenter);
  EXPECT_EQ(middle->verticalMode(), AcDb::kTextVertMid);
  EXPECT_EQ(middle->alignmentPoint(), AcGePoint3d(10, 20, 0));
  middle->close();

  AcDbBlockReference* ref = nullptr;
  ASSERT_EQ(acdbOpenObject(ref, ids[2], AcDb::kForRead), Acad::eOk);
  EXPECT_NEAR(ref->rotation(), kPi / 2, 1e-15);
  AcDbObjectIterator* attributes = ref->attributeIterator();
  ASSERT_FALSE(attributes->done());
  AcDbAttribute* attribute = nullptr;
  ASSERT_EQ(acdbOpenObject(attribute, attributes->objectId(), AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(rv::toUtf8(attribute->tagConst()), "NUMBER");
  EXPECT_EQ(rv::toUtf8(attribute->textStringConst()), "17");
  EXPECT_EQ(attribute->verticalMode(), AcDb::kTextTop);
  EXPECT_EQ(attribute->ownerId(), ids[2]);
  attribute->close();
  attributes->step();
  EXPECT_TRUE(attributes->done());
  delete attributes;
  AcDbBlockTableRecord* block = nullptr;
  ASSERT_EQ(acdbOpenObject(block, ref->blockTableRecord(), AcDb::kForRead), Acad::eOk);
  ref->close();
  EXPECT_EQ(block->origin(), AcGePoint3d(1, 2, 0));
  const std::vector<AcDbObjectId> inBlock = block->entityIds();
  block->close();
  ASSERT_EQ(inBlock.size(), 2u);
  EXPECT_EQ(classOf(inBlock[0]), "AcDbCircle");
  AcDbAttributeDefinition* definition = nullptr;
  ASSERT_EQ(acdbOpenObject(definition, inBlock[1], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(rv::toUtf8(definition->tagConst()), "NUMBER");
  EXPECT_EQ(rv::toUtf8(definition->promptConst()), "Number?");
  EXPECT_EQ(definition->verticalMode(), AcDb::kTextBottom);
  definition->close();

  // The dimensions by their type (70): a rotated one from (0, 0) to (10, 0), an aligned one from
  // (0, 0) to (3, 4).
  EXPECT_EQ(classOf(ids[3]), "AcDbRotatedDimension");
  EXPECT_EQ(classOf(ids[4]), "AcDbAlignedDimension");
  for (const auto& [id, length] : {std::pair{ids[3], 10.0}, std::pair{ids[4], 5.0}}) {
    AcDbDimension* dim = nullptr;
    ASSERT_EQ(acdbOpenObject(dim, id, AcDb::kForRead), Acad::eOk);
    double measured = 0;
    EXPECT_EQ(dim->measurement(measured), Acad::eOk);
    EXPECT_NEAR(measured, length, 1e-12);
    dim->close();
  }

  AcDbDimStyleTable* styles = nullptr;
  ASSERT_EQ(db.getSymbolTable(styles, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(styles->has(u"NARROW"));
  styles->close();
  // Every object the file gave no handle has one of its own.
  std::vector<Adesk::UInt64> handles;
  for (const AcDbObjectId& id : db.objectIds()) {
    EXPECT_FALSE(id.handle().isNull());
    handles.push_back(id.handle().value());
  }
  std::sort(handles.begin(), handles.end());
  EXPECT_EQ(std::adjacent_find(handles.begin(), handles.end()), handles.end());
}

// Files of the versions before R12 are still refused, saying so.
TEST(DxfOlderFormsByHand, VersionsBeforeR12AreRefused) {
  const std::string text = "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1006\n  0\nENDSEC\n  0\nEOF\n";
  AcDbDatabase db(false, true);
  std::u16string message;
  EXPECT_EQ(db.dxfInFromText(text.data(), text.size(), &message), Acad::eInvalidDwgVersion);
  EXPECT_EQ(rv::toUtf8(message), "line 1: DXF files before AC1009 (AC1006) are not read");
}

// The meshes of an ezdxf drawing as binary files of R12 (codes of one byte) and of R2018 (of two), and
// as R12's text: cut anywhere, each is refused with the place where (a binary file's byte offset, and
// one cut inside a value says it ends early); a byte changed is refused with its place, or opens with a
// report, or (the text) opens with the same meshes; whatever opens is drawn.
class DxfOlderFormsDamage : public outsidedxf::FolderTest, public ::testing::WithParamInterface<Form> {
protected:
  DxfOlderFormsDamage() : FolderTest("rv_dxf_forms_damage_") {}
  std::string folderName() const override { return GetParam().name; }
};

TEST_P(DxfOlderFormsDamage, CutsAndByteChangesAreRefusedWithTheirPlaceOrReadTheSame) {
  const Form form = GetParam();
  const bool binary = std::string(form.form) == "bin";
  const RunResult written = ezdxf("case", "meshes.dxf", std::string(" meshes ") + form.version + " " + form.form);
  ASSERT_EQ(written.status, 0) << written.output;
  const std::string valid = bytesOf(path("meshes.dxf"));
  rvdamage::writeSeed("dxf_file", (std::string("meshes-") + form.name + ".dxf").c_str(), valid);
  std::vector<std::string> meshes;
  {
    AcDbDatabase db(false, true);
    std::u16string message;
    ASSERT_EQ(db.dxfInFromText(valid.data(), valid.size(), &message), Acad::eOk) << rv::toUtf8(message);
    meshes = meshesOf(db);
  }
  EXPECT_EQ(meshes, (std::vector<std::string>{"AcDbPolyFaceMesh 14", "AcDbPolygonMesh 12"}));
  const char* place = binary ? "byte " : "line ";
  // Cuts at some 3000 places, none of which leaves the file's EOF: a binary file says it ends early.
  const size_t step = std::max<size_t>(1, valid.size() / 3000);
  for (size_t cut = binary ? 22 : 0; cut < valid.size(); cut += step) {
    AcDbDatabase db(false, true);
    std::u16string message;
    ASSERT_NE(db.dxfInFromText(valid.data(), cut, &message), Acad::eOk) << "cut at " << cut;
    const std::string said = rv::toUtf8(message);
    EXPECT_EQ(said.rfind(place, 0), 0u) << "cut at " << cut << ": " << said;
    if (binary) { EXPECT_NE(said.find("the file ends early"), std::string::npos) << "cut at " << cut << ": " << said; }
  }
  const size_t from = binary ? 22 : 0;
  rvdxftest::expectByteChangesRefusedReportedOrSame(
      valid, from, valid.size(), 400, 182,
      [&](AcDbDatabase& db, const std::string& what) {
        // A binary file has no lines to show a changed byte: a changed code takes the bytes after it as
        // its value (and the reader finds groups again further on), as a changed digit in a text
        // changes a value, so that such a copy may read a drawing changed. It is drawn all the same.
        if (!binary) { EXPECT_EQ(meshesOf(db), meshes) << what << " opens silently different"; }
        RvGiDisplayList list;
        EXPECT_EQ(rvgiDrawModelSpace(&db, list), Acad::eOk) << what;
      },
      place);
}

INSTANTIATE_TEST_SUITE_P(Forms, DxfOlderFormsDamage,
                         ::testing::Values(Form{"R12", "R12", "asc"}, Form{"R12_binary", "R12", "bin"},
                                           Form{"R2018_binary", "R2018", "bin"}),
                         [](const ::testing::TestParamInfo<Form>& info) { return std::string(info.param.name); });

// An R12 file's entities of DXF's own kinds that the host keeps as read (a shape, a viewport of paper
// space), which R12 writes without subclass markers: written back (R2018) with their handle and owner
// once and their own groups after their class's marker, so that ezdxf reads the same values of them.
class DxfOlderFormsKept : public outsidedxf::FolderTest {
protected:
  DxfOlderFormsKept() : FolderTest("rv_dxf_forms_kept_") {}
};

TEST_F(DxfOlderFormsKept, R12EntitiesKeptAsReadAreWrittenInTheLaterForm) {
  const RunResult written = ezdxf("kinds", "r12.dxf", " r12kept R12");
  ASSERT_EQ(written.status, 0) << written.output;
  AcDbDatabase db(false, true);
  ASSERT_EQ(db.dxfIn(rv::fromUtf8(path("r12.dxf")).c_str()), Acad::eOk);
  std::string text;
  ASSERT_EQ(db.dxfOutToText(text, 16), Acad::eOk);
  std::ofstream(path("again.dxf"), std::ios::binary) << text;
  // A plain scan of the groups: each object's handle once, its owner once outside application groups.
  std::istringstream lines(text);
  std::string code, value, kind;
  std::map<std::string, int> counts;
  std::vector<std::string> markers;
  bool inAppGroup = false;
  int kept = 0;
  const auto check = [&] {
    if (kind.empty()) return;
    EXPECT_LE(counts["5"], 1) << kind << ": its handle twice";
    EXPECT_LE(counts["330"], 1) << kind << ": its owner twice";
    if (kind == "SHAPE" || kind == "VIEWPORT") {
      ++kept;
      const std::string own = kind == "SHAPE" ? "AcDbShape" : "AcDbViewport";
      EXPECT_EQ(markers, (std::vector<std::string>{"AcDbEntity", own})) << kind;
    }
  };
  while (std::getline(lines, code) && std::getline(lines, value)) {
    code.erase(0, code.find_first_not_of(' '));
    if (code == "0") {
      check();
      kind = value;
      counts.clear();
      markers.clear();
      continue;
    }
    if (code == "102") inAppGroup = !inAppGroup && value != "}";
    if (code == "100") markers.push_back(value);
    if (!inAppGroup && code != "102") ++counts[code];
  }
  EXPECT_EQ(kept, 2);
  const RunResult before = ezdxf("kept", "r12.dxf"), after = ezdxf("kept", "again.dxf");
  ASSERT_EQ(before.status, 0) << before.output;
  EXPECT_NE(before.output.find("SHAPE (1.0, 1.0, 0.0) 2.0 X 30.0"), std::string::npos) << before.output;
  EXPECT_NE(before.output.find("VIEWPORT (100.0, 100.0, 0.0) 50.0 40.0 1 2"), std::string::npos) << before.output;
  EXPECT_EQ(after.output, before.output);
  const RunResult audit = ezdxf("audit", "again.dxf");
  EXPECT_EQ(audit.status, 0) << audit.output;
}

}  // namespace dxfolderforms_test
