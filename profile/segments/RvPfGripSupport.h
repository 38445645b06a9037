#pragma once
// What the grips of the profile segments share: the texts of their dynamic dimensions, the reading
// of a typed value in the units the user sees, and the handle distance of the current view.
#include "afxstr.h"
#include "dbdimdata.h"
#include "dbgrip.h"
#include "gevec2d.h"
#include "gevec3d.h"

class AcDbAlignedDimension;
class AcGiWorldDraw;
struct RvPfGripRecord;

namespace rvpfgrip {
// Glyph codes of the base module's grip drawer.
constexpr int kGlyphMove = 0;
constexpr int kGlyphPoint = 1;
constexpr int kGlyphAlong = 4;
constexpr int kGlyphGrade = 5;
constexpr int kGlyphNone = -1;
// The handles' distances from the curve ends, in handle units.
constexpr double kAlongHandle = 2.0;
constexpr double kGradeHandle = 6.0;
}  // namespace rvpfgrip

// The drawing's Distance value text of a length.
CString rvpfDistanceText(double length);
// The drawing's Grade value text of a grade.
CString rvpfGradeText(double grade);
// The typed number as the user sees it, read back by the drawing's Distance value (or its Grade value
// when `asGrade`); false when it does not read, and the caller changes nothing.
bool rvpfTypedValue(double typed, bool asGrade, double& value);
// One hundredth of the current view's height in drawing units (the host's "VIEWSIZE").
double rvpfGripHandleUnit();
// The record a grip carries.
RvPfGripRecord* rvpfGripRecordOf(const AcDbGripData* grip);
// A new record for a grip (the segment's list takes it through grip_create).
RvPfGripRecord* rvpfNewGripRecord(Adesk::Int32 kind, const AcGeVector2d& direction, const ACHAR* toolTip);
// The drawing image of the station-elevation vector, normalised and scaled to `unit`; zero when it
// has no direction.
AcGeVector2d rvpfHandleDirection(const AcGeVector2d& stationElevation, double unit, const AcDbObjectId& view);
// The plane vector in the drawing plane.
inline AcGeVector3d rvpfVector3d(const AcGeVector2d& v) { return AcGeVector3d(v.x, v.y, 0.0); }
// The vector turned a quarter turn counter-clockwise.
inline AcGeVector2d rvpfAcross(const AcGeVector2d& d) { return AcGeVector2d(-d.y, d.x); }
// Draws the grip's glyph through the base module's drawer: the slide glyph along the record's
// direction, the grade glyph across it, the others along +x; false for no glyph (a negative code) or
// no record, and the host draws its own grip.
bool rvpfDrawGripGlyph(int glyph, AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId& entityId,
                       AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize);
// Wraps the dimension in dimension data owned by the entity, with the record as its application data,
// and hands it to the host's array and the record's list.
void rvpfAttachDimension(AcDbAlignedDimension* dimension, RvPfGripRecord* record, const AcDbObjectId& entityId,
                         DimDataSetValueFuncPtr setValue, AcDbDimDataPtrArray& dimData);
