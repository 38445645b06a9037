// Registration of the subassembly and assembly entities: parent, DXF name, proxy flags, drawing and
// maintenance versions and registration text of each, repeated registration doing nothing, and another
// class under one of their names ending in "Class mismatch".
#include <gtest/gtest.h>

#include <string>

#include "../CorridorTestSupport.h"
#include "RvDbAssembly.h"
#include "RvDbSubassembly.h"
#include "RvScRegistration.h"
#include "rvfamily.h"
#include "rxregsvc.h"

namespace {

class CorridorEntityRegistration : public ::testing::Test {
protected:
  static void SetUpTestSuite() { rvcrtest::registerClasses(); }
};

TEST_F(CorridorEntityRegistration, BothClassesAsTheModuleRegistersThem) {
  struct Case {
    AcRxClass* (*desc)();
    void (*init)();
    const char16_t* name;
    const char16_t* dxfName;
    const char16_t* caption;
  } cases[] = {
      {&RvDbSubassembly::desc, [] { RvDbSubassembly::rxInit(); }, u"RvDbSubassembly", u"RVDBSUBASSEMBLY",
       u"Object of RvDbSubassembly"},
      {&RvDbAssembly::desc, [] { RvDbAssembly::rxInit(); }, u"RvDbAssembly", u"RVDBASSEMBLY",
       u"Object of RvDbAssembly"},
  };
  for (const Case& c : cases) {
    AcRxClass* cls = c.desc();
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(acrxFindClass(c.name), cls);
    EXPECT_EQ(cls->myParent(), RvDbStyleEntity::desc());
    EXPECT_EQ(CString(cls->dxfName()), CString(c.dxfName));
    EXPECT_EQ(cls->proxyFlags(), 3071);
    int dwg = 0, maintenance = 0;
    ASSERT_EQ(cls->getClassVersion(dwg, maintenance), Acad::eOk);
    EXPECT_EQ(dwg, 33);
    EXPECT_EQ(maintenance, rv::hostFamily() == 19 ? 55 : 174);
    // The host keeps the quoted text without its quotes.
    const CString quoted = rvscRegistrationText(u"RvCrObjects", c.caption, RvSc::kSeparatorLong);
    EXPECT_EQ(CString(cls->appName()), quoted.Mid(1, quoted.GetLength() - 2));
    EXPECT_EQ(CString(cls->appName()).Find(u"RvCrObjects"), 0);
    c.init();
    EXPECT_EQ(c.desc(), cls);
  }
}

TEST_F(CorridorEntityRegistration, AnotherClassUnderTheNameIsAClassMismatch) {
  AcRxClass* own = acrxFindClass(u"RvDbAssembly");
  ASSERT_NE(own, nullptr);
  deleteAcRxClass(own);
  AcRxClass* other = newAcRxClass(u"RvDbAssembly", u"AcDbEntity");
  std::u16string message;
  const AcRxAbortHandler previous = acrxSetAbortHandler([&](const ACHAR* text) { message = text; });
  RvDbAssembly::rxInit();
  acrxSetAbortHandler(previous);
  EXPECT_EQ(message, u"Class mismatch");
  EXPECT_EQ(acrxFindClass(u"RvDbAssembly"), other);
  deleteAcRxClass(other);
  RvDbAssembly::rxInit();
  acrxBuildClassHierarchy();
  EXPECT_EQ(RvDbAssembly::desc(), acrxFindClass(u"RvDbAssembly"));
}

}  // namespace
