// GUIDs to and from their registry text.
#include "rvutColors.h"

namespace {
constexpr int kGuidTextSize = 39;  // 38 characters and the terminator
}

GUID rvutCreateGUID() {
  GUID guid = GUID_NULL;
  CoCreateGuid(&guid);
  return guid;
}

CString rvutGUIDToString(const GUID& guid) {
  OLECHAR text[kGuidTextSize] = {};
  StringFromGUID2(guid, text, kGuidTextSize);
  return CString(text);
}

bool rvutStringToGUID(const CString& text, GUID& guid) {
  if (SUCCEEDED(CLSIDFromString(text.GetString(), &guid))) return true;
  guid = GUID_NULL;
  return false;
}

GUID rvutStringToGUID(const CString& text) {
  GUID guid = GUID_NULL;
  rvutStringToGUID(text, guid);
  return guid;
}
