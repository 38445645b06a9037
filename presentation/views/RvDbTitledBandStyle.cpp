// The band's fields, title values and filing shared by the band styles of the views.
#include "RvDbTitledBandStyle.h"

#include "RvRsDisplayStyle.h"
#include "RvStValueTypes.h"
#include "acgi.h"
#include "dbfiler.h"

RvDbTitledBandStyle& RvDbTitledBandStyle::operator=(const RvDbTitledBandStyle& other) {
  RvDbTitledLayoutStyle::operator=(other);
  mBox = other.mBox;
  return *this;
}

void RvDbTitledBandStyle::connectTitleValues(RvStFeatureData& data, RvStFeatureData::ValueCallback getValue) {
  rvview::appendValues(data, getValue,
                       {{RvSt::kValueString, kTitleTypeValue},
                        {RvSt::kValueString, kTitleDescriptionValue},
                        {RvSt::kValueString, kTitleStyleValue}});
}

bool RvDbTitledBandStyle::drawBandBoxes(AcGiWorldDraw* worldDraw, AcDbEntity* view, const AcGePoint2d& lowerLeft,
                                        const AcGePoint2d& upperRight, const rvview::Segments& segments) const {
  const double x1 = lowerLeft.x, y1 = lowerLeft.y, x2 = upperRight.x, y2 = upperRight.y;
  if (rvview::visible(displayBandBorder(), view)) {
    rvview::useTraits(worldDraw, displayBandBorder(), view);
    const AcGePoint2d corners[4] = {AcGePoint2d(x1, y1), AcGePoint2d(x1, y2), AcGePoint2d(x2, y2), AcGePoint2d(x2, y1)};
    for (int i = 0; i < 4; ++i) rvview::markedSegment(worldDraw, corners[i], corners[(i + 1) % 4], segments);
  }
  if (rvview::visible(displayTitleBorder(), view)) {
    rvview::useTraits(worldDraw, displayTitleBorder(), view);
    const TitleBox box = titleBox(lowerLeft, upperRight);
    const AcGePoint2d corners[4] = {AcGePoint2d(box.left, box.bottom), AcGePoint2d(box.left, box.top),
                                    AcGePoint2d(box.right, box.top), AcGePoint2d(box.right, box.bottom)};
    rvview::rectangle(worldDraw, corners);
  }
  return rvview::visible(displayTitleText(), view);
}

void RvDbTitledBandStyle::writeTitledBandFields(AcDbDwgFiler* filer) const {
  filer->writeDouble(mBox.height);
  filer->writeHardPointerId(AcDbHardPointerId(mTitled.textStyle));
  filer->writeDouble(mBox.titleWidth);
  filer->writeDouble(mBox.titleOffset);
  filer->writeDouble(mTitled.titleTextHeight);
  filer->writeHardPointerId(AcDbHardPointerId(mTitled.titleTextStyle));
  filer->writeString(mTitled.titleTextContent);
}
