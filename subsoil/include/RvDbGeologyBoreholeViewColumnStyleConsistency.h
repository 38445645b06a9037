#pragma once
// RvDbGeologyBoreholeViewColumnStyleConsistency ("Стиль колонки консистенции"): the consistency column of a
// borehole column view: the borehole hatched from top to bottom by the consistency of its element layers,
// one hatch and one frame per run of neighbouring layers of equal consistency. Display components after
// the base's: 3 the frames of the runs, 4 the hatches; one hatch component per consistency kind 0 to 6.
#include "RvDbGeologyBoreholeViewColumnStyle.h"

class RvDbGeologyBorehole;

class RvDbGeologyBoreholeViewColumnStyleConsistency : public RvDbGeologyBoreholeViewColumnStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbGeologyBoreholeViewColumnStyleConsistency);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  // Width 15, title "Консистенция", seven SOLID hatch components.
  RvDbGeologyBoreholeViewColumnStyleConsistency();
  RvDbGeologyBoreholeViewColumnStyleConsistency(const RvDbGeologyBoreholeViewColumnStyleConsistency& other);
  ~RvDbGeologyBoreholeViewColumnStyleConsistency() override;
  RvDbGeologyBoreholeViewColumnStyleConsistency& operator=(const RvDbGeologyBoreholeViewColumnStyleConsistency& other);

  AcRxObject* clone() const override;
  // Assigns from another consistency column style; eNotThatKindOfClass (46) for another class.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  RvRsDisplayStyle* displayBorder() const;
  RvRsDisplayStyle* displayHatch() const;
  RvRsDisplayHatchStyle* displayHatchSolid() const;
  RvRsDisplayHatchStyle* displayHatchHalfsolid() const;
  RvRsDisplayHatchStyle* displayHatchHardplastic() const;
  RvRsDisplayHatchStyle* displayHatchPlastic() const;
  RvRsDisplayHatchStyle* displayHatchSoftplastic() const;
  RvRsDisplayHatchStyle* displayHatchRunplastic() const;
  RvRsDisplayHatchStyle* displayHatchRun() const;

  void createDefault() override;
  // 0 outside plan views; 1 without drawing for a borehole without layers or with the hatches hidden;
  // else each run: its hatch (kinds 0 to 6 only) and its frame; 1.
  int drawColumn(AcGiWorldDraw* worldDraw, RvDbGeologyBoreholeView* view, RvDbGeologyBorehole* borehole,
                 RvRsGeologyBoreholeViewColumn* column, int& marker, AcArray<AcGePoint2d>& starts,
                 AcArray<AcGePoint2d>& ends) const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A version above 1 gives eMakeMeProxy (301); a refused record leaves the style as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
};
