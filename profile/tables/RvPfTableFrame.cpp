// The common work of the profile table documents.
#include "RvDbTableDataProfileFrame.h"

#include "RvAgRegistration.h"
#include "RvDbProfile.h"
#include "RvDbTableStyle.h"
#include "RvPfRegistration.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "rvstValueFactory.h"

RvStClassFacts rvpfTableClass(const ACHAR* dxfName, const CString& caption) {
  return rvpfClass(u"RvDbTableData", dxfName, caption, RvAgTable::kProxyFlags, RvAg::kSeparatorBlanks);
}

AcDbObjectId rvpfTableCheckedProfileId(const AcDbObjectId& stored) {
  RvDbProfile* profile = rvpfTableOpenProfile(stored);
  if (profile == nullptr) return AcDbObjectId::kNull;
  rvpfTableCloseProfile(profile);
  return stored;
}

RvDbProfile* rvpfTableOpenProfile(const AcDbObjectId& id) {
  RvDbProfile* profile = nullptr;
  if (id.isNull() || acdbOpenObject(profile, id, AcDb::kForRead) != Acad::eOk) return nullptr;
  return profile;
}

void rvpfTableCloseProfile(RvDbProfile*& profile) {
  if (profile == nullptr) return;
  profile->close();
  profile = nullptr;
}

void rvpfTableAppendValues(RvStFeatureData& data, std::initializer_list<RvAgTable::ValueName> values) {
  for (const RvAgTable::ValueName& value : values) data.valueAppend(rvstDefaultValue(value.kind, value.name), 1, 0, 0);
}

void rvpfTableConnectValues(RvStFeatureData& data, RvStFeatureData::ValueCallback getValue,
                            std::initializer_list<RvAgTable::ValueName> values, RvPf::StyleType storageKind) {
  data.clearData();
  data.setFeatureGetValueFunc(getValue);
  rvpfTableAppendValues(data, values);
  rvpfTableAttachStorage(data, storageKind);
}

void rvpfTableAttachStorage(RvStFeatureData& data, RvPf::StyleType storageKind) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return;
  data.expressionStorageAttach(RvPfStyleManager().styleExpressionStorage(storageKind, db));
}
