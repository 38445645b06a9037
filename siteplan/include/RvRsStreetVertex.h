#pragma once
// RvRsStreetVertex: one vertex of a street's axis with what the street needs there to build its offset
// lines: the band widths on both sides, the drawing properties of each offset line (line weight,
// linetype, linetype scale), the corner radius and kind, and in a 3D street the index of a section of
// the street's catalogue. A record owned, copied and filed by a street (RvDbStreet, RvDbStreet3D).
//
// Offset index 0 is the axis, 1, 2, ... the band edges counted outward; width and thickness operations
// take the magnitude of a negative index. A side above 0 is the left (the direction to the next vertex
// turned by +90 degrees about Z), 0 or less the right. Both width lists always have the same length.
//
// A vertex of a 3D street (its owner's class exactly RvDbStreet3D) with a section index takes its widths,
// slopes and colours from that section of the owner's catalogue; every other vertex, and one whose index
// names no section of the catalogue, uses its own width lists, a slope of 0 and a default colour. Indices
// outside a list read as nothing there: -1.0 for a width, 0 for a thickness, the null linetype and a
// linetype scale of 1.0; setters and removers then change nothing.
#include "RvCmColor.h"
#include "RvRsObject.h"
#include "RvRsStreetSection.h"
#include "acadstrc.h"
#include "acarray.h"
#include "dbid.h"
#include "gepnt3d.h"
#include "gevec3d.h"

class AcDbDwgFiler;
class RvDbStreet3D;

class RvRsStreetVertex : public RvRsObject {
public:
  enum RvJoinType : Adesk::Int32 { kJoinSharp = 0, kJoinArc = 1 };

  // The vertex at the origin, radius 0, a sharp corner, no widths or line properties, no section.
  explicit RvRsStreetVertex(AcDbObject* owner = nullptr);
  // Every field, the owner links included; assigning a record to itself changes nothing.
  RvRsStreetVertex(const RvRsStreetVertex& other);
  RvRsStreetVertex& operator=(const RvRsStreetVertex& other);
  explicit RvRsStreetVertex(RvRsStreetVertex* other);
  RvRsStreetVertex& operator=(RvRsStreetVertex* other);
  ~RvRsStreetVertex() override;

  // A new free record (no owner) with this record's values and z = 0; the caller owns it.
  RvRsStreetVertex* clone() const;
  // Also takes the owner as the 3D street when its class is exactly RvDbStreet3D.
  void setOwnerDbObject(AcDbObject* owner) override;
  RvDbStreet3D* street3d() const { return mStreet3d; }

  // (x, y, 0).
  AcGePoint3d getVertex() const;
  void setVertex(const AcGePoint3d& point);
  double getRadius() const;
  void setRadius(double radius);
  RvJoinType getJoinType() const;
  void setJoinType(RvJoinType joinType);
  // The vertex (z = 0) moved by |distance| along dir (normalised); the vertex itself for a distance of 0 or
  // a zero direction.
  AcGePoint3d getVertexOffset(const AcGeVector3d& dir, double distance) const;

  // The number of offset indices, the axis included.
  int WidthNum() const;
  // The distance from the axis to offset |index| on the side (0 for the axis).
  double getWidth(int index, int side) const;
  // The single width at |index| of the side's own list.
  double getWidthRelative(int index, int side) const;
  void setWidthAt(int index, double left, double right);
  // Sets the LEFT width when side is exactly -1 and the RIGHT width for every other side.
  void setWidthSingleAt(int index, int side, double width);
  void appendWidth(double left, double right);
  void removeWidthAt(int index);
  void removeWidthAll();

  // The line weight of offset line |index| (no read check: drawing asks for it).
  int getThickness(int index) const;
  void setThicknessAt(int index, int value);
  void appendThickness(int value);
  void removeThicknessAt(int index);
  void removeThicknessAll();
  int ThicknessNum() const;

  AcDbObjectId getLineType(int index) const;
  void setLineTypeAt(int index, const AcDbObjectId& lineType);
  void removeLineTypeAt(int index);
  void appendLineType(const AcDbObjectId& lineType);
  void removeLineTypeAll();
  int LineTypeCount() const;

  double getScale(int index) const;
  void setScaleAt(int index, double scale);
  void removeScaleAt(int index);
  void appendScale(double scale);
  void removeScaleAll();
  int ScaleCount() const;

  // The index of the vertex's section in the 3D street's catalogue; -1 for none.
  int getSectionIndex() const;
  void setSectionIndex(int index);
  // The slope of band |index| - 1 of the side in the section (the last band for the axis or beyond); 0
  // without a section or bands.
  double getSlope(int index, int side) const;
  // The colour of band index - 1 of the side in the section, as the catalogue gives it; a default colour
  // without a section or bands.
  RvCmColor getBandColor(int index, int side) const;

  // The record: vertex, radius, corner kind, both width lists, thicknesses, section index, linetypes and
  // scales. The filer's status.
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // The older record, without linetypes and scales: each thickness read gets a null linetype and a scale
  // of 0.0. A record that does not read whole is refused and leaves the vertex as it was.
  virtual Acad::ErrorStatus dwgInFieldsVer0(AcDbDwgFiler* filer);
  // The whole record.
  virtual Acad::ErrorStatus dwgInFieldsVer1(AcDbDwgFiler* filer);

private:
  // The section of the owner's catalogue that the vertex names; null for none.
  const RvRsStreetSection::COneSection* sectionOf() const;

  AcGePoint3d mVertex;
  double mRadius = 0.0;
  RvJoinType mJoinType = kJoinSharp;
  AcArray<int> mThicknesses;
  AcArray<double> mScales;
  AcArray<double> mLeftWidths;
  AcArray<double> mRightWidths;
  AcArray<AcDbObjectId> mLineTypes;
  Adesk::Int32 mSectionIndex = -1;
  RvDbStreet3D* mStreet3d = nullptr;
};
