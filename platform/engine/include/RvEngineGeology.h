#pragma once
// Geological sections (family IG): borehole columns, the correlation of their layers into a section,
// the section's polygons and borders, and the editing of its nodes and boundary lines.
//
// The section model shared by the routines:
// - points: 2D records (x = station along the section line, y = elevation), numbered from 1;
// - adjectives: five ints per column point (borehole number, boundary index in the column,
//   top element x 1000 + bottom element, depth-extrapolation flag, reserved);
// - column table: three ints per borehole column (key, first point, last point), the column's points
//   running top down; column points keep their numbers through every edit;
// - edges: two ints per boundary line (start, end); a negative start marks a segment of a borehole
//   column, the point number being its absolute value; boundary lines run from left to right;
// - polygon list and table: the list holds each polygon's point numbers counter-clockwise, each polygon
//   followed by a 0; table entry k holds the polygon's element number (0 = none) and its first and last
//   position in the list (1-based, inclusive, the 0 not included).
// Every capacity argument bounds the output written beside it; an output that would exceed it fails the
// routine with code 3 and leaves the output counts as they were.
#include "RvNumericsEngine.h"

// Site description: one column per borehole number, from the element infos (three ints and a thickness
// per layer, listed column by column, top down) and the borehole positions (x, y, top elevation).
RV_ENGINE_API int RV_IG_H1(int* infoInts, double* thicknesses, int* infoCount, int* boreholeNumbers, double* positions,
                           int* boreholeCount, int* adjectives, double* points3d, int* adjectiveCount,
                           int* adjectiveCapacity, int* columns, int* columnCount, int* columnCapacity, int* pairs,
                           int* pairCount, int* pairCapacity);

// Section description: the site columns of the section's boreholes (signed site numbers, negative =
// no depth extrapolation) laid out along the section by plan distance, their layers correlated.
RV_ENGINE_API int RV_IG_G3GG(int* siteAdjectives, double* sitePoints3d, int* siteColumns, int* siteColumnCount,
                             int* sectionBoreholes, int* sectionBoreholeCount, int* adjectives, double* points,
                             int* adjectiveCount, int* pointCount, int* pointCapacity, int* columns, int* columnCount,
                             int* columnCapacity, int* edges, int* work2, int* edgeCount, int* edgeCapacity, int* mode,
                             double* columnPoints, int* pointTags, int* work4a, int* work4b, int* correlationElements,
                             int* correlationCount);

// Polygons of a section by element; the point pairs pass through unchanged.
RV_ENGINE_API int RV_IG_L35Q(int* adjectives, double* points, int* columns, int* columnCount, int* edges,
                             int* edgeCount, int* edgeCapacity, int* recalcValues, int* recalcCount,
                             int* recalcCapacity, int* list, int* listCount, int* listCapacity, int* table,
                             int* tableCount, int* tableCapacity, int* outline, int* outlineCount, int* outlineCapacity,
                             int* fourth, int* fourthCount, int* fourthCapacity, int* pairCount, double* pairs,
                             int* pairTags);

// Polygons traced over layout positions (second points); each polygon's element is the number given
// for its first point.
RV_ENGINE_API int RV_IG_L36(int* numbers, double* points, double* layoutPoints, int* layoutCount, int* edges,
                            int* edgeCount, int* list, int* listCount, int* listCapacity, int* table, int* tableCount,
                            int* tableCapacity, int* work2, int* work2Capacity, int* work1, int* work1Capacity,
                            int* work3, int* work3Capacity);

// The section cut by a vertical at station `station` between elevations `top` and `bottom`.
RV_ENGINE_API int RV_IG_H5(int* adjectives, double* points, int* columns, int* columnCount, int* edges, int* edgeCount,
                           double* station, double* top, double* bottom, double* newPoints, int* newTags,
                           int* newPointCount, int* pointCapacity, int* newEdges, int* newEdgeCount, int* edgeCapacity);

// Station and top elevation of every column.
RV_ENGINE_API int RV_IG_H8(double* points, int* columns, int* columnCount, double* stations);

// Point numbers of the inner contacts of the columns (points with an element above and below).
RV_ENGINE_API int RV_IG_H9(int* adjectives, int* adjectiveCount, int* columns, int* columnCount, int* contacts,
                           int* contactCount);

// One value per edge: element left of the edge x 1000 + element right of it (above and below for a
// boundary line running left to right).
RV_ENGINE_API int RV_IG_L37(int* list, int* table, int* tableCount, int* edges, int* edgeCount, int* description);

// The polygon under a point: its element and its 1-based table entry (0 and 0 when none).
RV_ENGINE_API int RV_IG_IG2(double* points, int* list, int* table, int* tableCount, double* x, double* y, int* element,
                            int* polygon);

// The element under a point and every polygon (table entry) of that element.
RV_ENGINE_API int RV_IG_IG3(double* points, int* list, int* table, int* tableCount, double* x, double* y, int* polygons,
                            int* polygonCount, int* work, int* element);

// Top and bottom borders, left to right; a 0 marks a gap in a border.
RV_ENGINE_API int RV_IG_H6(double* points, int* edges, int* edgeCount, int* work2, int* top, int* topCount,
                           int* topCapacity, int* bottom, int* bottomCount, int* bottomCapacity);

// Editing.
RV_ENGINE_API int RV_IG_R21(double* points, int* pointCount, int* pointCapacity, int* columns, int* columnCount,
                            double* x1, double* y1, double* x2, double* y2, int* edges, int* edgeCount,
                            int* edgeCapacity);
RV_ENGINE_API int RV_IG_R22(double* points, int* pointCount, int* columns, int* columnCount, double* x, double* y,
                            int* edges, int* edgeCount);
RV_ENGINE_API int RV_IG_R23S(double* points, int* pointCount, int* columns, int* columnCount, double* fromX,
                             double* fromY, double* toX, double* toY, int* edges, int* edgeCount, int* edgeCapacity);
RV_ENGINE_API int RV_IG_R24(double* points, int* pointCount, int* columns, int* columnCount, int* edges,
                            int* edgeCount);
RV_ENGINE_API int RV_IG_L21(int* list, int* listCount, int* edges, int* edgeCount, int* edgeCapacity);
RV_ENGINE_API int RV_IG_L22(double* points, int* edges, int* edgeCount, int* list, int* listCount, int* listCapacity,
                            int* work, int* workCapacity, int* table, int* tableCount, int* tableCapacity);
RV_ENGINE_API int RV_IG_R13(double* points, int* pointCount, int* pointCapacity, int* columns, int* columnCount,
                            int* edges, int* edgeCount, int* edgeCapacity, double* x1, double* y1, double* x2,
                            double* y2, double* x3, double* y3, double* x4, double* y4, double* snap);
RV_ENGINE_API int RV_IG_R15(double* points, int* pointCount, int* columns, int* columnCount, int* edges, int* edgeCount,
                            double* x1, double* y1, double* x2, double* y2, int* path, int* pathCount,
                            int* pathCapacity, int* value);
RV_ENGINE_API int RV_IG_R19(double* points, int* pointCount, int* columns, int* columnCount, int* edges,
                            int* description, int* edgeCount, double* x, double* y, double* tolerance, int* path,
                            int* pathCount, int* pathCapacity, int* others, int* otherCount, int* otherCapacity,
                            int* mode);
RV_ENGINE_API int RV_IG_R16(double* points, int* pointCount, int* pointCapacity, int* columns, int* columnCount,
                            int* edges, int* edgeCount, int* edgeCapacity, int* nodes, int* nodeCount, int* join,
                            double* x, double* y);
RV_ENGINE_API int RV_IG_R18(double* points, int* pointCount, int* pointCapacity, int* columns, int* columnCount,
                            int* edges, int* edgeCount, int* edgeCapacity, int* path, int* pathCount, int* others,
                            int* otherCount, double* x, double* y);
RV_ENGINE_API int RV_IG_R32(int* adjectives, double* points, int* pointCount, int* pointCapacity, int* columns,
                            int* columnCount, int* firstColumn, int* lastColumn, double* tipFraction, int* edges,
                            int* edgeCount, int* edgeCapacity);
RV_ENGINE_API int RV_IG_H4(double* points, int* pointCount, int* pointCapacity, int* columns, int* columnCount,
                           int* edges, int* edgeCount, int* edgeCapacity, double* left, double* right, int* mode);
RV_ENGINE_API int RV_IG_H7Q(double* points, int* pointCount, int* pointCapacity, int* columns, int* columnCount,
                            int* edges, int* edgeCount, int* edgeCapacity, double* columnPoints, double* profile,
                            int* profileCount, double* tolerance, int* work1, int* work1Capacity, int* work1b,
                            int* work1bCapacity, int* work2, int* work2Capacity, int* values, int* valueCount,
                            int* valueCapacity);
RV_ENGINE_API int RV_IG_L38(int* adjectives, double* points, int* columns, int* columnCount, double* secondPoints,
                            int* list, int* table, int* tableCount);
RV_ENGINE_API int RV_IG_R25Q(int* adjectives, double* points, int* columns, int* columnCount, int* list, int* table,
                             int* tableCount, double* x, double* y, int* newValue, int* result, int* resultCount,
                             int* work1, int* work2, int* pairCount, double* pairs, int* pairTags, int* wholeElement);
RV_ENGINE_API int RV_IG_R27(double* points, int* columns, int* columnCount, int* list, int* table, int* tableCount,
                            double* x, double* y, int* newValue, int* pairCount, double* pairs, int* pairTags);
RV_ENGINE_API int RV_IG_R26(double* points, int* columns, int* columnCount, int* list, int* table, int* tableCount,
                            int* oldValue, int* newValue, int* pairCount, double* pairs, int* pairTags);

// Profile intersections: the plan crossings of two 3D point lines, each as (elevation difference,
// crossing point, parameters along both lines).
RV_ENGINE_API int RV_IG_PR1(double* first, int* firstCount, double* second, int* secondCount, double* records,
                            int* recordCount, int* capacity);
// Polygons between two point lines: the section becomes the first line with the crossings inserted,
// then the second line with them (layout 3, 1, 2, 3: x, y, z); between consecutive crossings along the
// first line the lines enclose a polygon (along the first line, back along the second), listed in the
// first list when it lies left of the first line and in the second when right, each ended by 0. Pairs:
// the numbers of each crossing in the first and in the second part.
RV_ENGINE_API int RV_IG_PR2(double* section, int* perPoint, int* xAt, int* yAt, int* zAt, int* sectionCount,
                            int* capacity, double* first, int* firstCount, double* second, int* secondCount,
                            double* records, int* recordCount, int* list1, int* list1Count, int* list1Capacity,
                            int* list2, int* list2Count, int* list2Capacity, int* pairs, int* pairCount,
                            int* pairCapacity);
