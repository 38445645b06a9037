// What outside drawings reference and repeat (written by ezdxf: platform/testing/ezdxf_blocks.py):
// external references, arc length dimensions of every version, a table whose file holds no table style,
// a multileader's block with its attribute's value, records named and not defined, and blocks in any
// order, nested deep or inserting themselves. Each drawing is read, drawn and written back, directly and
// through the host's drawing file, and ezdxf reads from what the host wrote what it read from the
// original.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../rx/RunHostProgram.h"
#include "OutsideDxfFolderTest.h"
#include "dbdim.h"
#include "dbents.h"
#include "dbsymtb.h"
#include "dbtable.h"
#include "girecord.h"
#include "rvdamage.h"
#include "rvdbaudit.h"
#include "rvdwgchanges.h"
#include "rvdwgitems.h"
#include "rvdxftest.h"
#include "rvtext.h"

namespace dxfblocks_test {
using hostprogram::RunResult;
using outsidedxf::kPi;

class DxfOutsideBlocks : public outsidedxf::FolderTest {
protected:
  DxfOutsideBlocks() : FolderTest("rv_dxf_blocks_") {}

  // ezdxf writes the drawing `name` of `version` into the folder's file `file`.
  void make(const std::string& name, const std::string& version, const std::string& file) const {
    const RunResult made = blocks("make", file, " " + name + " " + version);
    ASSERT_EQ(made.status, 0) << made.output;
  }
  RunResult blocks(const std::string& mode, const std::string& file, const std::string& more = "") const {
    return ezdxf(mode, file, more, "ezdxf_blocks.py");
  }
  RunResult host(const std::string& arguments) const {
    return hostprogram::runCommand("cd '" + hostprogram::binFolder().string() + "' && ./rvhost" + hostprogram::kSfx +
                                   " " + arguments);
  }
  // The folder's file `name` opened as the host opens a file.
  void open(AcDbDatabase& db, const std::string& name) const {
    ASSERT_EQ(db.dxfIn(rv::fromUtf8(path(name)).c_str()), Acad::eOk);
  }
  void writeDxf(AcDbDatabase& db, const std::string& name) const {
    std::string text;
    std::u16string message;
    ASSERT_EQ(db.dxfOutToText(text, 16, &message), Acad::eOk) << rv::toUtf8(message);
    std::ofstream(path(name), std::ios::binary) << text;
  }
  // The drawing saved as the host's drawing file `drawing`, opened again from it and written to DXF as
  // `name`; the drawing opened is left in `again`.
  // `opened` is what opening it answers (eDwgObjectImproperlyRead for a drawing its audit reports).
  void writeThroughDrawingFile(AcDbDatabase& db, const std::string& drawing, AcDbDatabase& again,
                               const std::string& name, Acad::ErrorStatus opened = Acad::eOk) const {
    ASSERT_EQ(db.saveAs(rv::fromUtf8(path(drawing)).c_str()), Acad::eOk);
    ASSERT_EQ(again.readDwgFile(rv::fromUtf8(path(drawing)).c_str()), opened);
    writeDxf(again, name);
  }
  // ezdxf's reading of the blocks and layers of the original and of the file written back are the same.
  void expectSameBlocks(const std::string& original, const std::string& written) const {
    const RunResult before = blocks("blocks", original), after = blocks("blocks", written);
    ASSERT_EQ(before.status, 0) << before.output;
    ASSERT_EQ(after.status, 0) << after.output;
    EXPECT_EQ(after.output, before.output) << written;
  }
  static std::vector<std::string> reportOf(const AcDbDatabase& db) {
    std::vector<std::string> lines;
    for (const std::u16string& l : rvdbOpenReport(&db).lines()) lines.push_back(rv::toUtf8(l));
    return lines;
  }
  static bool said(const std::vector<std::string>& report, const std::string& line) {
    return std::find(report.begin(), report.end(), line) != report.end();
  }
};

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

// The primitives drawn of a kind.
std::vector<const RvGiPrimitive*> drawnOf(const RvGiDisplayList& drawn, RvGiPrimitive::Kind kind) {
  std::vector<const RvGiPrimitive*> found;
  for (const RvGiPrimitive& p : drawn.primitives())
    if (p.kind == kind) found.push_back(&p);
  return found;
}

// External references whose files are not loaded: "ПОДОСНОВА" (flags 4 | 32, the file "base-plan.dwg")
// and the overlay "НАЛОЖЕНИЕ" (4 | 8 | 32, "..\plans\overlay.dxf"), each inserted. Opening says that each
// is kept and not drawn, and whether its file is beside the drawing (the file name alone is looked for
// there too); written back, through DXF and through the drawing file, ezdxf reads each block with its
// flags and path, and opening the drawing file says the same.
TEST_F(DxfOutsideBlocks, ExternalReferencesKeepTheirFlagsAndPathsAndAreSaidNotLoaded) {
  for (const char* version : {"R12", "R2000", "R2018"}) {
    SCOPED_TRACE(version);
    const std::string made = std::string("xref-") + version + ".dxf";
    make("xref", version, made);
    std::filesystem::remove(folder / "base-plan.dwg");
    const std::string base =
                          "note: the external reference \"ПОДОСНОВА\" is kept, not drawn: its file \"base-plan.dwg\" "
                          "is not loaded",
                      overlay =
                          "note: the external reference \"НАЛОЖЕНИЕ\" (an overlay) is kept, not drawn: its file "
                          "\"..\\plans\\overlay.dxf\" is not loaded (it is not beside the drawing)";
    {
      AcDbDatabase db(false, true);
      open(db, made);
      const std::vector<std::string> report = reportOf(db);
      EXPECT_TRUE(said(report, base + " (it is not beside the drawing)")) << joined(report);
      EXPECT_TRUE(said(report, overlay)) << joined(report);
      EXPECT_FALSE(rvdbOpenReport(&db).damaged()) << joined(report);
    }
    // The plan beside the drawing: found there, and still not loaded.
    std::ofstream(path("base-plan.dwg")) << "plan";
    AcDbDatabase db(false, true);
    open(db, made);
    const std::vector<std::string> report = reportOf(db);
    EXPECT_TRUE(said(report, base + " (it is beside the drawing: " + path("base-plan.dwg") + ")")) << joined(report);
    {
      AcDbBlockTable* table = nullptr;
      ASSERT_EQ(db.getBlockTable(table, AcDb::kForRead), Acad::eOk);
      AcDbBlockTableRecord* block = nullptr;
      ASSERT_EQ(table->getAt(u"ПОДОСНОВА", block, AcDb::kForRead), Acad::eOk);
      table->close();
      const ACHAR* file = nullptr;
      block->pathName(file);
      EXPECT_TRUE(block->isFromExternalReference());
      EXPECT_FALSE(block->isFromOverlayReference());
      EXPECT_EQ(rv::toUtf8(file), "base-plan.dwg");
      EXPECT_EQ(block->xrefFlags(), 4 | 32);
      block->close();
    }
    writeDxf(db, "again.dxf");
    expectSameBlocks(made, "again.dxf");
    AcDbDatabase reopened(false, true);
    writeThroughDrawingFile(db, "xref.dwg", reopened, "through.dxf");
    expectSameBlocks(made, "through.dxf");
    const std::vector<std::string> reopenedReport = reportOf(reopened);
    EXPECT_TRUE(said(reopenedReport, base + " (it is beside the drawing: " + path("base-plan.dwg") + ")"))
        << joined(reopenedReport);
    EXPECT_TRUE(said(reopenedReport, overlay)) << joined(reopenedReport);
  }
}

// Flags of a block beyond a block's in a drawing file (damage) are kept to those and said by the audit;
// mended to what they were, the drawing is saved as it was. A block without external reference data is
// filed as before (version 1, nothing more), so that the files of earlier hosts open as they did.
TEST_F(DxfOutsideBlocks, BlockFlagsOfTheDrawingFileAreChecked) {
  AcDbDatabase made;
  AcDbObjectId xrefId, plainId;
  {
    AcDbBlockTable* table = nullptr;
    ASSERT_EQ(made.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    for (const auto& [name, id] : {std::pair{u"ПОДОСНОВА", &xrefId}, std::pair{u"ЗНАК", &plainId}}) {
      auto* block = new AcDbBlockTableRecord;
      ASSERT_EQ(block->setName(name), Acad::eOk);
      ASSERT_EQ(table->add(*id, block), Acad::eOk);
      if (id == &xrefId) {
        EXPECT_EQ(block->setXrefFlags(4 | 32), Acad::eOk);
        EXPECT_EQ(block->setXrefFlags(128), Acad::eInvalidInput);
        EXPECT_EQ(block->setPathName(u"base-plan.dwg"), Acad::eOk);
      }
      block->close();
    }
    table->close();
  }
  const std::string file = rvdwg::fileOf(made);
  const rvdwg::Layout layout = rvdwg::layoutOf(file);
  ASSERT_TRUE(layout.ok);
  // The ordinary block's own items after its record's (version, name): version 1, origin, comments and
  // the number of its entities.
  const std::vector<rvdwg::Item> plain = rvdwg::itemsOf(file, *layout.ofHandle(plainId.handle().value()));
  const std::vector<rvdwg::Item> xref = rvdwg::itemsOf(file, *layout.ofHandle(xrefId.handle().value()));
  ASSERT_EQ(xref.size(), plain.size() + 2);
  size_t flags = xref.size();
  for (size_t i = 0; i < xref.size(); ++i)
    if (xref[i].kind == rvdwg::kInt16) flags = i;
  ASSERT_LT(flags, xref.size());
  EXPECT_EQ(xref[flags].integer(), 4 | 32);
  const uint64_t bad = 36 | 128, zigzag = bad << 1;
  const std::string damaged =
      rvdwg::replaced(file, xref[flags].at, xref[flags].end, rvdwg::unsignedItem(rvdwg::kInt16, zigzag),
                      layout.ofHandle(xrefId.handle().value()));
  AcDbDatabase db(false, true);
  ASSERT_EQ(rvdwg::loadDrawing(db, damaged), Acad::eDwgObjectImproperlyRead);
  ACHAR handle[20];
  xrefId.handle().getIntoAsciiBuffer(handle, 20);
  EXPECT_EQ(reportOf(db), (std::vector<std::string>{"audit: object " + rv::toUtf8(handle) +
                                                    " (AcDbBlockTableRecord) has the block flags 164, beyond a "
                                                    "block's; kept to those"}));
  EXPECT_EQ(rvdwg::fileOf(db), file);
}

// An arc length dimension of files before R2018 is of type 5 (37 with its block: ezdxf writes that up to
// R2013, 40 in R2018): read in every version as the arc length dimension it is, none kept as a proxy,
// measuring the quarter arc of radius 20 (10 pi) and drawn by its block: its arc of radius 25 about
// (100, 0), between its arrowheads, as ezdxf draws it. Written back (R2018's form, type 40) through DXF and through the
// drawing file, ezdxf reads every other attribute of it as in the original.
TEST_F(DxfOutsideBlocks, ArcLengthDimensionsOfEveryVersionAreReadAsTheyAre) {
  for (const char* version : {"R2000", "R2004", "R2007", "R2010", "R2013", "R2018"}) {
    SCOPED_TRACE(version);
    const std::string made = std::string("arc-") + version + ".dxf";
    make("arcdim", version, made);
    const std::string text = textOf(made);
    const size_t entity = text.find("\nARC_DIMENSION\n", text.find("ENTITIES"));
    ASSERT_NE(entity, std::string::npos);
    const size_t type = text.find("\n 70\n", entity);
    ASSERT_NE(type, std::string::npos);
    EXPECT_EQ(text.substr(type + 5, 3), std::string(version) == "R2018" ? "40\n" : "37\n");
    AcDbDatabase db(false, true);
    open(db, made);
    EXPECT_TRUE(rvdbOpenReport(&db).proxies.empty()) << joined(reportOf(db));
    const std::vector<AcDbObjectId> ids = outsidedxf::modelSpaceOf(db);
    ASSERT_EQ(ids.size(), 2u);
    AcDbArcDimension* dimension = nullptr;
    ASSERT_EQ(acdbOpenObject(dimension, ids[1], AcDb::kForRead), Acad::eOk);
    double measured = 0;
    EXPECT_EQ(dimension->measurement(measured), Acad::eOk);
    EXPECT_NEAR(measured, 10 * kPi, 1e-9);
    dimension->close();
    // Drawn by its block: the arc of radius 25 about (100, 0) between the angles ezdxf draws it.
    const RunResult arcs = blocks("arcs", made);
    std::istringstream in(arcs.output);
    std::string word;
    double cx = 0, cy = 0, radius = 0, start = 0, end = 0;
    ASSERT_TRUE(in >> word >> cx >> cy >> radius >> start >> end) << arcs.output;
    EXPECT_NEAR(radius, 25, 1e-9);
    RvGiDisplayList drawn;
    ASSERT_EQ(rvgiDrawModelSpace(&db, drawn), Acad::eOk);
    int dimensionArcs = 0;
    for (const RvGiPrimitive* p : drawnOf(drawn, RvGiPrimitive::kArc)) {
      if (std::fabs(p->radius - radius) > 1e-9) continue;
      ++dimensionArcs;
      EXPECT_LT(p->center.distanceTo(AcGePoint3d(cx, cy, 0)), 1e-9);
      EXPECT_NEAR(std::atan2(p->startVector.y, p->startVector.x), start * kPi / 180, 1e-9);
      EXPECT_NEAR(p->sweepAngle, (end - start) * kPi / 180, 1e-9);
    }
    EXPECT_EQ(dimensionArcs, 1);
    writeDxf(db, "again.dxf");
    AcDbDatabase reopened(false, true);
    writeThroughDrawingFile(db, "arc.dwg", reopened, "through.dxf");
    for (const char* written : {"again.dxf", "through.dxf"}) {
      const RunResult same = ezdxf("same", made, std::string(" '") + path(written) + "'", "ezdxf_annotations.py");
      // The one difference a file of R2018 makes: the type of an arc length dimension is 8 there.
      std::string expected = "differences 0\n";
      if (std::string(version) != "R2018") {
        std::istringstream lines(same.output);
        std::string first;
        std::getline(lines, first);
        EXPECT_NE(first.find("dimtype: 37, again 40"), std::string::npos) << same.output;
        expected = first + "\ndifferences 1\n";
      }
      EXPECT_EQ(same.output, expected) << written;
    }
  }
}

// A table whose file holds no table style, drawn by its block (7 lines and 6 multiline texts of height
// 1.5 placed from its corner (10, 50)): drawn so, each text inside its cell, and written back through DXF
// and through the drawing file with that block as it came (ezdxf reads the same block of the same
// entities). Edited, the table is drawn anew from its cells and written with a block of that drawing.
TEST_F(DxfOutsideBlocks, TableWithoutStyleIsDrawnAndWrittenByItsOwnBlock) {
  for (const char* version : {"R2010", "R2018"}) {
    SCOPED_TRACE(version);
    const std::string made = std::string("table-") + version + ".dxf";
    make("table", version, made);
    const RunResult original = ezdxf("tables", made);
    ASSERT_EQ(original.status, 0) << original.output;
    ASSERT_NE(original.output.find(" *T1 13\n"), std::string::npos) << original.output;
    AcDbDatabase db(false, true);
    open(db, made);
    EXPECT_TRUE(rvdbOpenReport(&db).empty()) << joined(reportOf(db));
    RvGiDisplayList drawn;
    ASSERT_EQ(rvgiDrawModelSpace(&db, drawn), Acad::eOk);
    // The rules: 3 across the 90 wide table at y 50, 42 and 34, 4 down at x 10, 40, 70 and 100.
    int across = 0, down = 0;
    for (const RvGiPrimitive* p : drawnOf(drawn, RvGiPrimitive::kPolyline)) {
      ASSERT_EQ(p->points.size(), 2u);
      const AcGePoint3d a = p->points[0], b = p->points[1];
      if (std::fabs(a.y - b.y) < 1e-9 && std::fabs(std::fabs(b.x - a.x) - 90) < 1e-9) ++across;
      if (std::fabs(a.x - b.x) < 1e-9 && std::fabs(std::fabs(b.y - a.y) - 16) < 1e-9) ++down;
    }
    EXPECT_EQ(across, 3);
    EXPECT_EQ(down, 4);
    // Each text 1.5 high, its top 1.5 below its cell's top and 1.5 right of its left border.
    const std::vector<std::pair<std::string, AcGePoint3d>> cells = {
        {"Пикет", {11.5, 48.5, 0}},  {"Отметка", {41.5, 48.5, 0}}, {"Уклон", {71.5, 48.5, 0}},
        {"ПК0+00", {11.5, 40.5, 0}}, {"152.30", {41.5, 40.5, 0}},  {"0.012", {71.5, 40.5, 0}}};
    const std::vector<const RvGiPrimitive*> texts = drawnOf(drawn, RvGiPrimitive::kText);
    ASSERT_EQ(texts.size(), cells.size());
    for (const auto& [text, corner] : cells) {
      bool found = false;
      for (const RvGiPrimitive* p : texts) {
        if (rv::toUtf8(p->text) != text) continue;
        found = true;
        const AcGePoint3d at = p->position;
        EXPECT_NEAR(p->height, 1.5, 1e-9) << text;
        EXPECT_NEAR(at.x, corner.x, 1e-9) << text;
        EXPECT_NEAR(at.y + p->height, corner.y, 1e-6) << text;
      }
      EXPECT_TRUE(found) << text;
    }
    writeDxf(db, "again.dxf");
    AcDbDatabase reopened(false, true);
    writeThroughDrawingFile(db, "table.dwg", reopened, "through.dxf");
    for (const char* written : {"again.dxf", "through.dxf"}) {
      const RunResult back = ezdxf("tables", written);
      EXPECT_EQ(back.output, original.output) << written;
      expectSameBlocks(made, written);
    }
    // A cell's text changed: the table's own drawing, with the new text, in a block of its own.
    AcDbTable* table = nullptr;
    ASSERT_EQ(acdbOpenObject(table, outsidedxf::modelSpaceOf(reopened)[0], AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(table->setTextString(1, 1, u"151.80"), Acad::eOk);
    table->close();
    writeDxf(reopened, "edited.dxf");
    const RunResult edited = ezdxf("tables", "edited.dxf");
    EXPECT_EQ(edited.output.find(" *T1 13\n"), std::string::npos) << edited.output;
    EXPECT_NE(textOf("edited.dxf").find("151.80"), std::string::npos);
  }
}

// A multileader whose content is a block with an attribute definition: the value "К7" its file gives
// the attribute is drawn where ezdxf draws it (the definition placed by the content's scale 1.5 and
// turn of 30 degrees), 1.5 high and turned 30 degrees; the file written back, through DXF and through
// the drawing file, gives ezdxf the multileader as read and draws the value again.
TEST_F(DxfOutsideBlocks, MultileaderBlockAttributeValuesAreDrawn) {
  for (const char* version : {"R2010", "R2018"}) {
    SCOPED_TRACE(version);
    const std::string made = std::string("mleader-") + version + ".dxf";
    make("mleader", version, made);
    const RunResult attributes = blocks("attributes", made);
    ASSERT_EQ(attributes.status, 0) << attributes.output;
    std::istringstream in(attributes.output);
    std::string word, tag, value;
    double x = 0, y = 0, height = 0, rotation = 0;
    ASSERT_TRUE(in >> word >> tag >> value >> x >> y >> height >> rotation) << attributes.output;
    ASSERT_EQ(value, "К7");
    AcDbDatabase db(false, true);
    open(db, made);
    AcDbDatabase reopened(false, true);
    writeDxf(db, "again.dxf");
    writeThroughDrawingFile(db, "mleader.dwg", reopened, "through.dxf");
    for (AcDbDatabase* drawing : {&db, &reopened}) {
      RvGiDisplayList drawn;
      ASSERT_EQ(rvgiDrawModelSpace(drawing, drawn), Acad::eOk);
      int values = 0;
      for (const RvGiPrimitive* p : drawnOf(drawn, RvGiPrimitive::kText)) {
        if (rv::toUtf8(p->text) != "К7") continue;
        ++values;
        const AcGePoint3d at = p->position;
        const AcGeVector3d along = p->direction;
        EXPECT_NEAR(at.x, x, 1e-9);
        EXPECT_NEAR(at.y, y, 1e-9);
        EXPECT_NEAR(p->height, height, 1e-9);
        EXPECT_NEAR(std::atan2(along.y, along.x), rotation * kPi / 180, 1e-9);
      }
      EXPECT_EQ(values, 1);
    }
    for (const char* written : {"again.dxf", "through.dxf"}) {
      const RunResult same = ezdxf("same", made, std::string(" '") + path(written) + "'", "ezdxf_annotations.py");
      EXPECT_EQ(same.status, 0) << same.output;
      EXPECT_EQ(blocks("attributes", written).output, attributes.output) << written;
    }
  }
}

// Records a file names and does not define: the header's dimension style ("ISO-25", where the file has
// only "Standard") and a layer's line type ("ШТРИХ"). Each is set to the drawing's own ("Standard",
// "Continuous") and reported with its line, and the audit exits 1; the file written back names what
// the drawing holds, and ezdxf reads it so. A block's flags that are no number refuse the file, naming
// their line.
TEST_F(DxfOutsideBlocks, RecordsNamedAndNotDefinedAreReportedAndFlagsOfNoNumberRefused) {
  for (const char* version : {"R12", "R2018"}) {
    SCOPED_TRACE(version);
    const std::string made = std::string("named-") + version + ".dxf";
    make("substitutions", version, made);
    const std::string text = textOf(made);
    // The lines of the values named.
    auto lineOf = [&](const std::string& what, size_t from) {
      const size_t at = text.find(what, from);
      return at == std::string::npos ? size_t(0) : size_t(std::count(text.begin(), text.begin() + at, '\n')) + 1;
    };
    const size_t dimstyle = lineOf("\nISO-25\n", text.find("$DIMSTYLE")) + 1;
    // Before R2007 ezdxf writes texts in the code page of Cyrillic.
    const std::string shtrikh = std::string(version) == "R12" ? "\xD8\xD2\xD0\xC8\xD5" : "ШТРИХ";
    const size_t linetype = lineOf("\n" + shtrikh + "\n", text.find("\nLAYER\n", text.find("TABLES"))) + 1;
    ASSERT_GT(dimstyle, 1u);
    ASSERT_GT(linetype, 1u);
    AcDbDatabase db(false, true);
    open(db, made);
    EXPECT_EQ(reportOf(db), (std::vector<std::string>{
                                "audit: line " + std::to_string(dimstyle) +
                                    ": the header variable $DIMSTYLE names the dimension style \"ISO-25\", which the "
                                    "file does not define; set to \"Standard\"",
                                "audit: line " + std::to_string(linetype) +
                                    ": LAYER \"Стены\" names the line type \"ШТРИХ\", which the file does not define; "
                                    "set to \"Continuous\""}));
    const RunResult audited = host("--audit '" + path(made) + "' --dxf '" + path("again.dxf") + "'");
    EXPECT_EQ(audited.status, 1) << audited.output;
    const RunResult back = blocks("blocks", "again.dxf");
    ASSERT_EQ(back.status, 0) << back.output;
    EXPECT_NE(back.output.find("header $DIMSTYLE Standard\n"), std::string::npos) << back.output;
    EXPECT_NE(back.output.find("layer Стены Continuous\n"), std::string::npos) << back.output;
  }
  // A block's flags (70) of R12 that are no number: the file is refused at that group.
  make("order", "R12", "order.dxf");
  std::string text = textOf("order.dxf");
  const size_t block = text.find("\nBLOCK\n", text.find("BLOCKS"));
  const size_t flags = text.find("\n 70\n", block);
  ASSERT_NE(flags, std::string::npos);
  const size_t value = flags + 5;
  text.replace(value, text.find('\n', value) - value, "1o");
  AcDbDatabase db(false, true);
  std::u16string message;
  EXPECT_EQ(db.dxfInFromText(text.data(), text.size(), &message), Acad::eInvalidDxfCode);
  const size_t line = size_t(std::count(text.begin(), text.begin() + std::ptrdiff_t(flags + 1), '\n')) + 1;
  EXPECT_EQ(rv::toUtf8(message).rfind("line " + std::to_string(line) + ": BLOCK ", 0), 0u) << rv::toUtf8(message);
  EXPECT_NE(rv::toUtf8(message).find("the flags (70) \"1o\" are no number"), std::string::npos) << rv::toUtf8(message);
}

// What a changed byte makes of these drawings, which no valid file holds: R12's paper space under a name a
// character off ("$Paper_Spacd") is taken as paper space, and a block defined a second time refuses the
// file (its entities would run into the first's), each naming the line; a multileader's bracket whose
// text is damaged ("CONTEXT_DATQ{") is taken as the bracket its code says, and paper space's block record
// without its handle (its 5 made 8) is still its layout's. Each is reported, and what the host writes of
// those it opens ezdxf reads.
TEST_F(DxfOutsideBlocks, DamagedSpacesBlocksBracketsAndLayoutRecordsAreRepairedOrRefused) {
  make("kinds", "R12", "r12.dxf");
  make("kinds", "R2018", "r2018.dxf");
  const std::string r12 = textOf("r12.dxf"), r2018 = textOf("r2018.dxf");
  // The line of the byte `at`.
  auto lineOf = [](const std::string& text, size_t at) {
    return std::to_string(std::count(text.begin(), text.begin() + std::ptrdiff_t(at), '\n') + 1);
  };
  // The second block of R12's chain named as the third ("Б1" as "Б2", in the code page of Cyrillic): the
  // third's start is the second definition of its name.
  const size_t secondName = r12.find(
      "\n  2\n\xC1"
      "1\n",
      r12.find("BLOCKS"));
  const size_t third = r12.rfind("\nBLOCK\n", r12.find("\n  2\n\xC1"
                                                       "2\n",
                                                       r12.find("BLOCKS")));
  const size_t paper = r12.find("$Paper_Space");
  const size_t context = r2018.find("CONTEXT_DATA{");
  const size_t record = r2018.find("*Paper_Space\n340\n");
  const size_t recordHandle = r2018.rfind("\n  5\n", record);
  ASSERT_NE(secondName, std::string::npos);
  ASSERT_NE(paper, std::string::npos);
  ASSERT_NE(context, std::string::npos);
  ASSERT_NE(recordHandle, std::string::npos);
  const struct {
    const std::string* valid;
    size_t at;
    std::string from, to;
    std::string said;  // the finding that says it, or the message of the refusal (starting "line ")
  } cases[] = {
      {&r12, paper, "$Paper_Space", "$Paper_Spacd",
       "audit: line " + lineOf(r12, r12.rfind("\nBLOCK\n", paper)) +
           ": the block $Paper_Spacd is taken as paper space, whose name it is a character or two off"},
      {&r12, secondName,
       "\n  2\n\xC1"
       "1\n",
       "\n  2\n\xC1"
       "2\n",
       "line " + lineOf(r12, third) + ": the block Б2 is defined a second time"},
      {&r2018, context, "CONTEXT_DATA{", "CONTEXT_DATQ{", "\" is taken as \"CONTEXT_DATA{\""},
      {&r2018, recordHandle, "\n  5\n", "\n  8\n", ", whose layout it is"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    std::string damaged = *c.valid;
    ASSERT_EQ(damaged.compare(c.at, c.from.size(), c.from), 0);
    damaged.replace(c.at, c.from.size(), c.to);
    AcDbDatabase db(false, true);
    std::u16string message;
    const Acad::ErrorStatus es = db.dxfInFromText(damaged.data(), damaged.size(), &message);
    if (c.said.rfind("line ", 0) == 0) {
      EXPECT_EQ(es, Acad::eDwgNotRecoverable);
      EXPECT_EQ(rv::toUtf8(message), c.said);
      continue;
    }
    ASSERT_EQ(es, Acad::eOk) << rv::toUtf8(message);
    const std::vector<std::string> report = reportOf(db);
    bool found = false;
    for (const std::string& l : report) found = found || l.find(c.said) != std::string::npos;
    EXPECT_TRUE(found) << joined(report);
    writeDxf(db, "again.dxf");
    const RunResult read = blocks("blocks", "again.dxf");
    EXPECT_EQ(read.status, 0) << read.output;
  }
}

// Blocks in any order, and blocks that insert themselves: "ВНЕШНИЙ" stands before "ВНУТРЕННИЙ", which it
// inserts (R12's file has no block records to name it before), "САМ" inserts itself, "ПЕРВЫЙ" and
// "ВТОРОЙ" insert each other. Every reference is read as one (none kept as a proxy), each block is drawn
// once (3 lines and 2 circles in all), each cycle is reported once, and the file written back, directly
// and through the drawing file, gives ezdxf the same blocks; the drawing file reports the cycles again.
TEST_F(DxfOutsideBlocks, BlocksInAnyOrderAndInsertingThemselvesAreDrawnOnce) {
  for (const char* version : {"R12", "R2018"}) {
    SCOPED_TRACE(version);
    const std::string made = std::string("order-") + version + ".dxf";
    make("order", version, made);
    AcDbDatabase db(false, true);
    open(db, made);
    EXPECT_TRUE(rvdbOpenReport(&db).proxies.empty()) << joined(reportOf(db));
    std::vector<std::string> cycles;
    for (const std::string& l : reportOf(db))
      if (l.find(" inserts itself") != std::string::npos) cycles.push_back(l.substr(0, l.find(" (the reference")));
    EXPECT_EQ(cycles, (std::vector<std::string>{"audit: the block \"САМ\" inserts itself",
                                                "audit: the block \"ПЕРВЫЙ\" inserts itself through \"ВТОРОЙ\""}));
    for (const std::string& l : reportOf(db)) EXPECT_EQ(l.find("ВНУТРЕННИЙ"), std::string::npos) << l;
    RvGiDisplayList drawn;
    ASSERT_EQ(rvgiDrawModelSpace(&db, drawn), Acad::eOk);
    EXPECT_EQ(drawnOf(drawn, RvGiPrimitive::kPolyline).size(), 3u);
    EXPECT_EQ(drawnOf(drawn, RvGiPrimitive::kCircle).size(), 2u);
    // The inner block's circle where the outer block's reference (0, 30) puts its own (5, 0).
    bool inner = false;
    for (const RvGiPrimitive* p : drawnOf(drawn, RvGiPrimitive::kCircle))
      inner = inner || p->center.distanceTo(AcGePoint3d(5, 30, 0)) < 1e-9;
    EXPECT_TRUE(inner);
    writeDxf(db, "again.dxf");
    expectSameBlocks(made, "again.dxf");
    AcDbDatabase reopened(false, true);
    writeThroughDrawingFile(db, "order.dwg", reopened, "through.dxf", Acad::eDwgObjectImproperlyRead);
    expectSameBlocks(made, "through.dxf");
    std::vector<std::string> again;
    for (const std::string& l : reportOf(reopened))
      if (l.find(" inserts itself") != std::string::npos) again.push_back(l.substr(0, l.find(" (the reference")));
    EXPECT_EQ(again, cycles);
  }
}

// A chain of blocks each inserting the one before: 1000 deep it is drawn to its end (the line of its
// first block) and nothing is said; 1001 deep the line, within more references than the host draws, is
// not drawn, which opening says.
TEST_F(DxfOutsideBlocks, ChainsOfBlocksAreDrawnToTheirDepthAndDeeperOnesSaidSo) {
  for (const int count : {1000, 1001}) {
    SCOPED_TRACE(count);
    const std::string made = "chain-" + std::to_string(count) + ".dxf";
    make("chain-" + std::to_string(count), "R2018", made);
    AcDbDatabase db(false, true);
    open(db, made);
    RvGiDisplayList drawn;
    ASSERT_EQ(rvgiDrawModelSpace(&db, drawn), Acad::eOk);
    const std::vector<std::string> report = reportOf(db);
    if (count == 1000) {
      EXPECT_TRUE(report.empty()) << joined(report);
      ASSERT_EQ(drawnOf(drawn, RvGiPrimitive::kPolyline).size(), 1u);
      const RvGiPrimitive& line = *drawnOf(drawn, RvGiPrimitive::kPolyline)[0];
      EXPECT_TRUE(line.points[1].isEqualTo(AcGePoint3d(1, -20, 0)));
    } else {
      EXPECT_EQ(report, (std::vector<std::string>{"note: the block \"Б1000\" holds references nested 1000 deep; the "
                                                  "host draws references nested 1000 deep, no deeper"}));
      EXPECT_TRUE(drawnOf(drawn, RvGiPrimitive::kPolyline).empty());
    }
  }
}

}  // namespace dxfblocks_test
