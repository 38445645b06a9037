// VARIANT conversions, _variant_t and _bstr_t ownership, SAFEARRAY elements.
#include <gtest/gtest.h>

#include <string>

#include "comdef.h"

namespace {

std::u16string str(const VARIANT& v) { return std::u16string(v.bstrVal ? v.bstrVal : u"", SysStringLen(v.bstrVal)); }

HRESULT convert(const _variant_t& from, VARTYPE vt, _variant_t& out) { return VariantChangeType(&out, &from, 0, vt); }

}  // namespace

TEST(VariantChangeType, ToText) {
  struct Case {
    _variant_t from;
    const char16_t* text;
  } cases[] = {
      {_variant_t(int32_t{-42}), u"-42"},
      {_variant_t(0.1 + 0.2), u"0.3"},  // fifteen significant digits
      {_variant_t(2.5), u"2.5"},
      {_variant_t(CY{125000}), u"12.5"},
      {_variant_t(CY{-5}), u"-0.0005"},
      {_variant_t(true), u"-1"},
      {_variant_t(43845.5, VT_DATE), u"2020-01-15 12:00:00"},
      {_variant_t(43845.0, VT_DATE), u"2020-01-15"},
      {_variant_t(-1.25, VT_DATE), u"1899-12-29 06:00:00"},  // before the epoch the fraction counts forward
      {_variant_t(int64_t{1} << 40), u"1099511627776"},
      {_variant_t(), u""},
  };
  for (const Case& c : cases) {
    _variant_t out;
    ASSERT_EQ(convert(c.from, VT_BSTR, out), S_OK);
    EXPECT_EQ(str(out), c.text);
  }
}

TEST(VariantChangeType, FromTextAndBetweenNumbers) {
  struct Case {
    _variant_t from;
    VARTYPE vt;
    HRESULT hr;
    double expected;  // read back as a double
  } cases[] = {
      {_variant_t(u" 3.5 "), VT_R8, S_OK, 3.5},
      {_variant_t(u"-17"), VT_I4, S_OK, -17},
      {_variant_t(u"abc"), VT_I4, DISP_E_TYPEMISMATCH, 0},
      {_variant_t(u""), VT_I4, DISP_E_TYPEMISMATCH, 0},
      {_variant_t(2.5), VT_I4, S_OK, 2},  // half to even
      {_variant_t(3.5), VT_I4, S_OK, 4},
      {_variant_t(-2.5), VT_I2, S_OK, -2},
      {_variant_t(int32_t{70000}), VT_I2, DISP_E_OVERFLOW, 0},
      {_variant_t(int32_t{-1}), VT_UI1, DISP_E_OVERFLOW, 0},
      {_variant_t(u"15.01.2020"), VT_DATE, S_OK, 43845},
      {_variant_t(u"01/15/2020 06:00"), VT_DATE, S_OK, 43845.25},
      {_variant_t(u"2020-01-15T18:00:00"), VT_DATE, S_OK, 43845.75},
      {_variant_t(u"2020-02-30"), VT_DATE, DISP_E_TYPEMISMATCH, 0},
      {_variant_t(u"12.3456"), VT_CY, S_OK, 123456},
      {_variant_t(u"True"), VT_BOOL, S_OK, -1},
      {_variant_t(int32_t{7}), VT_BOOL, S_OK, -1},
  };
  for (const Case& c : cases) {
    _variant_t out;
    ASSERT_EQ(convert(c.from, c.vt, out), c.hr) << str(c.from).size();
    if (FAILED(c.hr)) continue;
    EXPECT_EQ(out.vt, c.vt);
    double read = 0;
    switch (c.vt) {
      case VT_R8: read = out.dblVal; break;
      case VT_I4: read = out.lVal; break;
      case VT_I2: read = out.iVal; break;
      case VT_DATE: read = out.date; break;
      case VT_CY: read = static_cast<double>(out.cyVal.int64); break;
      case VT_BOOL: read = out.boolVal; break;
    }
    EXPECT_DOUBLE_EQ(read, c.expected);
  }
}

TEST(VariantChangeType, NullConvertsToNothingButNull) {
  _variant_t null;
  null.vt = VT_NULL;
  _variant_t out;
  for (VARTYPE vt : {VT_I4, VT_BSTR, VT_R8, VT_BOOL, VT_DATE}) EXPECT_EQ(convert(null, vt, out), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(convert(null, VT_NULL, out), S_OK);
  EXPECT_THROW(static_cast<int32_t>(null), _com_error);
}

TEST(VariantT, ExtractorsAndComparison) {
  const _variant_t text(u"42");
  EXPECT_EQ(static_cast<int32_t>(text), 42);
  EXPECT_EQ(static_cast<double>(text), 42.0);
  EXPECT_EQ(std::u16string(static_cast<_bstr_t>(_variant_t(int32_t{7}))), u"7");
  try {
    static_cast<short>(_variant_t(int32_t{1 << 20}));
    FAIL();
  } catch (const _com_error& e) { EXPECT_EQ(e.Error(), DISP_E_OVERFLOW); }
  EXPECT_TRUE(_variant_t(u"a") == _variant_t(u"a"));
  EXPECT_FALSE(_variant_t(u"a") == _variant_t(u"A"));
  EXPECT_FALSE(_variant_t(int32_t{1}) == _variant_t(1.0));  // another type is another value
  EXPECT_EQ(vtMissing.vt, VT_ERROR);
  EXPECT_EQ(vtMissing.scode, DISP_E_PARAMNOTFOUND);
}

TEST(VariantT, CopiesOwnTheirValues) {
  _variant_t a(u"first");
  _variant_t b = a;
  a = u"second";
  EXPECT_EQ(str(b), u"first");
  _variant_t moved = std::move(b);
  EXPECT_EQ(b.vt, VT_EMPTY);
  EXPECT_EQ(str(moved), u"first");
  VARIANT raw = moved.Detach();
  EXPECT_EQ(moved.vt, VT_EMPTY);
  _variant_t owner(raw, false);
  EXPECT_EQ(str(owner), u"first");
}

TEST(BstrT, SharingConcatenationAndDetach) {
  _bstr_t a(u"Труба");
  _bstr_t b = a;
  EXPECT_EQ(static_cast<const OLECHAR*>(a), static_cast<const OLECHAR*>(b));  // shared
  b += _bstr_t(u" 100");
  EXPECT_EQ(std::u16string(a), u"Труба");
  EXPECT_EQ(std::u16string(b), u"Труба 100");
  EXPECT_EQ(b.length(), 9u);
  EXPECT_TRUE(a == u"Труба");
  EXPECT_TRUE(_bstr_t() == u"");
  EXPECT_TRUE(!_bstr_t());
  EXPECT_EQ(std::u16string(_bstr_t("ANSI \xDF")), u"ANSI Я");  // Windows-1251
  BSTR detached = a.Detach();                                  // b is a separate string, a shared nothing
  EXPECT_EQ(std::u16string(detached), u"Труба");
  EXPECT_EQ(a.length(), 0u);
  SysFreeString(detached);
  // A string with an embedded zero keeps its length.
  _bstr_t z(u"a\0b", 3);
  EXPECT_EQ(z.length(), 3u);
}

TEST(SafeArray, ElementsAreCopiedInAndOut) {
  SAFEARRAY* a = SafeArrayCreateVector(VT_VARIANT, 1, 3);
  ASSERT_NE(a, nullptr);
  LONG lo = 0, hi = 0;
  SafeArrayGetLBound(a, 1, &lo);
  SafeArrayGetUBound(a, 1, &hi);
  EXPECT_EQ(lo, 1);
  EXPECT_EQ(hi, 3);
  _variant_t in(u"value");
  LONG i = 2;
  ASSERT_EQ(SafeArrayPutElement(a, &i, &in), S_OK);
  in = u"changed";
  VARIANT out;
  ASSERT_EQ(SafeArrayGetElement(a, &i, &out), S_OK);
  EXPECT_EQ(str(out), u"value");
  VariantClear(&out);
  i = 4;
  EXPECT_EQ(SafeArrayGetElement(a, &i, &out), DISP_E_BADINDEX);
  SAFEARRAY* copy = nullptr;
  ASSERT_EQ(SafeArrayCopy(a, &copy), S_OK);
  void* data = nullptr;
  SafeArrayAccessData(a, &data);
  EXPECT_EQ(SafeArrayDestroy(a), DISP_E_ARRAYISLOCKED);
  SafeArrayUnaccessData(a);
  EXPECT_EQ(SafeArrayDestroy(a), S_OK);
  i = 2;
  ASSERT_EQ(SafeArrayGetElement(copy, &i, &out), S_OK);
  EXPECT_EQ(str(out), u"value");
  VariantClear(&out);
  SafeArrayDestroy(copy);
  SAFEARRAYBOUND two[2] = {{2, 0}, {2, 0}};
  EXPECT_EQ(SafeArrayCreate(VT_I4, 2, two), nullptr);  // one dimension only
}

TEST(ComError, CarriesCodeAndDescription) {
  const _com_error e(E_POINTER);
  EXPECT_EQ(e.Error(), E_POINTER);
  EXPECT_EQ(std::u16string(e.ErrorMessage()), u"Invalid pointer");
  EXPECT_EQ(e.Description().length(), 0u);
  try {
    _com_raise_error(E_FAIL, _bstr_t(u"what went wrong"));
  } catch (const _com_error& raised) {
    EXPECT_EQ(raised.Error(), E_FAIL);
    EXPECT_EQ(std::u16string(raised.Description()), u"what went wrong");
  }
}
