#pragma once
// The state behind _Connection and _Recordset.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AdoCriteria.h"
#include "AdoSupport.h"

namespace rvado {

struct ConnectionState {
  std::shared_ptr<Database> db;  // null while closed
  std::u16string connectionString;
  std::u16string provider = u"Microsoft.ACE.OLEDB.12.0";
  ConnectModeEnum mode = adModeUnknown;
  CursorLocationEnum cursorLocation = adUseServer;
  LONG connectionTimeout = 15;
  LONG commandTimeout = 30;
  std::shared_ptr<PropertyBag> properties = std::make_shared<PropertyBag>();
  std::shared_ptr<ErrorList> errors = std::make_shared<ErrorList>();

  bool isOpen() const { return db && db->handle; }
  Database& requireOpen() const;
  void applyLockProperties();
};

struct Column {
  std::u16string name;      // as the recordset shows it
  std::u16string baseName;  // the column of the base table; empty for a computed column
  ColumnType type;
  bool typeDeclared = false;
  bool notNull = false;
  bool primaryKey = false;
  LONG attributes = 0;
};

enum class RowStatus { Unchanged, Modified, New, Deleted };

struct Row {
  LONG id = 0;                       // the bookmark
  std::vector<_variant_t> values;    // what the fields show
  std::vector<_variant_t> original;  // as last read from or written to the database
  std::vector<_variant_t> stored;    // the same as SQLite holds them, to locate the row
  std::vector<bool> dirty;           // columns changed and not yet written
  sqlite3_int64 rowid = 0;
  RowStatus status = RowStatus::Unchanged;
  bool gone = false;  // deleted or cancelled: no longer part of the recordset
  bool affected = false;
  bool conflict = false;
};

enum class KeyMode { None, Rowid, KeyColumns, AllColumns };

struct IndexKey {
  int column;
  bool descending;
};

struct RecordsetState {
  _Recordset* self = nullptr;
  bool open = false;
  CursorTypeEnum cursorType = adOpenForwardOnly;
  LockTypeEnum lockType = adLockReadOnly;
  CursorLocationEnum cursorLocation = adUseServer;
  bool cursorLocationSet = false;  // else taken from the connection
  std::u16string source;
  LONG commandType = adCmdUnknown;

  _ConnectionPtr connection;
  bool ownConnection = false;
  std::shared_ptr<Database> db;
  std::shared_ptr<ErrorList> errors;

  // The shape of the result.
  std::vector<Column> columns;
  std::u16string baseTable;
  std::string rowidName;  // the name the base table's rowid is read by; empty without one
  bool tableSource = false;
  KeyMode keyMode = KeyMode::None;
  std::vector<int> keyColumns;
  bool updatable = false;

  // Records and the current position: view lists the visible rows in order; pos is an index into it,
  // -1 before the first (BOF) and view.size() after the last (EOF).
  std::vector<Row> rows;
  std::vector<size_t> view;
  long long pos = 0;
  LONG nextId = 1;

  _variant_t filter;
  std::optional<Criteria> filterCriteria;
  std::vector<LONG> filterBookmarks;
  std::u16string sort;
  std::vector<SortKey> sortKeys;
  std::u16string index;
  std::vector<IndexKey> indexKeys;

  EditModeEnum editMode = adEditNone;
  size_t editRow = 0;
  std::vector<_variant_t> editValues;
  std::vector<bool> editDirty;
  LONG rowBeforeAdd = 0;  // bookmark of the record current before AddNew (0: none)

  // GetChunk and AppendChunk continue where the previous call on the same field and record left off.
  int chunkColumn = -1;
  LONG chunkRow = 0;
  size_t chunkOffset = 0;
  int appendColumn = -1;
  LONG appendRow = 0;

  std::shared_ptr<PropertyBag> properties = std::make_shared<PropertyBag>();

  void requireOpen() const;
  bool isBOF() const { return view.empty() || pos < 0; }
  bool isEOF() const { return view.empty() || pos >= static_cast<long long>(view.size()); }
  bool batchMode() const { return lockType == adLockBatchOptimistic; }
  // The current row; raises adErrNoCurrentRecord at BOF, EOF or on a deleted record.
  Row& currentRow();
  const std::vector<_variant_t>& currentValues();
  std::vector<CriteriaColumn> criteriaColumns() const;
  int columnIndex(const VARIANT& index) const;  // raises adErrItemNotFound

  void putValue(int column, const VARIANT& value);
  void beginEdit();
  void resetChunks();
};

}  // namespace rvado
