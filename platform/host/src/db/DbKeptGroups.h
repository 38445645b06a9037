#pragma once
// The groups of an object of an outside DXF file after its host base (AcDbObject's or AcDbEntity's),
// kept as read: every group to the end of the object, subclass markers among them, in their order.
// Classes that draw an outside kind by its groups (a leader, a multiline and its style) keep them so,
// write them back unchanged and file them in drawing files.
#include <functional>

#include "acutads.h"
#include "dbfiler.h"

namespace rvdb {

class KeptGroups {
public:
  KeptGroups() = default;
  ~KeptGroups() { acutRelRb(mChain); }
  KeptGroups(const KeptGroups&) = delete;
  KeptGroups& operator=(const KeptGroups&) = delete;

  bool empty() const { return mChain == nullptr; }
  const resbuf* chain() const { return mChain; }
  // Reads to the end of the object, or up to the host's fields of the class `fieldsMarker` that a
  // host object of the kind writes after its groups (DbDxf.h); the groups kept before are replaced only
  // when all are read. Subclass markers alone (an empty object's) keep nothing.
  Acad::ErrorStatus dxfIn(AcDbDxfFiler* filer, const ACHAR* fieldsMarker = nullptr);
  // Writes them; for none, the subclass markers `markers` (so that the class is known by them).
  Acad::ErrorStatus dxfOut(AcDbDxfFiler* filer, std::initializer_list<const ACHAR*> markers) const;
  Acad::ErrorStatus dwgIn(AcDbDwgFiler* filer);
  Acad::ErrorStatus dwgOut(AcDbDwgFiler* filer) const;
  // Each group of the subclass `marker`, in order.
  void forEachIn(const ACHAR* marker, const std::function<void(const resbuf&)>& take) const;

private:
  resbuf* mChain = nullptr;
};

}  // namespace rvdb
