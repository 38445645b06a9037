// The label side of the vertical-geometry band style: the layouts' connections (values, locations,
// callbacks), the values and locations of an element, the callbacks that answer them from the drawing
// state, and the hiding of display components by draw-label mode.
#include <cmath>

#include "RvDbProfileView.h"
#include "RvDbProfileViewBandStyleVG.h"
#include "RvMtProfile.h"
#include "RvPfVGElement.h"
#include "RvRsDisplayStyle.h"
#include "RvStFeatureData.h"
#include "RvStValueTypes.h"
#include "afxdisp.h"
#include "rvstValueFactory.h"

namespace {
// Offers label layouts the values and anchor points of a vertical-geometry band element, and
// answers them when a label asks. Connecting a layout registers the names and numbers of the
// tables below together with four callbacks. The value and location callbacks then rebuild the
// element from the profile, by the PVI index and kind in LayoutData, and hand it to elementValue
// or elementLocation. Lookups compare names as text, so a table entry and the branch that answers
// it have to change together. Value and location lookups return 1 when the output was written and
// 0 when there is nothing to show.
constexpr double kVGNoValue = -1e20;

// One value offered to a layout. The name is both the caption and the lookup key, kind selects the
// default value object that carries it, and inEditor is handed on unchanged to valueAppend.
struct VGValueDef {
  const ACHAR* name;
  int kind;
  int inEditor;
};

constexpr VGValueDef kVGTangentValues[] = {{u"Длина горизонтальной проекции", RvSt::kValueDistance, 1},
                                           {u"Длина уклона", RvSt::kValueDistance, 1},
                                           {u"Уклон", RvSt::kValueGrade, 1},
                                           {u"Пикет начала", RvSt::kValueStation, 1},
                                           {u"Отметка начала", RvSt::kValueElevation, 1},
                                           {u"Пикет конца", RvSt::kValueStation, 1},
                                           {u"Отметка конца", RvSt::kValueElevation, 1},
                                           {u"Изменение отметки", RvSt::kValueElevation, 1}};

// Entries with inEditor 0 are second names for a quantity listed with 1: "Тангенс" gives the same
// number as "Тангенс кривой", and "Длина кривой" the same as "Полная длина кривой". The lookups
// below accept both.
constexpr VGValueDef kVGCurveValues[] = {{u"Номер точки перелома", RvSt::kValueInteger, 1},
                                         {u"Пикет точки перелома", RvSt::kValueStation, 1},
                                         {u"Отметка точки перелома", RvSt::kValueElevation, 1},
                                         {u"Отметка на кривой", RvSt::kValueElevation, 1},
                                         {u"Входной уклон", RvSt::kValueGrade, 1},
                                         {u"Выходной уклон", RvSt::kValueGrade, 1},
                                         {u"Разность уклонов", RvSt::kValueGrade, 1},
                                         {u"Тип кривой", RvSt::kValueString, 1},
                                         {u"Радиус кривой", RvSt::kValueDistance, 1},
                                         {u"Полная длина кривой", RvSt::kValueDistance, 1},
                                         {u"Длина кривой", RvSt::kValueDistance, 0},
                                         {u"Длина проекции кривой", RvSt::kValueDistance, 1},
                                         {u"Длина горизонтальной проекции", RvSt::kValueDistance, 0},
                                         {u"Угол поворота круговой кривой", RvSt::kValueAngle, 1},
                                         {u"Кривизна", RvSt::kValueDouble, 1},
                                         {u"Тангенс кривой", RvSt::kValueDistance, 1},
                                         {u"Тангенс", RvSt::kValueDistance, 0},
                                         {u"Длина хорды", RvSt::kValueDistance, 1},
                                         {u"Домер", RvSt::kValueDistance, 1},
                                         {u"Биссектриса", RvSt::kValueDistance, 1},
                                         {u"Длина проекции асимметричной кривой 1", RvSt::kValueDistance, 1},
                                         {u"Длина проекции асимметричной кривой 2", RvSt::kValueDistance, 1},
                                         {u"Длина асимметричный кривой 1", RvSt::kValueDistance, 0},
                                         {u"Длина асимметричный кривой 2", RvSt::kValueDistance, 0},
                                         {u"Пикет начала кривой", RvSt::kValueStation, 1},
                                         {u"Отметка начала кривой", RvSt::kValueElevation, 1},
                                         {u"Пикет конца кривой", RvSt::kValueStation, 1},
                                         {u"Отметка конца кривой", RvSt::kValueElevation, 1},
                                         {u"Пикет экстремума кривой", RvSt::kValueStation, 1},
                                         {u"Отметка экстремума кривой", RvSt::kValueElevation, 1}};

// An anchor point: the number is what the layout later passes back to the location and direction
// callbacks, the caption is its display text.
struct VGLocationDef {
  unsigned int number;
  const ACHAR* caption;
};
// The order matters at the end of the list: the extremum point stays last because tangents
// register a leading part of this table.
constexpr VGLocationDef kVGLocations[] = {
    {80, u"Верхняя линия - начало сегмента"},   {81, u"Верхняя линия - середина сегмента"},
    {82, u"Верхняя линия - конец сегмента"},    {83, u"Средняя линия - начало сегмента"},
    {84, u"Средняя линия - середина сегмента"}, {85, u"Средняя линия - конец сегмента"},
    {86, u"Нижняя линия - начало сегмента"},    {87, u"Нижняя линия - середина сегмента"},
    {88, u"Нижняя линия - конец сегмента"},     {1090, u"Диаграмма - начало сегмента"},
    {1091, u"Диаграмма - середина сегмента"},   {1092, u"Диаграмма - конец сегмента"},
    {89, u"Диаграмма - точка экстремума"}};
// Nine row anchors (80 to 88) plus the three graph anchors (1090 to 1092). A tangent has no
// extremum, so entry 13 is left out; an anchor meant for tangents too must go before it, with this
// count raised.
constexpr int kVGTangentLocationCount = 12;

// The row anchors must stay consecutive, three to a row, because elementLocation derives row and
// column from the number by division.
constexpr unsigned int kVGRowFirst = 80;
constexpr unsigned int kVGRowLast = 88;
constexpr unsigned int kVGGraphStart = 1090;
constexpr unsigned int kVGGraphMiddle = 1091;
constexpr unsigned int kVGGraphEnd = 1092;
constexpr unsigned int kVGExtremum = 89;

// Indexed by Element::curveType, so the order is fixed: the lookups below test for 0 as no curve,
// 1 as circular and 3 as asymmetric.
constexpr const ACHAR* kVGCurveTypeNames[] = {u"Нет кривой", u"Круговая кривая", u"Парабола",
                                              u"Асимметричная парабола"};

using VGStyle = RvDbProfileViewBandStyleVG;

// Shared by both connect methods. The layout is dereferenced at once and must not be null.
// connectBandLayout returns the feature data with the location and value callbacks in place; the
// two remaining callbacks, the values and the locations are then added to that same object.
void vgConnect(VGStyle* style, RvRsLabelLayout* layout, const CString& name, RvPf::ViewBandDrawLabelMode mode,
               bool curve) {
  RvStFeatureData& data =
      style->connectBandLayout(*layout, name, mode, rvstUnbound<&VGStyle::layout_FeatureGetLocation>(),
                               rvstUnbound<&VGStyle::layout_FeatureGetValue>());
  data.setFeatureGetDirectionOnLocationFunc(rvstUnbound<&VGStyle::layout_FeatureGetDirectionOnLocation>());
  data.setFeatureGetIsGraphReversedFunc(rvstUnbound<&VGStyle::layout_FeatureGetIsGraphReversed>());
  // Each value is registered as a default object of its kind, so the layout knows the type before
  // any element exists.
  auto append = [&data](const VGValueDef& v) { data.valueAppend(rvstDefaultValue(v.kind, v.name), v.inEditor, 0, 0); };
  if (curve) {
    for (const VGValueDef& v : kVGCurveValues) append(v);
  } else {
    for (const VGValueDef& v : kVGTangentValues) append(v);
  }
  const int locations = curve ? int(std::size(kVGLocations)) : kVGTangentLocationCount;
  for (int i = 0; i < locations; ++i)
    data.locationAppend(CString(kVGLocations[i].caption), kVGLocations[i].number, false);
}

int vgNumber(COleVariant& value, double number) {
  value = COleVariant(number);
  return 1;
}

int vgText(COleVariant& value, const CString& text) {
  value = COleVariant(text);
  return 1;
}

bool vgIsCurveKind(int kind) { return kind == VGStyle::kCrest || kind == VGStyle::kSag; }

// Answers the names that describe a straight segment, from its two end points. Returns 1 when
// answered and -1 for an unknown name, which lets elementValue go on to the curve names.
int vgTangentValue(const VGStyle::Element& e, int kind, const CString& name, COleVariant& value,
                   const RvStValue* format) {
  const AcGePoint2d& s = e.tangentStart;
  const AcGePoint2d& t = e.tangentEnd;
  if (name == u"Длина горизонтальной проекции") return vgNumber(value, t.x - s.x);
  if (name == u"Длина уклона") return vgNumber(value, s.distanceTo(t));
  // The grade is shown without its sign. The tangent before a PVI takes the grade entering it, any
  // other kind the grade leaving it; a fall of -0.025 gives 0.025.
  if (name == u"Уклон") return vgNumber(value, std::fabs(kind == VGStyle::kTangentBefore ? e.gradeIn : e.gradeOut));
  // Stations are answered as finished text made with the caller's format, while lengths, grades
  // and elevations go out as plain numbers.
  if (name == u"Пикет начала") return vgText(value, RvMtProfile::stationToStringProfile(s.x, format));
  if (name == u"Отметка начала") return vgNumber(value, s.y);
  if (name == u"Пикет конца") return vgText(value, RvMtProfile::stationToStringProfile(t.x, format));
  if (name == u"Отметка конца") return vgNumber(value, t.y);
  if (name == u"Изменение отметки") return vgNumber(value, t.y - s.y);
  return -1;
}

// The curve quantities that exist only with a curve (or only with one type of curve).
int vgCurveQuantity(const VGStyle::Element& e, const CString& name, COleVariant& value) {
  // Three results are possible here: 1 for a written value, 0 for a known name that this type of
  // curve does not have, and -1 for a name that belongs elsewhere. The caller relies on 0 and -1
  // being different.
  const bool curve = e.curveType != 0;
  if (name == u"Отметка на кривой") return curve ? vgNumber(value, e.elevationOnCurve) : 0;
  if (name == u"Радиус кривой") return curve ? vgNumber(value, std::fabs(e.curveRadius)) : 0;
  if (name == u"Полная длина кривой" || name == u"Длина кривой") return curve ? vgNumber(value, e.lengthFull) : 0;
  if (name == u"Длина проекции асимметричной кривой 1" || name == u"Длина асимметричный кривой 1")
    return e.curveType == 3 ? vgNumber(value, e.lengthProjectionAsymmetric1) : 0;
  if (name == u"Длина проекции асимметричной кривой 2" || name == u"Длина асимметричный кривой 2")
    return e.curveType == 3 ? vgNumber(value, e.lengthProjectionAsymmetric2) : 0;
  if (name == u"Длина проекции кривой" || name == u"Длина горизонтальной проекции")
    return curve ? vgNumber(value, e.lengthProjection) : 0;
  // Arc angles exist for circular curves alone, so a parabola answers 0. The shorter name is
  // accepted here although the value table does not list it.
  if (name == u"Угол поворота круговой кривой" || name == u"Угол поворота")
    return e.curveType == 1 ? vgNumber(value, std::fabs(e.arcEndAngle - e.arcStartAngle)) : 0;
  if (name == u"Кривизна") {
    if (!curve) return 0;
    // Curvature keeps the sign of the radius, while the radius value itself is shown absolute: a
    // radius of -2000 gives 2000 there and -0.0005 here. A zero radius yields 0 instead of a
    // division by zero.
    return vgNumber(value, e.curveRadius != 0.0 ? 1.0 / e.curveRadius : 0.0);
  }
  if (name == u"Тангенс кривой" || name == u"Тангенс") return e.curveType == 1 ? vgNumber(value, e.curveTangent) : 0;
  if (name == u"Длина хорды") return curve ? vgNumber(value, e.curveChord) : 0;
  if (name == u"Домер") return curve ? vgNumber(value, e.curveDomer) : 0;
  if (name == u"Биссектриса") return curve ? vgNumber(value, e.curveBisector) : 0;
  return -1;
}

// Tries the PVI's own values first, then the quantities that depend on the curve type, then the
// stations and elevations of the curve's points. It is the last lookup in the chain, so an unknown
// name ends as 0, not -1.
int vgCurveValue(const VGStyle::Element& e, int pviIndex, const CString& name, COleVariant& value,
                 const RvStValue* format) {
  if (name == u"Номер точки перелома") {
    // PVI indexes count from 0 and the label from 1, so the first PVI reads 1.
    value = COleVariant(static_cast<LONG>(pviIndex + 1));
    return 1;
  }
  if (name == u"Пикет точки перелома") return vgText(value, RvMtProfile::stationToStringProfile(e.pviStation, format));
  if (name == u"Отметка точки перелома") return vgNumber(value, e.pviElevation);
  if (name == u"Входной уклон") return vgNumber(value, e.gradeIn);
  if (name == u"Выходной уклон") return vgNumber(value, e.gradeOut);
  // Signed, outgoing minus incoming: 0.03 followed by -0.02 gives -0.05.
  if (name == u"Разность уклонов") return vgNumber(value, e.gradeOut - e.gradeIn);
  if (name == u"Тип кривой") {
    // Guards the name table against a type outside 0 to 3, which is answered as having no value.
    if (e.curveType < 0 || e.curveType >= Adesk::Int32(std::size(kVGCurveTypeNames))) return 0;
    return vgText(value, CString(kVGCurveTypeNames[e.curveType]));
  }
  const int quantity = vgCurveQuantity(e, name, value);
  // A 0 is returned as it stands, so a value this curve lacks is not looked for again below; -1
  // alone continues.
  if (quantity >= 0) return quantity;
  // Pairs the station name and the elevation name of each curve point. The points are held by
  // reference to the element, which outlives this local table.
  const struct {
    const ACHAR* station;
    const ACHAR* elevation;
    const AcGePoint2d& point;
  } points[] = {{u"Пикет начала кривой", u"Отметка начала кривой", e.curveStartPoint},
                {u"Пикет конца кривой", u"Отметка конца кривой", e.curveEndPoint},
                {u"Пикет экстремума кривой", u"Отметка экстремума кривой", e.curveExtremumPoint}};
  for (const auto& p : points) {
    if (name == p.station) return vgText(value, RvMtProfile::stationToStringProfile(p.point.x, format));
    if (name == p.elevation) return vgNumber(value, p.point.y);
  }
  return 0;
}

// Turns a fraction of the band height into a drawing Y, counted upwards from yBottom: with yBottom
// 20 and yTop 30, a fraction of 0.7 gives 27.
double vgBandLevel(const VGStyle::LayoutData& d, double fraction) {
  return d.yBottom + std::fabs(d.yTop - d.yBottom) * fraction;
}

// The graph level of a curve's anchor: the figure rises from its base to its middle level and an end
// that continues a grade of the same sign stays on the middle level.
double vgCurveGraphY(const VGStyle::LayoutData& d, const VGStyle::Element& e, unsigned int number) {
  const VGStyle* style = d.style;
  const bool crest = e.curveSide == 1;
  // Without a style, fixed fractions stand in: a crest has its middle level at 0.7 and its base at
  // the bottom, a sag has 0.3 and its base at the top, so a sag's figure goes down from its base.
  const double middle = style == nullptr
                            ? (crest ? 0.7 : 0.3)
                            : (crest ? style->graphCurveCrestShiftMiddle() : style->graphCurveSagShiftMiddle());
  const double base = style == nullptr ? (crest ? 0.0 : 1.0)
                                       : (crest ? style->graphCurveCrestShiftBottom() : style->graphCurveSagShiftTop());
  const double g1 = e.gradeInExact;
  const double g2 = e.gradeOutExact;
  if (number == kVGGraphStart) {
    if (g1 == 0.0) return vgBandLevel(d, middle);
    // Take a crest without a style, yBottom 0, yTop 10 and grades -0.01 then -0.03. Both fall, so
    // the start stays on the middle level, 7, while the end, which would need two rising grades to
    // stay there, goes to the base, 0. For a sag the signs are the other way round.
    const bool sameSign = crest ? (g1 < 0.0 && g2 < 0.0) : (g1 > 0.0 && g2 > 0.0);
    return vgBandLevel(d, sameSign ? middle : base);
  }
  if (number == kVGGraphEnd) {
    if (g2 == 0.0) return vgBandLevel(d, middle);
    const bool sameSign = crest ? (g1 > 0.0 && g2 > 0.0) : (g1 < 0.0 && g2 < 0.0);
    return vgBandLevel(d, sameSign ? middle : base);
  }
  // The graph's middle anchor and the extremum both stand on the middle level, whatever the
  // grades.
  return vgBandLevel(d, middle);
}
}  // namespace

// Builds an element from two bare points, with no PVI behind it. Incoming and outgoing grades are
// set equal, so the grade value is the same for either tangent kind.
RvDbProfileViewBandStyleVG::Element RvDbProfileViewBandStyleVG::tangentElement(const AcGePoint2d& s,
                                                                               const AcGePoint2d& e) {
  Element element;
  element.tangentStart = s;
  element.tangentEnd = e;
  const double run = e.x - s.x;
  // Two points at one station would divide by zero and get a grade of 0 instead. From (0, 10) to
  // (100, 12) the grade is 0.02.
  const double grade = run != 0.0 ? (e.y - s.y) / run : 0.0;
  element.gradeIn = element.gradeOut = element.gradeInExact = element.gradeOutExact = grade;
  // The PVI and the curve points all fall on the start point, so values asked from them have a
  // defined position.
  element.pviStation = element.curveStartPoint.x = element.curveEndPoint.x = element.curveExtremumPoint.x = s.x;
  element.pviElevation = element.curveStartPoint.y = element.curveEndPoint.y = element.curveExtremumPoint.y = s.y;
  return element;
}

void RvDbProfileViewBandStyleVG::connectToTangentLayout(RvRsLabelLayout* layout, const CString& name,
                                                        RvPf::ViewBandDrawLabelMode mode) {
  vgConnect(this, layout, name, mode, false);
}

void RvDbProfileViewBandStyleVG::connectToCurveLayout(RvRsLabelLayout* layout, const CString& name,
                                                      RvPf::ViewBandDrawLabelMode mode) {
  vgConnect(this, layout, name, mode, true);
}

int RvDbProfileViewBandStyleVG::elementValue(const Element& element, int elementKind, int pviIndex, const CString& name,
                                             COleVariant& value, const RvStValue* format) {
  // The horizontal length is the curve's projection while a curve is labelled.
  if (!vgIsCurveKind(elementKind)) {
    // A tangent label may also use the curve names: "Входной уклон" is unknown to the tangent
    // lookup, which answers -1, and is then answered below.
    const int tangent = vgTangentValue(element, elementKind, name, value, format);
    if (tangent >= 0) return tangent;
  }
  return vgCurveValue(element, pviIndex, name, value, format);
}

// Computes an anchor from drawing coordinates already worked out by the caller. xs and xe are the
// X of the element's start and end; xx points to the X of the extremum, or is null when there is
// none. point is read as well as written, see the tangent case below.
int RvDbProfileViewBandStyleVG::elementLocation(const LayoutData& d, const Element& element, int elementKind, double xs,
                                                double xe, const double* xx, unsigned int number, AcGePoint2d& point) {
  if (elementKind < kTangentBefore || elementKind > kSag) return 0;
  const double half = std::fabs(xe - xs) / 2.0;
  // On a reversed graph the end lies to the left of the start, so the middle is found by going
  // left: xs 100 and xe 60 give 80.
  const double xm = d.graphReversed ? xs - half : xs + half;
  // Coordinates equal to the no-value mark cannot place a label. The comparison is exact, so the
  // mark must be passed on unaltered.
  if (xs == kVGNoValue || xe == kVGNoValue || xm == kVGNoValue) return 0;
  const bool curve = vgIsCurveKind(elementKind);
  double x = 0.0;
  if (number >= kVGRowFirst && number <= kVGRowLast) {
    // Number 84 gives k = 4, column 1 and row 1: the middle of the segment at half the band's
    // height. Number 86 gives k = 6, column 0 and row 2: the segment's start on the lower line.
    const unsigned int k = number - kVGRowFirst;
    const unsigned int column = k % 3;
    x = column == 0 ? xs : column == 1 ? xm : xe;
    const unsigned int row = k / 3;
    const double y = row == 0 ? d.yTop : row == 1 ? vgBandLevel(d, 0.5) : d.yBottom;
    point = AcGePoint2d(x, y);
    return 1;
  }
  if (number == kVGExtremum) {
    if (!curve || xx == nullptr || *xx == kVGNoValue) return 0;
    x = *xx;
  } else if (number == kVGGraphStart) {
    x = xs;
  } else if (number == kVGGraphMiddle) {
    x = xm;
  } else if (number == kVGGraphEnd) {
    x = xe;
  } else {
    return 0;
  }
  if (curve) {
    point = AcGePoint2d(x, vgCurveGraphY(d, element, number));
    return 1;
  }
  // For a tangent with no valid graph segment the Y that came in with point is kept and X alone is
  // replaced, so the caller's point must be initialised.
  double y = point.y;
  if (d.graphSegmentValid) {
    const AcGePoint2d a = d.graphSegment.startPoint();
    const AcGePoint2d b = d.graphSegment.endPoint();
    y = number == kVGGraphStart ? a.y : number == kVGGraphEnd ? b.y : (a.y + b.y) / 2.0;
  }
  point = AcGePoint2d(x, y);
  return 1;
}

int RvDbProfileViewBandStyleVG::layout_FeatureGetValue(const LayoutData& d, const CString& name, COleVariant& value,
                                                       const RvStValue* format) {
  if (d.profile == nullptr || d.pviIndex < 0) return 0;
  Element element;
  // The element is rebuilt from the profile on each call, so labels follow the current geometry;
  // an index or kind that gives no element is answered with 0.
  if (!rvpfVGElementAt(d.profile, d.pviIndex, d.elementKind, d.tangentsToPvi, element)) return 0;
  return elementValue(element, d.elementKind, d.pviIndex, name, value, format);
}

// Converts the element's stations to drawing X and leaves the Y to elementLocation, which takes it
// from the band or the graph. Unlike the value callback, it needs the view as well as the profile.
int RvDbProfileViewBandStyleVG::layout_FeatureGetLocation(const LayoutData& d, unsigned int number, AcGePoint2d& point,
                                                          const RvRsLabelEntity*) {
  if (d.profile == nullptr || d.view == nullptr || d.pviIndex < 0) return 0;
  Element e;
  if (!rvpfVGElementAt(d.profile, d.pviIndex, d.elementKind, d.tangentsToPvi, e)) return 0;
  const RvDbProfileView* view = d.view;
  if (!vgIsCurveKind(d.elementKind)) {
    const double xs = view->transToAcad(e.tangentStart, false).x;
    const double xe = view->transToAcad(e.tangentEnd, false).x;
    return elementLocation(d, e, d.elementKind, xs, xe, nullptr, number, point);
  }
  // The elevation passed is a plain 0 because X is the one part of the result used.
  const double xs = view->transToAcad(e.curveStartPoint.x, 0.0, false).x;
  const double xe = view->transToAcad(e.curveEndPoint.x, 0.0, false).x;
  const double xx = view->transToAcad(e.curveExtremumPoint.x, 0.0, false).x;
  // A missing extremum is passed as null, which makes anchor 89 answer 0 while the curve's other
  // anchors still work.
  return elementLocation(d, e, d.elementKind, xs, xe, e.curveExtremumExists ? &xx : nullptr, number, point);
}

int RvDbProfileViewBandStyleVG::layout_FeatureGetDirectionOnLocation(const LayoutData& d, AcGeVector2d& direction,
                                                                     unsigned int number) {
  // The three graph anchors have consecutive numbers, so a range test is enough. They share one
  // direction, that of the whole graph segment; row anchors and the extremum have none.
  if (number < kVGGraphStart || number > kVGGraphEnd || !d.graphSegmentValid) return 0;
  const AcGeVector2d along = d.graphSegment.endPoint() - d.graphSegment.startPoint();
  // A segment whose ends coincide has no direction to normalise.
  if (along.isZeroLength()) return 0;
  direction = along.normal();
  return 1;
}

// Reports a reversal when the graph is reversed and offsets are to be negated as well. The output
// is written in both cases, and the result is 1 just when it is true.
int RvDbProfileViewBandStyleVG::layout_FeatureGetIsGraphReversed(const LayoutData& d, bool& reversed) {
  reversed = d.graphReversed && d.negateOffset;
  return reversed ? 1 : 0;
}

// Needs the style open for write. Components 12 and 13 show in kDrawLabelMode0 and components 14
// to 23 in the other modes, so the two groups are never shown together.
void RvDbProfileViewBandStyleVG::updateDisplayStyleForDrawLabelMode() {
  assertWriteEnabled();
  const bool generic = drawLabelMode() == RvPf::kDrawLabelMode0;
  auto hide = [this](int index, bool hidden) {
    // An index without a display style is passed over.
    if (RvRsDisplayStyle* display = displayStyle2dAt(index)) display->setHidden(hidden);
  };
  for (int index = 12; index <= 13; ++index) hide(index, !generic);
  for (int index = 14; index <= 23; ++index) hide(index, generic);
  // These stay hidden in every mode.
  for (int index = 24; index <= 26; ++index) hide(index, true);
}
