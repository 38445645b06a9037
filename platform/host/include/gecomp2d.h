#pragma once
// A chain of curves run one after the other. The composite keeps its own copies of the curves. Its
// parameter runs from 0 through the parameter ranges of the curves in turn: curve i covers
// [S(i), S(i) + its interval's length]; a parameter on the boundary of two curves belongs to the first.
#include <memory>
#include <vector>

#include "gecurv2d.h"

class AcGeCompositeCurve2d : public AcGeCurve2d {
public:
  AcGeCompositeCurve2d() = default;
  // Copies the curves (AcGeCurve2d pointers); null entries are passed over.
  explicit AcGeCompositeCurve2d(const AcGeVoidPointerArray& curveList) { setCurveList(curveList); }
  AcGeCompositeCurve2d(const AcGeCompositeCurve2d& other);
  AcGeCompositeCurve2d& operator=(const AcGeCompositeCurve2d& other);
  ~AcGeCompositeCurve2d() override = default;

  // The composite's own curves, in order (AcGeCurve2d pointers). They stay owned by the composite and
  // live until it changes or is destroyed.
  void getCurveList(AcGeVoidPointerArray& curveList) const;
  AcGeCompositeCurve2d& setCurveList(const AcGeVoidPointerArray& curveList);

  // The curve index holding a composite parameter, and the parameter on that curve.
  double globalToLocalParam(double param, int& segNum) const;
  double localToGlobalParam(double param, int segNum) const;

  AcGe::EntityId type() const override { return AcGe::kCompositeCrv2d; }
  AcGeEntity2d* copy() const override { return new AcGeCompositeCurve2d(*this); }
  void getInterval(AcGeInterval& range) const override;
  AcGePoint2d evalPoint(double param) const override;
  AcGeVector2d evalDerivative(double param) const override;
  // The composite parameter of the nearest point; the first curve wins a tie.
  double paramOf(const AcGePoint2d& pnt, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGePoint2d closestPointTo(const AcGePoint2d& pnt, const AcGeTol& tol = AcGeContext::gTol) const override;
  using AcGeCurve2d::length;
  double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const override;
  double paramAtLength(double datumParam, double length, bool posParamDir = true,
                       double tol = AcGeContext::gTol.equalPoint()) const override;
  AcGeCurve2d& reverseParam() override;
  AcGeEntity2d& transformBy(const AcGeMatrix2d& xfm) override;

protected:
  void appendSamples(double fromParam, double toParam, double approxEps, AcGePoint2dArray& points,
                     AcGeDoubleArray& params) const override;

private:
  // Where curve i starts in the composite's parameter.
  double startOf(int i) const;
  double lengthFromStart(double param) const;

  std::vector<std::unique_ptr<AcGeCurve2d>> mCurves;
};
