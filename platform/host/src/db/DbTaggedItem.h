#pragma once
// One item of the tagged filer's data (AcDbBinaryDwgFiler), decoded in place: what every reader of
// whole tagged data (the compact filer's conversion, the DXF form of an object's fields) walks.
#include <cstddef>
#include <cstdint>

namespace rvdb {

struct TaggedItem {
  std::uint8_t tag = 0;
  // Integers (as filed, zero-extended from their width), booleans, handles, addresses and the handles
  // of ids.
  std::uint64_t bits = 0;
  // A double (the first) or the coordinates of a point, vector or scale.
  double coords[3] = {0, 0, 0};
  // Texts (UTF-16 units), binary chunks and raw bytes: their length in units and where they lie.
  const std::uint8_t* payload = nullptr;
  std::size_t length = 0;
};

// The width in bytes of an integer tag (1, 2, 4, 8); 0 for any other tag.
std::size_t taggedIntegerWidth(std::uint8_t tag);
// The number of coordinates of a double or point tag (1, 2, 3); 0 for any other tag.
int taggedCoordinateCount(std::uint8_t tag);
// Decodes the item at `pos` and moves `pos` past it; false at the end or on an item cut short or of
// an unknown tag (`pos` is then left as it was).
bool nextTaggedItem(const std::uint8_t* data, std::size_t size, std::size_t& pos, TaggedItem& item);
// An integer of `width` bytes read as signed.
std::int64_t taggedSigned(std::uint64_t bits, std::size_t width);

}  // namespace rvdb
