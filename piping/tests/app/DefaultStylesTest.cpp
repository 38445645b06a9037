// The default styles of the piping style tree: each label style's components with their names, texts,
// anchors, sizes, offsets, attachments and colours, the settings every default label style shares, the
// three further point-on-network styles and the network table styles.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RvDbLabelStyle.h"
#include "RvDbTableStyle.h"
#include "RvRsLabelEntityLine.h"
#include "RvRsLabelEntityText.h"
#include "StyleTreeSupport.h"
#include "dbobjptr.h"
#include "rvtext.h"

namespace {

using M = RvNtStyleManager;
using LabelStylePtr = std::unique_ptr<RvDbLabelStyle>;

// A colour as the test tables give it: -1 by block, otherwise the colour index.
int defaultStyleColor(const AcCmColor& color) { return color.isByBlock() ? -1 : color.colorIndex(); }

struct ExpectedDefaultText {
  const char16_t* name;
  const char16_t* contents;
  double offsetX;
  double offsetY;
  unsigned attachment;
  int color;
};

// Every text shares the anchor, height, angle, mask and border gap.
void expectDefaultStyleText(RvRsLabelEntity* component, const ExpectedDefaultText& expected) {
  auto* text = dynamic_cast<RvRsLabelEntityText*>(component);
  ASSERT_NE(text, nullptr) << rv::toUtf8(expected.name);
  EXPECT_EQ(text->name(), expected.name);
  EXPECT_EQ(text->contents().value(), expected.contents);
  EXPECT_EQ(text->anchorEntity().value(), u"<ОБЪЕКТ>");
  EXPECT_EQ(text->anchorPoint().value(), 1u);
  EXPECT_EQ(text->height().value(), 2.6);
  EXPECT_EQ(text->angle().value(), 0.0);
  EXPECT_EQ(text->offsetX().value(), expected.offsetX);
  EXPECT_EQ(text->offsetY().value(), expected.offsetY);
  EXPECT_EQ(text->attachment().value(), expected.attachment);
  EXPECT_EQ(defaultStyleColor(text->color().value()), expected.color);
  EXPECT_TRUE(text->maskVisibility().value());
  EXPECT_TRUE(text->maskWipeout().value());
  EXPECT_EQ(text->borderGap().value(), 0.3);
}

// The tick from 1.0 above to 1.0 below the anchor point, colour 7.
void expectDefaultStyleTick(RvRsLabelEntity* component) {
  auto* line = dynamic_cast<RvRsLabelEntityLine*>(component);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->name(), u"Риска");
  EXPECT_EQ(line->startPointAnchorEntity().value(), u"<ОБЪЕКТ>");
  EXPECT_EQ(line->startPointAnchorPoint().value(), 1u);
  EXPECT_EQ(line->startPointYOffset().value(), 1.0);
  EXPECT_TRUE(line->useEndPointAnchor().value());
  EXPECT_EQ(line->endPointAnchorEntity().value(), u"<ОБЪЕКТ>");
  EXPECT_EQ(line->endPointAnchorPoint().value(), 1u);
  EXPECT_EQ(line->endPointYOffset().value(), -1.0);
  EXPECT_EQ(defaultStyleColor(line->color().value()), 7);
}

// Scale, dragging and the dragged form's mask and border of every default label style.
void expectCommonSettings(RvDbLabelStyle& style, RvNt::StyleType type) {
  EXPECT_EQ(style.typeString(), M::styleTypeString(type));
  EXPECT_TRUE(style.layout().useScale().value());
  EXPECT_TRUE(style.draggedState().canBeDragged().value());
  EXPECT_TRUE(style.draggedState().maskVisibility().value());
  EXPECT_TRUE(style.draggedState().maskWipeout().value());
  EXPECT_EQ(style.draggedState().borderGap().value(), 0.3);
}

constexpr unsigned kDefaultStyleMiddleCenter = 4;
constexpr unsigned kDefaultStyleBottomLeft = 6;
constexpr unsigned kDefaultStyleBottomCenter = 7;
constexpr int kDefaultStyleByBlock = -1;

const ExpectedDefaultText kVertexText = {u"Вершина (Текст)",
                                         u"<[Вершина.Префикс(Cp)]><[Вершина.Пользовательский номер(Cp)]>",
                                         1.0,
                                         1.0,
                                         kDefaultStyleBottomLeft,
                                         kDefaultStyleByBlock};
// The pipe's outer diameter and wall thickness in millimetres without decimals.
const ExpectedDefaultText kSegmentText = {
    u"Участок (Текст)",
    u"$<[Труба.Наружный диаметр(Uds_mm|P0|Rn|Sn|Ap|En|Of)]>x<[Труба.Толщина стенки(Uds_mm|P0|Rn|Sn|Ap|En|Of)]>",
    0.0,
    1.5,
    kDefaultStyleBottomCenter,
    kDefaultStyleByBlock};
const ExpectedDefaultText kNetworkTypeText = {u"Тип сети (Текст)",       u"<[Сеть.Тип(Cp)]>", 0.0, 0.0,
                                              kDefaultStyleMiddleCenter, kDefaultStyleByBlock};
// The casing's diameter in millimetres without decimals, its length in metres to one decimal.
const ExpectedDefaultText kCaseText = {u"Футляр (Текст)",
                                       u"Футляр $<[Футляр.Наружный диаметр(Uds_mm|P0|Rn|Sn|Ap|En|Of)]>мм "
                                       u"L=<[Футляр.Длина 3D(Uds_m|P1|Rn|Sn|Ap|En|Of)]>м",
                                       0.0,
                                       1.5,
                                       kDefaultStyleBottomCenter,
                                       kDefaultStyleByBlock};
const ExpectedDefaultText kCrossingTexts[] = {
    {u"Сообщение - ОК (Текст)", u"<[Общее.Сообщение ОК(Cp)]>", 0.0, 2.0, kDefaultStyleBottomCenter, 3},
    {u"Сообщение - Нарушение (Текст)", u"<[Общее.Сообщение о нарушении(Cp)]>", 0.0, 2.0, kDefaultStyleBottomCenter, 1},
    {u"Разность отметок (Текст)", u"Разность: <[Общее.Разность отметок(P2|Rn|Sn|Ap|En|Of)]>", 0.0, 0.0,
     kDefaultStyleMiddleCenter, kDefaultStyleByBlock},
};
// The whole station ("l_s": the part before the plus) and the station as it is.
const ExpectedDefaultText kWholeStationText = {u"Пикет (Текст)",
                                               u"ПК <[Точка.Пикет(Uds_m|Fst_s|P2|Rn|Sn|Ap|En|B2|Tp|Dn|W0|Ol_s)]>",
                                               0.0,
                                               1.5,
                                               kDefaultStyleBottomCenter,
                                               kDefaultStyleByBlock};
const ExpectedDefaultText kStationText = {u"Пикет (Текст)",
                                          u"ПК <[Точка.Пикет(Uds_m|Fst_s|P2|Rn|Sn|Ap|En|B2|Tp|Dn|W0|Of)]>",
                                          0.0,
                                          1.5,
                                          kDefaultStyleBottomCenter,
                                          kDefaultStyleByBlock};

class DefaultStyles : public rvntstyletest::StyleDrawingTest {
protected:
  LabelStylePtr standard(RvNt::StyleType type) {
    return LabelStylePtr(manager.createDefaultLabelStyle(type, M::kStandardName));
  }
  // The creator a style gets from the label style's constructor.
  CString unstampedCreator() {
    RvDbLabelStyle plain;
    return plain.createdName();
  }
};

TEST_F(DefaultStyles, TheStandardLabelStyleOfEachKind) {
  const struct {
    RvNt::StyleType type;
    std::vector<const ExpectedDefaultText*> texts;
    bool tick;
  } kinds[] = {
      {RvNt::kStyleNetworkLabelVertex, {&kVertexText}, false},
      {RvNt::kStyleNetworkLabelSegment, {&kSegmentText}, true},
      {RvNt::kStyleNetworkLabelPointOn, {&kNetworkTypeText}, false},
      {RvNt::kStyleNetworkLabelCase, {&kCaseText}, true},
      {RvNt::kStyleNetworkLabelIntersection, {&kCrossingTexts[0], &kCrossingTexts[1], &kCrossingTexts[2]}, false},
  };
  const CString unstamped = unstampedCreator();
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.type);
    LabelStylePtr style = standard(kind.type);
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->name(), M::kStandardName);
    ASSERT_EQ(style->layout().count(), static_cast<int>(kind.texts.size()) + (kind.tick ? 1 : 0));
    for (size_t i = 0; i < kind.texts.size(); ++i)
      expectDefaultStyleText(style->layout().at(static_cast<int>(i)), *kind.texts[i]);
    if (kind.tick) expectDefaultStyleTick(style->layout().at(static_cast<int>(kind.texts.size())));
    expectCommonSettings(*style, kind.type);
    EXPECT_NE(style->createdName(), unstamped);
  }
  EXPECT_EQ(manager.createDefaultLabelStyle(RvNt::kStyleNetworkLabelStyles, M::kStandardName), nullptr);
  EXPECT_EQ(manager.createDefaultLabelStyle(RvNt::kStyleNetworkTableEntity, M::kStandardName), nullptr);
}

TEST_F(DefaultStyles, TheFurtherPointOnNetworkStyles) {
  const CString unstamped = unstampedCreator();
  const LabelStylePtr pointOn = standard(RvNt::kStyleNetworkLabelPointOn);
  const LabelStylePtr networkType(manager.createDefaultLabelStyleNetworkType(M::s_strNameNetworkType));
  const LabelStylePtr whole(manager.createDefaultLabelStyleStationInteger(M::s_strNameStationInteger));
  const LabelStylePtr fractional(manager.createDefaultLabelStyleStationDouble(M::s_strNameStationDouble));
  // "Тип сети" is the standard point-on style under its own name.
  EXPECT_EQ(networkType->name(), u"Тип сети");
  ASSERT_EQ(networkType->layout().count(), 1);
  expectDefaultStyleText(networkType->layout().at(0), kNetworkTypeText);
  expectCommonSettings(*networkType, RvNt::kStyleNetworkLabelPointOn);
  EXPECT_EQ(networkType->createdName(), pointOn->createdName());
  // The station styles differ in the station's output and in the stamp.
  const struct {
    RvDbLabelStyle* style;
    const char16_t* name;
    const ExpectedDefaultText* text;
    bool stamped;
  } stations[] = {{whole.get(), u"Пикет целый", &kWholeStationText, false},
                  {fractional.get(), u"Пикет дробный", &kStationText, true}};
  for (const auto& s : stations) {
    SCOPED_TRACE(rv::toUtf8(s.name));
    EXPECT_EQ(s.style->name(), s.name);
    ASSERT_EQ(s.style->layout().count(), 2);
    expectDefaultStyleText(s.style->layout().at(0), *s.text);
    expectDefaultStyleTick(s.style->layout().at(1));
    expectCommonSettings(*s.style, RvNt::kStyleNetworkLabelPointOn);
    EXPECT_EQ(s.style->createdName() != unstamped, s.stamped);
  }
  EXPECT_EQ(fractional->createdName(), pointOn->createdName());
}

TEST_F(DefaultStyles, TheStylesInAPreparedDrawing) {
  ASSERT_EQ(manager.createDatabase(&db), 1);
  const CString unstamped = unstampedCreator();
  const struct {
    const char16_t* name;
    bool stamped;
  } pointOnStyles[] = {{u"Стандартный", true}, {u"Тип сети", true}, {u"Пикет целый", false}, {u"Пикет дробный", true}};
  for (const auto& entry : pointOnStyles) {
    AcDbObjectPointer<RvDbLabelStyle> style(manager.styleByName(RvNt::kStyleNetworkLabelPointOn, entry.name, &db),
                                            AcDb::kForRead);
    ASSERT_EQ(style.openStatus(), Acad::eOk);
    EXPECT_EQ(style->name(), entry.name);
    EXPECT_EQ(style->createdName() != unstamped, entry.stamped) << rv::toUtf8(entry.name);
  }
  AcDbObjectPointer<RvDbLabelStyle> crossing(manager.styleStandard(RvNt::kStyleNetworkLabelIntersection, &db),
                                             AcDb::kForRead);
  ASSERT_EQ(crossing.openStatus(), Acad::eOk);
  ASSERT_EQ(crossing->layout().count(), 3);
  for (int i = 0; i < 3; ++i) expectDefaultStyleText(crossing->layout().at(i), kCrossingTexts[i]);
}

TEST_F(DefaultStyles, TheNetworkTableStyles) {
  const CString unstamped = unstampedCreator();
  for (RvNt::StyleType type :
       {RvNt::kStyleNetworkTableEntity, RvNt::kStyleNetworkTableWell, RvNt::kStyleNetworkTableIntersectionPoints}) {
    std::unique_ptr<RvDbTableStyle> style(manager.createDefaultTableStyle(type, M::kStandardName));
    ASSERT_NE(style, nullptr) << type;
    EXPECT_EQ(style->name(), M::kStandardName);
    EXPECT_EQ(style->typeString(), M::styleTypeString(type));
    EXPECT_NE(style->createdName(), unstamped);
  }
  EXPECT_EQ(manager.createDefaultTableStyle(RvNt::kStyleNetworkLabelVertex, M::kStandardName), nullptr);
  // The further styles carry the type string of whatever type they are made for.
  for (RvNt::StyleType type :
       {RvNt::kStyleNetworkTableEntity, RvNt::kStyleNetworkTableWell, RvNt::kStyleTrenchTableSummary}) {
    std::unique_ptr<RvDbTableStyle> style(manager.createAdditionalTableStyle(type, u"Вершины"));
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->name(), u"Вершины");
    EXPECT_EQ(style->typeString(), M::styleTypeString(type));
    EXPECT_NE(style->createdName(), unstamped);
  }
  // The per-table builder gives the name only.
  std::unique_ptr<RvDbTableStyle> entity(manager.createDefaultTableStyleEntity(u"Элементы"));
  EXPECT_EQ(entity->name(), u"Элементы");
  EXPECT_EQ(entity->typeString(), RvDbTableStyle().typeString());
}

}  // namespace
