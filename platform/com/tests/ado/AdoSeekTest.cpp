// Index and Seek on a table opened directly on a server-side cursor.
#include "AdoTestDb.h"

using namespace adotest;

namespace {

_variant_t keys(std::initializer_list<_variant_t> values) {
  SAFEARRAY* a = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(values.size()));
  LONG i = 0;
  for (const _variant_t& v : values) {
    SafeArrayPutElement(a, &i, const_cast<_variant_t*>(&v));
    ++i;
  }
  _variant_t out;
  out.vt = VT_ARRAY | VT_VARIANT;
  out.parray = a;
  return out;
}

}  // namespace

TEST_F(AdoTest, SeekOnACompositeIndex) {
  _RecordsetPtr rs = open(u"Pipes", adOpenKeyset, adLockOptimistic, adCmdTableDirect);
  ASSERT_TRUE(rs->Supports(adIndex));
  ASSERT_TRUE(rs->Supports(adSeek));
  rs->PutIndex(_bstr_t(u"ByDiameter"));
  EXPECT_EQ(ids(rs), (std::vector<int32_t>{1, 5, 3, 2, 4}));  // the index's order

  struct Case {
    _variant_t key;
    SeekEnum option;
    int32_t id;  // 0: not found (EOF)
  } cases[] = {
      {_variant_t(100.0), adSeekFirstEQ, 1},
      {_variant_t(100.0), adSeekLastEQ, 5},
      {_variant_t(150.0), adSeekAfter, 2},
      {_variant_t(175.0), adSeekAfterEQ, 2},
      {_variant_t(150.0), adSeekAfterEQ, 3},
      {_variant_t(175.0), adSeekBeforeEQ, 3},
      {_variant_t(200.0), adSeekBefore, 3},
      {_variant_t(100.0), adSeekBefore, 0},
      {_variant_t(999.0), adSeekFirstEQ, 0},
      {_variant_t(u"300"), adSeekFirstEQ, 4},  // converted to the column's type
      {keys({_variant_t(100.0), _variant_t(u"c-100")}), adSeekFirstEQ, 5},
      {keys({_variant_t(100.0), _variant_t(u"B")}), adSeekAfterEQ, 5},
  };
  for (const Case& c : cases) {
    rs->Seek(c.key, c.option);
    if (c.id == 0) {
      EXPECT_TRUE(rs->GetEndOfFile());
    } else {
      ASSERT_FALSE(rs->GetEndOfFile());
      EXPECT_EQ(static_cast<int32_t>(value(rs, u"Id")), c.id);
    }
  }
  EXPECT_EQ(codeOf([&] { rs->Seek(_variant_t(u"wide"), adSeekFirstEQ); }), adoError(adErrInvalidArgument));
  EXPECT_EQ(codeOf([&] {
              rs->Seek(keys({_variant_t(1.0), _variant_t(u"a"), _variant_t(2.0)}), adSeekFirstEQ);
            }),
            adoError(adErrInvalidArgument));
  EXPECT_EQ(codeOf([&] { rs->Seek(_variant_t(100.0), static_cast<SeekEnum>(3)); }), adoError(adErrInvalidArgument));
}

TEST_F(AdoTest, PrimaryKeyAndUniqueIndexes) {
  _RecordsetPtr rs = open(u"Pipes", adOpenKeyset, adLockOptimistic, adCmdTableDirect);
  rs->PutIndex(_bstr_t(u"PrimaryKey"));
  rs->Seek(_variant_t(int32_t{4}), adSeekFirstEQ);
  EXPECT_EQ(text(value(rs, u"Name")), u"Ц-300");
  rs->PutIndex(_bstr_t(u"byname"));
  EXPECT_EQ(ids(rs), (std::vector<int32_t>{1, 3, 2, 5, 4}));
  rs->Seek(_variant_t(u"ab-150"), adSeekFirstEQ);
  EXPECT_EQ(static_cast<int32_t>(value(rs, u"Id")), 3);
  EXPECT_EQ(codeOf([&] { rs->PutIndex(_bstr_t(u"NoSuchIndex")); }), DB_E_NOINDEX);
  EXPECT_EQ(std::u16string(rs->GetIndex()), u"byname");
  rs->PutIndex(_bstr_t(u""));
  EXPECT_EQ(codeOf([&] { rs->Seek(_variant_t(int32_t{1}), adSeekFirstEQ); }), adoError(adErrIllegalOperation));
}

TEST_F(AdoTest, NoIndexWithoutADirectTableOnTheServer) {
  struct Case {
    const char16_t* source;
    LONG options;
    bool client;
  } cases[] = {
      {u"Pipes", adCmdTable, false},
      {u"SELECT * FROM Pipes", adCmdText, false},
      {u"Pipes", adCmdTableDirect, true},
  };
  for (const Case& c : cases) {
    _RecordsetPtr rs;
    rs.CreateInstance();
    if (c.client) rs->PutCursorLocation(adUseClient);
    rs->Open(_variant_t(c.source), _variant_t(static_cast<IDispatch*>(conn_.GetInterfacePtr())), adOpenKeyset,
             adLockOptimistic, c.options);
    EXPECT_FALSE(rs->Supports(adIndex));
    EXPECT_FALSE(rs->Supports(adSeek));
    EXPECT_EQ(codeOf([&] { rs->PutIndex(_bstr_t(u"ByName")); }), adoError(adErrFeatureNotAvailable));
    EXPECT_EQ(codeOf([&] { rs->Seek(_variant_t(1.0), adSeekFirstEQ); }), adoError(adErrFeatureNotAvailable));
  }
}
