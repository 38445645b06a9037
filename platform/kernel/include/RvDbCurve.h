#pragma once
// RvDbCurve: the base of every curve of the product's object modules, with the operations other
// modules ask of any product curve. The base files nothing of its own.
#include "RvKernelTypes.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbcurve.h"

class RvDbCurve : public AcDbCurve {
public:
  ACRX_DECLARE_MEMBERS(RvDbCurve);
  ~RvDbCurve() override;

  virtual CString typeString() const;
  virtual RvSt::EntityType entityType() const;
  // New plain host curves for the plan and the 3D view of the curve (the caller owns them).
  virtual bool model2d(AcArray<void*>& entities) const;
  virtual bool model3d(AcArray<void*>& entities) const;
  virtual AcDbObjectId styleId() const;

  bool isOwnerErase() const { return mOwnerErase; }
  void setOwnerErase(bool ownerErase) { mOwnerErase = ownerErase; }

protected:
  RvDbCurve();

private:
  bool mOwnerErase = false;
};
