// Selection sets: crossing, window, all, implied and picked selections with filters of groups, wildcard
// patterns and logical groups.
#include <set>

#include "EditorFixture.h"

namespace {

class Selection : public EditorFixture {
protected:
  // Reads the selection by index and turns each entity name into an object id. The result is
  // ordered by id, so comparisons do not depend on the order of selection.
  std::set<AcDbObjectId> members(const ads_name ss) {
    std::set<AcDbObjectId> ids;
    Adesk::Int32 n = 0;
    EXPECT_EQ(acedSSLength(ss, &n), RTNORM);
    for (Adesk::Int32 i = 0; i < n; ++i) {
      ads_name e;
      EXPECT_EQ(acedSSName(ss, i, e), RTNORM);
      ids.insert(idOf(e));
    }
    return ids;
  }
};

// A result buffer chain has to be released as a whole with acutRelRb, not with delete. unique_ptr
// skips the deleter for a null chain.
struct ChainDeleter {
  void operator()(resbuf* rb) const { acutRelRb(rb); }
};
using Chain = std::unique_ptr<resbuf, ChainDeleter>;

}  // namespace

TEST_F(Selection, CrossingFilteredByLayerPatternAndColourGroup) {
  // Entities through the window (0,0)-(10,10), on road layers and others, in various colours.
  AcDbObjectId redRoad = addLine(-5, 5, 5, 5, u"ДОРОГА-1", 1);
  // Passes right through the window with both ends outside, so crossing must test the segment and
  // not just its end points.
  AcDbObjectId greenRoad = addLine(5, -5, 5, 15, u"ДОРОГА-2", 3);
  addLine(2, 2, 8, 8, u"ДОРОГА-3", 5);      // blue: not in the colour group
  addLine(1, 1, 2, 2, u"ВОДА", 1);          // red, but not a road layer
  addLine(-20, 5, -15, 5, u"ДОРОГА-1", 1);  // outside the window
  // Every point of this line has x + y = 29, while the window's far corner (10,10) reaches only
  // 20.
  addLine(30, -1, -1, 30, u"ДОРОГА-1", 1);  // its extents overlap, the line misses
  // The centre is outside at x = 12, but radius 3 brings the outline to x = 9, across the edge at
  // x = 10.
  AcDbObjectId circle = add(new AcDbCircle(AcGePoint3d(12, 5, 0), AcGeVector3d::kZAxis, 3), u"ДОРОГА-9", 3);
  // No corner is farther than about 7.1 from the centre, so the outline of radius 20 never meets
  // the window.
  add(new AcDbCircle(AcGePoint3d(5, 5, 0), AcGeVector3d::kZAxis, 20), u"ДОРОГА-9", 3);  // encloses the window

  // Groups side by side must all match, while one match inside the <OR group is enough: a layer
  // ending in a single digit, and colour 1 or 3.
  Chain filter(acutBuildList(8, u"ДОРОГА-#", -4, u"<OR", 62, 1, 62, 3, -4, u"OR>", 0));
  ads_point a = {0, 0, 0}, b = {10, 10, 0};
  ads_name ss;
  ASSERT_EQ(acedSSGet(u"_C", a, b, filter.get(), ss), RTNORM);
  EXPECT_EQ(members(ss), (std::set<AcDbObjectId>{redRoad, greenRoad, circle}));
  EXPECT_EQ(acedSSFree(ss), RTNORM);
  // The first call ended the set, so its name no longer stands for one.
  EXPECT_EQ(acedSSFree(ss), RTERROR);

  // The window takes only what lies wholly inside.
  ASSERT_EQ(acedSSGet(u"_W", a, b, nullptr, ss), RTNORM);
  // No filter is given here, so layer and colour play no part. Both roads and the circle of the
  // first result cross an edge and drop out.
  EXPECT_EQ(members(ss).size(), 2u);  // the blue road and the water line
  acedSSFree(ss);
}

TEST_F(Selection, AllEntitiesByTypeNotAndXdataApplication) {
  AcDbObjectId line = addLine(0, 0, 1, 0, u"A");
  AcDbObjectId circle = add(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1), u"B", 2);
  {
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenObject(obj, circle, AcDb::kForWrite), Acad::eOk);
    // Group 1001 names the application that owns the data, and the 1000 string after it is the
    // content.
    Chain xdata(acutBuildList(1001, u"RVUT_SHADE", 1000, u"2A", 0));
    EXPECT_EQ(obj->setXData(xdata.get()), Acad::eOk);
    obj->close();
  }
  ads_name ss;
  // RTDXF0 stands in for group code 0, because a plain 0 would end the list at once.
  Chain lines(acutBuildList(RTDXF0, u"LINE", 0));
  ASSERT_EQ(acedSSGet(u"_X", nullptr, nullptr, lines.get(), ss), RTNORM);
  EXPECT_EQ(members(ss), std::set<AcDbObjectId>{line});
  acedSSFree(ss);
  // The operator inverts the single condition between its marks, so everything that is not a line
  // remains.
  Chain notLines(acutBuildList(-4, u"<NOT", RTDXF0, u"LINE", -4, u"NOT>", 0));
  ASSERT_EQ(acedSSGet(u"_X", nullptr, nullptr, notLines.get(), ss), RTNORM);
  EXPECT_EQ(members(ss), std::set<AcDbObjectId>{circle});
  acedSSFree(ss);
  // The application name is matched as a wildcard pattern; only the circle carries extended data.
  Chain app(acutBuildList(1001, u"RVUT_*", 0));
  ASSERT_EQ(acedSSGet(u"_X", nullptr, nullptr, app.get(), ss), RTNORM);
  EXPECT_EQ(members(ss), std::set<AcDbObjectId>{circle});
  acedSSFree(ss);
  // As the host's filters write it: -3 announces the extended data, 1001 names the application.
  Chain appAfterMarker(acutBuildList(RTDXF0, u"CIRCLE", -3, 1001, u"RVUT_SHADE", 0));
  // The marker -3 takes no value in the list, so 1001 follows it directly; this checks that the
  // list was still built.
  ASSERT_NE(appAfterMarker.get(), nullptr);
  ASSERT_EQ(acedSSGet(u"_X", nullptr, nullptr, appAfterMarker.get(), ss), RTNORM);
  EXPECT_EQ(members(ss), std::set<AcDbObjectId>{circle});
  acedSSFree(ss);
  // A filter that matches nothing returns RTERROR rather than an empty set, so there is nothing to
  // free.
  Chain otherApp(acutBuildList(-3, 1001, u"RVCV_*", 0));
  EXPECT_EQ(acedSSGet(u"_X", nullptr, nullptr, otherApp.get(), ss), RTERROR);
  // The relation applies to the group right after it: colour 2 of the circle and 256 of the line
  // both satisfy >= 2.
  Chain relation(acutBuildList(-4, u">=", 62, 2, 0));
  ASSERT_EQ(acedSSGet(u"_X", nullptr, nullptr, relation.get(), ss), RTNORM);
  EXPECT_EQ(members(ss), (std::set<AcDbObjectId>{line, circle}));  // by layer is 256
  acedSSFree(ss);
  Chain nothing(acutBuildList(8, u"C", 0));
  EXPECT_EQ(acedSSGet(u"_X", nullptr, nullptr, nothing.get(), ss), RTERROR);
}

TEST_F(Selection, MalformedFiltersAndModesAreRefused) {
  // Keeps the drawing from being empty, since a selection that finds nothing returns RTERROR as
  // well.
  addLine(0, 0, 1, 0);
  ads_name ss;
  // The chains are move-only, so they cannot come from a braced list, which would copy them; the
  // lambda fills the vector and still lets it be const.
  const std::vector<Chain> bad = [] {
    std::vector<Chain> v;
    v.emplace_back(acutBuildList(-4, u"<OR", 8, u"0", 0));                         // not closed
    v.emplace_back(acutBuildList(-4, u"OR>", 0));                                  // not opened
    v.emplace_back(acutBuildList(-4, u"<OR", 8, u"0", -4, u"AND>", 0));            // closed by another
    v.emplace_back(acutBuildList(-4, u"<NOT", 8, u"0", 8, u"1", -4, u"NOT>", 0));  // NOT of two
    v.emplace_back(acutBuildList(-4, u"<XOR", 8, u"0", -4, u"XOR>", 0));           // XOR of one
    v.emplace_back(acutBuildList(-4, u"??", 0));                                   // no such operator
    return v;
  }();
  for (const Chain& f : bad) EXPECT_EQ(acedSSGet(u"_X", nullptr, nullptr, f.get(), ss), RTERROR);
  EXPECT_EQ(acedSSGet(u"_Q", nullptr, nullptr, nullptr, ss), RTERROR);
  // Crossing needs two corner points, and here both are null.
  EXPECT_EQ(acedSSGet(u"_C", nullptr, nullptr, nullptr, ss), RTERROR);
}

TEST_F(Selection, PickedObjectsPickFirstAndSetEditing) {
  AcDbObjectId a = addLine(0, 0, 10, 0);
  AcDbObjectId b = addLine(0, 5, 10, 5);
  // The answers pick the first line, miss, pick the second line, pick the first again and end with
  // Enter. A miss does not stop the selection, and the repeated pick adds no second member.
  type({u"2,0", u"50,50", u"3,5", u"2,0", u""});
  ads_name ss;
  ASSERT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss), RTNORM);
  EXPECT_EQ(members(ss), (std::set<AcDbObjectId>{a, b}));
  rvedQueueCancel();
  ads_name cancelled;
  EXPECT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, cancelled), RTCAN);

  // The set is passed as a result buffer of type RTPICKS, with both halves of its name copied.
  resbuf pickFirst{};
  pickFirst.restype = RTPICKS;
  pickFirst.resval.rlname[0] = ss[0];
  pickFirst.resval.rlname[1] = ss[1];
  ASSERT_EQ(acedSSSetFirst(&pickFirst, nullptr), RTNORM);
  ads_name implied;
  ASSERT_EQ(acedSSGet(u"_I", nullptr, nullptr, nullptr, implied), RTNORM);
  EXPECT_EQ(members(implied).size(), 2u);
  // Two nulls clear the implied selection, so the next "_I" finds none.
  ASSERT_EQ(acedSSSetFirst(nullptr, nullptr), RTNORM);
  EXPECT_EQ(acedSSGet(u"_I", nullptr, nullptr, nullptr, implied), RTERROR);

  ads_name ea, eb, fresh, result;
  acdbGetAdsName(ea, a);
  acdbGetAdsName(eb, b);
  // With neither an entity nor a set given, the call makes a new, empty set.
  ASSERT_EQ(acedSSAdd(nullptr, nullptr, fresh), RTNORM);
  Adesk::Int32 n = -1;
  ASSERT_EQ(acedSSLength(fresh, &n), RTNORM);
  EXPECT_EQ(n, 0);
  // The set grows in place: the checks below read it through `fresh`, not through `result`.
  ASSERT_EQ(acedSSAdd(ea, fresh, result), RTNORM);
  ASSERT_EQ(acedSSAdd(ea, fresh, result), RTNORM);  // a member once
  EXPECT_EQ(members(fresh), std::set<AcDbObjectId>{a});
  EXPECT_EQ(acedSSMemb(ea, fresh), RTNORM);
  EXPECT_EQ(acedSSMemb(eb, fresh), RTERROR);
  EXPECT_EQ(acedSSDel(ea, fresh), RTNORM);
  // Removing an entity that is no longer a member is an error, and so is index 0 of the now empty
  // set.
  EXPECT_EQ(acedSSDel(ea, fresh), RTERROR);
  ads_name e;
  EXPECT_EQ(acedSSName(fresh, 0, e), RTERROR);
  EXPECT_EQ(acedSSLength(ea, &n), RTERROR);  // an entity is no set
}

// Apart from * and ?, # takes one digit, @ one letter and a dot one character that is neither. A
// leading ~ inverts the pattern, or the set inside brackets; a comma separates alternatives and a
// backquote makes the next character literal. Matching is case-sensitive, and empty text matches *
// but not ?.
TEST(Wildcards, PatternsOfTheHost) {
  struct Case {
    const char16_t* text;
    const char16_t* pattern;
    bool match;
  } cases[] = {
      {u"ДОРОГА-1", u"ДОРОГА-#", true},
      {u"ДОРОГА-X", u"ДОРОГА-#", false},
      {u"ABC", u"@@@", true},
      {u"A1C", u"@@@", false},
      {u"A-B", u"A.B", true},
      {u"AxB", u"A.B", false},
      {u"LAYER", u"L*", true},
      {u"LAYER", u"*ER", true},
      {u"LAYER", u"L?YER", true},
      {u"LAYER", u"~L*", false},
      {u"WALL", u"~L*", true},
      {u"B", u"[ABC]", true},
      {u"D", u"[A-C]", false},
      {u"D", u"[~A-C]", true},
      {u"*", u"`*", true},
      {u"X", u"`*", false},
      {u"TWO", u"ONE,TWO", true},
      {u"layer", u"LAYER", false},
      {u"", u"*", true},
      {u"", u"?", false},
      {u"A,B", u"A`,B", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(acutWcMatch(c.text, c.pattern) == RTNORM, c.match) << rv::toUtf8(c.text) << " " << rv::toUtf8(c.pattern);
  }
  EXPECT_EQ(acutWcMatch(nullptr, u"*"), RTERROR);
}

TEST_F(Selection, TrueColourAndColourNameGroups) {
  AcDbObjectId plainRed = addLine(0, 0, 1, 0, u"0", 1);
  // Added with the default colour 256, by layer; the true colour is set once the line is in the
  // drawing.
  AcDbObjectId orange = addLine(0, 1, 1, 1);
  AcDbObjectId named = addLine(0, 2, 1, 2);
  {
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, orange, AcDb::kForWrite), Acad::eOk);
    AcCmColor color;
    color.setRGB(255, 128, 0);
    entity->setColor(color);
    entity->close();
    ASSERT_EQ(acdbOpenObject(entity, named, AcDb::kForWrite), Acad::eOk);
    // The same colour object is used again after the orange line was given its colour; the queries
    // below expect that line to stay orange.
    color.setRGB(0, 64, 255);
    // The colour name comes first and the book name second, while group 430 writes them the other
    // way round, joined by $: "ГОСТ$Синий".
    ASSERT_EQ(color.setNames(u"Синий", u"ГОСТ"), Acad::eOk);
    entity->setColor(color);
    entity->close();
  }
  ads_name ss;
  // The value packs red, green and blue from the high byte down: FF is 255, 80 is 128 and 00 is 0.
  // The named line's colour would be 0x0040FF.
  Chain byRgb(acutBuildList(420, 0xFF8000, 0));
  ASSERT_EQ(acedSSGet(u"_X", nullptr, nullptr, byRgb.get(), ss), RTNORM);
  EXPECT_EQ(members(ss), std::set<AcDbObjectId>{orange});  // an index colour has no true colour
  acedSSFree(ss);
  Chain byName(acutBuildList(430, u"ГОСТ$Син*", 0));
  ASSERT_EQ(acedSSGet(u"_X", nullptr, nullptr, byName.get(), ss), RTNORM);
  EXPECT_EQ(members(ss), std::set<AcDbObjectId>{named});
  acedSSFree(ss);
  // The two lines with true colours do not match index 1.
  Chain byIndex(acutBuildList(62, 1, 0));
  ASSERT_EQ(acedSSGet(u"_X", nullptr, nullptr, byIndex.get(), ss), RTNORM);
  EXPECT_EQ(members(ss), std::set<AcDbObjectId>{plainRed});
  acedSSFree(ss);
}

// A built list ends at 0 or at RTNONE alike: nothing after the end mark is read.
TEST(BuildListEnd, RtnoneEndsTheListAsZeroDoes) {
  // The cast gives both elements of the braced list the same type, which the loop needs to deduce
  // it.
  for (const int end : {0, int(RTNONE)}) {
    Chain list(acutBuildList(8, u"ДОРОГА", 62, 3, end, 1000, u"не читается", 0));
    int count = 0;
    // Only the groups 8 and 62 come before the end mark, so the count is 2 for either mark;
    // reading on would add the 1000 string.
    for (const resbuf* rb = list.get(); rb != nullptr; rb = rb->rbnext) ++count;
    EXPECT_EQ(count, 2) << end;
  }
}
