// A drawing holding a computation object and its material section at a sample line: each changed byte
// from the computation object's record on is refused, reported as damage or changes a value only. The
// drawing is the seed of the fuzz target earthwork_drawing.
#include <gtest/gtest.h>

#include "../EarthworkTestSupport.h"
#include "rvdamage.h"
#include "rvdwgchanges.h"

namespace {

class EarthworkDrawingDamage : public rvvltest::EarthworkLineTest {};

TEST_F(EarthworkDrawingDamage, EveryByteOfADrawingChangedIsRefusedOrReportedOrChangesAValueOnly) {
  addComputation(RvVl::kCriteriaSurfaces, 1.3, 0.8);
  ASSERT_EQ(sectionsOfLine(lineId).length(), 1);
  const std::string file = rvdwg::fileOf(*db);
  rvdamage::writeSeed("earthwork_drawing", "material-section.dwg", file);
  rvdwg::expectNoSilentChangeFrom(file, u"RvDbVolumeComputeMaterials", 3);
}

}  // namespace
