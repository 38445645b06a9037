/*
 * Builds slope test input from short vertex lists and turns results back into plain values. Vertex
 * lists become kernel polylines, those become the crest and toe of a slope, and bandSlope adds
 * fixed settings to one such slope. The helpers keep no shared state, while PrintCapture redirects
 * print output for as long as it lives.
 */
#include "SlopeTestSupport.h"

#include <gtest/gtest.h>

#include "acutads.h"
#include "dbdict.h"
#include "dbobjptr.h"

namespace rvtcslopetest {

std::unique_ptr<AcDbPolyline> planLine(const std::vector<SlopeVertex>& vertices, bool closed) {
  auto line = std::make_unique<AcDbPolyline>();
  // The insertion index is the current vertex count, so each vertex lands at the end and list
  // order sets the direction of the line.
  for (const SlopeVertex& v : vertices) line->addVertexAt(line->numVerts(), AcGePoint2d(v.x, v.y), v.bulge);
  line->setClosed(closed);
  return line;
}

RvDb3dPolyline kernelLine(const std::vector<SlopeVertex>& vertices) {
  RvDb3dPolyline line;
  for (const SlopeVertex& v : vertices) line.addVertexAt(line.numVerts(), AcGePoint3d(v.x, v.y, 0.0), v.bulge);
  return line;
}

std::unique_ptr<RvDbSlope2d> makeSlope(const std::vector<SlopeVertex>& crest, const std::vector<SlopeVertex>& toe) {
  auto slope = std::make_unique<RvDbSlope2d>();
  const RvDb3dPolyline up = kernelLine(crest), down = kernelLine(toe);
  slope->SetPolyline(&up, true);
  slope->SetPolyline(&down, false);
  return slope;
}

std::unique_ptr<RvDbSlope2d> bandSlope(RvDbSlope2d::SlopeType type) {
  // Crest and toe are parallel, 25 long and 10 apart, so expected hachure positions and lengths
  // can be worked out by hand.
  auto slope = makeSlope({{0, 0}, {25, 0}}, {{0, -10}, {25, -10}});
  EXPECT_EQ(slope->setBuildMethod(RvDbSlope2d::kBuildNormals), Acad::eOk);
  EXPECT_EQ(slope->setSlopeType(type), Acad::eOk);
  EXPECT_EQ(slope->setStepShading(2.0), Acad::eOk);
  return slope;
}

std::vector<Hachure> hachuresOf(const std::vector<AcGeLineSeg3d>& segments) {
  std::vector<Hachure> out;
  for (const AcGeLineSeg3d& s : segments) out.push_back({s.startPoint().x, s.startPoint().y, s.length()});
  return out;
}

AcDbObjectId addSlopeStyle(AcDbDatabase* db, const CString& name, RvDbSlope2dStyle* style) {
  AcDbObjectPointer<AcDbDictionary> named(db->namedObjectsDictionaryId(), AcDb::kForWrite);
  EXPECT_EQ(named.openStatus(), Acad::eOk);
  AcDbObjectId id;
  EXPECT_EQ(named->setAt(name, style, id), Acad::eOk);
  // The dictionary owns the style after setAt but leaves it open; closing it lets callers open it
  // through the returned id.
  style->close();
  return id;
}

PrintCapture::PrintCapture() { acutSetPrintStream(&mOut); }
PrintCapture::~PrintCapture() { acutSetPrintStream(nullptr); }

std::vector<AcGePoint2d> verticesOf(const AcDbPolyline& polyline) {
  std::vector<AcGePoint2d> out;
  for (unsigned int i = 0; i < polyline.numVerts(); ++i) {
    AcGePoint2d p;
    polyline.getPointAt(i, p);
    out.push_back(p);
  }
  return out;
}

}  // namespace rvtcslopetest
