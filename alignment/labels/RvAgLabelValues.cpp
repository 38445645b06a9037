// The values an alignment label publishes: the draw context prepared before a label's layout is drawn,
// the fields and locations of each label kind and the feature data callbacks that answer them.
#include <cmath>
#include <initializer_list>

#include "RvAgObjectsApp.h"
#include "RvAgLabelValueShared.h"
#include "RvAgStyleManager.h"
#include "RvDbAlignment.h"
#include "RvDbAlignmentLabel.h"
#include "RvDbStyleEntity.h"
#include "RvGeFillet.h"
#include "RvGeSpiral.h"
#include "RvStFeatureData.h"
#include "RvStValue.h"
#include "dbapserv.h"
#include "dbmain.h"
#include "gearc2d.h"
#include "geline2d.h"
#include "plan/RvRsAlignmentPlan.h"
#include "plan/RvRsPlanEntityBreak.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"
#include "plan/RvRsPlanEntityTangent.h"
#include "rvgeGeometry.h"
#include "rvstDrawingSettings.h"
#include "rvstValueFactory.h"

namespace rvaglabelvalues {
// Marks a figure that has not been found. It is compared with ==, so it must be passed on
// unchanged: arithmetic on it could turn it into an ordinary number that would then be published.
constexpr double kNV = RvDbAlignmentLabel::kNoValue;

// One published field: its name, or the part after a block prefix, and the kind code that
// rvstDefaultValue takes to build the default value. The tables below only declare names; answers
// are found by comparing the same strings in the value functions, so a name has to change in both
// places.
struct FieldDecl {
  const ACHAR* name;
  int kind;
};

// ---- field lists ----
const FieldDecl kPointFields[] = {{u"Название точки", 1}, {u"Описание точки", 1}};
// Shared by PI, station-offset and point-on labels. commonValue answers both from the drawn
// alignment, even when a PI label takes its PI from another one.
const FieldDecl kAlignmentFields[] = {{u"Название трассы", 1}, {u"Описание трассы", 1}};
// Answered by placeValue: the two coordinates come from placePoint, the two directions from the
// drawn alignment at placeStation.
const FieldDecl kPlaceFields[] = {
    {u"Координата - Восток", 4}, {u"Координата - Север", 4}, {u"Направление", 7}, {u"Перпендикуляр", 7}};
// profileValue rebuilds the six numbered names from the digit "1" or "2" and compares the two
// differences as whole strings.
const FieldDecl kProfileFields[] = {{u"Название Профиля 1", 1},
                                    {u"Отметка Профиля 1", 5},
                                    {u"Уклон Профиля 1", 10},
                                    {u"Название Профиля 2", 1},
                                    {u"Отметка Профиля 2", 5},
                                    {u"Уклон Профиля 2", 10},
                                    {u"Разность отметок Профиль 1 - Профиль 2", 5},
                                    {u"Разность отметок Профиль 2 - Профиль 1", 5}};
// segmentValue cuts the name after "Сегмент Профиля 1 - " or "Сегмент Профиля 2 - " and compares
// the rest, so both profiles need the same three endings.
const FieldDecl kSegmentFields[] = {{u"Сегмент Профиля 1 - Длина", 3},
                                    {u"Сегмент Профиля 1 - Уклон для тангенса", 10},
                                    {u"Сегмент Профиля 1 - Радиус для кривой", 3},
                                    {u"Сегмент Профиля 2 - Длина", 3},
                                    {u"Сегмент Профиля 2 - Уклон для тангенса", 10},
                                    {u"Сегмент Профиля 2 - Радиус для кривой", 3}};
// Declared only for point-on labels. Apart from the first, the names share the start "Другая
// трасса - ", by which otherValue recognises them before it looks whether another alignment is
// there.
const FieldDecl kOtherFields[] = {{u"Значение междупутья", 3},
                                  {u"Другая трасса - Название", 1},
                                  {u"Другая трасса - Координата - Восток", 4},
                                  {u"Другая трасса - Координата - Север", 4},
                                  {u"Другая трасса - Направление", 7},
                                  {u"Другая трасса - Перпендикуляр", 7}};
// piLabelValue itself answers the incoming tangent, the outgoing tangent and the shift; the rest
// of these names are left to piValue.
const FieldDecl kPIFields[] = {{u"ВУ - Номер", 0},
                               {u"ВУ - Пикет", 11},
                               {u"ВУ - Восток", 4},
                               {u"ВУ - Север", 4},
                               {u"ВУ - Входное направление", 7},
                               {u"ВУ - Выходное направление", 7},
                               {u"ВУ - Угол поворота", 6},
                               {u"ВУ - Сторона поворота", 1},
                               {u"ВУ - Описание", 1},
                               {u"ВУ - Радиус", 3},
                               {u"ВУ - Длина", 3},
                               {u"ВУ - Кривизна", 2},
                               {u"ВУ - Входной тангенс", 3},
                               {u"ВУ - Выходной тангенс", 3},
                               {u"ВУ - Длина хорды", 3},
                               {u"ВУ - Домер", 3},
                               {u"ВУ - Биссектриса", 3},
                               {u"ВУ - Величина сдвижки", 3}};
// Serves two kinds of label: the names stand alone for a spiral label and behind "Клотоида 1 - "
// or "Клотоида 2 - " for the spirals of a PI label. layout_FeatureGetValueSpiral compares the bare
// names, including the spelling "Начала" in two of them.
const FieldDecl kSpiralBlockFields[] = {
    {u"Длина", 3},           {u"Угол поворота", 6},     {u"Смещение", 3},
    {u"Начало - Пикет", 11}, {u"Начало - Восток", 4},   {u"Начало - Север", 4},
    {u"Начала - Радиус", 3}, {u"Начала - Кривизна", 2}, {u"Начало - Направление", 7},
    {u"Конец - Пикет", 11},  {u"Конец - Восток", 4},    {u"Конец - Север", 4},
    {u"Конец - Радиус", 3},  {u"Конец - Кривизна", 2},  {u"Конец - Направление", 7},
    {u"ВУ - Пикет", 11},     {u"ВУ - Восток", 4},       {u"ВУ - Север", 4}};
// The curve part of a PI label, declared behind "Кривая - ". Some names differ from those in the
// curve label's own list; curveFieldOfBlock converts them before the value is looked up.
const FieldDecl kCurveBlockFields[] = {{u"Радиус", 3},
                                       {u"Длина", 3},
                                       {u"Угол поворота", 6},
                                       {u"Кривизна", 2},
                                       {u"Тангенс", 3},
                                       {u"Длина хорды", 3},
                                       {u"Домер", 3},
                                       {u"Биссектриса", 3},
                                       {u"ВУ - Пикет", 11},
                                       {u"ВУ - Восток", 4},
                                       {u"ВУ - Север", 4},
                                       {u"Центр - Восток", 4},
                                       {u"Центр - Север", 4},
                                       {u"Начало - Пикет", 11},
                                       {u"Начало - Восток", 4},
                                       {u"Начало - Север", 4},
                                       {u"Начало - Направление", 7},
                                       {u"Конец - Пикет", 11},
                                       {u"Конец - Восток", 4},
                                       {u"Конец - Север", 4},
                                       {u"Конец - Направление", 7}};
// piLabelValue takes these two names by position: entry 0 joins the radii with a comma and a
// space, entry 1 puts each radius on its own line. Swapping the entries would swap the two
// layouts.
const FieldDecl kRadiiFields[] = {{u"ВУ - Радиусы многорадиусной кривой - Гор.", 3},
                                  {u"ВУ - Радиусы многорадиусной кривой - Верт.", 3}};
// A tangent has one azimuth over its whole length, so there is a single direction field and none
// for the start or the end.
const FieldDecl kTangentFields[] = {{u"Номер прямой", 1},    {u"Длина", 3},           {u"Направление", 7},
                                    {u"Начало - Пикет", 11}, {u"Начало - Восток", 4}, {u"Начало - Север", 4},
                                    {u"Конец - Пикет", 11},  {u"Конец - Восток", 4},  {u"Конец - Север", 4}};
// Two groups of intersection fields stand side by side here. "ВУ кривой - " is the intersection
// that the curve element itself reports; "ВУ - " is the alignment PI whose element range contains
// the curve, looked up by prepareElement.
const FieldDecl kCurveFields[] = {{u"Номер кривой", 1},
                                  {u"Радиус", 3},
                                  {u"Длина", 3},
                                  {u"Угол кривой", 6},
                                  {u"Кривизна", 2},
                                  {u"Тангенс", 3},
                                  {u"Длина хорды", 3},
                                  {u"Домер", 3},
                                  {u"Биссектриса", 3},
                                  {u"ВУ кривой - Пикет", 11},
                                  {u"ВУ кривой - Восток", 4},
                                  {u"ВУ кривой - Север", 4},
                                  {u"ВУ - Номер", 0},
                                  {u"ВУ - Пикет", 11},
                                  {u"ВУ - Восток", 4},
                                  {u"ВУ - Север", 4},
                                  {u"ВУ - Входное направление", 7},
                                  {u"ВУ - Выходное направление", 7},
                                  {u"ВУ - Угол поворота", 6},
                                  {u"ВУ - Сторона поворота", 1},
                                  {u"ВУ - Описание", 1},
                                  {u"ВУ - Радиус", 3},
                                  {u"ВУ - Длина", 3},
                                  {u"ВУ - Кривизна", 2},
                                  {u"ВУ - Тангенс", 3},
                                  {u"ВУ - Длина хорды", 3},
                                  {u"ВУ - Домер", 3},
                                  {u"ВУ - Биссектриса", 3},
                                  {u"Центр - Восток", 4},
                                  {u"Центр - Север", 4},
                                  {u"Начало - Пикет", 11},
                                  {u"Начало - Восток", 4},
                                  {u"Начало - Север", 4},
                                  {u"Начало - Направление", 7},
                                  {u"Конец - Пикет", 11},
                                  {u"Конец - Восток", 4},
                                  {u"Конец - Север", 4},
                                  {u"Конец - Направление", 7}};
// Kept apart from the block list because a PI label repeats that list for two spirals but declares
// no spiral number.
const FieldDecl kSpiralNumberField[] = {{u"Номер клотоиды", 1}};
const FieldDecl kBreakFields[] = {{u"Номер излома", 1},
                                  {u"Пикет", 11},
                                  {u"Восток", 4},
                                  {u"Север", 4},
                                  {u"Угол поворота", 6},
                                  {u"Начальное направление", 7},
                                  {u"Конечное направление", 7}};
// The prefixes end in " - " because they are glued straight to the field name, and piLabelValue
// cuts them off again by length: "Клотоида 1 - Длина" is declared, "Длина" is looked up. Prefix 1
// belongs to piSpiral1 and prefix 2 to piSpiral2.
const ACHAR* const kSpiralInPrefix = u"Клотоида 1 - ";
const ACHAR* const kSpiralOutPrefix = u"Клотоида 2 - ";
const ACHAR* const kCurvePrefix = u"Кривая - ";

// The table is taken by reference so that its length N is known at compile time; a table can grow
// without a count to update. The fields are appended in table order.
template <size_t N>
void declare(RvStFeatureData& data, const FieldDecl (&fields)[N], const CString& prefix = CString()) {
  for (const FieldDecl& field : fields) {
    const CString name = prefix + field.name;
    data.valueAppend(rvstDefaultValue(field.kind, name.GetString()), 1, 0, 0);
  }
}

// Clears the feature data and installs the single label's callbacks, bound to the draw context.
void beginDeclaration(RvStFeatureData& data, const Data* context) {
  // Clearing comes first, then the callbacks are set. They receive the raw context pointer, so the
  // context has to live as long as the feature data may call them. A null context is allowed: the
  // location, value and direction callbacks then answer 0.
  data.clearData();
  data.setFeatureGetLocationFunc({&RvDbAlignmentLabel::layout_FeatureGetLocation, context});
  data.setFeatureGetValueFunc({&RvDbAlignmentLabel::layout_FeatureGetValue, context});
  data.setFeatureGetDataObjectInfoFunc({&RvDbAlignmentLabel::layout_FeatureGetDataObjectInfo, context});
  data.setFeatureGetDirectionFunc({&RvDbAlignmentLabel::layout_FeatureGetDirection, context});
}

// The expressions come from the working database, which need not be the one that holds the
// alignment. One call attaches the storage of one kind; without a database or a storage the
// declared fields stay as they are.
void attachExpressions(RvStFeatureData& data, RvAg::StyleType kind) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return;
  const AcDbObjectId storage = RvAgStyleManager().styleExpressionStorage(kind, db);
  if (!storage.isNull()) data.expressionStorageAttach(storage);
}

// ---- value helpers ----
bool isNoPoint(const AcGePoint2d& p) { return p.x == kNV && p.y == kNV; }

// The value functions answer 1 when the name is settled, 0 when the field is known but has nothing
// to show, and the helpers among them -1 when the name is not theirs. Here the no-value number
// gives 0 and leaves the value as it was; callers switch the check off where the number is
// published as it is.
int putNumber(COleVariant& value, double number, bool noValueCheck = true) {
  if (noValueCheck && number == kNV) return 0;
  value = COleVariant(number);
  return 1;
}

int putText(COleVariant& value, const CString& text) {
  value = COleVariant(text);
  return 1;
}

// The cast selects the long constructor of COleVariant; a plain int would fit several of its
// constructors equally well.
int putInteger(COleVariant& value, Adesk::Int32 number) {
  value = COleVariant(LONG(number));
  return 1;
}

// A station is published as text written for the given alignment, not as a number, so without an
// alignment there is nothing to show. The const_casts only fit the parameter types of
// rvdbStationToString.
int putStation(COleVariant& value, double station, const RvDbAlignment* alignment, const RvStValue* format) {
  if (station == kNV || alignment == nullptr) return 0;
  value = COleVariant(
      rvdbStationToString(station, const_cast<RvDbAlignment*>(alignment), false, const_cast<RvStValue*>(format)));
  return 1;
}

// atan2 gives the angle in radians counterclockwise from east, so (1, 0) enters the conversion as
// 0 and (0, 1), due north, as pi/2. This path serves directions taken from an alignment; plan
// elements report their azimuths themselves.
double azimuthOf(const AcGeVector2d& direction) {
  return rvgeDirectionToAzimuth(std::atan2(direction.y, direction.x), false, M_PI / 2.0, true);
}

// coordinateTranslate works on a whole point, so both coordinates are needed even to publish one
// of them.
double translatedX(const AcGePoint2d& p) { return RvStFeatureData::coordinateTranslate(p).x; }
double translatedY(const AcGePoint2d& p) { return RvStFeatureData::coordinateTranslate(p).y; }

// Alignment 3 and element 7 give "3_7"; without an alignment the first part is 0, as in "0_7".
CString elementNumberText(const RvDbAlignment* alignment, int number) {
  CString text;
  text.Format(u"%d_%d", alignment != nullptr ? alignment->number() : 0, number);
  return text;
}

// The element is dereferenced without a test here; the callers check it for null first.
CString elementNumberText(const RvDbAlignment* alignment, const RvRsPlanEntity* element) {
  return elementNumberText(alignment, element->number());
}

// The station of a point on the alignment's plan.
double planStation(const RvDbAlignment* alignment, const AcGePoint2d& point) {
  // The x of the plan's station-offset answer is the station. A no-value point is stopped
  // beforehand, since projecting it could give an ordinary looking station.
  if (alignment == nullptr || isNoPoint(point)) return kNV;
  return alignment->plan().stationOffset(point).x;
}

// ---- PI preparation ----
double azimuthBetween(const AcGePoint2d& from, const AcGePoint2d& to) {
  // Coincident points have no direction, so no tangent is built for them and the azimuth is 0.
  // Otherwise a temporary tangent element computes it, which keeps PI azimuths on the same rule as
  // those of the plan's tangents.
  if (from.isEqualTo(to)) return 0.0;
  return RvRsPlanEntityTangent(from, to).azimuth();
}

// Recognises the elements from first to last, both included, as one of five patterns: curve;
// spiral and spiral; curve and spiral; spiral and curve; spiral, curve and spiral. For first 4 and
// last 6 the size is 3 and elements 4, 5 and 6 are looked at. A different pattern leaves the
// radius and the element pointers untouched, which takePIRecord reads as "no radius".
void takeCurveGroup(Data& data, const RvRsAlignmentPlan& plan, int first, int last) {
  const int size = last - first + 1;
  auto at = [&](int i) { return plan.at(first + i); };
  // The lambda passes its index on unchecked, so this test has to come before its first use.
  if (first < 0 || last >= plan.count() || size < 1 || size > 3) return;
  if (size == 1) {
    if (const RvRsPlanEntityCurve* curve = at(0)->asCurve()) {
      // The pointers stored in this function lead to elements of the source alignment's plan. They
      // must not be used once that alignment is closed; closeOpened resets them together with it.
      data.piRadius = curve->radius();
      data.piCurve = curve;
    }
    return;
  }
  if (size == 2) {
    const RvRsPlanEntity* a = at(0);
    const RvRsPlanEntity* b = at(1);
    if (a->asSpiral() != nullptr && b->asSpiral() != nullptr) {
      // No arc lies between the two spirals, so the radius is taken where the first one ends.
      data.piRadius = a->asSpiral()->endRadius();
      data.piSpiral1 = a->asSpiral();
      data.piSpiral2 = b->asSpiral();
    } else if (a->asCurve() != nullptr && b->asSpiral() != nullptr) {
      data.piRadius = a->asCurve()->radius();
      data.piCurve = a->asCurve();
      data.piSpiral2 = b->asSpiral();
    } else if (a->asSpiral() != nullptr && b->asCurve() != nullptr) {
      data.piRadius = b->asCurve()->radius();
      data.piSpiral1 = a->asSpiral();
      data.piCurve = b->asCurve();
    }
    return;
  }
  if (at(0)->asSpiral() != nullptr && at(1)->asCurve() != nullptr && at(2)->asSpiral() != nullptr) {
    data.piRadius = at(1)->asCurve()->radius();
    data.piSpiral1 = at(0)->asSpiral();
    data.piCurve = at(1)->asCurve();
    data.piSpiral2 = at(2)->asSpiral();
  }
}

// The shift: from the arc of the PI's radius fitted between the two tangents to the middle of the
// curve (or the end of the first spiral).
void takeShift(Data& data, const AcGePoint2d& start, const AcGePoint2d& pi, const AcGePoint2d& end) {
  // Set before the first early return, so the curvature is there even when no shift can be found:
  // a radius of 500 gives 0.002. It keeps the sign of the radius, while the fitted arc takes the
  // absolute value.
  data.piCurvature = 1.0 / data.piRadius;
  AcGeCircArc2d arc;
  if (RvGeFillet::math_fillet_TT_arc_radius(start, pi, end, std::fabs(data.piRadius), arc) == 0) return;
  AcGePoint2d probe;
  if (data.piCurve != nullptr) {
    AcGePoint2dArray samples;
    data.piCurve->curve().getSamplePoints(3, samples);
    if (samples.length() < 3) return;
    // Three samples of an arc are its start, its middle and its end; index 1 is the middle.
    probe = samples[1];
  } else if (data.piSpiral1 != nullptr) {
    probe = data.piSpiral1->endPoint(0);
  } else {
    return;
  }
  // With a fitted radius of 500 and a probe 501.2 away from the arc's center the shift is 1.2. The
  // absolute value makes it the same on either side of the fitted arc.
  data.piShift = std::fabs(probe.distanceTo(arc.center()) - arc.radius());
}

double bisectorDistance(const RvRsAlignmentPlan& plan, int first, int last, const AcGePoint2d& start,
                        const AcGePoint2d& pi, const AcGePoint2d& end) {
  AcGeVector2d along = (start - pi);
  AcGeVector2d ahead = (end - pi);
  // A start or end that falls on the PI gives no direction to normalise.
  if (along.length() == 0.0 || ahead.length() == 0.0) return kNV;
  // Unit vectors are added so that the sum halves the angle whatever the tangent lengths are: (-1,
  // 0) and (0, 1) give (-1, 1). When start and end lie in opposite directions from the PI, the sum
  // vanishes and there is no bisector to follow.
  const AcGeVector2d bisector = along.normal() + ahead.normal();
  if (bisector.length() == 0.0) return kNV;
  const AcGeLine2d line(pi, bisector);
  // Elements are tried in plan order and the first one met decides, even if a later one lies
  // nearer. Tangents are passed over, and a negative first index ends the loop at once. The line
  // is unbounded, so it runs to both sides of the PI.
  for (int i = first; i >= 0 && i <= last && i < plan.count(); ++i) {
    const RvRsPlanEntity* element = plan.at(i);
    AcGePoint2d hit;
    bool found = false;
    if (const RvRsPlanEntityCurve* curve = element->asCurve()) {
      int count = 0;
      AcGePoint2d second;
      found = curve->curve().intersectWith(line, count, hit, second) && count > 0;
    } else if (const RvRsPlanEntitySpiral* spiral = element->asSpiral()) {
      AcArray<AcGePoint2d> points;
      found = spiral->spiral().intersectWith(line, points) && points.length() > 0;
      if (found) hit = points[0];
    }
    if (found) return pi.distanceTo(hit);
  }
  return kNV;
}

// The PI record's values: place, azimuths, angle, description, curve group and its measures.
void takePIRecord(Data& data, const RvRsAlignmentPlan::PIInfo& record, int index, bool full) {
  // With full set, as for a PI label, the shift, both tangents and the list of radii are filled
  // too; without it, as for a curve label, the record yields what piValue publishes. The source
  // alignment must be set beforehand, because it supplies the plan, the PI number and the
  // descriptions.
  const RvDbAlignment* source = data.sourceAlignment;
  const RvRsAlignmentPlan& plan = source->plan();
  const AcGePoint2d pi = record.piPoint;
  const AcGePoint2d start = record.fromPoint;
  const AcGePoint2d end = record.toPoint;
  data.piNumber = source->numberPI(index);
  data.piPoint = pi;
  data.piStation = record.piStation;
  data.piAzimuthIn = azimuthBetween(start, pi);
  data.piAzimuthOut = azimuthBetween(pi, end);
  // angleTo gives an unsigned angle from 0 to pi, so the side of the turn is kept separately in
  // piTurnLeft. A path from (0, 0) over (100, 0) to (100, 100) compares (100, 0) with (0, 100) and
  // gives pi/2.
  data.piAngle = (pi - start).angleTo(end - pi);
  // A drawing without descriptions for the PI has none to show.
  const AcArray<CString>& descriptions = source->descriptionPI();
  // Descriptions are read one entry further on than the records: record 0 takes entry 1, and a
  // list of 3 entries serves records 0 and 1.
  if (index + 1 < descriptions.length()) data.piDescription = source->descriptionPI(index + 1);
  data.piTurnLeft = record.leftTurn;
  takeCurveGroup(data, plan, record.firstIndex, record.lastIndex);
  // takeCurveGroup reports its success only through piRadius, so this test needs a context that
  // was reset before the record was taken; a radius left from another PI would pass as this one's.
  const bool hasRadius = data.piRadius != kNV;
  if (hasRadius && full) takeShift(data, start, pi, end);
  if (hasRadius && !full) data.piCurvature = 1.0 / data.piRadius;
  // A curve label whose group was not recognised stops here with its number, place, azimuths,
  // angle and description. A PI label goes on, because the measures below do not need a radius.
  if (!full && !hasRadius) return;
  double length = 0.0;
  // Each element of the group counts, spirals included: lengths of 60, 120 and 60 add up to 240.
  for (int i = record.firstIndex; i >= 0 && i <= record.lastIndex && i < plan.count(); ++i)
    length += plan.at(i)->length(1);
  data.piLength = length;
  data.piTangent = start.distanceTo(pi);
  data.piChord = start.distanceTo(end);
  // Twice the incoming tangent less the length along the elements: a tangent of 52 and a length of
  // 100 give |104 - 100| = 4.
  data.piDomer = std::fabs(2.0 * data.piTangent - std::fabs(data.piLength));
  // May come back as the no-value number, in which case piValue shows no bisector.
  data.piBisector = bisectorDistance(plan, record.firstIndex, record.lastIndex, start, pi, end);
  if (!full) return;
  data.piTangentIn = data.piTangent;
  data.piTangentOut = pi.distanceTo(end);
  // Only a group of this type lists its radii, in plan order. For other types the list gets no
  // entries, and the two radii fields then publish an empty text.
  if (record.piType != RvSt::kPIOtherGroup) return;
  for (int i = record.firstIndex; i >= 0 && i <= record.lastIndex && i < plan.count(); ++i) {
    if (const RvRsPlanEntityCurve* curve = plan.at(i)->asCurve()) data.piRadii.append(curve->radius());
  }
}

// The profile comes back open for read, and closing it is left to the caller. A null id and a
// failed open both give null, which the profile fields treat as having nothing to show.
RvDbStyleEntity* openProfile(const AcDbObjectId& id) {
  if (id.isNull()) return nullptr;
  RvDbStyleEntity* profile = nullptr;
  if (acdbOpenObject(profile, id, AcDb::kForRead) != Acad::eOk) return nullptr;
  return profile;
}

// The two flags record what closeOpened has to close. When both ids name the same profile it is
// opened for read twice and must be closed twice, which the two flags provide for.
void openProfiles(Data& data, const AcDbObjectId& first, const AcDbObjectId& second) {
  data.openProfile1 = openProfile(first);
  data.profile1Opened = data.openProfile1 != nullptr;
  data.openProfile2 = openProfile(second);
  data.profile2Opened = data.openProfile2 != nullptr;
}

// Opens the other alignment for read; the drawn one when it is that.
void openSource(Data& data, const AcDbObjectId& id, bool fallBackToDrawn) {
  // These start values are the result for a null id and for a failed open. PI labels pass true and
  // so fall back to the drawn alignment; point-on labels pass false and then have no other
  // alignment.
  data.sourceOpened = 0;
  data.sourceAlignment = fallBackToDrawn ? data.drawnAlignment : nullptr;
  if (id.isNull()) return;
  // The caller already holds the drawn alignment open. Reusing its pointer with sourceOpened at 0
  // keeps closeOpened from closing it under the caller.
  if (data.drawnAlignment != nullptr && id == data.drawnAlignment->objectId()) {
    data.sourceAlignment = data.drawnAlignment;
    return;
  }
  RvDbAlignment* other = nullptr;
  if (acdbOpenObject(other, id, AcDb::kForRead) != Acad::eOk) return;
  data.sourceAlignment = other;
  data.sourceOpened = 1;
}

// ---- profile values ----
struct ProfileSample {
  bool ok = false;
  // In a sample at a station a is the elevation and b the grade; in a segment sample a is the
  // length, b the grade of a tangent and c the radius of a curve. A figure that the lookup does
  // not write keeps the no-value number.
  double a = kNV;
  double b = kNV;
  double c = kNV;
};

// The lookup goes through a function pointer on the application object. Object and pointer may
// each be null; ok then stays false and the field shows nothing instead of failing.
ProfileSample profileData(RvDbStyleEntity* profile, double station) {
  ProfileSample sample;
  RvAgObjectsApp* app = rvagObjectsApp();
  if (profile == nullptr || app == nullptr || app->profileDataAtStationFunc == nullptr || station == kNV) return sample;
  sample.ok = app->profileDataAtStationFunc(profile, station, &sample.a, &sample.b);
  return sample;
}

// Runs under the same conditions as profileData but asks for the segment around the station. If
// the lookup writes no radius, c stays at the no-value number and the radius field alone remains
// empty.
ProfileSample profileSegment(RvDbStyleEntity* profile, double station) {
  ProfileSample sample;
  RvAgObjectsApp* app = rvagObjectsApp();
  if (profile == nullptr || app == nullptr || app->profileSegmentAtStationFunc == nullptr || station == kNV) {
    return sample;
  }
  sample.ok = app->profileSegmentAtStationFunc(profile, station, &sample.a, &sample.b, &sample.c);
  return sample;
}

// There are two ways to have nothing to show: the lookup failed as a whole, or it succeeded but
// left this one figure unset. Both give 0.
int putSample(COleVariant& value, const ProfileSample& sample, double number) {
  if (!sample.ok) return 0;
  return putNumber(value, number);
}

// The profile fields; -1 when the name is none of them.
int profileValue(const Data& data, const CString& name, double station, COleVariant& value) {
  RvDbStyleEntity* profiles[2] = {data.openProfile1, data.openProfile2};
  for (int i = 0; i < 2; ++i) {
    const CString n = i == 0 ? CString(u"1") : CString(u"2");
    RvDbStyleEntity* profile = profiles[i];
    if (name == CString(u"Название Профиля ") + n) return profile != nullptr ? putText(value, profile->name()) : 0;
    if (name == CString(u"Отметка Профиля ") + n) {
      const ProfileSample s = profileData(profile, station);
      return putSample(value, s, s.a);
    }
    if (name == CString(u"Уклон Профиля ") + n) {
      const ProfileSample s = profileData(profile, station);
      return putSample(value, s, s.b);
    }
  }
  const bool oneMinusTwo = name == u"Разность отметок Профиль 1 - Профиль 2";
  // All profile names have been compared by now, so -1 lets the caller go on with its own fields.
  if (!oneMinusTwo && name != u"Разность отметок Профиль 2 - Профиль 1") return -1;
  const ProfileSample s1 = profileData(data.openProfile1, station);
  const ProfileSample s2 = profileData(data.openProfile2, station);
  // One missing elevation is enough to leave the difference out; the answer is 0 and not -1,
  // because the name is known.
  if (!s1.ok || !s2.ok || s1.a == kNV || s2.a == kNV) return 0;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  // Each elevation is rounded before the subtraction, so the difference agrees with the two
  // rounded elevations. With two decimals, 101.236 and 100.114 become 101.24 and 100.11 and give
  // 1.13, whereas the unrounded difference would show as 1.12.
  const double e1 = rvstRoundProfileElevation(s1.a, db);
  const double e2 = rvstRoundProfileElevation(s2.a, db);
  return putNumber(value, oneMinusTwo ? e1 - e2 : e2 - e1);
}

int segmentValue(const Data& data, const CString& name, COleVariant& value) {
  RvDbStyleEntity* profiles[2] = {data.openProfile1, data.openProfile2};
  for (int i = 0; i < 2; ++i) {
    const CString prefix = CString(u"Сегмент Профиля ") + (i == 0 ? u"1" : u"2") + u" - ";
    // Find gives the position of the match, so 0 means that the name begins with the prefix.
    // "Сегмент Профиля 2 - Длина" is skipped for i = 0 and leaves "Длина" to compare for i = 1.
    if (name.Find(prefix) != 0) continue;
    const CString rest = name.Mid(prefix.GetLength());
    const ProfileSample s = profileSegment(profiles[i], data.placeStation);
    if (rest == u"Длина") return putSample(value, s, s.a);
    if (rest == u"Уклон для тангенса") return putSample(value, s, s.b);
    if (rest == u"Радиус для кривой") return putSample(value, s, s.c);
  }
  return -1;
}

// Direction of an alignment at a station turned to the left.
AcGeVector2d leftOf(const AcGeVector2d& v) { return AcGeVector2d(-v.y, v.x); }

// The perpendicular is the direction turned by 90 degrees counterclockwise, as leftOf turns (1, 0)
// into (0, 1). Without an alignment or a known station the field shows nothing.
int directionValue(COleVariant& value, const RvDbAlignment* alignment, double station, bool perpendicular) {
  if (alignment == nullptr || station == kNV) return 0;
  const AcGeVector2d along = alignment->direction(station);
  return putNumber(value, azimuthOf(perpendicular ? leftOf(along) : along), false);
}

// ---- values of station-offset, point-on and PI labels ----
int commonValue(const Data& data, RvAg::StyleType kind, const PointTexts& texts, const CString& name,
                COleVariant& value, const RvStValue* format) {
  // The drawn alignment is used without a test here; layout_FeatureGetValue has already answered 0
  // when there is none.
  const RvDbAlignment* drawn = data.drawnAlignment;
  if (name == u"Название точки") return putText(value, texts.name);
  if (name == u"Описание точки") return putText(value, texts.description);
  if (name == u"Название трассы") return putText(value, drawn->name());
  if (name == u"Описание трассы") return putText(value, drawn->description());
  const bool placed = kind != RvAg::kStyleLabelPI;
  if (name == u"Значение пикета") {
    if (placed && data.placeStation == kNV) return 0;
    return putStation(value, data.placeStation, drawn, format);
  }
  if (name == u"Значение смещения") return putNumber(value, data.placeOffset, placed);
  // A PI label reads its profiles at the PI's station on the source alignment, the other two kinds
  // at their own station on the drawn one. This is also the last group asked, so its -1 becomes
  // the answer for a name that is not common.
  const double profileStation = placed ? data.placeStation : data.piStation;
  return profileValue(data, name, profileStation, value);
}

int placeValue(const Data& data, const CString& name, COleVariant& value) {
  if (name == u"Координата - Восток") return putNumber(value, translatedX(data.placePoint), false);
  if (name == u"Координата - Север") return putNumber(value, translatedY(data.placePoint), false);
  if (name == u"Направление") return directionValue(value, data.drawnAlignment, data.placeStation, false);
  if (name == u"Перпендикуляр") return directionValue(value, data.drawnAlignment, data.placeStation, true);
  // The -1 of this last group tells placedLabelValue that the name is not a place field either.
  return segmentValue(data, name, value);
}

int otherValue(const Data& data, const CString& name, COleVariant& value) {
  const RvDbAlignment* other = data.sourceAlignment;
  // Names are sorted out before the alignment is tested: a missing other alignment gives 0 for its
  // own fields, while a foreign name still has to give -1.
  const bool known = name == u"Значение междупутья" || name.Find(u"Другая трасса - ") == 0;
  if (!known) return -1;
  if (other == nullptr) return 0;
  if (name == u"Значение междупутья") {
    if (isNoPoint(data.otherPoint) || isNoPoint(data.placePoint)) return 0;
    // The distance from the labelled point to its counterpart on the other alignment: (0, 0) and
    // (0, 5.3) give 5.3.
    return putNumber(value, data.placePoint.distanceTo(data.otherPoint), false);
  }
  if (name == u"Другая трасса - Название") return putText(value, other->name());
  if (name == u"Другая трасса - Координата - Восток") return putNumber(value, translatedX(data.otherPoint), false);
  if (name == u"Другая трасса - Координата - Север") return putNumber(value, translatedY(data.otherPoint), false);
  if (name == u"Другая трасса - Направление") return directionValue(value, other, data.otherStation, false);
  if (name == u"Другая трасса - Перпендикуляр") return directionValue(value, other, data.otherStation, true);
  // Reached by a name with the right start but an unknown ending; the value is left as it was.
  return 1;
}

// The PI fields shared by PI and curve labels; -1 when the name is none of them.
int piValue(const Data& data, const RvDbAlignment* stationsOf, const CString& name, COleVariant& value,
            const RvStValue* format) {
  // stationsOf is the alignment whose stationing writes the PI's station: the source for a PI
  // label, the curve's own for a curve label. Figures that depend on the curve group go through
  // the no-value check, so a PI without a radius shows none; place, angle and azimuths are
  // published as they are.
  if (name == u"ВУ - Номер") return putInteger(value, data.piNumber);
  if (name == u"ВУ - Пикет") return putStation(value, data.piStation, stationsOf, format);
  if (name == u"ВУ - Восток") return putNumber(value, translatedX(data.piPoint), false);
  if (name == u"ВУ - Север") return putNumber(value, translatedY(data.piPoint), false);
  if (name == u"ВУ - Входное направление") return putNumber(value, data.piAzimuthIn, false);
  if (name == u"ВУ - Выходное направление") return putNumber(value, data.piAzimuthOut, false);
  if (name == u"ВУ - Угол поворота") return putNumber(value, data.piAngle, false);
  if (name == u"ВУ - Сторона поворота") return putText(value, data.piTurnLeft != 0 ? u"Влево" : u"Вправо");
  if (name == u"ВУ - Описание") return putText(value, data.piDescription);
  if (name == u"ВУ - Радиус") return putNumber(value, data.piRadius);
  if (name == u"ВУ - Длина") return putNumber(value, data.piLength);
  if (name == u"ВУ - Кривизна") return putNumber(value, data.piCurvature);
  if (name == u"ВУ - Тангенс") return putNumber(value, data.piTangent);
  if (name == u"ВУ - Длина хорды") return putNumber(value, data.piChord);
  if (name == u"ВУ - Домер") return putNumber(value, data.piDomer);
  if (name == u"ВУ - Биссектриса") return putNumber(value, data.piBisector);
  return -1;
}

CString radiiText(const Data& data, const RvStValue* format, const CString& separator) {
  CString text;
  // The separator goes between the radii only: 300 and 500 become "300, 500", or two lines, if the
  // format writes plain numbers. Without a format each radius adds an empty text, while the
  // separators remain.
  for (int i = 0; i < data.piRadii.length(); ++i) {
    if (i > 0) text += separator;
    text += format != nullptr ? format->valueString(data.piRadii[i]) : CString();
  }
  return text;
}

// Tells the fields of a block from names that merely begin with its prefix, so that an unknown
// ending is not handed on to the element functions.
template <size_t N>
bool isBlockField(const FieldDecl (&fields)[N], const CString& rest) {
  for (const FieldDecl& field : fields) {
    if (rest == field.name) return true;
  }
  return false;
}

// The name a curve block field has among the curve label's fields.
CString curveFieldOfBlock(const CString& rest) {
  // Among the curve label's names "ВУ - Пикет" means the alignment PI. The block's field is
  // therefore renamed to "ВУ кривой - Пикет", which asks for the curve's own intersection. Mid(5)
  // skips the five characters of "ВУ - ".
  if (rest == u"Угол поворота") return u"Угол кривой";
  if (rest.Find(u"ВУ - ") == 0) return CString(u"ВУ кривой - ") + rest.Mid(5);
  return rest;
}

int piLabelValue(const Data& data, const PointTexts& texts, const CString& name, COleVariant& value,
                 const RvStValue* format) {
  // The groups are asked in turn, and an answer of 0 or more ends the search. A test for more than
  // 0 would let a known field without a value run on through the later groups and come out as 1.
  const int common = commonValue(data, RvAg::kStyleLabelPI, texts, name, value, format);
  if (common >= 0) return common;
  if (name == u"ВУ - Входной тангенс") return putNumber(value, data.piTangentIn);
  if (name == u"ВУ - Выходной тангенс") return putNumber(value, data.piTangentOut);
  if (name == u"ВУ - Величина сдвижки") return putNumber(value, data.piShift);
  if (name == kRadiiFields[0].name) return putText(value, radiiText(data, format, u", "));
  if (name == kRadiiFields[1].name) return putText(value, radiiText(data, format, u"\n"));
  const int pi = piValue(data, data.sourceAlignment, name, value, format);
  if (pi >= 0) return pi;
  const CString spiralIn(kSpiralInPrefix);
  const CString spiralOut(kSpiralOutPrefix);
  const CString curve(kCurvePrefix);
  for (const auto& [prefix, spiral] : {std::pair{spiralIn, data.piSpiral1}, std::pair{spiralOut, data.piSpiral2}}) {
    // A block field of a spiral that the PI does not have gives 0. An ending that is not in the
    // block skips both spirals and ends at the final 1 with the value unset.
    if (name.Find(prefix) != 0 || !isBlockField(kSpiralBlockFields, name.Mid(prefix.GetLength()))) continue;
    if (spiral == nullptr) return 0;
    return RvDbAlignmentLabel::layout_FeatureGetValueSpiral(spiral, data.drawnAlignment, name.Mid(prefix.GetLength()),
                                                            value, format);
  }
  if (name.Find(curve) == 0 && isBlockField(kCurveBlockFields, name.Mid(curve.GetLength()))) {
    if (data.piCurve == nullptr) return 0;
    // The context goes along because this function also serves curve labels, whose PI fields are
    // read from it.
    return RvDbAlignmentLabel::layout_FeatureGetValueCurve(
        data, data.piCurve, data.drawnAlignment, curveFieldOfBlock(name.Mid(curve.GetLength())), value, format);
  }
  return 1;
}

int placedLabelValue(const Data& data, RvAg::StyleType kind, const PointTexts& texts, const CString& name,
                     COleVariant& value, const RvStValue* format) {
  // Common fields come first, then the place with its profile segments, and for point-on labels
  // the other alignment as well. Station-offset labels stop before that last group, since their
  // preparation opens no other alignment.
  const int common = commonValue(data, kind, texts, name, value, format);
  if (common >= 0) return common;
  const int place = placeValue(data, name, value);
  if (place >= 0) return place;
  if (kind != RvAg::kStyleLabelPointOn) return 1;
  const int other = otherValue(data, name, value);
  return other >= 0 ? other : 1;
}

// ---- element values ----
// The values of the plan element base; -1 when the name is none of them.
int elementEndValue(const RvRsPlanEntity* element, const RvDbAlignment* alignment, const CString& name, int full,
                    COleVariant& value, const RvStValue* format) {
  // full is handed on to the station and coordinate accessors of the element: tangents and curves
  // pass 1, spirals pass 0. The two azimuths do not depend on it.
  if (name == u"Начало - Пикет") return putStation(value, element->startStation(full), alignment, format);
  if (name == u"Начало - Восток") return putNumber(value, element->startEasting(full), false);
  if (name == u"Начало - Север") return putNumber(value, element->startNorthing(full), false);
  if (name == u"Конец - Пикет") return putStation(value, element->endStation(full), alignment, format);
  if (name == u"Конец - Восток") return putNumber(value, element->endEasting(full), false);
  if (name == u"Конец - Север") return putNumber(value, element->endNorthing(full), false);
  if (name == u"Начало - Направление") return putNumber(value, element->startAzimuth(0), false);
  if (name == u"Конец - Направление") return putNumber(value, element->endAzimuth(0), false);
  return -1;
}

// "Начало полной прямой - Пикет" and the like as the names without the full-element words.
CString withoutFullWords(const CString& name, const ACHAR* words) {
  CString result = name;
  result.Replace(words, u"");
  return result;
}


// ---- preparation shared by both label sources ----

bool preparePI(Data& data, int index) {
  // openSource has to run first, as it decides which alignment the PI index refers to.
  if (data.sourceAlignment == nullptr) return false;
  AcArray<RvRsAlignmentPlan::PIInfo> records;
  // The position in this list is also the index for the PI's number and description.
  // prepareElement asks for its records with the same arguments; if one call changes, the two
  // kinds of label could number the same PI differently.
  data.sourceAlignment->plan().getTangentIntersectionPoints(records, 1, 0, 0);
  if (index < 0 || index >= records.length()) return false;
  const RvRsAlignmentPlan::PIInfo& record = records[index];
  // The place members describe the PI as seen from the drawn alignment, which may be another one
  // than the source. The PI's station on the source itself goes into piStation.
  data.drawnAlignment->stationOffset(record.piPoint, data.placeStation, data.placeOffset);
  data.placePoint = record.piPoint;
  takePIRecord(data, record, index, true);
  return true;
}

void prepareStationOffset(Data& data, bool fixedXY, const AcGePoint2d& place) {
  // Both branches fill all three place members. With fixedXY the point is given, and station and
  // offset follow from it; otherwise a place of (150, -5) means station 150 and offset -5, and the
  // point is computed.
  const RvRsAlignmentPlan& plan = data.drawnAlignment->plan();
  if (fixedXY) {
    data.placePoint = place;
    plan.stationOffset(data.placePoint, data.placeStation, data.placeOffset);
    return;
  }
  data.placeStation = place.x;
  data.placeOffset = place.y;
  data.placePoint = plan.pointLocation(data.placeStation, data.placeOffset);
}

void preparePointOn(Data& data, double station) {
  data.placeStation = station;
  data.placeOffset = 0.0;
  data.placePoint = data.drawnAlignment->plan().pointLocation(data.placeStation, 0.0);
  // Without another alignment the label is still complete on the drawn one; the fields of the
  // other alignment then answer 0.
  if (data.sourceAlignment == nullptr) return;
  const RvRsAlignmentPlan& otherPlan = data.sourceAlignment->plan();
  // The labelled point is projected onto the other plan to get a station there, and that station
  // at offset 0 gives the point facing it. otherValue publishes the distance between the two
  // points. An unknown point gives an unknown station, and otherPoint is then not computed.
  data.otherStation = isNoPoint(data.placePoint) ? kNV : otherPlan.stationOffset(data.placePoint).x;
  data.otherOffset = 0.0;
  if (data.otherStation != kNV) data.otherPoint = otherPlan.pointLocation(data.otherStation, 0.0);
}

bool prepareElement(Data& data, RvAg::StyleType kind, int elementNumber) {
  const RvRsAlignmentPlan& plan = data.drawnAlignment->plan();
  // The label refers to the element by its number, which need not be its position in the plan.
  data.labelElement = plan.atNumber(elementNumber);
  if (data.labelElement == nullptr) return false;
  if (kind != RvAg::kStyleLabelCurve) return true;
  int elementIndex = -1;
  // PI records give their element ranges by position, so the position is found here by comparing
  // pointers.
  for (int i = 0; i < plan.count(); ++i) {
    if (plan.at(i) == data.labelElement) elementIndex = i;
  }
  AcArray<RvRsAlignmentPlan::PIInfo> records;
  plan.getTangentIntersectionPoints(records, 1, 0, 0);
  for (int i = 0; i < records.length(); ++i) {
    // Both ends of the range belong to the PI: a range of 4 to 6 takes in element 5 as well as 4
    // and 6. The first matching record is used.
    if (elementIndex < records[i].firstIndex || elementIndex > records[i].lastIndex) continue;
    // takePIRecord reads everything from sourceAlignment, so the drawn alignment is lent to it for
    // this call and taken back afterwards. The context of a curve label thus ends up with no
    // source alignment.
    data.sourceAlignment = data.drawnAlignment;
    data.sourceOpened = 0;
    takePIRecord(data, records[i], i, false);
    data.sourceAlignment = nullptr;
    return true;
  }
  // A curve outside all PI ranges is still a valid element and can show its own fields, so the
  // answer stays true.
  return true;
}

void closeOpened(Data& data) {
  // Only what the preparation opened is closed: the drawn alignment belongs to the caller.
  if (data.sourceOpened != 0 && data.sourceAlignment != nullptr && data.sourceAlignment != data.drawnAlignment) {
    data.sourceAlignment->close();
  }
  if (data.profile1Opened && data.openProfile1 != nullptr) data.openProfile1->close();
  if (data.profile2Opened && data.openProfile2 != nullptr) data.openProfile2->close();
  // The reset drops the pointers to the objects just closed and clears the flags, so a second call
  // finds nothing to close.
  data = Data();
}

// ---- declarations shared by both label sources ----

void declareFields(RvStFeatureData& data, RvAg::StyleType kind) {
  // Each name declared for a kind has to be answered by the value functions of that same kind.
  // Kinds without a case declare nothing.
  switch (kind) {
    case RvAg::kStyleLabelPI:
      declare(data, kPointFields);
      // Station and offset are appended singly, because their position among the tables differs
      // between PI and placed labels.
      data.valueAppend(rvstDefaultValue(11, u"Значение пикета"), 1, 0, 0);
      data.valueAppend(rvstDefaultValue(3, u"Значение смещения"), 1, 0, 0);
      declare(data, kAlignmentFields);
      declare(data, kPIFields);
      declare(data, kProfileFields);
      declare(data, kSpiralBlockFields, kSpiralInPrefix);
      declare(data, kCurveBlockFields, kCurvePrefix);
      declare(data, kSpiralBlockFields, kSpiralOutPrefix);
      declare(data, kRadiiFields);
      return;
    case RvAg::kStyleLabelSO:
    case RvAg::kStyleLabelPointOn:
      declare(data, kPointFields);
      declare(data, kAlignmentFields);
      data.valueAppend(rvstDefaultValue(11, u"Значение пикета"), 1, 0, 0);
      // A point-on label sits on the alignment itself, at offset 0, so it declares no offset
      // field.
      if (kind == RvAg::kStyleLabelSO) data.valueAppend(rvstDefaultValue(3, u"Значение смещения"), 1, 0, 0);
      declare(data, kPlaceFields);
      declare(data, kProfileFields);
      declare(data, kSegmentFields);
      if (kind == RvAg::kStyleLabelPointOn) declare(data, kOtherFields);
      return;
    case RvAg::kStyleLabelTangent: declare(data, kTangentFields); return;
    case RvAg::kStyleLabelCurve: declare(data, kCurveFields); return;
    case RvAg::kStyleLabelSpiral:
      declare(data, kSpiralNumberField);
      declare(data, kSpiralBlockFields);
      return;
    case RvAg::kStyleLabelBreak: declare(data, kBreakFields); return;
    default: return;
  }
}

// The codes given here come back to layout_FeatureGetLocation, so a new code also needs a case
// there. The insertion flag goes to the first location alone, which leaves each kind with no more
// than one insertion location.
void declareLocations(RvStFeatureData& data, RvAg::StyleType kind, bool insertion) {
  switch (kind) {
    case RvAg::kStyleLabelPI:
      data.locationAppend(u"Вершина угла", RvAgLabelLocation::kPIPoint, insertion);
      data.locationAppend(u"Точка на трассе", RvAgLabelLocation::kPIOnAlignment, false);
      return;
    case RvAg::kStyleLabelSO: data.locationAppend(u"Точка вставки", RvAgLabelLocation::kInsertion, insertion); return;
    case RvAg::kStyleLabelPointOn:
      data.locationAppend(u"Точка пикета", RvAgLabelLocation::kPointOnStation, insertion);
      data.locationAppend(u"Точка на другой трассе", RvAgLabelLocation::kPointOnOther, false);
      return;
    case RvAg::kStyleLabelTangent:
    case RvAg::kStyleLabelCurve:
    case RvAg::kStyleLabelSpiral:
    case RvAg::kStyleLabelBreak:
      data.locationAppend(u"Точка на элементе", RvAgLabelLocation::kOnElement, insertion);
      return;
    default: return;
  }
}

// ---- values shared by both label sources ----

int placedOrPIValue(const Data& data, RvAg::StyleType kind, const PointTexts& texts, const CString& name,
                    COleVariant& value, const RvStValue* format) {
  if (kind == RvAg::kStyleLabelPI) return piLabelValue(data, texts, name, value, format);
  return placedLabelValue(data, kind, texts, name, value, format);
}

int elementValue(const Data& data, const CString& numberText, const CString& name, COleVariant& value,
                 const RvStValue* format) {
  // The class of the element, not the kind of the label, picks the function. The number field is
  // answered here from the caller's text, before the element functions could form it from the
  // element's own number, so a label set can show its record's number.
  const RvRsPlanEntity* element = data.labelElement;
  if (element == nullptr) return 0;
  if (const RvRsPlanEntityTangent* t = element->asTangent()) {
    if (withoutFullWords(name, u" полной прямой") == u"Номер прямой") return putText(value, numberText);
    return RvDbAlignmentLabel::layout_FeatureGetValueTangent(t, data.drawnAlignment, name, value, format);
  }
  if (const RvRsPlanEntityCurve* c = element->asCurve()) {
    if (withoutFullWords(name, u" полной кривой") == u"Номер кривой") return putText(value, numberText);
    return RvDbAlignmentLabel::layout_FeatureGetValueCurve(data, c, data.drawnAlignment, name, value, format);
  }
  if (const RvRsPlanEntitySpiral* s = element->asSpiral()) {
    if (name == u"Номер клотоиды") return putText(value, numberText);
    return RvDbAlignmentLabel::layout_FeatureGetValueSpiral(s, data.drawnAlignment, name, value, format);
  }
  if (const RvRsPlanEntityBreak* b = element->asBreak()) {
    if (name == u"Номер излома") return putText(value, numberText);
    return RvDbAlignmentLabel::layout_FeatureGetValueBreak(b, data.drawnAlignment, name, value, format);
  }
  return 1;
}

}  // namespace rvaglabelvalues

using namespace rvaglabelvalues;

// ---- preparation and end of a draw ----

void RvDbAlignmentLabel::prepareLabelDraw(LayoutData& data, RvDbAlignment* drawnAlignment) const {
  // The context is overwritten without closing anything. Each prepared draw therefore needs its
  // finishLabelDraw before the next one, or the profiles and the other alignment opened last time
  // would stay open.
  data = LayoutData();
  data.drawnAlignment = drawnAlignment;
  data.currentLabel = this;
  if (drawnAlignment == nullptr) return;
  const auto kind = static_cast<RvAg::StyleType>(mFields.type);
  switch (kind) {
    case RvAg::kStyleLabelPI:
      openProfiles(data, mFields.profile1, mFields.profile2);
      openSource(data, mFields.alignment, true);
      preparePI(data, placement().vertexIndex());
      return;
    case RvAg::kStyleLabelSO: {
      openProfiles(data, mFields.profile1, mFields.profile2);
      // Only a coordinate placement fixes the point. Otherwise station and offset are what the
      // label keeps, and the point is computed anew for each draw from the alignment as it is
      // then.
      const bool fixed = placement().placementType() == RvSt::kPlacementCoordinate;
      const AcGePoint2d place =
          fixed ? placement().coordinate() : AcGePoint2d(placement().station(), placement().offset());
      prepareStationOffset(data, fixed, place);
      return;
    }
    case RvAg::kStyleLabelPointOn:
      openProfiles(data, mFields.profile1, mFields.profile2);
      // Has to come before preparePointOn, which projects the labelled point onto the alignment
      // left in sourceAlignment.
      openSource(data, mFields.alignment, false);
      preparePointOn(data, placement().distance());
      return;
    case RvAg::kStyleLabelTangent:
    case RvAg::kStyleLabelCurve:
    case RvAg::kStyleLabelSpiral:
    case RvAg::kStyleLabelBreak: prepareElement(data, kind, placement().elementIndex()); return;
    default: return;
  }
}

void RvDbAlignmentLabel::finishLabelDraw(LayoutData& context) { closeOpened(context); }

// ---- declarations ----

namespace rvaglabelvalues {
// Clears the feature data, installs the single label's callbacks and declares the kind.
void declareKind(RvStFeatureData& data, RvAg::StyleType kind, const Data* context) {
  // Must be the first step, since it clears the feature data: fields, locations or expressions
  // added before it would be lost.
  beginDeclaration(data, context);
  declareFields(data, kind);
  declareLocations(data, kind, true);
  attachExpressions(data, kind);
}

void declareElement(RvStFeatureData& data, bool append, RvAg::StyleType kind, const Data* context) {
  // Appending adds the fields and expressions of one more element kind to data begun by an earlier
  // call. The callbacks, their context and the location from that call stay in force, so the
  // context passed here is then not used.
  if (!append) {
    declareKind(data, kind, context);
    return;
  }
  declareFields(data, kind);
  attachExpressions(data, kind);
}
}  // namespace rvaglabelvalues

// The declarations of PI, station-offset and point-on labels start afresh each time, so they
// cannot be combined in one feature data the way the element kinds can.
void RvDbAlignmentLabel::connectToLabelStyleDataPI(RvStFeatureData& data, const LayoutData* context) {
  declareKind(data, RvAg::kStyleLabelPI, context);
}

void RvDbAlignmentLabel::connectToLabelStyleDataSO(RvStFeatureData& data, const LayoutData* context) {
  declareKind(data, RvAg::kStyleLabelSO, context);
}

void RvDbAlignmentLabel::connectToLabelStyleDataPointOn(RvStFeatureData& data, const LayoutData* context) {
  declareKind(data, RvAg::kStyleLabelPointOn, context);
}

// Calling this with append false and then the curve version with append true gives one feature
// data with both field lists. With false in both calls only the curve's fields would remain.
void RvDbAlignmentLabel::connectToLabelStyleDataTangent(RvStFeatureData& data, bool append, const LayoutData* context) {
  declareElement(data, append, RvAg::kStyleLabelTangent, context);
}

void RvDbAlignmentLabel::connectToLabelStyleDataCurve(RvStFeatureData& data, bool append, const LayoutData* context) {
  declareElement(data, append, RvAg::kStyleLabelCurve, context);
}

void RvDbAlignmentLabel::connectToLabelStyleDataSpiral(RvStFeatureData& data, bool append, const LayoutData* context) {
  declareElement(data, append, RvAg::kStyleLabelSpiral, context);
}

void RvDbAlignmentLabel::connectToLabelStyleDataBreak(RvStFeatureData& data, bool append, const LayoutData* context) {
  declareElement(data, append, RvAg::kStyleLabelBreak, context);
}

// ---- callbacks ----

int RvDbAlignmentLabel::layout_FeatureGetLocation(const LayoutData* context, unsigned int code, AcGePoint2d& point,
                                                  const RvRsLabelEntity*) {
  if (context == nullptr || context->drawnAlignment == nullptr) return 0;
  const Data& data = *context;
  // A code without a case keeps the caller's point, which is then tested like a computed one.
  AcGePoint2d result = point;
  switch (code) {
    case RvAgLabelLocation::kPointOnStation:
    case RvAgLabelLocation::kPIPoint:
    case RvAgLabelLocation::kOnElement:
      if (data.currentLabel == nullptr) return 0;
      // A label placed by PI index takes the point from the context, because the PI may belong to
      // another alignment, while locationFromPlacement is given the drawn one.
      if (data.currentLabel->placement().placementType() == RvSt::kPlacementPIIndex) {
        result = data.piPoint;
      } else {
        result = data.currentLabel->placement().locationFromPlacement(static_cast<AcDbEntity*>(data.drawnAlignment));
      }
      break;
    case RvAgLabelLocation::kPointOnOther: result = data.otherPoint; break;
    case RvAgLabelLocation::kPIOnAlignment:
      if (data.sourceAlignment == nullptr) return 0;
      // The PI itself lies off the line where there is a curve; its station at offset 0 gives the
      // matching place on the source alignment.
      result = data.sourceAlignment->pointLocation(data.piStation, 0.0);
      break;
    case RvAgLabelLocation::kInsertion:
    case RvAgLabelLocation::kInsertionOther: result = data.placePoint; break;
    default: break;
  }
  // The point is written even when it is the no-value point, so a caller has to go by the return
  // value.
  point = result;
  return isNoPoint(result) ? 0 : 1;
}

int RvDbAlignmentLabel::layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                               const RvStValue* format) {
  if (context == nullptr || context->drawnAlignment == nullptr || context->currentLabel == nullptr) return 0;
  const Data& data = *context;
  const auto kind = static_cast<RvAg::StyleType>(data.currentLabel->mFields.type);
  if (kind == RvAg::kStyleLabelPI || kind == RvAg::kStyleLabelSO || kind == RvAg::kStyleLabelPointOn) {
    // These three kinds publish the label's own name and description; the element kinds have no
    // such fields and need only the element and its number.
    const PointTexts texts{data.currentLabel->name(), data.currentLabel->description()};
    return placedOrPIValue(data, kind, texts, name, value, format);
  }
  if (data.labelElement == nullptr) return 0;
  return elementValue(data, elementNumberText(data.drawnAlignment, data.labelElement), name, value, format);
}

int RvDbAlignmentLabel::layout_FeatureGetDirection(const LayoutData* context, AcGeVector2d& direction) {
  if (context == nullptr || context->drawnAlignment == nullptr || context->currentLabel == nullptr) return 0;
  const Data& data = *context;
  const RvStPlacement& place = data.currentLabel->placement();
  switch (data.currentLabel->mFields.type) {
    case RvAg::kStyleLabelPI:
      // The direction comes from the placement and not from the alignment at a station, as it does
      // for the other placed labels.
      direction = place.directionFromPlacement(static_cast<AcDbEntity*>(data.drawnAlignment));
      return 1;
    case RvAg::kStyleLabelSO:
    case RvAg::kStyleLabelPointOn:
      if (data.placeStation == kNV) return 0;
      // Direction of the drawn alignment where the label stands; a station that could not be found
      // has been refused just before.
      direction = data.drawnAlignment->direction(data.placeStation);
      return 1;
    default:
      if (data.labelElement == nullptr) return 0;
      // The parameter stored in the placement says where on the element the label sits, so on a
      // curve or spiral the direction depends on it.
      direction = data.labelElement->directionAtParam(place.elementParam());
      return 1;
  }
}

int RvDbAlignmentLabel::layout_FeatureGetDataObjectInfo(const LayoutData* context, AcDbObjectId& object) {
  // The answer is 1 in either case. Without a drawn alignment the id is left untouched, so the
  // caller keeps what it had put there.
  if (context != nullptr && context->drawnAlignment != nullptr) object = context->drawnAlignment->objectId();
  return 1;
}

int RvDbAlignmentLabel::layout_FeatureGetValueTangent(const RvRsPlanEntityTangent* element,
                                                      const RvDbAlignment* alignment, const CString& asked,
                                                      COleVariant& value, const RvStValue* format) {
  if (element == nullptr) return 0;
  const CString name = withoutFullWords(asked, u" полной прямой");
  if (name == u"Номер прямой") return putText(value, elementNumberText(alignment, element));
  if (name == u"Длина" || name == u"Полная длина") return putNumber(value, element->length(1), false);
  if (name == u"Направление") return putNumber(value, element->azimuth(), false);
  // Find gives 9 for "Начало - Направление" and 0 for "Направление" itself, which was answered
  // above. Direction fields of the start and the end are settled here without a value, because
  // elementEndValue would otherwise answer them.
  if (name.Find(u"Направление") > 0) return 1;
  const int end = elementEndValue(element, alignment, name, 1, value, format);
  return end >= 0 ? end : 1;
}

int RvDbAlignmentLabel::layout_FeatureGetValueCurve(const RvRsPlanEntityCurve* element, const RvDbAlignment* alignment,
                                                    const CString& name, COleVariant& value, const RvStValue* format) {
  // Outside a curve label's draw the PI members hold their initial values.
  static const LayoutData kNothingDrawn;
  // One constant context serves all calls, as the function called here only reads it.
  return layout_FeatureGetValueCurve(kNothingDrawn, element, alignment, name, value, format);
}

int RvDbAlignmentLabel::layout_FeatureGetValueCurve(const LayoutData& context, const RvRsPlanEntityCurve* element,
                                                    const RvDbAlignment* alignment, const CString& asked,
                                                    COleVariant& value, const RvStValue* format) {
  if (element == nullptr) return 0;
  const CString name = withoutFullWords(asked, u" полной кривой");
  if (name == u"Номер кривой") return putText(value, elementNumberText(alignment, element));
  if (name == u"Радиус") return putNumber(value, element->radius(), false);
  if (name == u"Длина" || name == u"Полная длина") return putNumber(value, element->length(1), false);
  if (name == u"Угол кривой" || name == u"Угол поворота") return putNumber(value, element->angle(), false);
  if (name == u"Кривизна") return putNumber(value, element->degree(), false);
  if (name == u"Тангенс") return putNumber(value, element->tangent(), false);
  if (name == u"Длина хорды") return putNumber(value, element->chord(), false);
  if (name == u"Домер") return putNumber(value, element->middleOrdinate(), false);
  if (name == u"Биссектриса") return putNumber(value, element->bisectrix(), false);
  const AcGePoint2d curvePI = element->intersection(0);
  // The intersection normally lies off the curve, so its station is found by projecting the point
  // onto the alignment's plan.
  if (name == u"ВУ кривой - Пикет") return putStation(value, planStation(alignment, curvePI), alignment, format);
  if (name == u"ВУ кривой - Восток") return putNumber(value, translatedX(curvePI), false);
  if (name == u"ВУ кривой - Север") return putNumber(value, translatedY(curvePI), false);
  if (name == u"ВУ кривой - Угол поворота") return putNumber(value, context.piAngle, false);
  if (name == u"Центр - Восток") return putNumber(value, translatedX(element->centerPoint()), false);
  if (name == u"Центр - Север") return putNumber(value, translatedY(element->centerPoint()), false);
  // Answers the "ВУ - " names from the context. They describe the alignment PI and depend on
  // prepareElement having found one for this curve, unlike the "ВУ кривой - " names above, which
  // come from the element.
  const int pi = piValue(context, alignment, name, value, format);
  if (pi >= 0) return pi;
  const int end = elementEndValue(element, alignment, name, 1, value, format);
  return end >= 0 ? end : 1;
}

int RvDbAlignmentLabel::layout_FeatureGetValueSpiral(const RvRsPlanEntitySpiral* element,
                                                     const RvDbAlignment* alignment, const CString& name,
                                                     COleVariant& value, const RvStValue* format) {
  // A spiral label arrives here with its field name as declared, a PI label with the prefix
  // already cut off, so one set of bare names serves both.
  if (element == nullptr) return 0;
  if (name == u"Номер клотоиды") return putText(value, elementNumberText(alignment, element));
  if (name == u"Длина") return putNumber(value, element->length(0), false);
  if (name == u"Угол поворота") return putNumber(value, element->angle(), false);
  if (name == u"Смещение") return putNumber(value, element->offset(), false);
  if (name == u"Начала - Радиус") return putNumber(value, element->startRadius(), false);
  if (name == u"Начала - Кривизна") return putNumber(value, element->startDegree(), false);
  if (name == u"Конец - Радиус") return putNumber(value, element->endRadius(), false);
  if (name == u"Конец - Кривизна") return putNumber(value, element->endDegree(), false);
  const AcGePoint2d spiralPI = element->intersection();
  // Here "ВУ - " is the spiral's own intersection; the PI members of the context play no part, as
  // this function does not receive them.
  if (name == u"ВУ - Пикет") return putStation(value, planStation(alignment, spiralPI), alignment, format);
  if (name == u"ВУ - Восток") return putNumber(value, translatedX(spiralPI), false);
  if (name == u"ВУ - Север") return putNumber(value, translatedY(spiralPI), false);
  const int end = elementEndValue(element, alignment, name, 0, value, format);
  return end >= 0 ? end : 1;
}

int RvDbAlignmentLabel::layout_FeatureGetValueBreak(const RvRsPlanEntityBreak* element, const RvDbAlignment* alignment,
                                                    const CString& name, COleVariant& value, const RvStValue* format) {
  if (element == nullptr) return 0;
  if (name == u"Номер излома") return putText(value, elementNumberText(alignment, element));
  // A break is a single place, so its station and coordinates are read from the start of the
  // element. Only the azimuths are asked for at both ends, as the direction changes there.
  if (name == u"Пикет") return putStation(value, element->startStation(0), alignment, format);
  if (name == u"Восток") return putNumber(value, element->startEasting(0), false);
  if (name == u"Север") return putNumber(value, element->startNorthing(0), false);
  if (name == u"Угол поворота") return putNumber(value, element->angle(), false);
  if (name == u"Начальное направление") return putNumber(value, element->startAzimuth(0), false);
  if (name == u"Конечное направление") return putNumber(value, element->endAzimuth(0), false);
  // An unknown name is settled with 1 and an untouched value, as in the functions for the other
  // elements.
  return 1;
}
