#pragma once
// RvRsGeologyBoreholeViewColumn: one column of a borehole column window: its kind (fixed when made), whether
// its content shows, its column style, a description offered to its title and the gap that spaces it
// from its neighbours. It is owned by one column set, which links it to its neighbours.
#include "RvRsObject.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbid.h"
#include "geblok2d.h"
#include "gepnt2d.h"

class AcDbDwgFiler;
class AcGiWorldDraw;
class RvDbGeologyBoreholeView;
class RvDbGeologyBoreholeViewColumnSet;

class RvRsGeologyBoreholeViewColumn : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  enum ColumnType : Adesk::UInt8 {
    kColumnElement = 0,
    kColumnConsistency = 1,
    kColumnProbe = 2,
    kColumnAquifer = 3,
    kColumnGraph = 4,
  };

  explicit RvRsGeologyBoreholeViewColumn(ColumnType type);
  RvRsGeologyBoreholeViewColumn(const RvRsGeologyBoreholeViewColumn& other);
  ~RvRsGeologyBoreholeViewColumn() override;
  RvRsGeologyBoreholeViewColumn& operator=(const RvRsGeologyBoreholeViewColumn& other);

  ColumnType type() const;
  // The kind's text; empty for a code outside 0 to 4.
  CString typeString() const;
  AcDbObjectId style() const;
  void setStyle(const AcDbObjectId& id);
  double gap() const;
  void setGap(double gap);
  CString description() const;
  void setDescription(const CString& description);
  bool visibility() const;
  void setVisibility(bool visible);
  RvRsGeologyBoreholeViewColumn* prevColumn() const;
  RvRsGeologyBoreholeViewColumn* nextColumn() const;

  // The width of the column's style; 0 when it does not open.
  double width() const;
  RvDbGeologyBoreholeView* ownerBoreholeView() const;
  RvDbGeologyBoreholeViewColumnSet* ownerColumnSet() const;

  // The column's box in the view: from the borehole's bottom up to the view's position, beside the
  // previous column; a box of the single point (0, 0) for the first column of a view whose borehole does
  // not open or of a set in no view.
  AcGeBoundBlock2d acadBound() const;
  // The box with the title box of the style above it.
  AcGeBoundBlock2d acadBoundFull() const;
  double top() const;
  double bottom() const;

  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A version above 1 gives eMakeMeProxy (301), version 0 reads nothing; a refused record keeps its fields.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
  // Frame and title through the column style, then the content (the kinds' drawing); the marker counter
  // and the segment lists grow by the snappable segments drawn.
  virtual void worldDraw(AcGiWorldDraw* worldDraw, int& counter, AcArray<AcGePoint2d>& starts,
                         AcArray<AcGePoint2d>& ends);

private:
  friend class RvDbGeologyBoreholeViewColumnSet;
  // The left and right edges of the box.
  void horizontalBounds(double& left, double& right) const;

  Adesk::UInt8 mType;
  bool mVisibility = true;
  AcDbObjectId mStyle;
  CString mDescription;
  double mGap = 0.0;
  RvRsGeologyBoreholeViewColumn* mPrev = nullptr;
  RvRsGeologyBoreholeViewColumn* mNext = nullptr;
};
