#pragma once
// COM support classes: _bstr_t (a shared UTF-16 string) and _variant_t (a VARIANT that owns its value).
// Failures are raised through _com_issue_error, which throws _com_error (see comdef.h). Narrow text is in
// the system's ANSI code page (Windows-1251), as on Windows.
#include <cstddef>
#include <memory>

#include "oleauto.h"

[[noreturn]] void _com_issue_error(HRESULT hr);

class _variant_t;

// A string that shares one BSTR among its copies. A null _bstr_t reads as the empty string.
class _bstr_t {
public:
  _bstr_t() noexcept = default;
  _bstr_t(const _bstr_t& other) noexcept = default;
  _bstr_t(_bstr_t&& other) noexcept = default;
  _bstr_t(const char* ansi);
  _bstr_t(const OLECHAR* text);
  _bstr_t(const OLECHAR* text, UINT length);
  _bstr_t(const _variant_t& value);
  // Takes the BSTR over (copy false) or copies it (copy true).
  _bstr_t(BSTR text, bool copy);
  ~_bstr_t() = default;

  _bstr_t& operator=(const _bstr_t& other) noexcept = default;
  _bstr_t& operator=(_bstr_t&& other) noexcept = default;
  _bstr_t& operator=(const char* ansi);
  _bstr_t& operator=(const OLECHAR* text);
  _bstr_t& operator=(const _variant_t& value);

  _bstr_t& operator+=(const _bstr_t& other);
  _bstr_t operator+(const _bstr_t& other) const;

  operator const OLECHAR*() const noexcept;
  operator OLECHAR*() const noexcept;
  bool operator!() const noexcept { return length() == 0; }

  bool operator==(const _bstr_t& other) const noexcept;
  bool operator==(const OLECHAR* other) const noexcept;
  bool operator<(const _bstr_t& other) const noexcept;

  // Number of UTF-16 code units.
  UINT length() const noexcept;
  // A new BSTR the caller frees (copy true), or the shared one (copy false).
  BSTR copy(bool copy = true) const;
  BSTR& GetBSTR();
  BSTR* GetAddress();
  void Assign(BSTR text);
  void Attach(BSTR text);
  BSTR Detach();

private:
  struct Data;
  void own(BSTR text);
  std::shared_ptr<Data> data_;
};

// A VARIANT that owns its value: BSTRs, arrays and interfaces are released when it is cleared.
class _variant_t : public tagVARIANT {
public:
  _variant_t() noexcept;
  _variant_t(const VARIANT& src);
  _variant_t(const VARIANT* src);
  _variant_t(const _variant_t& src);
  _variant_t(_variant_t&& src) noexcept;
  // Takes the value over (copy false; src becomes VT_EMPTY) or copies it.
  _variant_t(VARIANT& src, bool copy);
  _variant_t(short value, VARTYPE vt = VT_I2);    // VT_I2 or VT_BOOL
  _variant_t(int32_t value, VARTYPE vt = VT_I4);  // VT_I4, VT_INT, VT_ERROR or VT_BOOL
  _variant_t(float value);
  _variant_t(double value, VARTYPE vt = VT_R8);  // VT_R8 or VT_DATE
  _variant_t(const CY& value);
  _variant_t(const _bstr_t& value);
  _variant_t(const OLECHAR* value);
  _variant_t(const char* ansi);
  _variant_t(IDispatch* value, bool addRef = true);
  _variant_t(IUnknown* value, bool addRef = true);
  _variant_t(bool value);
  _variant_t(BYTE value);
  _variant_t(char value);
  _variant_t(unsigned short value);
  _variant_t(uint32_t value);
  _variant_t(int64_t value);
  _variant_t(uint64_t value);
  _variant_t(long long value);
  _variant_t(unsigned long long value);
  ~_variant_t();

  _variant_t& operator=(const VARIANT& src);
  _variant_t& operator=(const _variant_t& src);
  _variant_t& operator=(_variant_t&& src) noexcept;
  _variant_t& operator=(short value);
  _variant_t& operator=(int32_t value);
  _variant_t& operator=(float value);
  _variant_t& operator=(double value);
  _variant_t& operator=(const CY& value);
  _variant_t& operator=(const _bstr_t& value);
  _variant_t& operator=(const OLECHAR* value);
  _variant_t& operator=(const char* ansi);
  _variant_t& operator=(IDispatch* value);
  _variant_t& operator=(bool value);
  _variant_t& operator=(BYTE value);
  _variant_t& operator=(int64_t value);

  // Conversions go through VariantChangeType and raise its error (DISP_E_TYPEMISMATCH, DISP_E_OVERFLOW).
  operator short() const;
  operator int32_t() const;
  operator float() const;
  operator double() const;
  operator CY() const;
  operator _bstr_t() const;
  operator bool() const;
  operator BYTE() const;
  operator unsigned short() const;
  operator uint32_t() const;
  operator int64_t() const;
  operator uint64_t() const;
  operator IDispatch*() const;  // a new reference

  // Same type and same value (strings by content, arrays element by element).
  bool operator==(const VARIANT& other) const;
  bool operator!=(const VARIANT& other) const { return !(*this == other); }
  // Two variants compare through this exact match: with the VARIANT form alone, C++20 finds the written
  // and the reversed comparison equally good.
  bool operator==(const _variant_t& other) const { return *this == static_cast<const VARIANT&>(other); }
  bool operator!=(const _variant_t& other) const { return !(*this == other); }

  void Clear();
  void ChangeType(VARTYPE vt, const _variant_t* src = nullptr);
  void Attach(VARIANT& src);
  VARIANT Detach();
  VARIANT& GetVARIANT() noexcept { return *this; }
  VARIANT* GetAddress();
  void SetString(const char* ansi);
};

// The value passed for an omitted optional argument: VT_ERROR holding DISP_E_PARAMNOTFOUND.
extern const _variant_t vtMissing;
