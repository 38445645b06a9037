#pragma once
// A 3x3 matrix of 2D affine transformations, acting on column vectors: p' = M * p.
#include "gepnt2d.h"

class AcGeMatrix2d {
public:
  AcGeMatrix2d();

  static const AcGeMatrix2d kIdentity;

  AcGeMatrix2d& setToIdentity();
  AcGeMatrix2d operator*(const AcGeMatrix2d& mat) const;
  AcGeMatrix2d& operator*=(const AcGeMatrix2d& mat);
  AcGeMatrix2d& preMultBy(const AcGeMatrix2d& left);
  AcGeMatrix2d& postMultBy(const AcGeMatrix2d& right);
  AcGeMatrix2d& setToProduct(const AcGeMatrix2d& a, const AcGeMatrix2d& b);

  // Inverts in place; a singular matrix is left unchanged.
  AcGeMatrix2d& invert();
  AcGeMatrix2d inverse() const;
  bool isSingular(const AcGeTol& tol = AcGeContext::gTol) const;
  AcGeMatrix2d& transposeIt();
  AcGeMatrix2d transpose() const;
  double det() const;

  bool isEqualTo(const AcGeMatrix2d& mat, const AcGeTol& tol = AcGeContext::gTol) const;
  bool operator==(const AcGeMatrix2d& m) const { return isEqualTo(m); }
  bool operator!=(const AcGeMatrix2d& m) const { return !isEqualTo(m); }

  // The matrix mapping the world frame onto the frame (origin, e0, e1).
  AcGeMatrix2d& setCoordSystem(const AcGePoint2d& origin, const AcGeVector2d& e0, const AcGeVector2d& e1);
  void getCoordSystem(AcGePoint2d& origin, AcGeVector2d& e0, AcGeVector2d& e1) const;

  AcGeMatrix2d& setToTranslation(const AcGeVector2d& vec);
  AcGeMatrix2d& setToRotation(double angle, const AcGePoint2d& center = AcGePoint2d::kOrigin);
  AcGeMatrix2d& setToScaling(double scale, const AcGePoint2d& center = AcGePoint2d::kOrigin);
  AcGeMatrix2d& setToMirroring(const AcGePoint2d& pnt);
  AcGeMatrix2d& setToMirroring(const AcGeLine2d& line);
  // The matrix mapping the frame (fromOrigin, fromE0, fromE1) onto (toOrigin, toE0, toE1).
  AcGeMatrix2d& setToAlignCoordSys(const AcGePoint2d& fromOrigin, const AcGeVector2d& fromE0,
                                   const AcGeVector2d& fromE1, const AcGePoint2d& toOrigin, const AcGeVector2d& toE0,
                                   const AcGeVector2d& toE1);

  AcGeVector2d translation() const { return {entry[0][2], entry[1][2]}; }
  double scale() const;

  static AcGeMatrix2d translation(const AcGeVector2d& vec);
  static AcGeMatrix2d rotation(double angle, const AcGePoint2d& center = AcGePoint2d::kOrigin);
  static AcGeMatrix2d scaling(double scale, const AcGePoint2d& center = AcGePoint2d::kOrigin);
  static AcGeMatrix2d mirroring(const AcGePoint2d& pnt);
  static AcGeMatrix2d mirroring(const AcGeLine2d& line);
  static AcGeMatrix2d alignCoordSys(const AcGePoint2d& fromOrigin, const AcGeVector2d& fromE0,
                                    const AcGeVector2d& fromE1, const AcGePoint2d& toOrigin, const AcGeVector2d& toE0,
                                    const AcGeVector2d& toE1);

  double operator()(unsigned int row, unsigned int col) const { return entry[row][col]; }
  double& operator()(unsigned int row, unsigned int col) { return entry[row][col]; }

  double entry[3][3];
};
