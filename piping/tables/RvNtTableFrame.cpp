// The common work of the network table documents.
#include "RvNtTableFrame.h"

#include "RvDbTableData.h"
#include "RvDbTableStyle.h"
#include "RvNtFiling.h"
#include "RvNtObjectsApp.h"
#include "RvNtRegistration.h"
#include "RvNtTypes.h"
#include "RvRsTableStyleColumn.h"
#include "RvStValueDistance.h"
#include "acutads.h"
#include "afxdisp.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "rvstValueFactory.h"
#include "rvutSelection.h"

RvStClassFacts rvntTableClass(const ACHAR* dxfName, const CString& caption) {
  return rvntClass(u"RvDbTableData", dxfName, caption, RvNt::kSeparatorTabs, RvNtTable::kProxyFlags);
}

namespace {
template <class Value>
bool rvntTableChangeStored(RvDbTableData& table, Value& stored, const Value& value) {
  if (value == stored) return false;
  stored = value;
  table.setNeedUpdate(true);
  return true;
}
}  // namespace

bool rvntTableChange(RvDbTableData& table, CString& stored, const CString& value) {
  return rvntTableChangeStored(table, stored, value);
}
bool rvntTableChange(RvDbTableData& table, bool& stored, bool value) {
  return rvntTableChangeStored(table, stored, value);
}
bool rvntTableChange(RvDbTableData& table, AcDbObjectId& stored, const AcDbObjectId& id) {
  return rvntTableChangeStored(table, stored, id);
}
bool rvntTableChange(RvDbTableData& table, AcArray<CString>& stored, const AcArray<CString>& value) {
  bool same = stored.length() == value.length();
  for (int i = 0; same && i < value.length(); ++i) same = stored[i] == value[i];
  if (same) return false;
  stored = value;
  table.setNeedUpdate(true);
  return true;
}

Acad::ErrorStatus rvntTableWriteFrame(AcDbDwgFiler* filer, Acad::ErrorStatus baseStatus) {
  if (baseStatus != Acad::eOk) return baseStatus;
  filer->writeUInt32(RvNtTable::kRecordVersion);
  return Acad::eOk;
}

Acad::ErrorStatus rvntTableReadFrame(AcDbDwgFiler* filer, Acad::ErrorStatus baseStatus, bool& current) {
  current = false;
  if (baseStatus != Acad::eOk) return baseStatus;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvntfile::failure(filer);
  if (version > RvNtTable::kRecordVersion) return rvntfile::kNewerVersion;
  current = version == RvNtTable::kRecordVersion;
  return filer->filerStatus();
}

void rvntTableWriteNames(AcDbDwgFiler* filer, const AcArray<CString>& names) {
  filer->writeInt32(names.length());
  for (int i = 0; i < names.length(); ++i) filer->writeString(names[i]);
}

bool rvntTableReadText(AcDbDwgFiler* filer, CString& text) {
  ACHAR* buffer = nullptr;
  const Acad::ErrorStatus es = filer->readString(&buffer);
  if (es == Acad::eOk) text = buffer != nullptr ? buffer : u"";
  if (buffer != nullptr) acutDelBuffer(buffer);
  return es == Acad::eOk;
}

bool rvntTableReadFlag(AcDbDwgFiler* filer, bool& flag) {
  Adesk::Boolean read = false;
  if (filer->readBoolean(&read) != Acad::eOk) return false;
  flag = read != 0;
  return true;
}

Acad::ErrorStatus rvntTableReadNames(AcDbDwgFiler* filer, AcArray<CString>& names) {
  Adesk::Int32 count = 0;
  if (filer->readInt32(&count) != Acad::eOk) return rvntfile::failure(filer);
  if (count < 0) return Acad::eDwgObjectImproperlyRead;
  // A damaged count ends at the first name that cannot be read, before much is allocated.
  AcArray<CString> read;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    CString name;
    if (!rvntTableReadText(filer, name)) return rvntfile::failure(filer);
    read.append(name);
  }
  names.append(read);
  return filer->filerStatus();
}

void rvntTableWriteSelection(AcDbDwgFiler* filer, const CString& type, bool all, const AcArray<CString>& names) {
  filer->writeString(type);
  filer->writeBool(all);
  rvntTableWriteNames(filer, names);
}

Acad::ErrorStatus rvntTableReadSelection(AcDbDwgFiler* filer, CString& type, bool& all, AcArray<CString>& names) {
  CString readType;
  bool readAll = all;
  if (!rvntTableReadText(filer, readType) || !rvntTableReadFlag(filer, readAll)) return rvntfile::failure(filer);
  AcArray<CString> readNames;
  const Acad::ErrorStatus es = rvntTableReadNames(filer, readNames);
  if (es != Acad::eOk) return es;
  type = readType;
  all = readAll;
  names = readNames;
  return filer->filerStatus();
}

AcDbObjectIdArray rvntTableNetworks() {
  AcDbObjectIdArray ids;
  resbuf* filter = acutBuildList(RTDXF0, u"RVDBNET", RTNONE);
  if (filter == nullptr) return ids;
  rvdbSelectAll(filter, ids);
  acutRelRb(filter);
  ids.reverse();
  return ids;
}

bool rvntTableNetworkListed(const CString& netType, const CString& uniqueName, const CString& filterType,
                            bool selectAll, const AcArray<CString>& selected, bool allTypesWildcard) {
  const bool typeAdmitted = (allTypesWildcard && filterType == RvNtTable::kAllNetTypes) || netType == filterType;
  if (!typeAdmitted) return false;
  if (selectAll) return true;
  for (int i = 0; i < selected.length(); ++i) {
    if (selected[i] == uniqueName) return true;
  }
  return false;
}

void rvntTableConnectValues(RvStFeatureData& data, RvStFeatureData::ValueCallback getValue,
                            RvStFeatureData::DataObjectInfoCallback getObject,
                            std::initializer_list<RvNtTable::ValueName> values, RvNt::StyleType storageKind) {
  data.clearData();
  data.setFeatureGetValueFunc(getValue);
  if (getObject != nullptr) data.setFeatureGetDataObjectInfoFunc(getObject);
  for (const RvNtTable::ValueName& value : values) {
    RvStValue* made = rvstDefaultValue(value.kind, value.name);
    if (value.millimetres) {
      if (auto* distance = dynamic_cast<RvStValueDistance*>(made)) {
        distance->setUnit(RvSt::kDistMillimeter);
        distance->setPrecision(static_cast<RvSt::PrecisionType>(1));
      }
    }
    data.valueAppend(made, 1, 0, 0);
  }
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  RvNtObjectsApp* app = rvntObjectsApp();
  if (db == nullptr || app == nullptr) return;
  data.expressionStorageAttach(app->styleManager()->styleExpressionStorage(storageKind, db));
}

int rvntTableValueResult(const COleVariant& value) {
  switch (value.vt) {
    case VT_I4: return value.lVal == RvNtTable::kNoInteger ? 0 : 1;
    case VT_R8: return value.dblVal == RvNtTable::kNoDouble ? 0 : 1;
    case VT_BSTR: return CString(value.bstrVal) == RvNtTable::kNoText ? 0 : 1;
    default: return 1;
  }
}

CString rvntTableField(int kind, const ACHAR* key) { return rvstDefaultValueFormatString(kind, key); }

void rvntTableAppendColumn(RvDbTableStyle& style, const RvNtTable::ColumnSpec& spec) {
  auto* column = new RvRsTableStyleColumn();
  column->setUpperHeaderText(spec.upperHeader != nullptr ? CString(spec.upperHeader) : CString());
  column->setHeaderText(spec.header);
  column->setContentValue(spec.content);
  column->setIsShifted(spec.shifted);
  column->setVerticalHeaderText(spec.vertical);
  style.append(column);
}
