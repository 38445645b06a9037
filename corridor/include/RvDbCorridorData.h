#pragma once
// RvDbCorridorData: the corridor definition of one alignment (every alignment has exactly one): the
// design profile and corridor style set its design sections use, the ordered station intervals, each
// with an assembly, targets and sampling settings, and the surface and slope descriptions built over
// them. An entity of model space that draws nothing; on request it places and refreshes the design
// sections at the alignment's sample lines and answers the station and sample-line queries of the
// descriptions. It owns its intervals and descriptions and is their owner object.
#include "RvDbStyleEntity.h"
#include "RvRsCorridorInterval.h"
#include "RvRsCorridorSlopeDescription.h"
#include "RvRsCorridorSurfaceDescription.h"
#include "acarray.h"
#include "dbid.h"
#include "dbidar.h"

class RvDbAlignment;

class RvDbCorridorData : public RvDbStyleEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbCorridorData);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;
  // Drawings whose recorded version is this or less (or that have none) file the version before the
  // styled-entity fields.
  static constexpr int kLastVersionFirstDrawing = 30;

  // `checkDrawingVersion` set lets the reader honour the old filing order; the module's own objects
  // pass 0, objects the host makes (those read from drawings) keep 1.
  explicit RvDbCorridorData(const AcDbObjectId& alignmentId = AcDbObjectId::kNull, int checkDrawingVersion = 1);
  // Deep copies of every entry, owned by this object; the flag is not copied (a copy has it clear).
  RvDbCorridorData(const RvDbCorridorData& other);
  RvDbCorridorData& operator=(const RvDbCorridorData& other);
  ~RvDbCorridorData() override;
  AcRxObject* clone() const override;

  // ---- links ----
  AcDbObjectId alignmentId() const;
  void setAlignmentId(const AcDbObjectId& id);
  AcDbObjectId profileId() const;
  void setProfileId(const AcDbObjectId& id);
  AcDbObjectId corridorStyleSet() const;
  void setCorridorStyleSet(const AcDbObjectId& id);
  // The alignment opened in the mode (the caller closes it), or null when it does not open.
  RvDbAlignment* alignment(AcDb::OpenMode mode) const;

  // ---- intervals ----
  int intervalCount() const;
  // Null for an index outside the list. The writable forms need the object open for write.
  const RvRsCorridorInterval* intervalAt(int index) const;
  RvRsCorridorInterval* intervalAt(int index);
  // The first interval with the number, or null.
  const RvRsCorridorInterval* intervalByNumber(int number) const;
  RvRsCorridorInterval* intervalByNumber(int number);
  // Its index, or -1.
  int intervalIndexByNumber(int number) const;
  // From the end of the last interval (or the plan's start) to the plan's end; null (nothing added) when
  // the alignment does not open.
  RvRsCorridorInterval* appendInterval();
  // A zero-length copy of the interval at its start (before) or its end (after); null for an index
  // outside the list.
  RvRsCorridorInterval* insertIntervalBefore(int index);
  RvRsCorridorInterval* insertIntervalAfter(int index);
  // Splits the interval at the station (its ends included) into two with the same settings; false for a
  // station outside the interval or an index outside the list.
  bool breakInterval(int index, double station);
  // Erases the design sections of the interval's sample lines that no remaining interval covers, then
  // removes the interval; an index outside the list does nothing.
  void removeIntervalAt(int index);

  // ---- descriptions ----
  int surfaceDescriptionsCount() const;
  // The index of the new default description.
  int createSurfaceDescription();
  // Ignores an index outside the list.
  void removeSurfaceDescription(int index);
  // Null for an index outside the list; neither form checks the open state.
  const RvRsCorridorSurfaceDescription* surfaceDescriptionAt(int index) const;
  RvRsCorridorSurfaceDescription* surfaceDescriptionAt(int index);
  int slopeDescriptionsCount() const;
  int createSlopeDescription();
  void removeSlopeDescription(int index);
  const RvRsCorridorSlopeDescription* slopeDescriptionAt(int index) const;
  RvRsCorridorSlopeDescription* slopeDescriptionAt(int index);

  // ---- design sections and station queries ----
  // Places or refreshes the design section of every sample line of every interval, in list order: a
  // line on a station two intervals share ends with the later one's assembly and targets.
  void updateRedSections();
  // The same result, but a section whose inputs (its sample line and cross sections, the alignment,
  // the profile, the assembly and its subassemblies, the interval's targets and what they name, the
  // corridor settings, its own state) are those of its last calculation is left as it is, and a line on
  // a shared station is treated once, by the later interval. A ground that surface targets reach by name
  // through the surface callback is no object of the drawing: it is asked again along every line and
  // its answer compared. A section read from a drawing has no last calculation.
  void updateChangedRedSections();
  // Reconciles the targets of every interval with its assembly.
  void updateTargetData();
  // The sample lines of the intervals at the indexes (which come in station order), each once.
  AcDbObjectIdArray formatSampleLineIds(const AcArray<int>& intervalIndexes) const;
  AcDbObjectIdArray formatSampleLineIds(int intervalIndex) const;
  // The design section of each of those sample lines (a null id where there is none).
  AcDbObjectIdArray formatRedSectionIds(const AcArray<int>& intervalIndexes) const;
  // Sorted stations of imaginary design sections of the intervals with these numbers, none closer to
  // another than the host's point tolerance.
  AcArray<double> implicitStations(const AcArray<int>& intervalNumbers) const;
  void resetCheckDrawingVersion();
  bool checkDrawingVersion() const { return mCheckDrawingVersion != 0; }
  Adesk::UInt32 nextIntervalNumber() const { return mNextIntervalNumber; }

  // ---- entity protocol ----
  // Draws nothing.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  void subList() const override;
  // The filer's status; the version goes before the styled-entity fields in drawings of version 30 or
  // less.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A newer version (301) or an entry that does not read is refused, leaving the object as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  // The drawing version recorded in the object's drawing (the filer's while the object is in none); -1
  // (old) when it has none or there is no drawing.
  int drawingVersion(const AcDbDwgFiler* filer) const;
  // Whether the filer's transfer files the version before the styled-entity fields.
  bool versionFirst(const AcDbDwgFiler* filer, bool reading) const;
  // Erases an entity the module made itself: the erase switch on around it, then restored.
  static void eraseOwnEntity(const AcDbObjectId& id);
  // Both updates of the design sections.
  void placeRedSections(bool changedOnly);
  void takeOwnership();
  RvRsCorridorInterval* insertIntervalCopy(int index, int at, double station);
  void numberAndName(RvRsCorridorInterval& interval);

  AcDbObjectId mAlignmentId;
  AcDbObjectId mProfileId;
  AcArray<RvRsCorridorInterval> mIntervals;
  AcArray<RvRsCorridorSurfaceDescription> mSurfaceDescriptions;
  AcArray<RvRsCorridorSlopeDescription> mSlopeDescriptions;
  AcDbObjectId mCorridorStyleSet;
  Adesk::UInt32 mNextIntervalNumber = 1;
  int mCheckDrawingVersion = 1;
};
