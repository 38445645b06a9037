// The base band style of the profile and section views: fields, display components, band frame and title.
#include "RvDbViewBandStyle.h"

#include <algorithm>

#include "RvRsLabelLayout.h"
#include "RvStValueTypes.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "dbmtext.h"
#include "rvstContent.h"
#include "rvstDraw.h"

namespace {
// The title text is narrower than its box by this margin.
constexpr double kBandTitleTextMargin = 4.0;
constexpr Adesk::UInt8 kBandTitleLastAttachment = 8;
constexpr Adesk::UInt8 kBandTitleMiddleCentre = 4;

AcDbObjectId bandWorkingTextStyle() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  return db != nullptr ? db->textstyle() : AcDbObjectId::kNull;
}
}  // namespace

RvDbViewBandStyle& RvDbViewBandStyle::operator=(const RvDbViewBandStyle& other) {
  RvDbObjectStyle::operator=(other);
  mBand = other.mBand;
  mLayouts.removeAll();
  return *this;
}

void RvDbViewBandStyle::setBandDefaults() {
  mBand.textStyle = bandWorkingTextStyle();
  mBand.titleTextStyle = bandWorkingTextStyle();
  mBand.titleTextContent = u"Заголовок";
  for (int i = 0; i < rvview::kBandDisplayCount; ++i) mDisplayStyles2d.push_back(rvview::bandDisplay(i, this));
}

double RvDbViewBandStyle::height() const {
  assertReadEnabled();
  return mBand.height;
}

void RvDbViewBandStyle::setHeight(double height) {
  assertWriteEnabled();
  mBand.height = height;
}

AcDbObjectId RvDbViewBandStyle::textStyle() const {
  assertReadEnabled();
  return mBand.textStyle;
}

void RvDbViewBandStyle::setTextStyle(const AcDbObjectId& id) {
  assertWriteEnabled();
  mBand.textStyle = id;
}

double RvDbViewBandStyle::titleWidth() const {
  assertReadEnabled();
  return mBand.titleWidth;
}

void RvDbViewBandStyle::setTitleWidth(double width) {
  assertWriteEnabled();
  mBand.titleWidth = width;
}

double RvDbViewBandStyle::titleOffset() const {
  assertReadEnabled();
  return mBand.titleOffset;
}

void RvDbViewBandStyle::setTitleOffset(double offset) {
  assertWriteEnabled();
  mBand.titleOffset = offset;
}

double RvDbViewBandStyle::titleTextHeight() const {
  assertReadEnabled();
  return mBand.titleTextHeight;
}

void RvDbViewBandStyle::setTitleTextHeight(double height) {
  assertWriteEnabled();
  mBand.titleTextHeight = height;
}

AcDbObjectId RvDbViewBandStyle::titleTextStyle() const {
  assertReadEnabled();
  return mBand.titleTextStyle;
}

void RvDbViewBandStyle::setTitleTextStyle(const AcDbObjectId& id) {
  assertWriteEnabled();
  mBand.titleTextStyle = id;
}

CString RvDbViewBandStyle::titleTextContent() const {
  assertReadEnabled();
  return mBand.titleTextContent;
}

void RvDbViewBandStyle::setTitleTextContent(const CString& content) {
  assertWriteEnabled();
  mBand.titleTextContent = content;
}

Adesk::UInt8 RvDbViewBandStyle::titleTextAttachmentType() const {
  assertReadEnabled();
  return mBand.titleTextAttachmentType;
}

void RvDbViewBandStyle::setTitleTextAttachmentType(Adesk::UInt8 attachment) {
  assertWriteEnabled();
  mBand.titleTextAttachmentType = attachment;
}

double RvDbViewBandStyle::titleTextOffset() const {
  assertReadEnabled();
  return mBand.titleTextOffset;
}

void RvDbViewBandStyle::setTitleTextOffset(double offset) {
  assertWriteEnabled();
  mBand.titleTextOffset = offset;
}

std::unique_ptr<AcDbMText> RvDbViewBandStyle::bandTitleText(const AcGePoint2d& lowerLeft,
                                                            const AcGePoint2d& upperRight) const {
  const double left = lowerLeft.x - mBand.titleOffset - mBand.titleWidth;
  const int attachment = mBand.titleTextAttachmentType <= kBandTitleLastAttachment ? mBand.titleTextAttachmentType
                                                                                   : kBandTitleMiddleCentre;
  const int row = attachment / 3;
  const int column = attachment % 3;
  const double x = left + column * mBand.titleWidth * 0.5 - (column - 1) * mBand.titleTextOffset;
  const double y = std::max(lowerLeft.y, upperRight.y) - row * mBand.height * 0.5 + (row - 1) * mBand.titleTextOffset;
  auto text = std::make_unique<AcDbMText>();
  text->setTextStyle(mBand.titleTextStyle);
  text->setTextHeight(mBand.titleTextHeight);
  text->setWidth(mBand.titleWidth - kBandTitleTextMargin);
  text->setAttachment(static_cast<AcDbMText::AttachmentPoint>(attachment + 1));
  text->setLocation(AcGePoint3d(x, y, 0.0));
  return text;
}

bool RvDbViewBandStyle::drawBandBoxes(AcGiWorldDraw* worldDraw, AcDbEntity* view, const AcGePoint2d& lowerLeft,
                                      const AcGePoint2d& upperRight, const rvview::Segments& segments) const {
  const double x1 = lowerLeft.x, y1 = lowerLeft.y, x2 = upperRight.x, y2 = upperRight.y;
  if (rvview::visible(displayBandBorder(), view)) {
    rvview::useTraits(worldDraw, displayBandBorder(), view);
    const AcGePoint2d corners[4] = {AcGePoint2d(x1, y1), AcGePoint2d(x1, y2), AcGePoint2d(x2, y2), AcGePoint2d(x2, y1)};
    for (int i = 0; i < 4; ++i) rvview::markedSegment(worldDraw, corners[i], corners[(i + 1) % 4], segments);
  }
  const double left = x1 - mBand.titleOffset - mBand.titleWidth;
  const double right = x1 - mBand.titleOffset;
  if (rvview::visible(displayTitleBorder(), view)) {
    rvview::useTraits(worldDraw, displayTitleBorder(), view);
    const AcGePoint2d corners[4] = {AcGePoint2d(left, y1), AcGePoint2d(left, y2), AcGePoint2d(right, y2),
                                    AcGePoint2d(right, y1)};
    rvview::rectangle(worldDraw, corners);
  }
  return rvview::visible(displayTitleText(), view);
}

void RvDbViewBandStyle::drawBandTitle(AcGiWorldDraw* worldDraw, AcDbMText* text,
                                      const RvStValueProvider& provider) const {
  text->setContents(rvstContentToDisplay(mBand.titleTextContent, &provider));
  rvstDrawMText(worldDraw, text);
}

void RvDbViewBandStyle::connectTitleValues(RvStFeatureData& data, const RvStFeatureData::ValueCallback& getValue) {
  rvview::appendValues(data, getValue,
                       {{RvSt::kValueString, kTitleTypeValue},
                        {RvSt::kValueString, kTitleDescriptionValue},
                        {RvSt::kValueString, kTitleStyleValue}});
}

void RvDbViewBandStyle::writeBandFields(AcDbDwgFiler* filer) const {
  filer->writeDouble(mBand.height);
  filer->writeHardPointerId(AcDbHardPointerId(mBand.textStyle));
  filer->writeDouble(mBand.titleWidth);
  filer->writeDouble(mBand.titleOffset);
  filer->writeDouble(mBand.titleTextHeight);
  filer->writeHardPointerId(AcDbHardPointerId(mBand.titleTextStyle));
  filer->writeString(mBand.titleTextContent);
  filer->writeUInt8(mBand.titleTextAttachmentType);
  filer->writeDouble(mBand.titleTextOffset);
}
