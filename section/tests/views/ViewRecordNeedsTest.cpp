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

}  // namespace view_record_needs
