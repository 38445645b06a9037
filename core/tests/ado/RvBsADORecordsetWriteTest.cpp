// Writing through the recordset wrapper: add, update, delete, batch update, binary chunks, each checked
// by reading the file again; and copies of an open recordset.
#include "RvBsAdoFixture.h"

namespace rvbsado {
namespace {

TEST_F(RvBsAdoTest, AddUpdateAndDeleteReachTheFile) {
  RvBsADORecordset rs;
  openPipes(rs);
  rs.addNew();
  rs.setFieldValue(u"Id", _variant_t(int32_t{6}));
  rs.setFieldValue(1, _variant_t(u"D-400"));          // Name, by index
  rs.setFieldValue(u"Count", COleVariant(LONG{12}));  // through an MFC variant
  rs.setFieldValue(2, COleVariant(400.0));            // Diameter, by index
  rs.update();

  rs.moveFirst();  // a search starts at the current record: the new one is last
  ASSERT_EQ(rs.find(CString(u"Id = 2"), 0, adSearchForward), 1);
  rs.setFieldValue(u"Count", _variant_t(int32_t{9}));
  rs.update();

  rs.moveLast();
  ASSERT_EQ(rs.find(CString(u"Name = 'Ab-150'"), 0, adSearchBackward), 1);
  EXPECT_EQ(rs.deleteRecord(adAffectCurrent), 1);

  EXPECT_EQ(stored(),
            (std::vector<std::u16string>{u"1:A-100:5", u"2:B-200:9", u"4:Ц-300:8", u"5:C-100:1", u"6:D-400:12"}));
  RvBsADORecordset again;
  openPipes(again);
  ASSERT_EQ(again.find(CString(u"Id = 6"), 0, adSearchForward), 1);
  EXPECT_EQ(static_cast<double>(again.fieldValue(u"Diameter")), 400.0);
}

TEST_F(RvBsAdoTest, RefusedWritesThrowAndLeaveTheFile) {
  RvBsADORecordset rs;
  openPipes(rs);
  rs.addNew();
  rs.setFieldValue(u"Id", _variant_t(int32_t{7}));  // Name is NOT NULL and stays empty
  EXPECT_NE(codeOf([&] { rs.update(); }), S_OK);
  rs.recordset()->CancelUpdate();
  EXPECT_NE(codeOf([&] { rs.setFieldValue(u"NoSuchField", _variant_t(int32_t{1})); }), S_OK);
  EXPECT_EQ(stored(), kOriginal);
  // Nothing to delete on a read-only recordset.
  RvBsADORecordset readOnly;
  openPipes(readOnly, adOpenStatic, adLockReadOnly);
  EXPECT_EQ(readOnly.deleteRecord(adAffectCurrent), 0);
  EXPECT_EQ(stored(), kOriginal);
}

TEST_F(RvBsAdoTest, BatchUpdateWritesOnlyOnUpdateAll) {
  RvBsADORecordset rs;
  openPipes(rs, adOpenStatic, adLockBatchOptimistic);
  rs.setFieldValue(u"Count", _variant_t(int32_t{50}));
  rs.moveNext();
  rs.setFieldValue(u"Count", _variant_t(int32_t{60}));
  rs.moveLast();
  EXPECT_EQ(rs.deleteRecord(adAffectCurrent), 1);
  EXPECT_EQ(stored(), kOriginal);  // nothing written yet

  rs.updateAll();
  EXPECT_EQ(stored(), (std::vector<std::u16string>{u"1:A-100:50", u"2:B-200:60", u"3:Ab-150:3", u"4:Ц-300:8"}));
}

TEST_F(RvBsAdoTest, ChunksRoundTripABinaryValue) {
  CByteArray bytes;
  for (int i = 0; i < 300; ++i) bytes.Add(static_cast<BYTE>((i * 7) % 256));  // zeros included
  {
    RvBsADORecordset rs;
    openPipes(rs);
    rs.setFieldBLOB(u"Drawing", COleVariant(bytes));
    rs.update();
    rs.moveNext();
    rs.setFieldBLOB(8, COleVariant(CByteArray()));  // Drawing by index: empties the value
    rs.update();
  }
  RvBsADORecordset rs;
  openPipes(rs);
  COleVariant data;
  ASSERT_EQ(rs.getFieldBLOB(u"Drawing", data), 1);
  ASSERT_EQ(data.vt, VT_ARRAY | VT_UI1);
  LONG lower = 0, upper = -1;
  SafeArrayGetLBound(data.parray, 1, &lower);
  SafeArrayGetUBound(data.parray, 1, &upper);
  ASSERT_EQ(upper - lower + 1, 300);
  void* raw = nullptr;
  SafeArrayAccessData(data.parray, &raw);
  for (int i = 0; i < 300; ++i) EXPECT_EQ(static_cast<BYTE*>(raw)[i], bytes[i]) << i;
  SafeArrayUnaccessData(data.parray);

  // Read again, by index: the whole value once more, not what follows the first read.
  COleVariant byIndex;
  ASSERT_EQ(rs.getFieldBLOB(8, byIndex), 1);
  EXPECT_EQ(_variant_t(static_cast<const VARIANT&>(byIndex)), _variant_t(static_cast<const VARIANT&>(data)));

  // Empty values read nothing and leave the variant as it was.
  COleVariant untouched(LONG{77});
  rs.moveNext();
  EXPECT_EQ(rs.getFieldBLOB(u"Drawing", untouched), 0);
  rs.moveNext();  // Id 3: Null
  EXPECT_EQ(rs.getFieldBLOB(8, untouched), 0);
  EXPECT_EQ(untouched.vt, VT_I4);
  EXPECT_EQ(untouched.lVal, 77);
}

TEST_F(RvBsAdoTest, ChunksOfALongText) {
  RvBsADORecordset rs;
  openPipes(rs);
  rs.setFieldBLOB(u"Notes", COleVariant(u"длинный текст"));
  rs.update();
  COleVariant back;
  ASSERT_EQ(rs.getFieldBLOB(u"Notes", back), 1);
  EXPECT_EQ(text(_variant_t(static_cast<const VARIANT&>(back))), u"длинный текст");
}

TEST_F(RvBsAdoTest, RecordsetCopiesShareTheOpenState) {
  RvBsADORecordset rs;
  openPipes(rs);
  {
    RvBsADORecordset copy(rs);
    EXPECT_EQ(copy.isOpen(), 1);
    EXPECT_EQ(copy.recordset(), rs.recordset());
    RvBsADORecordset assigned;
    openPipes(assigned);
    assigned = rs;  // drops its own recordset, shares this one
    EXPECT_EQ(assigned.recordset(), rs.recordset());
    assigned = rs;
  }
  // Destroying the copies left the recordset open and usable.
  ASSERT_EQ(rs.isOpen(), 1);
  rs.moveLast();
  EXPECT_EQ(static_cast<int32_t>(rs.fieldValue(u"Id")), 5);

  RvBsADORecordset copy(rs);
  copy.close();
  EXPECT_EQ(rs.isOpen(), 0);  // closed for every copy
  EXPECT_EQ(codeOf([&] { rs.moveFirst(); }), adoError(adErrObjectClosed));
  rs.close();  // nothing left to do
}

TEST_F(RvBsAdoTest, RecordsetOnAnOpenConnection) {
  RvBsADOConnection c;
  ASSERT_EQ(c.open(path_.c_str(), adUseClient, adModeReadWrite), 1);
  RvBsADORecordset rs;
  ASSERT_EQ(rs.open(CString(u"SELECT Id, Name FROM Pipes WHERE Diameter >= 200"), &c, adOpenStatic, adLockReadOnly,
                    adCmdText),
            1);
  EXPECT_EQ(rs.source(), CString());  // this form does not remember its source
  EXPECT_EQ(rs.fieldCount(), 2);
  EXPECT_EQ(ids(rs), (std::vector<int32_t>{2, 4}));
  rs.close();
  EXPECT_EQ(rs.isOpen(), 0);
  EXPECT_FALSE(rs.recordset());
}

}  // namespace
}  // namespace rvbsado
