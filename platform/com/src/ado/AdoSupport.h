#pragma once
// Internals of the ADO provider: the SQLite database behind a connection, column types, value
// conversions between variants and SQLite, provider properties and the error list.
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "adodb.h"

namespace rvado {

struct RecordsetState;

// Throws the ADO error with its description; the source names the raising object.
[[noreturn]] void fail(HRESULT hr, std::u16string_view description);
[[noreturn]] void failAdo(ErrorValueEnum number);
std::u16string adoDescription(ErrorValueEnum number);

struct ErrorEntry {
  HRESULT number;
  std::u16string description;
  std::u16string source;
  LONG nativeError;
};

// The errors of the last failed operation of a connection (and of the recordsets on it).
struct ErrorList {
  std::vector<ErrorEntry> entries;
  void record(const _com_error& e, LONG nativeError = 0);
};

// Runs body, recording a raised error in errors (when given) before passing it on.
template <class F>
auto recordingErrors(const std::shared_ptr<ErrorList>& errors, F&& body) -> decltype(body()) {
  try {
    return body();
  } catch (const _com_error& e) {
    if (errors) errors->record(e);
    throw;
  }
}

struct PropertyEntry {
  std::u16string name;
  _variant_t value;
  VARTYPE type;
  LONG attributes;
};

struct PropertyBag {
  std::vector<PropertyEntry> entries;
  std::function<void(const PropertyEntry&)> changed;
  LONG find(std::u16string_view name) const;  // -1 when absent
};

// One open SQLite file, shared by a connection and the recordsets opened on it.
struct Database {
  sqlite3* handle = nullptr;
  std::u16string path;
  bool readOnly = false;
  int transactionLevel = 0;
  std::vector<RecordsetState*> openRecordsets;

  Database() = default;
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();
  void close();
  // Executes SQL that holds no caller text.
  void exec(const char* sql);
  // Raises the database's last error as an ADO provider error.
  [[noreturn]] void failSqlite(int rc, std::u16string_view what) const;
};

// A prepared statement, finalised on destruction.
class Statement {
public:
  // requireSingle: text after the first statement (other than blanks and ';') is refused.
  Statement(Database& db, std::string_view sql, bool requireSingle = false);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* get() const { return stmt_; }
  // SQLITE_ROW or SQLITE_DONE; anything else is raised.
  int step();
  void reset();
  void bind(int index, const VARIANT& value);

private:
  Database& db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// A quoted SQL identifier: "name" with inner quotes doubled.
std::string quoteIdentifier(std::u16string_view name);

// Registers the case-insensitive collation RVNOCASE and rv_like(value, pattern) on a database handle.
void registerFunctions(sqlite3* db);

// Parses "key=value;..." with quoted values; keys are compared without case. Malformed text raises.
struct ConnectionString {
  std::vector<std::pair<std::u16string, std::u16string>> pairs;
  static ConnectionString parse(std::u16string_view text);
  const std::u16string* find(std::u16string_view key) const;
};

// How a column is typed in the recordset.
struct ColumnType {
  DataTypeEnum type = adVarWChar;
  LONG definedSize = 255;
  bool isLong = false;
};
ColumnType typeFromDeclaration(std::u16string_view declared, bool& known);
VARTYPE variantTypeOf(DataTypeEnum type);
bool isTextType(DataTypeEnum type);
bool isBinaryType(DataTypeEnum type);

// The value of a result column as SQLite holds it (integer, double, text, bytes or null).
_variant_t naturalValue(sqlite3_stmt* stmt, int column);
// The natural value typed as the column (kept natural when it does not convert).
_variant_t typedValue(const _variant_t& natural, DataTypeEnum type);
// The value written to a column: converted to its type; false when it cannot be.
bool convertForColumn(const VARIANT& value, DataTypeEnum type, LONG definedSize, _variant_t& out);
// Binds a variant: numbers as numbers, dates as text (storage) or as automation dates (comparison).
void bindVariant(Database& db, sqlite3_stmt* stmt, int index, const VARIANT& value, bool datesAsNumbers);

// Orders values as the database does: Null, numbers, texts (case-insensitive), binary values.
int compareValues(const VARIANT& a, const VARIANT& b);

std::u16string textOf(const VARIANT& v);  // the BSTR of a VT_BSTR value, else empty
_variant_t byteArray(const void* data, size_t size);
std::vector<BYTE> bytesOf(const VARIANT& v);  // of a VT_ARRAY|VT_UI1 value

}  // namespace rvado
