#pragma once
// RvGeDump: debug output of geometry for the modules' developers. Every function does nothing in
// this build; the calls stay in the code so that a debugging build can show the geometry.
#include "acarray.h"
#include "adesk.h"
#include "afxstr.h"
#include "dbid.h"
#include "gelnsg2d.h"
#include "gelnsg3d.h"
#include "gepnt2d.h"
#include "gepnt3d.h"
#include "gepoly2d.h"
#include "gepoly3d.h"
#include "gevec2d.h"

class AcDbPolyline;

class RvGeDump {
public:
  RvGeDump() = default;
  ~RvGeDump() = default;

  static void dumpPoint(const AcGePoint3d& point, Adesk::UInt16 color);
  static void dumpPoint(const AcGePoint2d& point, Adesk::UInt16 color);
  static void dumpPolyline(const AcArray<AcGePoint3d>& points, Adesk::UInt16 color);
  static void dumpPolyline(const AcGePolyline2d& polyline, Adesk::UInt16 color);
  static void dumpPolyline(const AcGePolyline3d& polyline, Adesk::UInt16 color);
  static void dumpPolyline(const AcDbPolyline* polyline, Adesk::UInt16 color);
  static void dumpLine(const AcGeLineSeg2d& line, Adesk::UInt16 color);
  static void dumpLine(const AcGeLineSeg3d& line, Adesk::UInt16 color);
  static void dumpLine(const AcGePoint3d& start, const AcGePoint3d& end, Adesk::UInt16 color);
  static void dumpXLine(const AcGePoint2d& point, const AcGeVector2d& direction, Adesk::UInt16 color);
  static void printAcGeLineSeg3d(const AcGeLineSeg3d& line, const CString& caption, const int& index);
  static void printTreeNodeOutput(const AcDbObjectId& nodeId, const CString& caption);
  static void printTreeNodeAcad(const AcDbObjectId& nodeId);
};
