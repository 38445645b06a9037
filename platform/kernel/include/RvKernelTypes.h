#pragma once
// Shared codes of the base object module: the entity type codes of its own classes and the grip kinds
// of its grip glyphs.
#include "adesk.h"

namespace RvSt {
// The kind code of an object. The presentation layer completes the list of codes; the kernel fixes
// only the underlying type and its own codes below.
enum EntityType : int;
}  // namespace RvSt

namespace RvOb {
// Entity type codes of the kernel's own classes (RvSt::EntityType values).
inline constexpr int kTypeNone = 0;
inline constexpr int kTypeRvDbPoint = 400;
inline constexpr int kTypeRvDbRedPoint = 401;
inline constexpr int kTypeRvDbLine = 500;
inline constexpr int kTypeRvDbArc = 501;
inline constexpr int kTypeRvDbSpiral = 502;
inline constexpr int kTypeRvDb3dPolyline = 503;
// The break and the switch have codes of their own: 504 and 505 are the topoline's and the breakline's.
inline constexpr int kTypeRvDbBreak = 520;
inline constexpr int kTypeRvDbSwitch = 521;

inline RvSt::EntityType entityTypeOf(int code) { return static_cast<RvSt::EntityType>(code); }

// Kind of a grip, and the glyph code drawn for it by rvobGripWorldDraw. Every code has a shape of its
// own; all but the outlined square are filled.
enum GripType : int {
  kGripVertex = 0,           // vertex: filled square
  kGripArcMiddle = 1,        // arc midpoint: filled triangle
  kGripMiddle = 2,           // inscription or casing middle: circle
  kGripSize = 3,             // structure size: diamond
  kGripEnd = 4,              // break or casing end: bar across the direction
  kGripRotation = 5,         // rotation and direction: arrow along the direction
  kGripNode = 6,             // node on a border or a dimension: cross
  kGripCornerUpperLeft = 7,  // frame corners: an L closing the corner it names
  kGripCornerLowerLeft = 8,
  kGripCornerUpperRight = 9,
  kGripCornerLowerRight = 10,
  kGripLineMiddle = 11,  // straight-segment midpoint: outlined square
};
}  // namespace RvOb
