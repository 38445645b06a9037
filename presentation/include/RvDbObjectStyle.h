#pragma once
// RvDbObjectStyle: the base of the object styles. It owns four lists of display components (2D and 3D
// display styles, 2D and 3D hatch display styles), which derived styles fill in a fixed order in their
// constructors and address by index; it files them, and offers the drawing of direction arrows along a
// curve and of a diagonal cross at a point.
#include <memory>
#include <vector>

#include "RvDbStyleObject.h"
#include "RvRsDisplayStyle.h"

class AcDbLine;
class AcDbPolyline;
class AcGeBoundBlock2d;
class AcGiWorldDraw;
class AcGePoint3d;

class RvDbObjectStyle : public RvDbStyleObject {
public:
  ACRX_DECLARE_MEMBERS(RvDbObjectStyle);
  ~RvDbObjectStyle() override;

  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;

  void deleteDisplayStyles();
  void deleteDisplayHatchStyles();

  int displayStyle2dCount() const;
  int displayStyle3dCount() const;
  int displayHatchStyle2dCount() const;
  int displayHatchStyle3dCount() const;
  // The record at the index; null for an index outside the list.
  RvRsDisplayStyle* displayStyle2dAt(int index) const;
  RvRsDisplayStyle* displayStyle3dAt(int index) const;
  RvRsDisplayHatchStyle* displayHatchStyle2dAt(int index) const;
  RvRsDisplayHatchStyle* displayHatchStyle3dAt(int index) const;

  static bool isView2D(AcGiWorldDraw* worldDraw);
  // Closed triangles pointing along the curve, centred on the points that divide it into count + 1
  // equal parts; length and half width in percent of the curve length; clipped by the bound when given.
  static void worldDrawArrow(AcGiWorldDraw* worldDraw, const AcDbLine& line, const AcGeBoundBlock2d* clip, int count,
                             double lengthPercent, double widthPercent);
  static void worldDrawArrow(AcGiWorldDraw* worldDraw, const AcDbPolyline& polyline, const AcGeBoundBlock2d* clip,
                             int count, double lengthPercent, double widthPercent);
  // Two diagonals through the point; a positive size is the arm length, a negative one a share of
  // VIEWSIZE, 0 takes PDSIZE.
  static void worldDrawCross(AcGiWorldDraw* worldDraw, const AcGePoint3d& point, const AcGeBoundBlock2d* clip,
                             double size);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
  RvDbObjectStyle();
  RvDbObjectStyle(const RvDbObjectStyle& other);
  RvDbObjectStyle& operator=(const RvDbObjectStyle& other);

  // What the parts of a record read by this class and its base set: the base's fields and copies of
  // the four component lists. A kind that reads more after these parts keeps them before reading and
  // puts them back when the rest of the record is refused. The copies are owned by this style, hence
  // not a const member.
  struct FiledState {
    FiledFields object;
    std::vector<std::unique_ptr<RvRsDisplayStyle>> displayStyles2d;
    std::vector<std::unique_ptr<RvRsDisplayStyle>> displayStyles3d;
    std::vector<std::unique_ptr<RvRsDisplayHatchStyle>> displayHatchStyles2d;
    std::vector<std::unique_ptr<RvRsDisplayHatchStyle>> displayHatchStyles3d;
  };
  FiledState filedState();
  // The kept fields and lists take the place of the style's.
  void restoreFiledState(FiledState state);

  // A field of a derived style after the read check, and a field set after the write check.
  template <class T>
  T& readField(T& field) const {
    assertReadEnabled();
    return field;
  }
  template <class T, class V>
  void writeField(T& field, const V& value) {
    assertWriteEnabled();
    field = value;
  }

  // Derived styles append their components here, each owned by this style.
  std::vector<std::unique_ptr<RvRsDisplayStyle>> mDisplayStyles2d;
  std::vector<std::unique_ptr<RvRsDisplayStyle>> mDisplayStyles3d;
  std::vector<std::unique_ptr<RvRsDisplayHatchStyle>> mDisplayHatchStyles2d;
  std::vector<std::unique_ptr<RvRsDisplayHatchStyle>> mDisplayHatchStyles3d;
};
