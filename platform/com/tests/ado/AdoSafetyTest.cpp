// Texts that try to reach the SQL: names, values and criteria are never pasted into a statement.
#include "AdoTestDb.h"

using namespace adotest;

TEST_F(AdoTest, ValuesAreStoredAsTheyAre) {
  const char16_t* hostile[] = {
      u"x'); DROP TABLE Pipes; --",
      u"\"; DELETE FROM Pipes; \"",
      u"Robert'); DROP TABLE Pipes;--",
  };
  _RecordsetPtr rs = open(u"Pipes");
  int n = 0;
  for (const char16_t* notes : hostile) {
    rs->AddNew();
    put(rs, u"Name", _variant_t((u"H" + std::u16string(1, char16_t(u'0' + ++n))).c_str()));
    put(rs, u"Notes", _variant_t(notes));
    rs->Update();
  }
  _RecordsetPtr check = open(u"SELECT Notes FROM Pipes WHERE Id > 5 ORDER BY Id");
  for (const char16_t* notes : hostile) {
    EXPECT_EQ(text(value(check, u"Notes")), notes);
    check->MoveNext();
  }
  // Found again by Find and Filter as plain values.
  rs->MoveFirst();
  rs->Find(_bstr_t(u"Notes = 'x''); DROP TABLE Pipes; --'"));
  EXPECT_EQ(static_cast<int32_t>(value(rs, u"Id")), 6);
  rs->PutFilter(_variant_t(u"Notes LIKE '*DELETE FROM*'"));
  EXPECT_EQ(ids(rs), (std::vector<int32_t>{7}));
  EXPECT_EQ(storedIds(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(AdoTest, HostileNamesAreRefused) {
  _RecordsetPtr rs;
  rs.CreateInstance();
  const _variant_t c(static_cast<IDispatch*>(conn_.GetInterfacePtr()));
  EXPECT_EQ(
      codeOf([&] { rs->Open(_variant_t(u"Pipes; DROP TABLE Pipes"), c, adOpenStatic, adLockOptimistic, adCmdTable); }),
      DB_E_NOTABLE);
  EXPECT_EQ(codeOf([&] {
              rs->Open(_variant_t(u"Pipes\" ; DROP TABLE \"Pipes"), c, adOpenStatic, adLockOptimistic,
                       adCmdTableDirect);
            }),
            DB_E_NOTABLE);
  rs->Open(_variant_t(u"Pipes"), c, adOpenKeyset, adLockOptimistic, adCmdTableDirect);
  EXPECT_EQ(codeOf([&] { rs->PutIndex(_bstr_t(u"ByName'); DROP TABLE Pipes; --")); }), DB_E_NOINDEX);
  EXPECT_EQ(codeOf([&] { rs->GetFields()->GetItem(_variant_t(u"Name; DROP TABLE Pipes")); }),
            adoError(adErrItemNotFound));
  rs->PutIndex(_bstr_t(u"ByName"));
  rs->Seek(_variant_t(u"' OR '1'='1"), adSeekFirstEQ);
  EXPECT_TRUE(rs->GetEndOfFile());
  EXPECT_EQ(storedIds(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
}

TEST_F(AdoTest, RequeryReadsChangesMadeElsewhereAndKeepsTheFilter) {
  _RecordsetPtr rs = open(u"Pipes");
  rs->PutFilter(_variant_t(u"Diameter = 100"));
  conn_->Execute(_bstr_t(u"INSERT INTO Pipes (Id, Name, Diameter) VALUES (9, 'E-100', 100)"), nullptr, adCmdText);
  EXPECT_EQ(rs->GetRecordCount(), 2);
  rs->Requery();
  EXPECT_EQ(ids(rs), (std::vector<int32_t>{1, 5, 9}));
}

TEST_F(AdoTest, FilterByBookmarks) {
  _RecordsetPtr rs = open(u"Pipes");
  rs->Move(1);
  const _variant_t second = rs->GetBookmark();
  rs->MoveLast();
  const _variant_t last = rs->GetBookmark();
  SAFEARRAY* a = SafeArrayCreateVector(VT_VARIANT, 0, 2);
  LONG i = 0;
  SafeArrayPutElement(a, &i, const_cast<_variant_t*>(&last));
  i = 1;
  SafeArrayPutElement(a, &i, const_cast<_variant_t*>(&second));
  _variant_t marks;
  marks.vt = VT_ARRAY | VT_VARIANT;
  marks.parray = a;
  rs->PutFilter(marks);
  EXPECT_EQ(ids(rs), (std::vector<int32_t>{2, 5}));
}

TEST_F(AdoTest, UpdateBatchOfTheCurrentRecordOnly) {
  _RecordsetPtr rs = open(u"Pipes", adOpenStatic, adLockBatchOptimistic);
  put(rs, u"Count", _variant_t(int32_t{100}));
  rs->MoveNext();
  put(rs, u"Count", _variant_t(int32_t{200}));
  rs->Update();
  rs->UpdateBatch(adAffectCurrent);
  _RecordsetPtr check = open(u"SELECT Id, Count FROM Pipes WHERE Id IN (1, 2) ORDER BY Id");
  EXPECT_EQ(static_cast<int32_t>(value(check, u"Count")), 5);  // still pending
  check->MoveNext();
  EXPECT_EQ(static_cast<int32_t>(value(check, u"Count")), 200);
  rs->PutFilter(_variant_t(int32_t{adFilterPendingRecords}));
  EXPECT_EQ(ids(rs), (std::vector<int32_t>{1}));
}

TEST_F(AdoTest, RolledBackTransactionUndoesRecordsetWrites) {
  conn_->BeginTrans();
  _RecordsetPtr rs = open(u"Pipes");
  put(rs, u"Name", _variant_t(u"temporary"));
  rs->Update();
  rs->MoveLast();
  rs->Delete(adAffectCurrent);
  conn_->RollbackTrans();
  _RecordsetPtr check = open(u"Pipes");
  EXPECT_EQ(text(value(check, u"Name")), u"A-100");
  EXPECT_EQ(check->GetRecordCount(), 5);
}

TEST_F(AdoTest, DeletingTheLastRecordLeavesTheNextMoveAtTheEnd) {
  _RecordsetPtr rs = open(u"Pipes");
  rs->MoveLast();
  rs->Delete(adAffectCurrent);
  EXPECT_FALSE(rs->GetEndOfFile());  // still on the deleted record
  rs->MoveNext();
  EXPECT_TRUE(rs->GetEndOfFile());
  rs->MovePrevious();
  EXPECT_EQ(static_cast<int32_t>(value(rs, u"Id")), 4);
  rs->PutFilter(_variant_t(u"Id = 4"));
  rs->Delete(adAffectCurrent);
  EXPECT_EQ(codeOf([&] { rs->MoveFirst(); }), adoError(adErrNoCurrentRecord));  // nothing left in the filter
  EXPECT_EQ(storedIds(), (std::vector<int32_t>{1, 2, 3}));
}
