// The base of the section view band styles: fields, display components, layout registry, band frame
// and title, filing.
#include "RvDbSectionViewBandStyle.h"

#include <algorithm>
#include <memory>

#include "RvAgObjectManager.h"
#include "RvDbSectionView.h"
#include "RvRsLabelLayout.h"
#include "RvRsSectionViewBand.h"
#include "RvScFiling.h"
#include "RvScRegistration.h"
#include "RvStFeatureData.h"
#include "RvStLayoutBinding.h"
#include "acgi.h"
#include "afxdisp.h"
#include "dbapserv.h"
#include "dbmtext.h"
#include "dbsymtb.h"
#include "rvstContent.h"
#include "rvstDraw.h"
#include "rvstValueFactory.h"
#include "rvutColors.h"
#include "rxboiler.h"
#include "RvStObjectCopies.h"

RVST_DEFINE_MEMBERS(RvDbSectionViewBandStyle, rvscClass(u"RvDbObjectStyle", u"RVDBSECTIONVIEWBANDSTYLE", u"RvSection",
                                                        u"Базовый стиль полоски", RvSc::kSeparatorLong))

namespace {
// The kind whose section views a band style's change draws again.
constexpr int kScBandSectionViewObjects = 5;
constexpr Adesk::UInt32 kScBandVersionWithAttachment = 2;
}  // namespace

RvDbSectionViewBandStyle::RvDbSectionViewBandStyle() { setBandDefaults(); }

RvDbSectionViewBandStyle::RvDbSectionViewBandStyle(const RvDbSectionViewBandStyle& other) : RvDbViewBandStyle() {
  *this = other;
}

RvDbSectionViewBandStyle::~RvDbSectionViewBandStyle() = default;

RvDbSectionViewBandStyle& RvDbSectionViewBandStyle::operator=(const RvDbSectionViewBandStyle& other) {
  if (this == &other) return *this;
  assertWriteEnabled();
  RvDbViewBandStyle::operator=(other);
  return *this;
}

// A band style takes only another of its own class: a subclass's fields would be lost.
Acad::ErrorStatus RvDbSectionViewBandStyle::copyFrom(const AcRxObject* other) {
  return rvstCopyFromOf(*this, other, true);
}

void RvDbSectionViewBandStyle::createDefault() { assertWriteEnabled(); }

void RvDbSectionViewBandStyle::referenceUpdate() const {
  if (referenceCount() > 0) rvagObjectManager()->updateObjects(kScBandSectionViewObjects, database());
}

bool RvDbSectionViewBandStyle::displayed(int index, AcDbEntity* view) const {
  RvRsDisplayStyle* display = displayStyle2dAt(index);
  return display != nullptr && display->visibleForDraw(view);
}

void RvDbSectionViewBandStyle::setDisplayed(int index, bool visible) {
  if (RvRsDisplayStyle* display = displayStyle2dAt(index)) display->setVisible(visible);
}

// ---- layout registry ----

void RvDbSectionViewBandStyle::layoutAppend(RvRsLabelLayout* layout, const CString& name) {
  mLayouts.append(layout, name);
}

void RvDbSectionViewBandStyle::connectLayoutBase(RvRsLabelLayout* layout, const CString& name,
                                                 RvStFeatureData::LocationCallback location,
                                                 RvStFeatureData::ValueCallback value) {
  mLayouts.connect(*layout, name, this, mTitled.textStyle, location, value);
}

int RvDbSectionViewBandStyle::layoutCount() const { return mLayouts.count(); }

RvRsLabelLayout* RvDbSectionViewBandStyle::layoutObjectAt(int index) const { return mLayouts.at(index); }

CString RvDbSectionViewBandStyle::layoutNameAt(int index) const { return mLayouts.nameAt(index); }

// ---- title values ----

void RvDbSectionViewBandStyle::connectToTitleData(RvStFeatureData& data) {
  connectTitleValues(data, rvstUnbound(&RvDbSectionViewBandStyle::layout_FeatureGetValue));
}

int RvDbSectionViewBandStyle::layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                                     const RvStValue*) {
  const LayoutData current = context != nullptr ? *context : LayoutData{};
  const auto kindName = [](const RvRsSectionViewBand& band) { return band.typeString(); };
  return titleValue(name, current.band, current.style, kindName, value) ? 1 : 0;
}

// ---- frame and title ----

void RvDbSectionViewBandStyle::drawBandBorder(AcGiWorldDraw* worldDraw, RvDbSectionView* view,
                                              RvRsSectionViewBand* band, const AcGePoint2d& lowerLeft,
                                              const AcGePoint2d& upperRight, int& marker, AcArray<AcGePoint2d>& starts,
                                              AcArray<AcGePoint2d>& ends) {
  assertReadEnabled();
  if (worldDraw == nullptr || !isView2D(worldDraw)) return;
  const LayoutData context{band, this};
  drawBandFrame(worldDraw, view, lowerLeft, upperRight, {marker, starts, ends}, rvstUnbound(&layout_FeatureGetValue),
                context);
}

// ---- filing ----

RvDbSectionViewBandStyle::BaseState RvDbSectionViewBandStyle::saveBase() {
  return BaseState{filedState(), bandFields()};
}

void RvDbSectionViewBandStyle::restoreBase(BaseState state) {
  restoreFiledState(std::move(state.style));
  setBandFields(state.band);
}

Acad::ErrorStatus RvDbSectionViewBandStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbObjectStyle::dwgOutFields(filer); es != Acad::eOk) return es;
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return filer->filerStatus();
  writeBandFields(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbSectionViewBandStyle::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = RvDbObjectStyle::dwgInFields(filer); es != Acad::eOk) return es;
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk)
    return es;
  if (version == 0) return filer->filerStatus();
  BandFields read = bandFields();
  in.measure(read.box.height).read(read.titled.textStyle, AcDbTextStyleTableRecord::desc());
  in.measure(read.box.titleWidth).measure(read.box.titleOffset).measure(read.titled.titleTextHeight);
  in.read(read.titled.titleTextStyle, AcDbTextStyleTableRecord::desc()).read(read.titled.titleTextContent);
  if (version >= kScBandVersionWithAttachment) in.read(read.titleText.attachment).measure(read.titleText.inset);
  if (!in.ok()) return in.status();
  setBandFields(read);
  return Acad::eOk;
}
