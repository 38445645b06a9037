/*
 * Builds the components of a label style and hands them to a layout, and makes the template text
 * of value fields and new named styles. Each append function fills one component held by a
 * unique_ptr and passes it to appendComponent, which settles who owns it afterwards. No state is
 * kept between calls, so the order of components in a layout is simply the order of the calls.
 */
#include "RvAgLabelStyleParts.h"

#include "RvRsLabelEntityLine.h"
#include "RvRsLabelEntityText.h"
#include "RvStValueDouble.h"
#include "rvstValueFactory.h"
#include "rvutAngles.h"
#include "rvutColors.h"

namespace rvag::labelparts {

namespace {

void applyFieldFormat(RvStValue& value, const FieldFormat& changes) {
  // Only values derived from RvStValueDouble carry these settings; for another kind the changes
  // are ignored and the field keeps its default format.
  auto* number = dynamic_cast<RvStValueDouble*>(&value);
  if (!number) return;
  if (changes.output) number->setOutput(static_cast<RvSt::OutputType>(*changes.output));
  if (changes.precision) number->setPrecision(static_cast<RvSt::PrecisionType>(*changes.precision));
  if (changes.sign) number->setSign(static_cast<RvSt::SignType>(*changes.sign));
}

void setLineStart(RvRsLabelEntityLine& line, const LineAnchor& start) {
  line.startPointAnchorEntity() = CString(start.entity);
  line.startPointAnchorPoint() = start.point;
  line.startPointXOffset() = start.xOffset;
  line.startPointYOffset() = start.yOffset;
}

void setLineEnd(RvRsLabelEntityLine& line, const LineAnchor& end) {
  line.endPointAnchorEntity() = CString(end.entity);
  line.endPointAnchorPoint() = end.point;
  line.endPointXOffset() = end.xOffset;
  line.endPointYOffset() = end.yOffset;
}

// The layout takes the component; a component it refuses (a name already held) is dropped.
void appendComponent(RvRsLabelLayout& layout, std::unique_ptr<RvRsLabelEntity> component) {
  // Ownership moves only after append reports success. On refusal the unique_ptr still holds the
  // component and deletes it on return, so callers get no sign that it was dropped.
  if (layout.append(component.get())) component.release();
}

}  // namespace

CString valueField(int kind, const ACHAR* name, const FieldFormat& changes) {
  const std::unique_ptr<RvStValue> value(rvstDefaultValue(kind, name));
  if (!value) return CString();
  applyFieldFormat(*value, changes);
  return value->formatString();
}

void appendTiedLine(RvRsLabelLayout& layout, const ACHAR* name, const LineAnchor& start, const LineAnchor& end,
                    const ACHAR* color, bool draggedVisible) {
  auto line = std::make_unique<RvRsLabelEntityLine>();
  line->setName(name);
  setLineStart(*line, start);
  line->useEndPointAnchor() = true;
  setLineEnd(*line, end);
  line->color() = rvedStringToColor(color);
  // Written only when true, so a caller passing false leaves the class default rather than forcing
  // false.
  if (draggedVisible) line->draggedVisibility() = true;
  appendComponent(layout, std::move(line));
}

void appendFreeLine(RvRsLabelLayout& layout, const ACHAR* name, const LineAnchor& start, const LineAnchor& unusedEnd,
                    double length, double angleDegrees, const ACHAR* color) {
  auto line = std::make_unique<RvRsLabelEntityLine>();
  line->setName(name);
  setLineStart(*line, start);
  line->useEndPointAnchor() = false;
  setLineEnd(*line, unusedEnd);
  line->length() = length;
  // Callers give degrees while the component stores radians: 90 becomes about 1.5708.
  line->angle() = rvutDegToRad(angleDegrees);
  line->color() = rvedStringToColor(color);
  appendComponent(layout, std::move(line));
}

void appendText(RvRsLabelLayout& layout, const TextPart& part) {
  auto text = std::make_unique<RvRsLabelEntityText>();
  text->setName(part.name);
  text->anchorEntity() = CString(part.anchor);
  text->anchorPoint() = part.anchorPoint;
  text->contents() = part.contents;
  text->height() = kDefaultTextHeight;
  if (part.angleDegrees) text->angle() = rvutDegToRad(*part.angleDegrees);
  text->offsetX() = part.offsetX;
  text->offsetY() = part.offsetY;
  text->attachment() = part.attachment;
  text->color() = rvedStringToColor(part.color);
  appendComponent(layout, std::move(text));
}

std::unique_ptr<RvDbLabelStyle> newLabelStyle(const CString& name, bool canBeDragged) {
  auto style = std::make_unique<RvDbLabelStyle>();
  style->setName(name);
  // As with draggedVisible, false means the default of the class stays.
  if (canBeDragged) style->canBeDragged() = true;
  return style;
}

}  // namespace rvag::labelparts
