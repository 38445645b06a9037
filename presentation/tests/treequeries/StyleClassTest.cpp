// The list of a style branch's kinds with classes of their own: the kind told by a class's exact name, and
// the default style of a kind made by the creator the list names for it (and by no other).
#include <gtest/gtest.h>

#include <vector>

#include "RvStStyleClass.h"

namespace {
enum class Kind { kNone, kObject, kSet, kBand };

// A branch manager that notes which creator was asked, with which name and drawing.
struct Branch {
  AcDbObjectId createObject(const CString& name, AcDbDatabase* db) { return note(Kind::kObject, name, db); }
  AcDbObjectId createSet(const CString& name, AcDbDatabase* db) { return note(Kind::kSet, name, db); }
  AcDbObjectId note(Kind kind, const CString& name, AcDbDatabase* db) {
    asked.push_back(kind);
    names.push_back(name);
    drawings.push_back(db);
    return AcDbObjectId::kNull;
  }
  std::vector<Kind> asked;
  std::vector<CString> names;
  std::vector<AcDbDatabase*> drawings;
};

const RvStStyleClass<Branch, Kind> kClasses[] = {
    {Kind::kObject, u"RvDbObjectStyle", &Branch::createObject},
    {Kind::kSet, u"RvDbStyleSet", &Branch::createSet},
};
}  // namespace

TEST(StyleClasses, KindOfAClassByItsExactName) {
  EXPECT_EQ(rvstKindOfStyleClass(kClasses, CString(u"RvDbObjectStyle")), Kind::kObject);
  EXPECT_EQ(rvstKindOfStyleClass(kClasses, CString(u"RvDbStyleSet")), Kind::kSet);
  // Another letter case, a longer name and a class of no kind are no class of the branch.
  for (const char16_t* name : {u"rvdbobjectstyle", u"RvDbStyleSetX", u"RvDbBandStyle", u""}) {
    EXPECT_FALSE(rvstKindOfStyleClass(kClasses, CString(name)).has_value());
  }
}

TEST(StyleClasses, DefaultStyleOfAKindByItsCreatorOnly) {
  Branch branch;
  auto* const db = reinterpret_cast<AcDbDatabase*>(&branch);
  rvstCreateDefaultOfClass(branch, kClasses, Kind::kSet, CString(u"Стандартный"), db);
  rvstCreateDefaultOfClass(branch, kClasses, Kind::kObject, CString(u"Второй"), nullptr);
  ASSERT_EQ(branch.asked, (std::vector<Kind>{Kind::kSet, Kind::kObject}));
  EXPECT_EQ(branch.names[0], CString(u"Стандартный"));
  EXPECT_EQ(branch.names[1], CString(u"Второй"));
  EXPECT_EQ(branch.drawings[0], db);
  EXPECT_EQ(branch.drawings[1], nullptr);
  // A kind the list does not name asks no creator and makes nothing.
  for (const Kind kind : {Kind::kBand, Kind::kNone}) {
    EXPECT_TRUE(rvstCreateDefaultOfClass(branch, kClasses, kind, CString(u"Стандартный"), db).isNull());
  }
  EXPECT_EQ(branch.asked.size(), 2u);
}

// A branch that makes its default styles otherwise lists its classes without creators: their kinds are told
// and making a default style of them makes nothing.
TEST(StyleClasses, AListWithoutCreatorsTellsKindsAndMakesNothing) {
  const RvStStyleClass<Branch, Kind> namesOnly[] = {{Kind::kObject, u"RvDbObjectStyle"}, {Kind::kSet, u"RvDbStyleSet"}};
  EXPECT_EQ(rvstKindOfStyleClass(namesOnly, CString(u"RvDbStyleSet")), Kind::kSet);
  Branch branch;
  EXPECT_TRUE(rvstCreateDefaultOfClass(branch, namesOnly, Kind::kObject, CString(u"Стандартный"), nullptr).isNull());
  EXPECT_TRUE(branch.asked.empty());
}
