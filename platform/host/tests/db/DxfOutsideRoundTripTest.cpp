// What outside DXF files (written by ezdxf: platform/testing/ezdxf_roundtrip.py) carry beside their
// entities' geometry, kept on the way back: the variables of dimension styles, multi-line attributes
// and attribute definitions, the default and per-vertex widths of 2D polylines, the tiles of the model
// space's viewports, the fill of a solid hatch. Each file opens with nothing found or reported, its
// pictures match what ezdxf's drawing add-on draws, and the DXF written of it, directly and through the
// host's drawing file, reads back in ezdxf as the original does.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "../rx/RunHostProgram.h"
#include "OutsideDxfFolderTest.h"
#include "dbents.h"
#include "dbfiler.h"
#include "dbsymtb.h"
#include "girecord.h"
#include "rvdamage.h"
#include "rvdxftest.h"
#include "rvtext.h"

namespace dxfoutsideroundtrip_test {
using hostprogram::RunResult;

class DxfOutsideRoundTrip : public outsidedxf::FolderTest {
protected:
  DxfOutsideRoundTrip() : FolderTest("rv_dxf_roundtrip_", {"host", "outside"}) {}

  RunResult host(const std::string& arguments) const {
    return hostprogram::runCommand("cd '" + hostprogram::binFolder().string() + "' && ./rvhost" + hostprogram::kSfx +
                                   " " + arguments);
  }
  RunResult outside(const std::string& mode, const std::string& name, const std::string& more = "") const {
    return ezdxf(mode, name, more, "ezdxf_roundtrip.py");
  }
  // ezdxf writes the drawing `name` (R2018) as `name`.dxf; its windows are kept in the file "windows".
  std::string make(const std::string& name) {
    const RunResult written = outside("make", name + ".dxf", " " + name + " R2018");
    EXPECT_EQ(written.status, 0) << written.output;
    std::ofstream(path("windows")) << written.output;
    return written.output;
  }
  std::string bytesOf(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  // ezdxf reads `again` as the original `made`: its entities, header variables and the values of the
  // round trip (every variable of each dimension style, attributes, widths, viewports, hatch fills).
  void expectReadBackAsOriginal(const std::string& made, const std::string& again) {
    const RunResult same = ezdxf("same", made, " '" + path(again) + "'");
    EXPECT_EQ(same.status, 0) << same.output;
    const RunResult header = ezdxf("header", made, " '" + path(again) + "'");
    EXPECT_EQ(header.status, 0) << header.output;
    const RunResult before = outside("values", made), after = outside("values", again);
    ASSERT_EQ(before.status, 0) << before.output;
    ASSERT_EQ(after.status, 0) << after.output;
    // Line by line, so that a failure names what differs.
    std::istringstream was(before.output), is(after.output);
    std::string a, b;
    int lines = 0;
    while (std::getline(was, a)) {
      ++lines;
      EXPECT_TRUE(std::getline(is, b)) << "missing: " << a;
      EXPECT_EQ(b, a);
    }
    EXPECT_FALSE(std::getline(is, b)) << "more: " << b;
    EXPECT_GT(lines, 0);
    const RunResult audit = ezdxf("audit", again);
    EXPECT_EQ(audit.status, 0) << audit.output;
  }
};

// Each drawing opens, audited, with nothing found and nothing kept as a proxy; it is drawn window by
// window as ezdxf draws it; the DXF written of it, and the one written after its drawing file is
// opened again, read back in ezdxf as the original.
TEST_F(DxfOutsideRoundTrip, OutsideDrawingsReadBackAsWrittenDirectlyAndThroughTheDrawingFile) {
  for (const char* name : {"dimstyle", "attributes", "widths", "viewports"}) {
    SCOPED_TRACE(name);
    const std::string made = std::string(name) + ".dxf", drawing = std::string(name) + ".dwg";
    const std::string printed = make(name);
    if (HasFailure()) return;
    std::string windows;
    int count = 0;
    std::istringstream in(printed);
    for (std::string kind, window, box; in >> kind >> window >> box; ++count)
      windows += " --window " + box + " '" + path("host/" + window + ".png") + "'";
    const RunResult opened =
        host("--audit '" + path(made) + "' --dxf '" + path("again.dxf") + "' --save '" + path(drawing) + "'" + windows);
    ASSERT_EQ(opened.status, 0) << opened.output;
    EXPECT_NE(opened.output.find("audit:      nothing found"), std::string::npos) << opened.output;
    EXPECT_EQ(opened.output.find("proxy:"), std::string::npos) << opened.output;
    if (count > 0) expectPicturesAsEzdxfDraws(made, count);
    {
      SCOPED_TRACE("written");
      expectReadBackAsOriginal(made, "again.dxf");
    }
    const RunResult reopened = host("--audit '" + path(drawing) + "' --dxf '" + path("through.dxf") + "'");
    ASSERT_EQ(reopened.status, 0) << reopened.output;
    EXPECT_NE(reopened.output.find("audit:      nothing found"), std::string::npos) << reopened.output;
    {
      SCOPED_TRACE("through the drawing file");
      expectReadBackAsOriginal(made, "through.dxf");
    }
    rvdamage::writeSeed("dxf_file", (std::string("roundtrip-") + name + ".dxf").c_str(), bytesOf(made));
  }
}

// What the host reads of the outside drawings: the dimension style's variables it uses, the
// polylines' default widths, the viewports' tiles, as ezdxf wrote them.
TEST_F(DxfOutsideRoundTrip, TheHostReadsTheValuesTheFileGives) {
  for (const char* name : {"dimstyle", "widths", "viewports"}) make(name);
  if (HasFailure()) return;
  {
    AcDbDatabase db(false, true);
    ASSERT_EQ(db.dxfIn(rv::fromUtf8(path("dimstyle.dxf")).c_str()), Acad::eOk);
    AcDbDimStyleTable* table = nullptr;
    ASSERT_EQ(db.getDimStyleTable(table, AcDb::kForRead), Acad::eOk);
    AcDbDimStyleTableRecord* style = nullptr;
    EXPECT_EQ(table->getAt(u"ЗЕМЛЯ", style, AcDb::kForRead), Acad::eOk);
    table->close();
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->dimscale(), 2);
    EXPECT_EQ(style->dimtxt(), 3.5);
    EXPECT_EQ(style->dimasz(), 1.75);
    style->close();
  }
  {
    AcDbDatabase db(false, true);
    ASSERT_EQ(db.dxfIn(rv::fromUtf8(path("widths.dxf")).c_str()), Acad::eOk);
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    const std::vector<AcDbObjectId> ids = space->entityIds();
    space->close();
    ASSERT_EQ(ids.size(), 2u);
    const double defaults[2][2] = {{1.5, 3.25}, {0, 0}};
    for (size_t k = 0; k < 2; ++k) {
      AcDb2dPolyline* pl = nullptr;
      ASSERT_EQ(acdbOpenObject(pl, ids[k], AcDb::kForRead), Acad::eOk);
      EXPECT_EQ(pl->defaultStartWidth(), defaults[k][0]) << k;
      EXPECT_EQ(pl->defaultEndWidth(), defaults[k][1]) << k;
      pl->close();
    }
  }
  {
    AcDbDatabase db(false, true);
    ASSERT_EQ(db.dxfIn(rv::fromUtf8(path("viewports.dxf")).c_str()), Acad::eOk);
    AcDbViewportTable* table = nullptr;
    ASSERT_EQ(db.getViewportTable(table, AcDb::kForRead), Acad::eOk);
    std::vector<double> corners;
    AcDbViewportTableIterator* it = nullptr;
    ASSERT_EQ(table->newIterator(it), Acad::eOk);
    for (; !it->done(); it->step()) {
      AcDbViewportTableRecord* vp = nullptr;
      if (it->getRecord(vp, AcDb::kForRead) != Acad::eOk) continue;
      for (const AcGePoint2d& p : {vp->lowerLeftCorner(), vp->upperRightCorner()})
        corners.insert(corners.end(), {p.x, p.y});
      vp->close();
    }
    delete it;
    table->close();
    EXPECT_EQ(corners, (std::vector<double>{0, 0, 0.5, 1, 0.5, 0, 1, 1}));
  }
}

// The reference with multi-line attributes moved by (5, 7): ezdxf reads the attribute's embedded
// text moved with it, from (12, 10) to (17, 17), its lines as they were.
TEST_F(DxfOutsideRoundTrip, MultiLineAttributesMoveWithTheirReference) {
  make("attributes");
  if (HasFailure()) return;
  AcDbDatabase db(false, true);
  ASSERT_EQ(db.dxfIn(rv::fromUtf8(path("attributes.dxf")).c_str()), Acad::eOk);
  outsidedxf::transformModelSpace(db, AcGeMatrix3d::translation(AcGeVector3d(5, 7, 0)));
  std::string text;
  ASSERT_EQ(db.dxfOutToText(text, 16), Acad::eOk);
  std::ofstream(path("moved.dxf"), std::ios::binary) << text;
  const RunResult read = outside("values", "moved.dxf");
  ASSERT_EQ(read.status, 0) << read.output;
  EXPECT_NE(read.output.find("ATTRIB ОПИСАНИЕ type=2 'Верх откоса' embedded='Верх откоса\\\\PНиз откоса\\\\PБровка' "
                             "insert=17.0,17.0,0.0 height=1.0"),
            std::string::npos)
      << read.output.substr(read.output.find("ATTRIB"));
}

// The drawing files of the dimension style's kept variables, of a multi-line attribute, of a
// polyline's default widths and of a viewport's tile: each of the new fields damaged (a kept group's
// code no number, a width below zero, a corner not a number) is refused; single-byte changes around them are refused or
// open a drawing that draws and writes DXF.
TEST_F(DxfOutsideRoundTrip, DamagedDrawingFilesOfTheKeptValuesAreRefused) {
  constexpr size_t kFilePrefix = 8 + 4 + 8;  // magic, format version, body length
  using outsidedxf::bitsOf;
  // The UTF-16 bytes of kept DXF text.
  const auto utf16Of = [](const std::string& text) {
    std::string bytes;
    for (char c : text) bytes += {c, '\0'};
    return bytes;
  };
  const std::string nan = bitsOf({std::numeric_limits<double>::quiet_NaN()});
  const struct Case {
    const char* name;
    std::string found;  // bytes of the field in the drawing file
    size_t at;          // the byte changed, within them
    std::string with;   // what it is changed to, from there
  } cases[] = {
      // DIMEXO's code ("42") in the kept groups.
      {"dimstyle", utf16Of(" 42\n0.625\n"), 2, std::string("X", 1)},
      // The code of the embedded text of a multi-line attribute (or definition).
      {"attributes", utf16Of("101\nEmbedded Object\n"), 2, std::string("X", 1)},
      // The default end width.
      {"widths", bitsOf({3.25}), 0, bitsOf({-3.25})},
      // The upper right corner of the left tile.
      {"viewports", bitsOf({0.5, 1}), 0, nan},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    make(c.name);
    if (HasFailure()) return;
    AcDbDatabase db(false, true);
    ASSERT_EQ(db.dxfIn(rv::fromUtf8(path(std::string(c.name) + ".dxf")).c_str()), Acad::eOk);
    std::vector<Adesk::UInt8> bytes;
    ASSERT_EQ(db.writeToBuffer(bytes), Acad::eOk);
    const std::string valid(bytes.begin(), bytes.end());
    rvdamage::writeSeed("drawing_file", (std::string("roundtrip-") + c.name + ".dwg").c_str(), valid);
    const auto load = [](AcDbDatabase& into, const std::string& file) {
      return into.readFromBuffer(reinterpret_cast<const Adesk::UInt8*>(file.data()), file.size());
    };
    const size_t field = valid.find(c.found);
    ASSERT_NE(field, std::string::npos);
    {
      std::string damaged = valid;
      damaged.replace(field + c.at, c.with.size(), c.with);
      AcDbDatabase refused(false, true);
      EXPECT_NE(load(refused, rvdamage::withBodyChecksum(damaged, kFilePrefix)), Acad::eOk);
    }
    const size_t from = field > 200 ? field - 200 : kFilePrefix, to = std::min(valid.size(), field + 200);
    outsidedxf::expectByteChangesRefusedOrOpen(valid, kFilePrefix, from, to, 3);
  }
}

// The attributes of ezdxf's drawing as their drawing file records them: the locked single-line one in
// the third version (its multi-line form's groups, then the lock), the multi-line one in the second (its
// form, no lock). The lock read back is kept; the locked record with a flag that is no flag is refused;
// one of a later version than the host knows is left to a proxy.
TEST_F(DxfOutsideRoundTrip, AnAttributesPositionLockIsFiledInTheThirdVersion) {
  make("attributes");
  if (HasFailure()) return;
  AcDbDatabase db(false, true);
  ASSERT_EQ(db.dxfIn(rv::fromUtf8(path("attributes.dxf")).c_str()), Acad::eOk);
  const std::vector<AcDbObjectId> ids = outsidedxf::modelSpaceOf(db);
  ASSERT_EQ(ids.size(), 1u);
  AcDbBlockReference* ref = nullptr;
  ASSERT_EQ(acdbOpenObject(ref, ids[0], AcDb::kForRead), Acad::eOk);
  std::vector<AcDbObjectId> attributes;
  AcDbObjectIterator* it = ref->attributeIterator();
  for (; !it->done(); it->step()) attributes.push_back(it->objectId());
  delete it;
  ref->close();
  ASSERT_EQ(attributes.size(), 2u);
  const auto lockOf = [](const AcDbObjectId& id) {
    AcDbAttribute* a = nullptr;
    if (acdbOpenObject(a, id, AcDb::kForRead) != Acad::eOk) return -1;
    const int locked = a->lockPositionInBlock() ? 1 : 0;
    a->close();
    return locked;
  };
  EXPECT_EQ(lockOf(attributes[0]), 0);
  ASSERT_EQ(lockOf(attributes[1]), 1);
  const auto uint32Item = [](Adesk::UInt32 v) {
    AcDbBinaryDwgFiler out;
    out.writeUInt32(v);
    return std::vector<Adesk::UInt8>(out.data(), out.data() + out.size());
  };
  const auto boolItem = [](bool v) {
    AcDbBinaryDwgFiler out;
    out.writeBool(v);
    return std::vector<Adesk::UInt8>(out.data(), out.data() + out.size());
  };
  // The multi-line one: the version, the tag, the flag of invisibility, the form.
  const auto multiline = rvdxftest::itemsOf(rvdxftest::fieldsOf(attributes[0]));
  ASSERT_GE(multiline.size(), 4u);
  EXPECT_EQ(multiline[multiline.size() - 4], uint32Item(2));
  // The locked one: the version, the tag, the flag, the form (the type and alignment ezdxf gives a
  // single-line one), the lock.
  const auto fields = rvdxftest::itemsOf(rvdxftest::fieldsOf(attributes[1]));
  ASSERT_GE(fields.size(), 5u);
  const size_t version = fields.size() - 5;
  EXPECT_EQ(fields[version], uint32Item(3));
  EXPECT_EQ(fields.back(), boolItem(true));
  // The record read back with one item changed.
  const auto readWith = [&](size_t at, const std::vector<Adesk::UInt8>& item) {
    std::vector<Adesk::UInt8> data;
    for (size_t k = 0; k < fields.size(); ++k) {
      const std::vector<Adesk::UInt8>& put = k == at ? item : fields[k];
      data.insert(data.end(), put.begin(), put.end());
    }
    AcDbAttribute* a = nullptr;
    if (acdbOpenObject(a, attributes[1], AcDb::kForWrite) != Acad::eOk) return Acad::eNotOpenForWrite;
    AcDbBinaryDwgFiler in(data.data(), data.size(), AcDb::kFileFiler, &db);
    const Acad::ErrorStatus es = a->dwgInFields(&in);
    a->close();
    return es;
  };
  EXPECT_EQ(readWith(fields.size(), {}), Acad::eOk);
  EXPECT_EQ(lockOf(attributes[1]), 1);
  std::vector<Adesk::UInt8> notAFlag = fields.back();
  notAFlag.back() = 2;
  EXPECT_NE(readWith(fields.size() - 1, notAFlag), Acad::eOk);
  EXPECT_EQ(readWith(version, uint32Item(4)), Acad::eMakeMeProxy);
}

// A 3DSOLID, a BODY and a REGION of a cube's modeler data: an R2018 file holds it as SAB in its
// ACDSDATA section, an R2000 file as SAT in the entities' groups. Kept as proxies, the DXF written of
// them (R2018), directly and through the drawing file, gives ezdxf the same faces for each, and the
// data in the form R2018 holds: SAB as it was; SAT as the SAB ezdxf's own ACIS writer makes of it in its
// version (header, records and end), without a report. SAT with a record of a kind whose binary layout
// is not known is kept as text, which the opening reports once for each entity, and read back as it was.
TEST_F(DxfOutsideRoundTrip, SolidsBodiesAndRegionsKeepTheirModelerData) {
  const struct Case {
    const char* drawing;
    const char* version;
    const char* form;      // the form and the size of each entity's data, as ezdxf reads it
    const char* backForm;  // the form it reads back, and the size where it is the same data
    size_t notes;          // lines "ACIS data kept as text"
  } cases[] = {
      {"acis", "R2018", "SAB 5490", "SAB 5490", 0},
      {"acis", "R2000", "SAT 89", "SAB", 0},
      {"acis-unknown", "R2000", "SAT 90", "SAT 90", 3},
  };
  // Each entity's line: its kind, form, size and digest, then its faces.
  const auto faces = [](const std::string& line) { return line.substr(std::min(line.find(" faces="), line.size())); };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.drawing) + " " + c.version);
    const RunResult written = outside("make", "acis.dxf", std::string(" ") + c.drawing + " " + c.version);
    ASSERT_EQ(written.status, 0) << written.output;
    const RunResult opened =
        host("--open '" + path("acis.dxf") + "' --dxf '" + path("again.dxf") + "' --save '" + path("acis.dwg") + "'");
    ASSERT_EQ(opened.status, 0) << opened.output;
    size_t notes = 0;
    for (size_t at = opened.output.find("ACIS data kept as text: "); at != std::string::npos;
         at = opened.output.find("ACIS data kept as text: ", at + 1))
      ++notes;
    EXPECT_EQ(notes, c.notes) << opened.output;
    if (c.notes > 0) {
      EXPECT_NE(opened.output.find("its record 85 (color-adesk-attrib) is of a kind whose binary layout is not known"),
                std::string::npos)
          << opened.output;
    }
    const RunResult reopened = host("--open '" + path("acis.dwg") + "' --dxf '" + path("through.dxf") + "'");
    ASSERT_EQ(reopened.status, 0) << reopened.output;
    const RunResult original = outside("acis", "acis.dxf");
    ASSERT_EQ(original.status, 0) << original.output;
    // Each of the three with its data and the cube's six faces.
    std::istringstream lines(original.output);
    std::string kind, form, bytes, line;
    std::vector<std::string> given;
    for (const char* expected : {"3DSOLID", "BODY", "REGION"}) {
      ASSERT_TRUE(std::getline(lines, line)) << original.output;
      std::istringstream(line) >> kind >> form >> bytes;
      EXPECT_EQ(kind + " " + form + " " + bytes, std::string(expected) + " " + c.form);
      EXPECT_NE(line.find(" faces=6 "), std::string::npos) << line.substr(0, 120);
      given.push_back(line);
    }
    const bool sameData = std::string(c.form) == c.backForm;
    for (const char* again : {"again.dxf", "through.dxf"}) {
      SCOPED_TRACE(again);
      const RunResult back = outside("acis", again);
      ASSERT_EQ(back.status, 0) << back.output;
      if (sameData) { EXPECT_EQ(back.output, original.output); }
      std::istringstream backLines(back.output);
      for (const std::string& was : given) {
        ASSERT_TRUE(std::getline(backLines, line)) << back.output;
        std::istringstream(line) >> kind >> form;
        EXPECT_EQ(kind + " " + form, was.substr(0, was.find(' ')) + " " + std::string(c.backForm, 3));
        EXPECT_EQ(faces(line), faces(was));
      }
      if (!sameData) {
        const RunResult binary = outside("sab", "acis.dxf", " '" + path(again) + "'");
        ASSERT_EQ(binary.status, 0) << binary.output;
        EXPECT_EQ(binary.output,
                  "3DSOLID header=same records=same(85) end=same\n"
                  "BODY header=same records=same(85) end=same\n"
                  "REGION header=same records=same(85) end=same\n");
      }
      const RunResult audit = ezdxf("audit", again);
      EXPECT_EQ(audit.status, 0) << audit.output;
    }
  }
}

// SAT lines as the groups 1 of a DXF file hold them, each character shifted as the format has it: a
// space stays, "_" and "@" trade places, "A" to "^" run backwards (an "A" with a space after it), and
// every other character has its bits 0x5F flipped.
std::string satGroups(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    out += "  1\n";
    for (const char c : line) {
      if (c == ' ') out += ' ';
      else if (c == '_') out += '@';
      else if (c == '@') out += '_';
      else if (c >= 'A' && c <= '^') out += c == 'A' ? std::string("^ ") : std::string(1, char(0x5E - (c - 'A')));
      else out += char(c ^ 0x5F);
    }
    out += "\n";
  }
  return out;
}

// `text` with the SAT groups of each solid, body and region replaced by `groups`.
std::string withSat(std::string text, const std::string& groups) {
  for (size_t at = text.find("\nAcDbModelerGeometry\n"); at != std::string::npos;
       at = text.find("\nAcDbModelerGeometry\n", at)) {
    const size_t from = text.find("\n  1\n", at) + 1;
    size_t to = from;
    while (text.compare(to, 4, "  1\n") == 0 || text.compare(to, 4, "  3\n") == 0) to = text.find('\n', to + 4) + 1;
    text.replace(from, to - from, groups);
    at = from + groups.size();
  }
  return text;
}

// The binary modeler data of each record of a DXF text's ACDSDATA section, in order: its 310 groups'
// hexadecimal digits after the size in 94.
std::vector<std::string> acdsDataOf(const std::string& text) {
  const std::string record = "\nASM_Data\n280\n15\n 94\n", chunk = "310\n";
  std::vector<std::string> data;
  for (size_t at = text.find(record); at != std::string::npos; at = text.find(record, at)) {
    std::string bytes;
    at = text.find('\n', at + record.size()) + 1;
    for (; text.compare(at, chunk.size(), chunk) == 0; at = text.find('\n', at) + 1) {
      at += chunk.size();
      for (; text[at] != '\n'; at += 2) bytes += char(std::stoi(text.substr(at, 2), nullptr, 16));
    }
    data.push_back(bytes);
  }
  return data;
}

// Hand-built SAB: little-endian values after their tags.
std::string sabInt(int32_t v) {
  std::string out;
  for (int i = 0; i < 4; ++i) out += char(uint32_t(v) >> (8 * i));
  return out;
}
std::string sabReal(double v) {
  return sabInt(int32_t(std::bit_cast<uint64_t>(v))) + sabInt(int32_t(std::bit_cast<uint64_t>(v) >> 32));
}
std::string sabTagged(char tag, const std::string& s) { return std::string(1, tag) + char(s.size()) + s; }
std::string sabPointer(int32_t v) { return "\x0C" + sabInt(v); }
const std::string kSabEnd =
    sabTagged('\x0E', "End") + sabTagged('\x0E', "of") + sabTagged('\x0E', "ACIS") + sabTagged('\x0D', "data");
std::string sabHeader(int32_t version, const std::string& acis) {
  return "ACIS BinaryFile" + sabInt(version) + sabInt(0) + sabInt(1) + sabInt(0) + sabTagged('\x07', "test") +
         sabTagged('\x07', acis) + sabTagged('\x07', "Fri Jan  1 00:00:00 2027") + "\x06" + sabReal(1) + "\x06" +
         sabReal(1e-6) + "\x06" + sabReal(1e-10);
}

// SAT written by hand (a body and its transform in version 700, a body and a point in version 400,
// which has no ids, no patterns and no "@" before a string's length) is written into DXF as the SAB
// built here by hand of the same records, without a report and without the text.
TEST_F(DxfOutsideRoundTrip, SatTextIsWrittenAsTheBinaryFormOfItsRecords) {
  const RunResult written = outside("make", "acis.dxf", " acis R2000");
  ASSERT_EQ(written.status, 0) << written.output;
  const std::string made = textOf("acis.dxf");
  const std::string none = sabPointer(-1);
  // A transform is one literal of the text's words, each followed by a space.
  const std::string matrix = "1 0 0 0 1 0 0 0 1 0.5 -2 3e+2 1 no_rotate no_reflect no_shear ";
  const struct Case {
    const char* what;
    std::vector<std::string> sat;
    std::string sab;
  } cases[] = {
      {"a body and its transform, version 700",
       {"700 0 1 0 ", "@4 test @12 ACIS 32.0 NT @24 Fri Jan  1 00:00:00 2027 ", "1 9.9999999999999995e-007 1e-010 ",
        "body $-1 -1 $-1 $-1 $-1 $1 #",
        "transform $-1 -1 1 0 0 0 1 0 0 0 1 0.5 -2 3e+2 1 no_rotate no_reflect no_shear #", "End-of-ACIS-data "},
       sabHeader(700, "ACIS 32.0 NT") + sabTagged('\x0D', "body") + none + "\x04" + sabInt(-1) + none + none + none +
           sabPointer(1) + "\x11" + sabTagged('\x0D', "transform") + none + "\x04" + sabInt(-1) + "\x12" +
           sabInt(int32_t(matrix.size())) + matrix + "\x11" + kSabEnd},
      {"a body and a point, version 400",
       {"400 0 1 0", "4 test 12 ACIS 4.00 NT 24 Fri Jan  1 00:00:00 2027", "1 1e-06 1e-10", "-0 body $-1 $-1 $-1 $-1 #",
        "-1 point $-1 1 2.5", "-3 #", "End-of-ACIS-data"},
       sabHeader(400, "ACIS 4.00 NT") + sabTagged('\x0D', "body") + none + none + none + none + "\x11" +
           sabTagged('\x0D', "point") + none + "\x13" + sabReal(1) + sabReal(2.5) + sabReal(-3) + "\x11" + kSabEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = withSat(made, satGroups(c.sat));
    AcDbDatabase db(false, true);
    std::u16string message;
    ASSERT_EQ(db.dxfInFromText(text.data(), text.size(), &message), Acad::eOk) << rv::toUtf8(message);
    EXPECT_TRUE(rvdbOpenReport(&db).notes.empty()) << rv::toUtf8(rvdbOpenReport(&db).notes.front());
    std::string out;
    ASSERT_EQ(db.dxfOutToText(out), Acad::eOk);
    EXPECT_EQ(acdsDataOf(out), std::vector<std::string>(3, c.sab));
    EXPECT_EQ(out.find("\nAcDbModelerGeometry\n 70\n1\n  1\n"), std::string::npos);
  }
}

// SAT that fits no known layout is written as it was read, in its groups, with a note of why for each
// of the three entities, and no binary data.
TEST_F(DxfOutsideRoundTrip, SatTextThatFitsNoLayoutIsKeptAsText) {
  const RunResult written = outside("make", "acis.dxf", " acis R2000");
  ASSERT_EQ(written.status, 0) << written.output;
  const std::string made = textOf("acis.dxf");
  const std::vector<std::string> header = {"700 0 1 0 ", "@4 test @12 ACIS 32.0 NT @24 Fri Jan  1 00:00:00 2027 ",
                                           "1 9.9999999999999995e-007 1e-010 "};
  const std::string body = "body $-1 -1 $-1 $-1 $-1 $1 #";
  const std::string transform = "transform $-1 -1 1 0 0 0 1 0 0 0 1 0 0 0 1 no_rotate no_reflect no_shear #";
  const std::string end = "End-of-ACIS-data ";
  const struct Case {
    std::vector<std::string> records;  // after the header
    const char* why;
    const char* raw = "";    // put after the first group's shifted characters
    bool ownHeader = false;  // the records open with a header of their own
  } cases[] = {
      {{body, transform, "ellipse-curve $-1 -1 $-1 0 0 0 0 0 1 1 0 0 1 I I #", end},
       "its record 2 (ellipse-curve) is of a kind whose binary layout is not known"},
      {{body, "transform $-1 -1 1 0 0 0 1 0 0 0 1 0 0 0 1 no_rotate no_reflect #", end},
       "its record 1 (transform) has a value not of its layout's form"},
      {{"body $-1 -1 $-1 $-1 $-1 $1 $-1 #", transform, end}, "its record 0 (body) has more values than its layout"},
      {{"body $-1 -1 $-1 $-1 $-1 #", transform, end}, "its record 0 (body) has a value not of its layout's form"},
      {{"body $-1 x $-1 $-1 $-1 $1 #", transform, end}, "its record 0 (body) has no integer id"},
      {{"body $-1 -1 $-1 $-1 $-1 $7 #", transform, end}, "a pointer is past its records"},
      {{"-0 body $-1 -1 $-1 $-1 $-1 $1 #", "-2 " + transform, end}, "its records' numbers are not in sequence"},
      {{body, transform, "Begin-of-ACIS-History-data", end}, "it has a history, whose binary layout is not known"},
      {{body, transform}, "it has no end"},
      {{body, transform, end, body}, "there is text after its end"},
      {{body, transform, end}, "it holds a character that is none of its text's", "\x7F"},
      {{"700 0 1", header[1], header[2], body, transform, end},
       "its header's first line is not four integers",
       "",
       true},
      // 2027 is no leap year.
      {{header[0], "@4 test @12 ACIS 32.0 NT @24 Mon Feb 29 00:00:00 2027 ", header[2], body, transform, end},
       "its header's date is not of the form \"Fri Jan  1 14:42:28 2027\"",
       "",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::vector<std::string> sat = c.records;
    if (!c.ownHeader) sat.insert(sat.begin(), header.begin(), header.end());
    std::string groups = satGroups(sat);
    groups.insert(groups.find('\n', 4), c.raw);
    const std::string text = withSat(made, groups);
    AcDbDatabase db(false, true);
    std::u16string message;
    ASSERT_EQ(db.dxfInFromText(text.data(), text.size(), &message), Acad::eOk) << rv::toUtf8(message);
    const std::vector<std::u16string>& notes = rvdbOpenReport(&db).notes;
    ASSERT_EQ(notes.size(), 3u);
    for (const std::u16string& note : notes)
      EXPECT_NE(rv::toUtf8(note).find(std::string(": ") + c.why + "; "), std::string::npos) << rv::toUtf8(note);
    std::string out;
    ASSERT_EQ(db.dxfOutToText(out), Acad::eOk);
    EXPECT_TRUE(acdsDataOf(out).empty());
    size_t kept = 0;
    for (size_t at = out.find(groups); at != std::string::npos; at = out.find(groups, at + 1)) ++kept;
    EXPECT_EQ(kept, 3u);
  }
}

// Random changes of characters of the solid's SAT in ezdxf's file (the same ones on every run), each to
// another character SAT holds: each copy opens and is written, its SAT as SAB or kept as text, and ezdxf
// reads from what the host wrote the faces, or the failure, that it reads from the copy's own SAT (most
// changes are of pointers and words, which it fails to read either way).
TEST_F(DxfOutsideRoundTrip, ChangedSatTextReadsBackAsItWasRead) {
  constexpr int kCopies = 150;
  const RunResult written = outside("make", "acis.dxf", " acis R2000");
  ASSERT_EQ(written.status, 0) << written.output;
  const std::string valid = textOf("acis.dxf");
  // The characters of the 3DSOLID's groups 1 and 3.
  std::vector<size_t> characters;
  size_t at = valid.find("\nAcDbModelerGeometry\n", valid.find("\n3DSOLID\n"));
  ASSERT_NE(at, std::string::npos);
  at = valid.find("\n  1\n", at) + 1;
  while (valid.compare(at, 4, "  1\n") == 0 || valid.compare(at, 4, "  3\n") == 0) {
    const size_t end = valid.find('\n', at + 4);
    for (size_t i = at + 4; i < end; ++i) characters.push_back(i);
    at = end + 1;
  }
  ASSERT_GT(characters.size(), 1000u);
  std::mt19937_64 random(182);
  std::string pairs;
  int binary = 0;
  for (int n = 0; n < kCopies; ++n) {
    std::string damaged = valid;
    const size_t place = characters[random() % characters.size()];
    // Every other change of a digit is to another digit (shifted, "0" to "9" are "o" down to "f"), which
    // keeps the text's form more often.
    const bool digit = n % 2 == 1 && valid[place] >= 'f' && valid[place] <= 'o';
    char with = valid[place];
    while (with == valid[place]) with = digit ? char('f' + random() % 10) : char(' ' + random() % ('~' - ' ' + 1));
    damaged[place] = with;
    SCOPED_TRACE("byte " + std::to_string(place) + " as " + std::string(1, with));
    AcDbDatabase db(false, true);
    std::u16string message;
    ASSERT_EQ(db.dxfInFromText(damaged.data(), damaged.size(), &message), Acad::eOk) << rv::toUtf8(message);
    std::string out;
    ASSERT_EQ(db.dxfOutToText(out), Acad::eOk);
    binary += acdsDataOf(out).size() == 3;  // the body's and the region's are whole
    const std::string read = "read-" + std::to_string(n) + ".dxf", back = "back-" + std::to_string(n) + ".dxf";
    std::ofstream(path(read), std::ios::binary) << damaged;
    std::ofstream(path(back), std::ios::binary) << out;
    pairs += (n == 0 ? " '" + path(back) : " '" + path(read) + "' '" + path(back)) + "'";
  }
  // Both forms are met: most changes keep SAT's form, some break it.
  EXPECT_GT(binary, 0);
  EXPECT_LT(binary, kCopies);
  const RunResult same = outside("same-acis", "read-0.dxf", pairs);
  ASSERT_EQ(same.status, 0) << same.output;
  EXPECT_EQ(same.output.find("differs"), std::string::npos) << same.output;
  EXPECT_NE(same.output.find("SAB=" + std::to_string(binary + 2 * kCopies) +
                             " SAT=" + std::to_string(kCopies - binary) + " "),
            std::string::npos)
      << same.output;
}

// The drawing file of a solid's modeler data: its size or the length of its bytes damaged (the two
// differing, the size past the data's end or below zero) is refused; single-byte changes around it are refused or open
// a drawing that draws and writes DXF.
TEST_F(DxfOutsideRoundTrip, DamagedModelerDataInTheDrawingFileIsRefused) {
  constexpr size_t kFilePrefix = 8 + 4 + 8;  // magic, format version, body length
  make("acis");
  if (HasFailure()) return;
  AcDbDatabase db(false, true);
  ASSERT_EQ(db.dxfIn(rv::fromUtf8(path("acis.dxf")).c_str()), Acad::eOk);
  std::vector<Adesk::UInt8> buffer;
  ASSERT_EQ(db.writeToBuffer(buffer), Acad::eOk);
  const std::string valid(buffer.begin(), buffer.end());
  rvdamage::writeSeed("drawing_file", "roundtrip-acis.dwg", valid);
  // SAB opens with its own name. Before it the drawing file holds the data's size, an Int32 (a header
  // byte, then 5490 zigzagged in two 7-bit bytes: E4 55), and the bytes' length (a header byte, then
  // 5490 in two 7-bit bytes: F2 2A).
  const size_t sab = valid.find("ACIS BinaryFile");
  ASSERT_NE(sab, std::string::npos);
  ASSERT_GT(sab, kFilePrefix + 60);
  ASSERT_EQ(valid.substr(sab - 5, 2), "\xE4\x55");
  ASSERT_EQ(valid.substr(sab - 2, 2), "\xF2\x2A");
  const struct Case {
    const char* what;
    size_t at;         // the first byte changed
    std::string with;  // what it is changed to, from there
  } cases[] = {
      {"the bytes' length one more", sab - 2, "\xF3\x2A"},
      {"the size one less", sab - 5, "\xE2\x55"},
      {"the size 8191, past the data's end", sab - 5, "\xFE\x7F"},
      {"the size below zero", sab - 5, "\xFF\x7F"},
  };
  const auto load = [](AcDbDatabase& into, const std::string& file) {
    return into.readFromBuffer(reinterpret_cast<const Adesk::UInt8*>(file.data()), file.size());
  };
  {
    AcDbDatabase whole(false, true);
    EXPECT_EQ(load(whole, valid), Acad::eOk);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string damaged = valid;
    damaged.replace(c.at, c.with.size(), c.with);
    AcDbDatabase refused(false, true);
    EXPECT_NE(load(refused, rvdamage::withBodyChecksum(damaged, kFilePrefix)), Acad::eOk);
  }
  outsidedxf::expectByteChangesRefusedOrOpen(valid, kFilePrefix, sab - 60, sab + 60, 2);
}

// A dimension style holds no point: a group code damaged into a coordinate's (DIMDEC's 271 read as 27, a
// y alone) refuses the file with the style and the code named, instead of keeping a group that would be
// written back as no value of its form, which other readers refuse.
TEST_F(DxfOutsideRoundTrip, ADimensionStyleWithACoordinateIsRefused) {
  make("dimstyle");
  if (HasFailure()) return;
  std::string text = textOf("dimstyle.dxf");
  const size_t style = text.find("\nAcDbDimStyleTableRecord\n");
  ASSERT_NE(style, std::string::npos);
  const size_t decimals = text.find("\n271\n", style);
  ASSERT_NE(decimals, std::string::npos);
  text.replace(decimals + 1, 3, " 27");
  AcDbDatabase db(false, true);
  std::u16string message;
  EXPECT_NE(db.dxfInFromText(text.data(), text.size(), &message), Acad::eOk);
  EXPECT_NE(rv::toUtf8(message).find("invalid dimension style (group code 27)"), std::string::npos)
      << rv::toUtf8(message);
}

}  // namespace dxfoutsideroundtrip_test
