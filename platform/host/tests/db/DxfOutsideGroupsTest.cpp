// DXF files whose groups stand as other writers put them (written by ezdxf and set so by
// platform/testing/ezdxf_groups.py, or small files as the writers named write them): comments anywhere,
// an entity's common groups after its subclass marker or before its own, owners that name another object
// than the entity's block. Each is opened by the host program, drawn, written back through DXF and through
// the drawing file, and what ezdxf reads of the files written back is what it reads of the original.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../rx/RunHostProgram.h"
#include "OutsideDxfFolderTest.h"
#include "dbents.h"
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
    EXPECT_GT(std::count(expected.output.begin(), expected.output.end(), '\n'), 1) << expected.output;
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
// groups readers take together, the last one is the entity's (as ezdxf takes them). A group of an
// application's groups is the application's.
TEST_F(DxfOutsideGroups, ACommonGroupGivenTwiceIsTheOneReadersTake) {
  std::ofstream(path("twice.dxf"), std::ios::binary)
      << "  0\nSECTION\n  2\nENTITIES\n"
         "  0\nLINE\n  5\n20\n100\nAcDbEntity\n  8\nA\n 62\n1\n100\nAcDbLine\n 62\n5\n  8\nB\n"
         " 10\n0\n 20\n0\n 30\n0\n 11\n1\n 21\n1\n 31\n0\n"
         "  0\nCIRCLE\n  5\n21\n102\n{RV_OTHER\n 62\n3\n102\n}\n100\nAcDbEntity\n100\nAcDbCircle\n 10\n0\n 20\n0\n"
         " 30\n0\n 40\n1\n 62\n4\n"
         "  0\nENDSEC\n  0\nEOF\n";
  openDrawAndWriteBack("twice.dxf", "twice.dxf");
  const std::string described = groups("describe", "dwg.dxf").output;
  EXPECT_NE(described.find("Model LINE B color=5 "), std::string::npos) << described;
  EXPECT_NE(described.find("Model CIRCLE 0 color=4 "), std::string::npos) << described;
}

}  // namespace dxfgroups_test
