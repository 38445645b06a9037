// _Connection, its provider properties and its error list.
#include <algorithm>
#include <string>

#include "../rvcomText.h"
#include "rvtext.h"
#include "AdoState.h"

using namespace rvado;

namespace {

// These names are also the look-up keys in applyLockProperties, so the entry and the look-up
// cannot drift apart.
const char16_t kLockDelay[] = u"Jet OLEDB:Lock Delay";
const char16_t kLockRetry[] = u"Jet OLEDB:Lock Retry";

// Jet and ACE names match by prefix, so "Microsoft.Jet.OLEDB.4.0" passes whatever version follows,
// while SQLite must be the whole name. Case does not count.
bool knownProvider(std::u16string_view name) {
  auto startsWith = [&](std::u16string_view prefix) {
    return name.size() >= prefix.size() && rv::compareNoCase(name.substr(0, prefix.size()), prefix) == 0;
  };
  return startsWith(u"Microsoft.ACE.OLEDB") || startsWith(u"Microsoft.Jet.OLEDB") ||
         rv::compareNoCase(name, u"SQLite") == 0;
}

// Takes the name itself or the name followed by a dot and more text: "ADODB.Connection.2.8" fits,
// "ADODB.Connections" does not. A null progId is accepted.
bool isProgId(const OLECHAR* progId, std::u16string_view name) {
  if (!progId) return true;
  const std::u16string_view id(progId);
  return rv::compareNoCase(id, name) == 0 || (id.size() > name.size() && id[name.size()] == u'.' &&
                                              rv::compareNoCase(id.substr(0, name.size()), name) == 0);
}

// The provider properties of a connection: the lock delay (milliseconds between retries) and the
// number of retries set how long SQLite waits for a lock held by another connection.
void fillConnectionProperties(ConnectionState& s) {
  PropertyBag& bag = *s.properties;
  const LONG rw = adPropRead | adPropWrite;
  // applyLockProperties looks these two up without a check and reads them through lVal, so they
  // have to be present and hold VT_I4.
  bag.entries.push_back({kLockDelay, _variant_t(int32_t{60}), VT_I4, rw});
  bag.entries.push_back({kLockRetry, _variant_t(int32_t{20}), VT_I4, rw});
  bag.entries.push_back({u"Data Source", _variant_t(u""), VT_BSTR, adPropRead});
  bag.entries.push_back({u"Provider Name", _variant_t(u"SQLite"), VT_BSTR, adPropRead});
  bag.entries.push_back({u"DBMS Name", _variant_t(u"SQLite"), VT_BSTR, adPropRead});
  bag.entries.push_back({u"DBMS Version", _variant_t(sqlite3_libversion()), VT_BSTR, adPropRead});
  // The callback keeps a plain reference to the connection state, while the bag is shared with
  // property objects. It must be cleared before the state goes, which ~_Connection does.
  bag.changed = [&s](const PropertyEntry&) { s.applyLockProperties(); };
}

// Sets a value from inside, without the adPropWrite check, the conversion or the callback of
// Property::PutValue; this is how the read-only Data Source gets its value in Open. A name the bag
// does not hold is ignored.
void setProperty(PropertyBag& bag, std::u16string_view name, const _variant_t& value) {
  const LONG i = bag.find(name);
  if (i >= 0) bag.entries[i].value = value;
}

}  // namespace

namespace rvado {

// Raises adErrObjectClosed when closed. The reference is good only while something holds the
// shared Database, so it must not be used after the last holder resets it.
Database& ConnectionState::requireOpen() const {
  if (!isOpen()) failAdo(adErrObjectClosed);
  return *db;
}

// Runs at the end of Open and after a property is written. While closed it does nothing, as the
// values stay in the bag until the next Open.
void ConnectionState::applyLockProperties() {
  if (!isOpen()) return;
  const PropertyBag& bag = *properties;
  const LONG delay = bag.entries[bag.find(kLockDelay)].value.lVal;
  const LONG retry = bag.entries[bag.find(kLockRetry)].value.lVal;
  // One try plus the retries, each lasting the delay: the defaults 60 and 20 give 60 * 21 = 1260
  // ms. Negative settings count as 0, and the wait is capped at 600000 ms, which also fits the int
  // that SQLite takes.
  const long long wait = static_cast<long long>(std::max<LONG>(delay, 0)) * (std::max<LONG>(retry, 0) + 1);
  sqlite3_busy_timeout(db->handle, static_cast<int>(std::min<long long>(wait, 600000)));
}

}  // namespace rvado

// ---- Error, Errors ----

Error::Error(HRESULT number, const _bstr_t& description, const _bstr_t& source, LONG nativeError)
    : number_(number), description_(description), source_(source), native_(nativeError) {}

// Shares the connection's list instead of copying it, so a count or item read later reflects what
// was recorded or cleared in between.
Errors::Errors(std::shared_ptr<ErrorList> list) : list_(std::move(list)) {}
Errors::~Errors() = default;

LONG Errors::GetCount() const { return static_cast<LONG>(list_->entries.size()); }

ErrorPtr Errors::GetItem(const _variant_t& index) const {
  _variant_t i;
  if (FAILED(VariantChangeType(&i, &index, 0, VT_I4)) || i.lVal < 0 || i.lVal >= GetCount()) failAdo(adErrItemNotFound);
  const ErrorEntry& e = list_->entries[i.lVal];
  // The Error gets its own copies of the texts, so it stays usable after Clear. A new object
  // starts with one reference; false makes the smart pointer take that one over, where adding a
  // second would leak the object.
  return ErrorPtr(new Error(e.number, _bstr_t(e.description.c_str()), _bstr_t(e.source.c_str()), e.nativeError), false);
}

HRESULT Errors::Clear() {
  list_->entries.clear();
  return S_OK;
}

// ---- Property, Properties ----

Property::Property(std::shared_ptr<PropertyBag> bag, LONG index) : bag_(std::move(bag)), index_(index) {}
Property::~Property() = default;

_variant_t Property::GetValue() const { return bag_->entries[index_].value; }

// Checks and converts before storing, so a refused write leaves the old value. The value keeps the
// entry's type, on which applyLockProperties relies: the text "100" written to the lock delay is
// stored as VT_I4 100 and, with 20 retries, makes an open connection wait up to 2100 ms.
void Property::PutValue(const _variant_t& value) {
  PropertyEntry& e = bag_->entries[index_];
  if (!(e.attributes & adPropWrite)) failAdo(adErrIllegalOperation);
  _variant_t converted;
  if (FAILED(VariantChangeType(&converted, &value, 0, e.type))) failAdo(adErrDataConversion);
  e.value = converted;
  // Empty once the connection is destroyed; the write then changes the stored value and nothing
  // else.
  if (bag_->changed) bag_->changed(e);
}

_bstr_t Property::GetName() const { return _bstr_t(bag_->entries[index_].name.c_str()); }

DataTypeEnum Property::GetType() const {
  switch (bag_->entries[index_].type) {
    case VT_I4: return adInteger;
    case VT_BOOL: return adBoolean;
    default: return adBSTR;
  }
}

LONG Property::GetAttributes() const { return bag_->entries[index_].attributes; }

Properties::Properties(std::shared_ptr<PropertyBag> bag) : bag_(std::move(bag)) {}
Properties::~Properties() = default;

LONG Properties::GetCount() const { return static_cast<LONG>(bag_->entries.size()); }

// A string is taken as a name, even one like "2"; other variants are converted to a position. A
// failed conversion or a position out of range leaves i at -1 and ends in the same error as an
// unknown name.
PropertyPtr Properties::GetItem(const _variant_t& index) const {
  LONG i = -1;
  if (index.vt == VT_BSTR) {
    i = bag_->find(textOf(index));
  } else {
    _variant_t n;
    if (SUCCEEDED(VariantChangeType(&n, &index, 0, VT_I4)) && n.lVal >= 0 && n.lVal < GetCount()) i = n.lVal;
  }
  if (i < 0) failAdo(adErrItemNotFound);
  return PropertyPtr(new Property(bag_, i), false);
}

// ---- _Connection ----

HRESULT _Connection::CreateComObject(const OLECHAR* progId, _Connection** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!isProgId(progId, u"ADODB.Connection")) return E_NOINTERFACE;
  *out = new _Connection();
  // The caller receives the one reference the object was created with and has to release it.
  return S_OK;
}

_Connection::_Connection() : state_(std::make_unique<ConnectionState>()) { fillConnectionProperties(*state_); }

_Connection::~_Connection() {
  state_->properties->changed = nullptr;  // property objects may outlive the connection
  if (state_->isOpen()) {
    // The last reference goes: what is not committed is rolled back.
    if (state_->db->transactionLevel > 0) {
      // Close refuses to run inside a transaction, so the transaction is ended and the level set
      // to 0 first. A single ROLLBACK also undoes the savepoints of nested levels.
      sqlite3_exec(state_->db->handle, "ROLLBACK", nullptr, nullptr, nullptr);
      state_->db->transactionLevel = 0;
    }
    // An exception leaving a destructor would end the program, so a _com_error from Close stops
    // here.
    try {
      Close();
    } catch (const _com_error&) {}
  }
}

// Works on a local Database and hands it to the state only after the file has opened and its
// schema could be read, so a failed attempt leaves the connection closed.
HRESULT _Connection::Open(const _bstr_t& connectionString, const _bstr_t& userId, const _bstr_t& password,
                          LONG options) {
  ConnectionState& s = *state_;
  return recordingErrors(s.errors, [&]() -> HRESULT {
    if (s.isOpen()) failAdo(adErrObjectOpen);
    std::u16string text(connectionString.length() ? static_cast<const OLECHAR*>(connectionString) : u"",
                        connectionString.length());
    // An empty argument falls back on the string set by PutConnectionString or kept from the last
    // successful Open, so a closed connection can be reopened without repeating it.
    if (text.empty()) text = s.connectionString;
    const ConnectionString parsed = ConnectionString::parse(text);
    if (const std::u16string* provider = parsed.find(u"Provider")) {
      if (!knownProvider(*provider)) failAdo(adErrProviderNotFound);
      s.provider = *provider;
    }
    const std::u16string* source = parsed.find(u"Data Source");
    if (!source || source->empty()) fail(E_FAIL, u"No database file was given (Data Source).");
    const std::u16string path = *source;

    auto db = std::make_shared<Database>();
    db->path = path;
    // Only adModeRead itself opens read-only; other modes open for writing.
    db->readOnly = s.mode == adModeRead;
    const std::string file = rv::osPath(path);  // either separator
    // Without SQLITE_OPEN_CREATE a missing file is an error and not a new empty database.
    // SQLITE_OPEN_NOMUTEX drops SQLite's own locking of the connection, so two threads must not
    // use it at the same time.
    const int flags = (db->readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(file.c_str(), &db->handle, flags, nullptr);
    if (rc != SQLITE_OK) {
      // SQLite usually hands out a handle even when opening fails, and that handle has to be
      // closed.
      db->close();
      fail(E_FAIL, u"Could not find or open the database file '" + path + u"'.");
    }
    // A file that is not a database opens lazily: read the schema now to refuse it here.
    if (sqlite3_exec(db->handle, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) != SQLITE_OK) {
      db->close();
      fail(E_FAIL, u"Unrecognized database format '" + path + u"'.");
    }
    registerFunctions(db->handle);
    s.db = db;
    s.connectionString = text;
    setProperty(*s.properties, u"Data Source", _variant_t(path.c_str()));
    // Has to follow the assignment of s.db, as it does nothing on a closed connection. Lock
    // settings made before Open take effect here.
    s.applyLockProperties();
    return S_OK;
  });
}

HRESULT _Connection::Close() {
  ConnectionState& s = *state_;
  return recordingErrors(s.errors, [&]() -> HRESULT {
    Database& db = s.requireOpen();
    // Pending work is neither committed nor dropped silently: the caller has to end the open
    // transaction levels first.
    if (db.transactionLevel > 0) failAdo(adErrInTransaction);
    // Closing a connection closes the recordsets opened on it.
    const std::vector<RecordsetState*> open = db.openRecordsets;
    // Walks a copy, so the loop holds even if letting go of a recordset changes the list. The
    // state's own s.db is reset last, because it keeps alive the object that db refers to.
    for (RecordsetState* rs : open) {
      rs->open = false;
      rs->db.reset();
      rs->editMode = adEditNone;
    }
    db.openRecordsets.clear();
    db.close();
    s.db.reset();
    return S_OK;
  });
}

_RecordsetPtr _Connection::Execute(const _bstr_t& commandText, VARIANT* recordsAffected, LONG options) {
  ConnectionState& s = *state_;
  return recordingErrors(s.errors, [&]() -> _RecordsetPtr {
    Database& db = s.requireOpen();
    // adOptionUnspecified is -1 in ADO, with all bits set, so it is tested apart from the mask
    // here and again before the adExecuteNoRecords test.
    const LONG type = options == adOptionUnspecified ? adCmdUnknown : (options & 0x30F);
    _RecordsetPtr rs;
    rs.CreateInstance();
    if (type == adCmdTable || type == adCmdTableDirect) {
      rs->Open(_variant_t(commandText), _variant_t(static_cast<IDispatch*>(this)), adOpenForwardOnly, adLockReadOnly,
               type);
      return rs;
    }
    if (type != adCmdText && type != adCmdUnknown) failAdo(adErrFeatureNotAvailable);
    const std::string sql = rv::toUtf8(std::u16string_view(commandText, commandText.length()));
    {
      // Prepared here to learn what kind of command it is. The block ends before the recordset
      // opens the same text for itself.
      Statement stmt(db, sql, true);
      // A command that has no result columns, or that writes, is run to its end here. The second
      // test catches writing commands that return rows, such as INSERT ... RETURNING, whose rows
      // are dropped.
      if (sqlite3_column_count(stmt.get()) == 0 || !sqlite3_stmt_readonly(stmt.get())) {
        while (stmt.step() == SQLITE_ROW) {}
        if (recordsAffected) {
          VariantClear(recordsAffected);
          recordsAffected->vt = VT_I4;
          recordsAffected->lVal = sqlite3_changes(db.handle);
        }
        if (options != adOptionUnspecified && (options & adExecuteNoRecords)) return _RecordsetPtr();
        return rs;  // closed, as for any command that returns no records
      }
    }
    if (recordsAffected) {
      VariantClear(recordsAffected);
      recordsAffected->vt = VT_I4;
      // A command that returns records has no count of affected rows, which ADO reports as -1.
      recordsAffected->lVal = -1;
    }
    rs->Open(_variant_t(commandText), _variant_t(static_cast<IDispatch*>(this)), adOpenForwardOnly, adLockReadOnly,
             adCmdText);
    return rs;
  });
}

// Level 1 is a real transaction and deeper levels are savepoints, since SQLite does not nest
// BEGIN. The first call runs BEGIN and returns 1, the second runs SAVEPOINT rv_level2 and returns
// 2. The level goes up only after the statement has run, to stay in step with SQLite.
LONG _Connection::BeginTrans() {
  ConnectionState& s = *state_;
  return recordingErrors(s.errors, [&]() -> LONG {
    Database& db = s.requireOpen();
    if (db.transactionLevel == 0) db.exec("BEGIN");
    else db.exec(("SAVEPOINT rv_level" + std::to_string(db.transactionLevel + 1)).c_str());
    return ++db.transactionLevel;
  });
}

// Ends only the innermost level: at level 2 it releases rv_level2, and that work becomes lasting
// only when level 1 commits.
HRESULT _Connection::CommitTrans() {
  ConnectionState& s = *state_;
  return recordingErrors(s.errors, [&]() -> HRESULT {
    Database& db = s.requireOpen();
    if (db.transactionLevel == 0) fail(XACT_E_NOTRANSACTION, u"No transaction is active.");
    if (db.transactionLevel == 1) db.exec("COMMIT");
    else db.exec(("RELEASE rv_level" + std::to_string(db.transactionLevel)).c_str());
    --db.transactionLevel;
    return S_OK;
  });
}

HRESULT _Connection::RollbackTrans() {
  ConnectionState& s = *state_;
  return recordingErrors(s.errors, [&]() -> HRESULT {
    Database& db = s.requireOpen();
    if (db.transactionLevel == 0) fail(XACT_E_NOTRANSACTION, u"No transaction is active.");
    if (db.transactionLevel == 1) {
      db.exec("ROLLBACK");
    } else {
      const std::string name = "rv_level" + std::to_string(db.transactionLevel);
      // ROLLBACK TO undoes the work but leaves the savepoint in place, so RELEASE has to remove
      // it. The enclosing level stays open.
      db.exec(("ROLLBACK TO " + name + "; RELEASE " + name).c_str());
    }
    --db.transactionLevel;
    return S_OK;
  });
}

LONG _Connection::GetState() const { return state_->isOpen() ? adStateOpen : adStateClosed; }

_bstr_t _Connection::GetConnectionString() const { return _bstr_t(state_->connectionString.c_str()); }

void _Connection::PutConnectionString(const _bstr_t& text) {
  if (state_->isOpen()) failAdo(adErrObjectOpen);
  // An empty text may have a null pointer behind it, so a literal takes its place for assign.
  state_->connectionString.assign(text.length() ? static_cast<const OLECHAR*>(text) : u"", text.length());
}

ConnectModeEnum _Connection::GetMode() const { return state_->mode; }

// Open reads the mode to choose the file flags, so a change on an open connection could not take
// effect and is refused.
void _Connection::PutMode(ConnectModeEnum mode) {
  if (state_->isOpen()) failAdo(adErrObjectOpen);
  state_->mode = mode;
}

CursorLocationEnum _Connection::GetCursorLocation() const { return state_->cursorLocation; }

// Unlike the mode, this may be changed while the connection is open.
void _Connection::PutCursorLocation(CursorLocationEnum location) {
  if (location != adUseNone && location != adUseServer && location != adUseClient) failAdo(adErrInvalidArgument);
  state_->cursorLocation = location;
}

LONG _Connection::GetConnectionTimeout() const { return state_->connectionTimeout; }
void _Connection::PutConnectionTimeout(LONG seconds) { state_->connectionTimeout = seconds; }
LONG _Connection::GetCommandTimeout() const { return state_->commandTimeout; }
void _Connection::PutCommandTimeout(LONG seconds) { state_->commandTimeout = seconds; }
_bstr_t _Connection::GetProvider() const { return _bstr_t(state_->provider.c_str()); }
_bstr_t _Connection::GetVersion() const { return _bstr_t(u"2.8"); }
// The object shares the bag, so writes through it reach this connection, and it may be kept after
// the connection is gone.
PropertiesPtr _Connection::GetProperties() { return PropertiesPtr(new Properties(state_->properties), false); }
ErrorsPtr _Connection::GetErrors() { return ErrorsPtr(new Errors(state_->errors), false); }
