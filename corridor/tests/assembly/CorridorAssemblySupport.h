#pragma once
// What the tests of assemblies and subassemblies share: two kinds (a lane of a width and a slope, and a
// marker point), a document with the corridor storage, styles and settings in which assemblies and
// subassemblies are made as the command modules make them, and objects opened for a check.
#include <gtest/gtest.h>

#include "../CorridorTestSupport.h"
#include "RvCrObjectManager.h"
#include "RvCrStyleManager.h"
#include "RvCrSubassembly.h"
#include "RvDbAssembly.h"
#include "RvDbSubassembly.h"
#include "RvRsAppliedSubassembly.h"
#include "RvRsCorridorPoint.h"
#include "RvRsParamValue.h"
#include "RvRsTarget.h"
#include "dbobjptr.h"
#include "rvcrExports.h"

namespace rvcrasm {

// A lane: points 1 at the base point, 2 at the width along the slope, 3 and 4 under 2 and 1 by the
// depth; the top link 1-2 "Верх", the bottom link 4-3 "Низ" and the shape 1-2-3-4 "Основание". Its
// width target "Кромка" (key "WidthTarget") and one grip at point 2, which moves the width.
class LaneKind : public RvCrSubassembly {
public:
  static constexpr double kWidth = 3.5, kSlope = -0.02, kDepth = 0.5;
  explicit LaneKind(const ACHAR* registryName = u"Lane") : mRegistryName(registryName) { setName(u"Полоса"); }
  CString baseClassName() override { return mRegistryName; }
  void GetInputParameters(AcArray<RvCrParam>& params, bool) const override {
    RvCrParam width(RvCr::kParamDouble);
    width.setKey(u"Width");
    width.setValueDouble(kWidth);
    params.append(width);
    RvCrParam codes(RvCr::kParamString);
    codes.setKey(u"CodesTop");
    params.append(codes);
  }
  void GetGripPontsParameters(AcArray<RvCrParam>& params) const override {
    RvCrParam grip(RvCr::kParamDouble);
    grip.setKey(u"GripWidth");
    params.append(grip);
  }
  void GetTargets(AcArray<RvRsTarget*>& targets, RvCrCalculatedState&) const override {
    targets.append(new RvRsTarget(u"Кромка", u"Кромка полосы", RvRsTarget::kOffsetTarget, u"WidthTarget"));
  }
  static double width(RvCrCalculatedState& state) {
    const auto found = state.inputParameters().find(u"Width");
    return found != state.inputParameters().end() && found->second != nullptr ? found->second->valueDouble() : kWidth;
  }
  bool calculate(RvCrCalculatedState& state) override {
    ++calculations;
    const AcGePoint2d b = state.subassemblyBasePoint();
    const double w = width(state);
    RvRsCorridorPoint* p1 = state.addPoint(b.x, b.y, 1, {CString(u"Ось")});
    RvRsCorridorPoint* p2 = state.addPoint(b.x + w, b.y + w * kSlope, 2, {CString(u"Кромка")});
    RvRsCorridorPoint* p3 = state.addPoint(b.x + w, b.y + w * kSlope - kDepth, 3, {CString(u"кромка")});
    RvRsCorridorPoint* p4 = state.addPoint(b.x, b.y - kDepth, 4, {});
    state.addLink(p1, p2, 1, {CString(u"Верх")});
    state.addLink(p4, p3, 2, {CString(u"Низ")});
    AcArray<RvRsCorridorPoint*> outline;
    for (RvRsCorridorPoint* p : {p1, p2, p3, p4}) outline.append(p);
    state.addShape(outline, {CString(u"Основание")});
    return true;
  }
  Acad::ErrorStatus getGripPoints(const RvRsAppliedSubassembly& applied, AcArray<GripData>& grips, double, int,
                                  const AcGeVector3d&, int, RvCrCalculatedState::CalculateMode) const override {
    const RvRsCorridorPoint* edge = applied.pointByNumber(2);
    if (edge == nullptr) return Acad::eNotApplicable;
    grips.append(GripData{7, edge->asPoint2d()});
    return Acad::eOk;
  }
  Acad::ErrorStatus moveGripPointAt(RvRsAppliedSubassembly& applied, const GripData& grip, const AcGeVector3d& offset,
                                    int, RvCrCalculatedState::CalculateMode) const override {
    if (grip.index != 7) return Acad::eInvalidInput;
    RvRsParamValue* width = applied.changedParamByKey(u"Width");
    RvRsParamValue value;
    value.setKey(u"Width");
    value.setValueDouble((width != nullptr ? width->valueDouble() : kWidth) + offset.x);
    applied.addParamChanged(&value, 1);
    return Acad::eOk;
  }
  int calculations = 0;

private:
  CString mRegistryName;
};

// Changes the lane's width at the station of its applied subassembly (redefined unless told otherwise).
inline void setLaneWidth(RvRsAppliedSubassembly& lane, double width, bool redefined = true) {
  RvRsParamValue value;
  value.setKey(u"Width");
  value.setValueDouble(width);
  value.setRedifined(redefined);
  lane.addParamChanged(&value, 1);
}

// A marker point: one point numbered 1 at its base point; counts its calculations.
class MarkerKind : public RvCrSubassembly {
public:
  MarkerKind() { setName(u"Маркер"); }
  CString baseClassName() override { return u"MarkerPoint"; }
  bool calculate(RvCrCalculatedState& state) override {
    ++calculations;
    const AcGePoint2d b = state.subassemblyBasePoint();
    state.addPoint(b.x, b.y, 1, {CString(u"Маркер")});
    return true;
  }
  int calculations = 0;
};

// A document with the corridor storage, styles and settings and the two kinds registered.
class AssemblyDocumentTest : public rvcrtest::CorridorDocumentTest {
protected:
  static void SetUpTestSuite() { rvcrtest::registerClasses(); }
  void SetUp() override {
    CorridorDocumentTest::SetUp();
    ASSERT_EQ(rvcrStyleManager()->createDatabase(db), 1);
    ASSERT_TRUE(rvcrObjectManager()->createDatabase(db));
    lane = new LaneKind;
    marker = new MarkerKind;
    rvcrRegisterSubassemblyBaseClass(lane);
    rvcrRegisterSubassemblyBaseClass(marker);
  }
  void TearDown() override {
    rvcrUnregisterSubassemblyBaseClasses();
    CorridorDocumentTest::TearDown();
  }

  // A new assembly of the drawing with the standard styles, registered under its name.
  AcDbObjectId addAssembly(const CString& name, const AcGePoint2d& position = AcGePoint2d::kOrigin) {
    auto* assembly = new RvDbAssembly;
    assembly->setPosition(position);
    assembly->setStyleId(rvcrStyleManager()->styleStandard(RvCr::kStyleAssembly, db));
    assembly->setCorridorStyleSet(rvcrStyleManager()->styleStandard(RvCr::kStyleSet, db));
    const AcDbObjectId id = rvcrtest::appendEntity(*db, assembly);
    AcDbObjectPointer<RvDbAssembly> opened(id, AcDb::kForWrite);
    EXPECT_EQ(opened.openStatus(), Acad::eOk);
    opened->setName(name);
    EXPECT_TRUE(rvcrObjectManager()->addObject(RvCr::kObjectAssembly, opened->name(), id, db));
    return id;
  }

  // A subassembly of the kind appended, put into its assembly's groups and calculated; the id.
  AcDbObjectId addSubassembly(const AcDbObjectId& assemblyId, const CString& name,
                              const RvDbSubassembly::BasePointLink& link, const ACHAR* kind = u"Lane") {
    auto* sub = new RvDbSubassembly;
    sub->setIdAssembly(assemblyId);
    sub->setSubassemblyBaseClassName(kind);
    sub->setBasePointLink(link);
    const AcDbObjectId id = rvcrtest::appendEntity(*db, sub);
    {
      AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForWrite);
      EXPECT_EQ(assembly.openStatus(), Acad::eOk);
      EXPECT_TRUE(assembly->addSubassemblyId(id));
    }
    AcDbObjectPointer<RvDbSubassembly> opened(id, AcDb::kForWrite);
    opened->setName(name);
    opened->calculate();
    return id;
  }

  static RvDbSubassembly::BasePointLink onOffset(int offsetNumber, const AcGePoint2d& shift = AcGePoint2d::kOrigin) {
    RvDbSubassembly::BasePointLink link;
    link.offsetNumber = offsetNumber;
    link.shift = shift;
    return link;
  }
  static RvDbSubassembly::BasePointLink onPoint(const AcDbObjectId& base, int point, int offsetNumber = 0) {
    RvDbSubassembly::BasePointLink link;
    link.idBaseSubassembly = base;
    link.pointNumber = point;
    link.offsetNumber = offsetNumber;
    return link;
  }

  CString nameOf(const AcDbObjectId& id) {
    AcDbObjectPointer<RvDbStyleEntity> entity(id, AcDb::kForRead);
    return entity.openStatus() == Acad::eOk ? entity->name() : CString(u"<не открыт>");
  }

  LaneKind* lane = nullptr;
  MarkerKind* marker = nullptr;
};

}  // namespace rvcrasm
