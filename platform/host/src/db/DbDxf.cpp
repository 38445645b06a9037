/*
 * Turns colours, extended data, points, handles and an object's own binary fields into DXF groups
 * and back, on top of AcDbDxfFiler. An entity without DXF code of its own can be saved as a list
 * of tagged items: its fields are written to a binary filer, the base class part is cut off, and
 * each remaining item becomes a group whose code tells the reader its type. The reader feeds the
 * same items into a binary filer in the same order. A second set of functions handles groups kept
 * as plain text, a code line and a value line each: one side checks such text strictly, the other
 * parses it or copies it to a filer. Most failures are recorded on the filer, so its status and
 * its position carry the state between calls.
 */
#include "DbDxf.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DbTaggedItem.h"
#include "gepnt2d.h"

namespace rvdb {
namespace {
using Tag = AcDbBinaryDwgFiler::Tag;

// The groups of the tagged items. Signed and unsigned integers of one width share a group, as they
// share a tag; a real without a finite value goes as its bits, and a point with one as its
// coordinates' bits after the number of coordinates.
constexpr int kInt8Group = 280, kInt16Group = 70, kInt32Group = 90, kInt64Group = 160, kBoolGroup = 290;
// A real kept as bits has a code apart from the 64-bit integer's 160, so the reader knows to write
// a double again. The 163 group announces how many 161 groups belong to one point; without it they
// would read back as separate reals.
constexpr int kDoubleGroup = 40, kDoubleBitsGroup = 161, kPointBitsGroup = 163;
constexpr int kStringGroup = 1, kHandleGroup = 320, kPoint2dGroup = 12, kPoint3dGroup = 10;
// Both codes carry a byte count ahead of the 310 groups. They differ so that the reader can
// restore a chunk with writeBChunk and plain bytes with writeBytes, which are different items in
// the binary stream.
constexpr int kBinaryChunkGroup = 92, kBytesGroup = 93, kHexGroup = 310;
constexpr int kHexChunk = 127;  // bytes per hexadecimal group, as DXF writers keep them

// 0 means that the tag is no object reference; dxfOutTaggedItems uses it as the false case of its
// chain of tests.
int idGroup(std::uint8_t tag) {
  switch (tag) {
    case Tag::kTagHardOwnership: return AcDb::kDxfHardOwnershipId;
    case Tag::kTagSoftOwnership: return AcDb::kDxfSoftOwnershipId;
    case Tag::kTagHardPointer: return AcDb::kDxfHardPointerId;
    case Tag::kTagSoftPointer: return AcDb::kDxfSoftPointerId;
    default: return 0;
  }
}

// The palette index nearest to a colour (by the squared distance of red, green and blue).
Adesk::UInt16 nearestIndex(const AcCmEntityColor& color) {
  // The starting value is always replaced, because the negative distance makes the first index
  // win. Index 0 and those above 255 are left out since they name no fixed colour, and on equal
  // distances the lower index stays.
  int best = 7;
  long bestDistance = -1;
  for (int i = 1; i <= 255; ++i) {
    const Adesk::UInt32 rgb = AcCmEntityColor::lookUpRGB(Adesk::UInt8(i));
    const long dr = long(rgb >> 16 & 0xFF) - color.red(), dg = long(rgb >> 8 & 0xFF) - color.green(),
               db = long(rgb & 0xFF) - color.blue();
    const long d = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return Adesk::UInt16(best);
}

void writeHex(AcDbDxfFiler* filer, const std::uint8_t* bytes, size_t n) { dxfOutHexChunks(filer, kHexGroup, bytes, n); }

// Anything that is not a digit gives -1, so callers must test for a negative result before they
// combine two digits into a byte.
int hexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

Acad::ErrorStatus fail(AcDbDxfFiler* filer, const ACHAR* message, int code) {
  return filer->setError(Acad::eInvalidDxfCode, message, code);
}

// Reads hexadecimal groups holding `n` bytes in all.
Acad::ErrorStatus readHex(AcDbDxfFiler* filer, size_t n, std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  resbuf rb;
  // With n = 0 no group is read, which matches dxfOutHexChunks writing none for an empty block.
  // The number of groups is free: 200 bytes may come as 127 and 73 or in any other split that adds
  // up exactly.
  while (bytes.size() < n) {
    if (filer->readResBuf(&rb) != Acad::eOk || rb.restype != kHexGroup)
      return fail(filer, u"\nError: expected group code %d", kHexGroup);
    const std::u16string hex = dxfText(rb);
    // The size is checked before the digits are decoded, so the result can't grow past the
    // announced count, and a byte can't be split over two groups.
    if (hex.size() % 2 || bytes.size() + hex.size() / 2 > n)
      return fail(filer, u"\nError: invalid group code %d", kHexGroup);
    for (size_t i = 0; i < hex.size(); i += 2) {
      const int hi = hexDigit(hex[i]), lo = hexDigit(hex[i + 1]);
      if (hi < 0 || lo < 0) return fail(filer, u"\nError: invalid group code %d", kHexGroup);
      bytes.push_back(std::uint8_t(hi * 16 + lo));
    }
  }
  return Acad::eOk;
}

// Reinterprets the 64 bits and does not convert the number, undoing the bit_cast in
// dxfOutTaggedItems.
double fromBits(std::int64_t bits) { return std::bit_cast<double>(std::uint64_t(bits)); }
}  // namespace

// Splits the block by position: 300 bytes go out as chunks of 127, 127 and 46, and an empty block
// writes no group at all. A caller whose reader needs the total must write it first, as
// dxfOutTaggedItems does.
void dxfOutHexChunks(AcDbDxfFiler* filer, int code, const std::uint8_t* bytes, size_t size) {
  for (size_t at = 0; at < size; at += kHexChunk) {
    ads_binary chunk;
    chunk.clen = short(std::min<size_t>(kHexChunk, size - at));
    chunk.buf = reinterpret_cast<char*>(const_cast<std::uint8_t*>(bytes + at));
    filer->writeBChunk(AcDb::DxfCode(code), chunk);
  }
}

// Appends to what the vector already holds, so several groups can be gathered by repeated calls.
// On a bad digit the vector is cut back to its former length, and an empty text succeeds without
// adding anything.
bool dxfHexBytes(const std::u16string& hex, std::vector<std::uint8_t>& bytes) {
  if (hex.size() % 2) return false;
  const size_t before = bytes.size();
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int hi = hexDigit(hex[i]), lo = hexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) {
      bytes.resize(before);
      return false;
    }
    bytes.push_back(std::uint8_t(hi * 16 + lo));
  }
  return true;
}

// An RGB colour goes out twice, first as the nearest palette index and then as its exact value in
// group 420. The order matters to dxfInColor, where the later group replaces the earlier one. The
// mask keeps the index non-negative in 16 bits, so that the sign is free for negateIndex.
void dxfOutColor(AcDbDxfFiler* filer, const AcCmEntityColor& color, bool negateIndex) {
  const Adesk::Int16 index = Adesk::Int16(color.isByColor() ? nearestIndex(color) : color.colorIndex() & 0x7FFF);
  filer->writeInt16(AcDb::kDxfColor, negateIndex ? Adesk::Int16(-index) : index);
  if (color.isByColor()) filer->writeInt32(AcDb::DxfCode(420), Adesk::Int32(color.color() & 0xFFFFFF));
}

// Returns whether the group was a colour group, not whether the colour changed: an index above 257
// is consumed and leaves the colour as it was. The sign of the index is dropped here, so a caller
// that gives it a meaning must look at the group itself.
bool dxfInColor(const resbuf& rb, AcCmEntityColor& color) {
  if (rb.restype == AcDb::kDxfColor) {
    const int index = std::abs(int(rb.resval.rint));
    if (index <= 257) color.setColorIndex(Adesk::UInt16(index));
    return true;
  }
  if (rb.restype == 420) {
    const Adesk::UInt32 rgb = Adesk::UInt32(rb.resval.rlong);
    // The casts keep the low byte of each shift: 0xFF8040 gives red 255, green 128 and blue 64,
    // and bits above the lower 24 are ignored.
    color.setRGB(Adesk::UInt8(rgb >> 16), Adesk::UInt8(rgb >> 8), Adesk::UInt8(rgb));
    return true;
  }
  return false;
}

// On success through a marker the filer stands just behind it, at the first group of the subclass.
// The search stops at the next group 0 so that it can't run into the following object.
Acad::ErrorStatus dxfSeekSubclass(AcDbDxfFiler* filer, const ACHAR* subclass) {
  const size_t start = filer->position();
  bool markers = false;
  resbuf rb;
  while (filer->readResBuf(&rb) == Acad::eOk) {
    if (rb.restype == AcDb::kDxfStart) break;
    if (rb.restype != AcDb::kDxfSubclass) continue;
    if (dxfText(rb) == subclass) return Acad::eOk;
    markers = true;
  }
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // An object without any subclass marker (as files of R12 write them) has its groups in one run, in
  // which each code means one thing: every subclass reads the codes it knows from the run's start (a
  // base class has read them up to the object's end).
  const size_t objectStart = std::min(start, filer->objectStart());
  // So far only the groups from the starting position on are known to lack markers. The object is
  // scanned again from its beginning, because markers that were already passed show that it is not
  // of the unmarked kind.
  if (!markers) {
    filer->setPosition(objectStart);
    while (filer->readResBuf(&rb) == Acad::eOk && rb.restype != AcDb::kDxfStart)
      markers = markers || rb.restype == AcDb::kDxfSubclass;
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    // With an earlier marker the caller continues where it stood; without one it gets the whole
    // object's run to read. Both count as success.
    filer->setPosition(markers ? start : objectStart);
    return Acad::eOk;
  }
  // Other markers follow but not the wanted one, so the position is put back before the error is
  // set.
  filer->setPosition(start);
  return filer->setError(Acad::eBadDxfSequence, u"\nError: expected subclass marker %s", subclass);
}

namespace {
// The text must be a number from its first character to its last, otherwise the already parsed
// fallback is scaled instead. The product is formed in long double and rounded to double once,
// which is what lets dxfOutScaled find a text that reads back to the same value.
double readScaled(const std::u16string& text, double fallback, long double factor) {
  const std::string digits(text.begin(), text.end());
  char* end = nullptr;
  const long double v = std::strtold(digits.c_str(), &end);
  if (!end || end == digits.c_str() || *end != 0 || !std::isfinite(v)) return double(fallback * factor);
  return double(v * factor);
}

// An exact test, with any positive length accepted. Points under such a normal are returned
// untouched and take no round-off from a change of axes.
bool isWorldZ(const AcGeVector3d& n) { return n.x == 0 && n.y == 0 && n.z > 0; }

// Both conversion directions must take their axes from here; otherwise dxfFromOcs would not undo
// dxfToOcs. The normal need not be of unit length but must not be zero, which the callers check
// first.
void ocsAxes(const AcGeVector3d& normal, AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z) {
  z = normal.normal();
  x = z.perpVector().normal();
  y = z.crossProduct(x).normal();
}
}  // namespace

// Writes value / factor, so that a reader multiplying by the factor gets the value back. With a
// factor of pi/180, an angle of half pi is written as 90.
void dxfOutScaled(AcDbDxfFiler* filer, int code, double value, long double factor) {
  // A value or factor that allows no meaningful division is left unscaled and goes through the
  // filer's own output of reals.
  if (!std::isfinite(value) || !(factor != 0) || !std::isfinite(double(factor))) {
    filer->writeDouble(AcDb::DxfCode(code), value);
    return;
  }
  const long double scaled = value / factor;
  char buf[64];
  // A filer set to fewer digits gets just those, without the check that the text reads back
  // exactly.
  if (filer->precision() < 16) {
    std::snprintf(buf, sizeof buf, "%.*Lg", filer->precision(), scaled);
  } else {
    // Starts at 15 digits and stops at the first text that readScaled turns back into the same
    // double, so the file shows 90 and not a long tail of digits. If none matches, the text with
    // 21 digits stands.
    for (int digits = 15; digits <= 21; ++digits) {
      std::snprintf(buf, sizeof buf, "%.*Lg", digits, scaled);
      const std::string text(buf);
      if (readScaled(std::u16string(text.begin(), text.end()), 0.0, factor) == value) break;
    }
  }
  const std::string text(buf);
  // Written as a string although the code is a real's, so that the digits chosen above reach the
  // file as they are.
  filer->writeString(AcDb::DxfCode(code), std::u16string(text.begin(), text.end()).c_str());
}

// The text belongs to the group the filer read last, so this must be called before another group
// is read; rb only supplies the fallback.
double dxfInScaled(AcDbDxfFiler* filer, const resbuf& rb, long double factor) {
  return readScaled(filer->groupText(), rb.resval.rreal, factor);
}

// A null text counts as empty and therefore gives value * factor.
double dxfScaledText(const ACHAR* text, double value, long double factor) {
  return readScaled(text ? text : u"", value, factor);
}

// Copies one group without its successors; the caller owns the result and releases it. Null comes
// back only when no resbuf could be allocated.
resbuf* dxfResbufCopy(const resbuf& rb) {
  resbuf* copy = acutNewRb(rb.restype);
  if (!copy) return nullptr;
  switch (AcDbResbuf::kindOfCode(rb.restype)) {
    case AcDbResbuf::ValueKind::kNone: break;
    case AcDbResbuf::ValueKind::kString:
    case AcDbResbuf::ValueKind::kHandle:
      // The copy gets a string of its own even for a null source, so it does not depend on the
      // filer's buffer and later readers of the chain find text.
      copy->resval.rstring = acutNewString(rb.resval.rstring ? rb.resval.rstring : u"");
      break;
    case AcDbResbuf::ValueKind::kBinary: {
      // A binary group read from a filer holds hexadecimal text, while the copy must hold real
      // bytes with a length. Decoding stops at the first bad pair, a single last digit is dropped,
      // and 32767 is the most the short length can express.
      const std::u16string hex = dxfText(rb);
      std::vector<std::uint8_t> bytes;
      for (size_t i = 0; i + 1 < hex.size() && bytes.size() < 32767; i += 2) {
        const int hi = hexDigit(hex[i]), lo = hexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) break;
        bytes.push_back(std::uint8_t(hi * 16 + lo));
      }
      copy->resval.rbinary.clen = short(bytes.size());
      // At least one byte is requested because malloc(0) may return null.
      copy->resval.rbinary.buf = static_cast<char*>(std::malloc(bytes.empty() ? 1 : bytes.size()));
      if (!bytes.empty()) std::memcpy(copy->resval.rbinary.buf, bytes.data(), bytes.size());
      break;
    }
    default: copy->resval = rb.resval; break;
  }
  return copy;
}

// Reads extended data groups into a chain that the caller must release. A group outside the range
// from 1000 to 1071 releases what was gathered and leaves the chain null.
Acad::ErrorStatus dxfInXData(AcDbDxfFiler* filer, resbuf*& chain) {
  chain = nullptr;
  resbuf** tail = &chain;
  resbuf rb;
  while (filer->readResBuf(&rb) == Acad::eOk) {
    if (rb.restype == AcDb::kDxfStart) {
      // The group 0 opens the next object, so it is handed back for the caller to read.
      filer->pushBackItem();
      break;
    }
    if (rb.restype < AcDb::kDxfXdAsciiString || rb.restype > 1071) {
      acutRelRb(chain);
      chain = nullptr;
      return filer->setError(Acad::eInvalidDxfCode, u"\nError: group code %d in extended data", int(rb.restype));
    }
    *tail = dxfResbufCopy(rb);
    // tail points at the link to fill next. When a copy fails it stays in place and the next copy
    // takes that link, so the chain has no gap.
    if (*tail) tail = &(*tail)->rbnext;
  }
  if (filer->filerStatus() != Acad::eOk) {
    acutRelRb(chain);
    chain = nullptr;
  }
  return filer->filerStatus() == Acad::eEndOfFile ? Acad::eOk : filer->filerStatus();
}

// Each coordinate is the projection on one axis of the object's system; with normal (0, 0, -1), a
// point at z = 5 gets the third coordinate -5. A zero normal defines no system, and the point is
// returned as it is.
AcGePoint3d dxfToOcs(const AcGePoint3d& p, const AcGeVector3d& normal) {
  if (isWorldZ(normal) || normal.isZeroLength()) return p;
  AcGeVector3d x, y, z;
  ocsAxes(normal, x, y, z);
  const AcGeVector3d v(p.x, p.y, p.z);
  return AcGePoint3d(v.dotProduct(x), v.dotProduct(y), v.dotProduct(z));
}

AcGePoint3d dxfFromOcs(const AcGePoint3d& q, const AcGeVector3d& normal) {
  if (isWorldZ(normal) || normal.isZeroLength()) return q;
  AcGeVector3d x, y, z;
  ocsAxes(normal, x, y, z);
  // The axes are perpendicular unit vectors, so summing them weighted by the coordinates reverses
  // the projections in dxfToOcs, up to round-off.
  return AcGePoint3d::kOrigin + x * q.x + y * q.y + z * q.z;
}

// Id groups carry their value as an ads_name, unlike plain handle groups, whose value is text in
// rstring. The lookup's status is not reported.
AcDbObjectId dxfId(const resbuf& rb) {
  AcDbObjectId id;
  acdbGetObjectId(id, rb.resval.rlname);
  return id;
}

// Works only for classes whose dwgOutFields writes the base class fields first. The entity is
// written twice, in full and with the AcDbEntity part alone, and the bytes behind that common
// start are the derived class's own.
Acad::ErrorStatus dxfOutEntityDwgFields(const AcDbEntity* entity, AcDbDxfFiler* filer, const ACHAR* marker) {
  AcDbBinaryDwgFiler all(AcDb::kFileFiler, entity->database()), base(AcDb::kFileFiler, entity->database());
  Acad::ErrorStatus es = entity->dwgOutFields(&all);
  // The qualified name bypasses virtual dispatch; a plain call would write the full entity again.
  if (es == Acad::eOk) es = entity->AcDbEntity::dwgOutFields(&base);
  if (es != Acad::eOk) return es;
  // Without an identical start the two parts can't be separated. The check comes before the first
  // write, so the DXF filer is still untouched when the caller gets this status.
  if (all.size() < base.size() || std::memcmp(all.data(), base.data(), base.size()) != 0)
    return Acad::eNotImplementedYet;
  filer->writeString(AcDb::kDxfSubclass, marker);
  return dxfOutTaggedItems(filer, all.data() + base.size(), all.size() - base.size());
}

// Looks ahead for the marker followed directly by the opening control string, then returns to
// where it stood.
bool dxfAtDwgFields(AcDbDxfFiler* filer, const ACHAR* marker) {
  const size_t at = filer->position();
  resbuf rb;
  const bool found = filer->readResBuf(&rb) == Acad::eOk && rb.restype == AcDb::kDxfSubclass && dxfText(rb) == marker &&
                     filer->readResBuf(&rb) == Acad::eOk && rb.restype == AcDb::kDxfControlString &&
                     dxfText(rb) == kDwgFieldsGroup;
  // Running into the end of the data during the look ahead is no error here, so the position is
  // restored then too. Any other bad status is left for the caller to see.
  if (filer->filerStatus() == Acad::eOk || filer->filerStatus() == Acad::eEndOfFile) filer->setPosition(at);
  return found;
}

// Writes the items between an opening control string and a closing brace. Their order is the only
// link to the fields they came from, so nothing may be sorted or left out.
Acad::ErrorStatus dxfOutTaggedItems(AcDbDxfFiler* filer, const std::uint8_t* data, size_t size) {
  filer->writeString(AcDb::kDxfControlString, kDwgFieldsGroup);
  size_t pos = 0;
  TaggedItem item;
  while (pos < size) {
    if (!nextTaggedItem(data, size, pos, item)) return Acad::eInvalidInput;
    const std::uint8_t tag = item.tag;
    if (const size_t width = taggedIntegerWidth(tag)) {
      const std::int64_t v = taggedSigned(item.bits, width);
      const int code = width == 1 ? kInt8Group : width == 2 ? kInt16Group : width == 4 ? kInt32Group : kInt64Group;
      // Widths of 1, 2 and 4 bytes share one write call; the group code alone tells the reader
      // which width to restore.
      if (width == 8) filer->writeInt64(AcDb::DxfCode(code), v);
      else filer->writeInt32(AcDb::DxfCode(code), Adesk::Int32(v));
    } else if (const int count = taggedCoordinateCount(tag)) {
      // One coordinate that is infinite or not a number sends the whole point out as bits: a 3D
      // point becomes a 163 group with the value 3 and three 161 groups.
      bool finite = true;
      for (int i = 0; i < count; ++i) finite = finite && std::isfinite(item.coords[i]);
      if (!finite) {
        if (count > 1) filer->writeInt64(AcDb::DxfCode(kPointBitsGroup), count);
        for (int i = 0; i < count; ++i)
          filer->writeInt64(AcDb::DxfCode(kDoubleBitsGroup), std::bit_cast<std::int64_t>(item.coords[i]));
      } else if (count == 1) {
        // 17 significant digits are enough to read any finite double back unchanged.
        filer->writeDouble(AcDb::DxfCode(kDoubleGroup), item.coords[0], 17);
      } else if (count == 2) {
        filer->writePoint2d(AcDb::DxfCode(kPoint2dGroup), AcGePoint2d(item.coords[0], item.coords[1]), 17);
      } else {
        filer->writePoint3d(AcDb::DxfCode(kPoint3dGroup), AcGePoint3d(item.coords[0], item.coords[1], item.coords[2]),
                            17);
      }
    } else if (tag == Tag::kTagBool) {
      filer->writeBool(AcDb::DxfCode(kBoolGroup), item.bits != 0);
    } else if (tag == Tag::kTagString) {
      std::u16string text(item.length, u'\0');
      // The length counts UTF-16 units, not bytes, and each unit is stored low byte first.
      for (size_t i = 0; i < item.length; ++i) text[i] = char16_t(item.payload[2 * i] | (item.payload[2 * i + 1] << 8));
      filer->writeString(AcDb::DxfCode(kStringGroup), text.c_str());
    } else if (tag == Tag::kTagBinary || tag == Tag::kTagBytes) {
      filer->writeInt32(AcDb::DxfCode(tag == Tag::kTagBinary ? kBinaryChunkGroup : kBytesGroup),
                        Adesk::Int32(item.length));
      writeHex(filer, item.payload, item.length);
    } else if (tag == Tag::kTagHandle) {
      filer->writeAcDbHandle(AcDb::DxfCode(kHandleGroup), AcDbHandle(item.bits));
    } else if (const int code = idGroup(tag)) {
      filer->writeAcDbHandle(AcDb::DxfCode(code), AcDbHandle(item.bits));
    } else {
      return Acad::eInvalidInput;  // a memory address means nothing in a file
    }
  }
  filer->writeString(AcDb::kDxfControlString, u"}");
  return filer->filerStatus();
}

// The opening control string must already have been read, since the first one met here has to be
// the closing brace. Each item is appended to out as it is read, so after an error out holds the
// items before it.
Acad::ErrorStatus dxfInTaggedItems(AcDbDxfFiler* filer, AcDbBinaryDwgFiler& out) {
  resbuf rb;
  for (;;) {
    if (filer->readResBuf(&rb) != Acad::eOk) {
      if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
      return fail(filer, u"\nError: expected group code %d", AcDb::kDxfControlString);
    }
    // Kept apart because some cases read further groups into the same rb and still need the code
    // they began with.
    const int code = rb.restype;
    switch (code) {
      case AcDb::kDxfControlString:
        if (dxfText(rb) == u"}") return out.filerStatus();
        return fail(filer, u"\nError: invalid group code %d", code);
      // Narrowing keeps the low byte, so an unsigned 255 and a signed -1 restore the same bits.
      case kInt8Group: out.writeInt8(Adesk::Int8(rb.resval.rint)); break;
      case kInt16Group: out.writeInt16(rb.resval.rint); break;
      case kInt32Group: out.writeInt32(rb.resval.rlong); break;
      case kInt64Group: out.writeInt64(rb.resval.mnInt64); break;
      case kBoolGroup: out.writeBool(rb.resval.rint != 0); break;
      case kDoubleGroup: out.writeDouble(rb.resval.rreal); break;
      case kDoubleBitsGroup: out.writeDouble(fromBits(rb.resval.mnInt64)); break;
      case kPointBitsGroup: {
        const std::int64_t count = rb.resval.mnInt64;
        // The count also bounds the loop below over an array of three.
        if (count != 2 && count != 3) return fail(filer, u"\nError: invalid group code %d", code);
        double v[3] = {0, 0, 0};
        for (std::int64_t i = 0; i < count; ++i) {
          if (filer->readResBuf(&rb) != Acad::eOk || rb.restype != kDoubleBitsGroup)
            return fail(filer, u"\nError: expected group code %d", kDoubleBitsGroup);
          v[i] = fromBits(rb.resval.mnInt64);
        }
        if (count == 2) out.writePoint2d(AcGePoint2d(v[0], v[1]));
        else out.writePoint3d(AcGePoint3d(v[0], v[1], v[2]));
        break;
      }
      case kPoint2dGroup: out.writePoint2d(AcGePoint2d(rb.resval.rpoint[0], rb.resval.rpoint[1])); break;
      case kPoint3dGroup: out.writePoint3d(dxfPoint(rb)); break;
      case kStringGroup: out.writeString(rb.resval.rstring); break;
      case kBinaryChunkGroup:
      case kBytesGroup: {
        const Adesk::Int32 n = rb.resval.rlong;
        std::vector<std::uint8_t> bytes;
        // A chunk's length is a short, hence the limit for that kind alone. A negative count must
        // be refused before the conversion to size_t would make it huge.
        if (n < 0 || (code == kBinaryChunkGroup && n > 32767))
          return fail(filer, u"\nError: invalid group code %d", code);
        if (readHex(filer, size_t(n), bytes) != Acad::eOk) return filer->filerStatus();
        if (code == kBytesGroup) {
          out.writeBytes(bytes.data(), bytes.size());
        } else {
          ads_binary chunk;
          chunk.clen = short(n);
          chunk.buf = reinterpret_cast<char*>(bytes.data());
          out.writeBChunk(chunk);
        }
        break;
      }
      // A handle item is restored from its text without looking for an object, whereas the four id
      // kinds below go through dxfId.
      case kHandleGroup: out.writeAcDbHandle(AcDbHandle(rb.resval.rstring)); break;
      case AcDb::kDxfHardOwnershipId: out.writeHardOwnershipId(AcDbHardOwnershipId(dxfId(rb))); break;
      case AcDb::kDxfSoftOwnershipId: out.writeSoftOwnershipId(AcDbSoftOwnershipId(dxfId(rb))); break;
      case AcDb::kDxfHardPointerId: out.writeHardPointerId(AcDbHardPointerId(dxfId(rb))); break;
      case AcDb::kDxfSoftPointerId: out.writeSoftPointerId(AcDbSoftPointerId(dxfId(rb))); break;
      default: return fail(filer, u"\nError: invalid group code %d", code);
    }
  }
}

// Parses leniently: the last value may lack its newline, and the first pair with an unreadable
// code ends the parsing, with the earlier groups returned. dxfKeptGroupsSound is the strict
// counterpart.
std::vector<DxfKeptGroup> dxfKeptGroups(const std::u16string& groups) {
  std::vector<DxfKeptGroup> kept;
  for (size_t at = 0; at < groups.size();) {
    const size_t codeEnd = groups.find(u'\n', at);
    if (codeEnd == std::u16string::npos) break;
    const size_t valueEnd = std::min(groups.find(u'\n', codeEnd + 1), groups.size());
    long long code = 0;
    if (!dxfIntegerText(groups.substr(at, codeEnd - at), code) || code < SHRT_MIN || code > SHRT_MAX) break;
    DxfKeptGroup g;
    g.code = int(code);
    g.text = groups.substr(codeEnd + 1, valueEnd - codeEnd - 1);
    const std::string value(g.text.begin(), g.text.end());
    char* stop = nullptr;
    // A leading number is enough here: "2.5 mm" yields 2.5 and counts as a number. Text without
    // one gets the value 0 and is told apart from a real 0 by the number flag.
    g.value = std::strtod(value.c_str(), &stop);
    g.number = stop != value.c_str() && std::isfinite(g.value);
    if (!g.number) g.value = 0;
    kept.push_back(std::move(g));
    at = valueEnd + 1;
  }
  return kept;
}

// The range is tested on the real before the conversion, so the cast can't overflow. A fraction is
// cut off: 2.9 within 0 to 3 gives 2. On failure value keeps its old content.
bool dxfKeptInteger(const DxfKeptGroup& g, int lo, int hi, int& value) {
  if (!g.number || !(g.value >= lo && g.value <= hi)) return false;
  value = int(g.value);
  return true;
}

// Codes that delimit or identify objects, refer to other objects or begin extended data, as
// opposed to those that hold plain values.
bool dxfStructuralCode(int code) {
  return code < 0 || code == AcDb::kDxfStart || code == AcDb::kDxfHandle || code == 9 || code == 105 ||
         code == AcDb::kDxfSubclass || code == AcDb::kDxfControlString || code == 999 || (code >= 330 && code <= 369) ||
         (code >= 390 && code <= 399) || code == 480 || code == 481 || code >= 1000;
}

namespace {
// A kept value's text without the spaces writers pad numbers with ("?", no digit, for one beyond ASCII).
std::string keptNumberText(const std::u16string& value) {
  size_t from = 0, to = value.size();
  while (from < to && value[from] == u' ') ++from;
  while (to > from && (value[to - 1] == u' ' || value[to - 1] == u'\t')) --to;
  std::string a;
  for (size_t k = from; k < to; ++k) {
    // The question mark makes both callers refuse the value, being neither the start of a number
    // nor a hexadecimal digit.
    if (value[k] >= 0x80) return "?";
    a += char(value[k]);
  }
  return a;
}

// Infinity, "nan" and numbers too large for a double such as 1e999 are refused along with text
// that is only partly a number.
bool keptRealText(const std::u16string& value) {
  const std::string a = keptNumberText(value);
  char* end = nullptr;
  const double v = std::strtod(a.c_str(), &end);
  // The whole text (a NUL inside it ends what strtod reads, not the value), decimal: other readers take
  // no hexadecimal reals.
  return !a.empty() && end == a.c_str() + a.size() && std::isfinite(v) && a.find_first_of("xX") == std::string::npos;
}

// Hexadecimal digits, at most `most` (none: a null handle, an empty chunk).
bool keptHexText(const std::u16string& value, size_t most, bool evenCount) {
  const std::string a = keptNumberText(value);
  if (a.size() > most || (evenCount && a.size() % 2 != 0)) return false;
  return std::all_of(a.begin(), a.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}
}  // namespace

bool dxfValueFits(int code, const std::u16string& value) {
  // A line break inside a value would turn its remainder into further groups when the text is read
  // back, so it is refused for all codes.
  if (value.find_first_of(u"\r\n") != std::u16string::npos) return false;
  long long v = 0;
  using AcDbResbuf::ValueKind;
  switch (AcDbResbuf::kindOfCode(code)) {
    case ValueKind::kString: return true;
    case ValueKind::kHandle:
    // 16 hexadecimal digits are the 64 bits of a handle.
    case ValueKind::kObjectId: return keptHexText(value, 16, false);
    case ValueKind::kBinary: return keptHexText(value, std::u16string::npos, true);
    case ValueKind::kReal:
    case ValueKind::kPoint: return keptRealText(value);
    case ValueKind::kInt8:
    case ValueKind::kBool:
    // The three small kinds share the 16-bit range, as their values are all held in rint.
    case ValueKind::kInt16: return dxfIntegerText(value, v) && v >= SHRT_MIN && v <= SHRT_MAX;
    case ValueKind::kInt32: return dxfIntegerText(value, v) && v >= INT32_MIN && v <= INT32_MAX;
    case ValueKind::kInt64: return dxfIntegerText(value, v);
    case ValueKind::kNone: break;
  }
  // The second and third coordinates of points, and the codes between them and the points' that readers
  // take as reals too (19, 113 to 119).
  const bool coordinate = (code >= 19 && code <= 37) || (code >= 113 && code <= 139) || (code >= 220 && code <= 239);
  // Other codes of no known kind accept any text on one line.
  return !coordinate || keptRealText(value);
}

// Requires complete pairs of lines, each with a code that the caller's function allows and a value
// that fits it. An empty text passes.
bool dxfKeptGroupsSound(const std::u16string& groups, bool (*allowed)(int code)) {
  if (groups.empty()) return true;
  if (groups.back() != u'\n' || groups.find(u'\r') != std::u16string::npos) return false;
  for (size_t at = 0; at < groups.size();) {
    const size_t codeEnd = groups.find(u'\n', at);
    const size_t valueEnd = codeEnd == std::u16string::npos ? codeEnd : groups.find(u'\n', codeEnd + 1);
    // Also covers a code line without a value line, because a missing first newline is carried
    // over into valueEnd.
    if (valueEnd == std::u16string::npos) return false;
    long long code = 0;
    if (!dxfIntegerText(groups.substr(at, codeEnd - at), code) || code < SHRT_MIN || code > SHRT_MAX) return false;
    if (!allowed(int(code)) || !dxfValueFits(int(code), groups.substr(codeEnd + 1, valueEnd - codeEnd - 1)))
      return false;
    at = valueEnd + 1;
  }
  // Read as the writers read them: each point whole.
  AcDbDxfFiler in(groups.c_str());
  resbuf rb;
  Acad::ErrorStatus es = Acad::eOk;
  while ((es = in.readResBuf(&rb)) == Acad::eOk) {}
  // Only reading through to the end counts as success; a stop with any other status means that the
  // groups don't fit together although each one passed alone.
  return es == Acad::eEndOfFile;
}

// Refuses groups that would begin another object, replace its handle or start extended data.
// Subclass markers pass only if the caller asks for them, and handle values must be hexadecimal,
// with a null string taken as empty.
bool dxfKeptChainSound(const resbuf* chain, bool markers) {
  for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
    const int code = rb->restype;
    if (code <= AcDb::kDxfStart || code == AcDb::kDxfHandle || code == 9 || code == 105 ||
        code == AcDb::kDxfControlString || code >= 1000 || (!markers && code == AcDb::kDxfSubclass))
      return false;
    if (AcDbResbuf::kindOfCode(code) == AcDbResbuf::ValueKind::kHandle &&
        !dxfValueFits(code, rb->resval.rstring ? rb->resval.rstring : u""))
      return false;
  }
  return true;
}

// A binary group as read holds its hexadecimal text in rstring, so it is passed on as a string and
// not as a chunk of bytes.
void dxfCopyGroup(AcDbDxfFiler* to, const resbuf& rb) {
  if (AcDbResbuf::kindOfCode(rb.restype) == AcDbResbuf::ValueKind::kBinary)
    to->writeString(AcDb::DxfCode(rb.restype), rb.resval.rstring);
  else to->writeResBuf(rb);
}

// Groups are copied as they are read, so those before a damaged one are already written when the
// error is set. The message counts from 1: after four good groups it names group 5.
Acad::ErrorStatus dxfOutKeptGroups(AcDbDxfFiler* filer, const std::u16string& groups, AcDbDatabase* db) {
  AcDbDxfFiler in(groups.c_str(), db);
  resbuf rb;
  Acad::ErrorStatus es = Acad::eOk;
  int read = 0;
  while ((es = in.readResBuf(&rb)) == Acad::eOk) {
    ++read;
    dxfCopyGroup(filer, rb);
  }
  if (es != Acad::eEndOfFile)
    return filer->setError(Acad::eInvalidDxfCode, u"\nError: the groups kept of a file are damaged at group %d",
                           read + 1);
  return filer->filerStatus();
}

}  // namespace rvdb
