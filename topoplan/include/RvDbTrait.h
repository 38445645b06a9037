#pragma once
// RvDbTrait: the database object that keeps a trait (a symbol drawn along rule lines) in the drawing, as an
// entry of the dictionary "Sign" inside "Topo" of the named-object dictionary. Rule signs refer to it by
// object id; the rule cache reads copies of it.
#include "CTpDataTrait.h"
#include "dbmain.h"

class RvDbTrait : public AcDbObject {
public:
  ACRX_DECLARE_MEMBERS(RvDbTrait);
  static const ACHAR* className() { return u"RvDbTrait"; }

  // The record version this code writes.
  static Adesk::UInt32 kCurrentVersionNumber;

  RvDbTrait() = default;
  // A copy of the trait.
  explicit RvDbTrait(const CTpDataTrait* trait);
  ~RvDbTrait() override = default;

  // Version 4: the base object's fields, UInt16 version, the trait. Versions 0 and 1 hold no trait; a
  // version above 4 is kept as a proxy (eMakeMeProxy).
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  // DXF files the base object's fields only: an object read from DXF keeps its trait.
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

  CTpDataTrait trait;
};
