// Filter, Sort and Find: criteria parsed against the fields, values bound, anything else refused.
#include "AdoTestDb.h"

using namespace adotest;

namespace {

// Runs criteria texts through PutFilter, PutSort and Find on recordsets over Pipes and compares
// the Ids that result, in order, with the expected ones. FilterCase pairs a text with those Ids
// and serves both the filter and the sort tables. A refused text yields adErrInvalidArgument and
// must leave the earlier filter, sort order or position as it was, so the tests set a known state
// first. Texts that carry SQL are either refused or compared as plain literals, and storedIds()
// confirms that the table is untouched.
struct FilterCase {
  const char16_t* criteria;
  std::vector<int32_t> ids;
};

}  // namespace

TEST_F(AdoTest, FilterCriteria) {
  // Comparisons of text ignore case, for Cyrillic letters too, and LIKE without a wildcard must
  // match the whole value. AND binds tighter than OR: without parentheses the diameter 100 alone
  // is enough, which lets row 5 in. The bound 1.5e2 is 150, so row 3, at exactly 150, drops out of
  // the > comparison.
  const FilterCase cases[] = {
      {u"Diameter = 100", {1, 5}},
      {u"Name LIKE 'A*'", {1, 3}},
      {u"name like 'a%'", {1, 3}},
      {u"Name LIKE '*-1*'", {1, 3, 5}},
      {u"Name LIKE 'A'", {}},
      {u"Name LIKE 'A_100'", {}},  // '_' is no wildcard
      {u"Diameter >= 150 AND Active = True", {3}},
      {u"Count = NULL", {2}},
      {u"Count <> Null", {1, 3, 4, 5}},
      {u"Count IS NOT NULL AND Count < 4", {3, 5}},
      {u"Laid > #2020-06-01#", {2, 5}},
      {u"Laid < #01/16/2020#", {1, 4}},
      {u"(Diameter = 100 OR Diameter = 300) AND Count > 4", {1, 4}},
      {u"Diameter = 100 OR Diameter = 300 AND Count > 4", {1, 4, 5}},
      {u"Name = 'ц-300'", {4}},
      {u"Price < 10", {2, 5}},
      {u"[Name] = 'B-200'", {2}},
      {u"Count > '4'", {1, 4}},
      {u"Name = 'O''Brien'", {}},
      {u"Diameter <> 100", {2, 3, 4}},
      {u"Diameter > 1.5e2", {2, 4}},
      {u"Active = False", {2, 4}},
  };
  _RecordsetPtr rs = open(u"Pipes");
  for (const FilterCase& c : cases) {
    // Each filter replaces the one before it and does not narrow it further, so one recordset
    // serves all the cases.
    rs->PutFilter(_variant_t(c.criteria));
    EXPECT_EQ(rs->GetRecordCount(), static_cast<LONG>(c.ids.size())) << readable(c.criteria);
    EXPECT_EQ(ids(rs), c.ids) << readable(c.criteria);
  }
  rs->PutFilter(_variant_t(u""));
  EXPECT_EQ(rs->GetRecordCount(), 5);
  // With the filter cleared by an empty text, the property reads as a number, no longer as a
  // string.
  EXPECT_EQ(rs->GetFilter().vt, VT_I4);
}

TEST_F(AdoTest, FilterTextsThatAreNoCriteriaAreRefusedAndChangeNothing) {
  // The reasons differ: unknown fields, a field or literal on the wrong side, unbalanced quotes or
  // parentheses, a dangling AND or OR, and literals that do not fit the column. Text that converts
  // is fine, as in Count > '4', but 'wide' is no diameter.
  const char16_t* refused[] = {
      u"Name = 'x' OR '1'='1'",
      u"; DROP TABLE Pipes",
      u"Name = 'x'; DROP TABLE Pipes",
      u"Name = 'x' -- comment",
      u"Nope = 1",
      u"Name = Diameter",
      u"1 = 1",
      u"Name = 'unterminated",
      u"Name",
      u"Name =",
      u"Diameter = 'wide'",
      u"Name LIKE 5",
      u"(Name = 'x'",
      u"Name = 'x')",
      u"Name = \"x\"",
      u"Laid = #not a date#",
      u"Drawing = 'x'",
      u"Diameter > 100 AND",
      u"Diameter = 100 OR 1",
  };
  _RecordsetPtr rs = open(u"Pipes");
  // This filter is the known state: each refused text below must leave it in force, with its two
  // records.
  rs->PutFilter(_variant_t(u"Diameter = 100"));
  for (const char16_t* text : refused) {
    EXPECT_EQ(codeOf([&] { rs->PutFilter(_variant_t(text)); }), adoError(adErrInvalidArgument)) << readable(text);
    EXPECT_EQ(std::u16string(rs->GetFilter().bstrVal), u"Diameter = 100");
  }
  EXPECT_EQ(rs->GetRecordCount(), 2);
  // Quotes inside a literal stay inside it: the text is compared, nothing more.
  rs->PutFilter(_variant_t(u"Name = 'x'' OR ''1''=''1'"));
  EXPECT_EQ(rs->GetRecordCount(), 0);
  rs->PutFilter(_variant_t(u"Name = '; DROP TABLE Pipes; --'"));
  EXPECT_EQ(rs->GetRecordCount(), 0);
  EXPECT_EQ(storedIds(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
}

TEST_F(AdoTest, DeeplyNestedCriteriaAreRefusedNotOverflowed) {
  std::u16string deep;
  // The parentheses balance and the inner criterion is valid, so the depth alone causes the
  // refusal. Parsing must stop at a limit with an error and not recurse until the stack runs out.
  for (int i = 0; i < 5000; ++i) deep += u"(";
  deep += u"Id = 1";
  for (int i = 0; i < 5000; ++i) deep += u")";
  _RecordsetPtr rs = open(u"Pipes");
  EXPECT_EQ(codeOf([&] { rs->PutFilter(_variant_t(deep.c_str())); }), adoError(adErrInvalidArgument));
}

TEST_F(AdoTest, FilterGroups) {
  _RecordsetPtr rs = open(u"Pipes", adOpenStatic, adLockBatchOptimistic);
  put(rs, u"Count", _variant_t(int32_t{50}));
  // Moving off the edited record completes the edit without a call to Update. Under batch locking
  // it then counts as pending, just like the explicitly updated record 3.
  rs->MoveNext();
  rs->MoveNext();
  put(rs, u"Count", _variant_t(int32_t{51}));
  rs->Update();
  rs->PutFilter(_variant_t(int32_t{adFilterPendingRecords}));
  EXPECT_EQ(rs->GetFilter().lVal, adFilterPendingRecords);
  EXPECT_EQ(ids(rs), (std::vector<int32_t>{1, 3}));
  rs->PutFilter(_variant_t(int32_t{adFilterNone}));
  EXPECT_EQ(rs->GetRecordCount(), 5);
  // A number that is not a supported filter group is refused like a bad text.
  EXPECT_EQ(codeOf([&] { rs->PutFilter(_variant_t(int32_t{4})); }), adoError(adErrInvalidArgument));
}

TEST_F(AdoTest, SortOrders) {
  // The Ids are listed in sorted order here. In the first case rows 1 and 5 share the diameter
  // 100, so the second key, Name, decides between them. The empty text restores the original
  // order.
  const FilterCase cases[] = {
      {u"Diameter DESC, Name ASC", {4, 2, 3, 1, 5}},
      {u"Count", {2, 5, 3, 1, 4}},  // Null first
      {u"Count DESC", {4, 1, 3, 5, 2}},
      {u"Name", {1, 3, 2, 5, 4}},  // case ignored: "A-100" < "Ab-150"
      {u"[Laid] desc", {5, 2, 1, 4, 3}},
      {u"", {1, 2, 3, 4, 5}},
  };
  _RecordsetPtr rs = open(u"Pipes");
  for (const FilterCase& c : cases) {
    rs->PutSort(_bstr_t(c.criteria));
    EXPECT_EQ(ids(rs), c.ids) << readable(c.criteria);
  }
  // Filter and sort apply together: the order 4, 2, 3, 1, 5 loses row 4, whose diameter is 300.
  rs->PutFilter(_variant_t(u"Diameter < 250"));
  rs->PutSort(_bstr_t(u"Diameter DESC"));
  EXPECT_EQ(ids(rs), (std::vector<int32_t>{2, 3, 1, 5}));
  for (const char16_t* bad : {u"Diameter; DROP TABLE Pipes", u"Nope", u"Diameter UP", u"Diameter,", u"'Name'"})
    EXPECT_EQ(codeOf([&] { rs->PutSort(_bstr_t(bad)); }), adoError(adErrInvalidArgument)) << readable(bad);
  EXPECT_EQ(std::u16string(rs->GetSort()), u"Diameter DESC");
}

TEST_F(AdoTest, FindForwardAndBackward) {
  _RecordsetPtr rs = open(u"Pipes");
  // With a skip of 0 the current record is tested too, so the search stays on row 1. A skip of 1
  // starts at the next record, which is how a repeated search moves on.
  rs->Find(_bstr_t(u"Diameter = 100"), 0, adSearchForward);
  EXPECT_EQ(static_cast<int32_t>(value(rs, u"Id")), 1);
  rs->Find(_bstr_t(u"Diameter = 100"), 1, adSearchForward);
  EXPECT_EQ(static_cast<int32_t>(value(rs, u"Id")), 5);
  rs->Find(_bstr_t(u"Diameter = 100"), 1, adSearchForward);
  EXPECT_TRUE(rs->GetEndOfFile());
  // From the end there is no record to start at, so the search is refused and does not wrap round
  // to row 1.
  EXPECT_EQ(codeOf([&] { rs->Find(_bstr_t(u"Id = 1")); }), adoError(adErrNoCurrentRecord));

  rs->MoveLast();
  rs->Find(_bstr_t(u"Name LIKE 'a*'"), 0, adSearchBackward);
  EXPECT_EQ(static_cast<int32_t>(value(rs, u"Id")), 3);
  rs->Find(_bstr_t(u"Name LIKE 'a*'"), 1, adSearchBackward);
  EXPECT_EQ(static_cast<int32_t>(value(rs, u"Id")), 1);
  rs->Find(_bstr_t(u"Name LIKE 'a*'"), 1, adSearchBackward);
  EXPECT_TRUE(rs->GetBOF());  // a backward search that finds nothing ends before the first record
  EXPECT_FALSE(rs->GetEndOfFile());

  // A start bookmark takes the place of the current position, so this works even though the last
  // search ended before the first record.
  rs->Find(_bstr_t(u"Count > 4"), 0, adSearchForward, _variant_t(int32_t{adBookmarkFirst}));
  EXPECT_EQ(static_cast<int32_t>(value(rs, u"Id")), 1);
  rs->Find(_bstr_t(u"Count > 4"), 0, adSearchBackward, _variant_t(int32_t{adBookmarkLast}));
  EXPECT_EQ(static_cast<int32_t>(value(rs, u"Id")), 4);
}

TEST_F(AdoTest, FindTakesOneCriterionOnly) {
  _RecordsetPtr rs = open(u"Pipes");
  // AND and parentheses are fine in a filter, but Find accepts just one bare comparison.
  for (const char16_t* bad :
       {u"Name = 'x' OR '1'='1'", u"Id = 1 AND Id = 2", u"; DROP TABLE Pipes", u"(Id = 1)", u"Nope = 3"}) {
    rs->MoveFirst();
    EXPECT_EQ(codeOf([&] { rs->Find(_bstr_t(bad)); }), adoError(adErrInvalidArgument)) << readable(bad);
    EXPECT_EQ(static_cast<int32_t>(value(rs, u"Id")), 1);  // the position is kept
  }
  // The doubled quotes make this one long literal; it is valid, matches no name and so runs to the
  // end.
  rs->Find(_bstr_t(u"Name = 'x'' OR ''1''=''1'"));
  EXPECT_TRUE(rs->GetEndOfFile());
  EXPECT_EQ(storedIds(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
}
