// The per-document street registry and its exported functions, and the street grips' drawing callbacks.
#include "RvRsStreetDocData.h"

#include <utility>

#include "AcApDMgr.h"
#include "RvDbStreet.h"
#include "RvDbStreet3D.h"
#include "dbobjptr.h"
#include "gegbl.h"
#include "gevec2d.h"
#include "rvobServices.h"

namespace {

// One record per document for the module's life: the manager hears of each document destroyed.
AcApDataManager<RvRsStreetDocData>& streetDocDataManager() {
  static AcApDataManager<RvRsStreetDocData> manager;
  return manager;
}

// Whether a street of n own vertices, the first two at a and b, is too short to join anything.
bool degenerateStreet(int n, const AcGePoint3d& a, const AcGePoint3d& b) {
  if (n < 2) return true;
  return n == 2 && AcGeVector2d(b.x - a.x, b.y - a.y).length() < AcGeContext::gTol.equalPoint();
}

template <class Street>
bool degenerateStreet(const Street& street) {
  const int n = street.numVerts();
  if (n < 2) return true;
  return degenerateStreet(n, street.getVertexAt(0)->getVertex(), street.getVertexAt(1)->getVertex());
}

// Whether the street may be registered: a street of its own length, or an object that cannot be opened.
bool streetMayBeRegistered(const AcDbObjectId& id) {
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return true;
  bool registrable = false;
  if (const RvDbStreet* plan = RvDbStreet::cast(object)) {
    registrable = !degenerateStreet(*plan);
  } else if (const RvDbStreet3D* street3d = RvDbStreet3D::cast(object)) {
    registrable = !degenerateStreet(*street3d);
  }
  object->close();
  return registrable;
}

bool streetGripShape(int shape, AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId& entityId,
                     AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize) {
  return rvobGripWorldDraw(shape, grip, worldDraw, entityId, static_cast<int>(type), imageGripPoint, gripSize,
                           AcGeVector2d::kXAxis);
}

}  // namespace

RvRsStreetDocData& rvcvStreetDocData() { return streetDocDataManager().docData(); }

void addAllStreetId(AcDbObjectId id) {
  RvRsStreetDocData& data = rvcvStreetDocData();
  if (data.allStreetIds.contains(id)) return;
  if (!streetMayBeRegistered(id)) return;
  data.allStreetIds.append(id);
}

void eraseAllStreetIdAt(AcDbObjectId id) { rvcvStreetDocData().allStreetIds.remove(id); }

void eraseAllStreetId() {
  AcArray<AcDbObjectId>& ids = rvcvStreetDocData().allStreetIds;
  ids.removeAll();
  ids.setPhysicalLength(0);
}

void addStreetIdsToUpdate(AcDbObjectId id) { rvcvStreetDocData().streetIdsToUpdate.append(id); }

void eraseStreetIdsToUpdateAll() {
  AcArray<AcDbObjectId>& ids = rvcvStreetDocData().streetIdsToUpdate;
  ids.removeAll();
  ids.setPhysicalLength(0);
}

AcDbObjectId getStreetIdsToUpdateAt(int index) {
  const AcArray<AcDbObjectId>& ids = rvcvStreetDocData().streetIdsToUpdate;
  return ids.isValid(index) ? ids[index] : AcDbObjectId::kNull;
}

int getStreetIdsToUpdateNum() { return rvcvStreetDocData().streetIdsToUpdate.length(); }

void setCreationProcess(int value) { rvcvStreetDocData().creationInProcess = value; }

int CreationIsInProcess() { return rvcvStreetDocData().creationInProcess; }

int NeedStreetsToUpdate(int value) { return std::exchange(rvcvStreetDocData().needStreetsToUpdate, value); }

int NeedStreetsToReload(int value) { return std::exchange(rvcvStreetDocData().needStreetsToReload, value); }

void EraseAll() {
  RvRsStreetDocData& data = rvcvStreetDocData();
  data.allStreetIds.removeAll();
  data.streetIdsToUpdate.removeAll();
}

bool gripDrawShape0(AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId& entityId,
                    AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize) {
  return streetGripShape(0, grip, worldDraw, entityId, type, imageGripPoint, gripSize);
}

bool gripDrawShape1(AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId& entityId,
                    AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize) {
  return streetGripShape(1, grip, worldDraw, entityId, type, imageGripPoint, gripSize);
}

bool gripDrawShape2(AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId& entityId,
                    AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize) {
  return streetGripShape(2, grip, worldDraw, entityId, type, imageGripPoint, gripSize);
}

bool gripDrawShape3(AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId& entityId,
                    AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize) {
  return streetGripShape(3, grip, worldDraw, entityId, type, imageGripPoint, gripSize);
}

AcDbGripOperations::ReturnValue gripHotNoOp(AcDbGripData*, const AcDbObjectId&, int) { return AcDbGripOperations::eOk; }
