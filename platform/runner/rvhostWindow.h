#pragma once
// A window of model space in plan, and what a picture of it shows: the display list cut to the window
// with the window's frame, so that the picture is the window at its own scale.
#include <string>
#include <string_view>
#include <vector>

#include "girecord.h"

struct RvhostWindow {
  double x0 = 0.0, y0 = 0.0;  // the lower left corner
  double x1 = 0.0, y1 = 0.0;  // the upper right corner
};

// Reads "X1,Y1,X2,Y2", two opposite corners in any order; false unless it is four finite numbers that
// make a window with width and height, both finite. Four numbers whose width or height is not finite
// are said in `why` when given (left empty for anything else).
bool rvhostParseWindow(std::string_view text, RvhostWindow& window, std::string* why = nullptr);

// What the window shows of the list: strokes, curves and the edges of faces cut at the window's sides,
// filled areas cut to it, texts that lie wholly inside it, and the window's frame in grey.
RvGiDisplayList rvhostWindowList(const RvGiDisplayList& list, const RvhostWindow& window);

// The corners of a text primitive's box as the picture shows it, in order round it: its outline gives two
// opposite ones, and the picture stands the text upright on its direction in plan.
std::vector<AcGePoint3d> rvhostTextCorners(const RvGiPrimitive& text);
