// The fields, anchors and value callbacks a profile generator offers to its label style. The callbacks
// read the drawing context they are bound to, which generation fills; a value the context cannot supply
// is answered 0 (no value), and so is a name the kind does not know.
#include <cmath>
#include <span>

#include "RvDbLabelStyle.h"
#include "RvDbProfile.h"
#include "RvDbProfileView.h"
#include "RvMtProfile.h"
#include "RvPfProfileTypes.h"
#include "RvPfStyleManager.h"
#include "RvRsProfileGenerator.h"
#include "RvRsProfilePVI.h"
#include "RvRsProfileStationData.h"
#include "RvStFeatureData.h"
#include "RvStLayoutBinding.h"
#include "RvDbAlignment.h"
#include "dbapserv.h"
#include "rvgeGeometry.h"
#include "rvstConversions.h"
#include "rvstDrawingSettings.h"
#include "rvstValueFactory.h"

namespace rvpflabelfields {

using Gen = RvRsProfileGenerator;
using RvSt::ValueType;
// Stands for "no number" wherever a station or an elevation travels as a plain double. It is
// tested with ==, so it has to be handed on untouched, and a value has to be checked before it
// enters arithmetic.
constexpr double kNoValue = -1e20;

// One row of a label's field list. The name is also the key by which the value callbacks recognise
// the field, so it must match the literal compared there letter for letter. A hidden row is still
// declared, but with 0 instead of 1 in the flag given to valueAppend.
struct FieldDecl {
  const ACHAR* name;
  ValueType kind;
  bool hidden = false;
};

// A caption paired with the number that identifies the anchor. The numbers are not positions in
// the table: they have gaps and are not sorted, so reordering the rows changes the order of
// declaration but must not change a number.
struct AnchorDecl {
  const ACHAR* caption;
  unsigned int number;
};

// ---- declarations ----

void appendFields(RvStFeatureData& data, std::span<const FieldDecl> fields) {
  // Fields are appended in table order. kind selects the default value built for the field, so a
  // wrong kind in a table also gives the field the wrong sort of default.
  for (const FieldDecl& field : fields)
    data.valueAppend(rvstDefaultValue(field.kind, field.name), field.hidden ? 0 : 1, 0, 0);
}

void appendAnchors(RvStFeatureData& data, std::span<const AnchorDecl> anchors) {
  for (const AnchorDecl& anchor : anchors) data.locationAppend(anchor.caption, anchor.number, false);
}

// A value callback of the generator, before it is bound to a drawing context.
using BoundValue = int (*)(const ProfileLabelContext*, const CString&, COleVariant&, const RvStValue*);

// Starts a declaration from nothing: the old content is removed first, then the callbacks are set.
// It has to run before the first append, since a later removeAll would take the new rows with it.
// Location and direction use the same generator callbacks for each kind of label; the value
// callback is what differs.
void beginDeclaration(RvStFeatureData& data, BoundValue value) {
  data.removeAll();
  data.setFeatureGetLocationFunc(rvstUnbound(&Gen::layout_FeatureGetLocation));
  data.setFeatureGetValueFunc(rvstUnbound(value));
  data.setFeatureGetDirectionFunc(rvstUnbound(&Gen::layout_FeatureGetDirection));
}

// User expressions of the style type are evaluated before the value callback.
void attachStorage(RvStFeatureData& data, RvPf::StyleType type) {
  // Storage is looked up in the current working database. With no working database, or with a null
  // storage id, the function returns quietly and the fields declared so far stay usable without
  // expressions.
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return;
  const AcDbObjectId storage = RvPfStyleManager().styleExpressionStorage(type, db);
  if (!storage.isNull()) data.expressionStorageAttach(storage);
}

// The names here are repeated as literals in stationValue. Renaming a row in one place alone makes
// the callback miss it, and the label then gets 0 for that field.
const FieldDecl kStationFields[] = {
    {u"Значение пикета", RvSt::kValueStation},
    {u"Отметка на пикете", RvSt::kValueElevation},
    {u"Уклон на пикете", RvSt::kValueGrade},
};
// Anchor numbers are separate for each kind of label unless two kinds share an anchor on purpose
// of the same caption; here 20 to 22 belong to the station labels.
const AnchorDecl kStationAnchors[] = {{u"Точка пикета", 20}, {u"Точка пикета - размер", 21}, {u"Низ окна профиля", 22}};

// Appended ahead of the PVI rows and the station-data rows, and answered by nameValue. These
// values depend on the context's alignment name, profile and view, not on a PVI or a data row.
const FieldDecl kNameFields[] = {
    {u"Название трассы", RvSt::kValueString},
    {u"Название профиля", RvSt::kValueString},
    {u"Название окна профиля", RvSt::kValueString},
};
// The rows up to the grade difference, except the description, are answered by pviPointValue,
// which curve labels use as well. The description and the rows that involve the other profile are
// answered in the PVI callback itself.
const FieldDecl kPVIFields[] = {
    {u"Номер точки перелома", RvSt::kValueInteger},
    {u"Описание точки перелома", RvSt::kValueString},
    {u"Пикет точки перелома", RvSt::kValueStation},
    {u"Отметка точки перелома", RvSt::kValueElevation},
    {u"Отметка на кривой", RvSt::kValueElevation},
    {u"Входной уклон", RvSt::kValueGrade},
    {u"Выходной уклон", RvSt::kValueGrade},
    {u"Разность уклонов", RvSt::kValueGrade},
    {u"Отметка другого профиля", RvSt::kValueElevation},
    {u"Разность отметок Этот - Другой", RvSt::kValueElevation},
    {u"Разность отметок Другой - Этот", RvSt::kValueElevation},
};
// Numbers 10, 12 and 13 appear again in kCurveAnchors with the same captions, so a change to one
// of them concerns both kinds of label.
const AnchorDecl kPVIAnchors[] = {{u"Точка перелома", 10},
                                  {u"Точка перелома - размер", 11},
                                  {u"Верх окна профиля", 12},
                                  {u"Низ окна профиля", 13},
                                  {u"Точка на другом профиле", 14}};

// Answered by tangentValue. That function also knows four names for the previous and next PVI
// which are not declared here, so they can be asked for by name but are not among the fields this
// table offers.
const FieldDecl kTangentFields[] = {
    {u"Длина горизонтальной проекции", RvSt::kValueDistance},
    {u"Длина уклона", RvSt::kValueDistance},
    {u"Уклон", RvSt::kValueGrade},
    {u"Пикет начала", RvSt::kValueStation},
    {u"Отметка начала", RvSt::kValueElevation},
    {u"Пикет конца", RvSt::kValueStation},
    {u"Отметка конца", RvSt::kValueElevation},
    {u"Изменение отметки", RvSt::kValueElevation},
};
const AnchorDecl kTangentAnchors[] = {
    {u"Начало тангенса", 30},          {u"Середина тангенса", 31},          {u"Конец тангенса", 32},
    {u"Начало тангенса - размер", 33}, {u"Середина тангенса - размер", 34}, {u"Конец тангенса - размер", 35}};

// Several hidden rows are second names for a visible one: "Длина кривой" gives the same number as
// "Полная длина кривой", and "Тангенс" the same as "Тангенс кривой". curveMeasureValue compares
// against both spellings, so dropping a hidden row here does not remove its answer there.
const FieldDecl kCurveFields[] = {
    {u"Номер точки перелома", RvSt::kValueInteger},
    {u"Пикет точки перелома", RvSt::kValueStation},
    {u"Отметка точки перелома", RvSt::kValueElevation},
    {u"Отметка на кривой", RvSt::kValueElevation},
    {u"Входной уклон", RvSt::kValueGrade},
    {u"Выходной уклон", RvSt::kValueGrade},
    {u"Разность уклонов", RvSt::kValueGrade},
    {u"Тип кривой", RvSt::kValueString},
    {u"Радиус кривой", RvSt::kValueDistance},
    {u"Полная длина кривой", RvSt::kValueDistance},
    {u"Длина кривой", RvSt::kValueDistance, true},
    {u"Длина проекции кривой", RvSt::kValueDistance},
    {u"Длина горизонтальной проекции", RvSt::kValueDistance, true},
    {u"Угол поворота круговой кривой", RvSt::kValueAngle},
    {u"Кривизна", RvSt::kValueDouble},
    {u"Тангенс кривой", RvSt::kValueDistance},
    {u"Тангенс", RvSt::kValueDistance, true},
    {u"Длина хорды", RvSt::kValueDistance},
    {u"Домер", RvSt::kValueDistance},
    {u"Биссектриса", RvSt::kValueDistance},
    {u"Длина проекции асимметричной кривой 1", RvSt::kValueDistance},
    {u"Длина проекции асимметричной кривой 2", RvSt::kValueDistance},
    {u"Длина асимметричный кривой 1", RvSt::kValueDistance, true},
    {u"Длина асимметричный кривой 2", RvSt::kValueDistance, true},
    {u"Пикет начала кривой", RvSt::kValueStation},
    {u"Отметка начала кривой", RvSt::kValueElevation},
    {u"Пикет конца кривой", RvSt::kValueStation},
    {u"Отметка конца кривой", RvSt::kValueElevation},
    {u"Пикет экстремума кривой", RvSt::kValueStation},
    {u"Отметка экстремума кривой", RvSt::kValueElevation},
};
// Declaration order is independent of the numbers: 49 stands between 41 and 44. Look for a free
// number across the whole table, not just after the last row.
const AnchorDecl kCurveAnchors[] = {{u"Точка перелома", 10},
                                    {u"Верх окна профиля", 12},
                                    {u"Низ окна профиля", 13},
                                    {u"Начало кривой", 40},
                                    {u"Конец кривой", 41},
                                    {u"Экстремум кривой", 49},
                                    {u"Начало кривой - размер", 44},
                                    {u"Середина кривой - размер", 45},
                                    {u"Конец кривой - размер", 46},
                                    {u"Начало кривой - низ окна профиля", 47},
                                    {u"Конец кривой - низ окна профиля", 48}};

// Two functions share these rows. The station, elevation and grade come from stationValue on the
// profile; the coordinates and the two directions come from alignmentValue on the alignment.
const FieldDecl kHGPFields[] = {
    {u"Значение пикета", RvSt::kValueStation},       {u"Координата - Восток", RvSt::kValueCoordinate},
    {u"Координата - Север", RvSt::kValueCoordinate}, {u"Направление", RvSt::kValueDirection},
    {u"Перпендикуляр", RvSt::kValueDirection},       {u"Отметка на пикете", RvSt::kValueElevation},
    {u"Уклон на пикете", RvSt::kValueGrade},
};
const AnchorDecl kHGPAnchors[] = {{u"Точка на профиле", 160},
                                  {u"Точка на профиле - размер", 161},
                                  {u"Верх окна профиля", 162},
                                  {u"Низ окна профиля", 163}};

// The first elevation is named "Отметка этого профиля" here, while station labels call theirs
// "Отметка на пикете". The callbacks compare full names, so one spelling is not understood by the
// other kind.
const FieldDecl kVGPFields[] = {
    {u"Значение пикета", RvSt::kValueStation},
    {u"Отметка этого профиля", RvSt::kValueElevation},
    {u"Отметка другого профиля", RvSt::kValueElevation},
    {u"Разность отметок Этот - Другой", RvSt::kValueElevation},
    {u"Разность отметок Другой - Этот", RvSt::kValueElevation},
};
const AnchorDecl kVGPAnchors[] = {{u"Точка на профиле", 50},
                                  {u"Точка на профиле - размер", 51},
                                  {u"Точка на другом профиле", 52},
                                  {u"Верх окна профиля", 53},
                                  {u"Низ окна профиля", 54}};

// Station-data groups: the caption prefix and the row's station of the group.
enum class StationGroup { kPoint, kStart, kMiddle, kEnd };
// Combined with a GroupFieldDecl to form a field name. The prefix carries no trailing space
// because the suffixes begin with " - ", which gives for example "Пикет начала" + " - значение" =
// "Пикет начала - значение".
struct GroupDecl {
  const ACHAR* prefix;
  StationGroup group;
};
// Crossed with the five rows of kGroupFields, this yields 4 x 5 = 20 field names. Declaration and
// lookup both loop over the two tables, so a new row in either is declared and recognised without
// further edits, though a new enum value also needs its case in the switches.
const GroupDecl kStationGroups[] = {{u"Пикет", StationGroup::kPoint},
                                    {u"Пикет начала", StationGroup::kStart},
                                    {u"Пикет середины", StationGroup::kMiddle},
                                    {u"Пикет конца", StationGroup::kEnd}};
// Selects what groupValue computes once the group's station is known. The two differences are the
// same pair of elevations in opposite order.
enum class GroupValue { kStation, kThis, kOther, kThisMinusOther, kOtherMinusThis };
struct GroupFieldDecl {
  const ACHAR* suffix;
  ValueType kind;
  GroupValue value;
};
const GroupFieldDecl kGroupFields[] = {
    {u" - значение", RvSt::kValueStation, GroupValue::kStation},
    {u" - отметка на профиле", RvSt::kValueElevation, GroupValue::kThis},
    {u" - отметка другого профиля", RvSt::kValueElevation, GroupValue::kOther},
    {u" - разность отметок Этот - Другой", RvSt::kValueElevation, GroupValue::kThisMinusOther},
    {u" - разность отметок Другой - Этот", RvSt::kValueElevation, GroupValue::kOtherMinusThis},
};

// Stored elevations of a station-data row and their comparisons.
enum class StoredKind { kElevation, kStart, kEnd };
// What is asked about a stored elevation: the elevation itself, or its difference from this or the
// other profile, in either direction. It is paired with a StoredKind, which decides both the
// stored number and the station used for the comparison.
enum class StoredValue { kStored, kStoredMinusThis, kThisMinusStored, kStoredMinusOther, kOtherMinusStored };
struct StoredDecl {
  const ACHAR* name;
  StoredKind stored;
  StoredValue value;
};
// Three stored elevations with five rows each, 15 fields in total. The names are matched whole, so
// "Отметка" does not catch "Отметка начала" even though it stands earlier in the table.
const StoredDecl kStoredFields[] = {
    {u"Отметка", StoredKind::kElevation, StoredValue::kStored},
    {u"Разность отметок Отметка - Этот", StoredKind::kElevation, StoredValue::kStoredMinusThis},
    {u"Разность отметок Этот - Отметка", StoredKind::kElevation, StoredValue::kThisMinusStored},
    {u"Разность отметок Отметка - Другой", StoredKind::kElevation, StoredValue::kStoredMinusOther},
    {u"Разность отметок Другой - Отметка", StoredKind::kElevation, StoredValue::kOtherMinusStored},
    {u"Отметка начала", StoredKind::kStart, StoredValue::kStored},
    {u"Разность отметок Отметка начала - Этот", StoredKind::kStart, StoredValue::kStoredMinusThis},
    {u"Разность отметок Этот - Отметка начала", StoredKind::kStart, StoredValue::kThisMinusStored},
    {u"Разность отметок Отметка начала - Другой", StoredKind::kStart, StoredValue::kStoredMinusOther},
    {u"Разность отметок Другой - Отметка начала", StoredKind::kStart, StoredValue::kOtherMinusStored},
    {u"Отметка конца", StoredKind::kEnd, StoredValue::kStored},
    {u"Разность отметок Отметка конца - Этот", StoredKind::kEnd, StoredValue::kStoredMinusThis},
    {u"Разность отметок Этот - Отметка конца", StoredKind::kEnd, StoredValue::kThisMinusStored},
    {u"Разность отметок Отметка конца - Другой", StoredKind::kEnd, StoredValue::kStoredMinusOther},
    {u"Разность отметок Другой - Отметка конца", StoredKind::kEnd, StoredValue::kOtherMinusStored},
};

const ACHAR* const kColumnValueName = u"Значение данных";
// Limits the numbered names put into the declaration, not the names that can be answered. For a
// record with 25 columns, "Значение данных 25" is not declared here, yet columnValue still answers
// it because it checks against the record's own column count.
constexpr int kDeclaredColumnFields = 20;

// The captions repeat the prefixes of kStationGroups, but this table is written out by hand and
// does not follow changes there. The middle group has no "использовать данные" anchors, unlike the
// other three, so the groups are not of equal size.
const AnchorDecl kStationDataAnchors[] = {
    {u"Пикет - точка на профиле", 60},
    {u"Пикет - отметка", 140},
    {u"Пикет - отметка начала", 144},
    {u"Пикет - отметка конца", 148},
    {u"Пикет - размер", 61},
    {u"Пикет - точка на другом профиле", 72},
    {u"Пикет - верх окна профиля", 62},
    {u"Пикет - низ окна профиля", 63},
    {u"Пикет - использовать данные", 73},
    {u"Пикет - использовать данные (заглубление)", 1100},
    {u"Пикет начала - точка на профиле", 64},
    {u"Пикет начала - отметка", 141},
    {u"Пикет начала - отметка начала", 145},
    {u"Пикет начала - отметка конца", 149},
    {u"Пикет начала - размер", 65},
    {u"Пикет начала - точка на другом профиле", 74},
    {u"Пикет начала - верх окна профиля", 66},
    {u"Пикет начала - низ окна профиля", 67},
    {u"Пикет начала - использовать данные", 75},
    {u"Пикет начала - использовать данные (заглубление)", 1101},
    {u"Пикет середины - точка на профиле", 100},
    {u"Пикет середины - отметка", 142},
    {u"Пикет середины - отметка начала", 146},
    {u"Пикет середины - отметка конца", 150},
    {u"Пикет середины - размер", 101},
    {u"Пикет середины - точка на другом профиле", 102},
    {u"Пикет середины - верх окна профиля", 103},
    {u"Пикет середины - низ окна профиля", 104},
    {u"Пикет конца - точка на профиле", 68},
    {u"Пикет конца - отметка", 143},
    {u"Пикет конца - отметка начала", 147},
    {u"Пикет конца - отметка конца", 151},
    {u"Пикет конца - размер", 69},
    {u"Пикет конца - точка на другом профиле", 76},
    {u"Пикет конца - верх окна профиля", 70},
    {u"Пикет конца - низ окна профиля", 71},
    {u"Пикет конца - использовать данные", 77},
    {u"Пикет конца - использовать данные (заглубление)", 1102},
};

// ---- answers ----

int putNumber(COleVariant& value, double number) {
  // Leaves value untouched when there is no number, so the caller has to go by the returned 0 and
  // not by the content of value.
  if (number == kNoValue) return 0;
  value = COleVariant(number);
  return 1;
}

int putInteger(COleVariant& value, int number) {
  value = COleVariant(LONG(number));
  return 1;
}

int putText(COleVariant& value, const CString& text) {
  // An empty string still counts as an answer and returns 1. Callers that want empty text to mean
  // no value have to test for it first, as columnValue does for ".".
  value = COleVariant(text);
  return 1;
}

int putStation(COleVariant& value, double station, const RvStValue* format) {
  if (station == kNoValue) return 0;
  // The station is delivered as text, already written in the given format, unlike elevations and
  // grades, which stay numbers in the variant.
  value = COleVariant(RvMtProfile::stationToStringProfile(station, format));
  return 1;
}

double rounded(double elevation) {
  // Rounding follows the settings of the working database, so differences come out at the
  // precision used for profile elevations there.
  return rvstRoundProfileElevation(elevation, acdbHostApplicationServices()->workingDatabase());
}

// Rounded a - rounded b; no value when either is missing.
int putDifference(COleVariant& value, double a, double b) {
  // Both sides are checked before subtracting, since two missing elevations would otherwise give
  // -1e20 - (-1e20) = 0 and look like a real match. Each side is rounded on its own so that the
  // difference agrees with the rounded elevations: at two decimals, 101.236 and 100.004 give
  // 101.24 - 100.00 = 1.24, where rounding the raw 1.232 would give 1.23.
  if (a == kNoValue || b == kNoValue) return 0;
  value = COleVariant(rounded(a) - rounded(b));
  return 1;
}

// Lets callers chain lookups without testing in between: a missing profile or a missing station
// comes out as kNoValue, which putNumber and putDifference then turn into no value.
double elevationOf(const RvDbProfile* profile, double station) {
  if (profile == nullptr || station == kNoValue) return kNoValue;
  return profile->elevationAt(station);
}

// What the callbacks read: the drawing context, or an empty one (nothing published) without one.
const ProfileLabelContext& drawnOrNothing(const ProfileLabelContext* context) {
  // One shared constant object, built on first use. Callbacks can therefore hold a reference to it
  // after this function returns, and no caller needs its own null check on the context.
  static const ProfileLabelContext nothing;
  return context != nullptr ? *context : nothing;
}

// The PVI at the context's index; null for -1 or an index the profile does not have.
const RvRsProfilePVI* contextPVI(const ProfileLabelContext& ctx) {
  // The index is compared with the range before it is narrowed to int. With 5 PVIs, indices 0 to 4
  // pass and 5 gives null.
  if (ctx.currentProfile == nullptr || ctx.currentPviIndex < 0) return nullptr;
  if (ctx.currentPviIndex >= ctx.currentProfile->pviCount()) return nullptr;
  return ctx.currentProfile->pviAt(int(ctx.currentPviIndex));
}

// The profile whose PVI is labelled: the context's, or the PVI's owner when a table asks.
const RvDbProfile* thisProfileOf(const ProfileLabelContext& ctx, const RvRsProfilePVI& pvi) {
  // The fallback matters for the curve callback that takes a PVI directly: it works with the empty
  // context, so the elevation on the curve has to come from the PVI's own profile.
  return ctx.currentProfile != nullptr ? ctx.currentProfile : pvi.ownerProfile();
}

// Works for any pointer whose object has a name(). A null pointer is no value, while an existing
// object with an empty name is still an answer.
template <class Object>
int putObjectName(COleVariant& value, const Object* object) {
  if (object == nullptr) return 0;
  return putText(value, object->name());
}

// The three names every PVI and station-data label offers; -1 when the name is none of them.
int nameValue(const ProfileLabelContext& ctx, const CString& name, COleVariant& value) {
  // The results follow a three-way convention used by the helpers below: 1 is answered, 0 is a
  // known name without a value, and -1 is a name this helper does not know. A caller goes on to
  // the next helper only on -1, so returning 0 for an unknown name would cut the search short.
  if (name == u"Название трассы") return putText(value, ctx.alignmentName);
  if (name == u"Название профиля") return putObjectName(value, ctx.currentProfile);
  if (name == u"Название окна профиля") return putObjectName(value, ctx.currentView);
  return -1;
}

// The grade rows shared by PVI and curve labels; -1 when the name is none of them.
int gradeValue(const RvRsProfilePVI& pvi, const CString& name, COleVariant& value) {
  if (name == u"Входной уклон") return putNumber(value, pvi.gradeIn(1));
  if (name == u"Выходной уклон") return putNumber(value, pvi.gradeOut(1));
  // Outgoing minus incoming: with 0.02 in and -0.03 out the result is -0.05, so the sign tells
  // which way the grade turns at the PVI.
  if (name == u"Разность уклонов") return putNumber(value, pvi.gradeOut(1) - pvi.gradeIn(1));
  return -1;
}

// The PVI rows shared by PVI and curve labels; -1 when the name is none of them.
int pviPointValue(const ProfileLabelContext& ctx, const RvRsProfilePVI& pvi, const CString& name, COleVariant& value,
                  const RvStValue* format) {
  // The index counts from 0 and the label from 1, so the first PVI is shown as 1.
  if (name == u"Номер точки перелома") return putInteger(value, pvi.index() + 1);
  if (name == u"Пикет точки перелома") return putStation(value, pvi.station(), format);
  if (name == u"Отметка точки перелома") return putNumber(value, pvi.elevation());
  if (name == u"Отметка на кривой") {
    // A PVI without a curve has no elevation on the curve, and the row returns 0 instead of
    // repeating the PVI elevation. With a curve, the profile is evaluated at the PVI's station,
    // which gives a point on the curve and not the PVI itself.
    if (pvi.curveType() == RvRsProfilePVI::kCurveNone) return 0;
    return putNumber(value, elevationOf(thisProfileOf(ctx, pvi), pvi.station()));
  }
  // The last helper in the chain, so its -1 passes through and tells the caller that none of the
  // shared PVI rows matched.
  return gradeValue(pvi, name, value);
}

// Closes a chain of helpers. The -1 of an unknown name is meant for use between the helpers, and
// the callbacks report such a name as 0; results 0 and 1 pass unchanged.
int answered(int result) { return result < 0 ? 0 : result; }

// ---- curve rows ----

CString curveTypeName(RvRsProfilePVI::CurveType type) {
  switch (type) {
    case RvRsProfilePVI::kCurveNone: return u"Нет кривой";
    case RvRsProfilePVI::kCurveCircular: return u"Круговая кривая";
    case RvRsProfilePVI::kCurveParabolic: return u"Парабола";
    case RvRsProfilePVI::kCurveAsymmetric: return u"Асимметричная парабола";
  }
  // Reached for a type value outside the four cases. The empty name is still put as text, so "Тип
  // кривой" is answered for such a type too.
  return CString();
}

bool isTurnAngleName(const CString& name) {
  // Accepts a short spelling as well as the declared one. The short name is not in kCurveFields,
  // but it is answered the same way when asked for.
  return name == u"Угол поворота круговой кривой" || name == u"Угол поворота";
}

// The turning angle of a circular curve; handled and left empty for the other curve types.
int turnAngleValue(const RvRsProfilePVI& pvi, COleVariant& value) {
  if (pvi.curveType() != RvRsProfilePVI::kCurveCircular) return 1;
  const AcGeCircArc2d arc = pvi.curveCircular();
  // The absolute value removes the dependence on which end of the arc has the larger angle: 0.10
  // to 0.02 and 0.02 to 0.10 both give 0.08. The angle is in radians, as AcGe arcs store it.
  return putNumber(value, std::fabs(arc.endAng() - arc.startAng()));
}

// Half lengths answer for an asymmetric curve only.
int asymmetricValue(const RvRsProfilePVI& pvi, double length, COleVariant& value) {
  if (pvi.curveType() != RvRsProfilePVI::kCurveAsymmetric) return 0;
  return putNumber(value, length);
}

// The measures of the curve; -1 when the name is none of them. The PVI has a curve.
int curveMeasureValue(const RvRsProfilePVI& pvi, const CString& name, COleVariant& value) {
  // The radius is shown without its sign, while "Кривизна" below divides by the signed radius, so
  // the curvature can be negative where the radius row is positive.
  if (name == u"Радиус кривой") return putNumber(value, std::fabs(pvi.curveRadius()));
  if (name == u"Полная длина кривой" || name == u"Длина кривой") return putNumber(value, pvi.lengthFull());
  if (name == u"Длина проекции кривой" || name == u"Длина горизонтальной проекции") {
    return putNumber(value, pvi.lengthProjection());
  }
  if (name == u"Кривизна") {
    const double radius = pvi.curveRadius();
    // A zero radius gives curvature 0 instead of a division by zero. A radius of 2000 gives
    // 0.0005, and -2000 gives -0.0005.
    return putNumber(value, radius == 0.0 ? 0.0 : 1.0 / radius);
  }
  if (name == u"Тангенс кривой" || name == u"Тангенс") {
    // Straight distance from the curve start to the PVI, with the height difference included, not
    // just the difference in stations. From (100, 10) to (140, 13) it is about 40.11, not 40.
    return putNumber(value, pvi.curveStartPoint().distanceTo(pvi.position()));
  }
  if (name == u"Длина хорды") return putNumber(value, pvi.curveChord());
  if (name == u"Домер") return putNumber(value, pvi.curveDomer());
  if (name == u"Биссектриса") return putNumber(value, pvi.curveMidPoint().distanceTo(pvi.position()));
  if (name == u"Длина проекции асимметричной кривой 1" || name == u"Длина асимметричный кривой 1") {
    // The length is read before the curve type is tested, and asymmetricValue then discards it for
    // other curve types. Both spellings of the name lead to the same projected length.
    return asymmetricValue(pvi, pvi.lengthProjectionAsymmetric1(), value);
  }
  if (name == u"Длина проекции асимметричной кривой 2" || name == u"Длина асимметричный кривой 2") {
    return asymmetricValue(pvi, pvi.lengthProjectionAsymmetric2(), value);
  }
  return -1;
}

// The curve's points; the PVI point stands in for a missing curve.
int curvePointValue(const RvRsProfilePVI& pvi, const CString& name, COleVariant& value, const RvStValue* format) {
  // Curve points hold the station in x and the elevation in y, which is why the stations go
  // through putStation with the format and the elevations through putNumber. curveValue calls this
  // before it tests for a missing curve, so these rows are answered for a PVI without a curve too.
  if (name == u"Пикет начала кривой") return putStation(value, pvi.curveStartPoint().x, format);
  if (name == u"Отметка начала кривой") return putNumber(value, pvi.curveStartPoint().y);
  if (name == u"Пикет конца кривой") return putStation(value, pvi.curveEndPoint().x, format);
  if (name == u"Отметка конца кривой") return putNumber(value, pvi.curveEndPoint().y);
  if (name == u"Пикет экстремума кривой") return putStation(value, pvi.curveExtremumPoint().x, format);
  if (name == u"Отметка экстремума кривой") return putNumber(value, pvi.curveExtremumPoint().y);
  return -1;
}

// ---- tangent rows ----

int neighbourValue(const RvRsProfilePVI* pvi, bool station, COleVariant& value, const RvStValue* format) {
  // Covers the ends of the profile, where there is no previous or no next PVI. The station flag
  // selects the formatted station or the plain elevation of the neighbour.
  if (pvi == nullptr) return 0;
  return station ? putStation(value, pvi->station(), format) : putNumber(value, pvi->elevation());
}

// The tangent into the PVI; every row is no value at the first PVI, which has none.
int tangentValue(const RvRsProfilePVI& pvi, const CString& name, COleVariant& value, const RvStValue* format) {
  // The four neighbour rows come before the test for a previous PVI. Moved below it, the rows for
  // the next PVI would give no value at the first PVI, although a next one may exist.
  if (name == u"Пикет предыдущей точки перелома") return neighbourValue(pvi.prevPVI(), true, value, format);
  if (name == u"Отметка предыдущей точки перелома") return neighbourValue(pvi.prevPVI(), false, value, format);
  if (name == u"Пикет следующей точки перелома") return neighbourValue(pvi.nextPVI(), true, value, format);
  if (name == u"Отметка следующей точки перелома") return neighbourValue(pvi.nextPVI(), false, value, format);
  // The tangent is the one that ends at this PVI, so it needs a previous PVI. The check has to
  // stay ahead of tangentBefore.
  if (pvi.prevPVI() == nullptr) return 0;
  const AcGeLineSeg2d tangent = pvi.tangentBefore(false);
  const AcGePoint2d start = tangent.startPoint();
  const AcGePoint2d end = tangent.endPoint();
  // The first two rows differ by the height. For a tangent from (100, 50) to (150, 52) the
  // projection is 50, the slope length about 50.04 and the elevation change 2. The change keeps
  // its sign and is negative on a falling tangent.
  if (name == u"Длина горизонтальной проекции") return putNumber(value, end.x - start.x);
  if (name == u"Длина уклона") return putNumber(value, start.distanceTo(end));
  // Taken from the PVI and not computed from the two ends, so it is the same number that PVI and
  // curve labels show as the incoming grade.
  if (name == u"Уклон") return putNumber(value, pvi.gradeIn(1));
  if (name == u"Пикет начала") return putStation(value, start.x, format);
  if (name == u"Отметка начала") return putNumber(value, start.y);
  if (name == u"Пикет конца") return putStation(value, end.x, format);
  if (name == u"Отметка конца") return putNumber(value, end.y);
  if (name == u"Изменение отметки") return putNumber(value, end.y - start.y);
  return 0;
}

// ---- station data ----

double groupStation(const RvRsProfileStationDataValue& row, StationGroup group, const RvDbProfile* profile) {
  // The row resolves its stations against a profile, so without a profile there is no station,
  // even for a row that has data.
  if (profile == nullptr) return kNoValue;
  switch (group) {
    case StationGroup::kPoint: return row.realStation(profile);
    case StationGroup::kStart: return row.realStartStation(profile);
    case StationGroup::kMiddle: return row.realMiddleStation(profile);
    case StationGroup::kEnd: return row.realEndStation(profile);
  }
  return kNoValue;
}

bool groupFits(const RvRsProfileStationDataValue& row, StationGroup group) {
  // A row with a single station answers only the point group, and a range row only the start,
  // middle and end groups. For a range row, kPoint compares true != true and fails, while kStart
  // compares false != true and fits.
  return (group == StationGroup::kPoint) != row.isValueRange();
}

int groupValue(const ProfileLabelContext& ctx, const RvRsProfileStationDataValue& row, StationGroup group,
               GroupValue kind, COleVariant& value, const RvStValue* format) {
  if (!groupFits(row, group)) return 0;
  const double station = groupStation(row, group, ctx.currentProfile);
  if (station == kNoValue) return 0;
  const double here = elevationOf(ctx.currentProfile, station);
  // The station is resolved on the current profile and then used on both, so the two elevations
  // are compared at the same station. This differs from storedValue, which resolves the station
  // separately for each profile.
  const double there = elevationOf(ctx.otherProfile, station);
  switch (kind) {
    case GroupValue::kStation: return putStation(value, station, format);
    case GroupValue::kThis: return putNumber(value, here);
    case GroupValue::kOther: return putNumber(value, there);
    case GroupValue::kThisMinusOther: return putDifference(value, here, there);
    case GroupValue::kOtherMinusThis: return putDifference(value, there, here);
  }
  return 0;
}

// The row's station of the stored elevation's kind, resolved on the profile.
double storedStation(const RvRsProfileStationDataValue& row, StoredKind kind, const RvDbProfile* profile) {
  // The stored kinds have no middle, so this cannot be replaced by groupStation without mapping
  // the kinds. kElevation belongs to the row's single station, the other two to the ends of its
  // range.
  if (profile == nullptr) return kNoValue;
  switch (kind) {
    case StoredKind::kElevation: return row.realStation(profile);
    case StoredKind::kStart: return row.realStartStation(profile);
    case StoredKind::kEnd: return row.realEndStation(profile);
  }
  return kNoValue;
}

bool storedInUse(const RvRsProfileStationData& record, StoredKind kind) {
  // The switches sit on the parent record and not on the row, so turning a stored elevation off
  // there removes its five fields for every row of that record.
  switch (kind) {
    case StoredKind::kElevation: return record.useElevation();
    case StoredKind::kStart: return record.useStartElevation();
    case StoredKind::kEnd: return record.useEndElevation();
  }
  return false;
}

double storedElevation(const RvRsProfileStationDataValue& row, StoredKind kind) {
  switch (kind) {
    case StoredKind::kElevation: return row.elevation();
    case StoredKind::kStart: return row.startElevation();
    case StoredKind::kEnd: return row.endElevation();
  }
  return kNoValue;
}

// A difference against a stored elevation: handled but empty when a side is missing.
int putStoredDifference(COleVariant& value, double a, double b) {
  // Returns 1 without writing to value, where putDifference would return 0. The caller sees an
  // answered field whose variant is whatever it was on entry.
  if (a == kNoValue || b == kNoValue) return 1;
  value = COleVariant(rounded(a) - rounded(b));
  return 1;
}

int storedValue(const ProfileLabelContext& ctx, const RvRsProfileStationDataValue& row, const StoredDecl& field,
                COleVariant& value) {
  const RvRsProfileStationData* record = row.parentData();
  // A row without a parent record, or a record that does not use this kind of elevation, gives no
  // value before any station or elevation is read. This also covers the four differences, not just
  // the stored elevation.
  if (record == nullptr || !storedInUse(*record, field.stored)) return 0;
  const double stored = storedElevation(row, field.stored);
  const double here = elevationOf(ctx.currentProfile, storedStation(row, field.stored, ctx.currentProfile));
  // The station is resolved again on the other profile, so each profile is evaluated at its own
  // station for the row. A missing profile gives kNoValue here, which affects only the differences
  // that use that side.
  const double there = elevationOf(ctx.otherProfile, storedStation(row, field.stored, ctx.otherProfile));
  switch (field.value) {
    // A missing stored elevation gives 0 here, while the difference rows below give 1 with nothing
    // written. A caller that tests the result must expect both forms.
    case StoredValue::kStored: return putNumber(value, stored);
    case StoredValue::kStoredMinusThis: return putStoredDifference(value, stored, here);
    case StoredValue::kThisMinusStored: return putStoredDifference(value, here, stored);
    case StoredValue::kStoredMinusOther: return putStoredDifference(value, stored, there);
    case StoredValue::kOtherMinusStored: return putStoredDifference(value, there, stored);
  }
  return 0;
}

// The column number a column-value name asks for: the rest after the common prefix, trimmed, empty for
// column 1 or a whole number; 0 when the rest is not one.
int columnNumber(const CString& name) {
  const CString prefix(kColumnValueName);
  if (name.Left(prefix.GetLength()) != prefix) return 0;
  // The rest may follow with or without a space, because it is trimmed. For "Значение данных 12"
  // the rest is "12", and the loop below goes 0, 1, 12.
  CString rest = name.Mid(prefix.GetLength());
  rest.Trim();
  if (rest.IsEmpty()) return 1;
  constexpr int kMaxDigits = 9;
  // Nine digits reach at most 999999999, which fits a 32-bit int, so the multiplication below
  // cannot overflow. Longer input is turned down as a whole, leading zeros included.
  if (rest.GetLength() > kMaxDigits) return 0;
  int number = 0;
  for (int i = 0; i < rest.GetLength(); ++i) {
    const ACHAR c = rest[i];
    // A single character that is not a digit rejects the whole name, so a minus sign or a decimal
    // point gives 0 and not a partly read number.
    if (c < u'0' || c > u'9') return 0;
    number = number * 10 + int(c - u'0');
  }
  return number;
}

// 0 (no value) for a name that is not a column value, a column the record does not have, or the empty
// value "."; -1 when the name does not begin with the column-value prefix.
int columnValue(const RvRsProfileStationDataValue& row, const CString& name, COleVariant& value) {
  if (name.Find(kColumnValueName) != 0) return -1;
  const int number = columnNumber(name);
  const RvRsProfileStationData* record = row.parentData();
  // Column numbers in names start at 1 and the record's columns at 0, hence the range test here
  // and the number - 1 below. A rejected name arrives as 0 and falls out through the same test, as
  // does "Значение данных 0".
  if (record == nullptr || number < 1 || number > record->columnCount()) return 0;
  const CString text = row.valueDisplay(number - 1);
  if (text == u".") return 0;
  return putText(value, text);
}

int stationDataValue(const ProfileLabelContext& ctx, const RvRsProfileStationDataValue& row, const CString& name,
                     COleVariant& value, const RvStValue* format) {
  for (const GroupDecl& group : kStationGroups) {
    for (const GroupFieldDecl& field : kGroupFields) {
      // The full name is put together and compared for each pair, so the match is exact. The
      // groups have to be tried with their suffixes, because the prefix "Пикет" is also the
      // beginning of the other three.
      if (name == CString(group.prefix) + field.suffix) {
        return groupValue(ctx, row, group.group, field.value, value, format);
      }
    }
  }
  for (const StoredDecl& field : kStoredFields) {
    if (name == field.name) return storedValue(ctx, row, field, value);
  }
  // Tried last because it matches by prefix and not by whole name. A name unknown to all three
  // steps comes back as -1 and becomes 0.
  return answered(columnValue(row, name, value));
}

void appendStationDataFields(RvStFeatureData& data) {
  // The order here is the order of declaration: names, station groups, stored elevations, then
  // column values. It does not have to match the order of the tests in stationDataValue, which
  // goes by name alone.
  appendFields(data, kNameFields);
  for (const GroupDecl& group : kStationGroups) {
    for (const GroupFieldDecl& field : kGroupFields) {
      const CString name = CString(group.prefix) + field.suffix;
      data.valueAppend(rvstDefaultValue(field.kind, name.GetString()), 1, 0, 0);
    }
  }
  for (const StoredDecl& field : kStoredFields) {
    data.valueAppend(rvstDefaultValue(RvSt::kValueElevation, field.name), 1, 0, 0);
  }
  // The name without a number is declared next to the numbered ones and means column 1, so it
  // gives the same text as "Значение данных 1".
  data.valueAppend(rvstDefaultValue(RvSt::kValueString, kColumnValueName), 1, 0, 0);
  for (int column = 1; column <= kDeclaredColumnFields; ++column) {
    const CString name = CString(kColumnValueName) + u" " + rvstIntegerToString(column);
    data.valueAppend(rvstDefaultValue(RvSt::kValueString, name.GetString()), 1, 0, 0);
  }
}

// ---- station, HGP and VGP ----

int stationValue(const ProfileLabelContext& ctx, double station, const CString& name, COleVariant& value,
                 const RvStValue* format) {
  const RvDbProfile* profile = ctx.currentProfile;
  if (name == u"Значение пикета") return putStation(value, station, format);
  if (name == u"Отметка на пикете") return putNumber(value, elevationOf(profile, station));
  // The grade needs its own null check because it does not go through elevationOf. The station
  // itself is answered even without a profile.
  if (name == u"Уклон на пикете") return profile == nullptr ? 0 : putNumber(value, profile->gradeAt(station));
  return -1;
}

// Takes a vector and not an angle, so the length of the direction does not matter: atan2 gives the
// same result for (1, 1) and (5, 5). The y component comes first in atan2.
double azimuthOfDirection(const AcGeVector2d& direction) {
  return rvgeDirectionToAzimuth(std::atan2(direction.y, direction.x), false, M_PI / 2.0, true);
}

int alignmentValue(double station, const CString& name, COleVariant& value) {
  // The alignment comes from RvMtProfile and not from the drawing context, so these rows depend on
  // state outside the arguments of the callback.
  const RvDbAlignment* alignment = RvMtProfile::alignmentProfile();
  const bool east = name == u"Координата - Восток";
  const bool north = name == u"Координата - Север";
  const bool along = name == u"Направление";
  const bool across = name == u"Перпендикуляр";
  // Unknown names have to leave with -1 before the alignment is checked. The other way round, an
  // unknown name would look like a known one without a value.
  if (!east && !north && !along && !across) return -1;
  if (alignment == nullptr || station == kNoValue) return 0;
  if (east || north) {
    // Offset 0.0 asks for the point on the alignment itself. East is the x coordinate and north
    // the y coordinate.
    const AcGePoint2d point = alignment->pointLocation(station, 0.0);
    return putNumber(value, east ? point.x : point.y);
  }
  const AcGeVector2d direction = alignment->direction(station);
  // The perpendicular is the direction turned by 90 degrees counterclockwise: (1, 0) becomes (0,
  // 1), which points to the left of travel.
  return putNumber(value, azimuthOfDirection(along ? direction : AcGeVector2d(-direction.y, direction.x)));
}

// The curve rows of a PVI; the elevation on the curve is taken on the context's profile.
int curveValue(const ProfileLabelContext& ctx, const RvRsProfilePVI* pvi, const CString& name, COleVariant& value,
               const RvStValue* format) {
  if (pvi == nullptr) return 0;
  // The order of the steps matters. The shared PVI rows, the type, the turning angle and the curve
  // points are answered with or without a curve; the measures come after the test for a missing
  // curve, because curveMeasureValue expects one.
  if (const int point = pviPointValue(ctx, *pvi, name, value, format); point >= 0) return point;
  if (name == u"Тип кривой") return putText(value, curveTypeName(pvi->curveType()));
  if (isTurnAngleName(name)) return turnAngleValue(*pvi, value);
  if (const int ends = curvePointValue(*pvi, name, value, format); ends >= 0) return ends;
  if (pvi->curveType() == RvRsProfilePVI::kCurveNone) return 0;
  return answered(curveMeasureValue(*pvi, name, value));
}

}  // namespace rvpflabelfields

using namespace rvpflabelfields;

// ---- connection ----

void RvRsProfileGenerator::connectToLabelStyle(RvDbLabelStyle* style) const {
  // A null style is ignored. The generator type picks the declaration, and several types share
  // one: crest and sag curves offer the same fields, as do both VGP signs and the work elevation.
  // A type not listed leaves the style's feature data as it was.
  if (style == nullptr) return;
  RvStFeatureData& data = style->featureData();
  switch (generatorType()) {
    case kStationMajor:
    case kStationMinor:
    case kStartEnd: connectToLabelStyleDataStation(data); return;
    case kPVI: connectToLabelStyleDataPVI(data); return;
    case kTangent: connectToLabelStyleDataTangent(data, false); return;
    case kCurveCrest:
    case kCurveSag: connectToLabelStyleDataCurve(data, false); return;
    case kHGP: connectToLabelStyleDataHGP(data); return;
    case kVGPPositive:
    case kVGPNegative:
    case kWorkElevation: connectToLabelStyleDataVGP(data); return;
    case kStationData: connectToLabelStyleDataStationData(data, nullptr); return;
  }
}

void RvRsProfileGenerator::disconnectFromLabelStyle(RvDbLabelStyle* style) {
  // Detaches the feature data from the style. It needs no generator type, since what was declared
  // does not matter for removing it.
  if (style != nullptr) style->disconnectFeatureData();
}

void RvRsProfileGenerator::connectToLabelStyleDataStation(RvStFeatureData& data) {
  // The same sequence is used for each kind: begin, fields, anchors, expression storage. The
  // callback, the tables and the style type have to belong to the same kind, otherwise declared
  // names would reach a callback that does not know them.
  beginDeclaration(data, &layout_FeatureGetValueStation);
  appendFields(data, kStationFields);
  appendAnchors(data, kStationAnchors);
  attachStorage(data, RvPf::kStyleLabelStation);
}

void RvRsProfileGenerator::connectToLabelStyleDataPVI(RvStFeatureData& data) {
  beginDeclaration(data, &layout_FeatureGetValuePVI);
  // The names go in first, so they lead the list. The callback also asks for them first, because
  // they can be answered without a PVI.
  appendFields(data, kNameFields);
  appendFields(data, kPVIFields);
  appendAnchors(data, kPVIAnchors);
  attachStorage(data, RvPf::kStyleLabelPVI);
}

void RvRsProfileGenerator::connectToLabelStyleDataTangent(RvStFeatureData& data, bool fieldsOnly) {
  // With fieldsOnly the existing content and callbacks are kept and the rows are added to them.
  // The caller then has to have started the declaration itself and to supply a callback that can
  // answer these names.
  if (!fieldsOnly) beginDeclaration(data, &layout_FeatureGetValueTangent);
  appendFields(data, kTangentFields);
  if (!fieldsOnly) appendAnchors(data, kTangentAnchors);
  attachStorage(data, RvPf::kStyleLabelTangent);
}

void RvRsProfileGenerator::connectToLabelStyleDataCurve(RvStFeatureData& data, bool fieldsOnly) {
  if (!fieldsOnly) beginDeclaration(data, &layout_FeatureGetValueCurve);
  appendFields(data, kCurveFields);
  // Anchors refer to places in the drawing, so a fields-only declaration leaves them out. The
  // expression storage is attached in both modes.
  if (!fieldsOnly) appendAnchors(data, kCurveAnchors);
  attachStorage(data, RvPf::kStyleLabelCurve);
}

void RvRsProfileGenerator::connectToLabelStyleDataHGP(RvStFeatureData& data) {
  beginDeclaration(data, &layout_FeatureGetValueHGP);
  appendFields(data, kHGPFields);
  appendAnchors(data, kHGPAnchors);
  attachStorage(data, RvPf::kStyleLabelHGP);
}

void RvRsProfileGenerator::connectToLabelStyleDataVGP(RvStFeatureData& data) {
  beginDeclaration(data, &layout_FeatureGetValueVGP);
  appendFields(data, kVGPFields);
  appendAnchors(data, kVGPAnchors);
  attachStorage(data, RvPf::kStyleLabelVGP);
}

void RvRsProfileGenerator::connectToLabelStyleDataStationData(RvStFeatureData& data, RvDbLabelStyle* style,
                                                              const ProfileLabelContext* context) {
  // The context is needed just for the view scales. Without a context, a view or a style, the
  // layout keeps its scales and the declaration goes on as usual.
  const RvDbProfileView* view = drawnOrNothing(context).currentView;
  if (style != nullptr && view != nullptr)
    style->layout().setViewScaleSD(view->scaleHorizontal(), view->scaleVertical());
  beginDeclaration(data, &layout_FeatureGetValueStationData);
  // Station data is the one kind that sets these two further callbacks. They come after
  // beginDeclaration, which clears the feature data and sets the common three.
  data.setFeatureGetStationDataFunc(rvstUnbound(&layout_FeatureGetStationData));
  data.setFeatureGetIsGraphReversedFunc(rvstUnbound(&layout_FeatureGetIsGraphReversed));
  appendStationDataFields(data);
  appendAnchors(data, kStationDataAnchors);
  attachStorage(data, RvPf::kStyleLabelStationData);
}

void RvRsProfileGenerator::connectToLabelStyleDataStationData(RvStFeatureData& data, RvDbLabelStyle* style) {
  // Passes no context, so the view scales are not touched even when a style is given.
  // connectToLabelStyle takes this path with a null style.
  connectToLabelStyleDataStationData(data, style, nullptr);
}

// ---- value callbacks ----

int RvRsProfileGenerator::layout_FeatureGetValueStation(const ProfileLabelContext* context, const CString& name,
                                                        COleVariant& value, const RvStValue* format) {
  const ProfileLabelContext& ctx = drawnOrNothing(context);
  return answered(stationValue(ctx, ctx.currentStation, name, value, format));
}

int RvRsProfileGenerator::layout_FeatureGetValuePVI(const ProfileLabelContext* context, const CString& name,
                                                    COleVariant& value, const RvStValue* format) {
  const ProfileLabelContext& ctx = drawnOrNothing(context);
  // Answered before the PVI is looked up, so the alignment, profile and view names are available
  // even when the context's PVI index is out of range.
  if (const int names = nameValue(ctx, name, value); names >= 0) return names;
  const RvRsProfilePVI* pvi = contextPVI(ctx);
  if (pvi == nullptr) return 0;
  if (const int point = pviPointValue(ctx, *pvi, name, value, format); point >= 0) return point;
  if (name == u"Описание точки перелома") return putText(value, pvi->description());
  const RvDbProfile* other = ctx.otherProfile;
  // Both elevations are taken at the PVI's station on the profiles themselves. On a PVI with a
  // curve, "Этот" is therefore the height of the curve there and not the PVI elevation. For a PVI
  // at 105.00 with the curve at 104.60 and the other profile at 103.10, "Этот - Другой" gives
  // 1.50.
  const double here = elevationOf(thisProfileOf(ctx, *pvi), pvi->station());
  const double there = elevationOf(other, pvi->station());
  if (name == u"Отметка другого профиля") return putNumber(value, there);
  if (name == u"Разность отметок Этот - Другой") return putDifference(value, here, there);
  if (name == u"Разность отметок Другой - Этот") return putDifference(value, there, here);
  return 0;
}

int RvRsProfileGenerator::layout_FeatureGetValueTangent(const ProfileLabelContext* context, const CString& name,
                                                        COleVariant& value, const RvStValue* format) {
  // Reduces the context to its PVI and uses the overload below, so drawn labels and callers that
  // hold a PVI get the same answers. An index out of range becomes null there and gives 0.
  return layout_FeatureGetValueTangent(contextPVI(drawnOrNothing(context)), name, value, format);
}

int RvRsProfileGenerator::layout_FeatureGetValueTangent(const RvRsProfilePVI* pvi, const CString& name,
                                                        COleVariant& value, const RvStValue* format) {
  if (pvi == nullptr) return 0;
  return tangentValue(*pvi, name, value, format);
}

int RvRsProfileGenerator::layout_FeatureGetValueCurve(const ProfileLabelContext* context, const CString& name,
                                                      COleVariant& value, const RvStValue* format) {
  const ProfileLabelContext& ctx = drawnOrNothing(context);
  return curveValue(ctx, contextPVI(ctx), name, value, format);
}

int RvRsProfileGenerator::layout_FeatureGetValueCurve(const RvRsProfilePVI* pvi, const CString& name,
                                                      COleVariant& value, const RvStValue* format) {
  // There is no drawing context here, so the empty one is passed. The row that needs a profile
  // then uses the PVI's owner through thisProfileOf.
  return curveValue(drawnOrNothing(nullptr), pvi, name, value, format);
}

int RvRsProfileGenerator::layout_FeatureGetValueHGP(const ProfileLabelContext* context, const CString& name,
                                                    COleVariant& value, const RvStValue* format) {
  const ProfileLabelContext& ctx = drawnOrNothing(context);
  const double station = ctx.currentStation;
  // Station rows are tried first, and a result of 0 ends the search as well. The alignment is
  // asked only when the name is not one of the three station rows.
  if (const int own = stationValue(ctx, station, name, value, format); own >= 0) return own;
  return answered(alignmentValue(station, name, value));
}

int RvRsProfileGenerator::layout_FeatureGetValueVGP(const ProfileLabelContext* context, const CString& name,
                                                    COleVariant& value, const RvStValue* format) {
  const ProfileLabelContext& ctx = drawnOrNothing(context);
  const double station = ctx.currentStation;
  // Both profiles are evaluated at the same context station before the name is known. A missing
  // profile yields kNoValue, so just the rows that use it give no value and the station row is
  // unaffected.
  const double here = elevationOf(ctx.currentProfile, station);
  const double there = elevationOf(ctx.otherProfile, station);
  if (name == u"Значение пикета") return putStation(value, station, format);
  if (name == u"Отметка этого профиля") return putNumber(value, here);
  if (name == u"Отметка другого профиля") return putNumber(value, there);
  if (name == u"Разность отметок Этот - Другой") return putDifference(value, here, there);
  if (name == u"Разность отметок Другой - Этот") return putDifference(value, there, here);
  return 0;
}

int RvRsProfileGenerator::layout_FeatureGetValueStationData(const ProfileLabelContext* context, const CString& name,
                                                            COleVariant& value, const RvStValue* format) {
  const ProfileLabelContext& ctx = drawnOrNothing(context);
  // Names come before the row, so they are answered even when the context has no station-data row.
  if (const int names = nameValue(ctx, name, value); names >= 0) return names;
  const RvRsProfileStationDataValue* row = ctx.currentStationDataRow;
  if (row == nullptr) return 0;
  return stationDataValue(ctx, *row, name, value, format);
}

// Finds a column by its caption and expected type, unlike columnValue, which goes by number and
// returns display text. This one hands over the value as the row stores it.
int RvRsProfileGenerator::layout_FeatureGetStationData(const ProfileLabelContext* context, const CString& name,
                                                       RvSt::ValueType kind, COleVariant& value) {
  const RvRsProfileStationDataValue* row = drawnOrNothing(context).currentStationDataRow;
  if (row == nullptr || row->parentData() == nullptr) return 0;
  const RvRsProfileStationData& record = *row->parentData();
  for (int column = 0; column < record.columnCount(); ++column) {
    if (record.valueCaption(column) != name) continue;
    // The first column with the caption decides. If its type is not the requested one, the answer
    // is 0 and later columns with the same caption are not tried.
    if (record.valueType(column) != kind) return 0;
    row->getValue(column, value);
    return 1;
  }
  return 0;
}
