#include "DbCompactFiler.h"

#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "DbImpl.h"
#include "DbStub.h"
#include "DbTaggedItem.h"
#include "acutads.h"
#include "gepnt2d.h"
#include "gepnt3d.h"
#include "gescl3d.h"
#include "gevec2d.h"
#include "gevec3d.h"

namespace rvdb {
namespace {
using Tag = AcDbBinaryDwgFiler::Tag;

constexpr std::uint8_t kKindMask = 0x1F;
constexpr int kFormShift = 5;
constexpr std::uint8_t kFormFollows = 7;  // the number or length follows the header
constexpr std::uint8_t kDoubleRaw = 0, kDoubleZero = 1, kDoubleOne = 2, kDoubleMinusOne = 3;
constexpr size_t kMaxNumberBytes = 10;
constexpr Adesk::UInt32 kMaxChunk = 32767;  // the longest binary chunk of a result buffer

std::uint64_t zigzag(std::int64_t v) { return (std::uint64_t(v) << 1) ^ std::uint64_t(v >> 63); }
std::int64_t unzigzag(std::uint64_t z) { return std::int64_t(z >> 1) ^ -std::int64_t(z & 1); }

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool isIdKind(std::uint8_t kind) { return kind >= Tag::kTagHardOwnership && kind <= Tag::kTagSoftPointer; }

// As taggedIntegerWidth, in reach of the inliner: every integer read asks it.
constexpr size_t integerWidth(std::uint8_t kind) {
  return kind == Tag::kTagInt8    ? 1
         : kind == Tag::kTagInt16 ? 2
         : kind == Tag::kTagInt32 ? 4
         : kind == Tag::kTagInt64 ? 8
                                  : 0;
}

bool fitsWidth(std::int64_t v, size_t width) {
  if (width >= 8) return true;
  const std::int64_t limit = std::int64_t(1) << (8 * width - 1);
  return v >= -limit && v < limit;
}

int coordinateCount(std::uint8_t kind) {
  if (kind == Tag::kTagPoint2d) return 2;
  if (kind == Tag::kTagPoint3d || kind == CompactDwgFiler::kPoint3dUnitZ) return 3;
  return 0;
}

template <class T>
void putLittle(std::vector<std::uint8_t>& out, T v, size_t width = sizeof(T)) {
  std::uint64_t u = std::uint64_t(v);
  for (size_t i = 0; i < width; ++i) out.push_back(std::uint8_t(u >> (8 * i)));
}

std::uint64_t getLittle(const std::uint8_t* p, size_t width) {
  std::uint64_t u = 0;
  for (size_t i = 0; i < width; ++i) u |= std::uint64_t(p[i]) << (8 * i);
  return u;
}

}  // namespace

CompactDwgFiler::CompactDwgFiler(std::vector<std::uint8_t>& out, AcDbDatabase* db) : mOut(&out), mDb(db) {}

CompactDwgFiler::CompactDwgFiler(const std::uint8_t* data, size_t length, AcDbDatabase* db)
    : mData(data), mLength(data ? length : 0), mDb(db) {}

void CompactDwgFiler::putNumber(std::uint64_t value) {
  while (value >= 0x80) {
    mOut->push_back(std::uint8_t(value | 0x80));
    value >>= 7;
  }
  mOut->push_back(std::uint8_t(value));
}

bool CompactDwgFiler::getNumber(std::uint64_t& value) {
  value = 0;
  for (size_t i = 0; i < kMaxNumberBytes; ++i) {
    if (mPos >= mLength) return false;
    const std::uint8_t b = mData[mPos++];
    // The tenth byte holds the top bit only.
    if (i == kMaxNumberBytes - 1 && b > 1) return false;
    value |= std::uint64_t(b & 0x7F) << (7 * i);
    if (!(b & 0x80)) return true;
  }
  return false;
}

bool CompactDwgFiler::skipBytes(size_t n) {
  if (mLength - mPos < n) return false;
  mPos += n;
  return true;
}

// --- writing ------------------------------------------------------------------------------------

Acad::ErrorStatus CompactDwgFiler::putUnsigned(std::uint8_t kind, std::uint64_t value) {
  if (mStatus != Acad::eOk) return mStatus;
  if (!mOut) return fail(Acad::eNotApplicable);
  if (value < kFormFollows) {
    mOut->push_back(std::uint8_t(kind | (value << kFormShift)));
    return Acad::eOk;
  }
  mOut->push_back(std::uint8_t(kind | (kFormFollows << kFormShift)));
  putNumber(value);
  return Acad::eOk;
}

Acad::ErrorStatus CompactDwgFiler::putSigned(std::uint8_t kind, std::int64_t value) {
  return putUnsigned(kind, zigzag(value));
}

Acad::ErrorStatus CompactDwgFiler::putDoubles(std::uint8_t kind, const double* v, int n) {
  if (mStatus != Acad::eOk) return mStatus;
  if (!mOut) return fail(Acad::eNotApplicable);
  if (kind == Tag::kTagDouble) {
    std::uint8_t form = sameBits(v[0], 0.0)    ? kDoubleZero
                        : sameBits(v[0], 1.0)  ? kDoubleOne
                        : sameBits(v[0], -1.0) ? kDoubleMinusOne
                                               : kDoubleRaw;
    mOut->push_back(std::uint8_t(kind | (form << kFormShift)));
    if (form == kDoubleRaw) putLittle(*mOut, std::bit_cast<std::uint64_t>(v[0]));
    return Acad::eOk;
  }
  int written = n;
  if (n == 3 && sameBits(v[2], 1.0)) {
    kind = kPoint3dUnitZ;
    written = 2;
  }
  std::uint8_t mask = 0;
  for (int i = 0; i < written; ++i)
    if (sameBits(v[i], 0.0)) mask |= std::uint8_t(1u << i);
  mOut->push_back(std::uint8_t(kind | (mask << kFormShift)));
  for (int i = 0; i < written; ++i)
    if (!(mask & (1u << i))) putLittle(*mOut, std::bit_cast<std::uint64_t>(v[i]));
  return Acad::eOk;
}

Acad::ErrorStatus CompactDwgFiler::putSized(std::uint8_t kind, const void* bytes, size_t count, size_t unit) {
  Acad::ErrorStatus es = putUnsigned(kind, count);
  if (es != Acad::eOk) return es;
  const auto* p = static_cast<const std::uint8_t*>(bytes);
  if (count) mOut->insert(mOut->end(), p, p + count * unit);
  return Acad::eOk;
}

Acad::ErrorStatus CompactDwgFiler::putId(std::uint8_t kind, const AcDbObjectId& id) {
  return putUnsigned(kind, id.isNull() ? 0 : id.handle().value());
}

// --- reading ------------------------------------------------------------------------------------

// Reads the header of the next item, which must be of `kind` (a 3d value also of the unit-z kind).
inline bool CompactDwgFiler::header(std::uint8_t kind, std::uint8_t& form) {
  if (mStatus != Acad::eOk) return false;
  if (mPos >= mLength) {
    mStatus = Acad::eEndOfObject;
    return false;
  }
  const std::uint8_t h = mData[mPos];
  const std::uint8_t found = h & kKindMask;
  const bool matches =
      found == kind || (kind == Tag::kTagPoint3d && found == kPoint3dUnitZ) || (isIdKind(kind) && isIdKind(found));
  if (!matches) {
    mStatus = Acad::eFilerError;
    return false;
  }
  ++mPos;
  form = std::uint8_t(h >> kFormShift);
  return true;
}

inline bool CompactDwgFiler::getUnsigned(std::uint8_t kind, std::uint64_t& value) {
  std::uint8_t form = 0;
  if (!header(kind, form)) return false;
  if (form < kFormFollows) {
    value = form;
    return true;
  }
  if (!getNumber(value)) {
    mStatus = Acad::eEndOfObject;
    return false;
  }
  return true;
}

template <class T>
Acad::ErrorStatus CompactDwgFiler::getSigned(std::uint8_t kind, T* value) {
  if (!value) return Acad::eInvalidInput;
  std::uint64_t z = 0;
  if (!getUnsigned(kind, z)) return mStatus;
  const std::int64_t v = unzigzag(z);
  if (!fitsWidth(v, integerWidth(kind))) return fail(Acad::eFilerError);
  *value = T(v);
  return Acad::eOk;
}

inline Acad::ErrorStatus CompactDwgFiler::getDoubles(std::uint8_t kind, double* v, int n) {
  std::uint8_t form = 0;
  const size_t start = mPos;
  if (!header(kind, form)) return mStatus;
  if (kind == Tag::kTagDouble) {
    static constexpr double kShort[] = {0.0, 0.0, 1.0, -1.0};
    if (form > kDoubleMinusOne) return fail(Acad::eFilerError);
    if (form != kDoubleRaw) {
      v[0] = kShort[form];
      return Acad::eOk;
    }
    if (mLength - mPos < 8) return fail(Acad::eEndOfObject);
    v[0] = std::bit_cast<double>(getLittle(mData + mPos, 8));
    mPos += 8;
    return Acad::eOk;
  }
  const bool unitZ = (mData[start] & kKindMask) == kPoint3dUnitZ;
  const int written = unitZ ? 2 : n;
  if (form >> written) return fail(Acad::eFilerError);
  for (int i = 0; i < written; ++i) {
    if (form & (1u << i)) {
      v[i] = 0.0;
      continue;
    }
    if (mLength - mPos < 8) return fail(Acad::eEndOfObject);
    v[i] = std::bit_cast<double>(getLittle(mData + mPos, 8));
    mPos += 8;
  }
  if (unitZ) v[2] = 1.0;
  return Acad::eOk;
}

bool CompactDwgFiler::getLength(std::uint8_t kind, size_t unit, size_t& count) {
  std::uint64_t n = 0;
  if (!getUnsigned(kind, n)) return false;
  if (n > (mLength - mPos) / unit) {
    mStatus = Acad::eEndOfObject;
    return false;
  }
  count = size_t(n);
  return true;
}

Acad::ErrorStatus CompactDwgFiler::getId(AcDbObjectId* id, std::uint8_t tag) {
  if (!id) return Acad::eInvalidInput;
  std::uint64_t h = 0;
  if (!getUnsigned(Tag::kTagHardOwnership, h)) return mStatus;
  *id = h == 0 || !mDb ? AcDbObjectId::kNull : AcDbObjectId(mDb->impl()->stubFor(AcDbHandle(h), true));
  if (mIdsRead && !id->isNull()) mIdsRead->push_back({id->stub(), tag});
  return Acad::eOk;
}

// --- the filer's items --------------------------------------------------------------------------

Acad::ErrorStatus CompactDwgFiler::readHardOwnershipId(AcDbHardOwnershipId* id) {
  return getId(id, Tag::kTagHardOwnership);
}
Acad::ErrorStatus CompactDwgFiler::writeHardOwnershipId(const AcDbHardOwnershipId& id) {
  return putId(Tag::kTagHardOwnership, id);
}
Acad::ErrorStatus CompactDwgFiler::readSoftOwnershipId(AcDbSoftOwnershipId* id) {
  return getId(id, Tag::kTagSoftOwnership);
}
Acad::ErrorStatus CompactDwgFiler::writeSoftOwnershipId(const AcDbSoftOwnershipId& id) {
  return putId(Tag::kTagSoftOwnership, id);
}
Acad::ErrorStatus CompactDwgFiler::readHardPointerId(AcDbHardPointerId* id) { return getId(id, Tag::kTagHardPointer); }
Acad::ErrorStatus CompactDwgFiler::writeHardPointerId(const AcDbHardPointerId& id) {
  return putId(Tag::kTagHardPointer, id);
}
Acad::ErrorStatus CompactDwgFiler::readSoftPointerId(AcDbSoftPointerId* id) { return getId(id, Tag::kTagSoftPointer); }
Acad::ErrorStatus CompactDwgFiler::writeSoftPointerId(const AcDbSoftPointerId& id) {
  return putId(Tag::kTagSoftPointer, id);
}

Acad::ErrorStatus CompactDwgFiler::writeString(const ACHAR* value) {
  size_t len = 0;
  if (value)
    while (value[len]) ++len;
  return putSized(Tag::kTagString, value, len, sizeof(ACHAR));
}

Acad::ErrorStatus CompactDwgFiler::readString(ACHAR** value) {
  if (!value) return Acad::eInvalidInput;
  *value = nullptr;
  size_t len = 0;
  if (!getLength(Tag::kTagString, sizeof(ACHAR), len)) return mStatus;
  auto* text = static_cast<ACHAR*>(std::malloc((len + 1) * sizeof(ACHAR)));
  if (!text) return fail(Acad::eOutOfMemory);
  for (size_t i = 0; i < len; ++i) text[i] = ACHAR(getLittle(mData + mPos + 2 * i, 2));
  text[len] = 0;
  mPos += len * sizeof(ACHAR);
  *value = text;
  return Acad::eOk;
}

Acad::ErrorStatus CompactDwgFiler::writeBChunk(const ads_binary& value) {
  if (mStatus != Acad::eOk) return mStatus;
  if (value.clen < 0 || (value.clen > 0 && !value.buf)) return fail(Acad::eInvalidInput);
  return putSized(Tag::kTagBinary, value.buf, size_t(value.clen), 1);
}

Acad::ErrorStatus CompactDwgFiler::readBChunk(ads_binary* value) {
  if (!value) return Acad::eInvalidInput;
  value->clen = 0;
  value->buf = nullptr;
  size_t len = 0;
  if (!getLength(Tag::kTagBinary, 1, len)) return mStatus;
  if (len > kMaxChunk) return fail(Acad::eFilerError);
  char* buf = static_cast<char*>(std::malloc(len ? len : 1));
  if (!buf) return fail(Acad::eOutOfMemory);
  if (len) std::memcpy(buf, mData + mPos, len);
  mPos += len;
  value->clen = short(len);
  value->buf = buf;
  return Acad::eOk;
}

Acad::ErrorStatus CompactDwgFiler::readAcDbHandle(AcDbHandle* value) {
  if (!value) return Acad::eInvalidInput;
  std::uint64_t h = 0;
  if (!getUnsigned(Tag::kTagHandle, h)) return mStatus;
  *value = AcDbHandle(h);
  return Acad::eOk;
}
Acad::ErrorStatus CompactDwgFiler::writeAcDbHandle(const AcDbHandle& value) {
  return putUnsigned(Tag::kTagHandle, value.value());
}

#define RV_COMPACT_INT(Name, Type, Signed, Tag)                  \
  Acad::ErrorStatus CompactDwgFiler::read##Name(Type* value) {   \
    Signed v = 0;                                                \
    Acad::ErrorStatus es = getSigned(Tag, value ? &v : nullptr); \
    if (es == Acad::eOk) *value = Type(v);                       \
    return es;                                                   \
  }                                                              \
  Acad::ErrorStatus CompactDwgFiler::write##Name(Type value) { return putSigned(Tag, Signed(value)); }
RV_COMPACT_INT(Int64, Adesk::Int64, Adesk::Int64, Tag::kTagInt64)
RV_COMPACT_INT(Int32, Adesk::Int32, Adesk::Int32, Tag::kTagInt32)
RV_COMPACT_INT(Int16, Adesk::Int16, Adesk::Int16, Tag::kTagInt16)
RV_COMPACT_INT(Int8, Adesk::Int8, Adesk::Int8, Tag::kTagInt8)
RV_COMPACT_INT(UInt64, Adesk::UInt64, Adesk::Int64, Tag::kTagInt64)
RV_COMPACT_INT(UInt32, Adesk::UInt32, Adesk::Int32, Tag::kTagInt32)
RV_COMPACT_INT(UInt16, Adesk::UInt16, Adesk::Int16, Tag::kTagInt16)
RV_COMPACT_INT(UInt8, Adesk::UInt8, Adesk::Int8, Tag::kTagInt8)
#undef RV_COMPACT_INT

Acad::ErrorStatus CompactDwgFiler::readBool(bool* value) {
  if (!value) return Acad::eInvalidInput;
  std::uint64_t b = 0;
  if (!getUnsigned(Tag::kTagBool, b)) return mStatus;
  // A flag is filed as 0 or 1: any other value is damage, not "true".
  if (b > 1) return fail(Acad::eFilerError);
  *value = b != 0;
  return Acad::eOk;
}
Acad::ErrorStatus CompactDwgFiler::writeBool(bool value) { return putUnsigned(Tag::kTagBool, value ? 1 : 0); }
Acad::ErrorStatus CompactDwgFiler::readBoolean(Adesk::Boolean* value) { return readBool(value); }
Acad::ErrorStatus CompactDwgFiler::writeBoolean(Adesk::Boolean value) { return writeBool(value); }

Acad::ErrorStatus CompactDwgFiler::readReals(std::uint8_t kind, double* v, int n) {
  const Acad::ErrorStatus es = getDoubles(kind, v, n);
  // Reals within any measure are what checkReadReals lets pass without a note: the common case is
  // decided here.
  if (es == Acad::eOk) {
    int i = 0;
    while (i < n && std::fabs(v[i]) <= kRvDbMaxMeasure) ++i;
    if (i == n) return es;
  }
  return checkReadReals(es, v, n);
}

Acad::ErrorStatus CompactDwgFiler::readDouble(double* value) {
  if (!value) return Acad::eInvalidInput;
  double read = 0.0;
  const Acad::ErrorStatus es = readReals(Tag::kTagDouble, &read, 1);
  if (es == Acad::eOk) *value = read;
  return es;
}
Acad::ErrorStatus CompactDwgFiler::writeDouble(double value) { return putDoubles(Tag::kTagDouble, &value, 1); }

#define RV_COMPACT_COORDS2(Name, Type, Tag, A, B)                     \
  Acad::ErrorStatus CompactDwgFiler::read##Name(Type* value) {        \
    if (!value) return Acad::eInvalidInput;                           \
    double v[3] = {0, 0, 0};                                          \
    Acad::ErrorStatus es = readReals(Tag, v, 2);                      \
    if (es == Acad::eOk) value->set(v[0], v[1]);                      \
    return es;                                                        \
  }                                                                   \
  Acad::ErrorStatus CompactDwgFiler::write##Name(const Type& value) { \
    const double v[2] = {value.A, value.B};                           \
    return putDoubles(Tag, v, 2);                                     \
  }
#define RV_COMPACT_COORDS3(Name, Type, Tag, A, B, C)                  \
  Acad::ErrorStatus CompactDwgFiler::read##Name(Type* value) {        \
    if (!value) return Acad::eInvalidInput;                           \
    double v[3] = {0, 0, 0};                                          \
    Acad::ErrorStatus es = readReals(Tag, v, 3);                      \
    if (es == Acad::eOk) value->set(v[0], v[1], v[2]);                \
    return es;                                                        \
  }                                                                   \
  Acad::ErrorStatus CompactDwgFiler::write##Name(const Type& value) { \
    const double v[3] = {value.A, value.B, value.C};                  \
    return putDoubles(Tag, v, 3);                                     \
  }
RV_COMPACT_COORDS2(Point2d, AcGePoint2d, Tag::kTagPoint2d, x, y)
RV_COMPACT_COORDS2(Vector2d, AcGeVector2d, Tag::kTagPoint2d, x, y)
RV_COMPACT_COORDS3(Point3d, AcGePoint3d, Tag::kTagPoint3d, x, y, z)
RV_COMPACT_COORDS3(Vector3d, AcGeVector3d, Tag::kTagPoint3d, x, y, z)
RV_COMPACT_COORDS3(Scale3d, AcGeScale3d, Tag::kTagPoint3d, sx, sy, sz)
#undef RV_COMPACT_COORDS2
#undef RV_COMPACT_COORDS3

Acad::ErrorStatus CompactDwgFiler::writeBytes(const void* buffer, Adesk::UIntPtr length) {
  if (mStatus != Acad::eOk) return mStatus;
  if (length > 0xFFFFFFFFu || (length && !buffer)) return fail(Acad::eInvalidInput);
  return putSized(Tag::kTagBytes, buffer, size_t(length), 1);
}

// The length must be the one written: raw bytes have no meaning in any other cut.
Acad::ErrorStatus CompactDwgFiler::readBytes(void* buffer, Adesk::UIntPtr length) {
  if (length && !buffer) return Acad::eInvalidInput;
  size_t len = 0;
  if (!getLength(Tag::kTagBytes, 1, len)) return mStatus;
  if (len != length) return fail(Acad::eFilerError);
  if (len) std::memcpy(buffer, mData + mPos, len);
  mPos += len;
  return Acad::eOk;
}

Acad::ErrorStatus CompactDwgFiler::readAddress(void** value) {
  if (!value) return Acad::eInvalidInput;
  std::uint64_t a = 0;
  if (!getUnsigned(Tag::kTagAddress, a)) return mStatus;
  *value = reinterpret_cast<void*>(Adesk::UIntPtr(a));
  return Acad::eOk;
}
Acad::ErrorStatus CompactDwgFiler::writeAddress(const void* value) {
  return putUnsigned(Tag::kTagAddress, std::uint64_t(reinterpret_cast<Adesk::UIntPtr>(value)));
}

// --- conversion to and from tagged items ----------------------------------------------------------

bool CompactDwgFiler::takeRestAsTagged(std::vector<std::uint8_t>& tagged) {
  tagged.clear();
  while (mStatus == Acad::eOk && mPos < mLength) {
    const std::uint8_t kind = mData[mPos] & kKindMask;
    if (const size_t width = integerWidth(kind)) {
      Adesk::Int64 v = 0;
      if (getSigned(kind, &v) != Acad::eOk) return false;
      tagged.push_back(kind);
      putLittle(tagged, std::uint64_t(v), width);
    } else if (kind == Tag::kTagBool || kind == Tag::kTagHandle || kind == Tag::kTagAddress || isIdKind(kind)) {
      std::uint64_t v = 0;
      if (!getUnsigned(kind, v)) return false;
      if (kind == Tag::kTagBool && v > 0xFF) return false;
      tagged.push_back(kind);
      putLittle(tagged, v, kind == Tag::kTagBool ? 1 : 8);
    } else if (kind == Tag::kTagDouble || coordinateCount(kind)) {
      const int n = kind == Tag::kTagDouble ? 1 : coordinateCount(kind);
      double v[3] = {0, 0, 0};
      if (getDoubles(kind == kPoint3dUnitZ ? std::uint8_t(Tag::kTagPoint3d) : kind, v, n) != Acad::eOk) return false;
      tagged.push_back(kind == kPoint3dUnitZ ? std::uint8_t(Tag::kTagPoint3d) : kind);
      for (int i = 0; i < n; ++i) putLittle(tagged, std::bit_cast<std::uint64_t>(v[i]));
    } else if (kind == Tag::kTagString || kind == Tag::kTagBinary || kind == Tag::kTagBytes) {
      const size_t unit = kind == Tag::kTagString ? 2 : 1;
      size_t len = 0;
      if (!getLength(kind, unit, len) || len > 0xFFFFFFFFu) return false;
      tagged.push_back(kind);
      putLittle(tagged, std::uint32_t(len));
      tagged.insert(tagged.end(), mData + mPos, mData + mPos + len * unit);
      mPos += len * unit;
    } else {
      mStatus = Acad::eFilerError;
      return false;
    }
  }
  return mStatus == Acad::eOk;
}

bool CompactDwgFiler::appendTagged(const std::vector<std::uint8_t>& tagged) {
  size_t at = 0;
  TaggedItem item;
  while (at < tagged.size() && mStatus == Acad::eOk) {
    if (!nextTaggedItem(tagged.data(), tagged.size(), at, item)) return false;
    const std::uint8_t tag = item.tag;
    if (const size_t width = integerWidth(tag)) {
      putSigned(tag, taggedSigned(item.bits, width));
    } else if (tag == Tag::kTagBool || tag == Tag::kTagHandle || tag == Tag::kTagAddress || isIdKind(tag)) {
      putUnsigned(tag, item.bits);
    } else if (const int count = taggedCoordinateCount(tag)) {
      putDoubles(tag, item.coords, count);
    } else {
      putSized(tag, item.payload, item.length, tag == Tag::kTagString ? 2 : 1);
    }
  }
  return mStatus == Acad::eOk;
}

}  // namespace rvdb
