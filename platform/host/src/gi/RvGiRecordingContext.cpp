#include <algorithm>
#include <cmath>
#include <utility>

#include "dbpl.h"
#include "dbsymtb.h"
#include "gearc3d.h"
#include "girecord.h"

#include "../ge/geCurveImpl.h"

namespace {

// The traits the recording contexts hand out: plain values, copied into every primitive.
class RecordingTraits : public AcGiDrawableTraits {
public:
  void setColor(const Adesk::UInt16 color) override {
    mTraits.colorIndex = color;
    mTraits.trueColor.setColorIndex(color);
    mTraits.hasTrueColor = false;
  }
  void setTrueColor(const AcCmEntityColor& color) override {
    mTraits.trueColor = color;
    mTraits.hasTrueColor = color.isByColor();
    if (!color.isByColor()) mTraits.colorIndex = color.colorIndex();
  }
  void setLayer(const AcDbObjectId layerId) override { mTraits.layerId = layerId; }
  void setLineType(const AcDbObjectId linetypeId) override { mTraits.lineTypeId = linetypeId; }
  void setSelectionMarker(const Adesk::LongPtr markerId) override { mTraits.selectionMarker = markerId; }
  void setFillType(const AcGiFillType fillType) override { mTraits.fillType = fillType; }
  void setLineWeight(const AcDb::LineWeight lw) override { mTraits.lineWeight = lw; }
  void setLineTypeScale(double scale) override { mTraits.lineTypeScale = scale; }
  void setThickness(double thickness) override { mTraits.thickness = thickness; }
  void setTransparencyAlpha(Adesk::UInt8 alpha) override { mTraits.transparencyAlpha = alpha; }

  Adesk::UInt16 color() const override { return mTraits.colorIndex; }
  AcCmEntityColor trueColor() const override { return mTraits.trueColor; }
  AcDbObjectId layerId() const override { return mTraits.layerId; }
  AcDbObjectId lineTypeId() const override { return mTraits.lineTypeId; }
  AcGiFillType fillType() const override { return mTraits.fillType; }
  AcDb::LineWeight lineWeight() const override { return mTraits.lineWeight; }
  double lineTypeScale() const override { return mTraits.lineTypeScale; }
  double thickness() const override { return mTraits.thickness; }
  Adesk::UInt8 transparencyAlpha() const override { return mTraits.transparencyAlpha; }

  RvGiTraits mTraits;
};

}  // namespace

class RvGiRecordingContextImpl;

namespace {

template <class Base>
class RecordingGeometry : public Base {
public:
  RecordingGeometry(RvGiRecordingContextImpl& ctx, bool viewport) : mCtx(ctx), mViewport(viewport) {}

  void getModelToWorldTransform(AcGeMatrix3d& xMat) const override;
  void getWorldToModelTransform(AcGeMatrix3d& xMat) const override;
  Adesk::Boolean pushModelTransform(const AcGeVector3d& vNormal) override;
  Adesk::Boolean pushModelTransform(const AcGeMatrix3d& xMat) override;
  Adesk::Boolean popModelTransform() override;

  Adesk::Boolean circle(const AcGePoint3d& center, const double radius, const AcGeVector3d& normal) const override;
  Adesk::Boolean circle(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) const override;
  Adesk::Boolean circularArc(const AcGePoint3d& center, const double radius, const AcGeVector3d& normal,
                             const AcGeVector3d& startVector, const double sweepAngle,
                             const AcGiArcType arcType) const override;
  Adesk::Boolean circularArc(const AcGePoint3d& start, const AcGePoint3d& point, const AcGePoint3d& end,
                             const AcGiArcType arcType) const override;
  Adesk::Boolean polyline(const Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList, const AcGeVector3d* pNormal,
                          Adesk::LongPtr lBaseSubEntMarker) const override;
  Adesk::Boolean polygon(const Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList) const override;
  Adesk::Boolean mesh(const Adesk::UInt32 rows, const Adesk::UInt32 columns, const AcGePoint3d* pVertexList,
                      const AcGiEdgeData*, const AcGiFaceData*, const AcGiVertexData*, const bool) const override;
  Adesk::Boolean shell(const Adesk::UInt32 nbVertex, const AcGePoint3d* pVertexList, const Adesk::UInt32 faceListSize,
                       const Adesk::Int32* pFaceList, const AcGiEdgeData*, const AcGiFaceData*, const AcGiVertexData*,
                       const struct resbuf*, const bool) const override;
  Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                      const double height, const double width, const double oblique, const ACHAR* pMsg) const override;
  Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                      const ACHAR* pMsg, const Adesk::Int32 length, const Adesk::Boolean raw,
                      const AcGiTextStyle& style) const override;
  Adesk::Boolean xline(const AcGePoint3d& p1, const AcGePoint3d& p2) const override;
  Adesk::Boolean ray(const AcGePoint3d& basePoint, const AcGePoint3d& throughPoint) const override;
  Adesk::Boolean pline(const AcDbPolyline&, Adesk::UInt32, Adesk::UInt32) const override;
  Adesk::Boolean draw(AcGiDrawable* pDrawable) const override;
  Adesk::Boolean pushClipBoundary(AcGiClipBoundary* pBoundary) override;
  void popClipBoundary() override;
  Adesk::Boolean worldLine(const AcGePoint3d pnts[2]) override;

protected:
  RvGiRecordingContextImpl& mCtx;
  bool mViewport;
};

class RecordingWorldGeometry : public RecordingGeometry<AcGiWorldGeometry> {
public:
  using RecordingGeometry::RecordingGeometry;
  void setExtents(AcGePoint3d*) const override {}
};

class RecordingViewportGeometry : public RecordingGeometry<AcGiViewportGeometry> {
public:
  using RecordingGeometry::RecordingGeometry;
  Adesk::Boolean polylineEye(const Adesk::UInt32 n, const AcGePoint3d* p) const override;
  Adesk::Boolean polygonEye(const Adesk::UInt32 n, const AcGePoint3d* p) const override;
  Adesk::Boolean polylineDc(const Adesk::UInt32 n, const AcGePoint3d* p) const override;
  Adesk::Boolean polygonDc(const Adesk::UInt32 n, const AcGePoint3d* p) const override;
};

class RecordingContext : public AcGiContext {
public:
  explicit RecordingContext(const RvGiRecordingOptions& o) : mOptions(o) {}
  Adesk::Boolean isPsOut() const override { return false; }
  Adesk::Boolean isPlotGeneration() const override { return mOptions.plotGeneration; }
  AcDbDatabase* database() const override { return mOptions.database; }
  bool isBoundaryClipping() const override { return false; }

private:
  const RvGiRecordingOptions& mOptions;
};

// A plan view: eye coordinates are world coordinates, looking down the Z axis.
class RecordingViewport : public AcGiViewport {
public:
  explicit RecordingViewport(const RvGiRecordingOptions& o) : mOptions(o) {}
  void getModelToEyeTransform(AcGeMatrix3d& m) const override { m.setToIdentity(); }
  void getEyeToModelTransform(AcGeMatrix3d& m) const override { m.setToIdentity(); }
  void getWorldToEyeTransform(AcGeMatrix3d& m) const override { m.setToIdentity(); }
  void getEyeToWorldTransform(AcGeMatrix3d& m) const override { m.setToIdentity(); }
  Adesk::Boolean isPerspective() const override { return false; }
  void getNumPixelsInUnitSquare(const AcGePoint3d&, AcGePoint2d& area, bool) const override {
    area.set(mOptions.pixelsPerUnit, mOptions.pixelsPerUnit);
  }
  void getCameraLocation(AcGePoint3d& p) const override { p.set(0.0, 0.0, 1.0); }
  void getCameraTarget(AcGePoint3d& p) const override { p = AcGePoint3d::kOrigin; }
  void getCameraUpVector(AcGeVector3d& v) const override { v = AcGeVector3d::kYAxis; }
  Adesk::ULongPtr viewportId() const override { return mOptions.viewportNumber; }
  Adesk::Int16 acadWindowId() const override { return static_cast<Adesk::Int16>(mOptions.viewportNumber); }
  void getViewportDcCorners(AcGePoint2d& lowerLeft, AcGePoint2d& upperRight) const override {
    lowerLeft.set(0.0, 0.0);
    upperRight.set(1024.0, 768.0);
  }
  Adesk::Boolean getFrontAndBackClipValues(Adesk::Boolean& clipFront, Adesk::Boolean& clipBack, double& front,
                                           double& back) const override {
    clipFront = clipBack = false;
    front = back = 0.0;
    return false;
  }
  double linetypeScaleMultiplier() const override { return mOptions.linetypeScaleMultiplier; }
  Adesk::Boolean layerVisible(const AcDbObjectId&) const override { return true; }
  AcGeVector3d viewDir() const override { return AcGeVector3d::kZAxis; }

private:
  const RvGiRecordingOptions& mOptions;
};

template <class Base>
class RecordingDrawBase : public Base {
public:
  explicit RecordingDrawBase(RvGiRecordingContextImpl& ctx) : mCtx(ctx) {}
  AcGiRegenType regenType() const override;
  Adesk::Boolean regenAbort() const override;
  AcGiSubEntityTraits& subEntityTraits() const override;
  AcGiGeometry* rawGeometry() const override;
  Adesk::Boolean isDragging() const override;
  AcGiContext* context() override;
  Adesk::UInt32 numberOfIsolines() const override;
  double deviation(const AcGiDeviationType type, const AcGePoint3d& pt) const override;

protected:
  RvGiRecordingContextImpl& mCtx;
};

class RecordingWorldDraw : public RecordingDrawBase<AcGiWorldDraw> {
public:
  using RecordingDrawBase::RecordingDrawBase;
  AcGiWorldGeometry& geometry() const override;
};

class RecordingViewportDraw : public RecordingDrawBase<AcGiViewportDraw> {
public:
  using RecordingDrawBase::RecordingDrawBase;
  AcGiViewport& viewport() const override;
  AcGiViewportGeometry& geometry() const override;
  Adesk::UInt32 sequenceNumber() const override;
  Adesk::Boolean isValidId(const Adesk::ULongPtr id) const override;
  AcDbObjectId viewportObjectId() const override { return AcDbObjectId(); }
};

}  // namespace

class RvGiRecordingContextImpl {
public:
  RvGiRecordingContextImpl(RvGiDisplayList& list, const RvGiRecordingOptions& options)
      : list(list),
        options(options),
        context(this->options),
        viewport(this->options),
        worldGeometry(*this, false),
        viewportGeometry(*this, true),
        worldDraw(*this),
        viewportDraw(*this) {
    transforms.push_back(AcGeMatrix3d::kIdentity);
  }

  const AcGeMatrix3d& modelToWorld() const { return transforms.back(); }

  // A primitive stamped with the current traits, transform and nesting.
  RvGiPrimitive start(RvGiPrimitive::Kind kind, bool fromViewport) const {
    RvGiPrimitive p;
    p.kind = kind;
    p.traits = traits.mTraits;
    p.modelToWorld = modelToWorld();
    p.fromViewportDraw = fromViewport;
    p.nesting = nesting;
    p.clips = clips;
    p.clipModelToWorld = clipTransforms;
    p.extrusion = extrusionAlong(AcGeVector3d::kZAxis);
    return p;
  }

  // The traits' thickness along a model direction, as a world vector.
  AcGeVector3d extrusionAlong(const AcGeVector3d& modelDirection) const {
    const double thickness = traits.mTraits.thickness;
    if (thickness == 0.0 || !std::isfinite(thickness) || modelDirection.isZeroLength()) return AcGeVector3d();
    return modelToWorld() * (modelDirection.normal() * thickness);
  }

  void record(RvGiPrimitive prim) { list.add(std::move(prim)); }

  bool drawDrawable(AcGiDrawable* drawable) {
    if (drawable == nullptr) return abort;
    // A drawable starts from the default traits and leaves its caller's traits and transforms as they were.
    const RvGiTraits saved = traits.mTraits;
    const size_t depth = transforms.size();
    traits.mTraits = RvGiTraits();
    // As on the host, the drawable first puts its own properties (an entity's colour, layer, line type
    // ...) into the traits; an invisible drawable is not drawn.
    const Adesk::UInt32 flags = drawable->setAttributes(&traits);
    bool complete = true;
    if ((flags & AcGiDrawable::kDrawableIsInvisible) == 0) {
      ++nesting;
      complete = drawable->worldDraw(&worldDraw);
      if (!complete && !abort) drawable->viewportDraw(&viewportDraw);
      --nesting;
    }
    transforms.resize(depth);
    traits.mTraits = saved;
    return complete;
  }

  RvGiDisplayList& list;
  RvGiRecordingOptions options;
  RecordingTraits traits;
  std::vector<AcGeMatrix3d> transforms;
  std::vector<AcGiClipBoundary> clips;       // copies: the caller may free a boundary after popping it
  std::vector<AcGeMatrix3d> clipTransforms;  // the model transform in force at each push
  RecordingContext context;
  RecordingViewport viewport;
  RecordingWorldGeometry worldGeometry;
  RecordingViewportGeometry viewportGeometry;
  RecordingWorldDraw worldDraw;
  RecordingViewportDraw viewportDraw;
  bool abort = false;
  int nesting = 0;
};

namespace {

// The image of a direction under the transform, as a unit vector (zero for a degenerate transform).
AcGeVector3d mapDirection(const AcGeMatrix3d& m, const AcGeVector3d& v) { return (m * v).normal(); }

// The normal that keeps "counter-clockwise about the normal" true after the transform (also for mirrors):
// the image of the in-plane frame (s, n x s) spans the new plane in the same order.
AcGeVector3d mapNormal(const AcGeMatrix3d& m, const AcGeVector3d& normal, const AcGeVector3d& start) {
  const AcGeVector3d n = normal.normal();
  const AcGeVector3d side = n.crossProduct(start);
  return (m * start).crossProduct(m * side).normal();
}

// Text and arc sizes scale by the transform's stretch across the drawing plane.
double mapLength(const AcGeMatrix3d& m, const AcGeVector3d& unitDir, double len) {
  return (m * unitDir).length() * len;
}

std::u16string textOf(const ACHAR* msg, Adesk::Int32 length) {
  if (msg == nullptr) return {};
  if (length < 0) return std::u16string(msg);
  std::u16string s;
  for (Adesk::Int32 i = 0; i < length && msg[i] != 0; ++i) s.push_back(msg[i]);
  return s;
}

// A text primitive at `position` on the plane of `normal`, reading along `direction` projected onto that
// plane, `height` high in model units. The caller has refused a zero normal or direction.
RvGiPrimitive startText(const RvGiRecordingContextImpl& ctx, bool viewport, const AcGePoint3d& position,
                        const AcGeVector3d& normal, const AcGeVector3d& direction, double height) {
  const AcGeMatrix3d& m = ctx.modelToWorld();
  const AcGeVector3d dir = direction.orthoProject(normal).normal();
  const AcGeVector3d up = normal.normal().crossProduct(dir);
  RvGiPrimitive p = ctx.start(RvGiPrimitive::kText, viewport);
  p.position = m * position;
  p.normal = mapNormal(m, normal, dir);
  p.direction = mapDirection(m, dir);
  p.height = mapLength(m, up, height);
  // A transform that stretches along the text more than across it widens the characters: the width
  // factor the caller gives is multiplied by this.
  const double across = mapLength(m, up, 1.0), along = mapLength(m, dir, 1.0);
  p.widthFactor = across > 0 && std::isfinite(along / across) ? along / across : 1.0;
  return p;
}

// An unbounded line primitive (xline or ray) through two model points.
RvGiPrimitive throughTwoPoints(const RvGiRecordingContextImpl& ctx, bool viewport, RvGiPrimitive::Kind kind,
                               const AcGePoint3d& first, const AcGePoint3d& second) {
  const AcGeMatrix3d& m = ctx.modelToWorld();
  RvGiPrimitive p = ctx.start(kind, viewport);
  p.points = {m * first, m * second};
  return p;
}

template <class Base>
void RecordingGeometry<Base>::getModelToWorldTransform(AcGeMatrix3d& xMat) const {
  xMat = mCtx.modelToWorld();
}

template <class Base>
void RecordingGeometry<Base>::getWorldToModelTransform(AcGeMatrix3d& xMat) const {
  xMat = mCtx.modelToWorld().inverse();
}

template <class Base>
Adesk::Boolean RecordingGeometry<Base>::pushModelTransform(const AcGeVector3d& vNormal) {
  mCtx.transforms.push_back(mCtx.modelToWorld() * AcGeMatrix3d::planeToWorld(vNormal));
  return true;
}

template <class Base>
Adesk::Boolean RecordingGeometry<Base>::pushModelTransform(const AcGeMatrix3d& xMat) {
  mCtx.transforms.push_back(mCtx.modelToWorld() * xMat);
  return true;
}

template <class Base>
Adesk::Boolean RecordingGeometry<Base>::popModelTransform() {
  // The bottom of the stack (the identity of the regeneration) is never popped.
  if (mCtx.transforms.size() <= 1) return false;
  mCtx.transforms.pop_back();
  return true;
}

// Whether the transform stretches the plane of (start, side) unevenly (a block inserted at scales 2 and
// 0.5, a skew): a circle there is an ellipse, which no circle or arc primitive describes.
bool stretchesUnevenly(const AcGeMatrix3d& m, const AcGeVector3d& start, const AcGeVector3d& side) {
  const AcGeVector3d a = m * start, b = m * side;
  const double la = a.length(), lb = b.length();
  if (!(la > 0.0) || !(lb > 0.0)) return false;
  constexpr double kEvenness = 1e-9;
  return std::fabs(la - lb) > kEvenness * std::max(la, lb) || std::fabs(a.dotProduct(b)) > kEvenness * la * lb;
}

// An arc (or a whole circle) in a plane that the model transform stretches unevenly: its image, an arc of
// an ellipse, as a polyline within the regeneration's deviation (at most a few thousand pieces), closed
// by its type; a polygon when it is closed and filled.
void recordUnevenArc(RvGiRecordingContextImpl& ctx, bool viewport, const AcGePoint3d& center, double radius,
                     const AcGeVector3d& start, const AcGeVector3d& side, double sweep, AcGiArcType arcType,
                     const AcGeVector3d& normal) {
  const AcGeMatrix3d& m = ctx.modelToWorld();
  const double stretch = std::min((m * start).length(), (m * side).length());
  const double deviation = ctx.options.deviation / stretch;
  const int pieces = std::clamp(rvge::arcPieces(radius, sweep, deviation), 8, 4096);
  const bool whole = sweep >= AcGe::k2Pi;
  const bool closed = whole || arcType != kAcGiArcSimple;
  const bool filled = closed && ctx.traits.mTraits.fillType == kAcGiFillAlways;
  RvGiPrimitive p = ctx.start(filled ? RvGiPrimitive::kPolygon : RvGiPrimitive::kPolyline, viewport);
  for (int i = 0; i <= pieces; ++i) {
    if (filled && whole && i == pieces) break;  // a polygon closes itself
    const double t = sweep * i / pieces;
    p.points.push_back(m * (center + (start * std::cos(t) + side * std::sin(t)) * radius));
  }
  if (!whole && arcType == kAcGiArcSector) p.points.push_back(m * center);
  if (!whole && arcType != kAcGiArcSimple && !filled) p.points.push_back(p.points.front());
  p.polylineNormal = mapDirection(m, normal);
  p.extrusion = ctx.extrusionAlong(normal);
  ctx.record(std::move(p));
}

template <class Base>
Adesk::Boolean RecordingGeometry<Base>::circle(const AcGePoint3d& center, const double radius,
                                               const AcGeVector3d& normal) const {
  if (!std::isfinite(radius) || normal.isZeroLength()) return mCtx.abort;
  const AcGeMatrix3d& m = mCtx.modelToWorld();
  const AcGeVector3d start = normal.perpVector().normal();
  const AcGeVector3d side = normal.normal().crossProduct(start);
  if (stretchesUnevenly(m, start, side)) {
    recordUnevenArc(mCtx, mViewport, center, std::fabs(radius), start, side, AcGe::k2Pi, kAcGiArcSimple, normal);
    return mCtx.abort;
  }
  RvGiPrimitive p = mCtx.start(RvGiPrimitive::kCircle, mViewport);
  p.center = m * center;
  p.radius = mapLength(m, start, std::fabs(radius));
  p.normal = mapNormal(m, normal, start);
  p.startVector = mapDirection(m, start);
  p.sweepAngle = AcGe::k2Pi;
  p.extrusion = mCtx.extrusionAlong(normal);
  mCtx.record(std::move(p));
  return mCtx.abort;
}

template <class Base>
Adesk::Boolean RecordingGeometry<Base>::circle(const AcGePoint3d& p1, const AcGePoint3d& p2,
                                               const AcGePoint3d& p3) const {
  AcGeCircArc3d arc;
  AcGe::ErrorCondition err;
  arc.set(p1, p2, p3, err);
  if (err != AcGe::kOk) return mCtx.abort;  // no circle through collinear or coincident points
  return circle(arc.center(), arc.radius(), arc.normal());
}

template <class Base>
Adesk::Boolean RecordingGeometry<Base>::circularArc(const AcGePoint3d& center, const double radius,
                                                    const AcGeVector3d& normal, const AcGeVector3d& startVector,
                                                    const double sweepAngle, const AcGiArcType arcType) const {
  if (!std::isfinite(radius) || !std::isfinite(sweepAngle) || normal.isZeroLength()) return mCtx.abort;
  AcGeVector3d start = startVector.orthoProject(normal);
  if (start.isZeroLength()) start = normal.perpVector();
  start.normalize();
  // A negative sweep runs clockwise: the same arc as the positive sweep about the reversed normal.
  AcGeVector3d n = normal.normal();
  double sweep = sweepAngle;
  if (sweep < 0.0) {
    n.negate();
    sweep = -sweep;
  }
  const AcGeMatrix3d& m = mCtx.modelToWorld();
  if (const AcGeVector3d side = n.crossProduct(start); stretchesUnevenly(m, start, side)) {
    recordUnevenArc(mCtx, mViewport, center, std::fabs(radius), start, side, std::min(sweep, AcGe::k2Pi), arcType,
                    normal);
    return mCtx.abort;
  }
  RvGiPrimitive p = mCtx.start(RvGiPrimitive::kArc, mViewport);
  p.center = m * center;
  p.radius = mapLength(m, start, std::fabs(radius));
  p.normal = mapNormal(m, n, start);
  p.startVector = mapDirection(m, start);
  p.sweepAngle = sweep;
  p.arcType = arcType;
  p.extrusion = mCtx.extrusionAlong(normal);
  mCtx.record(std::move(p));
  return mCtx.abort;
}

template <class Base>
Adesk::Boolean RecordingGeometry<Base>::circularArc(const AcGePoint3d& start, const AcGePoint3d& point,
                                                    const AcGePoint3d& end, const AcGiArcType arcType) const {
  AcGeCircArc3d arc;
  AcGe::ErrorCondition err;
  arc.set(start, point, end, err);
  if (err != AcGe::kOk) return mCtx.abort;
  return circularArc(arc.center(), arc.radius(), arc.normal(), start - arc.center(), arc.endAng() - arc.startAng(),
                     arcType);
}

template <class Base>
Adesk::Boolean RecordingGeometry<Base>::polyline(const Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList,
                                                 const AcGeVector3d* pNormal, Adesk::LongPtr marker) const {
  if (nbPoints == 0 || pVertexList == nullptr) return mCtx.abort;
  const AcGeMatrix3d& m = mCtx.modelToWorld();
  RvGiPrimitive p = mCtx.start(RvGiPrimitive::kPolyline, mViewport);
  for (Adesk::UInt32 i = 0; i < nbPoints; ++i) p.points.push_back(m * pVertexList[i]);
  if (pNormal != nullptr) {
    p.polylineNormal = mapDirection(m, *pNormal);
    p.extrusion = mCtx.extrusionAlong(*pNormal);
  } else {
    p.polylineNormal.set(0.0, 0.0, 0.0);
  }
  p.baseSubEntMarker = marker;
  mCtx.record(std::move(p));
  return mCtx.abort;
}

template <class Base>
Adesk::Boolean RecordingGeometry<Base>::polygon(const Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList) const {
  if (nbPoints == 0 || pVertexList == nullptr) return mCtx.abort;
  const AcGeMatrix3d& m = mCtx.modelToWorld();
  RvGiPrimitive p = mCtx.start(RvGiPrimitive::kPolygon, mViewport);
  for (Adesk::UInt32 i = 0; i < nbPoints; ++i) p.points.push_back(m * pVertexList[i]);
  mCtx.record(std::move(p));
  return mCtx.abort;
}

template <class Base>
Adesk::Boolean RecordingGeometry<Base>::mesh(const Adesk::UInt32 rows, const Adesk::UInt32 columns,
                                             const AcGePoint3d* pVertexList, const AcGiEdgeData*, const AcGiFaceData*,
                                             const AcGiVertexData*, const bool) const {
  if (rows < 2 || columns < 2 || pVertexList == nullptr) return mCtx.abort;
  const AcGeMatrix3d& m = mCtx.modelToWorld();
  RvGiPrimitive p = mCtx.start(RvGiPrimitive::kMesh, mViewport);
  p.rows = rows;
  p.columns = columns;
  for (Adesk::UInt32 i = 0; i < rows * columns; ++i) p.points.push_back(m * pVertexList[i]);
  mCtx.record(std::move(p));
  return mCtx.abort;
}

// Whether the face list is well formed: counts followed by that many indexes below nbVertex.
bool validFaceList(Adesk::UInt32 nbVertex, Adesk::UInt32 size, const Adesk::Int32* list) {
  Adesk::UInt32 i = 0;
  while (i < size) {
    const Adesk::Int32 count = list[i] < 0 ? -list[i] : list[i];
    if (count == 0 || static_cast<Adesk::UInt32>(count) > size - i - 1) return false;
    for (Adesk::Int32 k = 1; k <= count; ++k) {
      const Adesk::Int32 idx = list[i + static_cast<Adesk::UInt32>(k)];
      if (idx < 0 || static_cast<Adesk::UInt32>(idx) >= nbVertex) return false;
    }
    i += static_cast<Adesk::UInt32>(count) + 1;
  }
  return true;
}

template <class Base>
Adesk::Boolean RecordingGeometry<Base>::shell(const Adesk::UInt32 nbVertex, const AcGePoint3d* pVertexList,
                                              const Adesk::UInt32 faceListSize, const Adesk::Int32* pFaceList,
                                              const AcGiEdgeData*, const AcGiFaceData*, const AcGiVertexData*,
                                              const struct resbuf*, const bool) const {
  if (nbVertex == 0 || pVertexList == nullptr || faceListSize == 0 || pFaceList == nullptr) return mCtx.abort;
  // A face list that names missing vertices is refused: nothing is drawn.
  if (!validFaceList(nbVertex, faceListSize, pFaceList)) return mCtx.abort;
  const AcGeMatrix3d& m = mCtx.modelToWorld();
  RvGiPrimitive p = mCtx.start(RvGiPrimitive::kShell, mViewport);
  for (Adesk::UInt32 i = 0; i < nbVertex; ++i) p.points.push_back(m * pVertexList[i]);
  p.faceList.assign(pFaceList, pFaceList + faceListSize);
  mCtx.record(std::move(p));
  return mCtx.abort;
}

template <class Base>
Adesk::Boolean RecordingGeometry<Base>::text(const AcGePoint3d& position, const AcGeVector3d& normal,
                                             const AcGeVector3d& direction, const double height, const double width,
                                             const double oblique, const ACHAR* pMsg) const {
  if (pMsg == nullptr || normal.isZeroLength() || direction.isZeroLength()) return mCtx.abort;
  RvGiPrimitive p = startText(mCtx, mViewport, position, normal, direction, height);
  p.widthFactor *= width;
  p.oblique = oblique;
  p.text = pMsg;
  mCtx.record(std::move(p));
  return mCtx.abort;
}

template <class Base>
Adesk::Boolean RecordingGeometry<Base>::text(const AcGePoint3d& position, const AcGeVector3d& normal,
                                             const AcGeVector3d& direction, const ACHAR* pMsg,
                                             const Adesk::Int32 length, const Adesk::Boolean raw,
                                             const AcGiTextStyle& style) const {
  if (pMsg == nullptr || normal.isZeroLength() || direction.isZeroLength()) return mCtx.abort;
  RvGiPrimitive p = startText(mCtx, mViewport, position, normal, direction, style.textSize());
  p.widthFactor *= style.xScale();
  p.oblique = style.obliquingAngle();
  p.text = textOf(pMsg, length);
  p.raw = raw;
  p.style = std::make_shared<AcGiTextStyle>(style);
  mCtx.record(std::move(p));
  return mCtx.abort;
}

template <class Base>
Adesk::Boolean RecordingGeometry<Base>::xline(const AcGePoint3d& p1, const AcGePoint3d& p2) const {
  mCtx.record(throughTwoPoints(mCtx, mViewport, RvGiPrimitive::kXline, p1, p2));
  return mCtx.abort;
}

template <class Base>
Adesk::Boolean RecordingGeometry<Base>::ray(const AcGePoint3d& basePoint, const AcGePoint3d& throughPoint) const {
  mCtx.record(throughTwoPoints(mCtx, mViewport, RvGiPrimitive::kRay, basePoint, throughPoint));
  return mCtx.abort;
}

// An arc segment of a polyline is recorded in at most this many pieces: the regeneration's deviation
// holds for every arc a picture can show, and a huge arc of a damaged drawing costs no more.
constexpr double kMostPolylineArcPieces = 4096.0;

// The chord height an arc segment is tessellated within: the regeneration's deviation, or the one of
// the most pieces where that would need more.
double arcSegmentDeviation(const AcGeCircArc3d& arc, double deviation) {
  const double halfPiece = (arc.endAng() - arc.startAng()) / (2.0 * (kMostPolylineArcPieces - 1.0));
  const double coarsest = arc.radius() * (1.0 - std::cos(halfPiece));
  return std::isfinite(coarsest) && coarsest > deviation ? coarsest : deviation;
}

// Whether the straight segments [from, last) of a lightweight polyline change their width (along a segment
// or from one to the next) and hold no arc: such a polyline is drawn segment by segment, tapered.
bool plineIsTaperedLines(const AcDbPolyline& pl, unsigned int from, unsigned int last) {
  bool varies = false;
  double first = -1.0;
  for (unsigned int i = from; i < last; ++i) {
    if (pl.segType(i) == AcDbPolyline::kArc) return false;
    double sw = 0.0, ew = 0.0;
    if (pl.getWidthsAt(i, sw, ew) != Acad::eOk) return false;
    if (first < 0.0) first = sw;
    varies = varies || sw != ew || sw != first;
  }
  return varies;
}

// The segments [fromIndex, fromIndex + numSegs) of a lightweight polyline (all from fromIndex when
// numSegs is 0) as one polyline primitive: arcs are tessellated within the regeneration's deviation (in
// at most kMostPolylineArcPieces pieces each), and the polyline's width (its constant width, or its
// widest segment) is kept. Straight segments whose width changes (an arrow's shaft and head) are drawn as
// they are: each wide one a filled quadrilateral from its start width to its end width, each of no width
// a line.
template <class Base>
Adesk::Boolean RecordingGeometry<Base>::pline(const AcDbPolyline& pl, Adesk::UInt32 fromIndex,
                                              Adesk::UInt32 numSegs) const {
  const unsigned int n = pl.numVerts();
  if (n == 0) return mCtx.abort;
  const AcGeMatrix3d& m = mCtx.modelToWorld();
  const unsigned int segCount = n == 1 ? 0 : (pl.isClosed() ? n : n - 1);
  const unsigned int last = numSegs == 0 ? segCount : std::min<unsigned int>(segCount, fromIndex + numSegs);
  if (plineIsTaperedLines(pl, fromIndex, last)) {
    for (unsigned int i = fromIndex; i < last; ++i) {
      AcGeLineSeg3d seg;
      double sw = 0.0, ew = 0.0;
      if (pl.getLineSegAt(i, seg) != Acad::eOk || pl.getWidthsAt(i, sw, ew) != Acad::eOk) continue;
      const AcGePoint3d a = seg.startPoint(), b = seg.endPoint();
      const AcGeVector3d along = b - a;
      if (along.isZeroLength()) continue;
      if (sw == 0.0 && ew == 0.0) {
        RvGiPrimitive line = mCtx.start(RvGiPrimitive::kPolyline, mViewport);
        line.polylineNormal = mapDirection(m, pl.normal());
        line.extrusion = mCtx.extrusionAlong(pl.normal());
        line.points = {m * a, m * b};
        mCtx.record(std::move(line));
        continue;
      }
      const AcGeVector3d across = pl.normal().crossProduct(along).normal();
      RvGiPrimitive quad = mCtx.start(RvGiPrimitive::kPolygon, mViewport);
      quad.traits.fillType = kAcGiFillAlways;
      quad.points = {m * (a + across * (sw / 2.0)), m * (b + across * (ew / 2.0)), m * (b - across * (ew / 2.0)),
                     m * (a - across * (sw / 2.0))};
      mCtx.record(std::move(quad));
    }
    return mCtx.abort;
  }
  RvGiPrimitive p = mCtx.start(RvGiPrimitive::kPolyline, mViewport);
  p.polylineNormal = mapDirection(m, pl.normal());
  p.extrusion = mCtx.extrusionAlong(pl.normal());
  auto add = [&p, &m](const AcGePoint3d& q) {
    const AcGePoint3d w = m * q;
    if (p.points.empty() || !p.points.back().isEqualTo(w)) p.points.push_back(w);
  };
  if (segCount == 0) {
    AcGePoint3d q;
    if (pl.getPointAt(0, q) == Acad::eOk) add(q);
  }
  double widest = 0.0;
  for (unsigned int i = fromIndex; i < last; ++i) {
    double sw = 0.0, ew = 0.0;
    if (pl.getWidthsAt(i, sw, ew) == Acad::eOk) widest = std::max(widest, std::max(sw, ew));
    if (pl.segType(i) == AcDbPolyline::kArc) {
      AcGeCircArc3d arc;
      if (pl.getArcSegAt(i, arc) != Acad::eOk) continue;
      AcGePoint3dArray pts;
      AcGeDoubleArray params;
      const double deviation = arcSegmentDeviation(arc, mCtx.options.deviation);
      arc.getSamplePoints(arc.startAng(), arc.endAng(), deviation, pts, params);
      for (const AcGePoint3d& q : pts) add(q);
      continue;
    }
    AcGeLineSeg3d seg;
    if (pl.getLineSegAt(i, seg) != Acad::eOk) continue;
    add(seg.startPoint());
    add(seg.endPoint());
  }
  if (p.points.empty()) return mCtx.abort;
  double constant = 0.0;
  p.width = pl.getConstantWidth(constant) == Acad::eOk ? constant : widest;
  p.width = mapLength(m, AcGeVector3d::kXAxis, p.width);
  mCtx.record(std::move(p));
  return mCtx.abort;
}

template <class Base>
Adesk::Boolean RecordingGeometry<Base>::draw(AcGiDrawable* pDrawable) const {
  mCtx.drawDrawable(pDrawable);
  return mCtx.abort;
}

template <class Base>
Adesk::Boolean RecordingGeometry<Base>::pushClipBoundary(AcGiClipBoundary* pBoundary) {
  const AcGiClipBoundary clip = pBoundary != nullptr ? *pBoundary : AcGiClipBoundary();
  mCtx.clips.push_back(clip);
  mCtx.clipTransforms.push_back(mCtx.modelToWorld());
  mCtx.list.addPushedClip(clip);
  return true;
}

template <class Base>
void RecordingGeometry<Base>::popClipBoundary() {
  if (mCtx.clips.empty()) return;
  mCtx.clips.pop_back();
  mCtx.clipTransforms.pop_back();
}

template <class Base>
Adesk::Boolean RecordingGeometry<Base>::worldLine(const AcGePoint3d pnts[2]) {
  if (pnts == nullptr) return mCtx.abort;
  RvGiPrimitive p = mCtx.start(RvGiPrimitive::kPolyline, mViewport);
  p.modelToWorld = AcGeMatrix3d::kIdentity;
  p.points = {pnts[0], pnts[1]};
  p.polylineNormal.set(0.0, 0.0, 0.0);
  mCtx.record(std::move(p));
  return mCtx.abort;
}

// Eye coordinates are world coordinates in the plan view; display coordinates are pixels from the origin.
Adesk::Boolean recordInSpace(RvGiRecordingContextImpl& ctx, RvGiPrimitive::Kind kind, RvGiPrimitive::Space space,
                             Adesk::UInt32 n, const AcGePoint3d* pts) {
  if (n == 0 || pts == nullptr) return ctx.abort;
  const double ppu = ctx.options.pixelsPerUnit > 0.0 ? ctx.options.pixelsPerUnit : 1.0;
  RvGiPrimitive p = ctx.start(kind, true);
  p.space = space;
  p.modelToWorld = AcGeMatrix3d::kIdentity;
  for (Adesk::UInt32 i = 0; i < n; ++i)
    p.points.push_back(space == RvGiPrimitive::kDisplay ? AcGePoint3d(pts[i].x / ppu, pts[i].y / ppu, 0.0) : pts[i]);
  p.polylineNormal.set(0.0, 0.0, 0.0);
  p.extrusion.set(0.0, 0.0, 0.0);  // drawn on the screen, not in the model
  ctx.record(std::move(p));
  return ctx.abort;
}

Adesk::Boolean RecordingViewportGeometry::polylineEye(const Adesk::UInt32 n, const AcGePoint3d* p) const {
  return recordInSpace(mCtx, RvGiPrimitive::kPolyline, RvGiPrimitive::kEye, n, p);
}
Adesk::Boolean RecordingViewportGeometry::polygonEye(const Adesk::UInt32 n, const AcGePoint3d* p) const {
  return recordInSpace(mCtx, RvGiPrimitive::kPolygon, RvGiPrimitive::kEye, n, p);
}
Adesk::Boolean RecordingViewportGeometry::polylineDc(const Adesk::UInt32 n, const AcGePoint3d* p) const {
  return recordInSpace(mCtx, RvGiPrimitive::kPolyline, RvGiPrimitive::kDisplay, n, p);
}
Adesk::Boolean RecordingViewportGeometry::polygonDc(const Adesk::UInt32 n, const AcGePoint3d* p) const {
  return recordInSpace(mCtx, RvGiPrimitive::kPolygon, RvGiPrimitive::kDisplay, n, p);
}

template <class Base>
AcGiRegenType RecordingDrawBase<Base>::regenType() const {
  return mCtx.options.regenType;
}
template <class Base>
Adesk::Boolean RecordingDrawBase<Base>::regenAbort() const {
  return mCtx.abort;
}
template <class Base>
AcGiSubEntityTraits& RecordingDrawBase<Base>::subEntityTraits() const {
  return mCtx.traits;
}
template <class Base>
Adesk::Boolean RecordingDrawBase<Base>::isDragging() const {
  return mCtx.options.dragging;
}
template <class Base>
AcGiContext* RecordingDrawBase<Base>::context() {
  return &mCtx.context;
}
template <class Base>
Adesk::UInt32 RecordingDrawBase<Base>::numberOfIsolines() const {
  return mCtx.options.isolines;
}
// In the drawable's own coordinates: the regeneration's deviation over the most the model transform
// stretches a length, so that what a reference draws scaled up is as fine in the world as the rest.
template <class Base>
double RecordingDrawBase<Base>::deviation(const AcGiDeviationType, const AcGePoint3d&) const {
  const AcGeMatrix3d& m = mCtx.modelToWorld();
  double stretch = 0.0;
  for (const AcGeVector3d& axis : {AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis})
    stretch = std::max(stretch, (m * axis).length());
  return stretch > 0.0 && std::isfinite(stretch) ? mCtx.options.deviation / stretch : mCtx.options.deviation;
}

template <>
AcGiGeometry* RecordingDrawBase<AcGiWorldDraw>::rawGeometry() const {
  return &mCtx.worldGeometry;
}
template <>
AcGiGeometry* RecordingDrawBase<AcGiViewportDraw>::rawGeometry() const {
  return &mCtx.viewportGeometry;
}

AcGiWorldGeometry& RecordingWorldDraw::geometry() const { return mCtx.worldGeometry; }
AcGiViewport& RecordingViewportDraw::viewport() const { return mCtx.viewport; }
AcGiViewportGeometry& RecordingViewportDraw::geometry() const { return mCtx.viewportGeometry; }
Adesk::UInt32 RecordingViewportDraw::sequenceNumber() const { return mCtx.options.viewportNumber; }
Adesk::Boolean RecordingViewportDraw::isValidId(const Adesk::ULongPtr id) const {
  return id == mCtx.options.viewportNumber;
}

}  // namespace

RvGiRecordingContext::RvGiRecordingContext(RvGiDisplayList& list, const RvGiRecordingOptions& options)
    : mImpl(std::make_unique<RvGiRecordingContextImpl>(list, options)) {}

RvGiRecordingContext::~RvGiRecordingContext() = default;

AcGiWorldDraw* RvGiRecordingContext::worldDraw() { return &mImpl->worldDraw; }
AcGiViewportDraw* RvGiRecordingContext::viewportDraw() { return &mImpl->viewportDraw; }

bool RvGiRecordingContext::draw(AcGiDrawable* drawable) {
  if (drawable == nullptr) return false;
  mImpl->nesting = -1;  // the drawable drawn directly is at depth 0
  const bool complete = mImpl->drawDrawable(drawable);
  mImpl->nesting = 0;
  return complete;
}

void RvGiRecordingContext::setAbort(bool abort) { mImpl->abort = abort; }

size_t RvGiRecordingContext::transformDepth() const { return mImpl->transforms.size() - 1; }

Acad::ErrorStatus rvgiDrawModelSpace(AcDbDatabase* db, RvGiDisplayList& list, const RvGiRecordingOptions& options) {
  if (!db) return Acad::eNullObjectPointer;
  AcDbBlockTableRecord* space = nullptr;
  const Acad::ErrorStatus es = acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead);
  if (es != Acad::eOk) return es;
  const std::vector<AcDbObjectId> ids = space->entityIds();
  space->close();
  RvGiRecordingOptions withDatabase = options;
  withDatabase.database = db;
  RvGiRecordingContext context(list, withDatabase);
  for (const AcDbObjectId& id : ids) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;  // erased ones are not drawn
    context.draw(entity);
    entity->close();
  }
  return Acad::eOk;
}
