#pragma once
// RvRsGeologyBoreholeAquifer: an aquifer met by a borehole: the aquifer object, the depth below the
// mouth at which the water was met and the date of detection. Owned and filed by its borehole.
#include "RvRsObject.h"
#include "afxstr.h"
#include "dbdate.h"
#include "dbfiler.h"
#include "dbid.h"

class RvDbGeologyBorehole;

class RvRsGeologyBoreholeAquifer : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;

  // Depth 0, detected now.
  explicit RvRsGeologyBoreholeAquifer(AcDbObject* owner = nullptr);
  RvRsGeologyBoreholeAquifer(const RvRsGeologyBoreholeAquifer& other);
  ~RvRsGeologyBoreholeAquifer() override;
  RvRsGeologyBoreholeAquifer& operator=(const RvRsGeologyBoreholeAquifer& other);

  RvDbGeologyBorehole* ownerBorehole() const;

  AcDbObjectId aquiferId() const;
  void setAquiferId(const AcDbObjectId& id);
  double depth() const;
  void setDepth(double depth);
  AcDbDate detectionDate() const;
  void setDetectionDate(const AcDbDate& date);
  // "dd.mm.yyyy".
  CString detectionDateString() const;
  // -depth, and the mouth elevation minus the depth (-1e20 without an owning borehole).
  double elevationRelative() const;
  double elevationAbsolute() const;

  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A version above 2 gives eMakeMeProxy (301); version 1 has no date (it keeps its value), version 0
  // nothing; a refused record keeps its fields.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  AcDbObjectId mAquiferId;
  double mDepth = 0.0;
  AcDbDate mDetectionDate;
};
