#pragma once
// RvRsCorridorShape: a coded closed area of a calculated cross-section, bounded by points of the same
// applied subassembly in order (the outline closes from the last back to the first). It refers to its
// points without owning them; in a drawing it stores their numbers, which its holder resolves on reading.
#include "RvRsObject.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbfiler.h"
#include "gept2dar.h"

class AcGePolyline2d;
class RvRsAppliedSubassembly;
class RvRsCorridorPoint;

class RvRsCorridorShape : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 0;

  explicit RvRsCorridorShape(AcDbObject* owner = nullptr);
  RvRsCorridorShape(const RvRsCorridorShape& other);
  ~RvRsCorridorShape() override;
  // The base record part, then every field: the copy refers to the same points as the source.
  RvRsCorridorShape& operator=(const RvRsCorridorShape& other);

  int codesCount() const;
  CString codeAt(int index) const;
  void addCode(const CString& code);
  void addCode(const AcArray<CString>& codes);
  // True when a code equals the given one without regard to letter case (whole codes, not parts).
  bool codeContains(const CString& code) const;
  void removeAllCodes();

  // The boundary; an entry may be empty (null) when its point could not be found on reading.
  const AcArray<RvRsCorridorPoint*>& points() const;
  void addPoint(RvRsCorridorPoint* point);
  void addPoint(const AcArray<RvRsCorridorPoint*>& points);
  // Replaces entry i (in range).
  void setPointAt(int index, RvRsCorridorPoint* point);
  // Inserts before entry i; i equal to the count appends; an index outside 0..count does nothing.
  void insertPointAt(int index, RvRsCorridorPoint* point);
  // Empties the boundary; the points stay.
  void removeAllPoints();

  // The closed outline: (offset, elevation) of every boundary point in order (empty entries skipped),
  // the first repeated at the end unless the last equals it within the global tolerance.
  void getPolyline(AcGePoint2dArray& outline) const;
  void getPolyline(AcGePolyline2d& outline) const;
  // The area enclosed by the outline, not negative; 0 for fewer than three distinct vertices.
  double area() const;

  Adesk::Int32 number() const;
  RvRsAppliedSubassembly* ownerAppliedSubassembly() const;
  void setOwnerAppliedSubassembly(RvRsAppliedSubassembly* owner);

  // An empty boundary entry is written as -1.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // The boundary is looked up by number in the owner applied subassembly (set before reading): -1 and a
  // number that does not resolve give an empty entry; without an owner the entries are skipped. A version
  // above 0 gives eMakeMeProxy (301); a refused record leaves the shape as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

protected:
  friend class RvRsAppliedSubassembly;
  friend class RvRsAppliedAssembly;
  friend class RvCrCalculatedState;
  void setNumber(Adesk::Int32 number);

private:
  AcArray<RvRsCorridorPoint*> mPoints;
  AcArray<CString> mCodes;
  RvRsAppliedSubassembly* mOwnerAppliedSubassembly = nullptr;
  Adesk::Int32 mNumber = 0;
};
