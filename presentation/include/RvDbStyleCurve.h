#pragma once
// RvDbStyleCurve: the styled base of every custom curve; the twin of the styled entity on the kernel
// curve.
#include "RvDbStyled.h"

class RvDbStyleCurve : public RvDbStyled<RvDbCurve> {
public:
  ACRX_DECLARE_MEMBERS(RvDbStyleCurve);
  ~RvDbStyleCurve() override;

  CString objectTypeName() const override;
  virtual bool updateDataByStyle();

  RvDbStyleCurve& operator=(const RvDbStyleCurve& other);

  // A byte kept for subclasses (not filed, not copied).
  bool mSubclassFlag = false;
  // One-shot: while set, the next modification notification of the curve is ignored by the module that
  // watches it, which clears the flag (not filed, not copied). Outside modules set it directly.
  bool mSkipNextModification = false;

protected:
  RvDbStyleCurve();
  RvDbStyleCurve(const RvDbStyleCurve& other);
  bool readsDrawBlockFields(Adesk::UInt32 version) const override { return true; }
  bool minMarkerClears() const override { return true; }
};
