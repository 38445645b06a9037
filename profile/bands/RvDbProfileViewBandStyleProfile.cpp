#include "RvDbProfileViewBandStyleProfile.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <utility>

#include "RvDbProfile.h"
#include "RvMtProfile.h"
#include "RvPfFiling.h"
#include "RvRsLabelEntityLine.h"
#include "RvRsLabelEntityText.h"
#include "RvRsProfilePVI.h"
#include "RvStValue.h"
#include "RvStValueDouble.h"
#include "acdocman.h"
#include "afxdisp.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "rvstDrawingSettings.h"
#include "rvstValueFactory.h"
#include "rvutAngles.h"
#include "rvutColors.h"
#include "RvStClassRegistration.h"
#include "RvStObjectCopies.h"

RVST_DEFINE_MEMBERS(RvDbProfileViewBandStyleProfile,
                    rvstClass(u"RvDbProfileViewBandStyle", u"RVDBPROFILEVIEWBANDSTYLEPROFILE",
                              u"\"RvProfile|Product Desc: Стиль полоски данных профиля|Company: ВЕСТРА\""))

using ProfileBand = RvDbProfileViewBandStyleProfile;

namespace {
// The display styles from index 3 on: the eighteen kinds, then the eight of the projected form.
struct ProfileBandDisplay {
  const ACHAR* name;
  bool visible;
};
constexpr ProfileBandDisplay kProfileBandDisplays[] = {
    {u"Точка начала", true},
    {u"Километры", true},
    {u"Пикеты", true},
    {u"Дополнительные точки", false},
    {u"Резаные пикеты", true},
    {u"Неправильные пикеты", false},
    {u"Точка конца", true},
    {u"Вершины Профиля 1", false},
    {u"Вершины Профиля 2", false},
    {u"Точки ВГ Профиля 1", false},
    {u"Точки ВГ Профиля 2", false},
    {u"Точки нулевых работ", false},
    {u"Экстремумы кривых Профиля 1 (+)", false},
    {u"Экстремумы кривых Профиля 1 (-)", false},
    {u"Экстремумы кривых Профиля 2 (+)", false},
    {u"Экстремумы кривых Профиля 2 (-)", false},
    {u"Пикетажные данные", false},
    {u"Расстояния", false},
    {u"Проектная графика – Километры", true},
    {u"Проектная графика – Пикеты", true},
    {u"Проектная графика – Отметки", true},
    {u"Проектная графика – Рабочие отметки", true},
    {u"Проектная графика – Расстояния – Подписи", true},
    {u"Проектная графика – Расстояния – Границы", true},
    {u"Проектная графика – Резаные пикеты – Подписи", true},
    {u"Проектная графика – Резаные пикеты – Границы", true},
};
static_assert(sizeof(kProfileBandDisplays) / sizeof(kProfileBandDisplays[0]) ==
              ProfileBand::kDisplayCount - ProfileBand::kFirstKindDisplay);

constexpr const ACHAR* kProfileBandTitle = u"Данные профиля";
constexpr double kProfileBandHeight = 10.0;
constexpr const ACHAR* kProfileBandStationFormat = u"Uds_m|Fst_s|P2|Rn|Sn|Ap|En|B2|Tp|Dn|W0|Ol_s";

// Value kinds of the drawing-wide settings and of the published values.
constexpr int kValueInteger = 0;
constexpr int kValueReal = 2;
constexpr int kValueDistance = 3;
constexpr int kValueElevation = 5;
constexpr int kValueGrade = 10;
constexpr int kValueStation = 11;

// The marker of an elevation or area that a profile does not have.
constexpr double kProfileNoValue = -1e20;
// Areas of a profile are measured down to elevation 0; PVI grades come from rounded elevations.
constexpr double kProfileAreaReference = 0.0;
constexpr int kRoundedGrades = 1;
// The base of the length difference of a negative elevation.
constexpr double kLengthDifferenceBase = 100.0;

// Value names.
constexpr const ACHAR* kStationValue = u"Значение пикета";
constexpr const ACHAR* kKilometreNumber = u"Номер километра";
constexpr const ACHAR* kElevation1 = u"Отметка Профиля 1";
constexpr const ACHAR* kElevation2 = u"Отметка Профиля 2";
constexpr const ACHAR* kDifference12 = u"Разность отметок Профиль 1 - Профиль 2";
constexpr const ACHAR* kDifference21 = u"Разность отметок Профиль 2 - Профиль 1";
constexpr const ACHAR* kLengthDifference = u"Значение разности длин";
constexpr const ACHAR* kStartStation = u"Пикет начала";
constexpr const ACHAR* kEndStation = u"Пикет конца";
constexpr const ACHAR* kCutLength = u"Длина резаного пикета";
constexpr const ACHAR* kIrregularLength = u"Длина неправильного пикета";
constexpr const ACHAR* kLengthsDifference = u"Разница длин пикетов";
constexpr const ACHAR* kMainLength = u"Длина пикета по главной трассе";
constexpr const ACHAR* kDistanceValue = u"Расстояние";
constexpr const ACHAR* kArea1 = u"Площадь Профиля 1";
constexpr const ACHAR* kArea2 = u"Площадь Профиля 2";
constexpr const ACHAR* kAreaDifference12 = u"Разность площади Профиль 1 - Профиль 2";
constexpr const ACHAR* kAreaDifference21 = u"Разность площади Профиль 2 - Профиль 1";
constexpr const ACHAR* kPviNumber = u"Номер точки перелома";
constexpr const ACHAR* kPviStation = u"Пикет точки перелома";
constexpr const ACHAR* kPviElevation = u"Отметка точки перелома";
constexpr const ACHAR* kPviCurveElevation = u"Отметка на кривой";
constexpr const ACHAR* kPviGradeIn = u"Входной уклон";
constexpr const ACHAR* kPviGradeOut = u"Выходной уклон";
constexpr const ACHAR* kPviGradeChange = u"Разность уклонов";
constexpr const ACHAR* kPviOtherElevation = u"Отметка другого профиля";
constexpr const ACHAR* kPviThisMinusOther = u"Разность отметок Этот - Другой";
constexpr const ACHAR* kPviOtherMinusThis = u"Разность отметок Другой - Этот";

// Locations of the labelled segment: top, middle and bottom line times start, middle and end.
constexpr unsigned kFirstSegmentLocation = 80;
constexpr unsigned kLastSegmentLocation = 88;
constexpr const ACHAR* kSegmentLocationCaptions[] = {
    u"Верхняя линия - начало сегмента", u"Верхняя линия - середина сегмента", u"Верхняя линия - конец сегмента",
    u"Средняя линия - начало сегмента", u"Средняя линия - середина сегмента", u"Средняя линия - конец сегмента",
    u"Нижняя линия - начало сегмента",  u"Нижняя линия - середина сегмента",  u"Нижняя линия - конец сегмента"};
constexpr unsigned kTopMiddle = 81;
constexpr unsigned kCentre = 84;
constexpr unsigned kBottomMiddle = 87;
}  // namespace

namespace {
struct ProfileBandValueSpec {
  const ACHAR* name;
  int kind;
};

constexpr ProfileBandValueSpec kStationLayoutValues[] = {
    {kStationValue, kValueStation},   {kElevation1, kValueElevation},   {kElevation2, kValueElevation},
    {kDifference12, kValueElevation}, {kDifference21, kValueElevation}, {kLengthDifference, kValueDistance}};
constexpr ProfileBandValueSpec kKilometreLayoutValues[] = {
    {kStationValue, kValueStation},     {kKilometreNumber, kValueInteger}, {kElevation1, kValueElevation},
    {kElevation2, kValueElevation},     {kDifference12, kValueElevation},  {kDifference21, kValueElevation},
    {kLengthDifference, kValueDistance}};
constexpr ProfileBandValueSpec kPointLayoutValues[] = {{kStationValue, kValueStation},
                                                       {kElevation1, kValueElevation},
                                                       {kElevation2, kValueElevation},
                                                       {kDifference12, kValueElevation},
                                                       {kDifference21, kValueElevation}};
constexpr ProfileBandValueSpec kEquationLayoutValues[] = {
    {kStartStation, kValueStation}, {kEndStation, kValueStation}, {kCutLength, kValueDistance}};
constexpr ProfileBandValueSpec kIrregularLayoutValues[] = {{kStartStation, kValueStation},
                                                           {kEndStation, kValueStation},
                                                           {kIrregularLength, kValueDistance},
                                                           {kLengthsDifference, kValueDistance},
                                                           {kMainLength, kValueDistance}};
constexpr ProfileBandValueSpec kDistanceLayoutValues[] = {
    {kStartStation, kValueStation}, {kEndStation, kValueStation}, {kDistanceValue, kValueDistance},
    {kArea1, kValueReal},           {kArea2, kValueReal},         {kAreaDifference12, kValueReal},
    {kAreaDifference21, kValueReal}};
constexpr ProfileBandValueSpec kPviLayoutValues[] = {{kPviNumber, kValueInteger},
                                                     {kPviStation, kValueStation},
                                                     {kPviElevation, kValueElevation},
                                                     {kPviCurveElevation, kValueElevation},
                                                     {kPviGradeIn, kValueGrade},
                                                     {kPviGradeOut, kValueGrade},
                                                     {kPviGradeChange, kValueGrade},
                                                     {kPviOtherElevation, kValueElevation},
                                                     {kPviThisMinusOther, kValueElevation},
                                                     {kPviOtherMinusThis, kValueElevation}};

// Appends the values (shown in the label editor, plain) and then the locations of a layout: the three
// middle ones for a mark, all nine for an interval.
template <size_t N>
void publishProfileBandValues(RvStFeatureData& data, const ProfileBandValueSpec (&values)[N], bool interval) {
  for (const ProfileBandValueSpec& value : values) data.valueAppend(rvstDefaultValue(value.kind, value.name), 1, 0, 0);
  if (!interval) {
    for (unsigned number : {kTopMiddle, kCentre, kBottomMiddle}) {
      data.locationAppend(kSegmentLocationCaptions[number - kFirstSegmentLocation], number, false);
    }
    return;
  }
  for (unsigned number = kFirstSegmentLocation; number <= kLastSegmentLocation; ++number) {
    data.locationAppend(kSegmentLocationCaptions[number - kFirstSegmentLocation], number, false);
  }
}

// What the profile entity answers for the elevations and areas of a profile (areas against elevation 0);
// the no-value marker where the profile does not reach.
double profileBandElevationAt(const RvDbProfile* profile, double station) { return profile->elevationAt(station); }
double profileBandAreaAt(const RvDbProfile* profile, double from, double to) {
  return profile->areaAt(from, to, kProfileAreaReference);
}

// The elevation of a profile at the mark; false when there is no profile or no elevation.
bool profileBandElevation(const ProfileBand::LayoutData& d, const RvDbProfile* profile, double& elevation) {
  if (profile == nullptr) return false;
  elevation = profileBandElevationAt(profile, d.station);
  return elevation != kProfileNoValue;
}

bool profileBandRoundedElevation(const ProfileBand::LayoutData& d, const RvDbProfile* profile, double& elevation) {
  if (!profileBandElevation(d, profile, elevation)) return false;
  elevation = rvstRoundProfileElevation(elevation, acdbHostApplicationServices()->workingDatabase());
  return elevation != kProfileNoValue;
}

bool profileBandArea(const ProfileBand::LayoutData& d, const RvDbProfile* profile, double& area) {
  if (profile == nullptr) return false;
  area = profileBandAreaAt(profile, d.startStation, d.endStation);
  return area != kProfileNoValue;
}

// The PVI being labelled; null without a profile or outside its PVIs.
const RvRsProfilePVI* profileBandPvi(const ProfileBand::LayoutData& d) {
  if (d.pviProfile == nullptr || d.pviIndex < 0 || d.pviIndex >= d.pviProfile->pviCount()) return nullptr;
  return d.pviProfile->pviAt(static_cast<int>(d.pviIndex));
}

int profileBandReal(COleVariant& value, double number) {
  value = COleVariant(number);
  return 1;
}

int profileBandStationText(COleVariant& value, double station, const RvStValue* format) {
  value = COleVariant(RvMtProfile::stationToStringView(station, format));
  return 1;
}

// A difference of two profile quantities, first minus second; 0 when either is missing.
int profileBandDifference(COleVariant& value, const ProfileBand::LayoutData& d,
                          bool (*quantity)(const ProfileBand::LayoutData&, const RvDbProfile*, double&),
                          const RvDbProfile* first, const RvDbProfile* second) {
  double a = 0.0, b = 0.0;
  if (!quantity(d, first, a) || !quantity(d, second, b)) return 0;
  return profileBandReal(value, a - b);
}

// Default components.

constexpr const ACHAR* kDefaultComponentColor = u"7";
constexpr double kDefaultTextHeight = 2.0;
constexpr double kHangingTextOffset = -1.5;
constexpr double kUprightAngle = 90.0;
constexpr unsigned kAttachMiddleCentre = 4;
constexpr unsigned kAttachMiddleRight = 5;
constexpr unsigned kNoLineweight = ~0u;
constexpr unsigned kFrameLineweight = 50;
constexpr int kKeepSetting = -1;

// The field a fresh value of the kind writes, with the output type or the precision changed first.
CString profileBandValueField(int kind, const ACHAR* name, int output = kKeepSetting, int precision = kKeepSetting) {
  std::unique_ptr<RvStValue> value(rvstDefaultValue(kind, name));
  if (value == nullptr) return CString();
  if (RvStValueDouble* real = value->asDouble()) {
    if (output != kKeepSetting) real->setOutput(static_cast<RvSt::OutputType>(output));
    if (precision != kKeepSetting) real->setPrecision(static_cast<RvSt::PrecisionType>(precision));
  }
  return value->formatString();
}

struct ProfileBandTextSpec {
  const ACHAR* name;
  CString contents;
  unsigned anchor;
  double angleDegrees;
  double offsetY;
  unsigned attachment;
};

struct ProfileBandLineSpec {
  const ACHAR* name;
  unsigned from;
  unsigned to;
  unsigned lineweight;
  double endOffsetX;
  double endOffsetY;
};

// The framed cell with a cross of four strokes of the cut and irregular layouts.
constexpr ProfileBandLineSpec kCellLines[] = {
    {u"Левая граница", 80, 86, kNoLineweight, 0, 0},      {u"Правая граница", 82, 88, kNoLineweight, 0, 0},
    {u"Верхняя граница", 80, 82, kFrameLineweight, 0, 0}, {u"Нижняя граница", 86, 88, kFrameLineweight, 0, 0},
    {u"Крест (1)", 80, 84, kNoLineweight, -3, 3},         {u"Крест (2)", 86, 84, kNoLineweight, -3, -3},
    {u"Крест (3)", 82, 84, kNoLineweight, 3, 3},          {u"Крест (4)", 88, 84, kNoLineweight, 3, -3}};
// The two side borders of the distance layout.
constexpr ProfileBandLineSpec kSideLines[] = {{u"Левая граница", 80, 86, kNoLineweight, 0, 0},
                                              {u"Правая граница", 82, 88, kNoLineweight, 0, 0}};

template <class Component>
void appendProfileBandComponent(RvRsLabelLayout& layout, std::unique_ptr<Component> component) {
  if (layout.append(component.get())) component.release();
}

void appendProfileBandText(RvRsLabelLayout& layout, const ProfileBandTextSpec& spec) {
  auto text = std::make_unique<RvRsLabelEntityText>();
  text->setName(CString(spec.name));
  text->anchorEntity() = CString(kRvLabelObjectAnchor);
  text->anchorPoint() = spec.anchor;
  text->contents() = spec.contents;
  text->height() = kDefaultTextHeight;
  text->angle() = rvutDegToRad(spec.angleDegrees);
  text->offsetX() = 0.0;
  text->offsetY() = spec.offsetY;
  text->attachment() = spec.attachment;
  text->color() = rvedStringToColor(CString(kDefaultComponentColor));
  appendProfileBandComponent(layout, std::move(text));
}

template <size_t N>
void appendProfileBandLines(RvRsLabelLayout& layout, const ProfileBandLineSpec (&lines)[N]) {
  for (const ProfileBandLineSpec& spec : lines) {
    auto line = std::make_unique<RvRsLabelEntityLine>();
    line->setName(CString(spec.name));
    line->startPointAnchorEntity() = CString(kRvLabelObjectAnchor);
    line->startPointAnchorPoint() = spec.from;
    line->useEndPointAnchor() = true;
    line->endPointAnchorEntity() = CString(kRvLabelObjectAnchor);
    line->endPointAnchorPoint() = spec.to;
    line->endPointXOffset() = spec.endOffsetX;
    line->endPointYOffset() = spec.endOffsetY;
    if (spec.lineweight != kNoLineweight) line->lineweight() = spec.lineweight;
    line->color() = rvedStringToColor(CString(kDefaultComponentColor));
    appendProfileBandComponent(layout, std::move(line));
  }
}

// A station text in the middle of the mark.
ProfileBandTextSpec profileBandStationLabel(int output, unsigned attachment) {
  return {kStationValue, profileBandValueField(kValueStation, kStationValue, output), kCentre, 0.0, 0.0, attachment};
}

// A vertical elevation text hanging from the band's top line.
ProfileBandTextSpec profileBandElevationLabel(const ACHAR* name, const ACHAR* value) {
  return {name,
          profileBandValueField(kValueElevation, value),
          kTopMiddle,
          kUprightAngle,
          kHangingTextOffset,
          kAttachMiddleRight};
}

// Filing: the settings in the order of a version, read through rvpffile::FieldReader or written through
// ProfileBandFieldWriter, so that one list serves both.
struct ProfileBandFieldWriter {
  AcDbDwgFiler* filer;
  void int32(const Adesk::Int32& v) { filer->writeInt32(v); }
  void flag(const bool& v) { filer->writeBool(v); }
  void real(const double& v) { filer->writeDouble(v); }
  void text(const CString& v) { filer->writeString(v.GetString()); }
};

constexpr Adesk::UInt32 kFirstVersionWithShifts = 3;
constexpr Adesk::UInt32 kFirstVersionWithPviFirst = 4;
constexpr Adesk::UInt32 kFirstVersionWithProjected = 6;
constexpr Adesk::UInt32 kFirstVersionWithIrregular = 7;
constexpr Adesk::UInt32 kFirstVersionWithProjectedPoints = 8;
constexpr Adesk::UInt32 kFirstVersionWithDirectEquation = 9;
constexpr Adesk::UInt32 kFirstVersionWithRounding = 10;
constexpr Adesk::UInt32 kFirstVersionWithSettings = 2;

template <class Fields, class Visit>
void visitProfileBandFields(Fields& s, Adesk::UInt32 version, Visit& v) {
  if (version < kFirstVersionWithSettings) {
    double dropped = 0.0;
    v.real(dropped);
    v.real(s.pointInterval);
    return;
  }
  const bool shifts = version >= kFirstVersionWithShifts;
  v.int32(s.precision);
  v.int32(s.kilometreRatio);
  if (shifts) v.flag(s.kilometreShift);
  v.int32(s.stationDigit);
  if (shifts) v.flag(s.stationShift);
  v.real(s.pointInterval);
  v.flag(s.stationUse);
  v.flag(s.pointUse);
  if (version >= kFirstVersionWithPviFirst) {
    v.flag(s.profile1UsePVI);
    v.flag(s.profile2UsePVI);
    v.flag(s.profile1UseVGP);
    v.flag(s.profile2UseVGP);
  } else {
    v.flag(s.profile1UseVGP);
    v.flag(s.profile1UsePVI);
    v.flag(s.profile2UseVGP);
    v.flag(s.profile2UsePVI);
  }
  v.flag(s.stationDataUse);
  v.flag(s.equationUse);
  v.real(s.muteDistance);
  if (version >= kFirstVersionWithDirectEquation) v.real(s.distanceSDPercent);
  if (version >= kFirstVersionWithRounding) {
    v.flag(s.roundDistance);
    v.int32(s.roundDistancePrecision);
  }
  if (version < kFirstVersionWithProjected) return;
  v.flag(s.useProjectGraphic);
  v.int32(s.projectGraphicMode);
  v.real(s.projMinTextDist);
  v.real(s.projKilometreTextHeight);
  v.real(s.projStationTextHeight);
  v.text(s.projKilometreFormat);
  v.text(s.projStationFormat);
  v.real(s.projElevationTextHeight);
  v.text(s.projElevationFormat);
  v.real(s.projElevationDifferenceTextHeight);
  v.text(s.projElevationDifferenceFormat);
  if (version >= kFirstVersionWithProjectedPoints) {
    v.flag(s.projPointStart);
    v.flag(s.projPointEnd);
    v.flag(s.projPointKilometre);
    v.flag(s.projPointStationMajor);
    v.flag(s.projPointStationMinor);
    v.real(s.projPointStationMinorStep);
    v.flag(s.projPointPVIProfile1);
    v.flag(s.projPointPVIProfile2);
    v.flag(s.projPointVGProfile1);
    v.flag(s.projPointVGProfile2);
    v.flag(s.projPointIntersect);
    v.flag(s.projPointStationData);
    v.flag(s.projPointExtremumProfile1);
    v.flag(s.projPointExtremumProfile2);
  }
  v.real(s.projDistanceTextHeight);
  v.real(s.projEquationTextHeight);
  v.text(s.projDistanceFormat);
  v.text(s.projEquationFormat);
  v.real(s.projMinTextHeight);
  if (version >= kFirstVersionWithIrregular) v.real(s.irregularPrecision);
}

// The layouts a version stores, in their stored order.
std::vector<int> profileBandStoredLayouts(Adesk::UInt32 version) {
  using P = ProfileBand;
  switch (version) {
    case 0: return {};
    case 1: return {P::kStation, P::kPoint, P::kProfile1VGP, P::kProfile2VGP};
    case 2:
    case 3:
      return {P::kKilometre,   P::kStation,     P::kPoint,       P::kEquation,
              P::kProfile1VGP, P::kProfile2VGP, P::kStationData, P::kDistance};
    case 4:
      return {P::kKilometre,   P::kStation,     P::kPoint,       P::kEquation,    P::kProfile1PVI,
              P::kProfile2PVI, P::kProfile1VGP, P::kProfile2VGP, P::kStationData, P::kDistance};
    case 5:
    case 6:
      return {P::kStartPoint,  P::kKilometre,   P::kStation,     P::kPoint,       P::kEquation,    P::kEndPoint,
              P::kProfile1PVI, P::kProfile2PVI, P::kProfile1VGP, P::kProfile2VGP, P::kStationData, P::kDistance};
    case 7:
      return {P::kStartPoint,  P::kKilometre,   P::kStation,     P::kPoint,       P::kEquation,
              P::kIrregular,   P::kEndPoint,    P::kProfile1PVI, P::kProfile2PVI, P::kProfile1VGP,
              P::kProfile2VGP, P::kStationData, P::kDistance};
    default: {
      std::vector<int> all(P::kKindCount);
      for (int kind = 0; kind < P::kKindCount; ++kind) all[kind] = kind;
      return all;
    }
  }
}

constexpr Adesk::UInt32 kLastVersionWithNegatedEquation = 8;
constexpr int kVersion7DisplaysWithoutIrregular = 23;
}  // namespace

// Construction, copies.

RvDbProfileViewBandStyleProfile::RvDbProfileViewBandStyleProfile() {
  setHeight(kProfileBandHeight);
  setTitleTextContent(kProfileBandTitle);
  for (const ProfileBandDisplay& display : kProfileBandDisplays) {
    mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(CString(display.name), this, display.visible, false));
  }
  connectAll();
  takeDrawingFormats();
  mSettings.projStationFormat = kProfileBandStationFormat;
}

RvDbProfileViewBandStyleProfile::RvDbProfileViewBandStyleProfile(const RvDbProfileViewBandStyleProfile& other)
    : RvDbProfileViewBandStyle() {
  *this = other;
}

RvDbProfileViewBandStyleProfile::~RvDbProfileViewBandStyleProfile() = default;

RvDbProfileViewBandStyleProfile& RvDbProfileViewBandStyleProfile::operator=(
    const RvDbProfileViewBandStyleProfile& other) {
  if (this == &other) return *this;
  assertWriteEnabled();
  RvDbProfileViewBandStyle::operator=(other);
  for (int kind = 0; kind < kKindCount; ++kind) mKindLayouts[kind] = other.mKindLayouts[kind];
  connectAll();
  mSettings = other.mSettings;
  return *this;
}

AcRxObject* RvDbProfileViewBandStyleProfile::clone() const {
  assertReadEnabled();
  return new (std::nothrow) RvDbProfileViewBandStyleProfile(*this);
}

Acad::ErrorStatus RvDbProfileViewBandStyleProfile::copyFrom(const AcRxObject* other) {
  return rvstCopyFromOf(*this, other);
}

CString RvDbProfileViewBandStyleProfile::kindName(int kind) {
  return kind >= 0 && kind < kKindCount ? CString(kProfileBandDisplays[kind].name) : CString();
}

RvRsLabelLayout& RvDbProfileViewBandStyleProfile::layoutOfKind(int kind) {
  assertReadEnabled();
  return mKindLayouts.at(static_cast<size_t>(kind));
}

void RvDbProfileViewBandStyleProfile::takeDrawingFormats() {
  if (acDocManager == nullptr || acDocManager->curDocument() == nullptr) return;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  const auto format = [db](int kind) {
    const RvStValue* value = rvstSettingsValue(kind, db, nullptr);
    return value != nullptr ? value->formatString() : CString();
  };
  mSettings.projKilometreFormat = format(kValueInteger);
  mSettings.projElevationFormat = format(kValueElevation);
  mSettings.projElevationDifferenceFormat = format(kValueElevation);
  mSettings.projDistanceFormat = format(kValueDistance);
  mSettings.projEquationFormat = format(kValueDistance);
}

std::vector<double> RvDbProfileViewBandStyleProfile::intermediateStations(double from, double to, double step) {
  std::vector<double> stations;
  if (!std::isfinite(from) || !std::isfinite(to) || !std::isfinite(step) || !(step > 0.0) || !(from < to)) {
    return stations;
  }
  // A multiple within a relative hair of an end counts as that end.
  constexpr double kIndexTolerance = 1e-9;
  const double first = std::floor(from / step + kIndexTolerance) + 1.0;
  const double last = std::ceil(to / step - kIndexTolerance) - 1.0;
  if (!(last >= first) || last - first + 1.0 > kMaxIntermediateStations) return stations;
  const int count = static_cast<int>(last - first) + 1;
  stations.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) stations.push_back((first + i) * step);
  return stations;
}

double RvDbProfileViewBandStyleProfile::lengthDifferenceValue(double elevation) {
  return elevation >= 0.0 ? elevation : kLengthDifferenceBase - std::fabs(elevation);
}

// Connections.

void RvDbProfileViewBandStyleProfile::connectAll() {
  for (int kind = 0; kind < kKindCount; ++kind) {
    RvRsLabelLayout* layout = &mKindLayouts[kind];
    const CString name = kindName(kind);
    switch (kind) {
      case kStartPoint:
      case kStation:
      case kEndPoint: connectToLayoutStation(layout, name); break;
      case kKilometre: connectToLayoutKilometre(layout, name); break;
      case kEquation: connectToLayoutEquation(layout, name); break;
      case kIrregular: connectToLayoutIrregular(layout, name); break;
      case kProfile1PVI:
      case kProfile2PVI: connectToLayoutPVI(layout, name); break;
      case kDistance: connectToLayoutDistance(layout, name); break;
      default: connectToLayout(layout, name); break;
    }
  }
}

RvStFeatureData& RvDbProfileViewBandStyleProfile::connectWith(RvRsLabelLayout* layout, const CString& name, bool pvi) {
  using Self = RvDbProfileViewBandStyleProfile;
  return connectBandLayout(
      *layout, name, RvPf::kDrawLabelModeBoth, rvstUnbound<&Self::layout_FeatureGetLocation>(),
      pvi ? rvstUnbound<&Self::layout_FeatureGetValuePVI>() : rvstUnbound<&Self::layout_FeatureGetValue>());
}

void RvDbProfileViewBandStyleProfile::connectToLayoutStation(RvRsLabelLayout* layout, const CString& name) {
  publishProfileBandValues(connectWith(layout, name, false), kStationLayoutValues, false);
}

void RvDbProfileViewBandStyleProfile::connectToLayoutKilometre(RvRsLabelLayout* layout, const CString& name) {
  publishProfileBandValues(connectWith(layout, name, false), kKilometreLayoutValues, false);
}

void RvDbProfileViewBandStyleProfile::connectToLayout(RvRsLabelLayout* layout, const CString& name) {
  publishProfileBandValues(connectWith(layout, name, false), kPointLayoutValues, false);
}

void RvDbProfileViewBandStyleProfile::connectToLayoutEquation(RvRsLabelLayout* layout, const CString& name) {
  publishProfileBandValues(connectWith(layout, name, false), kEquationLayoutValues, true);
}

void RvDbProfileViewBandStyleProfile::connectToLayoutIrregular(RvRsLabelLayout* layout, const CString& name) {
  publishProfileBandValues(connectWith(layout, name, false), kIrregularLayoutValues, true);
}

void RvDbProfileViewBandStyleProfile::connectToLayoutDistance(RvRsLabelLayout* layout, const CString& name) {
  publishProfileBandValues(connectWith(layout, name, false), kDistanceLayoutValues, true);
}

void RvDbProfileViewBandStyleProfile::connectToLayoutPVI(RvRsLabelLayout* layout, const CString& name) {
  publishProfileBandValues(connectWith(layout, name, true), kPviLayoutValues, false);
}

// Callbacks.

int RvDbProfileViewBandStyleProfile::layout_FeatureGetLocation(const LayoutData& d, unsigned int number,
                                                               AcGePoint2d& point, const RvRsLabelEntity*) {
  if (number < kFirstSegmentLocation || number > kLastSegmentLocation) return 0;
  const unsigned cell = number - kFirstSegmentLocation;
  const double xs[3] = {d.left, d.left + std::fabs(d.right - d.left) * 0.5, d.right};
  const double ys[3] = {d.top, d.bottom + std::fabs(d.top - d.bottom) * 0.5, d.bottom};
  point.set(xs[cell % 3], ys[cell / 3]);
  return 1;
}

int RvDbProfileViewBandStyleProfile::layout_FeatureGetValue(const LayoutData& d, const CString& name,
                                                            COleVariant& value, const RvStValue* format) {
  double number = 0.0;
  if (name == kStationValue) return profileBandStationText(value, d.station, format);
  if (name == kStartStation) return profileBandStationText(value, d.startStation, format);
  if (name == kEndStation) return profileBandStationText(value, d.endStation, format);
  if (name == kKilometreNumber) {
    value = COleVariant(static_cast<LONG>(d.kilometreNumber));
    return 1;
  }
  if (name == kCutLength) return profileBandReal(value, d.cutLength);
  if (name == kIrregularLength) return profileBandReal(value, d.irregularLength);
  if (name == kLengthsDifference) return profileBandReal(value, d.lengthDifference);
  if (name == kMainLength) return profileBandReal(value, d.mainLength);
  if (name == kDistanceValue) {
    if (std::fabs(d.distance - d.muteDistance) <= d.distanceTolerance) return 0;
    return profileBandReal(value, d.distance);
  }
  if (name == kElevation1) return profileBandElevation(d, d.profile1, number) ? profileBandReal(value, number) : 0;
  if (name == kElevation2) return profileBandElevation(d, d.profile2, number) ? profileBandReal(value, number) : 0;
  if (name == kLengthDifference) {
    return profileBandElevation(d, d.profile1, number) ? profileBandReal(value, lengthDifferenceValue(number)) : 0;
  }
  if (name == kDifference12)
    return profileBandDifference(value, d, profileBandRoundedElevation, d.profile1, d.profile2);
  if (name == kDifference21)
    return profileBandDifference(value, d, profileBandRoundedElevation, d.profile2, d.profile1);
  if (name == kArea1) return profileBandArea(d, d.profile1, number) ? profileBandReal(value, number) : 0;
  if (name == kArea2) return profileBandArea(d, d.profile2, number) ? profileBandReal(value, number) : 0;
  if (name == kAreaDifference12) return profileBandDifference(value, d, profileBandArea, d.profile1, d.profile2);
  if (name == kAreaDifference21) return profileBandDifference(value, d, profileBandArea, d.profile2, d.profile1);
  return 0;
}

int RvDbProfileViewBandStyleProfile::layout_FeatureGetValuePVI(const LayoutData& d, const CString& name,
                                                               COleVariant& value, const RvStValue* format) {
  if (name == kPviNumber) {
    value = COleVariant(static_cast<LONG>(d.pviIndex + 1));
    return 1;
  }
  const RvDbProfile* other = d.profile1 != d.pviProfile ? d.profile1 : d.profile2;
  if (name == kPviOtherElevation) {
    double elevation = 0.0;
    return profileBandElevation(d, other, elevation) ? profileBandReal(value, elevation) : 0;
  }
  if (name == kPviThisMinusOther) return profileBandDifference(value, d, profileBandElevation, d.pviProfile, other);
  if (name == kPviOtherMinusThis) return profileBandDifference(value, d, profileBandElevation, other, d.pviProfile);
  const RvRsProfilePVI* pvi = profileBandPvi(d);
  // The PVI's own values need the PVI; names a PVI layout does not publish are not answered.
  if (pvi == nullptr) return 0;
  if (name == kPviStation) {
    value = COleVariant(RvMtProfile::stationToStringView(pvi->station(), format));
    return 1;
  }
  if (name == kPviElevation) return profileBandReal(value, pvi->elevation());
  if (name == kPviCurveElevation) {
    if (pvi->curveType() == RvRsProfilePVI::kCurveNone) return 0;
    double elevation = 0.0;
    return profileBandElevation(d, d.pviProfile, elevation) ? profileBandReal(value, elevation) : 0;
  }
  if (name == kPviGradeIn) return profileBandReal(value, pvi->gradeIn(kRoundedGrades));
  if (name == kPviGradeOut) return profileBandReal(value, pvi->gradeOut(kRoundedGrades));
  if (name == kPviGradeChange) {
    return profileBandReal(value, pvi->gradeOut(kRoundedGrades) - pvi->gradeIn(kRoundedGrades));
  }
  return 0;
}

// Settings.

int RvDbProfileViewBandStyleProfile::precision() const {
  assertReadEnabled();
  return mSettings.precision;
}

void RvDbProfileViewBandStyleProfile::setPrecision(int value) {
  assertWriteEnabled();
  mSettings.precision = value;
}

int RvDbProfileViewBandStyleProfile::kilometreRatio() const {
  assertReadEnabled();
  return mSettings.kilometreRatio;
}

void RvDbProfileViewBandStyleProfile::setKilometreRatio(int value) {
  assertWriteEnabled();
  mSettings.kilometreRatio = value;
}

bool RvDbProfileViewBandStyleProfile::kilometreShift() const {
  assertReadEnabled();
  return mSettings.kilometreShift;
}

void RvDbProfileViewBandStyleProfile::setKilometreShift(bool value) {
  assertWriteEnabled();
  mSettings.kilometreShift = value;
}

int RvDbProfileViewBandStyleProfile::stationDigit() const {
  assertReadEnabled();
  return mSettings.stationDigit;
}

void RvDbProfileViewBandStyleProfile::setStationDigit(int value) {
  assertWriteEnabled();
  mSettings.stationDigit = value;
}

bool RvDbProfileViewBandStyleProfile::stationShift() const {
  assertReadEnabled();
  return mSettings.stationShift;
}

void RvDbProfileViewBandStyleProfile::setStationShift(bool value) {
  assertWriteEnabled();
  mSettings.stationShift = value;
}

double RvDbProfileViewBandStyleProfile::pointInterval() const {
  assertReadEnabled();
  return mSettings.pointInterval;
}

void RvDbProfileViewBandStyleProfile::setPointInterval(double value) {
  assertWriteEnabled();
  mSettings.pointInterval = value;
}

bool RvDbProfileViewBandStyleProfile::stationUse() const {
  assertReadEnabled();
  return mSettings.stationUse;
}

void RvDbProfileViewBandStyleProfile::setStationUse(bool value) {
  assertWriteEnabled();
  mSettings.stationUse = value;
}

bool RvDbProfileViewBandStyleProfile::pointUse() const {
  assertReadEnabled();
  return mSettings.pointUse;
}

void RvDbProfileViewBandStyleProfile::setPointUse(bool value) {
  assertWriteEnabled();
  mSettings.pointUse = value;
}

bool RvDbProfileViewBandStyleProfile::profile1UsePVI() const {
  assertReadEnabled();
  return mSettings.profile1UsePVI;
}

void RvDbProfileViewBandStyleProfile::setProfile1UsePVI(bool value) {
  assertWriteEnabled();
  mSettings.profile1UsePVI = value;
}

bool RvDbProfileViewBandStyleProfile::profile2UsePVI() const {
  assertReadEnabled();
  return mSettings.profile2UsePVI;
}

void RvDbProfileViewBandStyleProfile::setProfile2UsePVI(bool value) {
  assertWriteEnabled();
  mSettings.profile2UsePVI = value;
}

bool RvDbProfileViewBandStyleProfile::profile1UseVGP() const {
  assertReadEnabled();
  return mSettings.profile1UseVGP;
}

void RvDbProfileViewBandStyleProfile::setProfile1UseVGP(bool value) {
  assertWriteEnabled();
  mSettings.profile1UseVGP = value;
}

bool RvDbProfileViewBandStyleProfile::profile2UseVGP() const {
  assertReadEnabled();
  return mSettings.profile2UseVGP;
}

void RvDbProfileViewBandStyleProfile::setProfile2UseVGP(bool value) {
  assertWriteEnabled();
  mSettings.profile2UseVGP = value;
}

bool RvDbProfileViewBandStyleProfile::stationDataUse() const {
  assertReadEnabled();
  return mSettings.stationDataUse;
}

void RvDbProfileViewBandStyleProfile::setStationDataUse(bool value) {
  assertWriteEnabled();
  mSettings.stationDataUse = value;
}

bool RvDbProfileViewBandStyleProfile::equationUse() const {
  assertReadEnabled();
  return mSettings.equationUse;
}

void RvDbProfileViewBandStyleProfile::setEquationUse(bool value) {
  assertWriteEnabled();
  mSettings.equationUse = value;
}

double RvDbProfileViewBandStyleProfile::muteDistance() const {
  assertReadEnabled();
  return mSettings.muteDistance;
}

void RvDbProfileViewBandStyleProfile::setMuteDistance(double value) {
  assertWriteEnabled();
  mSettings.muteDistance = value;
}

bool RvDbProfileViewBandStyleProfile::useProjectGraphic() const {
  assertReadEnabled();
  return mSettings.useProjectGraphic;
}

void RvDbProfileViewBandStyleProfile::setUseProjectGraphic(bool value) {
  assertWriteEnabled();
  mSettings.useProjectGraphic = value;
}

RvPf::ProjectGraphicMode RvDbProfileViewBandStyleProfile::projectGraphicMode() const {
  assertReadEnabled();
  return static_cast<RvPf::ProjectGraphicMode>(mSettings.projectGraphicMode);
}

void RvDbProfileViewBandStyleProfile::setProjectGraphicMode(RvPf::ProjectGraphicMode value) {
  assertWriteEnabled();
  mSettings.projectGraphicMode = value;
}

double RvDbProfileViewBandStyleProfile::projMinTextDist() const {
  assertReadEnabled();
  return mSettings.projMinTextDist;
}

void RvDbProfileViewBandStyleProfile::setProjMinTextDist(double value) {
  assertWriteEnabled();
  mSettings.projMinTextDist = value;
}

double RvDbProfileViewBandStyleProfile::projKilometreTextHeight() const {
  assertReadEnabled();
  return mSettings.projKilometreTextHeight;
}

void RvDbProfileViewBandStyleProfile::setProjKilometreTextHeight(double value) {
  assertWriteEnabled();
  mSettings.projKilometreTextHeight = value;
}

double RvDbProfileViewBandStyleProfile::projStationTextHeight() const {
  assertReadEnabled();
  return mSettings.projStationTextHeight;
}

void RvDbProfileViewBandStyleProfile::setProjStationTextHeight(double value) {
  assertWriteEnabled();
  mSettings.projStationTextHeight = value;
}

CString RvDbProfileViewBandStyleProfile::projKilometreFormat() const {
  assertReadEnabled();
  return mSettings.projKilometreFormat;
}

void RvDbProfileViewBandStyleProfile::setProjKilometreFormat(const CString& value) {
  assertWriteEnabled();
  mSettings.projKilometreFormat = value;
}

CString RvDbProfileViewBandStyleProfile::projStationFormat() const {
  assertReadEnabled();
  return mSettings.projStationFormat;
}

void RvDbProfileViewBandStyleProfile::setProjStationFormat(const CString& value) {
  assertWriteEnabled();
  mSettings.projStationFormat = value;
}

double RvDbProfileViewBandStyleProfile::projElevationTextHeight() const {
  assertReadEnabled();
  return mSettings.projElevationTextHeight;
}

void RvDbProfileViewBandStyleProfile::setProjElevationTextHeight(double value) {
  assertWriteEnabled();
  mSettings.projElevationTextHeight = value;
}

CString RvDbProfileViewBandStyleProfile::projElevationFormat() const {
  assertReadEnabled();
  return mSettings.projElevationFormat;
}

void RvDbProfileViewBandStyleProfile::setProjElevationFormat(const CString& value) {
  assertWriteEnabled();
  mSettings.projElevationFormat = value;
}

double RvDbProfileViewBandStyleProfile::projElevationDifferenceTextHeight() const {
  assertReadEnabled();
  return mSettings.projElevationDifferenceTextHeight;
}

void RvDbProfileViewBandStyleProfile::setProjElevationDifferenceTextHeight(double value) {
  assertWriteEnabled();
  mSettings.projElevationDifferenceTextHeight = value;
}

CString RvDbProfileViewBandStyleProfile::projElevationDifferenceFormat() const {
  assertReadEnabled();
  return mSettings.projElevationDifferenceFormat;
}

void RvDbProfileViewBandStyleProfile::setProjElevationDifferenceFormat(const CString& value) {
  assertWriteEnabled();
  mSettings.projElevationDifferenceFormat = value;
}

bool RvDbProfileViewBandStyleProfile::projPointStart() const {
  assertReadEnabled();
  return mSettings.projPointStart;
}

void RvDbProfileViewBandStyleProfile::setProjPointStart(bool value) {
  assertWriteEnabled();
  mSettings.projPointStart = value;
}

bool RvDbProfileViewBandStyleProfile::projPointEnd() const {
  assertReadEnabled();
  return mSettings.projPointEnd;
}

void RvDbProfileViewBandStyleProfile::setProjPointEnd(bool value) {
  assertWriteEnabled();
  mSettings.projPointEnd = value;
}

bool RvDbProfileViewBandStyleProfile::projPointKilometre() const {
  assertReadEnabled();
  return mSettings.projPointKilometre;
}

void RvDbProfileViewBandStyleProfile::setProjPointKilometre(bool value) {
  assertWriteEnabled();
  mSettings.projPointKilometre = value;
}

bool RvDbProfileViewBandStyleProfile::projPointStationMajor() const {
  assertReadEnabled();
  return mSettings.projPointStationMajor;
}

void RvDbProfileViewBandStyleProfile::setProjPointStationMajor(bool value) {
  assertWriteEnabled();
  mSettings.projPointStationMajor = value;
}

bool RvDbProfileViewBandStyleProfile::projPointStationMinor() const {
  assertReadEnabled();
  return mSettings.projPointStationMinor;
}

void RvDbProfileViewBandStyleProfile::setProjPointStationMinor(bool value) {
  assertWriteEnabled();
  mSettings.projPointStationMinor = value;
}

double RvDbProfileViewBandStyleProfile::projPointStationMinorStep() const {
  assertReadEnabled();
  return mSettings.projPointStationMinorStep;
}

void RvDbProfileViewBandStyleProfile::setProjPointStationMinorStep(double value) {
  assertWriteEnabled();
  mSettings.projPointStationMinorStep = value;
}

bool RvDbProfileViewBandStyleProfile::projPointPVIProfile1() const {
  assertReadEnabled();
  return mSettings.projPointPVIProfile1;
}

void RvDbProfileViewBandStyleProfile::setProjPointPVIProfile1(bool value) {
  assertWriteEnabled();
  mSettings.projPointPVIProfile1 = value;
}

bool RvDbProfileViewBandStyleProfile::projPointPVIProfile2() const {
  assertReadEnabled();
  return mSettings.projPointPVIProfile2;
}

void RvDbProfileViewBandStyleProfile::setProjPointPVIProfile2(bool value) {
  assertWriteEnabled();
  mSettings.projPointPVIProfile2 = value;
}

bool RvDbProfileViewBandStyleProfile::projPointVGProfile1() const {
  assertReadEnabled();
  return mSettings.projPointVGProfile1;
}

void RvDbProfileViewBandStyleProfile::setProjPointVGProfile1(bool value) {
  assertWriteEnabled();
  mSettings.projPointVGProfile1 = value;
}

bool RvDbProfileViewBandStyleProfile::projPointVGProfile2() const {
  assertReadEnabled();
  return mSettings.projPointVGProfile2;
}

void RvDbProfileViewBandStyleProfile::setProjPointVGProfile2(bool value) {
  assertWriteEnabled();
  mSettings.projPointVGProfile2 = value;
}

bool RvDbProfileViewBandStyleProfile::projPointStationData() const {
  assertReadEnabled();
  return mSettings.projPointStationData;
}

void RvDbProfileViewBandStyleProfile::setProjPointStationData(bool value) {
  assertWriteEnabled();
  mSettings.projPointStationData = value;
}

bool RvDbProfileViewBandStyleProfile::projPointIntersect() const {
  assertReadEnabled();
  return mSettings.projPointIntersect;
}

void RvDbProfileViewBandStyleProfile::setProjPointIntersect(bool value) {
  assertWriteEnabled();
  mSettings.projPointIntersect = value;
}

bool RvDbProfileViewBandStyleProfile::projPointExtremumProfile1() const {
  assertReadEnabled();
  return mSettings.projPointExtremumProfile1;
}

void RvDbProfileViewBandStyleProfile::setProjPointExtremumProfile1(bool value) {
  assertWriteEnabled();
  mSettings.projPointExtremumProfile1 = value;
}

bool RvDbProfileViewBandStyleProfile::projPointExtremumProfile2() const {
  assertReadEnabled();
  return mSettings.projPointExtremumProfile2;
}

void RvDbProfileViewBandStyleProfile::setProjPointExtremumProfile2(bool value) {
  assertWriteEnabled();
  mSettings.projPointExtremumProfile2 = value;
}

double RvDbProfileViewBandStyleProfile::projDistanceTextHeight() const {
  assertReadEnabled();
  return mSettings.projDistanceTextHeight;
}

void RvDbProfileViewBandStyleProfile::setProjDistanceTextHeight(double value) {
  assertWriteEnabled();
  mSettings.projDistanceTextHeight = value;
}

double RvDbProfileViewBandStyleProfile::projEquationTextHeight() const {
  assertReadEnabled();
  return mSettings.projEquationTextHeight;
}

void RvDbProfileViewBandStyleProfile::setProjEquationTextHeight(double value) {
  assertWriteEnabled();
  mSettings.projEquationTextHeight = value;
}

CString RvDbProfileViewBandStyleProfile::projDistanceFormat() const {
  assertReadEnabled();
  return mSettings.projDistanceFormat;
}

void RvDbProfileViewBandStyleProfile::setProjDistanceFormat(const CString& value) {
  assertWriteEnabled();
  mSettings.projDistanceFormat = value;
}

CString RvDbProfileViewBandStyleProfile::projEquationFormat() const {
  assertReadEnabled();
  return mSettings.projEquationFormat;
}

void RvDbProfileViewBandStyleProfile::setProjEquationFormat(const CString& value) {
  assertWriteEnabled();
  mSettings.projEquationFormat = value;
}

double RvDbProfileViewBandStyleProfile::projMinTextHeight() const {
  assertReadEnabled();
  return mSettings.projMinTextHeight;
}

void RvDbProfileViewBandStyleProfile::setProjMinTextHeight(double value) {
  assertWriteEnabled();
  mSettings.projMinTextHeight = value;
}

double RvDbProfileViewBandStyleProfile::irregularPrecision() const {
  assertReadEnabled();
  return mSettings.irregularPrecision;
}

void RvDbProfileViewBandStyleProfile::setIrregularPrecision(double value) {
  assertWriteEnabled();
  mSettings.irregularPrecision = value;
}

double RvDbProfileViewBandStyleProfile::distanceSDPercent() const {
  assertReadEnabled();
  return mSettings.distanceSDPercent;
}

void RvDbProfileViewBandStyleProfile::setDistanceSDPercent(double value) {
  assertWriteEnabled();
  mSettings.distanceSDPercent = value;
}

bool RvDbProfileViewBandStyleProfile::roundDistance() const {
  assertReadEnabled();
  return mSettings.roundDistance;
}

void RvDbProfileViewBandStyleProfile::setRoundDistance(bool value) {
  assertWriteEnabled();
  mSettings.roundDistance = value;
}

int RvDbProfileViewBandStyleProfile::roundDistancePrecision() const {
  assertReadEnabled();
  return mSettings.roundDistancePrecision;
}

void RvDbProfileViewBandStyleProfile::setRoundDistancePrecision(int value) {
  assertWriteEnabled();
  mSettings.roundDistancePrecision = value;
}

// Default layouts.

void RvDbProfileViewBandStyleProfile::createDefault() {
  assertWriteEnabled();
  for (RvRsLabelLayout& layout : mKindLayouts) layout.removeAll();
  appendProfileBandText(mKindLayouts[kStartPoint],
                        profileBandStationLabel(RvSt::kOutputStationLeft, kAttachMiddleCentre));
  appendProfileBandText(mKindLayouts[kKilometre],
                        profileBandStationLabel(RvSt::kOutputStationLeft, kAttachMiddleCentre));
  appendProfileBandText(mKindLayouts[kStation],
                        profileBandStationLabel(RvSt::kOutputStationLeftLong, kAttachMiddleCentre));
  appendProfileBandText(mKindLayouts[kPoint], profileBandStationLabel(kKeepSetting, kAttachMiddleRight));
  appendProfileBandLines(mKindLayouts[kEquation], kCellLines);
  appendProfileBandText(mKindLayouts[kEquation],
                        {kCutLength, profileBandValueField(kValueDistance, kCutLength, kKeepSetting, 0), kCentre, 0.0,
                         0.0, kAttachMiddleCentre});
  appendProfileBandLines(mKindLayouts[kIrregular], kCellLines);
  appendProfileBandText(mKindLayouts[kIrregular],
                        {kCutLength, profileBandValueField(kValueDistance, kCutLength, kKeepSetting, 2), kCentre, 0.0,
                         0.0, kAttachMiddleCentre});
  appendProfileBandText(mKindLayouts[kEndPoint], profileBandStationLabel(kKeepSetting, kAttachMiddleCentre));
  appendProfileBandText(mKindLayouts[kProfile1PVI], profileBandElevationLabel(u"Отметка", kPviElevation));
  appendProfileBandText(mKindLayouts[kProfile2PVI], profileBandElevationLabel(u"Отметка", kPviElevation));
  constexpr const ACHAR* kElevation1Label = u"Отметка (Профиль 1)";
  constexpr const ACHAR* kElevation2Label = u"Отметка (Профиль 2)";
  for (int kind : {kProfile1VGP, kProfile2VGP, kIntersect, kProfile1ExtremumPlus, kProfile1ExtremumMinus}) {
    appendProfileBandText(mKindLayouts[kind], profileBandElevationLabel(kElevation1Label, kElevation1));
  }
  for (int kind : {kProfile2ExtremumPlus, kProfile2ExtremumMinus}) {
    appendProfileBandText(mKindLayouts[kind], profileBandElevationLabel(kElevation2Label, kElevation2));
  }
  appendProfileBandText(mKindLayouts[kStationData], profileBandElevationLabel(kElevation1Label, kElevation1));
  appendProfileBandLines(mKindLayouts[kDistance], kSideLines);
  appendProfileBandText(mKindLayouts[kDistance],
                        {kDistanceValue, profileBandValueField(kValueDistance, kDistanceValue, kKeepSetting, 0),
                         kCentre, kUprightAngle, 0.0, kAttachMiddleCentre});
}

namespace {
// The band height and the kinds a variant shows and hides.
struct ProfileBandVariant {
  double height;
  std::vector<int> shown;
  std::vector<int> hidden;
};

void applyProfileBandVariant(RvDbProfileViewBandStyleProfile& style, const ProfileBandVariant& variant) {
  style.setHeight(variant.height);
  for (int kind : variant.shown) style.displayOfKind(kind)->setVisible(true);
  for (int kind : variant.hidden) style.displayOfKind(kind)->setVisible(false);
}
}  // namespace

void RvDbProfileViewBandStyleProfile::createDefaultStation() {
  createDefault();
  applyProfileBandVariant(
      *this, {5.0, {kKilometre, kStation}, {kPoint, kEquation, kProfile1VGP, kProfile2VGP, kStationData, kDistance}});
}

void RvDbProfileViewBandStyleProfile::createDefaultElevation() {
  createDefault();
  applyProfileBandVariant(*this, {12.0,
                                  {kStartPoint, kKilometre, kStation, kPoint, kEndPoint, kProfile1VGP, kProfile2VGP},
                                  {kEquation, kStationData, kDistance}});
  for (int kind : {kStartPoint, kKilometre, kStation, kPoint, kStationData, kEndPoint}) {
    mKindLayouts[kind].removeAll();
    appendProfileBandText(mKindLayouts[kind], profileBandElevationLabel(u"Отметка (Профиль 1)", kElevation1));
  }
}

void RvDbProfileViewBandStyleProfile::createDefaultDistance() {
  createDefault();
  applyProfileBandVariant(
      *this, {10.0, {kEquation, kDistance}, {kKilometre, kStation, kPoint, kProfile1VGP, kProfile2VGP, kStationData}});
}

// Filing.

Acad::ErrorStatus RvDbProfileViewBandStyleProfile::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbProfileViewBandStyle::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return filer->filerStatus();
  for (const RvRsLabelLayout& layout : mKindLayouts) layout.dwgOutFields(filer);
  ProfileBandFieldWriter writer{filer};
  visitProfileBandFields(mSettings, kCurrentVersionNumber, writer);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbProfileViewBandStyleProfile::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  // The bases take their parts of the record (name, title, component lists) as they read them, before
  // this kind's own part: what they set is kept and put back when the record is refused, so that a
  // refused record (on an undo or a re-read into this style) changes nothing. The layouts and settings
  // are read aside (readVersion), so only the bases' part needs keeping.
  return readKeepingBase([&] { return readFields(filer); });
}

Acad::ErrorStatus RvDbProfileViewBandStyleProfile::readFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = RvDbProfileViewBandStyle::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvpffile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  es = readVersion(filer, version);
  upgradeDisplayStyles(version);
  return es != Acad::eOk ? es : filer->filerStatus();
}

Acad::ErrorStatus RvDbProfileViewBandStyleProfile::readVersion(AcDbDwgFiler* filer, Adesk::UInt32 version) {
  if (version == 0) return Acad::eOk;
  // Everything is read into copies first, so that a damaged record leaves the style as it was.
  LayoutsReadAside layouts;
  for (const int kind : profileBandStoredLayouts(version)) {
    const Acad::ErrorStatus es = layouts.read(filer, mKindLayouts[kind]);
    if (es != Acad::eOk) return es;
  }
  Settings settings = mSettings;
  rvpffile::FieldReader reader(filer);
  visitProfileBandFields(settings, version, reader);
  if (!reader.ok()) return rvpffile::readFailure(filer);
  if (version >= kFirstVersionWithSettings && version <= kLastVersionWithNegatedEquation) {
    settings.equationUse = !settings.equationUse;
  }
  layouts.take();
  mSettings = settings;
  return Acad::eOk;
}

void RvDbProfileViewBandStyleProfile::upgradeDisplayStyles(Adesk::UInt32 version) {
  auto& list = mDisplayStyles2d;
  const auto insertAt = [&](size_t index, const ACHAR* name, bool visible) {
    index = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index),
                std::make_unique<RvRsDisplayStyle>(CString(name), this, visible, false));
  };
  const auto append = [&](const ACHAR* name, bool visible) { insertAt(list.size(), name, visible); };
  const auto rename = [&](size_t index, const ACHAR* name) {
    if (index < list.size()) list[index]->setName(CString(name));
  };
  const auto nameOf = [](int display) { return kProfileBandDisplays[display - kFirstKindDisplay].name; };
  const bool v1 = version == 1;
  if (v1) {
    insertAt(3, nameOf(4), true);
    rename(4, nameOf(5));
    rename(5, nameOf(6));
    insertAt(6, nameOf(7), true);
    rename(7, nameOf(12));
    rename(8, nameOf(13));
    append(nameOf(19), true);
    append(nameOf(20), true);
  }
  if (version >= 1 && version <= 3) {
    insertAt(7, nameOf(10), false);
    insertAt(8, nameOf(11), false);
  }
  if (version >= 1 && version <= 4) {
    insertAt(3, nameOf(3), true);
    insertAt(8, nameOf(9), true);
  }
  const bool v7WithoutIrregular =
      version == kFirstVersionWithIrregular && static_cast<int>(list.size()) == kVersion7DisplaysWithoutIrregular;
  if ((version >= 1 && version <= 6) || v7WithoutIrregular) insertAt(8, nameOf(8), true);
  if (version >= 1 && version <= 5) {
    for (int display = kFirstProjectedDisplay; display < kDisplayCount; ++display) append(nameOf(display), false);
  }
  if (version >= 1 && version <= kFirstVersionWithIrregular) {
    for (int display = 14; display <= 18; ++display) insertAt(static_cast<size_t>(display), nameOf(display), false);
  }
  completeDisplayStyles();
}

void RvDbProfileViewBandStyleProfile::completeDisplayStyles() {
  auto& list = mDisplayStyles2d;
  if (list.size() < static_cast<size_t>(kFirstKindDisplay)) {
    const RvDbProfileViewBandStyle defaults;
    while (list.size() < static_cast<size_t>(kFirstKindDisplay)) {
      auto style = std::make_unique<RvRsDisplayStyle>(*defaults.displayStyle2dAt(static_cast<int>(list.size())));
      style->setOwnerDbObject(this);
      list.push_back(std::move(style));
    }
  }
  while (list.size() < static_cast<size_t>(kDisplayCount)) {
    const ProfileBandDisplay& display = kProfileBandDisplays[list.size() - kFirstKindDisplay];
    list.push_back(std::make_unique<RvRsDisplayStyle>(CString(display.name), this, display.visible, false));
  }
}
