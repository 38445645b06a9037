// The projected form of the horizontal-geometry band: a schematic of the plan elements on the band's
// middle line, curves as bumps or half ellipses on the side they turn to.
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "RvDbProfileView.h"
#include "RvDbProfileViewBandStyleHG.h"
#include "RvRsDisplayStyle.h"
#include "RvStValueAngle.h"
#include "RvStValueDistance.h"
#include "RvStValueStation.h"
#include "acgi.h"
#include "dbelipse.h"
#include "dbmtext.h"
#include "rvstDraw.h"
#include "gegbl.h"
#include "plan/RvRsPlanEntityCurve.h"

namespace {
constexpr double kHGProjPi = 3.14159265358979323846;

bool hgProjNonTangent(const RvRsAlignmentPlan& plan, int index) {
  const RvRsPlanEntity* e = plan.at(index);
  return e != nullptr && e->type() != RvSt::kPlanEntityTangent;
}

bool hgProjIsSpiral(const RvRsAlignmentPlan& plan, int index) {
  const RvRsPlanEntity* e = plan.at(index);
  return e != nullptr && e->type() == RvSt::kPlanEntitySpiral;
}

// The length a curve's symbol takes from the spiral beside it (direction -1 before, +1 after): all of
// it between two non-tangents that are both spirals, half of it when the far one is a curve, none
// beside a tangent.
double hgProjBorrowed(const RvRsAlignmentPlan& plan, int curve, int direction) {
  const int spiral = curve + direction;
  const int far = curve + 2 * direction;
  if (!hgProjIsSpiral(plan, spiral) || !hgProjNonTangent(plan, far)) return 0.0;
  const double length = plan.at(spiral)->length(0);
  return hgProjIsSpiral(plan, far) ? length : length / 2.0;
}

void hgProjLine(AcGiWorldDraw* worldDraw, double x0, double y0, double x1, double y1) {
  const AcGePoint3d points[2] = {AcGePoint3d(x0, y0, 0.0), AcGePoint3d(x1, y1, 0.0)};
  worldDraw->geometry().polyline(2, points, nullptr, -1);
}

// A value's format from a style setting: a whole field text, or its code list alone.
void hgProjFormat(RvStValue& value, const CString& format) {
  if (value.setFormatString(format)) return;
  value.setFormatString(CString(u"<[(") + format + u")]>");
}

// One text of the projected form: its base height, and the measures at its current contents.
struct HGProjText {
  AcDbMText text;
  double base = 1.0;
  void setup(const AcDbObjectId& style, double height, double rotation) {
    text.setDatabaseDefaults();
    text.setTextStyle(style);
    base = height;
    text.setTextHeight(height);
    text.setRotation(rotation);
  }
  void set(const CString& contents) { text.setContents(contents.GetString()); }
  void height(double h) { text.setTextHeight(h); }
  void restore() { text.setTextHeight(base); }
  double w() const { return text.actualWidth(); }
  double ha() const { return text.actualHeight(); }
  void drawAt(AcGiWorldDraw* worldDraw, double x, double y) {
    text.setLocation(AcGePoint3d(x, y, 0.0));
    rvstDrawMText(worldDraw, &text);
  }
};

// The second pass of the projected form: station, tangent, curve and spiral texts fitted by their real
// extents.
class HGProjTextPass {
public:
  HGProjTextPass(RvDbProfileViewBandStyleHG& style, AcGiWorldDraw* worldDraw, RvDbProfileView* view,
                 const RvRsAlignmentPlan& plan, double bottom)
      : mStyle(style), mWd(worldDraw), mView(view), mPlan(plan) {
    mH = style.height();
    mM = bottom + mH * 0.5;
    mU = view->scaleHorizontal();
    mDir = view->isGraphReversed() ? -1.0 : 1.0;
    mHmin = style.projMinTextHeight();
    mD = mH * 3 * 0.125;
    mHst = style.projStationTextHeight();
    hgProjFormat(mTangentValue, style.projTangentFormat());
    hgProjFormat(mStationValue, style.projStationFormat());
    hgProjFormat(mSpiralValue, style.projSpiralFormat());
    hgProjFormat(mCurveLenValue, style.projCurveLenFormat());
    hgProjFormat(mAngleValue, style.projCurveAngFormat());
    const double hs = style.projSpiralTextHeight();
    mHsp = 1.1 * hs > mH * 0.125 ? mH * 0.125 / 1.1 : hs;
    const AcDbObjectId textStyle = style.textStyle();
    mTangent.setup(textStyle, style.projTangentTextHeight(), 0.0);
    mStation.setup(textStyle, mHst, kHGProjPi / 2);
    mSpiral.setup(textStyle, mHsp, 0.0);
    mCurve.setup(textStyle, style.projCurveTextHeight(), 0.0);
    double running = plan.startStation();
    for (int i = 0; i < plan.count(); ++i) mEnds.push_back(running += plan.at(i)->length(0));
  }
  double spiralHeight() const { return mHsp; }

  // Element n between the clipped stations s and e.
  void element(int n, double s, double e) {
    const RvRsPlanEntity* element = mPlan.at(n);
    if (element->type() == RvSt::kPlanEntityTangent) tangent(n, s, e);
    if (element->type() == RvSt::kPlanEntityCurve) curve(n, s, e);
    if (element->type() == RvSt::kPlanEntitySpiral) spiral(n);
  }

private:
  double x(double station) const { return mView->transToAcad(station, 0.0, false).x; }
  double viewEnd() const { return mView->endStation(); }
  double start(int n) const { return n == 0 ? mPlan.startStation() : mEnds[size_t(n - 1)]; }
  bool visible(RvRsDisplayStyle* display) const { return display != nullptr && display->visibleForDraw(mView); }
  void traits(RvRsDisplayStyle* display) { display->setSubEntityTraits(mWd->subEntityTraits(), mView); }
  int typeAt(int n) const {
    const RvRsPlanEntity* e = mPlan.at(n);
    return e != nullptr ? int(e->type()) : -1;
  }
  // A station text standing on the tick at x, as the curve and junction stations draw it.
  bool tickStation(double xs, double lim, double room, bool leading, double station) {
    const double tick = mH * 7 * 0.0625;
    mStation.set((leading ? CString(u" ") : CString()) + mStationValue.valueString(station));
    bool fits = mStation.w() < lim && mStation.ha() < room;
    if (!fits) {
      const double candidate = std::min(lim * mHst / mStation.w(), room);
      if (candidate < mHmin) return false;
      mStation.height(candidate);
    }
    mStation.drawAt(mWd, xs - mDir * 1.2 * mStation.ha(), mM + tick - mStation.w());
    hgProjLine(mWd, xs, mM, xs, mM + tick);
    mStation.restore();
    return true;
  }

  void tangent(int n, double s, double e) {
    const double lt = mPlan.at(n)->length(0);
    RvRsDisplayStyle* borders = mStyle.displayProjBordersLabel();
    RvRsDisplayStyle* spirals = mStyle.displayProjSpiralLabel();
    if (visible(spirals) || visible(borders)) spiralGroup(n, e, lt, borders, spirals);
    if (RvRsDisplayStyle* label = mStyle.displayProjTangentLabel(); visible(label)) {
      traits(label);
      tangentLength(s, e, lt);
    }
    if (visible(borders) && typeAt(n + 1) == RvSt::kPlanEntityTangent) {
      traits(borders);
      tickStation(x(e), mH * 0.625 * 0.5, (e - s) * mU - mHst * 0.1, true, mEnds[size_t(n)]);
    }
  }

  void spiralGroup(int n, double e, double lt, RvRsDisplayStyle* borders, RvRsDisplayStyle* spirals) {
    double l1 = 0.0, l2 = 0.0, g = e;
    int exit = -1;
    if (typeAt(n + 1) == RvSt::kPlanEntitySpiral) {
      l1 = mPlan.at(n + 1)->length(0);
      for (int k = n + 2; k < mPlan.count(); ++k) {
        if (typeAt(k) != RvSt::kPlanEntityTangent) continue;
        g = mEnds[size_t(k - 1)];
        if (typeAt(k - 1) == RvSt::kPlanEntitySpiral) {
          l2 = mPlan.at(k - 1)->length(0);
          exit = k - 1;
        }
        break;
      }
    }
    if (!(e > 0 && g > e)) return;
    traits(borders);
    hgProjLine(mWd, x(e), mM, x(e), mM - mD);
    if (g > viewEnd()) {
      hgProjLine(mWd, x(e), mM - mD, x(viewEnd()), mM - mD);
    } else {
      hgProjLine(mWd, x(e), mM - mD, x(g), mM - mD);
      hgProjLine(mWd, x(g), mM, x(g), mM - mD);
    }
    if (l1 > 0) sideStation(x(e), lt * mU, e);
    if (l1 > 0 && viewEnd() >= e + l1 && visible(spirals)) {
      traits(spirals);
      spiralText({CString(u" L1- "), CString(u" L1- ")}, CString(u" L1"), l1, (g - e) * mU * 0.5,
                 [&](double) { return x(e); });
    }
    double q = 0.0;
    if (l2 > 0 && viewEnd() >= g - l2 && exit >= 0) {
      traits(borders);
      const double sx = g > viewEnd() ? viewEnd() : g;
      mStation.set(CString(u" ") + mStationValue.valueString(mEnds[size_t(exit)]));
      if (mStation.w() < mD && mStation.ha() < (g - e) * mU / 1.1) {
        mStation.drawAt(mWd, x(sx) - 1.1 * mStation.ha(), mM - mD);
        q = 1.1 * mStation.ha();
      } else {
        const double candidate = std::min(mHst * mD / mStation.w() / 1.1, (sx - e) * mU / 1.1);
        if (candidate >= mHmin) {
          mStation.height(candidate);
          mStation.drawAt(mWd, x(sx) - 1.1 * mStation.ha(), mM - mD);
          q = 1.1 * mStation.ha();
          mStation.restore();
        }
      }
    }
    if (l2 > 0 && viewEnd() >= g && visible(spirals)) {
      traits(spirals);
      spiralText({CString(u"  L2- "), CString(u" L2- ")}, CString(u"  L2"), l2, (g - e) * mU * 0.5 - q,
                 [&](double w) { return x(g) - w - q; });
    }
  }

  // A station text beside the group's entry: below the middle line at the bracket's depth.
  void sideStation(double xs, double room, double station) {
    RvRsDisplayStyle* borders = mStyle.displayProjBordersLabel();
    if (!visible(borders)) return;
    traits(borders);
    mStation.set(CString(u" ") + mStationValue.valueString(station));
    if (mStation.w() < mD && mStation.ha() < room / 1.1) {
      mStation.drawAt(mWd, xs - 1.1 * mStation.ha(), mM - mD);
      return;
    }
    const double candidate = std::min(mHst * mD / mStation.w() / 1.1, mHst * room / mStation.ha() / 1.1);
    if (candidate < mHmin) return;
    mStation.height(candidate);
    mStation.drawAt(mWd, xs - 1.1 * mStation.ha(), mM - mD);
    mStation.restore();
  }

  // A spiral length text over the bracket: measured with the first prefix, drawn with the second; the
  // fallback contents on the second attempt.
  void spiralText(const std::pair<CString, CString>& prefixes, const CString& fallback, double length, double room,
                  const std::function<double(double)>& xAt) {
    const CString value = mSpiralValue.valueString(length);
    mSpiral.set(prefixes.first + value);
    for (int attempt = 0; attempt < 2; ++attempt) {
      const double w = mSpiral.w();
      if (room > w) {
        if (attempt == 0) mSpiral.set(prefixes.second + value);
        mSpiral.drawAt(mWd, xAt(w), mM - mD + 1.1 * mSpiral.ha());
        return;
      }
      const double candidate = mHsp * room / w;
      if (candidate >= mHmin) {
        mSpiral.height(candidate);
        if (attempt == 0) mSpiral.set(prefixes.second + value);
        mSpiral.drawAt(mWd, xAt(w), mM - mD + 1.1 * mSpiral.ha());
        mSpiral.restore();
        return;
      }
      mSpiral.set(fallback);
    }
  }

  void tangentLength(double s, double e, double lt) {
    const CString value = mTangentValue.valueString(lt);
    const double l = (e - s) * mU;
    const double mid = x((s + e) / 2.0);
    mTangent.set(CString(u"  ") + value);
    if (l > mTangent.w()) {
      mTangent.set(value);
      mTangent.drawAt(mWd, mid - mTangent.w() * 0.5, mM + 1.3 * mTangent.ha());
      return;
    }
    const double ht = mTangent.base;
    const double candidate = mU * ht * (e - s) / mTangent.w();
    if (candidate >= mHmin) {
      mTangent.height(candidate);
      mTangent.set(value);
      mTangent.drawAt(mWd, mid - mTangent.w() * 0.5, mM + 1.3 * mTangent.ha());
      mTangent.restore();
      return;
    }
    double h = std::min(ht, ht * mU * (e - s) / mTangent.ha() / 1.1);
    mTangent.set(CString(u" ") + value);
    mTangent.height(h);
    h = std::min(h, (mH - 0.3 * ht) * ht / mTangent.w());
    if (h >= mHmin) {
      mTangent.height(h);
      mTangent.text.setRotation(kHGProjPi / 2);
      mTangent.set(value);
      mTangent.drawAt(mWd, mid - mTangent.ha() * 0.5, mM + 0.3 * mTangent.ha());
      mTangent.text.setRotation(0.0);
    }
    mTangent.restore();
  }

  void curve(int n, double s, double e) {
    const RvRsPlanEntityCurve* c = mPlan.at(n)->asCurve();
    const CString a = CString(u"У- ") + mAngleValue.valueString(c->angle());
    const CString r = CString(u"Р- ") + mCurveLenValue.valueString(std::fabs(c->radius()));
    const CString k = CString(u"К- ") + mCurveLenValue.valueString(std::fabs(c->length(0)));
    const CString t = CString(u"Т- ") + mCurveLenValue.valueString(std::fabs(c->tangent()));
    const double ts = s - hgProjBorrowed(mPlan, n, -1);
    const double os = e + hgProjBorrowed(mPlan, n, 1);
    const double span = os - ts;
    if (RvRsDisplayStyle* label = mStyle.displayProjCurveLabel(); visible(label)) {
      traits(label);
      curveSummary(a, r, k, t, ts, os, span, c->isClockWise() != 0);
    }
    RvRsDisplayStyle* borders = mStyle.displayProjBordersLabel();
    if (!visible(borders)) return;
    traits(borders);
    tickStation(x(ts), mH * 0.25, 1e300, false, ts);
    const bool nextLabels = typeAt(n + 1) == RvSt::kPlanEntityCurve ||
                            (typeAt(n + 1) == RvSt::kPlanEntitySpiral && typeAt(n + 2) == RvSt::kPlanEntityCurve);
    if (!nextLabels) tickStation(x(e), mH * 0.625 * 0.5, (e - ts) * mU - mHst * 0.1, true, e);
  }

  void curveSummary(const CString& a, const CString& r, const CString& k, const CString& t, double ts, double os,
                    double span, bool right) {
    const double hc = mCurve.base;
    const double mid = x((ts + os) / 2.0);
    mCurve.set(CString(u"  ") + a + u" " + r + u" " + k + u" " + t);
    const double w = mCurve.w();
    const CString oneLine = CString(u" ") + a + u" " + r + u" " + k + u" " + t;
    if (span * mU > w) {
      const double ha = mCurve.ha();
      mCurve.set(oneLine);
      mCurve.drawAt(mWd, mid - w * 0.5, mM + ha * 0.5);
      return;
    }
    if (mU * hc * span / w >= mHmin) {
      mCurve.height(mU * hc * span / w);
      const double ws = mCurve.w(), ha = mCurve.ha();
      mCurve.set(oneLine);
      mCurve.drawAt(mWd, mid - ws * 0.5, mM + ha * 0.5);
      mCurve.restore();
      return;
    }
    mCurve.set(CString(u"  ") + a + u"\\P  " + r + u"\\P  " + k + u"\\P " + t);
    const double candidate = std::min(mU * hc * span / mCurve.w(), hc * mH * 0.5 / mCurve.ha());
    if (candidate < mHmin) return;
    mCurve.height(candidate);
    mCurve.set(a + u"\\P" + r + u"\\P" + k + u"\\P" + t);
    const double ha = mCurve.ha();
    mCurve.drawAt(mWd, mid - mCurve.w() * 0.5, right ? mM + mH * 0.125 : mM - mH * 0.125 + ha);
    mCurve.restore();
  }

  void spiral(int n) {
    if (n == 0 || n + 1 >= mPlan.count()) return;
    if (typeAt(n - 1) == RvSt::kPlanEntityTangent || typeAt(n + 1) == RvSt::kPlanEntityTangent) return;
    RvRsDisplayStyle* spirals = mStyle.displayProjSpiralLabel();
    if (!visible(spirals)) return;
    traits(spirals);
    const double ls = mPlan.at(n)->length(0);
    const double ln = std::min(mPlan.at(n - 1)->length(0), mPlan.at(n + 1)->length(0));
    const double room = (ls + 0.5 * ln) * mU;
    const double mid = x((start(n) + mEnds[size_t(n)]) / 2.0);
    const CString value = mSpiralValue.valueString(ls);
    mSpiral.set(CString(u"  L- ") + value);
    for (int attempt = 0; attempt < 2; ++attempt) {
      const double w = mSpiral.w();
      if (room >= w) {
        if (attempt == 0) mSpiral.set(CString(u"L- ") + value);
        mSpiral.drawAt(mWd, mid, mM - mD + 1.1 * mSpiral.ha());
        return;
      }
      if (mHsp * room / w >= mHmin) {
        mSpiral.height(mHsp * room / w);
        if (attempt == 0) mSpiral.set(CString(u"L- ") + value);
        mSpiral.drawAt(mWd, mid - mDir * w * 0.5, mM - mD + 1.1 * mSpiral.ha());
        mSpiral.restore();
        return;
      }
      mSpiral.set(CString(u" L ") + value);
    }
  }

  RvDbProfileViewBandStyleHG& mStyle;
  AcGiWorldDraw* mWd;
  RvDbProfileView* mView;
  const RvRsAlignmentPlan& mPlan;
  double mH = 0, mM = 0, mU = 1, mDir = 1, mHmin = 0, mD = 0, mHst = 0, mHsp = 0;
  RvStValueDistance mTangentValue, mSpiralValue, mCurveLenValue;
  RvStValueStation mStationValue;
  RvStValueAngle mAngleValue;
  HGProjText mTangent, mStation, mSpiral, mCurve;
  std::vector<double> mEnds;
};
}  // namespace

int RvDbProfileViewBandStyleHG::drawBandProj(AcGiWorldDraw* worldDraw, double bottom, RvDbProfileView* view,
                                             const RvRsAlignmentPlan& plan, double from, double to) {
  assertReadEnabled();
  if (plan.count() == 0) return 0;
  if (view == nullptr || !isView2D(worldDraw)) return 1;
  const double h = height();
  const double m = bottom + h * 0.5;
  const double u = view->scaleHorizontal();
  const double dir = view->isGraphReversed() ? -1.0 : 1.0;
  const double q = h * 0.25;
  auto x = [view](double station) { return view->transToAcad(station, 0.0, false).x; };
  const double viewLo = std::min(view->startStation(), view->endStation());
  const double viewHi = std::max(view->startStation(), view->endStation());
  const double bandLo = std::min(from, to), bandHi = std::max(from, to);
  const double lo = std::max(viewLo, bandLo), hi = std::min(viewHi, bandHi);
  const double tol = AcGeContext::gTol.equalPoint();
  AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
  RvRsDisplayStyle* tangents = displayProjTangent();
  RvRsDisplayStyle* curves = displayProjCurve();
  const bool showTangents = tangents != nullptr && tangents->visibleForDraw(view);
  const bool showCurves = curves != nullptr && curves->visibleForDraw(view);
  double running = plan.startStation();
  for (int i = 0; i < plan.count(); ++i) {
    const RvRsPlanEntity* element = plan.at(i);
    double s = running;
    running += element->length(0);
    double e = running;
    // An element is drawn where it meets both the view and the band range, clipped to the band range:
    // also one that begins before the range and ends after it.
    if (e < lo - tol || s > hi + tol) continue;
    const bool last = e >= bandHi;
    s = std::max(s, bandLo);
    e = std::min(e, bandHi);
    switch (element->type()) {
      case RvSt::kPlanEntityTangent:
      case RvSt::kPlanEntitySpiral: {
        const bool absorbed = element->type() == RvSt::kPlanEntitySpiral && hgProjNonTangent(plan, i - 1) &&
                              hgProjNonTangent(plan, i + 1);
        if (!showTangents || absorbed) break;
        tangents->setSubEntityTraits(traits, view);
        hgProjLine(worldDraw, x(s), m, x(e), m);
        break;
      }
      case RvSt::kPlanEntityCurve: {
        if (!showCurves) break;
        const double sign = element->asCurve()->isClockWise() ? 1.0 : -1.0;
        const double cs = s - hgProjBorrowed(plan, i, -1);
        const double ce = e + hgProjBorrowed(plan, i, 1);
        const double drawn = (ce - cs) * u;
        // A curve of no drawn length has no symbol.
        if (drawn <= 0.0) break;
        curves->setSubEntityTraits(traits, view);
        if (drawn >= h * 0.5) {
          const bool reversed = dir < 0.0;
          const AcGeVector3d up = AcGeVector3d::kYAxis, right = AcGeVector3d::kXAxis;
          const AcGeVector3d first = sign > 0 ? (reversed ? right : up) : (reversed ? -up : -right);
          const AcGeVector3d second = sign > 0 ? (reversed ? up : right) : (reversed ? -right : -up);
          worldDraw->geometry().circularArc(AcGePoint3d(x(cs) + dir * q, m, 0.0), q, AcGeVector3d::kZAxis, first,
                                            kHGProjPi / 2, kAcGiArcSimple);
          hgProjLine(worldDraw, x(cs) + dir * q, m + sign * q, x(ce) - dir * q, m + sign * q);
          worldDraw->geometry().circularArc(AcGePoint3d(x(ce) - dir * q, m, 0.0), q, AcGeVector3d::kZAxis, second,
                                            kHGProjPi / 2, kAcGiArcSimple);
        } else {
          AcDbEllipse ellipse;
          if (ellipse.set(AcGePoint3d(x((cs + ce) / 2.0), m, 0.0), AcGeVector3d::kZAxis,
                          AcGeVector3d(0.0, sign * q, 0.0), drawn / (h * 0.5), -kHGProjPi / 2,
                          kHGProjPi / 2) == Acad::eOk)
            ellipse.worldDraw(worldDraw);
        }
        break;
      }
      default: break;
    }
    if (last) break;
  }
  // The texts, over the same elements.
  HGProjTextPass texts(*this, worldDraw, view, plan, bottom);
  running = plan.startStation();
  for (int i = 0; i < plan.count(); ++i) {
    double s = running;
    running += plan.at(i)->length(0);
    double e = running;
    if (e < lo - tol || s > hi + tol) continue;
    const bool last = e >= bandHi;
    texts.element(i, std::max(s, bandLo), std::min(e, bandHi));
    if (last) break;
  }
  return 1;
}
