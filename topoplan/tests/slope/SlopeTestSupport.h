#pragma once
// What the slope tests share: lines from points, a slope from its crest and toe, hachure lists as plain
// numbers, and a style kept in the drawing.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "RvDbSlope2d.h"
#include "RvDbSlope2dStyle.h"
#include "dbpl.h"

namespace rvtcslopetest {

// A vertex of a test line: position and the bulge of the segment that starts there.
struct SlopeVertex {
  double x, y, bulge = 0.0;
};

// A lightweight polyline through the vertices.
std::unique_ptr<AcDbPolyline> planLine(const std::vector<SlopeVertex>& vertices, bool closed = false);
// A kernel polyline through the vertices at elevation 0.
RvDb3dPolyline kernelLine(const std::vector<SlopeVertex>& vertices);
// A slope (in no drawing) with the crest and the toe, its settings at their defaults.
std::unique_ptr<RvDbSlope2d> makeSlope(const std::vector<SlopeVertex>& crest, const std::vector<SlopeVertex>& toe);
// The hand-worked slope: crest (0,0)-(25,0), toe 10 below, build method 1, step 2.
std::unique_ptr<RvDbSlope2d> bandSlope(RvDbSlope2d::SlopeType type);

// A hachure as its start x, start y and length.
struct Hachure {
  double x, y, length;
};
std::vector<Hachure> hachuresOf(const std::vector<AcGeLineSeg3d>& segments);

// A slope style added to the named-object dictionary of the drawing under the name; its id.
AcDbObjectId addSlopeStyle(AcDbDatabase* db, const CString& name, RvDbSlope2dStyle* style);

// What acutPrintf writes during the scope's life (UTF-8).
class PrintCapture {
public:
  PrintCapture();
  ~PrintCapture();
  PrintCapture(const PrintCapture&) = delete;
  PrintCapture& operator=(const PrintCapture&) = delete;
  std::string text() const { return mOut.str(); }

private:
  std::ostringstream mOut;
};

// The vertices of a polyline as (x, y) pairs.
std::vector<AcGePoint2d> verticesOf(const AcDbPolyline& polyline);

}  // namespace rvtcslopetest
