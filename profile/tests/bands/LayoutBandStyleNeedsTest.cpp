// What the band styles with label layouts of their own need of their kind, stated as a concept: a kind
// lacking any one needed member is refused, and the profile's own kinds and views meet the needs of the
// templates they are made with.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <tuple>

#include "RvDbProfileView.h"
#include "RvDbProfileViewBandStyleHG.h"
#include "RvDbProfileViewBandStyleVG.h"
#include "RvPfLayoutBandStyle.h"
#include "rvtestparts.h"

namespace layout_band_style_needs {

// Each needed member of a kind on its own.
struct Cast {
  // No object is of this class; the null pointer converts to the kind's pointer.
  static std::nullptr_t cast(const AcRxObject*) { return nullptr; }
};
struct Version {
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
};
struct ConnectLayouts {
  void connectLayouts() {}
};
struct ReadFields {
  Acad::ErrorStatus readFields(AcDbDwgFiler*) { return Acad::eOk; }
};
struct Settings {
  struct {
    bool useProjectGraphic = false;
  } mSettings;
};
using KindParts = std::tuple<Cast, Version, ConnectLayouts, ReadFields, Settings>;
constexpr std::array kKindNames = {"cast", "kCurrentVersionNumber", "connectLayouts", "readFields", "mSettings"};
static_assert(kKindNames.size() == std::tuple_size_v<KindParts>);

struct SettingsWithoutProjectGraphic {
  struct {
    bool useProjectFrame = false;
  } mSettings;
};
using KindWithoutProjectGraphic =
    rvtest::Joined<Cast, Version, ConnectLayouts, ReadFields, SettingsWithoutProjectGraphic>;
struct KindWithoutCopy : rvtest::Without<KindParts> {
  KindWithoutCopy() = default;
  KindWithoutCopy(const KindWithoutCopy&) = delete;
};
struct KindWithoutAssignment : rvtest::Without<KindParts> {
  KindWithoutAssignment& operator=(const KindWithoutAssignment&) = delete;
};

template <std::size_t... I>
constexpr std::array<bool, sizeof...(I)> kindAcceptedWithout(std::index_sequence<I...>) {
  return {rvpfband::LayoutBandStyleKind<rvtest::Without<KindParts, I>>...};
}

// Checked where the program is built.
static_assert(rvpfband::LayoutBandStyleKind<rvtest::Without<KindParts>>);
static_assert(rvtest::noneAccepted(kindAcceptedWithout(rvtest::kPartIndexes<KindParts>)));
static_assert(rvpfband::LayoutBandStyleKind<RvDbProfileViewBandStyleHG>);
static_assert(rvpfband::LayoutBandStyleKind<RvDbProfileViewBandStyleVG>);
static_assert(rvview::StationElevationView<RvDbProfileView>);
static_assert(rvview::StationElevationBandSet<RvDbProfileViewBandSet>);
static_assert(rvview::StationElevationLabelSet<RvRsProfileViewLabelSet>);

TEST(LayoutBandStyleNeedsTest, AKindLackingAMemberIsRefused) {
  const auto accepted = kindAcceptedWithout(rvtest::kPartIndexes<KindParts>);
  for (std::size_t i = 0; i < kKindNames.size(); ++i) EXPECT_FALSE(accepted[i]) << kKindNames[i];
  EXPECT_FALSE(rvpfband::LayoutBandStyleKind<KindWithoutProjectGraphic>);
  EXPECT_FALSE(rvpfband::LayoutBandStyleKind<KindWithoutCopy>);
  EXPECT_FALSE(rvpfband::LayoutBandStyleKind<KindWithoutAssignment>);
}

TEST(LayoutBandStyleNeedsTest, TheProfileKindsAndViewMeetTheNeeds) {
  EXPECT_TRUE(rvpfband::LayoutBandStyleKind<RvDbProfileViewBandStyleHG>);
  EXPECT_TRUE(rvpfband::LayoutBandStyleKind<RvDbProfileViewBandStyleVG>);
  EXPECT_TRUE(rvview::StationElevationView<RvDbProfileView>);
}

// What the styles' and the view's constructors require: each kind derives from the style it hands itself
// to, and not from another kind's; the view from its frame.
TEST(LayoutBandStyleNeedsTest, EachKindDerivesFromTheStyleItHandsItselfTo) {
  using HG = RvDbProfileViewBandStyleHG;
  using VG = RvDbProfileViewBandStyleVG;
  EXPECT_TRUE((rvpfband::LayoutBandStyleOf<HG, RvPfLayoutBandStyle<HG, HG::kLayoutCount>>));
  EXPECT_TRUE((rvpfband::LayoutBandStyleOf<VG, RvPfLayoutBandStyle<VG, VG::kLayoutCount>>));
  EXPECT_FALSE((rvpfband::LayoutBandStyleOf<VG, RvPfLayoutBandStyle<HG, HG::kLayoutCount>>));
  EXPECT_FALSE((rvpfband::LayoutBandStyleOf<rvtest::Without<KindParts>, RvPfLayoutBandStyle<HG, HG::kLayoutCount>>));
  using Frame = RvDbStationElevationView<RvDbProfileView, RvDbProfileViewBandSet, RvRsProfileViewLabelSet>;
  EXPECT_TRUE((rvview::StationElevationFrame<RvDbProfileView, Frame, RvDbProfileViewBandSet, RvRsProfileViewLabelSet>));
}

}  // namespace layout_band_style_needs
