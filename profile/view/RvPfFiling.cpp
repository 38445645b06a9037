/*
 * Opens an object for read to learn its class: idIfOpensAs closes it again and hands back only an
 * id, while openAlignmentForRead leaves a match open for the caller.
 */
#include "RvPfFiling.h"

#include "RvDbAlignment.h"
#include "dbmain.h"
#include "rxdict.h"

namespace rvpffile {

AcDbObjectId idIfOpensAs(const AcDbObjectId& id, const ACHAR* className) {
  if (id.isNull()) return id;
  AcRxDictionary* classes = acrxClassDictionary;
  const AcRxClass* wanted = classes ? AcRxClass::cast(classes->at(className)) : nullptr;
  if (wanted == nullptr) return AcDbObjectId::kNull;
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return AcDbObjectId::kNull;
  const bool matches = object->isKindOf(wanted);
  object->close();
  return matches ? id : AcDbObjectId::kNull;
}

RvDbAlignment* openAlignmentForRead(const AcDbObjectId& id) {
  if (id.isNull()) return nullptr;
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return nullptr;
  RvDbAlignment* alignment = RvDbAlignment::cast(object);
  // A failed cast returns null, which leaves the caller nothing to close, so the object is closed
  // here.
  if (alignment == nullptr) object->close();
  return alignment;
}

}  // namespace rvpffile
