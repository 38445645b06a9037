// The common work of the alignment table documents.
#include "RvDbTableDataAlignmentFrame.h"

#include <cmath>

#include "RvAgFiling.h"
#include "RvAgRegistration.h"
#include "RvAgStyleManager.h"
#include "RvDbAlignment.h"
#include "RvDbTableData.h"
#include "RvDbTableStyle.h"
#include "RvRsTableStyleColumn.h"
#include "afxdisp.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "gegbl.h"
#include "rvstValueFactory.h"

RvStClassFacts rvagTableClass(const ACHAR* dxfName, const CString& caption) {
  return rvagClass(u"RvDbTableData", dxfName, caption, RvAg::kSeparatorTabs, RvAgTable::kProxyFlags);
}

AcDbObjectId rvagTableCheckedAlignmentId(const AcDbObjectId& stored) {
  RvDbAlignment* alignment = nullptr;
  if (stored.isNull() || acdbOpenObject(alignment, stored, AcDb::kForRead) != Acad::eOk) return AcDbObjectId::kNull;
  alignment->close();
  return stored;
}

namespace {
template <class Value>
bool rvagTableChangeStored(RvDbTableData& table, Value& stored, const Value& value) {
  if (value == stored) return false;
  stored = value;
  table.setNeedUpdate(true);
  return true;
}
}  // namespace

bool rvagTableChangeAlignmentId(RvDbTableData& table, AcDbObjectId& stored, const AcDbObjectId& id) {
  return rvagTableChangeStored(table, stored, id);
}
bool rvagTableChangeValue(RvDbTableData& table, bool& stored, bool value) {
  return rvagTableChangeStored(table, stored, value);
}
bool rvagTableChangeValue(RvDbTableData& table, double& stored, double value) {
  return rvagTableChangeStored(table, stored, value);
}
bool rvagTableChangeValue(RvDbTableData& table, Adesk::UInt8& stored, Adesk::UInt8 value) {
  return rvagTableChangeStored(table, stored, value);
}

bool rvagTableChangeLength(RvDbTableData& table, double& stored, double value) {
  if (std::fabs(value - stored) <= AcGeContext::gTol.equalPoint()) return false;
  stored = value;
  table.setNeedUpdate(true);
  return true;
}

double rvagTableRangeEnd(const RvDbTableData& table, double storedEnd, const AcDbObjectId& alignmentId) {
  if (!table.useRangeAutoEnd()) return storedEnd;
  RvDbAlignment* alignment = rvagTableOpenAlignment(alignmentId, false);
  if (alignment == nullptr) return RvAgTable::kNoValue;
  const double end = alignment->plan().endStation();
  rvagTableCloseAlignment(alignment);
  return end;
}

void rvagTableWriteVersion(AcDbDwgFiler* filer, Adesk::UInt32 current) { filer->writeUInt32(current); }

Acad::ErrorStatus rvagTableReadVersion(AcDbDwgFiler* filer, Adesk::UInt32& version, Adesk::UInt32 current) {
  if (filer->readUInt32(&version) != Acad::eOk) return rvagfile::failure(filer);
  if (version > current) return Acad::eMakeMeProxy;
  return filer->filerStatus();
}

Acad::ErrorStatus rvagTableWriteFrame(AcDbDwgFiler* filer, Acad::ErrorStatus baseStatus) {
  if (baseStatus != Acad::eOk) return baseStatus;
  rvagTableWriteVersion(filer);
  return Acad::eOk;
}

Acad::ErrorStatus rvagTableReadFrame(AcDbDwgFiler* filer, Acad::ErrorStatus baseStatus, bool& current) {
  current = false;
  if (baseStatus != Acad::eOk) return baseStatus;
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = rvagTableReadVersion(filer, version);
  current = es == Acad::eOk && version == RvAgTable::kRecordVersion;
  return es;
}

RvDbAlignment* rvagTableOpenAlignment(const AcDbObjectId& id, bool needValidPlan) {
  RvDbAlignment* alignment = nullptr;
  if (id.isNull() || acdbOpenObject(alignment, id, AcDb::kForRead) != Acad::eOk) return nullptr;
  if (needValidPlan && !alignment->plan().isValid()) {
    alignment->close();
    return nullptr;
  }
  return alignment;
}

void rvagTableCloseAlignment(RvDbAlignment*& alignment) {
  if (alignment == nullptr) return;
  alignment->close();
  alignment = nullptr;
}

void rvagTableUseCoordinateReference(RvDbTableStyle* style) {
  if (style == nullptr) return;
  RvStFeatureData::coordinateReferenceInit(style->coordinateReference(), style->coordinateUCSName());
}

void rvagTableConnectValues(RvStFeatureData& data, RvStFeatureData::ValueCallback getValue,
                            std::initializer_list<RvAgTable::ValueName> values, RvAg::StyleType storageKind) {
  data.clearData();
  data.setFeatureGetValueFunc(getValue);
  for (const RvAgTable::ValueName& value : values) data.valueAppend(rvstDefaultValue(value.kind, value.name), 1, 0, 0);
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return;
  data.expressionStorageAttach(RvAgStyleManager().styleExpressionStorage(storageKind, db));
}

int rvagTablePublishDouble(double number, COleVariant& value) {
  if (number == RvAgTable::kNoValue) return 0;
  value = COleVariant(number);
  return 1;
}

int rvagTablePublishStation(double station, RvDbAlignment* alignment, const RvStValue* format, COleVariant& value) {
  if (station == RvAgTable::kNoValue) return 0;
  // The station text works on its own copy of the format.
  value = COleVariant(rvdbStationToString(station, alignment, false, const_cast<RvStValue*>(format)));
  return 1;
}

int rvagTablePublishInteger(int32_t number, COleVariant& value) {
  value = COleVariant(static_cast<LONG>(number));
  return 1;
}

int rvagTablePublishText(const CString& text, COleVariant& value) {
  value = COleVariant(text);
  return 1;
}

CString rvagTableValueField(int kind, const ACHAR* name) { return rvstDefaultValueFormatString(kind, name); }

void rvagTableAppendColumn(RvDbTableStyle& style, const RvAgTable::ColumnSpec& spec) {
  auto* column = new RvRsTableStyleColumn();
  column->setUpperHeaderText(spec.upperHeader != nullptr ? CString(spec.upperHeader) : CString());
  column->setHeaderText(spec.header != nullptr ? CString(spec.header) : CString());
  column->setContentValue(spec.content);
  column->setIsShifted(spec.shifted);
  style.append(column);
}

void rvagTableAppendMultiColumn(RvDbTableStyle& style, const ACHAR* upper, const ACHAR* header,
                                std::initializer_list<CString> contents) {
  auto* column = new RvRsTableStyleColumn();
  column->setUpperHeaderText(upper != nullptr ? CString(upper) : CString());
  column->setHeaderText(header);
  column->setContentValue(*contents.begin());
  for (const CString& content : contents) column->arrayMultiContentValue().Add(content);
  style.append(column);
}
