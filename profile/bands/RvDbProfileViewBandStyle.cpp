#include "RvDbProfileViewBandStyle.h"

#include <cmath>
#include <memory>
#include <utility>

#include "RvDbProfileView.h"
#include "RvPfFiling.h"
#include "RvRsProfileViewBand.h"
#include "RvStFeatureData.h"
#include "acgi.h"
#include "afxdisp.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "dbmtext.h"
#include "dbsymtb.h"
#include "gegbl.h"
#include "rvstContent.h"
#include "rvstDraw.h"
#include "rvstValueFactory.h"
#include "rvutColors.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbProfileViewBandStyle,
                    rvstClass(u"RvDbObjectStyle", u"RVDBPROFILEVIEWBANDSTYLE",
                              u"\"RvProfile|Product Desc: Базовый стиль полоски|Company: ВЕСТРА\""))

namespace {
constexpr Adesk::UInt8 kBandTitleLastAttachment = 8;
constexpr Adesk::UInt8 kBandTitleDefaultAttachment = 4;
constexpr Adesk::UInt32 kBandStyleVersionWithAttachment = 2;
constexpr Adesk::UInt32 kBandStyleVersionWithMode = 3;

// The kinds' names, by kind, as the title shows them.
constexpr const ACHAR* kBandKindNames[] = {u"Данные профиля", u"Вертикальная геометрия", u"Горизонтальная геометрия",
                                           u"Пикетажные данные", u"Контроль нарушений"};
}  // namespace

RvDbProfileViewBandStyle::RvDbProfileViewBandStyle() { setBandDefaults(); }

RvDbProfileViewBandStyle::RvDbProfileViewBandStyle(const RvDbProfileViewBandStyle& other) : RvDbViewBandStyle() {
  *this = other;
}

RvDbProfileViewBandStyle::~RvDbProfileViewBandStyle() = default;

RvDbProfileViewBandStyle& RvDbProfileViewBandStyle::operator=(const RvDbProfileViewBandStyle& other) {
  if (this == &other) return *this;
  assertWriteEnabled();
  RvDbViewBandStyle::operator=(other);
  mDrawLabelMode = other.mDrawLabelMode;
  return *this;
}

RvPf::ViewBandDrawLabelMode RvDbProfileViewBandStyle::drawLabelMode() const {
  assertReadEnabled();
  return static_cast<RvPf::ViewBandDrawLabelMode>(mDrawLabelMode);
}

void RvDbProfileViewBandStyle::setDrawLabelMode(RvPf::ViewBandDrawLabelMode mode) {
  assertWriteEnabled();
  mDrawLabelMode = mode;
  updateDisplayStyleForDrawLabelMode();
}

void RvDbProfileViewBandStyle::updateDisplayStyleForDrawLabelMode() { assertWriteEnabled(); }

void RvDbProfileViewBandStyle::createDefault() { assertWriteEnabled(); }

// Layout registry.

void RvDbProfileViewBandStyle::layoutAppend(RvRsLabelLayout* layout, const CString& name,
                                            RvPf::ViewBandDrawLabelMode mode) {
  assertWriteEnabled();
  mLayouts.append(layout, name, mode);
}

RvStFeatureData& RvDbProfileViewBandStyle::connectBandLayout(RvRsLabelLayout& layout, const CString& name,
                                                             RvPf::ViewBandDrawLabelMode mode,
                                                             RvStFeatureData::LocationCallback location,
                                                             RvStFeatureData::ValueCallback value) {
  assertWriteEnabled();
  return mLayouts.connect(layout, name, this, textStyle(), location, value, mode);
}

int RvDbProfileViewBandStyle::layoutCount(RvPf::ViewBandDrawLabelMode mode) const { return mLayouts.count(mode); }

RvRsLabelLayout* RvDbProfileViewBandStyle::layoutObjectAt(int index, RvPf::ViewBandDrawLabelMode mode) const {
  return mLayouts.at(index, mode);
}

CString RvDbProfileViewBandStyle::layoutNameAt(int index, RvPf::ViewBandDrawLabelMode mode) const {
  return mLayouts.nameAt(index, mode);
}

// Ranges.

int RvDbProfileViewBandStyle::inRange(double value, double from, double to) const {
  const double tol = AcGeContext::gTol.equalPoint();
  const bool afterFrom = value > from || std::fabs(value - from) <= tol;
  const bool beforeTo = to > value || std::fabs(value - to) <= tol;
  return afterFrom && beforeTo ? 1 : 0;
}

int RvDbProfileViewBandStyle::inRange(double value, RvRsProfileViewBand* band) const {
  if (band == nullptr) return 0;
  const RvDbProfileView* view = RvDbProfileView::cast(band->ownerDbObject());
  if (view == nullptr) return 0;
  const double from = band->useStartStation() ? band->startStation() : view->startStation();
  const double to = band->useEndStation() ? band->endStation() : view->endStation();
  return inRange(value, from, to);
}

// Title values.

void RvDbProfileViewBandStyle::connectToTitleData(RvStFeatureData& data) {
  connectTitleValues(data, rvstUnbound<&RvDbProfileViewBandStyle::layout_FeatureGetValue>());
}

int RvDbProfileViewBandStyle::layout_FeatureGetValue(const LayoutData& current, const CString& name, COleVariant& value,
                                                     const RvStValue*) {
  const auto kindName = [](const RvRsProfileViewBand& band) {
    const int kind = static_cast<int>(band.type());
    return kind >= 0 && kind <= RvRsProfileViewBand::kBandErrorControl ? CString(kBandKindNames[kind]) : CString();
  };
  return titleValue(name, current.band, current.style, kindName, value) ? 1 : 0;
}

// Drawing.

void RvDbProfileViewBandStyle::drawBandBorder(AcGiWorldDraw* worldDraw, RvDbProfileView* view,
                                              RvRsProfileViewBand* band, const AcGePoint2d& lowerLeft,
                                              const AcGePoint2d& upperRight, int& marker, AcArray<AcGePoint2d>& starts,
                                              AcArray<AcGePoint2d>& ends) {
  assertReadEnabled();
  if (!isView2D(worldDraw)) return;
  const LayoutData context{band, this};
  drawBandFrame(worldDraw, view, lowerLeft, upperRight, {marker, starts, ends},
                rvstUnbound<&RvDbProfileViewBandStyle::layout_FeatureGetValue>(), context);
}

// Filing.

RvDbProfileViewBandStyle::BaseState RvDbProfileViewBandStyle::saveBase() {
  return BaseState{filedState(), bandFields(), mDrawLabelMode};
}

void RvDbProfileViewBandStyle::restoreBase(BaseState state) {
  restoreFiledState(std::move(state.style));
  setBandFields(state.band);
  mDrawLabelMode = state.drawLabelMode;
}

Acad::ErrorStatus RvDbProfileViewBandStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbObjectStyle::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return filer->filerStatus();
  writeBandFields(filer);
  filer->writeInt32(mDrawLabelMode);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbProfileViewBandStyle::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbObjectStyle::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvpffile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  es = readOwnFields(filer, version);
  if (es != Acad::eOk) return es;
  if (version < kBandStyleVersionWithMode) mDrawLabelMode = RvPf::kDrawLabelMode1;
  if (titleTextAttachmentType() > kBandTitleLastAttachment) setTitleTextAttachmentType(kBandTitleDefaultAttachment);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbProfileViewBandStyle::readOwnFields(AcDbDwgFiler* filer, Adesk::UInt32 version) {
  if (version == 0) return Acad::eOk;
  // Read aside and taken only when the whole part read.
  rvpffile::FieldReader read(filer);
  BandFields band = bandFields();
  Adesk::Int32 mode = mDrawLabelMode;
  read.real(band.box.height);
  read.hardId(band.titled.textStyle, AcDbTextStyleTableRecord::desc());
  read.real(band.box.titleWidth);
  read.real(band.box.titleOffset);
  read.real(band.titled.titleTextHeight);
  read.hardId(band.titled.titleTextStyle, AcDbTextStyleTableRecord::desc());
  read.text(band.titled.titleTextContent);
  if (version >= kBandStyleVersionWithAttachment) {
    read.u8(band.titleText.attachment);
    read.real(band.titleText.inset);
  }
  if (version >= kBandStyleVersionWithMode) read.int32(mode);
  if (!read.ok()) return rvpffile::readFailure(filer);
  setBandFields(band);
  mDrawLabelMode = mode;
  return Acad::eOk;
}
