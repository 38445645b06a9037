#pragma once
// RvDbSettingsDrawing: the record that files the kernel's drawing-wide settings (rvobSettingsDrawing)
// with the drawing, kept in the named-object dictionary under kRvobSettingsDrawingKey.
//
// Filing (DWG and DXF): the object's own fields, a 16-bit version, then the settings in a fixed order.
// Version 1 holds the vertex-label, snap, fault, grade-unit, marker-precision and tolerance settings;
// version 2 adds the boundary and breakline labels and snap flags and the fault plan and fault line
// settings, which a version 1 record leaves at their defaults. A newer version makes a proxy. A record
// whose values make no settings (a real that is not finite, a negative height, a tolerance not above 0,
// a colour index above 257, a precision outside 0 to 15) is refused with eInvalidInput (DXF: a group
// out of order as the kernel's entities refuse it); a refused record changes nothing.
#include "dbmain.h"
#include "rvobServices.h"

inline constexpr const ACHAR* kRvobSettingsDrawingKey = u"RVOB_SETTINGS_DRAWING";

class RvDbSettingsDrawing : public AcDbObject {
public:
  ACRX_DECLARE_MEMBERS(RvDbSettingsDrawing);
  static constexpr Adesk::UInt16 kVersion = 2;

  RvDbSettingsDrawing();
  explicit RvDbSettingsDrawing(const RvObSettingsDrawing& settings);

  // The settings themselves. The kernel hands them out without an open: they are the drawing's live
  // settings, which the record files whenever the drawing is saved.
  RvObSettingsDrawing& settings() { return mSettings; }
  const RvObSettingsDrawing& settings() const { return mSettings; }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
  RvObSettingsDrawing mSettings;
};
