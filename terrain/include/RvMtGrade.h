#pragma once
// RvMtGrade: the grading component that an outside module installs in the terrain module
// (rvsfSetMathematicsGrade); the terrain module never owns it. The older grading object hands its whole
// computation to calculate; the newer one asks only for its target surface (getSurfaceByName). The base
// does nothing: a component derives from it.
#include "RvSfGradeTypes.h"
#include "adesk.h"
#include "afxstr.h"

class RvDbGrade;
class RvGeSurface;

class RvMtGrade {
public:
  // The result lists of a grading object: elements owned by the object.
  using PolylineList = RvSfGradeTypes::PolylineList;
  using SegmentList = RvSfGradeTypes::SegmentList;

  RvMtGrade() = default;
  RvMtGrade(const RvMtGrade&) = default;
  RvMtGrade& operator=(const RvMtGrade&) = default;
  virtual ~RvMtGrade() {}

  // Fills the surface with the named surface; the base answers 0 and does nothing.
  virtual Adesk::Int32 getSurfaceByName(const CString& name, RvGeSurface& surface) { return 0; }
  // Computes the grading of gradeObject into the lists; the base answers 0 and does nothing.
  virtual Adesk::Int32 calculate() { return 0; }

  // The older grading object being computed and its result lists, in the order they are handed over.
  RvDbGrade* gradeObject = nullptr;
  PolylineList* cutDaylights = nullptr;
  PolylineList* fillDaylights = nullptr;
  SegmentList* cutProjections = nullptr;
  SegmentList* fillProjections = nullptr;
  PolylineList* cutPolygons = nullptr;
  PolylineList* fillPolygons = nullptr;
  PolylineList* additionalPolylines = nullptr;
  PolylineList* boundaries = nullptr;
};
