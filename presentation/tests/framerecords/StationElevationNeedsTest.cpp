// The needs of the station-elevation frame, stated as concepts: a view, a band set and a label set that lack
// any one needed member are refused, and a lack in one part leaves the other parts' needs met, so that the
// compiler's message names the part and the member that is missing.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <tuple>

#include "RvDbStationElevationView.h"
#include "rvtestparts.h"

namespace station_elevation_needs {

// Each needed field on its own, so that a fields type can be put together without any one of them.
struct StartStation {
  double startStation = 0.0;
};
struct EndStation {
  double endStation = 0.0;
};
struct StartElevation {
  double startElevation = 0.0;
};
struct EndElevation {
  double endElevation = 0.0;
};
struct StationDynamic {
  bool stationDynamic = false;
};
struct ElevationDynamic {
  bool elevationDynamic = false;
};
struct Position {
  AcGePoint3d position;
};
struct ScaleHorizontal {
  double scaleHorizontal = 1.0;
};
struct ScaleVertical {
  double scaleVertical = 1.0;
};
struct UseFaults {
  bool useFaults = false;
};
struct Faults {
  AcGePoint2dArray faults;
};
struct UseWipeoutInView {
  bool useWipeoutInView = false;
};
struct UseWipeoutInBand {
  bool useWipeoutInBand = false;
};
struct ShowTooltip {
  bool showTooltip = false;
};
struct ClipLabels {
  bool clipLabels = false;
};
struct AutoUpdate {
  bool autoUpdate = false;
};
struct OverloadStyle {
  bool overloadStyle = false;
};
struct SectionStyleId {
  AcDbObjectId sectionStyleId;
};
using FieldParts = std::tuple<StartStation, EndStation, StartElevation, EndElevation, StationDynamic, ElevationDynamic,
                              Position, ScaleHorizontal, ScaleVertical, UseFaults, Faults, UseWipeoutInView,
                              UseWipeoutInBand, ShowTooltip, ClipLabels, AutoUpdate, OverloadStyle, SectionStyleId>;
constexpr std::array kFieldNames = {
    "startStation",     "endStation",      "startElevation", "endElevation", "stationDynamic", "elevationDynamic",
    "position",         "scaleHorizontal", "scaleVertical",  "useFaults",    "faults",         "useWipeoutInView",
    "useWipeoutInBand", "showTooltip",     "clipLabels",     "autoUpdate",   "overloadStyle",  "sectionStyleId"};

// Each needed member function of the view on its own.
struct GripGlyph {
  static int gripGlyph(Adesk::Int32) { return -1; }
};
struct LeftStation {
  double leftStation() const { return 0.0; }
};
struct RightStation {
  double rightStation() const { return 0.0; }
};
struct AxisMiddle {
  static AcGePoint2d axisMiddle(const AcGeLineSeg2d&) { return AcGePoint2d(); }
};
struct IntersectSegment {
  Acad::ErrorStatus intersectSegment(const AcDbEntity*, AcDb::Intersect, const AcGePlane*, AcGePoint3dArray&,
                                     Adesk::GsMarker, Adesk::GsMarker) const {
    return Acad::eOk;
  }
};
struct Desc {
  static AcRxClass* desc() { return nullptr; }
};
using HookParts = std::tuple<GripGlyph, LeftStation, RightStation, AxisMiddle, IntersectSegment, Desc>;
constexpr std::array kHookNames = {"gripGlyph",  "leftStation",      "rightStation",
                                   "axisMiddle", "intersectSegment", "desc"};

// Each needed member of a label set on its own (a band set needs only the owner and its copy).
struct Owned {
  void setOwnerDbObject(AcDbObject*) {}
};
struct LabelAt {
  AcDbObjectId at(int) const { return AcDbObjectId(); }
};
struct LabelRemove {
  void remove(const AcDbObjectId&) {}
};
using LabelSetParts = std::tuple<Owned, LabelAt, LabelRemove>;
constexpr std::array kLabelSetNames = {"setOwnerDbObject", "at", "remove"};

using rvtest::Without;

// A view keeps its fields in mF, as the frame reaches them.
template <class Fields, class Hooks>
struct View : Hooks {
  Fields mF;
};
using FullView = View<Without<FieldParts>, Without<HookParts>>;
struct ViewWithoutFields : Without<HookParts> {};
struct ViewWithFieldsElsewhere : Without<HookParts> {
  Without<FieldParts> fields;
};

template <std::size_t... I>
constexpr std::array<bool, sizeof...(I)> viewAcceptedWithoutField(std::index_sequence<I...>) {
  return {rvview::StationElevationViewFields<View<Without<FieldParts, I>, Without<HookParts>>>...};
}
template <std::size_t... I>
constexpr std::array<bool, sizeof...(I)> hooksAcceptedWithoutField(std::index_sequence<I...>) {
  return {rvview::StationElevationViewHooks<View<Without<FieldParts, I>, Without<HookParts>>>...};
}
template <std::size_t... I>
constexpr std::array<bool, sizeof...(I)> hooksAcceptedWithoutHook(std::index_sequence<I...>) {
  return {rvview::StationElevationViewHooks<View<Without<FieldParts>, Without<HookParts, I>>>...};
}
template <std::size_t... I>
constexpr std::array<bool, sizeof...(I)> fieldsAcceptedWithoutHook(std::index_sequence<I...>) {
  return {rvview::StationElevationViewFields<View<Without<FieldParts>, Without<HookParts, I>>>...};
}
template <std::size_t... I>
constexpr std::array<bool, sizeof...(I)> labelSetAcceptedWithout(std::index_sequence<I...>) {
  return {rvview::StationElevationLabelSet<Without<LabelSetParts, I>>...};
}

constexpr auto kFieldIndexes = rvtest::kPartIndexes<FieldParts>;
constexpr auto kHookIndexes = rvtest::kPartIndexes<HookParts>;
constexpr auto kLabelSetIndexes = rvtest::kPartIndexes<LabelSetParts>;
static_assert(kFieldNames.size() == std::tuple_size_v<FieldParts>);
static_assert(kHookNames.size() == std::tuple_size_v<HookParts>);
static_assert(kLabelSetNames.size() == std::tuple_size_v<LabelSetParts>);

// Checked where the program is built: the full parts are taken, each one lacking a member is not.
static_assert(rvview::StationElevationView<FullView>);
static_assert(rvtest::noneAccepted(viewAcceptedWithoutField(kFieldIndexes)));
static_assert(rvtest::noneAccepted(hooksAcceptedWithoutHook(kHookIndexes)));
static_assert(!rvview::StationElevationViewFields<ViewWithoutFields>);
static_assert(!rvview::StationElevationViewFields<ViewWithFieldsElsewhere>);
static_assert(rvview::StationElevationLabelSet<Without<LabelSetParts>>);
static_assert(rvtest::noneAccepted(labelSetAcceptedWithout(kLabelSetIndexes)));

// A band set is made empty, answers to its view and is copied by assignment.
struct BandSet : Owned {};
struct BandSetWithoutOwner {};
struct BandSetWithoutAssignment : Owned {
  BandSetWithoutAssignment() = default;
  BandSetWithoutAssignment& operator=(const BandSetWithoutAssignment&) = delete;
};
struct BandSetWithoutDefault : Owned {
  explicit BandSetWithoutDefault(int) {}
};

// Fields the frame cannot assign whole.
struct Unassignable {
  Unassignable() = default;
  Unassignable& operator=(const Unassignable&) = delete;
};
struct UnassignableFields : Without<FieldParts>, Unassignable {};
using ViewOfUnassignableFields = View<UnassignableFields, Without<HookParts>>;

// A view on the frame, handing itself to it; the frame gives it its class.
using LabelSet = Without<LabelSetParts>;
struct FramedView : RvDbStationElevationView<FramedView, BandSet, LabelSet>, Without<HookParts, 5> {
  Without<FieldParts> mF;
};
template <class ViewKind>
using FrameOf = RvDbStationElevationView<ViewKind, BandSet, LabelSet>;

TEST(StationElevationNeedsTest, TheFieldsAreAssignedWhole) {
  EXPECT_FALSE(rvview::StationElevationViewFields<ViewOfUnassignableFields>);
  EXPECT_TRUE(rvview::StationElevationViewHooks<ViewOfUnassignableFields>);
}

// What the frame's constructor requires: a view that meets every need but does not derive from the frame it
// is handed to, or one handed to the frame of another view, is refused; so is one lacking a need of its own.
TEST(StationElevationNeedsTest, TheFrameMakesOnlyViewsThatDeriveFromIt) {
  EXPECT_TRUE((rvview::StationElevationFrame<FramedView, FrameOf<FramedView>, BandSet, LabelSet>));
  EXPECT_FALSE((rvview::StationElevationFrame<FullView, FrameOf<FullView>, BandSet, LabelSet>));
  EXPECT_FALSE((rvview::StationElevationFrame<FramedView, FrameOf<FullView>, BandSet, LabelSet>));
  EXPECT_FALSE((rvview::StationElevationFrame<FramedView, FrameOf<FramedView>, BandSetWithoutOwner, LabelSet>));
  EXPECT_FALSE((rvview::StationElevationFrame<FramedView, FrameOf<FramedView>, BandSet, Without<LabelSetParts, 1>>));
}

TEST(StationElevationNeedsTest, AViewLackingAFieldIsRefusedForItsFieldsOnly) {
  const auto refused = viewAcceptedWithoutField(kFieldIndexes);
  const auto hooks = hooksAcceptedWithoutField(kFieldIndexes);
  for (std::size_t i = 0; i < kFieldNames.size(); ++i) {
    EXPECT_FALSE(refused[i]) << kFieldNames[i];
    EXPECT_TRUE(hooks[i]) << kFieldNames[i];
  }
}

TEST(StationElevationNeedsTest, AViewLackingAMemberFunctionIsRefusedForItsHooksOnly) {
  const auto refused = hooksAcceptedWithoutHook(kHookIndexes);
  const auto fields = fieldsAcceptedWithoutHook(kHookIndexes);
  for (std::size_t i = 0; i < kHookNames.size(); ++i) {
    EXPECT_FALSE(refused[i]) << kHookNames[i];
    EXPECT_TRUE(fields[i]) << kHookNames[i];
  }
  EXPECT_TRUE(rvtest::allAccepted(fields));
}

TEST(StationElevationNeedsTest, TheFieldsAreLookedForInMF) {
  EXPECT_TRUE(rvview::StationElevationViewFields<FullView>);
  EXPECT_FALSE(rvview::StationElevationViewFields<ViewWithoutFields>);
  EXPECT_FALSE(rvview::StationElevationViewFields<ViewWithFieldsElsewhere>);
  EXPECT_TRUE(rvview::StationElevationViewHooks<ViewWithoutFields>);
}

TEST(StationElevationNeedsTest, ASetLackingAMemberIsRefused) {
  const auto labels = labelSetAcceptedWithout(kLabelSetIndexes);
  for (std::size_t i = 0; i < kLabelSetNames.size(); ++i) EXPECT_FALSE(labels[i]) << kLabelSetNames[i];
  EXPECT_TRUE(rvview::StationElevationBandSet<BandSet>);
  EXPECT_FALSE(rvview::StationElevationBandSet<BandSetWithoutOwner>);
  EXPECT_FALSE(rvview::StationElevationBandSet<BandSetWithoutAssignment>);
  EXPECT_FALSE(rvview::StationElevationBandSet<BandSetWithoutDefault>);
}

}  // namespace station_elevation_needs
