#pragma once
// ADO: connections, recordsets, fields and properties, standing on SQLite. A connection's "Data Source"
// names the database file; a recordset holds the rows of a table or query, typed as the columns are
// declared, with navigation, filter, sort, find, seek on an index, and changes written back by Update
// or UpdateBatch. Every value reaches SQL as a bound parameter; criteria texts are parsed, never pasted.
//
// Methods raise _com_error on failure, as the smart-pointer wrappers of the ADO type library do
// (the EOF property is named EndOfFile, as the type library is usually imported).
#include <memory>

#include "comdef.h"

enum CursorTypeEnum {
  adOpenUnspecified = -1,
  adOpenForwardOnly = 0,
  adOpenKeyset = 1,
  adOpenDynamic = 2,
  adOpenStatic = 3
};

enum LockTypeEnum {
  adLockUnspecified = -1,
  adLockReadOnly = 1,
  adLockPessimistic = 2,
  adLockOptimistic = 3,
  adLockBatchOptimistic = 4
};

enum CommandTypeEnum {
  adCmdUnspecified = -1,
  adCmdText = 0x1,
  adCmdTable = 0x2,
  adCmdStoredProc = 0x4,
  adCmdUnknown = 0x8,
  adCmdFile = 0x100,
  adCmdTableDirect = 0x200
};

enum ExecuteOptionEnum {
  adOptionUnspecified = -1,
  adAsyncExecute = 0x10,
  adAsyncFetch = 0x20,
  adAsyncFetchNonBlocking = 0x40,
  adExecuteNoRecords = 0x80,
  adExecuteStream = 0x400,
  adExecuteRecord = 0x800
};

enum ConnectOptionEnum { adConnectUnspecified = -1, adAsyncConnect = 0x10 };

enum CursorLocationEnum { adUseNone = 1, adUseServer = 2, adUseClient = 3, adUseClientBatch = 3 };

enum ConnectModeEnum {
  adModeUnknown = 0,
  adModeRead = 1,
  adModeWrite = 2,
  adModeReadWrite = 3,
  adModeShareDenyRead = 4,
  adModeShareDenyWrite = 8,
  adModeShareExclusive = 0xc,
  adModeShareDenyNone = 0x10,
  adModeRecursive = 0x400000
};

enum SearchDirectionEnum { adSearchForward = 1, adSearchBackward = -1 };

enum SeekEnum {
  adSeekFirstEQ = 0x1,
  adSeekLastEQ = 0x2,
  adSeekAfterEQ = 0x4,
  adSeekAfter = 0x8,
  adSeekBeforeEQ = 0x10,
  adSeekBefore = 0x20
};

enum EditModeEnum { adEditNone = 0, adEditInProgress = 0x1, adEditAdd = 0x2, adEditDelete = 0x4 };

enum ObjectStateEnum {
  adStateClosed = 0,
  adStateOpen = 0x1,
  adStateConnecting = 0x2,
  adStateExecuting = 0x4,
  adStateFetching = 0x8
};

enum AffectEnum { adAffectCurrent = 1, adAffectGroup = 2, adAffectAll = 3, adAffectAllChapters = 4 };

enum PositionEnum { adPosUnknown = -1, adPosBOF = -2, adPosEOF = -3 };

enum BookmarkEnum { adBookmarkCurrent = 0, adBookmarkFirst = 1, adBookmarkLast = 2 };

enum FilterGroupEnum {
  adFilterNone = 0,
  adFilterPendingRecords = 1,
  adFilterAffectedRecords = 2,
  adFilterFetchedRecords = 3,
  adFilterConflictingRecords = 5
};

enum CursorOptionEnum {
  adHoldRecords = 0x100,
  adMovePrevious = 0x200,
  adAddNew = 0x1000400,
  adDelete = 0x1000800,
  adUpdate = 0x1008000,
  adBookmark = 0x2000,
  adApproxPosition = 0x4000,
  adUpdateBatch = 0x10000,
  adResync = 0x20000,
  adNotify = 0x40000,
  adFind = 0x80000,
  adSeek = 0x400000,
  adIndex = 0x800000
};

enum DataTypeEnum {
  adEmpty = 0,
  adTinyInt = 16,
  adSmallInt = 2,
  adInteger = 3,
  adBigInt = 20,
  adUnsignedTinyInt = 17,
  adUnsignedSmallInt = 18,
  adUnsignedInt = 19,
  adUnsignedBigInt = 21,
  adSingle = 4,
  adDouble = 5,
  adCurrency = 6,
  adDecimal = 14,
  adNumeric = 131,
  adBoolean = 11,
  adError = 10,
  adUserDefined = 132,
  adVariant = 12,
  adIDispatch = 9,
  adIUnknown = 13,
  adGUID = 72,
  adDate = 7,
  adDBDate = 133,
  adDBTime = 134,
  adDBTimeStamp = 135,
  adBSTR = 8,
  adChar = 129,
  adVarChar = 200,
  adLongVarChar = 201,
  adWChar = 130,
  adVarWChar = 202,
  adLongVarWChar = 203,
  adBinary = 128,
  adVarBinary = 204,
  adLongVarBinary = 205,
  adChapter = 136,
  adFileTime = 64,
  adPropVariant = 138,
  adVarNumeric = 139,
  adArray = 0x2000
};

enum FieldAttributeEnum {
  adFldUnspecified = -1,
  adFldMayDefer = 0x2,
  adFldUpdatable = 0x4,
  adFldUnknownUpdatable = 0x8,
  adFldFixed = 0x10,
  adFldIsNullable = 0x20,
  adFldMayBeNull = 0x40,
  adFldLong = 0x80,
  adFldRowID = 0x100,
  adFldRowVersion = 0x200,
  adFldCacheDeferred = 0x1000,
  adFldIsChapter = 0x2000,
  adFldNegativeScale = 0x4000,
  adFldKeyColumn = 0x8000,
  adFldIsRowURL = 0x10000,
  adFldIsDefaultStream = 0x20000,
  adFldIsCollection = 0x40000
};

enum RecordStatusEnum {
  adRecOK = 0,
  adRecNew = 0x1,
  adRecModified = 0x2,
  adRecDeleted = 0x4,
  adRecUnmodified = 0x8,
  adRecInvalid = 0x10,
  adRecConcurrencyViolation = 0x800,
  adRecIntegrityViolation = 0x1000,
  adRecDBDeleted = 0x40000
};

enum PropertyAttributesEnum {
  adPropNotSupported = 0,
  adPropRequired = 0x1,
  adPropOptional = 0x2,
  adPropRead = 0x200,
  adPropWrite = 0x400
};

// ADO's own error numbers; the result code is 0x800A0000 | number (see adoError).
enum ErrorValueEnum {
  adErrProviderFailed = 3000,
  adErrInvalidArgument = 3001,
  adErrOpeningFile = 3002,
  adErrReadFile = 3003,
  adErrWriteFile = 3004,
  adErrNoCurrentRecord = 3021,
  adErrIllegalOperation = 3219,
  adErrCantChangeProvider = 3220,
  adErrInTransaction = 3246,
  adErrFeatureNotAvailable = 3251,
  adErrItemNotFound = 3265,
  adErrObjectInCollection = 3367,
  adErrObjectNotSet = 3420,
  adErrDataConversion = 3421,
  adErrObjectClosed = 3704,
  adErrObjectOpen = 3705,
  adErrProviderNotFound = 3706,
  adErrBoundToCommand = 3707,
  adErrInvalidParamInfo = 3708,
  adErrInvalidConnection = 3709,
  adErrNotReentrant = 3710,
  adErrStillExecuting = 3711,
  adErrOperationCancelled = 3712,
  adErrStillConnecting = 3713,
  adErrInvalidTransaction = 3714,
  adErrUnsafeOperation = 3716
};

constexpr HRESULT adoError(ErrorValueEnum number) {
  return static_cast<HRESULT>(0x800A0000u | static_cast<uint32_t>(number));
}

// Result codes of the data provider.
#define DB_E_CANTCONVERTVALUE ((HRESULT)0x80040E07L)
#define DB_E_BADBOOKMARK ((HRESULT)0x80040E0EL)
#define DB_E_ERRORSINCOMMAND ((HRESULT)0x80040E14L)
#define DB_E_ERRORSOCCURRED ((HRESULT)0x80040E21L)
#define DB_E_DELETEDROW ((HRESULT)0x80040E23L)
#define DB_E_CANTFETCHBACKWARDS ((HRESULT)0x80040E24L)
#define DB_E_INTEGRITYVIOLATION ((HRESULT)0x80040E2FL)
#define DB_E_NOINDEX ((HRESULT)0x80040E35L)
#define DB_E_NOTABLE ((HRESULT)0x80040E37L)
#define DB_E_CONCURRENCYVIOLATION ((HRESULT)0x80040E38L)
#define XACT_E_NOTRANSACTION ((HRESULT)0x8004D00EL)

class _Connection;
class _Recordset;
class Fields;
class Field;
class Properties;
class Property;
class Errors;
class Error;

typedef _com_ptr_t<_Connection> _ConnectionPtr;
typedef _com_ptr_t<_Recordset> _RecordsetPtr;
typedef _com_ptr_t<Fields> FieldsPtr;
typedef _com_ptr_t<Field> FieldPtr;
typedef _com_ptr_t<Properties> PropertiesPtr;
typedef _com_ptr_t<Property> PropertyPtr;
typedef _com_ptr_t<Errors> ErrorsPtr;
typedef _com_ptr_t<Error> ErrorPtr;

namespace rvado {
struct ConnectionState;
struct RecordsetState;
struct PropertyBag;
struct ErrorList;
}  // namespace rvado

// Quotes a value for a connection string ("Data Source=" + it): kept as is when it needs no quoting,
// else enclosed in double quotes (or single quotes when it holds a double quote), the enclosing quote
// doubled inside.
_bstr_t adoQuoteConnectionValue(const OLECHAR* value);

// One provider error of the last failed operation.
class Error : public ComObjectBase<IDispatch> {
public:
  Error(HRESULT number, const _bstr_t& description, const _bstr_t& source, LONG nativeError);
  LONG GetNumber() const { return number_; }
  _bstr_t GetDescription() const { return description_; }
  _bstr_t GetSource() const { return source_; }
  _bstr_t GetSQLState() const { return _bstr_t(); }
  LONG GetNativeError() const { return native_; }

private:
  HRESULT number_;
  _bstr_t description_;
  _bstr_t source_;
  LONG native_;
};

// The provider errors of a connection's last failed operation.
class Errors : public ComObjectBase<IDispatch> {
public:
  explicit Errors(std::shared_ptr<rvado::ErrorList> list);
  ~Errors() override;
  LONG GetCount() const;
  ErrorPtr GetItem(const _variant_t& index) const;
  HRESULT Clear();
  HRESULT Refresh() { return S_OK; }

private:
  std::shared_ptr<rvado::ErrorList> list_;
};

// A named, typed provider property (for example "Jet OLEDB:Lock Delay").
class Property : public ComObjectBase<IDispatch> {
public:
  Property(std::shared_ptr<rvado::PropertyBag> bag, LONG index);
  ~Property() override;
  _variant_t GetValue() const;
  // Converted to the property's type; a read-only property or an unconvertible value raises an error.
  void PutValue(const _variant_t& value);
  _bstr_t GetName() const;
  DataTypeEnum GetType() const;
  LONG GetAttributes() const;

private:
  std::shared_ptr<rvado::PropertyBag> bag_;
  LONG index_;
};

class Properties : public ComObjectBase<IDispatch> {
public:
  explicit Properties(std::shared_ptr<rvado::PropertyBag> bag);
  ~Properties() override;
  LONG GetCount() const;
  // By name (case-insensitive) or zero-based index; adErrItemNotFound when there is none.
  PropertyPtr GetItem(const _variant_t& index) const;
  HRESULT Refresh() { return S_OK; }

private:
  std::shared_ptr<rvado::PropertyBag> bag_;
};

// A column of a recordset, reading and writing the current record.
class Field : public ComObjectBase<IDispatch> {
public:
  Field(_Recordset* owner, LONG column);
  ~Field() override;
  _variant_t GetValue() const;
  void PutValue(const _variant_t& value);
  _variant_t GetOriginalValue() const;
  _variant_t GetUnderlyingValue() const;
  _bstr_t GetName() const;
  DataTypeEnum GetType() const;
  LONG GetDefinedSize() const;
  // Bytes of a binary value, UTF-16 code units of a text, the storage size of other values; 0 for Null.
  LONG GetActualSize() const;
  LONG GetAttributes() const;
  BYTE GetPrecision() const;
  BYTE GetNumericScale() const;
  // Long values only (adFldLong): reads the next `length` bytes (binary) or characters (text) after
  // those read by the previous GetChunk on this field and record; Null when nothing is left.
  _variant_t GetChunk(LONG length);
  // Long values only: the first call after a move or another field's chunk replaces the value, the
  // following ones append to it.
  HRESULT AppendChunk(const _variant_t& data);

private:
  _RecordsetPtr owner_;
  LONG column_;
};

class Fields : public ComObjectBase<IDispatch> {
public:
  explicit Fields(_Recordset* owner);
  ~Fields() override;
  LONG GetCount() const;
  // By name (case-insensitive) or zero-based index; adErrItemNotFound when there is none.
  FieldPtr GetItem(const _variant_t& index) const;
  HRESULT Refresh() { return S_OK; }

private:
  _RecordsetPtr owner_;
};

// An open database: a SQLite file named by the "Data Source" of the connection string.
class _Connection : public ComObjectBase<IDispatch> {
public:
  // progId: null, "ADODB.Connection" or a versioned form of it.
  static HRESULT CreateComObject(const OLECHAR* progId, _Connection** out);
  _Connection();
  ~_Connection() override;

  // Provider: absent, a Jet or ACE OLE DB provider, or "SQLite". The file must exist (an empty file is
  // an empty database).
  HRESULT Open(const _bstr_t& connectionString, const _bstr_t& userId, const _bstr_t& password, LONG options);
  // Closes the recordsets opened on this connection; refused (adErrInTransaction) inside a transaction.
  // Releasing the last reference rolls an open transaction back.
  HRESULT Close();
  // One SQL statement (adCmdText) or a table (adCmdTable, adCmdTableDirect); returns a read-only
  // forward-only recordset for a query, a closed one otherwise. The statement is the caller's text,
  // refused when it holds more than one statement.
  _RecordsetPtr Execute(const _bstr_t& commandText, VARIANT* recordsAffected, LONG options);
  // Returns the new nesting level.
  LONG BeginTrans();
  HRESULT CommitTrans();
  HRESULT RollbackTrans();

  LONG GetState() const;
  _bstr_t GetConnectionString() const;
  void PutConnectionString(const _bstr_t& text);
  ConnectModeEnum GetMode() const;
  void PutMode(ConnectModeEnum mode);
  CursorLocationEnum GetCursorLocation() const;
  void PutCursorLocation(CursorLocationEnum location);
  LONG GetConnectionTimeout() const;
  void PutConnectionTimeout(LONG seconds);
  LONG GetCommandTimeout() const;
  void PutCommandTimeout(LONG seconds);
  _bstr_t GetProvider() const;
  _bstr_t GetVersion() const;
  PropertiesPtr GetProperties();
  ErrorsPtr GetErrors();

  // For recordsets of this library.
  rvado::ConnectionState& state() { return *state_; }

private:
  std::unique_ptr<rvado::ConnectionState> state_;
};

// The records of a table or query, read when opened, with a current position. Columns are typed by their
// declaration: INTEGER/INT/LONG adInteger, SMALLINT adSmallInt, TINYINT/BYTE adUnsignedTinyInt, BIGINT
// adBigInt, REAL/DOUBLE/FLOAT/NUMERIC adDouble, SINGLE adSingle, CURRENCY/MONEY adCurrency, DATE/DATETIME
// adDate, BIT/BOOLEAN/YESNO adBoolean, VARCHAR(n)/TEXT(n) adVarWChar, CHAR(n) adWChar, TEXT/MEMO
// adLongVarWChar, BLOB/LONGBINARY adLongVarBinary, VARBINARY(n) adVarBinary; a computed column by its
// values. Dates are stored as "YYYY-MM-DD HH:MM:SS" text, booleans as 1/0, currency as a number.
// Writing: a record is found again by its rowid, else by its primary key, else by all its values as read;
// a write that would touch any other number of records than one is undone and refused. Immediate lock
// types write on Update (and on any move off an edited record); adLockBatchOptimistic keeps changes until
// UpdateBatch, which writes what it can and flags the rest (adFilterConflictingRecords).
class _Recordset : public ComObjectBase<IDispatch> {
public:
  // progId: null, "ADODB.Recordset" or a versioned form of it.
  static HRESULT CreateComObject(const OLECHAR* progId, _Recordset** out);
  _Recordset();
  ~_Recordset() override;

  // source: a table name or one query (text variant). activeConnection: an open connection (dispatch
  // variant) or a connection string; then the recordset opens and closes a connection of its own.
  HRESULT Open(const _variant_t& source, const _variant_t& activeConnection, CursorTypeEnum cursorType,
               LockTypeEnum lockType, LONG options);
  // Refused (adErrIllegalOperation) while an edit is in progress in immediate mode; pending batch
  // changes are dropped.
  HRESULT Close();
  HRESULT Requery(LONG options = adOptionUnspecified);

  HRESULT AddNew(const _variant_t& fieldList = vtMissing, const _variant_t& values = vtMissing);
  HRESULT Update(const _variant_t& fields = vtMissing, const _variant_t& values = vtMissing);
  HRESULT CancelUpdate();
  HRESULT UpdateBatch(AffectEnum affect = adAffectAll);
  HRESULT CancelBatch(AffectEnum affect = adAffectAll);
  HRESULT Delete(AffectEnum affect = adAffectCurrent);

  HRESULT MoveFirst();
  HRESULT MoveLast();
  HRESULT MoveNext();
  HRESULT MovePrevious();
  HRESULT Move(LONG numRecords, const _variant_t& start = vtMissing);
  VARIANT_BOOL GetEndOfFile() const;
  VARIANT_BOOL GetBOF() const;
  LONG GetRecordCount() const;
  LONG GetAbsolutePosition() const;
  void PutAbsolutePosition(LONG position);
  _variant_t GetBookmark() const;
  void PutBookmark(const _variant_t& bookmark);

  // A criteria text ("Name = 'x' AND Size > 3"), a FilterGroupEnum value or "" (no filter).
  _variant_t GetFilter() const;
  void PutFilter(const _variant_t& criteria);
  // "Field [ASC|DESC], ..." or "" (natural order).
  _bstr_t GetSort() const;
  void PutSort(const _bstr_t& criteria);
  // One criterion "Field op value"; start: missing, a bookmark or a BookmarkEnum value.
  HRESULT Find(const _bstr_t& criteria, LONG skipRecords = 0, SearchDirectionEnum direction = adSearchForward,
               const _variant_t& start = vtMissing);
  // The index names of a table opened with adCmdTableDirect on a server-side cursor; "PrimaryKey" names
  // the primary key. Setting an index orders the records by its key.
  _bstr_t GetIndex() const;
  void PutIndex(const _bstr_t& indexName);
  // keyValues: one value, or an array of values for the leading columns of the index.
  HRESULT Seek(const _variant_t& keyValues, SeekEnum option = adSeekFirstEQ);
  bool Supports(CursorOptionEnum options) const;

  FieldsPtr GetFields();
  _variant_t GetCollect(const _variant_t& index);
  void PutCollect(const _variant_t& index, const _variant_t& value);
  PropertiesPtr GetProperties();

  LONG GetState() const;
  EditModeEnum GetEditMode() const;
  LONG GetStatus() const;
  CursorTypeEnum GetCursorType() const;
  void PutCursorType(CursorTypeEnum type);
  LockTypeEnum GetLockType() const;
  void PutLockType(LockTypeEnum type);
  CursorLocationEnum GetCursorLocation() const;
  void PutCursorLocation(CursorLocationEnum location);
  _bstr_t GetSource() const;
  // The connection in use (dispatch variant), or VT_EMPTY when closed.
  _variant_t GetActiveConnection() const;
  LONG GetPageSize() const { return 10; }
  LONG GetCacheSize() const { return 1; }

  // For the field objects of this library.
  rvado::RecordsetState& state() const { return *state_; }

private:
  std::unique_ptr<rvado::RecordsetState> state_;
};
