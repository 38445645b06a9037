#pragma once
// RvRsCorridorSurfaceDescription: one corridor surface of the corridor data: which station intervals it
// covers (by number, in station order, each with a switch for the interval's imaginary stations), which
// point and link codes of the assemblies make it, how its contour is taken and on which side. Held by
// value in the corridor data's list and filed by it.
#include "RvCrCorridorDescription.h"
#include "RvCrSelectedCode.h"
#include "acadstrc.h"
#include "acarray.h"
#include "afxstr.h"
#include "afxtempl.h"
#include "dbid.h"
#include "dbidar.h"
#include "gepnt3d.h"

class AcDbDwgFiler;
class RvDbCorridorData;
class RvRsCorridorLink;
class RvRsCorridorPoint;

class RvRsCorridorSurfaceDescription : public RvCrCorridorDescription {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  // How the contour is taken: every point of each section, or the coded points and links with the side
  // filter (any value but 1 counts as every point).
  enum BoundaryType : Adesk::Int32 { kBoundaryAllPoints = 0, kBoundaryByCodes = 1 };
  // The side filter: 1 ignores points right of the alignment (offset > 0), 2 points left of it.
  enum DirectionType : Adesk::Int32 { kDirectionBoth = 0, kDirectionLeft = 1, kDirectionRight = 2 };
  // The link ordering choice handed to the design-section queries of the characteristic lines.
  enum LinkPriority : Adesk::Int32 { kLinkPriorityUpper = 0, kLinkPriorityLower = 1 };

  // The name, free text, style, side filter, link priority, update switch, back pointer and intervals
  // with their operations are those of RvCrCorridorDescription.
  explicit RvRsCorridorSurfaceDescription(RvDbCorridorData* corridorData = nullptr);
  // Copies every field, the back pointer and the record base included.
  RvRsCorridorSurfaceDescription(const RvRsCorridorSurfaceDescription& other) = default;
  RvRsCorridorSurfaceDescription& operator=(const RvRsCorridorSurfaceDescription& other) = default;
  ~RvRsCorridorSurfaceDescription() override;

  bool drawBreaklines() const;
  void setDrawBreaklines(bool draw);
  int boundaryType() const;
  void setBoundaryType(int type);
  // 0 or 1; any non-zero value stores 1.
  int useDifferentTypeLinks() const;
  void setUseDifferentTypeLinks(int use);

  // ---- codes ----
  int numCodes() const;
  // Null for an index outside the list.
  RvCrSelectedCode* getCodeAt(int index);
  const RvCrSelectedCode* getCodeAt(int index) const;
  // Replaces the array's contents by a copy of the codes.
  void getCodes(AcArray<RvCrSelectedCode>& codes) const;
  // Overwrites all five fields; ignores an index outside the list.
  void setCodeAt(int index, const RvCrSelectedCode& code);
  void appendCode(const RvCrSelectedCode& code);
  void appendCode(const AcArray<RvCrSelectedCode>& codes);
  // Keeps the order; ignores an index outside the list.
  void removeCodeAt(int index);
  void removeAllCodes();

  // The filer's status.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A newer version is refused (301) before any field; on any failure the record is left as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

  // ---- following the corridor data: names, intervals, the design-section walk and the lines of the
  // surface (the corridor data is the back pointer and must be open) ----
  // Unique among the corridor data's surface descriptions: a taken name gets " (1)", " (2)" ...
  void setName(const CString& name);
  // Inserted before the first listed interval that starts at or after the new one's end; nothing for a
  // number already listed or one the corridor data does not hold.
  void addInterval(int number, bool useImplicitStations);
  // Drops every entry whose interval the corridor data no longer holds.
  void updateIntervals();
  // The sample lines within the intervals, in station order.
  AcDbObjectIdArray getSampleLines() const;
  // The outer boundary of the surface: per design section (real, or imaginary at the implicit stations)
  // its point of greatest offset goes to `first` and its point of least offset to `second`, in the
  // drawing; with `withEnds` the imaginary sections reach the ends of the intervals.
  void getCorridorContour(AcArray<AcGePoint3d>& first, AcArray<AcGePoint3d>& second, bool withEnds) const;
  // 1 when the station lies within a listed interval (ends included) that interpolates its parameters.
  int isInterpolated(double station) const;
  // Longitudinal lines joining corresponding points and link ends of consecutive sections; the output is
  // emptied first (its lines are not freed) and every line in it is the caller's to free. Nothing with
  // fewer than two design sections.
  void createCharacteristicLines(AcArray<AcArray<AcGePoint3d>*>& lines) const;
  // One cross line per section along its coded link chain, appended; the caller frees them.
  void createLinesByLinkCodes(AcArray<AcArray<AcGePoint3d>*>& lines) const;

  // The current lines of the elements of one section: link starts, link ends and points by index.
  using LineMap = CMap<long, long, AcArray<AcGePoint3d>*, AcArray<AcGePoint3d>*>;

protected:
  friend class RvCrCharacteristicLines;
  // The index in the list of the element of the same subassembly (name and kind, letter case ignored)
  // and number; -1 when there is none or the element's subassembly does not open.
  int getPointIndexForCharacteristicLines(RvRsCorridorPoint* point, AcArray<RvRsCorridorPoint*>& points) const;
  int getLinkIndexForCharacteristicLines(RvRsCorridorLink* link, AcArray<RvRsCorridorLink*>& links) const;
  // The indexes of the elements of the list that share one of the given codes with the element.
  void getLinkIndexForCharacteristicLines(const AcArray<CString>& codes, RvRsCorridorLink* link,
                                          const AcArray<RvRsCorridorLink*>& links, AcArray<int>& indexes) const;
  void getPointIndexForCharacteristicLines(const AcArray<CString>& codes, RvRsCorridorPoint* point,
                                           const AcArray<RvRsCorridorPoint*>& points, AcArray<int>& indexes) const;
  // 1 when no current line ends with the last point of `line` and then `point`; else 0 and that line.
  int isSampleLineUnique(LineMap& linkStarts, LineMap& linkEnds, LineMap& points, AcArray<AcGePoint3d>* line,
                         const AcGePoint3d& point, AcArray<AcGePoint3d>*& found) const;
  // 1 when a current link line ends with the same two points as `line`.
  int startNewSampleLine(LineMap& linkStarts, LineMap& linkEnds, LineMap& points, AcArray<AcGePoint3d>* line,
                         const AcGePoint3d& point, AcArray<AcGePoint3d>*& found) const;

private:
  AcArray<RvCrSelectedCode> mCodes;
  bool mDrawBreaklines = false;
  Adesk::Int32 mBoundaryType = kBoundaryAllPoints;
  bool mUseDifferentTypeLinks = true;
};
