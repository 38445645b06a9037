#pragma once
// What the three site-plan lists share: the names of their values, their default table styles column by
// column, the values they publish, the sections of the drawing's settings store their rows come from, and
// the ordering and numbering of the rows.
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "RvCvTypes.h"
#include "RvStFeatureData.h"
#include "afxdisp.h"
#include "afxstr.h"

class RvBsSettingsDictionary;
class RvDbTableStyle;

namespace rvcvlist {

// The names under which a row's values are published (the same texts in the three lists).
inline constexpr const ACHAR* kRowNumber = u"Номер строки";
inline constexpr const ACHAR* kPosition = u"Позиционное обозначание";
inline constexpr const ACHAR* kName = u"Наименование";
inline constexpr const ACHAR* kMark = u"Обозначение";
inline constexpr const ACHAR* kCount = u"Количество";
inline constexpr const ACHAR* kAge = u"Возраст";
inline constexpr const ACHAR* kCoverType = u"Тип покрытия";
inline constexpr const ACHAR* kCoverArea = u"Площадь покрытия";
inline constexpr const ACHAR* kNote = u"Примечание";

// One column of a default list style: its header, the kind and name of its content value, its width, and
// the justification and empty-value modes where they differ from the column's defaults (-1).
struct Column {
  const ACHAR* header;
  int kind;
  const ACHAR* valueName;
  double width;
  int justification = -1;
  int emptyValueMode = -1;
};

// The style's own defaults, rows that may be sorted, columns that may not be shifted, the header row
// height and the columns in order.
void fillDefaultStyle(RvDbTableStyle& style, double headerRowHeight, std::initializer_list<Column> columns);

// The steps of connecting a list's values: the feature data cleared with the callback installed, each
// value appended (flags 1, 0, 0), and a copy of the expression storage of the list-style node of the
// working drawing attached (none when the node does not open).
void beginValues(RvStFeatureData& data, RvStFeatureData::ValueCallback getValue);
void appendValue(RvStFeatureData& data, int kind, const ACHAR* name);
void attachStorage(RvStFeatureData& data, RvCv::StyleType storageKind);

// A value a list publishes for each row: its kind, its name and how a row gives it (the callback's answer:
// 1, or 0 for no value, the variant then left as it was).
template <class Item>
struct Value {
  int kind;
  const ACHAR* name;
  int (*publish)(const Item& row, COleVariant& value);
};

// The values of a list in the order they are published.
template <class Item, size_t N>
void connectValues(RvStFeatureData& data, RvStFeatureData::ValueCallback getValue, const Value<Item> (&values)[N],
                   RvCv::StyleType storageKind) {
  beginValues(data, getValue);
  for (const Value<Item>& value : values) appendValue(data, value.kind, value.name);
  attachStorage(data, storageKind);
}

// The value of the name (compared with letter case) of the row at the index: 0 when there is no such row;
// 1, the variant left as it was, for a name the list does not publish.
template <class Item, size_t N>
int publishRowValue(const std::vector<Item>& rows, int index, const CString& name, COleVariant& value,
                    const Value<Item> (&values)[N]) {
  if (index < 0 || index >= static_cast<int>(rows.size())) return 0;
  for (const Value<Item>& published : values) {
    if (name == published.name) return published.publish(rows[static_cast<size_t>(index)], value);
  }
  return 1;
}

// Selects the section "\VESTREL\Genplan\Blagoystroistvo\<key>" of the working drawing's settings store for
// reading; false when it is missing or does not open.
bool selectRowsSection(RvBsSettingsDictionary& store, const ACHAR* key);
// The count stored under the name (missing or negative: 0), never more than the rows the section's record
// can hold keys for: a damaged count cannot make a list of millions of empty rows.
int readRowCount(const RvBsSettingsDictionary& store, const ACHAR* name);
// The text under the key prefix followed by the index in decimal (empty when missing).
CString readRowText(const RvBsSettingsDictionary& store, const ACHAR* prefix, int index);
// The same text read as a whole number into `value` (unchanged when missing or no whole number).
void readRowInteger(const RvBsSettingsDictionary& store, const ACHAR* prefix, int index, int& value);

// Orders the rows by position number, ascending (an exchange of every later row numbered lower, so rows of
// equal numbers are never exchanged with each other), then numbers them 1, 2, ...
template <class Item>
void orderAndNumber(std::vector<Item>& rows) {
  const size_t n = rows.size();
  for (size_t i = 0; i + 1 < n; ++i) {
    for (size_t j = i + 1; j < n; ++j) {
      if (rows[j].position < rows[i].position) std::swap(rows[i], rows[j]);
    }
  }
  for (size_t i = 0; i < n; ++i) rows[i].rowNumber = static_cast<int>(i) + 1;
}

inline int publishInteger(int number, COleVariant& value) {
  value = COleVariant(static_cast<LONG>(number));
  return 1;
}
inline int publishText(const CString& text, COleVariant& value) {
  value = COleVariant(text);
  return 1;
}
inline int publishDouble(double number, COleVariant& value) {
  value = COleVariant(number);
  return 1;
}

}  // namespace rvcvlist
