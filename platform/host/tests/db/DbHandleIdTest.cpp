#include <gtest/gtest.h>

#include "dbmain.h"

TEST(AcDbHandle, HexTextRoundTrip) {
  struct Case {
    const ACHAR* text;
    Adesk::UInt64 value;
    const ACHAR* printed;
  } cases[] = {
      {u"0", 0, u"0"},
      {u"1F", 0x1F, u"1F"},
      {u"1f", 0x1F, u"1F"},
      {u"00A0", 0xA0, u"A0"},
      {u"FFFFFFFFFFFFFFFF", 0xFFFFFFFFFFFFFFFFull, u"FFFFFFFFFFFFFFFF"},
      {u"G1", 0, u"0"},
      {u"", 0, u"0"},
      {u"10000000000000000", 0, u"0"},
  };
  for (const Case& c : cases) {
    AcDbHandle h(c.text);
    EXPECT_EQ(h.value(), c.value);
    ACHAR buf[20];
    ASSERT_TRUE(h.getIntoAsciiBuffer(buf, 20));
    EXPECT_EQ(std::u16string(buf), std::u16string(c.printed));
  }
}

TEST(AcDbHandle, LowHighAndBufferTooSmall) {
  AcDbHandle h(0x89ABCDEFu, 0x01234567u);
  EXPECT_EQ(h.value(), 0x0123456789ABCDEFull);
  EXPECT_EQ(h.low(), 0x89ABCDEFu);
  EXPECT_EQ(h.high(), 0x01234567u);
  ACHAR buf[4];
  EXPECT_FALSE(h.getIntoAsciiBuffer(buf, 4));
  AcDbHandle one(1u, 0u);
  ++one;
  EXPECT_EQ(one.value(), 2u);
  EXPECT_TRUE(AcDbHandle().isNull());
}

TEST(AcDbObjectId, NullAndAdsName) {
  AcDbObjectId id;
  EXPECT_TRUE(id.isNull());
  EXPECT_FALSE(id.isValid());
  EXPECT_TRUE(id.handle().isNull());
  EXPECT_EQ(id.database(), nullptr);
  EXPECT_EQ(id, AcDbObjectId::kNull);

  AcDbDatabase db;
  AcDbObjectId ms = db.modelSpaceId();
  ASSERT_FALSE(ms.isNull());
  EXPECT_TRUE(ms.isValid());
  EXPECT_EQ(ms.database(), &db);
  ads_name name;
  ASSERT_EQ(acdbGetAdsName(name, ms), Acad::eOk);
  AcDbObjectId back;
  ASSERT_EQ(acdbGetObjectId(back, name), Acad::eOk);
  EXPECT_EQ(back, ms);

  AcDbObjectId byHandle;
  ASSERT_EQ(db.getAcDbObjectId(byHandle, false, ms.handle()), Acad::eOk);
  EXPECT_EQ(byHandle, ms);
  AcDbObjectId none;
  EXPECT_EQ(db.getAcDbObjectId(none, false, AcDbHandle(0xFFFFFFull)), Acad::eUnknownHandle);
  EXPECT_TRUE(none.isNull());
}

TEST(AcDbErrorStatus, NumbersOfTheHost) {
  struct Case {
    Acad::ErrorStatus es;
    int number;
    const ACHAR* text;
  } cases[] = {
      {Acad::eOk, 0, u"eOk"},
      {Acad::eNotImplementedYet, 1, u"eNotImplementedYet"},
      {Acad::eNotApplicable, 2, u"eNotApplicable"},
      {Acad::eInvalidInput, 3, u"eInvalidInput"},
      {Acad::eNullObjectPointer, 15, u"eNullObjectPointer"},
      {Acad::eNullEntityPointer, 20, u"eNullEntityPointer"},
      {Acad::eKeyNotFound, 22, u"eKeyNotFound"},
      {Acad::eInvalidIndex, 24, u"eInvalidIndex"},
      {Acad::eInvalidExtents, 30, u"eInvalidExtents"},
      {Acad::eEndOfObject, 41, u"eEndOfObject"},
      {Acad::eNotThatKindOfClass, 46, u"eNotThatKindOfClass"},
      {Acad::eInvalidDxfCode, 50, u"eInvalidDxfCode"},
      {Acad::eBadDxfSequence, 52, u"eBadDxfSequence"},
      {Acad::eFilerError, 53, u"eFilerError"},
      {Acad::eWasOpenForWrite, 83, u"eWasOpenForWrite"},
      {Acad::eWasOpenForNotify, 86, u"eWasOpenForNotify"},
      {Acad::eOnLockedLayer, 87, u"eOnLockedLayer"},
      {Acad::eWrongSubentityType, 230, u"eWrongSubentityType"},
      {Acad::eMakeMeProxy, 301, u"eMakeMeProxy"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(int(c.es), c.number);
    EXPECT_EQ(std::u16string(acadErrorStatusText(c.es)), std::u16string(c.text));
  }
}
