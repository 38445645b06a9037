// Reading a table: field descriptions, typed values and Nulls, navigation, positions and bookmarks.
#include "AdoTestDb.h"

using namespace adotest;

// Reads Pipes through recordsets of several cursor types and checks field descriptions, the
// variant type of each value, movement and the calls refused in each state. Positions count from
// 1, with separate marks for before the first record, past the last and unknown. The ids() helper
// steps forward until the end, so a test that reads on afterwards has to move back first. Closed
// objects answer with an error, yet a closed recordset can be opened again.
TEST_F(AdoTest, FieldsDescribeTheColumns) {
  _RecordsetPtr rs = open(u"Pipes", adOpenStatic, adLockOptimistic, adCmdTable);
  FieldsPtr fields = rs->GetFields();
  ASSERT_EQ(fields->GetCount(), 9);
  struct Case {
    const char16_t* name;
    DataTypeEnum type;
    LONG definedSize;
    // The two masks name attribute bits that must be set and bits that must be clear; a bit in
    // neither is not checked, and a mask of 0 demands nothing.
    LONG mustHave;
    LONG mustLack;
  } cases[] = {
      {u"Id", adInteger, 4, adFldKeyColumn | adFldFixed | adFldUpdatable, adFldLong},
      {u"Name", adVarWChar, 20, adFldUpdatable, adFldIsNullable | adFldFixed | adFldLong},
      {u"Diameter", adDouble, 8, adFldFixed | adFldIsNullable, adFldKeyColumn},
      {u"Count", adInteger, 4, adFldFixed | adFldIsNullable, 0},
      {u"Price", adCurrency, 8, adFldFixed, 0},
      {u"Laid", adDate, 8, adFldFixed, 0},
      {u"Active", adBoolean, 2, adFldFixed, 0},
      {u"Notes", adLongVarWChar, 536870910, adFldLong | adFldIsNullable, adFldFixed},
      {u"Drawing", adLongVarBinary, 0x7FFFFFFF, adFldLong, adFldFixed},
  };
  for (LONG i = 0; i < 9; ++i) {
    const Case& c = cases[i];
    FieldPtr byIndex = fields->GetItem(_variant_t(i));
    EXPECT_EQ(std::u16string(byIndex->GetName()), c.name);
    FieldPtr f = fields->GetItem(_variant_t(c.name));
    EXPECT_EQ(f->GetType(), c.type) << i;
    EXPECT_EQ(f->GetDefinedSize(), c.definedSize) << i;
    EXPECT_EQ(f->GetAttributes() & c.mustHave, c.mustHave) << i;
    EXPECT_EQ(f->GetAttributes() & c.mustLack, 0) << i;
  }
  EXPECT_EQ(codeOf([&] { fields->GetItem(_variant_t(u"Nope")); }), adoError(adErrItemNotFound));
  // Indexes run from 0 to 8, so 9 is the first one out of range.
  EXPECT_EQ(codeOf([&] { fields->GetItem(_variant_t(int32_t{9})); }), adoError(adErrItemNotFound));
  // The lookup ignores case, but the field reports its name as the table declares it.
  EXPECT_EQ(std::u16string(fields->GetItem(_variant_t(u"dIaMeTeR"))->GetName()), u"Diameter");
}

TEST_F(AdoTest, ValuesAreTypedAsTheColumns) {
  _RecordsetPtr rs = open(u"Pipes");
  _variant_t v = value(rs, u"Id");
  EXPECT_EQ(v.vt, VT_I4);
  EXPECT_EQ(v.lVal, 1);
  EXPECT_EQ(text(value(rs, u"Name")), u"A-100");
  v = value(rs, u"Diameter");
  EXPECT_EQ(v.vt, VT_R8);
  EXPECT_EQ(v.dblVal, 100.0);
  v = value(rs, u"Price");
  EXPECT_EQ(v.vt, VT_CY);
  // VT_CY is an integer scaled by 10,000, so 125000 stands for a price of 12.5.
  EXPECT_EQ(v.cyVal.int64, 125000);
  v = value(rs, u"Laid");
  EXPECT_EQ(v.vt, VT_DATE);
  EXPECT_DOUBLE_EQ(v.date, kJan15of2020);
  v = value(rs, u"Active");
  EXPECT_EQ(v.vt, VT_BOOL);
  EXPECT_EQ(v.boolVal, VARIANT_TRUE);
  EXPECT_EQ(value(rs, u"Drawing").vt, VT_NULL);

  rs->MoveNext();
  EXPECT_EQ(value(rs, u"Count").vt, VT_NULL);
  EXPECT_EQ(value(rs, u"Notes").vt, VT_NULL);
  v = value(rs, u"Laid");
  // A date variant holds whole days plus a fraction for the time of day: 12.5 / 24 is 12:30.
  EXPECT_DOUBLE_EQ(v.date, kJun30of2021 + 12.5 / 24.0);
  EXPECT_EQ(value(rs, u"Active").boolVal, VARIANT_FALSE);
  v = value(rs, u"Drawing");
  // These two checks use ASSERT because the line after them reads the array's second byte
  // directly, which needs an array of that length.
  ASSERT_EQ(v.vt, VT_ARRAY | VT_UI1);
  ASSERT_EQ(v.parray->rgsabound[0].cElements, 2u);
  EXPECT_EQ(static_cast<BYTE*>(v.parray->pvData)[1], 2);

  rs->MoveNext();
  EXPECT_EQ(text(value(rs, u"Notes")), u"третий");
  rs->MoveNext();
  EXPECT_EQ(text(value(rs, u"Name")), u"Ц-300");
  // The fraction is 23:59:59, the last second of the day.
  EXPECT_DOUBLE_EQ(value(rs, u"Laid").date, kDec31of2019 + 86399.0 / 86400.0);
  EXPECT_EQ(value(rs, u"Price").cyVal.int64, 1000000);
}

TEST_F(AdoTest, NavigationAndEnds) {
  _RecordsetPtr rs = open(u"Pipes");
  EXPECT_EQ(rs->GetRecordCount(), 5);
  EXPECT_FALSE(rs->GetBOF());
  EXPECT_EQ(ids(rs), (std::vector<int32_t>{1, 2, 3, 4, 5}));
  EXPECT_TRUE(rs->GetEndOfFile());
  EXPECT_EQ(rs->GetAbsolutePosition(), adPosEOF);
  // Stepping onto the end is allowed, but another step from there is an error.
  EXPECT_EQ(codeOf([&] { rs->MoveNext(); }), adoError(adErrNoCurrentRecord));
  EXPECT_EQ(codeOf([&] { value(rs, u"Id"); }), adoError(adErrNoCurrentRecord));
  // The end is a position of its own after record 5, so one step back lands on the last record.
  rs->MovePrevious();
  EXPECT_EQ(static_cast<int32_t>(value(rs, u"Id")), 5);
  rs->MoveFirst();
  rs->MovePrevious();
  EXPECT_TRUE(rs->GetBOF());
  EXPECT_FALSE(rs->GetEndOfFile());
  EXPECT_EQ(rs->GetAbsolutePosition(), adPosBOF);
  EXPECT_EQ(codeOf([&] { rs->MovePrevious(); }), adoError(adErrNoCurrentRecord));

  struct Step {
    LONG move;
    // The walk starts before the first record, at 0 in effect: 1 leads to 1, 2 to 3, -1 to 2, and
    // 10 overshoots and stops at the end. From there, in effect position 6, -3 leads to 3, -10
    // stops at the beginning, and 5 leads to 5.
    LONG position;  // expected AbsolutePosition afterwards
  } steps[] = {{1, 1}, {2, 3}, {-1, 2}, {10, adPosEOF}, {-3, 3}, {-10, adPosBOF}, {5, 5}};
  for (const Step& s : steps) {
    rs->Move(s.move);
    EXPECT_EQ(rs->GetAbsolutePosition(), s.position) << s.move;
  }
  rs->MoveLast();
  EXPECT_EQ(rs->GetAbsolutePosition(), 5);
  rs->PutAbsolutePosition(2);
  EXPECT_EQ(static_cast<int32_t>(value(rs, u"Id")), 2);
  // Unlike Move, which stops at the ends, setting a position beyond the last record is an error.
  EXPECT_EQ(codeOf([&] { rs->PutAbsolutePosition(6); }), adoError(adErrInvalidArgument));
  // The count starts from the first record and not from the current one: 1 + 2 = 3.
  rs->Move(2, _variant_t(int32_t{adBookmarkFirst}));
  EXPECT_EQ(static_cast<int32_t>(value(rs, u"Id")), 3);
}

TEST_F(AdoTest, BookmarksReturnToTheirRecord) {
  _RecordsetPtr rs = open(u"Pipes");
  rs->Move(3);
  const _variant_t mark = rs->GetBookmark();
  rs->MoveFirst();
  rs->PutSort(_bstr_t(u"Name DESC"));  // the bookmark survives a change of order
  rs->PutBookmark(mark);
  EXPECT_EQ(static_cast<int32_t>(value(rs, u"Id")), 4);
  // A value that marks no record of this recordset is refused with a code of its own.
  EXPECT_EQ(codeOf([&] { rs->PutBookmark(_variant_t(1000.0)); }), DB_E_BADBOOKMARK);
  // An offset of 0 from a bookmark is the marked record itself.
  rs->Move(0, mark);
  EXPECT_EQ(static_cast<int32_t>(value(rs, u"Id")), 4);
}

TEST_F(AdoTest, EmptyRecordsetIsAtBothEnds) {
  _RecordsetPtr rs = open(u"SELECT * FROM Pipes WHERE Id > 100");
  EXPECT_TRUE(rs->GetBOF());
  EXPECT_TRUE(rs->GetEndOfFile());
  EXPECT_EQ(rs->GetRecordCount(), 0);
  // With no records both end flags are true, so neither end mark would fit and the position is
  // unknown.
  EXPECT_EQ(rs->GetAbsolutePosition(), adPosUnknown);
  EXPECT_EQ(codeOf([&] { rs->MoveFirst(); }), adoError(adErrNoCurrentRecord));
  EXPECT_EQ(codeOf([&] { rs->MoveLast(); }), adoError(adErrNoCurrentRecord));
  EXPECT_EQ(codeOf([&] { rs->Move(1); }), adoError(adErrNoCurrentRecord));
  // The columns are described even when no row was read.
  EXPECT_EQ(rs->GetFields()->GetCount(), 9);
}

TEST_F(AdoTest, ForwardOnlyCursor) {
  _RecordsetPtr rs = open(u"Pipes", adOpenForwardOnly, adLockReadOnly);
  // A forward-only cursor reports its count as -1 and its position as unknown.
  EXPECT_EQ(rs->GetRecordCount(), -1);
  EXPECT_EQ(rs->GetAbsolutePosition(), adPosUnknown);
  EXPECT_FALSE(rs->Supports(adMovePrevious));
  EXPECT_FALSE(rs->Supports(adBookmark));
  rs->MoveNext();
  EXPECT_EQ(codeOf([&] { rs->MovePrevious(); }), DB_E_CANTFETCHBACKWARDS);
  EXPECT_EQ(codeOf([&] { rs->Move(-1); }), DB_E_CANTFETCHBACKWARDS);
  EXPECT_EQ(codeOf([&] { rs->GetBookmark(); }), adoError(adErrFeatureNotAvailable));
  // The walk begins at record 2, because MoveNext passed record 1 and the refused backward moves
  // left the cursor where it was.
  EXPECT_EQ(ids(rs), (std::vector<int32_t>{2, 3, 4, 5}));
}

TEST_F(AdoTest, ClosedAndNeverOpenedRecordsets) {
  _RecordsetPtr rs;
  rs.CreateInstance();
  EXPECT_EQ(rs->GetState(), adStateClosed);
  // Even questions such as the record count or the end flag are errors on a closed recordset, and
  // so is closing it again.
  for (auto call : std::vector<std::function<void()>>{
           [&] { rs->MoveNext(); }, [&] { rs->GetRecordCount(); }, [&] { rs->GetEndOfFile(); },
           [&] { rs->GetFields(); }, [&] { rs->PutFilter(_variant_t(u"Id = 1")); }, [&] { rs->Close(); }})
    EXPECT_EQ(codeOf(call), adoError(adErrObjectClosed));
  rs = open(u"Pipes");
  FieldPtr f = rs->GetFields()->GetItem(_variant_t(u"Id"));
  rs->Close();
  // The field object outlives the Close, but reading through it is refused, since its recordset
  // has no current data.
  EXPECT_EQ(codeOf([&] { f->GetValue(); }), adoError(adErrObjectClosed));
  EXPECT_EQ(codeOf([&] { rs->Open(_variant_t(u"Pipes"), vtMissing, adOpenStatic, adLockReadOnly, adCmdTable); }), S_OK);
  EXPECT_EQ(rs->GetRecordCount(), 5);  // reopened on the connection it used before
}

TEST_F(AdoTest, UnknownTableIsRefused) {
  _RecordsetPtr rs;
  rs.CreateInstance();
  const _variant_t c(static_cast<IDispatch*>(conn_.GetInterfacePtr()));
  EXPECT_EQ(codeOf([&] { rs->Open(_variant_t(u"Nope"), c, adOpenStatic, adLockReadOnly, adCmdTable); }), DB_E_NOTABLE);
  // With the command type unknown, a single word is taken for a table name, so the result is the
  // same missing-table code.
  EXPECT_EQ(codeOf([&] { rs->Open(_variant_t(u"Nope"), c, adOpenStatic, adLockReadOnly, adCmdUnknown); }),
            DB_E_NOTABLE);
  // The recordset that failed twice can still be opened, and the brackets are not taken as part of
  // the table name.
  EXPECT_EQ(codeOf([&] { rs->Open(_variant_t(u"[Pipes]"), c, adOpenStatic, adLockReadOnly, adCmdTable); }), S_OK);
  EXPECT_EQ(rs->GetRecordCount(), 5);
}
