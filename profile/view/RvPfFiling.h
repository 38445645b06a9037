#pragma once
// Reading helpers of the profile view's records: strings and counts read so that damaged bytes are
// refused, and the id checks of accessors that hand out an id only while it opens as the right class.
#include "acutads.h"
#include "afxstr.h"
#include "dbfiler.h"
#include "dbid.h"

namespace rvpffile {

// The status of a failed read: the filer's, or the read error when the filer reports none.
inline Acad::ErrorStatus readFailure(AcDbDwgFiler* filer) {
  const Acad::ErrorStatus es = filer->filerStatus();
  return es != Acad::eOk ? es : Acad::eDwgObjectImproperlyRead;
}

// Reads a filer string into text; false when the read failed.
inline bool readString(AcDbDwgFiler* filer, CString& text) {
  ACHAR* buffer = nullptr;
  const Acad::ErrorStatus es = filer->readString(&buffer);
  if (es == Acad::eOk) text = buffer ? buffer : u"";
  if (buffer) acutDelBuffer(buffer);
  return es == Acad::eOk;
}

// Reads a count of items that follow: a negative count is refused with the read error.
inline Acad::ErrorStatus readCount(AcDbDwgFiler* filer, Adesk::Int32& count) {
  if (filer->readInt32(&count) != Acad::eOk) return readFailure(filer);
  if (count < 0) return Acad::eDwgObjectImproperlyRead;
  return Acad::eOk;
}

// The id when it is null or opens for read as an object of the named class (or one derived from it);
// the null id otherwise, also when the class is not registered in this session.
AcDbObjectId idIfOpensAs(const AcDbObjectId& id, const ACHAR* className);

}  // namespace rvpffile
