#pragma once
// What the extension line's fuzz target and damage test do with a line read from outside bytes: draw it,
// explode it, offer and move its grips, snap to it, turn it and file it again.
#include "RvDbExtensionLine.h"
#include "RvGiWorldDraw.h"
#include "dbfiler.h"
#include "gemat3d.h"

namespace rvntextline {

inline void exerciseExtensionLine(RvDbExtensionLine& line, AcDbDatabase* db) {
  RvGiWorldDraw collector;
  line.worldDraw(&collector);
  AcArray<void*> drawn;
  collector.entityArray(drawn);
  for (int i = 0; i < drawn.length(); ++i) delete static_cast<AcDbEntity*>(drawn[i]);
  AcDbVoidPtrArray exploded;
  line.explode(exploded);
  for (int i = 0; i < exploded.length(); ++i) delete static_cast<AcDbEntity*>(exploded[i]);
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  line.getGripPoints(grips, modes, ids);
  AcDbIntArray all;
  for (int i = 0; i < grips.length(); ++i) all.append(i);
  line.moveGripPointsAt(all, AcGeVector3d(1, 2, 0));
  AcGePoint3dArray snaps;
  line.getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), snaps, ids);
  line.transformBy(AcGeMatrix3d::rotation(0.5, AcGeVector3d::kZAxis));
  AcDbBinaryDwgFiler again(AcDb::kFileFiler, db);
  line.dwgOutFields(&again);
  AcDbDxfFiler text(db);
  line.dxfOutFields(&text);
}

}  // namespace rvntextline
