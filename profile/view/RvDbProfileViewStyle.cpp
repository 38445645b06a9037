#include "RvDbProfileViewStyle.h"

#include "RvPfFiling.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "rvstValueFactory.h"
#include "rxboiler.h"

ACRX_DXF_DEFINE_MEMBERS(RvDbProfileViewStyle, RvDbObjectStyle, AcDb::kDHL_1800, AcDb::kMReleaseCurrent, 0,
                        RVDBPROFILEVIEWSTYLE, "RvProfile|Product Desc: Стиль окна профиля")

namespace {
struct ViewDisplayDefault {
  const ACHAR* caption;
  bool visible;
};

// The 2D display styles of a view style, in list order.
constexpr ViewDisplayDefault kViewDisplays[RvDbProfileViewStyle::kDisplayCount] = {
    {u"Заголовок окна - текст", true},
    {u"Заголовок окна - граница", true},
    {u"Левая ось - линия", true},
    {u"Левая ось - заголовок", true},
    {u"Левая ось - текст главных штрихов", true},
    {u"Левая ось - текст вспомогательных штрихов", false},
    {u"Левая ось - отрезок главных штрихов", true},
    {u"Левая ось - отрезок вспомогательных штрихов", true},
    {u"Левая ось - сетка главных штрихов", false},
    {u"Левая ось - сетка вспомогательных штрихов", false},
    {u"Правая ось - линия", true},
    {u"Правая ось - заголовок", false},
    {u"Правая ось - текст главных штрихов", true},
    {u"Правая ось - текст вспомогательных штрихов", false},
    {u"Правая ось - отрезок главных штрихов", true},
    {u"Правая ось - отрезок вспомогательных штрихов", true},
    {u"Правая ось - сетка главных штрихов", false},
    {u"Правая ось - сетка вспомогательных штрихов", false},
    {u"Верхняя ось - линия", true},
    {u"Верхняя ось - заголовок", true},
    {u"Верхняя ось - текст главных штрихов", true},
    {u"Верхняя ось - текст вспомогательных штрихов", false},
    {u"Верхняя ось - отрезок главных штрихов", true},
    {u"Верхняя ось - отрезок вспомогательных штрихов", true},
    {u"Верхняя ось - сетка главных штрихов", false},
    {u"Верхняя ось - сетка вспомогательных штрихов", false},
    {u"Нижняя ось - линия", true},
    {u"Нижняя ось - заголовок", false},
    {u"Нижняя ось - текст главных штрихов", false},
    {u"Нижняя ось - текст вспомогательных штрихов", false},
    {u"Нижняя ось - отрезок главных штрихов", false},
    {u"Нижняя ось - отрезок вспомогательных штрихов", false},
    {u"Нижняя ось - сетка главных штрихов", false},
    {u"Нижняя ось - сетка вспомогательных штрихов", false},
    {u"Точки горизонтальной геометрии", false},
    {u"Область горизонтальной геометрии - Прямые", false},
    {u"Область горизонтальной геометрии - Кривые", false},
    {u"Область горизонтальной геометрии - Клотоиды", false},
};

// The hatch styles take the captions of the three region display styles.
constexpr int kFirstRegionDisplay = 35;
constexpr int kHGPDisplay = 34;
constexpr int kLeftMinorGridDisplay = 9;
// Lengths of older display lists and what reading them adds.
constexpr int kListWithoutHGP = 35;
constexpr int kListWithoutRegions = 36;
constexpr int kListWithOldHGP = 39;
constexpr int kElevationValueKind = 5;
constexpr int kStationValueKind = 11;
constexpr Adesk::UInt8 kFirstFrameAnchor = 3;
constexpr Adesk::UInt8 kLastFrameAnchor = 11;
constexpr Adesk::UInt8 kDefaultTitleLocation = 4;
constexpr Adesk::UInt8 kLastAttachment = 8;
constexpr Adesk::UInt8 kDefaultTitleAttachment = 7;

AcDbObjectId workingTextStyle() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  return db != nullptr ? db->textstyle() : AcDbObjectId::kNull;
}

RvDbProfileViewStyle::Axe elevationAxe(Adesk::UInt8 side, double titleOffsetX, bool skipStart) {
  RvDbProfileViewStyle::Axe axe;
  axe.side = side;
  axe.textStyle = workingTextStyle();
  axe.title = u"Отметки";
  axe.titleOffsetX = titleOffsetX;
  axe.majorInterval = 10.0;
  axe.majorText = rvstDefaultValueFormatString(kElevationValueKind, u"Значение отметки");
  axe.skipStartTick = skipStart;
  axe.minorInterval = 2.5;
  return axe;
}

RvDbProfileViewStyle::Axe stationAxe(Adesk::UInt8 side, double titleOffsetY) {
  RvDbProfileViewStyle::Axe axe;
  axe.side = side;
  axe.textStyle = workingTextStyle();
  axe.title = u"Пикеты";
  axe.titleOffsetY = titleOffsetY;
  axe.majorInterval = 100.0;
  axe.majorText = rvstDefaultValueFormatString(kStationValueKind, u"Значение пикета");
  axe.minorInterval = 25.0;
  return axe;
}

void writeAxe(AcDbDwgFiler* filer, const RvDbProfileViewStyle::Axe& axe) {
  filer->writeUInt8(axe.side);
  filer->writeHardPointerId(AcDbHardPointerId(axe.textStyle));
  filer->writeString(axe.title);
  filer->writeDouble(axe.titleTextHeight);
  filer->writeUInt8(axe.titlePosition);
  filer->writeDouble(axe.titleOffsetX);
  filer->writeDouble(axe.titleOffsetY);
  filer->writeDouble(axe.majorInterval);
  filer->writeDouble(axe.majorTickSize);
  filer->writeDouble(axe.majorTextHeight);
  filer->writeDouble(axe.majorReserve);
  filer->writeString(axe.majorText);
  filer->writeBool(axe.skipStartTick);
  filer->writeDouble(axe.minorInterval);
  filer->writeDouble(axe.minorTickSize);
  filer->writeDouble(axe.minorTextHeight);
  filer->writeDouble(axe.minorReserve);
  filer->writeString(axe.minorText);
}

void readAxe(rvpffile::FieldReader& read, RvDbProfileViewStyle::Axe& a, Adesk::UInt32 version) {
  read.u8(a.side);
  read.hardId(a.textStyle);
  read.text(a.title);
  read.real(a.titleTextHeight);
  read.u8(a.titlePosition);
  read.real(a.titleOffsetX);
  read.real(a.titleOffsetY);
  read.real(a.majorInterval);
  read.real(a.majorTickSize);
  read.real(a.majorTextHeight);
  read.real(a.majorReserve);
  read.text(a.majorText);
  if (version >= 2) read.flag(a.skipStartTick);
  read.real(a.minorInterval);
  read.real(a.minorTickSize);
  read.real(a.minorTextHeight);
  read.real(a.minorReserve);
  read.text(a.minorText);
}
}  // namespace

RvDbProfileViewStyle::RvDbProfileViewStyle() {
  mOwn.titleTextStyle = workingTextStyle();
  mOwn.titleContent = u"Окно профиля";
  mOwn.axeLeft = elevationAxe(0, -15.0, true);
  mOwn.axeRight = elevationAxe(1, 15.0, false);
  mOwn.axeTop = stationAxe(2, 10.0);
  mOwn.axeBottom = stationAxe(3, -10.0);
  for (const ViewDisplayDefault& display : kViewDisplays) {
    mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(CString(display.caption), this, display.visible, false));
  }
  for (int i = 0; i < kHatchCount; ++i) {
    mDisplayHatchStyles2d.push_back(
        std::make_unique<RvRsDisplayHatchStyle>(CString(kViewDisplays[kFirstRegionDisplay + i].caption), this));
  }
}

RvDbProfileViewStyle::RvDbProfileViewStyle(const RvDbProfileViewStyle& other) : RvDbObjectStyle() { *this = other; }

RvDbProfileViewStyle::~RvDbProfileViewStyle() = default;

RvDbProfileViewStyle& RvDbProfileViewStyle::operator=(const RvDbProfileViewStyle& other) {
  if (this == &other) return *this;
  RvDbObjectStyle::operator=(other);
  mOwn = other.mOwn;
  return *this;
}

RvPf::GraphDirectionType RvDbProfileViewStyle::graphDirection() const {
  assertReadEnabled();
  return static_cast<RvPf::GraphDirectionType>(mOwn.graphDirection);
}

void RvDbProfileViewStyle::setGraphDirection(RvPf::GraphDirectionType direction) {
  assertWriteEnabled();
  mOwn.graphDirection = direction;
}

bool RvDbProfileViewStyle::isGraphReversed() const {
  assertReadEnabled();
  return mOwn.graphDirection == RvPf::kGraphRightToLeft;
}

bool RvDbProfileViewStyle::useNegateOffset() const {
  assertReadEnabled();
  return mOwn.useNegateOffset;
}

void RvDbProfileViewStyle::setUseNegateOffset(bool use) {
  assertWriteEnabled();
  mOwn.useNegateOffset = use;
}

AcDbObjectId RvDbProfileViewStyle::titleTextStyle() const {
  assertReadEnabled();
  return mOwn.titleTextStyle;
}

void RvDbProfileViewStyle::setTitleTextStyle(const AcDbObjectId& id) {
  assertWriteEnabled();
  mOwn.titleTextStyle = id;
}

double RvDbProfileViewStyle::titleTextHeight() const {
  assertReadEnabled();
  return mOwn.titleTextHeight;
}

void RvDbProfileViewStyle::setTitleTextHeight(double height) {
  assertWriteEnabled();
  mOwn.titleTextHeight = height;
}

CString RvDbProfileViewStyle::titleContent() const {
  assertReadEnabled();
  return mOwn.titleContent;
}

void RvDbProfileViewStyle::setTitleContent(const CString& content) {
  assertWriteEnabled();
  mOwn.titleContent = content;
}

RvSt::AnchorLocationType RvDbProfileViewStyle::titleLocation() const {
  assertReadEnabled();
  return static_cast<RvSt::AnchorLocationType>(mOwn.titleLocation);
}

void RvDbProfileViewStyle::setTitleLocation(RvSt::AnchorLocationType location) {
  assertWriteEnabled();
  mOwn.titleLocation = static_cast<Adesk::UInt8>(location);
}

Adesk::UInt8 RvDbProfileViewStyle::titleAttachment() const {
  assertReadEnabled();
  return mOwn.titleAttachment;
}

void RvDbProfileViewStyle::setTitleAttachment(Adesk::UInt8 attachment) {
  assertWriteEnabled();
  mOwn.titleAttachment = attachment;
}

double RvDbProfileViewStyle::titleOffsetX() const {
  assertReadEnabled();
  return mOwn.titleOffsetX;
}

void RvDbProfileViewStyle::setTitleOffsetX(double offset) {
  assertWriteEnabled();
  mOwn.titleOffsetX = offset;
}

double RvDbProfileViewStyle::titleOffsetY() const {
  assertReadEnabled();
  return mOwn.titleOffsetY;
}

void RvDbProfileViewStyle::setTitleOffsetY(double offset) {
  assertWriteEnabled();
  mOwn.titleOffsetY = offset;
}

double RvDbProfileViewStyle::titleBorderGap() const {
  assertReadEnabled();
  return mOwn.titleBorderGap;
}

void RvDbProfileViewStyle::setTitleBorderGap(double gap) {
  assertWriteEnabled();
  mOwn.titleBorderGap = gap;
}

bool RvDbProfileViewStyle::clipHorizontalGrid() const {
  assertReadEnabled();
  return mOwn.clipHorizontalGrid;
}

void RvDbProfileViewStyle::setClipHorizontalGrid(bool clip) {
  assertWriteEnabled();
  mOwn.clipHorizontalGrid = clip;
}

bool RvDbProfileViewStyle::clipVerticalGrid() const {
  assertReadEnabled();
  return mOwn.clipVerticalGrid;
}

void RvDbProfileViewStyle::setClipVerticalGrid(bool clip) {
  assertWriteEnabled();
  mOwn.clipVerticalGrid = clip;
}

RvDbProfileViewStyle::Axe& RvDbProfileViewStyle::axeLeft() {
  assertReadEnabled();
  return mOwn.axeLeft;
}

RvDbProfileViewStyle::Axe& RvDbProfileViewStyle::axeRight() {
  assertReadEnabled();
  return mOwn.axeRight;
}

RvDbProfileViewStyle::Axe& RvDbProfileViewStyle::axeTop() {
  assertReadEnabled();
  return mOwn.axeTop;
}

RvDbProfileViewStyle::Axe& RvDbProfileViewStyle::axeBottom() {
  assertReadEnabled();
  return mOwn.axeBottom;
}

// Filing.

Acad::ErrorStatus RvDbProfileViewStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbObjectStyle::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return filer->filerStatus();
  filer->writeUInt8(mOwn.graphDirection);
  filer->writeBool(mOwn.useNegateOffset);
  filer->writeHardPointerId(AcDbHardPointerId(mOwn.titleTextStyle));
  filer->writeDouble(mOwn.titleTextHeight);
  filer->writeString(mOwn.titleContent);
  filer->writeUInt8(mOwn.titleLocation);
  filer->writeUInt8(mOwn.titleAttachment);
  filer->writeDouble(mOwn.titleOffsetX);
  filer->writeDouble(mOwn.titleOffsetY);
  filer->writeDouble(mOwn.titleBorderGap);
  filer->writeBool(mOwn.clipHorizontalGrid);
  filer->writeBool(mOwn.clipVerticalGrid);
  filer->writeBool(mOwn.reservedFlag);
  filer->writeDouble(mOwn.reservedValue1);
  filer->writeDouble(mOwn.reservedValue2);
  for (const Axe* axe : {&mOwn.axeLeft, &mOwn.axeRight, &mOwn.axeTop, &mOwn.axeBottom}) writeAxe(filer, *axe);
  return filer->filerStatus();
}

void RvDbProfileViewStyle::upgradeDisplayLists() {
  auto appendDisplay = [this](int index) {
    mDisplayStyles2d.push_back(
        std::make_unique<RvRsDisplayStyle>(CString(kViewDisplays[index].caption), this, kViewDisplays[index].visible, false));
  };
  if (displayStyle2dCount() == kListWithoutHGP) {
    mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(CString(kViewDisplays[kHGPDisplay].caption), this,
                                                                  true, false));
  }
  if (displayStyle2dCount() == kListWithoutRegions) {
    for (int i = 0; i < kHatchCount; ++i) appendDisplay(kFirstRegionDisplay + i);
    for (int i = 0; i < kHatchCount; ++i) {
      mDisplayHatchStyles2d.push_back(
          std::make_unique<RvRsDisplayHatchStyle>(CString(kViewDisplays[kFirstRegionDisplay + i].caption), this));
    }
  }
  if (displayStyle2dCount() == kListWithOldHGP) mDisplayStyles2d.erase(mDisplayStyles2d.begin() + kHGPDisplay);
  // A list of any other length is completed with the defaults of the missing places, so that every
  // accessor finds its component.
  while (displayStyle2dCount() < kDisplayCount) appendDisplay(displayStyle2dCount());
  while (displayHatchStyle2dCount() < kHatchCount) {
    const int index = kFirstRegionDisplay + displayHatchStyle2dCount();
    mDisplayHatchStyles2d.push_back(std::make_unique<RvRsDisplayHatchStyle>(CString(kViewDisplays[index].caption), this));
  }
  displayStyle2dAt(kLeftMinorGridDisplay)->setName(kViewDisplays[kLeftMinorGridDisplay].caption);
}

Acad::ErrorStatus RvDbProfileViewStyle::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbObjectStyle::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  upgradeDisplayLists();
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvpffile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  const OwnFields before = mOwn;
  es = readOwnFields(filer, version);
  if (es != Acad::eOk) {
    mOwn = before;
    return es;
  }
  if (mOwn.titleLocation < kFirstFrameAnchor || mOwn.titleLocation > kLastFrameAnchor) {
    mOwn.titleLocation = kDefaultTitleLocation;
  }
  if (mOwn.titleAttachment > kLastAttachment) mOwn.titleAttachment = kDefaultTitleAttachment;
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbProfileViewStyle::readOwnFields(AcDbDwgFiler* filer, Adesk::UInt32 version) {
  if (version < 1) return filer->filerStatus();
  rvpffile::FieldReader read(filer);
  if (version >= 3) {
    read.u8(mOwn.graphDirection);
    read.flag(mOwn.useNegateOffset);
  }
  read.hardId(mOwn.titleTextStyle);
  read.real(mOwn.titleTextHeight);
  read.text(mOwn.titleContent);
  read.u8(mOwn.titleLocation);
  read.u8(mOwn.titleAttachment);
  read.real(mOwn.titleOffsetX);
  read.real(mOwn.titleOffsetY);
  read.real(mOwn.titleBorderGap);
  read.flag(mOwn.clipHorizontalGrid);
  read.flag(mOwn.clipVerticalGrid);
  read.flag(mOwn.reservedFlag);
  read.real(mOwn.reservedValue1);
  read.real(mOwn.reservedValue2);
  for (Axe* axe : {&mOwn.axeLeft, &mOwn.axeRight, &mOwn.axeTop, &mOwn.axeBottom}) readAxe(read, *axe, version);
  return read.ok() ? filer->filerStatus() : rvpffile::readFailure(filer);
}
