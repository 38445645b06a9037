#pragma once
// Filing of geometry through a DWG filer: each value as the filer's own items, in a fixed order. Arrays
// are written as an Int32 count followed by the elements. Every call answers the filer's status; reading
// stops at the first item that fails and leaves the rest of the value as it was.
#include "acadstrc.h"
#include "gedblar.h"
#include "geintarr.h"
#include "gept2dar.h"
#include "gept3dar.h"
#include "gevc2dar.h"
#include "gevc3dar.h"

class AcDbDwgFiler;
class AcGeMatrix2d;
class AcGeMatrix3d;
class AcGeScale3d;
class AcGeInterval;
class AcGeLine2d;
class AcGeLine3d;
class AcGeLineSeg2d;
class AcGeLineSeg3d;
class AcGeRay2d;
class AcGeRay3d;
class AcGeCircArc2d;
class AcGeCircArc3d;
class AcGePolyline2d;
class AcGePolyline3d;
class AcGePlane;

class AcGeDwgIO {
public:
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGePoint2d& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGePoint3d& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGeVector2d& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGeVector3d& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGeMatrix2d& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGeMatrix3d& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGeScale3d& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGeInterval& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGeLine2d& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGeLine3d& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGeLineSeg2d& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGeLineSeg3d& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGeRay2d& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGeRay3d& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGeCircArc2d& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGeCircArc3d& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGePolyline2d& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGePolyline3d& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGePlane& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGePoint2dArray& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGePoint3dArray& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGeVector2dArray& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGeVector3dArray& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGeDoubleArray& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGeIntArray& value);

  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGePoint2d& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGePoint3d& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGeVector2d& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGeVector3d& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGeMatrix2d& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGeMatrix3d& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGeScale3d& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGeInterval& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGeLine2d& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGeLine3d& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGeLineSeg2d& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGeLineSeg3d& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGeRay2d& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGeRay3d& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGeCircArc2d& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGeCircArc3d& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGePolyline2d& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGePolyline3d& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGePlane& value);
  // Arrays are emptied first; a negative count is refused with eDwgObjectImproperlyRead.
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGePoint2dArray& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGePoint3dArray& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGeVector2dArray& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGeVector3dArray& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGeDoubleArray& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGeIntArray& value);
};
