// Damaged records of the corridor styles: every cut of a valid assembly, point, link, shape, slope and
// surface-description style is refused and leaves the style as it was; every single-byte change is
// refused or read as the format allows, and what is taken has every component its accessors address,
// draws and files itself again. The valid records are the seeds of the fuzz target
// corridor_object_style_records.
#include <gtest/gtest.h>

#include "../../fuzz/CorridorFuzzRecords.h"
#include "../CorridorTestSupport.h"
#include "rvdamage.h"

namespace {

using rvcrtest::readRecord;
using rvcrtest::recordBytes;

constexpr const char* kCorridorStyleSeeds = "corridor_object_style_records";
// Styles hold many bytes in their component lists: every third byte is changed.
constexpr size_t kCorridorStyleStride = 3;

class CorridorStyleDamage : public rvcrtest::CorridorDrawingTest {
protected:
  template <class Style, class Ask>
  void damage(const char* seedName, char seedKind, const Style& valid, Ask&& ask) {
    const std::string bytes = recordBytes(valid, &db);
    rvdamage::writeSeed(kCorridorStyleSeeds, seedName, std::string(1, seedKind) + bytes);
    const Style fresh;
    const std::string freshBytes = recordBytes(fresh, &db);
    rvdamage::forEachPrefix(bytes, [&](const std::string& cut) {
      Style read;
      EXPECT_NE(readRecord(read, cut, &db), Acad::eOk) << seedName << " " << cut.size();
      EXPECT_TRUE(recordBytes(read, &db) == freshBytes) << seedName << " " << cut.size();
    });
    rvdamage::forEachByteChange(
        bytes,
        [&](const std::string& changed) {
          Style read;
          if (readRecord(read, changed, &db) == Acad::eOk) ask(read, &db);
        },
        kCorridorStyleStride);
  }
};

TEST_F(CorridorStyleDamage, EveryCutOrChangedAssemblyAndPointStyle) {
  RvDbCorridorAssemblyStyle assembly;
  assembly.setTitleContent(u"<[Описание констуркции]>");
  assembly.setTitleOffsetX(2.0);
  damage("assembly", 'a', assembly, rvcrfuzz::askAssemblyStyle);
  RvDbCorridorPointStyle point;
  point.setMarkerType(RvCr::kMarkerCross);
  damage("point", 'p', point, rvcrfuzz::askPointStyle);
}

TEST_F(CorridorStyleDamage, EveryCutOrChangedLinkShapeSlopeAndSurfaceStyle) {
  damage("link", 'l', RvDbCorridorLinkStyle(), rvcrfuzz::askLinkStyle);
  RvDbCorridorShapeStyle shape;
  shape.displayStyle2dAt(1)->setVisible(true);
  damage("shape", 's', shape, rvcrfuzz::askShapeStyle);
  RvDbCorridorSlopeStyle slope;
  slope.setLayerNamePrefix(u"_Бровка");
  damage("slope", 'o', slope, rvcrfuzz::askSlopeStyle);
  RvDbCorridorSurfaceDescStyle surface;
  surface.setCountourType(3);
  damage("surface", 'd', surface, rvcrfuzz::askSurfaceDescStyle);
}

}  // namespace
