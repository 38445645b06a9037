#pragma once
// Test helpers: archive an object into bytes, load it back from bytes, and build expected byte
// sequences by hand (little-endian, as the archive format is).
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "afx.h"

using Bytes = std::vector<uint8_t>;

inline Bytes storeBytes(CObject& object) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    object.Serialize(ar);
    ar.Close();
  }
  Bytes bytes(static_cast<size_t>(file.GetLength()));
  file.SeekToBegin();
  if (!bytes.empty()) file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
  return bytes;
}

// Loads the object from the bytes; false when the archive ended early (end-of-file exception).
inline bool loadBytes(CObject& object, const Bytes& bytes) {
  CMemFile file;
  if (!bytes.empty()) file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  file.SeekToBegin();
  try {
    CArchive ar(&file, CArchive::load);
    object.Serialize(ar);
    ar.Close();
  } catch (CArchiveException* e) {
    const bool endOfFile = e->m_cause == CArchiveException::endOfFile;
    e->Delete();
    if (!endOfFile) throw;
    return false;
  }
  return true;
}

// A byte sequence built value by value.
class ByteBuilder {
public:
  ByteBuilder& u8(uint8_t v) {
    m_bytes.push_back(v);
    return *this;
  }
  ByteBuilder& u16(uint16_t v) { return raw(&v, 2); }
  ByteBuilder& i32(int32_t v) { return raw(&v, 4); }
  ByteBuilder& f64(double v) { return raw(&v, 8); }
  ByteBuilder& f64bits(uint64_t bits) { return raw(&bits, 8); }
  // MFC's 16-bit string form for a text of fewer than 255 characters: FF, FE FF, length byte, UTF-16LE.
  ByteBuilder& str16(const std::u16string& text) {
    u8(0xFF).u16(0xFFFE).u8(static_cast<uint8_t>(text.size()));
    for (char16_t c : text) u16(static_cast<uint16_t>(c));
    return *this;
  }
  // MFC's 8-bit string form: length byte, then one byte a character.
  ByteBuilder& str8(const std::string& text) {
    u8(static_cast<uint8_t>(text.size()));
    for (char c : text) u8(static_cast<uint8_t>(c));
    return *this;
  }
  const Bytes& bytes() const { return m_bytes; }

private:
  ByteBuilder& raw(const void* p, size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    m_bytes.insert(m_bytes.end(), b, b + n);
    return *this;
  }
  Bytes m_bytes;
};

inline uint64_t bitsOf(double v) {
  uint64_t bits;
  std::memcpy(&bits, &v, 8);
  return bits;
}

inline double fromBits(uint64_t bits) {
  double v;
  std::memcpy(&v, &bits, 8);
  return v;
}
