/*
 * Checks handles, the object ids that a database gives out for them, and the error codes returned
 * along the way. Handles are tried first on their own, as text and as 64-bit values. Then ids are
 * traced from a database to a handle or an ads_name and back, which must end at the same id. The
 * last two tests make ids through getAcDbObjectId with its create flag true, then look them up
 * with the flag false, so the second pass can find only what the first one made.
 */
#include <gtest/gtest.h>

#include <vector>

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
  // Lower case and leading zeros are read but not printed back: "1f" gives 1F and "00A0" gives A0.
  // Text that is no handle gives 0: "G1" has a digit that is not hexadecimal, and
  // "10000000000000000" has 17 digits, one more than 64 bits can hold.
  for (const Case& c : cases) {
    AcDbHandle h(c.text);
    EXPECT_EQ(h.value(), c.value);
    // The longest handle has 16 digits, so 20 characters hold it together with its terminating
    // zero.
    ACHAR buf[20];
    ASSERT_TRUE(h.getIntoAsciiBuffer(buf, 20));
    EXPECT_EQ(std::u16string(buf), std::u16string(c.printed));
  }
}

TEST(AcDbHandle, LowHighAndBufferTooSmall) {
  // The low half comes first in this constructor, the high half second.
  AcDbHandle h(0x89ABCDEFu, 0x01234567u);
  EXPECT_EQ(h.value(), 0x0123456789ABCDEFull);
  EXPECT_EQ(h.low(), 0x89ABCDEFu);
  EXPECT_EQ(h.high(), 0x01234567u);
  ACHAR buf[4];
  // This handle prints as 123456789ABCDEF, 15 digits and a terminator, which cannot fit into 4
  // characters.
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
  // The way through ads_name must lose nothing: the id read back equals the one put in.
  ASSERT_EQ(acdbGetAdsName(name, ms), Acad::eOk);
  AcDbObjectId back;
  ASSERT_EQ(acdbGetObjectId(back, name), Acad::eOk);
  EXPECT_EQ(back, ms);

  AcDbObjectId byHandle;
  // With the create flag false this is a pure lookup, so it must find the id that model space
  // already has.
  ASSERT_EQ(db.getAcDbObjectId(byHandle, false, ms.handle()), Acad::eOk);
  EXPECT_EQ(byHandle, ms);
  AcDbObjectId none;
  // A lookup of a handle nobody made reports an error and leaves the id null; it does not make an
  // entry.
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
  // Both the number and the text are pinned, so moving an enumerator or renaming its text fails
  // here.
  for (const Case& c : cases) {
    EXPECT_EQ(int(c.es), c.number);
    EXPECT_EQ(std::u16string(acadErrorStatusText(c.es)), std::u16string(c.text));
  }
}

// Ids by handle, asked in an order that is not rising, near the drawing's handles and far beyond them
// (as a damaged file names them): each handle keeps its one id, and a handle never made has none.
TEST(AcDbHandle, IdsByHandleOutOfOrderAndFarOff) {
  // The first argument false leaves out the default drawing, so no default objects take low
  // handles such as 0x7 or 0x20 before the test asks for them.
  AcDbDatabase db(false, true);
  // The order jumps up and down on purpose: 0x4FFF comes after 0x5000, 0x7 after the largest
  // handle, and 0x5001 last, next to the first one.
  const Adesk::UInt64 handles[] = {0x5000, 0x20, 0x21, 0x4FFF, 0x1000000000000000ull, 0x7, 0x100000, 0x5001};
  std::vector<AcDbObjectId> made;
  for (Adesk::UInt64 h : handles) {
    AcDbObjectId id;
    ASSERT_EQ(db.getAcDbObjectId(id, true, AcDbHandle(h)), Acad::eOk) << std::hex << h;
    EXPECT_EQ(id.handle().value(), h);
    made.push_back(id);
  }
  for (size_t i = 0; i < made.size(); ++i) {
    AcDbObjectId again;
    ASSERT_EQ(db.getAcDbObjectId(again, false, AcDbHandle(handles[i])), Acad::eOk) << std::hex << handles[i];
    EXPECT_EQ(again, made[i]);
    // Comparing with the earlier ids only is enough to cover each pair once.
    for (size_t j = 0; j < i; ++j) EXPECT_NE(made[j], made[i]);
  }
  // These are neighbours of made handles: 0x8 follows 0x7, 0x4FFE and 0x5002 lie on both sides of
  // the 0x4FFF to 0x5001 run, 0xFFFFF is just below 0x100000, and the last is one above the
  // largest.
  for (Adesk::UInt64 h : {0x8ull, 0x4FFEull, 0x5002ull, 0xFFFFFull, 0x1000000000000001ull}) {
    AcDbObjectId none;
    EXPECT_EQ(db.getAcDbObjectId(none, false, AcDbHandle(h)), Acad::eUnknownHandle) << std::hex << h;
    EXPECT_TRUE(none.isNull());
  }
  // The seed is one above the largest handle made, although smaller ones were asked for after it,
  // and the failed lookup of that very number did not use it up.
  EXPECT_EQ(db.handseed().value(), 0x1000000000000001ull);
}

// A handle named long before the handles below it are made keeps its id as they fill the gap.
TEST(AcDbHandle, IdOfAHandleNamedBeforeTheGapFills) {
  AcDbDatabase db(false, true);
  AcDbObjectId early;
  ASSERT_EQ(db.getAcDbObjectId(early, true, AcDbHandle(0x1800u, 0u)), Acad::eOk);
  std::vector<AcDbObjectId> filled;
  // Makes handles 1 to 0x17FF, 6143 of them, right up to the one named early.
  for (Adesk::UInt32 h = 1; h < 0x1800u; ++h) {
    AcDbObjectId id;
    ASSERT_EQ(db.getAcDbObjectId(id, true, AcDbHandle(h, 0u)), Acad::eOk) << std::hex << h;
    filled.push_back(id);
  }
  AcDbObjectId again;
  ASSERT_EQ(db.getAcDbObjectId(again, false, AcDbHandle(0x1800u, 0u)), Acad::eOk);
  EXPECT_EQ(again, early);
  for (Adesk::UInt32 h = 1; h < 0x1800u; ++h) {
    AcDbObjectId id;
    ASSERT_EQ(db.getAcDbObjectId(id, false, AcDbHandle(h, 0u)), Acad::eOk) << std::hex << h;
    // Handle 1 was pushed first, so handle h sits at index h - 1.
    ASSERT_EQ(id, filled[h - 1]) << std::hex << h;
    ASSERT_EQ(id.handle().value(), h);
  }
  AcDbObjectId none;
  EXPECT_EQ(db.getAcDbObjectId(none, false, AcDbHandle(0x1801u, 0u)), Acad::eUnknownHandle);
}
