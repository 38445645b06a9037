#pragma once
// What a building read from damaged bytes must still do without crashing, for the fuzz target and the
// damage test alike: draw in plan and 3D (also while dragging), give its grips and move one, answer the
// curve protocol, offset and split into new buildings, explode, give its extents and snaps, turn.
#include <memory>

#include "RvDbBuilding.h"
#include "dbgrip.h"
#include "gemat3d.h"
#include "girecord.h"

inline void rvcvExerciseBuildingEdits(RvDbBuilding& b) {
  for (const AcGiRegenType type : {kAcGiStandardDisplay, kAcGiHideOrShadeCommand}) {
    for (const bool dragging : {false, true}) {
      RvGiDisplayList list;
      RvGiRecordingOptions options;
      options.regenType = type;
      options.dragging = dragging;
      RvGiRecordingContext context(list, options);
      context.draw(&b);
    }
  }
  {
    AcDbGripDataPtrArray grips;
    b.getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0);
    AcDbVoidPtrArray last;
    if (!grips.isEmpty()) last.append(grips.last()->appData());
    b.moveGripPointsAt(last, AcGeVector3d(0.25, -0.25, 0), 0);
    for (AcDbGripData* grip : grips) delete grip;
    b.gripStatus(AcDb::kGripsToBeDeleted);
  }
  double area = 0.0, end = 0.0;
  b.getArea(area);
  AcGePoint3d point;
  b.getPointAtParam(0.5, point);
  AcDbVoidPtrArray made;
  b.getOffsetCurves(1.0, made);
  if (b.getEndParam(end) == Acad::eOk) {
    AcGeDoubleArray params;
    params.append(end / 3);
    params.append(2 * end / 3);
    b.getSplitCurves(params, made);
  }
  for (void* curve : made) delete static_cast<AcRxObject*>(curve);
  AcDbExtents extents;
  b.getGeomExtents(extents);
  AcGePoint3dArray snaps;
  AcDbIntArray ids;
  b.getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(1, 1, 0), AcGePoint3d::kOrigin, AcGeMatrix3d::kIdentity, snaps,
                   ids);
  AcDbVoidPtrArray pieces;
  b.explode(pieces);
  for (void* piece : pieces) delete static_cast<AcRxObject*>(piece);
  b.transformBy(AcGeMatrix3d::rotation(0.5, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin));
}
