#include "AdoSupport.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "../rvcomText.h"
#include "rvtext.h"

namespace rvado {

namespace {

const char16_t kSource[] = u"Microsoft OLE DB Provider for SQLite";

std::u16string upper(std::u16string_view text) {
  std::u16string out(text);
  for (auto& c : out)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
  return out;
}

bool contains(const std::u16string& text, std::u16string_view what) { return text.find(what) != std::u16string::npos; }

}  // namespace

std::u16string adoDescription(ErrorValueEnum number) {
  switch (number) {
    case adErrInvalidArgument:
      return u"Arguments are of the wrong type, are out of acceptable range, or are in conflict with one another.";
    case adErrNoCurrentRecord:
      return u"Either BOF or EOF is True, or the current record has been deleted. "
             u"Requested operation requires a current record.";
    case adErrIllegalOperation: return u"Operation is not allowed in this context.";
    case adErrFeatureNotAvailable: return u"Object or provider is not capable of performing requested operation.";
    case adErrItemNotFound:
      return u"Item cannot be found in the collection corresponding to the requested name or ordinal.";
    case adErrDataConversion: return u"Application uses a value of the wrong type for the current operation.";
    case adErrObjectClosed: return u"Operation is not allowed when the object is closed.";
    case adErrObjectOpen: return u"Operation is not allowed when the object is open.";
    case adErrProviderNotFound: return u"Provider cannot be found. It may not be properly installed.";
    case adErrInvalidConnection:
      return u"The connection cannot be used to perform this operation. "
             u"It is either closed or invalid in this context.";
    case adErrInvalidTransaction: return u"No transaction is active.";
    case adErrInTransaction: return u"Connection object cannot be explicitly closed while in a transaction.";
    default: return u"Unspecified error.";
  }
}

void fail(HRESULT hr, std::u16string_view description) {
  const std::u16string text(description);
  _com_raise_error(hr, _bstr_t(text.c_str()), _bstr_t(kSource));
}

void failAdo(ErrorValueEnum number) { fail(adoError(number), adoDescription(number)); }

void ErrorList::record(const _com_error& e, LONG nativeError) {
  entries.clear();
  entries.push_back({e.Error(), std::u16string(static_cast<const OLECHAR*>(e.Description()) ? e.Description() : u""),
                     std::u16string(static_cast<const OLECHAR*>(e.Source()) ? e.Source() : u""), nativeError});
}

LONG PropertyBag::find(std::u16string_view name) const {
  for (size_t i = 0; i < entries.size(); ++i)
    if (rv::compareNoCase(entries[i].name, name) == 0) return static_cast<LONG>(i);
  return -1;
}

// ---- Database ----

Database::~Database() { close(); }

void Database::close() {
  if (handle) sqlite3_close_v2(handle);
  handle = nullptr;
  transactionLevel = 0;
}

void Database::exec(const char* sql) {
  if (!handle) failAdo(adErrInvalidConnection);
  const int rc = sqlite3_exec(handle, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) failSqlite(rc, u"");
}

void Database::failSqlite(int rc, std::u16string_view what) const {
  std::u16string text(what);
  if (handle) {
    if (!text.empty()) text += u": ";
    text += rv::fromUtf8(sqlite3_errmsg(handle));
  }
  const int primary = rc & 0xff;
  HRESULT hr = E_FAIL;
  if (primary == SQLITE_CONSTRAINT) hr = DB_E_INTEGRITYVIOLATION;
  else if (primary == SQLITE_ERROR) hr = DB_E_ERRORSINCOMMAND;
  fail(hr, text);
}

Statement::Statement(Database& db, std::string_view sql, bool requireSingle) : db_(db) {
  if (!db.handle) failAdo(adErrInvalidConnection);
  const char* tail = nullptr;
  const int rc = sqlite3_prepare_v2(db.handle, sql.data(), static_cast<int>(sql.size()), &stmt_, &tail);
  if (rc != SQLITE_OK) db.failSqlite(rc, u"");
  if (!stmt_) fail(DB_E_ERRORSINCOMMAND, u"The command text holds no statement.");
  if (!requireSingle || !tail) return;
  for (const char* p = tail; p < sql.data() + sql.size(); ++p) {
    if (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n' || *p == ';') continue;
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    fail(DB_E_ERRORSINCOMMAND, u"Characters found after end of SQL statement.");
  }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

int Statement::step() {
  const int rc = sqlite3_step(stmt_);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    sqlite3_reset(stmt_);
    db_.failSqlite(rc, u"");
  }
  return rc;
}

void Statement::reset() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

void Statement::bind(int index, const VARIANT& value) { bindVariant(db_, stmt_, index, value, false); }

std::string quoteIdentifier(std::u16string_view name) {
  std::string out = "\"";
  for (char c : rv::toUtf8(name)) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

// ---- collation and LIKE ----

namespace {

int collateNoCase(void*, int n1, const void* s1, int n2, const void* s2) {
  const std::u16string a = rv::fromUtf8(std::string_view(static_cast<const char*>(s1), n1));
  const std::u16string b = rv::fromUtf8(std::string_view(static_cast<const char*>(s2), n2));
  return rv::compareNoCase(a, b);
}

// '*' and '%' stand for any run of characters; everything else matches itself, case ignored.
bool likeMatch(const std::u16string& text, size_t t, const std::u16string& pattern, size_t p) {
  while (p < pattern.size()) {
    const char16_t c = pattern[p];
    if (c == u'*' || c == u'%') {
      while (p < pattern.size() && (pattern[p] == u'*' || pattern[p] == u'%')) ++p;
      if (p == pattern.size()) return true;
      for (size_t k = t; k <= text.size(); ++k)
        if (likeMatch(text, k, pattern, p)) return true;
      return false;
    }
    if (t >= text.size() || rv::toLower(text[t]) != rv::toLower(c)) return false;
    ++t;
    ++p;
  }
  return t == text.size();
}

void likeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  auto text = [](sqlite3_value* v) {
    const unsigned char* s = sqlite3_value_text(v);
    return rv::fromUtf8(s ? reinterpret_cast<const char*>(s) : "");
  };
  sqlite3_result_int(ctx, likeMatch(text(argv[0]), 0, text(argv[1]), 0) ? 1 : 0);
}

}  // namespace

void registerFunctions(sqlite3* db) {
  sqlite3_create_collation(db, "RVNOCASE", SQLITE_UTF8, nullptr, collateNoCase);
  sqlite3_create_function(db, "rv_like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, likeFunction, nullptr,
                          nullptr);
}

// ---- connection strings ----

ConnectionString ConnectionString::parse(std::u16string_view text) {
  auto malformed = [] { fail(E_FAIL, u"Format of the initialization string is not valid."); };
  ConnectionString result;
  size_t i = 0;
  const size_t n = text.size();
  auto skipSpace = [&] {
    while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;
  };
  while (i < n) {
    skipSpace();
    if (i < n && text[i] == u';') {
      ++i;
      continue;
    }
    if (i >= n) break;
    std::u16string key;
    for (;;) {  // "==" inside a key is a literal '='
      if (i >= n) malformed();
      if (text[i] == u'=') {
        if (i + 1 < n && text[i + 1] == u'=') {
          key += u'=';
          i += 2;
          continue;
        }
        break;
      }
      if (text[i] == u';') malformed();
      key += text[i++];
    }
    ++i;  // '='
    key = std::u16string(rvcom::trim(key));
    if (key.empty()) malformed();
    skipSpace();
    std::u16string value;
    if (i < n && (text[i] == u'"' || text[i] == u'\'')) {
      const char16_t quote = text[i++];
      for (;;) {
        if (i >= n) malformed();
        if (text[i] == quote) {
          if (i + 1 < n && text[i + 1] == quote) {
            value += quote;
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        value += text[i++];
      }
      skipSpace();
      if (i < n && text[i] != u';') malformed();
    } else {
      while (i < n && text[i] != u';') value += text[i++];
      value = std::u16string(rvcom::trim(value));
    }
    auto found = std::find_if(result.pairs.begin(), result.pairs.end(),
                              [&](const auto& p) { return rv::compareNoCase(p.first, key) == 0; });
    if (found != result.pairs.end()) found->second = value;
    else result.pairs.emplace_back(key, value);
  }
  return result;
}

const std::u16string* ConnectionString::find(std::u16string_view key) const {
  for (const auto& p : pairs)
    if (rv::compareNoCase(p.first, key) == 0) return &p.second;
  return nullptr;
}

// ---- column types ----

ColumnType typeFromDeclaration(std::u16string_view declared, bool& known) {
  const std::u16string d = upper(declared);
  known = !d.empty();
  ColumnType t;
  auto sized = [&](LONG fallback) {
    const size_t open = d.find(u'(');
    if (open == std::u16string::npos) return fallback;
    LONG n = 0;
    for (size_t i = open + 1; i < d.size() && d[i] >= u'0' && d[i] <= u'9'; ++i) n = n * 10 + (d[i] - u'0');
    return n > 0 ? n : fallback;
  };
  const bool hasSize = contains(d, u"(");
  if (d.empty()) {
    known = false;
    return t;
  }
  if (contains(d, u"GUID") || contains(d, u"UNIQUEIDENTIFIER")) return {adGUID, 38, false};
  if (contains(d, u"MEMO") || contains(d, u"CLOB") || contains(d, u"LONGTEXT") || contains(d, u"NTEXT") ||
      ((contains(d, u"TEXT") || contains(d, u"STRING")) && !hasSize))
    return {adLongVarWChar, 536870910, true};
  if (contains(d, u"CHAR") || contains(d, u"TEXT") || contains(d, u"STRING")) {
    const bool fixed = !contains(d, u"VAR") && contains(d, u"CHAR");
    return {fixed ? adWChar : adVarWChar, sized(255), false};
  }
  if (contains(d, u"VARBINARY") || (contains(d, u"BINARY") && hasSize && !contains(d, u"LONG")))
    return {adVarBinary, sized(510), false};
  if (contains(d, u"BLOB") || contains(d, u"BINARY") || contains(d, u"IMAGE") || contains(d, u"OLEOBJECT"))
    return {adLongVarBinary, 0x7FFFFFFF, true};
  if (contains(d, u"BOOL") || contains(d, u"BIT") || contains(d, u"YESNO") || contains(d, u"LOGICAL"))
    return {adBoolean, 2, false};
  if (contains(d, u"DATE") || contains(d, u"TIME")) return {adDate, 8, false};
  if (contains(d, u"CURRENCY") || contains(d, u"MONEY")) return {adCurrency, 8, false};
  if (contains(d, u"BIGINT") || contains(d, u"INT8") || contains(d, u"LONGLONG")) return {adBigInt, 8, false};
  if (contains(d, u"TINYINT") || contains(d, u"BYTE")) return {adUnsignedTinyInt, 1, false};
  if (contains(d, u"SMALLINT") || contains(d, u"INT2") || contains(d, u"SHORT")) return {adSmallInt, 2, false};
  if (contains(d, u"INT") || contains(d, u"COUNTER") || contains(d, u"AUTOINCREMENT") || contains(d, u"LONG"))
    return {adInteger, 4, false};
  if (contains(d, u"SINGLE") || contains(d, u"FLOAT4") || contains(d, u"REAL4")) return {adSingle, 4, false};
  return {adDouble, 8, false};  // REAL, DOUBLE, FLOAT, NUMERIC, DECIMAL and other numeric affinities
}

VARTYPE variantTypeOf(DataTypeEnum type) {
  switch (type) {
    case adInteger: return VT_I4;
    case adSmallInt: return VT_I2;
    case adUnsignedTinyInt: return VT_UI1;
    case adBigInt: return VT_I8;
    case adSingle: return VT_R4;
    case adDouble: return VT_R8;
    case adCurrency: return VT_CY;
    case adDate: return VT_DATE;
    case adBoolean: return VT_BOOL;
    case adVarBinary:
    case adLongVarBinary:
    case adBinary: return VT_ARRAY | VT_UI1;
    default: return VT_BSTR;
  }
}

bool isTextType(DataTypeEnum type) {
  return type == adVarWChar || type == adWChar || type == adLongVarWChar || type == adGUID || type == adBSTR;
}

bool isBinaryType(DataTypeEnum type) { return type == adVarBinary || type == adLongVarBinary || type == adBinary; }

// ---- values ----

std::u16string textOf(const VARIANT& v) {
  if (v.vt != VT_BSTR || !v.bstrVal) return {};
  return std::u16string(v.bstrVal, SysStringLen(v.bstrVal));
}

_variant_t byteArray(const void* data, size_t size) {
  SAFEARRAY* a = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(size));
  if (!a) fail(E_OUTOFMEMORY, u"Out of memory.");
  if (size) std::memcpy(a->pvData, data, size);
  _variant_t v;
  v.vt = VT_ARRAY | VT_UI1;
  v.parray = a;
  return v;
}

std::vector<BYTE> bytesOf(const VARIANT& v) {
  if (v.vt != (VT_ARRAY | VT_UI1) || !v.parray) return {};
  const BYTE* p = static_cast<const BYTE*>(v.parray->pvData);
  return std::vector<BYTE>(p, p + v.parray->rgsabound[0].cElements);
}

_variant_t naturalValue(sqlite3_stmt* stmt, int column) {
  switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 i = sqlite3_column_int64(stmt, column);
      if (i >= INT32_MIN && i <= INT32_MAX) return _variant_t(static_cast<int32_t>(i));
      return _variant_t(static_cast<int64_t>(i));
    }
    case SQLITE_FLOAT: return _variant_t(sqlite3_column_double(stmt, column));
    case SQLITE_TEXT: {
      const char* s = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
      const std::u16string text = rv::fromUtf8(std::string_view(s ? s : "", sqlite3_column_bytes(stmt, column)));
      return _variant_t(_bstr_t(text.data(), static_cast<UINT>(text.size())));
    }
    case SQLITE_BLOB: return byteArray(sqlite3_column_blob(stmt, column), sqlite3_column_bytes(stmt, column));
    default: {
      _variant_t v;
      v.vt = VT_NULL;
      return v;
    }
  }
}

_variant_t typedValue(const _variant_t& natural, DataTypeEnum type) {
  if (natural.vt == VT_NULL) return natural;
  const VARTYPE vt = variantTypeOf(type);
  if (natural.vt == vt) return natural;
  if (vt == (VT_ARRAY | VT_UI1) || (natural.vt & VT_ARRAY)) return natural;
  if (vt == VT_DATE && natural.vt == VT_BSTR) {
    DATE d;
    if (rvcom::parseDate(textOf(natural), d)) return _variant_t(d, VT_DATE);
    return natural;
  }
  _variant_t out;
  if (FAILED(VariantChangeType(&out, &natural, 0, vt))) return natural;
  return out;
}

bool convertForColumn(const VARIANT& value, DataTypeEnum type, LONG definedSize, _variant_t& out) {
  if (value.vt == VT_NULL || value.vt == VT_EMPTY) {
    out.Clear();
    out.vt = VT_NULL;
    return true;
  }
  const VARTYPE vt = variantTypeOf(type);
  if (isBinaryType(type)) {
    if (value.vt == (VT_ARRAY | VT_UI1)) {
      out = value;
    } else if (value.vt == VT_BSTR) {  // the text's UTF-16 bytes, as automation converts it
      out = byteArray(value.bstrVal, SysStringByteLen(value.bstrVal));
    } else {
      return false;
    }
    return type == adLongVarBinary || out.parray->rgsabound[0].cElements <= static_cast<ULONG>(definedSize);
  }
  if (value.vt & VT_ARRAY) return false;
  if (vt == VT_DATE && value.vt == VT_BSTR) {
    DATE d;
    if (!rvcom::parseDate(textOf(value), d)) return false;
    out = _variant_t(d, VT_DATE);
    return true;
  }
  _variant_t converted;
  if (FAILED(VariantChangeType(&converted, &value, 0, vt))) return false;
  if (vt == VT_BSTR && type != adLongVarWChar && SysStringLen(converted.bstrVal) > static_cast<UINT>(definedSize))
    return false;
  out = std::move(converted);
  return true;
}

void bindVariant(Database& db, sqlite3_stmt* stmt, int index, const VARIANT& value, bool datesAsNumbers) {
  int rc = SQLITE_OK;
  switch (value.vt) {
    case VT_EMPTY:
    case VT_NULL: rc = sqlite3_bind_null(stmt, index); break;
    case VT_BOOL: rc = sqlite3_bind_int(stmt, index, value.boolVal ? 1 : 0); break;
    case VT_I1:
    case VT_UI1:
    case VT_I2:
    case VT_UI2:
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_I8: {
      _variant_t wide;
      VariantChangeType(&wide, &value, 0, VT_I8);
      rc = sqlite3_bind_int64(stmt, index, wide.llVal);
      break;
    }
    case VT_UI8:
      if (value.ullVal > static_cast<ULONGLONG>(INT64_MAX))
        rc = sqlite3_bind_double(stmt, index, static_cast<double>(value.ullVal));
      else rc = sqlite3_bind_int64(stmt, index, static_cast<sqlite3_int64>(value.ullVal));
      break;
    case VT_R4: rc = sqlite3_bind_double(stmt, index, value.fltVal); break;
    case VT_R8: rc = sqlite3_bind_double(stmt, index, value.dblVal); break;
    case VT_CY:
      if (value.cyVal.int64 % 10000 == 0) rc = sqlite3_bind_int64(stmt, index, value.cyVal.int64 / 10000);
      else rc = sqlite3_bind_double(stmt, index, static_cast<double>(value.cyVal.int64) / 10000.0);
      break;
    case VT_DATE:
      if (datesAsNumbers) {
        rc = sqlite3_bind_double(stmt, index, value.date);
      } else {
        const std::string text = rv::toUtf8(rvcom::formatDate(value.date, true));
        rc = sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      }
      break;
    case VT_BSTR: {
      const std::string text = rv::toUtf8(textOf(value));
      rc = sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      break;
    }
    case VT_ARRAY | VT_UI1: {
      const std::vector<BYTE> bytes = bytesOf(value);
      rc = sqlite3_bind_blob(stmt, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
      break;
    }
    default: fail(adoError(adErrDataConversion), adoDescription(adErrDataConversion));
  }
  if (rc != SQLITE_OK) db.failSqlite(rc, u"");
}

namespace {

int rankOf(const VARIANT& v) {
  if (v.vt == VT_NULL || v.vt == VT_EMPTY) return 0;
  if (v.vt == VT_BSTR) return 2;
  if (v.vt & VT_ARRAY) return 3;
  return 1;
}

}  // namespace

int compareValues(const VARIANT& a, const VARIANT& b) {
  const int ra = rankOf(a), rb = rankOf(b);
  if (ra != rb) return ra < rb ? -1 : 1;
  switch (ra) {
    case 0: return 0;
    case 2: return rv::compareNoCase(textOf(a), textOf(b));
    case 3: {
      const std::vector<BYTE> x = bytesOf(a), y = bytesOf(b);
      return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end()) ? -1 : (x == y ? 0 : 1);
    }
    default: {
      _variant_t x, y;
      if (FAILED(VariantChangeType(&x, &a, 0, VT_R8)) || FAILED(VariantChangeType(&y, &b, 0, VT_R8))) return 0;
      if (a.vt == VT_I8 && b.vt == VT_I8) return a.llVal < b.llVal ? -1 : (a.llVal > b.llVal ? 1 : 0);
      return x.dblVal < y.dblVal ? -1 : (x.dblVal > y.dblVal ? 1 : 0);
    }
  }
}

}  // namespace rvado

_bstr_t adoQuoteConnectionValue(const OLECHAR* value) {
  const std::u16string text(value ? value : u"");
  const bool hasDouble = text.find(u'"') != std::u16string::npos;
  const bool hasSingle = text.find(u'\'') != std::u16string::npos;
  const bool plain = !text.empty() && text.find_first_of(u";=\"'") == std::u16string::npos && text.front() != u' ' &&
                     text.back() != u' ' && text.front() != u'\t' && text.back() != u'\t';
  if (plain) return _bstr_t(text.c_str());
  const char16_t quote = (hasDouble && !hasSingle) ? u'\'' : u'"';
  std::u16string out(1, quote);
  for (char16_t c : text) {
    if (c == quote) out += quote;
    out += c;
  }
  out += quote;
  return _bstr_t(out.c_str());
}
