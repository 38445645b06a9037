// Named values of the horizontal-geometry band's label fields: one value of a plan element (tangent,
// curve, spiral, break) or of a PI's group of elements, in the band alignment's own plan stations.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "RvDbAlignment.h"
#include "RvMtProfile.h"
#include "afxdisp.h"
#include "plan/RvRsPlanEntityBreak.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"
#include "plan/RvRsPlanEntityTangent.h"

namespace {
// Marks a missing elevation or radius; it is tested by exact equality, so it must be passed on
// unchanged.
constexpr double kHGValueNone = -1e20;
constexpr double kHGValuePi = 3.14159265358979323846;
constexpr const char16_t* kHGTurnLeft = u"Влево";
constexpr const char16_t* kHGTurnRight = u"Вправо";

// Whole names are compared exactly, so an alias has to be listed in full with its spaces and
// dashes.
bool hgNameIs(const CString& name, std::initializer_list<const char16_t*> names) {
  for (const char16_t* n : names) {
    if (name == n) return true;
  }
  return false;
}

// Strips a leading prefix; true when the name had it.
bool hgStrip(CString& name, const char16_t* prefix) {
  // The name is changed only on success, so several prefixes can be tried in a row on one string.
  // Example: stripping "Кривая - " from "Кривая - Начало - Пикет" leaves "Начало - Пикет".
  const CString p(prefix);
  if (name.GetLength() < p.GetLength() || name.Left(p.GetLength()) != p) return false;
  name = name.Mid(p.GetLength());
  return true;
}

// What one answer of a value function needs: where the value goes and how stations are written.
struct HGValueSink {
  // Refers to the caller's variant, which is written only when an answer is given. The methods
  // return 1 so that value functions can return their result directly; in those functions 0 means
  // no value, and -1 from a helper means that the name is not one of its own and the search goes
  // on.
  COleVariant& value;
  const RvStValue* format;
  int number(double v) const {
    value = COleVariant(v);
    return 1;
  }
  int integer(int v) const {
    // The cast selects COleVariant's constructor for long, as a plain int does not match one
    // constructor clearly.
    value = COleVariant(static_cast<LONG>(v));
    return 1;
  }
  int text(const CString& v) const {
    value = COleVariant(v);
    return 1;
  }
  // Stations leave as text, written in the band alignment's stationing, while coordinates and
  // lengths leave as numbers.
  int station(double v) const { return text(RvMtProfile::stationToStringBandHG(v, format)); }
  int point(const AcGePoint2d& p, bool wantX) const { return number(wantX ? p.x : p.y); }
};

// The profiles whose elevations element values read.
struct HGProfiles {
  // Borrowed for the length of one call; either may be null.
  const RvPfElevationSource* first;
  const RvPfElevationSource* second;
};

double hgElevation(const RvPfElevationSource* profile, double station) {
  // A missing profile gives -1e20, which callers still write out as a number and report with 1, so
  // whoever shows the value must recognise the marker.
  return profile != nullptr ? profile->elevationAt(station) : kHGValueNone;
}

// The six elevation names of an element over its plain range; -1 when the name is none of them.
int hgElevationValue(const CString& name, const RvRsPlanEntity* element, const HGProfiles& profiles,
                     const HGValueSink& out) {
  struct Row {
    const char16_t* name;
    int at;  // 0 start, 1 middle, 2 end
    bool second;
  };
  // The names are matched whole, so callers pass the field's original name and not one with its
  // prefix stripped.
  static constexpr Row kRows[] = {
      {u"Начало - Отметка - Профиль 1", 0, false},  {u"Середина - Отметка - Профиль 1", 1, false},
      {u"Конец - Отметка - Профиль 1", 2, false},   {u"Начало - Отметка - Профиль 2", 0, true},
      {u"Середина - Отметка - Профиль 2", 1, true}, {u"Конец - Отметка - Профиль 2", 2, true}};
  for (const Row& row : kRows) {
    if (name != row.name) continue;
    const double start = element->startStation(0);
    const double end = element->endStation(0);
    // The middle is the mean of the two stations: 100 and 160 give 130.
    const double station = row.at == 0 ? start : row.at == 1 ? (start + end) / 2.0 : end;
    return out.number(hgElevation(row.second ? profiles.second : profiles.first, station));
  }
  return -1;
}

// A temporary tangent between the points does the work, so PI directions follow the same azimuth
// convention as tangent elements.
double hgAzimuthOf(const AcGePoint2d& from, const AcGePoint2d& to) { return RvRsPlanEntityTangent(from, to).azimuth(); }

// The turning angle of a PI: between the incoming and the outgoing direction, 0 to pi.
double hgTurningAngle(const RvRsAlignmentPlan::PIInfo& record) {
  const AcGeVector2d in = record.piPoint - record.fromPoint;
  const AcGeVector2d out = record.toPoint - record.piPoint;
  // When the PI coincides with a neighbouring point there is no direction to compare, and the
  // angle counts as 0.
  if (in.length() == 0.0 || out.length() == 0.0) return 0.0;
  // atan2 of the cross and dot products gives the signed turn, and fabs drops its side, which the
  // record keeps in leftTurn. Example: in (10,0) and out (0,10) give a cross product of 100 and a
  // dot product of 0, hence pi/2.
  const double a = std::fabs(std::atan2(in.x * out.y - in.y * out.x, in.x * out.x + in.y * out.y));
  return a > kHGValuePi ? kHGValuePi : a;
}

// Sum of the full-length lengths of a record's group; 0 for an empty range.
double hgGroupLength(const RvRsAlignmentPlan& plan, const RvRsAlignmentPlan::PIInfo& record) {
  double sum = 0.0;
  // A negative first index marks a record without elements. A last index below the first also sums
  // to 0, because the loop does not run.
  if (record.firstIndex < 0) return 0.0;
  for (int k = record.firstIndex; k <= record.lastIndex; ++k) {
    if (const RvRsPlanEntity* e = plan.at(k)) sum += e->length(1);
  }
  return sum;
}

// Tells whether one circular radius describes the whole group; groups of two spirals or of several
// curves have no such radius.
bool hgHasCircularCurve(const RvRsAlignmentPlan::PIInfo& record) {
  return record.piType == RvSt::kPICurve || record.piType == RvSt::kPISpiralCurveSpiral;
}

// Full-length start and end values shared by tangents and curves; -1 when the name is none of them.
// `prefixes` lists the name forms each base name also answers to.
int hgEndValue(const CString& base, const RvRsPlanEntity* e, bool withDirection, const HGValueSink& out) {
  if (base == u"Начало - Пикет") return out.station(e->startStation(1));
  if (base == u"Начало - Восток") return out.number(e->startEasting(1));
  if (base == u"Начало - Север") return out.number(e->startNorthing(1));
  if (base == u"Конец - Пикет") return out.station(e->endStation(1));
  if (base == u"Конец - Восток") return out.number(e->endEasting(1));
  if (base == u"Конец - Север") return out.number(e->endNorthing(1));
  // Tangents pass false here, as they have one direction for their whole length and answer it
  // under its own name.
  if (withDirection && base == u"Начало - Направление") return out.number(e->startAzimuth(1));
  if (withDirection && base == u"Конец - Направление") return out.number(e->endAzimuth(1));
  return -1;
}

int hgTangentValue(const RvRsPlanEntityTangent* t, const CString& name, const HGProfiles& profiles,
                   const HGValueSink& out) {
  if (hgNameIs(name, {u"Длина", u"Полная длина"})) return out.number(t->length(1));
  if (name == u"Направление") return out.number(t->azimuth());
  CString base = name;
  // The long forms are rewritten to the base names that hgEndValue knows: "Начало полной прямой -
  // Пикет" becomes "Начало - Пикет". The else matters, as a name carries at most one of the two
  // prefixes.
  if (hgStrip(base, u"Начало полной прямой - ")) base = CString(u"Начало - ") + base;
  else if (hgStrip(base, u"Конец полной прямой - ")) base = CString(u"Конец - ") + base;
  const int r = hgEndValue(base, t, false, out);
  if (r >= 0) return r;
  // The elevation names come last; max turns their -1 into the 0 that callers outside read as no
  // value.
  return std::max(hgElevationValue(name, t, profiles, out), 0);
}

// The first record of a curve group (kinds 1 to 4) whose range holds the index; -1 when none.
int hgCurveRecord(const AcArray<RvRsAlignmentPlan::PIInfo>& records, int index) {
  for (int i = 0; i < records.length(); ++i) {
    const RvRsAlignmentPlan::PIInfo& r = records[i];
    // Relies on the numeric order of the PI kinds: a kind added between these two would count as a
    // group as well.
    const bool group = r.piType >= RvSt::kPICurve && r.piType <= RvSt::kPIOtherGroup;
    if (group && r.firstIndex <= index && index <= r.lastIndex) return i;
  }
  return -1;
}

// The plain length of the neighbour when it is a spiral; -1 when it is not.
double hgNeighbourSpiralLength(const RvRsPlanEntity* neighbour) {
  // -1 cannot be a length, so a spiral of length 0 is still told apart from a missing one.
  return neighbour != nullptr && neighbour->type() == RvSt::kPlanEntitySpiral ? neighbour->length(0) : -1.0;
}

// Values of a curve's PI record; -1 when the name is none of them.
int hgCurvePIValue(const RvRsPlanEntityCurve* c, RvDbAlignment* alignment,
                   const AcArray<RvRsAlignmentPlan::PIInfo>& records, int i, const CString& name,
                   const HGValueSink& out) {
  // The index must come from hgCurveRecord, as it is used here unchecked.
  const RvRsAlignmentPlan::PIInfo& r = records[i];
  const double tangent = r.piPoint.distanceTo(r.fromPoint);
  const double groupLength = hgGroupLength(alignment->plan(), r);
  const bool circular = hgHasCircularCurve(r);
  // The records start with the chain's start record: the PI at i carries the PI list's number of i - 1.
  if (name == u"ВУ - Номер") return out.integer(alignment->numberPI(i - 1));
  if (name == u"ВУ - Пикет") return out.number(r.piStation);
  if (name == u"ВУ - Восток") return out.number(r.piPoint.x);
  if (name == u"ВУ - Север") return out.number(r.piPoint.y);
  if (name == u"ВУ - Входное направление") return out.number(hgAzimuthOf(r.fromPoint, r.piPoint));
  if (name == u"ВУ - Выходное направление") return out.number(hgAzimuthOf(r.piPoint, r.toPoint));
  if (hgNameIs(name, {u"ВУ - Угол поворота", u"ВУ кривой - Угол поворота"})) return out.number(hgTurningAngle(r));
  if (name == u"ВУ - Сторона поворота") return out.text(r.leftTurn ? kHGTurnLeft : kHGTurnRight);
  if (name == u"ВУ - Описание") return out.text(RvMtProfile::descriptionPIBandHG(i));
  // For a group without a circular curve this gives 0 and not -1: the name is known but has no
  // value, and the caller must not go on trying other names.
  if (name == u"ВУ - Радиус") return circular ? out.number(c->radius()) : 0;
  if (name == u"ВУ - Длина") return out.number(groupLength);
  if (name == u"ВУ - Кривизна") return circular ? out.number(c->degree()) : 0;
  if (name == u"ВУ - Тангенс") return out.number(tangent);
  if (name == u"ВУ - Длина хорды") return out.number(r.fromPoint.distanceTo(r.toPoint));
  // The way along both tangents minus the way along the elements, taking the incoming tangent for
  // both: a tangent of 50 and a group length of 95 give 5.
  if (name == u"ВУ - Домер") return out.number(std::fabs(2.0 * tangent) - std::fabs(groupLength));
  if (name == u"ВУ - Биссектриса") {
    if (!circular) return 0;
    // The distance from the PI to the arc, R * (1 / cos(a / 2) - 1): a radius of 100 and a turn of
    // 90 degrees give about 41.42.
    return out.number(c->radius() * (1.0 / std::cos(hgTurningAngle(r) / 2.0) - 1.0));
  }
  return -1;
}

int hgCurveValue(const RvRsPlanEntityCurve* c, int index, RvDbAlignment* alignment,
                 const AcArray<RvRsAlignmentPlan::PIInfo>& records, const CString& name, const HGProfiles& profiles,
                 const HGValueSink& out) {
  const int i = hgCurveRecord(records, index);
  // A curve that no group record covers answers no name at all, not even its own radius, so the
  // records passed in must belong to the plan the index refers to.
  if (i < 0) return 0;
  if (hgNameIs(name, {u"Радиус", u"Кривая - Радиус"})) return out.number(c->radius());
  if (hgNameIs(name, {u"Длина", u"Кривая - Длина", u"Полная длина"})) return out.number(c->length(1));
  if (hgNameIs(name, {u"Угол кривой", u"Кривая - Угол поворота"})) return out.number(c->angleChange(1));
  if (hgNameIs(name, {u"Кривизна", u"Кривая - Кривизна"})) return out.number(c->degree());
  if (hgNameIs(name, {u"Тангенс", u"Кривая - Тангенс"})) return out.number(c->tangent());
  if (hgNameIs(name, {u"Длина хорды", u"Кривая - Длина хорды"})) return out.number(c->chord());
  if (hgNameIs(name, {u"Домер", u"Кривая - Домер"})) return out.number(c->middleOrdinate());
  if (hgNameIs(name, {u"Биссектриса", u"Кривая - Биссектриса"})) return out.number(c->bisectrix());
  if (name == u"Длина предыдущей клотоиды" || name == u"Длина следующей клотоиды") {
    const double l = hgNeighbourSpiralLength(name == u"Длина предыдущей клотоиды" ? c->prevEntity() : c->nextEntity());
    // Without a spiral on that side there is no value, so the variant is left as it was.
    return l < 0.0 ? 0 : out.number(l);
  }
  // The curve's own intersection, which differs from the record's PI when spirals flank the curve.
  // Names starting with "ВУ кривой" or "Кривая - ВУ" read this point, and the plain "ВУ" names
  // read the record.
  const AcGePoint2d own = c->intersection(0);
  if (hgNameIs(name, {u"ВУ кривой - Пикет", u"Кривая - ВУ - Пикет"}))
    return out.station(alignment->plan().stationOffset(own).x);
  if (hgNameIs(name, {u"ВУ кривой - Восток", u"Кривая - ВУ - Восток"})) return out.number(own.x);
  if (hgNameIs(name, {u"ВУ кривой - Север", u"Кривая - ВУ - Север"})) return out.number(own.y);
  // Tried before the end values; a result of 0 also ends the search here, and only -1 lets it
  // continue.
  const int pi = hgCurvePIValue(c, alignment, records, i, name, out);
  if (pi >= 0) return pi;
  if (hgNameIs(name, {u"Центр - Восток", u"Кривая - Центр - Восток"})) return out.number(c->centerPoint().x);
  if (hgNameIs(name, {u"Центр - Север", u"Кривая - Центр - Север"})) return out.number(c->centerPoint().y);
  CString base = name;
  // The branch is empty because stripping is all that is needed: what remains is already a base
  // name.
  if (hgStrip(base, u"Кривая - ")) {
  } else if (hgStrip(base, u"Начало полной кривой - ")) {
    base = CString(u"Начало - ") + base;
    // The long form has no direction, so it is stopped here; otherwise the rewritten name would be
    // answered by hgEndValue as the short form is.
    if (base == u"Начало - Направление") return 0;
  } else if (hgStrip(base, u"Конец полной кривой - ")) {
    base = CString(u"Конец - ") + base;
    if (base == u"Конец - Направление") return 0;
  }
  const int r = hgEndValue(base, c, true, out);
  if (r >= 0) return r;
  return std::max(hgElevationValue(name, c, profiles, out), 0);
}

int hgSpiralValue(const RvRsPlanEntitySpiral* s, RvDbAlignment* alignment, const CString& name,
                  const HGProfiles& profiles, const HGValueSink& out) {
  // Elevations are tried first and on the unstripped name, so they are not available behind the
  // "Клотоида" prefixes.
  const int elevation = hgElevationValue(name, s, profiles, out);
  if (elevation >= 0) return elevation;
  CString base = name;
  // The prefixes come off in two steps, and the joint is read as the spiral's end: "Клотоида 1 -
  // Точка стыка - Пикет" becomes "Точка стыка - Пикет" and then "Конец - Пикет". A name without
  // either prefix passes through unchanged.
  if (!hgStrip(base, u"Клотоида 1 - ")) hgStrip(base, u"Клотоида 2 - ");
  if (hgStrip(base, u"Точка стыка - ")) base = CString(u"Конец - ") + base;
  // Spirals are measured over their plain range, argument 0, where tangents and curves use the
  // full length, argument 1.
  if (base == u"Длина") return out.number(s->length(0));
  if (base == u"Угол поворота") return out.number(s->angle());
  if (base == u"Смещение") return out.number(s->offset());
  if (base == u"Начало - Пикет") return out.station(s->startStation(0));
  if (base == u"Начало - Восток") return out.number(s->startEasting(0));
  if (base == u"Начало - Север") return out.number(s->startNorthing(0));
  if (base == u"Начала - Радиус") return out.number(s->startRadius());
  if (base == u"Начала - Кривизна") return out.number(s->startDegree());
  if (base == u"Начало - Направление") return out.number(s->startAzimuth(0));
  if (base == u"Конец - Пикет") return out.station(s->endStation(0));
  if (base == u"Конец - Восток") return out.number(s->endEasting(0));
  if (base == u"Конец - Север") return out.number(s->endNorthing(0));
  if (base == u"Конец - Радиус") return out.number(s->endRadius());
  if (base == u"Конец - Кривизна") return out.number(s->endDegree());
  if (base == u"Конец - Направление") return out.number(s->endAzimuth(0));
  // The intersection lies off the line, so it is projected onto the plan, and the x of the result
  // is its station.
  if (base == u"ВУ - Пикет") return out.station(alignment->plan().stationOffset(s->intersection()).x);
  if (base == u"ВУ - Восток") return out.number(s->intersection().x);
  if (base == u"ВУ - Север") return out.number(s->intersection().y);
  return 0;
}

int hgBreakValue(const RvRsPlanEntityBreak* b, const CString& name, const HGProfiles& profiles,
                 const HGValueSink& out) {
  // A break is a single point, so its place is read from its start alone; only the directions
  // differ between start and end.
  if (name == u"Пикет") return out.station(b->startStation(0));
  if (name == u"Восток") return out.number(b->startEasting(0));
  if (name == u"Север") return out.number(b->startNorthing(0));
  if (name == u"Угол поворота") return out.number(b->angle());
  if (name == u"Начальное направление") return out.number(b->startAzimuth(0));
  if (name == u"Конечное направление") return out.number(b->endAzimuth(0));
  if (name == u"Отметка - Профиль 1") return out.number(hgElevation(profiles.first, b->startStation(0)));
  if (name == u"Отметка - Профиль 2") return out.number(hgElevation(profiles.second, b->startStation(0)));
  return 0;
}

// The radius of a PI's group; -1e20 when the group has none.
double hgGroupRadius(const RvRsAlignmentPlan& plan, const RvRsAlignmentPlan::PIInfo& record) {
  const int first = record.firstIndex;
  const int last = record.lastIndex;
  const RvRsPlanEntity* a = plan.at(first);
  const RvRsPlanEntity* b = plan.at(last);
  if (a == nullptr || b == nullptr) return kHGValueNone;
  // A group of one element has a radius only if that element is a curve.
  if (first == last) return a->asCurve() != nullptr ? a->asCurve()->radius() : kHGValueNone;
  if (last - first == 1) {
    // Two spirals meet without an arc between them, so the radius is the one the first spiral
    // reaches at the joint. In the two mixed pairs below, the curve supplies it.
    if (a->asSpiral() && b->asSpiral()) return a->asSpiral()->endRadius();
    if (a->asCurve() && b->asSpiral()) return a->asCurve()->radius();
    if (a->asSpiral() && b->asCurve()) return b->asCurve()->radius();
    return kHGValueNone;
  }
  const RvRsPlanEntity* middle = plan.at(first + 1);
  // The length test stands first, so the middle element is looked into only for groups of three.
  // Example: a spiral, a curve of radius 250 and a spiral give 250.
  if (last - first == 2 && a->asSpiral() && middle->asCurve() && b->asSpiral()) return middle->asCurve()->radius();
  return kHGValueNone;
}
}  // namespace

// Finds the element by its plan index in the band alignment and lets the function for its type
// answer the name. Returns 1 with value set, or 0 with value untouched when the alignment, the
// element or the name is not found. The records matter for curves alone; breaks and the other
// element types ignore them.
int RvMtProfile::getAlignmentBandHG_Value(int index, const CString& name,
                                          const AcArray<RvRsAlignmentPlan::PIInfo>& records, COleVariant& value,
                                          const RvStValue* format, const RvPfElevationSource* profile1,
                                          const RvPfElevationSource* profile2) {
  RvDbAlignment* alignment = s_alignmentBandHG.object;
  if (alignment == nullptr) return 0;
  const RvRsPlanEntity* element = alignment->plan().at(index);
  if (element == nullptr) return 0;
  const HGValueSink out{value, format};
  const HGProfiles profiles{profile1, profile2};
  if (const RvRsPlanEntityTangent* t = element->asTangent()) return hgTangentValue(t, name, profiles, out);
  if (const RvRsPlanEntityCurve* c = element->asCurve())
    return hgCurveValue(c, index, alignment, records, name, profiles, out);
  if (const RvRsPlanEntitySpiral* s = element->asSpiral()) return hgSpiralValue(s, alignment, name, profiles, out);
  if (const RvRsPlanEntityBreak* b = element->asBreak()) return hgBreakValue(b, name, profiles, out);
  // Elements of other types, switches among them, have no named values.
  return 0;
}

// Answers for a whole PI group and not for one element: start values come from the group's first
// element, end values from its last. The record's indices must refer to the plan of the alignment
// now in the band slot.
int RvMtProfile::getAlignmentBandHG_PI_Value(const RvRsAlignmentPlan::PIInfo& record, const CString& name,
                                             COleVariant& value, const RvStValue* format) {
  RvDbAlignment* alignment = s_alignmentBandHG.object;
  if (alignment == nullptr) return 0;
  const RvRsAlignmentPlan& plan = alignment->plan();
  const RvRsPlanEntity* first = plan.at(record.firstIndex);
  const RvRsPlanEntity* last = plan.at(record.lastIndex);
  if (first == nullptr || last == nullptr) return 0;
  const HGValueSink out{value, format};
  const double radius = hgGroupRadius(plan, record);
  // The marker is returned unchanged by hgGroupRadius, so exact comparison is enough.
  const bool hasRadius = radius != kHGValueNone;
  const double inTangent = record.fromPoint.distanceTo(record.piPoint);
  const double groupLength = hgGroupLength(plan, record);
  if (name == u"ВУ - Радиус") return hasRadius ? out.number(radius) : 0;
  if (name == u"Начало - Восток") return out.number(first->startPoint(1).x);
  if (name == u"Начало - Север") return out.number(first->startPoint(1).y);
  if (name == u"Начало - Пикет") return out.station(first->startStation(1));
  if (name == u"Начало - Направление") return out.number(first->startAzimuth(1));
  if (name == u"Конец - Восток") return out.number(last->endPoint(1).x);
  if (name == u"Конец - Север") return out.number(last->endPoint(1).y);
  if (name == u"Конец - Пикет") return out.station(last->endStation(0));
  if (name == u"Конец - Направление") return out.number(last->endAzimuth(1));
  if (name == u"ВУ - Длина") return out.number(groupLength);
  if (name == u"ВУ - Входной тангенс") return out.number(inTangent);
  if (name == u"ВУ - Выходной тангенс") return out.number(record.toPoint.distanceTo(record.piPoint));
  if (name == u"ВУ - Длина хорды") return out.number(record.fromPoint.distanceTo(record.toPoint));
  if (name == u"ВУ - Домер") return out.number(std::fabs(2.0 * inTangent) - std::fabs(groupLength));
  // From here on each name divides by the radius or scales with it, so groups without one stop;
  // names not known so far end here too.
  if (!hasRadius) return 0;
  if (name == u"ВУ - Кривизна") return out.number(1.0 / radius);
  // The same distance from PI to arc as for a single curve, with the group's radius: 200 and a
  // turn of 60 degrees give about 30.94.
  if (name == u"ВУ - Биссектриса") return out.number(radius * (1.0 / std::cos(hgTurningAngle(record) / 2.0) - 1.0));
  return 0;
}
