// The piping module's database reactor: crossing labels kept on their crossing as networks and labels
// change, under each setting of the two switches, and the style references of appended networks.
#include <gtest/gtest.h>

#include "NetworkLabelSupport.h"
#include "RvNtDatabaseReactor.h"
#include "RvStClassRegistration.h"
#include "dbobjptr.h"
#include "gemat3d.h"

namespace {

using Label = RvDbNetworkLabel;

// A network class of its own that counts the style registrations the reactor asks of it.
class NtReactorTestNet : public RvDbNet {
public:
  ACRX_DECLARE_MEMBERS(NtReactorTestNet);
  bool appendStyleReferences() override {
    ++styleRegistrations;
    return RvDbNet::appendStyleReferences();
  }
  int styleRegistrations = 0;
};

}  // namespace

RVST_DEFINE_MEMBERS(NtReactorTestNet, rvstClass(u"RvDbNet", u"NTREACTORTESTNET", u"\"RvPipingTests\""))

namespace {

// "А" along the x axis from (0, 0) to (30, 0), "Б" zigzagging across it at x = 7.5, 12.5 and 17.5
// (parameters 0.5, 1.5 and 2.5 on it); a crossing label of "А" at the middle crossing; the reactor on the
// drawing. Each test leaves both switches on.
class NetworkReactor : public rvntlabeltest::NetworkLabelTest {
protected:
  static void SetUpTestSuite() {
    rvntlabeltest::NetworkLabelTest::SetUpTestSuite();
    if (acrxFindClass(u"NtReactorTestNet") == nullptr) NtReactorTestNet::rxInit();
    acrxBuildClassHierarchy();
  }
  void SetUp() override {
    rvntlabeltest::NetworkLabelTest::SetUp();
    a = addPipe({{0, 0}, {30, 0}}, u"А", 100.0, 0.2);
    b = addPipe({{5, -5}, {10, 5}, {15, -5}, {20, 5}}, u"Б", 98.0, 0.5);
    label = addLabel(new Label(a, b, 12.5 / 30, 1.5, standardStyle(RvNt::kStyleNetworkLabelIntersection)));
    reactor.attach(&db);
  }
  void TearDown() override {
    reactor.detach(&db);
    rvntSetNetworkRactorActive(true);
    rvntSetNetworkLabelRactorActive(true);
    rvntlabeltest::NetworkLabelTest::TearDown();
  }
  void moveNetwork(const AcDbObjectId& id, double dx, double dy) {
    AcDbObjectPointer<RvDbNet> net(id, AcDb::kForWrite);
    ASSERT_EQ(net.openStatus(), Acad::eOk);
    net->transformBy(AcGeMatrix3d::translation(AcGeVector3d(dx, dy, 0)));
  }
  double labelParam() {
    AcDbObjectPointer<Label> opened(label, AcDb::kForRead);
    return opened.openStatus() == Acad::eOk ? opened->placement().param() : -1.0;
  }
  double labelOtherParam() {
    AcDbObjectPointer<Label> opened(label, AcDb::kForRead);
    return opened.openStatus() == Acad::eOk ? opened->otherNetParam() : -1.0;
  }
  AcDbObjectId a, b, label;
  RvNtDatabaseReactor reactor;
};

// Moving "А" 1 along x: the label's point (now at x = 13.5) goes to the crossing at x = 12.5, parameter
// 11.5 / 30 on the moved network, when the network switch is on; the update leaves the label switch on,
// whatever it was before, and without an update it stays as it was.
TEST_F(NetworkReactor, AMovedNetworkTakesItsCrossingLabelAlongUnderTheSwitches) {
  const struct {
    bool network;
    bool label;
    double param;
    bool labelAfter;
  } cases[] = {{true, true, 11.5 / 30, true},
               {true, false, 11.5 / 30, true},
               {false, true, 12.5 / 30, true},
               {false, false, 12.5 / 30, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.network << c.label);
    TearDown();
    SetUp();
    rvntSetNetworkRactorActive(c.network);
    rvntSetNetworkLabelRactorActive(c.label);
    moveNetwork(a, 1.0, 0.0);
    EXPECT_NEAR(labelParam(), c.param, 1e-9);
    EXPECT_NEAR(labelOtherParam(), 1.5, 1e-9);
    EXPECT_EQ(rvntIsNetworkLabelRactorActive(), c.labelAfter);
    EXPECT_EQ(rvntIsNetworkRactorActive(), c.network);
  }
}

// Moving "Б" 1 along x: its crossings with "А" lie at x = 8.5, 13.5 and 18.5; the label's point x = 12.5
// goes to the nearest, 13.5, still the second crossing on "Б".
TEST_F(NetworkReactor, AMovedOtherNetworkTakesTheCrossingLabelsNamingIt) {
  moveNetwork(b, 1.0, 0.0);
  EXPECT_NEAR(labelParam(), 13.5 / 30, 1e-9);
  EXPECT_NEAR(labelOtherParam(), 1.5, 1e-9);
  // Moved away: no crossing; the label stays and its other parameter has none.
  moveNetwork(b, 0.0, 100.0);
  EXPECT_NEAR(labelParam(), 13.5 / 30, 1e-9);
  EXPECT_EQ(labelOtherParam(), Label::kNoValue);
}

// A label modified by itself follows its network only while the label switch is on.
TEST_F(NetworkReactor, AModifiedLabelFollowsItsNetworkWhileTheLabelSwitchIsOn) {
  const auto shiftLabel = [&](double param) {
    AcDbObjectPointer<Label> opened(label, AcDb::kForWrite);
    ASSERT_EQ(opened.openStatus(), Acad::eOk);
    opened->placement().setParam(param);
  };
  rvntSetNetworkLabelRactorActive(false);
  shiftLabel(0.1);
  EXPECT_DOUBLE_EQ(labelParam(), 0.1);
  rvntSetNetworkLabelRactorActive(true);
  shiftLabel(0.1);
  // x = 3: the nearest crossing is at x = 7.5.
  EXPECT_NEAR(labelParam(), 7.5 / 30, 1e-9);
  EXPECT_NEAR(labelOtherParam(), 0.5, 1e-9);
  rvntSetNetworkRactorActive(false);
  shiftLabel(0.1);
  EXPECT_DOUBLE_EQ(labelParam(), 0.1);
}

// Appended networks register with their styles, whatever the switches say; a derived network class gets
// no label upkeep.
TEST_F(NetworkReactor, ADerivedNetworkGetsStyleReferencesButNoLabelUpkeep) {
  rvntSetNetworkRactorActive(false);
  auto* derived = new NtReactorTestNet();
  rvnttest::addVertices(*derived, {{0, 0}, {30, 0}});
  const AcDbObjectId derivedId = rvnttest::appendNet(db, derived);
  ASSERT_FALSE(derivedId.isNull());
  rvntSetNetworkRactorActive(true);
  {
    AcDbObjectPointer<NtReactorTestNet> opened(derivedId, AcDb::kForRead);
    ASSERT_EQ(opened.openStatus(), Acad::eOk);
    EXPECT_EQ(opened->styleRegistrations, 1);
  }
  // A crossing label on the derived network stays where it is when the network moves.
  const AcDbObjectId onDerived =
      addLabel(new Label(derivedId, b, 12.5 / 30, 1.5, standardStyle(RvNt::kStyleNetworkLabelIntersection)));
  moveNetwork(derivedId, 1.0, 0.0);
  AcDbObjectPointer<Label> opened(onDerived, AcDb::kForRead);
  ASSERT_EQ(opened.openStatus(), Acad::eOk);
  EXPECT_NEAR(opened->placement().param(), 12.5 / 30, 1e-9);
}

}  // namespace
