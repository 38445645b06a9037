#pragma once
// RvDbGeologyBoreholeViewColumnStyleConsistency ("Стиль колонки консистенции"): the consistency column of a
// borehole column view: the borehole hatched from top to bottom by the consistency of its element layers,
// one hatch and one frame per run of neighbouring layers of equal consistency. Display components after
// the base's: 3 the frames of the runs, 4 the hatches; one hatch component per consistency kind 0 to 6.
#include "RvGoColumnStyleKind.h"

class RvDbGeologyBorehole;

class RvDbGeologyBoreholeViewColumnStyleConsistency
    : public RvGoColumnStyleKind<RvDbGeologyBoreholeViewColumnStyleConsistency, 0> {
public:
  ACRX_DECLARE_MEMBERS(RvDbGeologyBoreholeViewColumnStyleConsistency);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  // Width 15, title "Консистенция", seven SOLID hatch components.
  RvDbGeologyBoreholeViewColumnStyleConsistency();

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

private:
  friend struct rvgocolumn::KindAccess;
  // Nothing for a borehole without layers or with the hatches hidden; else each run: its hatch (kinds 0 to
  // 6 only) and its frame.
  void drawContent(const rvgocolumn::ColumnDraw& draw) const;
};
