// The section view style's data: its defaults, the 36 display components, copying and its record.
#include "RvDbSectionViewStyle.h"

#include "RvScFiling.h"
#include "RvScRegistration.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "dbsymtb.h"
#include "rvstValueFactory.h"
#include "rxboiler.h"

ACRX_DEFINE_MEMBERS(RvDbSectionViewStyle)

void RvDbSectionViewStyle::rxInit() { rxInit(nullptr); }

void RvDbSectionViewStyle::rxInit(AppNameChangeFuncPtr appNameChange) {
  static const CString text = rvscRegistrationText(u"RvSection", u"Стиль окна сечения", RvSc::kSeparatorLong);
  acrxInitClass(&gpDesc, u"RvDbSectionViewStyle", u"RvDbObjectStyle", RvSc::kClassDwgVersion,
                rvscClassMaintenanceRelease(), 0, +[]() -> AcRxObject* { return new RvDbSectionViewStyle(); },
                u"RVDBSECTIONVIEWSTYLE", text, appNameChange);
}

namespace {

struct SectionViewDisplay {
  const ACHAR* caption;
  bool visible;
};

// The 2D display components in list order.
constexpr SectionViewDisplay kSectionViewDisplays[RvDbSectionViewStyle::kDisplayCount] = {
    {u"Заголовок окна - текст", true},
    {u"Заголовок окна - граница", true},
    {u"Левая ось - линия", true},
    {u"Левая ось - заголовок", true},
    {u"Левая ось - текст главных штрихов", true},
    {u"Левая ось - текст вспомогательных штрихов", false},
    {u"Левая ось - отрезок главных штрихов", true},
    {u"Левая ось - отрезок вспомогательных штрихов", true},
    {u"Левая ось - сетка главных штрихов", true},
    {u"Левая ось - сетка вспомогательных штрихов", false},
    {u"Правая ось - линия", true},
    {u"Правая ось - заголовок", false},
    {u"Правая ось - текст главных штрихов", true},
    {u"Правая ось - текст вспомогательных штрихов", false},
    {u"Правая ось - отрезок главных штрихов", true},
    {u"Правая ось - отрезок вспомогательных штрихов", true},
    {u"Правая ось - сетка главных штрихов", true},
    {u"Правая ось - сетка вспомогательных штрихов", false},
    {u"Верхняя ось - линия", true},
    {u"Верхняя ось - заголовок", true},
    {u"Верхняя ось - текст главных штрихов", true},
    {u"Верхняя ось - текст вспомогательных штрихов", false},
    {u"Верхняя ось - отрезок главных штрихов", true},
    {u"Верхняя ось - отрезок вспомогательных штрихов", true},
    {u"Верхняя ось - сетка главных штрихов", true},
    {u"Верхняя ось - сетка вспомогательных штрихов", false},
    {u"Нижняя ось - линия", true},
    {u"Нижняя ось - заголовок", false},
    {u"Нижняя ось - текст главных штрихов", false},
    {u"Нижняя ось - текст вспомогательных штрихов", false},
    {u"Нижняя ось - отрезок главных штрихов", false},
    {u"Нижняя ось - отрезок вспомогательных штрихов", false},
    {u"Нижняя ось - сетка главных штрихов", false},
    {u"Нижняя ось - сетка вспомогательных штрихов", false},
    {u"Центральная линия", false},
    {u"Точки горизонтальной геометрии", true},
};

// A record of version 1 has no skip-edge flag in its axes.
constexpr Adesk::UInt32 kScViewStyleVersionSkipEdge = 2;
constexpr int kScElevationKind = 5;
constexpr int kScDistanceKind = 3;
constexpr int kScStringKind = 1;

AcDbObjectId scWorkingTextStyle() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  return db != nullptr ? db->textstyle() : AcDbObjectId::kNull;
}

using Axe = RvDbSectionViewStyle::Axe;

// The left axis as made; the right one is a copy of it with its own side and title offset.
Axe scElevationAxe() {
  Axe axe;
  axe.side = 0;
  axe.textStyle = scWorkingTextStyle();
  axe.title = u"Отметки";
  axe.titleTextHeight = 5.0;
  axe.titlePosition = 1;
  axe.titleOffsetX = -15.0;
  axe.majorInterval = 10.0;
  axe.majorTickSize = 2.5;
  axe.majorTextHeight = 2.5;
  axe.majorContent = rvstDefaultValueFormatString(kScElevationKind, u"Значение отметки");
  axe.skipEdgeTick = true;
  axe.minorInterval = 2.5;
  axe.minorTickSize = 1.6;
  axe.minorTextHeight = 1.6;
  return axe;
}

// The top axis as made; the bottom one is a copy of it with its own side and title offset.
Axe scOffsetAxe() {
  Axe axe = scElevationAxe();
  axe.side = 2;
  axe.title = u"Смещения";
  axe.titleOffsetX = 0.0;
  axe.titleOffsetY = 10.0;
  axe.majorContent = rvstDefaultValueFormatString(kScDistanceKind, u"Значение смещения");
  axe.skipEdgeTick = false;
  return axe;
}

void scWriteAxe(AcDbDwgFiler* filer, const Axe& axe) {
  filer->writeUInt8(axe.side);
  filer->writeHardPointerId(AcDbHardPointerId(axe.textStyle));
  filer->writeString(axe.title);
  filer->writeDouble(axe.titleTextHeight);
  filer->writeUInt8(axe.titlePosition);
  for (const double value : {axe.titleOffsetX, axe.titleOffsetY, axe.majorInterval, axe.majorTickSize,
                             axe.majorTextHeight, axe.majorReserved})
    filer->writeDouble(value);
  filer->writeString(axe.majorContent);
  filer->writeBool(axe.skipEdgeTick);
  for (const double value : {axe.minorInterval, axe.minorTickSize, axe.minorTextHeight, axe.minorReserved})
    filer->writeDouble(value);
  filer->writeString(axe.minorContent);
}

void scReadAxe(rvscfile::Reader& in, Axe& axe, Adesk::UInt32 version) {
  in.read(axe.side).read(axe.textStyle, AcDbTextStyleTableRecord::desc()).read(axe.title);
  in.measure(axe.titleTextHeight).read(axe.titlePosition);
  in.measure(axe.titleOffsetX).measure(axe.titleOffsetY).measure(axe.majorInterval).measure(axe.majorTickSize);
  in.measure(axe.majorTextHeight).finite(axe.majorReserved).read(axe.majorContent);
  if (version >= kScViewStyleVersionSkipEdge) in.read(axe.skipEdgeTick);
  in.measure(axe.minorInterval).measure(axe.minorTickSize).measure(axe.minorTextHeight).finite(axe.minorReserved);
  in.read(axe.minorContent);
}

}  // namespace

RvDbSectionViewStyle::RvDbSectionViewStyle() {
  mOwn.titleTextStyle = scWorkingTextStyle();
  mOwn.titleContent = rvstDefaultValueFormatString(kScStringKind, u"Название окна сечения");
  mOwn.axeLeft = scElevationAxe();
  mOwn.axeRight = mOwn.axeLeft;
  mOwn.axeRight.side = 1;
  mOwn.axeRight.titleOffsetX = 15.0;
  mOwn.axeRight.skipEdgeTick = false;
  mOwn.axeTop = scOffsetAxe();
  mOwn.axeBottom = mOwn.axeTop;
  mOwn.axeBottom.side = 3;
  mOwn.axeBottom.titleOffsetY = -10.0;
  for (const SectionViewDisplay& display : kSectionViewDisplays) {
    mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(CString(display.caption), this, display.visible, false));
  }
}

RvDbSectionViewStyle::RvDbSectionViewStyle(const RvDbSectionViewStyle& other) : RvDbObjectStyle() { *this = other; }

RvDbSectionViewStyle::~RvDbSectionViewStyle() = default;

RvDbSectionViewStyle& RvDbSectionViewStyle::operator=(const RvDbSectionViewStyle& other) {
  if (this == &other) return *this;
  RvDbObjectStyle::operator=(other);
  mOwn = other.mOwn;
  return *this;
}

AcDbObjectId RvDbSectionViewStyle::titleTextStyle() const {
  assertReadEnabled();
  return mOwn.titleTextStyle;
}

void RvDbSectionViewStyle::setTitleTextStyle(const AcDbObjectId& id) {
  assertWriteEnabled();
  mOwn.titleTextStyle = id;
}

double RvDbSectionViewStyle::titleTextHeight() const {
  assertReadEnabled();
  return mOwn.titleTextHeight;
}

void RvDbSectionViewStyle::setTitleTextHeight(double height) {
  assertWriteEnabled();
  mOwn.titleTextHeight = height;
}

CString RvDbSectionViewStyle::titleContent() const {
  assertReadEnabled();
  return mOwn.titleContent;
}

void RvDbSectionViewStyle::setTitleContent(const CString& content) {
  assertWriteEnabled();
  mOwn.titleContent = content;
}

RvSt::AnchorLocationType RvDbSectionViewStyle::titleLocation() const {
  assertReadEnabled();
  return static_cast<RvSt::AnchorLocationType>(mOwn.titleLocation);
}

void RvDbSectionViewStyle::setTitleLocation(RvSt::AnchorLocationType location) {
  assertWriteEnabled();
  mOwn.titleLocation = static_cast<Adesk::UInt8>(location);
}

Adesk::UInt8 RvDbSectionViewStyle::titleAttachment() const {
  assertReadEnabled();
  return mOwn.titleAttachment;
}

void RvDbSectionViewStyle::setTitleAttachment(Adesk::UInt8 attachment) {
  assertWriteEnabled();
  mOwn.titleAttachment = attachment;
}

double RvDbSectionViewStyle::titleOffsetX() const {
  assertReadEnabled();
  return mOwn.titleOffsetX;
}

void RvDbSectionViewStyle::setTitleOffsetX(double offset) {
  assertWriteEnabled();
  mOwn.titleOffsetX = offset;
}

double RvDbSectionViewStyle::titleOffsetY() const {
  assertReadEnabled();
  return mOwn.titleOffsetY;
}

void RvDbSectionViewStyle::setTitleOffsetY(double offset) {
  assertWriteEnabled();
  mOwn.titleOffsetY = offset;
}

double RvDbSectionViewStyle::titleBorderGap() const {
  assertReadEnabled();
  return mOwn.titleBorderGap;
}

void RvDbSectionViewStyle::setTitleBorderGap(double gap) {
  assertWriteEnabled();
  mOwn.titleBorderGap = gap;
}

bool RvDbSectionViewStyle::clipHorizontalGrid() const {
  assertReadEnabled();
  return mOwn.clipHorizontalGrid;
}

void RvDbSectionViewStyle::setClipHorizontalGrid(bool clip) {
  assertWriteEnabled();
  mOwn.clipHorizontalGrid = clip;
}

bool RvDbSectionViewStyle::clipVerticalGrid() const {
  assertReadEnabled();
  return mOwn.clipVerticalGrid;
}

void RvDbSectionViewStyle::setClipVerticalGrid(bool clip) {
  assertWriteEnabled();
  mOwn.clipVerticalGrid = clip;
}

RvDbSectionViewStyle::Axe& RvDbSectionViewStyle::axeLeft() {
  assertReadEnabled();
  return mOwn.axeLeft;
}

RvDbSectionViewStyle::Axe& RvDbSectionViewStyle::axeRight() {
  assertReadEnabled();
  return mOwn.axeRight;
}

RvDbSectionViewStyle::Axe& RvDbSectionViewStyle::axeTop() {
  assertReadEnabled();
  return mOwn.axeTop;
}

RvDbSectionViewStyle::Axe& RvDbSectionViewStyle::axeBottom() {
  assertReadEnabled();
  return mOwn.axeBottom;
}

// ---- filing ----

Acad::ErrorStatus RvDbSectionViewStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbObjectStyle::dwgOutFields(filer); es != Acad::eOk) return es;
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return filer->filerStatus();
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
  for (const Axe* axe : {&mOwn.axeLeft, &mOwn.axeRight, &mOwn.axeTop, &mOwn.axeBottom}) scWriteAxe(filer, *axe);
  return filer->filerStatus();
}

void RvDbSectionViewStyle::completeDisplayList() {
  // A list saved before the last component existed gains it; a shorter one (damaged, or of a writer
  // that knew fewer components) is completed with the defaults of the places it lacks, so that every
  // accessor finds its component.
  while (displayStyle2dCount() < kDisplayCount) {
    const SectionViewDisplay& display = kSectionViewDisplays[displayStyle2dCount()];
    mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(CString(display.caption), this, display.visible, false));
  }
}

Acad::ErrorStatus RvDbSectionViewStyle::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = RvDbObjectStyle::dwgInFields(filer); es != Acad::eOk) return es;
  completeDisplayList();
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk)
    return es;
  return readOwnFields(filer, version);
}

Acad::ErrorStatus RvDbSectionViewStyle::readOwnFields(AcDbDwgFiler* filer, Adesk::UInt32 version) {
  if (version < 1) return filer->filerStatus();
  // Read into a copy: an axis of version 1 keeps the skip-edge flag the style had.
  OwnFields read = mOwn;
  rvscfile::Reader in(filer);
  in.read(read.titleTextStyle, AcDbTextStyleTableRecord::desc()).measure(read.titleTextHeight);
  in.read(read.titleContent);
  in.read(read.titleLocation).read(read.titleAttachment);
  in.measure(read.titleOffsetX).measure(read.titleOffsetY).measure(read.titleBorderGap);
  in.read(read.clipHorizontalGrid).read(read.clipVerticalGrid);
  for (Axe* axe : {&read.axeLeft, &read.axeRight, &read.axeTop, &read.axeBottom}) scReadAxe(in, *axe, version);
  if (!in.ok()) return in.status();
  mOwn = read;
  return filer->filerStatus();
}
