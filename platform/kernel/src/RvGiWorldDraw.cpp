#include "RvGiWorldDraw.h"

#include <cmath>
#include <vector>

#include "dbents.h"
#include "dbpl.h"

bool g_transferInProgress = false;

ACRX_CONS_DEFINE_MEMBERS(RvGiWorldDraw, AcRxObject, 0)

namespace {
// The traits set while drawing; what was never set keeps the initial properties.
class CaptureTraits : public AcGiSubEntityTraits {
public:
  void setColor(const Adesk::UInt16 color) override {
    mColor = color;
    mColorSet = true;
  }
  void setTrueColor(const AcCmEntityColor& color) override {
    mTrue = color;
    mTrueSet = true;
  }
  void setLayer(const AcDbObjectId layerId) override { mLayer = layerId; }
  void setLineType(const AcDbObjectId linetypeId) override { mLinetype = linetypeId; }
  void setSelectionMarker(const Adesk::LongPtr) override {}
  void setFillType(const AcGiFillType fillType) override { mFill = fillType; }
  void setLineWeight(const AcDb::LineWeight lw) override {
    mWeight = lw;
    mWeightSet = true;
  }
  void setLineTypeScale(double scale) override {
    mLtScale = scale;
    mLtScaleSet = true;
  }
  void setThickness(double thickness) override { mThickness = thickness; }
  void setTransparencyAlpha(Adesk::UInt8 alpha) override { mAlpha = alpha; }
  Adesk::UInt16 color() const override { return mColor; }
  AcCmEntityColor trueColor() const override { return mTrue; }
  AcDbObjectId layerId() const override { return mLayer; }
  AcDbObjectId lineTypeId() const override { return mLinetype; }
  AcGiFillType fillType() const override { return mFill; }
  AcDb::LineWeight lineWeight() const override { return mWeight; }
  double lineTypeScale() const override { return mLtScale; }
  double thickness() const override { return mThickness; }
  Adesk::UInt8 transparencyAlpha() const override { return mAlpha; }

  void applyTo(AcDbEntity* entity) const {
    if (!mLayer.isNull()) entity->setLayer(mLayer);
    if (!mLinetype.isNull()) entity->setLinetype(mLinetype);
    if (mColorSet) entity->setColorIndex(mColor);
    if (mTrueSet) {
      AcCmColor c;
      c.setColor(mTrue.color());
      entity->setColor(c);
    }
    if (mWeightSet) entity->setLineWeight(mWeight);
    if (mLtScaleSet) entity->setLinetypeScale(mLtScale);
  }

private:
  Adesk::UInt16 mColor = 256;
  bool mColorSet = false;
  AcCmEntityColor mTrue;
  bool mTrueSet = false;
  AcDbObjectId mLayer, mLinetype;
  AcGiFillType mFill = kAcGiFillNever;
  AcDb::LineWeight mWeight = AcDb::kLnWtByLayer;
  bool mWeightSet = false;
  double mLtScale = 1.0;
  bool mLtScaleSet = false;
  double mThickness = 0;
  Adesk::UInt8 mAlpha = 255;
};
}  // namespace

class RvGiWorldDrawImpl : public AcGiWorldGeometry {
public:
  RvGiWorldDraw* owner = nullptr;
  mutable std::vector<AcDbEntity*> captured;
  mutable CaptureTraits traits;
  std::vector<AcGeMatrix3d> transforms;
  AcDbEntity* initial = nullptr;

  ~RvGiWorldDrawImpl() override {
    for (AcDbEntity* e : captured) delete e;
  }

  AcGeMatrix3d current() const { return transforms.empty() ? AcGeMatrix3d::kIdentity : transforms.back(); }

  // Takes a new entity: initial properties, then the traits, then the model transform.
  Adesk::Boolean take(AcDbEntity* entity) const {
    if (initial != nullptr) entity->setPropertiesFrom(initial);
    traits.applyTo(entity);
    if (!transforms.empty()) entity->transformBy(current());
    captured.push_back(entity);
    return Adesk::kFalse;
  }

  static bool planar(const Adesk::UInt32 n, const AcGePoint3d* p) {
    for (Adesk::UInt32 i = 1; i < n; ++i)
      if (std::fabs(p[i].z - p[0].z) > 1e-10) return false;
    return true;
  }

  Adesk::Boolean polylineEntity(const Adesk::UInt32 n, const AcGePoint3d* p, bool closed) const {
    if (n < 2 || p == nullptr) return Adesk::kFalse;
    if (!planar(n, p)) {
      AcGePoint3dArray points;
      for (Adesk::UInt32 i = 0; i < n; ++i) points.append(p[i]);
      return take(new AcDb3dPolyline(AcDb::k3dSimplePoly, points, closed));
    }
    auto* pl = new AcDbPolyline(n);
    for (Adesk::UInt32 i = 0; i < n; ++i) pl->addVertexAt(i, AcGePoint2d(p[i].x, p[i].y));
    pl->setElevation(p[0].z);
    pl->setClosed(closed);
    return take(pl);
  }

  void getModelToWorldTransform(AcGeMatrix3d& m) const override { m = current(); }
  void getWorldToModelTransform(AcGeMatrix3d& m) const override { m = current().inverse(); }
  Adesk::Boolean pushModelTransform(const AcGeVector3d& normal) override {
    AcGeMatrix3d m;
    m.setToPlaneToWorld(normal);
    return pushModelTransform(m);
  }
  Adesk::Boolean pushModelTransform(const AcGeMatrix3d& m) override {
    transforms.push_back(current() * m);
    return Adesk::kFalse;
  }
  Adesk::Boolean popModelTransform() override {
    if (!transforms.empty()) transforms.pop_back();
    return Adesk::kFalse;
  }
  Adesk::Boolean circle(const AcGePoint3d& c, const double r, const AcGeVector3d& n) const override {
    return take(new AcDbCircle(c, n, r));
  }
  Adesk::Boolean circle(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) const override {
    AcGeCircArc3d arc(p1, p2, p3);
    return take(new AcDbCircle(arc.center(), arc.normal(), arc.radius()));
  }
  Adesk::Boolean circularArc(const AcGePoint3d& c, const double r, const AcGeVector3d& n, const AcGeVector3d& start,
                             const double sweep, const AcGiArcType) const override {
    // The start angle in the plane's own axes (arbitrary axis rule), as the host's arc measures it.
    AcGeMatrix3d toPlane;
    toPlane.setToPlaneToWorld(n);
    AcGeVector3d local = start;
    local.transformBy(toPlane.inverse());
    const double a0 = std::atan2(local.y, local.x);
    double from = a0, to = a0 + sweep;
    if (sweep < 0) std::swap(from, to);
    return take(new AcDbArc(c, n, r, from, to));
  }
  Adesk::Boolean circularArc(const AcGePoint3d& s, const AcGePoint3d& m, const AcGePoint3d& e,
                             const AcGiArcType) const override {
    AcGeCircArc3d arc(s, m, e);
    AcGeMatrix3d toPlane;
    toPlane.setToPlaneToWorld(arc.normal());
    AcGeVector3d local = s - arc.center();
    local.transformBy(toPlane.inverse());
    const double a0 = std::atan2(local.y, local.x);
    return take(new AcDbArc(arc.center(), arc.normal(), arc.radius(), a0, a0 + (arc.endAng() - arc.startAng())));
  }
  Adesk::Boolean polyline(const Adesk::UInt32 n, const AcGePoint3d* p, const AcGeVector3d*,
                          Adesk::LongPtr) const override {
    return polylineEntity(n, p, false);
  }
  Adesk::Boolean polygon(const Adesk::UInt32 n, const AcGePoint3d* p) const override {
    return polylineEntity(n, p, true);
  }
  // Each cell of the rows x columns grid of vertices (row by row) becomes a 3D face.
  Adesk::Boolean mesh(const Adesk::UInt32 rows, const Adesk::UInt32 columns, const AcGePoint3d* p, const AcGiEdgeData*,
                      const AcGiFaceData*, const AcGiVertexData*, const bool) const override {
    if (p == nullptr || rows < 2 || columns < 2) return Adesk::kFalse;
    const auto at = [&](Adesk::UInt32 r, Adesk::UInt32 c) { return p[std::size_t(r) * columns + c]; };
    for (Adesk::UInt32 r = 0; r + 1 < rows; ++r)
      for (Adesk::UInt32 c = 0; c + 1 < columns; ++c)
        take(new AcDbFace(at(r, c), at(r, c + 1), at(r + 1, c + 1), at(r + 1, c)));
    return Adesk::kFalse;
  }
  // Each face of three or four vertices becomes a 3D face.
  Adesk::Boolean shell(const Adesk::UInt32 nv, const AcGePoint3d* p, const Adesk::UInt32 size,
                       const Adesk::Int32* faces, const AcGiEdgeData*, const AcGiFaceData*, const AcGiVertexData*,
                       const struct resbuf*, const bool) const override {
    for (Adesk::UInt32 i = 0; i < size;) {
      const Adesk::Int32 count = faces[i] < 0 ? -faces[i] : faces[i];
      if (count <= 0 || i + 1 + static_cast<Adesk::UInt32>(count) > size) break;
      bool valid = count == 3 || count == 4;
      for (Adesk::Int32 k = 0; k < count && valid; ++k)
        valid = faces[i + 1 + k] >= 0 && static_cast<Adesk::UInt32>(faces[i + 1 + k]) < nv;
      if (valid) {
        const AcGePoint3d& a = p[faces[i + 1]];
        const AcGePoint3d& b = p[faces[i + 2]];
        const AcGePoint3d& c = p[faces[i + 3]];
        take(new AcDbFace(a, b, c, count == 4 ? p[faces[i + 4]] : c));
      }
      i += 1 + count;
    }
    return Adesk::kFalse;
  }
  Adesk::Boolean text(const AcGePoint3d& pos, const AcGeVector3d& n, const AcGeVector3d& dir, const double height,
                      const double width, const double oblique, const ACHAR* msg) const override {
    auto* t = new AcDbText(pos, msg ? msg : u"", AcDbObjectId::kNull, height, std::atan2(dir.y, dir.x));
    t->setNormal(n);
    t->setWidthFactor(width > 0 ? width : 1.0);
    t->setOblique(oblique);
    return take(t);
  }
  Adesk::Boolean text(const AcGePoint3d& pos, const AcGeVector3d& n, const AcGeVector3d& dir, const ACHAR* msg,
                      const Adesk::Int32 length, const Adesk::Boolean, const AcGiTextStyle& style) const override {
    std::u16string s = msg ? std::u16string(msg) : std::u16string();
    if (length >= 0 && static_cast<size_t>(length) < s.size()) s.resize(length);
    return text(pos, n, dir, style.textSize(), style.xScale(), style.obliquingAngle(), s.c_str());
  }
  // Through the first point towards the second, both ways; two equal points make no line.
  Adesk::Boolean xline(const AcGePoint3d& p1, const AcGePoint3d& p2) const override {
    return p1.isEqualTo(p2) ? Adesk::kFalse : take(infiniteLine(new AcDbXline, p1, p2));
  }
  // From the base point through the second point.
  Adesk::Boolean ray(const AcGePoint3d& base, const AcGePoint3d& through) const override {
    return base.isEqualTo(through) ? Adesk::kFalse : take(infiniteLine(new AcDbRay, base, through));
  }
  static AcDbRay* infiniteLine(AcDbRay* line, const AcGePoint3d& base, const AcGePoint3d& through) {
    line->setBasePoint(base);
    line->setUnitDir((through - base).normal());
    return line;
  }
  Adesk::Boolean pline(const AcDbPolyline& lw, Adesk::UInt32, Adesk::UInt32) const override {
    auto* copy = AcDbPolyline::cast(lw.clone());
    if (copy == nullptr) return Adesk::kFalse;
    return take(copy);
  }
  // A nested entity draws with its own properties; the traits and initial properties come back after.
  Adesk::Boolean draw(AcGiDrawable* drawable) const override {
    if (drawable == nullptr) return Adesk::kFalse;
    auto* self = const_cast<RvGiWorldDrawImpl*>(this);
    AcDbEntity* nested = AcDbEntity::cast(dynamic_cast<AcRxObject*>(drawable));
    const CaptureTraits savedTraits = traits;
    AcDbEntity* savedInitial = initial;
    if (nested != nullptr) {
      traits = CaptureTraits();
      self->initial = nested;
    }
    drawable->worldDraw(owner);
    traits = savedTraits;
    self->initial = savedInitial;
    return Adesk::kFalse;
  }
  Adesk::Boolean pushClipBoundary(AcGiClipBoundary*) override { return Adesk::kFalse; }
  void popClipBoundary() override {}
  Adesk::Boolean worldLine(const AcGePoint3d pnts[2]) override { return polylineEntity(2, pnts, false); }
  void setExtents(AcGePoint3d*) const override {}
};

RvGiWorldDraw::RvGiWorldDraw() : mImpl(std::make_unique<RvGiWorldDrawImpl>()) { mImpl->owner = this; }

RvGiWorldDraw::RvGiWorldDraw(AcDbEntity* initialProps) : RvGiWorldDraw() { setInitialProps(initialProps); }

RvGiWorldDraw::~RvGiWorldDraw() = default;

void RvGiWorldDraw::setInitialProps(AcDbEntity* entity) { mImpl->initial = entity; }

void RvGiWorldDraw::entityArray(AcArray<void*>& entities) const {
  for (AcDbEntity* e : mImpl->captured) entities.append(e);
  mImpl->captured.clear();
}

void RvGiWorldDraw::appendEntities(const AcArray<void*>& entities) {
  for (int i = 0; i < entities.length(); ++i) {
    AcRxObject* object = static_cast<AcRxObject*>(entities[i]);
    if (AcDbEntity* e = AcDbEntity::cast(object)) mImpl->captured.push_back(e);
  }
}

int RvGiWorldDraw::numEntities() const { return static_cast<int>(mImpl->captured.size()); }

AcGiWorldGeometry& RvGiWorldDraw::geometry() const { return *mImpl; }
AcGiRegenType RvGiWorldDraw::regenType() const { return kAcGiForExplode; }
Adesk::Boolean RvGiWorldDraw::regenAbort() const { return Adesk::kFalse; }
AcGiSubEntityTraits& RvGiWorldDraw::subEntityTraits() const { return mImpl->traits; }
AcGiGeometry* RvGiWorldDraw::rawGeometry() const { return mImpl.get(); }
Adesk::Boolean RvGiWorldDraw::isDragging() const { return Adesk::kFalse; }
AcGiContext* RvGiWorldDraw::context() { return nullptr; }
Adesk::UInt32 RvGiWorldDraw::numberOfIsolines() const { return 4; }
double RvGiWorldDraw::deviation(const AcGiDeviationType, const AcGePoint3d&) const { return 0.01; }
