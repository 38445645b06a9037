// What the alignment hands to outside commands as plain host entities: the 2D model of its plan as one
// lightweight polyline, the entities its labels draw, and the diagnostic print of its vertex-and-fillet form.
#include <memory>

#include "RvDbAlignment.h"
#include "RvDbLabel.h"
#include "RvGiWorldDraw.h"
#include "RvRsAlignmentGenerator.h"
#include "dbobjptr.h"
#include "RvMtAlignment.h"
#include "acutads.h"
#include "dbpl.h"
#include "rvutArcs.h"
#include "rvutGraphics.h"

namespace {
// Samples of a circular curve (start, middle, end) and of a spiral.
constexpr int kAlignmentModelCurveSamples = 3;
constexpr int kAlignmentModelSpiralSamples = 10;
// Vertex widths that take the polyline's constant width.
constexpr double kAlignmentModelDefaultWidth = -1.0;
// The diagnostic crosses: red, 0.025 of the view height, no segments.
constexpr int kAlignmentCrossColor = 1;
constexpr double kAlignmentCrossFactor = 0.025;

// Appends at the end with a zero bulge, so the segment that leaves this vertex is straight unless
// a bulge is set on it later.
void alignmentModelVertex(AcDbPolyline& polyline, const AcGePoint2d& point) {
  polyline.addVertexAt(polyline.numVerts(), point, 0.0, kAlignmentModelDefaultWidth, kAlignmentModelDefaultWidth);
}

// Adds a circular curve as one arc segment. It relies on the last vertex of the polyline being the
// start of the curve, so elements must be added in plan order.
void alignmentModelCurve(const RvRsPlanEntity& element, AcDbPolyline& polyline) {
  AcGePoint2dArray samples;
  if (!element.getSamplePoints(samples, RvSt::kFixingCount, 0.0, kAlignmentModelCurveSamples, 0) ||
      samples.length() != kAlignmentModelCurveSamples)
    return;
  double bulge = 0.0;
  rvutGetBulgeFrom3Point(samples[0], samples[1], samples[2], bulge);
  // A polyline keeps the bulge on the vertex where the segment starts, so it goes on the current
  // last vertex before the end point is added. A half circle, for example, has a bulge of
  // magnitude 1.
  polyline.setBulgeAt(polyline.numVerts() - 1, bulge);
  alignmentModelVertex(polyline, element.endPoint(0));
}

void alignmentModelSpiral(const RvRsPlanEntity& element, AcDbPolyline& polyline) {
  AcGePoint2dArray samples;
  if (!element.getSamplePoints(samples, RvSt::kFixingCount, 0.0, kAlignmentModelSpiralSamples, 0)) return;
  // Starts at 1 because sample 0 is the start of the spiral, already present as the last vertex.
  // Ten samples therefore add nine vertices, joined by straight segments.
  for (int i = 1; i < samples.length(); ++i) alignmentModelVertex(polyline, samples[i]);
}
}  // namespace

bool RvDbAlignment::model2d(AcArray<void*>& entities) const {
  assertReadEnabled();
  // An empty plan has no start point to begin from, so nothing is appended and the result is
  // false.
  if (mPlan.count() == 0) return false;
  auto polyline = std::make_unique<AcDbPolyline>();
  // Only the very first point is added here; each element then adds its own end. A plan of two
  // tangents gives three vertices.
  alignmentModelVertex(*polyline, mPlan.startPoint());
  for (int i = 0; i < mPlan.count(); ++i) {
    const RvRsPlanEntity& element = *mPlan.at(i);
    switch (element.type()) {
      case RvSt::kPlanEntityTangent: alignmentModelVertex(*polyline, element.endPoint(0)); break;
      case RvSt::kPlanEntityCurve: alignmentModelCurve(element, *polyline); break;
      case RvSt::kPlanEntitySpiral: alignmentModelSpiral(element, *polyline); break;
      default: break;
    }
  }
  // Ownership passes to the caller with the raw pointer. The polyline is not added to any database
  // here.
  entities.append(polyline.release());
  return true;
}

// Collects what both the separate label objects and the label groups of the set draw. A nonzero
// `hide` also makes the originals invisible, so that the collected entities can stand in their
// place.
bool RvDbAlignment::modelLabels(AcArray<void*>& entities, int hide) {
  assertReadEnabled();
  RvGiWorldDraw collector(this);
  for (int i = 0; i < mLabelSet.labelCount(); ++i) {
    // Opened for write because the label may be hidden below. The smart pointer closes it at the
    // end of each pass, and a label that does not open is skipped.
    AcDbObjectPointer<RvDbLabel> label(mLabelSet.labelAt(i), AcDb::kForWrite);
    if (label.openStatus() != Acad::eOk) continue;
    // The label draws itself, for this alignment, into the collector.
    label->worldDraw(&collector);
    // Hidden after it has drawn itself, so the collector has already received its graphics.
    if (hide != 0) label->setVisibility(AcDb::kInvisible);
  }
  for (int i = 0; i < mLabelSet.count(); ++i) mLabelSet.at(i)->generateLabels(&collector, this);
  // Taken once both loops have finished, so that the array gets the output of both kinds of label.
  collector.entityArray(entities);
  if (hide == 0) return true;
  // Write access is needed just for hiding, because the visibility of the groups is changed inside
  // the alignment's own label set. A plain collection works with the alignment open for read.
  assertWriteEnabled();
  for (int i = 0; i < mLabelSet.count(); ++i) mLabelSet.at(i)->setVisibility(false);
  return true;
}

// Prints to the command line and draws temporary marks; the alignment itself is not changed. The
// parameter is ignored.
void RvDbAlignment::testPolyline(bool) {
  assertReadEnabled();
  RvMtAlignment model(mPlan);
  AcDbPolyline* made = nullptr;
  model.getPolyline(made);
  // Takes ownership of the polyline handed out by the model, so it is freed on every way out,
  // including after the crosses are drawn.
  const std::unique_ptr<AcDbPolyline> polyline(made);
  if (polyline == nullptr) return;
  acutPrintf(u"\n******* VertexSmoothArray *********");
  const AcArray<RvMtAlignment::VertexSmooth>& vertices = model.getVertexes();
  for (int i = 0; i < vertices.length(); ++i) {
    const RvMtAlignment::VertexSmooth& v = vertices[i];
    acutPrintf(u"\n****%d:", i);
    acutPrintf(u"\nvertex = %d", int(v.vertex));
    acutPrintf(u"\ncurveRadius = %f", v.curveRadius);
    acutPrintf(u"\ninSpiralLength = %f", v.inSpiralLength);
    acutPrintf(u"\nuseCurve = %d", int(v.useCurve));
    acutPrintf(u"\noutSpiralLength = %f", v.outSpiralLength);
    acutPrintf(u"\nindexInSpiral = %d", int(v.indexInSpiral));
    acutPrintf(u"\nindexCurve = %d", int(v.indexCurve));
    acutPrintf(u"\nindexOutSpiral = %d", int(v.indexOutSpiral));
    acutPrintf(u"\nbBreak = %d\n", int(v.bBreak));
  }
  acutPrintf(u"\n******* SegmentSpiralArray *********");
  const AcArray<RvMtAlignment::SegmentSpiral>& spirals = model.getSpirals();
  for (int i = 0; i < spirals.length(); ++i) {
    const RvMtAlignment::SegmentSpiral& s = spirals[i];
    acutPrintf(u"\n****%d: ", i);
    acutPrintf(u"\nvertex: %d", int(s.vertex));
    acutPrintf(u"\nstartGripIndex: %d", int(s.startGripIndex));
    acutPrintf(u"\nendGripIndex: %d", int(s.endGripIndex));
    acutPrintf(u"\nbasePoint: [%f; %f]", s.basePoint.x, s.basePoint.y);
    acutPrintf(u"\nbaseLength: %f", s.baseLength);
    acutPrintf(u"\nstartRadius: %f", s.startRadius);
    acutPrintf(u"\nendRadius: %f", s.endRadius);
    acutPrintf(u"\nstartAngle: %f", s.startAngle);
    acutPrintf(u"\noffset: %f", s.offset);
  }
  rvutDrawCrossByPolyline(polyline.get(), kAlignmentCrossColor, kAlignmentCrossFactor, false, 0);
}
