#pragma once
// What the host classes that keep an object of an outside DXF file by its groups share (the stand-in's
// own bases, not run-time classes): the groups after the host base as read, drawn and answered from
// by each class, written back to DXF unchanged and filed in drawing files behind a version. An entity
// of them is moved, turned, scaled and mirrored as any entity: the groups that are its geometry are
// transformed (points, directions, lengths, angles, each as its class names it) and the others kept;
// its points are its grips and its end snaps.
#include <functional>
#include <memory>
#include <vector>

#include "dbmain.h"

struct resbuf;

namespace rvdb {
class KeptGroups;
}

// What a kept group is to a transformation.
enum class RvDbGroupRole {
  kKept,       // not geometry (or geometry of no place: a size in the object's own units)
  kPoint,      // a point of the world
  kVector,     // a vector of the world, transformed with its length
  kDirection,  // a unit direction (a normal, an axis): transformed and made a unit again
  kLength,     // a length of the world: by the transformation's scale
  kAngle,      // an angle from the X axis in the XY plane, in radians
  kScale,      // the scales of a block along its axes: each by the transformation's scale
  kMatrix      // one of the 16 values (row by row) of a transformation from block to world
};

template <class Base>
class RvDbKeptGroups : public Base {
public:
  ~RvDbKeptGroups() override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // Every group after the host base's to the end of the object, kept as read and written back so (an
  // object with none writes the class's subclass marker).
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  // `marker`: the class's subclass marker, under which its groups are.
  explicit RvDbKeptGroups(const ACHAR* marker);
  // Each group of the class's subclass, in order.
  void forEachGroup(const std::function<void(const resbuf&)>& take) const;
  rvdb::KeptGroups& groups() { return *mGroups; }
  const ACHAR* marker() const { return mMarker; }

private:
  const ACHAR* mMarker;
  std::unique_ptr<rvdb::KeptGroups> mGroups;
};

extern template class RvDbKeptGroups<AcDbObject>;
extern template class RvDbKeptGroups<AcDbEntity>;

class RvDbKeptGroupsEntity : public RvDbKeptGroups<AcDbEntity> {
protected:
  using RvDbKeptGroups<AcDbEntity>::RvDbKeptGroups;
  // The point groups are the end snaps.
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  // eInvalidInput for a transformation that flattens the entity.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // The role of each group of the class's subclass, in the order of forEachGroup (groups past the end
  // are kept).
  virtual std::vector<RvDbGroupRole> groupRoles() const = 0;
  // A grip on each point group; moving one moves that point.
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
  std::vector<AcGePoint3d> keptPoints() const;
};
