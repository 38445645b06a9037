// Recordsets over queries: computed columns, writing through the base table, refused sources.
#include "AdoTestDb.h"

using namespace adotest;

// Opens recordsets on SQL texts and table names and checks which of them can be edited and how an
// edit finds its row: by the key when the query includes it, otherwise by all the values read.
// Computed columns and joins cannot be written, and a source that is not a single query is refused
// before anything runs. Edits are confirmed by opening a second recordset, because the edited one
// would show its new value whether or not it was stored.
TEST_F(AdoTest, QueryWithAComputedColumn) {
  _RecordsetPtr rs = open(u"SELECT Id, Name, Diameter * 2 AS Twice FROM Pipes WHERE Diameter > 100 ORDER BY Id");
  EXPECT_EQ(ids(rs), (std::vector<int32_t>{2, 3, 4}));
  FieldPtr twice = rs->GetFields()->GetItem(_variant_t(u"Twice"));
  EXPECT_EQ(twice->GetType(), adDouble);
  EXPECT_EQ(twice->GetAttributes() & adFldUpdatable, 0);
  // Collecting the Ids left the recordset at its end. The field object follows the current record,
  // so after this move it shows row 2: 200 * 2 = 400.
  rs->MoveFirst();
  EXPECT_EQ(twice->GetValue().dblVal, 400.0);
  EXPECT_EQ(codeOf([&] { twice->PutValue(_variant_t(1.0)); }), adoError(adErrFeatureNotAvailable));
  // The other columns write through to the table, the record found by its key.
  put(rs, u"Name", _variant_t(u"B-201"));
  rs->Update();
  EXPECT_EQ(twice->GetValue().dblVal, 400.0);
  _RecordsetPtr check = open(u"SELECT Name FROM Pipes WHERE Id = 2");
  EXPECT_EQ(text(value(check, u"Name")), u"B-201");
}

TEST_F(AdoTest, QueryWithoutTheKeyFindsTheRecordByAllItsValues) {
  _RecordsetPtr rs = open(u"SELECT Name, Count FROM Pipes WHERE Id = 3");
  // The query leaves out Id, so Update has to look for the row by the Name and Count it read.
  put(rs, u"Count", _variant_t(int32_t{30}));
  rs->Update();
  _RecordsetPtr check = open(u"SELECT Count FROM Pipes WHERE Id = 3");
  EXPECT_EQ(static_cast<int32_t>(value(check, u"Count")), 30);
  // A record changed by someone else since it was read is not found again.
  conn_->Execute(_bstr_t(u"UPDATE Pipes SET Count = 31 WHERE Id = 3"), nullptr, adCmdText);
  // The recordset last knew Count as 30, but the table now holds 31. No row matches the old
  // values, so the update fails and does not overwrite the other change.
  put(rs, u"Count", _variant_t(int32_t{32}));
  EXPECT_EQ(codeOf([&] { rs->Update(); }), DB_E_CONCURRENCYVIOLATION);
  rs->CancelUpdate();
  // This recordset was read before the outside change and still shows the 30 it read then.
  EXPECT_EQ(static_cast<int32_t>(value(check, u"Count")), 30);
}

TEST_F(AdoTest, QueryOverSeveralTablesIsReadOnly) {
  conn_->Execute(_bstr_t(u"CREATE TABLE Kinds (Id INTEGER PRIMARY KEY, Title TEXT)"), nullptr, adCmdText);
  conn_->Execute(_bstr_t(u"INSERT INTO Kinds VALUES (1, 'steel')"), nullptr, adCmdText);
  _RecordsetPtr rs = open(u"SELECT p.Name, k.Title FROM Pipes p JOIN Kinds k ON k.Id = p.Id");
  // Kinds has a single row, so the join yields only the pipe with Id 1.
  EXPECT_EQ(rs->GetRecordCount(), 1);
  EXPECT_FALSE(rs->Supports(adUpdate));
  // The refusal comes when the value is assigned, before any Update.
  EXPECT_EQ(codeOf([&] { put(rs, u"Name", _variant_t(u"x")); }), adoError(adErrFeatureNotAvailable));
}

TEST_F(AdoTest, SourcesThatAreNotOneQueryAreRefused) {
  const char16_t* sources[] = {
      u"SELECT * FROM Pipes; DROP TABLE Pipes",
      u"DELETE FROM Pipes",
      u"DROP TABLE Pipes",
      u"SELECT * FROM Pipes WHERE Name = 'x' OR",
  };
  for (const char16_t* source : sources) {
    _RecordsetPtr rs;
    rs.CreateInstance();
    const HRESULT hr = codeOf([&] {
      // Passing the connection object makes the recordset work on conn_ and not open a connection
      // of its own.
      rs->Open(_variant_t(source), _variant_t(static_cast<IDispatch*>(conn_.GetInterfacePtr())), adOpenStatic,
               adLockOptimistic, adCmdText);
    });
    EXPECT_EQ(hr, DB_E_ERRORSINCOMMAND) << readable(source);
    EXPECT_EQ(rs->GetState(), adStateClosed);
  }
  EXPECT_EQ(storedIds(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
}

TEST_F(AdoTest, ExecuteReturnsAForwardOnlyReadOnlyRecordset) {
  _RecordsetPtr rs =
      conn_->Execute(_bstr_t(u"SELECT Name, length(Name) AS Size FROM Pipes WHERE Id = 4"), nullptr, adCmdText);
  EXPECT_EQ(rs->GetState(), adStateOpen);
  EXPECT_EQ(rs->GetCursorType(), adOpenForwardOnly);
  EXPECT_EQ(rs->GetLockType(), adLockReadOnly);
  // The name in row 4 is Ц-300, so the size counts 5 characters, not the 6 bytes of its UTF-8
  // form.
  EXPECT_EQ(static_cast<int32_t>(value(rs, u"Size")), 5);
  // An expression has no declared column type; the integer result gives adInteger, whereas the
  // real product in the Twice column gave adDouble.
  EXPECT_EQ(rs->GetFields()->GetItem(_variant_t(u"Size"))->GetType(), adInteger);
}

TEST_F(AdoTest, TableWithoutRowidIsWrittenByItsKey) {
  // Such a table has no hidden row number, so updates and deletes can find a row only through
  // Code.
  conn_->Execute(_bstr_t(u"CREATE TABLE Codes (Code TEXT PRIMARY KEY, Value INTEGER) WITHOUT ROWID"), nullptr,
                 adCmdText);
  _RecordsetPtr rs = open(u"Codes", adOpenKeyset, adLockOptimistic, adCmdTable);
  rs->AddNew();
  put(rs, u"Code", _variant_t(u"K1"));
  put(rs, u"Value", _variant_t(int32_t{1}));
  rs->Update();
  // The new record stays current after its Update, so it can be edited again at once and is found
  // by the key K1.
  put(rs, u"Value", _variant_t(int32_t{2}));
  rs->Update();
  _RecordsetPtr check = open(u"Codes");
  EXPECT_EQ(static_cast<int32_t>(value(check, u"Value")), 2);
  rs->Delete(adAffectCurrent);
  _RecordsetPtr after = open(u"Codes");
  EXPECT_TRUE(after->GetEndOfFile());
}

TEST_F(AdoTest, TableNamesWithBlanks) {
  conn_->Execute(_bstr_t(u"CREATE TABLE \"Pipe Kinds\" (Id INTEGER PRIMARY KEY, [Kind Name] TEXT)"), nullptr,
                 adCmdText);
  conn_->Execute(_bstr_t(u"INSERT INTO \"Pipe Kinds\" VALUES (1, 'steel')"), nullptr, adCmdText);
  // Brackets, double quotes and the bare name all reach the same table, and case does not matter.
  for (const char16_t* name : {u"Pipe Kinds", u"[Pipe Kinds]", u"\"pipe kinds\""}) {
    _RecordsetPtr rs = open(name, adOpenStatic, adLockOptimistic, adCmdTable);
    EXPECT_EQ(rs->GetRecordCount(), 1) << readable(name);
    rs->PutFilter(_variant_t(u"[Kind Name] = 'STEEL'"));
    EXPECT_EQ(rs->GetRecordCount(), 1);
  }
  _RecordsetPtr rs;
  rs.CreateInstance();
  EXPECT_EQ(codeOf([&] {
              rs->Open(_variant_t(u"Pipe Kinds"), _variant_t(static_cast<IDispatch*>(conn_.GetInterfacePtr())),
                       adOpenStatic, adLockReadOnly, adCmdUnknown);
            }),
            DB_E_ERRORSINCOMMAND);  // not a single word: taken for a query, and not a valid one
}
