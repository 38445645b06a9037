// Label texts laid along the labelled curve. The path is the curve moved sideways to the text's anchor:
// a point of the path near a point q is the foot of q on the curve moved along the curve's right
// normal by the path's offset (the host's offset sign) and, past the curve's ends, along the end
// tangent. Offsets are kept as numbers, so one curve serves every line of the text and the frame.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "RvLabelPlacement.h"
#include "RvRsLabelEntityText.h"
#include "RvRsLabelLayout.h"
#include "acgi.h"
#include "dbapserv.h"
#include "dbcurve.h"
#include "dbents.h"
#include "dbmtext.h"
#include "rvstDraw.h"
#include "rvstDrawingSettings.h"

namespace rvalongcurve {
// The anchor is kept this far off the curve (times the scale) when the text has no side offset, so
// that it lies on one side of it.
constexpr double kOffCurve = 0.01;
// Round frame ends are sampled with this many points per half turn.
constexpr int kCapSamples = 8;

// The labelled curve as the text follows it.
struct TextPath {
  const AcDbCurve* curve = nullptr;
  double anchorOffset = 0.0;  // the anchor's signed distance from the curve, right of travel positive
  double reading = 1.0;       // +1 the text reads along the curve, -1 against it
  AcGePoint3d anchor;         // the anchor's foot on the curve
};

// A point of the path at the offset near q, with the reading direction there.
struct PathPoint {
  AcGePoint3d point;
  AcGeVector3d direction;
};

AcGeVector3d unitTangentAt(const AcDbCurve& curve, const AcGePoint3d& onCurve) {
  AcGeVector3d tangent;
  if (curve.getFirstDeriv(onCurve, tangent) != Acad::eOk || tangent.length() < 1e-12) return AcGeVector3d::kXAxis;
  return tangent.normalize();
}

AcGeVector3d rightOf(const AcGeVector3d& tangent) { return AcGeVector3d(tangent.y, -tangent.x, 0.0); }

PathPoint pathPointNear(const TextPath& path, const AcGePoint3d& q, double offset) {
  AcGePoint3d foot;
  if (path.curve->getClosestPointTo(q, foot) != Acad::eOk) foot = q;
  const AcGeVector3d tangent = unitTangentAt(*path.curve, foot);
  const AcGeVector3d along = tangent * (q - foot).dotProduct(tangent);
  return {foot + rightOf(tangent) * offset + along, tangent * path.reading};
}

// Moves along the path at the offset by a distance in the reading direction (negative: back), in steps
// short enough to follow arcs.
PathPoint advance(const TextPath& path, PathPoint from, double distance, double offset, double step) {
  const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(distance) / std::max(step, 1e-6))));
  const double each = distance / steps;
  for (int i = 0; i < steps; ++i) from = pathPointNear(path, from.point + from.direction * each, offset);
  return from;
}

// The path of a text anchored to the labelled object; false without one.
bool textPath(const RvRsLabelEntityText& text, const AcDbMText& mtext, const AcDbCurve* curve, TextPath& path) {
  auto& component = const_cast<RvRsLabelEntityText&>(text);
  RvRsLabelLayout* layout = text.ownerLayout();
  if (!curve || !layout || component.anchorEntity().value() != CString(kRvLabelObjectAnchor)) return false;
  AcGePoint2d location;
  if (!layout->featureData().getLocation(component.anchorPoint().value(), location, &text)) return false;
  const AcGeVector2d direction = text.acadDirection();
  if (direction.length() < 1e-12) return false;
  const double scale = rvlabelplace::lengthScale(layout);
  const double offsetY = component.offsetY().value();
  const AcGePoint2d anchor = location + direction * (component.offsetX().value() * scale) +
                             direction.perpVector() * (offsetY != 0.0 ? offsetY * scale : kOffCurve * scale);
  const AcGePoint3d q(anchor.x, anchor.y, 0.0);
  path.curve = curve;
  if (curve->getClosestPointTo(q, path.anchor) != Acad::eOk) return false;
  const AcGeVector3d tangent = unitTangentAt(*curve, path.anchor);
  path.anchorOffset = (q - path.anchor).dotProduct(rightOf(tangent));
  path.reading = mtext.direction().dotProduct(tangent) < 0.0 ? -1.0 : 1.0;
  return true;
}

// One line of the exploded text: its characters and its baseline's height above the box's bottom.
struct TextLine {
  CString text;
  double aboveBottom = 0.0;
  double width = 0.0;
};

std::vector<TextLine> textLines(AcDbMText& mtext) {
  std::vector<TextLine> lines;
  AcGePoint3dArray corners;  // top left, top right, bottom left, bottom right
  mtext.getBoundingPoints(corners);
  AcDbVoidPtrArray pieces;
  if (corners.length() < 4 || mtext.explode(pieces) != Acad::eOk) return lines;
  const AcGeVector3d up = mtext.normal().crossProduct(mtext.direction()).normalize();
  for (void* piece : pieces) {
    std::unique_ptr<AcDbEntity> entity(static_cast<AcDbEntity*>(piece));
    const auto* line = AcDbText::cast(entity.get());
    if (!line) continue;
    TextLine drawn;
    drawn.text = line->textStringConst();
    drawn.aboveBottom = (line->position() - corners[2]).dotProduct(up);
    drawn.width = rvstTextWidth(drawn.text, mtext.textHeight(), mtext.textStyle(), false);
    lines.push_back(drawn);
  }
  return lines;
}

// The box's bottom edge as a path offset: the anchor sits at the attachment's row of the box.
double bottomOffset(const TextPath& path, const AcDbMText& mtext) {
  const int row = (static_cast<int>(mtext.attachment()) - 1) / 3;
  const double below = mtext.actualHeight() * (2 - row) / 2.0;
  return path.anchorOffset + path.reading * below;
}

// How far before the anchor a piece of that width starts, by the attachment's column.
double startShift(const AcDbMText& mtext, double width) {
  const int column = (static_cast<int>(mtext.attachment()) - 1) % 3;
  return width * column / 2.0;
}
}  // namespace rvalongcurve

void rvstDrawMTextAlongCurve(AcGiWorldDraw* worldDraw, AcDbMText* mtext, AcDbCurve* curve,
                             const RvRsLabelEntityText* text) {
  using namespace rvalongcurve;
  if (!worldDraw || !mtext) return;
  TextPath path;
  if (!text || !textPath(*text, *mtext, curve, path)) {
    rvstDrawMText(worldDraw, mtext);
    return;
  }
  const double height = mtext->textHeight();
  const double bottom = bottomOffset(path, *mtext);
  const AcGeVector3d normal = AcGeVector3d::kZAxis;
  for (const TextLine& line : textLines(*mtext)) {
    const double offset = bottom - path.reading * line.aboveBottom;
    PathPoint at = pathPointNear(path, path.anchor, offset);
    at = advance(path, at, -startShift(*mtext, line.width), offset, height / 2.0);
    for (int i = 0; i < line.text.GetLength(); ++i) {
      const CString character = line.text.Mid(i, 1);
      worldDraw->geometry().text(at.point, normal, at.direction, height, 1.0, 0.0, character.GetString());
      const double width = rvstTextWidth(character, height, mtext->textStyle(), false);
      at = advance(path, at, width, offset, height / 2.0);
    }
  }
}

void rvstDrawMTextBorderAlongCurve(AcGiWorldDraw* worldDraw, AcDbMText* mtext, AcDbCurve* curve,
                                   const RvRsLabelEntityText* text, int shape, double margin, bool drawFrame,
                                   bool drawMask, const AcCmColor& frameColor, AcDbObjectId& frameLinetype,
                                   AcDb::LineWeight frameLineweight, Adesk::UInt8& maskIsBackground,
                                   const AcCmColor& maskColor) {
  using namespace rvalongcurve;
  if (!worldDraw || !mtext || (!drawFrame && !drawMask)) return;
  TextPath path;
  if (!text || !textPath(*text, *mtext, curve, path)) {
    rvstDrawMTextBorder(worldDraw, mtext, shape, margin, drawFrame, drawMask, frameColor, frameLinetype,
                        frameLineweight, maskIsBackground, maskColor);
    return;
  }
  constexpr int kFrameSteps = 20;
  const double m = std::fabs(margin);
  const double height = mtext->actualHeight();
  double longest = 0.0;
  for (const TextLine& line : textLines(*mtext)) longest = std::max(longest, line.width);
  const double length = longest + 2.0 * m;
  const double bottom = bottomOffset(path, *mtext);
  const double inner = bottom + path.reading * m;
  const double outer = bottom - path.reading * (height + m);
  const double step = std::max(mtext->textHeight() / 2.0, 1e-6);
  PathPoint at = pathPointNear(path, path.anchor, inner);
  at = advance(path, at, -(startShift(*mtext, longest) + m), inner, step);
  std::vector<PathPoint> innerSide;
  for (int i = 0; i <= kFrameSteps; ++i) {
    innerSide.push_back(at);
    at = advance(path, at, length / kFrameSteps, inner, step);
  }
  AcGePoint3dArray outline;
  auto cap = [&](const PathPoint& from, const AcGePoint3d& to, double outward) {
    if (shape == 0) return;
    const AcGePoint3d center = from.point + (to - from.point) / 2.0;
    const double radius = (to - from.point).length() / 2.0;
    const AcGeVector3d across = (to - from.point).normalize();
    const AcGeVector3d beyond = from.direction * outward;
    for (int k = 1; k < kCapSamples; ++k) {
      const double a = M_PI * k / kCapSamples;
      outline.append(center - across * (radius * std::cos(a)) + beyond * (radius * std::sin(a)));
    }
  };
  for (const PathPoint& point : innerSide) outline.append(point.point);
  const AcGePoint3d outerEnd = pathPointNear(path, innerSide.back().point, outer).point;
  cap(innerSide.back(), outerEnd, 1.0);
  for (auto it = innerSide.rbegin(); it != innerSide.rend(); ++it)
    outline.append(pathPointNear(path, it->point, outer).point);
  const AcGePoint3d outerStart = pathPointNear(path, innerSide.front().point, outer).point;
  PathPoint startReversed{outerStart, innerSide.front().direction};
  cap(startReversed, innerSide.front().point, -1.0);
  rvstDrawOutlineBorder(worldDraw, outline, drawFrame, drawMask, frameColor, frameLinetype, frameLineweight,
                        maskIsBackground, maskColor);
}
