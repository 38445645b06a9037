// Frames and masks around texts and boxes. Quarter circles of masks are sampled at 0, 0.1 ... 1.5 radians
// from their start; frames are closed lightweight polylines whose quarter-circle corners have the bulge
// tan(pi/8) (a bulge is the tangent of a quarter of the sweep).
#include <cmath>
#include <memory>
#include <vector>

#include "RvGiWorldDraw.h"
#include "acgi.h"
#include "dbcolor.h"
#include "dbmtext.h"
#include "dbpl.h"
#include "geblok2d.h"
#include "rvobServices.h"
#include "rvstDraw.h"

namespace rvborder {
constexpr double kPi = 3.141592653589793;
constexpr double kQuarterBulge = 0.41421356237309503;  // tan(pi / 8)
// Sixteen samples end at 1.5 radians, about 0.07 short of the full quarter, so the next point
// appended by the caller, or the closing edge of the polygon, completes the arc.
constexpr int kQuarterSamples = 16;
constexpr double kSampleStep = 0.1;

// The bulge belongs to the segment that starts at this vertex: 0 is straight, 1 a semicircle, and
// a positive value turns counter-clockwise. The last vertex's bulge shapes the closing segment.
struct Vertex {
  AcGePoint3d point;
  double bulge = 0.0;
};

// Bundles the arguments handed down to the drawing helpers. Several members are references to the
// caller's objects, so a Style must not outlive the call that built it.
struct Style {
  bool drawFrame;
  bool drawMask;
  const AcCmColor& frameColor;
  AcDbObjectId& frameLinetype;
  AcDb::LineWeight frameLineweight;
  Adesk::UInt8& maskIsBackground;
  const AcCmColor& maskColor;
};

// Samples a quarter circle about the centre, counter-clockwise from the start angle.
void appendQuarter(std::vector<AcGePoint3d>& points, const AcGePoint3d& center, double radius, double start) {
  for (int k = 0; k < kQuarterSamples; ++k) {
    const double a = start + k * kSampleStep;
    points.emplace_back(center.x + radius * std::cos(a), center.y + radius * std::sin(a), center.z);
  }
}

// Fills the outline in the mask colour, or covers it with a wipeout when the context is an
// RvGiWorldDraw and the background flag is set. The colour is put back afterwards; the fill type
// ends as kAcGiFillNever, so a frame drawn next is not filled.
void drawMask(AcGiWorldDraw* draw, const std::vector<AcGePoint3d>& points, const Style& style) {
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  const AcCmEntityColor saved = traits.trueColor();
  traits.setFillType(kAcGiFillAlways);
  traits.setTrueColor(style.maskColor.entityColor());
  if (dynamic_cast<RvGiWorldDraw*>(draw) && style.maskIsBackground) {
    // Fewer than three points enclose no area, so no wipeout is made for them.
    if (points.size() > 2) {
      AcGePoint3dArray outline;
      for (const AcGePoint3d& p : points) outline.append(p);
      // The wipeout is a temporary owned here: it is drawn once and deleted at the end of the
      // block.
      std::unique_ptr<AcDbEntity> wipeout(rvobCreateWipeout(outline));
      if (wipeout) draw->geometry().draw(wipeout.get());
    }
  } else {
    draw->geometry().polygon(static_cast<Adesk::UInt32>(points.size()), points.data());
  }
  traits.setTrueColor(saved);
  traits.setFillType(kAcGiFillNever);
}

// The frame's colour, linetype and lineweight while it lives; the context's own again afterwards.
class FrameTraits {
public:
  // Reads the current traits in the initialisers before the body overwrites them; the destructor
  // depends on these saved values.
  FrameTraits(AcGiWorldDraw* draw, const Style& style)
      : mTraits(draw->subEntityTraits()),
        mColor(mTraits.trueColor()),
        mLinetype(mTraits.lineTypeId()),
        mLineweight(mTraits.lineWeight()) {
    mTraits.setTrueColor(style.frameColor.entityColor());
    mTraits.setLineType(style.frameLinetype);
    mTraits.setLineWeight(style.frameLineweight);
  }
  ~FrameTraits() {
    mTraits.setTrueColor(mColor);
    mTraits.setLineType(mLinetype);
    mTraits.setLineWeight(mLineweight);
  }
  // A copy would restore the saved traits a second time, at the end of its own life.
  FrameTraits(const FrameTraits&) = delete;
  FrameTraits& operator=(const FrameTraits&) = delete;

private:
  // Must stay the first member: members are initialised in declaration order, and the three below
  // are read through it.
  AcGiSubEntityTraits& mTraits;
  AcCmEntityColor mColor;
  AcDbObjectId mLinetype;
  AcDb::LineWeight mLineweight;
};

// Builds a temporary polyline from x, y and bulge of each vertex. The vertices' own z is dropped,
// and the single elevation places the whole frame.
void drawFrame(AcGiWorldDraw* draw, const std::vector<Vertex>& vertices, double elevation, const Style& style) {
  // Has to live until the polyline is drawn, since its destructor puts the old traits back.
  const FrameTraits traits(draw, style);
  AcDbPolyline pline;
  for (const Vertex& v : vertices) pline.addVertexAt(pline.numVerts(), AcGePoint2d(v.point.x, v.point.y), v.bulge);
  // Closing adds the segment from the last vertex to the first, so callers do not repeat the first
  // vertex.
  pline.setClosed(true);
  pline.setElevation(elevation);
  rvstDrawPolyline(draw, &pline);
}

void drawBorder(AcGiWorldDraw* draw, const std::vector<AcGePoint3d>& mask, const std::vector<Vertex>& frame,
                double elevation, const Style& style) {
  // The mask goes first so that it does not cover the frame.
  if (style.drawMask) rvborder::drawMask(draw, mask, style);
  if (style.drawFrame) rvborder::drawFrame(draw, frame, elevation, style);
}

double angleOf(const AcGeVector3d& v) { return std::atan2(v.y, v.x); }
}  // namespace rvborder

void rvstDrawMTextBorder(AcGiWorldDraw* worldDraw, AcDbMText* mtext, int shape, double margin, bool drawFrame,
                         bool drawMask, const AcCmColor& frameColor, AcDbObjectId& frameLinetype,
                         AcDb::LineWeight frameLineweight, Adesk::UInt8& maskIsBackground, const AcCmColor& maskColor) {
  using namespace rvborder;
  // With neither frame nor mask wanted there is nothing to draw, so the text is not even measured.
  if (!worldDraw || !mtext || (!drawFrame && !drawMask)) return;
  const Style style{drawFrame, drawMask, frameColor, frameLinetype, frameLineweight, maskIsBackground, maskColor};
  // The text direction is flattened to the XY plane and normalised, so that it can be multiplied
  // by lengths. A direction along Z leaves nothing after flattening and is replaced by the X axis.
  AcGeVector3d d = mtext->direction();
  d.z = 0.0;
  d = d.isZeroLength() ? AcGeVector3d::kXAxis : d.normal();
  // d turned 90 degrees counter-clockwise, the text's upward direction.
  const AcGeVector3d n(-d.y, d.x, 0.0);
  const double h = mtext->actualHeight();
  const double w = mtext->actualWidth();
  const double m = std::fabs(margin);
  const int attachment = static_cast<int>(mtext->attachment());
  // Attachment values run row by row from 1. Middle right is 6: (6 - 1) % 3 = 2 and (6 - 1) / 3 =
  // 1, so a below becomes w + m and b becomes h / 2 + m.
  const int column = (attachment - 1) % 3;  // 0 left, 1 centre, 2 right
  const int row = (attachment - 1) / 3;     // 0 top, 1 middle, 2 bottom
  // a and b are the distances from the attachment point back to the left edge and down to the
  // bottom edge, margin included.
  const double a = column * w / 2.0 + m;
  const double b = (row == 0 ? h : row == 1 ? h / 2.0 : 0.0) + m;
  // Corners run counter-clockwise from the lower left in the text's own directions. Positive
  // bulges curve outwards only with this order.
  const AcGePoint3d p0 = mtext->location() - d * a - n * b;
  const AcGePoint3d p1 = p0 + d * (w + 2 * m);
  const AcGePoint3d p2 = p1 + n * (h + 2 * m);
  const AcGePoint3d p3 = p2 - d * (w + 2 * m);
  const double elevation = mtext->location().z;
  if (shape == 0) {
    drawBorder(worldDraw, {p0, p1, p2, p3}, {{p0}, {p1}, {p2}, {p3}}, elevation, style);
    return;
  }
  // Any shape other than 0 gets semicircular ends whose radius is half the enlarged height: h = 10
  // and m = 1 give a box 12 high and r = 6.
  const double r = h / 2.0 + m;
  const double base = angleOf(d);
  std::vector<AcGePoint3d> mask{p0, p1};
  const AcGePoint3d right = p1 + n * r;
  // Two quarters make the right end, from straight down through d to straight up; p2 then closes
  // the gap after the last sample.
  appendQuarter(mask, right, r, base - kPi / 2);
  appendQuarter(mask, right, r, base);
  mask.push_back(p2);
  mask.push_back(p3);
  // The left end mirrors the right one, running from the top back down towards p0, where the
  // polygon closes.
  const AcGePoint3d left = p3 - n * r;
  appendQuarter(mask, left, r, base + kPi / 2);
  appendQuarter(mask, left, r, base + kPi);
  // A bulge of 1 is tan(pi/4), a semicircle. The one on p1 forms the right end, the one on p3 the
  // closing left end.
  drawBorder(worldDraw, mask, {{p0, 0.0}, {p1, 1.0}, {p2, 0.0}, {p3, 1.0}}, elevation, style);
}

void rvstDrawBoundBorder(AcGiWorldDraw* worldDraw, const AcGeBoundBlock2d& box, double cornerRadius, int shape,
                         double margin, bool drawFrame, bool drawMask, const AcCmColor& frameColor,
                         AcDbObjectId& frameLinetype, AcDb::LineWeight frameLineweight, Adesk::UInt8& maskIsBackground,
                         const AcCmColor& maskColor) {
  using namespace rvborder;
  // Shapes are 0 rectangle, 1 rounded corners and 2 circle; other values draw nothing. The corner
  // radius matters for shape 1 only.
  if (!worldDraw || (!drawFrame && !drawMask) || shape < 0 || shape > 2) return;
  const Style style{drawFrame, drawMask, frameColor, frameLinetype, frameLineweight, maskIsBackground, maskColor};
  const AcGePoint2d lo = box.minPoint();
  const AcGePoint2d hi = box.maxPoint();
  const AcGePoint3d base(lo.x, lo.y, 0.0);
  const AcGeVector3d u(hi.x - lo.x, 0.0, 0.0);
  const AcGeVector3d v(0.0, hi.y - lo.y, 0.0);
  const AcGeVector3d uu = AcGeVector3d::kXAxis;
  const AcGeVector3d vv = AcGeVector3d::kYAxis;
  const double m = std::fabs(margin);
  const double a = cornerRadius;
  // Corners of the box enlarged by the margin, counter-clockwise from the lower left.
  const AcGePoint3d q0 = base - (uu + vv) * m;
  const AcGePoint3d q1 = base + u + (uu - vv) * m;
  const AcGePoint3d q2 = base + u + v + (uu + vv) * m;
  const AcGePoint3d q3 = base + v - (uu - vv) * m;
  if (shape == 0) {
    drawBorder(worldDraw, {q0, q1, q2, q3}, {{q0}, {q1}, {q2}, {q3}}, 0.0, style);
    return;
  }
  if (shape == 1) {
    // The arcs lie outside q0 to q3 sideways, so the frame is wider by one radius on each side
    // while its height stays. A 10 x 4 box at the origin with margin 1 and radius 1 has q1 = (11,
    // -1), and its right side runs at x = 12 from y = 0 to 4.
    const std::vector<Vertex> frame = {
        {q0, 0.0}, {q1, kQuarterBulge}, {q1 + (uu + vv) * a, 0.0}, {q2 + (uu - vv) * a, kQuarterBulge},
        {q2, 0.0}, {q3, kQuarterBulge}, {q3 - (uu + vv) * a, 0.0}, {q0 - (uu - vv) * a, kQuarterBulge}};
    // Follows the same contour as the frame; the points pushed between the quarters are the exact
    // arc ends that sampling does not reach.
    std::vector<AcGePoint3d> mask{q0};
    appendQuarter(mask, q1 + vv * a, a, -kPi / 2);
    mask.push_back(q1 + (uu + vv) * a);
    appendQuarter(mask, q2 - vv * a, a, 0.0);
    mask.push_back(q2);
    appendQuarter(mask, q3 - vv * a, a, kPi / 2);
    mask.push_back(q3 - (uu + vv) * a);
    appendQuarter(mask, q0 + vv * a, a, kPi);
    drawBorder(worldDraw, mask, frame, 0.0, style);
    return;
  }
  // The circle passes through the four enlarged corners: its radius is half the diagonal, 5 for a
  // 6 x 8 rectangle.
  const AcGePoint3d center = q0 + (q2 - q0) / 2.0;
  const double radius = q0.distanceTo(q2) / 2.0;
  std::vector<AcGePoint3d> mask;
  for (int k = 0; k < 4; ++k) appendQuarter(mask, center, radius, k * kPi / 2);
  // Qualified because the bool parameter drawMask hides the function. drawBorder is not used here,
  // as the frame is a true circle and not a polyline.
  if (drawMask) rvborder::drawMask(worldDraw, mask, style);
  if (!drawFrame) return;
  const FrameTraits traits(worldDraw, style);
  worldDraw->geometry().circle(center, radius, AcGeVector3d::kZAxis);
}

void rvstDrawOutlineBorder(AcGiWorldDraw* worldDraw, const AcGePoint3dArray& outline, bool drawFrame, bool drawMask,
                           const AcCmColor& frameColor, AcDbObjectId& frameLinetype, AcDb::LineWeight frameLineweight,
                           Adesk::UInt8& maskIsBackground, const AcCmColor& maskColor) {
  // The empty test also protects outline[0] below.
  if (!worldDraw || outline.isEmpty() || (!drawFrame && !drawMask)) return;
  const rvborder::Style style{drawFrame,       drawMask,         frameColor, frameLinetype,
                              frameLineweight, maskIsBackground, maskColor};
  // One outline serves both uses: the mask keeps each point's z, while the frame is flattened to
  // the z of the first point.
  std::vector<AcGePoint3d> mask(outline.begin(), outline.end());
  std::vector<rvborder::Vertex> frame;
  for (const AcGePoint3d& point : outline) frame.push_back({point, 0.0});
  rvborder::drawBorder(worldDraw, mask, frame, outline[0].z, style);
}
