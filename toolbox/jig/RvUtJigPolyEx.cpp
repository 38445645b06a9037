// Polyline input on the step loop of the toolbox's jig base.
#include "RvUtJigPolyEx.h"

#include <algorithm>
#include <cmath>

#include "RvUtJigSupport.h"
#include "acedads.h"
#include "adscodes.h"
#include "dbpl.h"
#include "gearc3d.h"
#include "geline3d.h"
#include "rvutArcs.h"

using namespace rvjig;

namespace {

// Steps (prompt ids).
constexpr unsigned int kFirst = 1, kLine = 2, kExLength = 3, kArc = 4, kTangent = 5, kExRadiusEnd = 8, kChord = 9,
                       kExThreePoint = 10;
// Keyword ids.
constexpr unsigned int kKwArc = 1, kKwClose = 2, kKwLength = 3, kKwUndo = 4, kKwOption = 5;
constexpr unsigned int kKwSecond = 1, kKwLine = 2, kKwDirection = 3, kKwRadius = 5, kKwAngle = 6, kKwOptionArc = 9,
                       kKwCloseArc = 10;
constexpr int kExControls = AcEdJig::kAccept3dCoordinates | AcEdJig::kNullResponseAccepted;
constexpr int kForbidNegative = 4;

AcGePoint3d flatPoint(const AcGePoint3d& p) { return AcGePoint3d(p.x, p.y, 0); }

}  // namespace

RvUtJigPolyEx::RvUtJigPolyEx() : m_preview(new AcDbPolyline(2)) {
  setPromptId(kFirst);
  m_preview->setLinetype(u"Continuous");
  m_bulges.setGrowLength(8);
  m_vertices.setGrowLength(8);
}

RvUtJigPolyEx::~RvUtJigPolyEx() { delete m_preview; }

AcDbEntity* RvUtJigPolyEx::entity() const { return m_preview; }

void RvUtJigPolyEx::onPromptInit() {
  const UserInputControls controls = UserInputControls(kExControls);
  const bool several = m_vertices.length() >= 2;
  switch (promptId()) {
    case kFirst:
      setPrompt(u"\nУкажите начальную точку", kAcquirePoint, controls);
      if (m_option) insertPromptCmd(u"оПция", kKwOption, -1);
      break;
    case kLine:
      setPrompt(u"\nУкажите следующую точку", kAcquirePoint, controls);
      insertPromptCmd(u"Дуга", kKwArc, -1);
      if (several) insertPromptCmd(u"Замкнуть", kKwClose, -1);
      insertPromptCmd(u"длИна", kKwLength, -1);
      if (several) insertPromptCmd(u"Откат", kKwUndo, -1);
      if (m_option) insertPromptCmd(u"оПция", kKwOption, -1);
      break;
    case kExLength: setPrompt(u"\nДлина линейного сегмента", kAcquireDistance, controls); break;
    case kArc:
      setPrompt(u"\nУкажите следующую точку", kAcquirePoint, controls);
      insertPromptCmd(u"Вторая", kKwSecond, -1);
      if (several) insertPromptCmd(u"Замкнуть", kKwCloseArc, -1);
      insertPromptCmd(u"Линия", kKwLine, -1);
      insertPromptCmd(u"Направление", kKwDirection, -1);
      if (m_option) insertPromptCmd(u"оПция", kKwOptionArc, -1);
      if (several) insertPromptCmd(u"Откат", kKwUndo, -1);
      insertPromptCmd(u"Радиус", kKwRadius, -1);
      break;
    case kTangent: setPrompt(u"\nНаправление касательной для начальной точки дуги", kAcquireAngle, controls); break;
    case kExRadiusEnd:
      setPrompt(u"\nКонечная точки дуги", kAcquirePoint, controls);
      insertPromptCmd(u"Угол", kKwAngle, -1);
      break;
    case kChord: {
      CString text;
      text.Format(u"\nНаправление хорды для дуги <%s>", directionText(m_direction).GetString());
      setPrompt(text, kAcquireAngle, controls);
      break;
    }
    case kExThreePoint: setPrompt(u"\nКонечная точки дуги", kAcquirePoint, controls); break;
    default: break;
  }
}

bool RvUtJigPolyEx::onPromptAction(AcEdJig::DragStatus status) {
  if (status == kCancel) {
    onExit(RTCAN, false, 0);
    return false;
  }
  if (status == kNull) {
    onExit(RTNONE, false, 0);
    return false;
  }
  if (status == kNormal) return onPoint();
  if (status >= kKW1) return onKeyword(status);
  return true;
}

// Appends the current point when the hook agrees: a line vertex with bulge 0 (its direction taken when
// it has length), an arc vertex with the hook's bulge (the direction carried on from its end).
void RvUtJigPolyEx::appendVertex(double bulge, bool arc) {
  if (!onPointAdded(m_currentPoint, bulge)) return;
  m_vertices.append(m_currentPoint);
  m_bulges.append(arc ? bulge : 0.0);
  if (arc) {
    AcGeCircArc3d circle;
    AcGeLine3d tangent;
    if (rvutGetArcByBulge(circle, AcGeLineSeg3d(m_basePoint, m_currentPoint), bulge) &&
        circle.tangent(m_currentPoint, tangent))
      m_direction = -tangent.direction();
  } else if (m_basePoint.distanceTo(m_currentPoint) > 0) {
    m_direction = (m_currentPoint - m_basePoint).normal();
  }
  m_basePoint = m_currentPoint;
}

AcGePoint3d RvUtJigPolyEx::chordEnd(const AcGePoint3d& start) const {
  return start + turnedXAxis(m_angle) * (2 * m_radius * std::sin(m_includedAngle / 2));
}

// An included angle of half a turn or more takes the major arc: the radius negated.
double RvUtJigPolyEx::chordRadius() const { return m_includedAngle >= M_PI ? -m_radius : m_radius; }

bool RvUtJigPolyEx::onPoint() {
  double bulge = 0;
  switch (promptId()) {
    case kFirst:
      if (!onPointAdded(m_currentPoint, bulge)) break;
      m_vertices.append(m_currentPoint);
      m_useBasePoint = 1;
      m_basePoint = m_currentPoint;
      setPromptId(kLine);
      break;
    case kLine: appendVertex(0, false); break;
    case kExLength:
      m_currentPoint = m_basePoint + m_direction * m_distance;
      appendVertex(0, false);
      setPromptId(kLine);
      break;
    case kArc:
      getBulgeByTangent(bulge, AcGeLineSeg3d(flatPoint(m_basePoint), flatPoint(m_currentPoint)), m_direction);
      appendVertex(bulge, true);
      break;
    case kTangent:
      m_direction = turnedXAxis(m_angle);
      setPromptId(kArc);
      break;
    case kExRadiusEnd:
      if (!getBulgeByRadius(bulge, AcGeLineSeg3d(m_basePoint, m_currentPoint), m_radius)) {
        printInvalid();
        if (!m_vertices.isEmpty()) m_currentPoint = m_vertices.last();
      } else {
        appendVertex(bulge, true);
      }
      setPromptId(kArc);
      break;
    case kChord:
      m_currentPoint = chordEnd(m_basePoint);
      getBulgeByRadius(bulge, AcGeLineSeg3d(m_basePoint, m_currentPoint), chordRadius());
      appendVertex(bulge, true);
      setPromptId(kArc);
      break;
    case kExThreePoint:
      bulge = bulgeThrough(flatPoint(m_basePoint), flatPoint(m_secondPoint), flatPoint(m_currentPoint));
      appendVertex(bulge, true);
      setPromptId(kArc);
      break;
    default: break;
  }
  return true;
}

bool RvUtJigPolyEx::onKeyword(int id) {
  const unsigned int step = promptId();
  if ((step == kFirst && id == int(kKwOption)) || (step == kLine && id == int(kKwOption)) ||
      (step == kArc && id == int(kKwOptionArc))) {
    onOptions();
    return true;
  }
  if (step == kLine) {
    if (id == int(kKwArc)) setPromptId(kArc);
    if (id == int(kKwLength)) setPromptId(kExLength);
    if (id == int(kKwUndo)) undo();
    if (id == int(kKwClose)) {
      onExit(RTNORM, true, 0);
      return false;
    }
    return true;
  }
  if (step == kArc) {
    if (id == int(kKwSecond)) askSecondPoint();
    if (id == int(kKwLine)) setPromptId(kLine);
    if (id == int(kKwDirection)) setPromptId(kTangent);
    if (id == int(kKwUndo)) undo();
    if (id == int(kKwRadius)) askRadius();
    if (id == int(kKwCloseArc)) {
      double bulge = 0;
      if (!m_vertices.isEmpty())
        getBulgeByTangent(bulge, AcGeLineSeg3d(flatPoint(m_basePoint), flatPoint(m_vertices.first())), m_direction);
      onExit(RTNORM, true, bulge);
      return false;
    }
    return true;
  }
  if (step == kExRadiusEnd && id == int(kKwAngle)) askAngle();
  return true;
}

void RvUtJigPolyEx::askSecondPoint() {
  ads_point base, picked;
  toUser(m_basePoint, base);
  if (acedGetPoint(base, u"Вторая точка дуги: ", picked) != RTNORM) return;
  m_secondPoint = toWorld(picked);
  if (m_secondPoint == m_basePoint) {
    printInvalid();
    setPromptId(kArc);
    return;
  }
  setPromptId(kExThreePoint);
}

void RvUtJigPolyEx::askRadius() {
  setPromptId(kArc);
  acedInitGet(kForbidNegative, nullptr);
  ads_real radius = 0;
  if (acedGetDist(nullptr, u"Радиус дуги: ", &radius) != RTNORM) return;
  m_radius = radius;
  if (radius == 0) {
    printInvalid();
    return;
  }
  setPromptId(kExRadiusEnd);
}

void RvUtJigPolyEx::askAngle() {
  ads_point base;
  toUser(m_basePoint, base);
  ads_real angle = 0;
  if (acedGetOrient(base, u"\nЦентральный угол: ", &angle) != RTNORM) return;
  m_includedAngle = angle;
  if (angle == 0) {
    printInvalid();
    setPromptId(kArc);
    return;
  }
  setPromptId(kChord);
}

// Takes the last vertex back; the checks keep the first vertex, which this jig never removes.
void RvUtJigPolyEx::undo() {
  if (!onPointRemoved()) return;
  const int count = m_vertices.length();
  if (count >= 2 && !m_bulges.isEmpty()) {
    const AcGeLineSeg3d chord(m_vertices[count - 2], m_vertices[count - 1]);
    const double bulge = m_bulges.last();
    if (bulge == 0) {
      if (chord.length() > 0) m_direction = (chord.endPoint() - chord.startPoint()).normal();
      setPromptId(kLine);
    } else {
      AcGeCircArc3d arc;
      AcGeLine3d tangent;
      if (rvutGetArcByBulge(arc, chord, bulge) && arc.tangent(chord.startPoint(), tangent))
        m_direction = -tangent.direction();
      setPromptId(kArc);
    }
    m_vertices.removeLast();
    m_bulges.removeLast();
  }
  if (!m_vertices.isEmpty()) m_basePoint = m_vertices.last();
}

bool RvUtJigPolyEx::getBulgeByTangent(double& bulge, const AcGeLineSeg3d& chord, const AcGeVector3d& tangent) {
  bulge = 0;
  AcGeCircArc3d arc;
  if (!rvutGetArcByTangent(arc, tangent, chord)) return false;
  return rvutGetBulgeFromCurve3d(arc, bulge);
}

bool RvUtJigPolyEx::getBulgeByRadius(double& bulge, const AcGeLineSeg3d& chord, double radius) {
  bulge = 0;
  const double length = chord.length();
  if (length > 2 * std::fabs(radius) || radius == 0 || length == 0) return false;
  const double half = length / 2;
  const double h = std::sqrt(std::max(0.0, radius * radius - half * half));
  const AcGeVector3d d = (chord.endPoint() - chord.startPoint()).normal();
  const AcGeVector3d n = -d.perpVector();
  const double s = radius >= 0 ? std::fabs(radius) - h : std::fabs(radius) + h;
  const AcGePoint3d middle = chord.startPoint() + d * half + n * s;
  bulge = bulgeThrough(chord.startPoint(), middle, chord.endPoint());
  return true;
}

Adesk::Boolean RvUtJigPolyEx::update() {
  const AcGePoint3d start = m_vertices.isEmpty() ? m_currentPoint : m_basePoint;
  m_preview->reset(Adesk::kFalse, 0);
  if (!m_layerId.isNull()) m_preview->setLayer(m_layerId);
  AcGePoint3d end = m_currentPoint;
  double bulge = 0;
  switch (promptId()) {
    case kExLength: end = start + m_direction * m_distance; break;
    case kArc: getBulgeByTangent(bulge, AcGeLineSeg3d(start, end), m_direction); break;
    case kExRadiusEnd: getBulgeByRadius(bulge, AcGeLineSeg3d(start, end), m_radius); break;
    case kChord:
      end = chordEnd(start);
      getBulgeByRadius(bulge, AcGeLineSeg3d(start, end), chordRadius());
      break;
    case kExThreePoint: bulge = bulgeThrough(flatPoint(start), flatPoint(m_secondPoint), flatPoint(end)); break;
    default: return Adesk::kTrue;
  }
  m_preview->addVertexAt(0, AcGePoint2d(start.x, start.y), bulge);
  m_preview->addVertexAt(1, AcGePoint2d(end.x, end.y));
  m_preview->setElevation(start.z);
  return Adesk::kTrue;
}
