#include "RvTcListSupport.h"

#include "RvDbTableStyle.h"
#include "RvRsTableStyleColumn.h"
#include "RvTcStyleManager.h"
#include "acutads.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "rvstValueFactory.h"

namespace rvtclist {

void appendValue(RvStFeatureData& data, int kind, const ACHAR* name) {
  data.valueAppend(rvstDefaultValue(kind, name, nullptr), 1, 0, 0);
}

void attachStorage(RvStFeatureData& data, int styleKind) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return;
  const AcDbObjectId storage = RvTcStyleManager().styleExpressionStorage(styleKind, db);
  if (!storage.isNull()) data.expressionStorageAttach(storage);
}

int publishHandle(Adesk::UInt64 handle, COleVariant& value) {
  if (handle == kNoHandle) return 0;
  value.Clear();
  value.vt = VT_UI8;
  value.ullVal = handle;
  return 1;
}

void fillDefaultStyle(RvDbTableStyle& style, std::initializer_list<Column> columns) {
  style.makeDefault();
  style.setCanBeSorted(true);
  style.setCanBeShifted(false);
  for (const Column& spec : columns) {
    auto* column = new RvRsTableStyleColumn();
    if (spec.upperHeader != nullptr) column->setUpperHeaderText(spec.upperHeader);
    column->setHeaderText(spec.header);
    column->setContentValue(rvstDefaultValueFormatString(spec.kind, spec.valueName, nullptr));
    style.append(column);
  }
}

void fillKindStyle(RvDbTableStyle& style, std::initializer_list<KindColumn> columns,
                   std::initializer_list<const ACHAR*> names) {
  style.makeDefault();
  style.setCanBeSorted(true);
  style.setCanBeShifted(false);
  style.setMultiContent(true);
  CStringArray& contentNames = style.arrayMultiContentName();
  contentNames.RemoveAll();
  for (const ACHAR* name : names) contentNames.Add(name);
  const size_t variants = names.size();
  for (const KindColumn& spec : columns) {
    auto* column = new RvRsTableStyleColumn();
    if (spec.kinds[0].upperHeader != nullptr) column->setUpperHeaderText(spec.kinds[0].upperHeader);
    column->setHeaderText(spec.header);
    CStringArray& contents = column->arrayMultiContentValue();
    for (size_t v = 0; v < variants && v < 3; ++v) {
      const Column& kind = spec.kinds[v];
      contents.Add(kind.valueName != nullptr ? rvstDefaultValueFormatString(kind.kind, kind.valueName, nullptr)
                                             : CString());
    }
    style.append(column);
  }
}

CString drawingNameOf(const AcDbObject& list) {
  const AcDbDatabase* db = list.database();
  if (db == nullptr) return CString();
  const ACHAR* name = nullptr;
  if (db->getFilename(name) != Acad::eOk || name == nullptr) return CString();
  return CString(name);
}

CString layerOf(const RvDbEntityDecorator& decorator) {
  ACHAR* layer = decorator.layer();
  const CString name = layer != nullptr ? CString(layer) : CString();
  acutDelString(layer);
  return name;
}

CString colorTextOf(const RvDbEntityDecorator& decorator) {
  if (decorator.entity() == nullptr) return CString();
  return CString(decorator.color().colorNameForDisplay());
}

void useTableReference(RvDbTableStyle* style) {
  if (style != nullptr)
    RvStFeatureData::coordinateReferenceInit(style->coordinateReference(), style->coordinateUCSName());
}

AcGePoint3d translated(const AcGePoint3d& point) {
  if (point.x == kNoValue || point.y == kNoValue) return point;
  const AcGePoint2d plan = RvStFeatureData::coordinateTranslate(AcGePoint2d(point.x, point.y));
  return AcGePoint3d(plan.x, plan.y, point.z);
}

Acad::ErrorStatus writeListVersion(AcDbDwgFiler* filer) {
  filer->writeUInt32(kListVersion);
  return filer->filerStatus();
}

Acad::ErrorStatus readListVersion(AcDbDwgFiler* filer, Adesk::UInt32& version) {
  version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) {
    const Acad::ErrorStatus failed = filer->filerStatus();
    return failed != Acad::eOk ? failed : Acad::eDwgObjectImproperlyRead;
  }
  if (version > kListVersion) return Acad::eMakeMeProxy;
  return filer->filerStatus();
}

}  // namespace rvtclist
