#include "RvDbProfileViewStyle.h"

#include "RvPfFiling.h"
#include "RvStValueTypes.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "dbsymtb.h"
#include "rvdbaudit.h"
#include "rvstValueFactory.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbProfileViewStyle, rvstClass(u"RvDbObjectStyle", u"RVDBPROFILEVIEWSTYLE",
                                                    u"\"RvProfile|Product Desc: Стиль окна профиля\""))

namespace {
// The components after the frame's, in list order.
constexpr const ACHAR* kPfOwnDisplayCaptions[] = {
    u"Точки горизонтальной геометрии",
    u"Область горизонтальной геометрии - Прямые",
    u"Область горизонтальной геометрии - Кривые",
    u"Область горизонтальной геометрии - Клотоиды",
};
// Which components a new style shows, in list order; an axis has its line, title, major and minor texts,
// ticks and grids.
constexpr bool kPfDisplayVisible[RvDbProfileViewStyle::kDisplayCount] = {
    true,  true,                                             // the title
    true,  true,  true,  false, true,  true,  false, false,  // the left axis
    true,  false, true,  false, true,  true,  false, false,  // the right axis
    true,  true,  true,  false, true,  true,  false, false,  // the top axis
    true,  false, false, false, false, false, false, false,  // the bottom axis
    false, false, false, false};                             // the marks and the three regions

const ACHAR* pfDisplayCaption(int index) {
  constexpr int kFrame = RvDbProfileViewStyle::kFrameDisplayCount;
  return index < kFrame ? rvview::frameDisplayCaption(index) : kPfOwnDisplayCaptions[index - kFrame];
}

// The hatch styles take the captions of the three region display styles.
constexpr int kFirstRegionDisplay = 35;
constexpr int kHGPDisplay = 34;
constexpr int kLeftMinorGridDisplay = 9;
// Lengths of older display lists and what reading them adds.
constexpr int kListWithoutHGP = 35;
constexpr int kListWithoutRegions = 36;
constexpr int kListWithOldHGP = 39;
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
  axe.majorText = rvstDefaultValueFormatString(RvSt::kValueElevation, u"Значение отметки");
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
  axe.majorText = rvstDefaultValueFormatString(RvSt::kValueStation, u"Значение пикета");
  axe.minorInterval = 25.0;
  return axe;
}

void readAxe(rvpffile::FieldReader& read, RvDbProfileViewStyle::Axe& a, Adesk::UInt32 version) {
  read.u8(a.side);
  read.hardId(a.textStyle, AcDbTextStyleTableRecord::desc());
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
  mTitle.textStyle = workingTextStyle();
  mTitle.content = u"Окно профиля";
  mOwn.axeLeft = elevationAxe(0, -15.0, true);
  mOwn.axeRight = elevationAxe(1, 15.0, false);
  mOwn.axeTop = stationAxe(2, 10.0);
  mOwn.axeBottom = stationAxe(3, -10.0);
  for (int i = 0; i < kDisplayCount; ++i) appendDisplay(i, kPfDisplayVisible[i]);
  for (int i = 0; i < kHatchCount; ++i) {
    mDisplayHatchStyles2d.push_back(
        std::make_unique<RvRsDisplayHatchStyle>(CString(pfDisplayCaption(kFirstRegionDisplay + i)), this));
  }
}

void RvDbProfileViewStyle::appendDisplay(int index, bool visible) {
  mDisplayStyles2d.push_back(
      std::make_unique<RvRsDisplayStyle>(CString(pfDisplayCaption(index)), this, visible, false));
}

RvDbProfileViewStyle::RvDbProfileViewStyle(const RvDbProfileViewStyle& other) : RvDbViewFrameStyle() { *this = other; }

RvDbProfileViewStyle::~RvDbProfileViewStyle() = default;

RvDbProfileViewStyle& RvDbProfileViewStyle::operator=(const RvDbProfileViewStyle& other) {
  if (this == &other) return *this;
  RvDbViewFrameStyle::operator=(other);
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

// Filing.

Acad::ErrorStatus RvDbProfileViewStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbObjectStyle::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return filer->filerStatus();
  filer->writeUInt8(mOwn.graphDirection);
  filer->writeBool(mOwn.useNegateOffset);
  writeFrameFields(filer);
  filer->writeBool(mOwn.reservedFlag);
  filer->writeDouble(mOwn.reservedValue1);
  filer->writeDouble(mOwn.reservedValue2);
  for (const Axe* axe : {&mOwn.axeLeft, &mOwn.axeRight, &mOwn.axeTop, &mOwn.axeBottom}) {
    writeAxe(filer, *axe, axe->majorReserve, axe->majorText, axe->skipStartTick, axe->minorReserve, axe->minorText);
  }
  return filer->filerStatus();
}

void RvDbProfileViewStyle::upgradeDisplayLists() {
  const auto appendDefault = [this](int index) { appendDisplay(index, kPfDisplayVisible[index]); };
  const auto appendHatch = [this](int index) {
    mDisplayHatchStyles2d.push_back(std::make_unique<RvRsDisplayHatchStyle>(CString(pfDisplayCaption(index)), this));
  };
  if (displayStyle2dCount() == kListWithoutHGP) appendDisplay(kHGPDisplay, true);
  if (displayStyle2dCount() == kListWithoutRegions) {
    for (int i = 0; i < kHatchCount; ++i) appendDefault(kFirstRegionDisplay + i);
    for (int i = 0; i < kHatchCount; ++i) appendHatch(kFirstRegionDisplay + i);
  }
  if (displayStyle2dCount() == kListWithOldHGP) mDisplayStyles2d.erase(mDisplayStyles2d.begin() + kHGPDisplay);
  // A list of any other length is completed with the defaults of the missing places, so that every
  // accessor finds its component.
  while (displayStyle2dCount() < kDisplayCount) appendDefault(displayStyle2dCount());
  while (displayHatchStyle2dCount() < kHatchCount) appendHatch(kFirstRegionDisplay + displayHatchStyle2dCount());
  displayStyle2dAt(kLeftMinorGridDisplay)->setName(pfDisplayCaption(kLeftMinorGridDisplay));
}

Acad::ErrorStatus RvDbProfileViewStyle::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbObjectStyle::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  upgradeDisplayLists();
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvpffile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  const TitleFields titleBefore = mTitle;
  const FrameFields frameBefore = mFrame;
  const OwnFields before = mOwn;
  es = readOwnFields(filer, version);
  if (es != Acad::eOk) {
    mTitle = titleBefore;
    mFrame = frameBefore;
    mOwn = before;
    return es;
  }
  // A title anchor beyond the frame's and an attachment beyond the text box's nine points become the
  // defaults, said by a drawing file's audit.
  if (!rvdbMendCode(filer, u"the title's anchor", mTitle.location, kFirstFrameAnchor, kLastFrameAnchor,
                    kDefaultTitleLocation, u"the top centre"))
    mTitle.location = kDefaultTitleLocation;
  if (!rvdbMendCode(filer, u"the title's attachment", mTitle.attachment, 0, kLastAttachment, kDefaultTitleAttachment,
                    u"the bottom centre"))
    mTitle.attachment = kDefaultTitleAttachment;
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbProfileViewStyle::readOwnFields(AcDbDwgFiler* filer, Adesk::UInt32 version) {
  if (version < 1) return filer->filerStatus();
  rvpffile::FieldReader read(filer);
  if (version >= 3) {
    read.u8(mOwn.graphDirection);
    read.flag(mOwn.useNegateOffset);
  }
  read.hardId(mTitle.textStyle, AcDbTextStyleTableRecord::desc());
  read.real(mTitle.textHeight);
  read.text(mTitle.content);
  read.u8(mTitle.location);
  read.u8(mTitle.attachment);
  read.real(mTitle.offsetX);
  read.real(mTitle.offsetY);
  read.real(mTitle.borderGap);
  read.flag(mFrame.clipHorizontalGrid);
  read.flag(mFrame.clipVerticalGrid);
  read.flag(mOwn.reservedFlag);
  read.real(mOwn.reservedValue1);
  read.real(mOwn.reservedValue2);
  for (Axe* axe : {&mOwn.axeLeft, &mOwn.axeRight, &mOwn.axeTop, &mOwn.axeBottom}) readAxe(read, *axe, version);
  return read.ok() ? filer->filerStatus() : rvpffile::readFailure(filer);
}
