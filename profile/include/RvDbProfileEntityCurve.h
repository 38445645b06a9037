#pragma once
// RvDbProfileEntityCurve: the circular vertical curve of older drawings, kept only to be read and
// converted into RvDbProfileEntityCurveCircular. Saved unconverted, it writes back what it read.
#include "RvDbStyleCurve.h"
#include "gepnt2d.h"

class RvDbProfileEntityCurveCircular;

class RvDbProfileEntityCurve : public RvDbStyleCurve {
public:
  ACRX_DECLARE_MEMBERS(RvDbProfileEntityCurve);
  static const Adesk::UInt32 kLastVersionNumberOfPreviousObject;
  static constexpr int kBlockCount = 6;

  RvDbProfileEntityCurve();
  ~RvDbProfileEntityCurve() override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  // A new circular curve (not in a database) with this curve's geometry, flags, count and view.
  RvDbProfileEntityCurveCircular* convertToEntityCurve() const;

  AcGePoint2d startPoint() const { return mStart; }
  AcGePoint2d endPoint() const { return mEnd; }
  AcGePoint2d centerPoint() const { return mCenter; }
  bool isClockWise() const { return mClockWise; }
  int segmentCount() const { return mSegmentCount; }
  bool blockFlag(int type) const { return type >= 0 && type < kBlockCount && mBlock[type]; }
  AcDbObjectId ownerView() const { return mOwnerView; }
  bool isArrowVisible() const { return mArrowVisible; }

private:
  AcGePoint2d mStart;
  AcGePoint2d mEnd;
  AcGePoint2d mCenter;
  bool mClockWise = false;
  Adesk::Int32 mSegmentCount = 0;
  bool mBlock[kBlockCount] = {false, false, false, false, false, false};
  AcDbObjectId mOwnerView;
  bool mArrowVisible = false;
};
