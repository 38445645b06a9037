#pragma once
// The profile services lent to the alignment module through its setters, and the label placement
// converter of profile views. Each alignment callback receives the profile open for read.
#include "AdAChar.h"
#include "acarray.h"
#include "afxstr.h"
#include "gepnt2d.h"

class AcDbEntity;
class AcDbObject;
class RvDbAlignmentErrorStyle;
class RvStPlacement;

// Elevation and grade at the station; false where no piece of the profile covers it.
bool alignmentProfileDataAtStation(AcDbObject* profile, double station, double* elevation, double* grade);
// The projected length, grade (tangents) and radius (curves) of the segment at the station; -1e20 for
// what does not apply or when no segment covers the station. Always true.
bool alignmentProfileSegmentAtStation(AcDbObject* profile, double station, double* length, double* grade,
                                      double* radius);
// Stations of the vertical-geometry points (of the extremum points); true when there is one.
bool alignmentProfileDataVGP(AcDbObject* profile, AcArray<double>& stations);
bool alignmentProfileDataExtremum(AcDbObject* profile, AcArray<double>& stations);
// One entry per PVI in each list (-1e20 where a value does not apply); the point lists, when given,
// are appended to. Always true.
bool alignmentProfileDataPVI(AcDbObject* profile, AcArray<double>& station, AcArray<double>& elevation,
                             AcArray<double>& gradeIn, AcArray<double>& gradeOut, AcArray<double>& gradeChange,
                             AcArray<double>& tangentBefore, AcArray<double>& tangentAfter,
                             AcArray<double>& profileElevation, AcArray<double>& curveRadius,
                             AcArray<double>& curveLength, AcArray<double>& curveAngle, AcArray<double>& curveDegree,
                             AcArray<double>& curveTangent, AcArray<double>& chord, AcArray<double>& middleOrdinate,
                             AcArray<double>& external, AcArray<AcGePoint2d>* curveStarts,
                             AcArray<AcGePoint2d>* curveEnds);
// The vertical curves' station ranges with their texts for the plan marking; false when the profile's
// alignment does not open.
bool alignmentProfileErrorData(AcDbObject* profile, RvDbAlignmentErrorStyle* checkStyle, AcArray<int>& kinds,
                               AcArray<double>& stations, AcArray<CString>& texts, AcArray<AcGePoint2d>& curveRanges,
                               AcArray<CString>& curveTexts, AcArray<AcGePoint2d>& rangeErrors,
                               AcArray<CString>& rangeTexts);
// Station-elevation (and grade) placements in a profile view: direction non-zero writes the drawing
// point of the placement, zero sets the placement from the drawing point. False outside the view.
bool profileViewConvertLocation(AcDbEntity* entity, RvStPlacement& placement, AcGePoint2d& point, int direction);

// Installs the six callbacks and registers the converter; the removal undoes both.
void rvpfInstallServices();
void rvpfRemoveServices();
