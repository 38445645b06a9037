// The parameter values an applied subassembly keeps: changed at its place, edited through grips and
// published by the kind, each owned by it (the sanitizer sees every record replaced or left behind).
#include <gtest/gtest.h>

#include "RvRsAppliedSubassembly.h"
#include "RvRsParamValue.h"

namespace {

// The caller owns the returned heap value until a record takes it over, either through a call
// whose last argument is 0 or inside an output map.
RvRsParamValue* appliedValue(const char16_t* key, double value, bool redefined) {
  auto* made = new RvRsParamValue;
  made->setKey(key);
  made->setValueDouble(value);
  made->setRedifined(redefined);
  return made;
}

TEST(CorridorAppliedParams, ChangedValuesStoredCopiedReplacedAndRemoved) {
  RvRsAppliedSubassembly applied;
  applied.addParamChanged(appliedValue(u"Width", 3.5, true), 0);
  applied.addParamChanged(appliedValue(u"Width", 3.75, true), 0);  // the first is deleted
  RvRsParamValue* grade = appliedValue(u"Grade", -0.02, false);
  // With 1 the record keeps its own copy, so grade still belongs to the test, which deletes it
  // below.
  applied.addParamChanged(grade, 1);  // a copy is stored
  ASSERT_NE(applied.changedParamByKey(u"Grade"), nullptr);
  EXPECT_NE(applied.changedParamByKey(u"Grade"), grade);
  EXPECT_EQ(*applied.changedParamByKey(u"Grade") == *grade, 1);
  delete grade;
  // The source is the very value being replaced, so the copy has to exist before the old one is
  // deleted.
  applied.addParamChanged(applied.changedParamByKey(u"Grade"), 1);  // a copy of itself replaces it
  EXPECT_EQ(applied.changedParamByKey(u"Width")->valueDouble(), 3.75);
  // Keys are matched with their case: "width" does not find "Width".
  EXPECT_EQ(applied.changedParamByKey(u"width"), nullptr);

  RvRsAppliedSubassembly::ParamMap all, redefined;
  // A leftover entry shows that the map is emptied before filling: the size below is 2, not 3.
  all[u"Stale"] = nullptr;
  applied.getParamsChanged(all, 1, 0);
  EXPECT_EQ(all.size(), 2u);
  applied.getParamsChanged(redefined, 1, 1);
  ASSERT_EQ(redefined.size(), 1u);
  EXPECT_EQ(redefined.begin()->first, CString(u"Width"));

  RvRsAppliedSubassembly other;
  other.setParamsChanged(all, 1);
  other.addParamChanged(appliedValue(u"Depth", 0.3, false), 0);
  RvRsAppliedSubassembly::ParamMap replacing;
  // This value lives on the stack, so it may be passed on only because the 1 makes the record
  // store a copy; a record that took the pointer would later delete it.
  RvRsParamValue depth;
  depth.setKey(u"Depth");
  replacing[u"Depth"] = &depth;
  other.setParamsChanged(replacing, 1);
  EXPECT_EQ(other.changedParamByKey(u"Depth")->valueDouble(), 0.0);
  EXPECT_EQ(other.changedParamByKey(u"Width")->valueDouble(), 3.75);  // keys absent from the map stay
  other.removeParamChanged(u"Width");
  other.removeParamChanged(u"Absent");
  EXPECT_EQ(other.changedParamByKey(u"Width"), nullptr);
  EXPECT_NE(applied.changedParamByKey(u"Width"), nullptr);
}

TEST(CorridorAppliedParams, OutputAndGripValuesAreOwned) {
  RvRsAppliedSubassembly applied;
  RvRsAppliedSubassembly::ParamMap outputs;
  outputs[u"Depth"] = appliedValue(u"Depth", 0.3, false);
  applied.setParamsOutput(outputs);
  RvRsAppliedSubassembly::ParamMap more;
  more[u"Depth"] = appliedValue(u"Depth", 0.4, false);
  more[u"Top"] = appliedValue(u"Top", 1.0, false);
  applied.addParamsOutput(more);
  EXPECT_EQ(applied.outputParamByKey(u"Depth")->valueDouble(), 0.4);
  RvRsAppliedSubassembly::ParamMap last;
  last[u"Top"] = appliedValue(u"Top", 2.0, false);
  // Setting replaces the whole output set, so Depth goes, whereas addParamsOutput above kept what
  // it was not given and setParamsChanged keeps absent keys.
  applied.setParamsOutput(last);
  EXPECT_EQ(applied.outputParamByKey(u"Depth"), nullptr);
  EXPECT_EQ(applied.outputParamByKey(u"Top")->valueDouble(), 2.0);

  applied.addParamGripPoints(appliedValue(u"Width", 1.0, true), 0);
  // The second value replaces the first together with its redefined mark, true then false, which
  // is why the redefined filter below finds nothing.
  applied.addParamGripPoints(appliedValue(u"Width", 2.0, false), 0);
  RvRsAppliedSubassembly::ParamMap grips;
  applied.getParamsGripPoints(grips, 1, 0);
  ASSERT_EQ(grips.size(), 1u);
  EXPECT_EQ(grips[u"Width"]->valueDouble(), 2.0);
  // The map still holds Width from the call before, so an empty result also shows that it was
  // cleared.
  applied.getParamsGripPoints(grips, 1, 1);
  EXPECT_TRUE(grips.empty());
}

}  // namespace
