#pragma once
// The picture of a display list in pixels, composed once for both writers (SVG and PNG): the view's
// projection, the fit, colours and weights, thick primitives extruded, shells with their holes, and the
// clip boundaries in force as polygons.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gisvg.h"

namespace rvgi_picture {

// A point of the picture: pixels, x to the right, y down.
struct Pt {
  double x = 0.0;
  double y = 0.0;
};

struct Ring {
  std::vector<Pt> points;
  bool closed = false;
};

struct Paint {
  uint8_t red = 0, green = 0, blue = 0;
  double strokeWidth = 1.0;    // pixels
  std::vector<double> dashes;  // pixels, dash and gap alternating; empty for a continuous line
  double opacity = 1.0;
};

struct Shape {
  enum Kind {
    kPath,    // rings: stroked, or filled together under the even-odd rule
    kCircle,  // centre and radius: a circle seen square on
    kArc,     // centre, radius, start angle and sweep: an arc seen square on, closed by its arc type
    kDot,     // centre: a single point, a disc as wide as the stroke
    kText,
  };
  Kind kind = kPath;
  std::vector<Ring> rings;
  bool filled = false;
  Pt centre;
  double radius = 0.0;
  // Arc: from `startAngle` (radians in the picture, from its x axis towards its y axis, so clockwise as
  // seen) through `sweep` (signed the same way), open or closed by a chord or through the centre.
  double startAngle = 0.0;
  double sweep = 0.0;
  AcGiArcType arcType = kAcGiArcSimple;
  // Text: at `centre`, turned `angle` degrees counter-clockwise, `fontSize` pixels, stretched by
  // `widthFactor`, slanted by `skew` degrees, squeezed or stretched to `length` pixels.
  std::string text;  // UTF-8
  double angle = 0.0;
  double fontSize = 0.0;
  double widthFactor = 1.0;
  double skew = 0.0;
  bool mirrored = false;  // seen from behind: the characters stand the other way up across the text's line
  double length = 0.0;
  Paint paint;
  std::vector<size_t> clips;  // into Picture::clips, the outermost first
};

// A clip region: the union of its rings (non-zero winding, all turning the same way).
struct Clip {
  std::vector<std::vector<Pt>> rings;
};

struct Picture {
  double width = 0.0;
  double height = 0.0;
  std::string background;
  std::vector<Clip> clips;
  std::vector<Shape> shapes;
};

Picture compose(const RvGiDisplayList& list, const RvGiSvgOptions& options);

// The same picture handed out as it is composed, so that a large one is never held whole: `begin` gets
// the frame (size, background and every clip region, no shapes), then `each` every shape in order.
void composeEach(const RvGiDisplayList& list, const RvGiSvgOptions& options,
                 const std::function<void(const Picture&)>& begin, const std::function<void(const Shape&)>& each);

}  // namespace rvgi_picture
