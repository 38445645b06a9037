#include "rvobDxfGroups.h"

#include <algorithm>

#include "adsdef.h"
#include "dbfiler.h"
#include "rvobFiling.h"

namespace {
constexpr int kDxfBytesGroup = 310;
constexpr size_t kDxfBytesPerGroup = 127;  // bytes per binary group, as DXF files hold them

int dxfHexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

// Appends the bytes of one binary group's hex text; false for text that is not whole hex bytes.
bool appendDxfHex(const ACHAR* text, std::vector<Adesk::UInt8>& bytes) {
  if (text == nullptr) return false;
  for (const ACHAR* p = text; *p != 0; p += 2) {
    const int high = dxfHexDigit(p[0]);
    const int low = high < 0 ? -1 : dxfHexDigit(p[1]);
    if (low < 0) return false;
    bytes.push_back(static_cast<Adesk::UInt8>(high * 16 + low));
  }
  return true;
}

bool invalidDxfBytes(AcDbDxfFiler* filer) {
  filer->setError(Acad::eInvalidDxfCode, u"\nError: invalid binary data");
  return false;
}
}  // namespace

bool rvobReadDxfGroup(AcDbDxfFiler* filer, int code, resbuf& rb) { return rvob::readDxfGroup(filer, code, rb); }

void rvobDxfOutBytes(AcDbDxfFiler* filer, int countCode, const Adesk::UInt8* data, size_t size) {
  filer->writeInt32(AcDb::DxfCode(countCode), static_cast<Adesk::Int32>(size));
  for (size_t at = 0; at < size; at += kDxfBytesPerGroup) {
    ads_binary chunk;
    chunk.clen = static_cast<short>(std::min(kDxfBytesPerGroup, size - at));
    chunk.buf = reinterpret_cast<char*>(const_cast<Adesk::UInt8*>(data + at));
    filer->writeBChunk(AcDb::DxfCode(kDxfBytesGroup), chunk);
  }
}

bool rvobDxfInBytes(AcDbDxfFiler* filer, int countCode, std::vector<Adesk::UInt8>& bytes) {
  resbuf rb;
  if (!rvob::readDxfGroup(filer, countCode, rb)) return false;
  if (rb.resval.rlong < 0) return invalidDxfBytes(filer);
  const size_t size = static_cast<size_t>(rb.resval.rlong);
  bytes.clear();
  // Group by group, so that a damaged count ends at the end of the data.
  while (bytes.size() < size) {
    if (!rvob::readDxfGroup(filer, kDxfBytesGroup, rb)) return false;
    if (!appendDxfHex(rb.resval.rstring, bytes) || bytes.size() > size) return invalidDxfBytes(filer);
  }
  return true;
}
