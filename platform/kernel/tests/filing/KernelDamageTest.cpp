// The kernel's curves and settings record from outside: values that would make regeneration endless,
// values that are no numbers, and every cut and changed byte of a drawing and of DXF text holding them.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "RvDb3dPolyline.h"
#include "RvDbSettingsDrawing.h"
#include "RvDbSpiral.h"
#include "../KernelTestDrawing.h"
#include "dbfiler.h"
#include "girecord.h"
#include "rvdamage.h"
#include "rvdbaudit.h"
#include "rvobServices.h"

namespace {
constexpr double kDamagePi = 3.14159265358979323846;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// The most pieces a curve is drawn in (and one point more than pieces).
constexpr size_t kMostPoints = 4096 + 1;
// Values stored once in the drawings below, so that the tests can find their bytes.
constexpr double kMarkedOffset = 1.234375;
constexpr double kMarkedArcStep = 0.171875;
constexpr size_t kPrefixLength = 8 + 4 + 8;  // the drawing file's magic, format version and body length

// Points of every polyline the entity draws.
size_t drawnPoints(AcDbEntity& entity) {
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  context.draw(&entity);
  size_t n = 0;
  for (const RvGiPrimitive& p : list.primitives()) n += p.points.size();
  return n;
}

std::string fileOf(AcDbDatabase& db) {
  std::vector<Adesk::UInt8> bytes;
  EXPECT_EQ(db.writeToBuffer(bytes), Acad::eOk);
  return std::string(bytes.begin(), bytes.end());
}

std::string withChecksum(const std::string& file) { return rvdamage::withBodyChecksum(file, kPrefixLength); }

// The file with the one stored copy of `marked` replaced by `value`, its checksum made right.
std::string withDoubleReplaced(const std::string& file, double marked, double value) {
  const std::string from(reinterpret_cast<const char*>(&marked), sizeof marked);
  const size_t at = file.find(from);
  EXPECT_NE(at, std::string::npos);
  EXPECT_EQ(file.find(from, at + 1), std::string::npos);
  std::string changed = file;
  if (at != std::string::npos) changed.replace(at, sizeof value, reinterpret_cast<const char*>(&value), sizeof value);
  return withChecksum(changed);
}

Acad::ErrorStatus load(AcDbDatabase& db, const std::string& file) {
  return db.readFromBuffer(reinterpret_cast<const Adesk::UInt8*>(file.data()), file.size());
}

void regenerate(AcDbDatabase& db) {
  RvGiDisplayList list;
  ASSERT_EQ(rvgiDrawModelSpace(&db, list), Acad::eOk);
}

RvDb3dPolyline* arcPolyline(double arcStep) {
  auto* p = new RvDb3dPolyline(0.5, arcStep);
  p->addVertexAt(0, AcGePoint3d(0, 0, 100), 1.0);  // a half circle
  p->addVertexAt(1, AcGePoint3d(10, 0, 101), 0.0);
  p->addVertexAt(2, AcGePoint3d(10, 5, 102), 0.0);
  return p;
}

// A spiral and a 3D polyline with an arc, in model space.
std::string smallDrawing() {
  rvobInitKernelClasses();
  AcDbDatabase db;
  appendToModelSpace(db, new RvDbSpiral(AcGePoint3d(1, 2, 0), AcGeVector3d(0.6, 0.8, 0), 0, 150, 60, kMarkedOffset, 8));
  appendToModelSpace(db, arcPolyline(kMarkedArcStep));
  return fileOf(db);
}

// The DXF text of a spiral followed by a 3D polyline's and the drawing settings record's.
std::string smallDxf() {
  AcDbDxfFiler out;
  RvDbSpiral(AcGePoint3d(1, 2, 3), AcGeVector3d(0.6, 0.8, 0), 0, 150, 60, 1.5, 8).dxfOutFields(&out);
  std::unique_ptr<RvDb3dPolyline> p(arcPolyline(kDamagePi / 36));
  p->dxfOutFields(&out);
  RvObSettingsDrawing settings;
  settings.boundaryLabels = true;
  settings.faultPlanColor = u"2";
  RvDbSettingsDrawing(settings).dxfOutFields(&out);
  return rv::toUtf8(out.text());
}

// Reads the three objects from the text; eOk only when all were read.
Acad::ErrorStatus readDxf(const std::string& text) {
  const std::u16string wide = rv::fromUtf8(text);
  AcDbDxfFiler in(wide.c_str());
  RvDbSpiral spiral;
  Acad::ErrorStatus es = spiral.dxfInFields(&in);
  if (es != Acad::eOk) return es;
  RvDb3dPolyline poly(1.0, 0.0);
  es = poly.dxfInFields(&in);
  if (es != Acad::eOk) return es;
  drawnPoints(spiral);
  drawnPoints(poly);
  RvDbSettingsDrawing record;
  return record.dxfInFields(&in);
}
}  // namespace

TEST(KernelDamage, DrawnPiecesStayBoundedWhateverTheStoredValues) {
  struct SpiralCase {
    double startRadius, endRadius, length;
    int approximation;
  } spirals[] = {
      {0, 1e-300, 100, 10},     // a radius near zero asks for endless pieces
      {1e-12, 1e-12, 1e6, 10},  // the wanted count overflows an int
      {0, 250, 80, INT_MAX},    // the least count given is endless itself
      {0, 1, 1e300, 1},
  };
  for (const SpiralCase& c : spirals) {
    RvDbSpiral s(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), c.startRadius, c.endRadius, c.length, 0, c.approximation);
    const size_t n = drawnPoints(s);
    EXPECT_GE(n, 2u);
    EXPECT_LE(n, kMostPoints) << c.endRadius << " " << c.length;
  }
  for (const double step : {1e-300, 1e-20, -1.0, kNaN, kInf}) {
    std::unique_ptr<RvDb3dPolyline> p(arcPolyline(step));
    AcGePoint3dArray points;
    ASSERT_EQ(p->getSamplePoints(points), Acad::eOk);
    EXPECT_GE(points.length(), 4) << step;
    EXPECT_LE(static_cast<size_t>(points.length()), kMostPoints + 2) << step;
  }
}

// The reader refuses the object; the drawing opens repaired with the object kept as a proxy, which
// the report names and which is saved again as it came.
TEST(KernelDamage, ValuesThatAreNoNumbersAreRefusedByTheirReaderAndTheObjectKept) {
  const std::string valid = smallDrawing();
  const struct {
    double marked;
    const char16_t* className;
  } fields[] = {{kMarkedOffset, u"RvDbSpiral"}, {kMarkedArcStep, u"RvDb3dPolyline"}};
  for (const double bad : {kNaN, kInf, -kInf}) {
    for (const auto& field : fields) {
      const std::string damaged = withDoubleReplaced(valid, field.marked, bad);
      AcDbDatabase db(false, true);
      EXPECT_EQ(load(db, damaged), Acad::eDwgObjectImproperlyRead) << bad;
      const RvDbOpenReport& report = rvdbOpenReport(&db);
      ASSERT_EQ(report.proxies.size(), 1u) << bad;
      EXPECT_EQ(report.proxies[0].className, field.className);
      EXPECT_EQ(report.proxies[0].reason, RvDbProxyReason::kUnreadable);
      EXPECT_EQ(report.proxies[0].count, 1u);
      EXPECT_EQ(fileOf(db), damaged);
      regenerate(db);
    }
  }
  // A step too small to draw in is a number: the drawing opens and draws in bounded time.
  AcDbDatabase db(false, true);
  ASSERT_EQ(load(db, withDoubleReplaced(valid, kMarkedArcStep, 1e-300)), Acad::eOk);
  regenerate(db);
}

TEST(KernelDamage, EveryByteChangedBehindTheChecksumIsRefusedOrDrawn) {
  const std::string valid = smallDrawing();
  rvdamage::writeSeed("kernel_drawing", "spiral_polyline.dwg", valid);
  // Only the bytes of the kernel's objects, which come last: the host's own are covered by the host's
  // tests. The spiral's data begins somewhat before its offset.
  constexpr size_t kSpiralDataBeforeOffset = 160;
  const size_t offsetAt = valid.find(std::string(reinterpret_cast<const char*>(&kMarkedOffset), sizeof(double)));
  ASSERT_NE(offsetAt, std::string::npos);
  const size_t from = offsetAt > kSpiralDataBeforeOffset ? offsetAt - kSpiralDataBeforeOffset : 0;
  size_t loaded = 0;
  constexpr size_t kStride = 5;
  rvdamage::forEachByteChange(
      std::string_view(valid).substr(from),
      [&](const std::string& tail) {
        AcDbDatabase db(false, true);
        if (load(db, withChecksum(valid.substr(0, from) + tail)) != Acad::eOk) return;
        ++loaded;
        regenerate(db);
      },
      kStride);
  EXPECT_GT(loaded, 0u);
}

TEST(KernelDamage, DxfTextThatIsCutIsRefusedAndChangedTextNeverCrashes) {
  const std::string valid = smallDxf();
  rvdamage::writeSeed("dxf_filer", "spiral_polyline.dxf", valid);
  ASSERT_EQ(readDxf(valid), Acad::eOk);
  rvdamage::forEachPrefix(valid, [&](const std::string& prefix) {
    // The text without its last line break is still whole.
    if (prefix.size() + 1 == valid.size()) return;
    EXPECT_NE(readDxf(prefix), Acad::eOk) << prefix.size();
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) { readDxf(changed); });
}
