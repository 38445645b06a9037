#pragma once
// What the general lists share: the values they publish, looked up by name for the row being written,
// the declaration of those values in a style's feature data, the expression storage of their style node,
// the default columns, the drawing name of a row and the filing of the lists' own version.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "RvDbEntityDecorator.h"
#include "RvStFeatureData.h"
#include "afxdisp.h"
#include "afxstr.h"
#include "dbmain.h"

class AcDbDwgFiler;
class RvDbTableStyle;

namespace rvtclist {

// The handle a record holds when it lists no object: the smallest 32-bit integer widened with its sign.
inline constexpr Adesk::UInt64 kNoHandle = static_cast<Adesk::UInt64>(static_cast<int64_t>(INT32_MIN));
inline constexpr double kNoValue = -1e20;

// The value names several lists share.
inline constexpr const ACHAR* kRowNumber = u"Номер строки";
inline constexpr const ACHAR* kObjectType = u"Тип объекта";
inline constexpr const ACHAR* kLayerName = u"Имя слоя";
inline constexpr const ACHAR* kColor = u"Цвет";
inline constexpr const ACHAR* kHandle = u"Id в чертеже";
inline constexpr const ACHAR* kDrawingName = u"Имя чертежа";
inline constexpr const ACHAR* kKindName = u"Локализация";

// A value a list publishes for each row: its kind, its name and how a row gives it (1, or 0 for no
// value with the variant left as it was).
template <class Item>
struct Value {
  int kind;
  const ACHAR* name;
  int (*publish)(const Item& row, COleVariant& value);
};

void appendValue(RvStFeatureData& data, int kind, const ACHAR* name);

// Declares the values of a list in order (each with flags 1, 0, 0). Unless nested, the feature data is
// cleared first and the callbacks installed (an empty data-object callback is not installed).
template <class Item, size_t N>
void declareValues(RvStFeatureData& data, bool nested, RvStFeatureData::ValueCallback getValue,
                   RvStFeatureData::DataObjectInfoCallback getObject, const Value<Item> (&values)[N]) {
  if (!nested) {
    data.clearData();
    data.setFeatureGetValueFunc(getValue);
    if (getObject) data.setFeatureGetDataObjectInfoFunc(getObject);
  }
  for (const Value<Item>& value : values) {
    // "Номер строки" is declared only by a list of its own, not by a nested one.
    if (nested && CString(value.name) == kRowNumber) continue;
    appendValue(data, value.kind, value.name);
  }
}

// Attaches the expression storage of the style node of the kind in the working drawing; nothing when the
// drawing, the node or its storage is missing.
void attachStorage(RvStFeatureData& data, int styleKind);

// The value of the name (compared with letter case) from the row; 0, the variant left as it was, for a
// name the list does not publish.
template <class Item, size_t N>
int publishValue(const Item& row, const CString& name, COleVariant& value, const Value<Item> (&values)[N]) {
  for (const Value<Item>& published : values) {
    if (name == published.name) return published.publish(row, value);
  }
  return 0;
}
// The same for the row at the index; 0 when there is no such row.
template <class Item, size_t N>
int publishRowValue(const std::vector<Item>& rows, int index, const CString& name, COleVariant& value,
                    const Value<Item> (&values)[N]) {
  if (index < 0 || index >= static_cast<int>(rows.size())) return 0;
  return publishValue(rows[static_cast<size_t>(index)], name, value, values);
}

inline int publishInteger(int number, COleVariant& value) {
  value = COleVariant(static_cast<LONG>(number));
  return 1;
}
inline int publishText(const CString& text, COleVariant& value) {
  value = COleVariant(text);
  return 1;
}
// No value for the no-value marker.
inline int publishMeasure(double number, COleVariant& value) {
  if (number == kNoValue) return 0;
  value = COleVariant(number);
  return 1;
}
// No value for the no-handle marker.
int publishHandle(Adesk::UInt64 handle, COleVariant& value);

// One default column: the group header over it (null for none), its header and its content value.
struct Column {
  const ACHAR* upperHeader;
  const ACHAR* header;
  int kind;
  const ACHAR* valueName;
};
// The style's defaults, rows that may be sorted, columns that may not be shifted, then the columns.
void fillDefaultStyle(RvDbTableStyle& style, std::initializer_list<Column> columns);

// The kinds' contents of one column of a multi-content style, point, line and area in that order (a null
// value name: an empty content).
struct KindColumn {
  const ACHAR* header;
  Column kinds[3];
};
// The style's defaults, sortable, not shifted, in multi-content mode with the contents named (by default
// "Точечный", "Линейный", "Площадной"), then the columns, each with a content per name.
void fillKindStyle(RvDbTableStyle& style, std::initializer_list<KindColumn> columns,
                   std::initializer_list<const ACHAR*> names = {u"Точечный", u"Линейный", u"Площадной"});

// The full file name of the drawing that holds the list (empty for a list in no drawing or a drawing never
// saved): every row of one build shows it.
CString drawingNameOf(const AcDbObject& list);

// Takes the coordinate reference of the style (when given) before the rows are gathered: the builder sets
// it only after the gathering, and the rows hold translated coordinates.
void useTableReference(RvDbTableStyle* style);
// The layer name of the decorated object (empty without one).
CString layerOf(const RvDbEntityDecorator& decorator);
// The display name of the decorated object's colour (empty without one).
CString colorTextOf(const RvDbEntityDecorator& decorator);

// The fields every object list fills alike: row number (the index + 1), type text, layer, colour, handle
// and drawing name.
template <class Item>
void fillSharedFields(const RvDbEntityDecorator& decorator, int index, const CString& drawingName, Item& item) {
  item.rowNumber = index + 1;
  item.typeText = decorator.entityTypeString();
  item.layer = layerOf(decorator);
  item.colorText = colorTextOf(decorator);
  item.handle = decorator.handleValue();
  item.drawingName = drawingName;
}

// A point in the table's coordinate reference: X and Y translated, Z kept.
AcGePoint3d translated(const AcGePoint3d& point);

// The lists' own version after the table document's fields; a newer one is refused with eMakeMeProxy.
inline constexpr Adesk::UInt32 kListVersion = 1;
Acad::ErrorStatus writeListVersion(AcDbDwgFiler* filer);
Acad::ErrorStatus readListVersion(AcDbDwgFiler* filer, Adesk::UInt32& version);

}  // namespace rvtclist
