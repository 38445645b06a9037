// Polyline input by lines and arcs with its preview.
#include "RvUtJigPoly.h"

#include <cmath>

#include "RvUtInputStrings.h"
#include "RvUtJigSupport.h"
#include "RvUtResourceSwitch.h"
#include "acedads.h"
#include "acutads.h"
#include "adscodes.h"
#include "dbapserv.h"
#include "dbpl.h"
#include "geline3d.h"
#include "rvutArcs.h"
#include "rvutMessages.h"

namespace {

// The actions a keyword stands for.
enum Action {
  kActionNone = 0,
  kActionArc = 1,
  kActionLength = 2,
  kActionLine = 3,
  kActionDirection = 10,
  kActionRadius = 11,
  kActionAngle = 12,
  kActionSecond = 13,
  kActionClose = 14,
  kActionUndo = 15,
  kActionOptions = 16,
};

// Input states; the prompt of a state is string 111 + state.
constexpr int kLineOne = 1, kLineMore = 2, kArcOne = 3, kArcMore = 4, kThreePoint = 6, kLength = 8;
constexpr int kChordDirection = 13, kRadiusEnd = 16, kFirstWithOptions = 17;
constexpr int kLineOneOpt = 18, kLineMoreOpt = 19, kArcOneOpt = 20, kArcMoreOpt = 21;
constexpr int kControls = AcEdJig::kAccept3dCoordinates | AcEdJig::kNullResponseAccepted;
constexpr double kUnsetCoordinate = -1e20;
constexpr int kForbidZero = 2;

const ACHAR* keywordsOf(int state) {
  switch (state) {
    case kLineOne: return u"Дуга Arc длИна Length _ arc arc length length";
    case kLineMore:
      return u"Дуга Arc длИна Length Замкнуть Close Откат Undo _ arc arc length length close close undo undo";
    case kArcOne:
      return u"Вторая Second Линия Line Радиус Radius Направление Direction "
             u"_ second second line line rad rad dir dir cen cen";
    case kArcMore:
      return u"Вторая Second Линия Line Радиус Radius Направление Direction "
             u"Замкнуть Close Откат Undo _ second second line "
             u"line rad rad dir dir close close undo undo cen cen";
    case kRadiusEnd: return u"Угол Angle _ ang ang";
    case kLineOneOpt: return u"Дуга Arc длИна Length оПции oPtions _ arc arc length length options options";
    case kLineMoreOpt:
      return u"Дуга Arc длИна Length Замкнуть Close Откат Undo оПции oPtions _ arc arc length length close close undo "
             u"undo options options";
    case kArcOneOpt:
      return u"Вторая Second Линия Line Радиус Radius Направление Direction "
             u"оПции oPtions _ second second line line rad "
             u"rad dir dir options options";
    case kArcMoreOpt:
      return u"Вторая Second Линия Line Радиус Radius Направление Direction Замкнуть Close Откат Undo оПции oPtions _ "
             u"second second line line rad rad dir dir close close undo undo options options";
    default: return u"";
  }
}

// The action of the keyword at a position (1 = first) of the state's list; twins share an action.
Action actionOf(int state, int position) {
  const int pair = (position + 1) / 2;  // 1 for positions 1-2, 2 for 3-4, ...
  switch (state) {
    case kLineOne:
    case kLineMore:
    case kLineOneOpt:
    case kLineMoreOpt: {
      static const Action line[] = {kActionArc, kActionLength};
      if (pair >= 1 && pair <= 2) return line[pair - 1];
      if (state == kLineMore && pair == 3) return kActionClose;
      if (state == kLineMore && pair == 4) return kActionUndo;
      if (state == kLineOneOpt && pair == 3) return kActionOptions;
      if (state == kLineMoreOpt) {
        static const Action more[] = {kActionClose, kActionUndo, kActionOptions};
        if (pair >= 3 && pair <= 5) return more[pair - 3];
      }
      return kActionNone;
    }
    case kArcOne:
    case kArcMore:
    case kArcOneOpt:
    case kArcMoreOpt: {
      static const Action arc[] = {kActionSecond, kActionLine, kActionRadius, kActionDirection};
      if (pair >= 1 && pair <= 4) return arc[pair - 1];
      if (state == kArcOneOpt && pair == 5) return kActionOptions;
      if (state == kArcMore || state == kArcMoreOpt) {
        static const Action more[] = {kActionClose, kActionUndo, kActionOptions};
        const int last = state == kArcMore ? 6 : 7;
        if (pair >= 5 && pair <= last) return more[pair - 5];
      }
      return kActionNone;
    }
    case kRadiusEnd: return pair == 1 ? kActionAngle : kActionNone;
    default: return kActionNone;
  }
}

bool isLineState(int state) {
  return state == kLineOne || state == kLineMore || state == kLength || state == kLineOneOpt || state == kLineMoreOpt;
}

bool isArcState(int state) {
  return state == kArcOne || state == kArcMore || state == kArcOneOpt || state == kArcMoreOpt;
}

AcGeVector3d unitOrZero(const AcGeVector3d& v) { return v.isZeroLength() ? AcGeVector3d() : v.normal(); }

// The chord-direction arc: its end and middle point from the base, the chord direction, radius and angle.
void chordArc(const AcGePoint3d& base, const AcGeVector3d& v, double radius, double includedAngle, AcGePoint3d& end,
              AcGePoint3d& middle) {
  const double h = includedAngle / 2;
  const double r = std::fabs(radius);
  const double s = radius >= 0 ? 1.0 : -1.0;
  const AcGeVector3d p = v.perpVector();
  end = base + v * (2 * r * std::sin(h));
  middle = base + v * (r * std::sin(h)) - p * (s * (r - r * std::cos(h)));
}

}  // namespace

using namespace rvjig;

RvUtJigPoly::RvUtJigPoly() : m_preview(new AcDbPolyline()), m_basePoint(kUnsetCoordinate, kUnsetCoordinate, 0) {
  if (AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase()) m_layerId = db->layerZero();
  m_preview->setLinetype(u"Continuous");
  m_bulges.setGrowLength(8);
  m_vertices.setGrowLength(8);
}

RvUtJigPoly::~RvUtJigPoly() { delete m_preview; }

AcDbEntity* RvUtJigPoly::entity() const { return m_preview; }

bool RvUtJigPoly::baseSet() const { return m_basePoint != AcGePoint3d(kUnsetCoordinate, kUnsetCoordinate, 0); }

int RvUtJigPoly::lineMode(Run run, int vertices) const {
  if (run == Run::kPlain && vertices <= 1) return m_option ? kLineOneOpt : kLineOne;
  return m_option ? kLineMoreOpt : kLineMore;
}

int RvUtJigPoly::arcMode(Run run, int vertices) const {
  if (run == Run::kPlain && vertices <= 1) return m_option ? kArcOneOpt : kArcOne;
  return m_option ? kArcMoreOpt : kArcMore;
}

void RvUtJigPoly::prepareState() {
  setKeywordList(keywordsOf(m_state));
  setUserInputControls(UserInputControls(m_state == kChordDirection ? kNullResponseAccepted : kControls));
}

AcEdJig::DragStatus RvUtJigPoly::sampler() {
  prepareState();
  AcGePoint3d sampled = m_currentPoint;
  DragStatus status;
  if (m_state == kThreePoint) {
    status = acquirePoint(sampled);
  } else if (m_state == kLength) {
    double distance = 0;
    status = acquireDist(distance, m_basePoint);
    sampled = m_basePoint + m_direction * distance;
  } else {
    status = acquirePoint(sampled, m_basePoint);
  }
  if (status != kNormal) return status;
  if (sampled.isEqualTo(m_currentPoint)) return kNoChange;
  m_currentPoint = sampled;
  return kNormal;
}

Adesk::Boolean RvUtJigPoly::update() {
  m_preview->reset(Adesk::kFalse, 0);
  m_preview->setLayer(m_layerId);
  AcGePoint3d end = m_currentPoint;
  bool shown = false;
  if (isArcState(m_state)) {
    m_bulge = 0;
    AcGeCircArc3d arc;
    if (utGetArcByTangent(arc, m_direction, AcGeLineSeg3d(m_basePoint, m_currentPoint)))
      utGetBulgeFromCurve3d(arc, m_bulge);
    shown = true;
  } else if (m_state == kThreePoint) {
    m_bulge = m_secondPoint == m_basePoint || m_secondPoint == m_currentPoint
                  ? 1.0
                  : bulgeThrough(m_basePoint, m_secondPoint, m_currentPoint);
    shown = true;
  } else if (m_state == kChordDirection) {
    const AcGeVector3d v = m_currentPoint - m_basePoint;
    if (!v.isZeroLength()) {
      AcGePoint3d middle;
      chordArc(m_basePoint, v.normal(), m_radius, m_includedAngle, end, middle);
      m_bulge = bulgeThrough(m_basePoint, middle, end);
      shown = true;
    }
  } else if (m_state == kRadiusEnd) {
    AcGeCircArc3d arc;
    if (utGetArcByRadius(arc, AcGeLineSeg3d(m_basePoint, m_currentPoint), m_radius)) {
      utGetBulgeFromCurve3d(arc, m_bulge);
      shown = true;
    }
  }
  if (!shown) return Adesk::kTrue;
  m_preview->addVertexAt(0, AcGePoint2d(m_basePoint.x, m_basePoint.y), m_bulge);
  m_preview->addVertexAt(1, AcGePoint2d(end.x, end.y));
  m_preview->setElevation(m_basePoint.z);
  return Adesk::kTrue;
}

bool RvUtJigPoly::firstPoint(Run run) {
  for (;;) {
    UINT prompt = RVUT_IDS_FIRST_POINT;
    if (m_option) {
      if (run == Run::kPlain) m_state = kFirstWithOptions;
      prompt = RVUT_IDS_FIRST_POINT_OPTIONS;
      acedInitGet(0, u"оПции oPtions _ options options");
    }
    ads_point base, picked;
    const double* rubberBand = nullptr;
    if (run == Run::kPlain && baseSet()) {
      toUser(m_basePoint, base);
      rubberBand = base;
    } else if (run == Run::kEnhanced && m_startPointPreset) {
      toUser(m_startPoint, base);
      rubberBand = base;
      prompt = RVUT_IDS_FIRST_POINT + kLineMore;
    }
    const int rc = acedGetPoint(rubberBand, rvutLoadString(prompt).GetString(), picked);
    if (rc == RTKWORD) {
      ACHAR keyword[32] = {};
      if (acedGetInput(keyword, 32) == RTNORM && CString(keyword) == u"options") onOptions();
      continue;
    }
    if (rc != RTNORM) {
      if (run == Run::kEnhanced) m_stopRequest = 1;
      onExit(rc, false, 0);
      return false;
    }
    AcGePoint3d point = toWorld(picked);
    if (run == Run::kPlain) m_basePoint = point;
    if (!onPointAdded(run == Run::kPlain ? m_basePoint : point, m_bulge)) continue;
    if (run == Run::kEnhanced) m_basePoint = point;
    m_vertices.append(m_basePoint);
    m_bulge = 0;
    m_state = lineMode(run, m_vertices.length());
    return true;
  }
}

// Shows the state's prompt and drags; the host matches typed keywords against the state's list.
AcEdJig::DragStatus RvUtJigPoly::dragState() {
  const CString prompt = m_state == kChordDirection
                             ? rvutFormatString(RVUT_IDS_CHORD_DIRECTION, directionText(m_direction).GetString())
                             : rvutLoadString(RVUT_IDS_FIRST_POINT + m_state);
  setDispPrompt(u"%s", prompt.GetString());
  prepareState();
  return drag();
}

void RvUtJigPoly::doIt() {
  RvUtResourceSwitch resources;
  if (!firstPoint(Run::kPlain)) return;
  for (;;) {
    bool exited = false;
    if (!handle(dragState(), Run::kPlain, exited)) return;
  }
}

void RvUtJigPoly::doItEnhanced() {
  RvUtResourceSwitch resources;
  m_bulge = 0;
  m_stopRequest = 0;
  m_state = m_option ? kLineOneOpt : kLineOne;
  for (;;) {
    if (m_vertices.isEmpty()) {
      if (!firstPoint(Run::kEnhanced)) return;
      m_state = lineMode(Run::kEnhanced, 1);
      m_bulge = 0;
    }
    bool exited = false;
    const bool goOn = handle(dragState(), Run::kEnhanced, exited);
    if (!goOn && exited) return;
    if (m_stopRequest) {
      if (!exited) onExit(RTNORM, false, m_bulge);
      return;
    }
  }
}

// Reacts to the result of one drag; false when the input ended (exited: onExit was called).
bool RvUtJigPoly::handle(DragStatus status, Run run, bool& exited) {
  if (status == kNormal) {
    accept(run);
    return true;
  }
  if (status == kNull && m_state == kChordDirection) {
    m_currentPoint = m_basePoint + m_direction;
    accept(run);
    return true;
  }
  if (status == kNull || status == kCancel) {
    if (run == Run::kEnhanced) m_stopRequest = 1;
    onExit(status == kNull ? RTNONE : RTCAN, false, m_bulge);
    exited = true;
    return false;
  }
  if (status < kKW1) return true;
  const int count = m_vertices.length();
  switch (actionOf(m_state, status)) {
    case kActionArc: m_state = arcMode(run, count); break;
    case kActionLength:
      m_state = kLength;
      m_bulge = 0;
      break;
    case kActionLine:
      m_state = lineMode(run, count);
      m_bulge = 0;
      break;
    case kActionDirection: askDirection(); break;
    case kActionRadius: askRadius(); break;
    case kActionAngle: askAngle(); break;
    case kActionSecond: askSecondPoint(); break;
    case kActionClose: close(run, exited); return !exited;
    case kActionUndo: undo(run); break;
    case kActionOptions: onOptions(); break;
    case kActionNone: break;
  }
  return true;
}

void RvUtJigPoly::close(Run run, bool& exited) {
  m_bulge = 0;
  AcGeCircArc3d arc;
  if (isArcState(m_state) && !m_vertices.isEmpty() &&
      utGetArcByTangent(arc, m_direction, AcGeLineSeg3d(m_vertices.last(), m_vertices.first())))
    utGetBulgeFromCurve3d(arc, m_bulge);
  if (run == Run::kEnhanced) {
    onClose();
    return;
  }
  onExit(RTNORM, true, m_bulge);
  exited = true;
}

// An angle from the base point (user coordinates); false when the prompt did not end with one.
bool RvUtJigPoly::askOrient(unsigned int prompt, double& angle) {
  ads_point base;
  toUser(m_basePoint, base);
  return acedGetOrient(base, rvutLoadString(prompt).GetString(), &angle) == RTNORM;
}

void RvUtJigPoly::askDirection() {
  double angle = 0;
  if (!askOrient(RVUT_IDS_TANGENT_DIRECTION, angle)) return;
  const AcGeVector3d user = turnedXAxis(angle);
  m_direction = transformed(AcGePoint3d::kOrigin + user, kUser, kWorld, 1).asVector();
}

void RvUtJigPoly::askRadius() {
  acedInitGet(kForbidZero, nullptr);
  ads_real radius = 0;
  if (acedGetDist(nullptr, rvutLoadString(RVUT_IDS_ARC_RADIUS).GetString(), &radius) != RTNORM) return;
  m_radius = radius;
  m_state = kRadiusEnd;
}

void RvUtJigPoly::askAngle() {
  double angle = 0;
  if (!askOrient(RVUT_IDS_INCLUDED_ANGLE, angle)) return;
  m_includedAngle = angle;
  m_state = kChordDirection;
}

void RvUtJigPoly::askSecondPoint() {
  ads_point picked;
  if (acedGetPoint(nullptr, rvutLoadString(RVUT_IDS_SECOND_POINT).GetString(), picked) != RTNORM) return;
  m_secondPoint = toWorld(picked);
  m_state = kThreePoint;
}

// Appends the vertex with the bulge member; arcs carry the direction on from their end.
void RvUtJigPoly::append(const AcGePoint3d& point, bool arc) {
  m_vertices.append(point);
  m_bulges.append(m_bulge);
  if (arc) {
    continueDirection(point);
  } else if (m_basePoint != point) {
    m_direction = (point - m_basePoint).normal();
  }
  m_basePoint = point;
}

void RvUtJigPoly::continueDirection(const AcGePoint3d& end) {
  AcGeCircArc3d arc;
  if (!utGetArcByBulge(arc, AcGeLineSeg3d(m_basePoint, end), m_bulge)) return;
  AcGeLine3d tangent;
  if (arc.tangent(end, tangent)) m_direction = -tangent.direction();
}

void RvUtJigPoly::accept(Run run) {
  const int state = m_state;
  if (isLineState(state)) {
    if (onPointAdded(m_currentPoint, m_bulge)) append(m_currentPoint, false);
    m_state = lineMode(run, m_vertices.length());
    return;
  }
  if (isArcState(state)) {
    AcGeCircArc3d arc;
    if (m_currentPoint == m_basePoint) {
      m_bulge = 1;
    } else if (utGetArcByTangent(arc, m_direction, AcGeLineSeg3d(m_basePoint, m_currentPoint))) {
      utGetBulgeFromCurve3d(arc, m_bulge);
    }
    if (onPointAdded(m_currentPoint, m_bulge)) append(m_currentPoint, true);
  } else if (state == kThreePoint) {
    if (m_currentPoint == m_basePoint) {
      printInvalid();
    } else {
      m_bulge = m_secondPoint == m_basePoint || m_secondPoint == m_currentPoint
                    ? 1.0
                    : bulgeThrough(m_basePoint, m_secondPoint, m_currentPoint);
      if (onPointAdded(m_currentPoint, m_bulge)) append(m_currentPoint, true);
    }
  } else if (state == kChordDirection) {
    const AcGeVector3d v = unitOrZero(m_currentPoint - m_basePoint);
    AcGePoint3d end, middle;
    chordArc(m_basePoint, v, m_radius, m_includedAngle, end, middle);
    m_currentPoint = end;
    if (v.isZeroLength() || end == m_basePoint) {
      printInvalid();
    } else {
      m_bulge = bulgeThrough(m_basePoint, middle, end);
      if (onPointAdded(m_currentPoint, m_bulge)) append(m_currentPoint, true);
    }
  } else if (state == kRadiusEnd) {
    if (m_basePoint.distanceTo(m_currentPoint) > 2 * std::fabs(m_radius)) {
      printInvalid();
    } else if (onPointAdded(m_currentPoint, m_bulge)) {
      append(m_currentPoint, true);
    }
  }
  m_state = arcMode(run, m_vertices.length());
}

// Removes the last vertex. A single vertex goes only in the enhanced run; the plain run keeps it and asks
// no hook, so that a drawn copy of the vertices stays the same as the vertex list.
void RvUtJigPoly::undo(Run run) {
  const int count = m_vertices.length();
  const int least = run == Run::kPlain ? 2 : 1;
  if (count < least) {
    if (count > 0) m_basePoint = m_vertices.last();
    return;
  }
  if (!onPointRemoved()) return;
  if (count >= 2 && !m_bulges.isEmpty()) {
    const AcGeLineSeg3d chord(m_vertices[count - 2], m_vertices[count - 1]);
    const double bulge = m_bulges.last();
    if (bulge == 0) {
      m_state = lineMode(run, count - 1);
      m_direction = unitOrZero(chord.endPoint() - chord.startPoint());
      m_bulge = 0;
    } else {
      m_state = arcMode(run, count - 1);
      m_bulge = bulge;
      AcGeCircArc3d arc;
      AcGeLine3d tangent;
      if (utGetArcByBulge(arc, chord, bulge) && arc.tangent(chord.startPoint(), tangent))
        m_direction = -tangent.direction();
    }
  }
  m_vertices.removeLast();
  if (count >= 2 && !m_bulges.isEmpty()) m_bulges.removeLast();
  if (!m_vertices.isEmpty()) m_basePoint = m_vertices.last();
}

bool RvUtJigPoly::utGetBulgeFromCurve3d(const AcGeCurve3d& curve, double& bulge) {
  return rvutGetBulgeFromCurve3d(curve, bulge);
}

bool RvUtJigPoly::utGetArcByTangent(AcGeCircArc3d& arc, const AcGeVector3d& tangent, const AcGeLineSeg3d& chord) {
  return rvutGetArcByTangent(arc, tangent, chord);
}

bool RvUtJigPoly::utGetArcByBulge(AcGeCircArc3d& arc, const AcGeLineSeg3d& chord, const double& bulge) {
  return rvutGetArcByBulge(arc, chord, bulge);
}

bool RvUtJigPoly::utGetArcByRadius(AcGeCircArc3d& arc, const AcGeLineSeg3d& chord, const double& radius) {
  const double length = chord.length();
  if (radius == 0 || length == 0 || length / 2 > std::fabs(radius)) return false;
  const AcGeVector3d d = (chord.endPoint() - chord.startPoint()).normal();
  const AcGeVector3d p = d.perpVector();
  const double half = length / 2;
  const double sagitta = std::fabs(radius) - std::sqrt(radius * radius - half * half);
  const AcGePoint3d mid = chord.startPoint() + d * half;
  const AcGePoint3d middle = radius >= 0 ? mid - p * sagitta : mid + p * sagitta;
  if (middle == chord.startPoint() || middle == chord.endPoint()) return false;
  arc.set(chord.startPoint(), middle, chord.endPoint());
  return true;
}
