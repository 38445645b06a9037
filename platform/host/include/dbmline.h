#pragma once
// Multilines of DXF files (MLINE) and their styles (MLINESTYLE), kept with their groups as read and
// drawn by them: each element of the style a line through the multiline's vertices, offset along each
// vertex's miter by the element's parameter there, in the element's colour and line type; the square
// and round caps, the inner arcs and the miters the style asks for.
#include <string>
#include <vector>

#include "rvdbkeptgroups.h"

// A style: 2 its name, 70 its flags (1 filled, 2 miters shown, 16 and 256 square caps at the start and
// end, 64 and 1024 round ones, 32 and 512 inner arcs), 62 the fill's colour, then for each element 49
// its offset, 62 its colour and 6 its line type.
class AcDbMlineStyle : public RvDbKeptGroups<AcDbObject> {
public:
  ACRX_DECLARE_MEMBERS(AcDbMlineStyle);
  AcDbMlineStyle();

  struct Element {
    double offset = 0;
    Adesk::Int16 color = 256;
    std::u16string linetype;
  };
  std::vector<Element> elements() const;
  Adesk::Int16 flags() const;
  Adesk::Int16 fillColor() const;
};

// A multiline: 340 its style, 71 its flags (2 closed), 73 its elements, then for each vertex 11 its
// point, 13 its miter direction and per element 74 the number of its parameters and 41 each (the first
// the offset along the miter).
class AcDbMline : public RvDbKeptGroupsEntity {
public:
  ACRX_DECLARE_MEMBERS(AcDbMline);
  AcDbMline();

  AcDbObjectId style() const;
  int numVertices() const;
  AcGePoint3d vertexAt(int index) const;
  bool closedMline() const;

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  // 10 the start and 11 each vertex, 12 its segment's and 13 its miter's direction, 210 the normal; 40
  // the scale and 41 the parameters (lengths along the miter and the segment).
  std::vector<RvDbGroupRole> groupRoles() const override;

private:
  struct Vertex {
    AcGePoint3d point;
    AcGeVector3d miter;
    std::vector<double> offsets;  // the first parameter of each element
  };
  std::vector<Vertex> vertices() const;
};
