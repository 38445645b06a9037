#pragma once
// RvRsCorridorInterval: one station interval of a corridor: the assembly that builds the corridor between
// two stations of the alignment, the targets it asks for with the user's settings, and its sampling
// settings. Held by value in the interval list of the corridor data, which numbers and names it uniquely;
// it owns its targets and its sample data. Asks its corridor data for the alignment and the design
// profile when it computes the stations of imaginary design sections.
#include "RvCrOwnedList.h"
#include "RvRsCorridorIntervalSampleData.h"
#include "RvRsObject.h"
#include "acadstrc.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbid.h"

class AcDbDwgFiler;
class RvDbCorridorData;
class RvRsTarget;

class RvRsCorridorInterval : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  // The base name of new intervals; taken names get " (n)" appended.
  static const CString kDefaultName;  // "Интервал"

  explicit RvRsCorridorInterval(double stationStart = 0.0, double stationEnd = 0.0, AcDbObject* owner = nullptr);
  // A deep copy: independent targets, sample data pointed at the copy, the copy's owner on everything.
  RvRsCorridorInterval(const RvRsCorridorInterval& other);
  RvRsCorridorInterval& operator=(const RvRsCorridorInterval& other);
  ~RvRsCorridorInterval() override;

  // Passes the owner on to the sample data and every target and points the sample data at this interval.
  void setOwnerDbObject(AcDbObject* owner) override;
  // The owner as a corridor data, or null.
  RvDbCorridorData* corridorData() const;

  Adesk::UInt32 number() const;
  // For the corridor data only, which hands out unique numbers.
  void setNumber(Adesk::UInt32 number);
  CString name() const;
  // Stores the name, made unique among the intervals of the owning corridor data by appending " (n)"
  // with the first counter that frees it; without an owner the name is stored unchanged.
  void setName(const CString& name);
  AcDbObjectId assemblyId() const;
  // Replaces the targets by the assembly's defaults; an assembly that does not open leaves the id and
  // no targets.
  void setAssemblyId(const AcDbObjectId& id);
  // Stored unchanged; nothing keeps start <= end or the intervals in order.
  double stationStart() const;
  void setStationStart(double station);
  double stationEnd() const;
  void setStationEnd(double station);
  bool isTransition() const;
  void setIsTransition(bool transition);

  // The interval owns the targets it holds.
  const AcArray<RvRsTarget*>& targets() const;
  AcArray<RvRsTarget*>& targets();
  // Appends a deep copy of every target, each given the owner; the caller owns the copies.
  void getTargetClones(AcArray<RvRsTarget*>& clones, AcDbObject* owner) const;
  const RvRsCorridorIntervalSampleData& intervalSampleData() const;
  RvRsCorridorIntervalSampleData& intervalSampleData();

  // Stations of imaginary design sections, appended unsorted to the caller's array: steps along the plan
  // elements and their ends; steps along vertical curves, their ends and the PVIs; the geometry of the
  // target objects. Nothing is added when the corridor data's alignment (or profile) does not open.
  void getStationsForImaginaryRedSectionsByAligPlan(AcArray<double>& stations) const;
  void getStationsForImaginaryRedSectionsByAligProfile(AcArray<double>& stations) const;
  void getStationsForImaginaryRedSectionsByTarget(AcArray<double>& stations) const;

  // For the corridor data: reconciles the targets with the assembly's current ones, keeping the
  // settings of those that survive (same subassembly and key).
  void updateTargetData();

  // The filer's status.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A newer version is refused (301) before any field; on any failure the interval is left as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  void deleteTargets();

  Adesk::UInt32 mNumber = 0;
  CString mName;
  double mStationStart = 0.0;
  double mStationEnd = 0.0;
  RvRsCorridorIntervalSampleData mSampleData;
  AcDbObjectId mAssemblyId;
  RvCrOwnedList<RvRsTarget> mTargets;
  bool mTransition = false;
};
