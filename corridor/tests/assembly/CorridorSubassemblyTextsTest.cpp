// The texts the corridor settings make for subassemblies: the name of a new subassembly from the name
// template (the side put in, the counter raised while the assembly has the name) and the tooltip of the
// point or link under a graphics marker (its codes, "<Без кода>" without, the assembly's layer and
// code style set, the kind's display name).
#include <gtest/gtest.h>

#include "CorridorAssemblySupport.h"
#include "RvDbSettingsCorridor.h"
#include "acedads.h"
#include "adscodes.h"
#include "girecord.h"

namespace {

using rvcrasm::AssemblyDocumentTest;

// Every tooltip field, one after another.
constexpr const char16_t* kAllTooltipFields =
    u"<[Имя элемента конструкции]>|<[Название типа]>|<[Название элемента в библиотеке]>|<[Описание]>|"
    u"<[Слой]>|<[Набор стилей кодов]>|<[Тип объекта элемента конструкции]>|<[Коды объекта]>";

class CorridorSubassemblyTexts : public AssemblyDocumentTest {
protected:
  void SetUp() override {
    AssemblyDocumentTest::SetUp();
    settings.setDefaultVersion1(db);
    assemblyId = addAssembly(u"Дорога");
  }
  // Draws the subassembly in plan so that its markers stand for its elements.
  void drawInPlan(const AcDbObjectId& id) {
    resbuf view{};
    view.restype = RT3DPOINT;
    view.resval.rpoint[2] = 1;
    ASSERT_EQ(acedSetVar(u"VIEWDIR", &view), RTNORM);
    RvGiDisplayList list;
    RvGiRecordingContext context(list, RvGiRecordingOptions{});
    AcDbObjectPointer<RvDbSubassembly> sub(id, AcDb::kForRead);
    context.draw(sub.object());
  }
  CString tooltipOf(const AcDbObjectId& id, int marker) {
    AcDbObjectPointer<RvDbSubassembly> sub(id, AcDb::kForRead);
    EXPECT_EQ(sub.openStatus(), Acad::eOk);
    return settings.formatSubassemblyTooltip(sub.object(), marker);
  }
  RvDbSettingsCorridor settings;
  AcDbObjectId assemblyId;
};

TEST_F(CorridorSubassemblyTexts, NameFromTheDefaultTemplateWithTheSide) {
  EXPECT_EQ(settings.formatSubassemblyName(u"Полоса", u"Полоса", u"", assemblyId), CString(u"Полоса(Серединный)"));
  EXPECT_EQ(settings.formatSubassemblyName(u"Полоса", u"Полоса", u"Левый", assemblyId), CString(u"Полоса(Левый)"));
  // The default template ignores the counter: a taken name comes back as it is.
  addSubassembly(assemblyId, u"Полоса(Серединный)", onOffset(0));
  EXPECT_EQ(settings.formatSubassemblyName(u"Полоса", u"Полоса", u"", assemblyId), CString(u"Полоса(Серединный)"));
}

TEST_F(CorridorSubassemblyTexts, CounterRaisedPastTheTakenNames) {
  settings.setSubassemblyNameContent(u"<[Название типа]>-<[Следующий счетчик]>");
  EXPECT_EQ(settings.formatSubassemblyName(u"", u"Полоса", u"", assemblyId), CString(u"Полоса-1"));
  addSubassembly(assemblyId, u"Полоса-1", onOffset(0));
  addSubassembly(assemblyId, u"Полоса-2", onOffset(0));
  EXPECT_EQ(settings.formatSubassemblyName(u"", u"Полоса", u"", assemblyId), CString(u"Полоса-3"));
  // Names of another assembly do not count.
  const AcDbObjectId other = addAssembly(u"Другая");
  EXPECT_EQ(settings.formatSubassemblyName(u"", u"Полоса", u"", other), CString(u"Полоса-1"));
  // An assembly that does not open takes every name: the counter stops at 100.
  EXPECT_EQ(settings.formatSubassemblyName(u"", u"Полоса", u"", AcDbObjectId::kNull), CString(u"Полоса-100"));
}

TEST_F(CorridorSubassemblyTexts, TooltipOfThePointOrLinkUnderTheMarker) {
  const AcDbObjectId id = addSubassembly(assemblyId, u"П1", onOffset(0));
  {
    AcDbObjectPointer<RvDbSubassembly> sub(id, AcDb::kForWrite);
    sub->setDescription(u"Правая полоса");
  }
  drawInPlan(id);
  settings.setSubassemblyTooltipContent(kAllTooltipFields);
  // Markers: 0 the shape, 1 and 2 the links, 3 to 6 the points (see the lane kind).
  const struct {
    int marker;
    const char16_t* text;
  } cases[] = {
      {1, u"П1|Полоса|Полоса|Правая полоса|0|Стандартный|Звено|Верх"},
      {2, u"П1|Полоса|Полоса|Правая полоса|0|Стандартный|Звено|Низ"},
      {3, u"П1|Полоса|Полоса|Правая полоса|0|Стандартный|Точка|Ось"},
      {6, u"П1|Полоса|Полоса|Правая полоса|0|Стандартный|Точка|<Без кода>"},
      {0, u""},   // a shape
      {99, u""},  // no such marker
  };
  for (const auto& c : cases) EXPECT_EQ(tooltipOf(id, c.marker), CString(c.text)) << c.marker;
  EXPECT_TRUE(settings.formatSubassemblyTooltip(nullptr, 1).IsEmpty());
}

TEST_F(CorridorSubassemblyTexts, TooltipWithTheDefaultTemplateAndAnUnregisteredKind) {
  const AcDbObjectId id = addSubassembly(assemblyId, u"П1", onOffset(0));
  drawInPlan(id);
  EXPECT_EQ(tooltipOf(id, 3), CString(u"-------------------------- Элемент конструкции ----------------------\r\n"
                                      u"Имя: П1\r\nТип:  Полоса\r\nСлой: 0\r\nНабор стилей кодов: Стандартный\r\n"
                                      u"Точка: Ось"));
  rvcrUnregisterSubassemblyBaseClasses();
  settings.setSubassemblyTooltipContent(u"[<[Название типа]>] <[Название элемента в библиотеке]>");
  EXPECT_EQ(tooltipOf(id, 3), CString(u"[] Полоса"));
}

}  // namespace
