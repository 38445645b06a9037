#pragma once
// RvDbSettingsCorridor: the corridor settings of a drawing, named values filed by the settings base.
// Held here: the scale types by which section views scale the hatches, label texts and line types of
// corridor elements drawn in them (RvCr::ScaleType: 1 the horizontal scale, 2 the vertical scale, any
// other value neither).
#include "RvDbSettings.h"

class RvDbSettingsCorridor : public RvDbSettings {
public:
  explicit RvDbSettingsCorridor(AcDbDatabase* database = nullptr);
  ~RvDbSettingsCorridor() override;

  int scaleTypeHatch() const;
  void setScaleTypeHatch(int type);
  int scaleTypeLine() const;
  void setScaleTypeLine(int type);
  int scaleTypeLabel() const;
  void setScaleTypeLabel(int type);

private:
  int mHatchScaleType = 0;
  int mLineScaleType = 0;
  int mLabelScaleType = 0;
};
