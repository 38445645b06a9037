#pragma once
// RvRsGeologyBoreholeProbe: a sample taken in a borehole: its depth below the mouth, its kind and its
// number (-1 when not numbered). Owned and filed by its borehole.
#include "RvGoTypes.h"
#include "RvRsObject.h"
#include "dbfiler.h"

class RvDbGeologyBorehole;

class RvRsGeologyBoreholeProbe : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  static constexpr Adesk::Int32 kNotNumbered = -1;

  // Depth 0, an undisturbed soil sample, not numbered.
  explicit RvRsGeologyBoreholeProbe(AcDbObject* owner = nullptr);
  RvRsGeologyBoreholeProbe(const RvRsGeologyBoreholeProbe& other);
  ~RvRsGeologyBoreholeProbe() override;
  RvRsGeologyBoreholeProbe& operator=(const RvRsGeologyBoreholeProbe& other);

  RvDbGeologyBorehole* ownerBorehole() const;

  double depth() const;
  void setDepth(double depth);
  // Held in one byte.
  RvGo::ProbeType probeType() const;
  void setProbeType(RvGo::ProbeType type);
  int number() const;
  void setNumber(int number);
  // -depth, and the mouth elevation minus the depth (-1e20 without an owning borehole).
  double elevationRelative() const;
  double elevationAbsolute() const;

  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A version above 1 gives eMakeMeProxy (301), version 0 reads nothing; a refused record keeps its fields.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  double mDepth = 0.0;
  Adesk::UInt8 mProbeType = RvGo::kProbeUndisturbed;
  Adesk::Int32 mNumber = kNotNumbered;
};
