// Reading through the recordset wrapper: field values and names, navigation and positions, filter, sort,
// find, seek on an index, and the error policy of each operation.
#include "RvBsAdoFixture.h"

namespace rvbsado {
namespace {

TEST_F(RvBsAdoTest, ReadsEveryFieldTypeAsTheColumnIsDeclared) {
  RvBsADORecordset rs;
  openPipes(rs);
  EXPECT_EQ(rs.fieldCount(), 9);
  // The move is relative: the recordset opens on record 1, so one step leads to Id 2. This record
  // is chosen because its Count and Notes are Null.
  rs.move(1);  // the second record: Id 2
  struct Case {
    const char16_t* name;
    VARTYPE vt;
  } cases[] = {{u"Id", VT_I4},       {u"Name", VT_BSTR},  {u"Diameter", VT_R8},
               {u"Count", VT_NULL},  {u"Price", VT_CY},   {u"Laid", VT_DATE},
               {u"Active", VT_BOOL}, {u"Notes", VT_NULL}, {u"Drawing", VT_ARRAY | VT_UI1}};
  // A Null field reports VT_NULL instead of its column's type, so callers must check `vt` before
  // converting. Count is a number in other records and still comes back as VT_NULL here.
  for (const Case& c : cases) EXPECT_EQ(rs.fieldValue(c.name).vt, c.vt) << rv::toUtf8(c.name);
  EXPECT_EQ(static_cast<int32_t>(rs.fieldValue(u"Id")), 2);
  EXPECT_EQ(text(rs.fieldValue(u"Name")), u"B-200");
  EXPECT_EQ(static_cast<double>(rs.fieldValue(u"Diameter")), 200.0);
  EXPECT_EQ(rs.fieldValue(u"Price").cyVal.int64, 72500);  // 7.25 scaled by 10 000
  EXPECT_DOUBLE_EQ(rs.fieldValue(u"Laid").date, kJun30of2021Half);
  EXPECT_EQ(rs.fieldValue(u"Active").boolVal, VARIANT_FALSE);

  // The first record supplies the opposite cases: a date without a time of day, a true Boolean and
  // a Notes text that is not Null.
  rs.moveFirst();
  EXPECT_DOUBLE_EQ(rs.fieldValue(u"Laid").date, kJan15of2020);
  EXPECT_EQ(rs.fieldValue(u"Active").boolVal, VARIANT_TRUE);
  EXPECT_EQ(text(rs.fieldValue(u"Notes")), u"first");
}

// Four ways of reading must agree for each column: value by index, value by name, and the two
// forms that fill a variant given by the caller. The ADO field list serves as the independent
// source of the names.
TEST_F(RvBsAdoTest, FieldsByIndexMatchFieldsByName) {
  RvBsADORecordset rs;
  openPipes(rs);
  rs.moveLast();
  FieldsPtr all = rs.fields();
  for (LONG i = 0; i < rs.fieldCount(); ++i) {
    const _bstr_t name = all->GetItem(_variant_t(i))->GetName();
    EXPECT_EQ(rs.fieldName(i), CString(static_cast<const OLECHAR*>(name)));
    EXPECT_EQ(rs.fieldValue(i), rs.fieldValue(static_cast<const OLECHAR*>(name))) << i;
    _variant_t v;
    rs.getFieldValue(i, v);
    EXPECT_EQ(v, rs.fieldValue(i));
    COleVariant ole;
    rs.getFieldValue(i, ole);
    EXPECT_EQ(_variant_t(static_cast<const VARIANT&>(ole)), rs.fieldValue(i));
  }
  // Indexes start at 0, so with nine fields 9 is the first one out of range. A bad index and an
  // unknown name raise the same ADO error.
  EXPECT_EQ(codeOf([&] { rs.fieldValue(LONG{9}); }), adoError(adErrItemNotFound));
  EXPECT_EQ(codeOf([&] { rs.fieldValue(u"NoSuchField"); }), adoError(adErrItemNotFound));
}

TEST_F(RvBsAdoTest, FieldNamesPassThroughTheAnsiCodePage) {
  RvBsADOConnection c;
  ASSERT_EQ(c.open(path_.c_str(), adUseServer, adModeReadWrite), 1);
  // Cyrillic survives Windows-1251; the Greek omega does not and comes back as '?'.
  c.connection()->Execute(_bstr_t(u"CREATE TABLE Names (\"Диаметр\" DOUBLE, \"ΩRatio\" DOUBLE)"), nullptr, adCmdText);
  RvBsADORecordset rs;
  ASSERT_EQ(rs.open(CString(u"Names"), &c, adOpenStatic, adLockReadOnly, adCmdTable), 1);
  // The expected texts depend on an ANSI code page that holds Cyrillic. The loss is in fieldName
  // only as far as tested here: the column itself was created with the omega in its name.
  EXPECT_EQ(rs.fieldName(0), CString(u"Диаметр"));
  EXPECT_EQ(rs.fieldName(1), CString(u"?Ratio"));
}

TEST_F(RvBsAdoTest, NavigationAndPositions) {
  RvBsADORecordset rs;
  openPipes(rs);
  EXPECT_EQ(rs.recordCount(), 5);
  EXPECT_EQ(rs.getAbsolutePosition(), 1);
  rs.moveLast();
  EXPECT_EQ(static_cast<int32_t>(rs.fieldValue(u"Id")), 5);
  rs.movePrevious();
  EXPECT_EQ(rs.getAbsolutePosition(), 4);
  // Positions count from 1: the last record is 5, one step back gives 4, and two more give 2.
  rs.move(-2);
  EXPECT_EQ(static_cast<int32_t>(rs.fieldValue(u"Id")), 2);
  rs.setAbsolutePosition(3);
  EXPECT_EQ(static_cast<int32_t>(rs.fieldValue(u"Id")), 3);
  rs.setAbsolutePosition(99);  // refused by ADO, swallowed: the record stays current
  EXPECT_EQ(rs.getAbsolutePosition(), 3);
  rs.moveLast();
  // One step past the last record is allowed and sets EOF; it does not throw.
  rs.moveNext();
  EXPECT_EQ(rs.isEOF(), 1);
}

TEST_F(RvBsAdoTest, ForwardOnlyCountIsPassedOnUnchanged) {
  // A server-side forward-only cursor does not know its count (a client-side one is always static).
  RvBsADORecordset rs;
  ASSERT_EQ(rs.open(u"Pipes", path_.c_str(), adUseServer, adOpenForwardOnly, adLockReadOnly, adCmdTable), 1);
  EXPECT_EQ(rs.recordCount(), -1);
}

TEST_F(RvBsAdoTest, NeverOpenedRecordsetFollowsEachPolicy) {
  RvBsADORecordset rs;
  EXPECT_EQ(rs.isOpen(), 0);
  // Throwing operations: E_POINTER for the missing ADO object.
  const std::function<void()> throwing[] = {[&] { rs.moveNext(); },
                                            [&] { rs.moveFirst(); },
                                            [&] { rs.recordCount(); },
                                            [&] { rs.isEOF(); },
                                            [&] { rs.fieldCount(); },
                                            [&] { rs.fieldValue(u"Id"); },
                                            [&] { rs.fieldName(0); },
                                            [&] { rs.addNew(); },
                                            [&] { rs.update(); },
                                            [&] { rs.updateAll(); },
                                            [&] { rs.getAbsolutePosition(); },
                                            [&] { rs.setFieldValue(u"Id", _variant_t(int32_t{1})); }};
  // The position getter is in this list while its setter is among the swallowing calls below, so
  // code that relies on the two must treat them differently.
  for (const auto& call : throwing) EXPECT_EQ(codeOf(call), E_POINTER);
  // Operations that report 0 or swallow.
  EXPECT_EQ(rs.applyFilter(u"Id = 1"), 0);
  EXPECT_EQ(rs.applySort(u"Id"), 0);
  EXPECT_EQ(rs.find(CString(u"Id = 1"), 0, adSearchForward), 0);
  EXPECT_EQ(rs.seek(_variant_t(int32_t{1}), adSeekFirstEQ), 0);
  EXPECT_EQ(rs.setCurrentIndex(u"ByName"), 0);
  EXPECT_EQ(rs.deleteRecord(adAffectCurrent), 0);
  // These two return no status, so the test can only check that nothing is thrown; S_OK stands for
  // a call that ended normally.
  EXPECT_EQ(codeOf([&] { rs.setAbsolutePosition(1); }), S_OK);
  EXPECT_EQ(codeOf([&] { rs.close(); }), S_OK);
  // The filter is remembered even though it could not be applied.
  EXPECT_EQ(rs.filter(), CString(u"Id = 1"));
}

TEST_F(RvBsAdoTest, OpenFailuresReturnZeroAndKeepTheRecordset) {
  RvBsADORecordset rs;
  // A null connection and one that was never opened are both reported as 0, not thrown.
  EXPECT_EQ(rs.open(CString(u"Pipes"), nullptr, adOpenStatic, adLockReadOnly, adCmdTable), 0);
  RvBsADOConnection closed;
  EXPECT_EQ(rs.open(CString(u"Pipes"), &closed, adOpenStatic, adLockReadOnly, adCmdTable), 0);
  EXPECT_EQ(rs.isOpen(), 0);

  openPipes(rs);
  // Leaving the first record makes the later check meaningful: a recordset silently reopened would
  // stand on Id 1, not 5.
  rs.moveLast();
  const std::u16string missing = path_ + u".missing";
  EXPECT_EQ(rs.open(u"NoSuchTable", nullptr, adUseClient, adOpenStatic, adLockReadOnly, adCmdTable), 0);
  EXPECT_EQ(rs.open(u"Pipes", missing.c_str(), adUseClient, adOpenStatic, adLockReadOnly, adCmdTable), 0);
  EXPECT_EQ(rs.isOpen(), 1);
  EXPECT_EQ(static_cast<int32_t>(rs.fieldValue(u"Id")), 5);  // the same recordset, still on its record
}

TEST_F(RvBsAdoTest, SecondOpenKeepsTheSourceAndFileNotGiven) {
  RvBsADORecordset rs;
  openPipes(rs);
  // Null for source and file takes each from the previous open; the cursor, lock and command
  // options are given anew each time.
  ASSERT_EQ(rs.open(nullptr, nullptr, adUseClient, adOpenStatic, adLockReadOnly, adCmdTable), 1);
  EXPECT_EQ(rs.source(), CString(u"Pipes"));
  EXPECT_EQ(rs.dataSource(), CString(path_));
  EXPECT_EQ(rs.recordCount(), 5);
}

TEST_F(RvBsAdoTest, SourceTextIsOneQueryOnly) {
  RvBsADORecordset rs;
  // The first statement alone would be valid, so the 0 shows that the whole text is refused
  // because of what follows the semicolon.
  EXPECT_EQ(rs.open(u"SELECT * FROM Pipes; DROP TABLE Pipes", path_.c_str(), adUseClient, adOpenStatic, adLockReadOnly,
                    adCmdText),
            0);
  EXPECT_EQ(stored(), kOriginal);
}

// A criteria text and the Ids it must give, in the order the recordset walks them. The sort test
// uses it too, with `filter` then holding the sort text.
struct FilterCase {
  const char16_t* filter;
  std::vector<int32_t> ids;
};

TEST_F(RvBsAdoTest, FilterSelectsTheRecordsOfTheCriteria) {
  const FilterCase cases[] = {
      {u"Diameter = 100", {1, 5}}, {u"Diameter > 100 AND Active = True", {3}}, {u"Name LIKE 'A*'", {1, 3}},
      {u"Count = NULL", {2}},      {u"Name = 'Ц-300' OR Id < 2", {1, 4}},      {u"", {1, 2, 3, 4, 5}},
  };
  RvBsADORecordset rs;
  openPipes(rs);
  // The cases run on one recordset, so each filter has to replace the one before it and not narrow
  // it further; the empty text at the end removes the filter and brings back all five records.
  // `Count = NULL` finds Id 2, whose Count is Null, unlike the same comparison in SQL.
  for (const FilterCase& c : cases) {
    ASSERT_EQ(rs.applyFilter(c.filter), 1) << rv::toUtf8(c.filter);
    EXPECT_EQ(ids(rs), c.ids) << rv::toUtf8(c.filter);
  }
}

TEST_F(RvBsAdoTest, NullFilterOrSortAppliesTheLastOneAgain) {
  RvBsADORecordset rs;
  openPipes(rs);
  ASSERT_EQ(rs.applyFilter(u"Diameter >= 150"), 1);
  ASSERT_EQ(rs.applySort(u"Diameter DESC"), 1);
  // A reopened recordset starts unfiltered; the remembered texts bring the view back.
  ASSERT_EQ(rs.open(nullptr, nullptr, adUseClient, adOpenStatic, adLockOptimistic, adCmdTable), 1);
  EXPECT_EQ(rs.recordCount(), 5);
  // Null means "the last text" while an empty string means "none", so the two must not be
  // exchanged. Here `Diameter >= 150` leaves Ids 2, 3 and 4, and the descending sort then puts
  // them in the order 4, 2, 3.
  ASSERT_EQ(rs.applyFilter(nullptr), 1);
  ASSERT_EQ(rs.applySort(nullptr), 1);
  EXPECT_EQ(ids(rs), (std::vector<int32_t>{4, 2, 3}));
}

TEST_F(RvBsAdoTest, SortOrdersByTheGivenFields) {
  const FilterCase cases[] = {
      {u"Diameter DESC, Name ASC", {4, 2, 3, 1, 5}},
      {u"Diameter, Id DESC", {5, 1, 3, 2, 4}},
      {u"", {1, 2, 3, 4, 5}},
  };
  // Ids 1 and 5 share the diameter 100, so the second sort field decides between them: by Name
  // A-100 comes before C-100, and by Id descending 5 comes before 1. An empty text restores the
  // table's own order.
  RvBsADORecordset rs;
  openPipes(rs);
  for (const FilterCase& c : cases) {
    ASSERT_EQ(rs.applySort(c.filter), 1) << rv::toUtf8(c.filter);
    EXPECT_EQ(ids(rs), c.ids) << rv::toUtf8(c.filter);
  }
  // A sort text may hold field names and directions only; anything else, or an unknown field,
  // gives 0 without an exception.
  EXPECT_EQ(rs.applySort(u"Id; DROP TABLE Pipes"), 0);
  EXPECT_EQ(rs.applySort(u"NoSuchField"), 0);
}

// Texts that try to reach the SQL find nothing or are refused, and the table stays intact.
TEST_F(RvBsAdoTest, CraftedCriteriaAreNeverExecuted) {
  const char16_t* hostile[] = {
      u"Name = 'x' OR '1'='1'",  // (a well-formed criterion: x, or the constant '1'='1' is not a criterion)
      u"Name = 'x'' OR ''1''=''1'",
      u"Name = 'x'; DROP TABLE Pipes",
      u"; DROP TABLE Pipes",
      u"Id = 1) OR (1 = 1",
      u"Id = 1 --",
      u"Name = x' OR '1'='1",
  };
  RvBsADORecordset rs;
  openPipes(rs);
  for (const char16_t* criteria : hostile) {
    // Either outcome is accepted: the filter refuses the text with 0, or takes it as a plain
    // comparison that matches no record. For example, the doubled quotes in the second text make
    // it one long name that no pipe has.
    if (rs.applyFilter(criteria)) { EXPECT_EQ(ids(rs), std::vector<int32_t>{}) << rv::toUtf8(criteria); }
    // The filter must be cleared and the position reset before the search; otherwise find could
    // return 0 merely because no records were in view or the position was at the end.
    ASSERT_EQ(rs.applyFilter(u""), 1);
    rs.moveFirst();
    EXPECT_EQ(rs.find(CString(criteria), 0, adSearchForward), 0) << rv::toUtf8(criteria);
  }
  EXPECT_EQ(stored(), kOriginal);
}

TEST_F(RvBsAdoTest, FindReportsWhetherARecordWasFound) {
  RvBsADORecordset rs;
  openPipes(rs);
  ASSERT_EQ(rs.find(CString(u"Diameter = 100"), 0, adSearchForward), 1);
  EXPECT_EQ(static_cast<int32_t>(rs.fieldValue(u"Id")), 1);
  // The second argument is the number of records to skip from the current one. With 0 the search
  // would stop on Id 1 again; with 1 it begins at Id 2 and reaches Id 5.
  ASSERT_EQ(rs.find(CString(u"Diameter = 100"), 1, adSearchForward), 1);  // skips the current record
  EXPECT_EQ(static_cast<int32_t>(rs.fieldValue(u"Id")), 5);
  // Skipping from Id 5, the last record, leaves nothing to search. A failed forward search moves
  // the recordset to EOF, so the caller has to reposition it before reading fields.
  EXPECT_EQ(rs.find(CString(u"Diameter = 100"), 1, adSearchForward), 0);  // past the end
  EXPECT_EQ(rs.isEOF(), 1);

  rs.moveLast();
  // Going back from Id 5, the search passes C-100, Ц-300 and Ab-150 before it stops at B-200.
  ASSERT_EQ(rs.find(CString(u"Name LIKE 'B*'"), 0, adSearchBackward), 1);
  EXPECT_EQ(static_cast<int32_t>(rs.fieldValue(u"Id")), 2);
  // A backward search that ends before the first record found nothing.
  EXPECT_EQ(rs.find(CString(u"Name = 'Z'"), 0, adSearchBackward), 0);
  // The failed backward search ran off the front, not the end, so isEOF() alone cannot tell a
  // caller that nothing was found; the return value does.
  EXPECT_EQ(rs.isEOF(), 0);
  // A criterion on an unknown field gives the same 0 as a search without a match.
  EXPECT_EQ(rs.find(CString(u"NoSuchField = 1"), 0, adSearchForward), 0);
}

TEST_F(RvBsAdoTest, SeekOnAnIndex) {
  RvBsADORecordset rs;
  openPipes(rs);  // a client-side cursor: no indexes
  EXPECT_EQ(rs.setCurrentIndex(u"ByName"), 0);

  // ADO offers Index and Seek only on a server-side cursor opened with adCmdTableDirect, so the
  // recordset is reopened that way; the null file reuses the path given by the first open.
  ASSERT_EQ(rs.open(u"Pipes", nullptr, adUseServer, adOpenKeyset, adLockOptimistic, adCmdTableDirect), 1);
  EXPECT_EQ(rs.setCurrentIndex(u"NoSuchIndex"), 0);
  ASSERT_EQ(rs.setCurrentIndex(u"ByName"), 1);
  EXPECT_EQ(rs.recordset()->GetIndex(), _bstr_t(u"ByName"));
  EXPECT_EQ(ids(rs), (std::vector<int32_t>{1, 3, 2, 5, 4}));  // the index's order: A-100 Ab-150 B-200 C-100 Ц-300
  // Seek takes a key value for the current index, not a criteria text, so an index must be set
  // first.
  ASSERT_EQ(rs.seek(_variant_t(u"B-200"), adSeekFirstEQ), 1);
  EXPECT_EQ(static_cast<int32_t>(rs.fieldValue(u"Id")), 2);
  // "B" is no key itself; adSeekAfter goes to the first key behind it, which is B-200.
  ASSERT_EQ(rs.seek(_variant_t(u"B"), adSeekAfter), 1);
  EXPECT_EQ(static_cast<int32_t>(rs.fieldValue(u"Id")), 2);
  EXPECT_EQ(rs.seek(_variant_t(u"Z-1"), adSeekFirstEQ), 0);
  // The key is compared as a whole value: its quotes have no meaning, and no pipe has that name.
  EXPECT_EQ(rs.seek(_variant_t(u"x' OR '1'='1"), adSeekFirstEQ), 0);
}

}  // namespace
}  // namespace rvbsado
