#pragma once
// RvDbProfileStationDataSet: a named set of station-data records. Kept in the style tree it is a
// database object of its own and guards itself; embedded in a profile its owner object is the profile,
// read and write checks go to the profile, and the profile files it inside its own record through the
// set's dwgOutFields and dwgInFields.
#include <memory>
#include <vector>

#include "RvDbStationDataSet.h"
#include "RvRsProfileStationData.h"

class RvDbProfileStationDataSet : public RvDbStationDataSet {
public:
  ACRX_DECLARE_MEMBERS(RvDbProfileStationDataSet);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  RvDbProfileStationDataSet();
  RvDbProfileStationDataSet(const RvDbProfileStationDataSet& other);
  ~RvDbProfileStationDataSet() override;
  // Assigns the styled base, then replaces the records by copies of the other's; the owner stays.
  RvDbProfileStationDataSet& operator=(const RvDbProfileStationDataSet& other);

  // Both checks go to the owner object when one is set, else to the set itself.
  virtual void assertReadEnabled() const;
  virtual void assertWriteEnabled(bool autoUndo = true, bool recordModified = true);
  // Stores the owner (null allowed) and hands the effective owner to every record.
  virtual void setOwnerDbObject(AcDbObject* owner);
  // The owner object, or the set itself without one.
  AcDbObject* ownerDbObject() const;

  int count() const;
  RvRsProfileStationData* at(int index) const;
  // The first record of that name (case-sensitive); null when none.
  RvRsProfileStationData* at(const CString& name) const;
  bool isExist(const CString& name) const;
  // Takes ownership; the record's owner becomes the set's effective owner.
  void append(RvRsProfileStationData* record);
  // Merges the other set: a record of a name this set has lends only the columns this one lacks;
  // other records are appended as copies.
  void append(const RvDbProfileStationDataSet* other);
  // Destroys the record; an index outside the list changes nothing.
  void removeAt(int index);
  void removeAll();
  // Orders the records by ascending name, code unit by code unit.
  void sort();
  // Destroys every row of every record; records and columns stay.
  void clearData();
  // Requires write access; a new set holds no records.
  void createDefault();

  // The PVI chain of the owning profile changed: every row's references follow.
  void pviInserted(int index);
  void pviRemoved(int index, double station);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A newer version gives eMakeMeProxy (301); a damaged record leaves the set as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  using Records = std::vector<std::unique_ptr<RvRsProfileStationData>>;
  Acad::ErrorStatus readRecords(AcDbDwgFiler* filer, Records& records) const;

  Records mRecords;
  AcDbObject* mOwner = nullptr;
};
