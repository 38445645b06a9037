// Subassembly kinds: what a kind that only calculates answers by default, the code lists of its text
// parameters, and the registry that owns registered kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "RvCrSubassembly.h"
#include "RvRsAppliedSubassembly.h"
#include "rvcrExports.h"

namespace {

// A kind overriding only the two pure operations; counts its deletions.
class CountedKind : public RvCrSubassembly {
public:
  // The display name set here differs from the kind name passed in, so a test can tell which of
  // the two a lookup or a name query answered with. The counter may be null when a test doesn't
  // care about deletion.
  CountedKind(const CString& kindName, int* deleted) : mKindName(kindName), mDeleted(deleted) { setName(u"Полоса"); }
  ~CountedKind() override {
    // Writes through a pointer into the test's own locals, so a kind with a counter has to be
    // deleted before the test body returns.
    if (mDeleted != nullptr) ++*mDeleted;
  }
  bool calculate(RvCrCalculatedState&) override { return true; }
  CString baseClassName() override { return mKindName; }
  // Forwards to the inherited getCodesFromString, which gives the tests a public way to call it.
  void codes(const CString& text, AcArray<CString>& out) const { getCodesFromString(text, out); }

private:
  CString mKindName;
  int* mDeleted;
};

class CorridorKindRegistry : public ::testing::Test {
protected:
  // The registry outlives a single test, so it is emptied here; a kind left behind would change
  // the counts the next test expects.
  void TearDown() override { rvcrUnregisterSubassemblyBaseClasses(); }
};

TEST(CorridorSubassemblyKind, DefaultsOfAKindThatOnlyCalculates) {
  CountedKind kind(u"Lane", nullptr);
  EXPECT_EQ(kind.type(), RvCr::kSubassemblyOrdinary);
  EXPECT_EQ(kind.name(), CString(u"Полоса"));
  RvCrCalculatedState state;
  AcArray<RvRsTarget*> targets;
  // The array starts with one entry, so finding it empty afterwards proves that the default clears
  // its output and doesn't merely leave it alone. The parameter arrays below are refilled before
  // each call for the same reason.
  targets.append(nullptr);
  kind.GetTargets(targets, state);
  EXPECT_TRUE(targets.isEmpty());
  AcArray<RvCrParam> params;
  params.append(RvCrParam(RvCr::kParamDouble));
  kind.GetInputParameters(params, false);
  EXPECT_TRUE(params.isEmpty());
  params.append(RvCrParam());
  RvRsAppliedSubassembly applied;
  kind.GetOutputParameters(applied, params);
  EXPECT_TRUE(params.isEmpty());
  params.append(RvCrParam());
  kind.GetGripPontsParameters(params);
  EXPECT_TRUE(params.isEmpty());
  EXPECT_FALSE(kind.hasDistanceToSurface());
  // The value is compared exactly: 1e20 is what a kind returns when hasDistanceToSurface is false.
  EXPECT_EQ(kind.distanceToSurface(state), 1e20);
  EXPECT_FALSE(kind.canBeCalculatedWithoutBaseSubassembly(state));
  AcArray<RvCrSubassembly::GripData> grips;
  EXPECT_EQ(kind.getGripPoints(applied, grips, 1.0, 5, AcGeVector3d(0, 0, 1), 0, RvCrCalculatedState::kModeAssembly),
            Acad::eNotImplementedYet);
  EXPECT_TRUE(grips.isEmpty());
  EXPECT_EQ(kind.moveGripPointAt(applied, RvCrSubassembly::GripData(), AcGeVector3d(1, 0, 0), 0,
                                 RvCrCalculatedState::kModeCorridor),
            Acad::eNotImplementedYet);
  AcArray<AcDbDimData*> dims;
  EXPECT_EQ(kind.dim_gripDimensionFunc(&applied, nullptr, AcDbObjectId(), dims, nullptr, 1.0, nullptr,
                                       RvCrCalculatedState::kModeAssembly),
            nullptr);
  EXPECT_TRUE(dims.isEmpty());
  // The call passes the axis (0, 1, 0) and gets (1, 0, 0) back, so the default ignores the axis it
  // is given.
  const AcGeVector3d axis =
      kind.dim_setDimValueFunc(&applied, nullptr, 2.0, AcGeVector3d(0, 1, 0), RvCrCalculatedState::kModeAssembly);
  EXPECT_EQ(axis.x, 1.0);
  EXPECT_EQ(axis.y, 0.0);
  EXPECT_EQ(axis.z, 0.0);
}

TEST(CorridorSubassemblyKind, CodesFromCommaSeparatedText) {
  CountedKind kind(u"Lane", nullptr);
  struct Case {
    // Each code is trimmed at its ends. An empty piece counts when a comma follows it: "A,,B"
    // gives three codes and ",A" two, but "a," gives one. Blank text gives none, and repeats are
    // kept in any case.
    const char16_t* text;
    std::vector<CString> codes;
  } cases[] = {
      {u"  Top , ETW,Crown  ", {u"Top", u"ETW", u"Crown"}},
      {u"", {}},
      {u"   ", {}},
      {u"A,,B", {u"A", u"", u"B"}},
      {u",A", {u"", u"A"}},
      {u"a,", {u"a"}},
      {u"x,X,x", {u"x", u"X", u"x"}},
  };
  for (const Case& c : cases) {
    AcArray<CString> codes;
    // Codes are appended to what the array already holds, so the code with index i is expected at
    // i + 1, and the length is one more than the listed codes.
    codes.append(u"kept");
    kind.codes(c.text, codes);
    ASSERT_EQ(codes.length(), static_cast<int>(c.codes.size()) + 1) << CStringA(c.text).GetString();
    EXPECT_EQ(codes[0], CString(u"kept"));
    for (size_t i = 0; i < c.codes.size(); ++i) EXPECT_EQ(codes[static_cast<int>(i) + 1], c.codes[i]);
  }
}

TEST_F(CorridorKindRegistry, ASecondKindOfOneNameDeletesTheFirst) {
  int deletedFirst = 0, deletedSecond = 0;
  auto* first = new CountedKind(u"LaneGrade", &deletedFirst);
  auto* second = new CountedKind(u"LaneGrade", &deletedSecond);
  // Registering hands the object over to the registry, which deletes it when it is replaced or
  // unregistered; the test never deletes it.
  rvcrRegisterSubassemblyBaseClass(first);
  rvcrRegisterSubassemblyBaseClass(first);  // the same object again changes nothing
  EXPECT_EQ(deletedFirst, 0);
  rvcrRegisterSubassemblyBaseClass(second);
  EXPECT_EQ(deletedFirst, 1);
  EXPECT_EQ(rvcrSubassembliesRegisteredCount(), 1);
  EXPECT_EQ(rvcrSubassemblyBaseClass(CString(u"LaneGrade")), second);
  // Null is ignored: it neither adds an entry nor removes one.
  rvcrRegisterSubassemblyBaseClass(nullptr);
  EXPECT_EQ(rvcrSubassembliesRegisteredCount(), 1);
  // Called here and not left to TearDown, which runs after deletedFirst and deletedSecond have
  // gone out of scope.
  rvcrUnregisterSubassemblyBaseClasses();
  EXPECT_EQ(deletedSecond, 1);
  EXPECT_EQ(rvcrSubassembliesRegisteredCount(), 0);
  EXPECT_EQ(rvcrSubassemblyBaseClass(CString(u"LaneGrade")), nullptr);
  // With no kinds registered even index 0 is out of range and gives null.
  EXPECT_EQ(rvcrSubassemblyBaseClass(0), nullptr);
}

TEST_F(CorridorKindRegistry, LookupsKeepCaseAndIndicesListEveryKindOnce) {
  // The first and third names differ in case alone and must stay two separate entries.
  RvCrSubassembly* kinds[] = {new CountedKind(u"Lane", nullptr), new CountedKind(u"MarkerPoint", nullptr),
                              new CountedKind(u"lane", nullptr)};
  for (RvCrSubassembly* kind : kinds) rvcrRegisterSubassemblyBaseClass(kind);
  ASSERT_EQ(rvcrSubassembliesRegisteredCount(), 3);
  EXPECT_EQ(rvcrSubassemblyBaseClass(CString(u"Lane")), kinds[0]);
  EXPECT_EQ(rvcrSubassemblyBaseClass(CString(u"lane")), kinds[2]);
  EXPECT_EQ(rvcrSubassemblyBaseClass(CString(u"LANE")), nullptr);
  // The name is not trimmed for the lookup, so one trailing space is enough to miss.
  EXPECT_EQ(rvcrSubassemblyBaseClass(CString(u"Lane ")), nullptr);
  EXPECT_EQ(rvcrSubassemblyBaseClass(-1), nullptr);
  EXPECT_EQ(rvcrSubassemblyBaseClass(3), nullptr);
  // The order of the indices is left open; the test asks that each kind turns up exactly once
  // among indices 0 to 2.
  std::vector<RvCrSubassembly*> listed;
  for (int i = 0; i < 3; ++i) listed.push_back(rvcrSubassemblyBaseClass(i));
  for (RvCrSubassembly* kind : kinds) EXPECT_EQ(std::count(listed.begin(), listed.end(), kind), 1);
  EXPECT_TRUE(rvcrApplication()->hasSubassemblyBaseClasses());
}

}  // namespace
