// The applied subassembly's elements and codes by number, the answers it takes from the subassembly
// entity through the installed services, the closest element, extents, copies, and its filing in the
// drawing (every version) and in archives.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "../../fuzz/CorridorAppliedFuzzRecords.h"
#include "../CorridorTestSupport.h"
#include "RvCrCalculatedState.h"
#include "RvCrParam.h"
#include "RvCrSubassembly.h"
#include "RvRsAppliedSubassembly.h"
#include "RvRsCorridorLink.h"
#include "RvRsCorridorPoint.h"
#include "RvRsCorridorShape.h"
#include "RvRsParamValue.h"
#include "dbents.h"
#include "dbmain.h"

namespace {

AcArray<CString> appliedCodes(std::initializer_list<const char16_t*> codes) {
  AcArray<CString> out;
  for (const char16_t* code : codes) out.append(code);
  return out;
}

// The result is on the heap and passes to the record that takes it. The redefined mark is set on
// each value made here, which the archive tests rely on when they mix these with sample values;
// flag matters for boolean keys such as "side", where the double plays no part.
RvRsParamValue* appliedParam(const char16_t* key, double value, bool flag = false) {
  auto* made = new RvRsParamValue;
  made->setKey(key);
  made->setValueDouble(value);
  made->setValueBoolean(flag);
  made->setRedifined(true);
  return made;
}

TEST(CorridorAppliedElements, PointsByNumberFallBackToTheLastPointTenThousand) {
  RvRsAppliedSubassembly applied;
  RvRsCorridorPoint* one = applied.addPoint(0, 0, 1, {});
  RvRsCorridorPoint* fallback = applied.addPoint(1, 0, 10000, {});
  RvRsCorridorPoint* two = applied.addPoint(2, 0, 2, {});
  EXPECT_EQ(applied.pointByNumber(2), two);
  EXPECT_EQ(applied.pointByNumber(1), one);
  EXPECT_EQ(applied.pointByNumber(7), fallback);
  EXPECT_EQ(applied.pointByNumber(10000), fallback);
  // Two points now share number 10000. A missing number such as 7 goes to the last of them, while
  // asking for 10000 itself finds the first.
  RvRsCorridorPoint* later = applied.addPoint(3, 0, 10000, {});
  EXPECT_EQ(applied.pointByNumber(7), later);
  EXPECT_EQ(applied.pointByNumber(10000), fallback);
  EXPECT_EQ(applied.pointByOffsetElevation(2, 0), two);
  // The offset and elevation are compared without tolerance: even 1e-12 of difference finds no
  // point.
  EXPECT_EQ(applied.pointByOffsetElevation(2, 1e-12), nullptr);
  EXPECT_EQ(one->ownerAppliedSubassembly(), &applied);

  // Links by numbers attach a missing number to point 10000; without it they fail.
  EXPECT_TRUE(applied.addLink(1, 9, 4, appliedCodes({u"Верх"})));
  // No point is numbered 9, so the link ends at the last point 10000, the same one a look-up of a
  // missing number gives.
  EXPECT_EQ(applied.linkByNumber(4)->endPoint(), later);
  EXPECT_EQ(applied.linkByNumber(5), nullptr);
  // The first argument is a position in the list, not a point number. Position 3 is the later
  // point 10000 and position 1 the earlier one; removing the higher position first keeps the lower
  // one valid. Points 1 and 2 remain, and nothing is left to fall back to.
  applied.removePoint(3, 1);
  applied.removePoint(1, 1);
  applied.removePoint(7, 1);  // outside the list
  EXPECT_EQ(applied.points().length(), 2);
  EXPECT_FALSE(applied.addLink(1, 9, 5, {}));
  // The refused link added nothing: the one link counted here is number 4 from before.
  EXPECT_EQ(applied.links().length(), 1);
  applied.removeLink(0, 1);
  EXPECT_EQ(applied.links().length(), 0);
}

TEST(CorridorAppliedElements, ShapesNeedThreePointsAndAreNumberedByPosition) {
  RvRsAppliedSubassembly applied;
  applied.addPoint(0, 0, 1, {});
  applied.addPoint(4, 0, 2, {});
  applied.addPoint(4, -1, 3, {});
  // Numbers 8 and 9 have no point and there is no point 10000 to stand in, so two points are left
  // and the shape is refused.
  EXPECT_FALSE(applied.addShape({1, 8, 2, 9}, appliedCodes({u"Слой"})));
  EXPECT_EQ(applied.shapes().length(), 0);
  ASSERT_TRUE(applied.addShape({1, 2, 3}, appliedCodes({u"Слой"})));
  // Here 8 is dropped as well, but 3, 2 and 1 remain, which is just enough. The refused shape
  // above used up no number, so these two get 0 and 1.
  ASSERT_TRUE(applied.addShape({3, 2, 1, 8}, {}));
  EXPECT_EQ(applied.shapes()[0]->number(), 0);
  EXPECT_EQ(applied.shapes()[1]->number(), 1);
  EXPECT_EQ(applied.shapes()[1]->points().length(), 3);
  EXPECT_TRUE(applied.shapes()[0]->codeContains(u"Слой"));
}

TEST(CorridorAppliedElements, CodesByNumberSurviveRecalculation) {
  RvRsAppliedSubassembly applied;
  applied.setLinkCodes(5, appliedCodes({u"Покрытие"}));
  applied.setPointCodes(2, appliedCodes({u"Кромка"}));
  // Shapes are numbered by position, so codes stored under 0 go to the first shape of a later
  // calculation, though no shape exists yet.
  applied.setShapeCodes(0, appliedCodes({u"Асфальт"}));
  // The old content tells the two outcomes apart: a found number replaces the array instead of
  // appending to it, and a missing number returns 0 and leaves it as it was.
  AcArray<CString> codes = appliedCodes({u"Было"});
  EXPECT_EQ(applied.getLinkCodes(5, codes), 1);
  EXPECT_EQ(codes, appliedCodes({u"Покрытие"}));
  codes = appliedCodes({u"Было"});
  EXPECT_EQ(applied.getLinkCodes(6, codes), 0);
  EXPECT_EQ(codes, appliedCodes({u"Было"}));

  // Two calculations in a row: each result takes the stored codes over the kind's.
  for (int pass = 0; pass < 2; ++pass) {
    RvCrCalculatedState state;
    RvRsCorridorPoint* a = state.addPoint(0, 0, 1, appliedCodes({u"Ось"}));
    RvRsCorridorPoint* b = state.addPoint(3.5, -0.07, 2, appliedCodes({u"Край"}));
    RvRsCorridorPoint* c = state.addPoint(3.5, -0.5, 3, {});
    state.addLink(a, b, 5, appliedCodes({u"Верх"}));
    state.addShape({a, b, c}, appliedCodes({u"Слой"}));
    state.setAppliedSubassembly(&applied);
    // The checks below run after the state has cleared its lists, so the elements they read must
    // by then be held by the applied subassembly and not depend on the state.
    state.clearPointsShapesLinks();
    // Point 2 was calculated with "Край" but has codes stored under its number, which win; point 1
    // has none stored and keeps the calculated "Ось".
    EXPECT_EQ(applied.points()[1]->codeAt(0), CString(u"Кромка")) << pass;
    EXPECT_EQ(applied.points()[0]->codeAt(0), CString(u"Ось")) << pass;
    EXPECT_EQ(applied.linkByNumber(5)->codeAt(0), CString(u"Покрытие")) << pass;
    EXPECT_EQ(applied.shapes()[0]->codeAt(0), CString(u"Асфальт")) << pass;
  }
  // A link added by numbers later gets them too; the point's own codes answer when none are stored.
  applied.removeLinks();
  // Removing the links left the codes stored under 5 in place, so the new link gets them instead
  // of the "Низ" passed here.
  ASSERT_TRUE(applied.addLink(2, 3, 5, appliedCodes({u"Низ"})));
  EXPECT_EQ(applied.linkByNumber(5)->codeAt(0), CString(u"Покрытие"));
  // Nothing is stored for point 1, so the answer comes from the element itself and still counts as
  // found. Link 6 above had neither stored codes nor an element, hence the 0.
  EXPECT_EQ(applied.getPointCodes(1, codes), 1);
  EXPECT_EQ(codes, appliedCodes({u"Ось"}));
  EXPECT_EQ(applied.getShapeCodes(0, codes), 1);
  EXPECT_EQ(codes, appliedCodes({u"Асфальт"}));
  // Setting codes gives them to the element at once.
  applied.setPointCodes(1, appliedCodes({u"Центр"}));
  EXPECT_EQ(applied.points()[0]->codeAt(0), CString(u"Центр"));

  RvRsAppliedSubassembly other;
  // The stored codes are taken over without the elements: other has no link 5, yet answers for its
  // codes.
  other.setCodesChangedFromAppliedSubassembly(applied);
  EXPECT_EQ(other.getLinkCodes(5, codes), 1);
  EXPECT_EQ(other.points().length(), 0);
}

// Points 1 at (0, 0) and 2 at (10, 0) linked; the query at (5, h) is h from the link and
// sqrt(25 + h^2) from either point: h = 5 k / sqrt(1 - k^2) puts the link at k times that distance.
TEST(CorridorAppliedElements, ClosestElementPrefersALinkOnlyWhenMuchNearer) {
  RvRsAppliedSubassembly applied;
  // The outputs start with values unlike the expected ones, so the checks prove that an empty
  // record writes each of them: type point, empty codes and the distance 1e20 that stands for
  // nothing found.
  RvCr::SubassemblyElementType type = RvCr::kElementLink;
  CString codes = u"x";
  double distance = 0.0;
  applied.getInformationOfClosestElementTo(AcGePoint2d(1, 1), type, codes, distance);
  EXPECT_EQ(type, RvCr::kElementPoint);
  EXPECT_EQ(distance, 1e20);
  EXPECT_TRUE(codes.IsEmpty());

  applied.addPoint(0, 0, 1, appliedCodes({u"Верх", u"Кромка"}));
  applied.addPoint(10, 0, 2, appliedCodes({u"Низ"}));
  ASSERT_TRUE(applied.addLink(1, 2, 7, appliedCodes({u"Покрытие"})));
  const auto heightFor = [](double k) { return 5 * k / std::sqrt(1 - k * k); };
  // For k = 0.2 the query is about 1.02 above the link and 5.10 from either end point, a ratio of
  // 0.2, and the link wins.
  double h = heightFor(0.2);
  applied.getInformationOfClosestElementTo(AcGePoint2d(5, h), type, codes, distance);
  EXPECT_EQ(type, RvCr::kElementLink);
  EXPECT_NEAR(distance, h, 1e-9);
  EXPECT_EQ(codes, CString(u"Покрытие"));
  // For k = 0.3 the link is about 1.57 away and the points 5.24, and the point is still chosen.
  // The switch therefore lies between the ratios 0.2 and 0.3; the test does not fix it more
  // closely.
  h = heightFor(0.3);
  applied.getInformationOfClosestElementTo(AcGePoint2d(5, h), type, codes, distance);
  EXPECT_EQ(type, RvCr::kElementPoint);
  // The distance returned belongs to the chosen element, about 5.24 here, and not to the nearer
  // link.
  EXPECT_NEAR(distance, std::hypot(5.0, h), 1e-9);
  EXPECT_EQ(codes, CString(u"Верх, Кромка"));  // the first of two equally near points
}

TEST(CorridorAppliedElements, ExtentsTruncateTowardZero) {
  RvRsAppliedSubassembly applied;
  AcArray<AcGePoint2d> points;
  // With no points the list passed in stays empty and the rectangle is zero, not some inverted
  // starting range.
  tagRECT empty = applied.geomExtents(points);
  EXPECT_EQ(points.length(), 0);
  EXPECT_EQ(empty.left, 0);
  EXPECT_EQ(empty.top, 0);
  applied.addPoint(1.7, -2.3, 1, {});
  applied.addPoint(-3.9, 4.6, 2, {});
  applied.addPoint(2.2, 0.5, 3, {});
  // An entry put in beforehand shows that points are appended after what the list holds, giving 1
  // + 3 = 4 with the second added point at index 2. It takes no part in the rectangle, whose right
  // side stays 2.
  points.append(AcGePoint2d(99, 99));
  const tagRECT rect = applied.geomExtents(points);
  ASSERT_EQ(points.length(), 4);
  EXPECT_EQ(points[2], AcGePoint2d(-3.9, 4.6));
  // The smallest offset -3.9 becomes -3 and the smallest elevation -2.3 becomes -2; rounding down
  // would give -4 and -3. Elevation grows upward here, so top is the largest value, 4.6 cut to 4,
  // and bottom the smallest.
  EXPECT_EQ(rect.left, -3);
  EXPECT_EQ(rect.right, 2);
  EXPECT_EQ(rect.bottom, -2);
  EXPECT_EQ(rect.top, 4);
}

TEST(CorridorAppliedElements, CopiesRebuildElementsOnTheirOwnPointsByNumber) {
  RvRsAppliedSubassembly source;
  RvRsCorridorPoint* first = source.addPoint(0, 0, 1, {});
  RvRsCorridorPoint* second = source.addPoint(1, 0, 1, {});  // the same number again
  RvRsCorridorPoint* third = source.addPoint(2, -1, 3, {});
  // This point names source as its owner but is not in its point list, so a link ending at it has
  // no counterpart among the copied points and is missing from the copy, which has one link
  // instead of two.
  RvRsCorridorPoint outside;
  outside.setOwnerAppliedSubassembly(&source);
  auto* toSecond = new RvRsCorridorLink;
  toSecond->setStartPoint(third);
  toSecond->setEndPoint(second);
  source.addLink(toSecond, 1);
  auto* toOutside = new RvRsCorridorLink;
  toOutside->setStartPoint(first);
  toOutside->setEndPoint(&outside);
  source.addLink(toOutside, 1);
  ASSERT_TRUE(source.addShape({1, 3, 1}, {}));
  source.addParamChanged(appliedParam(u"Width", 3.5), 0);
  RvRsAppliedSubassembly::ParamMap outputs;
  outputs[u"Depth"] = appliedParam(u"Depth", 0.4);
  source.setParamsOutput(outputs);
  source.addParamGripPoints(appliedParam(u"Grip", 1.0), 0);
  source.setPointCodes(3, appliedCodes({u"Низ"}));
  source.setChangedTargetDescription(u"Кромка", u"Левая");
  source.setUpdated(true);

  RvRsAppliedSubassembly copy(source);
  ASSERT_EQ(copy.points().length(), 3);
  EXPECT_NE(copy.points()[0], first);
  EXPECT_EQ(copy.points()[0]->ownerAppliedSubassembly(), &copy);
  ASSERT_EQ(copy.links().length(), 1);
  // Ends are found again by number, not by position in the list. The source link ends at the
  // second point, (1, 0), but both it and the first carry number 1, so the copied link ends at (0,
  // 0). Unique numbers are what keep a copy's geometry the same.
  EXPECT_EQ(copy.links()[0]->endPoint(), copy.points()[0]);  // the first copied point numbered 1
  EXPECT_EQ(copy.links()[0]->startPoint(), copy.points()[2]);
  ASSERT_EQ(copy.shapes().length(), 1);
  // The shape was given as 1, 3, 1: a repeated number counts toward the three points, and its last
  // point is again the first copied one.
  EXPECT_EQ(copy.shapes()[0]->points()[2], copy.points()[0]);
  // The value is equal but held separately, so either record can replace or delete its own without
  // touching the other.
  EXPECT_NE(copy.changedParamByKey(u"Width"), source.changedParamByKey(u"Width"));
  EXPECT_EQ(copy.changedParamByKey(u"Width")->valueDouble(), 3.5);
  EXPECT_EQ(copy.outputParamByKey(u"Depth")->valueDouble(), 0.4);
  EXPECT_EQ(copy.gripPointParamByKey(u"Grip")->valueDouble(), 1.0);
  CString description;
  EXPECT_EQ(copy.getChangedTargetDescription(u"Кромка", description), 1);
  EXPECT_EQ(description, CString(u"Левая"));
  // Target descriptions are looked up with the case of the key, as parameter values are.
  EXPECT_EQ(copy.getChangedTargetDescription(u"кромка", description), 0);
  EXPECT_TRUE(copy.isUpdated());
  // Self-assignment must leave the record whole: clearing the elements before copying them would
  // lose the three points.
  copy = copy;
  EXPECT_EQ(copy.points().length(), 3);
  copy.removeChangedTargetDescription(u"Кромка");
  EXPECT_EQ(copy.getChangedTargetDescription(u"Кромка", description), 0);
}

using CorridorAppliedCopy = rvcrtest::CorridorDrawingTest;

TEST_F(CorridorAppliedCopy, ElementsOfAnObjectOpenForReadAreCopiedWhole) {
  const AcDbObjectId holderId = rvcrtest::appendLine(db);
  AcDbObject* holder = nullptr;
  ASSERT_EQ(acdbOpenObject(holder, holderId, AcDb::kForWrite), Acad::eOk);
  // The record is tied to an object of the drawing, which is open for write while the elements are
  // added.
  RvRsAppliedSubassembly source(holder);
  source.addPoint(0, 0, 1, {});
  source.addPoint(1, 0, 2, {});
  source.addPoint(1, -1, 3, {});
  ASSERT_TRUE(source.addLink(1, 2, 1, {}));
  ASSERT_TRUE(source.addShape({1, 2, 3}, {}));
  holder->close();
  // A drawing reads it while the holder is open for read only: the copy's elements are its own.
  ASSERT_EQ(acdbOpenObject(holder, holderId, AcDb::kForRead), Acad::eOk);
  // The copy is made with the owner open for read, so nothing in it may depend on writing to that
  // object.
  const RvRsAppliedSubassembly copy(source);
  holder->close();
  ASSERT_EQ(copy.links().length(), 1);
  EXPECT_EQ(copy.links()[0]->startPoint(), copy.points()[0]);
  // The copied elements carry no owner object, so they keep no tie to the holder, which is already
  // closed here.
  EXPECT_EQ(copy.links()[0]->ownerDbObject(), nullptr);
  ASSERT_EQ(copy.shapes().length(), 1);
  EXPECT_EQ(copy.shapes()[0]->points()[2], copy.points()[2]);
  EXPECT_EQ(copy.shapes()[0]->ownerDbObject(), nullptr);
}

TEST(CorridorAppliedElements, ChangedValuesIterateAndCopyOut) {
  RvRsAppliedSubassembly applied;
  applied.addParamChanged(appliedParam(u"A", 1.0), 0);
  applied.addParamChanged(appliedParam(u"B", 2.0), 0);
  std::map<CString, double> seen;
  // The С in "Сhanged" in this name and in the one called in the loop is a Cyrillic letter, so a
  // search typed in Latin letters does not find them. A null position means the end, and an empty
  // record starts with null.
  POSITION position = applied.getStartСhangedParamPosition();
  while (position != nullptr) {
    CString key;
    RvRsParamValue* value = nullptr;
    // The call moves position on and hands out the value still held by the record, so the loop
    // must not delete it.
    applied.getNextСhangedParamAssoc(position, key, value);
    seen[key] = value->valueDouble();
  }
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[u"B"], 2.0);
  double value = 0.0;
  EXPECT_EQ(applied.getChangedDoubleParamByKey(u"B", value, 1), 1);
  EXPECT_EQ(value, 2.0);
  value = 7.0;
  EXPECT_EQ(applied.getChangedDoubleParamByKey(u"C", value, 1), 0);  // no owner: no fallback
  // A key that is not found leaves the caller's number alone, so a default set beforehand
  // survives.
  EXPECT_EQ(value, 7.0);
  RvRsAppliedSubassembly none;
  EXPECT_EQ(none.getStartСhangedParamPosition(), nullptr);
}

// ---- answers of the subassembly entity ----

class SideKind : public RvCrSubassembly {
public:
  // A positive side makes the kind define "side" as true, a negative one as false, and 0 leaves
  // the parameter out.
  explicit SideKind(int side) : mSide(side) {}
  bool calculate(RvCrCalculatedState&) override { return true; }
  CString baseClassName() override { return u"SideKind"; }
  // Width is listed for each kind, while "side" is appended for a nonzero mSide. The direction
  // test reads true as 1, and the absence of the parameter as 0.
  void GetInputParameters(AcArray<RvCrParam>& params, bool) const override {
    RvCrParam width(RvCr::kParamDouble);
    width.setKey(u"Width");
    width.setValueDouble(3.75);
    params.append(width);
    if (mSide == 0) return;
    RvCrParam side(RvCr::kParamBoolean);
    side.setKey(u"side");
    side.setValueBoolean(mSide > 0);
    params.append(side);
  }

private:
  int mSide;
};

// Subassembly entities stood in for by lines of the drawing, each with the answers of its entry.
class AppliedTestServices : public RvCrAppliedSubassemblyServices {
public:
  // Both pointers refer to objects of the test, which must outlive the look-ups; the entry does
  // not delete them. Null stands for an entity without a record or a kind.
  struct Entry {
    CString name;
    RvRsAppliedSubassembly* applied = nullptr;
    RvCrSubassembly* kind = nullptr;
  };
  std::map<AcDbObjectId, Entry> entries;
  AcDbObjectId designSection;

  // An id without an entry gives null, as does a failed opening. An object returned is open, and
  // the caller has to close it.
  AcDbObject* openSubassembly(const AcDbObjectId& id, AcDb::OpenMode mode) const override {
    if (entries.count(id) == 0) return nullptr;
    AcDbObject* object = nullptr;
    return acdbOpenObject(object, id, mode) == Acad::eOk ? object : nullptr;
  }
  CString subassemblyName(const AcDbObject* subassembly) const override {
    // The look-up throws for an object without an entry, so this and the two answers below serve
    // just the objects registered in entries.
    return entries.at(subassembly->objectId()).name;
  }
  const RvRsAppliedSubassembly* subassemblyApplied(const AcDbObject* subassembly) const override {
    return entries.at(subassembly->objectId()).applied;
  }
  RvCrSubassembly* subassemblyKind(const AcDbObject* subassembly) const override {
    return entries.at(subassembly->objectId()).kind;
  }
  // Looks through the kind's definitions for an exact key and copies the match into param. When
  // nothing matches, or there is no kind, param keeps its value.
  bool subassemblyInputParamByKey(const AcDbObject* subassembly, const CString& key, RvCrParam& param) const override {
    const RvCrSubassembly* kind = subassemblyKind(subassembly);
    if (kind == nullptr) return false;
    AcArray<RvCrParam> params;
    kind->GetInputParameters(params, false);
    for (const RvCrParam& held : params) {
      if (held.key() != key) continue;
      param = held;
      return true;
    }
    return false;
  }
  // A single id marks the design section, so a test that leaves it null has none.
  bool isDesignSection(const AcDbObject* object) const override { return object->objectId() == designSection; }
};

class CorridorAppliedEntity : public rvcrtest::CorridorDrawingTest {
protected:
  // The drawing is set up first, then these services replace the installed ones. The earlier
  // pointer is kept because the setting is shared by the whole program.
  void SetUp() override {
    CorridorDrawingTest::SetUp();
    mInstalled = rvcrAppliedSubassemblyServices();
    rvcrSetAppliedSubassemblyServices(&services);
  }
  // Undoes SetUp in reverse. The services are a member of the fixture, so leaving them installed
  // would leave a dangling pointer for the next test.
  void TearDown() override {
    rvcrSetAppliedSubassemblyServices(mInstalled);
    CorridorDrawingTest::TearDown();
  }
  AcDbObjectId addStandIn() { return rvcrtest::appendLine(db); }
  AppliedTestServices services;

private:
  const RvCrAppliedSubassemblyServices* mInstalled = nullptr;
};

// The look-up goes from the nearest source outward: the value held by the station, then the
// entity's own record, then the kind's definition. The test adds them from the far end, so the
// answer changes at each step: 1, then -1, then 1 again.
TEST_F(CorridorAppliedEntity, DirectionFromTheValueHereTheEntityOrItsKind) {
  const AcDbObjectId entityId = addStandIn();
  RvRsAppliedSubassembly own;
  SideKind right(1), none(0);
  services.entries[entityId] = {u"Полоса справа", &own, &right};
  RvRsAppliedSubassembly station;
  EXPECT_EQ(station.direction(), 0);  // no base subassembly
  EXPECT_TRUE(station.name().IsEmpty());
  station.setBaseSubassemblyId(entityId);
  EXPECT_EQ(station.name(), CString(u"Полоса справа"));
  EXPECT_EQ(station.direction(), 1);  // the kind's definition
  own.addParamChanged(appliedParam(u"side", 0.0, false), 0);
  EXPECT_EQ(station.direction(), -1);  // the entity's own value
  station.addParamChanged(appliedParam(u"side", 0.0, true), 0);
  EXPECT_EQ(station.direction(), 1);  // the value here
  station.removeParamChanged(u"side");
  own.removeParamChanged(u"side");
  // With both stored values removed and a kind that defines no "side", no source is left and the
  // direction is 0.
  services.entries[entityId].kind = &none;
  EXPECT_EQ(station.direction(), 0);
  AcDbObject* opened = station.baseSubassembly(AcDb::kForRead);
  ASSERT_NE(opened, nullptr);
  opened->close();
  // The base id is still set, but without services it cannot be opened, so the object is null and
  // the name empty. TearDown puts the earlier services back.
  rvcrSetAppliedSubassemblyServices(nullptr);
  EXPECT_EQ(station.baseSubassembly(AcDb::kForRead), nullptr);
  EXPECT_TRUE(station.name().IsEmpty());
}

TEST_F(CorridorAppliedEntity, DesignSectionsFallBackToTheEntitysValues) {
  const AcDbObjectId entityId = addStandIn();
  const AcDbObjectId sectionId = addStandIn();
  RvRsAppliedSubassembly own;
  own.addParamGripPoints(appliedParam(u"Grip", 2.5), 0);
  SideKind kind(1);
  services.entries[entityId] = {u"Полоса", &own, &kind};
  services.designSection = sectionId;

  AcDbObject* section = nullptr;
  ASSERT_EQ(acdbOpenObject(section, sectionId, AcDb::kForWrite), Acad::eOk);
  RvRsAppliedSubassembly station(section);
  station.setBaseSubassemblyId(entityId);
  RvRsParamValue value;
  // An owner is set on the value beforehand to see that a successful look-up resets it to null
  // along with the key and number.
  value.setOwnerDbObject(section);
  // With 0 as the last argument just the values held here are searched. With 1 the call goes on to
  // the entity and its kind; own has no changed Width, so 3.75 comes from the kind's definition.
  EXPECT_EQ(station.getChangedParamByKey(u"Width", value, 0), 0);
  ASSERT_EQ(station.getChangedParamByKey(u"Width", value, 1), 1);
  EXPECT_EQ(value.valueDouble(), 3.75);
  EXPECT_EQ(value.key(), CString(u"Width"));
  EXPECT_EQ(value.ownerDbObject(), nullptr);
  EXPECT_EQ(station.getChangedParamByKey(u"Absent", value, 1), 0);
  // Grip values come from the entity's own record while the section has none.
  EXPECT_EQ(station.gripPointParamByKey(u"Grip"), own.gripPointParamByKey(u"Grip"));
  // One grip value held by the section is enough to end the fallback, even for a key it does not
  // have.
  station.addParamGripPoints(appliedParam(u"Other", 1.0), 0);
  EXPECT_EQ(station.gripPointParamByKey(u"Grip"), nullptr);
  // The station outlives the section's open state, so it lets go of the pointer before the section
  // is closed.
  station.setOwnerDbObject(nullptr);
  section->close();
  // The entity's own record does not ask itself.
  EXPECT_EQ(own.gripPointParamByKey(u"Absent"), nullptr);
}

// ---- filing ----

using CorridorAppliedFiling = rvcrtest::CorridorDrawingTest;

TEST_F(CorridorAppliedFiling, DrawingRecordsOfEveryVersion) {
  RvRsAppliedSubassembly written;
  rvcrappliedfuzz::fillSample(written);
  written.setBaseSubassemblyId(rvcrtest::appendLine(db));
  const std::string bytes = rvcrtest::recordBytes(written, &db);
  RvRsAppliedSubassembly read;
  // An entry that is not in the record shows that reading the current version replaces the
  // descriptions instead of adding to them.
  read.setChangedTargetDescription(u"Старая", u"Уйдёт");
  ASSERT_EQ(rvcrtest::readRecord(read, bytes, &db), Acad::eOk);
  EXPECT_TRUE(rvcrappliedfuzz::sameFiled(read, written, &db));
  EXPECT_EQ(read.idBaseSubassembly(), written.idBaseSubassembly());
  EXPECT_TRUE(read.isUpdated());
  EXPECT_EQ(read.links()[0]->startPoint(), read.points()[0]);
  EXPECT_EQ(read.links()[0]->ownerAppliedSubassembly(), &read);
  CString description;
  EXPECT_EQ(read.getChangedTargetDescription(u"Старая", description), 0);

  // Version 0: the point codes end the record.
  RvRsAppliedSubassembly plain;
  rvcrappliedfuzz::fillElements(plain);
  plain.setPointCodes(2, appliedCodes({u"Кромка"}));
  const std::string plainBytes = rvcrtest::recordBytes(plain, &db);
  // Four zero counts are written just to learn how many bytes they take. The plain record ends
  // with four empty lists, so cutting that length off leaves the point codes last, as version 0
  // has it. Anything stored in those lists would put the cut in the wrong place.
  AcDbBinaryDwgFiler emptyTail(AcDb::kFileFiler, nullptr);
  for (int i = 0; i < 4; ++i) emptyTail.writeUInt32(0);
  const std::string v0 = rvcrtest::withVersion(plainBytes.substr(0, plainBytes.size() - emptyTail.size()), 5, 0);
  RvRsAppliedSubassembly old;
  old.setChangedTargetDescription(u"Кромка", u"Своя");
  // Version 0 holds no link codes, yet reading it drops those present before, unlike the target
  // descriptions, which stay.
  old.setLinkCodes(8, appliedCodes({u"Уйдёт"}));
  ASSERT_EQ(rvcrtest::readRecord(old, v0, &db), Acad::eOk);
  AcArray<CString> codes;
  EXPECT_EQ(old.getPointCodes(2, codes), 1);
  EXPECT_EQ(codes, appliedCodes({u"Кромка"}));
  EXPECT_EQ(old.getLinkCodes(8, codes), 0);
  EXPECT_EQ(old.getChangedTargetDescription(u"Кромка", description), 1);  // older records keep these
  EXPECT_EQ(old.points().length(), 3);

  RvRsAppliedSubassembly newer;
  newer.addPoint(0, 0, 1, {});
  // The record is valid apart from its version, 6 where 5 is the current one. It is refused with
  // the status by which ObjectARX keeps an object as a proxy, and the point and the updated mark
  // stay as they were.
  EXPECT_EQ(rvcrtest::readRecord(newer, rvcrtest::withVersion(bytes, 5, 6), &db), Acad::eMakeMeProxy);
  EXPECT_EQ(newer.points().length(), 1);
  EXPECT_FALSE(newer.isUpdated());
}

TEST_F(CorridorAppliedFiling, ArchivesHoldOnlyWhatTheUserSet) {
  RvRsAppliedSubassembly written;
  rvcrappliedfuzz::fillSample(written, false);
  const std::string bytes = rvcrappliedfuzz::archiveBytes(written);
  RvRsAppliedSubassembly read;
  // The point and the output value are not part of an archive and must survive the reading, while
  // the changed value "Gone" is replaced by what the archive holds.
  read.addPoint(5, 5, 9, {});
  RvRsAppliedSubassembly::ParamMap outputs;
  outputs[u"Kept"] = appliedParam(u"Kept", 1.0);
  read.setParamsOutput(outputs);
  read.addParamChanged(appliedParam(u"Gone", 1.0), 0);
  ASSERT_EQ(rvcrappliedfuzz::readArchive(bytes, read), 1);
  EXPECT_TRUE(rvcrappliedfuzz::sameArchived(read, written));
  EXPECT_EQ(read.changedParamByKey(u"Gone"), nullptr);
  EXPECT_EQ(read.points().length(), 1);
  EXPECT_NE(read.outputParamByKey(u"Kept"), nullptr);
  EXPECT_TRUE(read.idBaseSubassembly().isNull());
  // Archived values are never marked redefined.
  RvRsAppliedSubassembly marked;
  rvcrappliedfuzz::fillSample(marked, true);
  RvRsAppliedSubassembly unmarked;
  ASSERT_EQ(rvcrappliedfuzz::readArchive(rvcrappliedfuzz::archiveBytes(marked), unmarked), 1);
  EXPECT_FALSE(unmarked.changedParamByKey(u"Width")->isRedifined());
  // The sample filled with marked values reads back equal to the one filled without marks, so the
  // mark is the one thing lost.
  EXPECT_TRUE(rvcrappliedfuzz::sameArchived(unmarked, written));

  // A newer version and a negative count are refused with nothing changed.
  CMemFile file;
  {
    CArchive archive(&file, CArchive::store);
    archive << 6;
    // Closing flushes the archive's buffer into the memory file; the bytes are taken after that.
    archive.Close();
  }
  const std::string newer = rvcrappliedfuzz::memFileBytes(file);
  EXPECT_EQ(rvcrappliedfuzz::readArchive(newer, read), 0);
  CMemFile negative;
  {
    CArchive archive(&negative, CArchive::store);
    // The version is the current 5, so it cannot be the reason for the refusal; the -1 stands
    // where a count is read.
    archive << 5 << 0 << -1;
    archive.Close();
  }
  EXPECT_EQ(rvcrappliedfuzz::readArchive(rvcrappliedfuzz::memFileBytes(negative), read), 0);
  EXPECT_TRUE(rvcrappliedfuzz::sameArchived(read, written));
}

}  // namespace
