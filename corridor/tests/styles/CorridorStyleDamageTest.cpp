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

// The title's anchor (twelve anchors, 0 to 11) and attachment (the text box's nine points, 0 to 8) beyond
// their codes, from a filer no audit reads (a copy, an undo record): the record is refused and the style
// keeps what it held; a drawing file's are mended and reported (the demonstration's damage test). The
// last code of each is read.
TEST_F(CorridorStyleDamage, TitleAnchorAndAttachmentBeyondTheirCodesAreRefused) {
  // Two records that differ only in one title byte show where that byte is filed.
  const auto titleByte = [this](auto set) {
    RvDbCorridorAssemblyStyle one, other;
    set(one, 1);
    set(other, 2);
    const std::string a = recordBytes(one, &db), b = recordBytes(other, &db);
    EXPECT_EQ(a.size(), b.size());
    size_t at = 0;
    while (at < a.size() && a[at] == b[at]) ++at;
    EXPECT_LT(at, a.size());
    return at;
  };
  const size_t location = titleByte(
      [](RvDbCorridorAssemblyStyle& s, int v) { s.setTitleLocation(static_cast<RvSt::AnchorLocationType>(v)); });
  const size_t attachment = titleByte(
      [](RvDbCorridorAssemblyStyle& s, int v) { s.setTitleAttachment(static_cast<RvSt::TextAttachmentType>(v)); });
  RvDbCorridorAssemblyStyle valid;
  valid.setTitleLocation(static_cast<RvSt::AnchorLocationType>(11));
  valid.setTitleAttachment(static_cast<RvSt::TextAttachmentType>(8));
  const std::string bytes = recordBytes(valid, &db);
  {
    RvDbCorridorAssemblyStyle read;
    ASSERT_EQ(readRecord(read, bytes, &db), Acad::eOk);
    EXPECT_EQ(static_cast<int>(read.titleLocation()), 11);
    EXPECT_EQ(static_cast<int>(read.titleAttachment()), 8);
  }
  const struct {
    const char* what;
    size_t at;
    unsigned char value;
  } cases[] = {
      {"an anchor after the last", location, 12},
      {"the anchor 255", location, 255},
      {"an attachment after the last", attachment, 9},
      {"the attachment 255", attachment, 255},
  };
  for (const auto& c : cases) {
    std::string damaged = bytes;
    damaged[c.at] = static_cast<char>(c.value);
    RvDbCorridorAssemblyStyle read;
    read.setTitleLocation(static_cast<RvSt::AnchorLocationType>(5));
    read.setTitleAttachment(static_cast<RvSt::TextAttachmentType>(3));
    EXPECT_NE(readRecord(read, damaged, &db), Acad::eOk) << c.what;
    EXPECT_EQ(static_cast<int>(read.titleLocation()), 5) << c.what;
    EXPECT_EQ(static_cast<int>(read.titleAttachment()), 3) << c.what;
  }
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
