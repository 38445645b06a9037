#pragma once
// RvCrUtilities: the corridor module's static utilities. Geometry on section lines (the y of a polyline
// at an x, where a ray or a segment meets one), design sections between sample lines (imaginary sections
// at any station, their surface targets, parameters interpolated between two sections), comparison of
// design sections, ordering by station, points interpolated along an alignment and the section-to-drawing
// matrix at a station, and small services (layer lookup, zoom, help pages, comparisons for sorting).
// It holds no data. Design sections passed by pointer are open: for read when compared, for write when
// they are the target of an interpolation or a calculation. Nothing here reports an error: an object that
// does not open ends the operation, with everything it opened closed again.
#include "acarray.h"
#include "afxcoll.h"
#include "afxstr.h"
#include "dbid.h"
#include "gemat3d.h"
#include "gepnt2d.h"
#include "gepnt3d.h"
#include "gepoly2d.h"
#include "gevec2d.h"

class AcDbDatabase;
class RvDbAlignment;
class RvDbProfile;
class RvDbRedSection;

class RvCrUtilities {
public:
  // The answer of getPolyElevationAt where the polyline gives none.
  static constexpr double kNoPolyElevation = 1e20;

  RvCrUtilities();
  ~RvCrUtilities();
  RvCrUtilities& operator=(const RvCrUtilities& other);

  // ---- polylines (vertices are the fit points, segments join consecutive ones) ----
  // The polyline's y at x; 1e20 with fewer than two vertices or x outside the first and last vertex.
  static double getPolyElevationAt(const AcGePolyline2d& polyline, double x);
  // 1 and the intersection nearest to the ray's origin (on a tie the earlier segment's); 0, the output
  // untouched, when the ray meets no segment.
  static int getIntersPointPolyRay(const AcGePolyline2d& polyline, const AcGePoint2d& origin,
                                   const AcGeVector2d& direction, AcGePoint2d& point);
  // The nearest intersection of the ray from start through end; 1 only when it lies on the segment (the
  // output holds it whenever one was found).
  static int getIntersPointPolyLineSeg(const AcGePolyline2d& polyline, const AcGePoint2d& start, const AcGePoint2d& end,
                                       AcGePoint2d& point);
  // 1 and every intersection in segment order; 0 when there is none.
  static int getIntersPointsPolyRay(const AcGePolyline2d& polyline, const AcGePoint2d& origin,
                                    const AcGeVector2d& direction, AcArray<AcGePoint2d>& points);

  // ---- small services ----
  // The id of the layer of the name; a new layer when absent and asked to create, else the null id.
  static AcDbObjectId getLayerId(const CString& name, bool create, AcDbDatabase* db);
  // The help page file of a subassembly kind by its exact name; "el_konstr.htm" for any other.
  static CString getSubassemblyHelpTheme(const CString& kindName);
  // Comparisons of two doubles for sorting ascending: -1, 0 or 1; a value that is not a number sorts
  // after every number (two of them are equal).
  static int compareDbl(const void* first, const void* second);
  static int rvcrDblCmp(const void* first, const void* second);
  // Zooms the current view to the entity's extents grown by a tenth on each side.
  static void zoomObject(const AcDbObjectId& id);

  // ---- ordering by station ----
  // Ascending by station, a line equal to listed ones before them; ids that do not open are dropped.
  static void sortSampleLines(AcArray<AcDbObjectId>& sampleLineIds);
  // The design sections of the lines (those that open and have one) in the same order.
  static void getSortedRedSections(const AcArray<AcDbObjectId>& sampleLineIds, AcArray<AcDbObjectId>& redSectionIds);

  // ---- design sections between sample lines ----
  // Writes into the target the real-valued overrides interpolated between the first (x = 0) and the
  // second section (x = 1), subassembly by subassembly of the same name and kind.
  static void interpolateRedSectionParasms(RvDbRedSection* target, RvDbRedSection* first, RvDbRedSection* second,
                                           double x);
  // The same between the design sections of two sample lines at a station strictly between theirs.
  static void interpolateRedSectionParasms(RvDbRedSection* target, const AcDbObjectId& firstLineId,
                                           const AcDbObjectId& secondLineId, double station);
  // Recomputes the section as an imaginary one at the station, its widths interpolated between the lines;
  // 1 when done, 0 when the first line, its alignment or the profile does not open.
  static int calculateImaginaryRedSection(RvDbRedSection* section, AcDbObjectId profileId, AcDbObjectId firstLineId,
                                          AcDbObjectId secondLineId, double station);
  // Gives the section's surface targets their section lines along the plan line at the station, as
  // offsets from the alignment and elevations relative to the profile.
  static void calculateRedSectionTargets(RvDbRedSection* section, RvDbAlignment* alignment, RvDbProfile* profile,
                                         double station, double leftWidth, double rightWidth);

  // ---- comparisons ----
  // 1 when the two sections are alike (same assembly, same redefined overrides, agreeing targets).
  static int areRedSectionsSimilar(RvDbRedSection* first, RvDbRedSection* second);
  // The subassemblies whose overrides (parameter map: name to "") or targets (target map: name to the
  // first section's target key) differ; both maps emptied first.
  static void compareRedSections(RvDbRedSection* first, RvDbRedSection* second, CMapStringToString& params,
                                 CMapStringToString& targets);

  // ---- along the alignment ----
  // The section-to-drawing matrix at the station with the origin: x across to the right, y up, z along
  // the alignment; false when the id is null or the alignment does not open.
  static bool getTransformMatrix(AcGeMatrix3d& matrix, const AcDbObjectId& alignmentId, double station,
                                 const AcGePoint3d& origin);
  // The points put on the plan in station order with points added at the given stations between them
  // (offset and z linear in station); empty when the alignment does not open.
  static AcArray<AcGePoint3d> interpolate(const AcDbObjectId& alignmentId, const AcArray<AcGePoint3d>& points,
                                          const AcArray<double>& stations);
};
