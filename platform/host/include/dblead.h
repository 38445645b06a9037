#pragma once
// AcDbLeader: a leader of a DXF file (LEADER), kept with its groups as read and drawn by them: its
// line through its vertices (with its hook line towards a text annotation where it has one) and its
// arrowhead at the first vertex, as large as its dimension style's arrows (a spline path drawn as the
// spline through the vertices). The annotation is an entity of its own (an MText), drawn by itself.
#include <string>
#include <vector>

#include "rvdbkeptgroups.h"

class AcDbLeader : public RvDbKeptGroupsEntity {
public:
  ACRX_DECLARE_MEMBERS(AcDbLeader);
  AcDbLeader();

  int numVertices() const;
  AcGePoint3d vertexAt(int index) const;
  bool hasArrowHead() const;

protected:
  // The groups as read: 3 the dimension style, 71 the arrowhead, 72 a spline path, 73 the annotation's
  // kind (0 a text), 75 a hook line, 41 the text's width, 74 the hook line against the direction 211,
  // 10 each vertex; 210 the normal, 212 and 213 the offsets of the annotation, 40 the text's height.
  std::vector<RvDbGroupRole> groupRoles() const override;
  // A file that leaves the direction 211 to its default (the X axis) gets it written once it is turned.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

private:
  std::vector<AcGePoint3d> vertices() const;
};
