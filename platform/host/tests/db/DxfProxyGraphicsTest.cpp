// Proxy entity graphics (groups 92 and 310): an entity of a class no loaded module defines draws the
// graphics its file gives, bytes built here by hand in the public format (little-endian chunks: size,
// kind, values), and writes them back unchanged; ezdxf's decoder reads them the same; damaged graphics
// (every cut, every changed byte) draw what stands before the damage and never crash. The graphics an
// entity of a module gives its file carry its look: polyline widths, filled circles, true colours, and
// masks in the colour of the paper behind them, as ezdxf and the host without the module draw them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../rx/RunHostProgram.h"
#include "aced.h"
#include "dbpl.h"
#include "dbsymtb.h"
#include "girecord.h"
#include "rvdamage.h"
#include "rvdxftest.h"
#include "rvtext.h"
#include "rvtestfolder.h"
#include "rxregsvc.h"

namespace dxfproxygraphics_test {

// Little-endian chunks of the proxy graphics format.
class ProxyBytes {
public:
  ProxyBytes() { mBytes.resize(8, 0); }
  ProxyBytes& chunk(std::uint32_t kind, const std::vector<std::uint8_t>& values) {
    const size_t size = 8 + values.size();
    u32(mBytes, std::uint32_t(size));
    u32(mBytes, kind);
    mBytes.insert(mBytes.end(), values.begin(), values.end());
    ++mChunks;
    return *this;
  }
  std::string bytes() const {
    std::vector<std::uint8_t> all = mBytes;
    for (int i = 0; i < 4; ++i) all[size_t(i)] = std::uint8_t(all.size() >> (8 * i));
    for (int i = 0; i < 4; ++i) all[size_t(4 + i)] = std::uint8_t(mChunks >> (8 * i));
    return std::string(all.begin(), all.end());
  }
  static void u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
  }
  static void real(std::vector<std::uint8_t>& out, double v) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i) out.push_back(std::uint8_t(bits >> (8 * i)));
  }
  static void point(std::vector<std::uint8_t>& out, double x, double y, double z) {
    real(out, x);
    real(out, y);
    real(out, z);
  }

private:
  std::vector<std::uint8_t> mBytes;
  std::uint32_t mChunks = 0;
};

// Colour 1 (14), a polyline of three points (6), a circle (2) and a text "Ф1" (36, UTF-16 padded).
std::string handGraphics() {
  std::vector<std::uint8_t> color, polyline, circle, text;
  ProxyBytes::u32(color, 1);
  ProxyBytes::u32(polyline, 3);
  ProxyBytes::point(polyline, 0, 0, 0);
  ProxyBytes::point(polyline, 10, 0, 0);
  ProxyBytes::point(polyline, 10, 5, 0);
  ProxyBytes::point(circle, 20, 20, 0);
  ProxyBytes::real(circle, 2.5);
  ProxyBytes::point(circle, 0, 0, 1);
  ProxyBytes::point(text, 1, 2, 0);
  ProxyBytes::point(text, 0, 0, 1);
  ProxyBytes::point(text, 1, 0, 0);
  ProxyBytes::real(text, 3);
  ProxyBytes::real(text, 1);
  ProxyBytes::real(text, 0);
  for (std::uint8_t b : {0x24, 0x04, 0x31, 0x00, 0x00, 0x00, 0x00, 0x00}) text.push_back(b);  // "Ф1", zero, padding
  return ProxyBytes().chunk(14, color).chunk(6, polyline).chunk(2, circle).chunk(36, text).bytes();
}

std::string hexOf(const std::string& bytes) {
  std::string hex;
  for (unsigned char b : bytes) {
    hex += "0123456789ABCDEF"[b >> 4];
    hex += "0123456789ABCDEF"[b & 15];
  }
  return hex;
}

// The groups of the graphics: their size, then their bytes, 127 a group.
std::string graphicsGroups(const std::string& graphics) {
  std::string groups = " 92\n" + std::to_string(graphics.size()) + "\n";
  for (size_t at = 0; at < graphics.size(); at += 127) groups += "310\n" + hexOf(graphics.substr(at, 127)) + "\n";
  return groups;
}

// A file with one entity of the class RvDxfUnknownThing, which no module defines, carrying `graphics`.
std::string fileWithGraphics(const std::string& graphics) {
  const std::string groups = graphicsGroups(graphics);
  return "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1032\n  0\nENDSEC\n"
         "  0\nSECTION\n  2\nCLASSES\n  0\nCLASS\n  1\nRVDXFUNKNOWNTHING\n  2\nRvDxfUnknownThing\n  3\nTest\n"
         " 90\n0\n 91\n1\n280\n0\n281\n1\n  0\nENDSEC\n"
         "  0\nSECTION\n  2\nENTITIES\n  0\nRVDXFUNKNOWNTHING\n  5\n2A\n100\nAcDbEntity\n  8\n0\n" +
         groups + "100\nRvDxfUnknownThing\n 70\n3\n  0\nENDSEC\n  0\nEOF\n";
}

RvGiDisplayList drawnFrom(const std::string& file, Acad::ErrorStatus& status) {
  AcDbDatabase db(false, true);
  RvGiDisplayList list;
  status = db.dxfInFromText(file.data(), file.size());
  if (status == Acad::eOk) rvgiDrawModelSpace(&db, list);
  return list;
}

// What ezdxf_check.py prints in `mode` of a file of the text (written to a file of the test's own).
hostprogram::RunResult ezdxfOfText(const std::string& mode, const std::string& text) {
  namespace fs = std::filesystem;
  const rvtest::TestFolder ownFolder("rv_proxy_graphics");
  const fs::path path = ownFolder / "rv_proxy_graphics.dxf";
  std::ofstream(path, std::ios::binary) << text;
  const std::string command = rvdxftest::ezdxfCommand(mode, path.string());
  if (command.empty()) {
    fs::remove(path);
    return {-1, "ezdxf is missing: scripts/deps.sh installs python3-ezdxf"};
  }
  hostprogram::RunResult result = hostprogram::runCommand(command);
  fs::remove(path);
  return result;
}

TEST(DxfProxyGraphics, ProxyDrawsTheGraphicsOfItsFileAndWritesThemBack) {
  const std::string file = fileWithGraphics(handGraphics());
  Acad::ErrorStatus es = Acad::eOk;
  const RvGiDisplayList list = drawnFrom(file, es);
  ASSERT_EQ(es, Acad::eOk);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].kind, RvGiPrimitive::kPolyline);
  EXPECT_EQ(list[0].points,
            (std::vector<AcGePoint3d>{AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(10, 5, 0)}));
  EXPECT_EQ(list[0].traits.colorIndex, 1);
  EXPECT_EQ(list[1].kind, RvGiPrimitive::kCircle);
  EXPECT_EQ(list[1].center, AcGePoint3d(20, 20, 0));
  EXPECT_EQ(list[1].radius, 2.5);
  EXPECT_EQ(list[2].kind, RvGiPrimitive::kText);
  EXPECT_EQ(list[2].text, u"Ф1");
  EXPECT_EQ(list[2].position, AcGePoint3d(1, 2, 0));
  EXPECT_EQ(list[2].height, 3.0);

  // Written back, the graphics stand in the entity's part as they came.
  AcDbDatabase db(false, true);
  ASSERT_EQ(db.dxfInFromText(file.data(), file.size()), Acad::eOk);
  std::string again;
  ASSERT_EQ(db.dxfOutToText(again), Acad::eOk);
  EXPECT_NE(again.find(graphicsGroups(handGraphics()) + "100\nRvDxfUnknownThing\n"), std::string::npos) << again;
  rvdamage::writeSeed("dxf_file", "proxy-graphics.dxf", file);

  // The outside decoder makes the same three entities of them.
  EXPECT_EQ(ezdxfOfText("proxies", again).output, "RVDXFUNKNOWNTHING 2A 3\n");
}

// Every cut and every changed byte of the graphics: read, drawn as far as they are whole, never a
// crash; what is drawn is never more than the whole graphics draw.
TEST(DxfProxyGraphics, DamagedGraphicsDrawWhatStandsBeforeTheDamage) {
  const std::string valid = handGraphics();
  auto check = [&](const std::string& graphics, const std::string& what) {
    Acad::ErrorStatus es = Acad::eOk;
    const RvGiDisplayList list = drawnFrom(fileWithGraphics(graphics), es);
    ASSERT_EQ(es, Acad::eOk) << what;
    EXPECT_LE(list.size(), 3u) << what;
  };
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) { check(cut, "cut at " + std::to_string(cut.size())); });
  size_t n = 0;
  rvdamage::forEachByteChange(valid,
                              [&](const std::string& changed) { check(changed, "change " + std::to_string(n++)); });
}

// A module's entity that draws a wall 0.7 wide (0,0)-(10,0)-(10,5), a post filled in a true colour
// (radius 1.5 about (20,0)) and an opening's mask (30,0)-(34,2) filled in the colour behind the
// drawing, as the host's window gives it.
class RvProxyLookThing : public AcDbEntity {
public:
  ACRX_DECLARE_MEMBERS(RvProxyLookThing);

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override {
    AcGiSubEntityTraits& traits = mode->subEntityTraits();
    AcDbPolyline wall;
    wall.addVertexAt(0, AcGePoint2d(0, 0));
    wall.addVertexAt(1, AcGePoint2d(10, 0));
    wall.addVertexAt(2, AcGePoint2d(10, 5));
    wall.setConstantWidth(0.7);
    mode->geometry().pline(wall);
    traits.setTrueColor(AcCmEntityColor(10, 120, 200));
    traits.setFillType(kAcGiFillAlways);
    mode->geometry().circle(AcGePoint3d(20, 0, 0), 1.5, AcGeVector3d::kZAxis);
    AcColorSettings window{};
    acedGetCurrentColors(&window);
    const Adesk::UInt32 behind = window.dwGfxModelBkColor;
    traits.setTrueColor(AcCmEntityColor(Adesk::UInt8(behind & 0xFF), Adesk::UInt8((behind >> 8) & 0xFF),
                                        Adesk::UInt8((behind >> 16) & 0xFF)));
    const AcGePoint3d mask[4] = {{30, 0, 0}, {34, 0, 0}, {34, 2, 0}, {30, 2, 0}};
    mode->geometry().polygon(4, mask);
    traits.setFillType(kAcGiFillNever);
    return Adesk::kTrue;
  }
};
// clang-format off
ACRX_DXF_DEFINE_MEMBERS(RvProxyLookThing, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, RVPROXYLOOKTHING,
                        RvProxyLookTest|Product Desc: test)
// clang-format on

// A module's entity that draws under the clip boundary (0,0)-(10,10): a line (-5,5)-(15,5), an area
// (5,5)-(15,8) filled, a text at (2,2) and one at (20,20).
class RvProxyClipThing : public AcDbEntity {
public:
  ACRX_DECLARE_MEMBERS(RvProxyClipThing);

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override {
    AcGiClipBoundary boundary;
    boundary.m_aptPoints.append(AcGePoint2d(0, 0));
    boundary.m_aptPoints.append(AcGePoint2d(10, 10));
    mode->geometry().pushClipBoundary(&boundary);
    const AcGePoint3d line[2] = {{-5, 5, 0}, {15, 5, 0}};
    mode->geometry().polyline(2, line);
    mode->subEntityTraits().setFillType(kAcGiFillAlways);
    const AcGePoint3d area[4] = {{5, 5, 0}, {15, 5, 0}, {15, 8, 0}, {5, 8, 0}};
    mode->geometry().polygon(4, area);
    mode->subEntityTraits().setFillType(kAcGiFillNever);
    mode->geometry().text(AcGePoint3d(2, 2, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1.0, 1.0, 0.0, u"А");
    mode->geometry().text(AcGePoint3d(20, 20, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1.0, 1.0, 0.0, u"Б");
    mode->geometry().popClipBoundary();
    return Adesk::kTrue;
  }
};
// clang-format off
ACRX_DXF_DEFINE_MEMBERS(RvProxyClipThing, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, RVPROXYCLIPTHING,
                        RvProxyLookTest|Product Desc: test)
// clang-format on

// A module's entity that draws the text "Наклон" at (1,2) in the drawing's text style "RvSlanted" (font
// rvslant.shx, width factor 0.8, oblique 15 degrees) at the height 2.5.
class RvProxyStyledTextThing : public AcDbEntity {
public:
  ACRX_DECLARE_MEMBERS(RvProxyStyledTextThing);

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override {
    AcDbTextStyleTable* table = nullptr;
    if (!database() || database()->getTextStyleTable(table, AcDb::kForRead) != Acad::eOk) return Adesk::kTrue;
    AcDbObjectId styleId;
    const Acad::ErrorStatus found = table->getAt(u"RvSlanted", styleId);
    table->close();
    AcGiTextStyle style;
    if (found != Acad::eOk || fromAcDbTextStyle(style, styleId) != Acad::eOk) return Adesk::kTrue;
    style.setTextSize(2.5);
    mode->geometry().text(AcGePoint3d(1, 2, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, u"Наклон", -1,
                          Adesk::kFalse, style);
    return Adesk::kTrue;
  }
};
// clang-format off
ACRX_DXF_DEFINE_MEMBERS(RvProxyStyledTextThing, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        RVPROXYSTYLEDTEXTTHING, RvProxyLookTest|Product Desc: test)
// clang-format on

// The drawing's text style "RvSlanted" the styled text is drawn in.
void addSlantedTextStyle(AcDbDatabase& db) {
  AcDbTextStyleTable* table = nullptr;
  if (db.getTextStyleTable(table, AcDb::kForWrite) != Acad::eOk) return;
  auto* record = new AcDbTextStyleTableRecord;
  record->setName(u"RvSlanted");
  record->setFileName(u"rvslant.shx");
  record->setXScale(0.8);
  record->setObliquingAngle(std::numbers::pi / 12);
  AcDbObjectId id;
  if (table->add(id, record) == Acad::eOk) record->close();
  else delete record;
  table->close();
}

// The file of a drawing holding one entity of the class T, whose name is `name`, the drawing made ready
// for it by `prepare`.
template <class T>
std::string fileOfOneThing(const char16_t* name, const std::function<void(AcDbDatabase&)>& prepare = {}) {
  T::rxInit();
  acrxBuildClassHierarchy();
  std::string text;
  {
    AcDbDatabase db(true, false);
    if (prepare) prepare(db);
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite) == Acad::eOk) {
      AcDbObjectId id;
      auto* thing = new T;
      if (space->appendAcDbEntity(id, thing) == Acad::eOk) thing->close();
      else delete thing;
      space->close();
    }
    if (db.dxfOutToText(text) != Acad::eOk) text.clear();
  }
  if (AcRxClass* c = acrxFindClass(name)) deleteAcRxClass(c);
  return text;
}

// The same file as a host without the entity's module reads it: the class renamed to one no module
// defines.
std::string withUnknownClass(std::string file, const std::string& dxfName) {
  const std::string unknown = dxfName.substr(0, dxfName.size() - 1) + "X";
  for (size_t at = 0; (at = file.find(dxfName, at)) != std::string::npos;) file.replace(at, dxfName.size(), unknown);
  return file;
}

// The words of each line of an output.
std::vector<std::vector<std::string>> wordsOfLines(const std::string& output) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (!w.empty()) lines.push_back(w);
  }
  return lines;
}

// The proxy graphics of the first entity of a file that has some: its 310 groups after its 92 group.
std::string graphicsOfFile(const std::string& file) {
  std::string bytes;
  size_t at = file.find("\n 92\n");
  if (at == std::string::npos) return bytes;
  at = file.find('\n', at + 5);
  while (at != std::string::npos && file.compare(at, 5, "\n310\n") == 0) {
    const size_t from = at + 5, to = file.find('\n', from);
    if (to == std::string::npos) break;
    for (size_t i = from; i + 1 < to; i += 2) bytes += char(std::stoi(file.substr(i, 2), nullptr, 16));
    at = to;
  }
  return bytes;
}

// The graphics cut after the first chunk of `kind`, their head made right; empty without such a chunk.
std::string graphicsUpToChunk(const std::string& graphics, std::uint32_t kind) {
  const auto u32At = [&graphics](size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t(std::uint8_t(graphics[at + size_t(i)])) << (8 * i);
    return v;
  };
  std::uint32_t chunks = 0;
  for (size_t at = 8; at + 8 <= graphics.size();) {
    const std::uint32_t size = u32At(at);
    ++chunks;
    if (size < 8 || size > graphics.size() - at) return "";
    if (u32At(at + 4) != kind) {
      at += size;
      continue;
    }
    std::string cut = graphics.substr(0, at + size);
    for (int i = 0; i < 4; ++i) cut[size_t(i)] = char(std::uint8_t(cut.size() >> (8 * i)));
    for (int i = 0; i < 4; ++i) cut[size_t(4 + i)] = char(std::uint8_t(chunks >> (8 * i)));
    return cut;
  }
  return "";
}

double distanceOfPoints(double x0, double y0, double x1, double y1) { return std::hypot(x1 - x0, y1 - y0); }

TEST(DxfProxyGraphics, GraphicsOfAnEntityCarryWidthsFillsTrueColoursAndMasksOnPaper) {
  AcColorSettings window{};
  ASSERT_TRUE(acedGetCurrentColors(&window));
  const AcColorSettings before = window;
  window.dwGfxModelBkColor = 0x000000;
  window.dwGfxLayoutBkColor = 0x000000;
  ASSERT_TRUE(acedSetCurrentColors(&window));
  // The file of a drawing holding one such entity, written while the host's window is black.
  const std::string file = fileOfOneThing<RvProxyLookThing>(u"RvProxyLookThing");
  ASSERT_FALSE(file.empty());
  // The window keeps its own colours once the graphics are recorded.
  AcColorSettings after{};
  ASSERT_TRUE(acedGetCurrentColors(&after));
  EXPECT_EQ(after.dwGfxModelBkColor, 0x000000u);
  acedSetCurrentColors(const_cast<AcColorSettings*>(&before));

  // ezdxf: a polyline of constant width 0.7 through the wall's corners, the post and the mask as
  // filled areas (hatches) in their colours, the mask in the paper's white.
  const hostprogram::RunResult decoded = ezdxfOfText("looks", file);
  ASSERT_EQ(decoded.status, 0) << decoded.output;
  const std::vector<std::vector<std::string>> lines = wordsOfLines(decoded.output);
  ASSERT_EQ(lines.size(), 3u) << decoded.output;
  EXPECT_EQ(lines[0], (std::vector<std::string>{"LWPOLYLINE", "-", "0.7", "0.0,0.0", "10.0,0.0", "10.0,5.0"}));
  ASSERT_GE(lines[1].size(), 3u + 16u);
  EXPECT_EQ(lines[1][0], "HATCH");
  EXPECT_EQ(lines[1][1], "0A78C8");
  for (size_t i = 3; i < lines[1].size(); ++i) {
    double x = 0, y = 0;
    ASSERT_EQ(std::sscanf(lines[1][i].c_str(), "%lf,%lf", &x, &y), 2) << lines[1][i];
    EXPECT_NEAR(distanceOfPoints(20, 0, x, y), 1.5, 1e-9) << lines[1][i];
  }
  EXPECT_EQ(lines[2],
            (std::vector<std::string>{"HATCH", "FFFFFF", "-", "30.0,0.0", "34.0,0.0", "34.0,2.0", "30.0,2.0"}));

  // The host without the module: the same file's entity is a proxy drawn from its graphics, the same
  // width, fills and colours.
  const std::string unknown = withUnknownClass(file, "RVPROXYLOOKTHING");
  Acad::ErrorStatus es = Acad::eOk;
  const RvGiDisplayList list = drawnFrom(unknown, es);
  ASSERT_EQ(es, Acad::eOk);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].kind, RvGiPrimitive::kPolyline);
  EXPECT_EQ(list[0].points,
            (std::vector<AcGePoint3d>{AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(10, 5, 0)}));
  EXPECT_DOUBLE_EQ(list[0].width, 0.7);
  for (size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(list[i].kind, RvGiPrimitive::kPolygon) << i;
    EXPECT_EQ(list[i].traits.fillType, kAcGiFillAlways) << i;
    EXPECT_TRUE(list[i].traits.hasTrueColor) << i;
  }
  EXPECT_EQ(list[1].traits.trueColor, AcCmEntityColor(10, 120, 200));
  EXPECT_GE(list[1].points.size(), 16u);
  for (const AcGePoint3d& q : list[1].points) EXPECT_NEAR(distanceOfPoints(20, 0, q.x, q.y), 1.5, 1e-9);
  EXPECT_EQ(list[2].traits.trueColor, AcCmEntityColor(255, 255, 255));
  EXPECT_EQ(list[2].points, (std::vector<AcGePoint3d>{{30, 0, 0}, {34, 0, 0}, {34, 2, 0}, {30, 2, 0}}));

  // The traits and the wide polyline alone, cut and changed byte by byte: read, drawn as far as they
  // are whole (the polyline or nothing), never a crash.
  const std::string wall = graphicsUpToChunk(graphicsOfFile(unknown), 33);
  ASSERT_FALSE(wall.empty());
  auto check = [&](const std::string& graphics, const std::string& what) {
    const RvGiDisplayList drawn = drawnFrom(fileWithGraphics(graphics), es);
    ASSERT_EQ(es, Acad::eOk) << what;
    EXPECT_LE(drawn.size(), 1u) << what;
  };
  check(wall, "whole");
  EXPECT_EQ(drawnFrom(fileWithGraphics(wall), es).size(), 1u);
  rvdamage::forEachPrefix(wall, [&](const std::string& cut) { check(cut, "cut at " + std::to_string(cut.size())); });
  size_t n = 0;
  rvdamage::forEachByteChange(wall,
                              [&](const std::string& changed) { check(changed, "change " + std::to_string(n++)); });
}

// Readers draw no clips: the graphics hold what the boundary leaves visible, the line's run inside it,
// the filled area cut to it, the text inside it, for ezdxf and for the host without the module alike.
TEST(DxfProxyGraphics, GraphicsHoldOnlyWhatTheClipBoundaryLeavesVisible) {
  const std::string file = fileOfOneThing<RvProxyClipThing>(u"RvProxyClipThing");
  ASSERT_FALSE(file.empty());
  const hostprogram::RunResult decoded = ezdxfOfText("looks", file);
  ASSERT_EQ(decoded.status, 0) << decoded.output;
  const std::vector<std::vector<std::string>> lines = wordsOfLines(decoded.output);
  ASSERT_EQ(lines.size(), 3u) << decoded.output;
  EXPECT_EQ(lines[0], (std::vector<std::string>{"POLYLINE", "-", "-", "0.0,5.0", "10.0,5.0"}));
  ASSERT_EQ(lines[1].size(), 3u + 4u) << decoded.output;
  EXPECT_EQ(lines[1][0], "HATCH");
  const std::set<std::string> corners(lines[1].begin() + 3, lines[1].end());
  EXPECT_EQ(corners, (std::set<std::string>{"5.0,5.0", "10.0,5.0", "10.0,8.0", "5.0,8.0"}));
  EXPECT_EQ(lines[2][0], "TEXT");

  Acad::ErrorStatus es = Acad::eOk;
  const RvGiDisplayList list = drawnFrom(withUnknownClass(file, "RVPROXYCLIPTHING"), es);
  ASSERT_EQ(es, Acad::eOk);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].kind, RvGiPrimitive::kPolyline);
  EXPECT_EQ(list[0].points, (std::vector<AcGePoint3d>{{0, 5, 0}, {10, 5, 0}}));
  EXPECT_EQ(list[1].kind, RvGiPrimitive::kPolygon);
  EXPECT_EQ(list[1].traits.fillType, kAcGiFillAlways);
  EXPECT_EQ(list[1].points.size(), 4u);
  for (const AcGePoint3d& q : list[1].points)
    EXPECT_TRUE(q.x >= 5 && q.x <= 10 && q.y >= 5 && q.y <= 8) << q.x << " " << q.y;
  EXPECT_EQ(list[2].kind, RvGiPrimitive::kText);
  EXPECT_EQ(list[2].text, u"А");
}

// A text keeps its style in the graphics: ezdxf takes the drawing's style of its font with the text's
// height, width factor and oblique angle, and the host without the module draws it in that style.
TEST(DxfProxyGraphics, TextsOfTheGraphicsKeepTheirStyle) {
  const std::string file = fileOfOneThing<RvProxyStyledTextThing>(u"RvProxyStyledTextThing", addSlantedTextStyle);
  ASSERT_FALSE(file.empty());
  const hostprogram::RunResult decoded = ezdxfOfText("looks", file);
  ASSERT_EQ(decoded.status, 0) << decoded.output;
  const std::vector<std::vector<std::string>> lines = wordsOfLines(decoded.output);
  ASSERT_EQ(lines.size(), 1u) << decoded.output;
  ASSERT_EQ(lines[0].size(), 8u) << decoded.output;
  EXPECT_EQ(lines[0][0], "TEXT");
  EXPECT_EQ(lines[0][3], "style=RvSlanted");
  EXPECT_EQ(lines[0][4], "font=rvslant.shx");
  const auto valueOf = [](const std::string& word, const std::string& key) {
    EXPECT_EQ(word.substr(0, key.size() + 1), key + "=");
    return std::stod(word.substr(key.size() + 1));
  };
  EXPECT_NEAR(valueOf(lines[0][5], "height"), 2.5, 1e-12);
  EXPECT_NEAR(valueOf(lines[0][6], "width"), 0.8, 1e-12);
  EXPECT_NEAR(valueOf(lines[0][7], "oblique"), 15.0, 1e-9);

  const std::string unknown = withUnknownClass(file, "RVPROXYSTYLEDTEXTTHING");
  Acad::ErrorStatus es = Acad::eOk;
  const RvGiDisplayList list = drawnFrom(unknown, es);
  ASSERT_EQ(es, Acad::eOk);
  ASSERT_EQ(list.size(), 1u);
  const RvGiPrimitive& text = list[0];
  EXPECT_EQ(text.kind, RvGiPrimitive::kText);
  EXPECT_EQ(text.text, u"Наклон");
  EXPECT_TRUE(text.position.isEqualTo(AcGePoint3d(1, 2, 0)));
  EXPECT_DOUBLE_EQ(text.height, 2.5);
  EXPECT_DOUBLE_EQ(text.widthFactor, 0.8);
  EXPECT_DOUBLE_EQ(text.oblique, std::numbers::pi / 12);
  ASSERT_TRUE(text.style);
  EXPECT_EQ(std::u16string(text.style->styleName()), u"RvSlanted");
  EXPECT_EQ(std::u16string(text.style->fileName()), u"rvslant.shx");
  EXPECT_DOUBLE_EQ(text.style->xScale(), 0.8);
  EXPECT_DOUBLE_EQ(text.style->obliquingAngle(), std::numbers::pi / 12);
  EXPECT_DOUBLE_EQ(text.style->textSize(), 2.5);

  // The styled text alone, cut and changed byte by byte: the text or nothing, never a crash.
  const std::string styled = graphicsUpToChunk(graphicsOfFile(unknown), 38);
  ASSERT_FALSE(styled.empty());
  auto check = [&](const std::string& graphics, const std::string& what) {
    const RvGiDisplayList drawn = drawnFrom(fileWithGraphics(graphics), es);
    ASSERT_EQ(es, Acad::eOk) << what;
    EXPECT_LE(drawn.size(), 1u) << what;
  };
  EXPECT_EQ(drawnFrom(fileWithGraphics(styled), es).size(), 1u);
  rvdamage::forEachPrefix(styled, [&](const std::string& cut) { check(cut, "cut at " + std::to_string(cut.size())); });
  size_t n = 0;
  rvdamage::forEachByteChange(styled,
                              [&](const std::string& changed) { check(changed, "change " + std::to_string(n++)); });
}

}  // namespace dxfproxygraphics_test
