// _bstr_t, _variant_t and _com_error.
#include <cstdio>
#include <cstring>
#include <string>

#include "comdef.h"
#include "rvcomText.h"
#include "rvtext.h"

// Implements owning wrappers for COM strings and variants, plus the exceptions that carry their
// failures. A string object points to a reference-counted holder, so several string objects can
// share one buffer; code that changes or hands out the text first makes a separate buffer when the
// holder is shared. A variant object owns its contents alone: constructors fill it, conversions go
// through VariantChangeType on a temporary, and the destructor clears it. Failed HRESULTs from
// these calls become a thrown _com_error. The two classes meet where one is built from the other,
// and there the text is copied or its ownership is passed on.
void _com_issue_error(HRESULT hr) { throw _com_error(hr); }

void _com_raise_error(HRESULT hr, const _bstr_t& description, const _bstr_t& source) {
  throw _com_error(hr, description, source);
}

// COM's convention for an omitted optional argument: a VT_ERROR variant holding
// DISP_E_PARAMNOTFOUND. The cast selects the int32_t constructor, which accepts VT_ERROR.
const _variant_t vtMissing(static_cast<int32_t>(DISP_E_PARAMNOTFOUND), VT_ERROR);

// ---- _bstr_t ----

struct _bstr_t::Data {
  // Freed once, when the last string object sharing this holder lets go; a null pointer is
  // allowed, since SysFreeString ignores it.
  BSTR text = nullptr;
  explicit Data(BSTR t) : text(t) {}
  ~Data() { SysFreeString(text); }
  Data(const Data&) = delete;
  Data& operator=(const Data&) = delete;
};

namespace {

BSTR allocOrThrow(const OLECHAR* text, UINT length) {
  BSTR b = SysAllocStringLen(text, length);
  if (!b) _com_issue_error(E_OUTOFMEMORY);
  return b;
}

}  // namespace

// Takes ownership of text, so the caller must not free it. The previous holder is only released,
// not altered, so other objects sharing it keep their text.
void _bstr_t::own(BSTR text) { data_ = text ? std::make_shared<Data>(text) : nullptr; }

// A null pointer leaves the object without a holder, while "" gives an allocated string of length
// 0. Both report length 0, but only the first converts to a null pointer.
_bstr_t::_bstr_t(const char* ansi) {
  if (!ansi) return;
  const std::u16string text = rv::fromCp1251(ansi);
  own(allocOrThrow(text.data(), static_cast<UINT>(text.size())));
}

_bstr_t::_bstr_t(const OLECHAR* text) {
  if (text) own(allocOrThrow(text, static_cast<UINT>(std::char_traits<char16_t>::length(text))));
}

// The length is explicit, so embedded null characters are kept.
_bstr_t::_bstr_t(const OLECHAR* text, UINT length) { own(allocOrThrow(text, length)); }

_bstr_t::_bstr_t(const _variant_t& value) {
  if (value.vt == VT_BSTR) {
    own(allocOrThrow(value.bstrVal, SysStringLen(value.bstrVal)));
    return;
  }
  _variant_t converted;
  converted.ChangeType(VT_BSTR, &value);
  // Detach empties the temporary, so its destructor does not free the string that this object now
  // owns.
  own(converted.Detach().bstrVal);
}

// With copy false the object takes over the caller's BSTR; with copy true the caller still has to
// free its own. The copy uses the stored length, so text after an embedded null survives.
_bstr_t::_bstr_t(BSTR text, bool copy) {
  if (!copy) {
    own(text);
  } else if (text) {
    own(allocOrThrow(text, SysStringLen(text)));
  }
}

_bstr_t& _bstr_t::operator=(const char* ansi) { return *this = _bstr_t(ansi); }
_bstr_t& _bstr_t::operator=(const OLECHAR* text) { return *this = _bstr_t(text); }
_bstr_t& _bstr_t::operator=(const _variant_t& value) { return *this = _bstr_t(value); }

_bstr_t& _bstr_t::operator+=(const _bstr_t& other) {
  // The joined text is built before own() releases the old buffer, so appending an object to
  // itself works: "ab" becomes "abab".
  std::u16string joined(static_cast<const OLECHAR*>(*this), length());
  joined.append(static_cast<const OLECHAR*>(other), other.length());
  own(allocOrThrow(joined.data(), static_cast<UINT>(joined.size())));
  return *this;
}

_bstr_t _bstr_t::operator+(const _bstr_t& other) const {
  _bstr_t result(*this);
  result += other;
  return result;
}

_bstr_t::operator const OLECHAR*() const noexcept { return data_ ? data_->text : nullptr; }
_bstr_t::operator OLECHAR*() const noexcept { return data_ ? data_->text : nullptr; }

// Compares UTF-16 units exactly, with case. An object with no text equals one holding an empty
// string, because both have length 0.
bool _bstr_t::operator==(const _bstr_t& other) const noexcept {
  return std::u16string_view(*this, length()) == std::u16string_view(other, other.length());
}

// The right side is read up to its first null character, and a null pointer counts as empty.
bool _bstr_t::operator==(const OLECHAR* other) const noexcept {
  return std::u16string_view(*this, length()) == std::u16string_view(other ? other : u"");
}

// Orders by UTF-16 unit value, not by language rules: "Z" (0x5A) comes before "a" (0x61).
bool _bstr_t::operator<(const _bstr_t& other) const noexcept {
  return std::u16string_view(*this, length()) < std::u16string_view(other, other.length());
}

UINT _bstr_t::length() const noexcept { return data_ ? SysStringLen(data_->text) : 0; }

// With copyIt false the result is still owned by this object: the caller must not free it, and it
// is valid only while a holder keeps it.
BSTR _bstr_t::copy(bool copyIt) const {
  if (!data_) return nullptr;
  if (!copyIt) return data_->text;
  return allocOrThrow(data_->text, length());
}

BSTR& _bstr_t::GetBSTR() {
  if (!data_) data_ = std::make_shared<Data>(nullptr);
  // A caller may write through the reference: it must not change other copies.
  if (data_.use_count() > 1) own(allocOrThrow(data_->text, length()));
  return data_->text;
}

// Meant for out parameters: a new empty holder replaces the old one, so the old text is not leaked
// and other sharers are unaffected. Whatever is written through the pointer belongs to this
// object.
BSTR* _bstr_t::GetAddress() {
  data_ = std::make_shared<Data>(nullptr);
  return &data_->text;
}

void _bstr_t::Assign(BSTR text) { *this = _bstr_t(text, true); }
void _bstr_t::Attach(BSTR text) { own(text); }

BSTR _bstr_t::Detach() {
  if (!data_) return nullptr;
  // Other objects still need the shared buffer, so the caller gets its own copy. In either case
  // the caller must free the result.
  if (data_.use_count() > 1) {
    BSTR copy = allocOrThrow(data_->text, length());
    data_.reset();
    return copy;
  }
  BSTR text = data_->text;
  // Cleared before the holder goes, or its destructor would free the string being returned.
  data_->text = nullptr;
  data_.reset();
  return text;
}

// ---- _variant_t ----

namespace {

// Only failure codes raise; success codes other than S_OK pass.
void check(HRESULT hr) {
  if (FAILED(hr)) _com_issue_error(hr);
}

}  // namespace

_variant_t::_variant_t() noexcept { VariantInit(this); }
_variant_t::_variant_t(const VARIANT& src) {
  // VariantCopy first clears its destination, so the raw memory must be a valid empty variant by
  // then.
  VariantInit(this);
  check(VariantCopy(this, &src));
}
_variant_t::_variant_t(const VARIANT* src) {
  VariantInit(this);
  if (!src) _com_issue_error(E_POINTER);
  check(VariantCopy(this, src));
}
_variant_t::_variant_t(const _variant_t& src) : _variant_t(static_cast<const VARIANT&>(src)) {}
_variant_t::_variant_t(_variant_t&& src) noexcept {
  *static_cast<VARIANT*>(this) = src;
  // Resets the source without freeing anything, since the contents now belong to this object.
  // Without it both destructors would release the same string, array or interface.
  VariantInit(&src);
}
_variant_t::_variant_t(VARIANT& src, bool copy) {
  VariantInit(this);
  if (copy) {
    check(VariantCopy(this, &src));
  } else {
    *static_cast<VARIANT*>(this) = src;
    VariantInit(&src);
  }
}
_variant_t::_variant_t(short value, VARTYPE vt) {
  VariantInit(this);
  if (vt != VT_I2 && vt != VT_BOOL) _com_issue_error(E_INVALIDARG);
  this->vt = vt;
  // Any nonzero value is stored as VARIANT_TRUE, so 5 becomes -1.
  if (vt == VT_BOOL) boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
  else iVal = value;
}
_variant_t::_variant_t(int32_t value, VARTYPE vt) {
  VariantInit(this);
  if (vt != VT_I4 && vt != VT_INT && vt != VT_ERROR && vt != VT_BOOL) _com_issue_error(E_INVALIDARG);
  this->vt = vt;
  if (vt == VT_BOOL) boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
  else lVal = value;
}
_variant_t::_variant_t(float value) {
  VariantInit(this);
  vt = VT_R4;
  fltVal = value;
}
_variant_t::_variant_t(double value, VARTYPE vt) {
  VariantInit(this);
  if (vt != VT_R8 && vt != VT_DATE) _com_issue_error(E_INVALIDARG);
  this->vt = vt;
  dblVal = value;
}
_variant_t::_variant_t(const CY& value) {
  VariantInit(this);
  vt = VT_CY;
  cyVal = value;
}
_variant_t::_variant_t(const _bstr_t& value) {
  VariantInit(this);
  vt = VT_BSTR;
  bstrVal = value.copy();
  // A string object without text becomes an empty BSTR here, whereas the constructor from a null
  // OLECHAR pointer stores a null BSTR.
  if (!bstrVal) bstrVal = allocOrThrow(u"", 0);
}
_variant_t::_variant_t(const OLECHAR* value) {
  VariantInit(this);
  vt = VT_BSTR;
  bstrVal = value ? allocOrThrow(value, static_cast<UINT>(std::char_traits<char16_t>::length(value))) : nullptr;
}
_variant_t::_variant_t(const char* ansi) : _variant_t(_bstr_t(ansi)) {}
// The destructor releases one reference. Pass addRef false only to hand over a reference the
// caller already owns.
_variant_t::_variant_t(IDispatch* value, bool addRef) {
  VariantInit(this);
  vt = VT_DISPATCH;
  pdispVal = value;
  if (addRef && value) value->AddRef();
}
_variant_t::_variant_t(IUnknown* value, bool addRef) {
  VariantInit(this);
  vt = VT_UNKNOWN;
  punkVal = value;
  if (addRef && value) value->AddRef();
}
_variant_t::_variant_t(bool value) {
  VariantInit(this);
  vt = VT_BOOL;
  boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}
_variant_t::_variant_t(BYTE value) {
  VariantInit(this);
  vt = VT_UI1;
  bVal = value;
}
_variant_t::_variant_t(char value) {
  VariantInit(this);
  vt = VT_I1;
  cVal = value;
}
_variant_t::_variant_t(unsigned short value) {
  VariantInit(this);
  vt = VT_UI2;
  uiVal = value;
}
_variant_t::_variant_t(uint32_t value) {
  VariantInit(this);
  vt = VT_UI4;
  ulVal = value;
}
_variant_t::_variant_t(int64_t value) {
  VariantInit(this);
  vt = VT_I8;
  llVal = value;
}
_variant_t::_variant_t(uint64_t value) {
  VariantInit(this);
  vt = VT_UI8;
  ullVal = value;
}
_variant_t::_variant_t(long long value) : _variant_t(static_cast<int64_t>(value)) {}
_variant_t::_variant_t(unsigned long long value) : _variant_t(static_cast<uint64_t>(value)) {}

_variant_t::~_variant_t() { VariantClear(this); }

_variant_t& _variant_t::operator=(const VARIANT& src) {
  check(VariantCopy(this, &src));
  return *this;
}
_variant_t& _variant_t::operator=(const _variant_t& src) { return *this = static_cast<const VARIANT&>(src); }
_variant_t& _variant_t::operator=(_variant_t&& src) noexcept {
  // Without this test, moving an object onto itself would clear the value and leave it empty.
  if (this != &src) {
    VariantClear(this);
    *static_cast<VARIANT*>(this) = src;
    VariantInit(&src);
  }
  return *this;
}
// The temporary is fully built before it replaces the old value, so if building it throws, the old
// value stays.
_variant_t& _variant_t::operator=(short value) { return *this = _variant_t(value); }
_variant_t& _variant_t::operator=(int32_t value) { return *this = _variant_t(value); }
_variant_t& _variant_t::operator=(float value) { return *this = _variant_t(value); }
_variant_t& _variant_t::operator=(double value) { return *this = _variant_t(value); }
_variant_t& _variant_t::operator=(const CY& value) { return *this = _variant_t(value); }
_variant_t& _variant_t::operator=(const _bstr_t& value) { return *this = _variant_t(value); }
_variant_t& _variant_t::operator=(const OLECHAR* value) { return *this = _variant_t(value); }
_variant_t& _variant_t::operator=(const char* ansi) { return *this = _variant_t(ansi); }
_variant_t& _variant_t::operator=(IDispatch* value) { return *this = _variant_t(value, true); }
_variant_t& _variant_t::operator=(bool value) { return *this = _variant_t(value); }
_variant_t& _variant_t::operator=(BYTE value) { return *this = _variant_t(value); }
_variant_t& _variant_t::operator=(int64_t value) { return *this = _variant_t(value); }

namespace {

// Converts into a separate variant, leaving v unchanged. A value that does not fit raises: 70000
// as VT_I2 gives DISP_E_OVERFLOW.
_variant_t converted(const _variant_t& v, VARTYPE vt) {
  _variant_t out;
  out.ChangeType(vt, &v);
  return out;
}

}  // namespace

_variant_t::operator short() const { return converted(*this, VT_I2).iVal; }
_variant_t::operator int32_t() const { return converted(*this, VT_I4).lVal; }
_variant_t::operator float() const { return converted(*this, VT_R4).fltVal; }
// A date is already stored as a double, so it is read directly.
_variant_t::operator double() const { return vt == VT_DATE ? date : converted(*this, VT_R8).dblVal; }
_variant_t::operator CY() const { return converted(*this, VT_CY).cyVal; }
_variant_t::operator _bstr_t() const { return _bstr_t(*this); }
_variant_t::operator bool() const { return converted(*this, VT_BOOL).boolVal != VARIANT_FALSE; }
_variant_t::operator BYTE() const { return converted(*this, VT_UI1).bVal; }
_variant_t::operator unsigned short() const { return converted(*this, VT_UI2).uiVal; }
_variant_t::operator uint32_t() const { return converted(*this, VT_UI4).ulVal; }
_variant_t::operator int64_t() const { return converted(*this, VT_I8).llVal; }
_variant_t::operator uint64_t() const { return converted(*this, VT_UI8).ullVal; }
_variant_t::operator IDispatch*() const {
  if (vt != VT_DISPATCH && vt != VT_UNKNOWN) _com_issue_error(DISP_E_TYPEMISMATCH);
  auto* d = dynamic_cast<IDispatch*>(punkVal);
  if (punkVal && !d) _com_issue_error(E_NOINTERFACE);
  // The caller receives its own reference and must release it. A null interface pointer returns
  // null without an error.
  if (d) d->AddRef();
  return d;
}

bool _variant_t::operator==(const VARIANT& other) const {
  // No conversion takes place: 5 as VT_I2 differs from 5 as VT_I4.
  if (vt != other.vt) return false;
  if (vt & VT_ARRAY) {
    SAFEARRAY* a = parray;
    SAFEARRAY* b = other.parray;
    // A null array equals only another null array.
    if (!a || !b) return a == b;
    if (a->vt != b->vt || a->rgsabound[0].cElements != b->rgsabound[0].cElements) return false;
    if (a->vt == VT_VARIANT) {
      // Elements are compared by this same operator, so nested arrays recurse.
      for (ULONG i = 0; i < a->rgsabound[0].cElements; ++i)
        if (_variant_t(static_cast<VARIANT*>(a->pvData)[i]) != static_cast<VARIANT*>(b->pvData)[i]) return false;
      return true;
    }
    // These elements are pointers, so comparing bytes would compare addresses rather than
    // contents.
    if (a->vt == VT_BSTR || a->vt == VT_DISPATCH || a->vt == VT_UNKNOWN) return false;
    return std::memcmp(a->pvData, b->pvData, static_cast<size_t>(a->rgsabound[0].cElements) * a->cbElements) == 0;
  }
  switch (vt) {
    case VT_EMPTY:
    case VT_NULL: return true;
    // A null BSTR and an empty one are equal.
    case VT_BSTR:
      return std::u16string_view(bstrVal ? bstrVal : u"", SysStringLen(bstrVal)) ==
             std::u16string_view(other.bstrVal ? other.bstrVal : u"", SysStringLen(other.bstrVal));
    // Both types share one byte of the union, and equal bits mean equal values whether signed or
    // not; the wider integer cases rely on the same fact.
    case VT_I1:
    case VT_UI1: return bVal == other.bVal;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL: return iVal == other.iVal;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_ERROR: return lVal == other.lVal;
    case VT_R4: return fltVal == other.fltVal;
    case VT_R8:
    case VT_DATE: return dblVal == other.dblVal;
    // Compares eight bytes of the union, which suits VT_I8, VT_UI8 and VT_CY.
    default: return llVal == other.llVal;
  }
}

void _variant_t::Clear() { check(VariantClear(this)); }

void _variant_t::ChangeType(VARTYPE type, const _variant_t* src) {
  // With no source given, the value is converted in place.
  check(VariantChangeType(this, src ? src : this, 0, type));
}

void _variant_t::Attach(VARIANT& src) {
  check(VariantClear(this));
  *static_cast<VARIANT*>(this) = src;
  VariantInit(&src);
}

// The caller must clear the returned VARIANT; this object is left empty, so its destructor frees
// nothing.
VARIANT _variant_t::Detach() {
  VARIANT out = *this;
  VariantInit(this);
  return out;
}

VARIANT* _variant_t::GetAddress() {
  // Frees the old value first, since a callee writing through the pointer would otherwise
  // overwrite and leak it.
  Clear();
  return this;
}

void _variant_t::SetString(const char* ansi) { *this = _variant_t(ansi); }

// ---- _com_error ----

WORD _com_error::WCode() const noexcept {
  const uint32_t hr = static_cast<uint32_t>(hr_);
  // Maps 0x80040205 to 5. Codes outside the range give 0, as does 0x80040200 itself, and the
  // largest result, 0xFDFF, fits a WORD.
  return (hr >= 0x80040200u && hr <= 0x8004FFFFu) ? static_cast<WORD>(hr - 0x80040200u) : 0;
}

// Returns string literals, which the caller must not free. The text depends on the code alone, not
// on a description passed when the error was raised.
const TCHAR* _com_error::ErrorMessage() const noexcept {
  switch (hr_) {
    case S_OK: return u"The operation completed successfully.";
    case E_FAIL: return u"Unspecified error";
    case E_POINTER: return u"Invalid pointer";
    case E_OUTOFMEMORY: return u"Not enough memory resources are available to complete this operation.";
    case E_INVALIDARG: return u"The parameter is incorrect.";
    case E_NOINTERFACE: return u"No such interface supported";
    case E_NOTIMPL: return u"Not implemented";
    case E_UNEXPECTED: return u"Catastrophic failure";
    case DISP_E_TYPEMISMATCH: return u"Type mismatch.";
    case DISP_E_OVERFLOW: return u"Out of present range.";
    case DISP_E_PARAMNOTFOUND: return u"Parameter not found.";
    case DISP_E_BADVARTYPE: return u"Bad variable type.";
    default: return u"Unknown error";
  }
}
