// Filing of the plan elements and the plan chain: every field survives saving and reading at each
// version, newer versions are refused with 301, damaged records are refused and change nothing.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "dbfiler.h"
#include "plan/RvRsAlignmentPlan.h"
#include "plan/RvRsPlanEntityBreak.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"
#include "plan/RvRsPlanEntitySwitch.h"
#include "plan/RvRsPlanEntityTangent.h"
#include "rvdamage.h"

namespace {
using Bytes = std::vector<Adesk::UInt8>;

// Files a record into a filer held in memory and returns a copy of its bytes, so the result
// outlives the local writer. The status is checked with EXPECT, not ASSERT, because a fatal
// assertion of gtest can't be used in a function that returns a value. A failed write therefore
// still hands back what was written.
template <class T>
Bytes planBytesOf(const T& record) {
  AcDbBinaryDwgFiler writer;
  EXPECT_EQ(record.dwgOutFields(&writer), Acad::eOk);
  return Bytes(writer.data(), writer.data() + writer.size());
}

// Takes records that a test has written by hand. For a non-const filer overload resolution prefers
// this one to the template, which would bind it as a const record.
Bytes planBytesOf(AcDbBinaryDwgFiler& writer) { return Bytes(writer.data(), writer.data() + writer.size()); }

// Returns the status instead of checking it, since the tests use it for good and for refused
// records alike. The bytes must live until the call returns; a temporary passed straight from
// planBytesOf does.
template <class T>
Acad::ErrorStatus planReadInto(T& record, const Bytes& bytes) {
  AcDbBinaryDwgFiler reader(bytes.data(), bytes.size());
  return record.dwgInFields(&reader);
}

// Coordinates are compared exactly, without a tolerance: filing must give back the very same
// doubles, not nearly equal ones.
void expectSamePoint(const AcGePoint2d& a, const AcGePoint2d& b) {
  EXPECT_EQ(a.x, b.x);
  EXPECT_EQ(a.y, b.y);
}

void expectSameTangent(const RvRsPlanEntityTangent& a, const RvRsPlanEntityTangent& b) {
  EXPECT_EQ(a.number(), b.number());
  expectSamePoint(a.startPoint(0), b.startPoint(0));
  expectSamePoint(a.endPoint(0), b.endPoint(0));
  EXPECT_EQ(a.blockLength(), b.blockLength());
  EXPECT_EQ(a.blockDirection(), b.blockDirection());
}

void expectSameCurve(const RvRsPlanEntityCurve& a, const RvRsPlanEntityCurve& b) {
  EXPECT_EQ(a.number(), b.number());
  expectSamePoint(a.centerPoint(), b.centerPoint());
  expectSamePoint(a.startPoint(0), b.startPoint(0));
  expectSamePoint(a.endPoint(0), b.endPoint(0));
  EXPECT_EQ(a.isClockWise(), b.isClockWise());
  EXPECT_EQ(a.blockLength(), b.blockLength());
  EXPECT_EQ(a.blockRadius(), b.blockRadius());
  EXPECT_EQ(a.blockAngle(), b.blockAngle());
  EXPECT_EQ(a.addToPrevPI(), b.addToPrevPI());
}

void expectSameSpiral(const RvRsPlanEntitySpiral& a, const RvRsPlanEntitySpiral& b) {
  EXPECT_EQ(a.number(), b.number());
  expectSamePoint(a.basePoint(), b.basePoint());
  EXPECT_EQ(a.startAngle(), b.startAngle());
  EXPECT_EQ(a.startRadius(), b.startRadius());
  EXPECT_EQ(a.endRadius(), b.endRadius());
  EXPECT_EQ(a.baseLength(), b.baseLength());
  EXPECT_EQ(a.offset(), b.offset());
  EXPECT_EQ(a.blockLength(), b.blockLength());
  EXPECT_EQ(a.addToPrevPI(), b.addToPrevPI());
}

void expectSameBreak(const RvRsPlanEntityBreak& a, const RvRsPlanEntityBreak& b) {
  EXPECT_EQ(a.number(), b.number());
  expectSamePoint(a.position(), b.position());
  EXPECT_EQ(a.startAngle(), b.startAngle());
  EXPECT_EQ(a.endAngle(), b.endAngle());
  EXPECT_EQ(a.blockAngle(), b.blockAngle());
}

void expectSameSwitch(const RvRsPlanEntitySwitch& a, const RvRsPlanEntitySwitch& b) {
  EXPECT_EQ(a.number(), b.number());
  EXPECT_EQ(a.switchType(), b.switchType());
  EXPECT_EQ(a.switchTransferType(), b.switchTransferType());
  expectSamePoint(a.position(), b.position());
  EXPECT_EQ(a.switchNumber(), b.switchNumber());
  EXPECT_EQ(a.switchName(), b.switchName());
  EXPECT_EQ(a.switchDescription(), b.switchDescription());
  EXPECT_EQ(a.switchRailStation(), b.switchRailStation());
  EXPECT_EQ(a.isTransit(), b.isTransit());
  // The legs are compared one by one with all four of their fields, so a value that lands on the
  // wrong leg is noticed.
  for (int i = 0; i < a.count(); ++i) {
    EXPECT_EQ(a.at(i).angle, b.at(i).angle);
    EXPECT_EQ(a.at(i).length, b.at(i).length);
    EXPECT_EQ(a.at(i).blockAngle, b.at(i).blockAngle);
    EXPECT_EQ(a.at(i).blockLength, b.at(i).blockLength);
  }
  EXPECT_EQ(a.blockStation(), b.blockStation());
  EXPECT_EQ(a.blockOffset(), b.blockOffset());
}

// The kinds must agree before the switch, because the case is chosen from a alone and b is then
// dereferenced as that same kind. A kind without a case fails and prints its number, so a new kind
// needs a case here.
void expectSameElement(const RvRsPlanEntity& a, const RvRsPlanEntity& b) {
  ASSERT_EQ(a.type(), b.type());
  switch (a.type()) {
    case RvSt::kPlanEntityTangent: return expectSameTangent(*a.asTangent(), *b.asTangent());
    case RvSt::kPlanEntityCurve: return expectSameCurve(*a.asCurve(), *b.asCurve());
    case RvSt::kPlanEntitySpiral: return expectSameSpiral(*a.asSpiral(), *b.asSpiral());
    case RvSt::kPlanEntityBreak: return expectSameBreak(*a.asBreak(), *b.asBreak());
    case RvSt::kPlanEntitySwitch: return expectSameSwitch(*a.asSwitch(), *b.asSwitch());
    default: FAIL() << a.type();
  }
}

// Checks more than the filed values: reading must also rebuild the links. Each element of b has to
// point to b itself, not to the plan it was saved from, and to its neighbours in b. With five
// elements, element 0 has no previous one and element 4 no next one. The count is asserted first
// so that b.at(i) stays in range.
void expectSamePlan(const RvRsAlignmentPlan& a, const RvRsAlignmentPlan& b) {
  ASSERT_EQ(a.count(), b.count());
  for (int i = 0; i < a.count(); ++i) {
    SCOPED_TRACE(i);
    expectSameElement(*a.at(i), *b.at(i));
    EXPECT_EQ(b.at(i)->plan(), &b);
    EXPECT_EQ(b.at(i)->prevEntity(), i ? b.at(i - 1) : nullptr);
    EXPECT_EQ(b.at(i)->nextEntity(), i + 1 < b.count() ? b.at(i + 1) : nullptr);
  }
  EXPECT_EQ(a.lastNumber(), b.lastNumber());
  EXPECT_EQ(a.blockStartPoint(), b.blockStartPoint());
  EXPECT_EQ(a.blockStartDirection(), b.blockStartDirection());
  EXPECT_EQ(a.blockEndPoint(), b.blockEndPoint());
  EXPECT_EQ(a.blockEndDirection(), b.blockEndDirection());
  EXPECT_EQ(a.useFullLength(), b.useFullLength());
  EXPECT_EQ(a.useFullLengthExcludeLast(), b.useFullLengthExcludeLast());
}

// A chain of every kind: tangent, curve, spiral, break, switch, each with fields off their defaults.
void fillEveryKind(RvRsAlignmentPlan& plan) {
  auto* tangent = new RvRsPlanEntityTangent(0, 0, 10, 0);
  tangent->setBlockDirection(0);
  plan.append(tangent);
  // Centre (10, 20) and start (10, 0) give radius 20. The arc turns left through a quarter circle
  // and reaches (30, 20) heading along +y, which is the start point and the angle of pi / 2 given
  // to the spiral below.
  auto* curve = new RvRsPlanEntityCurve(AcGePoint2d(10, 0), AcGePoint2d(10, 20), AcGePoint2d(30, 20), 0);
  curve->setBlockRadius(0);
  curve->setAddToPrevPI(false);
  plan.append(curve);
  auto* spiral = new RvRsPlanEntitySpiral(AcGePoint2d(30, 20), 1e20, 3.14159265358979323846 / 2, -250, 30, 0);
  spiral->setBlockLength(0);
  spiral->setAddToPrevPI(false);
  plan.append(spiral);
  // The spiral's end is computed, so it is asked for here and shared: the break and the switch
  // both sit on this point.
  const AcGePoint2d end = spiral->endPoint(0);
  auto* mark = new RvRsPlanEntityBreak(end, 1.25, 0.75);
  mark->setBlockAngle(0);
  plan.append(mark);
  auto* rail = new RvRsPlanEntitySwitch(end, 0);
  rail->setSwitchType(3);
  rail->setSwitchTransferType(2);
  // The texts go beyond ASCII so that a loss of characters in filing shows up in the comparison.
  rail->setSwitchNumber(u"№ 12");
  rail->setSwitchName(u"Стрелка");
  rail->setSwitchDescription(u"Описание");
  rail->setSwitchRailStation(u"Станция");
  // Each leg gets a different change: an angle on A, a length on B, a lock on C. Equal changes on
  // all of them would hide legs that were swapped.
  rail->setAngleA(0.5);
  rail->setLengthB(14.5);
  rail->at(RvRsPlanEntitySwitch::C).blockLength = false;
  rail->setBlockOffset(0);
  plan.append(rail);
  plan.setBlockStartDirection(0);
  plan.setBlockEndPoint(0);
  plan.setUseFullLength(true);
  // Set after the appends and far above the number of elements, so 40 can come back only from the
  // record and not from counting or numbering the chain anew.
  plan.setLastNumber(40);
}

// Writes the base part of an element by hand.
void writeBase(AcDbBinaryDwgFiler& w, Adesk::Int32 number) {
  w.writeUInt32(1);
  w.writeInt32(number);
}
// The two flags at the end are the locks of length and direction, in that order. They differ, so
// exchanging them would be visible.
void writeTangentBody(AcDbBinaryDwgFiler& w, AcGePoint2d start, AcGePoint2d end) {
  w.writeUInt32(1);
  w.writePoint2d(start);
  w.writePoint2d(end);
  w.writeBool(false);
  w.writeBool(true);
}
}  // namespace

TEST(PlanFiling, EveryKindReadsBackEveryField) {
  RvRsAlignmentPlan plan;
  fillEveryKind(plan);
  ASSERT_EQ(plan.count(), 5);
  for (int i = 0; i < plan.count(); ++i) {
    SCOPED_TRACE(i);
    const RvRsPlanEntity& element = *plan.at(i);
    std::unique_ptr<RvRsPlanEntity> read = RvRsAlignmentPlan::createOfType(element.type());
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(planReadInto(*read, planBytesOf(element)), Acad::eOk);
    expectSameElement(element, *read);
  }
  RvRsAlignmentPlan read;
  // The target already holds a tangent, which reading must replace. If the elements were appended
  // to it, the count would be 6 instead of 5.
  read.append(new RvRsPlanEntityTangent(5, 5, 6, 6));
  ASSERT_EQ(planReadInto(read, planBytesOf(plan)), Acad::eOk);
  expectSamePlan(plan, read);
  EXPECT_EQ(read.lastNumber(), 40);
  EXPECT_EQ(read.at(4)->asSwitch()->switchName(), CString(u"Стрелка"));
  const Bytes saved = planBytesOf(plan);
  rvdamage::writeSeed("plan_records", "every-kind", std::string(saved.begin(), saved.end()));
}

TEST(PlanFiling, OlderPlanVersionsRead) {
  // Version 2: count, elements, the lowest bit of the running number, six flags.
  AcDbBinaryDwgFiler v2;
  v2.writeUInt32(2);
  v2.writeInt32(2);
  v2.writeUInt8(0);
  writeBase(v2, 2);
  writeTangentBody(v2, AcGePoint2d(0, 0), AcGePoint2d(10, 0));
  v2.writeUInt8(0);
  writeBase(v2, 7);
  writeTangentBody(v2, AcGePoint2d(10, 0), AcGePoint2d(10, 10));
  // Stands for a running number of 1, which is below the numbers 2 and 7 of the elements. The
  // reader has to raise it past the largest, so 8 is expected below.
  v2.writeBool(true);
  // The four locks come first: start point, start direction, end point, end direction. The two
  // full-length flags follow.
  for (bool flag : {false, true, false, true, true, true}) v2.writeBool(flag);
  RvRsAlignmentPlan plan;
  ASSERT_EQ(planReadInto(plan, planBytesOf(v2)), Acad::eOk);
  ASSERT_EQ(plan.count(), 2);
  EXPECT_EQ(plan.lastNumber(), 8);
  EXPECT_EQ(plan.blockStartPoint(), 0);
  EXPECT_EQ(plan.blockStartDirection(), 1);
  EXPECT_EQ(plan.blockEndPoint(), 0);
  EXPECT_TRUE(plan.useFullLength());
  EXPECT_TRUE(plan.useFullLengthExcludeLast());
  EXPECT_EQ(plan.at(0)->asTangent()->blockLength(), 0);
  // Stations are worked out from the elements read: two tangents of length 10 end at 20.
  EXPECT_EQ(plan.endStation(), 20);
  EXPECT_EQ(plan.at(1)->prevEntity(), plan.at(0));

  // Version 1: only the four locks; the full-length flags keep their values.
  AcDbBinaryDwgFiler v1;
  v1.writeUInt32(1);
  v1.writeInt32(0);
  v1.writeBool(false);
  for (bool flag : {true, false, true, false}) v1.writeBool(flag);
  // Reads into the same plan on purpose. The version 2 record left useFullLength true, so finding
  // it still true afterwards shows that a version 1 record doesn't touch it.
  ASSERT_EQ(planReadInto(plan, planBytesOf(v1)), Acad::eOk);
  EXPECT_EQ(plan.count(), 0);
  EXPECT_EQ(plan.lastNumber(), 0);
  EXPECT_EQ(plan.blockStartDirection(), 0);
  EXPECT_TRUE(plan.useFullLength());

  // Version 3 whose running number is 1 while its elements carry 2 and 7.
  AcDbBinaryDwgFiler v3;
  v3.writeUInt32(3);
  v3.writeInt32(2);
  v3.writeUInt8(0);
  writeBase(v3, 2);
  writeTangentBody(v3, AcGePoint2d(0, 0), AcGePoint2d(10, 0));
  v3.writeUInt8(0);
  writeBase(v3, 7);
  writeTangentBody(v3, AcGePoint2d(10, 0), AcGePoint2d(10, 10));
  // Version 3 files the whole running number, not one bit of it. It is still raised when the
  // elements carry larger numbers: 1 becomes 7 + 1 = 8.
  v3.writeInt32(1);
  for (int i = 0; i < 6; ++i) v3.writeBool(false);
  ASSERT_EQ(planReadInto(plan, planBytesOf(v3)), Acad::eOk);
  EXPECT_EQ(plan.lastNumber(), 8);
  EXPECT_FALSE(plan.useFullLength());

  // The same, with an element carrying the largest number: the running number stops there.
  AcDbBinaryDwgFiler top;
  top.writeUInt32(3);
  top.writeInt32(1);
  top.writeUInt8(0);
  // One more than this number would overflow a signed 32-bit integer, so the running number can't
  // be set past the element's as in the cases above.
  writeBase(top, std::numeric_limits<Adesk::Int32>::max());
  writeTangentBody(top, AcGePoint2d(0, 0), AcGePoint2d(10, 0));
  top.writeInt32(1);
  for (int i = 0; i < 6; ++i) top.writeBool(false);
  ASSERT_EQ(planReadInto(plan, planBytesOf(top)), Acad::eOk);
  EXPECT_EQ(plan.lastNumber(), std::numeric_limits<int>::max());
}

TEST(PlanFiling, OlderElementVersionsRead) {
  // A curve and a spiral of version 1 have no addToPrevPI, which keeps its default; version 0 has no fields.
  AcDbBinaryDwgFiler curve1;
  writeBase(curve1, 4);
  curve1.writeUInt32(1);
  // The centre comes first, then start and end, each 5 away from it. The first flag says not
  // clockwise, hence a left turn and the radius -5, as left turns have a negative radius. The
  // three locks follow.
  curve1.writePoint2d(AcGePoint2d(0, 0));
  curve1.writePoint2d(AcGePoint2d(5, 0));
  curve1.writePoint2d(AcGePoint2d(0, 5));
  curve1.writeBool(false);
  curve1.writeBool(false);
  curve1.writeBool(true);
  curve1.writeBool(false);
  RvRsPlanEntityCurve curve;
  ASSERT_EQ(planReadInto(curve, planBytesOf(curve1)), Acad::eOk);
  EXPECT_EQ(curve.number(), 4);
  EXPECT_NEAR(curve.radius(), -5, 1e-15);
  EXPECT_EQ(curve.blockLength(), 0);
  EXPECT_EQ(curve.blockAngle(), 0);
  EXPECT_TRUE(curve.addToPrevPI());

  AcDbBinaryDwgFiler spiral1;
  writeBase(spiral1, 5);
  spiral1.writeUInt32(1);
  spiral1.writePoint2d(AcGePoint2d(1, 2));
  // Start angle, start radius, end radius, length and offset, in the order of filing.
  for (double v : {0.5, 1e20, 300.0, 60.0, 0.0}) spiral1.writeDouble(v);
  spiral1.writeBool(false);
  RvRsPlanEntitySpiral spiral;
  ASSERT_EQ(planReadInto(spiral, planBytesOf(spiral1)), Acad::eOk);
  EXPECT_EQ(spiral.baseLength(), 60);
  EXPECT_EQ(spiral.blockLength(), 0);
  EXPECT_TRUE(spiral.addToPrevPI());

  AcDbBinaryDwgFiler curve0;
  writeBase(curve0, 6);
  curve0.writeUInt32(0);
  RvRsPlanEntityCurve empty;
  ASSERT_EQ(planReadInto(empty, planBytesOf(curve0)), Acad::eOk);
  EXPECT_EQ(empty.number(), 6);
}

TEST(PlanFiling, NewerVersionsAreRefusedWith301) {
  // Each case puts one version a step above the highest that is read and leaves the other valid.
  // The base case uses a tangent. The record stops right after the versions, so the refusal must
  // come from the version and be eMakeMeProxy, not a complaint about missing data.
  struct Case {
    const char* what;
    int typeCode;
    Adesk::UInt32 baseVersion;
    Adesk::UInt32 ownVersion;
  } cases[] = {{"base", 0, 2, 1},   {"tangent", 0, 1, 2}, {"curve", 1, 1, 3},
               {"spiral", 2, 1, 3}, {"break", 4, 1, 2},   {"switch", 5, 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbBinaryDwgFiler w;
    w.writeUInt32(c.baseVersion);
    w.writeInt32(9);
    w.writeUInt32(c.ownVersion);
    std::unique_ptr<RvRsPlanEntity> element = RvRsAlignmentPlan::createOfType(c.typeCode);
    EXPECT_EQ(planReadInto(*element, planBytesOf(w)), Acad::eMakeMeProxy);
    if (c.baseVersion > 1) { EXPECT_EQ(element->number(), -1); }  // the number is not read
  }
  RvRsAlignmentPlan plan;
  fillEveryKind(plan);
  AcDbBinaryDwgFiler newer;
  newer.writeUInt32(4);
  // A count of 0 would empty the chain if the record were accepted, so the five elements still
  // there show that the version is checked before anything is replaced.
  newer.writeInt32(0);
  EXPECT_EQ(planReadInto(plan, planBytesOf(newer)), Acad::eMakeMeProxy);
  EXPECT_EQ(plan.count(), 5);
}

TEST(PlanFiling, UnknownElementKindIsRefusedAndLeavesTheChain) {
  AcDbBinaryDwgFiler w;
  w.writeUInt32(3);
  w.writeInt32(2);
  w.writeUInt8(0);
  // The first element is sound, so reading fails midway. The elements read by then must not have
  // reached the plan: its tangent still ends at x = 1, not at 10.
  writeBase(w, 1);
  writeTangentBody(w, AcGePoint2d(0, 0), AcGePoint2d(10, 0));
  w.writeUInt8(3);  // not a kind
  writeBase(w, 2);
  RvRsAlignmentPlan plan;
  plan.append(new RvRsPlanEntityTangent(0, 0, 1, 1));
  EXPECT_NE(planReadInto(plan, planBytesOf(w)), Acad::eOk);
  ASSERT_EQ(plan.count(), 1);
  EXPECT_EQ(plan.at(0)->endPoint(0).x, 1);
  AcDbBinaryDwgFiler negative;
  negative.writeUInt32(3);
  negative.writeInt32(-4);
  EXPECT_NE(planReadInto(plan, planBytesOf(negative)), Acad::eOk);
  EXPECT_EQ(plan.count(), 1);
}

TEST(PlanFiling, DamagedRecordsAreRefusedAndChangeNothing) {
  RvRsAlignmentPlan source;
  fillEveryKind(source);
  const Bytes valid = planBytesOf(source);
  const std::string text(valid.begin(), valid.end());
  // Reads damaged bytes into a plan that holds one known tangent, so a refusal that changed the
  // chain is noticed. The queries run after a refusal as well as after a success, since both must
  // leave a plan that can be used.
  auto readPlan = [](const std::string& bytes) {
    RvRsAlignmentPlan plan;
    plan.append(new RvRsPlanEntityTangent(0, 0, 1, 1));
    AcDbBinaryDwgFiler reader(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size());
    const Acad::ErrorStatus es = plan.dwgInFields(&reader);
    if (es != Acad::eOk) {
      EXPECT_EQ(plan.count(), 1);
      EXPECT_EQ(plan.at(0)->endPoint(0).x, 1);
    }
    // Whatever was read answers its queries.
    plan.stationOffset(AcGePoint2d(3, 4));
    plan.pointLocation(plan.endStation() / 2, 1);
    return es;
  };
  rvdamage::forEachPrefix(text,
                          [&](const std::string& prefix) { EXPECT_NE(readPlan(prefix), Acad::eOk) << prefix.size(); });
  // The status is ignored here because a changed byte may still give a valid record, for example
  // with another coordinate. What counts are the checks inside readPlan.
  rvdamage::forEachByteChange(text, [&](const std::string& changed) { readPlan(changed); });
  // Each element alone, too.
  for (int i = 0; i < source.count(); ++i) {
    const Bytes bytes = planBytesOf(*source.at(i));
    const std::string element(bytes.begin(), bytes.end());
    rvdamage::forEachPrefix(element, [&](const std::string& prefix) {
      // A fresh element for each prefix, so that nothing left by one failed read can affect the
      // next.
      std::unique_ptr<RvRsPlanEntity> read = RvRsAlignmentPlan::createOfType(source.at(i)->type());
      AcDbBinaryDwgFiler reader(reinterpret_cast<const Adesk::UInt8*>(prefix.data()), prefix.size());
      EXPECT_NE(read->dwgInFields(&reader), Acad::eOk) << i << ' ' << prefix.size();
    });
  }
}
