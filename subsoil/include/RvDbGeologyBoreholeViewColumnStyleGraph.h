#pragma once
// RvDbGeologyBoreholeViewColumnStyleGraph ("Стиль колонки графика горизонта"): the sounding graph column of
// a borehole column view: the frontal and lateral resistance of the borehole's sounding readings against
// depth as two polylines over a grid, with value labels at the reading points. Display components after
// the base's: 3 the frontal curve, 4 the lateral curve, 5 the grid ("Cетка", a Latin C), 6 the labels.
//
// The resistance axis runs from the lower bound (the smallest value less 1, truncated, not below 0) on
// the column's left edge to the upper bound (the greatest value plus 1, truncated) on its right edge; the
// vertical grid lines stand at the step's multiples above the lower bound up to the upper.
#include "RvGoColumnStyleKind.h"

class RvDbGeologyBorehole;

// The graph column's own settings: the grid's steps along the resistance and the elevation axis and
// whether the grid's resistance values are labelled.
struct RvGoGraphSettings {
  double gridResistanceStep = 1.0;
  double gridElevationStep = 1.0;
  bool showGridText = true;
};

class RvDbGeologyBoreholeViewColumnStyleGraph
    : public RvGoColumnStyleKind<RvDbGeologyBoreholeViewColumnStyleGraph, 1, RvGoGraphSettings> {
public:
  ACRX_DECLARE_MEMBERS(RvDbGeologyBoreholeViewColumnStyleGraph);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 0;
  // At most this many grid lines of each direction (a tiny step would never end).
  static constexpr int kMaxGridLines = 10000;

  // The point being labelled: the X of its lateral and frontal values, its Y and both values. A value of
  // the grid is one value at one place: it has no lateral point, so that only the texts at the frontal
  // point write it, and it is not written twice over itself.
  struct LayoutData {
    double lateralX = 0.0;
    double frontalX = 0.0;
    double y = 0.0;
    double lateral = 0.0;
    double frontal = 0.0;
    bool gridValue = false;
  };

  // Width 15, title "Графики зондирования", steps 1, grid values shown.
  RvDbGeologyBoreholeViewColumnStyleGraph();

  RvRsDisplayStyle* displayFrontal() const;
  RvRsDisplayStyle* displayLateral() const;
  RvRsDisplayStyle* displayGrid() const;
  RvRsDisplayStyle* displayLabel() const;
  RvRsLabelLayout& layoutLabel() { return mKindLayouts[0]; }
  double gridResistanceStep() const;
  void setGridResistanceStep(double step);
  double gridElevationStep() const;
  void setGridElevationStep(double step);
  bool showGridText() const;
  void setShowGridText(bool show);

  // The lower and upper bound of the borehole's resistance axis; the upper is at least 1 above the lower.
  static void resistanceBounds(const RvDbGeologyBorehole* borehole, double& lower, double& upper);
  // The X distance of a resistance value from the column's left edge.
  double transResistanceToAcad(double value, const RvDbGeologyBorehole* borehole) const;

  // Both steps 1, grid values shown, and the two value texts above the reading points.
  void createDefault() override;

  // 92 the frontal point, 93 the lateral point (1); 0 for another number.
  static int layout_FeatureGetLocation(const LayoutData* context, unsigned int number, AcGePoint2d& point,
                                       const RvRsLabelEntity* entity);
  // "Лобовое сопротивление" and "Боковое сопротивление" as reals (1); 0 for another name.
  static int layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                    const RvStValue* format);

private:
  friend struct rvgocolumn::KindAccess;
  static constexpr const ACHAR* kLayoutNames[kLayoutCount] = {u"Данные зондирования"};
  static void publish(RvStFeatureData& data);
  // The curves and labels of the readings in the borehole, and the grid.
  void drawContent(const rvgocolumn::ColumnDraw& draw) const;
  // The grid of the column's box: its lines and, with showGridText, their values.
  void drawGrid(const rvgocolumn::ColumnDraw& draw) const;
  // The label layout drawn for one point of the graph or the grid.
  void drawLabel(const rvgocolumn::ColumnDraw& draw, const LayoutData& context) const;
  // Version 0: the label layout, the elevation step, the resistance step and whether grid values show.
  Acad::ErrorStatus writeOwnPart(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus readOwnPart(rvscfile::Reader& in, rvgocolumn::LayoutsReadAside& layouts, RvGoGraphSettings& read);
};
