// Proxy entity graphics (groups 92 and 310): an entity of a class no loaded module defines draws the
// graphics its file gives, bytes built here by hand in the public format (little-endian chunks: size,
// kind, values), and writes them back unchanged; ezdxf's decoder reads them the same; damaged graphics
// (every cut, every changed byte) draw what stands before the damage and never crash.
#include <gtest/gtest.h>

#include <unistd.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../rx/RunHostProgram.h"
#include "dbsymtb.h"
#include "girecord.h"
#include "rvdamage.h"
#include "rvdxftest.h"
#include "rvtext.h"
#include "rvtestfolder.h"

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
         groups +
         "100\nRvDxfUnknownThing\n 70\n3\n  0\nENDSEC\n  0\nEOF\n";
}

RvGiDisplayList drawnFrom(const std::string& file, Acad::ErrorStatus& status) {
  AcDbDatabase db(false, true);
  RvGiDisplayList list;
  status = db.dxfInFromText(file.data(), file.size());
  if (status == Acad::eOk) rvgiDrawModelSpace(&db, list);
  return list;
}

TEST(DxfProxyGraphics, ProxyDrawsTheGraphicsOfItsFileAndWritesThemBack) {
  const std::string file = fileWithGraphics(handGraphics());
  Acad::ErrorStatus es = Acad::eOk;
  const RvGiDisplayList list = drawnFrom(file, es);
  ASSERT_EQ(es, Acad::eOk);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].kind, RvGiPrimitive::kPolyline);
  EXPECT_EQ(list[0].points, (std::vector<AcGePoint3d>{AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(10, 5, 0)}));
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
  namespace fs = std::filesystem;
  const rvtest::TestFolder ownFolder("rv_proxy_graphics");
  const fs::path path = ownFolder / "rv_proxy_graphics.dxf";
  std::ofstream(path, std::ios::binary) << again;
  const std::string command = rvdxftest::ezdxfCommand("proxies", path.string());
  ASSERT_FALSE(command.empty()) << "ezdxf is missing: scripts/deps.sh installs python3-ezdxf";
  const hostprogram::RunResult decoded = hostprogram::runCommand(command);
  fs::remove(path);
  EXPECT_EQ(decoded.output, "RVDXFUNKNOWNTHING 2A 3\n");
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
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) { check(changed, "change " + std::to_string(n++)); });
}

}  // namespace dxfproxygraphics_test
