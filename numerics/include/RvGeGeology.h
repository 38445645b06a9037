#pragma once
// RvGeGeology: the geometry of geological sections, computed by the native library's geology routines.
//
// A section description is a set of parallel arrays, numbered from 1 throughout: points (x = station,
// y = elevation), their adjectives (the first points, those on borehole columns), the column table (one
// range of points per borehole column), the boundary lines as edge starts and ends (|start| -> end; a
// negative start marks a column segment) or as polygons (a polygon list and a table of ranges in it, one
// per polygon, keyed by element number), the fragment description (one value per edge) and the point
// pairs (first points, second points, tags) that travel with the polygons.
//
// Every function checks its input counts first and returns a small negative code for the first array that
// is too short (changing nothing), copies the inputs into zero-filled buffers of N records, N = 2 x (the
// counts it names) + 1000 (an input longer than N gets a buffer that fits it), calls the routines under the
// native-call guard and rebuilds its outputs only when the result passes its rule; otherwise the outputs
// keep their content. After an abort that comes back the functions return -10 (-11, -12 for a later stage
// of the staged edits).
#include <cstdint>

#include "acarray.h"
#include "gepnt2d.h"
#include "gepnt3d.h"

// One layer of one borehole column (the geology module lists them column by column, top down).
struct BoreholeElementInfo {
  int32_t boreholeNumber;  // 1-based number in the caller's borehole list
  int32_t extraNumber;     // passed through to the engine
  int32_t elementNumber;   // 1-based number in the site's element list, 0 = not listed
  double thickness;
};

// The description of one point of a column or section.
struct DescriptiveAdjectives {
  int32_t boreholeNumber;   // 1-based site number of the column the point lies on, 0 = none
  int32_t tagA;             // engine value
  int32_t contactElements;  // top element x 1000 + bottom element (1..999, 0 = none)
  int32_t tagB;             // engine value
  int32_t tagC;             // engine value
};

// One range of a flat array: what it belongs to and its 1-based inclusive bounds.
struct ContentsList {
  int32_t key;
  int32_t first;
  int32_t last;
};

// Contact codes of an adjective.
inline int rvgeTopElement(int32_t contactElements) { return contactElements / 1000; }
inline int rvgeBottomElement(int32_t contactElements) { return contactElements % 1000; }

class RvGeGeology {
public:
  // An edge, a list entry or a range names a point or list position outside its array; the routines
  // that get no count would read past their buffers, so such input is refused before any call.
  static constexpr int kOutsideReference = -9;

  RvGeGeology() {}
  ~RvGeGeology() {}
  RvGeGeology& operator=(const RvGeGeology&) { return *this; }

  // Construction and queries.
  static int math_CreateBoreholeDescriptiveAdjectives(const AcArray<BoreholeElementInfo>& infos,
                                                      const AcArray<int>& boreholeNumbers,
                                                      const AcArray<AcGePoint3d>& boreholePositions,
                                                      AcArray<DescriptiveAdjectives>& adjectives,
                                                      AcArray<AcGePoint3d>& adjectivePoints,
                                                      AcArray<ContentsList>& columns, AcArray<int>& pairFirsts,
                                                      AcArray<int>& pairSeconds);
  static int math_CreateSectionDescriptiveAdjectives(
      const AcArray<DescriptiveAdjectives>& siteAdjectives, const AcArray<AcGePoint3d>& sitePoints,
      const AcArray<ContentsList>& siteColumns, const AcArray<int>& sectionBoreholes,
      AcArray<DescriptiveAdjectives>& adjectives, AcArray<AcGePoint2d>& points, AcArray<ContentsList>& columns,
      AcArray<int>& edgeStarts, AcArray<int>& edgeEnds, AcArray<AcGePoint2d>& columnPoints, AcArray<int>& pointTags,
      const AcArray<int>& correlationElements, int mode);
  static int math_CreatePolygon(const AcArray<DescriptiveAdjectives>& adjectives, const AcArray<AcGePoint2d>& points,
                                const AcArray<ContentsList>& columns, const AcArray<int>& edgeStarts,
                                const AcArray<int>& edgeEnds, const AcArray<int>& recalculationValues,
                                AcArray<int>& polygonList, AcArray<ContentsList>& polygonTable, AcArray<int>& thirdList,
                                AcArray<int>& fourthList, AcArray<AcGePoint2d>& firstPoints,
                                AcArray<AcGePoint2d>& secondPoints, AcArray<int>& tags);
  static int math_CreatePolygonLayoutMode(const AcArray<int>& numbers, const AcArray<AcGePoint2d>& points,
                                          const AcArray<AcGePoint2d>& secondPoints, const AcArray<int>& edgeStarts,
                                          const AcArray<int>& edgeEnds, AcArray<int>& polygonList,
                                          AcArray<ContentsList>& polygonTable);
  static int math_CreateSectionWithColumn(const AcArray<DescriptiveAdjectives>& adjectives,
                                          const AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns,
                                          const AcArray<int>& edgeStarts, const AcArray<int>& edgeEnds, double first,
                                          double second, double third, AcArray<AcGePoint2d>& newPoints,
                                          AcArray<int>& newPointTags, AcArray<int>& newEdgeStarts,
                                          AcArray<int>& newEdgeEnds);
  static int math_SectionBoreholeStation(const AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns,
                                         AcArray<AcGePoint2d>& columnStations);
  static int math_SectionContactPoint(const AcArray<DescriptiveAdjectives>& adjectives,
                                      const AcArray<ContentsList>& columns, AcArray<int>& contacts);
  static int math_getFragmentDescription(const AcArray<int>& polygonList, const AcArray<ContentsList>& polygonTable,
                                         const AcArray<int>& edgeStarts, const AcArray<int>& edgeEnds,
                                         AcArray<int>& description);
  static int math_getElementByPoint(const AcArray<AcGePoint2d>& points, const AcArray<int>& polygonList,
                                    const AcArray<ContentsList>& polygonTable, AcGePoint2d& point, int& first,
                                    int& second);
  static int math_getElementByPoint(const AcArray<AcGePoint2d>& points, const AcArray<int>& polygonList,
                                    const AcArray<ContentsList>& polygonTable, AcGePoint2d& point,
                                    AcArray<int>& results, int& element);
  static int math_GetSectionBorder(const AcArray<AcGePoint2d>& points, const AcArray<int>& edgeStarts,
                                   const AcArray<int>& edgeEnds, AcArray<int>& topBorder, AcArray<int>& bottomBorder);

  // Editing.
  static int math_InsertFragment(AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns,
                                 const AcGePoint2d& first, const AcGePoint2d& second, AcArray<int>& edgeStarts,
                                 AcArray<int>& edgeEnds);
  static int math_InsertFragment(AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns,
                                 const AcGePoint2d& first, const AcGePoint2d& second, AcArray<int>& polygonList,
                                 AcArray<ContentsList>& polygonTable);
  static int math_DeleteFragment(AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns,
                                 const AcGePoint2d& point, AcArray<int>& edgeStarts, AcArray<int>& edgeEnds);
  static int math_DeleteFragment(AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns,
                                 const AcGePoint2d& point, AcArray<int>& polygonList,
                                 AcArray<ContentsList>& polygonTable);
  static int math_MoveSectionPoint(AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns,
                                   const AcGePoint2d& from, const AcGePoint2d& to, AcArray<int>& edgeStarts,
                                   AcArray<int>& edgeEnds);
  static int math_MoveSectionPoint(AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns,
                                   const AcGePoint2d& from, const AcGePoint2d& to, AcArray<int>& polygonList,
                                   AcArray<ContentsList>& polygonTable);
  static int math_MoveSectionPoint(AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns,
                                   AcArray<int>& edgeStarts, AcArray<int>& edgeEnds, AcGePoint2d& p1, AcGePoint2d& p2,
                                   AcGePoint2d& p3, AcGePoint2d& p4, double value);
  static int math_GetAdmissibleMovementPolyline(const AcArray<AcGePoint2d>& points,
                                                const AcArray<ContentsList>& columns, const AcArray<int>& edgeStarts,
                                                const AcArray<int>& edgeEnds, const AcGePoint2d& first,
                                                const AcGePoint2d& second, AcArray<int>& path, int& value);
  static int math_getAdmissibleMovementPolyline(const AcArray<AcGePoint2d>& points,
                                                const AcArray<ContentsList>& columns, const AcArray<int>& edgeStarts,
                                                const AcArray<int>& edgeEnds, const AcArray<int>& description,
                                                const AcGePoint2d& point, AcArray<int>& path, AcArray<int>& secondList,
                                                double value, int mode);
  static int math_SplitNode(AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns,
                            AcArray<int>& edgeStarts, AcArray<int>& edgeEnds, const AcArray<int>& nodes, int value,
                            const AcGePoint2d& point);
  static int math_SlideNode(AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns,
                            AcArray<int>& edgeStarts, AcArray<int>& edgeEnds, const AcArray<int>& path,
                            const AcArray<int>& secondList, const AcGePoint2d& point);
  static int math_AutoPinchingOut(const AcArray<DescriptiveAdjectives>& adjectives, AcArray<AcGePoint2d>& points,
                                  const AcArray<ContentsList>& columns, AcArray<int>& edgeStarts,
                                  AcArray<int>& edgeEnds, int first, int second, double value);
  static int math_ExtrapolateSection(AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns,
                                     AcArray<int>& edgeStarts, AcArray<int>& edgeEnds, double leftDistance,
                                     double rightDistance, int mode);
  static int math_RecalculateSectionByProfile(AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns,
                                              AcArray<int>& edgeStarts, AcArray<int>& edgeEnds,
                                              AcArray<int>& recalculationValues,
                                              const AcArray<AcGePoint2d>& columnPoints,
                                              const AcArray<AcGePoint2d>& profile, double value);
  static int math_correctPolygon(const AcArray<DescriptiveAdjectives>& adjectives, const AcArray<AcGePoint2d>& points,
                                 const AcArray<ContentsList>& columns, const AcArray<AcGePoint2d>& secondPoints,
                                 const AcArray<int>& values, AcArray<ContentsList>& polygonTable);
  static int math_RenameElementByPoint(AcArray<DescriptiveAdjectives>& adjectives, const AcArray<AcGePoint2d>& points,
                                       const AcArray<ContentsList>& columns, const AcArray<int>& polygonList,
                                       AcArray<ContentsList>& polygonTable, const AcGePoint2d& point, int newValue,
                                       int& resultValue, AcArray<int>& resultList, AcArray<AcGePoint2d>& firstPoints,
                                       AcArray<AcGePoint2d>& secondPoints, AcArray<int>& tags, int last);
  static int math_RenameElementByPoint(const AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns,
                                       const AcArray<int>& polygonList, const AcGePoint2d& point,
                                       AcArray<ContentsList>& polygonTable, int newValue, int& resultValue,
                                       AcArray<AcGePoint2d>& firstPoints, AcArray<AcGePoint2d>& secondPoints,
                                       AcArray<int>& tags);
  static int math_RenameElement(const AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns,
                                AcArray<int>& polygonList, AcArray<ContentsList>& polygonTable, int first, int second,
                                AcArray<AcGePoint2d>& firstPoints, AcArray<AcGePoint2d>& secondPoints,
                                AcArray<int>& tags);
};
