#pragma once
// RvDbRule: the database object that keeps a conventional-sign rule in the drawing (an entry of the
// dictionary "Rule" inside "Topo" of the named-object dictionary), so that it is saved, undone and cloned
// with the drawing, together with the linetype that stands for the rule. The rule cache reads copies of
// these objects; topolines refer to them by object id.
#include "CTpDataRule.h"
#include "dbmain.h"

class RvDbRule : public AcDbObject {
public:
  ACRX_DECLARE_MEMBERS(RvDbRule);
  static const ACHAR* className() { return u"RvDbRule"; }

  // The record version this code writes.
  static Adesk::UInt32 kCurrentVersionNumber;
  // The version of the record dwgInFields is reading, while it reads (all bits set outside a read): the
  // rule lines read their colour index only from version 5 on. Each read gives back what it found when
  // it ends, so that a read inside another's leaves the outer one its version.
  static Adesk::UInt32 kFilerVersionNumber;

  RvDbRule() = default;
  // A copy of the rule, no linetype.
  explicit RvDbRule(const CTpDataRule* rule);
  ~RvDbRule() override = default;

  // Version 5: the base object's fields, UInt16 version, the owner's hard pointer when written for a wblock
  // clone (so that the owning dictionary goes along), the rule, the linetype's hard pointer. Versions 1 to
  // 3 have no linetype, versions 1 to 4 no colour index in the lines; 0 and versions above 5 are kept as a
  // proxy (eMakeMeProxy).
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  // DXF files the base object's fields only: an object read from DXF keeps its rule and linetype.
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

  CTpDataRule rule;
  AcDbObjectId linetypeId;
};
