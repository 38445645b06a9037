#pragma once
// RvDbEntities: an entity made of a list of other entities that it owns (marker circles, drawn
// parts). It draws them in order and files each as its class name and its fields. A list holding an
// entity whose class is not loaded cannot be read (eMakeMeProxy), so that it is kept whole as a proxy.
#include <memory>
#include <vector>

#include "RvDbEntity.h"

class RvDbEntities : public RvDbEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbEntities);
  RvDbEntities();
  ~RvDbEntities() override;

  // Deletes every held entity.
  void clear();
  // Takes over an entity that belongs to no database; eAlreadyInDb for one that does.
  Acad::ErrorStatus append(AcDbEntity* entity);
  int length() const;
  // The held entity at index (still owned by the list), or null.
  const AcDbEntity* at(int index) const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // After the host entity's groups: 100 RvDbEntities, 70 version, 90 entity count, then per entity 1 its
  // class name, 92 the byte count of its fields as the drawing file holds them, and those bytes in
  // 310 chunks (the host's entities write no DXF groups of their own here, so the list keeps every
  // field this way). The reader changes nothing unless every entity reads whole; an entity of a class
  // not loaded gives eMakeMeProxy.
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;

private:
  std::vector<std::unique_ptr<AcDbEntity>> mEntities;
};
