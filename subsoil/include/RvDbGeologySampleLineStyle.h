#pragma once
// RvDbGeologySampleLineStyle ("Стиль линии геологического разреза"): how a geology section line draws
// itself: its segments, the bars across its ends, the crosses at its interior vertices and one direction
// arrow per segment, each a display component kept for plan views and for 3D views, and the half-length
// of the end bars.
#include "RvDbObjectStyle.h"

class RvDbGeologySampleLineStyle : public RvDbObjectStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbGeologySampleLineStyle);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;

  enum Component : int {
    kSegment = 0,
    kStroke = 1,
    kVertex = 2,
    kArrow = 3,
    kBoreholeProjection = 4,
    kBoreholeProjectionLine = 5
  };

  // Segments and bars visible, vertices and arrows hidden, in both lists; stroke 10.
  RvDbGeologySampleLineStyle();
  RvDbGeologySampleLineStyle(const RvDbGeologySampleLineStyle& other);
  ~RvDbGeologySampleLineStyle() override;
  RvDbGeologySampleLineStyle& operator=(const RvDbGeologySampleLineStyle& other);
  AcRxObject* clone() const override;
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  // The component of the 2D list in a plan view, of the 3D list otherwise; null when the list lacks it
  // (a current style has no borehole projection components).
  RvRsDisplayStyle* displaySegment(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displayStroke(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displayVertex(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displayArrow(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displayBoreholeProjection(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displayBoreholeProjectionLine(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* display(AcGiWorldDraw* worldDraw, Component component) const;

  // Half-length of each end bar; 0 or less draws none.
  double stroke() const;
  void setStroke(double stroke);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A version above 2 gives 301. Six components in the lists (older styles) become four; version 1
  // carries a second real after the stroke, dropped. A refused record leaves the style as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  double mStroke = 10.0;
};
