#pragma once
// The drawing pieces the well kinds share: the plan strokes in the structure's colour, the stroke
// width, and the drawn chamber rectangle of the chamber, the storm collector and the water inlet with
// its plan and 3D outlines, its rotation and size grips and their editing.
#include <utility>
#include <vector>

#include "RvDbShaft.h"
#include "gedblar.h"
#include "gepnt2d.h"
#include "gept2dar.h"
#include "gevec2d.h"

class AcDbPolyline;
class AcGiWorldDraw;

namespace rvntshaft {

// Differences below this are none: grip moves, axis lengths, diameters.
inline constexpr double kShaftTolerance = 1e-10;
// A chamber outline finer than the drawing can hold would have more grating lines than any real tray:
// beyond this many the gratings of a damaged drawing are not drawn.
inline constexpr int kMostGratingLines = 1000;

// Whether the vertex's node scheme is defined and its network shows node schemes.
bool isNodeSchemeShown(const RvDbVertex& vertex);
// The width of a structure's outline: 0 while the host drags, else the output scale x the network's
// linetype scale x its structure line width.
double outlineWidth(const RvDbVertex& vertex, AcGiWorldDraw* draw);
// Draws a plan stroke of the structure: in the vertex's colour (the traits' colour set to it too), on
// the layer of the current traits.
void drawPlanStroke(const RvDbVertex& vertex, AcGiWorldDraw* draw, AcDbPolyline& stroke);
// A straight plan stroke of width 0 between two points.
void drawPlanLine(const RvDbVertex& vertex, AcGiWorldDraw* draw, const AcGePoint2d& from, const AcGePoint2d& to);
// A solid fill of one polyline loop (its bulges one per point) at the elevation, in the colour, on the
// layer of the current traits.
void drawSolidFill(AcGiWorldDraw* draw, const AcGePoint2dArray& loop, const AcGeDoubleArray& bulges, double z,
                   int colour);
// Moves the vertex's inscription vector along itself by the growth (nothing for a zero vector).
void moveInscriptionOutward(RvDbVertex& vertex, double growth);
// The unit vector turned by a quarter turn counter-clockwise; a zero vector stays zero.
AcGeVector2d quarterTurn(const AcGeVector2d& vector);

// A grating line in the rectangle's own axes.
using LocalLine = std::pair<AcGePoint2d, AcGePoint2d>;

// The drawn chamber rectangle of a well: L along its local X axis, W along its local Y axis, moved by
// `shift` along local Y, turned by the angle of the well's axis (0 for a zero axis) about its centre.
struct ChamberRectangle {
  AcGePoint2d centre;
  double length = 0.0;
  double width = 0.0;
  double shift = 0.0;
  double angle = 0.0;

  // The rectangle of the well about the centre; the shift is shiftPerWidth x W.
  static ChamberRectangle of(const RvDbShaft& well, const AcGePoint2d& centre, double shiftPerWidth = 0.0);
  // A point given in the rectangle's axes (the shift not applied), in plan.
  AcGePoint2d toPlan(double x, double y) const;
  // The corners in drawing order, shifted.
  std::vector<AcGePoint2d> corners() const;
};

// The plan outline (a closed polyline at the outline width), then the grating lines (turned with it),
// then the inscription when the network shows structure numbers.
void drawChamberPlan(RvDbShaft& well, AcGiWorldDraw* draw, const ChamberRectangle& rectangle,
                     const std::vector<LocalLine>& gratings);
// The 3D outline: the rectangle at the well's bottom extruded up to its top in the network's colour,
// the grating lines at the top, then the inscription when shown.
void drawChamber3d(RvDbShaft& well, AcGiWorldDraw* draw, const ChamberRectangle& rectangle,
                   const std::vector<LocalLine>& gratings);
// A rotation grip (turning about the centre) and a size grip at the elevation, both owned by the
// structure itself.
void appendRotationAndSizeGrips(const AcGePoint2d& centre, const AcGePoint2d& rotation, const AcGePoint2d& size,
                                double top, AcGePoint3dArray& points, AcDbIntArray* gripTypes,
                                AcGeVector2dArray* directions, AcDbIntArray* ownerKinds, AcDbIntArray* ownerIds);
// The rotation grip at the middle of the right side and the size grip at the upper left corner (both
// shifted), at the well's top; then the plain vertex's grips. 1.
int chamberGrips(const RvDbShaft& well, double shiftPerWidth, AcGePoint3dArray& points, AcDbIntArray* gripTypes,
                 AcGeVector2dArray* directions, AcDbIntArray* ownerKinds, AcDbIntArray* ownerIds);
// Editing of those grips: the rotation grip turns the axis, the size grip sets the drawn sizes (the
// inscription moving outward by half the growth), the inscription grip moves the inscription. 0 when
// the well offers no grips.
int moveChamberGrips(RvDbShaft& well, double shiftPerWidth, const AcDbIntArray& indices, const AcGeVector3d& offset);

}  // namespace rvntshaft
