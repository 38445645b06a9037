// The selected code record: defaults, copies of all five fields, filing of four of them in the stated
// layout, and damaged records (every cut, every changed byte) refused without a crash, the code as it was.
// The valid records are the seeds of the fuzz target corridor_selected_codes.
#include <gtest/gtest.h>

#include "../../fuzz/CorridorSelectedCodeFuzzRecords.h"
#include "../CorridorTestSupport.h"
#include "rvdamage.h"

namespace {

const uint8_t* scBytesOf(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

RvCrSelectedCode scSample() {
  RvCrSelectedCode code(u"Верх_покрытия", RvCrSelectedCode::kLinkCode);
  code.setFirstFlag(true);
  code.setSecondFlag(false);
  code.setSpareValue(7);
  return code;
}

TEST(CorridorSelectedCode, DefaultsAndKinds) {
  const RvCrSelectedCode code;
  EXPECT_TRUE(code.code().IsEmpty());
  EXPECT_FALSE(code.firstFlag());
  EXPECT_FALSE(code.secondFlag());
  EXPECT_EQ(code.codeType(), 0);
  EXPECT_EQ(code.spareValue(), 0);
  EXPECT_TRUE(code.isPointCode());
  EXPECT_FALSE(code.isLinkCode());
  EXPECT_EQ(RvCrSelectedCode::kLeftSide, 1);
  EXPECT_EQ(RvCrSelectedCode::kRightSide, 2);
  EXPECT_TRUE(scSample().isLinkCode());
}

TEST(CorridorSelectedCode, CopiesCarryAllFiveFields) {
  const RvCrSelectedCode sample = scSample();
  const RvCrSelectedCode copied(sample);
  RvCrSelectedCode assigned(u"K", 0);
  assigned = sample;
  for (const RvCrSelectedCode* code : {&copied, static_cast<const RvCrSelectedCode*>(&assigned)}) {
    EXPECT_EQ(code->code(), CString(u"Верх_покрытия"));
    EXPECT_TRUE(code->firstFlag());
    EXPECT_FALSE(code->secondFlag());
    EXPECT_EQ(code->codeType(), RvCrSelectedCode::kLinkCode);
    EXPECT_EQ(code->spareValue(), 7);
  }
}

// The layout built by hand: code, first flag, second flag, code kind; no version, no spare value.
TEST(CorridorSelectedCode, FilesTheStatedLayoutAndReadsItBack) {
  RvCrSelectedCode sample = scSample();
  sample.setSecondFlag(true);
  AcDbBinaryDwgFiler hand(AcDb::kFileFiler, nullptr);
  hand.writeString(u"Верх_покрытия");
  hand.writeBool(true);
  hand.writeBool(true);
  hand.writeInt32(1);
  const std::string expected(reinterpret_cast<const char*>(hand.data()), hand.size());
  EXPECT_EQ(rvcrtest::recordBytes(sample), expected);

  RvCrSelectedCode read;
  read.setSpareValue(3);
  ASSERT_EQ(rvcrtest::readRecord(read, expected), Acad::eOk);
  EXPECT_TRUE(rvcrcodefuzz::sameFiledCode(read, sample));
  EXPECT_EQ(read.spareValue(), 3);  // not filed: the reader keeps its own
}

TEST(CorridorSelectedCode, AnyCodeKindIsKept) {
  RvCrSelectedCode odd(u"X", 5);
  RvCrSelectedCode read;
  ASSERT_EQ(rvcrtest::readRecord(read, rvcrtest::recordBytes(odd)), Acad::eOk);
  EXPECT_EQ(read.codeType(), 5);
  EXPECT_FALSE(read.isPointCode());
  EXPECT_FALSE(read.isLinkCode());
}

TEST(CorridorSelectedCodeDamage, EveryCutOrChangedDrawingRecord) {
  const std::string bytes = rvcrtest::recordBytes(scSample());
  rvdamage::writeSeed("corridor_selected_codes", "link", bytes);
  const RvCrSelectedCode untouched(u"Был", RvCrSelectedCode::kPointCode);
  rvdamage::forEachPrefix(bytes, [&](const std::string& cut) {
    RvCrSelectedCode read(untouched);
    EXPECT_NE(rvcrcodefuzz::readDrawingCode(scBytesOf(cut), cut.size(), read), Acad::eOk) << cut.size();
    EXPECT_TRUE(rvcrcodefuzz::sameFiledCode(read, untouched)) << cut.size();
  });
  rvdamage::forEachByteChange(bytes, [&](const std::string& changed) {
    RvCrSelectedCode read(untouched);
    if (rvcrcodefuzz::readDrawingCode(scBytesOf(changed), changed.size(), read) == Acad::eOk) {
      rvcrcodefuzz::askCode(read);
    } else {
      EXPECT_TRUE(rvcrcodefuzz::sameFiledCode(read, untouched));
    }
  });
}

}  // namespace
