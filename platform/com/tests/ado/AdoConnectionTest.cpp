// Connections: connection strings, opening and refusing files, transactions, properties, errors.
#include "AdoTestDb.h"

using namespace adotest;

// Exercises a connection from opening to release: which connection strings it accepts, what a
// refused open leaves behind, how nested transactions end and how closing reaches the recordsets
// opened on it. Tests on the AdoTest fixture start with conn_ already open on the database at
// path_, whose Pipes table holds the Ids 1 to 5, and they read the stored rows back with
// storedIds(). Refusals are checked by handing a lambda to codeOf and comparing the HRESULT it
// yields. The two plain TESTs do without the fixture.
TEST_F(AdoTest, QuotedDataSourceWithSemicolonAndQuotesOpens) {
  const std::filesystem::path odd = dir_ / "a;b 'c'.db";
  // The file has to exist, since opening a missing path is refused; a file of zero bytes opens as
  // an empty database.
  std::ofstream(odd).close();
  _ConnectionPtr c;
  c.CreateInstance(u"ADODB.Connection");
  // The path holds a semicolon, which would otherwise end the value, and single quotes, so it goes
  // through the quoting function before being joined in.
  const std::u16string cs = u"Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" +
                            std::u16string(adoQuoteConnectionValue(u16(odd.string()).c_str())) +
                            u";user id=;password=;";
  c->Open(_bstr_t(cs.c_str()), _bstr_t(u""), _bstr_t(u""), adOptionUnspecified);
  EXPECT_EQ(c->GetState(), adStateOpen);
  // The property gives back the bare path, with the quoting removed.
  EXPECT_EQ(std::u16string(c->GetProperties()->GetItem(_variant_t(u"Data Source"))->GetValue().bstrVal),
            u16(odd.string()));
}

// A value is quoted only when it needs it: when it holds a semicolon or a quote, starts with a
// blank, or is empty. Double quotes are the first choice. A value that holds only double quotes
// gets single ones around it, and a value with both kinds gets double quotes with the inner ones
// doubled, so it's "x" becomes "it's ""x""".
TEST(AdoQuote, ConnectionValues) {
  struct Case {
    const char16_t* value;
    const char16_t* quoted;
  } cases[] = {
      {u"/tmp/a.db", u"/tmp/a.db"},     {u"/tmp/a;b.db", u"\"/tmp/a;b.db\""},
      {u"say \"hi\"", u"'say \"hi\"'"}, {u"it's \"x\"", u"\"it's \"\"x\"\"\""},
      {u" lead", u"\" lead\""},         {u"", u"\"\""},
  };
  for (const Case& c : cases) EXPECT_EQ(std::u16string(adoQuoteConnectionValue(c.value)), c.quoted);
}

// A missing file is an error and not a request for a new database, and text after a closing quote
// spoils the whole string.
TEST_F(AdoTest, RefusedConnections) {
  struct Case {
    std::u16string text;
    HRESULT code;
  } cases[] = {
      {u"Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + u16((dir_ / "missing.db").string()) + u";", E_FAIL},
      {u"Provider=Other.Provider;Data Source=" + u16(path_) + u";", adoError(adErrProviderNotFound)},
      {u"Provider=Microsoft.ACE.OLEDB.12.0;Data Source=\"unterminated", E_FAIL},
      {u"Provider=Microsoft.ACE.OLEDB.12.0;", E_FAIL},
      {u"Data Source=\"" + u16(path_) + u"\" junk;", E_FAIL},
  };
  for (const Case& c : cases) {
    // A fresh connection for each case keeps its error list apart from the earlier ones, so a
    // count of exactly 1 can be expected.
    _ConnectionPtr conn;
    conn.CreateInstance();
    EXPECT_EQ(codeOf([&] { conn->Open(_bstr_t(c.text.c_str()), _bstr_t(), _bstr_t(), -1); }), c.code);
    EXPECT_EQ(conn->GetState(), adStateClosed);
    EXPECT_EQ(conn->GetErrors()->GetCount(), 1);
    // The caller sees the same code twice: as the HRESULT of the failed call and as the number of
    // the recorded error.
    EXPECT_EQ(conn->GetErrors()->GetItem(_variant_t(int32_t{0}))->GetNumber(), c.code);
  }
}

TEST_F(AdoTest, FileThatIsNotADatabaseIsRefused) {
  const std::filesystem::path junk = dir_ / "junk.db";
  // The file needs some content here, because an empty one would be accepted as a database.
  std::ofstream(junk) << "this is not a database file, just some text that is long enough to matter";
  _ConnectionPtr c;
  c.CreateInstance();
  const std::u16string cs = u"Data Source=" + u16(junk.string());
  EXPECT_EQ(codeOf([&] { c->Open(_bstr_t(cs.c_str()), _bstr_t(), _bstr_t(), -1); }), E_FAIL);
  EXPECT_EQ(c->GetState(), adStateClosed);
}

TEST_F(AdoTest, OpenTwiceAndCloseTwiceAreRefused) {
  EXPECT_EQ(codeOf([&] { conn_->Open(_bstr_t(connectionString().c_str()), _bstr_t(), _bstr_t(), -1); }),
            adoError(adErrObjectOpen));
  conn_->Close();
  // A second Close is an error too, not a silent no-op.
  EXPECT_EQ(codeOf([&] { conn_->Close(); }), adoError(adErrObjectClosed));
  // Reopening with an empty string uses the stored connection string.
  conn_->Open(_bstr_t(), _bstr_t(), _bstr_t(), -1);
  EXPECT_EQ(conn_->GetState(), adStateOpen);
}

TEST_F(AdoTest, ExecuteCountsAffectedRecordsAndRefusesASecondStatement) {
  _variant_t affected;
  _RecordsetPtr rs = conn_->Execute(_bstr_t(u"UPDATE Pipes SET Count = 0 WHERE Diameter = 100"), &affected, adCmdText);
  // The count comes back through the variant as a 32-bit integer; two rows, Ids 1 and 5, have the
  // diameter 100.
  EXPECT_EQ(affected.vt, VT_I4);
  EXPECT_EQ(affected.lVal, 2);
  // A statement without rows still returns a recordset object, but a closed one, so the state has
  // to be checked before reading from it.
  EXPECT_EQ(rs->GetState(), adStateClosed);
  EXPECT_EQ(codeOf([&] { conn_->Execute(_bstr_t(u"SELECT 1; DROP TABLE Pipes"), nullptr, adCmdText); }),
            DB_E_ERRORSINCOMMAND);
  // The text must be refused before its first statement runs; otherwise the DELETE would empty the
  // table and the check of the stored Ids below would fail.
  EXPECT_EQ(codeOf([&] { conn_->Execute(_bstr_t(u"DELETE FROM Pipes; DROP TABLE Pipes"), nullptr, adCmdText); }),
            DB_E_ERRORSINCOMMAND);
  EXPECT_EQ(storedIds(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
}

TEST_F(AdoTest, TransactionsNestRollBackAndCommit) {
  // BeginTrans returns the nesting level it has just opened, counted from 1.
  EXPECT_EQ(conn_->BeginTrans(), 1);
  conn_->Execute(_bstr_t(u"DELETE FROM Pipes WHERE Id = 1"), nullptr, adCmdText);
  EXPECT_EQ(conn_->BeginTrans(), 2);
  conn_->Execute(_bstr_t(u"DELETE FROM Pipes WHERE Id = 2"), nullptr, adCmdText);
  conn_->RollbackTrans();  // undoes only the inner level
  conn_->CommitTrans();
  // The inner rollback brings row 2 back, while the outer commit keeps the deletion of row 1.
  EXPECT_EQ(storedIds(), (std::vector<int32_t>{2, 3, 4, 5}));
  conn_->BeginTrans();
  conn_->Execute(_bstr_t(u"DELETE FROM Pipes"), nullptr, adCmdText);
  conn_->RollbackTrans();
  EXPECT_EQ(storedIds(), (std::vector<int32_t>{2, 3, 4, 5}));
  // Both levels have ended by now, so neither call has a transaction to act on.
  EXPECT_EQ(codeOf([&] { conn_->CommitTrans(); }), XACT_E_NOTRANSACTION);
  EXPECT_EQ(codeOf([&] { conn_->RollbackTrans(); }), XACT_E_NOTRANSACTION);
}

TEST_F(AdoTest, ProviderLockProperties) {
  PropertiesPtr props = conn_->GetProperties();
  for (const char16_t* name : {u"Jet OLEDB:Lock Delay", u"Jet OLEDB:Lock Retry"}) {
    PropertyPtr p = props->GetItem(_variant_t(name));
    // The value goes in as VT_INT and comes back as VT_I4, the form that belongs to the property's
    // adInteger type.
    p->PutValue(_variant_t(int32_t{10}, VT_INT));
    const _variant_t v = p->GetValue();
    EXPECT_EQ(v.vt, VT_I4);
    EXPECT_EQ(v.lVal, 10);
    EXPECT_EQ(p->GetType(), adInteger);
    EXPECT_EQ(std::u16string(p->GetName()), name);
  }
  // Names are looked up without regard to case, so this reaches the real property and the refusal
  // concerns the text, which is no number.
  EXPECT_EQ(codeOf([&] { props->GetItem(_variant_t(u"jet oledb:lock delay"))->PutValue(_variant_t(u"soon")); }),
            adoError(adErrDataConversion));
  EXPECT_EQ(codeOf([&] { props->GetItem(_variant_t(u"No Such Property")); }), adoError(adErrItemNotFound));
  // This property exists but cannot be written, which gives a different code from an unknown name.
  EXPECT_EQ(codeOf([&] { props->GetItem(_variant_t(u"DBMS Name"))->PutValue(_variant_t(u"x")); }),
            adoError(adErrIllegalOperation));
}

TEST_F(AdoTest, ClosingTheConnectionClosesItsRecordsets) {
  _RecordsetPtr rs = open(u"Pipes");
  conn_->Close();
  // The recordset object lives on through rs; it is only closed, so later calls report an error.
  EXPECT_EQ(rs->GetState(), adStateClosed);
  EXPECT_EQ(codeOf([&] { rs->MoveNext(); }), adoError(adErrObjectClosed));
}

TEST_F(AdoTest, RecordsetWithItsOwnConnection) {
  _RecordsetPtr rs;
  rs.CreateInstance();
  rs->PutCursorLocation(adUseClient);
  // A connection string in place of a connection object makes the recordset open a connection of
  // its own.
  rs->Open(_variant_t(u"Pipes"), _variant_t(connectionString().c_str()), adOpenKeyset, adLockOptimistic, adCmdTable);
  EXPECT_EQ(rs->GetRecordCount(), 5);
  EXPECT_EQ(rs->GetCursorType(), adOpenStatic);  // client cursors are static
  _ConnectionPtr own(rs->GetActiveConnection());
  ASSERT_TRUE(own);
  EXPECT_EQ(own->GetState(), adStateOpen);
  rs->Close();
  // The recordset closes the connection it opened itself, even though own still holds a reference
  // to it.
  EXPECT_EQ(own->GetState(), adStateClosed);
}

TEST(AdoSmartPointer, NullPointerAndReferenceCounts) {
  _RecordsetPtr none;
  // A call through an empty smart pointer raises E_POINTER instead of dereferencing null.
  EXPECT_EQ(codeOf([&] { none->MoveNext(); }), E_POINTER);
  _ConnectionPtr a;
  ASSERT_EQ(a.CreateInstance(), S_OK);
  _Connection* raw = a.GetInterfacePtr();
  // Release returns the count left after it, so the pair reads the reference count without
  // changing it.
  auto count = [&] {
    raw->AddRef();
    return raw->Release();
  };
  EXPECT_EQ(count(), 1u);
  {
    _ConnectionPtr b = a;
    EXPECT_EQ(count(), 2u);
    b = a;  // the same object: the count stays
    EXPECT_EQ(count(), 2u);
  }
  EXPECT_EQ(count(), 1u);
  // The recordset class lacks the interface this pointer type asks for. The pointer ends up empty
  // although it held a connection before the call.
  EXPECT_EQ(a.CreateInstance(u"ADODB.Recordset"), E_NOINTERFACE);
  EXPECT_FALSE(a);
}

TEST_F(AdoTest, DataSourceWithBackslashes) {
  std::u16string windowsStyle = u16(path_);
  for (char16_t& c : windowsStyle)
    if (c == u'/') c = u'\\';
  _ConnectionPtr c;
  c.CreateInstance();
  const std::u16string cs = u"Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + windowsStyle + u";user id=;password=;";
  c->Open(_bstr_t(cs.c_str()), _bstr_t(u""), _bstr_t(u""), adOptionUnspecified);
  _RecordsetPtr rs = c->Execute(_bstr_t(u"SELECT count(*) AS N FROM Pipes"), nullptr, adCmdText);
  // Reading all five rows shows that the path with backslashes led to the same file.
  EXPECT_EQ(static_cast<int32_t>(rs->GetFields()->GetItem(_variant_t(int32_t{0}))->GetValue()), 5);
}

TEST_F(AdoTest, ClosingInsideATransactionIsRefusedReleasingRollsBack) {
  conn_->BeginTrans();
  conn_->Execute(_bstr_t(u"DELETE FROM Pipes WHERE Id = 1"), nullptr, adCmdText);
  EXPECT_EQ(codeOf([&] { conn_->Close(); }), adoError(adErrInTransaction));
  // The refused Close leaves both the connection and its transaction open, so the deletion is
  // still undecided here.
  EXPECT_EQ(conn_->GetState(), adStateOpen);
  conn_ = nullptr;  // the last reference
  // Row 1 is back because releasing the connection rolled the transaction back. conn_ is null by
  // now, so storedIds() cannot depend on it.
  EXPECT_EQ(storedIds(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
}

TEST_F(AdoTest, AWriteBlockedByAnotherConnectionFailsAfterTheRetries) {
  _ConnectionPtr other = openConnection();
  PropertiesPtr props = other->GetProperties();
  // A short delay and a single retry let the blocked write fail quickly.
  props->GetItem(_variant_t(u"Jet OLEDB:Lock Delay"))->PutValue(_variant_t(int32_t{10}, VT_INT));
  props->GetItem(_variant_t(u"Jet OLEDB:Lock Retry"))->PutValue(_variant_t(int32_t{1}, VT_INT));
  conn_->BeginTrans();
  conn_->Execute(_bstr_t(u"UPDATE Pipes SET Count = 1 WHERE Id = 1"), nullptr, adCmdText);
  // The two updates touch different rows, yet the second is blocked: the open transaction locks
  // out other writers of the database, not just of row 1.
  EXPECT_EQ(codeOf([&] { other->Execute(_bstr_t(u"UPDATE Pipes SET Count = 2 WHERE Id = 2"), nullptr, adCmdText); }),
            E_FAIL);
  EXPECT_EQ(other->GetErrors()->GetCount(), 1);
  conn_->CommitTrans();
  // The same statement succeeds once the lock is gone, so the failure left the second connection
  // usable.
  other->Execute(_bstr_t(u"UPDATE Pipes SET Count = 2 WHERE Id = 2"), nullptr, adCmdText);
  _RecordsetPtr rs = open(u"SELECT Count FROM Pipes WHERE Id IN (1, 2) ORDER BY Id");
  EXPECT_EQ(static_cast<int32_t>(value(rs, u"Count")), 1);
  rs->MoveNext();
  EXPECT_EQ(static_cast<int32_t>(value(rs, u"Count")), 2);
}
