// The default label styles of the alignment's label kinds: every component's name, kind, anchors,
// offsets, lengths, angles, contents, attachment and colour against tables typed by hand, the style-level
// switches, the grade-break style's two mirrored groups, and each style filed into a drawing, saved,
// reopened and read back the same.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "../AlignmentTestSupport.h"
#include "RvAgDefaultLabelStyles.h"
#include "RvRsLabelEntityLine.h"
#include "RvRsLabelEntityText.h"
#include "afxdisp.h"
#include "rvstValueFactory.h"
#include "dbapserv.h"
#include "rvtestfolder.h"

namespace {

using rvagtest::recordBytes;

// Needed only for angles, which pass through a conversion from degrees to radians. Offsets,
// lengths and heights are compared exactly.
constexpr double kDefaultStyleTol = 1e-12;
// As an anchor name this stands for the labelled object itself. Any other anchor is the name of a
// component in the same layout.
constexpr const char16_t* kObj = u"<ОБЪЕКТ>";
// Colour expectations: an index, or by block.
constexpr int kByBlockColour = -1;

double degreesToRadiansForDefaults(double degrees) { return degrees * M_PI / 180.0; }

// An expected line component. The tables, objectTick and freeLine fill it by position, so
// inserting or moving a field silently shifts values of compatible types; add new ones at the end
// with a default, as draggedVisible does.
struct DefaultLineCase {
  const char16_t* name;
  const char16_t* start;
  unsigned startPoint;
  double startX;
  double startY;
  // When true, the end is placed by the end anchor and its offsets. When false, it follows from
  // length and angle, although the end anchor's stored values are still compared.
  bool tiedEnd;
  const char16_t* end;
  unsigned endPoint;
  double endX;
  double endY;
  // Unset for a tied end: the class default stays.
  std::optional<double> length;
  // In degrees for easy typing, while the component holds radians; expectLine converts before
  // comparing.
  std::optional<double> angleDegrees;
  int colour;
  bool draggedVisible = false;
};

// An expected text component, also filled by position. It has no column for visibility or for
// dragging: expectText requires every text to be visible and does not look at the dragged state.
struct DefaultTextCase {
  const char16_t* name;
  const char16_t* anchor;
  unsigned anchorPoint;
  const char16_t* contents;
  double height;
  // Unset: the class default stays.
  std::optional<double> angleDegrees;
  double offsetX;
  double offsetY;
  unsigned attachment;
  int colour;
};

using DefaultComponentCase = std::variant<DefaultLineCase, DefaultTextCase>;

// One default style: the function that builds it and what it must contain. `name` is both passed
// to `build` and expected back from the style, and `label` serves only to mark failures.
struct DefaultStyleCase {
  const char* label;
  std::function<std::unique_ptr<RvDbLabelStyle>(const CString&)> build;
  const char16_t* name;
  bool canBeDragged;
  unsigned orientationReference;
  // In layout order, since expectStyle pairs the components by index and not by name.
  std::vector<DefaultComponentCase> components;
};

// A line tied at both ends to the object's location, 1 above to 1 below.
DefaultLineCase objectTick(const char16_t* name, unsigned location, int colour, bool draggedVisible = false) {
  // Both ends sit on the same location and differ only in their Y offsets, 1.0 and -1.0, so the
  // tick is 2 long. Two tied ends already fix the line, so length and angle stay unset and must
  // equal the class defaults.
  return {name,     kObj, location, 0.0,          1.0,          true,   kObj,
          location, 0.0,  -1.0,     std::nullopt, std::nullopt, colour, draggedVisible};
}

// A free line; the end anchor holds what the table shows in brackets.
DefaultLineCase freeLine(const char16_t* name, const char16_t* start, unsigned startPoint, unsigned endLocation,
                         double length, double angleDegrees, int colour) {
  // Offsets are zero and the end is not tied. In the break style, for example, the shelf starts at
  // point 2 of the leader and runs 30 at -90 degrees; its end location 50 is stored but does not
  // place it.
  return {name, start, startPoint, 0.0, 0.0, false, kObj, endLocation, 0.0, 0.0, length, angleDegrees, colour};
}

// The by-block marker of -1 is no colour index, so that case returns before the index is compared.
// For a real index the colour must also not be by block, since the number alone would not show
// that.
void expectColour(const RvCmColor& colour, int expected) {
  if (expected == kByBlockColour) {
    EXPECT_TRUE(colour.isByBlock());
    return;
  }
  EXPECT_FALSE(colour.isByBlock());
  EXPECT_EQ(colour.colorIndex(), expected);
}

void expectLine(RvRsLabelEntity* component, const DefaultLineCase& expected) {
  ASSERT_NE(component, nullptr);
  // asLine gives null for a component of another kind, so this checks the kind as well as fetching
  // the line. The fatal checks end only this helper, and expectStyle moves on to the next
  // component.
  RvRsLabelEntityLine* line = component->asLine();
  ASSERT_NE(line, nullptr) << "a line";
  // A freshly made line supplies the expected length and angle where the table leaves them unset,
  // so the test keeps no second copy of the class defaults.
  RvRsLabelEntityLine classDefault;
  EXPECT_EQ(line->name(), CString(expected.name));
  EXPECT_EQ(line->startPointAnchorEntity().value(), CString(expected.start));
  EXPECT_EQ(line->startPointAnchorPoint().value(), expected.startPoint);
  EXPECT_EQ(line->startPointXOffset().value(), expected.startX);
  EXPECT_EQ(line->startPointYOffset().value(), expected.startY);
  EXPECT_EQ(line->useEndPointAnchor().value(), expected.tiedEnd);
  EXPECT_EQ(line->endPointAnchorEntity().value(), CString(expected.end));
  EXPECT_EQ(line->endPointAnchorPoint().value(), expected.endPoint);
  EXPECT_EQ(line->endPointXOffset().value(), expected.endX);
  EXPECT_EQ(line->endPointYOffset().value(), expected.endY);
  EXPECT_EQ(line->length().value(), expected.length.value_or(classDefault.length().value()));
  // An angle of -135 degrees is expected as about -2.356 radians. An unset angle takes the class
  // default, which is already in radians and must not be converted.
  const double angle =
      expected.angleDegrees ? degreesToRadiansForDefaults(*expected.angleDegrees) : classDefault.angle().value();
  EXPECT_NEAR(line->angle().value(), angle, kDefaultStyleTol);
  expectColour(line->color().value(), expected.colour);
  EXPECT_EQ(line->draggedVisibility().value(), expected.draggedVisible);
  // There is no table column for this: every default line is visible, while visibility after
  // dragging varies by style.
  EXPECT_TRUE(line->visibility().value());
}

void expectText(RvRsLabelEntity* component, const DefaultTextCase& expected) {
  ASSERT_NE(component, nullptr);
  RvRsLabelEntityText* text = component->asText();
  ASSERT_NE(text, nullptr) << "a text";
  // As for lines, this supplies the angle where the table has none. The curve texts leave theirs
  // unset, whereas the tangent texts ask for exactly 0, so the two are not interchangeable in the
  // tables.
  RvRsLabelEntityText classDefault;
  EXPECT_EQ(text->name(), CString(expected.name));
  EXPECT_EQ(text->anchorEntity().value(), CString(expected.anchor));
  EXPECT_EQ(text->anchorPoint().value(), expected.anchorPoint);
  EXPECT_EQ(text->contents().value(), CString(expected.contents));
  EXPECT_EQ(text->height().value(), expected.height);
  const double angle =
      expected.angleDegrees ? degreesToRadiansForDefaults(*expected.angleDegrees) : classDefault.angle().value();
  EXPECT_NEAR(text->angle().value(), angle, kDefaultStyleTol);
  EXPECT_EQ(text->offsetX().value(), expected.offsetX);
  EXPECT_EQ(text->offsetY().value(), expected.offsetY);
  EXPECT_EQ(text->attachment().value(), expected.attachment);
  expectColour(text->color().value(), expected.colour);
  EXPECT_TRUE(text->visibility().value());
}

void expectStyle(RvDbLabelStyle& style, const DefaultStyleCase& expected) {
  EXPECT_EQ(style.name(), CString(expected.name));
  EXPECT_EQ(style.canBeDragged().value(), expected.canBeDragged);
  EXPECT_EQ(style.orientationReference().value(), expected.orientationReference);
  RvRsLabelLayout& layout = style.layout();
  // This must be fatal, because the loop indexes the expected components up to the layout's count.
  ASSERT_EQ(layout.count(), static_cast<int>(expected.components.size()));
  for (int i = 0; i < layout.count(); ++i) {
    // Failures show a position counted from 1, while the layout itself counts from 0.
    SCOPED_TRACE(i + 1);
    // Each component must point back to the layout that holds it, so a component still tied to
    // some other layout fails here.
    EXPECT_EQ(layout.at(i)->ownerLayout(), &layout);
    // The variant's alternative also decides the expected kind: a text found where the table has a
    // line fails inside expectLine. With two alternatives, the else branch can only be a text, so
    // std::get cannot throw.
    if (const auto* line = std::get_if<DefaultLineCase>(&expected.components[i])) {
      expectLine(layout.at(i), *line);
    } else {
      expectText(layout.at(i), std::get<DefaultTextCase>(expected.components[i]));
    }
  }
}

constexpr int kW = 7;
constexpr int kM = 6;
// A short alias for the tables. It equals -1 and is recognised by expectColour; it is never
// compared as an index.
constexpr int kBB = kByBlockColour;

// The thirteen styles for labels in plan. Each row gives label, builder, style name, whether it
// can be dragged, orientation reference and components. The contents must match the builders
// character by character, including the codes in brackets and the line break in the station and
// offset text.
std::vector<DefaultStyleCase> planDefaultStyleCases() {
  // Rows that look alike are not duplicates. The station text ends its format with Ol_s where the
  // start and end text has Of, and the geometry point text has the same format as the latter but
  // no leading "ПК".
  return {
      {"station",
       rvag::createDefaultLabelStyleStation,
       u"Стандартный",
       false,
       0,
       {objectTick(u"Риска", 10, kW),
        DefaultTextCase{u"Пикет (Текст)", kObj, 10,
                        u"ПК <[Значение пикета(Uds_m|Fst_s|P2|Rn|Sn|Ap|En|B2|Tp|Dn|W0|Ol_s)]>", 2.5, 0.0, 0.0, 1.5, 7,
                        kBB}}},
      {"start and end",
       rvag::createDefaultLabelStyleStartEnd,
       u"Начало и Конец",
       false,
       0,
       {objectTick(u"Риска", 10, kW),
        DefaultTextCase{u"Пикет (Текст)", kObj, 10,
                        u"ПК <[Значение пикета(Uds_m|Fst_s|P2|Rn|Sn|Ap|En|B2|Tp|Dn|W0|Of)]>", 2.5, 0.0, 0.0, 1.5, 7,
                        kBB}}},
      {"geometry point",
       rvag::createDefaultLabelStyleHGP,
       u"Точки",
       false,
       0,
       {freeLine(u"Полка", kObj, 10, 10, 20.0, 0.0, kW),
        DefaultTextCase{u"Пикет (Текст)", kObj, 10, u"<[Значение пикета(Uds_m|Fst_s|P2|Rn|Sn|Ap|En|B2|Tp|Dn|W0|Of)]>",
                        2.5, 0.0, 1.0, 1.0, 6, kBB}}},
      {"tangent to curve",
       rvag::createDefaultLabelStyleHGPCaseTangentCurve,
       u"Переход Прямая - Кривая",
       false,
       0,
       {freeLine(u"Вертикальная риска", kObj, 10, 10, 1.5, 0.0, kW),
        DefaultLineCase{u"Горизонтальная риска", u"Вертикальная риска", 2, 0.0, 1.5, true, u"Вертикальная риска", 2,
                        0.0, -1.5, std::nullopt, std::nullopt, kW}}},
      {"tangent to spiral",
       rvag::createDefaultLabelStyleHGPCaseTangentSpiral,
       u"Переход Прямая - Клотоида",
       false,
       0,
       {freeLine(u"Вертикальная риска", kObj, 10, 10, 1.0, 0.0, kW),
        DefaultLineCase{u"Горизонтальная риска 1", u"Вертикальная риска", 2, 0.0, 1.5, true, u"Вертикальная риска", 2,
                        0.0, -1.5, std::nullopt, std::nullopt, kW},
        DefaultLineCase{u"Горизонтальная риска 2", u"Вертикальная риска", 2, 0.5, 1.5, true, u"Вертикальная риска", 2,
                        0.5, -1.5, std::nullopt, std::nullopt, kW}}},
      {"PI",
       rvag::createDefaultLabelStylePI,
       u"ВУ",
       true,
       0,
       {freeLine(u"Полка", kObj, 20, 20, 20.0, 0.0, kW),
        DefaultTextCase{u"Пикет (Текст)", kObj, 20, u"<[ВУ - Пикет(Uds_m|Fst_s|P2|Rn|Sn|Ap|En|B2|Tp|Dn|W0|Of)]>", 2.5,
                        0.0, 1.0, 1.0, 6, kBB}}},
      {"station equation",
       rvag::createDefaultLabelStyleEquation,
       u"Резаные",
       false,
       0,
       {freeLine(u"Полка", kObj, 30, 30, 50.0, 90.0, kW),
        DefaultTextCase{u"Пикет (Текст)", kObj, 30, u"Резаный пикет: <[Длина пикета(Uds_m|P2|Rn|Sn|Ap|En|Of)]>", 2.5,
                        90.0, 1.0, 1.0, 0, kBB}}},
      {"station and offset",
       rvag::createDefaultLabelStyleSO,
       u"ПС",
       true,
       0,
       {DefaultTextCase{u"Пикет - Смещение (Текст)", kObj, 40,
                        u"ПИКЕТ: <[Значение пикета(Uds_m|Fst_s|P2|Rn|Sn|Ap|En|B2|Tp|Dn|W0|Of)]>\n"
                        u"СМЕЩЕНИЕ: <[Значение смещения(Uds_m|P2|Rn|Sn|Ap|En|Of)]>",
                        2.5, std::nullopt, 1.0, 1.0, 7, kW}}},
      {"point on",
       rvag::createDefaultLabelStylePointOn,
       u"Точка",
       true,
       0,
       {objectTick(u"Риска", 10, kW, true),
        DefaultTextCase{u"Пикет (Текст)", kObj, 10,
                        u"ПК <[Значение пикета(Uds_m|Fst_s|P2|Rn|Sn|Ap|En|B2|Tp|Dn|W0|Of)]>", 2.5, 0.0, 0.0, 1.5, 7,
                        kBB}}},
      {"tangent",
       rvag::createDefaultLabelStyleTangent,
       u"Прямая",
       true,
       0,
       {DefaultTextCase{u"Направление (Текст)", kObj, 50, u"<[Направление(Uan_deg|Fan_dms_s|Mms_a|P2|Rn|Sn|Ap|En|Of)]>",
                        2.5, 0.0, 0.0, 1.0, 7, kBB},
        DefaultTextCase{u"Длина (Текст)", kObj, 50, u"<[Длина(Uds_m|P2|Rn|Sn|Ap|En|Of)]>", 2.5, 0.0, 0.0, -1.0, 1,
                        kBB}}},
      {"curve",
       rvag::createDefaultLabelStyleCurve,
       u"Кривая",
       true,
       0,
       {DefaultTextCase{u"Угол и радиус (Текст)", kObj, 50,
                        u"Y-<[Угол кривой(Uan_deg|Fan_dms_s|P2|Rn|Sn|Ap|En|Of)]> P-<[Радиус(Uds_m|P0|Rn|Sd|Ap|En|Of)]>",
                        2.5, std::nullopt, 0.0, 1.0, 7, kW},
        DefaultTextCase{u"Длина и тангенс (Текст)", kObj, 50,
                        u"K-<[Длина(Uds_m|P2|Rn|Sd|Ap|En|Of)]> T-<[Тангенс(Uds_m|P2|Rn|Sd|Ap|En|Of)]>", 2.5,
                        std::nullopt, 0.0, -1.0, 1, kW}}},
      {"spiral",
       rvag::createDefaultLabelStyleSpiral,
       u"Клотоида",
       true,
       0,
       {DefaultTextCase{u"Длина (Текст)", kObj, 50, u"l-<[Длина(Uds_m|P2|Rn|Sn|Ap|En|Of)]>", 2.5, std::nullopt, 0.0,
                        1.0, 7, kW}}},
      {"break",
       rvag::createDefaultLabelStyleBreak,
       u"Излом",
       true,
       0,
       {freeLine(u"Выноска", kObj, 50, 50, 15.0, 0.0, kW), freeLine(u"Полка", u"Выноска", 2, 50, 30.0, -90.0, kW),
        DefaultTextCase{u"Угол излома (Текст)", u"Полка", 1,
                        u"Y - <[Угол поворота(Uan_deg|Fan_dms_s|P4|Rn|Sn|Ap|En|Of)]>", 2.5, 0.0, 0.0, 1.0, 7, kBB}}},
  };
}

// One hanging group of the grade-break style: leader angle, incoming and outgoing shelf angles.
std::vector<DefaultComponentCase> gradeBreakGroup(const std::u16string& prefix, double leader, double incoming,
                                                  double outgoing) {
  // The names live as long as the cases: kept in a static set.
  static std::set<std::u16string> names;
  // Joins prefix and part, so "Вниз" and "Выноска" give "Вниз - Выноска". The cases hold bare
  // pointers, which stay valid because a std::set never moves its elements when others are
  // inserted. Building the tables again finds the same entries and returns the same pointers.
  auto n = [&](const char16_t* part) { return names.insert(prefix + u" - " + part).first->c_str(); };
  // Thirteen components in a fixed order, each anchored to the object or to one listed before it.
  // The three angles turn only the leader and the two slope shelves; all else is equal in both
  // groups. The slope texts are swapped between the shelves: the incoming grade has Y offset -1
  // and attachment 1, the outgoing one 1 and 7, and the length texts take the other side.
  return {
      freeLine(n(u"Выноска"), kObj, 10, 10, 200.0, leader, kM),
      DefaultTextCase{n(u"Кривая (Текст радиуса)"), n(u"Выноска"), 2,
                      u"Рв - <[Радиус кривой(Uds_m|P0|Rn|Sn|Ap|En|Of)]>", 2.5, 180.0, -20.0, -1.0, 6, kM},
      DefaultTextCase{n(u"Кривая (Текст тангенса)"), n(u"Выноска"), 2, u"Тв - <[Тангенс(Uds_m|P2|Rn|Sd|Ap|En|Of)]>",
                      2.5, 180.0, -20.0, 1.0, 0, kM},
      freeLine(n(u"Входной уклон (Полка)"), n(u"Выноска"), 2, 10, 15.0, incoming, kM),
      DefaultTextCase{n(u"Входной уклон (Текст уклона)"), n(u"Входной уклон (Полка)"), 1,
                      u"<[Входной уклон(Fgr_pm|P1|Rn|Sn|Ap|En|Of)]>", 2.5, std::nullopt, 0.0, -1.0, 1, kM},
      DefaultTextCase{n(u"Входной уклон (Текст длины)"), n(u"Входной уклон (Полка)"), 1,
                      u"<[Длина входного уклона(Uds_m|P0|Rn|Sn|Ap|En|Of)]>", 2.5, std::nullopt, 0.0, 1.0, 7, kM},
      freeLine(n(u"Выходной уклон (Полка)"), n(u"Выноска"), 2, 10, 15.0, outgoing, kM),
      DefaultTextCase{n(u"Выходной уклон (Текст уклона)"), n(u"Выходной уклон (Полка)"), 1,
                      u"<[Выходной уклон(Fgr_pm|P1|Rn|Sn|Ap|En|Of)]>", 2.5, std::nullopt, 0.0, 1.0, 7, kM},
      DefaultTextCase{n(u"Выходной уклон (Текст длины)"), n(u"Выходной уклон (Полка)"), 1,
                      u"<[Длина выходного уклона(Uds_m|P0|Rn|Sn|Ap|En|Of)]>", 2.5, std::nullopt, 0.0, -1.0, 1, kM},
      freeLine(n(u"Отметка (Выноска)"), n(u"Выноска"), 2, 10, 18.0, 0.0, kM),
      freeLine(n(u"Отметка (Полка влево)"), n(u"Отметка (Выноска)"), 2, 10, 15.0, -90.0, kM),
      freeLine(n(u"Отметка (Полка вправо)"), n(u"Отметка (Выноска)"), 2, 10, 15.0, 90.0, kM),
      DefaultTextCase{n(u"Отметка (Текст)"), n(u"Отметка (Выноска)"), 2,
                      u"<[Название профиля(Cp)]> <[Отметка точки перелома(Uds_m|P2|Rn|Sn|Ap|En|Of)]>", 2.5, 90.0, 1.0,
                      0.0, 1, kM},
  };
}

std::vector<DefaultStyleCase> profileDefaultStyleCases() {
  // Two strokes of 1.5 leave the same point at 45 and -135 degrees, which are opposite directions,
  // so together they form one slanted tick 3 long.
  std::vector<DefaultComponentCase> gradeBreak = {freeLine(u"Засечка 1", kObj, 10, 10, 1.5, 45.0, kM),
                                                  freeLine(u"Засечка 2", kObj, 10, 10, 1.5, -135.0, kM)};
  // The downward group comes first, then the upward one with all three angles negated. With the
  // two ticks this makes 2 + 13 + 13 = 28 components, and the order must match the layout because
  // components are compared by index.
  for (auto&& group : {gradeBreakGroup(u"Вниз", -90.0, -90.0, 90.0), gradeBreakGroup(u"Вверх", 90.0, 90.0, -90.0)})
    gradeBreak.insert(gradeBreak.end(), group.begin(), group.end());
  return {
      {"profile geometry point",
       rvag::createDefaultLabelStyleProfileVGP,
       u"Отметки",
       false,
       0,
       {objectTick(u"Риска", 10, kW),
        DefaultTextCase{u"Отметка (Текст)", kObj, 10, u"Отметка = <[Отметка Профиля 1(Uds_m|P2|Rn|Sn|Ap|En|Of)]>", 2.5,
                        0.0, 0.0, 1.5, 7, kBB}}},
      {"profile grade break", rvag::createDefaultLabelStyleProfilePVI, u"Переломы", false, 2, gradeBreak},
  };
}

// Plan styles first, then the two profile styles. The list is built anew on each call, so a test
// that needs the same case twice, as the reopening test does, keeps its own copy.
std::vector<DefaultStyleCase> allDefaultStyleCases() {
  std::vector<DefaultStyleCase> cases = planDefaultStyleCases();
  for (auto&& profileCase : profileDefaultStyleCases()) cases.push_back(profileCase);
  return cases;
}

// Gives these tests the drawing `db`. Only the reopening test stores styles in it; the others work
// on styles that their unique_ptr owns.
class DefaultLabelStyleTest : public rvagtest::WorkingDrawingTest {};

TEST_F(DefaultLabelStyleTest, EveryComponentIsAsTheTablesGive) {
  for (const DefaultStyleCase& expected : allDefaultStyleCases()) {
    SCOPED_TRACE(expected.label);
    // The expected name goes in as the argument, so the name check in expectStyle proves that the
    // builder applies what it was given.
    const std::unique_ptr<RvDbLabelStyle> style = expected.build(expected.name);
    ASSERT_NE(style, nullptr);
    expectStyle(*style, expected);
  }
}

TEST_F(DefaultLabelStyleTest, GradeBreakHasTwentyEightUniqueNamesAllMagenta) {
  const std::unique_ptr<RvDbLabelStyle> style = rvag::createDefaultLabelStyleProfilePVI(u"Переломы");
  RvRsLabelLayout& layout = style->layout();
  ASSERT_EQ(layout.count(), 28);
  std::set<std::u16string> names;
  int down = 0;
  int up = 0;
  for (int i = 0; i < layout.count(); ++i) {
    RvRsLabelEntity* component = layout.at(i);
    const CString name = component->name();
    names.insert(std::u16string(name.GetString()));
    // Find returns 0 only when the name starts with the prefix, and that true or false is added as
    // 1 or 0. The two ticks carry neither prefix, which is why the groups add up to 26 and not 28.
    down += name.Find(u"Вниз") == 0;
    up += name.Find(u"Вверх") == 0;
    // The colour is read through the concrete kind, so a component that is not a line is taken to
    // be a text.
    const RvCmColor colour =
        component->asLine() ? component->asLine()->color().value() : component->asText()->color().value();
    EXPECT_EQ(colour.colorIndex(), 6) << i;
    EXPECT_TRUE(component->visibility().value()) << i;
  }
  // A set drops duplicates, so 28 entries mean 28 different names. Uniqueness matters because
  // anchors refer to components by name.
  EXPECT_EQ(names.size(), 28u);
  EXPECT_EQ(down, 13);
  EXPECT_EQ(up, 13);
}

TEST_F(DefaultLabelStyleTest, AnchorsNameEarlierComponentsOnly) {
  for (const DefaultStyleCase& expected : allDefaultStyleCases()) {
    SCOPED_TRACE(expected.label);
    const std::unique_ptr<RvDbLabelStyle> style = expected.build(expected.name);
    RvRsLabelLayout& layout = style->layout();
    for (int i = 0; i < layout.count(); ++i) {
      RvRsLabelEntity* component = layout.at(i);
      std::vector<CString> anchors;
      if (RvRsLabelEntityLine* line = component->asLine()) {
        anchors.push_back(line->startPointAnchorEntity().value());
        // The end anchor counts only when the end is tied. A free line still stores one, but its
        // end comes from length and angle.
        if (line->useEndPointAnchor().value()) anchors.push_back(line->endPointAnchorEntity().value());
      } else if (RvRsLabelEntityText* text = component->asText()) {
        anchors.push_back(text->anchorEntity().value());
      }
      for (const CString& anchor : anchors) {
        if (anchor == CString(kObj)) continue;
        // The name must be found in the layout, and at a lower index than the component using it.
        // In the break style the shelf at index 1 hangs on the leader at index 0. This rules out
        // cycles and lets positions be worked out from first to last.
        EXPECT_GE(layout.indexByName(anchor), 0) << i;
        EXPECT_LT(layout.indexByName(anchor), i) << i;
      }
    }
  }
}

// Profile sources that publish an elevation for the second profile only, or for the first one too.
int publishSecondProfileElevation(const CString& name, COleVariant& value, const RvStValue*) {
  // The callback returns 0 when it has no value for the name and leaves `value` alone, or 1 after
  // setting it.
  if (name != CString(u"Отметка Профиля 2")) return 0;
  value = COleVariant(98.7);
  return 1;
}
int publishBothProfileElevations(const CString& name, COleVariant& value, const RvStValue* format) {
  // Other names go on to the function above, so this source answers for both profiles and differs
  // from it only by the first profile's elevation.
  if (name != CString(u"Отметка Профиля 1")) return publishSecondProfileElevation(name, value, format);
  value = COleVariant(123.456);
  return 1;
}

TEST_F(DefaultLabelStyleTest, ProfilePointShowsTheFirstProfileOnlyAndNothingWithoutIt) {
  const std::unique_ptr<RvDbLabelStyle> style = rvag::createDefaultLabelStyleProfileVGP(u"Отметки");
  RvStFeatureData& feature = style->layout().featureData();
  // Both elevations are registered as available values, so the text has the chance to pick the
  // wrong one. At first only the second has a value behind it.
  feature.valueAppend(rvstDefaultValue(5, u"Отметка Профиля 1"), 1, 0, 0);
  feature.valueAppend(rvstDefaultValue(5, u"Отметка Профиля 2"), 1, 0, 0);
  feature.setFeatureGetValueFunc(publishSecondProfileElevation);
  // Index 0 is the tick, index 1 the elevation text.
  RvRsLabelEntityText* text = style->layout().at(1)->asText();
  ASSERT_NE(text, nullptr);
  CStringArray names;
  CStringArray fields;
  text->getValueList(names, fields);
  // The contents must ask for the first profile's elevation alone, even though two values are on
  // offer.
  ASSERT_EQ(names.GetSize(), 1);
  EXPECT_EQ(names[0], CString(u"Отметка Профиля 1"));
  // Without a value the field yields nothing and the fixed words remain. The 98.7 published for
  // the second profile must not take its place.
  EXPECT_EQ(text->acadTextContents(), CString(u"Отметка = "));
  // Only the callback changes and the text object stays the same, so contents must be worked out
  // afresh on each call. The value 123.456 then appears rounded to two decimals as 123.46.
  feature.setFeatureGetValueFunc(publishBothProfileElevations);
  EXPECT_EQ(text->acadTextContents(), CString(u"Отметка = 123.46"));
}

// An alignment heading north (+Y) whose label station lies at (100, 50).
int defaultStylesStationAt(unsigned number, AcGePoint2d& point, const RvRsLabelEntity*) {
  // Location 10 is the one the short tick is anchored to. Other numbers are answered with 0,
  // meaning no position.
  if (number != 10) return 0;
  point = AcGePoint2d(100.0, 50.0);
  return 1;
}
int defaultStylesHeadingNorth(AcGeVector2d& direction) {
  direction = AcGeVector2d(0.0, 1.0);
  return 1;
}
// The alignment is straight here, so the direction is the same at each location and the number is
// ignored.
int defaultStylesHeadingNorthAt(AcGeVector2d& direction, unsigned) { return defaultStylesHeadingNorth(direction); }

TEST_F(DefaultLabelStyleTest, TangentTicksStandAcrossTheEndOfTheShortTick) {
  struct Segment {
    AcGePoint2d start;
    AcGePoint2d end;
  };
  struct Case {
    const char* label;
    std::unique_ptr<RvDbLabelStyle> (*build)(const CString&);
    // Worked example for the curve: the short tick runs 1.5 north from (100, 50) to (100, 51.5).
    // The cross tick hangs on that end with Y offsets 1.5 and -1.5; heading north, positive Y
    // points west, so it runs from x = 98.5 to 101.5. In the spiral case the short tick is 1.0
    // long, and the second cross tick's X offset of 0.5 moves it from y = 51 to 51.5.
    std::vector<Segment> lines;
  };
  // The short tick runs along the alignment from the station; each cross tick is 3 long across the
  // alignment, centred on the short tick's end moved along by its X offset.
  const Case cases[] = {
      {"curve",
       rvag::createDefaultLabelStyleHGPCaseTangentCurve,
       {{{100.0, 50.0}, {100.0, 51.5}}, {{98.5, 51.5}, {101.5, 51.5}}}},
      {"spiral",
       rvag::createDefaultLabelStyleHGPCaseTangentSpiral,
       {{{100.0, 50.0}, {100.0, 51.0}}, {{98.5, 51.0}, {101.5, 51.0}}, {{98.5, 51.5}, {101.5, 51.5}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::unique_ptr<RvDbLabelStyle> style = c.build(u"Переход");
    RvRsLabelLayout& layout = style->layout();
    // With scaling off, lengths and offsets count directly in drawing units, so the table can hold
    // them as typed.
    layout.useScale() = false;
    // The layout gets its position and both forms of direction from these callbacks, so they are
    // set before any end point is asked for.
    layout.featureData().setFeatureGetLocationFunc(defaultStylesStationAt);
    layout.featureData().setFeatureGetDirectionFunc(defaultStylesHeadingNorth);
    layout.featureData().setFeatureGetDirectionOnLocationFunc(defaultStylesHeadingNorthAt);
    // Fatal, since the loop indexes the expected segments by component.
    ASSERT_EQ(layout.count(), static_cast<int>(c.lines.size()));
    for (int i = 0; i < layout.count(); ++i) {
      SCOPED_TRACE(i);
      RvRsLabelEntityLine* line = layout.at(i)->asLine();
      ASSERT_NE(line, nullptr);
      // Coordinates are worked out here from the anchors, so a cross tick's position also depends
      // on the short tick before it being right.
      const AcGePoint2d start = line->acadStartPointLocation();
      const AcGePoint2d end = line->acadEndPointLocation();
      EXPECT_NEAR(start.x, c.lines[i].start.x, 1e-9);
      EXPECT_NEAR(start.y, c.lines[i].start.y, 1e-9);
      EXPECT_NEAR(end.x, c.lines[i].end.x, 1e-9);
      EXPECT_NEAR(end.y, c.lines[i].end.y, 1e-9);
    }
  }
}

TEST_F(DefaultLabelStyleTest, EachStyleSavesAndReopensUnchanged) {
  const std::vector<DefaultStyleCase> cases = allDefaultStyleCases();
  std::vector<AcDbHandle> handles;
  std::vector<std::string> bytes;
  for (const DefaultStyleCase& expected : cases) {
    std::unique_ptr<RvDbLabelStyle> style = expected.build(expected.name);
    AcDbObjectId id;
    ASSERT_EQ(db.addAcDbObject(id, style.get()), Acad::eOk);
    // Ownership passes to the drawing only once the add has succeeded. Until then the unique_ptr
    // holds the style, so a failed check above still frees it.
    RvDbLabelStyle* added = style.release();
    // The bytes are taken after the style has joined the drawing and before it is closed, as the
    // state to match after reopening.
    bytes.push_back(recordBytes(*added, &db));
    added->close();
    // Handles are saved with the drawing, while an object id is valid only for the database in
    // memory. The handle is therefore what finds the same style again.
    handles.push_back(id.handle());
  }
  const rvtest::TestFolder ownFolder("default-label-styles-reopen");
  const std::filesystem::path file = ownFolder / "default-label-styles-reopen.dwg";
  ASSERT_EQ(db.saveAs(file.u16string().c_str()), Acad::eOk);
  // Made without the default contents of a new drawing, as readDwgFile requires of the database it
  // fills.
  AcDbDatabase reopened(false, true);
  ASSERT_EQ(reopened.readDwgFile(file.u16string().c_str()), Acad::eOk);
  std::filesystem::remove(file);
  // The reopened drawing becomes the working one while its styles are opened and compared.
  acdbHostApplicationServices()->setWorkingDatabase(&reopened);
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].label);
    AcDbObjectId id;
    // Turns the old handle into an id of the reopened database; false means that no new entry may
    // be created, so a style lost in saving fails here.
    ASSERT_EQ(reopened.getAcDbObjectId(id, false, handles[i]), Acad::eOk);
    RvDbLabelStyle* style = nullptr;
    ASSERT_EQ(acdbOpenObject(style, id, AcDb::kForRead), Acad::eOk);
    expectStyle(*style, cases[i]);
    // The field checks cover only what the tables list. Equal bytes extend the comparison to
    // everything else the style files.
    EXPECT_EQ(recordBytes(*style, &reopened), bytes[i]);
    style->close();
  }
  // Switches back before `reopened` is destroyed at the end of this scope, so the host is not left
  // pointing to a database that is gone.
  acdbHostApplicationServices()->setWorkingDatabase(&db);
}

}  // namespace
