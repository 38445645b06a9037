// Digests of the inputs of design-section calculations.
#include "RvCrCalculationDigest.h"

#include <cstring>

#include "dbfiler.h"
#include "dbmain.h"

namespace {

// The multipliers and rotations of MurmurHash3's 64-bit block step, taken eight bytes at a time.
constexpr std::uint64_t kCcdFirst = 0x87c37b91114253d5ULL;
constexpr std::uint64_t kCcdSecond = 0x4cf5ad432745937fULL;

// The count has to lie between 1 and 63, because shifting a 64-bit value by 64 is undefined.
std::uint64_t ccdRotate(std::uint64_t x, int by) { return (x << by) | (x >> (64 - by)); }

// The final mix of a 64-bit hash (from SplitMix64): every input bit reaches every output bit.
std::uint64_t ccdAvalanche(std::uint64_t x) {
  // Each xor-shift and each multiplication by an odd constant can be undone, so two different
  // states never mix to the same value. Zero stays zero, which is why value() has to treat it
  // apart.
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  x ^= x >> 31;
  return x;
}

std::uint64_t ccdStep(std::uint64_t state, std::uint64_t block) {
  block *= kCcdFirst;
  block = ccdRotate(block, 31);
  block *= kCcdSecond;
  state ^= block;
  // The rotation and multiplication after each block make the state depend on the order of the
  // blocks, so callers must add their inputs in a fixed order.
  return ccdRotate(state, 27) * 5 + 0x52dce729;
}

}  // namespace

void RvCrCalculationDigest::addBytes(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t block = 0;
    std::memcpy(&block, bytes + i, 8);
    mState = ccdStep(mState, block);
  }
  // Up to seven remaining bytes, padded with zeros. Twelve bytes make one full block, a tail
  // holding four bytes, then the length 12; sixteen bytes make two full blocks and still take a
  // step with a zero tail. Empty data skips the copy but still changes the state.
  std::uint64_t tail = 0;
  if (size > i) std::memcpy(&tail, bytes + i, size - i);
  mState = ccdStep(mState, tail);
  // The length closes the item, so that items that run into each other do not coincide.
  mState = ccdStep(mState, static_cast<std::uint64_t>(size));
}

void RvCrCalculationDigest::addFiled(const AcDbBinaryDwgFiler& filer) { addBytes(filer.data(), filer.size()); }

void RvCrCalculationDigest::addUInt64(std::uint64_t value) { addBytes(&value, sizeof value); }

void RvCrCalculationDigest::addDouble(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  addUInt64(bits);
}

void RvCrCalculationDigest::addId(const AcDbObjectId& id) {
  // The handle is stored with the drawing, whereas the value of an id itself can differ from
  // session to session.
  addUInt64(id.isNull() ? 0 : static_cast<std::uint64_t>(id.handle()));
}

void RvCrCalculationDigest::addString(const CString& text) {
  addBytes(text.GetString(), static_cast<std::size_t>(text.GetLength()) * sizeof(char16_t));
}

std::uint64_t RvCrCalculationDigest::value() const {
  const std::uint64_t mixed = ccdAvalanche(mState);
  return mixed == 0 ? 1 : mixed;
}

std::uint64_t RvCrObjectDigests::ofOpened(const AcDbObject* object) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, object->database());
  // The object has to be open for read at least; it is left open for the caller to close.
  object->dwgOutFields(&filer);
  RvCrCalculationDigest digest;
  digest.addFiled(filer);
  return digest.value();
}

std::uint64_t RvCrObjectDigests::of(const AcDbObjectId& id) {
  // The first answer is kept as long as this table lives, failures to open included. An object
  // edited after that still gets its earlier digest, so each update needs a fresh table.
  const auto known = mKnown.find(id);
  if (known != mKnown.end()) return known->second;
  AcDbObject* object = nullptr;
  const Acad::ErrorStatus status = acdbOpenObject(object, id, AcDb::kForRead);
  std::uint64_t result = 0;
  if (status == Acad::eOk && object != nullptr) {
    result = ofOpened(object);
    object->close();
  } else {
    RvCrCalculationDigest digest;
    digest.addId(id);
    digest.addUInt64(static_cast<std::uint64_t>(status));
    result = digest.value();
  }
  mKnown.emplace(id, result);
  return result;
}
