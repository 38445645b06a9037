#pragma once
// The conversion of legacy 2D rule polylines (RvDbPolylineParam) into topolines (RvDb3dPolylineParam),
// which the module runs on every drawing load after the rule cache has read the drawing. Each legacy
// polyline hands its place in the drawing (id, handle, owner, extended data, extension dictionary) over
// to a topoline with its properties, vertices, bulges, closure, normal, rule, view, width and
// justification.
#include "acadstrc.h"

class AcDbEntity;

class RvTcObConvertObjects {
public:
  virtual ~RvTcObConvertObjects() = default;

  // The working drawing: first the legacy polylines of every block definition other than model space
  // and the current paper space, then those the selection of the whole drawing finds, under the status
  // bar's progress meter "Converting objects..." (shown only when there are any).
  void convertDrawing();
  // Converts the open entity: on success the entity is deleted and the reference holds the topoline,
  // open for write in its place (the caller closes it). eInvalidInput for an entity of another class,
  // which is left alone; a failed hand-over leaves the legacy polyline open in the reference, unconverted.
  Acad::ErrorStatus convertEntity(AcDbEntity*& entity);
};

// The module's calls: the same operations.
void rvtcConvertPolylineParams();
Acad::ErrorStatus rvtcConvertPolylineParam(AcDbEntity*& entity);
