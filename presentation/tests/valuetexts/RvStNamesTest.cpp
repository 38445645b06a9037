// Names: string equality, free names in a tree node, number suffixes, sorting by name and the smart
// comparison and sort.
#include "../PresentationTestObjects.h"
#include "RvDbLabelStyle.h"
#include "rvstNames.h"


namespace {

// The order is 1 when a sorts before b and -1 when it sorts after, the reverse of strcmp: "9"
// against "10" is 1.
struct SmartCase {
  const char16_t* a;
  const char16_t* b;
  int order;
};

// Texts rank by kind: empty, Roman numerals, plain numbers, then other texts. Roman numerals go by
// value, so II precedes X. Two other texts that both hold digits are ordered by those digits
// alone: "a1b" and "c1d" tie, and "Профиль 1-2" sorts after "Профиль 5". A result of 0 therefore
// does not mean equal names. Case and outer spaces do not count, and a number too long for 64 bits
// still sorts after 1.
TEST(NamesTest, SmartCompare) {
  const SmartCase cases[] = {
      {u"II", u"X", 1},
      {u"X", u"II", -1},
      {u"X", u"1", 1},
      {u"1", u"A", 1},
      {u"A", u"1", -1},
      {u"10", u"9", -1},
      {u"9", u"10", 1},
      {u"12a", u"3b", -1},
      {u"12", u"12A", 1},
      {u"Профиль 2", u"Профиль 10", 1},
      {u"Профиль 1-2", u"Профиль 5", -1},
      {u"abc", u"abd", 1},
      {u"ABC", u"abc", 0},
      {u" v ", u"V", 0},
      {u"IV", u"iv", 0},
      {u"Стиль", u"Стиль 1", -1},
      {u"a1b", u"c1d", 0},
      {u"XI", u"X", -1},
      {u"5", u"5", 0},
      {u"99999999999999999999", u"1", -1},
      // Empty texts sort first, from either side, and equal each other.
      {u"", u"A", 1},
      {u"A", u"", -1},
      {u"  ", u"1", 1},
      {u"", u"", 0},
      {u"", u"I", 1},
  };
  for (const SmartCase& c : cases) {
    EXPECT_EQ(rvstSmartCompare(c.a, c.b), c.order) << CString(c.a).ToUtf8() << " / " << CString(c.b).ToUtf8();
    // Swapping the arguments must flip the sign; a sort gives no dependable order without that.
    EXPECT_EQ(rvstSmartCompare(c.b, c.a), -c.order) << "reversed: " << CString(c.a).ToUtf8();
  }
}

TEST(NamesTest, SmartSortOrdersNaturally) {
  CStringArray names;
  for (const char16_t* n : {u"Профиль 10", u"б", u"2", u"", u"IV", u"Профиль 2", u"10", u"I", u"а"}) names.Add(n);
  // Each item holds the starting index of its name, so after the sort the items show where every
  // name came from.
  AcArray<int64_t> items;
  for (int64_t i = 0; i < names.GetSize(); ++i) items.append(i);
  rvstSmartSort(names, &items);
  // Among other texts those with digits come first.
  const char16_t* expected[] = {u"", u"I", u"IV", u"2", u"10", u"Профиль 2", u"Профиль 10", u"а", u"б"};
  // The empty text was added fourth, so index 3 comes first.
  const int64_t expectedItems[] = {3, 7, 4, 2, 6, 5, 0, 8, 1};
  ASSERT_EQ(names.GetSize(), 9);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(names[i], CString(expected[i])) << i;
    EXPECT_EQ(items[i], expectedItems[i]) << i;
  }
  // The array of items is optional; names can be sorted alone.
  CStringArray alone;
  alone.Add(u"b");
  alone.Add(u"a");
  rvstSmartSort(alone);
  EXPECT_EQ(alone[0], CString(u"a"));
}

TEST(NamesTest, SortByNameKeepsArraysParallel) {
  CStringArray names;
  CStringArray second;
  AcArray<int64_t> numbers;
  AcArray<int> small;
  const char16_t* given[] = {u"в", u"А", u"б", u"а"};
  for (int i = 0; i < 4; ++i) {
    names.Add(given[i]);
    second.Add(CString(given[i]) + u"!");
    numbers.append(i);
    small.append(i * 10);
  }
  // The first sort reorders names in place, so the second needs its own copy in the starting
  // order.
  CStringArray names2;
  names2.Copy(names);
  rvstSortNameNumber(numbers, names, &second);
  rvstSortNameNumber(small, names2);
  // Equal names (А and а) keep their order.
  const char16_t* expected[] = {u"А", u"а", u"б", u"в"};
  // Starting index of each sorted name: "в" was first and ends last, while А (1) stays ahead of а
  // (3).
  const int64_t from[] = {1, 3, 2, 0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(names[i], CString(expected[i]));
    EXPECT_EQ(second[i], CString(expected[i]) + u"!");
    EXPECT_EQ(numbers[i], from[i]);
    EXPECT_EQ(small[i], from[i] * 10);
  }
  CStringArray idNames;
  idNames.Add(u"b");
  idNames.Add(u"a");
  AcDbObjectIdArray ids;
  ids.append(AcDbObjectId::kNull);
  // The database only supplies an id that differs from the null one, so that a swap of the two ids
  // can be seen.
  AcDbDatabase db;
  ids.append(db.modelSpaceId());
  rvstSortNameObjectId(idNames, ids);
  EXPECT_EQ(idNames[0], CString(u"a"));
  EXPECT_EQ(ids[0], db.modelSpaceId());
}

// One closing number in brackets is cut when its content reads as an integer, which includes "."
// and "-1" but not "a" or nothing. A name with two such suffixes stays whole, and so does "(3)",
// which would otherwise become empty.
TEST(NamesTest, NumberSuffixesAndPropertyTexts) {
  const struct {
    const char16_t* name;
    const char16_t* trimmed;
  } cases[] = {{u"Стиль (3)", u"Стиль"},
               {u"Стиль (a)", u"Стиль (a)"},
               {u"A (1) (2)", u"A (1) (2)"},
               {u"  Стиль (12)  ", u"Стиль"},
               {u"Стиль (.)", u"Стиль"},
               {u"Стиль (-1)", u"Стиль"},
               {u"Стиль ()", u"Стиль ()"},
               {u"Стиль", u"Стиль"},
               {u"(3)", u"(3)"},
               {u"", u""}};
  for (const auto& c : cases) EXPECT_EQ(rvstTrimNameNumber(c.name), CString(c.trimmed)) << CString(c.name).ToUtf8();
  EXPECT_EQ(rvstStringGetPropertyName(u"Длина|Длина трассы"), CString(u"Длина"));
  EXPECT_EQ(rvstStringGetPropertyDescription(u"Длина|Длина трассы"), CString(u"Длина трассы"));
  EXPECT_EQ(rvstStringGetPropertyName(u"Длина"), CString(u"Длина"));
  // Without a bar the whole text serves as both name and description; with several, only the first
  // one splits.
  EXPECT_EQ(rvstStringGetPropertyDescription(u"Длина"), CString(u"Длина"));
  EXPECT_EQ(rvstStringGetPropertyDescription(u"a|b|c"), CString(u"b|c"));
  EXPECT_TRUE(isStringEqual(u"Abc", u"abc", 1));
  EXPECT_FALSE(isStringEqual(u"Abc", u"abc", 0));
  // Ё lies outside the continuous А to я range in Unicode, so folding case by a fixed offset over
  // that range would miss it.
  EXPECT_TRUE(isStringEqual(u"Ёж", u"ёж", 1));
}

class NamesInTreeTest : public PresentationTest {};

TEST_F(NamesInTreeTest, NextFreeNameInATreeNode) {
  const AcDbObjectId node = addObject(db, new RvDbTreeNode(u"Стили", 0));
  {
    // The block ends the write access before the lookups below reach the node by its id.
    Opened<RvDbTreeNode> n(node, AcDb::kForWrite);
    n->create(u"Стиль");
    n->create(u"Стиль (1)");
  }
  EXPECT_TRUE(rvstIsNameExist(node, u"стиль"));
  EXPECT_FALSE(rvstIsNameExist(node, u"Стиль (2)"));
  // A tree node ignores case, so "Стиль" and "Стиль (1)" both count as taken and 2 is the first
  // free number. The result keeps the caller's spelling.
  EXPECT_EQ(rvstGetNextName(node, u"стиль"), CString(u"стиль (2)"));
  EXPECT_EQ(rvstGetNextName(node, u"Другой"), CString(u"Другой"));
  // Another kind of object is no name container.
  EXPECT_FALSE(rvstIsNameExist(db.modelSpaceId(), u"Стиль"));
  // Nothing can be taken in an object that holds no names, so the wish comes back unnumbered.
  EXPECT_EQ(rvstGetNextName(db.modelSpaceId(), u"Стиль"), CString(u"Стиль"));
}

TEST_F(NamesInTreeTest, NextFreeNameAmongChildLabelStyles) {
  const AcDbObjectId styleId = addObject(db, new RvDbLabelStyle);
  {
    Opened<RvDbLabelStyle> style(styleId, AcDb::kForWrite);
    style->create(u"Вариант");
    style->create(u"Вариант (1)");
  }
  EXPECT_TRUE(rvstIsNameExist(styleId, u"Вариант"));
  // Child styles are looked up by their exact names.
  EXPECT_FALSE(rvstIsNameExist(styleId, u"вариант"));
  EXPECT_EQ(rvstGetNextName(styleId, u"Вариант"), CString(u"Вариант (2)"));
  // Differs from the tree node: the lower-case spelling counts as free here and is returned
  // without a number.
  EXPECT_EQ(rvstGetNextName(styleId, u"вариант"), CString(u"вариант"));
  EXPECT_EQ(rvstGetNextName(styleId, u"Другой"), CString(u"Другой"));
}

}  // namespace
