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
}  // namespace rvlabeldrag

Acad::ErrorStatus RvDbLabeling::drawLabelDragged(AcGiWorldDraw* worldDraw, RvDbLabelStyle* style,
                                                 const AcDbEntity* reference, const AcGePoint2dArray& points,
                                                 RvSt::ElementVisibility shelfVisibility, double textAngle,
                                                 int firstMarker, const AcDbLayerTableRecord* layer, int oneMarker,
                                                 int* nextMarker) const {
  if (style == nullptr || points.length() < 1) return Acad::eOk;
  RvRsLabelDraggedState& dragged = style->draggedState();
  const bool shelf = shelfVisibility == RvSt::kElementShown ||
                     (shelfVisibility == RvSt::kElementByStyle && dragged.leaderShelfVisibility().value());
  if (dragged.textDrawAsComposed().value()) {
    RvDbLabelStyle composed(*style);
    return drawLabelDefault(worldDraw, &composed, const_cast<AcDbEntity*>(reference), firstMarker, oneMarker,
                            nextMarker);
  }
  drawMarker(worldDraw);
  if (nextMarker != nullptr) *nextMarker = firstMarker;
  RvDbLabelStyle clone(*style);
  RvRsLabelLayout& layout = clone.layout();
  RvRsLabelDraggedState& state = clone.draggedState();
  const unsigned styleOrientation = style->layout().orientationReference().value();
  layout.orientationReference() = rvlabeldrag::kOrientationCurrentUcs;
  const double scale =
      style->layout().useScale().value() ? rvobGetOutputScale(acdbHostApplicationServices()->workingDatabase()) : 1.0;
  const unsigned anchor = rvlabeldrag::insertionAnchor(layout.featureData());

  std::vector<rvlabeldrag::Kept> kept;
  double maxWidth = 0.0;
  for (int i = 0; i < layout.count();) {
    RvRsLabelEntity* component = layout.at(i);
    if (!component->draggedVisibility().value() || !component->visibility().value()) {
      layout.removeAt(i);
      continue;
    }
    auto* text = dynamic_cast<RvRsLabelEntityText*>(component);
    rvlabeldrag::Kept entry{component, text, 0.0, false};
    if (text != nullptr) {
      rvlabeldrag::restyleText(*text, state, anchor);
      double width = 0.0;
      if (!rvlabeldrag::measureText(*text, entry.height, width)) {
        layout.removeAt(i);
        continue;
      }
      entry.below = text->draggedShelfMode().value() != 0;
      maxWidth = std::max(maxWidth, width);
    }
    kept.push_back(entry);
    ++i;
  }

  const AcGePoint2d last = points[points.length() - 1];
  const AcGePoint2d before = points.length() > 1 ? points[points.length() - 2] : last;
  const bool right = RvUtCoordinateTransformation::transWCStoUCS(before).x <
                     RvUtCoordinateTransformation::transWCStoUCS(last).x;
  const double angle = RvUtCoordinateTransformation::transUCStoWCS(textAngle);
  const double draggedHeight = state.textHeight().value();
  std::vector<RvStDraggedText> stacked;
  for (const auto& entry : kept) {
    if (entry.text != nullptr) stacked.push_back({entry.height, entry.below});
  }
  const RvStDraggedStack stack = rvstStackDraggedTexts(stacked, draggedHeight, scale,
                                                       static_cast<int>(state.leaderAttachment().value()),
                                                       state.borderGap().value(), shelf);
  double gapX = right ? state.borderGap().value() : -state.borderGap().value();
  if ((state.borderVisibility().value() || state.maskVisibility().value()) && state.borderType().value() == 1)
    gapX += right ? draggedHeight / 2.0 : -draggedHeight / 2.0;

  const bool framed = state.borderVisibility().value() || state.maskVisibility().value();
  const int borderType = static_cast<int>(state.borderType().value());
  const int attachmentCode = static_cast<int>(state.leaderAttachment().value());
  const double borderGapScaled = state.borderGap().value() * scale;
  if (framed && borderType == 2) {
    const double halfWidth = maxWidth / 2.0;
    if (shelf) {
      gapX = rvlabeldrag::circularGap(right, gapX, halfWidth, scale, 0.0,
                                      std::max(stack.aboveHeight, stack.belowHeight), true);
    } else {
      const double half = stack.blockHeight / 2.0;
      double rise = 0.0;
      if (attachmentCode == 3) rise = draggedHeight / 2.0 * scale - half;
      if (attachmentCode == 1) rise = half - draggedHeight / 2.0 * scale;
      if (attachmentCode == 0) rise = half + borderGapScaled;
      if (attachmentCode == 4) rise = -half - borderGapScaled;
      gapX = rvlabeldrag::circularGap(right, gapX, halfWidth, scale, rise, half, false);
    }
  }
  const double widthUnscaled = maxWidth / scale;
  const int justification = static_cast<int>(state.textJustification().value());
  size_t textIndex = 0;
  for (auto& entry : kept) {
    if (entry.text == nullptr) continue;
    int attachment = justification + rvlabeldrag::kAttachmentBottomLeft;
    double x = right ? widthUnscaled * justification * 0.5 + gapX : gapX - (2 - justification) * widthUnscaled * 0.5;
    if (state.textUseAutoFlip().value()) {
      if (state.textAutoJustification().value() == 1) {
        attachment = right ? rvlabeldrag::kAttachmentBottomLeft + 2 : rvlabeldrag::kAttachmentBottomLeft;
        x = right ? widthUnscaled + gapX : gapX - widthUnscaled;
      } else {
        attachment = right ? rvlabeldrag::kAttachmentBottomLeft : rvlabeldrag::kAttachmentBottomLeft + 2;
        x = gapX;
      }
    }
    AcGeVector2d offset(x, stack.bottoms[textIndex++] / scale);
    offset = RvUtCoordinateTransformation::transWCStoUCS(offset);
    offset.rotateBy(angle);
    entry.text->attachment() = static_cast<unsigned>(attachment);
    entry.text->offsetX() = offset.x;
    entry.text->offsetY() = offset.y;
  }

  if (framed && !kept.empty()) {
    const double left = right ? last.x + std::fabs(gapX * scale) : last.x - maxWidth - std::fabs(gapX * scale);
    const double gapHalf = stack.gap / 2.0;
    double bottom = last.y + stack.blockBottom;
    double top = bottom + stack.blockHeight;
    if (shelf) {
      double below = stack.belowHeight > 0.0 ? stack.belowHeight : -gapHalf;
      double above = stack.aboveHeight > 0.0 ? stack.aboveHeight : -gapHalf;
      if (borderType == 2) below = above = std::max(below, above);
      bottom = last.y - below;
      top = last.y + above;
    }
    const AcGeBoundBlock2d box(AcGePoint2d(left, bottom), AcGePoint2d(left + maxWidth, top));
    AcCmColor frameColor = rvstConvertLogicalToRealColor(state.borderColor().value(), layer, reference);
    AcDbObjectId frameLinetype = rvstConvertLogicalToRealLinetype(state.borderLinetype().value(), layer, reference);
    const AcDb::LineWeight frameWeight = rvstConvertLogicalToRealLineweight(
        rvlabelplace::lineWeightOf(state.borderLineweight().value()), layer, reference);
    Adesk::UInt8 wipeout = state.maskWipeout().value() ? 1 : 0;
    const AcCmColor maskColor = wipeout == 1 ? rvstBackgroundColor(worldDraw)
                                             : rvstConvertLogicalToRealColor(state.maskColor().value(), layer, reference);
    AcGeMatrix3d turn = AcGeMatrix3d::rotation(angle, AcGeVector3d::kZAxis, AcGePoint3d(last.x, last.y, 0.0));
    worldDraw->geometry().pushModelTransform(turn);
    rvstDrawBoundBorder(worldDraw, box, draggedHeight / 2.0 * scale, borderType, borderGapScaled,
                        state.borderVisibility().value(), state.maskVisibility().value(), frameColor, frameLinetype,
                        frameWeight, wipeout, maskColor);
    worldDraw->geometry().popModelTransform();
  }

  if (shelf) {
    setLeaderTraits(worldDraw, state, layer, reference);
    const double length = 2.0 * std::fabs(gapX * scale) + maxWidth;
    AcGeVector2d along(right ? length : -length, 0.0);
    along.rotateBy(angle);
    AcGePoint3d shelfLine[2] = {AcGePoint3d(last.x, last.y, 0.0), AcGePoint3d(last.x + along.x, last.y + along.y, 0.0)};
    worldDraw->geometry().polyline(2, shelfLine);
  }

  AcDbEntity* self = const_cast<RvDbLabeling*>(this);
  if (oneMarker != 0) worldDraw->subEntityTraits().setSelectionMarker(firstMarker);
  for (size_t k = 0; k < kept.size(); ++k) {
    layout.orientationReference() = kept[k].text != nullptr ? rvlabeldrag::kOrientationCurrentUcs : styleOrientation;
    if (oneMarker == 0) worldDraw->subEntityTraits().setSelectionMarker(firstMarker + static_cast<int>(k));
    kept[k].component->drawEntity(worldDraw, self, self, oneMarker == 0);
  }
  if (nextMarker != nullptr && oneMarker == 0 && !kept.empty()) *nextMarker = firstMarker + static_cast<int>(kept.size()) - 1;
  return Acad::eOk;
}
