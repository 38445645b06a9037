// The annotations along a pipe network: name inscriptions with their collision tests, breaks, profile
// points and the templates of vertex inscriptions.
#include <cmath>
#include <memory>
#include <vector>

#include "RvDb3dPolyline.h"
#include "RvDbNet.h"
#include "RvDbShaft.h"
#include "dbents.h"
#include "gitextstyle.h"
#include "rvobServices.h"

namespace {
// Profile points closer in x than this are one point.
constexpr double kNetSamePrfX = 1e-10;
// What an inscription's length is widened by when it is picked for removal.
constexpr double kInscriptionPickMargin = 0.6;

double inscriptionPlanDistance(const AcGePoint3d& a, const AcGePoint3d& b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

int RvDbNet::addInscription(const AcGePoint3d& point) {
  assertWriteEnabled();
  RvDb3dPolyline form(1.0, 0.0);
  AcDbIntArray marks;
  get3dPolyline(form, &marks);
  AcGePoint3d closest;
  double local = 0.0;
  if (form.getClosestPointTo(point, closest) != Acad::eOk || form.getParamAtPoint(closest, local) != Acad::eOk)
    return 0;
  const double param = convertParamToGlobal(local, form, marks);
  if (!(param >= 0.0) || param > numVerts() - 1) return 0;
  mInscriptions.append(param);
  return 1;
}

int RvDbNet::delInscription(const AcGePoint3d& point) {
  assertWriteEnabled();
  double at = 0.0;
  if (getParamAtPoint(point, at) != Acad::eOk) return 0;
  // The inscription's text measured in the network's text style (the standard one when it is missing).
  AcGiTextStyle style;
  if (fromAcDbTextStyle(style, mTextStyle) != Acad::eOk) fromAcDbTextStyle(style, u"STANDARD");
  style.setTextSize(rvobGetOutputScale(nullptr) * linetypeScale() * mNameTextHeight);
  const double half = (style.extents(mTypeNet, false, mTypeNet.GetLength(), false).x + kInscriptionPickMargin) / 2.0;
  for (int i = 0; i < mInscriptions.length(); ++i) {
    const double p = mInscriptions[i];
    AcGePoint3d placed;
    if (std::trunc(p) != std::trunc(at) || getPointAtParam(p, placed) != Acad::eOk) continue;
    if (inscriptionPlanDistance(placed, point) >= half) continue;
    mInscriptions.removeAt(i);
    return 1;
  }
  return 0;
}

double RvDbNet::inscriptionTextLength() const {
  AcDbObjectId styleId;
  double oblique = 0.0, widthFactor = 1.0;
  // A missing text style is measured as the standard one; the network keeps its own name of it.
  if (getTextStyleParam(mTextStyle, styleId, oblique, widthFactor) != Acad::eOk)
    getTextStyleParam(u"Standard", styleId, oblique, widthFactor);
  AcDbText text;
  text.setTextString(mTypeNet);
  if (!styleId.isNull()) text.setTextStyle(styleId);
  text.setHeight(rvobGetOutputScale(nullptr) * linetypeScale() * mNameTextHeight + mPipeLineWidth);
  text.setOblique(oblique);
  text.setWidthFactor(widthFactor);
  AcDbExtents extents;
  if (text.getGeomExtents(extents) != Acad::eOk) return 0.0;
  return extents.maxPoint().x - extents.minPoint().x;
}

int RvDbNet::testInscription(AcGeDoubleArray& params, int remove) const {
  assertReadEnabled();
  const double length = inscriptionTextLength();
  const int last = numVerts() - 1;
  // An inscription over a well at its vertex or the next one.
  const auto overWell = [&](double p) {
    AcGePoint3d at;
    if (getPointAtParam(p, at) != Acad::eOk) return false;
    const int index = static_cast<int>(p);
    for (int i = index; i <= index + 1 && i <= last; ++i) {
      const auto* well = dynamic_cast<const RvDbShaft*>(vertex(i));
      AcGePoint2d centre;
      if (well == nullptr || !getPointAt(i, centre)) continue;
      const double clear =
          std::hypot(at.x - centre.x, at.y - centre.y) - (well->drawShaftDiameter() + mShaftLineWidth) / 2.0;
      if (length / 2.0 > clear) return true;
    }
    return false;
  };
  for (int i = 0; i < params.length();) {
    if (!overWell(params[i])) {
      ++i;
      continue;
    }
    if (!remove) return 0;
    params.removeAt(i);
  }
  for (int i = 0; i < params.length(); ++i) {
    AcGePoint3d a;
    const bool placedA = getPointAtParam(params[i], a) == Acad::eOk;
    for (int j = i + 1; j < params.length();) {
      AcGePoint3d b;
      if (!placedA || getPointAtParam(params[j], b) != Acad::eOk || inscriptionPlanDistance(a, b) >= length) {
        ++j;
        continue;
      }
      if (!remove) return 0;
      params.removeAt(j);
    }
  }
  return 1;
}

int RvDbNet::numberInscriptions() const {
  assertReadEnabled();
  return mInscriptions.length();
}

double RvDbNet::inscription(int index) const {
  assertReadEnabled();
  if (index < 0 || index >= mInscriptions.length()) return 0.0;
  return mInscriptions[index];
}

void RvDbNet::getInscriptions(AcGeDoubleArray& params) const {
  assertReadEnabled();
  params = mInscriptions;
}

void RvDbNet::setInscriptions(const AcGeDoubleArray& params) {
  assertWriteEnabled();
  // Only parameters on the network are taken.
  const double last = numVerts() - 1;
  mInscriptions.removeAll();
  for (double p : params)
    if (p >= 0.0 && p <= last) mInscriptions.append(p);
}

void RvDbNet::delAllInscriptions() {
  assertWriteEnabled();
  mInscriptions.removeAll();
}

int RvDbNet::addBreakOfNet(double from, double to) {
  assertWriteEnabled();
  const double last = numVerts() - 1;
  if (!(from >= 0.0) || !(to >= 0.0) || from > last || to > last || from > to) return 0;
  if (std::trunc(from) != std::trunc(to)) return 0;
  mBreakStarts.append(from);
  mBreakEnds.append(to);
  return 1;
}

int RvDbNet::numBreakOfNet() const {
  assertReadEnabled();
  return mBreakStarts.length();
}

int RvDbNet::getBreakOfNet(int index, double& from, double& to) const {
  assertReadEnabled();
  if (index < 0 || index >= mBreakStarts.length()) {
    from = to = -1.0;
    return 0;
  }
  from = mBreakStarts[index];
  to = mBreakEnds[index];
  return 1;
}

int RvDbNet::removeBreakOfNet(int index) {
  assertWriteEnabled();
  return deleteBreakOfNet(index);
}

int RvDbNet::deleteBreakOfNet(int index) {
  if (index < 0 || index >= mBreakStarts.length()) return 0;
  mBreakStarts.removeAt(index);
  mBreakEnds.removeAt(index);
  return 1;
}

int RvDbNet::addPrfPoint(double x, double y, int first) {
  assertWriteEnabled();
  PointList& list = first ? mPrfPointsFirst : mPrfPointsSecond;
  auto at = list.begin();
  for (; at != list.end(); ++at) {
    if (std::fabs(at->first - x) < kNetSamePrfX) {
      at->second = y;
      return 1;
    }
    if (x < at->first) break;
  }
  list.insert(at, {x, y});
  return 1;
}

int RvDbNet::removePrfPoint(int index, int first) {
  assertWriteEnabled();
  PointList& list = first ? mPrfPointsFirst : mPrfPointsSecond;
  if (index < 0 || index >= static_cast<int>(list.size())) return 0;
  list.erase(list.begin() + index);
  return 1;
}

int RvDbNet::getPrfPoint(int index, double& x, double& y, int first) const {
  assertReadEnabled();
  const PointList& list = first ? mPrfPointsFirst : mPrfPointsSecond;
  if (index < 0 || index >= static_cast<int>(list.size())) return 0;
  x = list[static_cast<size_t>(index)].first;
  y = list[static_cast<size_t>(index)].second;
  return 1;
}

int RvDbNet::numberPrfPoints(int first) const {
  assertReadEnabled();
  return static_cast<int>((first ? mPrfPointsFirst : mPrfPointsSecond).size());
}

void RvDbNet::resetPrfPoints() {
  assertWriteEnabled();
  mPrfPointsFirst.clear();
  mPrfPointsSecond.clear();
}

void RvDbNet::addViewPrfPoint(double x, double y) {
  assertWriteEnabled();
  mViewPrfPoints.emplace_back(x, y);
}

int RvDbNet::numberViewPrfPoints() const {
  assertReadEnabled();
  return static_cast<int>(mViewPrfPoints.size());
}

void RvDbNet::getViewPrfPoint(int index, double& x, double& y) const {
  assertReadEnabled();
  if (index < 0 || index >= static_cast<int>(mViewPrfPoints.size())) return;
  x = mViewPrfPoints[static_cast<size_t>(index)].first;
  y = mViewPrfPoints[static_cast<size_t>(index)].second;
}

void RvDbNet::resetViewPrfPoints() {
  assertWriteEnabled();
  mViewPrfPoints.clear();
}

Acad::ErrorStatus RvDbNet::getPrfSection(AcDbPolyline& section) const {
  assertReadEnabled();
  return section.copyFrom(&mPrfSection);
}

Acad::ErrorStatus RvDbNet::setPrfSection(const AcDbPolyline& section) {
  assertWriteEnabled();
  return mPrfSection.copyFrom(&section);
}

int RvDbNet::setPrefixMap(const std::map<int, CString>& prefixes) {
  assertWriteEnabled();
  mPrefixMap = prefixes;
  return 1;
}

int RvDbNet::getPrefixMap(std::map<int, CString>& prefixes) const {
  assertReadEnabled();
  prefixes = mPrefixMap;
  return 1;
}

// ---- drawing parameters of another network ----

void RvDbNet::copyDrawingParam(RvDbNet* other) {
  assertWriteEnabled();
  if (other == nullptr || other->numVerts() == 0) return;
  mPipeLineWidth = other->pipeLineWidth();
  mNameTextHeight = other->nameTextHeight();
  mVertexNumberTextHeight = other->vertexNumberTextHeight();
  mDrawShaftDiamDefault = other->drawShaftDiamDefault();
  mNumberShaftVisible = other->isNumberShaftVisible();
  mViewNodeScheme = other->isViewNodeScheme();
  mApproximateByArc = other->approximateByArc();
  mTypeCase = other->typeCase();
  mDrawChannelWidth = other->getDrawChannelWidth();
  mDrawCaseWidth = other->getDrawCaseWidth();
  mUseNetWidthInChannel = other->isUseNetWidthInChannel();
  mUseNetWidthInCase = other->isUseNetWidthInCase();
  mIsDesigned = other->isDesigned();
  mIsNetTrack = other->isNetTrack();
  // The ids alone: the styles' lists of referencing objects and the text style's name stay.
  mStyleId = other->styleId();
  mTextStyleId = other->textStyleId();
  mSelfFlowing = other->isSelfFlowing();
  mPipeAligment = other->pipeAligment();
  mErasedFromProject = other->isErasedFromProject();
  mProjectGUID = other->projectGUID();
  mBlocked = other->isBlocked();
  other->getDrawChamberSizeDefault(mDrawChamberSizeA, mDrawChamberSizeB);

  // The other network's vertex indexes as indexes here, by vertex id (-1: none here).
  std::vector<int> here(static_cast<size_t>(other->numVerts()), -1);
  for (int i = 0; i < other->numVerts(); ++i) {
    int id = 0, index = -1;
    if (other->getVertexId(i, id) && getVertexIndex(id, index)) here[static_cast<size_t>(i)] = index;
  }
  const auto mapped = [&](double p, double& moved) {
    const int at = static_cast<int>(p);
    if (!(p >= 0.0) || at >= static_cast<int>(here.size()) || here[static_cast<size_t>(at)] < 0) return false;
    moved = here[static_cast<size_t>(at)] + (p - at);
    return true;
  };
  const double last = numVerts() - 1;
  mInscriptions.removeAll();
  for (double p : other->mInscriptions) {
    double moved = 0.0;
    if (mapped(p, moved) && moved <= last) mInscriptions.append(moved);
  }
  for (int i = 0; i < other->mBreakStarts.length(); ++i) {
    double from = 0.0;
    if (!mapped(other->mBreakStarts[i], from)) continue;
    addBreakOfNet(from, from + (other->mBreakEnds[i] - other->mBreakStarts[i]));
  }
  for (int i = 0; i < other->numVerts(); ++i) {
    if (here[static_cast<size_t>(i)] >= 0) vertex(here[static_cast<size_t>(i)])->copyDrawingParam(other->vertex(i));
  }
  mViewSrfSection = other->isViewSrfSection();
  mViewPrfPoints = other->mViewPrfPoints;
}
