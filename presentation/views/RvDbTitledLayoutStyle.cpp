// The shared fields, defaults and layout registry of the titled layout styles.
#include "RvDbTitledLayoutStyle.h"

#include "rvviewFrame.h"

RvDbTitledLayoutStyle::RvDbTitledLayoutStyle() { setTitledDefaults(); }

void RvDbTitledLayoutStyle::setTitledDefaults() {
  mTitled.textStyle = rvview::workingTextStyle();
  mTitled.titleTextStyle = rvview::workingTextStyle();
  mTitled.titleTextContent = u"Заголовок";
  for (int i = 0; i < rvview::kBandDisplayCount; ++i) mDisplayStyles2d.push_back(rvview::bandDisplay(i, this));
}

RvDbTitledLayoutStyle& RvDbTitledLayoutStyle::operator=(const RvDbTitledLayoutStyle& other) {
  RvDbObjectStyle::operator=(other);
  mTitled = other.mTitled;
  mLayouts.removeAll();
  return *this;
}

void RvDbTitledLayoutStyle::setTextStyle(const AcDbObjectId& id) {
  writeField(mTitled.textStyle, id);
  mLayouts.setTextStyle(id);
}

RvStFeatureData& RvDbTitledLayoutStyle::connectTitledLayout(RvRsLabelLayout& layout, const CString& name,
                                                            RvStFeatureData::LocationCallback location,
                                                            RvStFeatureData::ValueCallback value) {
  return mLayouts.connect(layout, name, this, mTitled.textStyle, location, value);
}
