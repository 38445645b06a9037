// The geology section view style: defaults, accessors, the named values of its texts and filing.
#include "RvDbGeologySectionViewStyle.h"

#include <cmath>
#include <utility>

#include "RvDbGeologySectionView.h"
#include "RvGoExports.h"
#include "RvGoFiling.h"
#include "RvGoRegistration.h"
#include "RvStFeatureData.h"
#include "RvStLayoutBinding.h"
#include "afxdisp.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "dbsymtb.h"
#include "rvstValueFactory.h"
#include "rvviewFrame.h"

RVST_DEFINE_MEMBERS(RvDbGeologySectionViewStyle,
                    rvgoClass(u"RvDbObjectStyle", u"RVDBGEOLOGYSECTIONVIEWSTYLE", u"Стиль окна разреза", true))

namespace {
constexpr int kGvsKindInteger = 0, kGvsKindText = 1, kGvsKindReal = 2, kGvsKindDistance = 3, kGvsKindElevation = 5,
              kGvsKindStation = 11;
constexpr const ACHAR* kGvsName = u"Название";
constexpr const ACHAR* kGvsScaleHorizontal = u"Масштаб горизонтальный";
constexpr const ACHAR* kGvsScaleVertical = u"Масштаб вертикальный грунтов";
constexpr const ACHAR* kGvsStationRange = u"Диапазон пикетов";
constexpr const ACHAR* kGvsStartStation = u"Начальный пикет";
constexpr const ACHAR* kGvsEndStation = u"Конечный пикет";
constexpr const ACHAR* kGvsElevationRange = u"Диапазон отметок";
constexpr const ACHAR* kGvsLowElevation = u"Нижняя отметка";
constexpr const ACHAR* kGvsHighElevation = u"Верхняя отметка";
constexpr const ACHAR* kGvsTickStation = u"Значение пикета";
constexpr const ACHAR* kGvsTickAbscissa = u"Значение по оси абсцисс";
constexpr const ACHAR* kGvsTickElevation = u"Значение отметки";
constexpr const ACHAR* kGvsTickOrdinate = u"Значение по оси ординат";
// The scale values are 1000 divided by the scale (a scale of drawing millimetres per metre).
constexpr double kGvsScaleNumerator = 1000.0;

struct GvsValue {
  const ACHAR* name;
  int kind;
};
const GvsValue kGvsTitleValues[] = {{kGvsName, kGvsKindText},
                                    {kGvsScaleHorizontal, kGvsKindInteger},
                                    {kGvsScaleVertical, kGvsKindInteger},
                                    {kGvsStationRange, kGvsKindDistance},
                                    {kGvsStartStation, kGvsKindStation},
                                    {kGvsEndStation, kGvsKindStation},
                                    {kGvsElevationRange, kGvsKindElevation},
                                    {kGvsLowElevation, kGvsKindElevation},
                                    {kGvsHighElevation, kGvsKindElevation}};
const GvsValue kGvsAxeTitleValues[] = {{kGvsStationRange, kGvsKindDistance},  {kGvsStartStation, kGvsKindStation},
                                       {kGvsEndStation, kGvsKindStation},     {kGvsElevationRange, kGvsKindElevation},
                                       {kGvsLowElevation, kGvsKindElevation}, {kGvsHighElevation, kGvsKindElevation}};
const GvsValue kGvsTickHorizontalValues[] = {{kGvsTickStation, kGvsKindStation}, {kGvsTickAbscissa, kGvsKindReal}};
const GvsValue kGvsTickVerticalValues[] = {{kGvsTickElevation, kGvsKindElevation}, {kGvsTickOrdinate, kGvsKindReal}};

template <size_t N>
void gvsConnect(RvStFeatureData& data, const GvsValue (&values)[N]) {
  data.removeAll();
  data.setFeatureGetValueFunc(rvstUnbound(&RvDbGeologySectionViewStyle::layout_FeatureGetValue));
  for (const GvsValue& value : values) data.valueAppend(rvstDefaultValue(value.kind, value.name), 1, 0, 0);
}

RvDbGeologySectionViewStyle::Axe gvsDefaultAxe(RvDbGeologySectionViewStyle::AxeSide side) {
  RvDbGeologySectionViewStyle::Axe axe;
  const bool vertical = side == RvDbGeologySectionViewStyle::kAxeLeft || side == RvDbGeologySectionViewStyle::kAxeRight;
  axe.side = side;
  axe.textStyle = rvview::workingTextStyle();
  axe.title = vertical ? u"Отметки" : u"Пикеты";
  axe.titleOffsetX = side == RvDbGeologySectionViewStyle::kAxeLeft    ? -15.0
                     : side == RvDbGeologySectionViewStyle::kAxeRight ? 15.0
                                                                      : 0.0;
  axe.titleOffsetY = side == RvDbGeologySectionViewStyle::kAxeTop      ? 10.0
                     : side == RvDbGeologySectionViewStyle::kAxeBottom ? -10.0
                                                                       : 0.0;
  axe.majorStep = vertical ? 10.0 : 100.0;
  axe.minorStep = vertical ? 2.5 : 25.0;
  axe.majorText = rvstDefaultValueFormatString(vertical ? kGvsKindElevation : kGvsKindStation,
                                               vertical ? kGvsTickElevation : kGvsTickStation);
  return axe;
}

struct GvsComponent {
  const ACHAR* name;
  bool visible;
};
const GvsComponent kGvsComponents[] = {
    {u"Заголовок окна - текст", true},
    {u"Заголовок окна - граница", true},
    {u"Левая ось - линия", true},
    {u"Левая ось - заголовок", true},
    {u"Левая ось - текст главных штрихов", true},
    {u"Левая ось - текст вспомогательных штрихов", false},
    {u"Левая ось - отрезок главных штрихов", true},
    {u"Левая ось - отрезок вспомогательных штрихов", true},
    {u"Правая ось - линия", true},
    {u"Правая ось - заголовок", false},
    {u"Правая ось - текст главных штрихов", true},
    {u"Правая ось - текст вспомогательных штрихов", false},
    {u"Правая ось - отрезок главных штрихов", true},
    {u"Правая ось - отрезок вспомогательных штрихов", true},
    {u"Верхняя ось - линия", true},
    {u"Верхняя ось - заголовок", true},
    {u"Верхняя ось - текст главных штрихов", true},
    {u"Верхняя ось - текст вспомогательных штрихов", false},
    {u"Верхняя ось - отрезок главных штрихов", true},
    {u"Верхняя ось - отрезок вспомогательных штрихов", true},
    {u"Нижняя ось - линия", true},
    {u"Нижняя ось - заголовок", false},
    {u"Нижняя ось - текст главных штрихов", false},
    {u"Нижняя ось - текст вспомогательных штрихов", false},
    {u"Нижняя ось - отрезок главных штрихов", false},
    {u"Нижняя ось - отрезок вспомогательных штрихов", false},
    {u"Линии сбросов", false},
};
}  // namespace

RvDbGeologySectionViewStyle::RvDbGeologySectionViewStyle() {
  mTitle.textStyle = rvview::workingTextStyle();
  mTitle.content = u"Окно разреза";
  for (AxeSide side : {kAxeLeft, kAxeRight, kAxeTop, kAxeBottom}) mAxes[side] = gvsDefaultAxe(side);
  for (const GvsComponent& component : kGvsComponents)
    mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(component.name, this, component.visible, false));
}

RvDbGeologySectionViewStyle::RvDbGeologySectionViewStyle(const RvDbGeologySectionViewStyle& other)
    : RvDbViewTitleStyle() {
  *this = other;
}

RvDbGeologySectionViewStyle::~RvDbGeologySectionViewStyle() = default;

RvDbGeologySectionViewStyle& RvDbGeologySectionViewStyle::operator=(const RvDbGeologySectionViewStyle& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  RvDbViewTitleStyle::operator=(other);
  for (int i = 0; i < 4; ++i) mAxes[i] = other.mAxes[i];
  return *this;
}

RvSt::AnchorLocationType RvDbGeologySectionViewStyle::titleLocation() const {
  assertReadEnabled();
  return static_cast<RvSt::AnchorLocationType>(mTitle.location);
}
void RvDbGeologySectionViewStyle::setTitleLocation(RvSt::AnchorLocationType location) {
  assertWriteEnabled();
  mTitle.location = static_cast<Adesk::UInt8>(location);
}
RvSt::TextAttachmentType RvDbGeologySectionViewStyle::titleAttachment() const {
  assertReadEnabled();
  return static_cast<RvSt::TextAttachmentType>(mTitle.attachment);
}
void RvDbGeologySectionViewStyle::setTitleAttachment(RvSt::TextAttachmentType attachment) {
  assertWriteEnabled();
  mTitle.attachment = static_cast<Adesk::UInt8>(attachment);
}
RvDbGeologySectionViewStyle::Axe& RvDbGeologySectionViewStyle::axeLeft() {
  assertReadEnabled();
  return mAxes[kAxeLeft];
}
RvDbGeologySectionViewStyle::Axe& RvDbGeologySectionViewStyle::axeRight() {
  assertReadEnabled();
  return mAxes[kAxeRight];
}
RvDbGeologySectionViewStyle::Axe& RvDbGeologySectionViewStyle::axeTop() {
  assertReadEnabled();
  return mAxes[kAxeTop];
}
RvDbGeologySectionViewStyle::Axe& RvDbGeologySectionViewStyle::axeBottom() {
  assertReadEnabled();
  return mAxes[kAxeBottom];
}
const RvDbGeologySectionViewStyle::Axe& RvDbGeologySectionViewStyle::axe(AxeSide side) const {
  assertReadEnabled();
  return mAxes[side & 3];
}

RvRsDisplayStyle* RvDbGeologySectionViewStyle::displayLeftAxeLine() const { return displayStyle2dAt(2); }
RvRsDisplayStyle* RvDbGeologySectionViewStyle::displayLeftAxeTitle() const { return displayStyle2dAt(3); }
RvRsDisplayStyle* RvDbGeologySectionViewStyle::displayLeftAxeMajorText() const { return displayStyle2dAt(4); }
RvRsDisplayStyle* RvDbGeologySectionViewStyle::displayLeftAxeMinorText() const { return displayStyle2dAt(5); }
RvRsDisplayStyle* RvDbGeologySectionViewStyle::displayLeftAxeMajorTick() const { return displayStyle2dAt(6); }
RvRsDisplayStyle* RvDbGeologySectionViewStyle::displayLeftAxeMinorTick() const { return displayStyle2dAt(7); }
RvRsDisplayStyle* RvDbGeologySectionViewStyle::displayRightAxeLine() const { return displayStyle2dAt(8); }
RvRsDisplayStyle* RvDbGeologySectionViewStyle::displayRightAxeTitle() const { return displayStyle2dAt(9); }
RvRsDisplayStyle* RvDbGeologySectionViewStyle::displayRightAxeMajorText() const { return displayStyle2dAt(10); }
RvRsDisplayStyle* RvDbGeologySectionViewStyle::displayRightAxeMinorText() const { return displayStyle2dAt(11); }
RvRsDisplayStyle* RvDbGeologySectionViewStyle::displayRightAxeMajorTick() const { return displayStyle2dAt(12); }
RvRsDisplayStyle* RvDbGeologySectionViewStyle::displayRightAxeMinorTick() const { return displayStyle2dAt(13); }
RvRsDisplayStyle* RvDbGeologySectionViewStyle::displayTopAxeLine() const { return displayStyle2dAt(14); }
RvRsDisplayStyle* RvDbGeologySectionViewStyle::displayTopAxeTitle() const { return displayStyle2dAt(15); }
RvRsDisplayStyle* RvDbGeologySectionViewStyle::displayTopAxeMajorText() const { return displayStyle2dAt(16); }
RvRsDisplayStyle* RvDbGeologySectionViewStyle::displayTopAxeMinorText() const { return displayStyle2dAt(17); }
RvRsDisplayStyle* RvDbGeologySectionViewStyle::displayTopAxeMajorTick() const { return displayStyle2dAt(18); }
RvRsDisplayStyle* RvDbGeologySectionViewStyle::displayTopAxeMinorTick() const { return displayStyle2dAt(19); }
RvRsDisplayStyle* RvDbGeologySectionViewStyle::displayBottomAxeLine() const { return displayStyle2dAt(20); }
RvRsDisplayStyle* RvDbGeologySectionViewStyle::displayBottomAxeTitle() const { return displayStyle2dAt(21); }
RvRsDisplayStyle* RvDbGeologySectionViewStyle::displayBottomAxeMajorText() const { return displayStyle2dAt(22); }
RvRsDisplayStyle* RvDbGeologySectionViewStyle::displayBottomAxeMinorText() const { return displayStyle2dAt(23); }
RvRsDisplayStyle* RvDbGeologySectionViewStyle::displayBottomAxeMajorTick() const { return displayStyle2dAt(24); }
RvRsDisplayStyle* RvDbGeologySectionViewStyle::displayBottomAxeMinorTick() const { return displayStyle2dAt(25); }
RvRsDisplayStyle* RvDbGeologySectionViewStyle::displayFaultGrid() const { return displayStyle2dAt(26); }

void RvDbGeologySectionViewStyle::connectToTitleData(RvStFeatureData& data) { gvsConnect(data, kGvsTitleValues); }
void RvDbGeologySectionViewStyle::connectToAxeTitleData(RvStFeatureData& data) { gvsConnect(data, kGvsAxeTitleValues); }
void RvDbGeologySectionViewStyle::connectToTickHorizontalData(RvStFeatureData& data) {
  gvsConnect(data, kGvsTickHorizontalValues);
}
void RvDbGeologySectionViewStyle::connectToTickVerticalData(RvStFeatureData& data) {
  gvsConnect(data, kGvsTickVerticalValues);
}

namespace {
// 1000 over the scale, the fraction cut off; no value for a scale not above 0.
bool gvsScaleValue(double scale, COleVariant& value) {
  if (!(scale > 0.0)) return false;
  value = COleVariant(static_cast<Adesk::Int32>(kGvsScaleNumerator / scale));
  return true;
}
}  // namespace

int RvDbGeologySectionViewStyle::layout_FeatureGetValue(const LayoutData* context, const CString& name,
                                                        COleVariant& value, const RvStValue*) {
  const RvDbGeologySectionView* view = context != nullptr ? context->view : nullptr;
  if (view == nullptr) return 0;
  if (name == kGvsTickStation) {
    // A station on the axis is written as stations are, without the unit that the prompt form adds.
    value = COleVariant(rvgoStationToString(context->value, 0, nullptr));
    return 1;
  }
  if (name == kGvsTickElevation) {
    value = COleVariant(context->value);
    return 1;
  }
  if (name == kGvsTickAbscissa || name == kGvsTickOrdinate) {
    value = COleVariant(context->offset);
    return 1;
  }
  if (name == kGvsName) {
    value = COleVariant(view->name());
  } else if (name == kGvsScaleHorizontal) {
    return gvsScaleValue(view->scaleHorizontal(), value) ? 1 : 0;
  } else if (name == kGvsScaleVertical) {
    return gvsScaleValue(view->scaleVertical(), value) ? 1 : 0;
  } else if (name == kGvsStationRange) {
    value = COleVariant(view->endStation() - view->startStation());
  } else if (name == kGvsStartStation) {
    value = COleVariant(rvgoStationToString(view->startStation(), 1, nullptr));
  } else if (name == kGvsEndStation) {
    value = COleVariant(rvgoStationToString(view->endStation(), 1, nullptr));
  } else if (name == kGvsElevationRange) {
    value = COleVariant(view->endElevation() - view->startElevation());
  } else if (name == kGvsLowElevation) {
    value = COleVariant(view->startElevation());
  } else if (name == kGvsHighElevation) {
    value = COleVariant(view->endElevation());
  } else {
    return 0;
  }
  return 1;
}

// Filing.

namespace {
void gvsWriteAxe(AcDbDwgFiler* filer, const RvDbGeologySectionViewStyle::Axe& axe) {
  filer->writeUInt8(axe.side);
  filer->writeHardPointerId(AcDbHardPointerId(axe.textStyle));
  filer->writeString(axe.title);
  filer->writeDouble(axe.titleTextHeight);
  filer->writeUInt8(axe.titlePosition);
  filer->writeDouble(axe.titleOffsetX);
  filer->writeDouble(axe.titleOffsetY);
  filer->writeDouble(axe.majorStep);
  filer->writeDouble(axe.majorTickSize);
  filer->writeDouble(axe.majorTextHeight);
  filer->writeDouble(axe.majorReserved);
  filer->writeString(axe.majorText);
  filer->writeDouble(axe.minorStep);
  filer->writeDouble(axe.minorTickSize);
  filer->writeDouble(axe.minorTextHeight);
  filer->writeDouble(axe.minorReserved);
  filer->writeString(axe.minorText);
}

void gvsReadAxe(rvgofile::Reader& in, RvDbGeologySectionViewStyle::Axe& axe) {
  in.read(axe.side).read(axe.textStyle, AcDbTextStyleTableRecord::desc()).read(axe.title).measure(axe.titleTextHeight);
  in.read(axe.titlePosition).measure(axe.titleOffsetX).measure(axe.titleOffsetY);
  in.measure(axe.majorStep).measure(axe.majorTickSize).measure(axe.majorTextHeight).finite(axe.majorReserved);
  in.read(axe.majorText);
  in.measure(axe.minorStep).measure(axe.minorTickSize).measure(axe.minorTextHeight).finite(axe.minorReserved);
  in.read(axe.minorText);
}
}  // namespace

Acad::ErrorStatus RvDbGeologySectionViewStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbObjectStyle::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  writeTitleFields(filer);
  filer->writeBool(mReservedFlag);
  filer->writeDouble(mReservedValue1);
  filer->writeDouble(mReservedValue2);
  for (const Axe& axe : mAxes) gvsWriteAxe(filer, axe);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbGeologySectionViewStyle::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  FiledState kept = filedState();
  Acad::ErrorStatus es = RvDbObjectStyle::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  es = rvgofile::readVersion(in, kCurrentVersionNumber, version);
  if (es != Acad::eOk) {
    restoreFiledState(std::move(kept));
    return es;
  }
  if (version != kCurrentVersionNumber) return filer->filerStatus();
  TitleFields title;
  double reserved1 = 0.0, reserved2 = 0.0;
  bool reservedFlag = false;
  Axe axes[4];
  rvgofile::viewTitle(in, title).read(reservedFlag).finite(reserved1).finite(reserved2);
  for (Axe& axe : axes) gvsReadAxe(in, axe);
  if (!in.ok()) {
    restoreFiledState(std::move(kept));
    return in.status();
  }
  mTitle = title;
  mReservedFlag = reservedFlag;
  mReservedValue1 = reserved1;
  mReservedValue2 = reserved2;
  for (int i = 0; i < 4; ++i) mAxes[i] = axes[i];
  return Acad::eOk;
}
