#pragma once
// COleVariant: MFC's VARIANT that owns its value (texts, arrays and interfaces are freed when it is
// cleared), with the constructors that module code uses for database values.
#include "afxcoll.h"
#include "afxstr.h"
#include "comutil.h"

class COleVariant : public tagVARIANT {
public:
  COleVariant() { VariantInit(this); }
  COleVariant(const VARIANT& src) { copyFrom(src); }
  COleVariant(const COleVariant& src) { copyFrom(src); }
  COleVariant(const char16_t* text) { setText(text); }
  COleVariant(const CString& text) { setText(text.GetString()); }
  COleVariant(BYTE value) { setScalar(VT_UI1).bVal = value; }
  // VT_I2 or VT_BOOL.
  COleVariant(short value, VARTYPE vt = VT_I2) {
    if (vt == VT_BOOL) {
      setScalar(VT_BOOL).boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    } else {
      setScalar(VT_I2).iVal = value;
    }
  }
  // VT_I4, VT_ERROR or VT_BOOL.
  COleVariant(LONG value, VARTYPE vt = VT_I4) {
    if (vt == VT_BOOL) {
      setScalar(VT_BOOL).boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    } else if (vt == VT_ERROR) {
      setScalar(VT_ERROR).scode = value;
    } else {
      setScalar(VT_I4).lVal = value;
    }
  }
  COleVariant(float value) { setScalar(VT_R4).fltVal = value; }
  // VT_R8 or VT_DATE.
  COleVariant(double value, VARTYPE vt = VT_R8) {
    if (vt == VT_DATE) {
      setScalar(VT_DATE).date = value;
    } else {
      setScalar(VT_R8).dblVal = value;
    }
  }
  // A binary value: a one-dimensional array of bytes (VT_ARRAY | VT_UI1).
  COleVariant(const CByteArray& bytes) {
    VariantInit(this);
    const ULONG count = static_cast<ULONG>(bytes.GetSize());
    SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, count);
    if (!array) _com_issue_error(E_OUTOFMEMORY);
    void* data = nullptr;
    SafeArrayAccessData(array, &data);
    for (ULONG i = 0; i < count; ++i) static_cast<BYTE*>(data)[i] = bytes[static_cast<INT_PTR>(i)];
    SafeArrayUnaccessData(array);
    vt = VT_ARRAY | VT_UI1;
    parray = array;
  }
  ~COleVariant() { VariantClear(this); }

  COleVariant& operator=(const VARIANT& src) {
    if (this != &src) {
      VariantClear(this);
      copyFrom(src);
    }
    return *this;
  }
  COleVariant& operator=(const COleVariant& src) { return *this = static_cast<const VARIANT&>(src); }

  void Clear() { VariantClear(this); }
  // Raises the conversion's error (DISP_E_TYPEMISMATCH, DISP_E_OVERFLOW) as _com_error.
  void ChangeType(VARTYPE type, const VARIANT* src = nullptr) {
    const HRESULT hr = VariantChangeType(this, src ? src : this, 0, type);
    if (hr < 0) _com_issue_error(hr);
  }
  operator VARIANT*() { return this; }
  operator const VARIANT*() const { return this; }

private:
  void copyFrom(const VARIANT& src) {
    VariantInit(this);
    const HRESULT hr = VariantCopy(this, &src);
    if (hr < 0) _com_issue_error(hr);
  }
  void setText(const char16_t* text) {
    VariantInit(this);
    bstrVal = SysAllocString(text ? text : u"");
    if (!bstrVal) _com_issue_error(E_OUTOFMEMORY);
    vt = VT_BSTR;
  }
  tagVARIANT& setScalar(VARTYPE type) {
    VariantInit(this);
    vt = type;
    return *this;
  }
};
