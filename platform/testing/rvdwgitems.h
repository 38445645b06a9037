#pragma once
// Drawing files taken apart in tests that damage them by hand: the compact layout's class table, its
// object records and the items of a record, read from the bytes alone (the layout is described in
// platform/host/src/db/AcDbDatabaseFile.cpp and DbCompactFiler.h). Only what such tests need: where
// each thing lies, so that one value can be changed and the checksum made right again
// (rvdamage::withBodyChecksum). Knows nothing of the classes, so tests outside the host program can
// use it.
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "rvdamage.h"

namespace rvdwg {

inline constexpr size_t kPrefixLength = 8 + 4 + 8;  // magic, layout, body length
inline constexpr int kRootCount = 10;

// Item kinds as the filers number them.
enum Kind : uint8_t {
  kInt8 = 1,
  kInt16,
  kInt32,
  kInt64,
  kBool,
  kDouble,
  kString,
  kBinary,
  kHandle,
  kPoint2d,
  kPoint3d,
  kBytes,
  kAddress,
  kHardOwnership,
  kSoftOwnership,
  kHardPointer,
  kSoftPointer,
  kPoint3dUnitZ
};

// One item: where its header byte lies, where its payload starts and where it ends.
struct Item {
  uint8_t kind = 0;
  uint8_t form = 0;
  size_t at = 0;
  size_t payload = 0;
  size_t end = 0;
  uint64_t number = 0;  // integers (zigzag-coded), booleans, handles and ids as filed
  std::u16string text;  // strings
  bool isId() const { return kind >= kHardOwnership && kind <= kSoftPointer; }
  bool isInteger() const { return kind >= kInt8 && kind <= kInt64; }
  // An integer's value (integers are filed zigzag-coded).
  int64_t integer() const { return int64_t(number >> 1) ^ -int64_t(number & 1); }
};

struct Record {
  size_t classIndex = 0;
  uint64_t handle = 0;
  size_t stepAt = 0;  // the handle step's number
  size_t stepEnd = 0;
  size_t dataAt = 0;  // the object's items
  size_t dataEnd = 0;
};

struct ClassEntry {
  Item name, dxfName;
};

// The proxy graphics of one entity (layout 3): its handle and where its bytes lie.
struct GraphicsEntry {
  uint64_t handle = 0;
  size_t at = 0, end = 0;
};

// The header variables in their filing order, each after the one before and all after the header's version
// (the newer ones only in the versions that file them).
inline constexpr const char* kHeaderVariables[] = {
    "CLAYER",   "CELTYPE", "TEXTSTYLE", "DIMSTYLE",  "CECOLOR",   "CELWEIGHT", "CELTSCALE",  "LTSCALE",
    "TILEMODE", "LUPREC",  "LUNITS",    "AUPREC",    "AUNITS",    "PDMODE",    "INSUNITS",   "ANGBASE",
    "ANGDIR",   "PDSIZE",  "TEXTSIZE",  "ELEVATION", "THICKNESS", "INSBASE",   "CTABLESTYLE"};

struct Layout {
  bool ok = false;
  uint8_t version = 0;  // 2 compact, 3 compact with proxy graphics
  std::vector<uint64_t> roots;
  std::vector<Item> header;  // the header variables, their version first
  std::vector<ClassEntry> classes;
  std::vector<Record> records;
  std::vector<GraphicsEntry> graphics;
  // The record of the first object of the class (null when there is none).
  const Record* firstOf(const std::u16string& className) const {
    for (const Record& r : records)
      if (r.classIndex < classes.size() && classes[r.classIndex].name.text == className) return &r;
    return nullptr;
  }
  // The header variable of that name (null when the header does not hold it).
  const Item* headerVariable(const char* name) const {
    for (size_t i = 0; i < std::size(kHeaderVariables); ++i)
      if (std::strcmp(kHeaderVariables[i], name) == 0) return i + 1 < header.size() ? &header[i + 1] : nullptr;
    return nullptr;
  }
  const Record* ofHandle(uint64_t handle) const {
    for (const Record& r : records)
      if (r.handle == handle) return &r;
    return nullptr;
  }
};

class Reader {
public:
  Reader(const std::string& bytes, size_t at, size_t end) : mBytes(bytes), mPos(at), mEnd(end) {}
  size_t position() const { return mPos; }
  bool atEnd() const { return mPos >= mEnd; }
  void seek(size_t at) { mPos = at; }

  bool number(uint64_t& value) {
    value = 0;
    for (int i = 0; i < 10 && mPos < mEnd; ++i) {
      const auto b = static_cast<uint8_t>(mBytes[mPos++]);
      value |= uint64_t(b & 0x7F) << (7 * i);
      if (!(b & 0x80)) return true;
    }
    return false;
  }

  bool item(Item& it) {
    if (mPos >= mEnd) return false;
    it = Item();
    it.at = mPos;
    const auto header = static_cast<uint8_t>(mBytes[mPos++]);
    it.kind = header & 0x1F;
    it.form = header >> 5;
    it.payload = mPos;
    switch (it.kind) {
      case kDouble:
        if (it.form == 0) mPos += 8;
        break;
      case kPoint2d:
      case kPoint3d:
      case kPoint3dUnitZ: {
        const int written = it.kind == kPoint2d || it.kind == kPoint3dUnitZ ? 2 : 3;
        for (int i = 0; i < written; ++i)
          if (!(it.form & (1u << i))) mPos += 8;
        break;
      }
      case kString:
      case kBinary:
      case kBytes: {
        uint64_t n = it.form;
        if (it.form == 7 && !number(n)) return false;
        it.payload = mPos;
        const size_t unit = it.kind == kString ? 2 : 1;
        if (n > (mEnd - mPos) / unit) return false;
        if (it.kind == kString)
          for (uint64_t i = 0; i < n; ++i)
            it.text += char16_t(uint8_t(mBytes[mPos + 2 * i]) | (uint8_t(mBytes[mPos + 2 * i + 1]) << 8));
        mPos += size_t(n) * unit;
        break;
      }
      default:
        it.number = it.form;
        if (it.form == 7 && !number(it.number)) return false;
        break;
    }
    it.end = mPos;
    return mPos <= mEnd;
  }

private:
  const std::string& mBytes;
  size_t mPos;
  size_t mEnd;
};

// The items of [at, end) in order; empty when they do not parse.
inline std::vector<Item> itemsOf(const std::string& file, size_t at, size_t end) {
  std::vector<Item> items;
  Reader r(file, at, end);
  Item it;
  while (!r.atEnd()) {
    if (!r.item(it)) return {};
    items.push_back(it);
  }
  return items;
}

inline std::vector<Item> itemsOf(const std::string& file, const Record& record) {
  return itemsOf(file, record.dataAt, record.dataEnd);
}

// Takes a compact drawing file apart; ok is false when it does not parse.
inline Layout layoutOf(const std::string& file) {
  Layout layout;
  if (file.size() < kPrefixLength + 4) return layout;
  layout.version = static_cast<uint8_t>(file[8]);
  if (layout.version != 2 && layout.version != 3) return layout;
  Reader r(file, kPrefixLength, file.size() - 4);
  uint64_t n = 0;
  if (!r.number(n)) return layout;  // the handle seed
  for (int i = 0; i < kRootCount; ++i) {
    if (!r.number(n)) return layout;
    layout.roots.push_back(n);
  }
  // The header variables: their version first; version 3 files 24 items, each older version one fewer.
  Item it;
  if (!r.item(it)) return layout;
  layout.header.push_back(it);
  const int headerItems = it.integer() >= 3 ? 23 : it.integer() == 2 ? 22 : 21;
  for (int i = 0; i < headerItems; ++i) {
    if (!r.item(it)) return layout;
    layout.header.push_back(it);
  }
  Item count;
  if (!r.item(count)) return layout;
  for (int64_t c = 0; c < count.integer(); ++c) {
    ClassEntry entry;
    Item app, flags, ancestors;
    if (!r.item(entry.name) || !r.item(entry.dxfName) || !r.item(app) || !r.item(flags) || !r.item(ancestors))
      return layout;
    for (int64_t a = 0; a < ancestors.integer(); ++a)
      if (!r.item(it)) return layout;
    layout.classes.push_back(entry);
  }
  uint64_t objects = 0, handle = 0;
  if (!r.number(objects)) return layout;
  for (uint64_t o = 0; o < objects; ++o) {
    Record rec;
    uint64_t cls = 0, step = 0, length = 0;
    if (!r.number(cls)) return layout;
    rec.stepAt = r.position();
    if (!r.number(step)) return layout;
    rec.stepEnd = r.position();
    if (!r.number(length)) return layout;
    handle += step;
    rec.classIndex = size_t(cls);
    rec.handle = handle;
    rec.dataAt = r.position();
    rec.dataEnd = rec.dataAt + size_t(length);
    if (rec.dataEnd > file.size() - 4) return layout;
    layout.records.push_back(rec);
    r.seek(rec.dataEnd);
  }
  uint64_t entries = 0;
  handle = 0;
  if (layout.version == 3 && !r.number(entries)) return layout;
  for (uint64_t g = 0; g < entries; ++g) {
    GraphicsEntry entry;
    uint64_t step = 0, length = 0;
    if (!r.number(step) || !r.number(length)) return layout;
    handle += step;
    entry.handle = handle;
    entry.at = r.position();
    entry.end = entry.at + size_t(length);
    if (entry.end > file.size() - 4) return layout;
    layout.graphics.push_back(entry);
    r.seek(entry.end);
  }
  layout.ok = r.atEnd();
  return layout;
}

// A raw double's eight bytes (little-endian, as both layouts file them).
inline std::string doubleBytes(double value) {
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  std::string b;
  for (int i = 0; i < 8; ++i) b += static_cast<char>(bits >> (8 * i));
  return b;
}

// A number as the compact layout files it after an item's header (LEB128).
inline std::string numberBytes(uint64_t value) {
  std::string b;
  while (value >= 0x80) {
    b += static_cast<char>(0x80 | (value & 0x7F));
    value >>= 7;
  }
  b += static_cast<char>(value);
  return b;
}

// The file with the bytes [from, to) replaced by `bytes`: the length of the record they lie in (when
// given) and of the body follow, and the checksum is made right.
inline std::string replaced(const std::string& file, size_t from, size_t to, const std::string& bytes,
                            const Record* record = nullptr) {
  std::string out = file;
  out.replace(from, to - from, bytes);
  if (record) {
    const size_t length = record->dataEnd - record->dataAt - (to - from) + bytes.size();
    out.replace(record->stepEnd, record->dataAt - record->stepEnd, numberBytes(length));
  }
  const uint64_t body = out.size() - kPrefixLength - 4;
  for (int i = 0; i < 8; ++i) out[12 + i] = static_cast<char>(body >> (8 * i));
  return rvdamage::withBodyChecksum(out, kPrefixLength);
}

// An item's header and payload as the compact layout files an unsigned number (ids, handles) of the
// item's kind.
inline std::string unsignedItem(uint8_t kind, uint64_t value) {
  if (value < 7) return std::string(1, static_cast<char>(kind | (value << 5)));
  return std::string(1, static_cast<char>(kind | (7 << 5))) + numberBytes(value);
}

// A raw double item (form 0).
inline std::string doubleItem(double value) { return std::string(1, static_cast<char>(kDouble)) + doubleBytes(value); }

// How many reals an item files: a double one, a 2d point or vector two, a 3d point, vector or scale
// three (those not written among them too); 0 for any other item.
inline int realCount(const Item& item) {
  if (item.kind == kDouble) return 1;
  if (item.kind == kPoint2d) return 2;
  return item.kind == kPoint3d || item.kind == kPoint3dUnitZ ? 3 : 0;
}

// The reals of a double, point, vector or scale item as the file holds them.
inline std::vector<double> realsOf(const std::string& file, const Item& item) {
  auto rawAt = [&](size_t at) {
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= uint64_t(static_cast<uint8_t>(file[at + i])) << (8 * i);
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  };
  if (item.kind == kDouble) {
    static constexpr double kShort[] = {0.0, 0.0, 1.0, -1.0};
    return {item.form == 0 ? rawAt(item.payload) : kShort[item.form & 3]};
  }
  std::vector<double> reals(size_t(realCount(item)), 0.0);
  const size_t written = item.kind == kPoint3d ? 3 : 2;
  size_t at = item.payload;
  for (size_t i = 0; i < written; ++i) {
    if (item.form & (1u << i)) continue;
    reals[i] = rawAt(at);
    at += 8;
  }
  if (item.kind == kPoint3dUnitZ) reals[2] = 1.0;
  return reals;
}

// The file with one real of an item set to `value`: the item filed again with every real written
// (a double of the short forms, a coordinate left out and the unit z become raw reals). `record` is the
// record the item lies in (null for the header's).
inline std::string withReal(const std::string& file, const Item& item, int coordinate, double value,
                            const Record* record) {
  std::vector<double> reals = realsOf(file, item);
  reals[size_t(coordinate)] = value;
  const uint8_t kind = item.kind == kPoint3dUnitZ ? uint8_t(kPoint3d) : item.kind;
  std::string bytes(1, static_cast<char>(kind));
  for (double real : reals) bytes += doubleBytes(real);
  return replaced(file, item.at, item.end, bytes, record);
}

// The file with one id item of the record of the object `holder` naming the object `target` instead: a
// record filed by hand in a way its writer never files it, for a field no setter can make wrong. `pick`
// chooses among the record's id items, in filing order, by their index; the file unchanged when there is
// no such record or item.
template <class Pick>
std::string withIdRetargeted(const std::string& file, uint64_t holder, Pick pick, uint64_t target) {
  const Layout layout = layoutOf(file);
  const Record* record = layout.ok ? layout.ofHandle(holder) : nullptr;
  if (record == nullptr) return file;
  std::vector<Item> ids;
  for (const Item& item : itemsOf(file, *record))
    if (item.isId()) ids.push_back(item);
  const size_t at = pick(ids);
  if (at >= ids.size()) return file;
  return replaced(file, ids[at].at, ids[at].end, unsignedItem(ids[at].kind, target), record);
}

// The id item `fromEnd` places before the record's last (0 the last).
inline std::string withIdFromEnd(const std::string& file, uint64_t holder, size_t fromEnd, uint64_t target) {
  const auto pick = [&](const std::vector<Item>& ids) {
    return fromEnd < ids.size() ? ids.size() - 1 - fromEnd : ids.size();
  };
  return withIdRetargeted(file, holder, pick, target);
}

// The first id item that names the object `named`.
inline std::string withIdNaming(const std::string& file, uint64_t holder, uint64_t named, uint64_t target) {
  return withIdRetargeted(
      file, holder,
      [&](const std::vector<Item>& ids) {
        size_t at = 0;
        while (at < ids.size() && ids[at].number != named) ++at;
        return at;
      },
      target);
}

}  // namespace rvdwg
