// The label side of the horizontal-geometry band style: the layouts' connections (values, locations,
// callbacks), the callbacks that answer them from the drawing state, and the hiding of display
// components by draw-label mode.
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "RvDbAlignment.h"
#include "RvDbProfileViewBandStyleHG.h"
#include "RvRsDisplayStyle.h"
#include "RvStFeatureData.h"
#include "afxdisp.h"
#include "dbapserv.h"
#include "plan/RvRsPlanEntityTangent.h"
#include "rvstDrawingSettings.h"
#include "rvstValueFactory.h"

namespace {
// Marks "no value" for elevations and for the x bounds of combination members. It is compared with
// ==, so a missing value has to be exactly this double; another large negative number would be
// treated as a real coordinate or elevation.
constexpr double kHGLabelNone = -1e20;

// One value of a connection list: its name and value kind.
struct HGValueDef {
  // Null for an entry whose text is built at run time. The text then sits in HGValueSet::prefixed
  // and is found by order, not by a stored index.
  const ACHAR* name;
  // One of the kV numbers below, passed unchanged to rvstDefaultValue.
  int kind;
};
using HGValueList = std::vector<HGValueDef>;

// Value kinds of the value factory.
constexpr int kVInt = 0, kVText = 1, kVReal = 2, kVDist = 3, kVCoord = 4, kVElev = 5, kVAngle = 6, kVDir = 7,
              kVStation = 11;

// Appends at the end, so the calls decide the order in which rvHGConnect later hands the values to
// a layout.
void hgAdd(HGValueList& list, std::initializer_list<HGValueDef> values) { list.insert(list.end(), values); }

// Every name of the list with the prefix before it, kept alive for the factory.
void hgAddPrefixed(HGValueList& list, std::vector<CString>& names, const ACHAR* prefix, const HGValueList& from) {
  for (const HGValueDef& v : from) {
    // The names vector may still grow, so no pointer into it is taken here. The list entry stays
    // null and the string is fetched when the layout is connected. Both push_backs must stay
    // paired, or later null entries would get the wrong names.
    names.push_back(CString(prefix) + v.name);
    list.push_back({nullptr, v.kind});
  }
}

// Shared tail of the tangent, curve and spiral sets. The block is a function static, so callers
// get a reference to one list and have to copy from it, not add to it.
const HGValueList& hgElevationBlock() {
  static const HGValueList list = {
      {u"Начало - Отметка - Профиль 1", kVElev},   {u"Середина - Отметка - Профиль 1", kVElev},
      {u"Конец - Отметка - Профиль 1", kVElev},    {u"Начало - Отметка - Профиль 2", kVElev},
      {u"Середина - Отметка - Профиль 2", kVElev}, {u"Конец - Отметка - Профиль 2", kVElev}};
  return list;
}

// Common head of the two combination sets and the multi-curve set. The PI layout has its own
// longer list, with radius, curvature and profile elevations, so a change here does not reach it.
const HGValueList& hgPIBlock() {
  static const HGValueList list = {{u"ВУ - Номер", kVInt},
                                   {u"ВУ - Пикет", kVStation},
                                   {u"ВУ - Восток", kVCoord},
                                   {u"ВУ - Север", kVCoord},
                                   {u"ВУ - Входное направление", kVDir},
                                   {u"ВУ - Выходное направление", kVDir},
                                   {u"ВУ - Угол поворота", kVAngle},
                                   {u"ВУ - Сторона поворота", kVText},
                                   {u"ВУ - Описание", kVText},
                                   {u"ВУ - Длина", kVDist},
                                   {u"ВУ - Входной тангенс", kVDist},
                                   {u"ВУ - Выходной тангенс", kVDist},
                                   {u"ВУ - Длина хорды", kVDist},
                                   {u"ВУ - Домер", kVDist},
                                   {u"ВУ - Биссектриса", kVDist}};
  return list;
}

// Used with bare names by the spiral layouts and twice more by the PI layout, under the prefixes
// "Клотоида 1 - " and "Клотоида 2 - ". Renaming an entry therefore changes three value names at
// once.
const HGValueList& hgSpiralBlock() {
  static const HGValueList list = {{u"Длина", kVDist},
                                   {u"Угол поворота", kVAngle},
                                   {u"Смещение", kVDist},
                                   {u"Начало - Пикет", kVStation},
                                   {u"Начало - Восток", kVCoord},
                                   {u"Начало - Север", kVCoord},
                                   {u"Начала - Радиус", kVDist},
                                   {u"Начала - Кривизна", kVReal},
                                   {u"Начало - Направление", kVDir},
                                   {u"Конец - Пикет", kVStation},
                                   {u"Конец - Восток", kVCoord},
                                   {u"Конец - Север", kVCoord},
                                   {u"Конец - Радиус", kVDist},
                                   {u"Конец - Кривизна", kVReal},
                                   {u"Конец - Направление", kVDir},
                                   {u"ВУ - Пикет", kVStation},
                                   {u"ВУ - Восток", kVCoord},
                                   {u"ВУ - Север", kVCoord}};
  return list;
}

// Names are written out in full here, with no run-time prefixing, and are a subset of what
// hgPIValues builds from hgSpiralBlock. Both spellings must stay equal, as layout_FeatureGetValue
// picks the element by the prefix text.
const HGValueList& hgGroupSpiral1() {
  static const HGValueList list = {{u"Клотоида 1 - Длина", kVDist},
                                   {u"Клотоида 1 - Угол поворота", kVAngle},
                                   {u"Клотоида 1 - Начало - Пикет", kVStation},
                                   {u"Клотоида 1 - Начало - Восток", kVCoord},
                                   {u"Клотоида 1 - Начало - Север", kVCoord},
                                   {u"Клотоида 1 - Начало - Направление", kVDir},
                                   {u"Клотоида 1 - ВУ - Восток", kVCoord},
                                   {u"Клотоида 1 - ВУ - Север", kVCoord}};
  return list;
}

// Mirror of hgGroupSpiral1: the first spiral offers its start point, this one its end point. The
// joint between two adjoining spirals is covered by the "Точка стыка" values of
// hgComboSpiSpiValues.
const HGValueList& hgGroupSpiral2() {
  static const HGValueList list = {{u"Клотоида 2 - Длина", kVDist},
                                   {u"Клотоида 2 - Угол поворота", kVAngle},
                                   {u"Клотоида 2 - Конец - Пикет", kVStation},
                                   {u"Клотоида 2 - Конец - Восток", kVCoord},
                                   {u"Клотоида 2 - Конец - Север", kVCoord},
                                   {u"Клотоида 2 - Конец - Направление", kVDir},
                                   {u"Клотоида 2 - ВУ - Восток", kVCoord},
                                   {u"Клотоида 2 - ВУ - Север", kVCoord}};
  return list;
}

// Start and end values shared by the curve and multi-curve sets, and by the PI set, where they get
// the "Кривая - " prefix.
const HGValueList& hgPIEndBlock() {
  static const HGValueList list = {{u"Начало - Пикет", kVStation}, {u"Начало - Восток", kVCoord},
                                   {u"Начало - Север", kVCoord},   {u"Начало - Направление", kVDir},
                                   {u"Конец - Пикет", kVStation},  {u"Конец - Восток", kVCoord},
                                   {u"Конец - Север", kVCoord},    {u"Конец - Направление", kVDir}};
  return list;
}

// The named values of a layout kind, with the prefixed names of the PI layout built once. Each layout kind
// keeps its set (a static of its connection): every style made connects its layouts to them, and reading a
// style's record makes one more style to try the record on.
struct HGValueSet {
  // Entries in the order the layout receives them; named and null-named ones may be mixed.
  HGValueList values;
  std::vector<CString> prefixed;  // names of the entries whose name is null, in order
};

// Eight values of its own plus the six elevations, 14 in total. No name is prefixed, so the
// prefixed list stays empty.
HGValueSet hgTangentValues() {
  HGValueSet set;
  hgAdd(set.values, {{u"Длина", kVDist},
                     {u"Направление", kVDir},
                     {u"Начало - Пикет", kVStation},
                     {u"Начало - Восток", kVCoord},
                     {u"Начало - Север", kVCoord},
                     {u"Конец - Пикет", kVStation},
                     {u"Конец - Восток", kVCoord},
                     {u"Конец - Север", kVCoord}});
  set.values.insert(set.values.end(), hgElevationBlock().begin(), hgElevationBlock().end());
  return set;
}

// Carries two families of vertex values: "ВУ кривой - " and plain "ВУ - ". Names are matched as
// whole strings for the most part, so the two must remain distinct.
HGValueSet hgCurveValues() {
  HGValueSet set;
  hgAdd(set.values, {{u"Радиус", kVDist},
                     {u"Длина", kVDist},
                     {u"Угол кривой", kVAngle},
                     {u"Кривизна", kVReal},
                     {u"Тангенс", kVDist},
                     {u"Длина хорды", kVDist},
                     {u"Домер", kVDist},
                     {u"Биссектриса", kVDist},
                     {u"Длина предыдущей клотоиды", kVDist},
                     {u"Длина следующей клотоиды", kVDist},
                     {u"ВУ кривой - Пикет", kVStation},
                     {u"ВУ кривой - Восток", kVCoord},
                     {u"ВУ кривой - Север", kVCoord},
                     {u"ВУ - Номер", kVInt},
                     {u"ВУ - Пикет", kVStation},
                     {u"ВУ - Восток", kVCoord},
                     {u"ВУ - Север", kVCoord},
                     {u"ВУ - Входное направление", kVDir},
                     {u"ВУ - Выходное направление", kVDir},
                     {u"ВУ - Угол поворота", kVAngle},
                     {u"ВУ - Сторона поворота", kVText},
                     {u"ВУ - Описание", kVText},
                     {u"ВУ - Радиус", kVDist},
                     {u"ВУ - Длина", kVDist},
                     {u"ВУ - Кривизна", kVReal},
                     {u"ВУ - Тангенс", kVDist},
                     {u"ВУ - Длина хорды", kVDist},
                     {u"ВУ - Домер", kVDist},
                     {u"ВУ - Биссектриса", kVDist},
                     {u"Центр - Восток", kVCoord},
                     {u"Центр - Север", kVCoord}});
  set.values.insert(set.values.end(), hgPIEndBlock().begin(), hgPIEndBlock().end());
  set.values.insert(set.values.end(), hgElevationBlock().begin(), hgElevationBlock().end());
  return set;
}

HGValueSet hgSpiralValues() {
  HGValueSet set;
  // Assignment copies the shared block, so the insert below extends this set and leaves
  // hgSpiralBlock as it was for the PI layout.
  set.values = hgSpiralBlock();
  set.values.insert(set.values.end(), hgElevationBlock().begin(), hgElevationBlock().end());
  return set;
}

// Unlike the tangent, curve and spiral sets, a break has one elevation per profile, since it is a
// point without start, middle and end.
HGValueSet hgBreakValues() {
  HGValueSet set;
  hgAdd(set.values, {{u"Пикет", kVStation},
                     {u"Восток", kVCoord},
                     {u"Север", kVCoord},
                     {u"Угол поворота", kVAngle},
                     {u"Начальное направление", kVDir},
                     {u"Конечное направление", kVDir},
                     {u"Отметка - Профиль 1", kVElev},
                     {u"Отметка - Профиль 2", kVElev}});
  return set;
}

// Builds 21 literal names and then 57 prefixed ones: 18 for the first spiral, 21 for the curve, 18
// for the second spiral. So prefixed[0] is "Клотоида 1 - Длина", prefixed[18] is "Кривая - Радиус"
// and prefixed[39] is "Клотоида 2 - Длина".
HGValueSet hgPIValues() {
  HGValueSet set;
  hgAdd(set.values, {{u"ВУ - Номер", kVInt},
                     {u"ВУ - Пикет", kVStation},
                     {u"ВУ - Восток", kVCoord},
                     {u"ВУ - Север", kVCoord},
                     {u"ВУ - Входное направление", kVDir},
                     {u"ВУ - Выходное направление", kVDir},
                     {u"ВУ - Угол поворота", kVAngle},
                     {u"ВУ - Сторона поворота", kVText},
                     {u"ВУ - Описание", kVText},
                     {u"ВУ - Радиус", kVDist},
                     {u"ВУ - Длина", kVDist},
                     {u"ВУ - Кривизна", kVReal},
                     {u"ВУ - Входной тангенс", kVDist},
                     {u"ВУ - Выходной тангенс", kVDist},
                     {u"ВУ - Длина хорды", kVDist},
                     {u"ВУ - Домер", kVDist},
                     {u"ВУ - Биссектриса", kVDist},
                     {u"Отметка Профиля 1", kVElev},
                     {u"Отметка Профиля 2", kVElev},
                     {u"Разность отметок Профиль 1 - Профиль 2", kVElev},
                     {u"Разность отметок Профиль 2 - Профиль 1", kVElev}});
  static const HGValueList curve = {{u"Радиус", kVDist},        {u"Длина", kVDist},       {u"Угол поворота", kVAngle},
                                    {u"Кривизна", kVReal},      {u"Тангенс", kVDist},     {u"Длина хорды", kVDist},
                                    {u"Домер", kVDist},         {u"Биссектриса", kVDist}, {u"ВУ - Пикет", kVStation},
                                    {u"ВУ - Восток", kVCoord},  {u"ВУ - Север", kVCoord}, {u"Центр - Восток", kVCoord},
                                    {u"Центр - Север", kVCoord}};
  // Works on a copy because the static list lives on between calls; appending to it directly would
  // not be possible, as it is const.
  HGValueList curveAll = curve;
  curveAll.insert(curveAll.end(), hgPIEndBlock().begin(), hgPIEndBlock().end());
  // The three prefixes are also searched for in layout_FeatureGetValue to choose the spiral or
  // curve element. Changing one here without changing it there would send the name to the PI
  // fallback instead.
  hgAddPrefixed(set.values, set.prefixed, u"Клотоида 1 - ", hgSpiralBlock());
  hgAddPrefixed(set.values, set.prefixed, u"Кривая - ", curveAll);
  hgAddPrefixed(set.values, set.prefixed, u"Клотоида 2 - ", hgSpiralBlock());
  return set;
}

// Takes the spiral names from the group blocks but spells out the curve names, which have no
// stations and no start or end values, unlike the curve part of hgPIValues.
HGValueSet hgComboSpiCurSpiValues() {
  HGValueSet set;
  set.values = hgPIBlock();
  set.values.insert(set.values.end(), hgGroupSpiral1().begin(), hgGroupSpiral1().end());
  hgAdd(set.values, {{u"Кривая - Радиус", kVDist},
                     {u"Кривая - Длина", kVDist},
                     {u"Кривая - Угол поворота", kVAngle},
                     {u"Кривая - Кривизна", kVReal},
                     {u"Кривая - Тангенс", kVDist},
                     {u"Кривая - Длина хорды", kVDist},
                     {u"Кривая - Домер", kVDist},
                     {u"Кривая - Биссектриса", kVDist},
                     {u"Кривая - ВУ - Восток", kVCoord},
                     {u"Кривая - ВУ - Север", kVCoord},
                     {u"Кривая - Центр - Восток", kVCoord},
                     {u"Кривая - Центр - Север", kVCoord}});
  set.values.insert(set.values.end(), hgGroupSpiral2().begin(), hgGroupSpiral2().end());
  return set;
}

HGValueSet hgComboSpiSpiValues() {
  HGValueSet set;
  set.values = hgPIBlock();
  set.values.insert(set.values.end(), hgGroupSpiral1().begin(), hgGroupSpiral1().end());
  // The joint has no element of its own: layout_FeatureGetValue asks the incoming spiral for these
  // names.
  hgAdd(set.values, {{u"Точка стыка - Пикет", kVStation},
                     {u"Точка стыка - Восток", kVCoord},
                     {u"Точка стыка - Север", kVCoord},
                     {u"Точка стыка - Радиус", kVDist},
                     {u"Точка стыка - Кривизна", kVReal},
                     {u"Точка стыка - Направление", kVDir}});
  set.values.insert(set.values.end(), hgGroupSpiral2().begin(), hgGroupSpiral2().end());
  return set;
}

// Describes the group as a whole, by its vertex and its two ends; no member curve gets values of
// its own.
HGValueSet hgMultiCurveValues() {
  HGValueSet set;
  set.values = hgPIBlock();
  set.values.insert(set.values.end(), hgPIEndBlock().begin(), hgPIEndBlock().end());
  return set;
}

// Location captions by number.
struct HGLocationDef {
  // Identifies the location in the callbacks: the number registered here comes back as their
  // number argument.
  unsigned int number;
  const ACHAR* caption;
};
// Ordered by rows, three columns each: number = 80 + 3 * row + column, with rows top, middle,
// bottom and columns start, middle, end. layout_FeatureGetLocation decodes the number by this
// formula, so an entry cannot be moved or renumbered alone.
constexpr HGLocationDef kHGCellLocations[] = {
    {80, u"Верхняя линия - начало сегмента"},   {81, u"Верхняя линия - середина сегмента"},
    {82, u"Верхняя линия - конец сегмента"},    {83, u"Средняя линия - начало сегмента"},
    {84, u"Средняя линия - середина сегмента"}, {85, u"Средняя линия - конец сегмента"},
    {86, u"Нижняя линия - начало сегмента"},    {87, u"Нижняя линия - середина сегмента"},
    {88, u"Нижняя линия - конец сегмента"}};
// Start, middle and end of the graph segment, in the order that the location callback expects from
// number - 1090.
constexpr HGLocationDef kHGGraphLocations[] = {{1090, u"Диаграмма - начало сегмента"},
                                               {1091, u"Диаграмма - середина сегмента"},
                                               {1092, u"Диаграмма - конец сегмента"}};
// Same row-by-row order as the band cells. The index is added to a group's first number and is
// split again into row and column by layout_FeatureGetLocationCombo.
constexpr const ACHAR* kHGGroupCellCaptions[] = {u"Вверх влево",    u"Вверх по центру",    u"Вверх вправо",
                                                 u"Середина влево", u"Середина по центру", u"Середина вправо",
                                                 u"Вниз влево",     u"Вниз по центру",     u"Вниз вправо"};
// These bounds repeat the numbers of the tables above and must change together with them.
constexpr unsigned int kHGCellFirst = 80;
constexpr unsigned int kHGCellLast = 88;
constexpr unsigned int kHGGraphLabelFirst = 1090;
constexpr unsigned int kHGGraphLabelLast = 1092;
// Group bases are ten apart and a group takes nine numbers, giving 110-118, 120-128 and 130-138. A
// group of more than ten cells would run into the next one.
constexpr unsigned int kHGGroupSpiralIn = 110;
constexpr unsigned int kHGGroupCurve = 120;
constexpr unsigned int kHGGroupSpiralOut = 130;
constexpr unsigned int kHGGroupCells = 9;

// Selects the set of locations a layout offers. CellMiddles means the middle column of all three
// rows, not the middle row; GroupsSpirals leaves out the curve group for combinations without an
// arc.
enum class HGLocations { Cells, CellsAndGraph, CellMiddles, GroupsAll, GroupsSpirals };

// The captions of the locations as the layouts keep them, made once.
struct HGLocationCaptions {
  // The cells and graph vectors run parallel to their location tables and are paired by index; the
  // other three hold nine captions each.
  std::vector<CString> cells, graph, spiralIn, curve, spiralOut;
};

// The lambda runs once, on the first call, and later calls return the same object. The returned
// reference stays valid until the program ends.
const HGLocationCaptions& hgLocationCaptions() {
  static const HGLocationCaptions kept = [] {
    HGLocationCaptions captions;
    for (const HGLocationDef& def : kHGCellLocations) captions.cells.emplace_back(def.caption);
    for (const HGLocationDef& def : kHGGraphLocations) captions.graph.emplace_back(def.caption);
    for (unsigned int k = 0; k < kHGGroupCells; ++k) {
      captions.spiralIn.push_back(CString(u"Клотоида 1 - ") + kHGGroupCellCaptions[k]);
      captions.curve.push_back(CString(u"Кривая - ") + kHGGroupCellCaptions[k]);
      captions.spiralOut.push_back(CString(u"Клотоида 2 - ") + kHGGroupCellCaptions[k]);
    }
    return captions;
  }();
  return kept;
}

// Registers locations with the layout's data. The numbers must be ones that the layout's location
// callback understands: cells and graph go with layout_FeatureGetLocation, groups with
// layout_FeatureGetLocationCombo.
void hgAppendLocations(RvStFeatureData& data, HGLocations which) {
  const HGLocationCaptions& captions = hgLocationCaptions();
  // Caption and number are taken from two containers by the same index, which holds because the
  // captions are built in table order.
  auto cell = [&](size_t i) { data.locationAppend(captions.cells[i], kHGCellLocations[i].number, false); };
  // Numbers a group consecutively from its base: with first = 110 and k = 4 the location is 114,
  // "Клотоида 1 - Середина по центру".
  auto group = [&data](unsigned int first, const std::vector<CString>& groupCaptions) {
    for (unsigned int k = 0; k < kHGGroupCells; ++k) data.locationAppend(groupCaptions[k], first + k, false);
  };
  switch (which) {
    case HGLocations::Cells:
    case HGLocations::CellsAndGraph:
      for (size_t i = 0; i < std::size(kHGCellLocations); ++i) cell(i);
      if (which == HGLocations::CellsAndGraph) {
        for (size_t i = 0; i < std::size(kHGGraphLocations); ++i)
          data.locationAppend(captions.graph[i], kHGGraphLocations[i].number, false);
      }
      return;
    case HGLocations::CellMiddles:
      // Indices 1, 4 and 7 are numbers 81, 84 and 87, the middle of the top, middle and bottom
      // lines. Break and PI layouts use them.
      for (const size_t i : {1, 4, 7}) cell(i);
      return;
    case HGLocations::GroupsAll:
    case HGLocations::GroupsSpirals:
      group(kHGGroupSpiralIn, captions.spiralIn);
      if (which == HGLocations::GroupsAll) group(kHGGroupCurve, captions.curve);
      group(kHGGroupSpiralOut, captions.spiralOut);
      return;
  }
}

// Goes up from the bottom line by half the height: yBottom = 4 and yTop = 10 give 7. This is the
// midpoint as long as yTop is not below yBottom.
double hgMiddleOfRows(const RvDbProfileViewBandStyleHG::LayoutData& d) {
  return d.yBottom + std::fabs(d.yTop - d.yBottom) / 2.0;
}

// A missing profile gives the same marker that callers test for after elevationAt, so they need
// one check for both cases.
double hgElevationOf(const RvPfElevationSource* profile, double station) {
  return profile != nullptr ? profile->elevationAt(station) : kHGLabelNone;
}

// Returns 1, the callbacks' result for "value supplied", so a caller can set the number and return
// in one statement.
int hgSetNumber(COleVariant& value, double number) {
  value = COleVariant(number);
  return 1;
}

// Turning angle between the incoming and outgoing legs, in radians and without sign. For points
// (0,0), (10,0), (10,10) the legs are (10,0) and (0,10), and the result is pi/2. The side of the
// turn is a separate value.
double hgPIAngle(const RvRsAlignmentPlan::PIInfo& pi) {
  const AcGeVector2d in = pi.piPoint - pi.fromPoint;
  const AcGeVector2d out = pi.toPoint - pi.piPoint;
  // When the vertex coincides with a neighbour there is no direction to measure from, so the angle
  // is taken as 0.
  if (in.isZeroLength() || out.isZeroLength()) return 0.0;
  return in.angleTo(out);
}

// The elevation difference of the two profiles at the station, each rounded as the drawing shows
// profile elevations; 0 when either is missing.
int hgElevationDifference(const RvDbProfileViewBandStyleHG::LayoutData& d, bool firstMinusSecond, double station,
                          COleVariant& value) {
  // On 0 the value argument is left as it came in; here and below nothing is written before both
  // elevations are known.
  if (d.profile1 == nullptr || d.profile2 == nullptr) return 0;
  // Rounding follows the settings of the current working database, whichever database the style
  // itself belongs to.
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  const double e1 = d.profile1->elevationAt(station);
  const double e2 = d.profile2->elevationAt(station);
  if (e1 == kHGLabelNone || e2 == kHGLabelNone) return 0;
  // Rounding comes before subtracting so that the difference agrees with the two elevations as
  // displayed. With two decimals, 10.004 and 9.996 both become 10.00 and the difference is 0,
  // whereas rounding the raw 0.008 would show 0.01.
  const double r1 = rvstRoundProfileElevation(e1, db);
  const double r2 = rvstRoundProfileElevation(e2, db);
  return hgSetNumber(value, firstMinusSecond ? r1 - r2 : r2 - r1);
}
}  // namespace

// Connections.

namespace {
// The common steps of every connection: registry entry, layout properties, callbacks, values and
// locations.
struct HGConnection {
  RvStFeatureData::LocationCallback location;
  // Null for layouts without a direction along the graph; rvHGConnect then sets no such callback.
  RvStFeatureData::DirectionOnLocationCallback direction;
  // Held by reference, so the set must outlive the connection object. The connect methods pass
  // their function statics, which do.
  const HGValueSet& values;
  HGLocations locations;
};
}  // namespace

// Fills the layout's feature data in one pass. The value callback is the same for every kind of
// layout, so layout_FeatureGetValue has to tell the cases apart by the state in LayoutData and by
// the value name.
static void rvHGConnect(RvDbProfileViewBandStyleHG* style, RvRsLabelLayout* layout, const CString& caption,
                        RvPf::ViewBandDrawLabelMode mode, const HGConnection& connection) {
  using HG = RvDbProfileViewBandStyleHG;
  RvStFeatureData& data =
      style->connectBandLayout(*layout, caption, mode, connection.location, rvstUnbound<&HG::layout_FeatureGetValue>());
  data.setFeatureGetIsGraphReversedFunc(rvstUnbound<&HG::layout_FeatureGetIsGraphReversed>());
  if (connection.direction) data.setFeatureGetDirectionOnLocationFunc(connection.direction);
  // Counts the null-named entries met so far. It advances on those alone, which is why the
  // prefixed strings must lie in the same order as their entries.
  size_t prefixed = 0;
  for (const HGValueDef& v : connection.values.values) {
    // The pointer is taken from the kept static set, where the strings no longer move, so it is
    // valid while the default value is made.
    const ACHAR* name = v.name != nullptr ? v.name : connection.values.prefixed[prefixed++].GetString();
    data.valueAppend(rvstDefaultValue(v.kind, name), 1, 0, 0);
  }
  hgAppendLocations(data, connection.locations);
}

// The set is built on the first tangent layout connected and reused by later styles. Cells are the
// only locations: a tangent offers no graph locations and no direction callback.
void RvDbProfileViewBandStyleHG::connectToTangentLayout(RvRsLabelLayout* layout, const CString& caption,
                                                        RvPf::ViewBandDrawLabelMode mode) {
  static const HGValueSet values = hgTangentValues();
  rvHGConnect(this, layout, caption, mode,
              {rvstUnbound<&layout_FeatureGetLocation>(), nullptr, values, HGLocations::Cells});
}

// Adds the graph locations 1090-1092 and, with them, the direction callback that lets a label
// follow the graph segment.
void RvDbProfileViewBandStyleHG::connectToCurveLayout(RvRsLabelLayout* layout, const CString& caption,
                                                      RvPf::ViewBandDrawLabelMode mode) {
  static const HGValueSet values = hgCurveValues();
  rvHGConnect(this, layout, caption, mode,
              {rvstUnbound<&layout_FeatureGetLocation>(), rvstUnbound<&layout_FeatureGetDirectionOnLocation>(), values,
               HGLocations::CellsAndGraph});
}

// Serves nine rows of the table in connectLayouts, for both draw-label modes; they differ in
// caption and mode but share one value set.
void RvDbProfileViewBandStyleHG::connectToSpiralLayout(RvRsLabelLayout* layout, const CString& caption,
                                                       RvPf::ViewBandDrawLabelMode mode) {
  static const HGValueSet values = hgSpiralValues();
  rvHGConnect(this, layout, caption, mode,
              {rvstUnbound<&layout_FeatureGetLocation>(), rvstUnbound<&layout_FeatureGetDirectionOnLocation>(), values,
               HGLocations::CellsAndGraph});
}

// A break is a point of the alignment, so it offers the middle column of the cells and not the
// start and end ones.
void RvDbProfileViewBandStyleHG::connectToBreakLayout(RvRsLabelLayout* layout, const CString& caption,
                                                      RvPf::ViewBandDrawLabelMode mode) {
  static const HGValueSet values = hgBreakValues();
  rvHGConnect(this, layout, caption, mode,
              {rvstUnbound<&layout_FeatureGetLocation>(), nullptr, values, HGLocations::CellMiddles});
}

// Uses the largest set. Its prefixed names are the reason the set has to be kept: the strings are
// owned by it.
void RvDbProfileViewBandStyleHG::connectToPILayout(RvRsLabelLayout* layout, const CString& caption,
                                                   RvPf::ViewBandDrawLabelMode mode) {
  static const HGValueSet values = hgPIValues();
  rvHGConnect(this, layout, caption, mode,
              {rvstUnbound<&layout_FeatureGetLocation>(), nullptr, values, HGLocations::CellMiddles});
}

// Needs the combo location callback, because its numbers 110-138 are not known to
// layout_FeatureGetLocation, which would return 0 for them.
void RvDbProfileViewBandStyleHG::connectToComboSpiCurSpi(RvRsLabelLayout* layout, const CString& caption,
                                                         RvPf::ViewBandDrawLabelMode mode) {
  static const HGValueSet values = hgComboSpiCurSpiValues();
  rvHGConnect(this, layout, caption, mode,
              {rvstUnbound<&layout_FeatureGetLocationCombo>(), nullptr, values, HGLocations::GroupsAll});
}

// Same callback as the spiral-curve-spiral case, but with the curve group left unregistered, as
// there is no arc between the spirals.
void RvDbProfileViewBandStyleHG::connectToComboSpiSpi(RvRsLabelLayout* layout, const CString& caption,
                                                      RvPf::ViewBandDrawLabelMode mode) {
  static const HGValueSet values = hgComboSpiSpiValues();
  rvHGConnect(this, layout, caption, mode,
              {rvstUnbound<&layout_FeatureGetLocationCombo>(), nullptr, values, HGLocations::GroupsSpirals});
}

// Treated as one segment from start to end, so the ordinary cells and location callback are
// enough.
void RvDbProfileViewBandStyleHG::connectToMultiCurve(RvRsLabelLayout* layout, const CString& caption,
                                                     RvPf::ViewBandDrawLabelMode mode) {
  static const HGValueSet values = hgMultiCurveValues();
  rvHGConnect(this, layout, caption, mode,
              {rvstUnbound<&layout_FeatureGetLocation>(), nullptr, values, HGLocations::Cells});
}

// Connects the band layouts from a table. A new layout kind needs a row here; without it this
// method gives the layout no caption, values, locations or callbacks.
void RvDbProfileViewBandStyleHG::connectLayouts() {
  using Connect = void (RvDbProfileViewBandStyleHG::*)(RvRsLabelLayout*, const CString&, RvPf::ViewBandDrawLabelMode);
  struct Row {
    LayoutKind kind;
    // Pointer to member, so rows with different value sets can share one loop; every connect
    // method must keep this signature.
    Connect connect;
    const ACHAR* caption;
    RvPf::ViewBandDrawLabelMode mode;
  };
  constexpr auto both = RvPf::kDrawLabelModeBoth;
  constexpr auto simple = RvPf::kDrawLabelMode0;
  constexpr auto extended = RvPf::kDrawLabelMode1;
  // Tangents, curves and PIs are labelled in both modes. Spirals have separate layouts per mode:
  // three for the simple mode, six for the extended one. Breaks, combinations and the multi-curve
  // are extended only.
  const Row rows[] = {
      {kLayoutTangent, &RvDbProfileViewBandStyleHG::connectToTangentLayout, u"Прямая", both},
      {kLayoutSpiralPlus_T_C, &RvDbProfileViewBandStyleHG::connectToSpiralLayout, u"Клотоида (П_К+)", extended},
      {kLayoutCurvePlus, &RvDbProfileViewBandStyleHG::connectToCurveLayout, u"Кривая (+)", both},
      {kLayoutSpiralPlus_C_T, &RvDbProfileViewBandStyleHG::connectToSpiralLayout, u"Клотоида (К_П+)", extended},
      {kLayoutSpiralMinus_T_C, &RvDbProfileViewBandStyleHG::connectToSpiralLayout, u"Клотоида (П_К-)", extended},
      {kLayoutCurveMinus, &RvDbProfileViewBandStyleHG::connectToCurveLayout, u"Кривая (-)", both},
      {kLayoutSpiralMinus_C_T, &RvDbProfileViewBandStyleHG::connectToSpiralLayout, u"Клотоида (К_П-)", extended},
      {kLayoutSpiralPlus_C_C, &RvDbProfileViewBandStyleHG::connectToSpiralLayout, u"Клотоида (К_К+)", extended},
      {kLayoutSpiralMinus_C_C, &RvDbProfileViewBandStyleHG::connectToSpiralLayout, u"Клотоида (К_К-)", extended},
      {kLayoutComboSpiCurSpiPlus, &RvDbProfileViewBandStyleHG::connectToComboSpiCurSpi,
       u"Комбинация Клотоида-Дуга-Клотоида (+)", extended},
      {kLayoutComboSpiCurSpiMinus, &RvDbProfileViewBandStyleHG::connectToComboSpiCurSpi,
       u"Комбинация Клотоида-Дуга-Клотоида (-)", extended},
      {kLayoutComboSpiSpiPlus, &RvDbProfileViewBandStyleHG::connectToComboSpiSpi, u"Комбинация Клотоида-Клотоида (+)",
       extended},
      {kLayoutComboSpiSpiMinus, &RvDbProfileViewBandStyleHG::connectToComboSpiSpi, u"Комбинация Клотоида-Клотоида (-)",
       extended},
      {kLayoutMultiCurve, &RvDbProfileViewBandStyleHG::connectToMultiCurve, u"Составная кривая", extended},
      {kLayoutSpiralStart, &RvDbProfileViewBandStyleHG::connectToSpiralLayout, u"Клотоида (от прямой)", simple},
      {kLayoutSpiralMiddle, &RvDbProfileViewBandStyleHG::connectToSpiralLayout, u"Клотоида (между кривыми)", simple},
      {kLayoutSpiralEnd, &RvDbProfileViewBandStyleHG::connectToSpiralLayout, u"Клотоида (от кривой)", simple},
      {kLayoutBreakLeft, &RvDbProfileViewBandStyleHG::connectToBreakLayout, u"Излом (поворот влево)", extended},
      {kLayoutBreakRight, &RvDbProfileViewBandStyleHG::connectToBreakLayout, u"Излом (поворот вправо)", extended},
      {kLayoutPI_Left, &RvDbProfileViewBandStyleHG::connectToPILayout, u"Вершина угла (поворот влево)", both},
      {kLayoutPI_Right, &RvDbProfileViewBandStyleHG::connectToPILayout, u"Вершина угла (поворот вправо)", both},
  };
  // The layout is found by its kind, not by the row's position, so rows may be reordered freely,
  // but each kind has to be a valid index of mBandLayouts.
  for (const Row& row : rows) (this->*row.connect)(&mBandLayouts[row.kind], CString(row.caption), row.mode);
}

// Callbacks.

int RvDbProfileViewBandStyleHG::layout_FeatureGetValue(const LayoutData& d, const CString& name, COleVariant& value,
                                                       const RvStValue* format) {
  // Asks the profile helper for the named value of one element, passing the name with its prefix
  // intact. Its result is returned as the callback's own result.
  auto elementValue = [&](int index) {
    return RvMtProfile::getAlignmentBandHG_Value(index, name, d.piArray, value, format, d.profile1, d.profile2);
  };
  // A label on a single element is answered by the helper for every name. The code below runs for
  // labels on a vertex or a group, where elementIndex is -1.
  if (d.elementIndex != -1) return elementValue(d.elementIndex);
  const RvRsAlignmentPlan::PIInfo& pi = d.pi;
  // Names are compared for equality here, so "Кривая - ВУ - Пикет" does not match "ВУ - Пикет" and
  // reaches the prefix checks further down.
  if (name == u"ВУ - Номер") {
    value = COleVariant(static_cast<LONG>(d.piNumber));
    return 1;
  }
  if (name == u"ВУ - Пикет") {
    // The station is given as text already put together with the format, unlike the coordinates
    // and angles below, which are given as plain numbers.
    value = COleVariant(RvMtProfile::stationToStringBandHG(pi.piStation, format));
    return 1;
  }
  if (name == u"ВУ - Восток") return hgSetNumber(value, pi.piPoint.x);
  if (name == u"ВУ - Север") return hgSetNumber(value, pi.piPoint.y);
  if (name == u"ВУ - Входное направление")
    return hgSetNumber(value, RvRsPlanEntityTangent(pi.fromPoint, pi.piPoint).azimuth());
  // Direction of the leg leaving the vertex, hence from piPoint to toPoint; the incoming direction
  // above runs from fromPoint to piPoint.
  if (name == u"ВУ - Выходное направление")
    return hgSetNumber(value, RvRsPlanEntityTangent(pi.piPoint, pi.toPoint).azimuth());
  if (name == u"ВУ - Угол поворота") return hgSetNumber(value, hgPIAngle(pi));
  if (name == u"ВУ - Сторона поворота") {
    // Zero means a right turn; any other value counts as left.
    value = COleVariant(CString(pi.leftTurn == 0 ? u"Вправо" : u"Влево"));
    return 1;
  }
  if (name == u"ВУ - Описание") {
    value = COleVariant(d.piDescription);
    return 1;
  }
  if (name == u"Отметка Профиля 1" || name == u"Отметка Профиля 2") {
    // The elevation is taken at the vertex station. A missing profile or a marker result returns 0
    // and leaves the value unset.
    const double e = hgElevationOf(name == u"Отметка Профиля 1" ? d.profile1 : d.profile2, pi.piStation);
    return e == kHGLabelNone ? 0 : hgSetNumber(value, e);
  }
  if (name == u"Разность отметок Профиль 1 - Профиль 2") return hgElevationDifference(d, true, pi.piStation, value);
  if (name == u"Разность отметок Профиль 2 - Профиль 1") return hgElevationDifference(d, false, pi.piStation, value);
  // The prefix selects the member that answers. When the member is absent (index -1), the name is
  // not rejected here but goes on to the PI fallback at the end.
  if (name.Find(u"Кривая - ") >= 0 && d.curveIndex != -1) return elementValue(d.curveIndex);
  if (name.Find(u"Клотоида 1 - ") >= 0 && d.spiralInIndex != -1) return elementValue(d.spiralInIndex);
  // Both spirals meet at the joint, and the incoming one is asked for it.
  if (name.Find(u"Точка стыка - ") >= 0 && d.spiralInIndex != -1) return elementValue(d.spiralInIndex);
  if (name.Find(u"Клотоида 2 - ") >= 0 && d.spiralOutIndex != -1) return elementValue(d.spiralOutIndex);
  // Takes the names not handled above, such as the vertex radius, length and tangents, and also
  // member names whose element is missing.
  return RvMtProfile::getAlignmentBandHG_PI_Value(pi, name, value, format);
}

// Turns a location number into a drawing point. Number 84 gives k = 4, so column 1 and row 1: the
// centre of the cell. Unknown numbers return 0 with the point untouched.
int RvDbProfileViewBandStyleHG::layout_FeatureGetLocation(const LayoutData& d, unsigned int number, AcGePoint2d& point,
                                                          const RvRsLabelEntity*) {
  if (number >= kHGCellFirst && number <= kHGCellLast) {
    const unsigned int k = number - kHGCellFirst;
    // A length without sign, so the column choice below has to add or subtract it according to the
    // graph's direction.
    const double half = std::fabs(d.xEnd - d.xStart) / 2.0;
    const unsigned int column = k % 3;
    // In a reversed graph the segment runs towards smaller x. With xStart = 100 and xEnd = 40,
    // half is 30 and the middle is 100 - 30 = 70; adding would give 130, outside the segment.
    const double x = column == 0       ? d.xStart
                     : column == 2     ? d.xEnd
                     : d.graphReversed ? d.xStart - half
                                       : d.xStart + half;
    const unsigned int row = k / 3;
    const double y = row == 0 ? d.yTop : row == 2 ? d.yBottom : hgMiddleOfRows(d);
    point = AcGePoint2d(x, y);
    return 1;
  }
  if (number >= kHGGraphLabelFirst && number <= kHGGraphLabelLast) {
    // The segment's points are read only after this check, since not every label has a graph
    // segment.
    if (!d.graphSegmentValid) return 0;
    const AcGePoint2d a = d.graphSegment.startPoint();
    const AcGePoint2d b = d.graphSegment.endPoint();
    const unsigned int k = number - kHGGraphLabelFirst;
    // The middle is halfway between the end points, on the straight line joining them.
    point = k == 0 ? a : k == 2 ? b : AcGePoint2d((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
    return 1;
  }
  return 0;
}

// Like layout_FeatureGetLocation, but the number also chooses the member. For example, 125 lies in
// the curve group: k = 5, column 2, row 1, so the point is curveEndX on the middle line.
int RvDbProfileViewBandStyleHG::layout_FeatureGetLocationCombo(const LayoutData& d, unsigned int number,
                                                               AcGePoint2d& point, const RvRsLabelEntity*) {
  double from = 0.0, to = 0.0;
  unsigned int first = 0;
  if (number >= kHGGroupSpiralIn && number < kHGGroupSpiralIn + kHGGroupCells) {
    first = kHGGroupSpiralIn;
    from = d.spiralInStartX;
    to = d.spiralInEndX;
  } else if (number >= kHGGroupCurve && number < kHGGroupCurve + kHGGroupCells) {
    first = kHGGroupCurve;
    from = d.curveStartX;
    to = d.curveEndX;
  } else if (number >= kHGGroupSpiralOut && number < kHGGroupSpiralOut + kHGGroupCells) {
    first = kHGGroupSpiralOut;
    from = d.spiralOutStartX;
    to = d.spiralOutEndX;
  } else {
    return 0;
  }
  // A member that is absent keeps the marker in its bounds. Without this check the label would be
  // placed at x = -1e20, or halfway towards it.
  if (from == kHGLabelNone || to == kHGLabelNone) return 0;
  const unsigned int k = number - first;
  const unsigned int column = k % 3;
  // The centre is the midpoint of the member in either direction of the graph.
  const double x = column == 0 ? from : column == 2 ? to : (from + to) / 2.0;
  // All members share the band's rows; just the x bounds differ between the groups.
  const unsigned int row = k / 3;
  const double y = row == 0 ? d.yTop : row == 2 ? d.yBottom : hgMiddleOfRows(d);
  point = AcGePoint2d(x, y);
  return 1;
}

// Reports a reversal only when the graph is reversed and the offset is negated as well. The return
// value follows the flag, so a graph reversed without the negated offset yields false and 0.
int RvDbProfileViewBandStyleHG::layout_FeatureGetIsGraphReversed(const LayoutData& d, bool& reversed) {
  reversed = d.graphReversed && d.negateOffset;
  return reversed ? 1 : 0;
}

int RvDbProfileViewBandStyleHG::layout_FeatureGetDirectionOnLocation(const LayoutData& d, AcGeVector2d& direction,
                                                                     unsigned int number) {
  // Band cells have no direction of their own, so a label at 80-88 gets 0 here even in a layout
  // where this callback is set.
  if (number < kHGGraphLabelFirst || number > kHGGraphLabelLast || !d.graphSegmentValid) return 0;
  const AcGeVector2d along = d.graphSegment.endPoint() - d.graphSegment.startPoint();
  // A segment of no length has no direction, and a zero vector could not be normalised.
  if (along.isZeroLength()) return 0;
  // Unit vector from the segment's start to its end, the same for all three graph locations.
  direction = along.normal();
  return 1;
}

// Display components by draw-label mode.

void RvDbProfileViewBandStyleHG::updateDisplayStyleForDrawLabelMode() {
  // Has to come before the changes: it requires the style to be open for write.
  assertWriteEnabled();
  const bool simple = drawLabelMode() == RvPf::kDrawLabelMode0;
  auto hide = [this](int index, bool hidden) {
    // Sets the flag both ways, so components are also shown again after a mode change. This
    // overrides visibility set earlier for the listed components; an index without a display style
    // is skipped.
    if (RvRsDisplayStyle* display = displayStyle2dAt(index)) display->setHidden(hidden);
  };
  // These components belong to the extended mode and disappear in the simple one. The list has
  // gaps: 9 and 12, for example, are not touched by this method.
  for (const int index : {8, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 24}) hide(index, simple);
  // The opposite group, visible in the simple mode only. An index must not stand in both lists, or
  // the later call would win.
  for (const int index : {21, 22, 23}) hide(index, !simple);
  // Hidden in either mode, so switching the mode never brings them back.
  for (int index = 27; index <= 32; ++index) hide(index, true);
}
