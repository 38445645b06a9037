#pragma once
// RvGeSerialize: host geometry values and simple lists in an MFC archive, in one fixed layout, so that
// modules can put points, polylines, arcs and number and text lists into their archives. Each overload
// writes the value when the archive stores and replaces it when the archive loads; it returns 1.
// Archive failures (a read past the end, a damaged count) are raised as MFC archive exceptions; a
// failed read leaves the value as it was.
#include "acarray.h"
#include "afxarchive.h"
#include "afxstr.h"
#include "gearc2d.h"
#include "gearc3d.h"
#include "gepnt2d.h"
#include "gepnt3d.h"
#include "gepoly2d.h"
#include "gepoly3d.h"

class RvGeSerialize {
public:
  static int serialize(CArchive& archive, AcGePoint2d& value);
  static int serialize(CArchive& archive, AcGePoint3d& value);
  static int serialize(CArchive& archive, AcArray<AcGePoint2d>& value);
  static int serialize(CArchive& archive, AcArray<AcGePoint3d>& value);
  // A polyline as its fit points; a loaded polyline runs through the points read.
  static int serialize(CArchive& archive, AcGePolyline2d& value);
  static int serialize(CArchive& archive, AcGePolyline3d& value);
  static int serialize(CArchive& archive, AcArray<int>& value);
  static int serialize(CArchive& archive, AcArray<double>& value);
  static int serialize(CArchive& archive, AcArray<CString>& value);
  // Centre, radius, start and end angle from the X axis, clockwise flag.
  static int serialize(CArchive& archive, AcGeCircArc2d& value);
  // Centre, normal, reference vector, radius, start and end angle. A loaded arc whose normal is null
  // or whose reference vector runs along the normal is refused (0, the value unchanged).
  static int serialize(CArchive& archive, AcGeCircArc3d& value);
};
