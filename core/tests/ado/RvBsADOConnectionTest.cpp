// The connection wrapper: opening by file path, the provider's lock properties, closing, and copies.
#include "RvBsAdoFixture.h"

namespace rvbsado {
namespace {

// Looks the provider property up by name on the live ADO connection and converts its variant to a
// 32-bit number. Call it only after a successful open: before that, or after close, there is no
// ADO object to ask.
int32_t propertyOf(RvBsADOConnection& c, const char16_t* name) {
  return static_cast<int32_t>(c.connection()->GetProperties()->GetItem(_variant_t(name))->GetValue());
}

TEST_F(RvBsAdoTest, ConnectionOpensTheFileWhosePathHoldsSeparators) {
  RvBsADOConnection c;
  EXPECT_EQ(c.isOpen(), 0);
  ASSERT_EQ(c.open(path_.c_str(), adUseClient, adModeReadWrite), 1);
  EXPECT_EQ(c.isOpen(), 1);
  EXPECT_EQ(c.dataSource(), CString(path_));
  // The whole path is one quoted value: the connection string names no other keyword.
  EXPECT_EQ(c.connection()->GetMode(), adModeReadWrite);
  EXPECT_EQ(c.connection()->GetCursorLocation(), adUseClient);
  EXPECT_EQ(stored(), kOriginal);
}

TEST_F(RvBsAdoTest, ConnectionSetsTheLockProperties) {
  RvBsADOConnection c;
  ASSERT_EQ(c.open(path_.c_str(), adUseServer, adModeReadWrite), 1);
  EXPECT_EQ(propertyOf(c, u"Jet OLEDB:Lock Delay"), 10);
  EXPECT_EQ(propertyOf(c, u"Jet OLEDB:Lock Retry"), 1);
}

// Both halves matter: a wrapper that was never open must stay closed, and one that was open must
// keep its working connection. An implementation that dropped the old connection before trying the
// new path would fail the second half.
TEST_F(RvBsAdoTest, FailedOpenLeavesTheConnectionAsItWas) {
  const std::u16string missing = path_ + u".missing";
  RvBsADOConnection closed;
  EXPECT_EQ(closed.open(missing.c_str(), adUseServer, adModeReadWrite), 0);
  EXPECT_EQ(closed.isOpen(), 0);

  RvBsADOConnection open;
  ASSERT_EQ(open.open(path_.c_str(), adUseServer, adModeReadWrite), 1);
  // The result speaks for this attempt only: 0 here goes together with isOpen() still being 1.
  EXPECT_EQ(open.open(missing.c_str(), adUseServer, adModeReadWrite), 0);
  EXPECT_EQ(open.isOpen(), 1);
  // Still the working connection of before, not a fresh unopened object.
  RvBsADORecordset rs;
  ASSERT_EQ(rs.open(CString(u"Pipes"), &open, adOpenStatic, adLockReadOnly, adCmdTable), 1);
  EXPECT_EQ(rs.recordCount(), 5);
}

TEST_F(RvBsAdoTest, NullPathReusesThePreviousOne) {
  RvBsADOConnection c;
  ASSERT_EQ(c.open(path_.c_str(), adUseServer, adModeReadWrite), 1);
  c.close();
  EXPECT_EQ(c.isOpen(), 0);
  // The path outlives close(), so null stands for the file opened before and dataSource() reports
  // it again.
  ASSERT_EQ(c.open(nullptr, adUseServer, adModeReadWrite), 1);
  EXPECT_EQ(c.dataSource(), CString(path_));

  // With no earlier path to fall back on, null is an ordinary failure: 0, no exception.
  RvBsADOConnection never;
  EXPECT_EQ(never.open(nullptr, adUseServer, adModeReadWrite), 0);
}

TEST_F(RvBsAdoTest, CloseTwiceIsHarmless) {
  RvBsADOConnection c;
  // Closing before the first open must also do nothing.
  c.close();
  ASSERT_EQ(c.open(path_.c_str(), adUseServer, adModeReadWrite), 1);
  c.close();
  c.close();
  EXPECT_EQ(c.isOpen(), 0);
  // Close drops the wrapper's own ADO pointer as well as closing the connection.
  EXPECT_FALSE(c.connection());
}

TEST_F(RvBsAdoTest, ConnectionCopiesShareTheOpenState) {
  RvBsADOConnection c;
  ASSERT_EQ(c.open(path_.c_str(), adUseServer, adModeReadWrite), 1);
  {
    RvBsADOConnection copy(c);
    EXPECT_EQ(copy.connection(), c.connection());
    RvBsADOConnection assigned;
    // Assignment to an empty wrapper must share the connection just as the copy constructor does.
    assigned = c;
    EXPECT_EQ(assigned.isOpen(), 1);
  }
  // Destroying the copies left the connection open.
  ASSERT_EQ(c.isOpen(), 1);
  EXPECT_EQ(c.connection()->GetState(), adStateOpen);

  RvBsADOConnection copy(c);
  // The copy gives up its pointer, while `c` keeps its own to the same, now closed, ADO object.
  // That is why the state can still be asked through `c` below, whereas a wrapper that closed
  // itself holds null.
  copy.close();
  EXPECT_EQ(c.isOpen(), 0);  // closed for every copy
  EXPECT_EQ(c.connection()->GetState(), adStateClosed);
}

}  // namespace
}  // namespace rvbsado
