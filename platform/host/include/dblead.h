#pragma once
// AcDbLeader: a leader of a DXF file (LEADER), kept with its groups as read and drawn by them: its
// line through its vertices (with its hook line towards a text annotation where it has one) and its
// arrowhead at the first vertex, as large as its dimension style's arrows. The annotation is an
// entity of its own (an MText), drawn by itself.
#include <memory>
#include <string>
#include <vector>

#include "dbmain.h"

namespace rvdb {
class KeptGroups;
}

class AcDbLeader : public AcDbEntity {
public:
  ACRX_DECLARE_MEMBERS(AcDbLeader);
  AcDbLeader();
  ~AcDbLeader() override;

  int numVertices() const;
  AcGePoint3d vertexAt(int index) const;
  bool hasArrowHead() const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // The groups as read: 3 the dimension style, 71 the arrowhead, 72 a spline path, 73 the annotation's
  // kind (0 a text), 75 a hook line, 41 the text's width, 74 the hook line against the direction 211,
  // 10 each vertex.
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

private:
  std::vector<AcGePoint3d> vertices() const;
  std::unique_ptr<rvdb::KeptGroups> mGroups;
};
