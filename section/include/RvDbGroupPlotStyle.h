#pragma once
// RvDbGroupPlotStyle ("Стиль вычерчивания окон сечения"): how the section views of a view group are laid
// out on the sheet as a grid. Views go into rows or columns of a fixed count, or by station into one row
// or column per group of station counts; the grid grows from one of its corners at the start point,
// views line up in their column by left side, centre line or right side, and cells take one common size
// or a width per column and a height per row. plotViews moves only the views' positions.
//
// Counts and the station-count ratio are at least 1: the setters refuse anything below, and a stored
// value below 1 (from a damaged or foreign record) acts as 1. Rules, corners, alignments and cell sizes
// outside their codes act as code 0.
#include "RvDbObjectStyle.h"
#include "dbidar.h"
#include "gepnt2d.h"

class RvDbAlignment;

class RvDbGroupPlotStyle : public RvDbObjectStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbGroupPlotStyle);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 3;

  enum PlotRule : Adesk::UInt8 { kRowsInOrder = 0, kColumnsInOrder = 1, kRowPerGroup = 2, kColumnPerGroup = 3 };
  enum StartCorner : Adesk::UInt8 { kLowerLeft = 0, kUpperLeft = 1, kLowerRight = 2, kUpperRight = 3 };
  enum AlignView : Adesk::UInt8 { kAlignLeft = 0, kAlignCentre = 1, kAlignRight = 2 };
  enum CellSize : Adesk::UInt8 { kCellCommon = 0, kCellPerColumnRow = 1 };

  RvDbGroupPlotStyle();
  RvDbGroupPlotStyle(const RvDbGroupPlotStyle& other);
  ~RvDbGroupPlotStyle() override;
  RvDbGroupPlotStyle& operator=(const RvDbGroupPlotStyle& other);
  AcRxObject* clone() const override;
  // eOk after copying another group plot style; eNullObjectPointer for null, eNotThatKindOfClass (nothing copied) for
  // another class.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  PlotRule plotRule() const;
  void setPlotRule(PlotRule rule);
  Adesk::Int32 inRowCount() const;
  // False, unchanged, below 1.
  bool setInRowCount(Adesk::Int32 count);
  Adesk::Int32 inColumnCount() const;
  bool setInColumnCount(Adesk::Int32 count);
  StartCorner startCorner() const;
  void setStartCorner(StartCorner corner);
  AlignView alignView() const;
  void setAlignView(AlignView align);
  CellSize cellSize() const;
  void setCellSize(CellSize size);
  double rowSpace() const;
  void setRowSpace(double space);
  double columnSpace() const;
  void setColumnSpace(double space);
  bool useBandBound() const;
  void setUseBandBound(bool use);
  Adesk::Int32 kilometreRatio() const;
  bool setKilometreRatio(Adesk::Int32 ratio);

  // Places the views from the start point; the alignment (open, or null: each line's own) gives the
  // station counts of rules 2 and 3. Views that do not open, or lead to no line or alignment, stay put.
  virtual void plotViews(const AcDbObjectIdArray& views, const AcGePoint2d& origin, RvDbAlignment* alignment) const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A newer version answers eMakeMeProxy (301); a damaged record leaves the style as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  struct Parameters {
    Adesk::UInt8 plotRule = kRowsInOrder;
    Adesk::Int32 inRowCount = 3;
    Adesk::Int32 inColumnCount = 3;
    Adesk::UInt8 startCorner = kLowerLeft;
    Adesk::UInt8 alignView = kAlignCentre;
    Adesk::UInt8 cellSize = kCellPerColumnRow;
    double rowSpace = 5.0;
    double columnSpace = 5.0;
    bool useBandBound = true;
    Adesk::Int32 kilometreRatio = 10;
  };
  Parameters mParams;
};
