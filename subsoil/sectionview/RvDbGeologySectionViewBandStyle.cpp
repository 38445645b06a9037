// The base band style of a geology section view: defaults, accessors, the band border and title, the
// layout registry and filing.
#include "RvDbGeologySectionViewBandStyle.h"

#include <utility>

#include "RvDbGeologySectionView.h"
#include "RvGoFiling.h"
#include "RvGoObjectManager.h"
#include "RvGoRegistration.h"
#include "RvGoTypes.h"
#include "RvRsGeologySectionViewBand.h"
#include "RvStFeatureData.h"
#include "RvStLayoutBinding.h"
#include "RvStFeatureDataProvider.h"
#include "acgi.h"
#include "afxdisp.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "dbmtext.h"
#include "dbsymtb.h"
#include "rvstContent.h"
#include "rvstDraw.h"
#include "rvstValueFactory.h"
#include "rvviewFrame.h"

RVST_DEFINE_MEMBERS(RvDbGeologySectionViewBandStyle,
                    rvgoClass(u"RvDbObjectStyle", u"RVDBGEOLOGYSECTIONVIEWBANDSTYLE", u"Базовый стиль полоски", true))

namespace {
// The title text is narrower than its box by this margin.
constexpr double kGbsTitleTextMargin = 4.0;
}  // namespace

RvDbGeologySectionViewBandStyle::RvDbGeologySectionViewBandStyle() = default;

RvDbGeologySectionViewBandStyle::RvDbGeologySectionViewBandStyle(const RvDbGeologySectionViewBandStyle& other)
    : RvDbTitledBandStyle() {
  *this = other;
}

RvDbGeologySectionViewBandStyle::~RvDbGeologySectionViewBandStyle() = default;

RvDbGeologySectionViewBandStyle& RvDbGeologySectionViewBandStyle::operator=(
    const RvDbGeologySectionViewBandStyle& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  RvDbTitledBandStyle::operator=(other);
  return *this;
}

RvStFeatureData& RvDbGeologySectionViewBandStyle::connectLayout(RvRsLabelLayout& layout, const CString& name,
                                                                RvStFeatureData::LocationCallback location,
                                                                RvStFeatureData::ValueCallback value) {
  return connectTitledLayout(layout, name, location, value);
}

void RvDbGeologySectionViewBandStyle::createDefault() { assertWriteEnabled(); }

void RvDbGeologySectionViewBandStyle::referenceUpdate() const {
  if (referenceCount() < 1) return;
  RvGoObjectManager().updateObjects(RvGo::kObjectSectionView, database());
}

void RvDbGeologySectionViewBandStyle::drawBandBorder(AcGiWorldDraw* worldDraw, RvDbGeologySectionView* view,
                                                     RvRsGeologySectionViewBand* band, const AcGePoint2d& lowerLeft,
                                                     const AcGePoint2d& upperRight, int& marker,
                                                     AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends) const {
  assertReadEnabled();
  if (worldDraw == nullptr || !isView2D(worldDraw)) return;
  if (!drawBandBoxes(worldDraw, view, lowerLeft, upperRight, {marker, starts, ends})) return;
  RvRsDisplayStyle* text = displayTitleText();
  const TitleBox box = titleBox(lowerLeft, upperRight);
  AcDbMText mtext;
  mtext.setTextStyle(mTitled.titleTextStyle);
  mtext.setTextHeight(mTitled.titleTextHeight);
  mtext.setLocation(AcGePoint3d((box.left + box.right) / 2, (box.bottom + box.top) / 2, 0.0));
  mtext.setWidth(mBox.titleWidth - kGbsTitleTextMargin);
  mtext.setAttachment(AcDbMText::kMiddleCenter);
  const LayoutData context{band, this};
  RvStFeatureData data;
  connectToTitleData(data);
  const RvStLayoutBinding bound(data, context);
  const RvStFeatureDataProvider provider(data);
  mtext.setContents(rvstContentToDisplay(mTitled.titleTextContent, &provider));
  rvview::useTraits(worldDraw, text, view);
  rvstDrawMText(worldDraw, &mtext);
}

void RvDbGeologySectionViewBandStyle::connectToTitleData(RvStFeatureData& data) {
  connectTitleValues(data, rvstUnbound(&layout_FeatureGetValue));
}

int RvDbGeologySectionViewBandStyle::layout_FeatureGetValue(const LayoutData* context, const CString& name,
                                                            COleVariant& value, const RvStValue*) {
  // Every name counts as answered; one without its band or style in the drawing context, or one not of
  // the title, leaves the value as it is.
  const RvRsGeologySectionViewBand* band = context != nullptr ? context->band : nullptr;
  const RvDbGeologySectionViewBandStyle* style = context != nullptr ? context->style : nullptr;
  const bool inContext = name == kTitleStyleValue ? style != nullptr : band != nullptr;
  const auto kindName = [](const RvRsGeologySectionViewBand& titled) { return titled.typeString(); };
  if (inContext) titleValue(name, band, style, kindName, value);
  return 1;
}

RvDbGeologySectionViewBandStyle::BandFiledState RvDbGeologySectionViewBandStyle::bandFiledState() {
  return {filedState(), mBox, mTitled};
}

void RvDbGeologySectionViewBandStyle::restoreBandFiledState(BandFiledState state) {
  restoreFiledState(std::move(state.object));
  mBox = state.box;
  mTitled = std::move(state.titled);
}

Acad::ErrorStatus RvDbGeologySectionViewBandStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbObjectStyle::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  writeTitledBandFields(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbGeologySectionViewBandStyle::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  FiledState kept = filedState();
  Acad::ErrorStatus es = RvDbObjectStyle::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  double height = 0.0, width = 0.0, offset = 0.0;
  TitledFields titled;
  if ((es = rvgofile::readVersion(in, kCurrentVersionNumber, version)) == Acad::eOk && version == 1) {
    in.measure(height).read(titled.textStyle, AcDbTextStyleTableRecord::desc()).measure(width).measure(offset);
    in.measure(titled.titleTextHeight).read(titled.titleTextStyle, AcDbTextStyleTableRecord::desc());
    in.read(titled.titleTextContent);
    es = in.status();
  }
  if (es != Acad::eOk) {
    restoreFiledState(std::move(kept));
    return es;
  }
  if (version == 1) {
    mBox = BoxFields{height, width, offset};
    mTitled = titled;
  }
  return filer->filerStatus();
}
