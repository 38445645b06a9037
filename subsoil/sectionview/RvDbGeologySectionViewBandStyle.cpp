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
#include "RvStValueTypes.h"

ACRX_DEFINE_MEMBERS(RvDbGeologySectionViewBandStyle)


void RvDbGeologySectionViewBandStyle::rxInit() { rxInit(nullptr); }

void RvDbGeologySectionViewBandStyle::rxInit(AppNameChangeFuncPtr appNameChange) {
  static const CString text = rvgoRegistrationText(u"Базовый стиль полоски", true);
  rvgoInitClass(
      &gpDesc, u"RvDbGeologySectionViewBandStyle", u"RvDbObjectStyle",
      +[]() -> AcRxObject* { return new RvDbGeologySectionViewBandStyle; }, u"RVDBGEOLOGYSECTIONVIEWBANDSTYLE", text,
      appNameChange);
}

namespace {
// The title text is narrower than its box by this margin.
constexpr double kGbsTitleTextMargin = 4.0;

AcDbObjectId gbsStandardTextStyle() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  return db != nullptr ? db->textstyle() : AcDbObjectId::kNull;
}
}  // namespace

RvDbGeologySectionViewBandStyle::RvDbGeologySectionViewBandStyle()
    : mTitleTextContent(u"Заголовок"), mTextStyle(gbsStandardTextStyle()), mTitleTextStyle(gbsStandardTextStyle()) {
  for (int i = 0; i < rvview::kBandDisplayCount; ++i) mDisplayStyles2d.push_back(rvview::bandDisplay(i, this));
}

RvDbGeologySectionViewBandStyle::RvDbGeologySectionViewBandStyle(const RvDbGeologySectionViewBandStyle& other)
    : RvDbObjectStyle() {
  *this = other;
}

RvDbGeologySectionViewBandStyle::~RvDbGeologySectionViewBandStyle() = default;

RvDbGeologySectionViewBandStyle& RvDbGeologySectionViewBandStyle::operator=(
    const RvDbGeologySectionViewBandStyle& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  RvDbObjectStyle::operator=(other);
  mHeight = other.mHeight;
  mTextStyle = other.mTextStyle;
  mTitleWidth = other.mTitleWidth;
  mTitleOffset = other.mTitleOffset;
  mTitleTextHeight = other.mTitleTextHeight;
  mTitleTextStyle = other.mTitleTextStyle;
  mTitleTextContent = other.mTitleTextContent;
  mLayouts.removeAll();
  return *this;
}

double RvDbGeologySectionViewBandStyle::height() const {
  assertReadEnabled();
  return mHeight;
}
void RvDbGeologySectionViewBandStyle::setHeight(double height) {
  assertWriteEnabled();
  mHeight = height;
}
AcDbObjectId RvDbGeologySectionViewBandStyle::textStyle() const {
  assertReadEnabled();
  return mTextStyle;
}
void RvDbGeologySectionViewBandStyle::setTextStyle(const AcDbObjectId& id) {
  assertWriteEnabled();
  mTextStyle = id;
  mLayouts.setTextStyle(id);
}
double RvDbGeologySectionViewBandStyle::titleWidth() const {
  assertReadEnabled();
  return mTitleWidth;
}
void RvDbGeologySectionViewBandStyle::setTitleWidth(double width) {
  assertWriteEnabled();
  mTitleWidth = width;
}
double RvDbGeologySectionViewBandStyle::titleOffset() const {
  assertReadEnabled();
  return mTitleOffset;
}
void RvDbGeologySectionViewBandStyle::setTitleOffset(double offset) {
  assertWriteEnabled();
  mTitleOffset = offset;
}
double RvDbGeologySectionViewBandStyle::titleTextHeight() const {
  assertReadEnabled();
  return mTitleTextHeight;
}
void RvDbGeologySectionViewBandStyle::setTitleTextHeight(double height) {
  assertWriteEnabled();
  mTitleTextHeight = height;
}
AcDbObjectId RvDbGeologySectionViewBandStyle::titleTextStyle() const {
  assertReadEnabled();
  return mTitleTextStyle;
}
void RvDbGeologySectionViewBandStyle::setTitleTextStyle(const AcDbObjectId& id) {
  assertWriteEnabled();
  mTitleTextStyle = id;
}
CString RvDbGeologySectionViewBandStyle::titleTextContent() const {
  assertReadEnabled();
  return mTitleTextContent;
}
void RvDbGeologySectionViewBandStyle::setTitleTextContent(const CString& content) {
  assertWriteEnabled();
  mTitleTextContent = content;
}
RvRsDisplayStyle* RvDbGeologySectionViewBandStyle::displayBandBorder() const { return displayStyle2dAt(0); }
RvRsDisplayStyle* RvDbGeologySectionViewBandStyle::displayTitleBorder() const { return displayStyle2dAt(1); }
RvRsDisplayStyle* RvDbGeologySectionViewBandStyle::displayTitleText() const { return displayStyle2dAt(2); }

int RvDbGeologySectionViewBandStyle::layoutCount() const { return mLayouts.count(); }
RvRsLabelLayout* RvDbGeologySectionViewBandStyle::layoutObjectAt(int index) const { return mLayouts.at(index); }
CString RvDbGeologySectionViewBandStyle::layoutNameAt(int index) const { return mLayouts.nameAt(index); }

RvStFeatureData& RvDbGeologySectionViewBandStyle::connectLayout(RvRsLabelLayout& layout, const CString& name,
                                                                RvStFeatureData::LocationCallback location,
                                                                RvStFeatureData::ValueCallback value) {
  return mLayouts.connect(layout, name, this, mTextStyle, location, value);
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
  const double x1 = lowerLeft.x, y1 = lowerLeft.y, x2 = upperRight.x, y2 = upperRight.y;
  if (RvRsDisplayStyle* border = displayBandBorder(); rvview::visible(border, view)) {
    rvview::useTraits(worldDraw, border, view);
    const AcGePoint2d corners[4] = {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}};
    for (int i = 0; i < 4; ++i)
      rvview::markedSegment(worldDraw, corners[i], corners[(i + 1) % 4], marker, starts, ends);
  }
  const double left = x1 - mTitleOffset - mTitleWidth, right = x1 - mTitleOffset;
  if (RvRsDisplayStyle* title = displayTitleBorder(); rvview::visible(title, view)) {
    rvview::useTraits(worldDraw, title, view);
    const AcGePoint2d corners[4] = {{left, y1}, {left, y2}, {right, y2}, {right, y1}};
    rvview::rectangle(worldDraw, corners);
  }
  RvRsDisplayStyle* text = displayTitleText();
  if (!rvview::visible(text, view)) return;
  AcDbMText mtext;
  mtext.setTextStyle(mTitleTextStyle);
  mtext.setTextHeight(mTitleTextHeight);
  mtext.setLocation(AcGePoint3d((left + right) / 2, (y1 + y2) / 2, 0.0));
  mtext.setWidth(mTitleWidth - kGbsTitleTextMargin);
  mtext.setAttachment(AcDbMText::kMiddleCenter);
  const LayoutData context{band, this};
  RvStFeatureData data;
  connectToTitleData(data, &context);
  const RvStFeatureDataProvider provider(data);
  mtext.setContents(rvstContentToDisplay(mTitleTextContent, &provider));
  rvview::useTraits(worldDraw, text, view);
  rvstDrawMText(worldDraw, &mtext);
}

void RvDbGeologySectionViewBandStyle::connectToTitleData(RvStFeatureData& data, const LayoutData* context) {
  rvview::appendValues(data, {&layout_FeatureGetValue, context},
                       {{RvSt::kValueString, rvview::kValueBandType},
                        {RvSt::kValueString, rvview::kValueBandDescription},
                        {RvSt::kValueString, rvview::kValueBandStyle}});
}

int RvDbGeologySectionViewBandStyle::layout_FeatureGetValue(const LayoutData* context, const CString& name,
                                                            COleVariant& value, const RvStValue*) {
  // Every name counts as answered; one without its band or style in the drawing context, or one not of
  // the title, leaves the value as it is.
  const RvRsGeologySectionViewBand* band = context != nullptr ? context->band : nullptr;
  const RvDbGeologySectionViewBandStyle* style = context != nullptr ? context->style : nullptr;
  if (band != nullptr && name == rvview::kValueBandType) {
    value = COleVariant(band->typeString());
  } else if (band != nullptr && name == rvview::kValueBandDescription) {
    value = COleVariant(band->description());
  } else if (style != nullptr && name == rvview::kValueBandStyle) {
    value = COleVariant(style->name());
  }
  return 1;
}

RvDbGeologySectionViewBandStyle::BandFiledState RvDbGeologySectionViewBandStyle::bandFiledState() {
  return {filedState(), mHeight, mTextStyle, mTitleWidth, mTitleOffset, mTitleTextHeight, mTitleTextStyle,
          mTitleTextContent};
}

void RvDbGeologySectionViewBandStyle::restoreBandFiledState(BandFiledState state) {
  restoreFiledState(std::move(state.object));
  mHeight = state.height;
  mTextStyle = state.textStyle;
  mTitleWidth = state.titleWidth;
  mTitleOffset = state.titleOffset;
  mTitleTextHeight = state.titleTextHeight;
  mTitleTextStyle = state.titleTextStyle;
  mTitleTextContent = state.titleTextContent;
}

Acad::ErrorStatus RvDbGeologySectionViewBandStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbObjectStyle::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeDouble(mHeight);
  filer->writeHardPointerId(AcDbHardPointerId(mTextStyle));
  filer->writeDouble(mTitleWidth);
  filer->writeDouble(mTitleOffset);
  filer->writeDouble(mTitleTextHeight);
  filer->writeHardPointerId(AcDbHardPointerId(mTitleTextStyle));
  filer->writeString(mTitleTextContent);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbGeologySectionViewBandStyle::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  FiledState kept = filedState();
  Acad::ErrorStatus es = RvDbObjectStyle::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  double height = 0.0, width = 0.0, offset = 0.0, textHeight = 0.0;
  AcDbObjectId textStyle, titleStyle;
  CString content;
  if ((es = rvgofile::readVersion(in, kCurrentVersionNumber, version)) == Acad::eOk && version == 1) {
    in.measure(height).read(textStyle, AcDbTextStyleTableRecord::desc()).measure(width).measure(offset);
    in.measure(textHeight).read(titleStyle, AcDbTextStyleTableRecord::desc()).read(content);
    es = in.status();
  }
  if (es != Acad::eOk) {
    restoreFiledState(std::move(kept));
    return es;
  }
  if (version == 1) {
    mHeight = height;
    mTextStyle = textStyle;
    mTitleWidth = width;
    mTitleOffset = offset;
    mTitleTextHeight = textHeight;
    mTitleTextStyle = titleStyle;
    mTitleTextContent = content;
  }
  return filer->filerStatus();
}
