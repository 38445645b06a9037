#pragma once
// RvDbDock: a trestle support carrying an overhead pipe run at a network vertex (kind 17), a sliding or
// a fixed support by its support type: a pier with a cap beam, drawn in plan as a rectangle turned by
// its axis and in 3D as two stacked blocks. A connector, so networks can join at it.
#include "RvDbConnector.h"
#include "gevec2d.h"

class RvDbDock : public RvDbConnector {
public:
  static constexpr Adesk::Int16 kDockVersion = 3;
  static constexpr int kSupportSliding = 1;

  // Height 1, sizes 2 x 2, axis (1, 0), sliding.
  explicit RvDbDock(RvDbNet* owner);

  // The connector's copy, then from another dock its height, sizes and support type (not the axis).
  int copyFrom(RvDbVertex* other) override;
  // The connector's, then from another dock its axis.
  int copyDrawingParam(RvDbVertex* other) override;
  // The drawn rectangle turned by the axis at the structure line width, the inscription; nothing while
  // virtual.
  bool draw2d(AcGiWorldDraw* draw) override;
  // The pier (half the cap's width, two thirds of the height) and the cap above it, closed by solid
  // fills at their bottoms and tops, from the design ground elevation; the inscription.
  bool draw3d(AcGiWorldDraw* draw) override;
  // The connector's fields, version 3, height, size, axis, drawn size, support type. Version 2 holds
  // the support type as a Boolean, older versions none; 301 for a newer version.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  // The rotation grip at the middle of the side across the axis, the size grip at a corner, then the
  // inscription grip; none while virtual. 1.
  int getGripPoints(AcGePoint3dArray& points, AcDbIntArray* gripTypes, AcGeVector2dArray* directions,
                    AcDbIntArray* ownerKinds, AcDbIntArray* ownerIds) const override;
  // Index 0 turns the axis, index 1 sets the drawn size (the inscription moving outward by half the
  // growth), index 2 moves the inscription; 0 when the dock offers no grips.
  int moveGripPoint(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  TypeVertex typeVertex() const override { return kDock; }
  bool isKindOf(TypeVertex kind) const override { return kind == kDock || RvDbConnector::isKindOf(kind); }
  TypeVertexNumber typeVertexNumber() const override {
    return mTypeStay == kSupportSliding ? kNumberDockSliding : kNumberDockFixed;
  }
  virtual int isNeedExtGripPoint() const { return 1; }

  double getHeight() const { return mHeight; }
  // Also the network's elevation at the dock's vertex, when the network's vertex list holds the dock.
  void setHeight(double height);
  // Negative sizes change nothing.
  void getDockSize(double& width, double& length) const;
  void setDockSize(double width, double length);
  void getDockDrawSize(double& width, double& length) const;
  void setDockDrawSize(double width, double length);
  const AcGeVector2d& vectorAxis() const { return mVectorAxis; }
  void setVectorAxis(const AcGeVector2d& axis) { mVectorAxis = axis; }
  // The support type: 1 sliding, any other value fixed.
  int getTypeStay() const { return mTypeStay; }
  void setTypeStay(int type) { mTypeStay = type; }
  int versionRvDbDock() const { return mDockVersion; }

private:
  // The drawn rectangle's corners about the centre (half widths w/2 across, l/2 along, turned by the
  // axis), in drawing order.
  void corners(const AcGePoint2d& centre, double halfWidth, double halfLength, AcGePoint2d out[4]) const;

  double mHeight = 1.0;
  double mWidth = 2.0;
  double mLength = 2.0;
  double mDrawWidth = 2.0;
  double mDrawLength = 2.0;
  AcGeVector2d mVectorAxis{1.0, 0.0};
  Adesk::Int32 mTypeStay = kSupportSliding;
  Adesk::Int16 mDockVersion = kDockVersion;
};
