#pragma once
// RvDbCorridorPointStyle ("Стиль точки"): draws the marker of a coded corridor point in a cross-section
// drawing, by the marker rules it shares with the assembly style. Its one display component in each list
// is "Точка"; the code style set applies it before it draws a point.
#include "RvCrMarkerStyle.h"

class RvDbCorridorCodeStyleSet;

class RvDbCorridorPointStyle : public RvCrMarkerStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbCorridorPointStyle);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 0;

  // A dot with a circle, 0.02 of the output scale, unturned, drawn.
  RvDbCorridorPointStyle();
  RvDbCorridorPointStyle(const RvDbCorridorPointStyle& other);
  ~RvDbCorridorPointStyle() override;
  RvDbCorridorPointStyle& operator=(const RvDbCorridorPointStyle& other);

  AcRxObject* clone() const override;
  // eNullObjectPointer (15) without a source, eNotThatKindOfClass (46) for another class; otherwise
  // assigns (nothing for the style itself) and gives eOk.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  // Component 0 of the plan list in a plan view, of the 3D list otherwise.
  RvRsDisplayStyle* displayMarker(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displayView3d(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* display2dMarker() const;
  RvRsDisplayStyle* display2dView3d() const;
  RvRsDisplayStyle* display3dMarker() const;
  RvRsDisplayStyle* display3dView3d() const;

  // The marker at the point turned by the style's rotation; no display component is applied.
  bool drawPoint(AcGiWorldDraw* worldDraw, const AcGePoint3d& point) const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A version above 0 gives eMakeMeProxy (301); a refused record leaves the style as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  // The code style set draws with its own angle.
  friend class RvDbCorridorCodeStyleSet;
};
