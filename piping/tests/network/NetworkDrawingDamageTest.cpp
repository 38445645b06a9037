// A drawing of a pipe network with every field away from its default, damaged one byte at a time behind
// its checksum: each change is refused, opened with a report of the damage, or opened as the same
// drawing with a picture of numbers.
#include "../PipingTestSupport.h"
#include "NetworkSample.h"
#include "rvdwgchanges.h"

namespace {

class NetworkDrawingDamage : public rvnttest::PipingDrawingTest {};

TEST_F(NetworkDrawingDamage, EveryByteChangedIsRefusedOrReportedOrChangesAValueOnly) {
  // The text style the network names, as in the filing tests, and a label in its label set.
  rvnttest::addTextStyle(db, u"Узкий");
  auto* net = new RvDbNet;
  rvnttest::fillNetwork(*net, rvnttest::addNetworkLabel(db));
  ASSERT_FALSE(rvnttest::appendNet(db, net).isNull());
  const std::string file = rvdwg::fileOf(db);
  rvdamage::writeSeed("piping_drawing", "network.dwg", file);
  // The network comes last: the host's objects before it are tried by the host's tests.
  rvdwg::expectNoSilentChangeFrom(file, u"RvDbNet", 3);
}

}  // namespace
