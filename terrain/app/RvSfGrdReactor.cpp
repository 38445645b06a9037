// The grading reactor: the pairs of footprint curves and grading objects, and what a change or an erase
// of either does to the other.
#include "RvSfGrdReactor.h"

#include "RvDbGradeNew.h"
#include "dbcurve.h"

RvSfGrdReactor::RvSfGrdReactor(const RvSfGrdReactor& other)
    : AcDbObjectReactor(), mFootprintIds(other.mFootprintIds), mGradeIds(other.mGradeIds) {}

RvSfGrdReactor& RvSfGrdReactor::operator=(const RvSfGrdReactor& other) {
  mFootprintIds = other.mFootprintIds;
  mGradeIds = other.mGradeIds;
  return *this;
}

RvSfGrdReactor::~RvSfGrdReactor() = default;

void RvSfGrdReactor::append(const AcDbObjectId& gradeId, const AcDbObjectId& footprintId) {
  mFootprintIds.append(footprintId);
  mGradeIds.append(gradeId);
}

void RvSfGrdReactor::remove(const AcDbObjectId& footprintId) {
  const int index = mFootprintIds.find(footprintId);
  if (index >= 0) removeAt(index);
}

void RvSfGrdReactor::removeAt(int index) {
  mFootprintIds.removeAt(index);
  mGradeIds.removeAt(index);
}

bool RvSfGrdReactor::curveFollowedElsewhere(const AcDbObjectId& footprintId, int except) const {
  for (int i = 0; i < mFootprintIds.length(); ++i)
    if (i != except && mFootprintIds[i] == footprintId) return true;
  return false;
}

void RvSfGrdReactor::erased(const AcDbObject* object, Adesk::Boolean erasing) {
  // Un-erasing (an undone erase) gives the objects back as they were; the detached stay detached.
  if (object == nullptr || !erasing) return;
  const AcDbObjectId id = object->objectId();
  if (object->isKindOf(AcDbCurve::desc())) {
    for (int i = 0; i < mFootprintIds.length();) {
      if (mFootprintIds[i] != id) {
        ++i;
        continue;
      }
      RvDbGradeNew* grade = nullptr;
      if (acdbOpenObject(grade, mGradeIds[i], AcDb::kForWrite) != Acad::eOk) {
        ++i;
        continue;
      }
      grade->setUpdateFromObject(false);
      grade->setFootprintObjectId(AcDbObjectId::kNull);
      grade->setFootprintParams(RvDbGradeNew::kNoValue, RvDbGradeNew::kNoValue);
      grade->close();
      removeAt(i);
    }
    return;
  }
  if (object->isA() != RvDbGradeNew::desc()) return;
  for (int i = 0; i < mGradeIds.length();) {
    if (mGradeIds[i] != id) {
      ++i;
      continue;
    }
    const AcDbObjectId footprintId = mFootprintIds[i];
    // The curve keeps the reactor while another grading object follows it.
    if (!curveFollowedElsewhere(footprintId, i)) {
      AcDbCurve* curve = nullptr;
      if (acdbOpenObject(curve, footprintId, AcDb::kForWrite) != Acad::eOk) {
        ++i;
        continue;
      }
      curve->removeReactor(this);
      curve->close();
    }
    removeAt(i);
  }
}

void RvSfGrdReactor::modified(const AcDbObject* object) {
  if (object == nullptr || object->isErased() || !object->isKindOf(AcDbCurve::desc())) return;
  const AcDbObjectId id = object->objectId();
  for (int i = 0; i < mFootprintIds.length(); ++i) {
    if (mFootprintIds[i] != id) continue;
    RvDbGradeNew* grade = nullptr;
    if (acdbOpenObject(grade, mGradeIds[i], AcDb::kForWrite) != Acad::eOk) continue;
    if (grade->updateFromObject() && !grade->footprintObjectId().isNull() && grade->footprintObjectId() == id) {
      if (grade->gradeTarget() == RvDbGradeNew::kTargetContour) grade->updateContour();
      else grade->loadFootprintFromObject();
      grade->calculate();
    }
    grade->close();
  }
}

void RvSfGrdReactor::detachDatabase(const AcDbDatabase* db) {
  if (db == nullptr) return;
  for (int i = mFootprintIds.length() - 1; i >= 0; --i) {
    if (mFootprintIds[i].database() != db && mGradeIds[i].database() != db) continue;
    AcDbObject* curve = nullptr;
    if (acdbOpenObject(curve, mFootprintIds[i], AcDb::kForWrite) == Acad::eOk) {
      curve->removeReactor(this);
      curve->close();
    }
    AcDbObject* grade = nullptr;
    if (acdbOpenObject(grade, mGradeIds[i], AcDb::kForWrite) == Acad::eOk) {
      grade->removeReactor(this);
      grade->close();
    }
    removeAt(i);
  }
}
