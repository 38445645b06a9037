#pragma once
// The site-plan module's exported functions: the way of the product's command modules to the object and
// style managers, and value texts the site-plan way. Every text takes the working drawing's value object
// of its kind (the drawing's format, units and precision): with `prompt` non-zero its prompt text,
// otherwise its display text. The no-value marker -1e20 of an offset or a station is "?????".
#include "RvCvTypes.h"
#include "afxdisp.h"
#include "afxstr.h"
#include "dbid.h"
#include "gearc2d.h"
#include "gepnt2d.h"
#include "gepnt3d.h"

class AcDbDatabase;
class RvCvObjectManager;
class RvCvStyleManager;
class RvStValue;

AcDbObjectId rvcvObjectsRoot(AcDbDatabase* database = nullptr);
RvCvObjectManager* rvcvObjectManager();
AcDbObjectId rvcvStylesRoot(RvCv::StyleType styleType, AcDbDatabase* database = nullptr);
RvCvStyleManager* rvcvStyleManager();

// The working drawing's value object of the kind, owned by the drawing's settings; null without them.
RvStValue* rvcvSettingsValue(int valueType);

// The prompt text of the Double value.
CString rvcvDoubleToString(double x);
CString rvcvDistanceToString(double x, int prompt);
CString rvcvCoordinateToString(double x, int prompt);
CString rvcvElevationToString(double x, int prompt);
CString rvcvAngleToString(double x, int prompt);
CString rvcvDirectionToString(double x, int prompt);
CString rvcvAreaToString(double x, int prompt);
CString rvcvVolumeToString(double x, int prompt);
CString rvcvGradeToString(double x, int prompt);
// As a distance.
CString rvcvOffsetToString(double x, int prompt);
CString rvcvPaperToString(double x, int prompt);
// By the Station value when the drawing's settings ask for the station format, else as a distance.
CString rvcvStationToString(double x, int prompt);
CString rvcvVariantToString(const COleVariant& variant);
CString rvcvIntegerToString(int n);
// "X: x, Y: y" by the coordinate value; "X: x, Y: y, Z: z" with z by the elevation value.
CString rvcvPoint2dToString(const AcGePoint2d& point, int prompt);
CString rvcvPoint3dToString(const AcGePoint3d& point, int prompt);
// The prompt text at a precision (an RvSt::PrecisionType); the drawing's precision of the kind stays.
CString rvcvAngleToStringEx(double x, int precision);
CString rvcvDistanceToStringEx(double x, int precision);
CString rvcvDoubleToStringEx(double x, int precision);
// The working drawing's setting useStationFormatForDistance; 0 in a drawing without site-plan settings.
int rvcvUseStationFormatForDistance();

// The arc of radius r inscribed in the corner p1-v-p2, from its tangent point on v-p1 through its middle
// to that on v-p2; false (the arc unchanged) when it does not fit within the legs.
bool localInscribeArcByRadius(AcGePoint2d p1, AcGePoint2d v, AcGePoint2d p2, double r, AcGeCircArc2d& arc);
