#include "dbhandle.h"

AcDbHandle::AcDbHandle(const ACHAR* hex) {
  if (!hex || !*hex) return;
  Adesk::UInt64 v = 0;
  int digits = 0;
  for (const ACHAR* p = hex; *p; ++p, ++digits) {
    int d;
    if (*p >= u'0' && *p <= u'9') d = *p - u'0';
    else if (*p >= u'A' && *p <= u'F') d = *p - u'A' + 10;
    else if (*p >= u'a' && *p <= u'f') d = *p - u'a' + 10;
    else return;
    if (digits >= 16) return;
    v = (v << 4) | Adesk::UInt64(d);
  }
  mValue = v;
}

bool AcDbHandle::getIntoAsciiBuffer(ACHAR* pBuf, size_t nBufLen) const {
  ACHAR tmp[17];
  int n = 0;
  Adesk::UInt64 v = mValue;
  do {
    tmp[n++] = u"0123456789ABCDEF"[v & 0xF];
    v >>= 4;
  } while (v);
  if (!pBuf || nBufLen < size_t(n) + 1) return false;
  for (int i = 0; i < n; ++i) pBuf[i] = tmp[n - 1 - i];
  pBuf[n] = 0;
  return true;
}
