#pragma once
// RvRsProfileViewLabelSet: the ids of a profile view's label entities, a record owned and filed by the
// view. Drawings of the oldest layout kept the labels inside the view as records; their conversion
// belongs to the profile labels, so such a record with labels in it is refused here.
#include "RvRsObject.h"
#include "dbfiler.h"
#include "dbidar.h"

class RvRsProfileViewLabelSet : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;

  RvRsProfileViewLabelSet() = default;
  int count() const;
  AcDbObjectId at(int index) const;  // null outside the list
  AcDbObjectIdArray getLabelsArray() const;
  // Appends the id unless the list holds it already.
  void append(const AcDbObjectId& id);
  // Removes the first occurrence; nothing when absent.
  void remove(const AcDbObjectId& id);
  void removeAll();

  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A damaged or newer record leaves the set as it was.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  AcDbObjectIdArray mLabelIds;
};
