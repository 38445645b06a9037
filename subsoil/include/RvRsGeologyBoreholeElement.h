#pragma once
// RvRsGeologyBoreholeElement: one soil layer of a borehole, from the mouth downward: the
// engineering-geological element it belongs to and its thickness (power). Owned by its borehole, which
// files it; its elevations follow from the layers above it in the borehole's list.
#include "RvRsObject.h"
#include "dbfiler.h"
#include "dbid.h"

class RvDbGeologyBorehole;

class RvRsGeologyBoreholeElement : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  explicit RvRsGeologyBoreholeElement(AcDbObject* owner = nullptr);
  RvRsGeologyBoreholeElement(const RvRsGeologyBoreholeElement& other);
  ~RvRsGeologyBoreholeElement() override;
  // The record base's part (the owner link) and both fields.
  RvRsGeologyBoreholeElement& operator=(const RvRsGeologyBoreholeElement& other);

  // The owner as a borehole; null for another owner or none.
  RvDbGeologyBorehole* ownerBorehole() const;

  AcDbObjectId elementId() const;
  void setElementId(const AcDbObjectId& id);
  double power() const;
  void setPower(double power);

  // Top and bottom of the layer: absolute elevations, and relative to the mouth (negative below it). The
  // no-value marker -1e20 for a layer that is not in its owner's list.
  double elevationUpperAbsolute() const;
  double elevationBottomAbsolute() const;
  double elevationUpperRelative() const;
  double elevationBottomRelative() const;

  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A version above 1 gives eMakeMeProxy (301), version 0 reads nothing; a refused record keeps its fields.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  AcDbObjectId mElementId;
  double mPower = 0.0;
};
