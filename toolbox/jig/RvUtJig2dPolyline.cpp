// Polyline input drawn into model space vertex by vertex.
#include "RvUtJig2dPolyline.h"

#include "adscodes.h"
#include "dbapserv.h"
#include "dbpl.h"
#include "dbsymtb.h"
#include "rvutColors.h"

namespace {

AcDbObjectId continuousLinetype(AcDbDatabase* db) {
  AcDbObjectId id;
  AcDbLinetypeTable* table = nullptr;
  if (db == nullptr || db->getLinetypeTable(table, AcDb::kForRead) != Acad::eOk) return id;
  table->getAt(u"CONTINUOUS", id);
  table->close();
  return id;
}

// Appends the entity to model space of the drawing; false (entity not taken) when that fails.
bool appendToModelSpace(AcDbDatabase* db, AcDbEntity* entity, AcDbObjectId& id) {
  if (db == nullptr) return false;
  AcDbBlockTableRecord* space = nullptr;
  if (acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) return false;
  const Acad::ErrorStatus es = space->appendAcDbEntity(id, entity);
  space->close();
  return es == Acad::eOk;
}

}  // namespace

RvUtJig2dPolyline::RvUtJig2dPolyline() : m_status(RTNORM) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db != nullptr) m_layer = db->layerZero();
  setLayerId(m_layer);
  m_linetype = continuousLinetype(db);
}

// The first vertex creates the polyline; a polyline that cannot be created refuses the vertex, so that
// the vertex list and the drawn polyline stay the same.
bool RvUtJig2dPolyline::onPointAdded(AcGePoint3d& point, double& bulge) {
  const AcGePoint2d vertex(point.x, point.y);
  if (m_polyline.isNull()) {
    auto* polyline = new AcDbPolyline();
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (db != nullptr) polyline->setDatabaseDefaults(db);
    if (!m_linetype.isNull()) polyline->setLinetype(m_linetype);
    polyline->setLinetypeScale(m_linetypeScale);
    polyline->setColor(rvedStringToColor(m_colour));
    if (!m_layer.isNull()) polyline->setLayer(m_layer);
    polyline->addVertexAt(0, vertex, bulge);
    AcDbObjectId id;
    if (!appendToModelSpace(db, polyline, id)) {
      delete polyline;
      return false;
    }
    polyline->close();
    m_polyline = id;
    return true;
  }
  AcDbPolyline* polyline = nullptr;
  if (acdbOpenObject(polyline, m_polyline, AcDb::kForWrite) != Acad::eOk) return false;
  const unsigned int count = polyline->numVerts();
  if (count > 0) polyline->setBulgeAt(count - 1, bulge);
  polyline->addVertexAt(count, vertex, 0);
  polyline->close();
  return true;
}

bool RvUtJig2dPolyline::onPointRemoved() {
  AcDbPolyline* polyline = nullptr;
  if (m_polyline.isNull() || acdbOpenObject(polyline, m_polyline, AcDb::kForWrite) != Acad::eOk) return false;
  const unsigned int count = polyline->numVerts();
  if (count <= 1) {
    polyline->erase();
    m_polyline = AcDbObjectId();
  } else {
    polyline->removeVertexAt(count - 1);
  }
  polyline->close();
  return true;
}

void RvUtJig2dPolyline::onExit(int status, bool closed, double bulge) {
  m_status = m_polyline.isNull() ? RTCAN : status;
  AcDbPolyline* polyline = nullptr;
  if (m_polyline.isNull() || acdbOpenObject(polyline, m_polyline, AcDb::kForWrite) != Acad::eOk) return;
  const unsigned int count = polyline->numVerts();
  if (count <= 1) {
    polyline->erase();
    m_polyline = AcDbObjectId();
  } else {
    polyline->setBulgeAt(count - 1, bulge);
    polyline->setClosed(closed);
  }
  polyline->close();
}
