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

ACRX_DEFINE_MEMBERS(RvDbSectionViewBandStyle)

RvDbSectionViewBandStyle::LayoutData RvDbSectionViewBandStyle::layout_data;

void RvDbSectionViewBandStyle::rxInit() { rxInit(nullptr); }

void RvDbSectionViewBandStyle::rxInit(AppNameChangeFuncPtr appNameChange) {
  static const CString text = rvscRegistrationText(u"RvSection", u"Базовый стиль полоски", RvSc::kSeparatorLong);
  acrxInitClass(&gpDesc, u"RvDbSectionViewBandStyle", u"RvDbObjectStyle", RvSc::kClassDwgVersion,
                rvscClassMaintenanceRelease(), 0, +[]() -> AcRxObject* { return new RvDbSectionViewBandStyle(); },
                u"RVDBSECTIONVIEWBANDSTYLE", text, appNameChange);
}

namespace rvscbandstyle {

constexpr const ACHAR* kTitleTypeValue = u"Тип полоски";
constexpr const ACHAR* kTitleDescriptionValue = u"Описание полоски";
constexpr const ACHAR* kTitleStyleValue = u"Стиль полоски";
constexpr int kTitleValueKind = 1;
constexpr double kTitleTextMargin = 4.0;
constexpr Adesk::UInt8 kLastAttachment = 8;
constexpr Adesk::UInt32 kVersionWithAttachment = 2;
// The kind whose section views a band style's change draws again.
constexpr int kSectionViewObjects = 5;

struct DisplayDefault {
  const ACHAR* caption;
  const ACHAR* color;
};
constexpr DisplayDefault kDisplays[] = {
    {u"Граница полоски", u"5"}, {u"Граница заголовка", u"5"}, {u"Текст заголовка", u"7"}};

AcDbObjectId standardTextStyle() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  return db != nullptr ? db->textstyle() : AcDbObjectId::kNull;
}

// A feature data set as the value provider of content composition.
class TitleValues : public RvStValueProvider {
public:
  explicit TitleValues(const RvStFeatureData& data) : mData(data) {}
  const RvStValue* valueAt(const CString& name) const override { return mData.valueAt(name); }
  bool getValue(const CString& name, COleVariant& value, const RvStValue* format) const override {
    return mData.getValue(name, value, format) != 0;
  }

private:
  const RvStFeatureData& mData;
};

// The four sides of a box from (x0, y0) to (x1, y1): left, top, right, bottom.
void boxSides(double x0, double y0, double x1, double y1, AcGePoint2d (&from)[4], AcGePoint2d (&to)[4]) {
  const AcGePoint2d corners[4] = {AcGePoint2d(x0, y0), AcGePoint2d(x0, y1), AcGePoint2d(x1, y1), AcGePoint2d(x1, y0)};
  for (int i = 0; i < 4; ++i) {
    from[i] = corners[i];
    to[i] = corners[(i + 1) % 4];
  }
}

void drawLine(AcGiWorldDraw* worldDraw, const AcGePoint2d& from, const AcGePoint2d& to) {
  const AcGePoint3d points[2] = {AcGePoint3d(from.x, from.y, 0.0), AcGePoint3d(to.x, to.y, 0.0)};
  worldDraw->geometry().polyline(2, points, nullptr, -1);
}

}  // namespace rvscbandstyle

RvDbSectionViewBandStyle::RvDbSectionViewBandStyle() {
  mOwn.textStyle = rvscbandstyle::standardTextStyle();
  mOwn.titleTextStyle = rvscbandstyle::standardTextStyle();
  mOwn.titleTextContent = u"Заголовок";
  for (const rvscbandstyle::DisplayDefault& display : rvscbandstyle::kDisplays) {
    auto style = std::make_unique<RvRsDisplayStyle>(CString(display.caption), this, true, false);
    style->setColor(rvedStringToColor(CString(display.color)));
    mDisplayStyles2d.push_back(std::move(style));
  }
}

RvDbSectionViewBandStyle::RvDbSectionViewBandStyle(const RvDbSectionViewBandStyle& other) : RvDbObjectStyle() {
  *this = other;
}

RvDbSectionViewBandStyle::~RvDbSectionViewBandStyle() = default;

RvDbSectionViewBandStyle& RvDbSectionViewBandStyle::operator=(const RvDbSectionViewBandStyle& other) {
  if (this == &other) return *this;
  assertWriteEnabled();
  RvDbObjectStyle::operator=(other);
  mOwn = other.mOwn;
  mLayouts.removeAll();
  return *this;
}

Acad::ErrorStatus RvDbSectionViewBandStyle::copyFrom(const AcRxObject* other) {
  assertWriteEnabled();
  if (other == nullptr || other->isA() != isA()) return Acad::eNotThatKindOfClass;
  *this = *static_cast<const RvDbSectionViewBandStyle*>(other);
  return Acad::eOk;
}

double RvDbSectionViewBandStyle::height() const {
  assertReadEnabled();
  return mOwn.height;
}

void RvDbSectionViewBandStyle::setHeight(double height) {
  assertWriteEnabled();
  mOwn.height = height;
}

AcDbObjectId RvDbSectionViewBandStyle::textStyle() const {
  assertReadEnabled();
  return mOwn.textStyle;
}

void RvDbSectionViewBandStyle::setTextStyle(const AcDbObjectId& id) {
  assertWriteEnabled();
  mOwn.textStyle = id;
  for (int i = 0; i < mLayouts.length(); ++i) mLayouts[i].layout->textStyle() = id;
}

double RvDbSectionViewBandStyle::titleWidth() const {
  assertReadEnabled();
  return mOwn.titleWidth;
}

void RvDbSectionViewBandStyle::setTitleWidth(double width) {
  assertWriteEnabled();
  mOwn.titleWidth = width;
}

double RvDbSectionViewBandStyle::titleOffset() const {
  assertReadEnabled();
  return mOwn.titleOffset;
}

void RvDbSectionViewBandStyle::setTitleOffset(double offset) {
  assertWriteEnabled();
  mOwn.titleOffset = offset;
}

double RvDbSectionViewBandStyle::titleTextHeight() const {
  assertReadEnabled();
  return mOwn.titleTextHeight;
}

void RvDbSectionViewBandStyle::setTitleTextHeight(double height) {
  assertWriteEnabled();
  mOwn.titleTextHeight = height;
}

AcDbObjectId RvDbSectionViewBandStyle::titleTextStyle() const {
  assertReadEnabled();
  return mOwn.titleTextStyle;
}

void RvDbSectionViewBandStyle::setTitleTextStyle(const AcDbObjectId& id) {
  assertWriteEnabled();
  mOwn.titleTextStyle = id;
}

CString RvDbSectionViewBandStyle::titleTextContent() const {
  assertReadEnabled();
  return mOwn.titleTextContent;
}

void RvDbSectionViewBandStyle::setTitleTextContent(const CString& content) {
  assertWriteEnabled();
  mOwn.titleTextContent = content;
}

Adesk::UInt8 RvDbSectionViewBandStyle::titleTextAttachmentType() const {
  assertReadEnabled();
  return mOwn.titleTextAttachmentType;
}

void RvDbSectionViewBandStyle::setTitleTextAttachmentType(Adesk::UInt8 attachment) {
  assertWriteEnabled();
  mOwn.titleTextAttachmentType = attachment;
}

double RvDbSectionViewBandStyle::titleTextOffset() const {
  assertReadEnabled();
  return mOwn.titleTextOffset;
}

void RvDbSectionViewBandStyle::setTitleTextOffset(double offset) {
  assertWriteEnabled();
  mOwn.titleTextOffset = offset;
}

void RvDbSectionViewBandStyle::createDefault() { assertWriteEnabled(); }

void RvDbSectionViewBandStyle::referenceUpdate() const {
  if (referenceCount() > 0) rvagObjectManager()->updateObjects(rvscbandstyle::kSectionViewObjects, database());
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
  mLayouts.append(LayoutEntry{layout, name});
}

void RvDbSectionViewBandStyle::connectLayoutBase(RvRsLabelLayout* layout, const CString& name,
                                                 int (*location)(unsigned int, AcGePoint2d&, const RvRsLabelEntity*),
                                                 int (*value)(const CString&, COleVariant&, const RvStValue*)) {
  layoutAppend(layout, name);
  layout->useScale() = false;
  layout->setOwnerStyle(this);
  layout->textStyle() = mOwn.textStyle;
  RvStFeatureData& data = layout->featureData();
  data.removeAll();
  data.setFeatureGetLocationFunc(location);
  data.setFeatureGetValueFunc(value);
}

int RvDbSectionViewBandStyle::layoutCount() const { return mLayouts.length(); }

RvRsLabelLayout* RvDbSectionViewBandStyle::layoutObjectAt(int index) const {
  return index >= 0 && index < mLayouts.length() ? mLayouts[index].layout : nullptr;
}

CString RvDbSectionViewBandStyle::layoutNameAt(int index) const {
  return index >= 0 && index < mLayouts.length() ? mLayouts[index].name : CString();
}

// ---- title values ----

void RvDbSectionViewBandStyle::connectToTitleData(RvStFeatureData& data) {
  data.removeAll();
  data.setFeatureGetValueFunc(&RvDbSectionViewBandStyle::layout_FeatureGetValue);
  using namespace rvscbandstyle;
  for (const ACHAR* name : {kTitleTypeValue, kTitleDescriptionValue, kTitleStyleValue})
    data.valueAppend(rvstDefaultValue(kTitleValueKind, name), 1, 0, 0);
}

int RvDbSectionViewBandStyle::layout_FeatureGetValue(const CString& name, COleVariant& value, const RvStValue*) {
  const LayoutData& current = layout_data;
  using namespace rvscbandstyle;
  if (name == kTitleTypeValue) {
    value = COleVariant(current.band != nullptr ? current.band->typeString() : CString());
    return 1;
  }
  if (name == kTitleDescriptionValue) {
    value = COleVariant(current.band != nullptr ? current.band->description() : CString());
    return 1;
  }
  if (name == kTitleStyleValue) {
    value = COleVariant(current.style != nullptr ? current.style->name() : CString());
    return 1;
  }
  return 0;
}

// ---- frame and title ----

void RvDbSectionViewBandStyle::drawBandBorder(AcGiWorldDraw* worldDraw, RvDbSectionView* view,
                                              RvRsSectionViewBand* band, const AcGePoint2d& lowerLeft,
                                              const AcGePoint2d& upperRight, int& marker,
                                              AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends) {
  assertReadEnabled();
  if (worldDraw == nullptr || !isView2D(worldDraw)) return;
  using namespace rvscbandstyle;
  AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
  const double x0 = lowerLeft.x, y0 = lowerLeft.y, x1 = upperRight.x, y1 = upperRight.y;
  AcGePoint2d from[4], to[4];
  if (displayed(0, view)) {
    displayBandBorder()->setSubEntityTraits(traits, view);
    boxSides(x0, y0, x1, y1, from, to);
    for (int i = 0; i < 4; ++i) {
      traits.setSelectionMarker(marker++);
      starts.append(from[i]);
      ends.append(to[i]);
      drawLine(worldDraw, from[i], to[i]);
    }
  }
  const double xL = x0 - mOwn.titleOffset - mOwn.titleWidth;
  const double xR = x0 - mOwn.titleOffset;
  if (displayed(1, view)) {
    displayTitleBorder()->setSubEntityTraits(traits, view);
    boxSides(xL, y0, xR, y1, from, to);
    for (int i = 0; i < 4; ++i) drawLine(worldDraw, from[i], to[i]);
  }
  if (!displayed(2, view)) return;
  std::unique_ptr<AcDbMText> text = titleText(lowerLeft, upperRight);
  displayTitleText()->setSubEntityTraits(traits, view);
  RvStFeatureData data;
  connectToTitleData(data);
  layout_data = LayoutData{band, this};
  const TitleValues provider(data);
  text->setContents(rvstContentToDisplay(mOwn.titleTextContent, &provider));
  rvstDrawMText(worldDraw, text.get());
}

std::unique_ptr<AcDbMText> RvDbSectionViewBandStyle::titleText(const AcGePoint2d& lowerLeft,
                                                                const AcGePoint2d& upperRight) const {
  using namespace rvscbandstyle;
  const double xL = lowerLeft.x - mOwn.titleOffset - mOwn.titleWidth;
  // An attachment beyond the nine places (a damaged record) is drawn at the middle centre.
  const int attachment = mOwn.titleTextAttachmentType <= kLastAttachment ? mOwn.titleTextAttachmentType : 4;
  const int row = attachment / 3;
  const int column = attachment % 3;
  const double x = xL + column * mOwn.titleWidth * 0.5 - (column - 1) * mOwn.titleTextOffset;
  const double y = std::max(lowerLeft.y, upperRight.y) - row * mOwn.height * 0.5 + (row - 1) * mOwn.titleTextOffset;
  auto text = std::make_unique<AcDbMText>();
  text->setTextStyle(mOwn.titleTextStyle);
  text->setTextHeight(mOwn.titleTextHeight);
  text->setWidth(mOwn.titleWidth - kTitleTextMargin);
  text->setAttachment(static_cast<AcDbMText::AttachmentPoint>(attachment + 1));
  text->setLocation(AcGePoint3d(x, y, 0.0));
  return text;
}

// ---- filing ----

RvDbSectionViewBandStyle::BaseState RvDbSectionViewBandStyle::saveBase() { return BaseState{filedState(), mOwn}; }

void RvDbSectionViewBandStyle::restoreBase(BaseState state) {
  restoreFiledState(std::move(state.style));
  mOwn = std::move(state.own);
}

Acad::ErrorStatus RvDbSectionViewBandStyle::LayoutsReadAside::read(AcDbDwgFiler* filer, RvRsLabelLayout& target) {
  auto layout = std::make_unique<RvRsLabelLayout>();
  layout->assignFiled(target);
  if (const Acad::ErrorStatus es = layout->dwgInFields(filer); es != Acad::eOk) return es;
  mTargets.push_back(&target);
  mRead.push_back(std::move(layout));
  return Acad::eOk;
}

void RvDbSectionViewBandStyle::LayoutsReadAside::take() {
  for (size_t i = 0; i < mTargets.size(); ++i) mTargets[i]->assignFiled(*mRead[i]);
}

Acad::ErrorStatus RvDbSectionViewBandStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbObjectStyle::dwgOutFields(filer); es != Acad::eOk) return es;
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return filer->filerStatus();
  filer->writeDouble(mOwn.height);
  filer->writeHardPointerId(AcDbHardPointerId(mOwn.textStyle));
  filer->writeDouble(mOwn.titleWidth);
  filer->writeDouble(mOwn.titleOffset);
  filer->writeDouble(mOwn.titleTextHeight);
  filer->writeHardPointerId(AcDbHardPointerId(mOwn.titleTextStyle));
  filer->writeString(mOwn.titleTextContent);
  filer->writeUInt8(mOwn.titleTextAttachmentType);
  filer->writeDouble(mOwn.titleTextOffset);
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
  OwnFields read = mOwn;
  in.measure(read.height).read(read.textStyle, AcDbTextStyleTableRecord::desc());
  in.measure(read.titleWidth).measure(read.titleOffset).measure(read.titleTextHeight);
  in.read(read.titleTextStyle, AcDbTextStyleTableRecord::desc()).read(read.titleTextContent);
  if (version >= rvscbandstyle::kVersionWithAttachment) in.read(read.titleTextAttachmentType).measure(read.titleTextOffset);
  if (!in.ok()) return in.status();
  mOwn = read;
  return Acad::eOk;
}
