// Redraw, highlighting and temporary vectors. There is no screen: the editor records what it would
// have shown, and keeps which entities are highlighted.
#include <map>
#include <set>

#include "acedads.h"
#include "dbmain.h"
#include "edInternal.h"
#include "girecord.h"

namespace {

constexpr int kRedrawAll = 0;
constexpr int kRedrawOne = 1;
constexpr int kUndraw = 2;
constexpr int kHighlight = 3;
constexpr int kUnhighlight = 4;

std::vector<RvEdGraphicsEvent>& graphicsLog() {
  static std::vector<RvEdGraphicsEvent> log;
  return log;
}

// The document's display list: each entity's graphics from its last regeneration.
std::map<AcDbObjectId, RvGiDisplayList>& entityGraphics() {
  static std::map<AcDbObjectId, RvGiDisplayList> graphics;
  return graphics;
}

std::set<AcDbObjectId>& highlighted() {
  static std::set<AcDbObjectId> ids;
  return ids;
}

void record(RvEdGraphicsEvent::Kind kind, const AcDbObjectId& id, const AcDbFullSubentPath& path = kNullSubent) {
  RvEdGraphicsEvent event{};
  event.kind = kind;
  event.id = id;
  event.path = path;
  graphicsLog().push_back(event);
  if (path != kNullSubent) return;  // a subentity's highlight leaves the entity's own alone
  if (kind == RvEdGraphicsEvent::kHighlight) highlighted().insert(id);
  if (kind == RvEdGraphicsEvent::kUnhighlight) highlighted().erase(id);
}

}  // namespace

Acad::ErrorStatus AcDbEntity::subHighlight(const AcDbFullSubentPath& path, bool) const {
  if (objectId().isNull()) return Acad::eNullObjectId;
  record(RvEdGraphicsEvent::kHighlight, objectId(), path);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::subUnhighlight(const AcDbFullSubentPath& path, bool) const {
  if (objectId().isNull()) return Acad::eNullObjectId;
  record(RvEdGraphicsEvent::kUnhighlight, objectId(), path);
  return Acad::eOk;
}

int acedRedraw(const ads_name ent, int mode) {
  if (ent == nullptr || (ent[0] == 0 && ent[1] == 0)) {
    if (mode != kRedrawAll) return RTERROR;
    record(RvEdGraphicsEvent::kRedrawAll, AcDbObjectId());
    return RTNORM;
  }
  AcDbObjectId id;
  if (acdbGetObjectId(id, ent) != Acad::eOk) return RTERROR;
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return RTERROR;
  entity->close();
  switch (mode) {
    case kRedrawOne: record(RvEdGraphicsEvent::kRedraw, id); return RTNORM;
    case kUndraw: record(RvEdGraphicsEvent::kUndraw, id); return RTNORM;
    case kHighlight: record(RvEdGraphicsEvent::kHighlight, id); return RTNORM;
    case kUnhighlight: record(RvEdGraphicsEvent::kUnhighlight, id); return RTNORM;
    default: return RTERROR;
  }
}

int acdbEntUpd(const ads_name ent) {
  AcDbObjectId id;
  if (ent == nullptr || acdbGetObjectId(id, ent) != Acad::eOk) return RTERROR;
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return RTERROR;
  // The entity is regenerated and its new graphics take the place of the old.
  RvGiDisplayList fresh;
  RvGiRecordingOptions options;
  options.database = entity->database();
  {
    RvGiRecordingContext context(fresh, options);
    context.draw(entity);
  }
  entity->close();
  entityGraphics()[id] = std::move(fresh);
  record(RvEdGraphicsEvent::kRedraw, id);
  return RTNORM;
}

const RvGiDisplayList* rvedEntityGraphics(const AcDbObjectId& id) {
  const auto found = entityGraphics().find(id);
  return found == entityGraphics().end() ? nullptr : &found->second;
}

void acedUpdateDisplay() { record(RvEdGraphicsEvent::kRedrawAll, AcDbObjectId()); }

int acedGrDraw(const ads_point from, const ads_point to, int color, int hl) {
  if (from == nullptr || to == nullptr) return RTERROR;
  RvEdGraphicsEvent event{};
  event.kind = RvEdGraphicsEvent::kVector;
  event.from.set(from[0], from[1], from[2]);
  event.to.set(to[0], to[1], to[2]);
  event.color = color;
  event.highlighted = hl != 0;
  graphicsLog().push_back(event);
  return RTNORM;
}

const std::vector<RvEdGraphicsEvent>& rvedGraphicsLog() { return graphicsLog(); }

void rvedClearGraphicsLog() {
  graphicsLog().clear();
  highlighted().clear();
  entityGraphics().clear();
}

std::vector<RvEdGraphicsEvent> rvedTemporaryVectors() {
  std::vector<RvEdGraphicsEvent> vectors;
  for (const RvEdGraphicsEvent& e : graphicsLog()) {
    if (e.kind == RvEdGraphicsEvent::kRedrawAll) vectors.clear();
    if (e.kind == RvEdGraphicsEvent::kVector) vectors.push_back(e);
  }
  return vectors;
}

bool rvedIsHighlighted(const AcDbObjectId& id) { return highlighted().count(id) != 0; }
