// acrx_abort: formatting of the message, the test hook, and the end of the process without one.
#include <gtest/gtest.h>

#include "AbortCapture.h"

namespace {

TEST(RxAbort, HandlerReceivesTheFormattedMessageAndAbortReturns) {
  AbortCapture aborts;
  acrx_abort(u"Файл - %s, строка - %d", u"RvGeSpiral.cpp", 123);
  acrx_abort(u"plain");
  ASSERT_EQ(aborts.messages().size(), 2u);
  EXPECT_EQ(aborts.messages()[0], u"Файл - RvGeSpiral.cpp, строка - 123");
  EXPECT_EQ(aborts.messages()[1], u"plain");
}

TEST(RxAbort, HandlersNestAndRestore) {
  AbortCapture outer;
  {
    AbortCapture inner;
    acrx_abort(u"inner");
    EXPECT_EQ(inner.messages().size(), 1u);
  }
  acrx_abort(u"outer");
  ASSERT_EQ(outer.messages().size(), 1u);
  EXPECT_EQ(outer.messages()[0], u"outer");
}

TEST(RxAbortDeathTest, WithoutHandlerItPrintsUtf8AndEndsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(acrx_abort(u"Ошибка в %s, строка %d", u"модуле", 7), "Ошибка в модуле, строка 7");
}

}  // namespace
