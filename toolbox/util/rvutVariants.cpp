// A file's bytes into and out of an automation byte-array variant.
#include "afxfile.h"
#include "rvutColors.h"

namespace {
constexpr VARTYPE kByteArray = VT_ARRAY | VT_UI1;
}

void rvutFileToVariant(CFile& file, VARIANT& value) {
  const ULONGLONG length = file.GetLength();
  SAFEARRAYBOUND bound{static_cast<ULONG>(length), 0};
  SAFEARRAY* bytes = SafeArrayCreate(VT_I1, 1, &bound);
  void* data = nullptr;
  if (bytes != nullptr && SUCCEEDED(SafeArrayAccessData(bytes, &data))) {
    file.SeekToBegin();
    file.Read(data, static_cast<UINT>(length));
    SafeArrayUnaccessData(bytes);
  }
  value.vt = kByteArray;
  value.parray = bytes;
}

void rvutVariantToFile(const VARIANT& value, CFile& file) {
  if (value.vt != kByteArray || value.parray == nullptr) return;
  LONG lower = 0, upper = -1;
  SafeArrayGetLBound(value.parray, 1, &lower);
  SafeArrayGetUBound(value.parray, 1, &upper);
  const LONG count = upper - lower + 1;
  void* data = nullptr;
  if (count > 0 && SUCCEEDED(SafeArrayAccessData(value.parray, &data))) {
    file.Write(data, static_cast<UINT>(count));
    SafeArrayUnaccessData(value.parray);
  }
  file.SeekToBegin();
}
