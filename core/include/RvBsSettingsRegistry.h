#pragma once
// Per-user settings kept as values of one registry key under HKEY_CURRENT_USER, by default below the
// product key. Values are stored as text (integers with "%d", doubles with "%.20f"); a value that was
// stored as a REG_DWORD or REG_QWORD number is read as that number. The virtual hooks are filled by the
// settings classes derived from it. Results are 1 for success and 0 for failure.
#include "afxstr.h"
#include "windows.h"

class RvBsSettingsRegistry {
public:
  RvBsSettingsRegistry() = default;
  // A copy opens the same key with a handle of its own, so that each object closes only its own.
  RvBsSettingsRegistry(const RvBsSettingsRegistry& other);
  RvBsSettingsRegistry& operator=(const RvBsSettingsRegistry& other);
  virtual ~RvBsSettingsRegistry();

  // Opens (or creates) the key `name`, below the product key when `belowProductKey` is non-zero (a name
  // that already begins with the product key is taken as it is). 1 when a key is open afterwards.
  int SetSettingsKey(const char16_t* name, int belowProductKey);
  void CloseSettingsKey();
  const CString& settingsKey() const { return m_keyPath; }

  int WriteSettingsInteger(const char16_t* name, int value);
  // Stored as the signed 32-bit number of the same bits: 4294967295 is stored as "-1".
  int WriteSettingsInteger(const char16_t* name, unsigned int value);
  int WriteSettingsDouble(const char16_t* name, double value);
  // REG_EXPAND_SZ when `expandable` is non-zero, else REG_SZ.
  int WriteSettingsString(const char16_t* name, CString value, int expandable);

  // Failed reads leave the output untouched; a text that is not a number reads as 0.
  int ReadSettingsInteger(const char16_t* name, int& value);
  int ReadSettingsInteger(const char16_t* name, unsigned int& value);
  int ReadSettingsDouble(const char16_t* name, double& value);
  int ReadSettingsString(const char16_t* name, CString& value);

  // The variable takes the stored value when it can be read and lies within min..max (ends included;
  // equal bounds mean no range); otherwise it keeps its value. Always 1.
  int InitSettingsString(const char16_t* name, CString& value);
  int InitSettingsInteger(const char16_t* name, int& value, int min, int max);
  int InitSettingsInteger(const char16_t* name, unsigned int& value, int min, int max);
  int InitSettingsDouble(const char16_t* name, double& value, double min, double max);

  virtual void SetDefaults() {}
  virtual int LoadSettings() { return 1; }
  virtual int SaveSettings() { return 1; }

private:
  void openCopyOf(const RvBsSettingsRegistry& other);
  int writeText(const char16_t* name, const CString& text, DWORD type);
  int readText(const char16_t* name, CString& text);

  CString m_keyPath;
  HKEY m_key = nullptr;
  int m_keyOpen = 0;
};
