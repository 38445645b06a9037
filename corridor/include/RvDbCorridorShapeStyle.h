#pragma once
// RvDbCorridorShapeStyle ("Стиль фигуры"): draws a coded corridor shape as its border and, when the area
// component is shown, a hatch of its area. In a section view the corridor settings' line and hatch scale
// types scale the border's line type and the hatch pattern by the view's scales. Components: 0 "Граница
// фигуры", 1 "Площадь фигуры" (hidden in a new style) in each list, and the hatch "Площадь фигуры".
#include "RvDbObjectStyle.h"
#include "acarray.h"
#include "gepnt3d.h"

class AcDbEntity;
class AcGiWorldDraw;
class RvDbSectionView;
class RvDbSettingsCorridor;

class RvDbCorridorShapeStyle : public RvDbObjectStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbCorridorShapeStyle);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 0;

  RvDbCorridorShapeStyle();
  RvDbCorridorShapeStyle(const RvDbCorridorShapeStyle& other);
  ~RvDbCorridorShapeStyle() override;
  RvDbCorridorShapeStyle& operator=(const RvDbCorridorShapeStyle& other);

  AcRxObject* clone() const override;
  // 15 without a source, 46 for another class, else assigns and gives eOk.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  // Components of the plan lists in a plan view, of the 3D lists otherwise.
  RvRsDisplayStyle* displayBorder(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displayArea(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayHatchStyle* displayHatchArea(AcGiWorldDraw* worldDraw) const;

  // The border through the points in their order (closed only when the caller repeats the first point),
  // then the hatch of the area they bound, each when its component is visible for the reference entity.
  void drawShape(AcGiWorldDraw* worldDraw, AcDbEntity* reference, const AcArray<AcGePoint3d>& points,
                 RvDbSectionView* view, RvDbSettingsCorridor* settings) const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A version above 0 gives eMakeMeProxy (301); a refused record leaves the style as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
};
