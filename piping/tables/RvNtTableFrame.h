#pragma once
// What the network table documents share: their class registration, the setters that mark a table for
// update, the version frame of their records, the drawing's networks, the registration of their values
// with a style's feature data, the no-value test of a cell and the columns of their table styles. Every
// table class keeps its own class-wide rows; these functions only do the common work.
#include <cstdint>
#include <initializer_list>

#include "RvDbNet.h"
#include "RvNtStyleTypes.h"
#include "RvStClassRegistration.h"
#include "RvStFeatureData.h"
#include "afxstr.h"
#include "dbid.h"
#include "rxobject.h"

class AcDbDwgFiler;
class COleVariant;
class RvDbTableData;
class RvDbTableStyle;

namespace RvNtTable {
// The no-value markers of the row records.
inline constexpr double kNoDouble = -1e20;
inline constexpr int32_t kNoInteger = INT32_MIN;
inline constexpr const ACHAR* kNoText = u"?????";
// The record version of every network table class.
inline constexpr Adesk::UInt32 kRecordVersion = 1;
// The proxy flags of the table classes.
inline constexpr int kProxyFlags = 3071;
// The network type that admits every network in the element table.
inline constexpr const ACHAR* kAllNetTypes = u"Все типы сетей";

// A value a table declares: its kind and its key.
struct ValueName {
  int kind;
  const ACHAR* name;
  // A distance in millimetres with one decimal instead of the kind's default format.
  bool millimetres = false;
};

// One column of a table style.
struct ColumnSpec {
  const ACHAR* upperHeader;
  CString header;
  CString content;
  bool shifted = false;
  bool vertical = false;
};
}  // namespace RvNtTable

// The facts of a table class: under RvDbTableData with the module's drawing version and release.
RvStClassFacts rvntTableClass(const ACHAR* dxfName, const CString& caption);

// Store a different value and mark the table for update; false when the value is the stored one.
bool rvntTableChange(RvDbTableData& table, CString& stored, const CString& value);
bool rvntTableChange(RvDbTableData& table, bool& stored, bool value);
bool rvntTableChange(RvDbTableData& table, AcDbObjectId& stored, const AcDbObjectId& id);
bool rvntTableChange(RvDbTableData& table, AcArray<CString>& stored, const AcArray<CString>& value);

// The version frame after the base fields (whose status is given): the write puts the version; the read
// answers eMakeMeProxy (301) for a newer version, with `current` telling whether own fields follow.
Acad::ErrorStatus rvntTableWriteFrame(AcDbDwgFiler* filer, Acad::ErrorStatus baseStatus);
Acad::ErrorStatus rvntTableReadFrame(AcDbDwgFiler* filer, Acad::ErrorStatus baseStatus, bool& current);
// The selected names: the count, then the names. The read checks the count against the bytes left and
// appends nothing unless every name was read.
void rvntTableWriteNames(AcDbDwgFiler* filer, const AcArray<CString>& names);
Acad::ErrorStatus rvntTableReadNames(AcDbDwgFiler* filer, AcArray<CString>& names);
// A flag read as 0 or 1; false with the filer's error status on a failed read.
bool rvntTableReadFlag(AcDbDwgFiler* filer, bool& flag);
bool rvntTableReadText(AcDbDwgFiler* filer, CString& text);

// The network filter of the element and wells tables as filed: the type, the select-all flag, the count
// of names and the names. The read takes all or nothing.
void rvntTableWriteSelection(AcDbDwgFiler* filer, const CString& type, bool all, const AcArray<CString>& names);
Acad::ErrorStatus rvntTableReadSelection(AcDbDwgFiler* filer, CString& type, bool& all, AcArray<CString>& names);

// Every network of the working drawing, in the reverse order of the drawing-wide selection.
AcDbObjectIdArray rvntTableNetworks();
// Whether a network of the type and unique name is listed by a table's filter. `allTypesWildcard`
// makes "Все типы сетей" admit every type.
bool rvntTableNetworkListed(const CString& netType, const CString& uniqueName, const CString& filterType,
                            bool selectAll, const AcArray<CString>& selected, bool allTypesWildcard);

// Calls visit(net) for every network of the working drawing the filter lists, opened for read, in the
// reverse selection order; networks that do not open are skipped.
template <class Visit>
void rvntTableForEachListedNetwork(const CString& filterType, bool selectAll, const AcArray<CString>& selected,
                                   Visit&& visit) {
  const AcDbObjectIdArray ids = rvntTableNetworks();
  for (int i = 0; i < ids.length(); ++i) {
    RvDbNet* net = nullptr;
    if (acdbOpenObject(net, ids[i], AcDb::kForRead) != Acad::eOk) continue;
    if (rvntTableNetworkListed(net->typeNet(), net->uniqueName(), filterType, selectAll, selected, true)) {
      visit(*net, ids[i]);
    }
    net->close();
  }
}

// Clears the feature data, installs the callbacks, declares the values in order and attaches the
// expression storage of the style type from the working drawing.
void rvntTableConnectValues(RvStFeatureData& data, RvStFeatureData::ValueCallback getValue,
                            RvStFeatureData::DataObjectInfoCallback getObject,
                            std::initializer_list<RvNtTable::ValueName> values, RvNt::StyleType storageKind);
// The value's result: 0 when the variant holds a no-value marker, else 1.
int rvntTableValueResult(const COleVariant& value);

// The default field of a value of the kind and key.
CString rvntTableField(int kind, const ACHAR* key);
// Appends a new column to the style, which owns it.
void rvntTableAppendColumn(RvDbTableStyle& style, const RvNtTable::ColumnSpec& spec);
