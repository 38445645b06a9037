#pragma once
// RvDbCorridor: the computed result of a road corridor, one entity holding an ordered list of regions
// (strings, surfaces, plan and style set each). Callers build it through this interface: they create
// regions with the entity as owner object, fill them and append them. Registered in its project's
// "Corridor_Root" under its number while it is not erased.
#include <memory>
#include <vector>

#include "RvDbStyleEntity.h"
#include "RvRsCorridorRegion.h"

class AcGePlane;

class RvDbCorridor : public RvDbStyleEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbCorridor);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  RvDbCorridor();
  RvDbCorridor(const RvDbCorridor& other);
  // A deep copy of the regions, owned by this entity.
  RvDbCorridor& operator=(const RvDbCorridor& other);
  ~RvDbCorridor() override;

  Adesk::Int32 count() const;
  // Takes the region, makes this entity its owner object; its index.
  Adesk::Int32 append(RvRsCorridorRegion* region);
  // The index must lie within the list.
  RvRsCorridorRegion* at(Adesk::Int32 index) const;
  // The first region of the number in list order; null when none.
  RvRsCorridorRegion* atNumber(Adesk::Int32 number) const;
  // Deletes the region; an index outside the list changes nothing.
  void removeAt(Adesk::Int32 index);
  void removeAll();
  bool showTooltip() const;
  void setShowTooltip(bool show);

  // A corridor is not planar.
  Adesk::Boolean isPlanar() const { return Adesk::kFalse; }
  Acad::ErrorStatus getPlane(AcGePlane& plane, AcDb::Planarity& type) const;

  AcRxObject* clone() const override;
  // eOk after copying another corridor; eNotThatKindOfClass (nothing copied) otherwise.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A newer version gives eMakeMeProxy; a damaged record (a region's included) is refused with the
  // status of the first failed part and leaves the regions as they were.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
  // Takes the corridor out of its project's "Corridor_Root" when erasing, puts it back when unerasing.
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

private:
  bool mShowTooltip = false;
  std::vector<std::unique_ptr<RvRsCorridorRegion>> mRegions;
};
