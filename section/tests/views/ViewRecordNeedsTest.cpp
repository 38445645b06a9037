// What the records a section view labels and their lists need of their kinds, stated as concepts: a record
// or list lacking any one needed member is refused, and the section's own records and lists meet the needs
// of the templates they are made with.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <tuple>

#include "RvRsSectionViewAlignment.h"
#include "RvRsSectionViewIntertrack.h"
#include "RvRsSectionViewProjection.h"
#include "RvScViewRecord.h"
#include "rvtestparts.h"

namespace view_record_needs {

// Each needed field of a record on its own.
struct Name {
  CString name;
};
struct Description {
  CString description;
};
struct Visibility {
  bool visibility = true;
};
struct LabelStyleId {
  AcDbObjectId labelStyleId;
};
struct Position {
  AcGePoint2d position;
};
struct Number {
  Adesk::Int32 number = -1;
};
using PlacedParts = std::tuple<Name, Description, Visibility, LabelStyleId, Position>;
constexpr std::array kPlacedNames = {"name", "description", "visibility", "labelStyleId", "position"};
static_assert(kPlacedNames.size() == std::tuple_size_v<PlacedParts>);

template <class Fields>
struct Record {
  Fields mFields;
};

// Each needed member function of a record a list holds on its own, and the list's removal.
struct NameOf {
  CString name() const { return CString(); }
};
struct Owner {
  void setOwnerDbObject(AcDbObject*) {}
};
struct Writes {
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler*) const { return Acad::eOk; }
};
struct Reads {
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler*) { return Acad::eOk; }
};
struct NumberField {
  rvtest::Joined<Number> mFields;
};
using ListedParts = std::tuple<NameOf, Owner, Writes, Reads, NumberField>;
constexpr std::array kListedNames = {"name()", "setOwnerDbObject", "dwgOutFields", "dwgInFields", "mFields.number"};
static_assert(kListedNames.size() == std::tuple_size_v<ListedParts>);
struct RemoveAt {
  bool removeAt(int) { return true; }
};
struct SetWithoutRemoveAt {};

template <std::size_t... I>
constexpr std::array<bool, sizeof...(I)> placedAcceptedWithout(std::index_sequence<I...>) {
  return {rvscrecord::PlacedRecordKind<Record<rvtest::Without<PlacedParts, I>>>...};
}
// The plain record needs all but the position.
template <std::size_t... I>
constexpr std::array<bool, sizeof...(I)> plainAcceptedWithout(std::index_sequence<I...>) {
  return {rvscrecord::ViewRecordKind<Record<rvtest::Without<PlacedParts, I>>>...};
}
template <std::size_t... I>
constexpr std::array<bool, sizeof...(I)> numberedAcceptedWithout(std::index_sequence<I...>) {
  return {rvscrecord::NumberedRecord<rvtest::Without<ListedParts, I>>...};
}
template <std::size_t... I>
constexpr std::array<bool, sizeof...(I)> listedAcceptedWithout(std::index_sequence<I...>) {
  return {rvscrecord::ListedRecord<rvtest::Without<ListedParts, I>>...};
}
constexpr std::size_t kPositionIndex = 4;
constexpr std::size_t kNumberIndex = 4;

// Checked where the program is built.
static_assert(rvscrecord::PlacedRecordKind<Record<rvtest::Without<PlacedParts>>>);
static_assert(rvtest::noneAccepted(placedAcceptedWithout(rvtest::kPartIndexes<PlacedParts>)));
static_assert(rvscrecord::NumberedRecord<rvtest::Without<ListedParts>>);
static_assert(rvtest::noneAccepted(numberedAcceptedWithout(rvtest::kPartIndexes<ListedParts>)));
static_assert(rvscrecord::NumberedSet<RemoveAt> && !rvscrecord::NumberedSet<SetWithoutRemoveAt>);
static_assert(rvscrecord::PlacedRecordKind<RvRsSectionViewAlignment>);
static_assert(rvscrecord::PlacedRecordKind<RvRsSectionViewProjection>);
static_assert(rvscrecord::ViewRecordKind<RvRsSectionViewIntertrack>);
static_assert(rvscrecord::NumberedRecord<RvRsSectionViewAlignment>);
static_assert(rvscrecord::NumberedRecord<RvRsSectionViewIntertrack>);
static_assert(rvscrecord::ListedRecord<RvRsSectionViewProjection>);
static_assert(rvscrecord::NumberedSet<RvRsSectionViewAlignmentSet>);
static_assert(rvscrecord::NumberedSet<RvRsSectionViewIntertrackSet>);

TEST(ViewRecordNeedsTest, ARecordLackingAFieldIsRefused) {
  const auto placed = placedAcceptedWithout(rvtest::kPartIndexes<PlacedParts>);
  const auto plain = plainAcceptedWithout(rvtest::kPartIndexes<PlacedParts>);
  for (std::size_t i = 0; i < kPlacedNames.size(); ++i) {
    EXPECT_FALSE(placed[i]) << kPlacedNames[i];
    EXPECT_EQ(plain[i], i == kPositionIndex) << kPlacedNames[i];
  }
  // The fields of the record itself, not in mFields, are not looked for.
  using FieldsOutside = rvtest::Joined<Name, Description, Visibility, LabelStyleId>;
  EXPECT_FALSE(rvscrecord::ViewRecordKind<FieldsOutside>);
}

// Fields the records cannot assign whole are refused, and the bases' constructors require each record and
// list to derive from the base it hands itself to.
struct Unassignable {
  Unassignable() = default;
  Unassignable& operator=(const Unassignable&) = delete;
};
TEST(ViewRecordNeedsTest, FieldsAreAssignedWholeAndEachKindDerivesFromItsBase) {
  using Assignable = rvtest::Without<PlacedParts>;
  struct UnassignableFields : Assignable, Unassignable {};
  EXPECT_TRUE(rvscrecord::ViewRecordKind<Record<Assignable>>);
  EXPECT_FALSE(rvscrecord::ViewRecordKind<Record<UnassignableFields>>);
  using Intertrack = RvRsSectionViewIntertrack;
  using Alignments = RvRsSectionViewAlignmentSet;
  EXPECT_TRUE((rvscrecord::HandsItselfTo<Intertrack, RvScViewRecord<Intertrack>>));
  EXPECT_FALSE((rvscrecord::HandsItselfTo<RvRsSectionViewAlignment, RvScViewRecord<Intertrack>>));
  EXPECT_TRUE((rvscrecord::HandsItselfTo<Alignments, RvScNumberedRecordSet<Alignments, RvRsSectionViewAlignment>>));
  EXPECT_FALSE((rvscrecord::HandsItselfTo<RvRsSectionViewIntertrackSet,
                                          RvScNumberedRecordSet<Alignments, RvRsSectionViewAlignment>>));
}

TEST(ViewRecordNeedsTest, AListedRecordLackingAMemberIsRefused) {
  const auto numbered = numberedAcceptedWithout(rvtest::kPartIndexes<ListedParts>);
  const auto listed = listedAcceptedWithout(rvtest::kPartIndexes<ListedParts>);
  for (std::size_t i = 0; i < kListedNames.size(); ++i) {
    EXPECT_FALSE(numbered[i]) << kListedNames[i];
    EXPECT_EQ(listed[i], i == kNumberIndex) << kListedNames[i];
  }
  EXPECT_TRUE(rvscrecord::NumberedSet<RemoveAt>);
  EXPECT_FALSE(rvscrecord::NumberedSet<SetWithoutRemoveAt>);
}

// The templates' own checks, one concept a template, put to records and lists that derive from the
// template and lack one part each, and to ones that lack the derivation.
template <class Fields>
struct ViewRecordDerived : RvScViewRecord<ViewRecordDerived<Fields>> {
  Fields mFields;
};
template <class Fields>
struct PlacedRecordDerived : RvScPlacedRecord<PlacedRecordDerived<Fields>> {
  Fields mFields;
};
template <class Listed>
struct RecordSetDerived : RvScViewRecordSet<RecordSetDerived<Listed>, Listed> {};
template <class Listed>
struct NumberedSetDerived : RvScNumberedRecordSet<NumberedSetDerived<Listed>, Listed> {};
// A numbered list whose removeAt hides the list's with one that answers nothing.
template <class Listed>
struct NumberedSetHidingRemoveAt : RvScNumberedRecordSet<NumberedSetHidingRemoveAt<Listed>, Listed> {
  void removeAt(int) {}
};

template <class Fields>
constexpr bool kViewRecordOf =
    rvscrecord::ViewRecordOf<ViewRecordDerived<Fields>, RvScViewRecord<ViewRecordDerived<Fields>>>;
template <class Fields>
constexpr bool kPlacedRecordOf =
    rvscrecord::PlacedRecordOf<PlacedRecordDerived<Fields>, RvScPlacedRecord<PlacedRecordDerived<Fields>>>;
template <class Listed>
constexpr bool kRecordSetOf =
    rvscrecord::RecordSetOf<RecordSetDerived<Listed>, Listed, RvScViewRecordSet<RecordSetDerived<Listed>, Listed>>;
template <class Listed>
constexpr bool kNumberedRecordSetOf =
    rvscrecord::NumberedRecordSetOf<NumberedSetDerived<Listed>, Listed,
                                    RvScNumberedRecordSet<NumberedSetDerived<Listed>, Listed>>;

// What a check answers for the kinds made of the parts, each without one part in turn.
template <class Parts, class Check, std::size_t... I>
constexpr std::array<bool, sizeof...(I)> checkedWithout(Check check, std::index_sequence<I...>) {
  return {check.template operator()<rvtest::Without<Parts, I>>()...};
}
template <class Parts, class Check>
constexpr auto checkedWithout(Check check) {
  return checkedWithout<Parts>(check, rvtest::kPartIndexes<Parts>);
}
constexpr auto kViewRecordCheck = []<class Fields>() { return kViewRecordOf<Fields>; };
constexpr auto kPlacedRecordCheck = []<class Fields>() { return kPlacedRecordOf<Fields>; };
constexpr auto kRecordSetCheck = []<class Listed>() { return kRecordSetOf<Listed>; };
constexpr auto kNumberedRecordSetCheck = []<class Listed>() { return kNumberedRecordSetOf<Listed>; };

using AllPlaced = rvtest::Without<PlacedParts>;
using AllListed = rvtest::Without<ListedParts>;
static_assert(kViewRecordOf<AllPlaced> && kPlacedRecordOf<AllPlaced>);
static_assert(kRecordSetOf<AllListed> && kNumberedRecordSetOf<AllListed>);
static_assert(rvtest::noneAccepted(checkedWithout<PlacedParts>(kPlacedRecordCheck)));
static_assert(rvtest::noneAccepted(checkedWithout<ListedParts>(kNumberedRecordSetCheck)));
static_assert(rvscrecord::ViewRecordOf<RvRsSectionViewIntertrack, RvScViewRecord<RvRsSectionViewIntertrack>>);
static_assert(rvscrecord::PlacedRecordOf<RvRsSectionViewAlignment, RvScPlacedRecord<RvRsSectionViewAlignment>>);
static_assert(rvscrecord::PlacedRecordOf<RvRsSectionViewProjection, RvScPlacedRecord<RvRsSectionViewProjection>>);

TEST(ViewRecordNeedsTest, TheTemplatesChecksRefuseAKindLackingAPart) {
  const auto view = checkedWithout<PlacedParts>(kViewRecordCheck);
  const auto placed = checkedWithout<PlacedParts>(kPlacedRecordCheck);
  for (std::size_t i = 0; i < kPlacedNames.size(); ++i) {
    EXPECT_EQ(view[i], i == kPositionIndex) << kPlacedNames[i];
    EXPECT_FALSE(placed[i]) << kPlacedNames[i];
  }
  const auto set = checkedWithout<ListedParts>(kRecordSetCheck);
  const auto numbered = checkedWithout<ListedParts>(kNumberedRecordSetCheck);
  for (std::size_t i = 0; i < kListedNames.size(); ++i) {
    EXPECT_EQ(set[i], i == kNumberIndex) << kListedNames[i];
    EXPECT_FALSE(numbered[i]) << kListedNames[i];
  }
  // Whole fields, the derivation from the template handed to, and a numbered list's own removal.
  struct UnassignableFields : AllPlaced, Unassignable {};
  EXPECT_FALSE(kViewRecordOf<UnassignableFields>);
  EXPECT_FALSE(kPlacedRecordOf<UnassignableFields>);
  EXPECT_FALSE((rvscrecord::ViewRecordOf<Record<AllPlaced>, RvScViewRecord<Record<AllPlaced>>>));
  using NotPlaced = ViewRecordDerived<AllPlaced>;
  EXPECT_FALSE((rvscrecord::PlacedRecordOf<NotPlaced, RvScPlacedRecord<NotPlaced>>));
  EXPECT_FALSE((rvscrecord::ViewRecordOf<RvRsSectionViewAlignment, RvScViewRecord<RvRsSectionViewIntertrack>>));
  using ListedSet = RvScViewRecordSet<RecordSetDerived<AllListed>, AllListed>;
  EXPECT_FALSE((rvscrecord::RecordSetOf<AllListed, AllListed, ListedSet>));
  EXPECT_FALSE((rvscrecord::NumberedRecordSetOf<RecordSetDerived<AllListed>, AllListed,
                                                RvScNumberedRecordSet<NumberedSetDerived<AllListed>, AllListed>>));
  using Hiding = NumberedSetHidingRemoveAt<AllListed>;
  EXPECT_FALSE((rvscrecord::NumberedRecordSetOf<Hiding, AllListed, RvScNumberedRecordSet<Hiding, AllListed>>));
  EXPECT_TRUE((rvscrecord::RecordSetOf<RvRsSectionViewProjectionSet, RvRsSectionViewProjection,
                                       RvScViewRecordSet<RvRsSectionViewProjectionSet, RvRsSectionViewProjection>>));
  using Alignments = RvRsSectionViewAlignmentSet;
  using Intertracks = RvRsSectionViewIntertrackSet;
  EXPECT_TRUE((rvscrecord::NumberedRecordSetOf<Alignments, RvRsSectionViewAlignment,
                                               RvScNumberedRecordSet<Alignments, RvRsSectionViewAlignment>>));
  EXPECT_TRUE((rvscrecord::NumberedRecordSetOf<Intertracks, RvRsSectionViewIntertrack,
                                               RvScNumberedRecordSet<Intertracks, RvRsSectionViewIntertrack>>));
}

}  // namespace view_record_needs
