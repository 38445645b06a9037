#pragma once
// RvDbStationDataSet: the base of the named sets of station data kept, like styles, in the drawing's
// style tree. It adds no data to the styled object; the profile module's set derives from it.
#include "RvDbStyleObject.h"

class RvDbStationDataSet : public RvDbStyleObject {
public:
  ACRX_DECLARE_MEMBERS(RvDbStationDataSet);
  static constexpr Adesk::UInt32 kVersion = 1;

  RvDbStationDataSet();
  RvDbStationDataSet(const RvDbStationDataSet& other);
  ~RvDbStationDataSet() override;
  RvDbStationDataSet& operator=(const RvDbStationDataSet& other);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
};
