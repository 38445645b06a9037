#pragma once
// RvCrCorridorDescription: what a corridor surface description and a corridor slope description share as
// records of one corridor data: the name and free text, the style, the side filter, the link priority,
// the update switch, the back pointer to the corridor data, and the station intervals covered (by number,
// in station order, each with the switch for the interval's imaginary stations) with their checked
// access, the filing of that common head and the steps that follow the corridor data. Getters check
// read access and setters write access, as the records' own do.
#include "RvRsObject.h"
#include "acadstrc.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbid.h"

class AcDbDwgFiler;
class RvDbCorridorData;
namespace rvscfile {
class Reader;
}

class RvCrCorridorDescription : public RvRsObject {
public:
  explicit RvCrCorridorDescription(RvDbCorridorData* corridorData);
  // Copies every field, the back pointer and the record base included.
  RvCrCorridorDescription(const RvCrCorridorDescription& other) = default;
  RvCrCorridorDescription& operator=(const RvCrCorridorDescription& other) = default;
  ~RvCrCorridorDescription() override;

  // A corridor data owner also becomes the back pointer.
  void setOwnerDbObject(AcDbObject* owner) override;
  RvDbCorridorData* corridorData() const { return mCorridorData; }

  CString name() const;
  // Plain assignment, no uniqueness.
  void setNameNoCheck(const CString& name);
  CString description() const;
  void setDescription(const CString& description);
  AcDbObjectId styleId() const;
  void setStyleId(const AcDbObjectId& id);
  int directionType() const;
  void setDirectionType(int type);
  int priorityLink() const;
  void setPriorityLink(int priority);
  bool autoUpdate() const;
  void setAutoUpdate(bool update);

  // ---- intervals covered ----
  int intervalCount() const;
  // -1 for an index outside the list.
  int intervalNumberAt(int index) const;
  // Removes the number and its flag; ignores an index outside the list.
  void removeIntervalAt(int index);
  // Removes the first entry with the number, if any.
  void removeIntervalAtNumber(int number);
  bool isIntervalExists(int number) const;
  // Sets the flag of every entry with the number.
  void setUseImplicitStationsAtNumber(int number, bool use);
  // False for an index outside the list.
  bool useImplicitStationsAt(int index) const;
  // The flag of the first entry with the number; false when absent.
  bool useImplicitStationsAtNumber(int number) const;

protected:
  // The common head as both records file it first: name, free text and the two interval lists.
  struct FiledHead {
    CString name;
    CString description;
    AcArray<int> numbers = AcArray<int>(0, 8);
    AcArray<int> flags = AcArray<int>(0, 8);
  };
  // The version, then the head.
  void writeHead(AcDbDwgFiler* filer, Adesk::UInt32 version) const;
  // The version's status (a newer one than `current` is refused, and then no head is read); a damaged
  // head, such as interval lists of different lengths, stops the reader.
  static Acad::ErrorStatus readHead(rvscfile::Reader& in, Adesk::UInt32 current, FiledHead& head);
  void takeHead(const FiledHead& head);

  // The corridor data for reading its intervals: the data may be open for read only, and its writable
  // lookups would stop the host then.
  const RvDbCorridorData* readData() const { return mCorridorData; }

  // `name`, or the first of "name (1)", "name (2)" ... for which `taken` is false.
  template <class Taken>
  static CString uniqueName(const CString& name, Taken taken) {
    CString candidate = name;
    for (int n = 1; taken(candidate); ++n) candidate = numberedName(name, n);
    return candidate;
  }
  // Without checks: inserted before the first listed interval (one the corridor data holds) that starts at
  // or after the new one's end, else appended; nothing for an interval the corridor data does not hold.
  void insertIntervalInOrder(int number, bool useImplicitStations);
  // The positions, from the last, of the entries whose interval the corridor data no longer holds.
  AcArray<int> missingIntervals() const;
  // Without checks: the entry and its flag go; an index outside the list does nothing.
  void eraseInterval(int index);
  // The positions in the corridor data's interval list of the listed intervals that it holds.
  AcArray<int> intervalPositions() const;
  // True when the station lies in a listed interval (ends included) whose sample data interpolates.
  bool stationInterpolated(double station) const;

  CString mName;
  CString mDescription;
  RvDbCorridorData* mCorridorData = nullptr;
  AcArray<int> mIntervalNumbers;
  AcArray<int> mImplicitStationFlags;
  Adesk::Int32 mDirectionType = 0;
  Adesk::Int32 mPriorityLink = 0;
  AcDbObjectId mStyleId;
  bool mAutoUpdate = true;

private:
  static CString numberedName(const CString& name, int n);
};
