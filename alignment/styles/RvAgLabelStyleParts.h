#pragma once
// The pieces the default label style builders put together: value fields of the content templates,
// line components tied at both ends or drawn at a length and angle from their start, text components,
// and a new named style.
#include <memory>
#include <optional>

#include "RvDbLabelStyle.h"
#include "RvRsLabelEntity.h"
#include "afxstr.h"

namespace rvag::labelparts {

// Location codes the label sources publish for the labelled object.
inline constexpr unsigned kStationLocation = 10;
inline constexpr unsigned kPILocation = 20;
inline constexpr unsigned kEquationLocation = 30;
inline constexpr unsigned kOffsetLocation = 40;
inline constexpr unsigned kElementLocation = 50;

// Value kinds of the fields.
inline constexpr int kStringField = 1;
inline constexpr int kDistanceField = 3;
inline constexpr int kElevationField = 5;
inline constexpr int kAngleField = 6;
inline constexpr int kDirectionField = 7;
inline constexpr int kGradeField = 10;
inline constexpr int kStationField = 11;

// Colour texts.
inline constexpr const ACHAR* kColorWhite = u"7";
inline constexpr const ACHAR* kColorMagenta = u"6";
inline constexpr const ACHAR* kColorByBlock = u"BYBLOCK";

// Every default text is this high.
inline constexpr double kDefaultTextHeight = 2.5;

// Changes to a field's default format; unset ones keep the kind's default.
struct FieldFormat {
  std::optional<int> output;
  std::optional<int> precision;
  std::optional<int> sign;
};

// The field text of a default value of the kind and name with the changes applied; empty for a kind
// that makes no value.
CString valueField(int kind, const ACHAR* name, const FieldFormat& changes = {});

// A point of the labelled object or of a component, moved by the offsets along and across it.
struct LineAnchor {
  const ACHAR* entity = kRvLabelObjectAnchor;
  unsigned point = 0;
  double xOffset = 0.0;
  double yOffset = 0.0;
};

// A line from one anchor to another.
void appendTiedLine(RvRsLabelLayout& layout, const ACHAR* name, const LineAnchor& start, const LineAnchor& end,
                    const ACHAR* color, bool draggedVisible = false);
// A line from its start at a length and angle (degrees); the end anchor is kept though unused.
void appendFreeLine(RvRsLabelLayout& layout, const ACHAR* name, const LineAnchor& start, const LineAnchor& unusedEnd,
                    double length, double angleDegrees, const ACHAR* color);

struct TextPart {
  const ACHAR* name = nullptr;
  const ACHAR* anchor = kRvLabelObjectAnchor;
  unsigned anchorPoint = 0;
  CString contents;
  // Unset keeps the class default.
  std::optional<double> angleDegrees;
  double offsetX = 0.0;
  double offsetY = 0.0;
  unsigned attachment = 0;
  const ACHAR* color = kColorByBlock;
};

// A text of the default height.
void appendText(RvRsLabelLayout& layout, const TextPart& part);

// A new empty style of that name; dragging allowed when asked.
std::unique_ptr<RvDbLabelStyle> newLabelStyle(const CString& name, bool canBeDragged);

}  // namespace rvag::labelparts
