// The texts of a pipe network: the turn text of a vertex with its side test, the helpers of the texts'
// geometry and style, and the network's listing on the command line.
#include <cmath>
#include <numbers>

#include "RvDb3dPolyline.h"
#include "RvDbNet.h"
#include "RvDbSegmentInfo.h"
#include "RvDbShaft.h"
#include "acutads.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "rvutSymbolTables.h"

namespace {
// Points closer than this to the line through two points lie on it.
constexpr double kPointOnLineTolerance = 3.0;
// A value this close to its integer part is that whole number.
constexpr double kCeilTolerance = 1e-10;
// Whole degrees are counted with this allowance for the rounding of the angle.
constexpr double kTurnDegreeTolerance = 1e-9;
// The listing gives a pipe's grade as the statement of network elements does: the rise in the flow
// direction (minus the tangent of the stored fall angle), in per mille.
constexpr double kListedGradePerMille = 1000.0;

// The closest point of p on the unbounded line through a and b; false when a and b coincide.
bool closestOnLine(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& p, AcGePoint2d& closest) {
  const AcGeVector2d d = b - a;
  const double dd = d.dotProduct(d);
  if (!(dd > 0.0)) return false;
  closest = a + d * ((p - a).dotProduct(d) / dd);
  return true;
}
}  // namespace

int RvDbNet::directionTurn(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c) {
  AcGePoint2d q;
  if (!closestOnLine(a, b, c, q)) return 0;
  const AcGeVector3d along(a.x - b.x, a.y - b.y, 0.0), across(q.x - c.x, q.y - c.y, 0.0);
  if (along.isZeroLength() || across.isZeroLength()) return 0;
  return along.angleTo(across, AcGeVector3d::kZAxis) > std::numbers::pi ? 1 : -1;
}

int RvDbNet::isPointOnLine(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& p) {
  AcGePoint2d q = a;
  closestOnLine(a, b, p, q);
  return p.distanceTo(q) < kPointOnLineTolerance ? 1 : 0;
}

double RvDbNet::ceil(double value) {
  const double whole = std::trunc(value);
  return std::fabs(value - whole) < kCeilTolerance ? whole : whole + 1.0;
}

Acad::ErrorStatus RvDbNet::getTextStyleParam(const CString& name, AcDbObjectId& id, double& obliquingAngle,
                                             double& widthFactor) {
  AcDbObjectId found;
  if (const int status = rvdbGetTextStyleIdFromString(name, found); status != 0)
    return static_cast<Acad::ErrorStatus>(status);
  AcDbObjectPointer<AcDbTextStyleTableRecord> style(found, AcDb::kForRead);
  if (style.openStatus() != Acad::eOk) return style.openStatus();
  id = found;
  obliquingAngle = style->obliquingAngle();
  widthFactor = style->xScale();
  return Acad::eOk;
}

CString RvDbNet::getStringCornerVertex(RvDbVertex* vertex, int reverse) const {
  assertReadEnabled();
  const RvDbNet* net = vertex != nullptr ? vertex->ownerNet() : nullptr;
  int index = -1;
  if (net == nullptr || !net->getVertexIndex(vertex->id(), index) || net->segmentInfo(index - 1) == nullptr ||
      net->segmentInfo(index) == nullptr) {
    return CString();
  }
  AcGePoint2d plan;
  net->getPointAt(index, plan);
  const AcGePoint3d v(plan.x, plan.y, 0.0);
  AcGePoint3d after, before;
  double dist = 0.0;
  if (net->getDistAtPoint(v, dist) != Acad::eOk || net->getPointAtDist(dist + 1.0, after) != Acad::eOk ||
      net->getPointAtDist(dist - 1.0, before) != Acad::eOk) {
    return CString();
  }
  const AcGePoint2d a(after.x, after.y), b(before.x, before.y);
  const int side = reverse ? directionTurn(b, plan, a) : directionTurn(a, plan, b);
  const double degrees = (a - plan).angleTo(b - plan) * 180.0 / std::numbers::pi;
  // Points of a damaged drawing may give no angle.
  if (!std::isfinite(degrees)) return CString();
  // The turn itself in whole degrees, truncated: truncating the angle between the legs first would give a
  // turn of 14.04 degrees as 15.
  const int turn = static_cast<int>(std::abs(180.0 - degrees) + kTurnDegreeTolerance);
  CString text;
  text.Format(u"%s%d@%s", u"УП", turn, side == 1 ? u"прав." : u"лев.");
  return text;
}

void RvDbNet::subList() const {
  assertReadEnabled();
  RvDbCurve::subList();
  RvDb3dPolyline form(1.0, 0.0);
  get3dPolyline(form);
  double length = 0.0;
  form.getDistAtParam(form.numVerts() - 1, length);
  acutPrintf(u"\n\t\t\t\t\t\t\t\t\t\tИнженерная сеть");
  acutPrintf(u"\n Имя сети:\t\t\t\t\t\t%s", mTypeNet.GetString());
  acutPrintf(u"\n Код сети:\t\t\t\t\t\t%s", mUniqueName.GetString());
  acutPrintf(u"\n Направление сети:\t\t\t\t%s", mDirection ? u"Вперед" : u"Назад");
  acutPrintf(u"\n Описание сети:\t\t\t\t\t%s", mDescription.GetString());
  acutPrintf(u"\n Толщина сети линий сети:\t\t\t%.2f", mPipeLineWidth);
  acutPrintf(u"\n Толщина колодцев:\t\t\t\t%.2f", mShaftLineWidth);
  acutPrintf(u"\n Длина сети:\t\t\t\t\t\t%.2f", length);
  acutPrintf(u"\n Диаметр трубы по умолчанию:\t\t%.2f", mPipeDiamDefault);
  acutPrintf(u"\n Диаметр колодца по умолчанию:\t%.2f", mShaftDiamDefault);
  acutPrintf(u"\n Размер камеры колодца по умолчанию:\tA = %.2f, B = %.2f", mChamberSizeA, mChamberSizeB);
  acutPrintf(u"\n\n Информация о вершинах сети:");
  for (int i = 0; i < numVerts(); ++i) {
    AcGePoint2d p;
    getPointAt(i, p);
    acutPrintf(u"\n\t\tВершина %d:", i);
    acutPrintf(u"\n координаты вершины:  X = %.2f, Y = %.2f", p.x, p.y);
    if (vertex(i)->isKindOf(RvDbVertex::kShaft)) acutPrintf(u" в вершине расположен колодец");
  }
  acutPrintf(u"\n\n Информация об участках сети:");
  for (int k = 0; k < numSegments(); ++k) {
    const RvDbSegmentInfo* record = segmentInfo(k);
    acutPrintf(u"\n\t\tУчасток %d", k);
    acutPrintf(u"\n начальная отметка: %.2f, конечная отметка: %.2f", record->zInStartOfSegment(),
               record->zInEndOfSegment());
    // Plus 0 turns the minus zero of a level pipe into a zero.
    acutPrintf(u"\n уклон: %.2f", -std::tan(record->bias()) * kListedGradePerMille + 0.0);
    acutPrintf(u"\n диаметр трубы %.2f", record->pipeDiam());
  }
  if (numShafts() > 0) {
    acutPrintf(u"\n\n Информация о колодцах сети:");
    for (int j = 0; j < numShafts(); ++j) {
      acutPrintf(u"\n\t\tКолодец %d", j);
      acutPrintf(u"\n диаметр колодца %.2f", shaft(j)->shaftDiameter());
    }
  }
  acutPrintf(u"\n");
}
