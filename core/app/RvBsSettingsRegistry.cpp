#include "RvBsSettingsRegistry.h"

#include <cstring>
#include <vector>

#include "rvbsServices.h"
#include "tchar.h"

namespace {

// Registry texts as stored: UTF-16 characters without a terminating null.
const BYTE* bytesOf(const CString& text) { return reinterpret_cast<const BYTE*>(text.GetString()); }

template <class T>
bool settingInRange(T value, T min, T max) {
  return min == max || (min <= value && value <= max);
}

}  // namespace

RvBsSettingsRegistry::RvBsSettingsRegistry(const RvBsSettingsRegistry& other) { openCopyOf(other); }

RvBsSettingsRegistry& RvBsSettingsRegistry::operator=(const RvBsSettingsRegistry& other) {
  if (this != &other) {
    CloseSettingsKey();
    openCopyOf(other);
  }
  return *this;
}

RvBsSettingsRegistry::~RvBsSettingsRegistry() { CloseSettingsKey(); }

void RvBsSettingsRegistry::openCopyOf(const RvBsSettingsRegistry& other) {
  m_keyPath = other.m_keyPath;
  if (other.m_keyOpen && RegOpenKeyExW(HKEY_CURRENT_USER, m_keyPath, 0, KEY_ALL_ACCESS, &m_key) == ERROR_SUCCESS)
    m_keyOpen = 1;
}

int RvBsSettingsRegistry::SetSettingsKey(const char16_t* name, int belowProductKey) {
  CloseSettingsKey();
  CString path = name ? name : u"";
  if (belowProductKey) {
    const CString productKey = rvbsRegistryProductKey();
    if (path.Left(productKey.GetLength()) != productKey) path = productKey + path;
  }
  m_keyPath = path;
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS &&
      RegCreateKeyW(HKEY_CURRENT_USER, path, &key) != ERROR_SUCCESS)
    return 0;
  m_key = key;
  m_keyOpen = 1;
  return 1;
}

void RvBsSettingsRegistry::CloseSettingsKey() {
  if (!m_keyOpen) return;
  RegCloseKey(m_key);
  m_key = nullptr;
  m_keyOpen = 0;
}

int RvBsSettingsRegistry::writeText(const char16_t* name, const CString& text, DWORD type) {
  if (!m_keyOpen) return 0;
  const DWORD size = static_cast<DWORD>(text.GetLength() * sizeof(char16_t));
  return RegSetValueExW(m_key, name, 0, type, bytesOf(text), size) == ERROR_SUCCESS ? 1 : 0;
}

int RvBsSettingsRegistry::readText(const char16_t* name, CString& text) {
  if (!m_keyOpen) return 0;
  DWORD type = REG_NONE;
  DWORD size = 0;
  if (RegQueryValueExW(m_key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return 0;
  std::vector<BYTE> data(size + sizeof(char16_t));
  if (RegQueryValueExW(m_key, name, nullptr, &type, data.data(), &size) != ERROR_SUCCESS) return 0;
  // Numbers stored by other writers are read as numbers, not as their bytes.
  if (type == REG_DWORD && size == sizeof(DWORD)) {
    int32_t number = 0;
    std::memcpy(&number, data.data(), sizeof number);
    text.Format(u"%d", number);
    return 1;
  }
  if (type == REG_QWORD && size == sizeof(int64_t)) {
    int64_t number = 0;
    std::memcpy(&number, data.data(), sizeof number);
    text.Format(u"%lld", static_cast<long long>(number));
    return 1;
  }
  const size_t units = size / sizeof(char16_t);
  std::u16string read(units, u'\0');
  std::memcpy(read.data(), data.data(), units * sizeof(char16_t));
  const size_t end = read.find(u'\0');
  if (end != std::u16string::npos) read.resize(end);
  text = CString(std::move(read));
  return 1;
}

int RvBsSettingsRegistry::WriteSettingsInteger(const char16_t* name, int value) {
  CString text;
  text.Format(u"%d", value);
  return writeText(name, text, REG_EXPAND_SZ);
}

int RvBsSettingsRegistry::WriteSettingsInteger(const char16_t* name, unsigned int value) {
  return WriteSettingsInteger(name, static_cast<int>(value));
}

int RvBsSettingsRegistry::WriteSettingsDouble(const char16_t* name, double value) {
  CString text;
  text.Format(u"%.20f", value);
  return writeText(name, text, REG_EXPAND_SZ);
}

int RvBsSettingsRegistry::WriteSettingsString(const char16_t* name, CString value, int expandable) {
  return writeText(name, value, expandable ? REG_EXPAND_SZ : REG_SZ);
}

int RvBsSettingsRegistry::ReadSettingsInteger(const char16_t* name, int& value) {
  CString text;
  if (!readText(name, text)) return 0;
  value = _wtoi(text);
  return 1;
}

int RvBsSettingsRegistry::ReadSettingsInteger(const char16_t* name, unsigned int& value) {
  CString text;
  if (!readText(name, text)) return 0;
  value = static_cast<unsigned int>(_wtoi(text));
  return 1;
}

int RvBsSettingsRegistry::ReadSettingsDouble(const char16_t* name, double& value) {
  CString text;
  if (!readText(name, text)) return 0;
  value = _wtof(text);
  return 1;
}

int RvBsSettingsRegistry::ReadSettingsString(const char16_t* name, CString& value) { return readText(name, value); }

int RvBsSettingsRegistry::InitSettingsString(const char16_t* name, CString& value) {
  ReadSettingsString(name, value);
  return 1;
}

int RvBsSettingsRegistry::InitSettingsInteger(const char16_t* name, int& value, int min, int max) {
  int read = 0;
  if (ReadSettingsInteger(name, read) && settingInRange(read, min, max)) value = read;
  return 1;
}

int RvBsSettingsRegistry::InitSettingsInteger(const char16_t* name, unsigned int& value, int min, int max) {
  // The range is compared with the stored signed number, as it was written.
  int read = 0;
  if (ReadSettingsInteger(name, read) && settingInRange(read, min, max)) value = static_cast<unsigned int>(read);
  return 1;
}

int RvBsSettingsRegistry::InitSettingsDouble(const char16_t* name, double& value, double min, double max) {
  double read = 0.0;
  if (ReadSettingsDouble(name, read) && settingInRange(read, min, max)) value = read;
  return 1;
}
