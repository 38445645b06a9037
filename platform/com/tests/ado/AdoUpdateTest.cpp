// Adding, changing and deleting records, in immediate and in batch mode, and long values in chunks.
#include "AdoTestDb.h"

using namespace adotest;

TEST_F(AdoTest, AddNewWritesTheRecordAndReadsBackItsKey) {
  _RecordsetPtr rs = open(u"Pipes");
  rs->AddNew();
  EXPECT_EQ(rs->GetEditMode(), adEditAdd);
  put(rs, u"Name", _variant_t(u"Новая"));
  put(rs, u"Diameter", _variant_t(u"250.5"));  // converted to the column's type
  put(rs, u"Laid", _variant_t(kFeb2of2022 + 0.75, VT_DATE));
  put(rs, u"Active", _variant_t(true));
  put(rs, u"Price", _variant_t(CY{123456}));
  rs->Update();
  EXPECT_EQ(rs->GetEditMode(), adEditNone);
  EXPECT_EQ(static_cast<int32_t>(value(rs, u"Id")), 6);  // assigned by the database
  EXPECT_EQ(rs->GetRecordCount(), 6);

  _RecordsetPtr again = open(u"SELECT * FROM Pipes WHERE Id = 6");
  ASSERT_EQ(again->GetRecordCount(), 1);
  EXPECT_EQ(text(value(again, u"Name")), u"Новая");
  EXPECT_EQ(value(again, u"Diameter").dblVal, 250.5);
  EXPECT_DOUBLE_EQ(value(again, u"Laid").date, kFeb2of2022 + 0.75);
  EXPECT_EQ(value(again, u"Active").boolVal, VARIANT_TRUE);
  EXPECT_EQ(value(again, u"Price").cyVal.int64, 123456);
  EXPECT_EQ(value(again, u"Count").vt, VT_NULL);
}

TEST_F(AdoTest, EditingAndImplicitUpdateOnMove) {
  _RecordsetPtr rs = open(u"Pipes");
  put(rs, u"Name", _variant_t(u"A-101"));
  EXPECT_EQ(rs->GetEditMode(), adEditInProgress);
  EXPECT_EQ(text(rs->GetFields()->GetItem(_variant_t(u"Name"))->GetOriginalValue()), u"A-100");
  rs->MoveNext();  // a move ends the edit by writing it
  put(rs, u"Count", _variant_t(u"42"));
  put(rs, u"Notes", _variant_t());  // Empty writes Null
  rs->Update();
  _RecordsetPtr check = open(u"Pipes");
  EXPECT_EQ(text(value(check, u"Name")), u"A-101");
  check->MoveNext();
  const _variant_t count = value(check, u"Count");
  EXPECT_EQ(count.vt, VT_I4);
  EXPECT_EQ(count.lVal, 42);
}

TEST_F(AdoTest, ValuesThatDoNotFitTheColumnAreRefused) {
  _RecordsetPtr rs = open(u"Pipes");
  struct Case {
    const char16_t* field;
    _variant_t value;
  } cases[] = {
      {u"Count", _variant_t(u"abc")},
      {u"Count", _variant_t(5e10)},
      {u"Name", _variant_t(u"twenty-one characters")},
      {u"Laid", _variant_t(u"yesterday")},
      {u"Active", _variant_t(u"perhaps")},
  };
  for (const Case& c : cases)
    EXPECT_EQ(codeOf([&] { put(rs, c.field, c.value); }), DB_E_ERRORSOCCURRED) << readable(c.field);
  rs->CancelUpdate();
  EXPECT_EQ(text(value(rs, u"Name")), u"A-100");
}

TEST_F(AdoTest, AFailedUpdateKeepsTheEditAndCancelRestores) {
  _RecordsetPtr rs = open(u"Pipes");
  put(rs, u"Name", _variant_t());  // Name is NOT NULL
  EXPECT_EQ(codeOf([&] { rs->Update(); }), DB_E_INTEGRITYVIOLATION);
  EXPECT_EQ(rs->GetEditMode(), adEditInProgress);
  EXPECT_GT(conn_->GetErrors()->GetCount(), 0);
  rs->CancelUpdate();
  EXPECT_EQ(text(value(rs, u"Name")), u"A-100");
  put(rs, u"Name", _variant_t(u"B-200"));  // unique index
  EXPECT_EQ(codeOf([&] { rs->Update(); }), DB_E_INTEGRITYVIOLATION);
  rs->CancelUpdate();

  rs->MoveLast();
  rs->AddNew();
  put(rs, u"Name", _variant_t(u"never"));
  rs->CancelUpdate();  // back on the record that was current before
  EXPECT_EQ(static_cast<int32_t>(value(rs, u"Id")), 5);
  EXPECT_EQ(rs->GetRecordCount(), 5);
  EXPECT_EQ(storedIds(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
}

TEST_F(AdoTest, ReadOnlyRecordsetRefusesChanges) {
  _RecordsetPtr rs = open(u"Pipes", adOpenStatic, adLockReadOnly);
  EXPECT_FALSE(rs->Supports(adUpdate));
  EXPECT_EQ(codeOf([&] { put(rs, u"Name", _variant_t(u"x")); }), adoError(adErrFeatureNotAvailable));
  EXPECT_EQ(codeOf([&] { rs->AddNew(); }), adoError(adErrFeatureNotAvailable));
  EXPECT_EQ(codeOf([&] { rs->Delete(adAffectCurrent); }), adoError(adErrFeatureNotAvailable));
}

TEST_F(AdoTest, DeleteRemovesTheRecordAndTheNextMoveLeavesIt) {
  _RecordsetPtr rs = open(u"Pipes");
  rs->MoveNext();
  rs->Delete(adAffectCurrent);
  EXPECT_EQ(codeOf([&] { value(rs, u"Id"); }), adoError(adErrNoCurrentRecord));
  EXPECT_EQ(rs->GetRecordCount(), 4);
  rs->MoveNext();
  EXPECT_EQ(static_cast<int32_t>(value(rs, u"Id")), 3);
  rs->MovePrevious();
  EXPECT_EQ(static_cast<int32_t>(value(rs, u"Id")), 1);
  EXPECT_EQ(storedIds(), (std::vector<int32_t>{1, 3, 4, 5}));

  rs->PutFilter(_variant_t(u"Diameter = 100"));
  rs->Delete(adAffectGroup);
  rs->PutFilter(_variant_t(u""));
  EXPECT_EQ(ids(rs), (std::vector<int32_t>{3, 4}));
  EXPECT_EQ(storedIds(), (std::vector<int32_t>{3, 4}));
}

TEST_F(AdoTest, BatchChangesAreWrittenByUpdateBatch) {
  _RecordsetPtr rs = open(u"Pipes", adOpenStatic, adLockBatchOptimistic);
  EXPECT_TRUE(rs->Supports(adUpdateBatch));
  put(rs, u"Count", _variant_t(int32_t{77}));
  rs->MoveNext();
  rs->Delete(adAffectCurrent);
  rs->AddNew();
  put(rs, u"Name", _variant_t(u"D-400"));
  put(rs, u"Diameter", _variant_t(400.0));
  rs->Update();
  // Nothing is written yet.
  EXPECT_EQ(storedIds(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(rs->GetStatus(), adRecNew);

  rs->UpdateBatch(adAffectAll);
  EXPECT_EQ(storedIds(), (std::vector<int32_t>{1, 3, 4, 5, 6}));
  _RecordsetPtr check = open(u"SELECT Id, Count, Name FROM Pipes WHERE Id IN (1, 6) ORDER BY Id");
  EXPECT_EQ(static_cast<int32_t>(value(check, u"Count")), 77);
  check->MoveNext();
  EXPECT_EQ(text(value(check, u"Name")), u"D-400");
  EXPECT_EQ(static_cast<int32_t>(value(rs, u"Id")), 6);  // the new record now has its key
}

TEST_F(AdoTest, CancelBatchRestoresTheRecords) {
  _RecordsetPtr rs = open(u"Pipes", adOpenStatic, adLockBatchOptimistic);
  put(rs, u"Name", _variant_t(u"changed"));
  rs->Update();
  rs->MoveLast();
  rs->Delete(adAffectCurrent);
  rs->AddNew();
  put(rs, u"Name", _variant_t(u"added"));
  rs->Update();
  rs->CancelBatch(adAffectAll);
  rs->MoveFirst();
  EXPECT_EQ(ids(rs), (std::vector<int32_t>{1, 2, 3, 4, 5}));
  rs->MoveFirst();
  EXPECT_EQ(text(value(rs, u"Name")), u"A-100");
  rs->UpdateBatch(adAffectAll);
  EXPECT_EQ(storedIds(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
}

TEST_F(AdoTest, BatchConflictsAreReportedAndKept) {
  _RecordsetPtr rs = open(u"Pipes", adOpenStatic, adLockBatchOptimistic);
  put(rs, u"Count", _variant_t(int32_t{11}));
  rs->MoveNext();
  put(rs, u"Count", _variant_t(int32_t{22}));
  rs->Update();
  conn_->Execute(_bstr_t(u"DELETE FROM Pipes WHERE Id = 1"), nullptr, adCmdText);  // meanwhile, elsewhere
  EXPECT_EQ(codeOf([&] { rs->UpdateBatch(adAffectAll); }), DB_E_ERRORSOCCURRED);
  rs->PutFilter(_variant_t(int32_t{adFilterConflictingRecords}));
  EXPECT_EQ(ids(rs), (std::vector<int32_t>{1}));
  _RecordsetPtr check = open(u"SELECT Count FROM Pipes WHERE Id = 2");
  EXPECT_EQ(static_cast<int32_t>(value(check, u"Count")), 22);  // the other record was written
}

TEST_F(AdoTest, ChunksRoundTripABinaryValue) {
  std::vector<BYTE> data(100000);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<BYTE>((i * 7919) % 251);
  auto piece = [&](size_t from, size_t n) {
    SAFEARRAY* a = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(n));
    std::copy(data.begin() + from, data.begin() + from + n, static_cast<BYTE*>(a->pvData));
    _variant_t v;
    v.vt = VT_ARRAY | VT_UI1;
    v.parray = a;
    return v;
  };
  {
    _RecordsetPtr rs = open(u"Pipes");
    FieldPtr drawing = rs->GetFields()->GetItem(_variant_t(u"Drawing"));
    drawing->AppendChunk(piece(0, 30000));
    drawing->AppendChunk(piece(30000, 30000));
    drawing->AppendChunk(piece(60000, 40000));
    rs->Update();
  }
  _RecordsetPtr rs = open(u"Pipes");
  FieldPtr drawing = rs->GetFields()->GetItem(_variant_t(u"Drawing"));
  ASSERT_EQ(drawing->GetActualSize(), 100000);
  std::vector<BYTE> read;
  for (int i = 0; i < 3; ++i) {
    const _variant_t chunk = drawing->GetChunk(40000);
    ASSERT_EQ(chunk.vt, VT_ARRAY | VT_UI1);
    const BYTE* p = static_cast<const BYTE*>(chunk.parray->pvData);
    read.insert(read.end(), p, p + chunk.parray->rgsabound[0].cElements);
  }
  EXPECT_EQ(read, data);
  EXPECT_EQ(drawing->GetChunk(10).vt, VT_NULL);  // nothing left
  rs->MoveNext();
  EXPECT_EQ(drawing->GetActualSize(), 2);  // another record: its own value
  rs->MoveNext();
  EXPECT_EQ(drawing->GetActualSize(), 0);  // Null
  EXPECT_EQ(codeOf([&] { rs->GetFields()->GetItem(_variant_t(u"Name"))->GetChunk(4); }),
            adoError(adErrIllegalOperation));
}

TEST_F(AdoTest, ChunksOfALongText) {
  _RecordsetPtr rs = open(u"Pipes");
  FieldPtr notes = rs->GetFields()->GetItem(_variant_t(u"Notes"));
  notes->AppendChunk(_variant_t(u"Труба "));
  notes->AppendChunk(_variant_t(u"стальная"));
  rs->Update();
  EXPECT_EQ(notes->GetActualSize(), 14);
  EXPECT_EQ(text(notes->GetChunk(6)), u"Труба ");
  EXPECT_EQ(text(notes->GetChunk(100)), u"стальная");
  notes->AppendChunk(_variant_t(u"new"));  // a first chunk after reading replaces the value
  rs->Update();
  EXPECT_EQ(text(value(rs, u"Notes")), u"new");
}
