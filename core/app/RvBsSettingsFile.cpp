#include "RvBsSettingsFile.h"

#include <fstream>
#include <string>

#include "rvbsServices.h"
#include "rvfile.h"
#include "rvtext.h"
#include "tchar.h"
#include "windows.h"

namespace {

constexpr char16_t kBlanks[] = u" \t\r\n\v\f";
// A header's name: the line without the brackets and blanks at both of its ends.
constexpr char16_t kHeaderEnds[] = u"[] \t\r\n\v\f";
constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

template <class T>
bool inRange(T value, T min, T max) {
  return min == max || (min <= value && value <= max);
}

CString decode(const std::string& bytes) {
  if (bytes.compare(0, 3, kUtf8Bom) == 0) return CString(rv::fromUtf8(std::string_view(bytes).substr(3)));
  const bool little =
      bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE;
  const bool big =
      bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFE && static_cast<unsigned char>(bytes[1]) == 0xFF;
  if (!little && !big) return CString(rv::fromCp1251(bytes));
  std::u16string text;
  for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
    const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
    text += static_cast<char16_t>(little ? (a | (b << 8)) : ((a << 8) | b));
  }
  return CString(std::move(text));
}

// Windows-1251 when it holds every character, else UTF-8 behind its byte-order mark.
std::string encode(const CString& text) {
  bool lossy = false;
  std::string bytes = rv::toCp1251(text.str(), '?', &lossy);
  if (!lossy) return bytes;
  return std::string(kUtf8Bom) + rv::toUtf8(text.str());
}

bool hasLineBreak(const CString& text) { return text.Find(u'\n') >= 0 || text.Find(u'\r') >= 0; }

// A key the file gives back as it was written: a line that is no header, no comment and splits at its
// first '='. Blanks around it are trimmed on writing, as the Windows profile functions do.
bool keyFits(const CString& key) {
  if (key.IsEmpty() || hasLineBreak(key) || key.Find(u'=') >= 0) return false;
  return key[0] != u'[' && key[0] != u';';
}

// A section name that reads back from its header line: no line break, nothing the header's ends lose.
bool sectionFits(const CString& name) {
  CString trimmed = name;
  trimmed.Trim(kHeaderEnds);
  return !name.IsEmpty() && trimmed == name && !hasLineBreak(name);
}

}  // namespace

RvBsSettingsFile::RvBsSettingsFile(const RvBsSettingsFile& other) { copySectionsOf(other); }

RvBsSettingsFile& RvBsSettingsFile::operator=(const RvBsSettingsFile& other) {
  if (this != &other) copySectionsOf(other);
  return *this;
}

void RvBsSettingsFile::copySectionsOf(const RvBsSettingsFile& other) {
  m_path = other.m_path;
  m_section = other.m_section;
  for (const auto& [name, section] : other.m_sections) m_sections[name] = section;
}

int RvBsSettingsFile::SetSettingsFile(const char16_t* path) {
  m_path = path ? path : u"";
  return 1;
}

int RvBsSettingsFile::SetSettingsSection(const char16_t* section) {
  m_section = section ? section : u"";
  return 1;
}

int RvBsSettingsFile::OpenSettingsFile(bool create, bool readOnly) {
  ClearSettings();
  m_readOnly = readOnly;
  const std::string path = rv::osPath(m_path.str());
  std::string bytes;
  // A folder or another file that cannot be read whole is no settings file.
  const bool read = !m_path.IsEmpty() && rv::readWholeFile(path, bytes);
  if (read) ReadSettings(decode(bytes));
  if (!create) return read ? 1 : 0;
  if (read) return 1;
  // A missing file is made empty now; its contents reach it when the file is closed.
  std::ofstream made(path, std::ios::binary | std::ios::app);
  return made ? 1 : 0;
}

int RvBsSettingsFile::CloseSettingsFile(bool clear) {
  if (!m_readOnly && !rv::replaceFileWhole(rv::osPath(m_path.str()), encode(WriteSettings()), ".tmp")) return 0;
  if (clear) ClearSettings();
  return 1;
}

void RvBsSettingsFile::ReadSettings(const CString& text) {
  ClearSettings();
  bool inSection = false;
  CString name;
  Section section;
  int start = 0;
  const int length = text.GetLength();
  while (start <= length) {
    int end = text.Find(u'\n', start);
    if (end < 0) end = length;
    CString line = text.Mid(start, end - start);
    start = end + 1;
    line.Trim(kBlanks);
    if (line.IsEmpty() || line[0] == u';') continue;
    if (line[0] == u'[') {
      CString header = line;
      header.Trim(kHeaderEnds);
      if (header.IsEmpty()) continue;
      if (inSection) m_sections[name] = std::move(section);
      name = header;
      section = Section();
      inSection = true;
      continue;
    }
    CString key, value;
    if (line.Find(u'=') < 0) continue;
    SplitString(line, key, value, u'=');
    if (key.IsEmpty() || !inSection) continue;
    section[key] = value;
  }
  if (inSection) m_sections[name] = std::move(section);
}

CString RvBsSettingsFile::WriteSettings() const {
  CString text;
  bool first = true;
  for (const auto& [name, section] : m_sections) {
    if (!first) text += u"\r\n";
    first = false;
    text += u"[" + name + u"]\r\n";
    for (const auto& [key, value] : section) text += key + u"=" + value + u"\r\n";
  }
  return text;
}

void RvBsSettingsFile::SplitString(const CString& text, CString& left, CString& right, char16_t separator) {
  const int at = text.Find(separator);
  if (at < 0) return;
  left = text.Left(at);
  left.Trim(kBlanks);
  if (at + 1 < text.GetLength()) {
    right = text.Mid(at + 1);
    right.Trim(kBlanks);
  }
}

const RvBsSettingsFile::Section* RvBsSettingsFile::currentSection() const {
  const auto it = m_sections.find(m_section);
  return it == m_sections.end() ? nullptr : &it->second;
}

int RvBsSettingsFile::WriteSettingsString(const char16_t* key, const char16_t* value) {
  CString name = key ? key : u"";
  name.Trim(kBlanks);
  const CString text = value ? value : u"";
  // What the file cannot hold is refused, not written to become other keys or sections.
  if (!keyFits(name) || hasLineBreak(text) || !sectionFits(m_section)) return 0;
  m_sections[m_section][name] = text;
  return 1;
}

int RvBsSettingsFile::WriteSettingsInteger(const char16_t* key, int value) {
  CString text;
  text.Format(u"%d", value);
  return WriteSettingsString(key, text);
}

int RvBsSettingsFile::WriteSettingsDouble(const char16_t* key, double value) {
  CString text;
  text.Format(u"%.20f", value);
  return WriteSettingsString(key, text);
}

int RvBsSettingsFile::ReadSettingsString(const char16_t* key, CString& value) const {
  const Section* section = currentSection();
  if (!section) return 0;
  const auto it = section->find(CString(key ? key : u""));
  if (it == section->end()) return 0;
  value = it->second;
  return 1;
}

int RvBsSettingsFile::ReadSettingsInteger(const char16_t* key, int& value) const {
  CString text;
  if (!ReadSettingsString(key, text)) return 0;
  value = _wtoi(text);
  return 1;
}

int RvBsSettingsFile::ReadSettingsDouble(const char16_t* key, double& value) const {
  CString text;
  if (!ReadSettingsString(key, text)) return 0;
  value = _wtof(text);
  return 1;
}

int RvBsSettingsFile::InitSettingsString(const char16_t* key, CString& value) const {
  ReadSettingsString(key, value);
  return 1;
}

int RvBsSettingsFile::InitSettingsInteger(const char16_t* key, int& value, int min, int max) const {
  int read = 0;
  if (ReadSettingsInteger(key, read) && inRange(read, min, max)) value = read;
  return 1;
}

int RvBsSettingsFile::InitSettingsDouble(const char16_t* key, double& value, double min, double max) const {
  double read = 0.0;
  if (ReadSettingsDouble(key, read) && inRange(read, min, max)) value = read;
  return 1;
}

int RvBsSettingsFile::ClearSettingsSection(const char16_t* section) {
  m_sections.erase(CString(section ? section : u""));
  return 1;
}

void RvBsSettingsFile::SetSettingsFolder(int flag) {
  const CString productKey = rvbsRegistryProductKey();
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, productKey, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS &&
      RegCreateKeyW(HKEY_CURRENT_USER, productKey, &key) != ERROR_SUCCESS)
    return;
  const char16_t text = flag ? u'1' : u'0';
  if (RegSetValueExW(key, m_folderValueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(&text), sizeof text) ==
      ERROR_SUCCESS)
    m_folderFlag = flag ? 1 : 0;
  RegCloseKey(key);
}

int RvBsSettingsFile::GetSettingsFolder() {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, rvbsRegistryProductKey(), 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return 0;
  std::u16string text;
  DWORD type = REG_NONE;
  DWORD size = 0;
  if (RegQueryValueExW(key, m_folderValueName, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && size > 0) {
    text.assign((size + 1) / sizeof(char16_t), u'\0');
    if (RegQueryValueExW(key, m_folderValueName, nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size) !=
        ERROR_SUCCESS)
      text.clear();
    const size_t end = text.find(u'\0');
    if (end != std::u16string::npos) text.resize(end);
  }
  RegCloseKey(key);
  m_folderFlag = text == u"1" ? 1 : 0;
  return m_folderFlag;
}
