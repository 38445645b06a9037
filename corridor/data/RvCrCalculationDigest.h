#pragma once
// RvCrCalculationDigest: a 64-bit digest of what a design section is calculated from, so that an update
// can tell the design sections whose inputs changed from those that did not without calculating them.
// Objects take part as the bytes they file; equal digests stand for equal inputs (two different inputs
// give the same digest with a chance of about one in 2^64). RvCrObjectDigests files each object of the
// drawing once per update, however many design sections read it.
#include <cstddef>
#include <cstdint>
#include <map>

#include "afxstr.h"
#include "dbid.h"

class AcDbBinaryDwgFiler;
class AcDbObject;

class RvCrCalculationDigest {
public:
  void addBytes(const void* data, std::size_t size);
  // The bytes written so far.
  void addFiled(const AcDbBinaryDwgFiler& filer);
  void addUInt64(std::uint64_t value);
  // By its bits: -0.0 and 0.0 differ, as they may in the calculation.
  void addDouble(double value);
  // By its handle; the null id has handle 0.
  void addId(const AcDbObjectId& id);
  void addString(const CString& text);
  // Never 0, so that 0 can stand for "no digest".
  std::uint64_t value() const;

private:
  std::uint64_t mState = 0x9e3779b97f4a7c15ULL;
};

class RvCrObjectDigests {
public:
  // The digest of the object's filed bytes; an object that does not open has the digest of its id and
  // the open status, so that it counts as changed when it opens again.
  std::uint64_t of(const AcDbObjectId& id);
  // The same for an object the caller has open.
  static std::uint64_t ofOpened(const AcDbObject* object);

private:
  std::map<AcDbObjectId, std::uint64_t> mKnown;
};
