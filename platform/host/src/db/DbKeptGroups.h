#pragma once
// The groups of an object of an outside DXF file after its host base (AcDbObject's or AcDbEntity's),
// kept as read: every group to the end of the object, subclass markers among them, in their order.
// Classes that draw an outside kind by its groups (a leader, a multiline and its style) keep them so,
// write them back unchanged and file them in drawing files.
#include <functional>

#include "acutads.h"
#include "dbfiler.h"
#include "rvdbkeptgroups.h"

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
  void changeEachIn(const ACHAR* marker, const std::function<void(resbuf&)>& change);
  // Adds the point group `code` of `value` at the end of the subclass `marker` where it has none (a
  // value its file left to its default, which a change is to write); false where there is no such
  // subclass.
  bool addIn(const ACHAR* marker, int code, const AcGePoint3d& value);
  // Transforms the groups of the subclass `marker` by their roles (in their order; those past the end
  // are kept); false, changing nothing, when it would flatten a direction.
  bool transformIn(const ACHAR* marker, const std::vector<RvDbGroupRole>& roles, const AcGeMatrix3d& xform);

private:
  resbuf* mChain = nullptr;
};

}  // namespace rvdb
