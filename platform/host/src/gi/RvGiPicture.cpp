#include "RvGiPicture.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "rvgifont.h"
#include "rvtext.h"

#include "../RvHugePages.h"

namespace rvgi_picture {

namespace {

constexpr double kPictureDegrees = 180.0 / AcGe::kPi;
// Below this many pixels an extrusion or a direction counts as seen end on.
constexpr double kPictureEndOnPixels = 1e-6;

// The view: the picture's right and up directions in the drawing, for a parallel projection looking
// against `toViewer`.
struct PictureView {
  AcGeVector3d right{1.0, 0.0, 0.0};
  AcGeVector3d up{0.0, 1.0, 0.0};
  bool plan = true;  // looking down the Z axis from above: the picture is the plan

  double u(const AcGeVector3d& v) const { return v.dotProduct(right); }
  double v(const AcGeVector3d& v) const { return v.dotProduct(up); }
};

PictureView viewFor(const AcGeVector3d& direction) {
  PictureView view;
  AcGeVector3d n = direction;
  if (!std::isfinite(n.x) || !std::isfinite(n.y) || !std::isfinite(n.z) || n.isZeroLength()) return view;
  n.normalize();
  AcGeVector3d right = AcGeVector3d::kZAxis.crossProduct(n);
  if (right.length() < 1e-12) {
    view.plan = n.z > 0.0;
    view.right = AcGeVector3d::kYAxis.crossProduct(n).normal();  // from below, x runs to the left
    view.up = AcGeVector3d::kYAxis;
    return view;
  }
  view.plan = false;
  view.right = right.normal();
  view.up = n.crossProduct(view.right).normal();
  return view;
}

double signedArea(const std::vector<Pt>& ring) {
  double sum = 0.0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const Pt& a = ring[i];
    const Pt& b = ring[(i + 1) % ring.size()];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum / 2.0;
}

class Composer {
public:
  Composer(const RvGiDisplayList& list, const RvGiSvgOptions& options)
      : mList(shownOf(list, options, mShown)), mOptions(options), mView(viewFor(options.viewDirection)) {}

  Picture run() {
    frame();
    for (const RvGiPrimitive& prim : mList.primitives()) add(prim);
    return std::move(mPicture);
  }

  // The frame first, every clip region included, then each shape in turn, none of them kept.
  void runEach(const std::function<void(const Picture&)>& begin, const std::function<void(const Shape&)>& each) {
    frame();
    for (const RvGiPrimitive& prim : mList.primitives())
      if (!prim.clips.empty()) clipsOf(prim);
    begin(mPicture);
    mEach = &each;
    for (const RvGiPrimitive& prim : mList.primitives()) add(prim);
  }

private:
  // The picture's size, background and scale.
  void frame() {
    mHasBox = mList.extents(mBoxLo, mBoxHi);
    for (const RvGiPrimitive& prim : mList.primitives())
      if (std::isfinite(prim.extrusion.length())) mMaxExtrusion = std::max(mMaxExtrusion, prim.extrusion.length());
    fit();
    mPicture.width = mWidth;
    mPicture.height = mHeight;
    mPicture.background = mOptions.background;
  }

  // The primitives on layers that are shown: the list itself when all are, else their copy in `shown`.
  // What is not drawn does not count in the picture's extents either.
  static const RvGiDisplayList& shownOf(const RvGiDisplayList& list, const RvGiSvgOptions& options,
                                        RvGiDisplayList& shown) {
    if (!options.layerShown) return list;
    const std::vector<RvGiPrimitive>& all = list.primitives();
    std::vector<bool> drawn(all.size());
    for (size_t i = 0; i < all.size(); ++i) drawn[i] = options.layerShown(all[i].traits.layerId);
    if (std::all_of(drawn.begin(), drawn.end(), [](bool d) { return d; })) return list;
    for (size_t i = 0; i < all.size(); ++i)
      if (drawn[i]) shown.add(all[i]);
    return shown;
  }

  double u(const AcGePoint3d& p) const { return mView.u(p.asVector()); }
  double v(const AcGePoint3d& p) const { return mView.v(p.asVector()); }
  Pt pxUV(double pu, double pv) const { return {mMargin + (pu - mMinU) * mScale, mMargin + (mMaxV - pv) * mScale}; }
  Pt px(const AcGePoint3d& p) const { return pxUV(u(p), v(p)); }
  // A world vector as a picture vector (y down).
  Pt pxVector(const AcGeVector3d& d) const { return {mView.u(d) * mScale, -mView.v(d) * mScale}; }
  // Chord height allowed for tessellated curves: half a pixel.
  double deviation() const { return mScale > 0.0 ? 0.5 / mScale : 0.01; }

  // --- fit ---------------------------------------------------------------------------------------

  // The bounds of the drawing in the view's coordinates: in plan the display list's own extents (arcs
  // exactly), else the outlines seen from the view; extrusions are added either way.
  bool bounds(double& u0, double& v0, double& u1, double& v1) const {
    bool any = false;
    auto extend = [&](double pu, double pv) {
      if (!std::isfinite(pu) || !std::isfinite(pv)) return;
      if (!any) {
        u0 = u1 = pu;
        v0 = v1 = pv;
        any = true;
        return;
      }
      u0 = std::min(u0, pu);
      u1 = std::max(u1, pu);
      v0 = std::min(v0, pv);
      v1 = std::max(v1, pv);
    };
    if (mView.plan && mHasBox) {
      extend(mView.u(mBoxLo.asVector()), mView.v(mBoxLo.asVector()));
      extend(mView.u(mBoxHi.asVector()), mView.v(mBoxHi.asVector()));
    }
    const double coarse = mHasBox ? std::max(mBoxLo.distanceTo(mBoxHi), 1e-9) * 1e-3 : 0.01;
    for (const RvGiPrimitive& prim : mList.primitives()) {
      const bool extruded = !prim.extrusion.isZeroLength() && extrudable(prim);
      if (mView.plan && !extruded) continue;
      for (const AcGePoint3d& p : prim.outline(coarse)) {
        if (!mView.plan) extend(u(p), v(p));
        if (extruded) extend(u(p + prim.extrusion), v(p + prim.extrusion));
      }
    }
    return any;
  }

  void fit() {
    mMargin = std::max(0.0, mOptions.margin);
    double u0 = 0.0, v0 = 0.0, u1 = 0.0, v1 = 0.0;
    if (!bounds(u0, v0, u1, v1)) {
      mWidth = std::max(1.0, mOptions.width);
      mHeight = mWidth * 0.75;
      return;
    }
    const double dx = u1 - u0, dy = v1 - v0;
    double scale = 0.0;
    if (mOptions.pixelsPerUnit > 0.0 && std::isfinite(mOptions.pixelsPerUnit)) {
      scale = mOptions.pixelsPerUnit;
    } else {
      const double innerW = std::max(1.0, mOptions.width - 2.0 * mMargin);
      const double innerH = std::max(1.0, mOptions.maxHeight - 2.0 * mMargin);
      // The larger scale that fits both ways; a drawing without width or height takes the other one.
      if (dx > 0.0) scale = innerW / dx;
      if (dy > 0.0 && (scale == 0.0 || dy * scale > innerH)) scale = innerH / dy;
    }
    if (!(scale > 0.0) || !std::isfinite(scale)) scale = 1.0;
    mScale = scale;
    mWidth = std::max(dx * scale, 1.0) + 2.0 * mMargin;
    mHeight = std::max(dy * scale, 1.0) + 2.0 * mMargin;
    // A size that is a whole number of pixels but for the scale's rounding is that number: a picture
    // fitted to 2000 pixels is not 2000.0000000000002 wide, which an image rounds up to 2001.
    const auto whole = [](double size) {
      const double nearest = std::round(size);
      return std::abs(size - nearest) <= 1e-9 * std::max(1.0, nearest) ? nearest : size;
    };
    mWidth = whole(mWidth);
    mHeight = whole(mHeight);
    // Centre the drawing in the picture.
    mMinU = u0 - ((mWidth - 2.0 * mMargin) / scale - dx) / 2.0;
    mMaxV = v1 + ((mHeight - 2.0 * mMargin) / scale - dy) / 2.0;
    mDiagonal = std::hypot(dx, dy);
  }

  // --- paint -------------------------------------------------------------------------------------

  void colourOf(const RvGiTraits& t, Paint& paint) const {
    auto set = [&paint](Adesk::UInt8 r, Adesk::UInt8 g, Adesk::UInt8 b) {
      paint.red = r;
      paint.green = g;
      paint.blue = b;
    };
    if (t.hasTrueColor) return set(t.trueColor.red(), t.trueColor.green(), t.trueColor.blue());
    Adesk::UInt16 index = t.colorIndex;
    if (index == 256 && mOptions.layerColor) {
      const AcCmEntityColor c = mOptions.layerColor(t.layerId);
      if (c.isByColor()) return set(c.red(), c.green(), c.blue());
      index = c.colorIndex();
    }
    if (index == 7 || index == 0 || index > 255) {
      const Adesk::UInt8 ink = mOptions.darkBackground ? 255 : 0;
      return set(ink, ink, ink);
    }
    Adesk::UInt8 r = 0, g = 0, b = 0;
    rvgiPaletteRgb(index, r, g, b);
    set(r, g, b);
  }

  // The weight in hundredths of a millimetre: the primitive's own, its layer's when drawn by layer, else
  // the picture's default.
  int lineWeightOf(const RvGiTraits& t) const {
    int lw = static_cast<int>(t.lineWeight);
    if (t.lineWeight == AcDb::kLnWtByLayer && mOptions.layerLineWeight)
      lw = static_cast<int>(mOptions.layerLineWeight(t.layerId));
    if (lw < 0) lw = static_cast<int>(mOptions.defaultLineWeight);
    return std::max(lw, 0);
  }

  double lineWeightPixels(const RvGiTraits& t) const {
    return std::max(mOptions.thinnestStroke, lineWeightOf(t) / 100.0 * mOptions.pixelsPerMillimetre);
  }

  // The line type's pattern at the primitive's line type scale, in pixels; a dot is a short dash. A
  // pattern too fine to see is drawn continuous, as the host does.
  std::vector<double> dashesOf(const RvGiPrimitive& prim) const {
    if (!mOptions.lineTypePattern) return {};
    std::vector<double> out;
    double total = 0.0;
    bool lastGap = true;
    for (double d : mOptions.lineTypePattern(prim.traits.lineTypeId, prim.traits.layerId)) {
      const double len = std::isfinite(d) ? std::fabs(d) * prim.traits.lineTypeScale * mScale : 0.0;
      const double pixels = d == 0.0 ? 0.5 : len;
      total += pixels;
      // Gaps one after another (around a text of the pattern) are one gap, as dashes are one dash.
      const bool gap = d < 0.0;
      if (!out.empty() && gap == lastGap) out.back() += pixels;
      else out.push_back(pixels);
      lastGap = gap;
    }
    if (out.empty() || !(total >= 2.0)) return {};
    return out;
  }

  Paint paintOf(const RvGiPrimitive& prim) const {
    Paint paint;
    colourOf(prim.traits, paint);
    // A wide polyline is as wide as its width at the picture's scale, never thinner than its line weight.
    paint.strokeWidth = std::max(lineWeightPixels(prim.traits), prim.width * mScale);
    paint.dashes = dashesOf(prim);
    if (prim.traits.transparencyAlpha < 255) paint.opacity = prim.traits.transparencyAlpha / 255.0;
    return paint;
  }

  // --- clips -------------------------------------------------------------------------------------

  // The region a boundary leaves visible, in pixels; false when it clips nothing (fewer than two
  // points, a transform without inverse). The boundary's outline lies in its clip space; the region is
  // the prism over it along the clip space's Z axis, seen from the view: the outline itself when the view
  // looks along that axis, else the union of the prism's faces over the depth of the drawing.
  bool clipRegion(const AcGiClipBoundary& boundary, const AcGeMatrix3d& modelToWorld, Clip& clip) const {
    const std::vector<AcGePoint2d> outline = rvgiClipOutline(boundary);
    if (outline.empty()) return false;
    if (std::fabs(modelToWorld.det()) < 1e-300 || std::fabs(boundary.m_xToClipSpace.det()) < 1e-300) return false;
    const AcGeMatrix3d worldToClip = boundary.m_xToClipSpace * modelToWorld.inverse();
    const AcGeMatrix3d clipToWorld = worldToClip.inverse();
    auto ring = [&](double z) {
      std::vector<Pt> pts;
      for (const AcGePoint2d& p : outline) pts.push_back(px(clipToWorld * AcGePoint3d(p.x, p.y, z)));
      return pts;
    };
    const Pt axis = pxVector(clipToWorld * AcGeVector3d::kZAxis);
    if (std::hypot(axis.x, axis.y) < kPictureEndOnPixels || !mHasBox) {
      clip.rings.push_back(ring(0.0));
      return true;
    }
    // The depth of the drawing in clip space, from the corners of its box.
    double z0 = 0.0, z1 = 0.0;
    for (int k = 0; k < 8; ++k) {
      const AcGePoint3d corner((k & 1) ? mBoxHi.x : mBoxLo.x, (k & 2) ? mBoxHi.y : mBoxLo.y,
                               (k & 4) ? mBoxHi.z : mBoxLo.z);
      const double z = (worldToClip * corner).z;
      if (k == 0 || z < z0) z0 = z;
      if (k == 0 || z > z1) z1 = z;
    }
    const double pad = 1e-6 * std::max(1.0, z1 - z0) + mMaxExtrusion;
    const std::vector<Pt> bottom = ring(z0 - pad), top = ring(z1 + pad);
    std::vector<std::vector<Pt>> faces = {bottom, top};
    for (size_t i = 0; i < bottom.size(); ++i) {
      const size_t j = (i + 1) % bottom.size();
      faces.push_back({bottom[i], bottom[j], top[j], top[i]});
    }
    for (std::vector<Pt>& face : faces) {
      const double area = signedArea(face);
      if (std::fabs(area) < 1e-9) continue;
      if (area < 0) std::reverse(face.begin(), face.end());  // all one way: the union under non-zero
      clip.rings.push_back(std::move(face));
    }
    return true;
  }

  std::vector<size_t> clipsOf(const RvGiPrimitive& prim) {
    std::vector<size_t> out;
    for (size_t i = 0; i < prim.clips.size(); ++i) {
      const AcGeMatrix3d m = i < prim.clipModelToWorld.size() ? prim.clipModelToWorld[i] : AcGeMatrix3d::kIdentity;
      Clip clip;
      if (!clipRegion(prim.clips[i], m, clip)) continue;
      // The same boundary over many primitives is one clip of the picture: boundaries alike to a
      // ten-thousandth of a pixel are one.
      std::string key;
      char buf[400];  // room for the widest double in fixed notation
      auto append = [&](double v, char after) {
        key.append(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 4).ptr);
        key += after;
      };
      for (const auto& r : clip.rings) {
        for (const Pt& p : r) {
          append(p.x, ',');
          append(p.y, ';');
        }
        key += '|';
      }
      auto [it, added] = mClipIndex.emplace(key, mPicture.clips.size());
      if (added) mPicture.clips.push_back(std::move(clip));
      out.push_back(it->second);
    }
    return out;
  }

  // --- shapes ------------------------------------------------------------------------------------

  void emit(Shape shape) {
    if (mEach != nullptr) return (*mEach)(shape);
    rvhost::makeRoom(mPicture.shapes, 1);
    mPicture.shapes.push_back(std::move(shape));
  }

  std::vector<Pt> pxPoints(const std::vector<AcGePoint3d>& pts, const AcGeVector3d& shift = AcGeVector3d()) const {
    std::vector<Pt> out;
    out.reserve(pts.size());
    for (const AcGePoint3d& p : pts) out.push_back(px(p + shift));
    return out;
  }

  // A path through the points: a dot for one point, a filled area (when it has one) or a line. A line of
  // no length is its round cap, a dot, whatever its line type (whose dashes would leave nothing of it).
  void path(const Shape& base, const std::vector<Pt>& pts, bool closed, bool filled) {
    if (pts.empty()) return;
    Shape shape = base;
    if (std::all_of(pts.begin(), pts.end(), [&](const Pt& p) { return p.x == pts[0].x && p.y == pts[0].y; }))
      shape.paint.dashes.clear();
    if (pts.size() == 1) {
      shape.kind = Shape::kDot;
      shape.centre = pts[0];
      shape.radius = shape.paint.strokeWidth;
      emit(std::move(shape));
      return;
    }
    shape.kind = Shape::kPath;
    shape.filled = filled && closed && pts.size() >= 3;
    shape.rings.push_back({pts, closed});
    emit(std::move(shape));
  }

  static bool extrudable(const RvGiPrimitive& prim) {
    return prim.kind == RvGiPrimitive::kPolyline || prim.kind == RvGiPrimitive::kPolygon ||
           prim.kind == RvGiPrimitive::kCircle || prim.kind == RvGiPrimitive::kArc;
  }

  bool seenExtruded(const RvGiPrimitive& prim) const {
    if (prim.extrusion.isZeroLength() || !extrudable(prim)) return false;
    const Pt e = pxVector(prim.extrusion);
    return std::hypot(e.x, e.y) >= kPictureEndOnPixels;
  }

  // The base outline, its copy at the far end of the extrusion and a line joining each pair of
  // vertices (`sides`: which vertices get one); filled, the two outlines and each side face are filled.
  void extruded(const Shape& base, const std::vector<AcGePoint3d>& pts, const AcGeVector3d& e, bool closed, bool filled,
                const std::vector<size_t>& sides) {
    const std::vector<Pt> bottom = pxPoints(pts), top = pxPoints(pts, e);
    if (filled && closed) {
      path(base, bottom, true, true);
      path(base, top, true, true);
      for (size_t i = 0; i < pts.size(); ++i) {
        const size_t j = (i + 1) % pts.size();
        path(base, {bottom[i], bottom[j], top[j], top[i]}, true, true);
      }
      return;
    }
    Shape shape = base;
    shape.rings.push_back({bottom, closed});
    shape.rings.push_back({top, closed});
    for (size_t i : sides) shape.rings.push_back({{bottom[i], top[i]}, false});
    emit(std::move(shape));
  }

  std::vector<size_t> everyVertex(size_t n) const {
    std::vector<size_t> all(n);
    for (size_t i = 0; i < n; ++i) all[i] = i;
    return all;
  }

  // A circle or an arc extruded: its outlines at both ends, the lines at the arc's ends and where the
  // sides of the cylinder seen from the view touch it (where the curve's tangent runs along the
  // extrusion in the picture).
  void extrudedCurve(const Shape& base, const RvGiPrimitive& prim, bool filled) {
    const bool closed = prim.kind == RvGiPrimitive::kCircle || prim.arcType != kAcGiArcSimple;
    std::vector<AcGePoint3d> pts = prim.outline(deviation());
    const AcGeVector3d s = prim.startVector.normal();
    const AcGeVector3d w = prim.normal.normal().crossProduct(s);
    const double sweep = prim.kind == RvGiPrimitive::kCircle ? AcGe::k2Pi : prim.sweepAngle;
    auto at = [&](double t) { return prim.center + (s * std::cos(t) + w * std::sin(t)) * prim.radius; };
    const Pt pu = pxVector(s * prim.radius), pw = pxVector(w * prim.radius), pe = pxVector(prim.extrusion);
    const double cu = pu.x * pe.y - pu.y * pe.x, cw = pw.x * pe.y - pw.y * pe.x;
    std::vector<double> touching;
    if (std::hypot(cu, cw) > 1e-12) {
      const double t0 = std::atan2(cw, cu);
      for (double t : {t0, t0 + AcGe::kPi}) {
        t = std::fmod(t, AcGe::k2Pi);
        if (t < 0) t += AcGe::k2Pi;
        if (t <= sweep) touching.push_back(t);
      }
    }
    // The sides: the arc's ends, the corners its closing adds, and where the sides touch.
    std::vector<AcGePoint3d> sidePoints;
    if (prim.kind == RvGiPrimitive::kArc) {
      sidePoints.push_back(at(0.0));
      sidePoints.push_back(at(sweep));
      if (prim.arcType == kAcGiArcSector) sidePoints.push_back(prim.center);
    }
    for (double t : touching) sidePoints.push_back(at(t));
    if (filled && closed) {
      path(base, pxPoints(pts), true, true);
      path(base, pxPoints(pts, prim.extrusion), true, true);
      if (touching.size() == 2) {
        const AcGePoint3d a = at(touching[0]), b = at(touching[1]);
        path(base, {px(a), px(b), px(b + prim.extrusion), px(a + prim.extrusion)}, true, true);
      }
      return;
    }
    Shape shape = base;
    shape.rings.push_back({pxPoints(pts), closed});
    shape.rings.push_back({pxPoints(pts, prim.extrusion), closed});
    for (const AcGePoint3d& p : sidePoints) shape.rings.push_back({{px(p), px(p + prim.extrusion)}, false});
    emit(std::move(shape));
  }

  void text(Shape shape, const RvGiPrimitive& prim) {
    if (prim.text.empty() || prim.height <= 0.0) return;
    const Pt dir = pxVector(prim.direction);
    shape.kind = Shape::kText;
    shape.centre = px(prim.position);
    shape.angle = std::hypot(dir.x, dir.y) > 0.0 ? std::atan2(-dir.y, dir.x) * kPictureDegrees : 0.0;
    // The height is the height of capitals: the font size is the height over the font's capital height.
    shape.fontSize = prim.height * mScale / rvgiFontCapHeight();
    shape.widthFactor = prim.widthFactor > 0.0 ? prim.widthFactor : 1.0;
    shape.skew = -prim.oblique * kPictureDegrees;
    // Text whose up direction is on the right of its line as seen is mirrored (a text seen from
    // below, or in a mirrored reference), not turned.
    const Pt up = pxVector(prim.normal.normal().crossProduct(prim.direction.normal()));
    shape.mirrored = dir.x * up.y - dir.y * up.x > 0.0;
    // The text is stretched to the width the font measures, so that the picture and its extents agree
    // whichever font a viewer of the picture substitutes. A tab is white space to its tab stop: the
    // spans between tabs stand each where the measure puts it.
    const std::u16string shown = rvgiShownText(prim.text, prim.raw);
    const double along = std::hypot(dir.x, dir.y);
    const Pt unit = along > 0.0 ? Pt{dir.x / along, dir.y / along} : Pt{1.0, 0.0};
    const double pxPerAdvance = prim.height * mScale;
    const std::u16string_view all(shown);
    for (size_t from = 0; from <= shown.size();) {
      const size_t tab = std::min(shown.find(u'\t', from), shown.size());
      const std::u16string_view span = all.substr(from, tab - from);
      if (!span.empty()) {
        Shape part = shape;
        const double offset = rvgiTextAdvance(all.substr(0, from)) * pxPerAdvance * shape.widthFactor;
        part.centre = {shape.centre.x + unit.x * offset, shape.centre.y + unit.y * offset};
        part.length = rvgiTextAdvance(span) * pxPerAdvance;
        part.text = rv::toUtf8(std::u16string(span));
        emit(std::move(part));
      }
      from = tab + 1;
    }
  }

  // The texts of the primitive's line type, where they stand in each repeat of the pattern along it, turned along it
  // where they stand (or from the x axis), at the line type scale.
  void lineTypeTexts(const Shape& base, const RvGiPrimitive& prim) {
    const auto texts = mOptions.lineTypeTexts(prim.traits.lineTypeId, prim.traits.layerId);
    if (texts.empty()) return;
    const double scale = prim.traits.lineTypeScale;
    const std::vector<AcGePoint3d> points =
        prim.kind == RvGiPrimitive::kPolyline ? prim.points : prim.outline(deviation());
    constexpr size_t kMostTexts = 10000;
    size_t drawn = 0;
    double before = 0.0;  // the length of the line before the segment
    for (size_t i = 0; i + 1 < points.size() && drawn < kMostTexts; ++i) {
      const AcGeVector3d seg = points[i + 1] - points[i];
      const double len = seg.length();
      if (!(len > 0)) continue;
      const AcGeVector3d along = seg / len, across = prim.normal.normal().crossProduct(along);
      for (const RvGiSvgOptions::LineTypeText& t : texts) {
        const double pitch = t.length * scale;
        if (!(pitch > 0)) continue;
        // The repeats whose text stands on this segment.
        for (double at = std::ceil((before - t.along * scale) / pitch) * pitch + t.along * scale;
             at < before + len && drawn < kMostTexts; at += pitch, ++drawn) {
          if (at < before) continue;
          RvGiPrimitive text;
          text.kind = RvGiPrimitive::kText;
          text.traits = prim.traits;
          text.normal = prim.normal;
          text.direction = t.absolute ? AcGeVector3d(std::cos(t.rotation), std::sin(t.rotation), 0)
                                      : along * std::cos(t.rotation) + across * std::sin(t.rotation);
          text.position = points[i] + along * (at - before + t.x * scale) + across * (t.y * scale);
          text.height = t.height * scale;
          text.widthFactor = 1.0;
          text.text = t.text;
          this->text(base, text);
        }
      }
      before += len;
    }
  }

  // Each face with the holes that follow it: one area under the even-odd rule, or their outlines.
  void shell(const Shape& base, const RvGiPrimitive& prim, bool filled) {
    const std::vector<Adesk::Int32>& faces = prim.faceList;
    Shape group = base;
    auto flush = [&]() {
      if (group.rings.empty()) return;
      group.filled = filled && group.rings.front().points.size() >= 3;
      emit(std::move(group));
      group = base;
    };
    size_t i = 0;
    while (i < faces.size()) {
      const Adesk::Int32 count = faces[i] < 0 ? -faces[i] : faces[i];
      std::vector<Pt> pts;
      for (Adesk::Int32 k = 1; k <= count && i + k < faces.size(); ++k) {
        const Adesk::Int32 idx = faces[i + k];
        if (idx >= 0 && static_cast<size_t>(idx) < prim.points.size()) pts.push_back(px(prim.points[idx]));
      }
      if (faces[i] > 0) flush();
      if (!pts.empty()) group.rings.push_back({std::move(pts), true});
      i += static_cast<size_t>(count) + 1;
    }
    flush();
  }

  void mesh(Shape shape, const RvGiPrimitive& prim) {
    for (Adesk::UInt32 r = 0; r < prim.rows; ++r) {
      std::vector<Pt> row;
      for (Adesk::UInt32 c = 0; c < prim.columns; ++c) row.push_back(px(prim.points[r * prim.columns + c]));
      shape.rings.push_back({std::move(row), false});
    }
    for (Adesk::UInt32 c = 0; c < prim.columns; ++c) {
      std::vector<Pt> column;
      for (Adesk::UInt32 r = 0; r < prim.rows; ++r) column.push_back(px(prim.points[r * prim.columns + c]));
      shape.rings.push_back({std::move(column), false});
    }
    emit(std::move(shape));
  }

  // Unbounded lines reach past the picture on the sides where they are unbounded.
  void infinite(const Shape& base, const RvGiPrimitive& prim) {
    if (prim.points.size() < 2) return;
    const double au = u(prim.points[0]), av = v(prim.points[0]);
    double du = u(prim.points[1]) - au, dv = v(prim.points[1]) - av;
    const double len = std::hypot(du, dv);
    if (!(len > 1e-12)) return;  // seen end on: nothing to draw
    du /= len;
    dv /= len;
    const double reach = (mDiagonal + mWidth / std::max(mScale, 1e-12)) * 2.0 + 1.0;
    const double back = prim.kind == RvGiPrimitive::kXline ? reach : 0.0;
    path(base, {pxUV(au - du * back, av - dv * back), pxUV(au + du * reach, av + dv * reach)}, false, false);
  }

  // A circle or an arc in a plane that the plan shows square on: the picture draws it as a true curve.
  bool seenSquareOn(const RvGiPrimitive& prim) const {
    return mView.plan && prim.normal.isParallelTo(AcGeVector3d::kZAxis);
  }

  // The plan maps the drawing to the picture by a scale and a flip of y: an arc turning counter-clockwise
  // about +Z turns the other way in the picture.
  Shape arcShape(const Shape& base, const RvGiPrimitive& prim, bool filled) const {
    Shape shape = base;
    shape.kind = Shape::kArc;
    shape.centre = px(prim.center);
    shape.radius = prim.radius * mScale;
    const Pt start = pxVector(prim.startVector);
    shape.startAngle = std::atan2(start.y, start.x);
    shape.sweep = prim.normal.z > 0.0 ? -prim.sweepAngle : prim.sweepAngle;
    shape.arcType = prim.arcType;
    shape.filled = filled;
    return shape;
  }

  void add(const RvGiPrimitive& prim) {
    Shape base;
    base.paint = paintOf(prim);
    base.clips = clipsOf(prim);
    const bool fill = prim.traits.fillType == kAcGiFillAlways;
    if (seenExtruded(prim)) {
      if (prim.kind == RvGiPrimitive::kCircle || prim.kind == RvGiPrimitive::kArc)
        return extrudedCurve(base, prim, fill);
      const bool closed = prim.kind == RvGiPrimitive::kPolygon;
      return extruded(base, prim.points, prim.extrusion, closed, closed && fill, everyVertex(prim.points.size()));
    }
    if (mOptions.lineTypeTexts && !base.paint.dashes.empty() &&
        (prim.kind == RvGiPrimitive::kPolyline || prim.kind == RvGiPrimitive::kArc ||
         prim.kind == RvGiPrimitive::kCircle))
      lineTypeTexts(base, prim);
    switch (prim.kind) {
      case RvGiPrimitive::kPolyline: return path(base, pxPoints(prim.points), false, false);
      case RvGiPrimitive::kPolygon: return path(base, pxPoints(prim.points), true, fill);
      case RvGiPrimitive::kCircle:
        if (seenSquareOn(prim)) {
          Shape shape = base;
          shape.kind = Shape::kCircle;
          shape.centre = px(prim.center);
          shape.radius = prim.radius * mScale;
          shape.filled = fill;
          return emit(std::move(shape));
        }
        return path(base, pxPoints(prim.outline(deviation())), true, fill);
      case RvGiPrimitive::kArc: {
        const bool closed = prim.arcType != kAcGiArcSimple;
        if (seenSquareOn(prim)) return emit(arcShape(base, prim, closed && fill));
        return path(base, pxPoints(prim.outline(deviation())), closed, closed && fill);
      }
      case RvGiPrimitive::kText: return text(base, prim);
      case RvGiPrimitive::kShell: return shell(base, prim, fill);
      case RvGiPrimitive::kMesh: return mesh(base, prim);
      case RvGiPrimitive::kXline:
      case RvGiPrimitive::kRay: return infinite(base, prim);
    }
  }

  RvGiDisplayList mShown;  // declared before mList, which may refer to it
  const RvGiDisplayList& mList;
  const RvGiSvgOptions& mOptions;
  PictureView mView;
  Picture mPicture;
  std::map<std::string, size_t> mClipIndex;
  bool mHasBox = false;
  AcGePoint3d mBoxLo, mBoxHi;
  double mMaxExtrusion = 0.0;
  double mScale = 1.0;
  double mWidth = 0.0;
  double mHeight = 0.0;
  double mMinU = 0.0;
  double mMaxV = 0.0;
  double mMargin = 0.0;
  double mDiagonal = 0.0;
  const std::function<void(const Shape&)>* mEach = nullptr;  // where shapes go instead of the picture
};

}  // namespace

Picture compose(const RvGiDisplayList& list, const RvGiSvgOptions& options) { return Composer(list, options).run(); }

void composeEach(const RvGiDisplayList& list, const RvGiSvgOptions& options,
                 const std::function<void(const Picture&)>& begin, const std::function<void(const Shape&)>& each) {
  Composer(list, options).runEach(begin, each);
}

}  // namespace rvgi_picture
