// A drawing of a conventional-sign rule with its trait and linetype, damaged one byte at a time behind
// its checksum: each change is refused, opened with a report of the damage, or opened as the same
// drawing.
#include <gtest/gtest.h>

#include "../TopoplanTestSupport.h"
#include "RvDbRule.h"
#include "RvDbTrait.h"
#include "rvdwgchanges.h"

namespace {

using namespace rvtctest;

class RuleDrawingDamage : public ::testing::Test {
protected:
  static void SetUpTestSuite() { registerTopoplanClasses(); }
  WorkingDrawing drawing;
};

TEST_F(RuleDrawingDamage, EveryByteChangedIsRefusedOrReportedOrChangesAValueOnly) {
  AcDbDatabase* db = drawing.db();
  const CTpDataTrait traitData = sampleTrait();
  const AcDbObjectId traitId = addTrait(db, u"Столб", new RvDbTrait(&traitData));
  const AcDbObjectId linetypeId = addLinetype(db, u"ОБРЫВ");
  const CTpDataRule ruleData = sampleRule(traitId);
  auto* rule = new RvDbRule(&ruleData);
  rule->linetypeId = linetypeId;
  addRule(db, u"Обрыв", rule);
  const std::string file = rvdwg::fileOf(*db);
  rvdamage::writeSeed("topoplan_drawing", "rule.dwg", file);
  // The module's dictionaries and objects come after the host's own, which the host's tests try.
  rvdwg::expectNoSilentChangeFrom(file, u"RvDbTrait", 3);
}

}  // namespace
