#pragma once
// The drawing that the records of the slope damage tests and the fuzz target topoplan_slopes are made and
// read in: a new drawing with the slope style "Откос" in its named-object dictionary, made first, so that
// the handles a record names agree in both; and what is done with a slope or a style once read. Header
// only: the fuzz target includes it too.
#include "RvDbSlope2d.h"
#include "RvDbSlope2dStyle.h"
#include "dbdict.h"
#include "dbfiler.h"
#include "dbobjptr.h"
#include "girecord.h"

namespace rvtcslopeseed {

inline AcDbObjectId makeSeedStyle(AcDbDatabase* db) {
  AcDbObjectPointer<AcDbDictionary> named(db->namedObjectsDictionaryId(), AcDb::kForWrite);
  if (named.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  auto* style = new RvDbSlope2dStyle;
  style->setBuildMethod(RvDbSlope2d::kBuildNormals);
  AcDbObjectId id;
  if (named->setAt(u"Откос", style, id) != Acad::eOk) {
    delete style;
    return AcDbObjectId::kNull;
  }
  style->close();
  return id;
}

// Everything a slope does once read: filed again, drawn in plan and while dragged, exploded, computed,
// listed, its grips asked, moved and deleted, its snaps and its outline.
inline void useSlope(RvDbSlope2d& slope, AcDbDatabase* db) {
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
  slope.dwgOutFields(&out);
  for (bool dragging : {false, true}) {
    RvGiDisplayList list;
    RvGiRecordingOptions options;
    options.dragging = dragging;
    RvGiRecordingContext context(list, options);
    context.draw(&slope);
  }
  AcDbVoidPtrArray pieces;
  slope.explode(pieces);
  RvDbSlope2d::CleanArray(pieces);
  slope.list();
  AcDbGripDataPtrArray grips;
  slope.getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0);
  AcDbVoidPtrArray data;
  for (int i = 0; i < grips.length(); ++i) data.append(grips[i]->appData());
  slope.moveGripPointsAt(data, AcGeVector3d(1, 1, 0), 0);
  slope.gripStatus(AcDb::kGripsToBeDeleted);
  for (int i = 0; i < grips.length(); ++i) delete grips[i];
  AcGePoint3dArray snaps;
  AcDbIntArray ids;
  for (Adesk::GsMarker marker : {0, 1, 3, 100})
    slope.getOsnapPoints(AcDb::kOsModeEnd, marker, AcGePoint3d(1, 1, 0), AcGePoint3d(1, 1, 0), AcGeMatrix3d::kIdentity,
                         snaps, ids);
  slope.GetContour();
  slope.calculateModelShade();
}

inline void useStyle(RvDbSlope2dStyle& style, AcDbDatabase* db) {
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
  style.dwgOutFields(&out);
  RvDbSlope2d slope;
  slope.LoadFromStyle(style);
  const RvDb3dPolyline crest = [] {
    RvDb3dPolyline line;
    line.addVertexAt(0, AcGePoint3d(0, 0, 0));
    line.addVertexAt(1, AcGePoint3d(20, 0, 0));
    return line;
  }();
  RvDb3dPolyline toe;
  toe.loadData(&crest);
  toe.transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, -8, 0)));
  slope.SetPolyline(&crest, true);
  slope.SetPolyline(&toe, false);
  slope.calculateModelShade();
}

}  // namespace rvtcslopeseed
