// The three network tables answer their own names through their static className, the names they are
// registered under.
#include <gtest/gtest.h>

#include "../PipingTestSupport.h"
#include "RvDbTableDataNetworkEntity.h"
#include "RvDbTableDataNetworkIntersectionPoints.h"
#include "RvDbTableDataNetworkWell.h"
#include "rvtext.h"
#include "rxclass.h"

namespace {

using NetworkTableClassNames = rvnttest::PipingDrawingTest;

// Each class is asked twice, through its static className and through the class object that desc
// returns, and both must give the literal name.
TEST_F(NetworkTableClassNames, EachTableAnswersTheNameItIsRegisteredUnder) {
  const struct {
    const ACHAR* answered;
    const ACHAR* name;
    // Kept as a function pointer, so desc is called in the loop and not while the array is built.
    AcRxClass* (*desc)();
  } cases[] = {
      {RvDbTableDataNetworkEntity::className(), u"RvDbTableDataNetworkEntity", &RvDbTableDataNetworkEntity::desc},
      {RvDbTableDataNetworkIntersectionPoints::className(), u"RvDbTableDataNetworkIntersectionPoints",
       &RvDbTableDataNetworkIntersectionPoints::desc},
      {RvDbTableDataNetworkWell::className(), u"RvDbTableDataNetworkWell", &RvDbTableDataNetworkWell::desc},
  };
  for (const auto& c : cases) {
    const std::string name = rv::toUtf8(c.name);
    // Wrapped in CString so that the texts are compared; two bare ACHAR pointers would compare by
    // address.
    EXPECT_EQ(CString(c.answered), CString(c.name)) << name;
    const AcRxClass* registered = c.desc();
    // An assertion that ends the test, because the next line reads the name through this pointer.
    ASSERT_NE(registered, nullptr) << name;
    EXPECT_EQ(CString(registered->name()), CString(c.answered)) << name;
  }
}

}  // namespace
