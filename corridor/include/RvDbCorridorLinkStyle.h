#pragma once
// RvDbCorridorLinkStyle ("Стиль звена"): draws a coded corridor link as a line. Its one display component
// in each list is "Звено"; in a section view the line type scale follows the corridor settings' line
// scale type.
#include "RvDbObjectStyle.h"

class AcGiWorldDraw;
class RvDbSectionView;
class RvDbSettingsCorridor;

class RvDbCorridorLinkStyle : public RvDbObjectStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbCorridorLinkStyle);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 0;

  RvDbCorridorLinkStyle();
  RvDbCorridorLinkStyle(const RvDbCorridorLinkStyle& other);
  ~RvDbCorridorLinkStyle() override;
  RvDbCorridorLinkStyle& operator=(const RvDbCorridorLinkStyle& other);

  AcRxObject* clone() const override;
  // 15 without a source, 46 for another class, else assigns and gives eOk.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  RvRsDisplayStyle* displayView3d(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* display2dView3d() const;
  RvRsDisplayStyle* display3dView3d() const;

  // A line from start to end. With both a view and settings, the traits' line type scale is first
  // multiplied by the view's scale that the settings' line scale type names.
  void drawLink(AcGiWorldDraw* worldDraw, const AcGePoint3d& start, const AcGePoint3d& end, RvDbSectionView* view,
                RvDbSettingsCorridor* settings) const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A version above 0 gives eMakeMeProxy (301); a refused record leaves the style as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
};
