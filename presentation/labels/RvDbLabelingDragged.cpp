// The dragged form of a label: its texts stacked beside the dropped point, its shelf line.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "RvDbLabelStyle.h"
#include "RvDbLabeling.h"
#include "RvLabelPlacement.h"
#include "RvRsLabelEntityText.h"
#include "RvStDraggedStack.h"
#include "dbapserv.h"
#include "acutads.h"
#include "dbmtext.h"
#include "geblok2d.h"
#include "gemat3d.h"
#include "rvobServices.h"
#include "rvstDraw.h"
#include "rvutCoordinates.h"

namespace rvlabeldrag {
constexpr unsigned kOrientationCurrentUcs = 1;
constexpr int kAttachmentBottomLeft = 6;

struct Kept {
  RvRsLabelEntity* component = nullptr;
  RvRsLabelEntityText* text = nullptr;
  double height = 0.0;
  bool below = false;
};

// The number of the first location the feature data flags for insertion; -1 when none is.
unsigned insertionAnchor(const RvStFeatureData& data) { return data.locationIsertion(); }

// Gives a kept text the dragged state's look and ties it to the labelled object.
void restyleText(RvRsLabelEntityText& text, RvRsLabelDraggedState& dragged, unsigned anchor) {
  text.height() = dragged.textHeight().value();
  if (!dragged.textColorAsComposed().value()) text.color() = dragged.textColor().value();
  text.borderVisibility() = false;
  text.lineweight() = dragged.textLineweight().value();
  text.setAnchorEntity(CString(kRvLabelObjectAnchor));
  text.anchorPoint() = anchor;
  text.angle() = 0.0;
}

// The measured height and width of the text the component builds; false for no or an empty text.
bool measureText(const RvRsLabelEntityText& text, double& height, double& width) {
  std::unique_ptr<AcDbEntity> built(text.acadEntity());
  auto* mtext = AcDbMText::cast(built.get());
  if (mtext == nullptr) return false;
  ACHAR* contents = mtext->contents();
  const bool empty = contents == nullptr || contents[0] == 0;
  acutDelString(contents);
  if (empty) return false;
  height = mtext->actualHeight();
  width = mtext->actualWidth();
  return true;
}
// The horizontal gap to a circular frame: the circle through the corners of the text block, the border
// gap away from it, leaves the block its half width inside.
double circularGap(bool right, double gap, double halfWidth, double scale, double rise, double shelfHeight,
                   bool shelf) {
  const double k = std::fabs(gap * scale);
  double reach = 0.0;
  if (shelf) {
    reach = std::hypot(k + halfWidth, k + shelfHeight);
  } else {
    const double radiusSquared = (k + halfWidth) * (k + halfWidth) + (k + shelfHeight) * (k + shelfHeight);
    reach = std::sqrt(std::max(0.0, radiusSquared - rise * rise));
  }
  return right ? (reach - halfWidth) / scale : (halfWidth - reach) / scale;
}

// The components the dragged form draws: the visible ones that are shown dragged, each text restyled and
// measured (an empty text left out); the others are taken out of the layout. `maxWidth` gets the widest
// text's width.
std::vector<Kept> keepDraggedComponents(RvRsLabelLayout& layout, RvRsLabelDraggedState& state, unsigned anchor,
                                        double& maxWidth) {
  std::vector<Kept> kept;
  maxWidth = 0.0;
  for (int i = 0; i < layout.count();) {
    RvRsLabelEntity* component = layout.at(i);
    if (!component->draggedVisibility().value() || !component->visibility().value()) {
      layout.removeAt(i);
      continue;
    }
    auto* text = dynamic_cast<RvRsLabelEntityText*>(component);
    Kept entry{component, text, 0.0, false};
    if (text != nullptr) {
      restyleText(*text, state, anchor);
      double width = 0.0;
      if (!measureText(*text, entry.height, width)) {
        layout.removeAt(i);
        continue;
      }
      entry.below = text->draggedShelfMode().value() != 0;
      maxWidth = std::max(maxWidth, width);
    }
    kept.push_back(entry);
    ++i;
  }
  return kept;
}

// Where the dragged texts go: beside the last point, to the right when the leader arrives from the left
// (in the current coordinate system), turned by the text angle; the stack of the texts and the
// horizontal gap (unscaled) from the point to the texts.
struct Placement {
  AcGePoint2d last;
  bool right = false, shelf = false;
  // The text angle (world), the output scale, the dragged text height and the widest text.
  double angle = 0.0, scale = 1.0, draggedHeight = 0.0, maxWidth = 0.0;
  // A border or mask drawn, its type and the scaled border gap.
  bool framed = false;
  int borderType = 0;
  double borderGapScaled = 0.0;
  RvStDraggedStack stack;
  double gapX = 0.0;
};

// The gap from the point to the texts: the border gap, more by half the text height for a rounded frame;
// for a circular frame the gap that leaves the text block inside the circle.
double draggedGapX(RvRsLabelDraggedState& state, const Placement& p) {
  double gapX = p.right ? state.borderGap().value() : -state.borderGap().value();
  if ((state.borderVisibility().value() || state.maskVisibility().value()) && state.borderType().value() == 1)
    gapX += p.right ? p.draggedHeight / 2.0 : -p.draggedHeight / 2.0;
  if (!p.framed || p.borderType != 2) return gapX;
  const double halfWidth = p.maxWidth / 2.0;
  if (p.shelf)
    return circularGap(p.right, gapX, halfWidth, p.scale, 0.0, std::max(p.stack.aboveHeight, p.stack.belowHeight),
                       true);
  const double half = p.stack.blockHeight / 2.0;
  const int attachmentCode = static_cast<int>(state.leaderAttachment().value());
  double rise = 0.0;
  if (attachmentCode == 3) rise = p.draggedHeight / 2.0 * p.scale - half;
  if (attachmentCode == 1) rise = half - p.draggedHeight / 2.0 * p.scale;
  if (attachmentCode == 0) rise = half + p.borderGapScaled;
  if (attachmentCode == 4) rise = -half - p.borderGapScaled;
  return circularGap(p.right, gapX, halfWidth, p.scale, rise, half, false);
}

Placement draggedPlacement(const std::vector<Kept>& kept, RvRsLabelDraggedState& state, const AcGePoint2dArray& points,
                           double textAngle, double scale, double maxWidth, bool shelf) {
  Placement p;
  p.last = points[points.length() - 1];
  const AcGePoint2d before = points.length() > 1 ? points[points.length() - 2] : p.last;
  p.right =
      RvUtCoordinateTransformation::transWCStoUCS(before).x < RvUtCoordinateTransformation::transWCStoUCS(p.last).x;
  p.angle = RvUtCoordinateTransformation::transUCStoWCS(textAngle);
  p.scale = scale;
  p.draggedHeight = state.textHeight().value();
  p.maxWidth = maxWidth;
  p.shelf = shelf;
  std::vector<RvStDraggedText> stacked;
  for (const auto& entry : kept) {
    if (entry.text != nullptr) stacked.push_back({entry.height, entry.below});
  }
  p.stack = rvstStackDraggedTexts(stacked, p.draggedHeight, scale, static_cast<int>(state.leaderAttachment().value()),
                                  state.borderGap().value(), shelf);
  p.framed = state.borderVisibility().value() || state.maskVisibility().value();
  p.borderType = static_cast<int>(state.borderType().value());
  p.borderGapScaled = state.borderGap().value() * scale;
  p.gapX = draggedGapX(state, p);
  return p;
}

// Each text's attachment and offset from the point: justified within the widest text's width, or with
// automatic flipping by the side (aligned to the point, or away from it).
void placeTexts(std::vector<Kept>& kept, RvRsLabelDraggedState& state, const Placement& p) {
  const double widthUnscaled = p.maxWidth / p.scale;
  const int justification = static_cast<int>(state.textJustification().value());
  size_t textIndex = 0;
  for (auto& entry : kept) {
    if (entry.text == nullptr) continue;
    int attachment = justification + kAttachmentBottomLeft;
    double x =
        p.right ? widthUnscaled * justification * 0.5 + p.gapX : p.gapX - (2 - justification) * widthUnscaled * 0.5;
    if (state.textUseAutoFlip().value()) {
      if (state.textAutoJustification().value() == 1) {
        attachment = p.right ? kAttachmentBottomLeft + 2 : kAttachmentBottomLeft;
        x = p.right ? widthUnscaled + p.gapX : p.gapX - widthUnscaled;
      } else {
        attachment = p.right ? kAttachmentBottomLeft : kAttachmentBottomLeft + 2;
        x = p.gapX;
      }
    }
    AcGeVector2d offset(x, p.stack.bottoms[textIndex++] / p.scale);
    offset = RvUtCoordinateTransformation::transWCStoUCS(offset);
    offset.rotateBy(p.angle);
    entry.text->attachment() = static_cast<unsigned>(attachment);
    entry.text->offsetX() = offset.x;
    entry.text->offsetY() = offset.y;
  }
}

// The border and mask around the text block (with a shelf, from below the shelf to above it), turned by
// the text angle about the point, in the resolved frame and mask looks.
void drawDraggedFrame(AcGiWorldDraw* worldDraw, RvRsLabelDraggedState& state, const Placement& p,
                      const AcDbLayerTableRecord* layer, const AcDbEntity* reference) {
  const double left =
      p.right ? p.last.x + std::fabs(p.gapX * p.scale) : p.last.x - p.maxWidth - std::fabs(p.gapX * p.scale);
  const double gapHalf = p.stack.gap / 2.0;
  double bottom = p.last.y + p.stack.blockBottom;
  double top = bottom + p.stack.blockHeight;
  if (p.shelf) {
    double below = p.stack.belowHeight > 0.0 ? p.stack.belowHeight : -gapHalf;
    double above = p.stack.aboveHeight > 0.0 ? p.stack.aboveHeight : -gapHalf;
    if (p.borderType == 2) below = above = std::max(below, above);
    bottom = p.last.y - below;
    top = p.last.y + above;
  }
  const AcGeBoundBlock2d box(AcGePoint2d(left, bottom), AcGePoint2d(left + p.maxWidth, top));
  AcCmColor frameColor = rvstConvertLogicalToRealColor(state.borderColor().value(), layer, reference);
  AcDbObjectId frameLinetype = rvstConvertLogicalToRealLinetype(state.borderLinetype().value(), layer, reference);
  const AcDb::LineWeight frameWeight = rvstConvertLogicalToRealLineweight(
      rvlabelplace::lineWeightOf(state.borderLineweight().value()), layer, reference);
  Adesk::UInt8 wipeout = state.maskWipeout().value() ? 1 : 0;
  const AcCmColor maskColor = wipeout == 1 ? rvstBackgroundColor(worldDraw)
                                           : rvstConvertLogicalToRealColor(state.maskColor().value(), layer, reference);
  AcGeMatrix3d turn = AcGeMatrix3d::rotation(p.angle, AcGeVector3d::kZAxis, AcGePoint3d(p.last.x, p.last.y, 0.0));
  worldDraw->geometry().pushModelTransform(turn);
  rvstDrawBoundBorder(worldDraw, box, p.draggedHeight / 2.0 * p.scale, p.borderType, p.borderGapScaled,
                      state.borderVisibility().value(), state.maskVisibility().value(), frameColor, frameLinetype,
                      frameWeight, wipeout, maskColor);
  worldDraw->geometry().popModelTransform();
}

// The shelf line from the point under the texts and both gaps, turned by the text angle.
void drawShelfLine(AcGiWorldDraw* worldDraw, const Placement& p) {
  const double length = 2.0 * std::fabs(p.gapX * p.scale) + p.maxWidth;
  AcGeVector2d along(p.right ? length : -length, 0.0);
  along.rotateBy(p.angle);
  AcGePoint3d shelfLine[2] = {AcGePoint3d(p.last.x, p.last.y, 0.0),
                              AcGePoint3d(p.last.x + along.x, p.last.y + along.y, 0.0)};
  worldDraw->geometry().polyline(2, shelfLine);
}
}  // namespace rvlabeldrag

Acad::ErrorStatus RvDbLabeling::drawLabelDragged(AcGiWorldDraw* worldDraw, RvDbLabelStyle* style,
                                                 const AcDbEntity* reference, const AcGePoint2dArray& points,
                                                 RvSt::ElementVisibility shelfVisibility, double textAngle,
                                                 int firstMarker, const AcDbLayerTableRecord* layer, int oneMarker,
                                                 int* nextMarker, AcDbExtents* markerCovered) const {
  if (style == nullptr || points.length() < 1) return Acad::eOk;
  RvRsLabelDraggedState& dragged = style->draggedState();
  const bool shelf = shelfVisibility == RvSt::kElementShown ||
                     (shelfVisibility == RvSt::kElementByStyle && dragged.leaderShelfVisibility().value());
  if (dragged.textDrawAsComposed().value()) {
    RvDbLabelStyle composed(*style);
    return drawLabelDefault(worldDraw, &composed, const_cast<AcDbEntity*>(reference), firstMarker, oneMarker,
                            nextMarker, markerCovered);
  }
  drawMarker(worldDraw, markerCovered);
  if (nextMarker != nullptr) *nextMarker = firstMarker;
  RvDbLabelStyle clone(*style);
  RvRsLabelLayout& layout = clone.layout();
  RvRsLabelDraggedState& state = clone.draggedState();
  const unsigned styleOrientation = style->layout().orientationReference().value();
  layout.orientationReference() = rvlabeldrag::kOrientationCurrentUcs;
  const double scale =
      style->layout().useScale().value() ? rvobGetOutputScale(acdbHostApplicationServices()->workingDatabase()) : 1.0;
  const unsigned anchor = rvlabeldrag::insertionAnchor(layout.featureData());

  double maxWidth = 0.0;
  std::vector<rvlabeldrag::Kept> kept = rvlabeldrag::keepDraggedComponents(layout, state, anchor, maxWidth);
  const rvlabeldrag::Placement placement =
      rvlabeldrag::draggedPlacement(kept, state, points, textAngle, scale, maxWidth, shelf);
  rvlabeldrag::placeTexts(kept, state, placement);
  if (placement.framed && !kept.empty()) rvlabeldrag::drawDraggedFrame(worldDraw, state, placement, layer, reference);
  if (shelf) {
    setLeaderTraits(worldDraw, state, layer, reference);
    rvlabeldrag::drawShelfLine(worldDraw, placement);
  }

  AcDbEntity* self = const_cast<RvDbLabeling*>(this);
  if (oneMarker != 0) worldDraw->subEntityTraits().setSelectionMarker(firstMarker);
  for (size_t k = 0; k < kept.size(); ++k) {
    layout.orientationReference() = kept[k].text != nullptr ? rvlabeldrag::kOrientationCurrentUcs : styleOrientation;
    if (oneMarker == 0) worldDraw->subEntityTraits().setSelectionMarker(firstMarker + static_cast<int>(k));
    kept[k].component->drawEntity(worldDraw, self, self, oneMarker == 0);
  }
  if (nextMarker != nullptr && oneMarker == 0 && !kept.empty())
    *nextMarker = firstMarker + static_cast<int>(kept.size()) - 1;
  return Acad::eOk;
}
