// The slope's drawing from its stored result: in plan the fill, long and short hachures, dots, the
// thinned crest and the toe; in other views the outlines of the fill regions; while dragged its two
// lines; a slope whose last computation failed is marked by a red rectangle. Explode draws the same into
// the kernel's collecting context.
#include <algorithm>

#include "RvDbSlope2d.h"
#include "RvDbSlope2dStyle.h"
#include "RvGiWorldDraw.h"
#include "RvTcLineServices.h"
#include "RvTcObDataCache.h"
#include "aced.h"
#include "acgi.h"
#include "dbapserv.h"
#include "rvdbEntities.h"
#include "rvobServices.h"

namespace {

constexpr Adesk::UInt16 kSlopeInvalidColor = 1;

AcDbDatabase* slopeDrawWorking() { return acdbHostApplicationServices()->workingDatabase(); }

// The sub-entity state a part of the drawing changes, given back afterwards.
class SlopeTraitsKept {
public:
  explicit SlopeTraitsKept(AcGiSubEntityTraits& traits)
      : mTraits(traits),
        mScale(traits.lineTypeScale()),
        mWeight(traits.lineWeight()),
        mLinetype(traits.lineTypeId()),
        mColor(traits.color()),
        mTrueColor(traits.trueColor()),
        mFill(traits.fillType()) {}
  SlopeTraitsKept(const SlopeTraitsKept&) = delete;
  SlopeTraitsKept& operator=(const SlopeTraitsKept&) = delete;
  ~SlopeTraitsKept() {
    mTraits.setLineWeight(mWeight);
    mTraits.setLineType(mLinetype);
    mTraits.setLineTypeScale(mScale);
    mTraits.setColor(mColor);
    if (mTrueColor.isByColor()) mTraits.setTrueColor(mTrueColor);
    mTraits.setFillType(mFill);
  }

private:
  AcGiSubEntityTraits& mTraits;
  double mScale;
  AcDb::LineWeight mWeight;
  AcDbObjectId mLinetype;
  Adesk::UInt16 mColor;
  AcCmEntityColor mTrueColor;
  AcGiFillType mFill;
};

}  // namespace

// One drawing of a slope: the context, the state noted at its start and the style, when there is one.
class RvDbSlope2d::Drawing {
public:
  Drawing(RvDbSlope2d& slope, AcGiWorldDraw* worldDraw)
      : mSlope(slope),
        mDraw(worldDraw),
        mTraits(worldDraw->subEntityTraits()),
        mCollecting(dynamic_cast<RvGiWorldDraw*>(worldDraw)) {
    mScale = rvobGetOutputScale(slopeDrawWorking()) * slope.linetypeScale();
    const AcGiRegenType regen = worldDraw->regenType();
    mPlan = IsPlanView(worldDraw) != 0 && regen != kAcGiHideOrShadeCommand && regen != kAcGiRenderCommand;
  }
  Drawing(const Drawing&) = delete;
  Drawing& operator=(const Drawing&) = delete;
  ~Drawing() {
    if (mStyle != nullptr) mStyle->close();
  }

  void draw() {
    mTraits.setLayer(mSlope.layerId());
    if (mDraw->isDragging()) {
      mDraw->geometry().pline(*mSlope.mCrest.polyline());
      mDraw->geometry().pline(*mSlope.mToe.polyline());
      return;
    }
    mTraits.setTrueColor(mSlope.entityColor());
    const Result& result = *mSlope.mResult;
    if (result.shadeValid == 0) drawInvalid();
    mStyle = mSlope.style();
    if (result.shadeCrossing != 0) {
      drawLine(*mSlope.mCrest.polyline(), 1, weightOf(mSlope.mSettings.lineWeightUp), mSlope.mSettings.linetypeUp,
               nullptr);
      drawLine(*mSlope.mToe.polyline(), mSlope.mCrest.numVerts(), weightOf(mSlope.mSettings.lineWeightDown),
               mSlope.mSettings.linetypeDown, nullptr);
      return;
    }
    if (!mPlan) {
      for (const auto& region : result.fillRegions) mDraw->geometry().pline(*region);
      return;
    }
    drawPlan();
  }

private:
  // A lineweight of the slope's own settings: Default stands for the slope's own lineweight.
  AcDb::LineWeight weightOf(AcDb::LineWeight weight) const {
    return weight == AcDb::kLnWtByLwDefault ? mSlope.lineWeight() : weight;
  }

  // The style's component, when there is a style; whether the part is drawn at all.
  bool applyComponent(int index) {
    RvRsDisplayStyle* component = mStyle->displayStyle2dAt(index);
    if (component == nullptr || !component->visibleForDraw(&mSlope)) return false;
    component->setSubEntityTraits(mTraits, &mSlope);
    return true;
  }

  void drawInvalid() {
    AcDbExtents extents;
    if (mSlope.subGetGeomExtents(extents) != Acad::eOk) return;
    const AcGePoint3d low = extents.minPoint(), high = extents.maxPoint();
    const AcGePoint3d corners[4] = {
        {low.x, low.y, 0.0}, {low.x, high.y, 0.0}, {high.x, high.y, 0.0}, {high.x, low.y, 0.0}};
    const Adesk::UInt16 color = mTraits.color();
    mTraits.setFillType(kAcGiFillAlways);
    mTraits.setColor(kSlopeInvalidColor);
    mDraw->geometry().polygon(4, corners);
    mTraits.setColor(color);
    mTraits.setFillType(kAcGiFillNever);
  }

  // A line of the slope: as one entity into the collecting context, otherwise piece by piece with the
  // markers that object snaps read (firstMarker for the first piece).
  void drawLine(const AcDbPolyline& polyline, Adesk::LongPtr firstMarker, AcDb::LineWeight weight,
                const AcDbObjectId& linetype, const double* linetypeScale) {
    SlopeTraitsKept kept(mTraits);
    if (mStyle == nullptr || mSlope.mResult->shadeCrossing != 0) {
      mTraits.setLineWeight(weight);
      if (!linetype.isNull()) mTraits.setLineType(linetype);
      if (linetypeScale != nullptr) mTraits.setLineTypeScale(*linetypeScale);
    }
    std::unique_ptr<AcDbPolyline> copy(AcDbPolyline::cast(polyline.clone()));
    if (!copy) return;
    copy->setPlinegen(true);
    if (mCollecting != nullptr) {
      mDraw->geometry().pline(*copy);
      return;
    }
    const unsigned int n = copy->numVerts();
    const unsigned int pieces = n < 2 ? 0 : (copy->isClosed() ? n : n - 1);
    for (unsigned int i = 0; i < pieces; ++i) {
      mTraits.setSelectionMarker(firstMarker + static_cast<Adesk::LongPtr>(i));
      mDraw->geometry().pline(*copy, i, 1);
    }
  }

  void drawFill() {
    const Result& result = *mSlope.mResult;
    if (mSlope.mSettings.backgroundFill == 0 || result.fillRegions.empty()) return;
    for (const auto& region : result.fillRegions) {
      AcGePoint3dArray points;
      for (unsigned int i = 0; i < region->numVerts(); ++i) {
        AcGePoint3d p;
        region->getPointAt(i, p);
        points.append(p);
      }
      if (mCollecting != nullptr) {
        if (points.length() <= 2) continue;
        AcDbEntity* wipeout = rvobCreateWipeout(points);
        if (wipeout == nullptr) continue;
        wipeout->setPropertiesFrom(&mSlope);
        AcArray<void*> made;
        made.append(wipeout);
        mCollecting->appendEntities(made);
        continue;
      }
      SlopeTraitsKept kept(mTraits);
      mTraits.setTrueColor(backgroundColor());
      mTraits.setFillType(kAcGiFillAlways);
      std::vector<Adesk::Int32> faces{points.length()};
      for (int i = 0; i < points.length(); ++i) faces.push_back(i);
      mDraw->geometry().shell(static_cast<Adesk::UInt32>(points.length()), points.asArrayPtr(),
                              static_cast<Adesk::UInt32>(faces.size()), faces.data());
    }
  }

  // White on a plot; otherwise the background of the model or of the layouts, as TILEMODE says.
  AcCmEntityColor backgroundColor() {
    AcGiContext* context = mDraw->context();
    if (context != nullptr && context->isPlotGeneration()) return AcCmEntityColor(255, 255, 255);
    AcColorSettings colors{};
    acedGetCurrentColors(&colors);
    AcDbDatabase* db = slopeDrawWorking();
    const Adesk::UInt32 bgr = db == nullptr || db->tileMode() ? colors.dwGfxModelBkColor : colors.dwGfxLayoutBkColor;
    return AcCmEntityColor(static_cast<Adesk::UInt8>(bgr & 0xFF), static_cast<Adesk::UInt8>((bgr >> 8) & 0xFF),
                           static_cast<Adesk::UInt8>((bgr >> 16) & 0xFF));
  }

  void drawSegments(const std::vector<AcGeLineSeg3d>& segments, int component, AcDb::LineWeight weight) {
    SlopeTraitsKept kept(mTraits);
    if (mStyle != nullptr) {
      if (!applyComponent(component)) return;
    } else {
      mTraits.setLineWeight(weightOf(weight));
    }
    for (const AcGeLineSeg3d& segment : segments) {
      const AcGePoint3d points[2] = {segment.startPoint(), segment.endPoint()};
      mDraw->geometry().polyline(2, points);
    }
  }

  void drawDots() {
    SlopeTraitsKept kept(mTraits);
    if (mStyle != nullptr) {
      if (!applyComponent(RvDbSlope2dStyle::kShortTouches)) return;
    } else {
      mTraits.setLineWeight(weightOf(mSlope.mSettings.lineWeightShort));
    }
    const AcGePoint3dArray& dots = mSlope.mResult->dots;
    for (int i = 0; i < dots.length(); ++i) {
      const AcGePoint3d points[2] = {dots[i], dots[i]};
      mDraw->geometry().polyline(2, points);
    }
  }

  void drawPlan() {
    const Result& result = *mSlope.mResult;
    const RvTcSlopeSettings& s = mSlope.mSettings;
    drawFill();
    const int crestCount = mSlope.mCrest.numVerts();
    mTraits.setSelectionMarker(crestCount + mSlope.mToe.numVerts() - 1);
    drawSegments(result.longHachures, RvDbSlope2dStyle::kLongTouches, s.lineWeightLong);
    drawSegments(result.shortHachures, RvDbSlope2dStyle::kShortTouches, s.lineWeightShort);
    drawDots();
    {
      SlopeTraitsKept kept(mTraits);
      if (mStyle == nullptr || applyComponent(RvDbSlope2dStyle::kUpperBorder))
        drawLine(*result.weededCrest, 1, weightOf(s.lineWeightUp), s.linetypeUp, &mScale);
    }
    SlopeTraitsKept kept(mTraits);
    if (mStyle == nullptr || applyComponent(RvDbSlope2dStyle::kBottomBorder))
      drawLine(*mSlope.mToe.polyline(), crestCount, weightOf(s.lineWeightDown), s.linetypeDown, &mScale);
  }

  RvDbSlope2d& mSlope;
  AcGiWorldDraw* mDraw;
  AcGiSubEntityTraits& mTraits;
  RvGiWorldDraw* mCollecting;
  double mScale = 1.0;
  bool mPlan = true;
  RvDbSlope2dStyle* mStyle = nullptr;
};

int RvDbSlope2d::IsPlanView(AcGiWorldDraw*) {
  AcDbDatabase* db = slopeDrawWorking();
  RvTcObDataCache* cache = rvtcLineCache();
  // While a command switches the layout the view direction is the one kept from before the switch.
  if (cache != nullptr && cache->isSwitchedLayout(db) != 0) return cache->lastViewDir(db).z == 1.0 ? 1 : 0;
  return rvutIsPlanView(nullptr) ? 1 : 0;
}

Adesk::Boolean RvDbSlope2d::subWorldDraw(AcGiWorldDraw* worldDraw) {
  if (worldDraw == nullptr) return Adesk::kFalse;
  assertReadEnabled();
  if (!mStyleId.isNull()) LoadFromStyle();
  Drawing(*this, worldDraw).draw();
  return Adesk::kFalse;
}
