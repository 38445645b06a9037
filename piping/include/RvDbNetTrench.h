#pragma once
// RvDbNetTrench: the excavation dug for pipe networks. It owns two ordered lists of records, the trench
// segments dug along pipes and the ditches dug at shafts, gives each record its number from a counter
// of the record's kind (a number is its identity inside the trench and is not given twice until
// clearAll), builds and draws the plan outline of the whole excavation, lets the host pick and delete
// single segments and ditches as subentities, keeps a set of highlighted elements and holds the bucket
// shortage table that both record kinds look up.
//
// Element markers: the ditch at position i has the marker i + 1, the segment at position j the marker
// D + j + 1 (D ditches). A marker is the element's selection marker when drawn, the index of its
// subentity and its key among the highlighted elements; the highlighted elements move with their
// records when the lists change.
//
// Every member that changes a list asserts that the trench is open for write, every query that it is
// open for read; the records answer the same checks through the trench.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "RvCmColor.h"
#include "RvDbEntity.h"
#include "adesk.h"
#include "guiddef.h"

class AcGePoint3d;
class RvRsNetTrenchDitch;
class RvRsNetTrenchSegment;

class RvDbNetTrench : public RvDbEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbNetTrench);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  // Excavator bucket equipment: 0, 1 and 2 each have their own row of the shortage table; 3 (the
  // default of both record kinds) and any other value leave no shortage.
  enum BucketType : Adesk::Int32 {
    kBucketEquipment1 = 0,
    kBucketEquipment2 = 1,
    kBucketEquipment3 = 2,
    kBucketNone = 3,
  };
  // Class of the bucket volume, m³.
  enum BucketVolumeType : Adesk::Int32 {
    kVolume025To04 = 0,
    kVolume05To065 = 1,
    kVolume08To125 = 2,
    kVolume15To25 = 3,
    kVolume3To5 = 4,
    kVolumeOther = 5,  // the default, and every volume outside the classes above
  };

  RvDbNetTrench();
  RvDbNetTrench(const RvDbNetTrench&) = delete;
  RvDbNetTrench& operator=(const RvDbNetTrench&) = delete;
  ~RvDbNetTrench() override;

  // The record of version 1: the host entity's fields, the records, the counters, both flags and the
  // highlighted elements. The reader answers 301 for a newer version and keeps the records for version
  // 0; a damaged or cut record changes nothing of the trench's own part.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus subGetClassID(CLSID* classId) const;
  // The records' colours (their own setters, every subentity) and then the entity's.
  Acad::ErrorStatus setColorIndex(Adesk::UInt16 colorIndex, Adesk::Boolean doSubents = true) override;
  using RvDbEntity::setColor;
  virtual Acad::ErrorStatus setColor(const RvCmColor& color, bool doSubents = true, AcDbDatabase* db = nullptr);

  // The thickness of soil, in metres, that a bucket leaves above the design bottom to be dug by hand.
  static double shortageByBucketParams(BucketType type, BucketVolumeType volumeType);
  // The same for a bucket volume in m³, classed with inclusive bounds (a gap or a NaN: class 5).
  static double shortageByBucketParams(BucketType type, double volume);

  // ---- record lists ----
  // New records made, owned and numbered by the trench (the counter of the kind plus 1), appended to
  // their list; the trench then needs its drawing rebuilt.
  RvRsNetTrenchSegment* createNewSegment();
  RvRsNetTrenchDitch* createNewDitch();
  // A numbered copy of a segment the trench holds, put right after the segment of the source's number
  // when insertAfter is non-zero, else at the end; null (and nothing made) for a segment not held.
  RvRsNetTrenchSegment* createNewSegment(const RvRsNetTrenchSegment* source, int insertAfter);

  // Counts of the lists (not record numbers).
  int segmentNumber() const;
  int ditchNumber() const;
  // The record at a position; null outside 0..count-1.
  RvRsNetTrenchSegment* segmentAt(int index) const;
  RvRsNetTrenchDitch* ditchAt(int index) const;
  // The first record in list order with the number; null when none.
  RvRsNetTrenchSegment* segmentByNumber(int number) const;
  RvRsNetTrenchDitch* ditchByNumber(int number) const;
  // The position of that record; -1 when none.
  int segmentIndexByNumber(int number) const;
  int ditchIndexByNumber(int number) const;
  // The first record in list order that holds the point (plan only) within the tolerance; null when none.
  RvRsNetTrenchSegment* segmentByPoint(const AcGePoint3d& point, double tolerance) const;
  RvRsNetTrenchDitch* ditchByPoint(const AcGePoint3d& point, double tolerance) const;

  // Removals delete the record and move the later ones down; a position or number or address that names
  // no record changes nothing.
  void removeSegmentAt(int index);
  void removeDitchAt(int index);
  void removeSegmentByNumber(int number);
  void removeDitchByNumber(int number);
  void removeSegment(RvRsNetTrenchSegment* segment);
  void removeDitch(RvRsNetTrenchDitch* ditch);
  // Deletes every record and sets both counters back to -1; the flags keep their values, the highlighted
  // elements go with their records.
  void clearAll();

  // Each record named by its number moves one place up (down); a selected run that reaches the top
  // (bottom) stays. Numbers of no record are skipped.
  void moveSegmentsUp(const AcArray<int>& numbers);
  void moveSegmentsDown(const AcArray<int>& numbers);
  void moveDitchesUp(const AcArray<int>& numbers);
  void moveDitchesDown(const AcArray<int>& numbers);
  // Joins the segments whose plan outlines overlap, each pair where they lie side by side.
  void mergeSegments();

  // ---- computation and drawing ----
  // Calculates every segment, then every ditch.
  void calculate();
  // Rebuilds the plan pieces of the segments when the trench needs it: each segment's outline without
  // its parts inside a ditch or inside another segment.
  void updateDrawingEntities();
  // Whether the plan drawing of the segments must be rebuilt; set by every change of the lists and by
  // the records' computations.
  bool isNeedToUpdate() const;
  void setNeedToUpdate(bool needToUpdate);
  // Whether the trench is drawn when the host plots.
  bool isDrawOnPlot() const;
  void setDrawOnPlot(bool drawOnPlot);

  // ---- highlighting ----
  // A record the trench does not hold is neither highlighted nor asked about (0).
  void highlightElement(const RvRsNetTrenchSegment* segment);
  void highlightElement(const RvRsNetTrenchDitch* ditch);
  int isElementHightlighted(const RvRsNetTrenchSegment* segment) const;
  int isElementHightlighted(const RvRsNetTrenchDitch* ditch) const;
  void unhighlightElements();
  // The highlighted elements by marker, as filed (1: highlighted).
  const std::map<Adesk::Int32, Adesk::Int32>& highlightedElements() const;

protected:
  // Draws the ditches' outlines and the segments' plan pieces, each with its element's marker, in
  // colour 1 when highlighted; nothing while plotting unless drawOnPlot is set. Never rebuilds.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  // Snaps of the one edge of the picked element's outline (markers of no element: none).
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  // One subentity per element, of the class type: a path to the marker given (230 for another type; 3
  // for a trench in a block other than a space, or without its drawing or space blocks).
  Acad::ErrorStatus subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker gsMark,
                                                const AcGePoint3d& pickPoint, const AcGeMatrix3d& viewXform,
                                                int& numPaths, AcDbFullSubentPath*& subentPaths, int numInserts,
                                                AcDbObjectId* entAndInsertStack) const override;
  Acad::ErrorStatus subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& path,
                                                AcArray<Adesk::GsMarker>& markers) const override;
  // Removes the elements the paths name (as the lists stood before) and rebuilds the plan pieces.
  Acad::ErrorStatus subDeleteSubentPaths(const AcDbFullSubentPathArray& paths) override;

private:
  // A highlighted entry held by its record while the lists change.
  struct HeldHighlight {
    const void* record;
    Adesk::Int32 value;
  };
  std::vector<HeldHighlight> holdHighlights() const;
  void rekeyHighlights(const std::vector<HeldHighlight>& held);
  // The marker of a record held; 0 for one not held.
  Adesk::Int32 markerOf(const void* record) const;
  const void* recordAtMarker(Adesk::Int32 marker) const;
  // Whether the element of a marker (not 0) is highlighted.
  bool isMarkerHighlighted(Adesk::Int32 marker) const;
  // The fields after the version, read into the scratch lists, and taken over.
  struct FiledTrench;
  Acad::ErrorStatus readFiledTrench(AcDbDwgFiler* filer, FiledTrench& read);

  std::vector<std::unique_ptr<RvRsNetTrenchSegment>> mSegments;
  std::vector<std::unique_ptr<RvRsNetTrenchDitch>> mDitches;
  Adesk::Int32 mLastSegmentNumber = -1;
  Adesk::Int32 mLastDitchNumber = -1;
  bool mNeedToUpdate = true;
  bool mDrawOnPlot = false;
  std::map<Adesk::Int32, Adesk::Int32> mHighlightedElements;
};
