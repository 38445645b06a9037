#include "RvDbSettingsCorridor.h"

RvDbSettingsCorridor::RvDbSettingsCorridor(AcDbDatabase*) {
  registerValue(u"HatchScaleType", &mHatchScaleType);
  registerValue(u"LineScaleType", &mLineScaleType);
  registerValue(u"LabelScaleType", &mLabelScaleType);
}

RvDbSettingsCorridor::~RvDbSettingsCorridor() = default;

int RvDbSettingsCorridor::scaleTypeHatch() const {
  assertReadEnabled();
  return mHatchScaleType;
}
void RvDbSettingsCorridor::setScaleTypeHatch(int type) {
  assertWriteEnabled();
  mHatchScaleType = type;
}
int RvDbSettingsCorridor::scaleTypeLine() const {
  assertReadEnabled();
  return mLineScaleType;
}
void RvDbSettingsCorridor::setScaleTypeLine(int type) {
  assertWriteEnabled();
  mLineScaleType = type;
}
int RvDbSettingsCorridor::scaleTypeLabel() const {
  assertReadEnabled();
  return mLabelScaleType;
}
void RvDbSettingsCorridor::setScaleTypeLabel(int type) {
  assertWriteEnabled();
  mLabelScaleType = type;
}
