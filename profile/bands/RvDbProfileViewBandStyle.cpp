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
#include "gegbl.h"
#include "rvstContent.h"
#include "rvstDraw.h"
#include "rvstValueFactory.h"
#include "rvutColors.h"
#include "rxboiler.h"

ACRX_DXF_DEFINE_MEMBERS(RvDbProfileViewBandStyle, RvDbObjectStyle, AcDb::kDHL_1800, AcDb::kMReleaseCurrent, 0,
                        RVDBPROFILEVIEWBANDSTYLE, "RvProfile|Product Desc: Базовый стиль полоски|Company: ВЕСТРА")

RvDbProfileViewBandStyle::LayoutData RvDbProfileViewBandStyle::layout_data;

namespace {
constexpr const ACHAR* kTitleTypeValue = u"Тип полоски";
constexpr const ACHAR* kTitleDescriptionValue = u"Описание полоски";
constexpr const ACHAR* kTitleStyleValue = u"Стиль полоски";
constexpr int kBandTitleValueKind = 1;
constexpr double kBandTitleTextMargin = 4.0;
constexpr Adesk::UInt8 kBandTitleLastAttachment = 8;
constexpr Adesk::UInt8 kBandTitleDefaultAttachment = 4;
constexpr Adesk::UInt32 kBandStyleVersionWithAttachment = 2;
constexpr Adesk::UInt32 kBandStyleVersionWithMode = 3;

struct BandDisplayDefault {
  const ACHAR* caption;
  const ACHAR* color;
};
constexpr BandDisplayDefault kBandDisplays[] = {
    {u"Граница полоски", u"5"}, {u"Граница заголовка", u"5"}, {u"Текст заголовка", u"7"}};

// The kinds' names, by kind, as the title shows them.
constexpr const ACHAR* kBandKindNames[] = {u"Данные профиля", u"Вертикальная геометрия", u"Горизонтальная геометрия",
                                           u"Пикетажные данные", u"Контроль нарушений"};

AcDbObjectId bandStyleTextStyle() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  return db != nullptr ? db->textstyle() : AcDbObjectId::kNull;
}

// A feature data set as the value provider of content composition.
class TitleValueProvider : public RvStValueProvider {
public:
  explicit TitleValueProvider(const RvStFeatureData& data) : mData(data) {}
  const RvStValue* valueAt(const CString& name) const override { return mData.valueAt(name); }
  bool getValue(const CString& name, COleVariant& value, const RvStValue* format) const override {
    return mData.getValue(name, value, format) != 0;
  }

private:
  const RvStFeatureData& mData;
};

// Draws one two-point line as a polyline without normal and base marker -1.
void drawBandLine(AcGiWorldDraw* worldDraw, const AcGePoint2d& from, const AcGePoint2d& to) {
  const AcGePoint3d points[2] = {AcGePoint3d(from.x, from.y, 0.0), AcGePoint3d(to.x, to.y, 0.0)};
  worldDraw->geometry().polyline(2, points, nullptr, -1);
}

// The four sides of a box, in the drawing order of band and title frames.
void boxSides(double x1, double y1, double x2, double y2, AcGePoint2d (&from)[4], AcGePoint2d (&to)[4]) {
  const AcGePoint2d corners[4] = {AcGePoint2d(x1, y1), AcGePoint2d(x1, y2), AcGePoint2d(x2, y2), AcGePoint2d(x2, y1)};
  for (int i = 0; i < 4; ++i) {
    from[i] = corners[i];
    to[i] = corners[(i + 1) % 4];
  }
}
}  // namespace

RvDbProfileViewBandStyle::RvDbProfileViewBandStyle() {
  mOwn.textStyle = bandStyleTextStyle();
  mOwn.titleTextStyle = bandStyleTextStyle();
  mOwn.titleTextContent = u"Заголовок";
  for (const BandDisplayDefault& display : kBandDisplays) {
    auto style = std::make_unique<RvRsDisplayStyle>(CString(display.caption), this, true, false);
    style->setColor(rvedStringToColor(CString(display.color)));
    mDisplayStyles2d.push_back(std::move(style));
  }
}

RvDbProfileViewBandStyle::RvDbProfileViewBandStyle(const RvDbProfileViewBandStyle& other) : RvDbObjectStyle() {
  *this = other;
}

RvDbProfileViewBandStyle::~RvDbProfileViewBandStyle() = default;

RvDbProfileViewBandStyle& RvDbProfileViewBandStyle::operator=(const RvDbProfileViewBandStyle& other) {
  if (this == &other) return *this;
  assertWriteEnabled();
  RvDbObjectStyle::operator=(other);
  mOwn = other.mOwn;
  mLayouts.removeAll();
  return *this;
}

double RvDbProfileViewBandStyle::height() const {
  assertReadEnabled();
  return mOwn.height;
}

void RvDbProfileViewBandStyle::setHeight(double height) {
  assertWriteEnabled();
  mOwn.height = height;
}

AcDbObjectId RvDbProfileViewBandStyle::textStyle() const {
  assertReadEnabled();
  return mOwn.textStyle;
}

void RvDbProfileViewBandStyle::setTextStyle(const AcDbObjectId& id) {
  assertWriteEnabled();
  mOwn.textStyle = id;
}

double RvDbProfileViewBandStyle::titleWidth() const {
  assertReadEnabled();
  return mOwn.titleWidth;
}

void RvDbProfileViewBandStyle::setTitleWidth(double width) {
  assertWriteEnabled();
  mOwn.titleWidth = width;
}

double RvDbProfileViewBandStyle::titleOffset() const {
  assertReadEnabled();
  return mOwn.titleOffset;
}

void RvDbProfileViewBandStyle::setTitleOffset(double offset) {
  assertWriteEnabled();
  mOwn.titleOffset = offset;
}

double RvDbProfileViewBandStyle::titleTextHeight() const {
  assertReadEnabled();
  return mOwn.titleTextHeight;
}

void RvDbProfileViewBandStyle::setTitleTextHeight(double height) {
  assertWriteEnabled();
  mOwn.titleTextHeight = height;
}

AcDbObjectId RvDbProfileViewBandStyle::titleTextStyle() const {
  assertReadEnabled();
  return mOwn.titleTextStyle;
}

void RvDbProfileViewBandStyle::setTitleTextStyle(const AcDbObjectId& id) {
  assertWriteEnabled();
  mOwn.titleTextStyle = id;
}

CString RvDbProfileViewBandStyle::titleTextContent() const {
  assertReadEnabled();
  return mOwn.titleTextContent;
}

void RvDbProfileViewBandStyle::setTitleTextContent(const CString& content) {
  assertWriteEnabled();
  mOwn.titleTextContent = content;
}

Adesk::UInt8 RvDbProfileViewBandStyle::titleTextAttachmentType() const {
  assertReadEnabled();
  return mOwn.titleTextAttachmentType;
}

void RvDbProfileViewBandStyle::setTitleTextAttachmentType(Adesk::UInt8 attachment) {
  assertWriteEnabled();
  mOwn.titleTextAttachmentType = attachment;
}

double RvDbProfileViewBandStyle::titleTextOffset() const {
  assertReadEnabled();
  return mOwn.titleTextOffset;
}

void RvDbProfileViewBandStyle::setTitleTextOffset(double offset) {
  assertWriteEnabled();
  mOwn.titleTextOffset = offset;
}

RvPf::ViewBandDrawLabelMode RvDbProfileViewBandStyle::drawLabelMode() const {
  assertReadEnabled();
  return static_cast<RvPf::ViewBandDrawLabelMode>(mOwn.drawLabelMode);
}

void RvDbProfileViewBandStyle::setDrawLabelMode(RvPf::ViewBandDrawLabelMode mode) {
  assertWriteEnabled();
  mOwn.drawLabelMode = mode;
  updateDisplayStyleForDrawLabelMode();
}

void RvDbProfileViewBandStyle::updateDisplayStyleForDrawLabelMode() { assertWriteEnabled(); }

void RvDbProfileViewBandStyle::createDefault() { assertWriteEnabled(); }

// Layout registry.

void RvDbProfileViewBandStyle::layoutAppend(RvRsLabelLayout* layout, const CString& name,
                                            RvPf::ViewBandDrawLabelMode mode) {
  assertWriteEnabled();
  mLayouts.append(LayoutEntry{layout, name, mode});
}

int RvDbProfileViewBandStyle::layoutEntryIndex(int index, RvPf::ViewBandDrawLabelMode mode) const {
  if (index < 0) return -1;
  int seen = 0;
  for (int i = 0; i < mLayouts.length(); ++i) {
    if (mLayouts[i].mode != mode && mLayouts[i].mode != RvPf::kDrawLabelModeBoth) continue;
    if (seen++ == index) return i;
  }
  return -1;
}

int RvDbProfileViewBandStyle::layoutCount(RvPf::ViewBandDrawLabelMode mode) const {
  int n = 0;
  while (layoutEntryIndex(n, mode) >= 0) ++n;
  return n;
}

RvRsLabelLayout* RvDbProfileViewBandStyle::layoutObjectAt(int index, RvPf::ViewBandDrawLabelMode mode) const {
  const int entry = layoutEntryIndex(index, mode);
  return entry < 0 ? nullptr : mLayouts[entry].layout;
}

CString RvDbProfileViewBandStyle::layoutNameAt(int index, RvPf::ViewBandDrawLabelMode mode) const {
  const int entry = layoutEntryIndex(index, mode);
  return entry < 0 ? CString() : mLayouts[entry].name;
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
  data.removeAll();
  data.setFeatureGetValueFunc(&RvDbProfileViewBandStyle::layout_FeatureGetValue);
  for (const ACHAR* name : {kTitleTypeValue, kTitleDescriptionValue, kTitleStyleValue}) {
    data.valueAppend(rvstDefaultValue(kBandTitleValueKind, name), 1, 0, 0);
  }
}

int RvDbProfileViewBandStyle::layout_FeatureGetValue(const CString& name, COleVariant& value, const RvStValue*) {
  const LayoutData& current = layout_data;
  if (name == kTitleTypeValue) {
    const int kind = current.band != nullptr ? static_cast<int>(current.band->type()) : -1;
    value = COleVariant(kind >= 0 && kind <= RvRsProfileViewBand::kBandErrorControl ? CString(kBandKindNames[kind])
                                                                                    : CString());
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

// Drawing.

void RvDbProfileViewBandStyle::drawBandBorder(AcGiWorldDraw* worldDraw, RvDbProfileView* view,
                                              RvRsProfileViewBand* band, const AcGePoint2d& lowerLeft,
                                              const AcGePoint2d& upperRight, int& marker, AcArray<AcGePoint2d>& starts,
                                              AcArray<AcGePoint2d>& ends) {
  assertReadEnabled();
  if (!isView2D(worldDraw)) return;
  AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
  const double x1 = lowerLeft.x, y1 = lowerLeft.y, x2 = upperRight.x, y2 = upperRight.y;
  AcGePoint2d from[4], to[4];
  if (displayBandBorder()->visibleForDraw(view)) {
    displayBandBorder()->setSubEntityTraits(traits, view);
    boxSides(x1, y1, x2, y2, from, to);
    for (int i = 0; i < 4; ++i) {
      const int m = marker++;
      traits.setSelectionMarker(m);
      starts.append(from[i]);
      ends.append(to[i]);
      drawBandLine(worldDraw, from[i], to[i]);
    }
  }
  const double xL = x1 - mOwn.titleOffset - mOwn.titleWidth;
  const double xR = x1 - mOwn.titleOffset;
  if (displayTitleBorder()->visibleForDraw(view)) {
    displayTitleBorder()->setSubEntityTraits(traits, view);
    boxSides(xL, y1, xR, y2, from, to);
    for (int i = 0; i < 4; ++i) drawBandLine(worldDraw, from[i], to[i]);
  }
  if (!displayTitleText()->visibleForDraw(view)) return;
  const int attachment = mOwn.titleTextAttachmentType <= kBandTitleLastAttachment ? mOwn.titleTextAttachmentType : kBandTitleDefaultAttachment;
  const int row = attachment / 3;
  const int column = attachment % 3;
  const double x = xL + column * mOwn.titleWidth * 0.5 - (column - 1) * mOwn.titleTextOffset;
  const double y = std::max(y1, y2) - row * mOwn.height * 0.5 + (row - 1) * mOwn.titleTextOffset;
  auto text = std::make_unique<AcDbMText>();
  text->setTextStyle(mOwn.titleTextStyle);
  text->setTextHeight(mOwn.titleTextHeight);
  text->setWidth(mOwn.titleWidth - kBandTitleTextMargin);
  text->setAttachment(static_cast<AcDbMText::AttachmentPoint>(attachment + 1));
  text->setLocation(AcGePoint3d(x, y, 0.0));
  displayTitleText()->setSubEntityTraits(traits, view);
  RvStFeatureData data;
  connectToTitleData(data);
  layout_data = LayoutData{band, this};
  const TitleValueProvider provider(data);
  text->setContents(rvstContentToDisplay(mOwn.titleTextContent, &provider));
  rvstDrawMText(worldDraw, text.get());
}

// Filing.

RvDbProfileViewBandStyle::BaseState RvDbProfileViewBandStyle::saveBase() { return BaseState{filedState(), mOwn}; }

void RvDbProfileViewBandStyle::restoreBase(BaseState state) {
  restoreFiledState(std::move(state.style));
  mOwn = std::move(state.own);
}

Acad::ErrorStatus RvDbProfileViewBandStyle::LayoutsReadAside::read(AcDbDwgFiler* filer, RvRsLabelLayout& target) {
  auto layout = std::make_unique<RvRsLabelLayout>();
  layout->assignFiled(target);
  const Acad::ErrorStatus es = layout->dwgInFields(filer);
  if (es != Acad::eOk) return es;
  mTargets.push_back(&target);
  mRead.push_back(std::move(layout));
  return Acad::eOk;
}

void RvDbProfileViewBandStyle::LayoutsReadAside::take() {
  for (size_t i = 0; i < mTargets.size(); ++i) mTargets[i]->assignFiled(*mRead[i]);
}

Acad::ErrorStatus RvDbProfileViewBandStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbObjectStyle::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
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
  filer->writeInt32(mOwn.drawLabelMode);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbProfileViewBandStyle::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbObjectStyle::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvpffile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  const OwnFields before = mOwn;
  es = readOwnFields(filer, version);
  if (es != Acad::eOk) {
    mOwn = before;
    return es;
  }
  if (version < kBandStyleVersionWithMode) mOwn.drawLabelMode = RvPf::kDrawLabelMode1;
  if (mOwn.titleTextAttachmentType > kBandTitleLastAttachment) mOwn.titleTextAttachmentType = kBandTitleDefaultAttachment;
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbProfileViewBandStyle::readOwnFields(AcDbDwgFiler* filer, Adesk::UInt32 version) {
  if (version == 0) return Acad::eOk;
  rvpffile::FieldReader read(filer);
  read.real(mOwn.height);
  read.hardId(mOwn.textStyle);
  read.real(mOwn.titleWidth);
  read.real(mOwn.titleOffset);
  read.real(mOwn.titleTextHeight);
  read.hardId(mOwn.titleTextStyle);
  read.text(mOwn.titleTextContent);
  if (version >= kBandStyleVersionWithAttachment) {
    read.u8(mOwn.titleTextAttachmentType);
    read.real(mOwn.titleTextOffset);
  }
  if (version >= kBandStyleVersionWithMode) read.int32(mOwn.drawLabelMode);
  return read.ok() ? Acad::eOk : rvpffile::readFailure(filer);
}
