#pragma once
// Plot settings of a layout (or a named page setup): the settings' name and how the paper is turned
// when the layout is plotted. Changes go through the plot settings validator, as on the host.
#include <string>

#include "dbmain.h"

class AcDbPlotSettings : public AcDbObject {
public:
  ACRX_DECLARE_MEMBERS(AcDbPlotSettings);
  // Turn of the plot on the paper, counter-clockwise.
  enum PlotRotation { k0degrees = 0, k90degrees = 1, k180degrees = 2, k270degrees = 3 };

  AcDbPlotSettings();
  explicit AcDbPlotSettings(bool modelType);

  PlotRotation plotRotation() const;
  bool modelType() const;
  Acad::ErrorStatus getPlotSettingsName(const ACHAR*& plotSettingsName) const;
  Acad::ErrorStatus setPlotSettingsName(const ACHAR* plotSettingsName);

  // Filing: a version, the name, the model flag and the rotation; a rotation outside the four is refused
  // (eInvalidInput), a newer version makes a proxy.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
  friend class AcDbPlotSettingsValidator;
  std::u16string mName;
  bool mModelType = false;
  Adesk::Int16 mRotation = k0degrees;
};

// Sets plot settings that must be checked against each other and the plot device; here the rotation.
class AcDbPlotSettingsValidator {
public:
  // eInvalidInput for a rotation outside the four, eNullObjectPointer without settings; the settings
  // must be open for write.
  Acad::ErrorStatus setPlotRotation(AcDbPlotSettings* plotSet, AcDbPlotSettings::PlotRotation rotationType);
};

// The host's validator (one for the process).
AcDbPlotSettingsValidator* acdbPlotSettingsValidator();
