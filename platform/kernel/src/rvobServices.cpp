#include "rvobServices.h"

#include <cmath>
#include <map>
#include <memory>

#include "RvDb3dPolyline.h"
#include "RvDbCurve.h"
#include "RvDbEntity.h"
#include "RvDbSettingsDrawing.h"
#include "acgi.h"
#include "acedads.h"
#include "acutads.h"
#include "adscodes.h"
#include "dbdict.h"
#include "dbmain.h"
#include "dbxrecrd.h"
#include "dbpl.h"
#include "gearc3d.h"
#include "rvgripedit.h"

namespace {
struct DrawingState {
  double outputScale = 1.0;
  // The settings while the drawing has no settings record (one could not be made yet).
  RvObSettingsDrawing settings;
  // The drawing's settings record, once found or made.
  AcDbObjectId settingsRecord;
};

// Forgets a drawing's state when the drawing goes away, so that a later drawing at the same address
// starts fresh.
class DrawingStateReactor : public AcDbDatabaseReactor {
public:
  void goodbye(const AcDbDatabase* database) override;
};

// Per-drawing state of the module: the output scale and the settings, one entry per open drawing.
std::map<const AcDbDatabase*, DrawingState>& drawingStates() {
  static std::map<const AcDbDatabase*, DrawingState> states;
  return states;
}

DrawingStateReactor& stateReactor() {
  static DrawingStateReactor reactor;
  return reactor;
}

void DrawingStateReactor::goodbye(const AcDbDatabase* database) { drawingStates().erase(database); }

// A drawing's state, made on first use; the no-drawing state serves calls without any drawing.
DrawingState& stateOf(AcDbDatabase* database) {
  if (database == nullptr) database = acdbCurDwg();
  auto& states = drawingStates();
  auto it = states.find(database);
  if (it != states.end()) return it->second;
  if (database != nullptr) database->addReactor(&stateReactor());
  return states[database];
}

// The process-wide erase switch (off: objects made by modules refuse a plain erase).
bool gEraseEnabled = false;
}  // namespace

namespace {
// The output scale is filed with the drawing as a real (group 40) in this entry of the named-object
// dictionary, so that it survives a save; the per-drawing state answers when the drawing cannot be read.
constexpr const ACHAR* kOutputScaleKey = u"RVOB_OUTPUT_SCALE";
constexpr short kRealGroup = 40;

bool readFiledScale(AcDbDatabase* database, double& scale) {
  AcDbDictionary* nod = nullptr;
  if (database == nullptr || database->getNamedObjectsDictionary(nod, AcDb::kForRead) != Acad::eOk) return false;
  AcDbObjectId id;
  const bool found = nod->getAt(kOutputScaleKey, id) == Acad::eOk;
  nod->close();
  AcDbXrecord* record = nullptr;
  if (!found || acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk) return false;
  resbuf* chain = nullptr;
  record->rbChain(&chain);
  record->close();
  const bool ok =
      chain != nullptr && chain->restype == kRealGroup && std::isfinite(chain->resval.rreal) && chain->resval.rreal > 0;
  if (ok) scale = chain->resval.rreal;
  acutRelRb(chain);
  return ok;
}

void fileScale(AcDbDatabase* database, double scale) {
  AcDbDictionary* nod = nullptr;
  if (database == nullptr || database->getNamedObjectsDictionary(nod, AcDb::kForWrite) != Acad::eOk) return;
  resbuf value{};
  value.restype = kRealGroup;
  value.resval.rreal = scale;
  AcDbObjectId id;
  AcDbXrecord* record = nullptr;
  if (nod->getAt(kOutputScaleKey, id) == Acad::eOk) {
    if (acdbOpenObject(record, id, AcDb::kForWrite) == Acad::eOk) {
      record->setFromRbChain(value);
      record->close();
    }
  } else {
    record = new AcDbXrecord();
    if (nod->setAt(kOutputScaleKey, record, id) == Acad::eOk) {
      record->setFromRbChain(value);
      record->close();
    } else {
      delete record;
    }
  }
  nod->close();
}
}  // namespace

double rvobGetOutputScale(AcDbDatabase* database) {
  if (database == nullptr) database = acdbCurDwg();
  double filed = 0;
  if (readFiledScale(database, filed)) return filed;
  return stateOf(database).outputScale;
}

bool rvobSetOutputScale(double scale, AcDbDatabase* database) {
  if (!std::isfinite(scale) || scale <= 0) return false;
  if (database == nullptr) database = acdbCurDwg();
  stateOf(database).outputScale = scale;
  fileScale(database, scale);
  return true;
}

int rvobGetPrecision(AcDbDatabase* database) {
  if (database == nullptr) database = acdbCurDwg();
  return database != nullptr ? database->luprec() : 4;
}

namespace {
// The drawing's settings record: the one found before while it is still there, else the one in the
// named-object dictionary, else a new one made from the settings kept beside the drawing. Null when the
// dictionary cannot be opened for write or its entry is something else (a newer record kept as a proxy
// stays as it is).
RvDbSettingsDrawing* settingsRecordOf(AcDbDatabase* database, DrawingState& state) {
  auto recordAt = [](const AcDbObjectId& id) -> RvDbSettingsDrawing* {
    AcDbObject* object = nullptr;
    if (id.isNull() || id.isErased() || acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return nullptr;
    RvDbSettingsDrawing* record = RvDbSettingsDrawing::cast(object);
    object->close();
    return record;  // owned by the drawing, which outlives the caller's use
  };
  if (RvDbSettingsDrawing* known = recordAt(state.settingsRecord)) return known;
  AcDbDictionary* nod = nullptr;
  if (database->getNamedObjectsDictionary(nod, AcDb::kForRead) != Acad::eOk) return nullptr;
  AcDbObjectId id;
  const bool filed = nod->getAt(kRvobSettingsDrawingKey, id) == Acad::eOk;
  nod->close();
  if (filed) {
    state.settingsRecord = id;
    return recordAt(id);
  }
  if (database->getNamedObjectsDictionary(nod, AcDb::kForWrite) != Acad::eOk) return nullptr;
  auto* made = new RvDbSettingsDrawing(state.settings);
  const Acad::ErrorStatus es = nod->setAt(kRvobSettingsDrawingKey, made, id);
  nod->close();
  if (es != Acad::eOk) {
    delete made;
    return nullptr;
  }
  made->close();
  state.settingsRecord = id;
  return made;
}
}  // namespace

RvObSettingsDrawing& rvobSettingsDrawing(AcDbDatabase* database) {
  if (database == nullptr) database = acdbCurDwg();
  DrawingState& state = stateOf(database);
  if (database == nullptr) return state.settings;
  if (RvDbSettingsDrawing* record = settingsRecordOf(database, state)) return record->settings();
  return state.settings;
}

bool rvobIsEraseEnabled() { return gEraseEnabled; }
void rvobSetEraseEnabled(bool enabled) { gEraseEnabled = enabled; }

bool rvobIsEraseEnabled(const AcDbEntity* entity, bool) {
  if (gEraseEnabled || entity == nullptr || !entity->isDatabaseResident()) return true;
  if (const RvDbEntity* e = RvDbEntity::cast(entity)) return e->isOwnerErase();
  if (const RvDbCurve* c = RvDbCurve::cast(entity)) return c->isOwnerErase();
  return false;
}

namespace {
// An L-shaped corner mark closing the corner at (sx, sy) (each +1 or -1) of the unit square.
std::vector<AcGePoint2d> cornerOutline(double sx, double sy) {
  return {{sx, sy}, {-sx, sy}, {-sx, 0.5 * sy}, {-0.5 * sx, 0.5 * sy}, {-0.5 * sx, -sy}, {sx, -sy}};
}

// Outline of a glyph in its own frame (unit half-size, direction along +X), as a closed polygon.
std::vector<AcGePoint2d> glyphOutline(int glyph) {
  switch (glyph) {
    case RvOb::kGripArcMiddle: return {{-1, -1}, {1, 0}, {-1, 1}};
    case RvOb::kGripMiddle: {
      std::vector<AcGePoint2d> circle;
      for (int i = 0; i < 16; ++i) circle.emplace_back(std::cos(i * M_PI / 8), std::sin(i * M_PI / 8));
      return circle;
    }
    case RvOb::kGripSize: return {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    case RvOb::kGripEnd: return {{-0.25, -1}, {0.25, -1}, {0.25, 1}, {-0.25, 1}};
    case RvOb::kGripRotation: return {{-1, -0.4}, {0.2, -0.4}, {0.2, -1}, {1, 0}, {0.2, 1}, {0.2, 0.4}, {-1, 0.4}};
    case RvOb::kGripNode:
      return {{-0.3, -1}, {0.3, -1}, {0.3, -0.3}, {1, -0.3}, {1, 0.3},   {0.3, 0.3},
              {0.3, 1},   {-0.3, 1}, {-0.3, 0.3}, {-1, 0.3}, {-1, -0.3}, {-0.3, -0.3}};
    case RvOb::kGripCornerUpperLeft: return cornerOutline(-1, 1);
    case RvOb::kGripCornerLowerLeft: return cornerOutline(-1, -1);
    case RvOb::kGripCornerUpperRight: return cornerOutline(1, 1);
    case RvOb::kGripCornerLowerRight: return cornerOutline(1, -1);
    default: return {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  }
}

bool drawGlyph(int glyph, const AcGePoint3d* at, AcGiWorldDraw* worldDraw, double size, AcGeVector2d dir,
               int drawType) {
  if (worldDraw == nullptr || at == nullptr || !(size > 0)) return false;
  const double len = std::hypot(dir.x, dir.y);
  if (!(len > 0)) dir = AcGeVector2d(1, 0);
  else dir = AcGeVector2d(dir.x / len, dir.y / len);
  const double h = 0.5 * size;
  std::vector<AcGePoint3d> points;
  for (const AcGePoint2d& p : glyphOutline(glyph))
    points.emplace_back(at->x + h * (p.x * dir.x - p.y * dir.y), at->y + h * (p.x * dir.y + p.y * dir.x), at->z);
  AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
  const AcCmEntityColor colour = traits.trueColor();
  const AcGiFillType fill = traits.fillType();
  traits.setColor(rvGripColorIndex(drawType));
  if (glyph == RvOb::kGripLineMiddle) {
    points.push_back(points.front());
    traits.setFillType(kAcGiFillNever);
    worldDraw->geometry().polyline(static_cast<Adesk::UInt32>(points.size()), points.data());
  } else {
    traits.setFillType(kAcGiFillAlways);
    worldDraw->geometry().polygon(static_cast<Adesk::UInt32>(points.size()), points.data());
  }
  traits.setTrueColor(colour);
  traits.setFillType(fill);
  return true;
}
}  // namespace

bool rvobGripWorldDraw(int glyph, AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId&, int drawType,
                       AcGePoint3d* imageGripPoint, double gripSize, const AcGeVector2d* direction) {
  // Outside a drag the host gives no image point: the glyph stands at the grip's own point.
  const AcGePoint3d* at = imageGripPoint != nullptr ? imageGripPoint : grip != nullptr ? &grip->gripPoint() : nullptr;
  return drawGlyph(glyph, at, worldDraw, gripSize, direction ? *direction : AcGeVector2d(1, 0), drawType);
}

bool rvobGripWorldDraw(int glyph, AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId& entity,
                       int drawType, AcGePoint3d* imageGripPoint, double gripSize, const AcGeVector2d& direction) {
  return rvobGripWorldDraw(glyph, grip, worldDraw, entity, drawType, imageGripPoint, gripSize, &direction);
}

bool rvobGripWorldDraw(int glyph, const AcGePoint3d* gripPoint, AcGiWorldDraw* worldDraw, const AcDbObjectId&,
                       int drawType, AcGePoint3d* imageGripPoint, double gripSize, const AcGeVector2d* direction) {
  const AcGePoint3d* at = imageGripPoint != nullptr ? imageGripPoint : gripPoint;
  return drawGlyph(glyph, at, worldDraw, gripSize, direction ? *direction : AcGeVector2d(1, 0), drawType);
}

int rvobStrToDouble(const ACHAR* text, double& value) {
  if (text == nullptr || text[0] == 0) return 0;
  static const std::u16string allowed = u"+-.0123456789";
  std::string ascii;
  for (const ACHAR* p = text; *p; ++p) {
    if (allowed.find(*p) == std::u16string::npos) return 0;
    ascii.push_back(static_cast<char>(*p));
  }
  for (char c : {'-', '+', '.'})
    if (ascii.size() >= 2 && ascii[0] == c && ascii[1] == c) return 0;
  value = std::strtod(ascii.c_str(), nullptr);
  return 1;
}

void rvobGetBulgeFrom3Point(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3, double& bulge) {
  bulge = 0;
  const AcGeVector3d a = p2 - p1, b = p3 - p1;
  const AcGeVector3d n = a.crossProduct(b);
  if (n.length() <= 1e-12 * (a.length() * b.length() + 1e-300)) return;  // collinear or coincident: no arc
  AcGeCircArc3d arc(p1, p2, p3);
  const double s = arc.normal().z >= 0 ? 1.0 : -1.0;
  bulge = s * std::fabs(std::tan((arc.endAng() - arc.startAng()) / 4));
}

void rvobSplitArc(const AcGeCircArc2d& arc, const AcGePoint2d& point, double& bulgeBefore, double& bulgeAfter) {
  const double a = arc.paramOf(point);
  const double start = arc.startAng(), end = arc.endAng();
  const auto p3 = [](const AcGePoint2d& p) { return AcGePoint3d(p.x, p.y, 0); };
  rvobGetBulgeFrom3Point(p3(arc.startPoint()), p3(arc.evalPoint(start + 0.5 * (a - start))), p3(point), bulgeBefore);
  rvobGetBulgeFrom3Point(p3(point), p3(arc.evalPoint(a + std::fabs(end - a) * 0.5)), p3(arc.endPoint()), bulgeAfter);
}

AcDbEntity* rvobCreateWipeout(const AcGePoint3dArray& points) {
  if (points.length() < 3) return nullptr;
  auto* outline = new AcDbPolyline(points.length());
  for (int i = 0; i < points.length(); ++i) outline->addVertexAt(i, AcGePoint2d(points[i].x, points[i].y));
  outline->setClosed(true);
  return outline;
}

AcGePoint3dArray& rvobGetPreviewIsolinesArray() {
  static AcGePoint3dArray segments;  // shared by every module that shows the preview
  return segments;
}

AcCmColor& rvobGetPreviewIsolinesColor() {
  static AcCmColor color = [] {
    AcCmColor c;
    c.setColorIndex(3);
    return c;
  }();
  return color;
}

bool rvobIsPlanView() {
  resbuf value{};
  if (acedGetVar(u"VIEWDIR", &value) != RTNORM || value.restype != RT3DPOINT) return false;
  const AcGeVector3d dir(value.resval.rpoint[0], value.resval.rpoint[1], value.resval.rpoint[2]);
  return dir.isEqualTo(AcGeVector3d::kZAxis, AcGeContext::gTol);
}
