#pragma once
// What the surface boundary and the surface breakline share: the fields they add to the 3D polyline and
// their filing, the vertex elevation labels, the host's offset and split of the plan polyline, and the
// rule that a host copy belongs to no surface.
#include <memory>
#include <vector>

#include "RvDb3dPolyline.h"
#include "acgi.h"
#include "afxstr.h"
#include "dbfiler.h"
#include "dbpl.h"
#include "gitextstyle.h"

namespace rvsfline {

// The status of a plan polyline the host could not offset or split.
inline constexpr Acad::ErrorStatus kPlanRefused = Acad::eNotImplementedYet;
inline constexpr Adesk::UInt16 kLineVersion = 1;

// The fields both lines add, in their filed order after the version.
struct LineFields {
  Adesk::Int32 number = -1;
  Adesk::UInt8 kind = 0;
  CString description;
  CString surfaceName;
};

// DWG, after the 3D polyline's fields: version 1, the number (unsigned 32-bit), the kind (8-bit), the
// description and the surface name.
void writeDwg(AcDbDwgFiler* filer, const LineFields& fields);
// Reads the version into `version`: eMakeMeProxy for a newer one; version 1 reads the fields, any other
// version nothing more. The filer's status.
Acad::ErrorStatus readDwg(AcDbDwgFiler* filer, LineFields& fields, Adesk::UInt16& version);

// DXF, after the 3D polyline's groups: 100 the subclass, 70 the version, 90 number, 280 kind, 1
// description, 2 surface name.
void writeDxf(AcDbDxfFiler* filer, const ACHAR* subclass, const LineFields& fields);
// Requires the subclass marker (eBadDxfSequence) and the version group (the item pushed back, status 50
// with "\nError: expected object version group code 70"), eMakeMeProxy for a newer version; then the
// groups in exactly that order, a wrong one pushed back with status 50 and "\nError: expected group code
// %d" naming the one expected. Fields read before keep their values. The filer's status.
Acad::ErrorStatus readDxf(AcDbDxfFiler* filer, const ACHAR* subclass, LineFields& fields);

// The vertex elevation labels of a line: where and how its texts are drawn.
struct LabelSettings {
  CString textStyle;
  double height = 0.0;
  CString colour;
  double offsetX = 0.0;
  double offsetY = 0.0;
};
struct Labels {
  AcGiTextStyle style;
  AcGeVector3d offset;
  AcGeVector3d direction;
  AcGeVector3d normal;
  int decimals = 2;
};
// The text style (or "Standard"), its size and the offset scaled by the working drawing's output scale,
// the offset in the current UCS, the direction of the UCS X axis and the decimals of the line's drawing
// (2 outside one); the colour is set on the traits.
Labels prepareLabels(AcGiWorldDraw* worldDraw, const AcDbEntity& line, const LabelSettings& settings,
                     const AcGeVector3d& normal);
// The value formatted with the labels' decimals, rounded, at the point plus the offset (and the shift).
void drawLabel(AcGiWorldDraw* worldDraw, const Labels& labels, const AcGePoint3d& at, double value,
               const AcGeVector3d& shift = AcGeVector3d(0.0, 0.0, 0.0));

// The plan polyline's offsets and pieces by the host, as lightweight polylines (the caller owns them);
// false when the host refuses or gives anything else.
using PlanCurves = std::vector<std::unique_ptr<AcDbPolyline>>;
bool planOffsets(const RvDb3dPolyline& line, double distance, PlanCurves& curves);
bool planPieces(const RvDb3dPolyline& line, const AcGeDoubleArray& params, PlanCurves& pieces);
bool planPieces(const RvDb3dPolyline& line, const AcGePoint3dArray& points, PlanCurves& pieces);

// The point of the line's plan polyline closest to the point in plan (no extension); false when none.
bool closestOnPlan(const RvDb3dPolyline& line, const AcGePoint3d& point, AcGePoint3d& closest);
// Each vertex of `target` takes the line's elevation at its closest point (a vertex without one keeps
// its elevation).
void takeClosestElevations(const RvDb3dPolyline& line, RvDb3dPolyline& target);

// The linetype "CONTINUOUS" of the current document's drawing (the working drawing without one); null
// when it has none.
AcDbObjectId continuousLinetype();

// A host copy of a line belongs to no surface: the clone made (open) gets an empty surface name and no
// number. The host's status is answered.
template <class Line>
Acad::ErrorStatus forgetSurface(Acad::ErrorStatus es, AcDbObject* clone) {
  if (Line* line = Line::cast(clone)) {
    line->setSurfaceName(CString());
    line->setNumber(-1);
  }
  return es;
}

}  // namespace rvsfline
