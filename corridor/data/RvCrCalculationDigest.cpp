// Digests of the inputs of design-section calculations.
#include "RvCrCalculationDigest.h"

#include <cstring>

#include "dbfiler.h"
#include "dbmain.h"

namespace {

constexpr std::uint64_t kCcdPrime = 1099511628211ULL;  // FNV-1a prime

// The final mix of a 64-bit hash (from SplitMix64): every input bit reaches every output bit.
std::uint64_t ccdAvalanche(std::uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  x ^= x >> 31;
  return x;
}

}  // namespace

void RvCrCalculationDigest::addBytes(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) {
    mState ^= bytes[i];
    mState *= kCcdPrime;
  }
  // The length closes the item, so that items that run into each other do not coincide.
  std::uint64_t length = size;
  for (int i = 0; i < 8; ++i, length >>= 8) {
    mState ^= length & 0xffU;
    mState *= kCcdPrime;
  }
}

void RvCrCalculationDigest::addFiled(const AcDbBinaryDwgFiler& filer) { addBytes(filer.data(), filer.size()); }

void RvCrCalculationDigest::addUInt64(std::uint64_t value) { addBytes(&value, sizeof value); }

void RvCrCalculationDigest::addDouble(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  addUInt64(bits);
}

void RvCrCalculationDigest::addId(const AcDbObjectId& id) {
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
  object->dwgOutFields(&filer);
  RvCrCalculationDigest digest;
  digest.addFiled(filer);
  return digest.value();
}

std::uint64_t RvCrObjectDigests::of(const AcDbObjectId& id) {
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
