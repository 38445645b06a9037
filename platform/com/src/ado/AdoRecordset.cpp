// _Recordset: loading a table or query, navigation, filter, sort, find, seek, and writing changes back.
#include <algorithm>
#include <set>
#include <string>

#include "../rvcomText.h"
#include "rvtext.h"
#include "AdoState.h"

using namespace rvado;

namespace {

const char16_t kNotUpdatable[] =
    u"Current Recordset does not support updating. "
    u"This may be a limitation of the provider, or of the selected locktype.";
const char16_t kMultiStep[] = u"Multiple-step operation generated errors. Check each status value.";
const char16_t kRowNotFound[] =
    u"Row cannot be located for updating. Some values may have been changed since it was last read.";

std::u16string textOfBstr(const _bstr_t& b) {
  return std::u16string(b.length() ? static_cast<const OLECHAR*>(b) : u"", b.length());
}

// A table name as the caller may write it: plain, [bracketed] or "quoted".
std::u16string unquoteName(std::u16string_view text) {
  text = rvcom::trim(text);
  if (text.size() >= 2 &&
      ((text.front() == u'[' && text.back() == u']') || (text.front() == u'"' && text.back() == u'"'))) {
    const char16_t close = text.back();
    std::u16string out;
    for (size_t i = 1; i + 1 < text.size(); ++i) {
      out += text[i];
      if (text[i] == close && i + 2 < text.size() && text[i + 1] == close) ++i;
    }
    return out;
  }
  return std::u16string(text);
}

bool isPlainWord(std::u16string_view text) {
  text = rvcom::trim(text);
  if (text.empty()) return false;
  if (text.front() == u'[' || text.front() == u'"') return true;
  return std::all_of(text.begin(), text.end(), rvcom::isWordChar);
}

struct TableInfo {
  std::u16string name;
  bool isView = false;
};

bool findTable(Database& db, std::u16string_view name, TableInfo& out) {
  Statement st(db, "SELECT name, type FROM sqlite_schema WHERE type IN ('table', 'view') AND name = ?1 COLLATE NOCASE");
  st.bind(1, _variant_t(std::u16string(name).c_str()));
  if (st.step() != SQLITE_ROW) return false;
  out.name = rv::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
  out.isView = std::string(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 1))) == "view";
  return true;
}

struct TableColumn {
  std::u16string name;
  int pk = 0;
};

std::vector<TableColumn> tableColumns(Database& db, std::u16string_view table) {
  Statement st(db, "SELECT name, pk FROM pragma_table_info(?1)");
  st.bind(1, _variant_t(std::u16string(table).c_str()));
  std::vector<TableColumn> out;
  while (st.step() == SQLITE_ROW)
    out.push_back({rv::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0))),
                   sqlite3_column_int(st.get(), 1)});
  return out;
}

// The name the table's rowid can be read by (one not taken by a real column); empty for a table
// without rowid.
std::string rowidName(Database& db, std::u16string_view table, const std::vector<TableColumn>& cols) {
  for (const char* candidate : {"rowid", "oid", "_rowid_"}) {
    const std::u16string c = rv::fromUtf8(candidate);
    if (std::any_of(cols.begin(), cols.end(), [&](const TableColumn& t) { return rv::compareNoCase(t.name, c) == 0; }))
      continue;
    sqlite3_stmt* probe = nullptr;
    const std::string sql = std::string("SELECT ") + candidate + " FROM " + quoteIdentifier(table) + " LIMIT 0";
    const int rc = sqlite3_prepare_v2(db.handle, sql.c_str(), -1, &probe, nullptr);
    sqlite3_finalize(probe);
    return rc == SQLITE_OK ? candidate : "";
  }
  return "";
}

std::u16string columnText(const char* s) { return rv::fromUtf8(s ? s : ""); }

// Reads the table or query into the recordset: its columns, their types and every record.
void load(RecordsetState& s, Database& db) {
  LONG type = s.commandType;
  if (type == adCmdStoredProc || type == adCmdFile) failAdo(adErrFeatureNotAvailable);
  std::u16string tableName;
  if (type == adCmdTable || type == adCmdTableDirect || type == adCmdUnknown) {
    TableInfo info;
    // A named table may hold blanks; an unknown command type takes only a single word for a name.
    const bool plain = isPlainWord(s.source);
    if ((plain || type != adCmdUnknown) && findTable(db, unquoteName(s.source), info)) {
      tableName = info.name;
      s.tableSource = !info.isView;
    } else if (type != adCmdUnknown || plain) {
      fail(DB_E_NOTABLE,
           u"The database engine cannot find the input table or query '" + std::u16string(s.source) + u"'.");
    }
  }

  std::vector<TableColumn> baseColumns;
  std::string sql;
  s.rowidName.clear();
  if (!tableName.empty()) {
    baseColumns = tableColumns(db, tableName);
    if (s.tableSource) s.rowidName = rowidName(db, tableName, baseColumns);
    sql =
        "SELECT " + (s.rowidName.empty() ? std::string() : s.rowidName + ", ") + "* FROM " + quoteIdentifier(tableName);
  } else {
    sql = rv::toUtf8(s.source);
  }

  Statement st(db, sql, true);
  if (!sqlite3_stmt_readonly(st.get()) || sqlite3_column_count(st.get()) == 0)
    fail(DB_E_ERRORSINCOMMAND, u"The source of a recordset must be a table or one query.");
  const int first = s.rowidName.empty() ? 0 : 1;
  const int count = sqlite3_column_count(st.get());

  // Columns, and the one base table they come from (if any).
  s.columns.clear();
  std::u16string base = tableName;
  bool singleBase = true;
  for (int i = first; i < count; ++i) {
    Column c;
    c.name = columnText(sqlite3_column_name(st.get(), i));
    const char* origin = sqlite3_column_origin_name(st.get(), i);
    const char* table = sqlite3_column_table_name(st.get(), i);
    const char* dbName = sqlite3_column_database_name(st.get(), i);
    if (origin && table && dbName && std::string(dbName) == "main") {
      const std::u16string t = columnText(table);
      if (base.empty()) base = t;
      if (rv::compareNoCase(base, t) != 0) singleBase = false;
      c.baseName = columnText(origin);
      const char* declared = nullptr;
      int notNull = 0, pk = 0, autoinc = 0;
      if (sqlite3_table_column_metadata(db.handle, dbName, table, origin, &declared, nullptr, &notNull, &pk,
                                        &autoinc) == SQLITE_OK) {
        c.notNull = notNull != 0;
        c.primaryKey = pk != 0;
      }
    } else if (origin || table) {
      singleBase = false;  // a column of an attached database
    }
    bool known = false;
    c.type = typeFromDeclaration(columnText(sqlite3_column_decltype(st.get(), i)), known);
    c.typeDeclared = known;
    s.columns.push_back(std::move(c));
  }
  if (!singleBase) {
    base.clear();
    for (Column& c : s.columns) c.baseName.clear();
  }
  s.baseTable = base;

  // How a record is found again for writing.
  s.keyColumns.clear();
  s.keyMode = KeyMode::None;
  if (!base.empty()) {
    if (baseColumns.empty()) baseColumns = tableColumns(db, base);
    if (!s.rowidName.empty()) {
      s.keyMode = KeyMode::Rowid;
    } else {
      std::vector<std::pair<int, int>> pk;  // (order in key, recordset column)
      bool all = true;
      for (const TableColumn& t : baseColumns) {
        if (t.pk == 0) continue;
        auto it = std::find_if(s.columns.begin(), s.columns.end(),
                               [&](const Column& c) { return rv::compareNoCase(c.baseName, t.name) == 0; });
        if (it == s.columns.end()) all = false;
        else pk.emplace_back(t.pk, static_cast<int>(it - s.columns.begin()));
      }
      std::sort(pk.begin(), pk.end());
      if (all && !pk.empty()) {
        s.keyMode = KeyMode::KeyColumns;
        for (auto& k : pk) s.keyColumns.push_back(k.second);
      } else {
        s.keyMode = KeyMode::AllColumns;
      }
    }
  }
  s.updatable = s.lockType != adLockReadOnly && s.keyMode != KeyMode::None && !db.readOnly;

  // Records.
  s.rows.clear();
  const size_t n = s.columns.size();
  while (st.step() == SQLITE_ROW) {
    Row r;
    r.id = s.nextId++;
    if (first) r.rowid = sqlite3_column_int64(st.get(), 0);
    r.stored.reserve(n);
    for (int i = first; i < count; ++i) r.stored.push_back(naturalValue(st.get(), i));
    r.dirty.assign(n, false);
    s.rows.push_back(std::move(r));
  }

  // A column without a declared type is typed by its values.
  for (size_t c = 0; c < n; ++c) {
    Column& col = s.columns[c];
    if (col.typeDeclared) continue;
    bool sawInt = false, sawBig = false, sawReal = false, sawText = false, sawBlob = false;
    LONG longest = 0;
    for (const Row& r : s.rows) {
      const VARTYPE vt = r.stored[c].vt;
      sawInt |= vt == VT_I4;
      sawBig |= vt == VT_I8;
      sawReal |= vt == VT_R8;
      sawBlob |= vt == (VT_ARRAY | VT_UI1);
      if (vt == VT_BSTR) {
        sawText = true;
        longest = std::max<LONG>(longest, static_cast<LONG>(SysStringLen(r.stored[c].bstrVal)));
      }
    }
    if (sawBlob) col.type = {adLongVarBinary, 0x7FFFFFFF, true};
    else if (sawText) col.type = {adVarWChar, std::max<LONG>(255, longest), false};
    else if (sawReal) col.type = {adDouble, 8, false};
    else if (sawBig) col.type = {adBigInt, 8, false};
    else if (sawInt) col.type = {adInteger, 4, false};
  }
  for (Column& col : s.columns) {
    LONG a = adFldMayBeNull;
    if (!col.notNull) a |= adFldIsNullable;
    if (s.updatable && !col.baseName.empty()) a |= adFldUpdatable;
    if (!isTextType(col.type.type) && !isBinaryType(col.type.type)) a |= adFldFixed;
    if (col.type.isLong) a |= adFldLong;
    if (col.primaryKey) a |= adFldKeyColumn;
    col.attributes = a;
  }
  for (Row& r : s.rows) {
    r.values.reserve(n);
    for (size_t c = 0; c < n; ++c) r.values.push_back(typedValue(r.stored[c], s.columns[c].type.type));
    r.original = r.values;
  }
}

// ---- writing back ----

std::string returningList(const RecordsetState& s) {
  std::string out;
  for (const Column& c : s.columns) {
    if (c.baseName.empty()) continue;
    out += out.empty() ? " RETURNING " : ", ";
    out += quoteIdentifier(c.baseName);
  }
  if (!s.rowidName.empty()) out += (out.empty() ? " RETURNING " : ", ") + s.rowidName;
  return out;
}

// Takes the values the database now holds from a RETURNING row.
void takeReturned(RecordsetState& s, Row& row, sqlite3_stmt* stmt) {
  int k = 0;
  for (size_t c = 0; c < s.columns.size(); ++c) {
    if (s.columns[c].baseName.empty()) continue;
    row.stored[c] = naturalValue(stmt, k++);
    row.values[c] = typedValue(row.stored[c], s.columns[c].type.type);
  }
  if (!s.rowidName.empty()) row.rowid = sqlite3_column_int64(stmt, k);
  row.original = row.values;
  row.dirty.assign(s.columns.size(), false);
}

// "WHERE ..." locating the row as last read, with its parameters appended to params.
std::string whereClause(const RecordsetState& s, const Row& row, std::vector<_variant_t>& params) {
  if (s.keyMode == KeyMode::Rowid) {
    params.push_back(_variant_t(static_cast<int64_t>(row.rowid)));
    return " WHERE " + s.rowidName + " = ?" + std::to_string(params.size());
  }
  std::string out;
  auto add = [&](size_t c) {
    params.push_back(row.stored[c]);
    out += (out.empty() ? " WHERE " : " AND ") + quoteIdentifier(s.columns[c].baseName) + " IS ?" +
           std::to_string(params.size());
  };
  if (s.keyMode == KeyMode::KeyColumns) {
    for (int c : s.keyColumns) add(static_cast<size_t>(c));
  } else {
    for (size_t c = 0; c < s.columns.size(); ++c)
      if (!s.columns[c].baseName.empty()) add(c);
  }
  return out;
}

// Runs a write that must touch exactly one row; anything else is undone.
void writeOneRow(RecordsetState& s, Row& row, const std::string& sql, const std::vector<_variant_t>& params,
                 bool takeValues) {
  Database& db = *s.db;
  db.exec("SAVEPOINT rv_row");
  int touched = 0;
  try {
    Statement st(db, sql);
    for (size_t i = 0; i < params.size(); ++i) st.bind(static_cast<int>(i + 1), params[i]);
    while (st.step() == SQLITE_ROW) {
      if (++touched == 1 && takeValues) takeReturned(s, row, st.get());
    }
  } catch (...) {
    sqlite3_exec(db.handle, "ROLLBACK TO rv_row; RELEASE rv_row", nullptr, nullptr, nullptr);
    throw;
  }
  if (touched != 1) {
    db.exec("ROLLBACK TO rv_row; RELEASE rv_row");
    fail(DB_E_CONCURRENCYVIOLATION, kRowNotFound);
  }
  db.exec("RELEASE rv_row");
}

void insertRow(RecordsetState& s, Row& row, const std::vector<_variant_t>& values, const std::vector<bool>& dirty) {
  std::string names, marks;
  std::vector<_variant_t> params;
  for (size_t c = 0; c < s.columns.size(); ++c) {
    if (s.columns[c].baseName.empty() || !dirty[c]) continue;
    params.push_back(values[c]);
    names += (names.empty() ? "" : ", ") + quoteIdentifier(s.columns[c].baseName);
    marks += (marks.empty() ? "?" : ", ?") + std::to_string(params.size());
  }
  std::string sql = "INSERT INTO " + quoteIdentifier(s.baseTable);
  sql += params.empty() ? std::string(" DEFAULT VALUES") : " (" + names + ") VALUES (" + marks + ")";
  row.values = values;
  row.stored.assign(s.columns.size(), _variant_t());
  writeOneRow(s, row, sql + returningList(s), params, true);
}

void updateRow(RecordsetState& s, Row& row, const std::vector<_variant_t>& values, const std::vector<bool>& dirty) {
  std::string sets;
  std::vector<_variant_t> params;
  for (size_t c = 0; c < s.columns.size(); ++c) {
    if (s.columns[c].baseName.empty() || !dirty[c]) continue;
    params.push_back(values[c]);
    sets +=
        (sets.empty() ? "" : ", ") + quoteIdentifier(s.columns[c].baseName) + " = ?" + std::to_string(params.size());
  }
  if (params.empty()) {
    row.values = values;
    row.original = values;
    return;
  }
  const std::string where = whereClause(s, row, params);
  const std::vector<_variant_t> computed = values;
  writeOneRow(s, row, "UPDATE " + quoteIdentifier(s.baseTable) + " SET " + sets + where + returningList(s), params,
              true);
  for (size_t c = 0; c < s.columns.size(); ++c)
    if (s.columns[c].baseName.empty()) row.values[c] = computed[c];
  row.original = row.values;
}

void deleteRow(RecordsetState& s, Row& row) {
  std::vector<_variant_t> params;
  const std::string where = whereClause(s, row, params);
  writeOneRow(s, row, "DELETE FROM " + quoteIdentifier(s.baseTable) + where + " RETURNING 1", params, false);
}

// ---- view and position ----

bool isRemoved(const Row& r) { return r.gone || r.status == RowStatus::Deleted; }

bool currentDeleted(const RecordsetState& s) { return !s.isBOF() && !s.isEOF() && isRemoved(s.rows[s.view[s.pos]]); }

// Drops deleted records from the view; a deleted current record leaves the position on the record after it.
void purge(RecordsetState& s) {
  std::vector<size_t> kept;
  long long pos = s.pos;
  for (size_t i = 0; i < s.view.size(); ++i) {
    if (isRemoved(s.rows[s.view[i]])) {
      if (static_cast<long long>(i) < s.pos) --pos;
    } else {
      kept.push_back(s.view[i]);
    }
  }
  s.view = std::move(kept);
  s.pos = std::clamp<long long>(pos, -1, static_cast<long long>(s.view.size()));
}

bool passesGroup(const RecordsetState& s, const Row& r) {
  if (s.filter.vt != VT_I4) return true;
  switch (s.filter.lVal) {
    case adFilterPendingRecords: return r.status == RowStatus::New || r.status == RowStatus::Modified;
    case adFilterAffectedRecords: return r.affected;
    case adFilterConflictingRecords: return r.conflict;
    default: return true;
  }
}

void rebuildView(RecordsetState& s) {
  s.view.clear();
  std::optional<Criteria::Evaluator> eval;
  if (s.filterCriteria) eval.emplace(*s.filterCriteria, *s.db);
  const std::set<LONG> marks(s.filterBookmarks.begin(), s.filterBookmarks.end());
  for (size_t i = 0; i < s.rows.size(); ++i) {
    const Row& r = s.rows[i];
    if (isRemoved(r) || !passesGroup(s, r)) continue;
    if (s.filter.vt == (VT_ARRAY | VT_VARIANT) && !marks.count(r.id)) continue;
    if (eval && !eval->matches(r.values)) continue;
    s.view.push_back(i);
  }
  std::vector<SortKey> keys = s.sortKeys;
  if (keys.empty())
    for (const IndexKey& k : s.indexKeys) keys.push_back({k.column, k.descending});
  if (!keys.empty()) {
    std::stable_sort(s.view.begin(), s.view.end(), [&](size_t a, size_t b) {
      for (const SortKey& k : keys) {
        const int c = compareValues(s.rows[a].values[k.column], s.rows[b].values[k.column]);
        if (c != 0) return k.descending ? c > 0 : c < 0;
      }
      return false;
    });
  }
  s.pos = 0;
}

long long viewIndexOf(const RecordsetState& s, LONG id) {
  for (size_t i = 0; i < s.view.size(); ++i)
    if (s.rows[s.view[i]].id == id) return static_cast<long long>(i);
  return -1;
}

LONG bookmarkId(const VARIANT& bookmark) {
  _variant_t d;
  if (FAILED(VariantChangeType(&d, &bookmark, 0, VT_R8)) || d.dblVal < 1 ||
      d.dblVal != static_cast<double>(static_cast<LONG>(d.dblVal)))
    fail(DB_E_BADBOOKMARK, u"The bookmark is invalid.");
  return static_cast<LONG>(d.dblVal);
}

bool isMissing(const VARIANT& v) { return v.vt == VT_ERROR && v.scode == DISP_E_PARAMNOTFOUND; }

void requireScrollable(const RecordsetState& s) {
  if (s.cursorType == adOpenForwardOnly) fail(DB_E_CANTFETCHBACKWARDS, u"Rowset does not support fetching backward.");
}

void commitEdit(RecordsetState& s);

// Every move first ends a pending edit, as ADO does.
void prepareMove(RecordsetState& s) {
  s.requireOpen();
  commitEdit(s);
  s.resetChunks();
}

void commitEdit(RecordsetState& s) {
  if (s.editMode == adEditNone) return;
  Row& row = s.rows[s.editRow];
  if (s.batchMode()) {
    bool changed = false;
    for (size_t c = 0; c < s.columns.size(); ++c) {
      if (!s.editDirty[c]) continue;
      row.dirty[c] = true;
      changed = true;
    }
    row.values = s.editValues;
    if (changed && row.status == RowStatus::Unchanged) row.status = RowStatus::Modified;
  } else if (s.editMode == adEditAdd) {
    insertRow(s, row, s.editValues, s.editDirty);
    row.status = RowStatus::Unchanged;
  } else {
    updateRow(s, row, s.editValues, s.editDirty);
  }
  s.editMode = adEditNone;
  s.rowBeforeAdd = 0;
  s.appendColumn = -1;  // the next AppendChunk starts a new value
}

// The records an AffectEnum names: the current one, those the filter shows, or all.
std::vector<size_t> affectedRows(const RecordsetState& s, AffectEnum affect) {
  if (affect == adAffectCurrent) {
    if (s.isBOF() || s.isEOF()) failAdo(adErrNoCurrentRecord);
    return {s.view[s.pos]};
  }
  if (affect == adAffectGroup) return s.view;
  std::vector<size_t> all(s.rows.size());
  for (size_t i = 0; i < all.size(); ++i) all[i] = i;
  return all;
}

void setFilterText(RecordsetState& s, const std::u16string& text) {
  if (rvcom::trim(text).empty()) {
    s.filterCriteria.reset();
    s.filter = _variant_t(int32_t{adFilterNone});
    return;
  }
  s.filterCriteria = Criteria::parse(text, s.criteriaColumns(), false);
  s.filter = _variant_t(text.c_str());
}

}  // namespace

namespace rvado {

void RecordsetState::requireOpen() const {
  if (!open || !db || !db->handle) failAdo(adErrObjectClosed);
}

Row& RecordsetState::currentRow() {
  requireOpen();
  if (isBOF() || isEOF()) failAdo(adErrNoCurrentRecord);
  Row& r = rows[view[pos]];
  if (isRemoved(r)) failAdo(adErrNoCurrentRecord);
  return r;
}

const std::vector<_variant_t>& RecordsetState::currentValues() {
  Row& r = currentRow();
  if (editMode != adEditNone && editRow == view[pos]) return editValues;
  return r.values;
}

std::vector<CriteriaColumn> RecordsetState::criteriaColumns() const {
  std::vector<CriteriaColumn> out;
  for (const Column& c : columns) out.push_back({c.name, c.type.type});
  return out;
}

int RecordsetState::columnIndex(const VARIANT& index) const {
  requireOpen();
  if (index.vt == VT_BSTR) {
    const std::u16string name = textOf(index);
    for (size_t i = 0; i < columns.size(); ++i)
      if (rv::compareNoCase(columns[i].name, name) == 0) return static_cast<int>(i);
    failAdo(adErrItemNotFound);
  }
  _variant_t n;
  if (FAILED(VariantChangeType(&n, &index, 0, VT_I4)) || n.lVal < 0 || n.lVal >= static_cast<LONG>(columns.size()))
    failAdo(adErrItemNotFound);
  return n.lVal;
}

void RecordsetState::beginEdit() {
  if (editMode != adEditNone) return;
  Row& r = currentRow();
  editRow = view[pos];
  editValues = r.values;
  editDirty.assign(columns.size(), false);
  editMode = adEditInProgress;
}

void RecordsetState::putValue(int column, const VARIANT& value) {
  requireOpen();
  const Column& c = columns[column];
  if (!updatable || !(c.attributes & adFldUpdatable)) fail(adoError(adErrFeatureNotAvailable), kNotUpdatable);
  beginEdit();
  _variant_t v;
  if (!convertForColumn(value, c.type.type, c.type.definedSize, v)) fail(DB_E_ERRORSOCCURRED, kMultiStep);
  editValues[column] = std::move(v);
  editDirty[column] = true;
}

void RecordsetState::resetChunks() {
  chunkColumn = -1;
  appendColumn = -1;
}

}  // namespace rvado

// ---- _Recordset ----

HRESULT _Recordset::CreateComObject(const OLECHAR* progId, _Recordset** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (progId) {
    const std::u16string_view id(progId);
    const std::u16string_view name = u"ADODB.Recordset";
    const bool ok = rv::compareNoCase(id, name) == 0 || (id.size() > name.size() && id[name.size()] == u'.' &&
                                                         rv::compareNoCase(id.substr(0, name.size()), name) == 0);
    if (!ok) return E_NOINTERFACE;
  }
  *out = new _Recordset();
  return S_OK;
}

_Recordset::_Recordset() : state_(std::make_unique<RecordsetState>()) {
  state_->self = this;
  state_->filter = _variant_t(int32_t{adFilterNone});
}

_Recordset::~_Recordset() {
  RecordsetState& s = *state_;
  if (s.open) {
    s.editMode = adEditNone;  // an unfinished edit is dropped with the object
    try {
      Close();
    } catch (const _com_error&) {}
  }
}

HRESULT _Recordset::Open(const _variant_t& source, const _variant_t& activeConnection, CursorTypeEnum cursorType,
                         LockTypeEnum lockType, LONG options) {
  RecordsetState& s = *state_;
  if (s.open) failAdo(adErrObjectOpen);

  _ConnectionPtr connection;
  bool own = false;
  if (activeConnection.vt == VT_DISPATCH || activeConnection.vt == VT_UNKNOWN) {
    connection = dynamic_cast<_Connection*>(activeConnection.punkVal);
  } else if (activeConnection.vt == VT_BSTR) {
    connection.CreateInstance();
    if (s.cursorLocationSet) connection->PutCursorLocation(s.cursorLocation);
    connection->Open(_bstr_t(activeConnection), _bstr_t(), _bstr_t(), adConnectUnspecified);
    own = true;
  } else if (isMissing(activeConnection) || activeConnection.vt == VT_EMPTY) {
    connection = s.connection;
  }
  if (!connection || !connection->state().isOpen()) failAdo(adErrInvalidConnection);

  return recordingErrors(connection->state().errors, [&]() -> HRESULT {
    if (source.vt == VT_BSTR) {
      s.source = textOf(source);
    } else if (!isMissing(source) && source.vt != VT_EMPTY) {
      failAdo(adErrInvalidArgument);
    }
    if (rvcom::trim(s.source).empty()) failAdo(adErrInvalidArgument);
    if (cursorType != adOpenUnspecified) s.cursorType = cursorType;
    if (lockType != adLockUnspecified) s.lockType = lockType;
    if (!s.cursorLocationSet) s.cursorLocation = connection->GetCursorLocation();
    if (s.cursorLocation == adUseClient) s.cursorType = adOpenStatic;  // client cursors are static
    const LONG type = options == adOptionUnspecified ? adCmdUnknown : (options & 0x30F);
    s.commandType = type == 0 ? adCmdUnknown : type;

    Database& db = connection->state().requireOpen();
    s.db = connection->state().db;
    try {
      load(s, db);
    } catch (...) {
      s.db.reset();
      s.rows.clear();
      s.columns.clear();
      throw;
    }
    s.connection = connection;
    s.ownConnection = own;
    s.errors = connection->state().errors;
    s.filterCriteria.reset();
    s.filterBookmarks.clear();
    s.filter = _variant_t(int32_t{adFilterNone});
    s.sort.clear();
    s.sortKeys.clear();
    s.index.clear();
    s.indexKeys.clear();
    s.editMode = adEditNone;
    s.resetChunks();
    s.open = true;
    db.openRecordsets.push_back(&s);
    rebuildView(s);
    return S_OK;
  });
}

HRESULT _Recordset::Close() {
  RecordsetState& s = *state_;
  if (!s.open) failAdo(adErrObjectClosed);
  if (s.editMode != adEditNone && !s.batchMode()) failAdo(adErrIllegalOperation);
  if (s.db) {
    auto& list = s.db->openRecordsets;
    list.erase(std::remove(list.begin(), list.end(), &s), list.end());
  }
  s.open = false;
  s.db.reset();
  s.rows.clear();
  s.view.clear();
  s.editMode = adEditNone;
  s.filterCriteria.reset();
  s.filter = _variant_t(int32_t{adFilterNone});
  s.resetChunks();
  if (s.ownConnection && s.connection) {
    _ConnectionPtr own = s.connection;
    s.connection = nullptr;
    s.ownConnection = false;
    if (own->state().isOpen()) own->Close();
  }
  return S_OK;
}

HRESULT _Recordset::Requery(LONG options) {
  RecordsetState& s = *state_;
  return recordingErrors(s.errors, [&]() -> HRESULT {
    s.requireOpen();
    if (s.editMode != adEditNone) failAdo(adErrIllegalOperation);
    load(s, *s.db);
    if (s.filter.vt == VT_BSTR) setFilterText(s, textOf(s.filter));
    rebuildView(s);
    s.resetChunks();
    return S_OK;
  });
}

HRESULT _Recordset::AddNew(const _variant_t& fieldList, const _variant_t& values) {
  RecordsetState& s = *state_;
  return recordingErrors(s.errors, [&]() -> HRESULT {
    s.requireOpen();
    if (!s.updatable) fail(adoError(adErrFeatureNotAvailable), kNotUpdatable);
    commitEdit(s);
    s.resetChunks();
    const LONG before = (!s.isBOF() && !s.isEOF()) ? s.rows[s.view[s.pos]].id : 0;
    purge(s);
    Row r;
    r.id = s.nextId++;
    r.status = RowStatus::New;
    _variant_t null;
    null.vt = VT_NULL;
    r.values.assign(s.columns.size(), null);
    r.original = r.values;
    r.stored = r.values;
    r.dirty.assign(s.columns.size(), false);
    s.rows.push_back(std::move(r));
    s.view.push_back(s.rows.size() - 1);
    s.pos = static_cast<long long>(s.view.size()) - 1;
    s.editRow = s.rows.size() - 1;
    s.editValues = s.rows.back().values;
    s.editDirty.assign(s.columns.size(), false);
    s.editMode = adEditAdd;
    s.rowBeforeAdd = before;
    if (!isMissing(fieldList)) Update(fieldList, values);
    return S_OK;
  });
}

HRESULT _Recordset::Update(const _variant_t& fields, const _variant_t& values) {
  RecordsetState& s = *state_;
  return recordingErrors(s.errors, [&]() -> HRESULT {
    s.requireOpen();
    if (!isMissing(fields)) {
      if ((fields.vt & VT_ARRAY) && fields.parray && fields.parray->vt == VT_VARIANT) {
        if (!(values.vt & VT_ARRAY) || !values.parray || values.parray->vt != VT_VARIANT ||
            values.parray->rgsabound[0].cElements != fields.parray->rgsabound[0].cElements)
          failAdo(adErrInvalidArgument);
        const auto* names = static_cast<const VARIANT*>(fields.parray->pvData);
        const auto* vals = static_cast<const VARIANT*>(values.parray->pvData);
        for (ULONG i = 0; i < fields.parray->rgsabound[0].cElements; ++i) s.putValue(s.columnIndex(names[i]), vals[i]);
      } else {
        s.putValue(s.columnIndex(fields), values);
      }
    }
    commitEdit(s);
    return S_OK;
  });
}

HRESULT _Recordset::CancelUpdate() {
  RecordsetState& s = *state_;
  s.requireOpen();
  if (s.editMode == adEditAdd) {
    s.rows[s.editRow].gone = true;
    const LONG before = s.rowBeforeAdd;
    purge(s);
    const long long at = before ? viewIndexOf(s, before) : -1;
    s.pos = at >= 0 ? at : static_cast<long long>(s.view.size());
  }
  s.editMode = adEditNone;
  s.rowBeforeAdd = 0;
  s.resetChunks();
  return S_OK;
}

HRESULT _Recordset::UpdateBatch(AffectEnum affect) {
  RecordsetState& s = *state_;
  return recordingErrors(s.errors, [&]() -> HRESULT {
    s.requireOpen();
    if (affect != adAffectCurrent && affect != adAffectGroup && affect != adAffectAll && affect != adAffectAllChapters)
      failAdo(adErrInvalidArgument);
    commitEdit(s);
    if (!s.batchMode()) return S_OK;  // in immediate mode every change is already written
    const std::vector<size_t> chosen = affectedRows(s, affect);
    for (Row& r : s.rows) r.affected = false;
    Database& db = *s.db;
    db.exec("SAVEPOINT rv_batch");
    bool failed = false;
    for (size_t i : chosen) {
      Row& r = s.rows[i];
      if (r.gone || r.status == RowStatus::Unchanged) continue;
      try {
        if (r.status == RowStatus::New) {
          const std::vector<_variant_t> values = r.values;
          const std::vector<bool> dirty = r.dirty;
          insertRow(s, r, values, dirty);
        } else if (r.status == RowStatus::Modified) {
          const std::vector<_variant_t> values = r.values;
          updateRow(s, r, values, r.dirty);
        } else {
          deleteRow(s, r);
          r.gone = true;
        }
        r.status = RowStatus::Unchanged;
        r.dirty.assign(s.columns.size(), false);
        r.conflict = false;
        r.affected = true;
      } catch (const _com_error&) {
        r.conflict = true;
        r.affected = true;
        failed = true;
      }
    }
    db.exec("RELEASE rv_batch");
    if (failed)
      fail(DB_E_ERRORSOCCURRED,
           u"Some records could not be written; the filter adFilterConflictingRecords shows them.");
    return S_OK;
  });
}

HRESULT _Recordset::CancelBatch(AffectEnum affect) {
  RecordsetState& s = *state_;
  s.requireOpen();
  if (s.editMode == adEditAdd) CancelUpdate();
  s.editMode = adEditNone;
  const std::vector<size_t> chosen = affectedRows(s, affect);
  for (size_t i : chosen) {
    Row& r = s.rows[i];
    if (r.gone) continue;
    if (r.status == RowStatus::New) r.gone = true;
    r.values = r.original;
    r.dirty.assign(s.columns.size(), false);
    r.status = RowStatus::Unchanged;
    r.conflict = false;
  }
  const LONG current = (!s.isBOF() && !s.isEOF()) ? s.rows[s.view[s.pos]].id : 0;
  rebuildView(s);
  const long long at = current ? viewIndexOf(s, current) : -1;
  if (at >= 0) s.pos = at;
  return S_OK;
}

HRESULT _Recordset::Delete(AffectEnum affect) {
  RecordsetState& s = *state_;
  return recordingErrors(s.errors, [&]() -> HRESULT {
    s.requireOpen();
    if (!s.updatable) fail(adoError(adErrFeatureNotAvailable), kNotUpdatable);
    if (affect != adAffectCurrent && affect != adAffectGroup && affect != adAffectAll) failAdo(adErrInvalidArgument);
    if (s.editMode == adEditAdd) {  // deleting a record being added cancels it
      CancelUpdate();
      return S_OK;
    }
    s.editMode = adEditNone;
    s.resetChunks();
    if (affect == adAffectCurrent) s.currentRow();  // a deleted record cannot be deleted again
    const std::vector<size_t> chosen = affectedRows(s, affect);
    for (Row& r : s.rows) r.affected = false;
    for (size_t i : chosen) {
      Row& r = s.rows[i];
      if (isRemoved(r)) continue;
      if (s.batchMode()) {
        if (r.status == RowStatus::New) r.gone = true;
        else r.status = RowStatus::Deleted;
      } else {
        deleteRow(s, r);
        r.gone = true;
        r.status = RowStatus::Deleted;
      }
      r.affected = true;
    }
    return S_OK;
  });
}

namespace {

// MoveFirst and MoveLast: an empty recordset has no first or last record.
HRESULT moveToEnd(RecordsetState& s, bool last) {
  return recordingErrors(s.errors, [&]() -> HRESULT {
    prepareMove(s);
    purge(s);
    if (s.view.empty()) failAdo(adErrNoCurrentRecord);
    s.pos = last ? static_cast<long long>(s.view.size()) - 1 : 0;
    return S_OK;
  });
}

}  // namespace

HRESULT _Recordset::MoveFirst() { return moveToEnd(*state_, false); }

HRESULT _Recordset::MoveLast() { return moveToEnd(*state_, true); }

HRESULT _Recordset::MoveNext() {
  RecordsetState& s = *state_;
  return recordingErrors(s.errors, [&]() -> HRESULT {
    prepareMove(s);
    if (s.isEOF()) failAdo(adErrNoCurrentRecord);
    const bool wasDeleted = currentDeleted(s);
    purge(s);
    if (!wasDeleted) ++s.pos;
    return S_OK;
  });
}

HRESULT _Recordset::MovePrevious() {
  RecordsetState& s = *state_;
  return recordingErrors(s.errors, [&]() -> HRESULT {
    s.requireOpen();
    requireScrollable(s);
    prepareMove(s);
    if (s.isBOF()) failAdo(adErrNoCurrentRecord);
    purge(s);
    --s.pos;
    return S_OK;
  });
}

HRESULT _Recordset::Move(LONG numRecords, const _variant_t& start) {
  RecordsetState& s = *state_;
  return recordingErrors(s.errors, [&]() -> HRESULT {
    prepareMove(s);
    if (numRecords < 0) requireScrollable(s);
    if (s.view.empty()) failAdo(adErrNoCurrentRecord);
    long long from;
    if (isMissing(start) || start.vt == VT_EMPTY) {
      if ((numRecords > 0 && s.isEOF()) || (numRecords < 0 && s.isBOF())) failAdo(adErrNoCurrentRecord);
      if (numRecords == 0 && (s.isBOF() || s.isEOF())) failAdo(adErrNoCurrentRecord);
      const bool wasDeleted = currentDeleted(s);
      purge(s);
      from = s.pos - ((wasDeleted && numRecords > 0) ? 1 : 0);
    } else {
      purge(s);
      if (start.vt == VT_I4 && start.lVal == adBookmarkFirst) from = 0;
      else if (start.vt == VT_I4 && start.lVal == adBookmarkLast) from = static_cast<long long>(s.view.size()) - 1;
      else if (start.vt == VT_I4 && start.lVal == adBookmarkCurrent) from = s.pos;
      else from = viewIndexOf(s, bookmarkId(start));
      if (from < 0) fail(DB_E_BADBOOKMARK, u"The bookmark is invalid.");
    }
    s.pos = std::clamp<long long>(from + numRecords, -1, static_cast<long long>(s.view.size()));
    return S_OK;
  });
}

VARIANT_BOOL _Recordset::GetEndOfFile() const {
  state_->requireOpen();
  return state_->isEOF() ? VARIANT_TRUE : VARIANT_FALSE;
}

VARIANT_BOOL _Recordset::GetBOF() const {
  state_->requireOpen();
  return state_->isBOF() ? VARIANT_TRUE : VARIANT_FALSE;
}

LONG _Recordset::GetRecordCount() const {
  const RecordsetState& s = *state_;
  s.requireOpen();
  if (s.cursorType == adOpenForwardOnly) return -1;  // a forward-only cursor does not know its count
  LONG n = 0;
  for (size_t i : s.view)
    if (!isRemoved(s.rows[i])) ++n;
  return n;
}

LONG _Recordset::GetAbsolutePosition() const {
  const RecordsetState& s = *state_;
  s.requireOpen();
  if (s.cursorType == adOpenForwardOnly || s.view.empty()) return adPosUnknown;
  if (s.isBOF()) return adPosBOF;
  if (s.isEOF()) return adPosEOF;
  return static_cast<LONG>(s.pos + 1);
}

void _Recordset::PutAbsolutePosition(LONG position) {
  RecordsetState& s = *state_;
  recordingErrors(s.errors, [&] {
    prepareMove(s);
    if (s.cursorType == adOpenForwardOnly) failAdo(adErrFeatureNotAvailable);
    purge(s);
    if (position < 1 || position > static_cast<LONG>(s.view.size())) failAdo(adErrInvalidArgument);
    s.pos = position - 1;
  });
}

_variant_t _Recordset::GetBookmark() const {
  RecordsetState& s = *state_;
  if (s.cursorType == adOpenForwardOnly && s.open) failAdo(adErrFeatureNotAvailable);
  s.requireOpen();
  if (s.isBOF() || s.isEOF()) failAdo(adErrNoCurrentRecord);
  return _variant_t(static_cast<double>(s.rows[s.view[s.pos]].id));
}

void _Recordset::PutBookmark(const _variant_t& bookmark) {
  RecordsetState& s = *state_;
  recordingErrors(s.errors, [&] {
    prepareMove(s);
    if (s.cursorType == adOpenForwardOnly) failAdo(adErrFeatureNotAvailable);
    const LONG id = bookmarkId(bookmark);
    purge(s);
    const long long at = viewIndexOf(s, id);
    if (at < 0) fail(DB_E_BADBOOKMARK, u"The bookmark is invalid.");
    s.pos = at;
  });
}

_variant_t _Recordset::GetFilter() const { return state_->filter; }

void _Recordset::PutFilter(const _variant_t& criteria) {
  RecordsetState& s = *state_;
  recordingErrors(s.errors, [&] {
    prepareMove(s);
    if (criteria.vt == VT_BSTR) {
      setFilterText(s, textOf(criteria));
      s.filterBookmarks.clear();
    } else if (criteria.vt == (VT_ARRAY | VT_VARIANT) && criteria.parray) {
      std::vector<LONG> marks;
      const auto* items = static_cast<const VARIANT*>(criteria.parray->pvData);
      for (ULONG i = 0; i < criteria.parray->rgsabound[0].cElements; ++i) marks.push_back(bookmarkId(items[i]));
      s.filterCriteria.reset();
      s.filterBookmarks = std::move(marks);
      s.filter = criteria;
    } else {
      _variant_t group;
      if (criteria.vt == VT_BSTR || criteria.vt == VT_NULL || criteria.vt == VT_EMPTY ||
          FAILED(VariantChangeType(&group, &criteria, 0, VT_I4)))
        failAdo(adErrInvalidArgument);
      const LONG g = group.lVal;
      if (g != adFilterNone && g != adFilterPendingRecords && g != adFilterAffectedRecords &&
          g != adFilterFetchedRecords && g != adFilterConflictingRecords)
        failAdo(adErrInvalidArgument);
      s.filterCriteria.reset();
      s.filterBookmarks.clear();
      s.filter = _variant_t(int32_t{g});
    }
    rebuildView(s);
  });
}

_bstr_t _Recordset::GetSort() const { return _bstr_t(state_->sort.c_str()); }

void _Recordset::PutSort(const _bstr_t& criteria) {
  RecordsetState& s = *state_;
  recordingErrors(s.errors, [&] {
    prepareMove(s);
    const std::u16string text = textOfBstr(criteria);
    std::vector<SortKey> keys = parseSort(text, s.criteriaColumns());
    s.sort = text;
    s.sortKeys = std::move(keys);
    rebuildView(s);
  });
}

HRESULT _Recordset::Find(const _bstr_t& criteria, LONG skipRecords, SearchDirectionEnum direction,
                         const _variant_t& start) {
  RecordsetState& s = *state_;
  return recordingErrors(s.errors, [&]() -> HRESULT {
    prepareMove(s);
    if (direction != adSearchForward && direction != adSearchBackward) failAdo(adErrInvalidArgument);
    if (direction == adSearchBackward || skipRecords < 0) requireScrollable(s);
    const Criteria c = Criteria::parse(textOfBstr(criteria), s.criteriaColumns(), true);
    purge(s);
    long long from;
    if (isMissing(start) || start.vt == VT_EMPTY) {
      if (s.isBOF() || s.isEOF()) failAdo(adErrNoCurrentRecord);
      from = s.pos;
    } else if (start.vt == VT_I4 && start.lVal == adBookmarkFirst) {
      from = 0;
    } else if (start.vt == VT_I4 && start.lVal == adBookmarkLast) {
      from = static_cast<long long>(s.view.size()) - 1;
    } else if (start.vt == VT_I4 && start.lVal == adBookmarkCurrent) {
      if (s.isBOF() || s.isEOF()) failAdo(adErrNoCurrentRecord);
      from = s.pos;
    } else {
      from = viewIndexOf(s, bookmarkId(start));
      if (from < 0) fail(DB_E_BADBOOKMARK, u"The bookmark is invalid.");
    }
    const long long step = direction == adSearchForward ? 1 : -1;
    Criteria::Evaluator eval(c, *s.db);
    for (long long i = from + step * skipRecords; i >= 0 && i < static_cast<long long>(s.view.size()); i += step) {
      if (eval.matches(s.rows[s.view[i]].values)) {
        s.pos = i;
        return S_OK;
      }
    }
    s.pos = direction == adSearchForward ? static_cast<long long>(s.view.size()) : -1;
    return S_OK;
  });
}

_bstr_t _Recordset::GetIndex() const { return _bstr_t(state_->index.c_str()); }

void _Recordset::PutIndex(const _bstr_t& indexName) {
  RecordsetState& s = *state_;
  recordingErrors(s.errors, [&] {
    prepareMove(s);
    if (!Supports(adIndex)) failAdo(adErrFeatureNotAvailable);
    const std::u16string name = textOfBstr(indexName);
    std::vector<IndexKey> keys;
    if (!name.empty()) {
      Database& db = *s.db;
      std::u16string found;
      {
        Statement st(db, "SELECT name, origin FROM pragma_index_list(?1)");
        st.bind(1, _variant_t(s.baseTable.c_str()));
        while (st.step() == SQLITE_ROW) {
          const std::u16string n = columnText(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
          const std::string origin = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 1));
          if (rv::compareNoCase(n, name) == 0 || (origin == "pk" && rv::compareNoCase(name, u"PrimaryKey") == 0)) {
            found = n;
            break;
          }
        }
      }
      auto columnOf = [&](const std::u16string& base) {
        for (size_t i = 0; i < s.columns.size(); ++i)
          if (rv::compareNoCase(s.columns[i].baseName, base) == 0) return static_cast<int>(i);
        fail(DB_E_NOINDEX, u"The index '" + name + u"' cannot be used.");
      };
      if (!found.empty()) {
        Statement st(db, "SELECT cid, name, desc FROM pragma_index_xinfo(?1) WHERE key = 1 ORDER BY seqno");
        st.bind(1, _variant_t(found.c_str()));
        while (st.step() == SQLITE_ROW) {
          if (sqlite3_column_int(st.get(), 0) < 0) fail(DB_E_NOINDEX, u"The index '" + name + u"' cannot be used.");
          keys.push_back({columnOf(columnText(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 1)))),
                          sqlite3_column_int(st.get(), 2) != 0});
        }
      } else if (rv::compareNoCase(name, u"PrimaryKey") == 0) {
        std::vector<std::pair<int, std::u16string>> pk;  // an INTEGER PRIMARY KEY has no separate index
        for (const TableColumn& t : tableColumns(db, s.baseTable))
          if (t.pk) pk.emplace_back(t.pk, t.name);
        std::sort(pk.begin(), pk.end());
        for (auto& p : pk) keys.push_back({columnOf(p.second), false});
      }
      if (keys.empty()) fail(DB_E_NOINDEX, u"'" + name + u"' is not an index of this table.");
    }
    s.index = name;
    s.indexKeys = std::move(keys);
    rebuildView(s);
  });
}

HRESULT _Recordset::Seek(const _variant_t& keyValues, SeekEnum option) {
  RecordsetState& s = *state_;
  return recordingErrors(s.errors, [&]() -> HRESULT {
    prepareMove(s);
    if (!Supports(adSeek)) failAdo(adErrFeatureNotAvailable);
    if (s.indexKeys.empty()) failAdo(adErrIllegalOperation);
    std::vector<_variant_t> keys;
    if (keyValues.vt == (VT_ARRAY | VT_VARIANT) && keyValues.parray) {
      const auto* items = static_cast<const VARIANT*>(keyValues.parray->pvData);
      for (ULONG i = 0; i < keyValues.parray->rgsabound[0].cElements; ++i) keys.emplace_back(items[i]);
    } else {
      keys.emplace_back(keyValues);
    }
    if (keys.empty() || keys.size() > s.indexKeys.size()) failAdo(adErrInvalidArgument);
    for (size_t k = 0; k < keys.size(); ++k) {
      const Column& c = s.columns[s.indexKeys[k].column];
      _variant_t v;
      if (!convertForColumn(keys[k], c.type.type, 0x7FFFFFFF, v)) failAdo(adErrInvalidArgument);
      keys[k] = v;
    }
    purge(s);
    // The visible records in index order, compared with the key on its leading columns.
    std::vector<size_t> ordered = s.view;
    auto compareRow = [&](size_t row) {
      for (size_t k = 0; k < keys.size(); ++k) {
        const IndexKey& ik = s.indexKeys[k];
        int c = compareValues(s.rows[row].values[ik.column], keys[k]);
        if (ik.descending) c = -c;
        if (c != 0) return c;
      }
      return 0;
    };
    std::stable_sort(ordered.begin(), ordered.end(), [&](size_t a, size_t b) {
      for (const IndexKey& ik : s.indexKeys) {
        int c = compareValues(s.rows[a].values[ik.column], s.rows[b].values[ik.column]);
        if (ik.descending) c = -c;
        if (c != 0) return c < 0;
      }
      return false;
    });
    long long hit = -1;
    const long long n = static_cast<long long>(ordered.size());
    switch (option) {
      case adSeekFirstEQ:
        for (long long i = 0; i < n && hit < 0; ++i)
          if (compareRow(ordered[i]) == 0) hit = i;
        break;
      case adSeekLastEQ:
        for (long long i = n - 1; i >= 0 && hit < 0; --i)
          if (compareRow(ordered[i]) == 0) hit = i;
        break;
      case adSeekAfterEQ:
        for (long long i = 0; i < n && hit < 0; ++i)
          if (compareRow(ordered[i]) >= 0) hit = i;
        break;
      case adSeekAfter:
        for (long long i = 0; i < n && hit < 0; ++i)
          if (compareRow(ordered[i]) > 0) hit = i;
        break;
      case adSeekBeforeEQ:
        for (long long i = n - 1; i >= 0 && hit < 0; --i)
          if (compareRow(ordered[i]) <= 0) hit = i;
        break;
      case adSeekBefore:
        for (long long i = n - 1; i >= 0 && hit < 0; --i)
          if (compareRow(ordered[i]) < 0) hit = i;
        break;
      default: failAdo(adErrInvalidArgument);
    }
    if (hit < 0) {
      s.pos = static_cast<long long>(s.view.size());  // not found: EOF
      return S_OK;
    }
    s.pos = viewIndexOf(s, s.rows[ordered[hit]].id);
    return S_OK;
  });
}

bool _Recordset::Supports(CursorOptionEnum options) const {
  const RecordsetState& s = *state_;
  s.requireOpen();
  LONG supported = adHoldRecords | adFind;
  if (s.cursorType != adOpenForwardOnly) supported |= adMovePrevious | adBookmark | adApproxPosition;
  if (s.updatable) supported |= adAddNew | adDelete | adUpdate;
  if (s.updatable && s.batchMode()) supported |= adUpdateBatch;
  if (s.tableSource && s.commandType == adCmdTableDirect && s.cursorLocation == adUseServer)
    supported |= adIndex | adSeek;
  return (supported & options) == options;
}

FieldsPtr _Recordset::GetFields() {
  state_->requireOpen();
  return FieldsPtr(new Fields(this), false);
}

_variant_t _Recordset::GetCollect(const _variant_t& index) { return GetFields()->GetItem(index)->GetValue(); }

void _Recordset::PutCollect(const _variant_t& index, const _variant_t& value) {
  GetFields()->GetItem(index)->PutValue(value);
}

PropertiesPtr _Recordset::GetProperties() { return PropertiesPtr(new Properties(state_->properties), false); }

LONG _Recordset::GetState() const { return state_->open ? adStateOpen : adStateClosed; }
EditModeEnum _Recordset::GetEditMode() const {
  state_->requireOpen();
  return state_->editMode;
}

LONG _Recordset::GetStatus() const {
  RecordsetState& s = *state_;
  s.requireOpen();
  if (s.isBOF() || s.isEOF()) failAdo(adErrNoCurrentRecord);
  const Row& r = s.rows[s.view[s.pos]];
  LONG status = adRecUnmodified;
  if (r.status == RowStatus::New) status = adRecNew;
  else if (r.status == RowStatus::Modified) status = adRecModified;
  else if (r.status == RowStatus::Deleted || r.gone) status = adRecDeleted;
  if (r.conflict) status |= adRecConcurrencyViolation;
  return status;
}

CursorTypeEnum _Recordset::GetCursorType() const { return state_->cursorType; }
void _Recordset::PutCursorType(CursorTypeEnum type) {
  if (state_->open) failAdo(adErrObjectOpen);
  state_->cursorType = type;
}
LockTypeEnum _Recordset::GetLockType() const { return state_->lockType; }
void _Recordset::PutLockType(LockTypeEnum type) {
  if (state_->open) failAdo(adErrObjectOpen);
  state_->lockType = type;
}
CursorLocationEnum _Recordset::GetCursorLocation() const { return state_->cursorLocation; }
void _Recordset::PutCursorLocation(CursorLocationEnum location) {
  if (state_->open) failAdo(adErrObjectOpen);
  if (location != adUseNone && location != adUseServer && location != adUseClient) failAdo(adErrInvalidArgument);
  state_->cursorLocation = location;
  state_->cursorLocationSet = true;
}
_bstr_t _Recordset::GetSource() const { return _bstr_t(state_->source.c_str()); }
_variant_t _Recordset::GetActiveConnection() const {
  if (!state_->connection) return _variant_t();
  return _variant_t(static_cast<IDispatch*>(state_->connection.GetInterfacePtr()));
}

// ---- Fields, Field ----

Fields::Fields(_Recordset* owner) : owner_(owner) {}
Fields::~Fields() = default;

LONG Fields::GetCount() const {
  owner_->state().requireOpen();
  return static_cast<LONG>(owner_->state().columns.size());
}

FieldPtr Fields::GetItem(const _variant_t& index) const {
  return FieldPtr(new Field(owner_, owner_->state().columnIndex(index)), false);
}

Field::Field(_Recordset* owner, LONG column) : owner_(owner), column_(column) {}
Field::~Field() = default;

namespace {

const Column& columnOf(RecordsetState& s, LONG column) {
  s.requireOpen();
  if (column < 0 || column >= static_cast<LONG>(s.columns.size())) failAdo(adErrItemNotFound);
  return s.columns[column];
}

void requireLong(const Column& c) {
  if (!(c.attributes & adFldLong)) failAdo(adErrIllegalOperation);
}

}  // namespace

_variant_t Field::GetValue() const {
  RecordsetState& s = owner_->state();
  return recordingErrors(s.errors, [&] {
    columnOf(s, column_);
    return s.currentValues()[column_];
  });
}

void Field::PutValue(const _variant_t& value) {
  RecordsetState& s = owner_->state();
  recordingErrors(s.errors, [&] {
    columnOf(s, column_);
    s.putValue(column_, value);
    s.appendColumn = -1;
  });
}

_variant_t Field::GetOriginalValue() const {
  RecordsetState& s = owner_->state();
  columnOf(s, column_);
  return s.currentRow().original[column_];
}

_variant_t Field::GetUnderlyingValue() const { return GetOriginalValue(); }

_bstr_t Field::GetName() const { return _bstr_t(columnOf(owner_->state(), column_).name.c_str()); }
DataTypeEnum Field::GetType() const { return columnOf(owner_->state(), column_).type.type; }
LONG Field::GetDefinedSize() const { return columnOf(owner_->state(), column_).type.definedSize; }
LONG Field::GetAttributes() const { return columnOf(owner_->state(), column_).attributes; }

BYTE Field::GetPrecision() const {
  switch (GetType()) {
    case adInteger: return 10;
    case adSmallInt: return 5;
    case adUnsignedTinyInt: return 3;
    case adBigInt: return 19;
    case adSingle: return 7;
    case adDouble: return 15;
    case adCurrency: return 19;
    default: return 255;
  }
}

BYTE Field::GetNumericScale() const { return GetType() == adCurrency ? 4 : 255; }

LONG Field::GetActualSize() const {
  RecordsetState& s = owner_->state();
  const Column& c = columnOf(s, column_);
  const _variant_t& v = s.currentValues()[column_];
  if (v.vt == VT_NULL || v.vt == VT_EMPTY) return 0;
  if (v.vt == VT_BSTR) return static_cast<LONG>(SysStringLen(v.bstrVal));
  if (v.vt == (VT_ARRAY | VT_UI1)) return static_cast<LONG>(v.parray->rgsabound[0].cElements);
  return c.type.definedSize;
}

_variant_t Field::GetChunk(LONG length) {
  RecordsetState& s = owner_->state();
  return recordingErrors(s.errors, [&]() -> _variant_t {
    requireLong(columnOf(s, column_));
    if (length < 0) failAdo(adErrInvalidArgument);
    const _variant_t& v = s.currentValues()[column_];
    const LONG row = s.rows[s.view[s.pos]].id;
    s.appendColumn = -1;
    if (s.chunkColumn != column_ || s.chunkRow != row) {
      s.chunkColumn = column_;
      s.chunkRow = row;
      s.chunkOffset = 0;
    }
    _variant_t out;
    out.vt = VT_NULL;
    if (v.vt == VT_BSTR) {
      const std::u16string text = textOf(v);
      if (s.chunkOffset >= text.size() && !text.empty()) return out;
      const std::u16string part = text.substr(std::min(s.chunkOffset, text.size()), static_cast<size_t>(length));
      s.chunkOffset += part.size();
      return _variant_t(_bstr_t(part.data(), static_cast<UINT>(part.size())));
    }
    if (v.vt == (VT_ARRAY | VT_UI1)) {
      const std::vector<BYTE> bytes = bytesOf(v);
      if (s.chunkOffset >= bytes.size() && !bytes.empty()) return out;
      const size_t from = std::min(s.chunkOffset, bytes.size());
      const size_t n = std::min(bytes.size() - from, static_cast<size_t>(length));
      s.chunkOffset += n;
      return byteArray(bytes.data() + from, n);
    }
    return out;
  });
}

HRESULT Field::AppendChunk(const _variant_t& data) {
  RecordsetState& s = owner_->state();
  return recordingErrors(s.errors, [&]() -> HRESULT {
    const Column& c = columnOf(s, column_);
    requireLong(c);
    s.currentRow();
    const LONG row = s.rows[s.view[s.pos]].id;
    const bool continuing = s.appendColumn == column_ && s.appendRow == row;
    _variant_t combined = data;
    if (continuing) {
      const _variant_t& before = s.currentValues()[column_];
      if (isBinaryType(c.type.type)) {
        _variant_t piece;
        if (!convertForColumn(data, c.type.type, c.type.definedSize, piece)) fail(DB_E_ERRORSOCCURRED, kMultiStep);
        std::vector<BYTE> bytes = bytesOf(before);
        const std::vector<BYTE> more = bytesOf(piece);
        bytes.insert(bytes.end(), more.begin(), more.end());
        combined = byteArray(bytes.data(), bytes.size());
      } else {
        _variant_t piece;
        if (FAILED(VariantChangeType(&piece, &data, 0, VT_BSTR))) fail(DB_E_ERRORSOCCURRED, kMultiStep);
        const std::u16string text = textOf(before) + textOf(piece);
        combined = _variant_t(_bstr_t(text.data(), static_cast<UINT>(text.size())));
      }
    }
    s.putValue(column_, combined);
    s.appendColumn = column_;
    s.appendRow = row;
    return S_OK;
  });
}
