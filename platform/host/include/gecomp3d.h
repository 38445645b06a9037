#pragma once
// A chain of curves run one after the other. The composite keeps its own copies of the curves. Its
// parameter runs from 0 through the parameter ranges of the curves in turn: curve i covers
// [S(i), S(i) + its interval's length]; a parameter on the boundary of two curves belongs to the first.
#include <memory>
#include <vector>

#include "gecurv3d.h"

class AcGeCompositeCurve3d : public AcGeCurve3d {
public:
  AcGeCompositeCurve3d() = default;
  // Copies the curves (AcGeCurve3d pointers); null entries are passed over.
  explicit AcGeCompositeCurve3d(const AcGeVoidPointerArray& curveList) { setCurveList(curveList); }
  AcGeCompositeCurve3d(const AcGeCompositeCurve3d& other);
  AcGeCompositeCurve3d& operator=(const AcGeCompositeCurve3d& other);
  ~AcGeCompositeCurve3d() override = default;

  // The composite's own curves, in order (AcGeCurve3d pointers). They stay owned by the composite and
  // live until it changes or is destroyed.
  void getCurveList(AcGeVoidPointerArray& curveList) const;
  AcGeCompositeCurve3d& setCurveList(const AcGeVoidPointerArray& curveList);

  // The curve index holding a composite parameter, and the parameter on that curve.
  double globalToLocalParam(double param, int& segNum) const;
  double localToGlobalParam(double param, int segNum) const;

  AcGe::EntityId type() const override { return AcGe::kCompositeCrv3d; }
  AcGeEntity3d* copy() const override { return new AcGeCompositeCurve3d(*this); }
  void getInterval(AcGeInterval& range) const override;
  AcGePoint3d evalPoint(double param) const override;
  AcGeVector3d evalDerivative(double param) const override;
  // The composite parameter of the nearest point; the first curve wins a tie.
  double paramOf(const AcGePoint3d& pnt, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGePoint3d closestPointTo(const AcGePoint3d& pnt, const AcGeTol& tol = AcGeContext::gTol) const override;
  using AcGeCurve3d::length;
  double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const override;
  double paramAtLength(double datumParam, double length, bool posParamDir = true,
                       double tol = AcGeContext::gTol.equalPoint()) const override;
  AcGeCurve3d& reverseParam() override;
  AcGeEntity3d& transformBy(const AcGeMatrix3d& xfm) override;

protected:
  void appendSamples(double fromParam, double toParam, double approxEps, AcGePoint3dArray& points,
                     AcGeDoubleArray& params) const override;

private:
  // Where curve i starts in the composite's parameter.
  double startOf(int i) const;
  double lengthFromStart(double param) const;

  std::vector<std::unique_ptr<AcGeCurve3d>> mCurves;
};
