#pragma once
// Settings kept in a text file of "[Section]" headers and "key=value" lines. The whole file is read when
// opened and written back whole when closed; in between, values are read and written in memory, in the
// current section. Names are exact (case-sensitive). The file is written in Windows-1251, or as UTF-8
// with a byte-order mark when a text holds characters that code page lacks; a file with a UTF-8 or
// UTF-16 byte-order mark is read as such. Also keeps the "settings folder" yes/no choice in the registry
// below the product key. Results are 1 for success and 0 for failure.
#include <map>

#include "afxstr.h"

class RvBsSettingsFile {
public:
  typedef std::map<CString, CString> Section;

  RvBsSettingsFile() = default;
  // Copy the path, the current section and every section (a target section of the same name is
  // replaced, the target's other sections stay); not the read-only flag, the folder flag or its name.
  RvBsSettingsFile(const RvBsSettingsFile& other);
  RvBsSettingsFile& operator=(const RvBsSettingsFile& other);
  virtual ~RvBsSettingsFile() = default;

  int SetSettingsFile(const char16_t* path);
  int SetSettingsSection(const char16_t* section);
  const CString& settingsFile() const { return m_path; }
  const CString& settingsSection() const { return m_section; }

  // Reads the file into memory (after emptying it); a folder is no file. With `create`, a missing file is made (empty)
  // and the result is whether the file exists afterwards; an existing file is never emptied here.
  int OpenSettingsFile(bool create, bool readOnly);
  // Writes every section to the file unless it was opened read-only, through a temporary file that
  // replaces it, so that a failed write leaves the old file whole. Returns 0 when the file could not be
  // written; the sections then stay in memory even when `clear` asks to free them.
  int CloseSettingsFile(bool clear);

  // The key is trimmed of white space; the value is stored as it is (a reread value loses the blanks at
  // its ends, as with the Windows profile functions). 0, storing nothing, for what the file cannot give
  // back: an empty key, a key beginning with '[' or ';' or holding '=', a line break in the key or the
  // value, or a current section name that is empty, holds a line break or begins or ends with a blank
  // or a bracket.
  int WriteSettingsString(const char16_t* key, const char16_t* value);
  int WriteSettingsInteger(const char16_t* key, int value);
  int WriteSettingsDouble(const char16_t* key, double value);
  // The key must match exactly (it is not trimmed). Failed reads leave the output untouched; a text
  // that is not a number reads as 0.
  int ReadSettingsString(const char16_t* key, CString& value) const;
  int ReadSettingsInteger(const char16_t* key, int& value) const;
  int ReadSettingsDouble(const char16_t* key, double& value) const;
  // The variable takes the stored value when it can be read and lies within min..max (ends included;
  // equal bounds mean no range). Always 1.
  int InitSettingsString(const char16_t* key, CString& value) const;
  int InitSettingsInteger(const char16_t* key, int& value, int min, int max) const;
  int InitSettingsDouble(const char16_t* key, double& value, double min, double max) const;
  int ClearSettingsSection(const char16_t* section);
  const std::map<CString, Section>& sections() const { return m_sections; }

  // The settings folder flag: the value named by the folder value name under the product key, "1" or
  // "0" as a REG_SZ of one character.
  void SetSettingsFolder(int flag);
  int GetSettingsFolder();
  void SetFolderValueName(const char16_t* name) { m_folderValueName = name ? name : u""; }

  virtual void SetDefaults() {}
  virtual int LoadSettings() { return 1; }
  virtual int SaveSettings() { return 1; }

protected:
  // Parses file text (already decoded) into memory, after emptying it.
  void ReadSettings(const CString& text);
  // The file's text, with CR LF line ends.
  CString WriteSettings() const;
  void ClearSettings() { m_sections.clear(); }
  // When `separator` occurs in `text`: `left` gets the trimmed text before its first occurrence and,
  // when anything follows, `right` the trimmed text after; otherwise both stay unchanged.
  static void SplitString(const CString& text, CString& left, CString& right, char16_t separator);

private:
  void copySectionsOf(const RvBsSettingsFile& other);
  const Section* currentSection() const;

  std::map<CString, Section> m_sections;
  CString m_path;
  CString m_section = u"General";
  bool m_readOnly = false;
  int m_folderFlag = 0;
  CString m_folderValueName;
};
