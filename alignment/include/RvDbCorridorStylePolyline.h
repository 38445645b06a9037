#pragma once
// RvDbCorridorStylePolyline: the display style of corridor strings. Three display components in each of
// the 2D and 3D lists, addressed by index: the lines through the fit points, cross marks at the fit
// points and the design points (drawn as nothing). It has no values of its own.
#include "RvDbObjectStyle.h"

class AcGiWorldDraw;

class RvDbCorridorStylePolyline : public RvDbObjectStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbCorridorStylePolyline);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  enum Component : int { kLine = 0, kVertex = 1, kPoint = 2, kComponentCount = 3 };

  RvDbCorridorStylePolyline();
  RvDbCorridorStylePolyline(const RvDbCorridorStylePolyline& other);
  ~RvDbCorridorStylePolyline() override;
  RvDbCorridorStylePolyline& operator=(const RvDbCorridorStylePolyline& other);
  AcRxObject* clone() const override;
  // eOk after copying another string style; eNullObjectPointer for null, eNotThatKindOfClass (nothing copied) for
  // another class.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  RvRsDisplayStyle* display2dLine() const;
  RvRsDisplayStyle* display2dVertex() const;
  RvRsDisplayStyle* display2dPoint() const;
  RvRsDisplayStyle* display3dLine() const;
  RvRsDisplayStyle* display3dVertex() const;
  RvRsDisplayStyle* display3dPoint() const;
  // The 2D component in a plan view, the 3D one in any other view.
  RvRsDisplayStyle* displayLine(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displayVertex(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displayPoint(AcGiWorldDraw* worldDraw) const;

  // A style in use redraws every corridor of its drawing.
  void referenceUpdate() const override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // Lists of one component (styles from before vertices and design points) get the two missing ones,
  // not visible. A newer version gives eMakeMeProxy.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  RvRsDisplayStyle* display(int index, AcGiWorldDraw* worldDraw) const;
};

// Redraws the corridors of the style's drawing when the style has users.
void rvagRedrawCorridorsOfStyle(const RvDbObjectStyle& style);
