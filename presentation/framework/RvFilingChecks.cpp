#include "RvFilingChecks.h"

#include <memory>

#include "dbmain.h"
#include "rxclass.h"

namespace {
// Set while a record is tried on a fresh object: the fresh object's own bases must not try again. The
// host reads drawings on its one thread; a module's thread_local does not outlive the module's unloading
// well (the leak check at the host's exit stumbles on it), so this is a plain static.
bool tProbing = false;

struct ProbingScope {
  ProbingScope() { tProbing = true; }
  ~ProbingScope() { tProbing = false; }
};
}  // namespace

bool rvfile::probingRecord() { return tProbing; }

Acad::ErrorStatus rvfile::probeWholeRecord(const AcDbObject* object, AcDbDwgFiler* filer) {
  if (tProbing || filer->filerType() != AcDb::kFileFiler || filer->readNotes() != nullptr) return Acad::eOk;
  // Only a record read from its start is tried: an object read within another's record, or a class
  // that reads a part of its own before its base part, is read as it comes.
  if (filer->filerStatus() != Acad::eOk || filer->tell() != 0 || filer->seek(0, 0) != Acad::eOk) return Acad::eOk;
  AcRxClass* cls = object->isA();
  if (cls == nullptr) return Acad::eOk;
  std::unique_ptr<AcRxObject> made(cls->create());
  AcDbObject* probe = AcDbObject::cast(made.get());
  if (probe == nullptr) return Acad::eOk;
  Acad::ErrorStatus es = Acad::eOk;
  {
    ProbingScope probing;
    es = probe->dwgInFields(filer);
  }
  filer->resetFilerStatus();
  filer->seek(0, 0);
  return es;
}
