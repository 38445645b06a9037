// The fields, locations and callbacks of generated alignment labels: what a generator declares into a
// label style's feature data for its kind, and the answers read from the draw context while a label is
// drawn.
#include <cmath>

#include "RvAgObjectsApp.h"
#include "RvAgStyleManager.h"
#include "RvDbAlignment.h"
#include "RvDbLabelStyle.h"
#include "RvDbStyleEntity.h"
#include "RvRsAlignmentGenerator.h"
#include "RvStFeatureData.h"
#include "RvStLayoutBinding.h"
#include "RvStValue.h"
#include "afxdisp.h"
#include "dbapserv.h"
#include "gegbl.h"
#include "plan/RvRsAlignmentPlan.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"
#include "rvgeGeometry.h"
#include "rvstDrawingSettings.h"
#include "rvstValueFactory.h"

namespace rvaggenvalues {
using Generator = RvRsAlignmentGenerator;
using GenData = Generator::LayoutData;

// The name is more than a caption: the value callbacks get it back and compare it as whole text.
// Changing a string in one of these tables therefore also means changing the literal that the
// matching lookup tests.
struct FieldDecl {
  const ACHAR* name;
  // Sets the kind of default value that declare registers. It doesn't fix the type of the answer:
  // station fields are answered as formatted text, for example.
  RvSt::ValueType kind;
};

// The station list of the station and geometry point labels, in declaration order.
const FieldDecl kStationFields[] = {
    {u"Номер километра", RvSt::kValueInteger},
    {u"Значение пикета", RvSt::kValueStation},
    {u"Координата - Восток", RvSt::kValueCoordinate},
    {u"Координата - Север", RvSt::kValueCoordinate},
    {u"Направление", RvSt::kValueDirection},
    {u"Перпендикуляр", RvSt::kValueDirection},
    {u"Название Профиля 1", RvSt::kValueString},
    {u"Отметка Профиля 1", RvSt::kValueElevation},
    {u"Уклон Профиля 1", RvSt::kValueGrade},
    {u"Название Профиля 2", RvSt::kValueString},
    {u"Отметка Профиля 2", RvSt::kValueElevation},
    {u"Уклон Профиля 2", RvSt::kValueGrade},
    {u"Разность отметок Профиль 1 - Профиль 2", RvSt::kValueElevation},
    {u"Разность отметок Профиль 2 - Профиль 1", RvSt::kValueElevation},
};
// Serves as the exclusive end when a caller takes the tail of the list. It is 14 now, so the range
// from 6 covers the six profile fields and the two differences.
constexpr int kStationFieldCount = int(std::size(kStationFields));

// The order matters here. pviValue pairs its array of numbers with the entries from index 2 on and
// reads the name and description from entries 0 and 1, so a field inserted or moved here needs the
// same change there.
const FieldDecl kPVIFields[] = {
    {u"Название профиля", RvSt::kValueString},
    {u"Описание профиля", RvSt::kValueString},
    {u"Отметка точки перелома", RvSt::kValueElevation},
    {u"Входной уклон", RvSt::kValueGrade},
    {u"Выходной уклон", RvSt::kValueGrade},
    {u"Разность уклонов", RvSt::kValueGrade},
    {u"Длина входного уклона", RvSt::kValueDistance},
    {u"Длина выходного уклона", RvSt::kValueDistance},
    {u"Расстояние до предыдущего пикета", RvSt::kValueDistance},
    {u"Расстояние до следующего пикета", RvSt::kValueDistance},
    {u"Отметка на кривой", RvSt::kValueElevation},
    {u"Радиус кривой", RvSt::kValueDistance},
    {u"Длина кривой", RvSt::kValueDistance},
    {u"Угол кривой", RvSt::kValueAngle},
    {u"Кривизна", RvSt::kValueDouble},
    {u"Тангенс", RvSt::kValueDistance},
    {u"Длина хорды", RvSt::kValueDistance},
    {u"Домер", RvSt::kValueDistance},
    {u"Биссектриса", RvSt::kValueDistance},
};

// The spelling of these names is part of the key. equationValue compares them letter by letter, so
// a spelling changed on one side only would leave the field without an answer.
const FieldDecl kEquationFields[] = {
    {u"Номер пикета начала", RvSt::kValueInteger}, {u"Растояние до точки начала", RvSt::kValueDistance},
    {u"Номер пикета конца", RvSt::kValueInteger},  {u"Растояние до точки конца", RvSt::kValueDistance},
    {u"Длина пикета", RvSt::kValueDistance},
};

// These names are answered from several places: sharedPIValue takes the number, station,
// coordinates, directions and turn angle, and layout_FeatureGetValuePI handles the rest itself.
const FieldDecl kPIHeadFields[] = {
    {u"Название трассы", RvSt::kValueString},
    {u"Описание трассы", RvSt::kValueString},
    {u"Значение пикета", RvSt::kValueStation},
    {u"Значение смещения", RvSt::kValueDistance},
    {u"ВУ - Номер", RvSt::kValueInteger},
    {u"ВУ - Пикет", RvSt::kValueStation},
    {u"ВУ - Восток", RvSt::kValueCoordinate},
    {u"ВУ - Север", RvSt::kValueCoordinate},
    {u"ВУ - Входное направление", RvSt::kValueDirection},
    {u"ВУ - Выходное направление", RvSt::kValueDirection},
    {u"ВУ - Угол поворота", RvSt::kValueAngle},
    {u"ВУ - Сторона поворота", RvSt::kValueString},
    {u"ВУ - Описание", RvSt::kValueString},
    {u"ВУ - Радиус", RvSt::kValueDistance},
    {u"ВУ - Длина", RvSt::kValueDistance},
    {u"ВУ - Кривизна", RvSt::kValueDouble},
    {u"ВУ - Входной тангенс", RvSt::kValueDistance},
    {u"ВУ - Выходной тангенс", RvSt::kValueDistance},
    {u"ВУ - Длина хорды", RvSt::kValueDistance},
    {u"ВУ - Домер", RvSt::kValueDistance},
    {u"ВУ - Биссектриса", RvSt::kValueDistance},
    {u"ВУ - Величина сдвижки", RvSt::kValueDistance},
};

// Declared twice for a PI, once behind each spiral prefix. The 18 suffixes are answered in three
// steps: seven plain numbers in spiralValue, eight start and end values in elementEndValue and
// three PI values in elementPIValue.
const FieldDecl kSpiralSuffixes[] = {
    {u"Длина", RvSt::kValueDistance},
    {u"Угол поворота", RvSt::kValueAngle},
    {u"Смещение", RvSt::kValueDistance},
    {u"Начало - Пикет", RvSt::kValueStation},
    {u"Начало - Восток", RvSt::kValueCoordinate},
    {u"Начало - Север", RvSt::kValueCoordinate},
    {u"Начала - Радиус", RvSt::kValueDistance},
    {u"Начала - Кривизна", RvSt::kValueDouble},
    {u"Начало - Направление", RvSt::kValueDirection},
    {u"Конец - Пикет", RvSt::kValueStation},
    {u"Конец - Восток", RvSt::kValueCoordinate},
    {u"Конец - Север", RvSt::kValueCoordinate},
    {u"Конец - Радиус", RvSt::kValueDistance},
    {u"Конец - Кривизна", RvSt::kValueDouble},
    {u"Конец - Направление", RvSt::kValueDirection},
    {u"ВУ - Пикет", RvSt::kValueStation},
    {u"ВУ - Восток", RvSt::kValueCoordinate},
    {u"ВУ - Север", RvSt::kValueCoordinate},
};

// Declared behind the curve prefix. Of the 21 suffixes, curveValue answers eight numbers and the
// two centre coordinates itself, and passes the other eleven to elementEndValue and
// elementPIValue.
const FieldDecl kCurveSuffixes[] = {
    {u"Радиус", RvSt::kValueDistance},
    {u"Длина", RvSt::kValueDistance},
    {u"Угол поворота", RvSt::kValueAngle},
    {u"Кривизна", RvSt::kValueDouble},
    {u"Тангенс", RvSt::kValueDistance},
    {u"Длина хорды", RvSt::kValueDistance},
    {u"Домер", RvSt::kValueDistance},
    {u"Биссектриса", RvSt::kValueDistance},
    {u"ВУ - Пикет", RvSt::kValueStation},
    {u"ВУ - Восток", RvSt::kValueCoordinate},
    {u"ВУ - Север", RvSt::kValueCoordinate},
    {u"Центр - Восток", RvSt::kValueCoordinate},
    {u"Центр - Север", RvSt::kValueCoordinate},
    {u"Начало - Пикет", RvSt::kValueStation},
    {u"Начало - Восток", RvSt::kValueCoordinate},
    {u"Начало - Север", RvSt::kValueCoordinate},
    {u"Начало - Направление", RvSt::kValueDirection},
    {u"Конец - Пикет", RvSt::kValueStation},
    {u"Конец - Восток", RvSt::kValueCoordinate},
    {u"Конец - Север", RvSt::kValueCoordinate},
    {u"Конец - Направление", RvSt::kValueDirection},
};

// The kind is a distance, but the answer is one text holding all radii of the PI. The first name
// joins them with commas, the second with line breaks.
const FieldDecl kMultiRadiusFields[] = {
    {u"ВУ - Радиусы многорадиусной кривой - Гор.", RvSt::kValueDistance},
    {u"ВУ - Радиусы многорадиусной кривой - Верт.", RvSt::kValueDistance},
};

// The location names go to locationAppend together with a code. layout_FeatureGetLocation later
// receives the code alone, so the text plays no part in finding the point.
constexpr const ACHAR* kLocationStation = u"Точка пикета";
constexpr const ACHAR* kLocationPIPoint = u"Вершина угла";
constexpr const ACHAR* kLocationPIOnAlignment = u"Точка на трассе";
constexpr const ACHAR* kLocationEquationStart = u"Начало резаного пикета";
constexpr const ACHAR* kLocationEquationMiddle = u"Середина резаного пикета";
constexpr const ACHAR* kLocationEquationEnd = u"Конец резаного пикета";

// Each code must have a case in layout_FeatureGetLocation. A code without one leaves the caller's
// point as it was.
enum LocationCode : unsigned {
  kCodeStation = 10,
  kCodePIPoint = 20,
  kCodePIOnAlignment = 21,
  kCodeEquationStart = 30,
  kCodeEquationMiddle = 31,
  kCodeEquationEnd = 32,
  // The connect methods don't append a location with this code, yet layout_FeatureGetLocation
  // accepts it and gives the same point as kCodePIPoint.
  kCodePIPointOther = 41,
};

// The range is half open: from is included and to is not. With from 1 and to 6 on the station list
// it declares the station value, both coordinates, the direction and the perpendicular. Nothing
// checks the bounds, so to must not exceed the table's length.
void declare(RvStFeatureData& data, const FieldDecl* fields, int from, int to) {
  for (int i = from; i < to; ++i) data.valueAppend(rvstDefaultValue(fields[i].kind, fields[i].name), 1, 0, 0);
}

// Takes the length from the array type, so a table that grows is still declared completely without
// a count to maintain. It works only on a real array, not on a pointer.
template <size_t N>
void declare(RvStFeatureData& data, const FieldDecl (&fields)[N]) {
  declare(data, fields, 0, int(N));
}

// Lets one suffix table serve several elements. The prefix brings its own separator: "Кривая - "
// and "Радиус" give "Кривая - Радиус", which piElementValue later splits at the same place.
void declarePrefixed(RvStFeatureData& data, const CString& prefix, const FieldDecl* fields, int count) {
  for (int i = 0; i < count; ++i) {
    const CString name = prefix + fields[i].name;
    data.valueAppend(rvstDefaultValue(fields[i].kind, name.GetString()), 1, 0, 0);
  }
}

using ValueFunc = int (*)(const GenData*, const CString&, COleVariant&, const RvStValue*);

// Empties the feature data and installs the generator's callbacks unbound: the drawing binds them.
void beginDeclaration(RvStFeatureData& data, ValueFunc valueFunc) {
  // Clearing comes first because the declarations that follow only append. Without it, connecting
  // the same style twice would list its fields and locations twice.
  data.removeAll();
  data.setFeatureGetLocationFunc(rvstUnbound(&Generator::layout_FeatureGetLocation));
  // The value callback is the only one that varies: PI labels pass layout_FeatureGetValuePI, the
  // other kinds pass layout_FeatureGetValue. The location and direction callbacks are common to
  // all of them.
  data.setFeatureGetValueFunc(rvstUnbound(valueFunc));
  data.setFeatureGetDirectionFunc(rvstUnbound(&Generator::layout_FeatureGetDirection));
}

// Adds the expressions stored for this style type in the working database. The connect methods
// call it last, after the fields and locations are declared.
void attachExpressions(RvStFeatureData& data, RvAg::StyleType kind) {
  const RvAgStyleManager* manager = rvagStyleManager();
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  // Without a style manager or a working database the style keeps its declared fields and just
  // gets no expressions. This isn't reported to the caller.
  if (manager == nullptr || db == nullptr) return;
  data.expressionStorageAttach(manager->styleExpressionStorage(kind, db));
}

// Compares within the global tolerance and needs both coordinates to match the marker. A point
// with just one of them equal to kNoValue still counts as a real point.
bool isNoGeneratedPoint(const AcGePoint2d& point) {
  return point.isEqualTo(AcGePoint2d(Generator::kNoValue, Generator::kNoValue), AcGeContext::gTol);
}

// The offset of 0.0 puts the point on the alignment itself. The result can be the no-value point,
// which layout_FeatureGetLocation tests for before it reports success.
AcGePoint2d onAlignment(const GenData& d, double length) { return d.alignment->pointLocation(length, 0.0); }

// Stations are answered as finished text, unlike coordinates and lengths, which go out as numbers.
// The format may be null and is passed on as it is, with only its const removed.
CString stationText(const GenData& d, double length, const RvStValue* format) {
  return rvdbStationToString(length, d.alignment, false, const_cast<RvStValue*>(format));
}

// The vector's length has no effect, since only its angle goes into the conversion.
double azimuthOf(const AcGeVector2d& direction) {
  return rvgeDirectionToAzimuth(direction.angle(), false, M_PI / 2.0, true);
}

// The elevation and grade of a profile at a length; false when either has no value.
bool profileData(AcDbObject* profile, double length, double& elevation, double& grade) {
  const RvAgObjectsApp* app = rvagObjectsApp();
  // The profile function is reached through a pointer in the application object and may not be
  // set. Such a profile is then treated like one without a value at this length.
  if (profile == nullptr || app == nullptr || app->profileDataAtStationFunc == nullptr) return false;
  if (!app->profileDataAtStationFunc(profile, length, &elevation, &grade)) return false;
  // Both numbers must be present. A profile that has an elevation but no grade at this length
  // answers neither of them, and the elevation differences fail with it.
  return elevation != Generator::kNoValue && grade != Generator::kNoValue;
}

CString profileName(AcDbObject* profile) {
  // An object that isn't a style entity yields an empty name, not a failure, so profileValue still
  // answers 1 for it.
  const RvDbStyleEntity* entity = RvDbStyleEntity::cast(profile);
  return entity != nullptr ? entity->name() : CString();
}

// A double value unless it is the no-value marker; 0 then.
int doubleValue(double number, COleVariant& value) {
  // The comparison is exact, so it recognises the marker only when it was stored unchanged. On 0
  // the value keeps what the caller had in it.
  if (number == Generator::kNoValue) return 0;
  value = COleVariant(number);
  return 1;
}

// The profile values of the station list at a length; -1 when the name is none of them.
int profileValue(const GenData& d, const CString& name, double length, COleVariant& value) {
  // The lookups here and in the functions below share one code: 1 means answered, 0 means the name
  // is known but has no value, and -1 means the name belongs to another lookup. Callers stop at
  // the first answer that isn't negative.
  AcDbObject* const profiles[2] = {d.profile1Object, d.profile2Object};
  for (int p = 0; p < 2; ++p) {
    // The number completes the field name, so one loop body covers both profiles: in the second
    // pass "Отметка Профиля " becomes "Отметка Профиля 2", which is read from profile2Object.
    const CString number = p == 0 ? u"1" : u"2";
    double elevation = 0.0, grade = 0.0;
    if (name == CString(u"Название Профиля ") + number) {
      // Only a missing profile gives 0 here. The name doesn't depend on the length, so it is
      // answered even where the profile has no elevation.
      if (profiles[p] == nullptr) return 0;
      value = COleVariant(profileName(profiles[p]));
      return 1;
    }
    if (name == CString(u"Отметка Профиля ") + number) {
      return profileData(profiles[p], length, elevation, grade) ? doubleValue(elevation, value) : 0;
    }
    if (name == CString(u"Уклон Профиля ") + number) {
      return profileData(profiles[p], length, elevation, grade) ? doubleValue(grade, value) : 0;
    }
  }
  const bool firstMinusSecond = name == u"Разность отметок Профиль 1 - Профиль 2";
  // This test must come before any profile is read, so that a foreign name gives -1 and not 0. A 0
  // would end the caller's search.
  if (!firstMinusSecond && name != u"Разность отметок Профиль 2 - Профиль 1") return -1;
  double e1 = 0.0, e2 = 0.0, g = 0.0;
  // A difference needs both profiles. The grades are read only because profileData returns them
  // together, so g is overwritten by the second call and then ignored.
  if (!profileData(profiles[0], length, e1, g) || !profileData(profiles[1], length, e2, g)) return 0;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  // Each elevation is rounded before the subtraction, so the difference agrees with the two
  // rounded elevations. If the drawing rounds to two decimals, 10.004 and 8.996 become 10.00 and
  // 9.00 and give 1.00, while the unrounded difference of 1.008 would show as 1.01.
  e1 = rvstRoundProfileElevation(e1, db);
  e2 = rvstRoundProfileElevation(e2, db);
  value = COleVariant(firstMinusSecond ? e1 - e2 : e2 - e1);
  return 1;
}

// The PI values both callbacks answer; -1 when the name is none of them.
int sharedPIValue(const GenData& d, const CString& name, COleVariant& value, const RvStValue* format) {
  if (name == u"ВУ - Номер") {
    value = COleVariant(LONG(d.piNumber));
  } else if (name == u"ВУ - Пикет") {
    value = COleVariant(stationText(d, d.piStation, format));
  } else if (name == u"ВУ - Восток") {
    // The coordinates are translated here, at the moment of the answer. d.piPoint itself stays in
    // drawing coordinates, which layout_FeatureGetLocation needs to place the label.
    value = COleVariant(RvStFeatureData::coordinateTranslate(d.piPoint).x);
  } else if (name == u"ВУ - Север") {
    value = COleVariant(RvStFeatureData::coordinateTranslate(d.piPoint).y);
  } else if (name == u"ВУ - Входное направление") {
    value = COleVariant(d.piDirectionIn);
  } else if (name == u"ВУ - Выходное направление") {
    value = COleVariant(d.piDirectionOut);
  } else if (name == u"ВУ - Угол поворота") {
    value = COleVariant(d.piTurnAngle);
  } else {
    return -1;
  }
  return 1;
}

// The PVI values by name, in the order of the PVI field list after the names.
int pviValue(const GenData& d, const CString& name, COleVariant& value) {
  const double numbers[] = {d.pviElevation,      d.pviGradeIn,      d.pviGradeOut,         d.pviGradeDifference,
                            d.pviLengthIn,       d.pviLengthOut,    d.pviDistancePrevious, d.pviDistanceNext,
                            d.pviCurveElevation, d.pviCurveRadius,  d.pviCurveLength,      d.pviCurveAngle,
                            d.pviCurvature,      d.pviCurveTangent, d.pviCurveChord,       d.pviCurveDomer,
                            d.pviCurveBisectrix};
  for (int i = 0; i < int(std::size(numbers)); ++i) {
    // The offset of 2 skips the name and the description. For i = 0 this compares with "Отметка
    // точки перелома" and answers pviElevation; for i = 16 it reaches "Биссектриса" and
    // pviCurveBisectrix. A number equal to the marker gives 0.
    if (name == kPVIFields[i + 2].name) return doubleValue(numbers[i], value);
  }
  if (name == kPVIFields[0].name || name == kPVIFields[1].name) {
    // A PVI label takes its profile from the first profile slot. A missing object, or one that
    // isn't a style entity, gives 0.
    const RvDbStyleEntity* profile = RvDbStyleEntity::cast(d.profile1Object);
    if (profile == nullptr) return 0;
    value = COleVariant(name == kPVIFields[0].name ? profile->name() : profile->description());
    return 1;
  }
  return -1;
}

// Answers the fields of kEquationFields, with the same 1 and -1 as the other lookups. It never
// returns 0, because the equation data isn't compared with the no-value marker.
int equationValue(const GenData& d, const CString& name, COleVariant& value) {
  if (name == u"Номер пикета начала") {
    value = COleVariant(LONG(d.equationStartNumber));
  } else if (name == u"Номер пикета конца") {
    value = COleVariant(LONG(d.equationEndNumber));
  } else if (name == u"Растояние до точки начала") {
    // The start and end fields return the stored lengths along the alignment. The same two members
    // are used in layout_FeatureGetLocation to place the label.
    value = COleVariant(d.equationStart);
  } else if (name == u"Растояние до точки конца" || name == u"Растояние точки конца") {
    // Two spellings are accepted for the end distance. kEquationFields declares the first one
    // only.
    value = COleVariant(d.equationEnd);
  } else if (name == u"Длина пикета") {
    // The absolute value keeps the length positive whichever end has the larger value: 120 and 100
    // give 20, and so do 100 and 120.
    value = COleVariant(std::fabs(d.equationEnd - d.equationStart));
  } else {
    return -1;
  }
  return 1;
}

// The values of the station list without the profiles; -1 when the name is none of them.
int stationValue(const GenData& d, const CString& name, COleVariant& value, const RvStValue* format) {
  if (name == u"Значение пикета") {
    value = COleVariant(stationText(d, d.length, format));
  } else if (name == u"Координата - Восток" || name == u"Координата - Север") {
    // The point is computed again from the length and then translated, so both coordinate fields
    // describe the same spot on the alignment.
    const AcGePoint2d at = RvStFeatureData::coordinateTranslate(onAlignment(d, d.length));
    value = COleVariant(name == u"Координата - Восток" ? at.x : at.y);
  } else if (name == u"Направление" || name == u"Перпендикуляр") {
    AcGeVector2d direction = d.alignment->direction(d.length);
    // Turns the direction a quarter turn counterclockwise: (1, 0) becomes (0, 1). The
    // perpendicular therefore points to the left of the direction of travel.
    if (name == u"Перпендикуляр") direction = AcGeVector2d(-direction.y, direction.x);
    value = COleVariant(azimuthOf(direction));
  } else if (name == u"Номер километра") {
    value = COleVariant(LONG(d.kilometreNumber));
  } else {
    return -1;
  }
  return 1;
}
// The start and end values spirals and curves share (not translated, full-length form).
int elementEndValue(const GenData& d, const RvRsPlanEntity& element, const CString& suffix, COleVariant& value,
                    const RvStValue* format) {
  // Stations go through stationText and become text, while the coordinates and azimuths are passed
  // on as the element gives them.
  if (suffix == u"Начало - Пикет") {
    value = COleVariant(stationText(d, element.startStation(1), format));
  } else if (suffix == u"Начало - Восток") {
    value = COleVariant(element.startEasting(1));
  } else if (suffix == u"Начало - Север") {
    value = COleVariant(element.startNorthing(1));
  } else if (suffix == u"Начало - Направление") {
    value = COleVariant(element.startAzimuth(1));
  } else if (suffix == u"Конец - Пикет") {
    value = COleVariant(stationText(d, element.endStation(1), format));
  } else if (suffix == u"Конец - Восток") {
    value = COleVariant(element.endEasting(1));
  } else if (suffix == u"Конец - Север") {
    value = COleVariant(element.endNorthing(1));
  } else if (suffix == u"Конец - Направление") {
    value = COleVariant(element.endAzimuth(1));
  } else {
    return -1;
  }
  return 1;
}

// The PI point of an element: its plan station and translated coordinates.
int elementPIValue(const GenData& d, const AcGePoint2d& pi, const CString& suffix, COleVariant& value,
                   const RvStValue* format) {
  if (suffix == u"ВУ - Пикет") {
    // The PI lies off the element, so its station is found by projecting the point onto the plan.
    // Only the x part, the station, is used and the offset is dropped.
    value = COleVariant(stationText(d, d.alignment->plan().stationOffset(pi).x, format));
  } else if (suffix == u"ВУ - Восток") {
    value = COleVariant(RvStFeatureData::coordinateTranslate(pi).x);
  } else if (suffix == u"ВУ - Север") {
    value = COleVariant(RvStFeatureData::coordinateTranslate(pi).y);
  } else {
    return -1;
  }
  return 1;
}

// Tries the plain numbers first, then the start and end values, then the PI values. The suffix
// arrives without its prefix, so both spirals of a PI use the same code.
int spiralValue(const GenData& d, const RvRsPlanEntitySpiral* spiral, const CString& suffix, COleVariant& value,
                const RvStValue* format) {
  // Must stay ahead of the array below, which calls the spiral's methods for all seven numbers
  // whatever suffix is asked. A PI without this spiral answers 0.
  if (spiral == nullptr) return 0;
  const double numbers[] = {spiral->length(1),     spiral->angle(),     spiral->offset(),   spiral->startRadius(),
                            spiral->startDegree(), spiral->endRadius(), spiral->endDegree()};
  // Runs parallel to numbers: the name at an index belongs to the number at the same index, so an
  // entry must be added to both in the same position.
  const ACHAR* names[] = {u"Длина",          u"Угол поворота",   u"Смещение", u"Начала - Радиус", u"Начала - Кривизна",
                          u"Конец - Радиус", u"Конец - Кривизна"};
  for (int i = 0; i < int(std::size(names)); ++i) {
    if (suffix == names[i]) {
      value = COleVariant(numbers[i]);
      return 1;
    }
  }
  const int end = elementEndValue(d, *spiral, suffix, value, format);
  if (end >= 0) return end;
  const int pi = elementPIValue(d, spiral->intersection(), suffix, value, format);
  // An unknown suffix gives 1 with the value untouched, not -1. The prefix has already shown that
  // the name belongs to this spiral, so the caller doesn't search further.
  return pi >= 0 ? pi : 1;
}

// Works like spiralValue, with the centre coordinates as an extra step. A PI without a curve
// answers 0 for any suffix.
int curveValue(const GenData& d, const RvRsPlanEntityCurve* curve, const CString& suffix, COleVariant& value,
               const RvStValue* format) {
  if (curve == nullptr) return 0;
  const double numbers[] = {curve->radius(),  curve->length(1), curve->angle(),          curve->degree(),
                            curve->tangent(), curve->chord(),   curve->middleOrdinate(), curve->bisectrix()};
  // Must keep the order of numbers above, because the loop picks the number by the index of the
  // matching name.
  const ACHAR* names[] = {u"Радиус",  u"Длина",       u"Угол поворота", u"Кривизна",
                          u"Тангенс", u"Длина хорды", u"Домер",         u"Биссектриса"};
  for (int i = 0; i < int(std::size(names)); ++i) {
    if (suffix == names[i]) {
      value = COleVariant(numbers[i]);
      return 1;
    }
  }
  if (suffix == u"Центр - Восток" || suffix == u"Центр - Север") {
    // The centre is translated like the PI point, while the start and end coordinates from
    // elementEndValue are not.
    const AcGePoint2d center = RvStFeatureData::coordinateTranslate(curve->centerPoint());
    value = COleVariant(suffix == u"Центр - Восток" ? center.x : center.y);
    return 1;
  }
  const int end = elementEndValue(d, *curve, suffix, value, format);
  if (end >= 0) return end;
  const int pi = elementPIValue(d, curve->intersection(0), suffix, value, format);
  return pi >= 0 ? pi : 1;
}

// The values of the PI's spirals and curve by their prefixed names; -1 for other names.
int piElementValue(const GenData& d, const CString& name, COleVariant& value, const RvStValue* format) {
  const CString spiral1 = u"Клотоида 1 - ";
  const CString spiral2 = u"Клотоида 2 - ";
  const CString curve = u"Кривая - ";
  // The prefix is tested with its separator, so what remains is exactly a suffix from the table:
  // "Клотоида 1 - Длина" leaves "Длина". The three prefixes must match those used in
  // connectToLabelStyleDataPI. A name shorter than the prefix simply fails the comparison.
  if (name.Left(spiral1.GetLength()) == spiral1) {
    return spiralValue(d, d.piSpiral1, name.Mid(spiral1.GetLength()), value, format);
  }
  if (name.Left(spiral2.GetLength()) == spiral2) {
    return spiralValue(d, d.piSpiral2, name.Mid(spiral2.GetLength()), value, format);
  }
  if (name.Left(curve.GetLength()) == curve)
    return curveValue(d, d.piCurve, name.Mid(curve.GetLength()), value, format);
  return -1;
}
}  // namespace rvaggenvalues

using namespace rvaggenvalues;

// Prepares the coordinate reference first and then lets the generator's type choose the fields. A
// type without a case keeps the feature data the style already had.
void RvRsAlignmentGenerator::connectToLabelStyle(RvDbLabelStyle* style) const {
  if (style == nullptr) return;
  RvRsLabelLayout& layout = style->layout();
  RvStFeatureData::coordinateReferenceInit(layout.coordinateReference(), layout.coordinateUCSName());
  RvStFeatureData& data = layout.featureData();
  switch (generatorType()) {
    case kStartEnd:
    case kStation:
    case kStationMinor:
    case kHGP: connectToLabelStyleDataStation(data); break;
    case kPI: connectToLabelStyleDataPI(data); break;
    case kEquation: connectToLabelStyleDataEquation(data); break;
    case kProfileVGP:
    case kProfileExtremum: connectToLabelStyleDataProfileVGP(data); break;
    case kProfilePVI: connectToLabelStyleDataProfilePVI(data); break;
    default: break;
  }
}

void RvRsAlignmentGenerator::disconnectFromLabelStyle(RvDbLabelStyle* style) {
  if (style != nullptr) style->disconnectFeatureData();
}

// Declares the whole station list, including the kilometre number and both profile differences.
// The same declaration serves start and end, major and minor stations and geometry points.
void RvRsAlignmentGenerator::connectToLabelStyleDataStation(RvStFeatureData& data) {
  beginDeclaration(data, &layout_FeatureGetValue);
  declare(data, kStationFields);
  data.locationAppend(kLocationStation, kCodeStation, false);
  attachExpressions(data, RvAg::kStyleLabelStation);
}

void RvRsAlignmentGenerator::connectToLabelStyleDataHGP(RvStFeatureData& data) { connectToLabelStyleDataStation(data); }

void RvRsAlignmentGenerator::connectToLabelStyleDataProfileVGP(RvStFeatureData& data) {
  beginDeclaration(data, &layout_FeatureGetValue);
  // The range from 1 to 12 leaves out the kilometre number at index 0 and the two elevation
  // differences at 12 and 13. Both profiles' names, elevations and grades stay in.
  declare(data, kStationFields, 1, 12);
  data.locationAppend(kLocationStation, kCodeStation, false);
  attachExpressions(data, RvAg::kStyleLabelProfileVGP);
}

void RvRsAlignmentGenerator::connectToLabelStyleDataProfilePVI(RvStFeatureData& data) {
  beginDeclaration(data, &layout_FeatureGetValue);
  // Only indexes 1 to 5 are taken, up to the perpendicular. The numbered profile fields are left
  // out because the PVI list brings its own name, description and elevations.
  declare(data, kStationFields, 1, 6);
  declare(data, kPVIFields);
  data.locationAppend(kLocationStation, kCodeStation, false);
  attachExpressions(data, RvAg::kStyleLabelProfilePVI);
}

// Offers three locations for one equation. All of them share the direction at its start, because
// layout_FeatureGetDirection receives no location code.
void RvRsAlignmentGenerator::connectToLabelStyleDataEquation(RvStFeatureData& data) {
  beginDeclaration(data, &layout_FeatureGetValue);
  declare(data, kEquationFields);
  data.locationAppend(kLocationEquationStart, kCodeEquationStart, false);
  data.locationAppend(kLocationEquationMiddle, kCodeEquationMiddle, false);
  data.locationAppend(kLocationEquationEnd, kCodeEquationEnd, false);
  attachExpressions(data, RvAg::kStyleLabelEquation);
}

void RvRsAlignmentGenerator::connectToLabelStyleDataPI(RvStFeatureData& data) {
  // PI labels need their own value callback, because names such as "Значение пикета" mean the
  // station of the PI point here and not the station at d.length.
  beginDeclaration(data, &layout_FeatureGetValuePI);
  declare(data, kPIHeadFields);
  // Adds the profile part of the station list, from index 6 to the end. These fields are evaluated
  // at the PI's station.
  declare(data, kStationFields, 6, kStationFieldCount);
  declarePrefixed(data, u"Клотоида 1 - ", kSpiralSuffixes, int(std::size(kSpiralSuffixes)));
  declarePrefixed(data, u"Кривая - ", kCurveSuffixes, int(std::size(kCurveSuffixes)));
  declarePrefixed(data, u"Клотоида 2 - ", kSpiralSuffixes, int(std::size(kSpiralSuffixes)));
  declare(data, kMultiRadiusFields);
  data.locationAppend(kLocationPIPoint, kCodePIPoint, false);
  data.locationAppend(kLocationPIOnAlignment, kCodePIOnAlignment, false);
  attachExpressions(data, RvAg::kStyleLabelPI);
}

int RvRsAlignmentGenerator::layout_FeatureGetLocation(const LayoutData* context, unsigned code, AcGePoint2d& point,
                                                      const RvRsLabelEntity*) {
  // A context without an alignment can't give a point, so this gives 0 before any member is used.
  if (context == nullptr || context->alignment == nullptr) return 0;
  const LayoutData& d = *context;
  switch (code) {
    case kCodeStation: point = onAlignment(d, d.length); break;
    case kCodePIPoint:
    case kCodePIPointOther: point = d.piPoint; break;
    case kCodePIOnAlignment: point = onAlignment(d, d.piStation); break;
    case kCodeEquationStart: point = onAlignment(d, d.equationStart); break;
    case kCodeEquationMiddle:
      // Half of the absolute length is added to the start: for 100 and 120 the middle is at 110.
      point = onAlignment(d, d.equationStart + std::fabs(d.equationEnd - d.equationStart) / 2.0);
      break;
    case kCodeEquationEnd: point = onAlignment(d, d.equationEnd); break;
    default: break;
  }
  // A failed location shows up only as the marker point, which becomes 0 here. For an unknown code
  // the test sees the point the caller passed in.
  return isNoGeneratedPoint(point) ? 0 : 1;
}

int RvRsAlignmentGenerator::layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                                   const RvStValue* format) {
  if (context == nullptr || context->alignment == nullptr) return 0;
  const LayoutData& d = *context;
  // The five lookups all run, from left to right, before the loop looks at the first result. A
  // name must therefore belong to one lookup only; if two answered it, the later one would
  // overwrite the value while the earlier result was returned.
  for (int answer : {stationValue(d, name, value, format), profileValue(d, name, d.length, value),
                     sharedPIValue(d, name, value, format), equationValue(d, name, value), pviValue(d, name, value)}) {
    if (answer >= 0) return answer;
  }
  // A name that no lookup knows also ends with 1, and the value stays as the caller passed it.
  return 1;
}

int RvRsAlignmentGenerator::layout_FeatureGetValuePI(const LayoutData* context, const CString& name, COleVariant& value,
                                                     const RvStValue* format) {
  if (context == nullptr || context->alignment == nullptr) return 0;
  const LayoutData& d = *context;
  // Unlike layout_FeatureGetValue, this goes step by step and stops at the first lookup that knows
  // the name. A 0 stops it as well: a known field without a value isn't searched for again.
  const int shared = sharedPIValue(d, name, value, format);
  if (shared >= 0) return shared;
  // The profiles are read at the PI's station, where the other callback uses d.length.
  const int profile = profileValue(d, name, d.piStation, value);
  if (profile >= 0) return profile;
  const int element = piElementValue(d, name, value, format);
  if (element >= 0) return element;
  if (name == u"Название трассы") {
    value = COleVariant(d.alignment->name());
  } else if (name == u"Описание трассы") {
    value = COleVariant(d.alignment->description());
  } else if (name == u"Значение пикета" || name == u"Значение смещения") {
    // Projects the PI point onto the alignment. The x part is the station and becomes text; the y
    // part is the offset and stays a number.
    const AcGePoint2d so = d.alignment->stationOffset(d.piPoint);
    value = name == u"Значение пикета" ? COleVariant(stationText(d, so.x, format)) : COleVariant(so.y);
  } else if (name == u"ВУ - Радиус") {
    return doubleValue(d.piRadius, value);
  } else if (name == u"ВУ - Длина") {
    return doubleValue(d.piLength, value);
  } else if (name == u"ВУ - Кривизна") {
    return doubleValue(d.piCurvature, value);
  } else if (name == u"ВУ - Тангенс") {
    return doubleValue(d.piTangent, value);
  } else if (name == u"ВУ - Входной тангенс" || name == u"ВУ - Выходной тангенс") {
    // One test covers both tangents: when piTangent holds the marker, neither the incoming nor the
    // outgoing tangent is answered, whatever their own members hold.
    if (d.piTangent == kNoValue) return 0;
    value = COleVariant(name == u"ВУ - Входной тангенс" ? d.piTangentIn : d.piTangentOut);
  } else if (name == u"ВУ - Длина хорды") {
    return doubleValue(d.piChord, value);
  } else if (name == u"ВУ - Домер") {
    return doubleValue(d.piDomer, value);
  } else if (name == u"ВУ - Биссектриса") {
    return doubleValue(d.piBisectrix, value);
  } else if (name == u"ВУ - Величина сдвижки") {
    return doubleValue(d.piShift, value);
  } else if (name == u"ВУ - Сторона поворота") {
    // Zero means a turn to the right and any other value a turn to the left.
    value = COleVariant(CString(d.piTurnLeft == 0 ? u"Вправо" : u"Влево"));
  } else if (name == u"ВУ - Описание") {
    value = COleVariant(d.piDescription);
  } else if (name == kMultiRadiusFields[0].name || name == kMultiRadiusFields[1].name) {
    const CString separator = name == kMultiRadiusFields[0].name ? CString(u", ") : CString(u"\n");
    CString text;
    for (int i = 0; i < d.piRadii.length(); ++i) {
      // The separator goes in front of every radius but the first, so the text doesn't end with
      // one. Radii shown as 300 and 500 give "300, 500" for the first name and two lines for the
      // second. An empty list gives an empty text and still counts as answered.
      if (i > 0) text += separator;
      text += format != nullptr ? format->valueString(d.piRadii.at(i)) : CString();
    }
    value = COleVariant(text);
  }
  return 1;
}

int RvRsAlignmentGenerator::layout_FeatureGetDirection(const LayoutData* context, AcGeVector2d& direction) {
  // The result is 1 here too, with the direction unchanged, so the caller's starting direction
  // remains in force.
  if (context == nullptr || context->alignment == nullptr) return 1;
  const LayoutData& d = *context;
  // Data without a generator is treated like a station label and takes the direction of the plan
  // at d.length.
  const GeneratorType type = d.generator != nullptr ? d.generator->generatorType() : kStation;
  if (type == kHGP || type == kPI) {
    direction = AcGeVector2d::kXAxis;
    // The constant X axis is copied first and then turned counterclockwise by the stored angle in
    // radians. Geometry point and PI labels thus use the angle found earlier, not the plan's
    // direction at a length.
    direction.rotateBy(d.angle);
  } else if (type == kEquation) {
    // The equation label follows the plan at the start of the equation, even when it is drawn at
    // the middle or the end.
    direction = d.alignment->plan().direction(d.equationStart);
  } else {
    direction = d.alignment->plan().direction(d.length);
  }
  return 1;
}
