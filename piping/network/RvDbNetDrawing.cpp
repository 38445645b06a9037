// The drawing of a pipe network: the choice between the plan and the 3D view (and the stretches alone
// while the host drags a grip), the drawing state the object snaps follow, the station marks and
// annotations, and the UCS rotation of the inscriptions.
#include <memory>

#include "RvDbExtensionLine.h"
#include "RvDbNet.h"
#include "RvNtDrawing.h"
#include "RvNtNetDrawer.h"
#include "acgi.h"
#include "acutads.h"
#include "dbents.h"
#include "dbpl.h"
#include "rvutCoordinates.h"

namespace {

// The station marks and their annotations are written this high.
constexpr double kStationTextHeight = 2.0;
// Where the annotation of an end vertex crosses, from the vertex; how far from an inner vertex.
const AcGeVector3d kEndAnnotationOffset(-10.0, -20.0, 0.0);
constexpr double kInnerAnnotationLength = 22.0;
// The directions about an inner vertex are taken this close to it (in network parameters).
constexpr double kAnnotationParamStep = 1e-10;
constexpr double kAnnotationStationFloor = 1e-10;

// The entity that shows a station annotation: an extension line with the network's text style, its
// inclination automatic, text height 2.6 and space height 1.0.
constexpr double kStationAnnotationTextHeight = 2.6;
constexpr double kStationAnnotationSpaceHeight = 1.0;
AcDbEntity* stationAnnotationEntity(const RvDbNet::StationAnnotation& annotation, const CString& textStyle) {
  return new RvDbExtensionLine(annotation.base, annotation.cross, annotation.firstText.GetString(),
                               annotation.secondText.GetString(), false, textStyle.GetString(), true,
                               kStationAnnotationTextHeight, kStationAnnotationSpaceHeight);
}

}  // namespace

int RvDbNet::m_bUseRotate = 0;
double RvDbNet::m_dUCSRotationAngle = 0.0;
AcGeVector3d RvDbNet::m_objUCSNormal(0.0, 0.0, 1.0);

void RvDbNet::setUCSRotation(int useRotation, double angle, const AcGeVector3d& normal) {
  m_bUseRotate = useRotation;
  m_dUCSRotationAngle = angle;
  m_objUCSNormal = normal;
}

void RvDbNet::setPartDrawing(const std::vector<std::pair<int, int>>& pairs) {
  mPartDrawingPairs = pairs;
  mPartDrawing = !pairs.empty();
}

Adesk::Boolean RvDbNet::subWorldDraw(AcGiWorldDraw* draw) {
  if (draw == nullptr) return true;
  assertReadEnabled();
  if (mPartDrawing && draw->isDragging()) {
    // Only the stretches the grip editing changes follow the drag, each as a network of its own.
    for (const auto& [from, to] : mPartDrawingPairs) {
      std::unique_ptr<RvDbNet> part(getPartOfNetDrawing(from, to));
      if (part != nullptr) draw->geometry().draw(part.get());
    }
  } else if (!rvntdraw::drawByRegenType(
                 draw, [&] { draw2d(draw); }, [&] { draw3d(draw); })) {
    return false;
  }
  mPartDrawing = false;
  return true;
}

bool RvDbNet::draw2d(AcGiWorldDraw* draw) {
  assertReadEnabled();
  if (draw == nullptr) return true;
  const bool dragging = draw->isDragging();
  if (dragging) mDrawingState = false;
  draw->subEntityTraits().setLayer(layerId());
  mIs2dMode = true;
  const int n = numVerts();
  if (n == 1) {
    if (!vertex(0)->isVirtualMode()) vertex(0)->draw2d(draw);
  } else if (n >= 2) {
    RvNtNetDrawer(*this, draw).drawPlan();
  }
  // The network snaps again once it is drawn in full or outside a drag.
  if (n >= 2 || !dragging) mDrawingState = true;
  return true;
}

bool RvDbNet::draw3d(AcGiWorldDraw* draw) {
  assertReadEnabled();
  if (draw == nullptr) return true;
  mIs2dMode = false;
  const int n = numVerts();
  if (n == 1 && numShafts() == 1) {
    vertex(0)->worldDraw(draw);
  } else if (n >= 2) {
    RvNtNetDrawer(*this, draw).draw3d();
  }
  // A network seen in 3D snaps again as one seen in plan does.
  if (!draw->isDragging()) mDrawingState = true;
  return true;
}

// ---- stations ----

void RvDbNet::stationAnnotations(std::vector<StationAnnotation>& annotations) const {
  assertReadEnabled();
  const int n = numVerts();
  for (int i = 0; i < n; ++i) {
    AcGePoint2d plan;
    getPointAt(i, plan);
    const AcGePoint3d base(plan.x, plan.y, 0.0);
    const bool end = i == 0 || i == n - 1;
    AcGePoint3d cross = base + kEndAnnotationOffset;
    AcGePoint3d before, after;
    if (!end && getPointAtParam(i - kAnnotationParamStep, before) == Acad::eOk &&
        getPointAtParam(i + kAnnotationParamStep, after) == Acad::eOk) {
      // Along the bisector of the angle the two segments make at the vertex.
      AcGeVector3d back(before.x - base.x, before.y - base.y, 0.0), ahead(after.x - base.x, after.y - base.y, 0.0);
      if (!back.isZeroLength() && !ahead.isZeroLength()) {
        back.rotateBy(back.angleTo(ahead, AcGeVector3d::kZAxis) / 2.0, AcGeVector3d::kZAxis);
        cross = base + back.normal() * kInnerAnnotationLength;
      }
    }
    double dist = 0.0;
    if (getDistAtParam(i, dist) != Acad::eOk) continue;
    const double station = stationEquationAtDist(dist);
    const CString text = CString(u"ПК") + stationToString(station);
    const RvDbVertex* v = vertex(i);
    if (end && station > kAnnotationStationFloor && !v->isKindOf(RvDbVertex::kGasRegulator) &&
        !v->isKindOf(RvDbVertex::kGasBibb))
      annotations.push_back({base, cross, text, CString()});
    if (!v->isKindOf(RvDbVertex::kConnector)) continue;
    if (v->numJoinNet() > 0) {
      annotations.push_back({base, cross, u"ПК0+0.00", text});
      continue;
    }
    if (end) continue;
    AcGePoint2d previous, next;
    getPointAt(i - 1, previous);
    getPointAt(i + 1, next);
    if (!isPointOnLine(previous, next, plan))
      annotations.push_back({base, cross, getStringCornerVertex(const_cast<RvDbVertex*>(v), 1), text});
  }
}

int RvDbNet::createStationObjects(AcArray<AcDbEntity*>& entities) const {
  std::vector<StationAnnotation> annotations;
  stationAnnotations(annotations);
  for (const StationAnnotation& annotation : annotations)
    if (AcDbEntity* made = stationAnnotationEntity(annotation, textStyle())) entities.append(made);
  return 1;
}

int RvDbNet::createInscriprionStations(AcGiWorldDraw* draw) {
  assertReadEnabled();
  if (draw == nullptr) return 1;
  AcArray<AcDbEntity*> annotations;
  createStationObjects(annotations);
  for (AcDbEntity* annotation : annotations) {
    annotation->setLayer(layerId());
    annotation->setColor(color());
    draw->geometry().draw(annotation);
    delete annotation;
  }
  CString colour;
  colour.Format(u"%d", static_cast<int>(colorIndex()));
  // The layer's name is the caller's copy.
  ACHAR* layerName = layer();
  const CString layerText(layerName != nullptr ? layerName : u"");
  acutDelString(layerName);
  AcArray<AcDbEntity*> marks;
  getStation(textStyle(), colour, layerText, kStationTextHeight, marks);
  const double rotation = m_bUseRotate ? m_dUCSRotationAngle : rvutUcsAngle2Wcs(0.0);
  // The marks come as a tick and its text; each text is drawn before its tick.
  for (int i = 0; i < marks.length(); i += 2) {
    auto* text = i + 1 < marks.length() ? AcDbText::cast(marks[i + 1]) : nullptr;
    if (text != nullptr) {
      text->setRotation(rotation);
      draw->geometry().draw(text);
    }
    // A tick is drawn at its width, in the network's colour and layer.
    if (const auto* tick = AcDbPolyline::cast(marks[i])) {
      draw->subEntityTraits().setColor(colorIndex());
      draw->subEntityTraits().setLayer(layerId());
      draw->geometry().pline(*tick);
    } else {
      draw->geometry().draw(marks[i]);
    }
  }
  for (AcDbEntity* mark : marks) delete mark;
  return 1;
}
