// The profile view style: defaults, graph direction, copies, filing with its list upgrades.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../ProfileViewTestObjects.h"
#include "RvDbProfileViewStyle.h"
#include "rvdamage.h"
#include "rvstValueFactory.h"

using rvpfviewtest::handBytes;
using rvpfviewtest::readRecord;
using rvpfviewtest::recordBytes;

namespace {
// A view style whose display lists a test can cut or lengthen, as older or damaged drawings hold them.
class ViewStyleWithLists : public RvDbProfileViewStyle {
public:
  void keepDisplays(int count) { mDisplayStyles2d.resize(count); }
  void keepHatches(int count) { mDisplayHatchStyles2d.resize(count); }
  void insertDisplay(int index, const char16_t* name) {
    mDisplayStyles2d.insert(mDisplayStyles2d.begin() + index,
                            std::make_unique<RvRsDisplayStyle>(CString(name), this, true, false));
  }
};

class ViewStyleTest : public rvpfviewtest::ViewDrawingTest {};

// The visibility of the 38 display styles, by index, as a new style has them.
const std::string kDefaultVisibility = std::string("1111101100") + "10101100" + "11101100" + "100000000000";

std::string visibilities(const RvDbProfileViewStyle& style) {
  std::string flags;
  for (int i = 0; i < style.displayStyle2dCount(); ++i) flags += style.displayStyle2dAt(i)->visible() ? '1' : '0';
  return flags;
}

void expectSameAxe(const RvDbProfileViewStyle::Axe& a, const RvDbProfileViewStyle::Axe& b) {
  EXPECT_EQ(a.side, b.side);
  EXPECT_EQ(a.textStyle, b.textStyle);
  EXPECT_EQ(a.title, b.title);
  EXPECT_EQ(a.titleTextHeight, b.titleTextHeight);
  EXPECT_EQ(a.titlePosition, b.titlePosition);
  EXPECT_EQ(a.titleOffsetX, b.titleOffsetX);
  EXPECT_EQ(a.titleOffsetY, b.titleOffsetY);
  EXPECT_EQ(a.majorInterval, b.majorInterval);
  EXPECT_EQ(a.majorTickSize, b.majorTickSize);
  EXPECT_EQ(a.majorTextHeight, b.majorTextHeight);
  EXPECT_EQ(a.majorReserve, b.majorReserve);
  EXPECT_EQ(a.majorText, b.majorText);
  EXPECT_EQ(a.skipStartTick, b.skipStartTick);
  EXPECT_EQ(a.minorInterval, b.minorInterval);
  EXPECT_EQ(a.minorTickSize, b.minorTickSize);
  EXPECT_EQ(a.minorTextHeight, b.minorTextHeight);
  EXPECT_EQ(a.minorReserve, b.minorReserve);
  EXPECT_EQ(a.minorText, b.minorText);
}

void expectSameStyle(RvDbProfileViewStyle& a, RvDbProfileViewStyle& b) {
  EXPECT_EQ(a.graphDirection(), b.graphDirection());
  EXPECT_EQ(a.useNegateOffset(), b.useNegateOffset());
  EXPECT_EQ(a.titleTextStyle(), b.titleTextStyle());
  EXPECT_EQ(a.titleTextHeight(), b.titleTextHeight());
  EXPECT_EQ(a.titleContent(), b.titleContent());
  EXPECT_EQ(a.titleLocation(), b.titleLocation());
  EXPECT_EQ(a.titleAttachment(), b.titleAttachment());
  EXPECT_EQ(a.titleOffsetX(), b.titleOffsetX());
  EXPECT_EQ(a.titleOffsetY(), b.titleOffsetY());
  EXPECT_EQ(a.titleBorderGap(), b.titleBorderGap());
  EXPECT_EQ(a.clipHorizontalGrid(), b.clipHorizontalGrid());
  EXPECT_EQ(a.clipVerticalGrid(), b.clipVerticalGrid());
  expectSameAxe(a.axeLeft(), b.axeLeft());
  expectSameAxe(a.axeRight(), b.axeRight());
  expectSameAxe(a.axeTop(), b.axeTop());
  expectSameAxe(a.axeBottom(), b.axeBottom());
  EXPECT_EQ(visibilities(a), visibilities(b));
  ASSERT_EQ(a.displayStyle2dCount(), b.displayStyle2dCount());
  for (int i = 0; i < a.displayStyle2dCount(); ++i) {
    EXPECT_EQ(a.displayStyle2dAt(i)->name(), b.displayStyle2dAt(i)->name()) << i;
  }
  EXPECT_EQ(a.displayHatchStyle2dCount(), b.displayHatchStyle2dCount());
  // The reserved values have no accessors: the written bytes hold them.
  EXPECT_EQ(recordBytes(a, nullptr), recordBytes(b, nullptr));
}

// The own part of a record after the object-style part, in the layout of the version.
std::string ownPart(AcDbDatabase* db, Adesk::UInt32 version, Adesk::UInt8 location, Adesk::UInt8 attachment) {
  return handBytes(db, [&](AcDbDwgFiler& f) {
    f.writeUInt32(version);
    if (version >= 3) {
      f.writeUInt8(1);
      f.writeBool(false);
    }
    f.writeHardPointerId(AcDbHardPointerId());
    f.writeDouble(6.0);
    f.writeString(u"Старое окно");
    f.writeUInt8(location);
    f.writeUInt8(attachment);
    f.writeDouble(1.0);
    f.writeDouble(2.0);
    f.writeDouble(3.0);
    f.writeBool(true);
    f.writeBool(true);
    f.writeBool(true);    // reserved
    f.writeDouble(11.0);  // reserved
    f.writeDouble(12.0);  // reserved
    for (Adesk::UInt8 side = 0; side < 4; ++side) {
      f.writeUInt8(side);
      f.writeHardPointerId(AcDbHardPointerId());
      f.writeString(u"Ось");
      f.writeDouble(4.0);
      f.writeUInt8(2);
      f.writeDouble(-1.0);
      f.writeDouble(1.0);
      f.writeDouble(20.0);
      f.writeDouble(3.0);
      f.writeDouble(3.5);
      f.writeDouble(0.5);
      f.writeString(u"М");
      if (version >= 2) f.writeBool(side != 0);
      f.writeDouble(5.0);
      f.writeDouble(1.0);
      f.writeDouble(1.5);
      f.writeDouble(0.25);
      f.writeString(u"м");
    }
  });
}

// The object-style part of a new view style.
std::string objectStylePart(AcDbDatabase* db) {
  const RvDbProfileViewStyle style;
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  EXPECT_EQ(style.RvDbObjectStyle::dwgOutFields(&filer), Acad::eOk);
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}
}  // namespace

TEST_F(ViewStyleTest, NewStyleDefaults) {
  RvDbProfileViewStyle style;
  EXPECT_EQ(style.displayStyle2dCount(), 38);
  EXPECT_EQ(style.displayHatchStyle2dCount(), 3);
  EXPECT_EQ(visibilities(style), kDefaultVisibility);
  EXPECT_EQ(style.displayHGPGrid()->name(), CString(u"Точки горизонтальной геометрии"));
  EXPECT_EQ(style.displayLeftAxeMinorGrid()->name(), CString(u"Левая ось - сетка вспомогательных штрихов"));
  EXPECT_EQ(style.displayHatchRegionSpiral()->name(), CString(u"Область горизонтальной геометрии - Клотоиды"));
  EXPECT_FALSE(style.isGraphReversed());
  EXPECT_TRUE(style.useNegateOffset());
  EXPECT_EQ(style.titleContent(), CString(u"Окно профиля"));
  EXPECT_EQ(static_cast<int>(style.titleLocation()), 4);
  EXPECT_EQ(style.titleAttachment(), 7);
  EXPECT_EQ(style.titleOffsetY(), 25.0);
  EXPECT_EQ(style.titleBorderGap(), 3.75);
  EXPECT_EQ(style.titleTextStyle(), db.textstyle());
  struct Case {
    RvDbProfileViewStyle::Axe& axe;
    int side;
    const char16_t* title;
    double offsetX, offsetY, major, minor;
    bool skip;
    int kind;
  } cases[] = {{style.axeLeft(), 0, u"Отметки", -15, 0, 10, 2.5, true, 5},
               {style.axeRight(), 1, u"Отметки", 15, 0, 10, 2.5, false, 5},
               {style.axeTop(), 2, u"Пикеты", 0, 10, 100, 25, false, 11},
               {style.axeBottom(), 3, u"Пикеты", 0, -10, 100, 25, false, 11}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.axe.side, c.side);
    EXPECT_EQ(c.axe.title, CString(c.title));
    EXPECT_EQ(c.axe.titleOffsetX, c.offsetX);
    EXPECT_EQ(c.axe.titleOffsetY, c.offsetY);
    EXPECT_EQ(c.axe.majorInterval, c.major);
    EXPECT_EQ(c.axe.minorInterval, c.minor);
    EXPECT_EQ(c.axe.skipStartTick, c.skip);
    EXPECT_EQ(c.axe.titlePosition, 1);
    EXPECT_EQ(c.axe.majorTickSize, 2.5);
    EXPECT_EQ(c.axe.minorTextHeight, 1.6);
    EXPECT_EQ(c.axe.majorText,
              rvstDefaultValueFormatString(c.kind, c.kind == 5 ? u"Значение отметки" : u"Значение пикета"));
    EXPECT_TRUE(c.axe.minorText.IsEmpty());
  }
}

TEST_F(ViewStyleTest, GraphDirection) {
  RvDbProfileViewStyle style;
  style.setGraphDirection(RvPf::kGraphRightToLeft);
  EXPECT_TRUE(style.isGraphReversed());
  style.setGraphDirection(static_cast<RvPf::GraphDirectionType>(2));
  EXPECT_FALSE(style.isGraphReversed());
}

TEST_F(ViewStyleTest, SaveAndReloadAndCopiesKeepEveryField) {
  RvDbProfileViewStyle source;
  source.setGraphDirection(RvPf::kGraphRightToLeft);
  source.setUseNegateOffset(false);
  source.setTitleContent(u"Профиль");
  source.setTitleTextHeight(7.0);
  source.setTitleLocation(static_cast<RvSt::AnchorLocationType>(9));
  source.setTitleAttachment(2);
  source.setTitleOffsetX(-3.0);
  source.setTitleBorderGap(1.5);
  source.setClipVerticalGrid(true);
  source.axeBottom().majorInterval = 50.0;
  source.axeLeft().minorText = u"мелкий";
  source.displayBottomAxeLine()->setVisible(false);
  RvDbProfileViewStyle read;
  ASSERT_EQ(readRecord(read, recordBytes(source, &db), &db), Acad::eOk);
  expectSameStyle(read, source);
  RvDbProfileViewStyle copy(source);
  expectSameStyle(copy, source);
}

// Copies keep the reserved values a drawing stored.
TEST_F(ViewStyleTest, CopiesKeepTheReservedValues) {
  RvDbProfileViewStyle stored;
  ASSERT_EQ(readRecord(stored, objectStylePart(&db) + ownPart(&db, 3, 5, 0), &db), Acad::eOk);
  RvDbProfileViewStyle assigned;
  assigned = stored;
  EXPECT_EQ(recordBytes(assigned, &db), recordBytes(stored, &db));
  EXPECT_EQ(recordBytes(stored, &db).substr(objectStylePart(&db).size()), ownPart(&db, 3, 5, 0));
}

TEST_F(ViewStyleTest, OlderVersionsAndRepairedTitleValues) {
  struct Case {
    Adesk::UInt32 version;
    Adesk::UInt8 location, attachment;
    int readLocation, readAttachment;
    bool reversed, negate, leftSkip, rightSkip;
  } cases[] = {
      {1, 2, 9, 4, 7, false, true, true, false},   // version 1: skip flags and direction keep their values
      {2, 12, 8, 4, 8, false, true, false, true},  // version 2: skip flags stored
      {3, 3, 0, 3, 0, true, false, false, true},
      {3, 11, 200, 11, 7, true, false, false, true},
  };
  for (const Case& c : cases) {
    RvDbProfileViewStyle style;
    ASSERT_EQ(readRecord(style, objectStylePart(&db) + ownPart(&db, c.version, c.location, c.attachment), &db),
              Acad::eOk)
        << c.version;
    EXPECT_EQ(static_cast<int>(style.titleLocation()), c.readLocation) << c.version;
    EXPECT_EQ(style.titleAttachment(), c.readAttachment) << c.version;
    EXPECT_EQ(style.isGraphReversed(), c.reversed) << c.version;
    EXPECT_EQ(style.useNegateOffset(), c.negate) << c.version;
    EXPECT_EQ(style.axeLeft().skipStartTick, c.leftSkip) << c.version;
    EXPECT_EQ(style.axeRight().skipStartTick, c.rightSkip) << c.version;
    EXPECT_EQ(style.titleContent(), CString(u"Старое окно")) << c.version;
    EXPECT_EQ(style.axeTop().majorReserve, 0.5) << c.version;
  }
  RvDbProfileViewStyle newer;
  newer.setTitleContent(u"Новое");
  EXPECT_EQ(readRecord(newer, objectStylePart(&db) + handBytes(&db, [](AcDbDwgFiler& f) { f.writeUInt32(4); }), &db),
            Acad::eMakeMeProxy);
  EXPECT_EQ(newer.titleContent(), CString(u"Новое"));
}

// Older lists hold an entry at 34 that newer ones dropped: 35 entries end there, 36 hold the
// horizontal-geometry marks after it, 39 the regions as well.
TEST_F(ViewStyleTest, DisplayListsOfOlderAndUnforeseenLengths) {
  struct Case {
    int displays, hatches;
    bool olderLayout;
    const char16_t* at34;
    bool visible34;
  } cases[] = {{35, 0, true, u"Точки горизонтальной геометрии", true},
               {36, 0, true, u"Точки горизонтальной геометрии", false},
               {39, 3, true, u"Точки горизонтальной геометрии", false},
               {20, 1, false, u"Точки горизонтальной геометрии", false},
               {37, 3, false, u"Точки горизонтальной геометрии", false},
               {38, 2, false, u"Точки горизонтальной геометрии", false}};
  for (const Case& c : cases) {
    ViewStyleWithLists written;
    if (c.olderLayout) written.insertDisplay(34, u"старые точки");
    written.keepDisplays(c.displays);
    written.keepHatches(c.hatches);
    written.displayLeftAxeMinorGrid()->setName(u"старое имя");
    written.displayTitleText()->setVisible(false);
    RvDbProfileViewStyle read;
    ASSERT_EQ(readRecord(read, recordBytes(written, &db), &db), Acad::eOk) << c.displays;
    ASSERT_EQ(read.displayStyle2dCount(), 38) << c.displays;
    EXPECT_EQ(read.displayHatchStyle2dCount(), 3) << c.displays;
    EXPECT_FALSE(read.displayTitleText()->visible()) << c.displays;
    EXPECT_EQ(read.displayLeftAxeMinorGrid()->name(), CString(u"Левая ось - сетка вспомогательных штрихов"));
    EXPECT_EQ(read.displayHGPGrid()->name(), CString(c.at34)) << c.displays;
    EXPECT_EQ(read.displayHGPGrid()->visible(), c.visible34) << c.displays;
    EXPECT_FALSE(read.displayRegionSpiral()->visible()) << c.displays;
    EXPECT_EQ(read.displayRegionCurve()->name(), CString(u"Область горизонтальной геометрии - Кривые"));
    EXPECT_EQ(read.displayHatchRegionSpiral()->name(), CString(u"Область горизонтальной геометрии - Клотоиды"));
  }
}

TEST_F(ViewStyleTest, DamagedRecordsAreRefused) {
  RvDbProfileViewStyle source;
  source.setTitleContent(u"Профиль");
  const std::string valid = recordBytes(source, &db);
  rvdamage::writeSeed("profile_view_records", "view_style", valid);
  const std::string prefixBase = objectStylePart(&db);
  // One style takes every prefix: each is refused and leaves the style as it was.
  RvDbProfileViewStyle style;
  style.setTitleContent(u"Прежний");
  const std::string before = recordBytes(style, &db);
  rvdamage::forEachPrefix(valid, [&](const std::string& prefix) {
    style.setTitleContent(u"Прежний");
    EXPECT_NE(readRecord(style, prefix, &db), Acad::eOk) << prefix.size();
    if (prefix.size() > prefixBase.size()) { EXPECT_EQ(style.titleContent(), CString(u"Прежний")) << prefix.size(); }
    EXPECT_GE(style.displayStyle2dCount(), 38);
  });
  EXPECT_EQ(recordBytes(style, &db), before);
  rvpfviewtest::DamageScratch<RvDbProfileViewStyle> scratch([] { return std::make_unique<RvDbProfileViewStyle>(); });
  rvdamage::forEachByteChange(
      valid,
      [&](const std::string& changed) {
        scratch.read(changed, &db);
        (void)scratch.record().displayRegionSpiral();
      },
      7);
}
