// The base band style of the profile and section views: fields, display components, band frame and title.
#include "RvDbViewBandStyle.h"

#include <algorithm>

#include "RvRsLabelLayout.h"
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
}  // namespace

RvDbViewBandStyle& RvDbViewBandStyle::operator=(const RvDbViewBandStyle& other) {
  RvDbTitledBandStyle::operator=(other);
  mTitleText = other.mTitleText;
  return *this;
}

Adesk::UInt8 RvDbViewBandStyle::titleTextAttachmentType() const { return readField(mTitleText.attachment); }

void RvDbViewBandStyle::setTitleTextAttachmentType(Adesk::UInt8 attachment) {
  writeField(mTitleText.attachment, attachment);
}

double RvDbViewBandStyle::titleTextOffset() const { return readField(mTitleText.inset); }

void RvDbViewBandStyle::setTitleTextOffset(double offset) { writeField(mTitleText.inset, offset); }

RvDbViewBandStyle::BandFields RvDbViewBandStyle::bandFields() const { return BandFields{mBox, mTitled, mTitleText}; }

void RvDbViewBandStyle::setBandFields(const BandFields& fields) {
  mBox = fields.box;
  mTitled = fields.titled;
  mTitleText = fields.titleText;
}

std::unique_ptr<AcDbMText> RvDbViewBandStyle::bandTitleText(const AcGePoint2d& lowerLeft,
                                                            const AcGePoint2d& upperRight) const {
  const double left = titleBox(lowerLeft, upperRight).left;
  const int attachment =
      mTitleText.attachment <= kBandTitleLastAttachment ? mTitleText.attachment : kBandTitleMiddleCentre;
  const int row = attachment / 3;
  const int column = attachment % 3;
  const double x = left + column * mBox.titleWidth * 0.5 - (column - 1) * mTitleText.inset;
  const double y = std::max(lowerLeft.y, upperRight.y) - row * mBox.height * 0.5 + (row - 1) * mTitleText.inset;
  auto text = std::make_unique<AcDbMText>();
  text->setTextStyle(mTitled.titleTextStyle);
  text->setTextHeight(mTitled.titleTextHeight);
  text->setWidth(mBox.titleWidth - kBandTitleTextMargin);
  text->setAttachment(static_cast<AcDbMText::AttachmentPoint>(attachment + 1));
  text->setLocation(AcGePoint3d(x, y, 0.0));
  return text;
}

void RvDbViewBandStyle::drawBandTitle(AcGiWorldDraw* worldDraw, AcDbMText* text,
                                      const RvStValueProvider& provider) const {
  text->setContents(rvstContentToDisplay(mTitled.titleTextContent, &provider));
  rvstDrawMText(worldDraw, text);
}

void RvDbViewBandStyle::writeBandFields(AcDbDwgFiler* filer) const {
  writeTitledBandFields(filer);
  filer->writeUInt8(mTitleText.attachment);
  filer->writeDouble(mTitleText.inset);
}
