// Binary DXF: the groups of the text form, each as its code and its value in bytes. After the
// sentinel "AutoCAD Binary DXF\r\n\x1a\0" each group is its code (files of R12 and before: one byte,
// 255 then two bytes little-endian for the codes of extended data; later files: two bytes
// little-endian), then its value by the code's type: texts NUL-terminated; reals as 8 bytes (IEEE
// double, little-endian); integers as 2, 4 or 8 bytes (signed, little-endian) by the code's range;
// flags of 290 to 299 as one byte; binary chunks (310 to 319, 1004) as their length in one byte, then
// their bytes.
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "DbDxf.h"

namespace rvdb {
namespace {

enum class BinaryValue { kText, kReal, kInt16, kInt32, kInt64, kFlag, kChunk };

bool within(int code, int lo, int hi) { return code >= lo && code <= hi; }

BinaryValue binaryValueOf(int code) {
  if (within(code, 310, 319) || code == 1004) return BinaryValue::kChunk;
  if (within(code, 290, 299)) return BinaryValue::kFlag;
  if (within(code, 10, 59) || within(code, 110, 149) || within(code, 210, 239) || within(code, 460, 469) ||
      within(code, 1010, 1059))
    return BinaryValue::kReal;
  if (within(code, 60, 79) || within(code, 170, 179) || within(code, 270, 289) || within(code, 370, 389) ||
      within(code, 400, 409) || within(code, 1060, 1070))
    return BinaryValue::kInt16;
  if (within(code, 90, 99) || within(code, 420, 429) || within(code, 440, 459) || code == 1071)
    return BinaryValue::kInt32;
  if (within(code, 160, 169)) return BinaryValue::kInt64;
  return BinaryValue::kText;
}

std::uint64_t littleEndian(const unsigned char* p, size_t n) {
  std::uint64_t v = 0;
  for (size_t k = n; k-- > 0;) v = v << 8 | p[k];
  return v;
}

template <class T>
std::string decimal(T v) {
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, ec == std::errc() ? end : buf);
}

// A text as the text form holds it: control characters as a caret and the character 64 places on, a
// caret itself as "^ " (the readers decode both), so that the value stays on one line and comes back
// as the file holds it.
std::string caretEncoded(const char* p, size_t n) {
  std::string out;
  out.reserve(n);
  for (size_t k = 0; k < n; ++k) {
    const auto c = static_cast<unsigned char>(p[k]);
    if (c == '^') {
      out += "^ ";
    } else if (c < 0x20) {
      out += '^';
      out += char(c + 0x40);
    } else {
      out += char(c);
    }
  }
  return out;
}
}  // namespace

bool dxfIsBinary(const char* bytes, size_t size) {
  static const char kStart[] = "AutoCAD Binary DXF";
  return size >= sizeof kStart - 1 && std::memcmp(bytes, kStart, sizeof kStart - 1) == 0;
}

bool dxfBinaryGroups(const char* data, size_t size, std::vector<DxfBinaryGroup>& groups, std::string& why, size_t& at) {
  static const char kSentinel[] = "AutoCAD Binary DXF\r\n\x1a";  // and its NUL
  constexpr size_t kSentinelSize = sizeof kSentinel;
  const auto* bytes = reinterpret_cast<const unsigned char*>(data);
  groups.clear();
  at = 0;
  if (size < kSentinelSize || std::memcmp(data, kSentinel, kSentinelSize) != 0) {
    at = std::min(size, kSentinelSize);
    for (size_t k = 0; k < at; ++k)
      if (data[k] != kSentinel[k]) {
        at = k;
        why = "no sentinel of a binary DXF file";
        return false;
      }
    why = "the file ends early, inside its sentinel";
    return false;
  }
  // The first group is the start of a section (code 0) or a comment (999): its second byte tells the codes'
  // width (a comment in one byte's codes is 255 and two bytes).
  const bool wideCodes = size > kSentinelSize + 1 && ((bytes[kSentinelSize] == 0 && bytes[kSentinelSize + 1] == 0) ||
                                                      (bytes[kSentinelSize] == 0xE7 && bytes[kSentinelSize + 1] == 3));
  size_t pos = kSentinelSize;
  auto endsEarly = [&](size_t where, const char* inside) {
    at = where;
    why = std::string("the file ends early, inside ") + inside;
    return false;
  };
  while (pos < size) {
    DxfBinaryGroup g;
    g.at = pos;
    if (wideCodes) {
      if (size - pos < 2) return endsEarly(pos, "a group code");
      g.code = int(std::int16_t(littleEndian(bytes + pos, 2)));
      pos += 2;
    } else if (bytes[pos] == 255) {
      if (size - pos < 3) return endsEarly(pos, "a group code");
      g.code = int(std::int16_t(littleEndian(bytes + pos + 1, 2)));
      pos += 3;
    } else {
      g.code = bytes[pos++];
    }
    auto take = [&](size_t n) {
      if (size - pos < n) return false;
      pos += n;
      return true;
    };
    const size_t value = pos;
    switch (binaryValueOf(g.code)) {
      case BinaryValue::kText: {
        const void* nul = std::memchr(data + pos, 0, size - pos);
        if (!nul) return endsEarly(g.at, "a text (its terminating NUL is missing)");
        const size_t n = size_t(static_cast<const char*>(nul) - (data + pos));
        g.value = caretEncoded(data + pos, n);
        pos += n + 1;
        break;
      }
      case BinaryValue::kReal:
        if (!take(8)) return endsEarly(g.at, "a real");
        g.value = decimal(std::bit_cast<double>(littleEndian(bytes + value, 8)));
        break;
      case BinaryValue::kInt16:
        if (!take(2)) return endsEarly(g.at, "an integer");
        g.value = decimal(std::int16_t(littleEndian(bytes + value, 2)));
        break;
      case BinaryValue::kInt32:
        if (!take(4)) return endsEarly(g.at, "an integer");
        g.value = decimal(std::int32_t(littleEndian(bytes + value, 4)));
        break;
      case BinaryValue::kInt64:
        if (!take(8)) return endsEarly(g.at, "an integer");
        g.value = decimal(std::int64_t(littleEndian(bytes + value, 8)));
        break;
      case BinaryValue::kFlag:
        if (!take(1)) return endsEarly(g.at, "a flag");
        g.value = decimal(int(bytes[value]));
        break;
      case BinaryValue::kChunk: {
        if (!take(1)) return endsEarly(g.at, "a binary chunk");
        const size_t n = bytes[value];
        if (!take(n)) return endsEarly(g.at, "a binary chunk");
        static const char kHex[] = "0123456789ABCDEF";
        for (size_t k = 0; k < n; ++k) {
          g.value += kHex[bytes[value + 1 + k] >> 4];
          g.value += kHex[bytes[value + 1 + k] & 15];
        }
        break;
      }
    }
    const bool end = g.code == 0 && g.value == "EOF";
    groups.push_back(std::move(g));
    if (end) break;  // what follows the end of the file is no part of it
  }
  at = pos;
  return true;
}

}  // namespace rvdb
