#pragma once
// RvDbGeologyElement: an engineering-geological element (IGE), one soil unit of a geology site. Every
// layer of every borehole names the element it belongs to; sections, columns and labels draw and
// annotate layers through it. The element carries no geometry and draws nothing: it ties together its
// site, its main and inclusion soil classes, its geological index, a soil consistency and a colour; its
// style (an element style) says from which of these its colours are taken.
#include "RvCmColor.h"
#include "RvDbStyleEntity.h"
#include "RvGoTypes.h"

class RvDbGeologyElement : public RvDbStyleEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbGeologyElement);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  // No site, classes or index; consistency 255 (not set); the colour by layer.
  RvDbGeologyElement();
  RvDbGeologyElement(const RvDbGeologyElement& other);
  ~RvDbGeologyElement() override;
  RvDbGeologyElement& operator=(const RvDbGeologyElement& other);

  CString objectTypeName() const override;

  AcDbObjectId geologySiteId() const;
  void setGeologySiteId(const AcDbObjectId& id);
  AcDbObjectId groundMain() const;
  void setGroundMain(const AcDbObjectId& id);
  AcDbObjectId groundInclude() const;
  void setGroundInclude(const AcDbObjectId& id);
  AcDbObjectId geoindex() const;
  void setGeoindex(const AcDbObjectId& id);
  // Held in 8 bits: a code above 255 keeps its low 8 bits (300 gives 44).
  RvGo::ConsistencyType consistency() const;
  void setConsistency(RvGo::ConsistencyType consistency);
  // The element's own colour; the entity's colour stays reachable through AcDbEntity.
  RvCmColor color() const;
  void setColor(const RvCmColor& color);
  using RvDbStyleEntity::setColor;

  // Enters the element in its site's element list (once); nothing when the site does not open.
  void updateReferences();

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A version above 1 gives eMakeMeProxy (301); a refused record leaves the element's own fields as they
  // were. The second copy of the style id that the record holds is read and dropped.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

protected:
  // Erasing takes the element out of its site's list (unless the site erases it) and its layers out of
  // the site's boreholes; an element without a site that opens touches no site. Unerasing enters it in
  // its site again.
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

private:
  AcDbObjectId mSiteId;
  AcDbObjectId mGroundMain;
  AcDbObjectId mGroundInclude;
  AcDbObjectId mGeoindex;
  Adesk::UInt8 mConsistency = RvGo::kConsistencyNotSet;
  RvCmColor mColor;
};
