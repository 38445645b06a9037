#pragma once
// Triangulation of the inside of a closed lightweight polyline into host 3D faces through the numerics
// engine.
#include "acarray.h"
#include "dbents.h"
#include "dbpl.h"

extern "C" {
// Faces covering the inside of the polyline, at the height thickness + elevation, appended to `faces`
// (new faces in no database; the caller owns them). With `hideInnerEdges` the edges that are not
// edges of the outline are made invisible. 1 made; 0 for a null polyline, an engine failure or no
// triangle.
int rvutTriangByPolyline(const AcDbPolyline* polyline, AcArray<AcDbFace*>& faces, int hideInnerEdges);
}
