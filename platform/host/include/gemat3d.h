#pragma once
// A 4x4 matrix of 3D affine transformations, acting on column vectors: p' = M * p.
#include "gepnt3d.h"

class AcGeLine3d;
class AcGePlane;
class AcGeMatrix2d;

class AcGeMatrix3d {
public:
  AcGeMatrix3d();

  static const AcGeMatrix3d kIdentity;

  AcGeMatrix3d& setToIdentity();
  AcGeMatrix3d operator*(const AcGeMatrix3d& mat) const;
  AcGeMatrix3d& operator*=(const AcGeMatrix3d& mat);
  AcGeMatrix3d& preMultBy(const AcGeMatrix3d& left);
  AcGeMatrix3d& postMultBy(const AcGeMatrix3d& right);
  AcGeMatrix3d& setToProduct(const AcGeMatrix3d& a, const AcGeMatrix3d& b);

  // Inverts in place; a singular matrix is left unchanged.
  AcGeMatrix3d& invert();
  AcGeMatrix3d inverse() const;
  // Inverse with a singularity test; false (and the matrix unchanged) when |det| is within equalVector.
  bool inverse(AcGeMatrix3d& inv, double tol) const;
  bool isSingular(const AcGeTol& tol = AcGeContext::gTol) const;
  AcGeMatrix3d& transposeIt();
  AcGeMatrix3d transpose() const;
  double det() const;

  bool isEqualTo(const AcGeMatrix3d& mat, const AcGeTol& tol = AcGeContext::gTol) const;
  bool operator==(const AcGeMatrix3d& m) const { return isEqualTo(m); }
  bool operator!=(const AcGeMatrix3d& m) const { return !isEqualTo(m); }
  // Whether the upper 3x3 part has orthogonal columns of equal length.
  bool isUniScaledOrtho(const AcGeTol& tol = AcGeContext::gTol) const;
  bool isScaledOrtho(const AcGeTol& tol = AcGeContext::gTol) const;

  // The matrix mapping the world frame onto the frame (origin, x, y, z): its columns are the axes.
  AcGeMatrix3d& setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis, const AcGeVector3d& yAxis,
                               const AcGeVector3d& zAxis);
  void getCoordSystem(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis, AcGeVector3d& zAxis) const;
  AcGePoint3d getCsOrigin() const { return {entry[0][3], entry[1][3], entry[2][3]}; }
  AcGeVector3d getCsXAxis() const { return {entry[0][0], entry[1][0], entry[2][0]}; }
  AcGeVector3d getCsYAxis() const { return {entry[0][1], entry[1][1], entry[2][1]}; }
  AcGeVector3d getCsZAxis() const { return {entry[0][2], entry[1][2], entry[2][2]}; }

  AcGeMatrix3d& setToTranslation(const AcGeVector3d& vec);
  // Rotation by `angle` about the axis through `center`, counter-clockwise looking against the axis.
  AcGeMatrix3d& setToRotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& center = AcGePoint3d::kOrigin);
  AcGeMatrix3d& setToScaling(double scale, const AcGePoint3d& center = AcGePoint3d::kOrigin);
  AcGeMatrix3d& setToMirroring(const AcGePlane& plane);
  AcGeMatrix3d& setToMirroring(const AcGePoint3d& pnt);
  AcGeMatrix3d& setToMirroring(const AcGeLine3d& line);
  // Parallel projection onto the plane along `projectDir`.
  AcGeMatrix3d& setToProjection(const AcGePlane& projectionPlane, const AcGeVector3d& projectDir);
  // The matrix mapping the frame (fromOrigin, fromX, fromY, fromZ) onto (toOrigin, toX, toY, toZ).
  AcGeMatrix3d& setToAlignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromXAxis,
                                   const AcGeVector3d& fromYAxis, const AcGeVector3d& fromZAxis,
                                   const AcGePoint3d& toOrigin, const AcGeVector3d& toXAxis,
                                   const AcGeVector3d& toYAxis, const AcGeVector3d& toZAxis);
  // Plane to world for the plane through the origin with this normal; its axes follow the arbitrary axis rule.
  AcGeMatrix3d& setToPlaneToWorld(const AcGeVector3d& normal);
  AcGeMatrix3d& setToPlaneToWorld(const AcGePlane& plane);
  AcGeMatrix3d& setToWorldToPlane(const AcGeVector3d& normal);
  AcGeMatrix3d& setToWorldToPlane(const AcGePlane& plane);
  // The 2D matrix acting in the XY plane of this one (rows and columns 0, 1 and the translation).
  AcGeMatrix3d& setToMatrix2d(const AcGeMatrix2d& mat);

  AcGeVector3d translation() const { return {entry[0][3], entry[1][3], entry[2][3]}; }
  // The largest stretch of the upper 3x3 part along the axes.
  double scale() const;

  static AcGeMatrix3d translation(const AcGeVector3d& vec);
  static AcGeMatrix3d rotation(double angle, const AcGeVector3d& axis,
                               const AcGePoint3d& center = AcGePoint3d::kOrigin);
  static AcGeMatrix3d scaling(double scale, const AcGePoint3d& center = AcGePoint3d::kOrigin);
  static AcGeMatrix3d mirroring(const AcGePlane& plane);
  static AcGeMatrix3d mirroring(const AcGePoint3d& pnt);
  static AcGeMatrix3d mirroring(const AcGeLine3d& line);
  static AcGeMatrix3d projection(const AcGePlane& projectionPlane, const AcGeVector3d& projectDir);
  static AcGeMatrix3d alignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromXAxis,
                                    const AcGeVector3d& fromYAxis, const AcGeVector3d& fromZAxis,
                                    const AcGePoint3d& toOrigin, const AcGeVector3d& toXAxis,
                                    const AcGeVector3d& toYAxis, const AcGeVector3d& toZAxis);
  static AcGeMatrix3d planeToWorld(const AcGeVector3d& normal);
  static AcGeMatrix3d planeToWorld(const AcGePlane& plane);
  static AcGeMatrix3d worldToPlane(const AcGeVector3d& normal);
  static AcGeMatrix3d worldToPlane(const AcGePlane& plane);

  double operator()(unsigned int row, unsigned int col) const { return entry[row][col]; }
  double& operator()(unsigned int row, unsigned int col) { return entry[row][col]; }

  double entry[4][4];
};
