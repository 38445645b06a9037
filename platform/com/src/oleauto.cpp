// BSTR, VARIANT and SAFEARRAY functions of OLE Automation.
#include "oleauto.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "rvcomText.h"
#include "rvtext.h"

// ---- BSTR: a 32-bit byte count before the text, a zero code unit after it ----

BSTR SysAllocStringByteLen(const char* bytes, UINT length) {
  // For the two characters "Hi" length is 4 and the block 4 + 4 + 2 = 10 bytes. The caller gets
  // the address 4 bytes in, where the text starts, so a BSTR can be read as an ordinary zero-ended
  // string.
  char* block = static_cast<char*>(std::malloc(sizeof(uint32_t) + length + sizeof(OLECHAR)));
  if (!block) return nullptr;
  const uint32_t count = length;
  std::memcpy(block, &count, sizeof count);
  // Null bytes ask for a zeroed string of the given length, to be filled in by the caller. The
  // length is stated, so zeros inside the data are kept.
  if (bytes) std::memcpy(block + sizeof count, bytes, length);
  else std::memset(block + sizeof count, 0, length);
  std::memset(block + sizeof count + length, 0, sizeof(OLECHAR));
  return reinterpret_cast<BSTR>(block + sizeof count);
}

BSTR SysAllocStringLen(const OLECHAR* text, UINT length) {
  return SysAllocStringByteLen(reinterpret_cast<const char*>(text), length * sizeof(OLECHAR));
}

BSTR SysAllocString(const OLECHAR* text) {
  // Null stays null and does not become an empty string, which would be an allocated block of
  // length 0.
  if (!text) return nullptr;
  return SysAllocStringLen(text, static_cast<UINT>(std::char_traits<char16_t>::length(text)));
}

void SysFreeString(BSTR text) {
  // malloc returned the address of the count, 4 bytes before the text. Just strings made by the
  // functions above may come here, not literals.
  if (text) std::free(reinterpret_cast<char*>(text) - sizeof(uint32_t));
}

UINT SysStringByteLen(BSTR text) {
  if (!text) return 0;
  uint32_t count;
  // Reads the count in front of the text, so the cost does not grow with the length. The pointer
  // must be a real BSTR: before a plain string there is no count.
  std::memcpy(&count, reinterpret_cast<char*>(text) - sizeof count, sizeof count);
  return count;
}

// An odd byte count is rounded down to whole code units.
UINT SysStringLen(BSTR text) { return SysStringByteLen(text) / sizeof(OLECHAR); }

INT SysReAllocString(BSTR* text, const OLECHAR* with) {
  if (!text) return FALSE;
  // Allocated before the old string is freed, so with may point into *text, and a failed
  // allocation leaves *text as it was. A null with is no failure: *text becomes null.
  BSTR fresh = SysAllocString(with);
  if (with && !fresh) return FALSE;
  SysFreeString(*text);
  *text = fresh;
  return TRUE;
}

// ---- SAFEARRAY ----

namespace {

// 0 marks a type that arrays cannot hold; SafeArrayCreate refuses it.
ULONG elementSize(VARTYPE vt) {
  switch (vt) {
    case VT_I1:
    case VT_UI1: return 1;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL: return 2;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_R4:
    case VT_ERROR: return 4;
    case VT_I8:
    case VT_UI8:
    case VT_R8:
    case VT_CY:
    case VT_DATE: return 8;
    case VT_BSTR: return sizeof(BSTR);
    case VT_DISPATCH:
    case VT_UNKNOWN: return sizeof(void*);
    case VT_VARIANT: return sizeof(VARIANT);
    default: return 0;
  }
}

void* elementAt(SAFEARRAY* a, LONG index) {
  // With lower bound 1 and 4-byte elements, index 3 is at offset (3 - 1) * 4 = 8. The index must
  // have passed validIndex.
  return static_cast<char*>(a->pvData) + static_cast<size_t>(index - a->rgsabound[0].lLbound) * a->cbElements;
}

bool validIndex(SAFEARRAY* a, const LONG* indices) {
  if (!indices) return false;
  const LONG i = indices[0];
  // The lower bound is tested first, so the difference is not negative when it becomes unsigned.
  // Lower bound 1 with 3 elements accepts 1 to 3; an array without elements accepts nothing.
  return i >= a->rgsabound[0].lLbound && static_cast<ULONG>(i - a->rgsabound[0].lLbound) < a->rgsabound[0].cElements;
}

// Copies one element with the ownership rules of its type.
HRESULT copyElement(VARTYPE vt, void* dest, const void* src) {
  switch (vt) {
    case VT_BSTR: {
      BSTR s = *static_cast<BSTR const*>(src);
      // Copied by byte count, which keeps inner zeros and odd lengths. The old string is freed
      // after the copy exists, so a failure leaves the destination as it was.
      BSTR copy = s ? SysAllocStringByteLen(reinterpret_cast<const char*>(s), SysStringByteLen(s)) : nullptr;
      if (s && !copy) return E_OUTOFMEMORY;
      SysFreeString(*static_cast<BSTR*>(dest));
      *static_cast<BSTR*>(dest) = copy;
      return S_OK;
    }
    case VT_DISPATCH:
    case VT_UNKNOWN: {
      IUnknown* p = *static_cast<IUnknown* const*>(src);
      // AddRef comes before Release: if both slots hold the same object, releasing first could
      // destroy it.
      if (p) p->AddRef();
      IUnknown*& slot = *static_cast<IUnknown**>(dest);
      if (slot) slot->Release();
      slot = p;
      return S_OK;
    }
    case VT_VARIANT: return VariantCopy(static_cast<VARIANT*>(dest), static_cast<const VARIANT*>(src));
    default: std::memcpy(dest, src, elementSize(vt)); return S_OK;
  }
}

// Gives up what the element owns without resetting strings and pointers in the slot, so it fits
// just memory about to be freed, as in SafeArrayDestroy.
void clearElement(VARTYPE vt, void* element) {
  switch (vt) {
    case VT_BSTR: SysFreeString(*static_cast<BSTR*>(element)); break;
    case VT_DISPATCH:
    case VT_UNKNOWN:
      if (IUnknown* p = *static_cast<IUnknown**>(element)) p->Release();
      break;
    case VT_VARIANT: VariantClear(static_cast<VARIANT*>(element)); break;
    default: break;
  }
}

}  // namespace

// Makes arrays of one dimension and of the types elementSize knows; anything else gives null. The
// type is stored in the array, and all later copying and clearing goes by it.
SAFEARRAY* SafeArrayCreate(VARTYPE vt, UINT dims, SAFEARRAYBOUND* bounds) {
  const ULONG size = elementSize(vt);
  if (dims != 1 || !bounds || size == 0) return nullptr;
  auto* a = static_cast<SAFEARRAY*>(std::calloc(1, sizeof(SAFEARRAY)));
  if (!a) return nullptr;
  a->cDims = 1;
  a->cbElements = size;
  a->rgsabound[0] = bounds[0];
  a->vt = vt;
  // Zeroed memory makes each string and interface slot null, which copyElement and clearElement
  // rely on. An empty array still gets room for one element, since calloc of nothing may return
  // null and would look like a failure.
  a->pvData = std::calloc(bounds[0].cElements ? bounds[0].cElements : 1, size);
  if (!a->pvData) {
    std::free(a);
    return nullptr;
  }
  if (vt == VT_VARIANT)
    for (ULONG i = 0; i < bounds[0].cElements; ++i) VariantInit(static_cast<VARIANT*>(a->pvData) + i);
  return a;
}

SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, LONG lowerBound, ULONG elements) {
  // The bound holds the element count first and the lower bound second, the reverse of the
  // parameters.
  SAFEARRAYBOUND bound{elements, lowerBound};
  return SafeArrayCreate(vt, 1, &bound);
}

HRESULT SafeArrayDestroy(SAFEARRAY* a) {
  if (!a) return S_OK;
  // While someone holds the data pointer nothing is freed, and the caller still owns the array.
  // Destroying null succeeds.
  if (a->cLocks) return DISP_E_ARRAYISLOCKED;
  for (ULONG i = 0; i < a->rgsabound[0].cElements; ++i)
    clearElement(a->vt, static_cast<char*>(a->pvData) + static_cast<size_t>(i) * a->cbElements);
  std::free(a->pvData);
  std::free(a);
  return S_OK;
}

// Strings and variants are duplicated and interface pointers get one more reference. The copy
// starts without locks, even if the source is locked. On failure *copy is null.
HRESULT SafeArrayCopy(SAFEARRAY* a, SAFEARRAY** copy) {
  if (!copy) return E_INVALIDARG;
  *copy = nullptr;
  if (!a) return S_OK;
  SAFEARRAY* c = SafeArrayCreate(a->vt, 1, a->rgsabound);
  if (!c) return E_OUTOFMEMORY;
  for (ULONG i = 0; i < a->rgsabound[0].cElements; ++i) {
    const size_t offset = static_cast<size_t>(i) * a->cbElements;
    const HRESULT hr =
        copyElement(a->vt, static_cast<char*>(c->pvData) + offset, static_cast<char*>(a->pvData) + offset);
    if (FAILED(hr)) {
      // Slots not yet reached are still in their initial empty state, so destroying a half-filled
      // copy releases just what was copied.
      SafeArrayDestroy(c);
      return hr;
    }
  }
  *copy = c;
  return S_OK;
}

UINT SafeArrayGetDim(SAFEARRAY* a) { return a ? a->cDims : 0; }
UINT SafeArrayGetElemsize(SAFEARRAY* a) { return a ? a->cbElements : 0; }

HRESULT SafeArrayGetVartype(SAFEARRAY* a, VARTYPE* vt) {
  if (!a || !vt) return E_INVALIDARG;
  *vt = a->vt;
  return S_OK;
}

HRESULT SafeArrayGetLBound(SAFEARRAY* a, UINT dim, LONG* bound) {
  if (!a || !bound) return E_INVALIDARG;
  if (dim != 1) return DISP_E_BADINDEX;
  *bound = a->rgsabound[0].lLbound;
  return S_OK;
}

HRESULT SafeArrayGetUBound(SAFEARRAY* a, UINT dim, LONG* bound) {
  if (!a || !bound) return E_INVALIDARG;
  if (dim != 1) return DISP_E_BADINDEX;
  *bound = a->rgsabound[0].lLbound + static_cast<LONG>(a->rgsabound[0].cElements) - 1;
  return S_OK;
}

HRESULT SafeArrayAccessData(SAFEARRAY* a, void** data) {
  if (!a || !data) return E_INVALIDARG;
  // A count, not a flag: each access needs its own SafeArrayUnaccessData. Until it is back at 0,
  // SafeArrayDestroy and VariantClear answer DISP_E_ARRAYISLOCKED.
  ++a->cLocks;
  *data = a->pvData;
  return S_OK;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* a) {
  if (!a) return E_INVALIDARG;
  // A call without a matching access is reported; the unsigned count would otherwise wrap and
  // leave the array locked.
  if (a->cLocks == 0) return E_UNEXPECTED;
  --a->cLocks;
  return S_OK;
}

HRESULT SafeArrayGetElement(SAFEARRAY* a, LONG* indices, void* element) {
  if (!a || !element) return E_INVALIDARG;
  if (!validIndex(a, indices)) return DISP_E_BADINDEX;
  // The destination is uninitialised memory by contract.
  if (a->vt == VT_VARIANT) VariantInit(static_cast<VARIANT*>(element));
  else if (a->vt == VT_BSTR) *static_cast<BSTR*>(element) = nullptr;
  else if (a->vt == VT_DISPATCH || a->vt == VT_UNKNOWN) *static_cast<IUnknown**>(element) = nullptr;
  // The caller gets a copy of its own to free or release, independent of the array.
  return copyElement(a->vt, element, elementAt(a, indices[0]));
}

// Stores a copy and releases the element that was there. The caller keeps what it passed in.
HRESULT SafeArrayPutElement(SAFEARRAY* a, LONG* indices, void* element) {
  if (!a || !element) return E_INVALIDARG;
  if (!validIndex(a, indices)) return DISP_E_BADINDEX;
  if (a->vt == VT_BSTR) {
    // A BSTR element is passed as the string itself, not its address.
    BSTR src = static_cast<BSTR>(element);
    // copyElement expects the address of a slot that holds the string, so the local stands in for
    // that slot.
    return copyElement(VT_BSTR, elementAt(a, indices[0]), &src);
  }
  if (a->vt == VT_DISPATCH || a->vt == VT_UNKNOWN) {
    // Interfaces too are passed as the pointer itself, and copyElement adds the array's own
    // reference.
    IUnknown* src = static_cast<IUnknown*>(element);
    return copyElement(a->vt, elementAt(a, indices[0]), &src);
  }
  return copyElement(a->vt, elementAt(a, indices[0]), element);
}

// ---- VARIANT ----

void VariantInit(VARIANTARG* v) {
  if (!v) return;
  v->vt = VT_EMPTY;
  v->wReserved1 = v->wReserved2 = v->wReserved3 = 0;
  v->llVal = 0;
}

HRESULT VariantClear(VARIANTARG* v) {
  if (!v) return E_INVALIDARG;
  // Tested first because a reference to an array carries both bits. What a reference points to
  // belongs to someone else, so nothing is released.
  if (v->vt & VT_BYREF) {
  } else if (v->vt & VT_ARRAY) {
    // A locked array leaves the variant untouched, type and pointer included, so it can be cleared
    // again once unlocked.
    if (v->parray && v->parray->cLocks) return DISP_E_ARRAYISLOCKED;
    SafeArrayDestroy(v->parray);
  } else if (v->vt == VT_BSTR) {
    SysFreeString(v->bstrVal);
  } else if (v->vt == VT_DISPATCH || v->vt == VT_UNKNOWN) {
    if (v->punkVal) v->punkVal->Release();
  }
  // The type becomes VT_EMPTY, so clearing a second time releases nothing.
  VariantInit(v);
  return S_OK;
}

// The copy is completed in a local before dest is touched. A failure thus leaves dest as it was,
// and src may lie inside something dest owns.
HRESULT VariantCopy(VARIANTARG* dest, const VARIANTARG* src) {
  if (!dest || !src) return E_INVALIDARG;
  if (dest == src) return S_OK;
  VARIANT copy;
  VariantInit(&copy);
  copy.vt = src->vt;
  if (src->vt & VT_BYREF) {
    // Just the address is copied: both variants then refer to the same data, and neither owns it.
    copy.byref = src->byref;
  } else if (src->vt & VT_ARRAY) {
    const HRESULT hr = SafeArrayCopy(src->parray, &copy.parray);
    if (FAILED(hr)) return hr;
  } else if (src->vt == VT_BSTR) {
    if (src->bstrVal) {
      copy.bstrVal = SysAllocStringByteLen(reinterpret_cast<const char*>(src->bstrVal), SysStringByteLen(src->bstrVal));
      if (!copy.bstrVal) return E_OUTOFMEMORY;
    }
  } else if (src->vt == VT_DISPATCH || src->vt == VT_UNKNOWN) {
    copy.punkVal = src->punkVal;
    if (copy.punkVal) copy.punkVal->AddRef();
  } else {
    copy.llVal = src->llVal;
  }
  const HRESULT hr = VariantClear(dest);
  if (FAILED(hr)) {
    // dest held a locked array and could not be emptied, so the finished copy is given up again.
    VariantClear(&copy);
    return hr;
  }
  *dest = copy;
  // The plain assignment handed the contents over to dest; clearing the local as well would
  // release them twice.
  return S_OK;
}

namespace {

constexpr USHORT kAlphaBool = 0x2;  // VARIANT_ALPHABOOL

// A scalar source read as an exact integer or as a double.
struct Number {
  bool isInteger = true;
  long long i = 0;
  unsigned long long u = 0;  // for VT_UI8 beyond the signed range
  bool bigUnsigned = false;
  double d = 0;
};

bool parseNumber(std::u16string_view text, Number& out) {
  std::string s = rv::toUtf8(rvcom::trim(text));
  if (s.empty()) return false;
  const char* first = s.data();
  const char* last = s.data() + s.size();
  // from_chars does not accept a leading plus sign.
  if (*first == '+') ++first;
  long long i = 0;
  auto [p, ec] = std::from_chars(first, last, i);
  // The integer reading must use up the whole text. It is tried first because it is exact:
  // 9007199254740993 would become ...992 as a double. "1.5" stops at the point and
  // "99999999999999999999" is out of range, so both go on to the double reading.
  if (ec == std::errc() && p == last) {
    out.isInteger = true;
    out.i = i;
    return true;
  }
  double d = 0;
  auto [q, ec2] = std::from_chars(first, last, d);
  // from_chars also reads "inf" and "nan", which count as no number here.
  if (ec2 != std::errc() || q != last || !std::isfinite(d)) return false;
  out.isInteger = false;
  out.d = d;
  return true;
}

HRESULT readNumber(const VARIANT& v, Number& n, USHORT flags) {
  switch (v.vt) {
    case VT_EMPTY: n.i = 0; return S_OK;
    case VT_I1: n.i = v.cVal; return S_OK;
    case VT_UI1: n.i = v.bVal; return S_OK;
    case VT_I2: n.i = v.iVal; return S_OK;
    case VT_UI2: n.i = v.uiVal; return S_OK;
    case VT_I4: n.i = v.lVal; return S_OK;
    case VT_INT: n.i = v.intVal; return S_OK;
    case VT_UI4: n.i = v.ulVal; return S_OK;
    case VT_UINT: n.i = v.uintVal; return S_OK;
    case VT_I8: n.i = v.llVal; return S_OK;
    case VT_UI8:
      // 9223372036854775808, one more than the largest signed value, is the first to take this
      // way.
      if (v.ullVal > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) {
        n.bigUnsigned = true;
        n.u = v.ullVal;
        n.isInteger = false;
        n.d = static_cast<double>(v.ullVal);
      } else {
        n.i = static_cast<long long>(v.ullVal);
      }
      return S_OK;
    // Automation's true is -1, all bits set, and any non-zero boolVal is brought to it.
    case VT_BOOL: n.i = v.boolVal ? -1 : 0; return S_OK;
    case VT_R4:
      n.isInteger = false;
      n.d = v.fltVal;
      return S_OK;
    case VT_R8:
      n.isInteger = false;
      n.d = v.dblVal;
      return S_OK;
    case VT_DATE:
      n.isInteger = false;
      n.d = v.date;
      return S_OK;
    case VT_CY:
      n.isInteger = false;
      // Currency is an integer of ten-thousandths: 12345 stands for 1.2345.
      n.d = static_cast<double>(v.cyVal.int64) / 10000.0;
      return S_OK;
    case VT_BSTR: {
      std::u16string_view text(v.bstrVal ? v.bstrVal : u"", SysStringLen(v.bstrVal));
      // Numbers are tried before the words True and False. A null or blank string is neither and
      // gives a type mismatch, unlike VT_EMPTY, which counts as 0.
      if (parseNumber(text, n)) return S_OK;
      const std::u16string_view t = rvcom::trim(text);
      if (rv::compareNoCase(t, u"True") == 0) {
        n.i = -1;
        return S_OK;
      }
      if (rv::compareNoCase(t, u"False") == 0) {
        n.i = 0;
        return S_OK;
      }
      return DISP_E_TYPEMISMATCH;
    }
    default: return DISP_E_TYPEMISMATCH;
  }
}

// Rounds half to even, as automation does when a fraction becomes an integer.
bool toInteger(const Number& n, long long lo, long long hi, long long& out) {
  if (n.isInteger) {
    if (n.i < lo || n.i > hi) return false;
    out = n.i;
    return true;
  }
  // nearbyint follows the current rounding mode, by default to even on a tie: 2.5 gives 2 and 3.5
  // gives 4. Rounding comes before the range test, so for VT_UI1 255.4 passes as 255 while 255.5
  // becomes 256 and overflows.
  const double r = std::nearbyint(n.d);
  // Written as a negated "inside" test because NaN fails both comparisons and is refused that way.
  if (!(r >= static_cast<double>(lo) && r <= static_cast<double>(hi))) return false;
  out = static_cast<long long>(r);
  return true;
}

double toDouble(const Number& n) { return n.isInteger ? static_cast<double>(n.i) : n.d; }

std::u16string formatNumber(const VARIANT& v) {
  char buf[64];
  switch (v.vt) {
    case VT_R4: {
      std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v.fltVal));
      break;
    }
    // 15 significant digits hide the binary remainder: 0.1 + 0.2 is written "0.3".
    case VT_R8: std::snprintf(buf, sizeof buf, "%.15g", v.dblVal); break;
    case VT_CY: {
      const long long c = v.cyVal.int64;
      // Negated as unsigned, since the smallest 64-bit value has no positive signed counterpart.
      const unsigned long long a =
          c < 0 ? 0ull - static_cast<unsigned long long>(c) : static_cast<unsigned long long>(c);
      int n = std::snprintf(buf, sizeof buf, "%s%llu", c < 0 ? "-" : "", a / 10000);
      unsigned frac = static_cast<unsigned>(a % 10000);
      if (frac) {
        char f[8];
        // Four digits with leading zeros, then the trailing zeros go: 10500 is 1 and a remainder
        // of 500, "0500", cut to "05", and gives "1.05". A remainder of 0 skips this and writes no
        // point, so fs is not emptied by the trimming.
        std::snprintf(f, sizeof f, "%04u", frac);
        std::string fs(f);
        while (fs.back() == '0') fs.pop_back();
        std::snprintf(buf + n, sizeof buf - n, ".%s", fs.c_str());
      }
      break;
    }
    // Printed directly, because readNumber leaves large unsigned values out of i.
    case VT_UI8: std::snprintf(buf, sizeof buf, "%llu", static_cast<unsigned long long>(v.ullVal)); break;
    default: {
      Number num;
      readNumber(v, num, 0);
      std::snprintf(buf, sizeof buf, "%lld", num.i);
      break;
    }
  }
  return rv::fromUtf8(buf);
}

HRESULT toBstr(const VARIANT& src, USHORT flags, VARIANT& out) {
  std::u16string text;
  switch (src.vt) {
    // An empty variant becomes an allocated string of length 0, not a null one.
    case VT_EMPTY: break;
    case VT_BSTR: return VariantCopy(&out, &src);
    case VT_BOOL:
      // The words are used just when the caller passes the flag; otherwise true is "-1", in step
      // with its numeric value.
      text = (flags & kAlphaBool) ? (src.boolVal ? u"True" : u"False") : (src.boolVal ? u"-1" : u"0");
      break;
    case VT_DATE: text = rvcom::formatDate(src.date, false); break;
    case VT_I1:
    case VT_UI1:
    case VT_I2:
    case VT_UI2:
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_I8:
    case VT_UI8:
    case VT_R4:
    case VT_R8:
    case VT_CY: text = formatNumber(src); break;
    default: return DISP_E_TYPEMISMATCH;
  }
  out.vt = VT_BSTR;
  out.bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  if (!out.bstrVal) {
    // Puts the type back so that a failed conversion does not leave a string variant behind.
    out.vt = VT_EMPTY;
    return E_OUTOFMEMORY;
  }
  return S_OK;
}

HRESULT toScalar(const VARIANT& src, USHORT flags, VARTYPE vt, VARIANT& out) {
  if (src.vt == VT_DATE || src.vt == VT_BSTR) {
    if (vt == VT_DATE && src.vt == VT_BSTR) {
      DATE d;
      std::u16string_view text(src.bstrVal ? src.bstrVal : u"", SysStringLen(src.bstrVal));
      // The text is tried as a date first; a plain number is the second choice and is taken as the
      // date's serial value.
      if (!rvcom::parseDate(text, d)) {
        Number n;
        if (!parseNumber(text, n)) return DISP_E_TYPEMISMATCH;
        d = toDouble(n);
      }
      out.vt = VT_DATE;
      out.date = d;
      return S_OK;
    }
  }
  Number n;
  HRESULT hr = readNumber(src, n, flags);
  if (FAILED(hr)) return hr;
  long long i = 0;
  // Set ahead of the value. On an overflow out already carries the target type, but scalars own
  // nothing and VariantChangeType clears it.
  out.vt = vt;
  switch (vt) {
    case VT_I1:
      if (!toInteger(n, -128, 127, i)) return DISP_E_OVERFLOW;
      out.cVal = static_cast<CHAR>(i);
      return S_OK;
    case VT_UI1:
      if (!toInteger(n, 0, 255, i)) return DISP_E_OVERFLOW;
      out.bVal = static_cast<BYTE>(i);
      return S_OK;
    case VT_I2:
      if (!toInteger(n, -32768, 32767, i)) return DISP_E_OVERFLOW;
      out.iVal = static_cast<SHORT>(i);
      return S_OK;
    case VT_UI2:
      if (!toInteger(n, 0, 65535, i)) return DISP_E_OVERFLOW;
      out.uiVal = static_cast<USHORT>(i);
      return S_OK;
    case VT_I4:
    case VT_INT:
      if (!toInteger(n, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), i))
        return DISP_E_OVERFLOW;
      out.lVal = static_cast<LONG>(i);
      return S_OK;
    case VT_UI4:
    case VT_UINT:
      if (!toInteger(n, 0, std::numeric_limits<uint32_t>::max(), i)) return DISP_E_OVERFLOW;
      out.ulVal = static_cast<ULONG>(i);
      return S_OK;
    case VT_I8:
      // A large VT_UI8 is turned away by its mark, before toInteger sees the double that merely
      // approximates it.
      if (n.bigUnsigned ||
          !toInteger(n, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max(), i))
        return DISP_E_OVERFLOW;
      out.llVal = i;
      return S_OK;
    case VT_UI8:
      if (n.bigUnsigned) {
        out.ullVal = n.u;
        return S_OK;
      }
      if (!toInteger(n, 0, std::numeric_limits<long long>::max(), i)) return DISP_E_OVERFLOW;
      out.ullVal = static_cast<ULONGLONG>(i);
      return S_OK;
    case VT_R4: {
      const double d = toDouble(n);
      // 1e39 lies beyond a float's range of about 3.4e38 and is an overflow; lost precision alone
      // is accepted.
      if (std::fabs(d) > std::numeric_limits<float>::max()) return DISP_E_OVERFLOW;
      out.fltVal = static_cast<float>(d);
      return S_OK;
    }
    case VT_R8: out.dblVal = toDouble(n); return S_OK;
    case VT_DATE: {
      const double d = toDouble(n);
      // The upper bound is excluded, not 2958465 included, so that times on the last day pass:
      // 2958465.75 is its 18:00.
      if (d < -657434.0 || d >= 2958466.0) return DISP_E_OVERFLOW;  // years 100..9999
      out.date = d;
      return S_OK;
    }
    case VT_CY: {
      if (src.vt == VT_CY) {
        out.cyVal = src.cyVal;
        return S_OK;
      }
      // Fractions are rounded to four decimals: 1.23456 becomes 12345.6, then 12346, which is
      // 1.2346. For integers the double serves just the range test.
      const double scaled = n.isInteger ? static_cast<double>(n.i) * 10000.0 : std::nearbyint(n.d * 10000.0);
      // 9.2e18 lies a little under the 64-bit limit of about 9.223e18, which leaves room for the
      // double's rounding. NaN fails the comparison and is refused too.
      if (!(std::fabs(scaled) < 9.2e18)) return DISP_E_OVERFLOW;
      out.cyVal.int64 = n.isInteger ? n.i * 10000 : static_cast<long long>(scaled);
      return S_OK;
    }
    // Tested without rounding, so 0.4 is true although it would become 0 as an integer.
    case VT_BOOL: out.boolVal = (n.isInteger ? n.i != 0 : n.d != 0.0) ? VARIANT_TRUE : VARIANT_FALSE; return S_OK;
    default: out.vt = VT_EMPTY; return DISP_E_BADVARTYPE;
  }
}

}  // namespace

// The result is built in a local and reaches dest after success, so dest may be the same variant
// as src, and a failed conversion leaves it unchanged. The order of the branches matters: each
// relies on the cases above it having been dealt with.
HRESULT VariantChangeType(VARIANTARG* dest, const VARIANTARG* src, USHORT flags, VARTYPE vt) {
  if (!dest || !src) return E_INVALIDARG;
  VARIANT out;
  VariantInit(&out);
  HRESULT hr = S_OK;
  // Comes first, so arrays and references can be "converted" to exactly their own type; any other
  // conversion of them is a mismatch.
  if (src->vt == vt) {
    hr = VariantCopy(&out, src);
  } else if ((src->vt & VT_ARRAY) || (vt & VT_ARRAY) || (src->vt & VT_BYREF) || (vt & VT_BYREF)) {
    hr = DISP_E_TYPEMISMATCH;
  } else if (vt == VT_EMPTY) {
    // Whatever gets here may become empty, a VT_NULL source included, since this comes before the
    // null test.
    hr = S_OK;
  } else if (src->vt == VT_NULL || vt == VT_NULL) {
    // Null is reached from empty alone, and does not convert to text or numbers.
    hr = (vt == VT_NULL && src->vt == VT_EMPTY) ? S_OK : DISP_E_TYPEMISMATCH;
    if (SUCCEEDED(hr)) out.vt = VT_NULL;
  } else if (vt == VT_DISPATCH || vt == VT_UNKNOWN) {
    if (src->vt == VT_DISPATCH || src->vt == VT_UNKNOWN) {
      out.vt = vt;
      out.punkVal = src->punkVal;
      if (out.punkVal) out.punkVal->AddRef();
    } else {
      hr = DISP_E_TYPEMISMATCH;
    }
  } else if (src->vt == VT_DISPATCH || src->vt == VT_UNKNOWN || src->vt == VT_ERROR || vt == VT_ERROR) {
    // Objects are not asked for a default value, so they have no text or number here, and error
    // codes have none either.
    hr = DISP_E_TYPEMISMATCH;
  } else if (vt == VT_BSTR) {
    hr = toBstr(*src, flags, out);
  } else {
    hr = toScalar(*src, flags, vt, out);
  }
  if (FAILED(hr)) {
    VariantClear(&out);
    return hr;
  }
  // The last use of src is behind us, which is what allows dest and src to be the same. The
  // assignment below then hands over what out owns, so out is not cleared.
  VariantClear(dest);
  *dest = out;
  return S_OK;
}
