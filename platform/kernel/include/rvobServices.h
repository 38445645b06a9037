#pragma once
// Services of the base object module that the object modules call: the per-drawing output scale and
// settings, the erase switch, grip glyphs, texts to numbers, and bulge, arc and offset helpers.
#include "RvKernelTypes.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbcolor.h"
#include "gearc2d.h"
#include "gept3dar.h"
#include "gevec2d.h"

class AcDbDatabase;
class AcDbEntity;
class AcDbGripData;
class AcDbObjectId;
class AcGiWorldDraw;

// Drawing units per paper unit of the drawing (1 until set; null: the working drawing). A scale that is
// not a positive finite number is refused and the old one kept.
double rvobGetOutputScale(AcDbDatabase* database);
bool rvobSetOutputScale(double scale, AcDbDatabase* database);

// Number of decimals of elevation texts of the drawing (its linear units precision).
int rvobGetPrecision(AcDbDatabase* database);

// Drawing-wide settings of the product, one set per drawing, filed with the drawing (RvDbSettingsDrawing).
// Colour texts are read by the modules' colour parser ("BYLAYER", an index, "r,g,b"); an empty text
// style stands for "Standard". Heights and offsets are paper sizes, scaled by the output scale.
struct RvObSettingsDrawing {
  bool showVertexElevations = false;  // elevation labels at 3D polyline vertices
  CString elevationTextStyle;
  double elevationTextHeight = 2.5;
  Adesk::UInt16 elevationColor = 256;
  double elevationOffsetX = 0.0;
  double elevationOffsetY = 0.0;
  bool snapTo3dPolyline = true;
  double faultOffset = 0.0;
  Adesk::UInt16 faultColor = 1;
  int gradeUnit = 0;        // 0 percent, 1 per mille, 2 degrees
  int markerPrecision = 2;  // decimals of markers (0 to 15)
  double tolerance = 1e-6;  // the drawing tolerance: points closer than this are the same point

  // Elevation labels of surface boundaries; whether a boundary snaps on its own 3D polyline (else on
  // its sample points).
  bool boundaryLabels = false;
  CString boundaryLabelTextStyle;
  double boundaryLabelHeight = 2.5;
  CString boundaryLabelColor = u"BYLAYER";
  double boundaryLabelOffsetX = 1.0;
  double boundaryLabelOffsetY = 1.0;
  bool boundarySnap = true;
  // The same for surface breaklines (a fault labels its upper elevation one line below).
  bool breaklineLabels = false;
  CString breaklineLabelTextStyle;
  double breaklineLabelHeight = 2.5;
  CString breaklineLabelColor = u"BYLAYER";
  double breaklineLabelOffsetX = 1.0;
  double breaklineLabelOffsetY = 1.0;
  bool breaklineSnap = true;
  // Faults in plan views: whether the upper edge is drawn beside the lower one, at which offset and in
  // which colour; the offset of the upper edge that snaps and explode take.
  bool faultPlan = false;
  double faultPlanOffset = 1.0;
  CString faultPlanColor = u"1";
  double faultLineOffset = 0.0;
};
// The settings of the drawing (null: the working drawing). They live in the drawing's settings record
// (made the first time they are asked for) and are filed with it; while that record cannot be made (the
// named-object dictionary cannot be opened for write) they are kept beside the drawing and moved into
// the record when it is made. Changes made through the reference are the drawing's.
RvObSettingsDrawing& rvobSettingsDrawing(AcDbDatabase* database);

// The process-wide erase switch: objects a module made itself are erased only while it is on. Callers
// remember the value, switch it on around their erase, and restore it.
bool rvobIsEraseEnabled();
void rvobSetEraseEnabled(bool enabled);
// Whether the entity may be erased now: the switch is on, or the entity is being erased together with
// its owner (its owner-erase flag), or it is not in a drawing.
bool rvobIsEraseEnabled(const AcDbEntity* entity, bool erasing);

// Draws the grip glyph of a grip kind (RvOb::GripType) at the image grip point (or the grip point),
// gripSize wide, turned along the direction (none: along X), in the host's grip colour of the draw type
// (GRIPCOLOR, GRIPHOVER, GRIPHOT); the caller's colour and fill are given back afterwards. Unknown kinds
// draw the vertex square. False when there is nothing to draw into or nowhere to draw.
bool rvobGripWorldDraw(int glyph, AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId& entity,
                       int drawType, AcGePoint3d* imageGripPoint, double gripSize, const AcGeVector2d* direction);
bool rvobGripWorldDraw(int glyph, AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId& entity,
                       int drawType, AcGePoint3d* imageGripPoint, double gripSize, const AcGeVector2d& direction);
bool rvobGripWorldDraw(int glyph, const AcGePoint3d* gripPoint, AcGiWorldDraw* worldDraw, const AcDbObjectId& entity,
                       int drawType, AcGePoint3d* imageGripPoint, double gripSize, const AcGeVector2d* direction);

// 1 when text is a number: not empty, only the characters "+-.0123456789", not starting with two or
// more "-", "+" or "."; value is then its leading numeric part. 0 otherwise (value unchanged).
int rvobStrToDouble(const ACHAR* text, double& value);

// Bulge of the arc through three points (0 when they make no arc), signed by the side of the arc's
// normal: + when the normal's z is 0 or more.
void rvobGetBulgeFrom3Point(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3, double& bulge);
// Splits a 2D arc at a point on it into the bulges of its two parts (start to point, point to end).
void rvobSplitArc(const AcGeCircArc2d& arc, const AcGePoint2d& point, double& bulgeBefore, double& bulgeAfter);
// The lightweight polyline (or kernel 3D polyline) offset by distance with mitred joins, as a new
// entity the caller owns; null when no offset results.
AcDbEntity* rvobGetOffsetPoly(const AcDbEntity* entity, double distance);

// A new entity that masks the region outlined by the points (plan coordinates): a closed lightweight
// polyline at elevation 0. Null for fewer than three points. The caller owns it.
AcDbEntity* rvobCreateWipeout(const AcGePoint3dArray& points);

// The preview contour segments (pairs of points) and their colour, shared by the modules that show a
// preview of contours.
AcGePoint3dArray& rvobGetPreviewIsolinesArray();
AcCmColor& rvobGetPreviewIsolinesColor();

// Whether the current view looks straight down: the view direction (VIEWDIR) is the Z axis within the
// global tolerance. False when the view direction cannot be read.
bool rvobIsPlanView();

// Registers the kernel's run-time classes (done when the module is loaded; repeated calls do nothing).
void rvobInitKernelClasses();
