// The calculation state: elements the kind adds (duplicate point numbers refused, links free to repeat,
// shapes numbered in order), deep copies whose links and shapes use the copy's points, elements that go
// with their state unless handed over, output values, marker points and the superelevation values of a
// fresh state.
#include <gtest/gtest.h>

#include <memory>

#include "RvCrCalculatedState.h"
#include "RvRsAppliedSubassembly.h"
#include "RvRsCorridorLink.h"
#include "RvRsCorridorPoint.h"
#include "RvRsCorridorShape.h"
#include "RvRsParamValue.h"
#include "RvRsSuperElevationCriticalStation.h"

namespace {

// Wraps one code in the array that addPoint, addLink and addShape take; an element added through
// it carries that single code, which codeAt(0) then returns.
AcArray<CString> stateCodes(const char16_t* code) {
  AcArray<CString> codes;
  codes.append(code);
  return codes;
}

// Adds elements the way a kind does, then empties the state. The two points stay in use as link
// and shape ends throughout, so a refusal shows in the counts and never disturbs what was added
// before it.
TEST(CorridorCalculatedState, ElementsAddedByTheKind) {
  RvCrCalculatedState state(AcDbObjectId(), RvCrCalculatedState::kModeCorridor);
  RvRsCorridorPoint* a = state.addPoint(0.0, 10.0, 1, stateCodes(u"Crown"));
  ASSERT_NE(a, nullptr);
  // The number alone decides: offset, elevation and code all differ from the first point, yet 1 is
  // taken, so the result is null and the count stays at 1.
  EXPECT_EQ(state.addPoint(5.0, 9.0, 1, stateCodes(u"ETW")), nullptr);
  EXPECT_EQ(state.pointsCont(), 1);
  RvRsCorridorPoint* b = state.addPoint(3.5, 9.93, 2, stateCodes(u"ETW"));
  EXPECT_EQ(b->offset(), 3.5);
  EXPECT_EQ(b->number(), 2);
  EXPECT_EQ(b->codeAt(0), CString(u"ETW"));
  // A link without an end point is refused and not stored: of the three addLink calls here, two
  // leave a link behind.
  EXPECT_FALSE(state.addLink(a, nullptr, 1, stateCodes(u"Top")));
  EXPECT_TRUE(state.addLink(a, b, 1, stateCodes(u"Top")));
  // Number 1 again, with the ends swapped. Links, unlike points, may share a number, so a number
  // does not identify a link.
  EXPECT_TRUE(state.addLink(b, a, 1, stateCodes(u"Datum")));
  ASSERT_EQ(state.links().length(), 2);
  EXPECT_EQ(state.links()[1]->number(), 1);
  // addShape takes no number. The state numbers the shapes by their place in the order of adding:
  // 0, 1, 2, even with equal points and codes.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(state.addShape(AcArray<RvRsCorridorPoint*>({a, b}), stateCodes(u"Pave")));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(state.shapes()[i]->number(), i);
  // This frees the elements as well as emptying the lists, so a and b must not be used from here
  // on.
  state.deletePointsShapesLinks();
  EXPECT_EQ(state.pointsCont(), 0);
  EXPECT_TRUE(state.links().isEmpty());
  EXPECT_TRUE(state.shapes().isEmpty());
}

TEST(CorridorCalculatedState, ACopyOwnsElementsOnItsOwnPoints) {
  RvCrCalculatedState state;
  RvRsCorridorPoint* a = state.addPoint(0.0, 10.0, 1, stateCodes(u"Crown"));
  RvRsCorridorPoint* b = state.addPoint(3.5, 9.93, 2, stateCodes(u"ETW"));
  // Lives on the stack and is never added to the state. A link only refers to its end points, so
  // deleting links must leave this point alone.
  RvRsCorridorPoint outside;
  state.addLink(a, b, 7, stateCodes(u"Top"));
  state.addLink(b, &outside, 8, stateCodes(u"Top"));
  // The outline returns to a. The copy has to map every occurrence to the same copied point, so
  // {a, b, a} becomes {ca, cb, ca} and not three separate points.
  state.addShape(AcArray<RvRsCorridorPoint*>({a, b, a}), stateCodes(u"Pave"));
  RvRsParamValue input;
  input.setKey(u"Width");
  // The map holds the address of a stack value: input parameters are referred to and not owned.
  // That is why the copy shares this pointer, while its points, links and shapes are new.
  state.inputParameters()[u"Width"] = &input;
  state.setSubassemblyBasePoint(AcGePoint2d(1.0, 2.0));
  state.setWidthLaneLeftInside(3.5);

  RvCrCalculatedState copy(state);
  EXPECT_TRUE(copy.subassemblyId().isNull());
  ASSERT_EQ(copy.pointsCont(), 2);
  RvRsCorridorPoint* ca = copy.pointAt(0);
  RvRsCorridorPoint* cb = copy.pointAt(1);
  EXPECT_NE(ca, a);
  EXPECT_EQ(ca->offset(), 0.0);
  EXPECT_EQ(cb->number(), 2);
  EXPECT_EQ(copy.links()[0]->startPoint(), ca);
  EXPECT_EQ(copy.links()[0]->endPoint(), cb);
  EXPECT_EQ(copy.links()[1]->endPoint(), &outside);  // not one of the state's points
  EXPECT_EQ(copy.links()[0]->number(), 7);
  ASSERT_EQ(copy.shapes()[0]->points().length(), 3);
  EXPECT_EQ(copy.shapes()[0]->points()[0], ca);
  EXPECT_EQ(copy.shapes()[0]->points()[1], cb);
  EXPECT_EQ(copy.shapes()[0]->points()[2], ca);
  EXPECT_EQ(copy.inputParameters()[u"Width"], &input);
  EXPECT_EQ(copy.subassemblyBasePoint().y, 2.0);
  EXPECT_EQ(copy.widthLaneLeftInside(), 3.5);

  copy = copy;  // nothing changes
  EXPECT_EQ(copy.pointsCont(), 2);
  // The same pointer as before, which shows that self-assignment neither freed the points nor
  // built new ones; freeing the old elements before copying would read dead points.
  EXPECT_EQ(copy.pointAt(0), ca);
  // Both sets are deleted, the copy's first. An element shared between the two states would be
  // freed twice here.
  copy.deletePointsShapesLinks();
  state.deletePointsShapesLinks();
}

// The elements a state holds are its own until they are handed over or deleted: a copy's, an assigned
// state's and those an assignment replaces go with their state (the sanitizer reports a leak
// otherwise), and a result handed over stays the applied subassembly's.
TEST(CorridorCalculatedState, ElementsNotHandedOverGoWithTheirState) {
  // Follows the owner of each element through copying, assignment and hand-over. The two points
  // made first must outlive every copy, since the applied subassembly receives those very objects
  // at the end.
  RvCrCalculatedState state;
  RvRsCorridorPoint* a = state.addPoint(0.0, 10.0, 1, stateCodes(u"Crown"));
  RvRsCorridorPoint* b = state.addPoint(3.5, 9.93, 2, stateCodes(u"ETW"));
  state.addLink(a, b, 1, stateCodes(u"Top"));
  state.addShape(AcArray<RvRsCorridorPoint*>({a, b}), stateCodes(u"Pave"));
  {
    // This state and the assigned one end with the inner scope, before the hand-over. Had they
    // taken over the original pointers instead of making their own elements, a and b would be
    // freed by the time they are handed over.
    RvCrCalculatedState copy(state);
    RvCrCalculatedState assigned;
    assigned.addPoint(1.0, 1.0, 7, stateCodes(u"Old"));  // made by a kind, neither handed over nor deleted
    assigned = state;
    ASSERT_EQ(assigned.pointsCont(), 2);
    EXPECT_NE(assigned.pointAt(0), a);
    EXPECT_EQ(assigned.pointAt(1)->number(), 2);
    // Assignment redirects link ends to its own points, just as the copy constructor does; an end
    // still pointing at a would dangle once the source is gone.
    EXPECT_EQ(assigned.links()[0]->startPoint(), assigned.pointAt(0));
    assigned = copy;  // the copies the first assignment made go
    EXPECT_EQ(assigned.pointsCont(), 2);
  }
  RvRsAppliedSubassembly applied;
  state.setAppliedSubassembly(&applied);
  // Empties the lists without freeing, unlike deletePointsShapesLinks. After the non-const
  // hand-over they are already empty, so a caller that still makes this call changes nothing.
  state.clearPointsShapesLinks();
  ASSERT_EQ(applied.points().length(), 2);
  EXPECT_EQ(applied.points()[0], a);
}

// The exported const form: the same hand-over, the state still listing what it handed over until the
// caller empties it, as callers written for that form do.
TEST(CorridorCalculatedState, TheConstHandOverLeavesTheStateListsToItsCaller) {
  // The trailing const in the pointer type picks the overload. A plain call on a non-const state
  // would choose the other one, which empties the state itself.
  void (RvCrCalculatedState::*constForm)(RvRsAppliedSubassembly*) const = &RvCrCalculatedState::setAppliedSubassembly;
  RvCrCalculatedState state;
  RvRsCorridorPoint* a = state.addPoint(0.0, 10.0, 1, stateCodes(u"Crown"));
  RvRsCorridorPoint* b = state.addPoint(3.5, 9.93, 2, stateCodes(u"ETW"));
  state.addLink(a, b, 1, stateCodes(u"Top"));
  auto* depth = new RvRsParamValue;
  depth->setKey(u"Depth");
  state.addOutputParameter(depth, true);
  RvRsAppliedSubassembly applied;
  const RvCrCalculatedState& given = state;
  (given.*constForm)(&applied);
  ASSERT_EQ(applied.points().length(), 2);
  EXPECT_EQ(applied.points()[1], b);
  EXPECT_EQ(applied.outputParamByKey(u"Depth"), depth);
  // State and applied subassembly now list the same objects. Until the state is emptied, deleting
  // through it would free what the applied subassembly holds.
  EXPECT_EQ(state.pointsCont(), 2);
  EXPECT_EQ(state.links().length(), 1);
  // The caller empties the state: the applied subassembly alone frees the elements (the sanitizer
  // reports a double free otherwise).
  state.clearPointsShapesLinks();
  // Output values sit in a map apart from the element lists and need their own emptying. Clearing
  // the map drops the pointer without freeing the value.
  state.outputParameters().clear();
}

TEST(CorridorCalculatedState, OutputValuesMarkersAndSuperelevationValues) {
  RvCrCalculatedState state;
  // Widths and grades of a fresh state read 1e20 and not zero, so a zero found later is a value
  // somebody set.
  EXPECT_EQ(state.widthLaneLeftInside(), 1e20);
  EXPECT_EQ(state.gradeShoulderRightOutside(), 1e20);
  EXPECT_EQ(state.superElevationShiftVector().length(), 0.0);

  auto* first = new RvRsParamValue;
  first->setKey(u"Depth");
  // The copy takes the key along, so all three values compete for the one entry "Depth".
  auto* second = new RvRsParamValue(*first);
  RvRsParamValue kept;
  kept.setKey(u"Depth");
  // The flag tells whether the value being replaced is deleted. Nothing is stored under the key
  // yet, so it has no effect in this first call.
  state.addOutputParameter(first, true);
  state.addOutputParameter(second, true);  // deletes the first (the sanitizer sees a leak otherwise)
  state.addOutputParameter(&kept, false);  // the second is only dropped
  // The last value lives on the stack and is still in the map when the state ends, so a state must
  // not free its output values on destruction.
  EXPECT_EQ(state.outputParameters()[u"Depth"], &kept);
  delete second;

  state.setMarkerPointAt(u"", RvCrMarkerPoint{u"", AcGePoint2d(1, 1)});
  state.setMarkerPointAt(u"", RvCrMarkerPoint{u"", AcGePoint2d(2, 2)});
  state.setMarkerPointAt(u"", RvCrMarkerPoint{u"Top", AcGePoint2d(3, 3)});
  state.setMarkerPointAt(u"", RvCrMarkerPoint{u"TOP", AcGePoint2d(4, 4)});
  // Four calls leave three markers: the first two both stay, while "TOP" takes the place of "Top",
  // because names are compared without regard to case.
  EXPECT_EQ(state.markerPointsCont(), 3);
  RvCrMarkerPoint found;
  EXPECT_TRUE(state.markerPointAt(u"top", found));
  EXPECT_EQ(found.point.x, 4.0);
  EXPECT_FALSE(state.markerPointAt(u"", found));
  EXPECT_FALSE(state.markerPointAt(u"Bottom", found));
  // Access by index follows the order of adding: index 1 is the second marker, at (2, 2).
  EXPECT_EQ(state.markerPointAt(1).point.x, 2.0);
}

TEST(CorridorCalculatedState, HandOverToTheAppliedSubassembly) {
  RvRsAppliedSubassembly applied;
  RvCrCalculatedState empty;
  // A null target is accepted and ignored.
  empty.setAppliedSubassembly(nullptr);
  RvCrCalculatedState first;
  first.addPoint(9.0, 9.0, 9, stateCodes(u"Old"));
  auto* oldOutput = new RvRsParamValue;
  oldOutput->setKey(u"Old");
  first.addOutputParameter(oldOutput, true);
  first.setAppliedSubassembly(&applied);
  first.clearPointsShapesLinks();
  first.outputParameters().clear();
  ASSERT_EQ(applied.points().length(), 1);

  // A state without elements still clears the old ones.
  empty.setAppliedSubassembly(&applied);
  // A hand-over replaces what the applied subassembly held and does not add to it: point 9 and the
  // output "Old" are gone although nothing came in their place.
  EXPECT_TRUE(applied.points().isEmpty());
  EXPECT_EQ(applied.outputParamByKey(u"Old"), nullptr);

  // Any id that is not null will do; it lets the check on idBaseSubassembly tell a passed-on id
  // from a default one.
  AcDbObjectId id;
  id.setFromOldId(0x2A);
  RvCrCalculatedState state(id, RvCrCalculatedState::kModeCorridor);
  RvRsCorridorPoint* a = state.addPoint(0.0, 10.0, 1, stateCodes(u"Crown"));
  RvRsCorridorPoint* b = state.addPoint(3.5, 9.93, 2, stateCodes(u"ETW"));
  state.addLink(a, b, 1, stateCodes(u"Top"));
  state.addShape(AcArray<RvRsCorridorPoint*>({a, b}), stateCodes(u"Pave"));
  auto* depth = new RvRsParamValue;
  depth->setKey(u"Depth");
  depth->setValueDouble(0.3);
  state.addOutputParameter(depth, true);
  state.setAppliedSubassembly(&applied);
  ASSERT_EQ(applied.points().length(), 2);
  EXPECT_EQ(applied.points()[0], a);
  EXPECT_EQ(applied.pointByNumber(2), b);
  EXPECT_EQ(applied.links()[0]->startPoint(), a);
  EXPECT_EQ(applied.shapes().length(), 1);
  EXPECT_EQ(applied.outputParamByKey(u"Depth"), depth);
  // Output keys are case-sensitive, unlike the names of marker points.
  EXPECT_EQ(applied.outputParamByKey(u"depth"), nullptr);
  EXPECT_EQ(applied.idBaseSubassembly(), id);
  state.clearPointsShapesLinks();
  state.outputParameters().clear();
}

// After the hand-over the caller may leave the state as it is: whatever it does with the state next,
// the applied subassembly keeps its elements and output value whole and alone frees them.
TEST(CorridorCalculatedState, AHandedOverStateOwnsNothingItHandedOver) {
  // One thing a caller may do with the state after the hand-over. The action receives the owning
  // pointer by reference so that it can also destroy the state.
  struct Next {
    const char* what;
    void (*act)(std::unique_ptr<RvCrCalculatedState>& state);
  };
  const Next nexts[] = {
      {"destroyed", [](std::unique_ptr<RvCrCalculatedState>& state) { state.reset(); }},
      {"assigned", [](std::unique_ptr<RvCrCalculatedState>& state) { *state = RvCrCalculatedState(); }},
      {"its elements deleted", [](std::unique_ptr<RvCrCalculatedState>& state) { state->deletePointsShapesLinks(); }},
      {"its outputs deleted",
       [](std::unique_ptr<RvCrCalculatedState>& state) {
         // The hand-over has emptied the map, so the loop finds nothing. An entry left behind
         // would be freed here and again by the applied subassembly.
         for (auto& entry : state->outputParameters()) delete entry.second;
         state->outputParameters().clear();
       }},
      {"given another output of the key",
       [](std::unique_ptr<RvCrCalculatedState>& state) {
         auto* later = new RvRsParamValue;
         later->setKey(u"Depth");
         // The flag asks for the replaced value to be deleted. If "Depth" were still listed, this
         // call would free the value now held by the applied subassembly.
         state->addOutputParameter(later, true);
         delete later;
         state->outputParameters().clear();
       }},
  };
  for (const Next& next : nexts) {
    RvRsAppliedSubassembly applied;
    auto state = std::make_unique<RvCrCalculatedState>();
    RvRsCorridorPoint* a = state->addPoint(0.0, 10.0, 1, stateCodes(u"Crown"));
    RvRsCorridorPoint* b = state->addPoint(3.5, 9.93, 2, stateCodes(u"ETW"));
    state->addLink(a, b, 1, stateCodes(u"Top"));
    state->addShape(AcArray<RvRsCorridorPoint*>({a, b}), stateCodes(u"Pave"));
    auto* depth = new RvRsParamValue;
    depth->setKey(u"Depth");
    depth->setValueDouble(0.3);
    state->addOutputParameter(depth, true);
    state->setAppliedSubassembly(&applied);
    // The lists are empty as soon as the hand-over returns, before the action runs; the actions
    // below rely on that.
    EXPECT_EQ(state->pointsCont(), 0) << next.what;
    EXPECT_TRUE(state->links().isEmpty()) << next.what;
    EXPECT_TRUE(state->shapes().isEmpty()) << next.what;
    EXPECT_TRUE(state->outputParameters().empty()) << next.what;
    next.act(state);
    ASSERT_EQ(applied.points().length(), 2) << next.what;
    // Reads through the pointer instead of just comparing it, so that an element freed by the
    // action is touched and the sanitizer can report it.
    EXPECT_EQ(applied.points()[1]->offset(), 3.5) << next.what;
    EXPECT_EQ(applied.links()[0]->endPoint(), b) << next.what;
    EXPECT_EQ(applied.shapes().length(), 1) << next.what;
    ASSERT_EQ(applied.outputParamByKey(u"Depth"), depth) << next.what;
    EXPECT_EQ(depth->valueDouble(), 0.3) << next.what;
  }
}

// The station names inside or outside before the side, the state names the side first: InsideLeft
// becomes LeftInside. The eight values set are all different, so two crossed assignments cannot
// cancel out.
TEST(CorridorCalculatedState, CriticalStationValuesSwapTheirSides) {
  RvRsSuperElevationCriticalStation station;
  station.setWidthLaneInsideLeft(3.5);
  station.setWidthLaneOutsideRight(3.75);
  station.setGradeLaneOutsideLeft(-0.02);
  station.setGradeLaneInsideRight(0.04);
  station.setWidthShoulderOutsideLeft(1.5);
  station.setWidthShoulderInsideRight(2.5);
  station.setGradeShoulderInsideLeft(-0.06);
  station.setGradeShoulderOutsideRight(0.08);
  RvCrCalculatedState state;
  state.setFromCriticalStation(station);
  EXPECT_EQ(state.widthLaneLeftInside(), 3.5);
  EXPECT_EQ(state.widthLaneRightOutside(), 3.75);
  EXPECT_EQ(state.gradeLaneLeftOutside(), -0.02);
  EXPECT_EQ(state.gradeLaneRightInside(), 0.04);
  EXPECT_EQ(state.widthShoulderLeftOutside(), 1.5);
  EXPECT_EQ(state.widthShoulderRightInside(), 2.5);
  EXPECT_EQ(state.gradeShoulderLeftInside(), -0.06);
  EXPECT_EQ(state.gradeShoulderRightOutside(), 0.08);
  // Values the station was never given are passed on as well, so these are compared with the
  // station's own getters instead of a literal.
  EXPECT_EQ(state.widthLaneLeftOutside(), station.widthLaneOutsideLeft());
  EXPECT_EQ(state.gradeShoulderRightInside(), station.gradeShoulderInsideRight());
}

}  // namespace
