// The section view style's data: its defaults, the 36 display components, copying and its record.
#include "RvDbSectionViewStyle.h"

#include "RvScFiling.h"
#include "RvScRegistration.h"
#include "RvStValueTypes.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "dbsymtb.h"
#include "rvstValueFactory.h"
#include "rxboiler.h"

RVST_DEFINE_MEMBERS(RvDbSectionViewStyle, rvscClass(u"RvDbObjectStyle", u"RVDBSECTIONVIEWSTYLE", u"RvSection",
                                                    u"Стиль окна сечения", RvSc::kSeparatorLong))

namespace {

// The components after the frame's: the centre line and the horizontal-geometry points.
constexpr const ACHAR* kScOwnDisplayCaptions[] = {u"Центральная линия", u"Точки горизонтальной геометрии"};
// Which components a new style shows, in list order; an axis has its line, title, major and minor texts,
// ticks and grids.
constexpr bool kScDisplayVisible[RvDbSectionViewStyle::kDisplayCount] = {
    true,  true,                                             // the title
    true,  true,  true,  false, true,  true,  true,  false,  // the left axis
    true,  false, true,  false, true,  true,  true,  false,  // the right axis
    true,  true,  true,  false, true,  true,  true,  false,  // the top axis
    true,  false, false, false, false, false, false, false,  // the bottom axis
    false, true};                                            // the centre line and the points

// A record of version 1 has no skip-edge flag in its axes.
constexpr Adesk::UInt32 kScViewStyleVersionSkipEdge = 2;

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
  axe.majorContent = rvstDefaultValueFormatString(RvSt::kValueElevation, u"Значение отметки");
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
  axe.majorContent = rvstDefaultValueFormatString(RvSt::kValueDistance, u"Значение смещения");
  axe.skipEdgeTick = false;
  return axe;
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
  mTitle.textStyle = scWorkingTextStyle();
  mFrame.clipHorizontalGrid = true;
  mFrame.clipVerticalGrid = true;
  mTitle.content = rvstDefaultValueFormatString(RvSt::kValueString, u"Название окна сечения");
  mOwn.axeLeft = scElevationAxe();
  mOwn.axeRight = mOwn.axeLeft;
  mOwn.axeRight.side = 1;
  mOwn.axeRight.titleOffsetX = 15.0;
  mOwn.axeRight.skipEdgeTick = false;
  mOwn.axeTop = scOffsetAxe();
  mOwn.axeBottom = mOwn.axeTop;
  mOwn.axeBottom.side = 3;
  mOwn.axeBottom.titleOffsetY = -10.0;
  for (int i = 0; i < kDisplayCount; ++i) appendDisplay(i);
}

void RvDbSectionViewStyle::appendDisplay(int index) {
  const ACHAR* caption =
      index < kFrameDisplayCount ? frameDisplayCaption(index) : kScOwnDisplayCaptions[index - kFrameDisplayCount];
  mDisplayStyles2d.push_back(
      std::make_unique<RvRsDisplayStyle>(CString(caption), this, kScDisplayVisible[index], false));
}

RvDbSectionViewStyle::RvDbSectionViewStyle(const RvDbSectionViewStyle& other) : RvDbViewFrameStyle() { *this = other; }

RvDbSectionViewStyle::~RvDbSectionViewStyle() = default;

RvDbSectionViewStyle& RvDbSectionViewStyle::operator=(const RvDbSectionViewStyle& other) {
  if (this == &other) return *this;
  RvDbViewFrameStyle::operator=(other);
  mOwn = other.mOwn;
  return *this;
}

// ---- filing ----

Acad::ErrorStatus RvDbSectionViewStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbObjectStyle::dwgOutFields(filer); es != Acad::eOk) return es;
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return filer->filerStatus();
  writeFrameFields(filer);
  for (const Axe* axe : {&mOwn.axeLeft, &mOwn.axeRight, &mOwn.axeTop, &mOwn.axeBottom}) {
    writeAxe(filer, *axe, axe->majorReserved, axe->majorContent, axe->skipEdgeTick, axe->minorReserved,
             axe->minorContent);
  }
  return filer->filerStatus();
}

void RvDbSectionViewStyle::completeDisplayList() {
  // A list saved before the last component existed gains it; a shorter one (damaged, or of a writer
  // that knew fewer components) is completed with the defaults of the places it lacks, so that every
  // accessor finds its component.
  while (displayStyle2dCount() < kDisplayCount) appendDisplay(displayStyle2dCount());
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
  TitleFields title = mTitle;
  FrameFields frame = mFrame;
  OwnFields read = mOwn;
  rvscfile::Reader in(filer);
  rvscfile::viewTitle(in, title).read(frame.clipHorizontalGrid).read(frame.clipVerticalGrid);
  for (Axe* axe : {&read.axeLeft, &read.axeRight, &read.axeTop, &read.axeBottom}) scReadAxe(in, *axe, version);
  if (!in.ok()) return in.status();
  mTitle = title;
  mFrame = frame;
  mOwn = read;
  return filer->filerStatus();
}
