// DXF files whose groups stand as other writers put them (written by ezdxf and set so by
// platform/testing/ezdxf_groups.py, or small files as the writers named write them): comments anywhere,
// an entity's common groups after its subclass marker or before its own, owners that name another object
// than the entity's block. Each is opened by the host program, drawn, written back through DXF and through
// the drawing file, and what ezdxf reads of the files written back is what it reads of the original.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../rx/RunHostProgram.h"
#include "OutsideDxfFolderTest.h"
#include "dbents.h"
#include "dbpl.h"
#include "girecord.h"
#include "rvdamage.h"
#include "rvdbaudit.h"
#include "rvtext.h"

namespace dxfgroups_test {
namespace fs = std::filesystem;
using hostprogram::RunResult;

// The lines of `actual` that `expected` lacks and the other way round ("+" and "-" before them), empty
// where the two are the same.
std::string differingLines(const std::string& expected, const std::string& actual) {
  auto lines = [](const std::string& text) {
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) all.push_back(l);
    return all;
  };
  const std::vector<std::string> a = lines(expected), b = lines(actual);
  std::string out;
  for (const std::string& l : b)
    if (std::find(a.begin(), a.end(), l) == a.end()) out += "+ " + l + "\n";
  for (const std::string& l : a)
    if (std::find(b.begin(), b.end(), l) == b.end()) out += "- " + l + "\n";
  if (out.empty() && a != b) out = "the same lines in another order\n";
  return out;
}

class DxfOutsideGroups : public outsidedxf::FolderTest {
protected:
  DxfOutsideGroups() : FolderTest("rv_dxf_groups_") {}

  RunResult groups(const std::string& mode, const std::string& file, const std::string& more = "") const {
    return ezdxf(mode, file, more, "ezdxf_groups.py");
  }
  RunResult host(const std::string& arguments) const {
    return hostprogram::runCommand("cd '" + hostprogram::binFolder().string() + "' && ./rvhost" + hostprogram::kSfx +
                                   " " + arguments);
  }
  // ezdxf writes the case `name` of `version` in `form` (asc, bin) as the folder's file `file`.
  void make(const std::string& file, const std::string& name, const std::string& version,
            const std::string& form = "asc") const {
    const RunResult made = groups("make", file, " " + name + " " + version + " " + form);
    ASSERT_EQ(made.status, 0) << made.output;
  }
  // A fixture of the tests' data (a file as an outside writer wrote it) copied into the folder.
  void copyFixture(const std::string& name) const {
    fs::copy_file(fs::path(RV_TEST_DATA_DIR) / "writers" / name, path(name), fs::copy_options::overwrite_existing);
  }

  // The host program opens the folder's file `made`, draws it and writes it back as again.dxf and
  // again.dwg; the drawing file opened writes dwg.dxf. ezdxf reads both DXF files as it reads
  // `reference` (the original, or the same drawing where ezdxf cannot read the original's form) and
  // audits them without a finding. What the host said on opening is returned.
  std::string openDrawAndWriteBack(const std::string& made, const std::string& reference) const {
    const RunResult opened = host("--open '" + path(made) + "' --list --svg '" + path("made.svg") + "' --dxf '" +
                                  path("again.dxf") + "' --save '" + path("again.dwg") + "'");
    EXPECT_EQ(opened.status, 0) << opened.output;
    const RunResult reopened = host("--open '" + path("again.dwg") + "' --dxf '" + path("dwg.dxf") + "'");
    EXPECT_EQ(reopened.status, 0) << reopened.output;
    const RunResult expected = groups("describe", reference);
    EXPECT_EQ(expected.status, 0) << expected.output;
    EXPECT_GT(std::count(expected.output.begin(), expected.output.end(), '\n'), 0) << expected.output;
    for (const char* written : {"again.dxf", "dwg.dxf"}) {
      const RunResult described = groups("describe", written);
      EXPECT_EQ(differingLines(expected.output, described.output), "") << written;
      const RunResult audit = ezdxf("audit", written);
      EXPECT_EQ(audit.status, 0) << written << ": " << audit.output;
    }
    // The picture shows the drawing.
    std::ifstream svg(path("made.svg"));
    const std::string picture((std::istreambuf_iterator<char>(svg)), std::istreambuf_iterator<char>());
    EXPECT_NE(picture.find("<polyline"), std::string::npos) << opened.output;
    return opened.output;
  }
};

// A comment (999) before the first section, in the header between a variable's name and its value,
// inside every section, between an entity's groups and between a point's coordinates, and before the
// end of the file, of text and binary files: each is passed over, nothing is reported, and the drawing is
// the one without them. (ezdxf reads no comment of a binary file: the binary file is compared with the
// same drawing's without them.)
TEST_F(DxfOutsideGroups, CommentsAnywhereArePassedOverAndKeptNowhere) {
  for (const char* version : {"R12", "R2000", "R2018"})
    for (const char* form : {"asc", "bin"}) {
      SCOPED_TRACE(std::string(version) + " " + form);
      make("made.dxf", "comments", version, form);
      make("plain.dxf", "plain", version, form);
      if (HasFatalFailure()) return;
      const std::string said = openDrawAndWriteBack("made.dxf", std::string(form) == "bin" ? "plain.dxf" : "made.dxf");
      EXPECT_EQ(said.find("audit:"), std::string::npos) << said;
      for (const char* written : {"again.dxf", "dwg.dxf"})
        EXPECT_EQ(textOf(written).find("\n999\n"), std::string::npos) << written;
      rvdamage::writeSeed("dxf_file", (std::string("comments-") + version + "-" + form + ".dxf").c_str(),
                          textOf("made.dxf"));
    }
}

// An entity's common groups (layer, line type, colour, line type scale, line weight, true colour,
// visibility) after its class's subclass marker, or before its AcDbEntity marker among the object's own
// groups, are the entity's: as ezdxf writes them moved so (every kind, in blocks and both spaces), as
// GDAL's ogr2ogr writes a text's and a polyline's colour and a line weight after the marker, and as
// pstoedit's dxf_14 driver writes colours and line types after it. Nothing is reported.
TEST_F(DxfOutsideGroups, CommonGroupsAfterTheMarkersAreTheEntitys) {
  for (const char* version : {"R2000", "R2010", "R2018"}) {
    SCOPED_TRACE(version);
    make("made.dxf", "markers", version);
    if (HasFatalFailure()) return;
    const std::string said = openDrawAndWriteBack("made.dxf", "made.dxf");
    EXPECT_EQ(said.find("audit:"), std::string::npos) << said;
    rvdamage::writeSeed("dxf_file", (std::string("markers-") + version + ".dxf").c_str(), textOf("made.dxf"));
  }
  // GDAL: a red label and a blue line of weight 0 (from the style of each feature).
  std::ofstream(path("features.csv"))
      << "WKT,OGR_STYLE\n"
      << "\"POINT (10 20)\",\"LABEL(f:\"\"Arial\"\",t:\"\"Road A\"\",s:2.5g,c:#FF0000)\"\n"
      << "\"LINESTRING (0 0,10 5)\",\"PEN(c:#0000FF,w:0.5mm)\"\n";
  const RunResult gdal = hostprogram::runCommand("ogr2ogr -f DXF '" + path("gdal.dxf") + "' '" + path("features.csv") +
                                                 "' -oo GEOM_POSSIBLE_NAMES=WKT 2>&1");
  ASSERT_EQ(gdal.status, 0) << gdal.output;
  openDrawAndWriteBack("gdal.dxf", "gdal.dxf");
  const std::string described = groups("describe", "dwg.dxf").output;
  EXPECT_NE(described.find("Model MTEXT 0 color=1 "), std::string::npos) << described;
  EXPECT_NE(described.find("Model LWPOLYLINE 0 color=5 linetype=BYLAYER ltscale=1.0000 lineweight=0 "),
            std::string::npos)
      << described;
  // pstoedit: red lines, blue curves, a green text.
  copyFixture("pstoedit-3.78-dxf_14.dxf");
  openDrawAndWriteBack("pstoedit-3.78-dxf_14.dxf", "pstoedit-3.78-dxf_14.dxf");
  const std::string drawn = groups("describe", "dwg.dxf").output;
  EXPECT_NE(drawn.find("Model LINE 0 color=1 linetype=CONTINUOUS"), std::string::npos) << drawn;
  EXPECT_NE(drawn.find("Model SPLINE 0 color=5 linetype=CONTINUOUS"), std::string::npos) << drawn;
  EXPECT_NE(drawn.find("Model TEXT 0 color=94"), std::string::npos) << drawn;
}

// A common group given twice, in the AcDbEntity groups and after the marker: of the kinds of R12, whose
// groups readers take together, the last one is the entity's (as ezdxf takes them), and a thickness
// among the AcDbEntity groups is the class's. A group of an application's groups is the application's.
TEST_F(DxfOutsideGroups, ACommonGroupGivenTwiceIsTheOneReadersTake) {
  std::ofstream(path("twice.dxf"), std::ios::binary)
      << "  0\nSECTION\n  2\nENTITIES\n"
         "  0\nLINE\n  5\n20\n100\nAcDbEntity\n  8\nA\n 62\n1\n100\nAcDbLine\n 62\n5\n  8\nB\n"
         " 10\n0\n 20\n0\n 30\n0\n 11\n1\n 21\n1\n 31\n0\n"
         "  0\nCIRCLE\n  5\n21\n102\n{RV_OTHER\n 62\n3\n102\n}\n100\nAcDbEntity\n 39\n2.5\n100\nAcDbCircle\n 10\n0\n"
         " 20\n0\n 30\n0\n 40\n1\n 62\n4\n"
         "  0\nENDSEC\n  0\nEOF\n";
  openDrawAndWriteBack("twice.dxf", "twice.dxf");
  const std::string described = groups("describe", "dwg.dxf").output;
  EXPECT_NE(described.find("Model LINE B color=5 "), std::string::npos) << described;
  EXPECT_NE(described.find("Model CIRCLE 0 color=4 "), std::string::npos) << described;
  EXPECT_NE(described.find(" thickness=2.5000 "), std::string::npos) << described;
}

// The entities of the ENTITIES section whose owner (330) names model space's BLOCK entity, those of paper
// space naming none, and those of blocks' definitions naming model space's block record: each belongs
// where it stands, and the owners mended are said in one line for each block and what was named (the
// first entity's line and handle and how many more). ezdxf reads the drawing as the one of right owners.
TEST_F(DxfOutsideGroups, EntitiesBelongWhereTheyStandWhateverTheirOwnerNames) {
  for (const char* version : {"R2000", "R2018"}) {
    SCOPED_TRACE(version);
    make("made.dxf", "owners", version);
    make("plain.dxf", "plain", version);
    if (HasFatalFailure()) return;
    const std::string said = openDrawAndWriteBack("made.dxf", "plain.dxf");
    const std::string plain = groups("describe", "plain.dxf").output;
    size_t model = 0, inBlock = 0;
    for (size_t at = plain.find("Model "); at != std::string::npos; at = plain.find("\nModel ", at + 1)) ++model;
    for (size_t at = plain.find("\nblock ЗНАК "); at != std::string::npos; at = plain.find("\nblock ЗНАК ", at + 1))
      ++inBlock;
    ASSERT_GT(model, 1u) << plain;
    ASSERT_GT(inBlock, 1u) << plain;
    EXPECT_NE(said.find(" and " + std::to_string(model - 1) +
                        " more entities name the owner 18 (the BLOCK of *Model_Space), not the block record of "
                        "*Model_Space, where they stand; owner set to *Model_Space"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find(" and " + std::to_string(inBlock - 1) +
                        " more entities name the owner 17 (the record *Model_Space), not the block record of ЗНАК, "
                        "where they stand; owner set to ЗНАК"),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find("names the owner 0"), std::string::npos) << said;
    EXPECT_NE(said.find("\nentities:   "), std::string::npos) << said;
    rvdamage::writeSeed("dxf_file", (std::string("owners-") + version + ".dxf").c_str(), textOf("made.dxf"));
  }
}

// An insert in columns and rows (70, 71 and their spacings 44, 45) is an array in every version: R12's,
// without subclass markers, and one whose counts stand under the reference's marker as well as under the
// array's own. It is drawn once in each column of each row (the block's line: the sum of ezdxf's columns
// times rows over the inserts) and written back as the array it is.
TEST_F(DxfOutsideGroups, ArrayInsertsOfEveryVersionAreDrawnAndWrittenAsArrays) {
  for (const char* version : {"R12", "R2000", "R2010", "R2018"})
    for (const char* name : {"arrays", "arrays-marker"}) {
      if (std::string(version) == "R12" && std::string(name) == "arrays-marker") continue;
      SCOPED_TRACE(std::string(version) + " " + name);
      make("made.dxf", name, version);
      if (HasFatalFailure()) return;
      openDrawAndWriteBack("made.dxf", "made.dxf");
      const std::string described = groups("describe", "made.dxf").output;
      size_t copies = 0, arrays = 0;
      for (size_t at = described.find(" columns="); at != std::string::npos; at = described.find(" columns=", at + 1)) {
        const int columns = std::atoi(described.c_str() + at + 9);
        const int rows = std::atoi(described.c_str() + described.find(" rows=", at) + 6);
        copies += size_t(columns * rows);
        arrays += columns * rows > 1 ? 1 : 0;
      }
      ASSERT_EQ(arrays, 2u) << described;
      AcDbDatabase db(false, true);
      ASSERT_EQ(db.dxfIn(rv::fromUtf8(path("made.dxf")).c_str()), Acad::eOk);
      RvGiDisplayList drawn;
      ASSERT_EQ(rvgiDrawModelSpace(&db, drawn), Acad::eOk);
      size_t lines = 0;
      for (const RvGiPrimitive& p : drawn.primitives())
        lines += p.kind == RvGiPrimitive::kPolyline && p.points.size() == 2 ? 1 : 0;
      EXPECT_EQ(lines, copies);
      rvdamage::writeSeed("dxf_file", (std::string(name) + "-" + version + ".dxf").c_str(), textOf("made.dxf"));
    }
}

// A POLYLINE is what its flags say, whatever subclass marker it carries: @jscad/dxf-serializer's cube, a
// polyface mesh (flag 64) of 36 corners and 12 faces under the 3D polyline's markers, and ezdxf's polyface
// cube set so, are polyface meshes drawn by their faces (no line through the corners); dxf-writer's
// polyline of flags 0 under the 3D polyline's marker is the 2D polyline its flags say (as ezdxf reads it).
TEST_F(DxfOutsideGroups, PolylinesAreOfTheKindTheirFlagsSay) {
  struct Case {
    std::string file, version;
  } cases[] = {{"jscad-dxf-serializer-2.1.23.dxf", ""}, {"made.dxf", "R2000"}, {"made.dxf", "R2018"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + " " + c.version);
    if (c.version.empty()) copyFixture(c.file);
    else make(c.file, "polyface", c.version);
    if (HasFatalFailure()) return;
    openDrawAndWriteBack(c.file, c.file);
    const std::string described = groups("describe", c.file).output;
    const size_t at = described.find(" polyface ");
    ASSERT_NE(at, std::string::npos) << described;
    // ezdxf's faces, each its corners "x,y,z/x,y,z/...": every edge of each drawn.
    std::istringstream faceList(described.substr(at + 10));
    size_t faces = 0, edges = 0;
    std::vector<std::string> corners;
    for (std::string face; faceList >> face; ++faces) {
      edges += size_t(std::count(face.begin(), face.end(), '/')) + 1;
      for (std::istringstream in(face); std::getline(in, face, '/');) corners.push_back(face);
    }
    ASSERT_GT(faces, 1u) << described;
    AcDbDatabase db(false, true);
    ASSERT_EQ(db.dxfIn(rv::fromUtf8(path(c.file)).c_str()), Acad::eOk);
    const std::vector<AcDbObjectId> ids = outsidedxf::modelSpaceOf(db);
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(outsidedxf::classOf(ids[0]), "AcDbPolyFaceMesh");
    AcDbPolyFaceMesh* mesh = nullptr;
    ASSERT_EQ(acdbOpenObject(mesh, ids[0], AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(size_t(mesh->numFaces()), faces);
    mesh->close();
    RvGiDisplayList drawn;
    ASSERT_EQ(rvgiDrawModelSpace(&db, drawn), Acad::eOk);
    size_t segments = 0;
    for (const RvGiPrimitive& p : drawn.primitives()) {
      EXPECT_EQ(p.kind, RvGiPrimitive::kPolyline);
      segments += p.points.size() - 1;
      for (const AcGePoint3d& q : p.points) {
        char corner[96];
        std::snprintf(corner, sizeof corner, "%.4f,%.4f,%.4f", q.x + 0.0, q.y + 0.0, q.z + 0.0);
        EXPECT_NE(std::find(corners.begin(), corners.end(), corner), corners.end()) << corner << " is no corner";
      }
    }
    EXPECT_EQ(segments, edges);
    rvdamage::writeSeed("dxf_file", ("polyface-" + (c.version.empty() ? c.file : c.version + ".dxf")).c_str(),
                        textOf(c.file));
  }
}

// dxf-writer 1.18.4 (R2007): a line, two polylines, a circle, an arc and two texts on the layer "roads",
// the layer after each entity's subclass marker and the owner model space's BLOCK entity. They open in
// model space on their layer, the owners mended said in one line, and written back ezdxf reads them as it
// reads the original.
TEST_F(DxfOutsideGroups, DxfWriterFileOpensWholeOnItsLayer) {
  copyFixture("dxf-writer-1.18.4.dxf");
  const std::string said = openDrawAndWriteBack("dxf-writer-1.18.4.dxf", "dxf-writer-1.18.4.dxf");
  const std::string described = groups("describe", "dxf-writer-1.18.4.dxf").output;
  EXPECT_EQ(std::count(described.begin(), described.end(), '\n'), 7) << described;
  size_t onRoads = 0;
  for (size_t at = described.find("Model "); at != std::string::npos; at = described.find("\nModel ", at + 1))
    onRoads += described.compare(described.find(' ', at + 7) + 1, 6, "roads ") == 0 ? 1 : 0;
  EXPECT_EQ(onRoads, 7u) << described;
  EXPECT_NE(
      said.find("audit:      line 502: LINE 17 and 6 more entities name the owner 11 (the BLOCK of *Model_Space)"),
      std::string::npos)
      << said;
  EXPECT_EQ(said.find("audit:"), said.rfind("audit:")) << said;
  rvdamage::writeSeed("dxf_file", "dxf-writer-1.18.4.dxf", textOf("dxf-writer-1.18.4.dxf"));
}

// What a drawing's model space is, one line an entity: its class and handle (a value damaged into
// another of its form, a layer's name or a colour's digit, is no damage any reader sees).
std::vector<std::string> listedEntities(AcDbDatabase& db) {
  std::vector<std::string> lines;
  for (const AcDbObjectId& id : outsidedxf::modelSpaceOf(db)) {
    ACHAR handle[20];
    id.handle().getIntoAsciiBuffer(handle, 20);
    lines.push_back(outsidedxf::classOf(id) + " " + rv::toUtf8(handle));
  }
  return lines;
}

// Random single-byte changes of an R12 and an R2018 drawing holding every reading above (comments, groups
// after markers, owners naming BLOCK entities, arrays, a polyface under the 3D polyline's markers): each
// damaged copy is refused naming a line, or opens with a report the valid file does not have, or opens as
// the same drawing (the same entities of the same classes in model space: arrays, polyface); every file
// the host writes of a copy it opened ezdxf reads.
TEST_F(DxfOutsideGroups, ByteChangesOfOtherWritersOrdersWriteOnlyFilesEzdxfReads) {
  fs::create_directories(folder / "host");
  std::set<std::string> written;
  for (const char* version : {"R12", "R2018"}) {
    SCOPED_TRACE(version);
    const std::string made = std::string("mixed-") + version + ".dxf";
    make(made, "mixed", version);
    if (HasFatalFailure()) return;
    const std::string valid = textOf(made);
    std::vector<std::string> listing;
    {
      AcDbDatabase db(false, true);
      ASSERT_EQ(db.dxfInFromText(valid.data(), valid.size()), Acad::eOk);
      listing = listedEntities(db);
    }
    ASSERT_GT(listing.size(), 8u);
    // From the header's end (a variable's name damaged is read as another variable's, which the header's
    // reader keeps; the small files of the damage tests change every byte of their comments there).
    const size_t from = valid.find("\nENDSEC");
    ASSERT_NE(from, std::string::npos);
    rvdxftest::expectByteChangesRefusedReportedOrSame(
        valid, from, valid.size(), 300, std::string(version) == "R12" ? 196 : 191,
        [&](AcDbDatabase& db, const std::string& what) {
          EXPECT_EQ(listedEntities(db), listing) << what << " opens silently different";
        },
        [&](AcDbDatabase& db, const std::string& what) {
          std::string text;
          EXPECT_EQ(db.dxfOutToText(text, 16), Acad::eOk) << what;
          std::string file = std::string(version) + " " + what + ".dxf";
          std::replace(file.begin(), file.end(), ' ', '-');
          std::ofstream(path("host/" + file), std::ios::binary) << text;
          written.insert(file);
        });
    rvdamage::writeSeed("dxf_file", made.c_str(), valid);
  }
  ASSERT_GT(written.size(), 100u);
  const RunResult read = hostprogram::runCommand(rvdxftest::ezdxfCommand("readable", path("host")));
  EXPECT_EQ(read.status, 0) << read.output;
  EXPECT_NE(read.output.find("refused 0 of " + std::to_string(written.size())), std::string::npos) << read.output;
}

}  // namespace dxfgroups_test
