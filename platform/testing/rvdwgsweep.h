#pragma once
// The damages of the whole-drawing damage sweep (platform/runner/sweep), each named by one line that
// does not depend on where in the file the object lies, so that a test makes the same damage again in
// its own copy of the drawing:
//   value CLASS N ITEM COORDINATE BAD   real COORDINATE of item ITEM of the N-th object of CLASS (from 0,
//                                       in handle order) set to BAD: nan, inf or 1e300; CLASS "header"
//                                       (N 0) names the header's items
//   byte CLASS N OFFSET VALUE           byte OFFSET of that object's data set to VALUE (decimal)
//   id CLASS N ITEM TARGET              id item ITEM of that object (of the header for "header") set to
//                                       name the first object of the class TARGET
//   drop CLASS N ITEM                   item ITEM of that object left out: the items after it shift by one
//   again CLASS N ITEM                  item ITEM of that object filed twice: the items after it shift by one
//   int CLASS N ITEM VALUE              integer item ITEM of that object (of the header for "header") set to
//                                       VALUE (decimal, may be negative)
// The checksum is made right, so that the readers meet the damage.
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "rvdwgitems.h"

namespace rvdwg {

// The bad reals of the sweep by name.
inline bool badRealNamed(const std::string& name, double& value) {
  if (name == "nan") value = std::numeric_limits<double>::quiet_NaN();
  else if (name == "inf") value = std::numeric_limits<double>::infinity();
  else if (name == "1e300") value = 1e300;
  else return false;
  return true;
}

// The name of the record's class as the class table holds it ("?" for an index beyond it).
inline std::string classNameOf(const Layout& layout, const Record& record) {
  if (record.classIndex >= layout.classes.size()) return "?";
  std::string name;
  for (char16_t c : layout.classes[record.classIndex].name.text) name += static_cast<char>(c);
  return name;
}

// The N-th record of the class (from 0, in handle order); null when there is none.
inline const Record* recordOfClass(const Layout& layout, const std::string& className, size_t n) {
  for (const Record& r : layout.records)
    if (classNameOf(layout, r) == className && n-- == 0) return &r;
  return nullptr;
}

// Whether id item `at` of an object's items (of the class `className`) is a field that keeps an object
// of any class, so that the id turned to another class is rightly taken without a report: a persistent
// reactor of the object's base fields (version, owner, extension dictionary, the count of reactors, the
// reactors), or an id of an xrecord's data, which follows them.
inline bool keepsAnyClass(const std::string& className, const std::vector<Item>& items, size_t at) {
  constexpr size_t kReactorsAt = 4;
  if (at < kReactorsAt || at >= items.size() || items[at].kind != kSoftPointer) return false;
  const bool baseFields = items[0].isInteger() && items[1].kind == kSoftPointer && items[2].kind == kHardOwnership &&
                          items[3].isInteger() && items[3].integer() >= 0;
  if (!baseFields) return false;
  const uint64_t reactors = uint64_t(items[3].integer());
  if (reactors > items.size() - kReactorsAt) return false;
  for (size_t i = kReactorsAt; i < kReactorsAt + reactors; ++i)
    if (items[i].kind != kSoftPointer) return false;
  return at < kReactorsAt + reactors || className == "AcDbXrecord";
}

// The drawing with the damage the line names; empty when the line names nothing of this drawing.
inline std::string damagedBySweepLine(const std::string& file, const Layout& layout, const std::string& line) {
  std::istringstream in(line);
  std::string what, className;
  size_t n = 0, at = 0;
  if (!(in >> what >> className >> n >> at)) return {};
  const Record* record = className == "header" ? nullptr : recordOfClass(layout, className, n);
  if (className != "header" && record == nullptr) return {};
  if (what == "id") {
    std::string targetClass;
    const std::vector<Item> items = record ? itemsOf(file, *record) : layout.header;
    if (!(in >> targetClass) || at >= items.size() || !items[at].isId()) return {};
    const Record* target = recordOfClass(layout, targetClass, 0);
    if (target == nullptr) return {};
    return replaced(file, items[at].at, items[at].end, unsignedItem(items[at].kind, target->handle), record);
  }
  if (what == "drop" || what == "again") {
    const std::vector<Item> items = record ? itemsOf(file, *record) : std::vector<Item>();
    if (at >= items.size()) return {};
    const std::string item = file.substr(items[at].at, items[at].end - items[at].at);
    return replaced(file, items[at].at, items[at].end, what == "drop" ? std::string() : item + item, record);
  }
  if (what == "int") {
    long long value = 0;
    const std::vector<Item> items = record ? itemsOf(file, *record) : layout.header;
    if (!(in >> value) || at >= items.size() || !items[at].isInteger()) return {};
    // Filed zigzag-coded, as every integer item.
    const uint64_t coded = (uint64_t(value) << 1) ^ uint64_t(value >> 63);
    return replaced(file, items[at].at, items[at].end, unsignedItem(items[at].kind, coded), record);
  }
  if (what == "byte") {
    unsigned value = 0;
    if (!(in >> value) || record == nullptr || at >= record->dataEnd - record->dataAt || value > 0xFF) return {};
    std::string changed = file;
    changed[record->dataAt + at] = static_cast<char>(value);
    return rvdamage::withBodyChecksum(changed, kPrefixLength);
  }
  int coordinate = 0;
  std::string badName;
  double bad = 0.0;
  if (what != "value" || !(in >> coordinate >> badName) || !badRealNamed(badName, bad)) return {};
  const std::vector<Item> items = record ? itemsOf(file, *record) : layout.header;
  if (at >= items.size() || coordinate < 0 || coordinate >= realCount(items[at])) return {};
  return withReal(file, items[at], coordinate, bad, record);
}

}  // namespace rvdwg
