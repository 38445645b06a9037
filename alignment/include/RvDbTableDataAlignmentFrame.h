#pragma once
// What the alignment table documents share: the class registration, the checked alignment id, the
// version frame of their records, the end of their station range, the alignment they keep open while a
// table is built, the registration of their values with the style's feature data, the published value
// results and the columns of their default table styles. Every table keeps its own rows and open
// alignment while it is built; these functions only do the common work.
#include <cstdint>
#include <initializer_list>

#include "RvAgStyleType.h"
#include "RvStClassRegistration.h"
#include "RvStFeatureData.h"
#include "afxstr.h"
#include "dbid.h"
#include "rxobject.h"

class AcDbDwgFiler;
class COleVariant;
class RvDbAlignment;
class RvDbTableData;
class RvDbTableStyle;
class RvStValue;

namespace RvAgTable {
// The marker of a missing double in a row record.
inline constexpr double kNoValue = -1e20;
// The record version of every alignment table class.
inline constexpr Adesk::UInt32 kRecordVersion = 1;
// Every proxy edit allowed, material change included.
inline constexpr int kProxyFlags = 0xBFF;

// Value kinds the tables publish.
enum ValueKind : int {
  kValueInteger = 0,
  kValueText = 1,
  kValueDistance = 3,
  kValueCoordinate = 4,
  kValueElevation = 5,
  kValueAngle = 6,
  kValueDirection = 7,
  kValueStation = 11,
};

// A value a table registers: its kind and its name.
struct ValueName {
  int kind;
  const ACHAR* name;
};

// One column of a default table style: headers and a content text.
struct ColumnSpec {
  const ACHAR* upperHeader;
  const ACHAR* header;
  CString content;
  bool shifted = false;
};
}  // namespace RvAgTable

// The facts of a table class: parent RvDbTableData, the module's drawing version and release, every proxy
// edit allowed, the caption as the product description of the registration text.
RvStClassFacts rvagTableClass(const ACHAR* dxfName, const CString& caption);

// The id when it opens for read as an alignment, otherwise the null id.
AcDbObjectId rvagTableCheckedAlignmentId(const AcDbObjectId& stored);
// Stores a changed id and marks the table for update; false when the id is the stored one.
bool rvagTableChangeAlignmentId(RvDbTableData& table, AcDbObjectId& stored, const AcDbObjectId& id);
// Stores a changed setting and marks the table for update; false when the value is the stored one.
bool rvagTableChangeValue(RvDbTableData& table, bool& stored, bool value);
bool rvagTableChangeValue(RvDbTableData& table, double& stored, double value);
bool rvagTableChangeValue(RvDbTableData& table, Adesk::UInt8& stored, Adesk::UInt8 value);
// The same for a length, which counts as unchanged within the point tolerance.
bool rvagTableChangeLength(RvDbTableData& table, double& stored, double value);
// The end of the station range: the stored end when the end is not automatic, else the plan length
// of the alignment, or the missing value when the alignment does not open.
double rvagTableRangeEnd(const RvDbTableData& table, double storedEnd, const AcDbObjectId& alignmentId);

// Writes the record version; reads it back and answers eMakeMeProxy (301) for a version above the
// current one, the filer's status otherwise.
void rvagTableWriteVersion(AcDbDwgFiler* filer, Adesk::UInt32 current = RvAgTable::kRecordVersion);
Acad::ErrorStatus rvagTableReadVersion(AcDbDwgFiler* filer, Adesk::UInt32& version,
                                       Adesk::UInt32 current = RvAgTable::kRecordVersion);
// The frame of a table record after the base table's fields (whose filing status is given): the record
// version. The write gives the base status when it failed; the read too, else the version's status,
// with `current` telling whether the table's own fields of the current version follow.
Acad::ErrorStatus rvagTableWriteFrame(AcDbDwgFiler* filer, Acad::ErrorStatus baseStatus);
Acad::ErrorStatus rvagTableReadFrame(AcDbDwgFiler* filer, Acad::ErrorStatus baseStatus, bool& current);

// Opens the alignment for read; null when the id is no alignment, or when a valid plan is asked for
// and the plan is not valid (the alignment is closed again then).
RvDbAlignment* rvagTableOpenAlignment(const AcDbObjectId& id, bool needValidPlan);
// Closes an open alignment and clears the pointer; nothing for null.
void rvagTableCloseAlignment(RvDbAlignment*& alignment);

// An object a table keeps open for read while it is built, closed by `Close`. Holding another closes
// the one before; the table going with a build left open closes it. A copy of a table starts with
// nothing open.
template <class T, void (*Close)(T*&)>
class RvAgTableOpenObject {
public:
  RvAgTableOpenObject() = default;
  RvAgTableOpenObject(const RvAgTableOpenObject&) {}
  RvAgTableOpenObject& operator=(const RvAgTableOpenObject&) { return *this; }
  ~RvAgTableOpenObject() { close(); }

  // Holds `object` (null: nothing) after closing what was held; whether something is held.
  bool reset(T* object) {
    close();
    mObject = object;
    return mObject != nullptr;
  }
  void close() { Close(mObject); }
  T* get() const { return mObject; }

private:
  T* mObject = nullptr;
};
using RvAgTableOpenAlignment = RvAgTableOpenObject<RvDbAlignment, &rvagTableCloseAlignment>;

// Sets the coordinate reference of the style in force, so that the rows are translated with it.
void rvagTableUseCoordinateReference(RvDbTableStyle* style);

// Clears the feature data, installs the value callback, registers the values in order and attaches
// the module's expression storage of the style kind from the working drawing.
void rvagTableConnectValues(RvStFeatureData& data, RvStFeatureData::ValueCallback getValue,
                            std::initializer_list<RvAgTable::ValueName> values, RvAg::StyleType storageKind);

// Value results: 1 with the value set, 0 for a missing value.
int rvagTablePublishDouble(double number, COleVariant& value);
int rvagTablePublishStation(double station, RvDbAlignment* alignment, const RvStValue* format, COleVariant& value);
int rvagTablePublishInteger(int32_t number, COleVariant& value);
int rvagTablePublishText(const CString& text, COleVariant& value);

// The value field of a value with the default format of its kind.
CString rvagTableValueField(int kind, const ACHAR* name);
// Appends a new column to the style, which owns it.
void rvagTableAppendColumn(RvDbTableStyle& style, const RvAgTable::ColumnSpec& spec);
// Appends a column whose content differs per row kind (an empty content shows nothing for that kind);
// the first content is also the plain one.
void rvagTableAppendMultiColumn(RvDbTableStyle& style, const ACHAR* upper, const ACHAR* header,
                                std::initializer_list<CString> contents);
