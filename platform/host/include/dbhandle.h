#pragma once
// AcDbHandle: the persistent 64-bit name of an object in its drawing. Handles survive save and
// reload; object ids do not.
#include <cstddef>

#include "AdAChar.h"
#include "adesk.h"

class AcDbHandle {
public:
  AcDbHandle() = default;
  AcDbHandle(Adesk::UInt32 low, Adesk::UInt32 high) : mValue((Adesk::UInt64(high) << 32) | low) {}
  AcDbHandle(Adesk::UInt64 value) : mValue(value) {}
  // Parses a hexadecimal text ("1F"); a text that is not hexadecimal gives the null handle.
  explicit AcDbHandle(const ACHAR* hex);

  AcDbHandle& operator=(Adesk::UInt64 value) {
    mValue = value;
    return *this;
  }
  operator Adesk::UInt64() const { return mValue; }

  bool isNull() const { return mValue == 0; }
  void setNull() { mValue = 0; }
  Adesk::UInt32 low() const { return Adesk::UInt32(mValue); }
  Adesk::UInt32 high() const { return Adesk::UInt32(mValue >> 32); }
  void setLow(Adesk::UInt32 low) { mValue = (mValue & 0xFFFFFFFF00000000ull) | low; }
  void setHigh(Adesk::UInt32 high) { mValue = (mValue & 0xFFFFFFFFull) | (Adesk::UInt64(high) << 32); }
  Adesk::UInt64 value() const { return mValue; }

  void increment() { ++mValue; }
  AcDbHandle& operator++() {
    ++mValue;
    return *this;
  }
  AcDbHandle operator++(int) {
    AcDbHandle old = *this;
    ++mValue;
    return old;
  }
  AcDbHandle operator+(const AcDbHandle& other) const { return AcDbHandle(mValue + other.mValue); }

  // Writes the handle as upper-case hexadecimal without leading zeros ("0" for null); false when
  // the buffer (of nBufLen characters with the terminator) is too small.
  bool getIntoAsciiBuffer(ACHAR* pBuf, size_t nBufLen) const;

  bool operator==(const AcDbHandle& o) const { return mValue == o.mValue; }
  bool operator!=(const AcDbHandle& o) const { return mValue != o.mValue; }
  bool operator<(const AcDbHandle& o) const { return mValue < o.mValue; }
  bool operator>(const AcDbHandle& o) const { return mValue > o.mValue; }
  bool operator<=(const AcDbHandle& o) const { return mValue <= o.mValue; }
  bool operator>=(const AcDbHandle& o) const { return mValue >= o.mValue; }

private:
  Adesk::UInt64 mValue = 0;
};
