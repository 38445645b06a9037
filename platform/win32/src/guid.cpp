// GUIDs: random creation and the registry text form.
#include <cstdlib>
#include <mutex>
#include <optional>
#include <random>

#include "objbase.h"
#include "rvsourcedate.h"
#include "sourcedate_p.h"

#ifndef E_OUTOFMEMORY
#define E_OUTOFMEMORY ((HRESULT)0x8007000EL)
#endif
#ifndef E_INVALIDARG
#define E_INVALIDARG ((HRESULT)0x80070057L)
#endif

namespace {

constexpr int kGuidTextLength = 38;
// Positions of the dashes in the registry form, counted from the opening brace.
constexpr int kDashes[] = {9, 14, 19, 24};

int hexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

bool isDashPosition(int i) {
  for (int d : kDashes)
    if (i == d) return true;
  return false;
}

// The 16 bytes of a GUID in the order its text shows them.
void textBytes(const GUID& g, uint8_t out[16]) {
  for (int i = 0; i < 4; ++i) out[i] = uint8_t(g.Data1 >> (24 - 8 * i));
  out[4] = uint8_t(g.Data2 >> 8);
  out[5] = uint8_t(g.Data2);
  out[6] = uint8_t(g.Data3 >> 8);
  out[7] = uint8_t(g.Data3);
  for (int i = 0; i < 8; ++i) out[8 + i] = g.Data4[i];
}

GUID fromTextBytes(const uint8_t b[16]) {
  GUID g{};
  g.Data1 = (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | b[3];
  g.Data2 = uint16_t((b[4] << 8) | b[5]);
  g.Data3 = uint16_t((b[6] << 8) | b[7]);
  for (int i = 0; i < 8; ++i) g.Data4[i] = b[8 + i];
  return g;
}

// The generator CoCreateGuid draws from while SOURCE_DATE_EPOCH is set (rvsourcedate.h), and the time
// it was seeded from; process-wide, as the sequence must run on across every caller. A change of the
// variable seeds it anew.
std::mutex g_seededGuidMutex;
std::optional<int64_t> g_seededGuidEpoch;
std::optional<std::mt19937_64> g_seededGuids;

void machineRandomBytes(uint8_t bytes[16]) {
  std::random_device source;
  for (int i = 0; i < 16; i += 4) {
    const uint32_t r = source();
    for (int k = 0; k < 4; ++k) bytes[i + k] = uint8_t(r >> (8 * k));
  }
}

void seededRandomBytes(int64_t epoch, uint8_t bytes[16]) {
  std::lock_guard<std::mutex> lock(g_seededGuidMutex);
  if (!g_seededGuids || g_seededGuidEpoch != epoch) {
    g_seededGuids.emplace(static_cast<uint64_t>(epoch));
    g_seededGuidEpoch = epoch;
  }
  for (int i = 0; i < 16; i += 8) {
    const uint64_t r = (*g_seededGuids)();
    for (int k = 0; k < 8; ++k) bytes[i + k] = uint8_t(r >> (8 * k));
  }
}

// Sixteen random bytes: from the seeded generator while the variable holds a time, else from the
// machine's random device.
void randomGuidBytes(uint8_t bytes[16]) {
  if (const std::optional<int64_t> epoch = rvSourceDate::epoch()) seededRandomBytes(*epoch, bytes);
  else machineRandomBytes(bytes);
}

}  // namespace

HRESULT CoCreateGuid(GUID* guid) {
  if (guid == nullptr) return E_INVALIDARG;
  uint8_t bytes[16];
  randomGuidBytes(bytes);
  bytes[6] = uint8_t((bytes[6] & 0x0F) | 0x40);  // version 4: random
  bytes[8] = uint8_t((bytes[8] & 0x3F) | 0x80);  // variant 1
  *guid = fromTextBytes(bytes);
  return S_OK;
}

void rvRestartSeededGuids() {
  std::lock_guard<std::mutex> lock(g_seededGuidMutex);
  g_seededGuids.reset();
  g_seededGuidEpoch.reset();
}

int StringFromGUID2(REFGUID guid, LPWSTR buffer, int size) {
  if (buffer == nullptr || size < kGuidTextLength + 1) return 0;
  static const char16_t kDigits[] = u"0123456789ABCDEF";
  uint8_t bytes[16];
  textBytes(guid, bytes);
  int pos = 0;
  buffer[pos++] = u'{';
  for (int b = 0; b < 16; ++b) {
    if (isDashPosition(pos)) buffer[pos++] = u'-';
    buffer[pos++] = kDigits[bytes[b] >> 4];
    buffer[pos++] = kDigits[bytes[b] & 0x0F];
  }
  buffer[pos++] = u'}';
  buffer[pos] = 0;
  return kGuidTextLength + 1;
}

HRESULT CLSIDFromString(LPCWSTR text, CLSID* clsid) {
  if (text == nullptr || clsid == nullptr) return E_INVALIDARG;
  *clsid = GUID_NULL;
  uint8_t bytes[16];
  int digits = 0;
  int i = 0;
  for (; text[i] != 0 && i < kGuidTextLength; ++i) {
    const char16_t c = text[i];
    if (i == 0) {
      if (c != u'{') return CO_E_CLASSSTRING;
    } else if (i == kGuidTextLength - 1) {
      if (c != u'}') return CO_E_CLASSSTRING;
    } else if (isDashPosition(i)) {
      if (c != u'-') return CO_E_CLASSSTRING;
    } else {
      const int v = hexValue(c);
      if (v < 0) return CO_E_CLASSSTRING;
      if (digits % 2 == 0) bytes[digits / 2] = uint8_t(v << 4);
      else bytes[digits / 2] = uint8_t(bytes[digits / 2] | v);
      ++digits;
    }
  }
  if (i != kGuidTextLength || text[i] != 0 || digits != 32) return CO_E_CLASSSTRING;
  *clsid = fromTextBytes(bytes);
  return S_OK;
}

LPVOID CoTaskMemAlloc(size_t size) { return std::malloc(size > 0 ? size : 1); }

HRESULT StringFromCLSID(REFCLSID clsid, LPOLESTR* text) {
  if (text == nullptr) return E_INVALIDARG;
  *text = static_cast<LPOLESTR>(CoTaskMemAlloc((kGuidTextLength + 1) * sizeof(OLECHAR)));
  if (*text == nullptr) return E_OUTOFMEMORY;
  StringFromGUID2(clsid, *text, kGuidTextLength + 1);
  return S_OK;
}
