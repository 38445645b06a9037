// The band's fields, title values and filing shared by the band styles of the views.
#include "RvDbTitledBandStyle.h"

#include "RvStValueTypes.h"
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

void RvDbTitledBandStyle::writeTitledBandFields(AcDbDwgFiler* filer) const {
  filer->writeDouble(mBox.height);
  filer->writeHardPointerId(AcDbHardPointerId(mTitled.textStyle));
  filer->writeDouble(mBox.titleWidth);
  filer->writeDouble(mBox.titleOffset);
  filer->writeDouble(mTitled.titleTextHeight);
  filer->writeHardPointerId(AcDbHardPointerId(mTitled.titleTextStyle));
  filer->writeString(mTitled.titleTextContent);
}
