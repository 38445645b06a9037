#pragma once
// RvDbNetworkLabelSet: the register of the labels that concern a pipe network, embedded in the network
// and filed inside its record: the labels attached to the network, and the crossing labels of other
// networks that name it. Its open-state checks are the network's.
#include "RvDbLabelSet.h"
#include "dbidar.h"

class RvDbNetworkLabelSet : public RvDbLabelSet {
public:
  ACRX_DECLARE_MEMBERS(RvDbNetworkLabelSet);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  RvDbNetworkLabelSet();
  // Copies the base and both lists; the owner is not copied.
  RvDbNetworkLabelSet(const RvDbNetworkLabelSet& other);
  RvDbNetworkLabelSet& operator=(const RvDbNetworkLabelSet& other);
  ~RvDbNetworkLabelSet() override;

  // The base's fields, version 1 (UInt32), the label ids and the reference ids, each as a count and
  // soft pointers. The reader answers 301 for a newer version; another version reads nothing more.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  // The owner's checks when there is an owner, else the set's own.
  virtual void assertReadEnabled() const;
  virtual void assertWriteEnabled(bool autoUndo = true, bool recordModified = true);
  virtual void setOwnerDbObject(AcDbObject* owner);
  // The owner, or the set itself without one.
  AcDbObject* ownerDbObject() const;

  int labelCount() const;
  void labelAppend(const AcDbObjectId& id);
  // The null id for an index outside the list.
  AcDbObjectId labelAt(int index) const;
  void labelRemoveAt(int index);
  // Removes the first occurrence; nothing when the id is not listed.
  void labelRemove(const AcDbObjectId& id);
  void labelRemoveAll();
  AcDbObjectIdArray getLabelsArray() const;

  int referenceCount() const;
  void referenceAppend(const AcDbObjectId& id);
  AcDbObjectId referenceAt(int index) const;
  void referenceRemoveAt(int index);
  void referenceRemove(const AcDbObjectId& id);
  void referenceRemoveAll();
  AcDbObjectIdArray getReferencesArray() const;

private:
  AcDbObjectIdArray mLabels;
  AcDbObjectIdArray mReferences;
  AcDbObject* mOwner = nullptr;
};
