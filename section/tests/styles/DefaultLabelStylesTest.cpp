// The default label styles of the section branch: every layout component by component (names, kinds,
// contents, anchors, heights, offsets, attachments, colours), the scaling and dragging of each style,
// the marks a new style carries, and the same styles in a new drawing's branch.
#include <memory>
#include <vector>

#include "../SectionTestSupport.h"
#include "RvDbLabelStyle.h"
#include "RvRsLabelEntityLine.h"
#include "RvRsLabelEntityText.h"
#include "RvScStyleManager.h"
#include "RvStDrawingStorage.h"
#include "RvStValue.h"
#include "dbobjptr.h"
#include "rvstValueFactory.h"
#include "rvtext.h"

namespace {

using rvsctest::SectionDrawingTest;

constexpr const char16_t* kLabelledObject = u"<ОБЪЕКТ>";

// The field code of a default value, as the label layouts write it.
CString layoutField(int kind, const char16_t* name) {
  const std::unique_ptr<RvStValue> value(rvstDefaultValue(kind, name));
  return value ? value->formatString() : CString(u"?");
}

std::string layoutText(const char16_t* text) { return rv::toUtf8(text); }

// A colour given as "BYBLOCK" or an index.
constexpr int kColorByBlock = -1;

struct ExpectedText {
  const char16_t* name;
  CString contents;
  unsigned anchorPoint;
  double height;
  double offsetX;
  double offsetY;
  unsigned attachment;
  int color;
  const char16_t* anchor = kLabelledObject;
};

struct ExpectedLine {
  const char16_t* name;
  unsigned start;
  double startX, startY;
  unsigned end;
  double endX, endY;
  bool draggedVisible;
};

struct ExpectedLayout {
  int type;
  bool useScale;
  bool canBeDragged;
  std::vector<ExpectedLine> lines;  // the lines come first in every layout that has both
  std::vector<ExpectedText> texts;
};

std::vector<ExpectedLayout> expectedLayouts() {
  const CString pointText = layoutField(3, u"Смещение точки") + u", " + layoutField(5, u"Отметка точки");
  const ExpectedText pointRow{u"Смещение - Отметка (Текст)", pointText, 20, 1.0, 1.0, 1.0, 7, 7};
  return {
      {21,
       true,
       false,
       {},
       {{u"Название (Текст)", layoutField(1, u"Название линии сечения"), 10, 2.5, 0.0, 0.75, 6, kColorByBlock}}},
      {52, false, false, {}, {pointRow}},
      {55, false, false, {}, {pointRow}},
      {53, false, false, {}, {{u"Уклон (Текст)", layoutField(10, u"Уклон"), 31, 2.5, 0.0, 0.75, 7, kColorByBlock}}},
      {81,
       false,
       true,
       {},
       {{u"Смещение - Отметка (Текст)",
         CString(u"СМЕЩЕНИЕ = ") + layoutField(3, u"Смещение точки вставки") + u"\\P" + u"ОТМЕТКА = " +
             layoutField(5, u"Отметка точки вставки"),
         60, 2.5, 1.0, 1.0, 7, 7}}},
      {82,
       false,
       true,
       {{u"Линия", 62, 0, 0, 64, 0, 0, true}},
       {{u"Уклон (Текст)", CString(u"Уклон: ") + layoutField(10, u"Уклон между Точкой 1 и Точкой 2"), 67, 2.5, 0.0, 1.0,
         7, 7}}},
      {83,
       false,
       false,
       {{u"Ось (Линия)", 73, 0, 0, 71, 0, 5, false}},
       {{u"Название (Текст)", layoutField(1, u"Трасса - Название"), 71, 2.5, 0.0, 6.0, 7, 7},
        {u"Отметка (Текст)", layoutField(5, u"Отметка профиля"), 0, 2.5, 5.0, -1.0, 0, 7, u"Ось (Линия)"}}},
      {84,
       false,
       false,
       {{u"Размер (Линия)", 83, 0, 0, 85, 0, 0, false},
        {u"Засечка1 (Линия)", 83, -1.5, -1.5, 83, 1.5, 1.5, false},
        {u"Засечка2 (Линия)", 85, -1.5, -1.5, 85, 1.5, 1.5, false}},
       {{u"Междупутье (Текст)", layoutField(3, u"Значение междупутья"), 1, 2.5, 0.0, 1.0, 7, 7, u"Размер (Линия)"}}},
      {85,
       false,
       false,
       {},
       {{u"Название (Текст)", layoutField(1, u"Название проекции"), 90, 2.5, 0.0, 1.0, 7, 7},
        {u"Отметка (Текст)", CString(u"Отметка: ") + layoutField(5, u"Отметка"), 90, 2.5, 0.0, -3.5, 7, 7}}},
  };
}

void expectLayoutColor(const RvCmColor& color, int expected, const char16_t* component) {
  if (expected == kColorByBlock) {
    EXPECT_TRUE(color.isByBlock()) << layoutText(component);
  } else {
    EXPECT_TRUE(color.isByACI()) << layoutText(component);
    EXPECT_EQ(color.colorIndex(), expected) << layoutText(component);
  }
}

void expectLayout(RvDbLabelStyle& style, const ExpectedLayout& expected) {
  SCOPED_TRACE(expected.type);
  RvRsLabelLayout& layout = style.layout();
  EXPECT_EQ(layout.useScale().value(), expected.useScale);
  EXPECT_EQ(style.canBeDragged().value(), expected.canBeDragged);
  ASSERT_EQ(layout.count(), static_cast<int>(expected.lines.size() + expected.texts.size()));
  int index = 0;
  for (const ExpectedLine& row : expected.lines) {
    RvRsLabelEntity* component = layout.at(index++);
    ASSERT_EQ(component->type(), RvSt::kLabelEntityLine) << layoutText(row.name);
    RvRsLabelEntityLine* line = component->asLine();
    EXPECT_EQ(line->name(), row.name);
    EXPECT_EQ(line->startPointAnchorEntity().value(), kLabelledObject);
    EXPECT_EQ(line->startPointAnchorPoint().value(), row.start);
    EXPECT_DOUBLE_EQ(line->startPointXOffset().value(), row.startX);
    EXPECT_DOUBLE_EQ(line->startPointYOffset().value(), row.startY);
    EXPECT_TRUE(line->useEndPointAnchor().value());
    EXPECT_EQ(line->endPointAnchorEntity().value(), kLabelledObject);
    EXPECT_EQ(line->endPointAnchorPoint().value(), row.end);
    EXPECT_DOUBLE_EQ(line->endPointXOffset().value(), row.endX);
    EXPECT_DOUBLE_EQ(line->endPointYOffset().value(), row.endY);
    EXPECT_EQ(line->draggedVisibility().value(), row.draggedVisible);
    expectLayoutColor(line->color().value(), 7, row.name);
  }
  for (const ExpectedText& row : expected.texts) {
    RvRsLabelEntity* component = layout.at(index++);
    ASSERT_EQ(component->type(), RvSt::kLabelEntityText) << layoutText(row.name);
    RvRsLabelEntityText* text = component->asText();
    EXPECT_EQ(text->name(), row.name);
    EXPECT_EQ(text->contents().value(), row.contents) << layoutText(row.name);
    EXPECT_EQ(text->anchorEntity().value(), row.anchor);
    EXPECT_EQ(text->anchorPoint().value(), row.anchorPoint);
    EXPECT_DOUBLE_EQ(text->height().value(), row.height);
    EXPECT_DOUBLE_EQ(text->offsetX().value(), row.offsetX);
    EXPECT_DOUBLE_EQ(text->offsetY().value(), row.offsetY);
    EXPECT_EQ(text->attachment().value(), row.attachment);
    expectLayoutColor(text->color().value(), row.color, row.name);
  }
}

class DefaultLabelStyles : public SectionDrawingTest {
protected:
  RvScStyleManager manager;
};

TEST_F(DefaultLabelStyles, EveryLayoutIsTheTablesComponentByComponent) {
  for (const ExpectedLayout& expected : expectedLayouts()) {
    const auto type = static_cast<RvSc::StyleType>(expected.type);
    std::unique_ptr<RvDbLabelStyle> style(manager.createDefaultLabelStyle(type, u"Проба"));
    ASSERT_NE(style, nullptr) << expected.type;
    EXPECT_EQ(style->name(), u"Проба");
    EXPECT_EQ(style->typeString(), manager.styleTypeString(type));
    EXPECT_FALSE(style->isDatabaseResident());
    expectLayout(*style, expected);
  }
}

// The standard styles of a new branch have the same layouts.
TEST_F(DefaultLabelStyles, TheBranchHoldsTheSameLayouts) {
  rvstCheckDrawingStorage(&db);
  ASSERT_EQ(manager.createDatabase(&db), 1);
  for (const ExpectedLayout& expected : expectedLayouts()) {
    AcDbObjectPointer<RvDbLabelStyle> style(manager.styleStandard(static_cast<RvSc::StyleType>(expected.type), &db),
                                            AcDb::kForRead);
    ASSERT_EQ(style.openStatus(), Acad::eOk) << expected.type;
    expectLayout(*style.object(), expected);
  }
}

}  // namespace
