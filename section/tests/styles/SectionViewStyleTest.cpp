// The section view style: its defaults and 36 display components, copying, its record (older lists of
// components completed, an older axis keeping its skip flag, newer records refused) and the values its
// title, axis titles and tick labels show.
#include <gtest/gtest.h>

#include <memory>

#include "../views/SectionViewTestSupport.h"
#include "RvDbAlignment.h"
#include "RvDbSampleLine.h"
#include "RvStFeatureData.h"
#include "RvStLayoutBinding.h"
#include "afxdisp.h"
#include "dbobjptr.h"
#include "rvstValueFactory.h"
#include "rxclass.h"

namespace {

using Style = RvDbSectionViewStyle;
using rvsctest::readRecord;
using rvsctest::recordBytes;

// The components hidden in a new style.
constexpr int kHiddenComponents[] = {5, 9, 11, 13, 17, 21, 25, 27, 28, 29, 30, 31, 32, 33, 34};

bool hiddenByDefault(int index) {
  for (const int hidden : kHiddenComponents)
    if (hidden == index) return true;
  return false;
}

// A style whose display list lacks its last components, as older writers filed it.
class ScShortStyle : public Style {
public:
  void dropLast(int count) { mDisplayStyles2d.resize(mDisplayStyles2d.size() - static_cast<size_t>(count)); }
};

class SectionViewStyleTest : public rvscviewtest::ViewDrawingTest {
protected:
  // The title's values as the style drawing them answers.
  Style drawing;
  std::optional<COleVariant> value(const CString& name) {
    COleVariant result;
    RvStFeatureData data;
    drawing.connectToTitleData(data);
    // As the style's draw binds them to its draw state.
    const RvStLayoutBinding bound(data, *drawing.layout_data);
    if (data.getValue(name, result, nullptr) == 0) return std::nullopt;
    return result;
  }
};

TEST(SectionViewStyle, ANewStyleHasItsDefaults) {
  Style style;
  ASSERT_EQ(style.displayStyle2dCount(), 36);
  for (int i = 0; i < 36; ++i) {
    EXPECT_EQ(style.displayStyle2dAt(i)->visible(), !hiddenByDefault(i)) << i;
    EXPECT_FALSE(style.displayStyle2dAt(i)->isHidden()) << i;
  }
  EXPECT_EQ(style.displayTitleText()->name(), u"Заголовок окна - текст");
  EXPECT_EQ(style.displayCenterline()->name(), u"Центральная линия");
  EXPECT_EQ(style.displayStyle2dAt(35)->name(), u"Точки горизонтальной геометрии");
  EXPECT_EQ(style.titleTextHeight(), 5.0);
  EXPECT_EQ(style.titleOffsetX(), 0.0);
  EXPECT_EQ(style.titleOffsetY(), 25.0);
  EXPECT_EQ(style.titleBorderGap(), 3.75);
  EXPECT_EQ(static_cast<int>(style.titleLocation()), 4);
  EXPECT_EQ(style.titleAttachment(), 7);
  EXPECT_TRUE(style.clipHorizontalGrid());
  EXPECT_TRUE(style.clipVerticalGrid());
  EXPECT_EQ(style.titleContent(), rvstDefaultValueFormatString(1, u"Название окна сечения"));
  struct AxeCase {
    Style::Axe& axe;
    int side;
    const ACHAR* title;
    double offsetX, offsetY;
    bool skip;
    int contentKind;
    const ACHAR* contentName;
  };
  const AxeCase axes[] = {
      {style.axeLeft(), 0, u"Отметки", -15, 0, true, 5, u"Значение отметки"},
      {style.axeRight(), 1, u"Отметки", 15, 0, false, 5, u"Значение отметки"},
      {style.axeTop(), 2, u"Смещения", 0, 10, false, 3, u"Значение смещения"},
      {style.axeBottom(), 3, u"Смещения", 0, -10, false, 3, u"Значение смещения"},
  };
  for (const AxeCase& c : axes) {
    SCOPED_TRACE(c.side);
    EXPECT_EQ(c.axe.side, c.side);
    EXPECT_EQ(c.axe.title, c.title);
    EXPECT_EQ(c.axe.titleTextHeight, 5.0);
    EXPECT_EQ(c.axe.titlePosition, 1);
    EXPECT_EQ(c.axe.titleOffsetX, c.offsetX);
    EXPECT_EQ(c.axe.titleOffsetY, c.offsetY);
    EXPECT_EQ(c.axe.majorInterval, 10.0);
    EXPECT_EQ(c.axe.majorTickSize, 2.5);
    EXPECT_EQ(c.axe.majorTextHeight, 2.5);
    EXPECT_EQ(c.axe.skipEdgeTick, c.skip);
    EXPECT_EQ(c.axe.minorInterval, 2.5);
    EXPECT_EQ(c.axe.minorTickSize, 1.6);
    EXPECT_EQ(c.axe.minorTextHeight, 1.6);
    EXPECT_EQ(c.axe.majorReserved, 0.0);
    EXPECT_EQ(c.axe.majorContent, rvstDefaultValueFormatString(c.contentKind, c.contentName));
    EXPECT_EQ(c.axe.minorContent, u"");
  }
}

// The class answers its own name, the name it is registered under.
TEST_F(SectionViewStyleTest, TheClassAnswersItsRegisteredName) {
  EXPECT_EQ(CString(Style::className()), CString(u"RvDbSectionViewStyle"));
  ASSERT_NE(Style::desc(), nullptr);
  EXPECT_EQ(CString(Style::desc()->name()), CString(Style::className()));
}

// Every field, the axes whole with their side and reserved values, and the components are copied.
TEST(SectionViewStyle, ACopyTakesEveryField) {
  Style style;
  style.setTitleContent(u"Окно");
  style.setTitleBorderGap(1.0);
  style.setClipVerticalGrid(false);
  style.axeTop().side = 7;
  style.axeTop().majorReserved = 1.25;
  style.axeBottom().minorReserved = -2.5;
  style.displayCenterline()->setVisible(true);
  const Style copy(style);
  EXPECT_EQ(copy.titleContent(), u"Окно");
  EXPECT_EQ(copy.titleBorderGap(), 1.0);
  EXPECT_FALSE(copy.clipVerticalGrid());
  Style& readable = const_cast<Style&>(copy);
  EXPECT_EQ(readable.axeTop().side, 7);
  EXPECT_EQ(readable.axeTop().majorReserved, 1.25);
  EXPECT_EQ(readable.axeBottom().minorReserved, -2.5);
  EXPECT_TRUE(copy.displayCenterline()->visible());
  EXPECT_NE(copy.displayCenterline(), style.displayCenterline());
}

TEST_F(SectionViewStyleTest, TheRecordKeepsEveryField) {
  Style style;
  style.setTitleTextStyle(AcDbObjectId::kNull);
  style.setTitleTextHeight(4.0);
  style.setTitleContent(u"Сечение <[Название линии сечения]>");
  style.setTitleLocation(static_cast<RvSt::AnchorLocationType>(10));
  style.setTitleAttachment(1);
  style.setTitleOffsetX(-3.0);
  style.setTitleOffsetY(-12.0);
  style.setTitleBorderGap(2.0);
  style.setClipHorizontalGrid(false);
  Style::Axe& right = style.axeRight();
  right.title = u"Высоты";
  right.titlePosition = 2;
  right.majorInterval = 5.0;
  right.minorInterval = 1.0;
  right.majorReserved = 0.5;
  right.minorContent = u"<[Значение отметки]>";
  right.skipEdgeTick = true;
  style.displayStyle2dAt(20)->setVisible(false);
  Style read;
  ASSERT_EQ(readRecord(read, recordBytes(style, &db), &db), Acad::eOk);
  EXPECT_EQ(read.titleTextStyle(), AcDbObjectId::kNull);
  EXPECT_EQ(read.titleTextHeight(), 4.0);
  EXPECT_EQ(read.titleContent(), u"Сечение <[Название линии сечения]>");
  EXPECT_EQ(static_cast<int>(read.titleLocation()), 10);
  EXPECT_EQ(read.titleAttachment(), 1);
  EXPECT_EQ(read.titleOffsetX(), -3.0);
  EXPECT_EQ(read.titleOffsetY(), -12.0);
  EXPECT_EQ(read.titleBorderGap(), 2.0);
  EXPECT_FALSE(read.clipHorizontalGrid());
  EXPECT_TRUE(read.clipVerticalGrid());
  const Style::Axe& back = read.axeRight();
  EXPECT_EQ(back.side, 1);
  EXPECT_EQ(back.title, u"Высоты");
  EXPECT_EQ(back.titlePosition, 2);
  EXPECT_EQ(back.majorInterval, 5.0);
  EXPECT_EQ(back.minorInterval, 1.0);
  EXPECT_EQ(back.majorReserved, 0.5);
  EXPECT_EQ(back.minorContent, u"<[Значение отметки]>");
  EXPECT_TRUE(back.skipEdgeTick);
  EXPECT_EQ(read.axeLeft().textStyle, db.textstyle());
  EXPECT_FALSE(read.displayStyle2dAt(20)->visible());
  EXPECT_EQ(read.displayStyle2dCount(), 36);
}

// A list of 35 components gains the last one, visible; a shorter list is completed with the defaults.
TEST_F(SectionViewStyleTest, ShorterComponentListsAreCompleted) {
  for (const int dropped : {1, 20}) {
    SCOPED_TRACE(dropped);
    ScShortStyle shorter;
    shorter.dropLast(dropped);
    shorter.displayStyle2dAt(0)->setVisible(false);
    Style read;
    ASSERT_EQ(readRecord(read, recordBytes(static_cast<const Style&>(shorter), &db), &db), Acad::eOk);
    ASSERT_EQ(read.displayStyle2dCount(), 36);
    EXPECT_FALSE(read.displayTitleText()->visible());
    EXPECT_EQ(read.displayStyle2dAt(35)->name(), u"Точки горизонтальной геометрии");
    EXPECT_TRUE(read.displayStyle2dAt(35)->visible());
    EXPECT_FALSE(read.displayCenterline()->visible());
  }
}

// Axes of version 1 have no skip flag: each keeps the one the style had before reading.
TEST_F(SectionViewStyleTest, AnAxisOfVersionOneKeepsItsSkipFlag) {
  Style source;
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
  source.RvDbObjectStyle::dwgOutFields(&filer);
  filer.writeUInt32(1);
  filer.writeHardPointerId(AcDbHardPointerId());
  filer.writeDouble(6.0);
  filer.writeString(u"Заголовок");
  filer.writeUInt8(4);
  filer.writeUInt8(7);
  for (const double value : {0.0, 20.0, 3.0}) filer.writeDouble(value);
  filer.writeBool(true);
  filer.writeBool(false);
  for (int side = 0; side < 4; ++side) {
    filer.writeUInt8(static_cast<Adesk::UInt8>(side));
    filer.writeHardPointerId(AcDbHardPointerId());
    filer.writeString(u"Ось");
    filer.writeDouble(5.0);
    filer.writeUInt8(1);
    for (const double value : {0.0, 0.0, 20.0, 2.5, 2.5, 0.0}) filer.writeDouble(value);
    filer.writeString(u"");
    for (const double value : {5.0, 1.6, 1.6, 0.0}) filer.writeDouble(value);
    filer.writeString(u"");
  }
  Style read;
  read.axeBottom().skipEdgeTick = true;
  ASSERT_EQ(readRecord(read, rvsctest::filedBytes(filer), &db), Acad::eOk);
  EXPECT_EQ(read.titleTextHeight(), 6.0);
  EXPECT_FALSE(read.clipVerticalGrid());
  EXPECT_EQ(read.axeTop().majorInterval, 20.0);
  EXPECT_EQ(read.axeBottom().minorInterval, 5.0);
  EXPECT_TRUE(read.axeLeft().skipEdgeTick);
  EXPECT_FALSE(read.axeRight().skipEdgeTick);
  EXPECT_FALSE(read.axeTop().skipEdgeTick);
  EXPECT_TRUE(read.axeBottom().skipEdgeTick);
}

TEST_F(SectionViewStyleTest, ARecordOfVersionThreeIsRefused) {
  Style source;
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
  source.RvDbObjectStyle::dwgOutFields(&filer);
  filer.writeUInt32(3);
  Style read;
  read.setTitleBorderGap(9.0);
  EXPECT_EQ(readRecord(read, rvsctest::filedBytes(filer), &db), Acad::eMakeMeProxy);
  EXPECT_EQ(read.titleBorderGap(), 9.0);
}

// The values of the title read the view being drawn and its sample line; 1000 / scale cut toward zero.
TEST_F(SectionViewStyleTest, TitleValuesOfTheViewAndItsLine) {
  const AcDbObjectId viewId = addView(AcGePoint3d::kOrigin, u"Окно ПК 0+40");
  AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
  view->setDescription(u"Поперечник");
  ASSERT_TRUE(view->setOffsetElevation(-12.5, 17.5, 95, 120));
  ASSERT_TRUE(view->setScale(3, 10));
  drawing.layout_data->view = view.object();
  EXPECT_EQ(value(u"Масштаб горизонтальный")->lVal, 333);
  EXPECT_EQ(value(u"Масштаб вертикальный")->lVal, 100);
  EXPECT_EQ(CString(value(u"Название окна сечения")->bstrVal), u"Окно ПК 0+40");
  EXPECT_EQ(CString(value(u"Описание окна сечения")->bstrVal), u"Поперечник");
  EXPECT_EQ(CString(value(u"Название линии сечения")->bstrVal), u"ПК 0+40");
  const struct {
    const ACHAR* name;
    double expected;
  } numbers[] = {{u"Базовая отметка окна", 95}, {u"Ширина окна смещений", 30}, {u"Левое смещение", -12.5},
                 {u"Правое смещение", 17.5},    {u"Диапазон отметок", 25},     {u"Нижняя отметка", 95},
                 {u"Верхняя отметка", 120}};
  for (const auto& n : numbers) EXPECT_EQ(value(n.name)->dblVal, n.expected) << rv::toUtf8(n.name);
  {
    AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForRead);
    const CString station = rvdbStationToString(40.0, alignment.object(), false, nullptr);
    EXPECT_EQ(CString(value(u"Пикет линии сечения")->bstrVal), station);
  }
  EXPECT_EQ(value(u"Нет такого значения"), std::nullopt);
  // Without a line that opens, its values are none; without a view, every value of the view.
  view->setSampleLineId(AcDbObjectId::kNull);
  EXPECT_EQ(value(u"Пикет линии сечения"), std::nullopt);
  EXPECT_EQ(value(u"Название линии сечения"), std::nullopt);
  drawing.layout_data->view = nullptr;
  EXPECT_EQ(value(u"Левое смещение"), std::nullopt);
  // The tick values read what the drawing stored.
  drawing.layout_data->tickValue = 105;
  drawing.layout_data->tickRelative = 10;
  RvStFeatureData ticks;
  drawing.connectToTickVerticalData(ticks);
  COleVariant tick;
  // Unbound, outside a draw, the ticks' values are those of no tick.
  ASSERT_NE(ticks.getValue(u"Значение отметки", tick, nullptr), 0);
  EXPECT_EQ(tick.dblVal, 0.0);
  const RvStLayoutBinding bound(ticks, *drawing.layout_data);
  ASSERT_NE(ticks.getValue(u"Значение отметки", tick, nullptr), 0);
  EXPECT_EQ(tick.dblVal, 105);
  ASSERT_NE(ticks.getValue(u"Значение по оси ординат", tick, nullptr), 0);
  EXPECT_EQ(tick.dblVal, 10);
  drawing.connectToTickHorizontalData(ticks);
  EXPECT_EQ(ticks.valueCount(), 2);
  drawing.connectToAxeTitleData(ticks);
  EXPECT_EQ(ticks.valueCount(), 8);
}

}  // namespace
