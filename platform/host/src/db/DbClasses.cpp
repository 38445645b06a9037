// Registration of the host's database classes, so that drawings can create them by name.
#include "dbdict.h"
#include "dbfiltercustomization.h"
#include "dblayout.h"
#include "dbproxy.h"
#include "dbsymtb.h"
#include "dbxrecrd.h"
#include "rvobjectname.h"

void rvdbInitEntityClasses();

void acdbInitDatabaseClasses() {
  // Parents first; a second call finds every class registered and changes nothing.
  AcDbObject::rxInit();
  AcDbObjectReactor::rxInit();
  AcDbEntityReactor::rxInit();
  AcDbDatabaseReactor::rxInit();
  AcDbDatabase::rxInit();
  AcDbDictionary::rxInit();
  AcDbXrecord::rxInit();
  AcDbPlotSettings::rxInit();
  AcDbLayout::rxInit();
  AcDbSymbolTable::rxInit();
  AcDbSymbolTableRecord::rxInit();
  AcDbAbstractViewTableRecord::rxInit();
  AcDbBlockTable::rxInit();
  AcDbLayerTable::rxInit();
  AcDbLinetypeTable::rxInit();
  AcDbTextStyleTable::rxInit();
  AcDbDimStyleTable::rxInit();
  AcDbViewportTable::rxInit();
  AcDbViewTable::rxInit();
  AcDbUCSTable::rxInit();
  AcDbRegAppTable::rxInit();
  AcDbBlockTableRecord::rxInit();
  AcDbLayerTableRecord::rxInit();
  AcDbLinetypeTableRecord::rxInit();
  AcDbTextStyleTableRecord::rxInit();
  AcDbDimStyleTableRecord::rxInit();
  AcDbViewportTableRecord::rxInit();
  AcDbViewTableRecord::rxInit();
  AcDbUCSTableRecord::rxInit();
  AcDbRegAppTableRecord::rxInit();
  AcDbEntity::rxInit();
  AcDbProxyObject::rxInit();
  AcDbPropertyFilterCustomizationPE::rxInit();
  RvDbObjectNamePE::rxInit();
  AcDbProxyEntity::rxInit();
  rvdbInitEntityClasses();
  acrxBuildClassHierarchy();
}

namespace {
// The classes are there as soon as the host library is loaded, as on the host.
struct RegisterAtLoad {
  RegisterAtLoad() { acdbInitDatabaseClasses(); }
} gRegisterAtLoad;
}  // namespace
