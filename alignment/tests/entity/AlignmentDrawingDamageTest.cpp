// A drawing of an alignment with its display style, damaged one byte at a time behind its checksum:
// each change is refused, opened with a report of the damage, or opened as the same drawing with a
// picture of numbers. The alignment's reals that cannot be measures are refused by its reader.
#include "../AlignmentTestSupport.h"
#include "rvdwgchanges.h"

namespace {

class AlignmentDrawingDamage : public rvagtest::StyledAlignmentTest {};

TEST_F(AlignmentDrawingDamage, EveryByteChangedIsRefusedOrReportedOrChangesAValueOnly) {
  addAlignment(rvagtest::spiralCornerPlan());
  const std::string file = rvdwg::fileOf(db);
  rvdamage::writeSeed("alignment_drawing", "spiral_corner.dwg", file);
  rvdwg::expectNoSilentChangeFrom(file, u"RvDbAlignmentStyle", 7);
}

}  // namespace
