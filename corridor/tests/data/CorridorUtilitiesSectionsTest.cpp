// Corridor utilities on design sections: real parameters interpolated between two sections, imaginary
// sections with interpolated widths, surface targets given the first of their surfaces that has a
// section, and the comparison of two sections.
#include <gtest/gtest.h>

#include <memory>

#include "CorridorUtilitiesSupport.h"
#include "RvCrUtilities.h"
#include "RvRsAppliedSubassembly.h"
#include "RvDbCrossSectionSource.h"
#include "RvRsParamValue.h"
#include "gepoly3d.h"
#include "rvcrExports.h"

namespace {

constexpr double kUtilSecTol = 1e-9;

// What the surface-section source of these tests saw and gives: per surface name, the elevation above
// which its section lies (1 + i at vertex i), and how many 2D vertices it gives (3 unless cut).
struct UtilSecSurfaces {
  int calls = 0;
  AcGePoint2d planStart, planEnd;
  std::map<CString, double> bases;
  int measuredCount = 3;
};

int utilSecSurfaceSection(UtilSecSurfaces& surfaces, const CString& name, AcGePolyline2d* plan,
                          RvCrSurfaceSection& section) {
  ++surfaces.calls;
  surfaces.planStart = plan->fitPointAt(0);
  surfaces.planEnd = plan->fitPointAt(plan->numFitPoints() - 1);
  const auto found = surfaces.bases.find(name);
  if (found == surfaces.bases.end()) return 0;
  const AcGePoint2d a = surfaces.planStart, b = surfaces.planEnd;
  const double length = a.distanceTo(b);
  AcGePoint3dArray cut;
  AcGePoint2dArray measured;
  for (int i = 0; i < 3; ++i) {
    const double t = i / 2.0;
    const AcGePoint2d p = a + (b - a) * t;
    cut.append(AcGePoint3d(p.x, p.y, found->second + 1 + i));
    if (i < surfaces.measuredCount) measured.append(AcGePoint2d(length * t, found->second + 1 + i));
  }
  section.spatial.push_back(std::make_unique<AcGePolyline3d>(cut));
  section.along.push_back(std::make_unique<AcGePolyline2d>(measured));
  return 1;
}

class CorridorUtilitiesSections : public rvcrutil::RedSectionDrawingTest {
protected:
  // The surfaces answer through the corridor module's surface-section source.
  void useSurfaces() {
    rvcrSetCorridorSurfaceSectionSource([this](const CString& name, AcGePolyline2d* plan, RvCrSurfaceSection& section) {
      return utilSecSurfaceSection(surfaces, name, plan, section);
    });
  }
  void TearDown() override {
    rvcrSetCorridorGetSurfaceSectionFunc(nullptr);
    RedSectionDrawingTest::TearDown();
  }

  // Sets a changed real value of the lane of the section (redefined unless told otherwise).
  void setWidth(const AcDbObjectId& sectionId, double width, bool redefined = true) {
    AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
    ASSERT_EQ(section.openStatus(), Acad::eOk);
    RvRsAppliedSubassembly* lane = laneOf(section.object());
    ASSERT_NE(lane, nullptr);
    rvcrasm::setLaneWidth(*lane, width, redefined);
  }
  void setText(const AcDbObjectId& sectionId, const CString& text) {
    AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
    ASSERT_EQ(section.openStatus(), Acad::eOk);
    RvRsParamValue value;
    value.setKey(u"CodesTop");
    value.setValueString(text);
    laneOf(section.object())->addParamChanged(&value, 1);
  }
  // The changed width of the lane of a section, -1 when it has none.
  double widthOf(RvDbRedSection* section) {
    const RvRsParamValue* value = laneOf(section)->changedParamByKey(u"Width");
    return value != nullptr ? value->valueDouble() : -1.0;
  }
  // A heap copy of the section, outside the drawing, as the walks make imaginary sections.
  std::unique_ptr<RvDbRedSection> copyOf(const AcDbObjectId& sectionId) {
    AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForRead);
    EXPECT_EQ(section.openStatus(), Acad::eOk);
    return std::make_unique<RvDbRedSection>(*section.object());
  }
  // Interpolates into the target between the two sections at the fraction.
  void interpolate(RvDbRedSection* target, const AcDbObjectId& first, const AcDbObjectId& second, double x) {
    AcDbObjectPointer<RvDbRedSection> a(first, AcDb::kForRead), b(second, AcDb::kForRead);
    ASSERT_EQ(a.openStatus(), Acad::eOk);
    ASSERT_EQ(b.openStatus(), Acad::eOk);
    RvCrUtilities::interpolateRedSectionParasms(target, a.object(), b.object(), x);
  }
  // A surface target of the lane listing the surfaces, held by the section.
  void addSurfaceTarget(const AcDbObjectId& sectionId, const CString& key, const AcArray<RvTargetSurface>& surfaces) {
    AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
    ASSERT_EQ(section.openStatus(), Acad::eOk);
    auto* target = new RvRsTarget(key, u"", RvRsTarget::kSurfaceTarget, key);
    target->setSubassemblyId(laneId);
    target->setSurfaceNamesArray(surfaces);
    section->addTarget(target, false);
  }
  UtilSecSurfaces surfaces;

  static const RvRsTarget* targetByKey(const RvDbRedSection* section, const CString& key) {
    AcArray<RvRsTarget*> targets;
    section->getTargets(targets);
    for (const RvRsTarget* target : targets)
      if (target->key() == key) return target;
    return nullptr;
  }
};

TEST_F(CorridorUtilitiesSections, RealOverridesInterpolatedBetweenTwoSections) {
  const AcDbObjectId a = addRedSection(0), b = addRedSection(20);
  setWidth(a, 2.0);
  setWidth(b, 4.0);
  setText(a, u"Верх");
  setText(b, u"Низ");
  std::unique_ptr<RvDbRedSection> target = copyOf(a);
  interpolate(target.get(), a, b, 0.25);
  EXPECT_NEAR(widthOf(target.get()), 2.5, kUtilSecTol);
  // Texts are never interpolated: the target keeps the first section's.
  EXPECT_EQ(laneOf(target.get())->changedParamByKey(u"CodesTop")->valueString(), CString(u"Верх"));
  // Every subassembly is closed again: the sections open for write.
  for (const AcDbObjectId& id : {a, b, laneId, assemblyId}) {
    AcDbObjectPointer<AcDbObject> opened(id, AcDb::kForWrite);
    EXPECT_EQ(opened.openStatus(), Acad::eOk);
  }
}

TEST_F(CorridorUtilitiesSections, OverrideOnlyInTheSecondStartsFromTheFirstSubassemblysValue) {
  const AcDbObjectId a = addRedSection(0), b = addRedSection(20);
  setWidth(b, 4.0, false);
  std::unique_ptr<RvDbRedSection> target = copyOf(a);
  interpolate(target.get(), a, b, 0.25);
  // 0.75 x 3.5 (the lane's own width) + 0.25 x 4, with the second override's flags.
  EXPECT_NEAR(widthOf(target.get()), 3.625, kUtilSecTol);
  EXPECT_FALSE(laneOf(target.get())->changedParamByKey(u"Width")->isRedifined());

  // Equal values leave what the target holds.
  setWidth(a, 3.0);
  setWidth(b, 3.0);
  std::unique_ptr<RvDbRedSection> kept = copyOf(a);
  {
    RvRsParamValue seven;
    seven.setKey(u"Width");
    seven.setValueDouble(7.0);
    laneOf(kept.get())->addParamChanged(&seven, 1);
  }
  interpolate(kept.get(), a, b, 0.5);
  EXPECT_EQ(widthOf(kept.get()), 7.0);
}

TEST_F(CorridorUtilitiesSections, SampleLineFormOnlyStrictlyBetweenTheLines) {
  AcDbObjectId lineA, lineB, lineC;
  const AcDbObjectId a = addRedSection(0, 10, 10, &lineA), b = addRedSection(20, 10, 10, &lineB);
  addRedSection(20, 10, 10, &lineC);
  setWidth(a, 2.0);
  setWidth(b, 4.0);
  struct Case {
    double station;
    double width;
  };
  // Outside (0, 1) and at the ends the target keeps the first section's own value.
  const Case cases[] = {{5, 2.5}, {15, 3.5}, {0, 2.0}, {20, 2.0}, {25, 2.0}, {-5, 2.0}};
  for (const Case& c : cases) {
    std::unique_ptr<RvDbRedSection> target = copyOf(a);
    RvCrUtilities::interpolateRedSectionParasms(target.get(), lineA, lineB, c.station);
    EXPECT_NEAR(widthOf(target.get()), c.width, kUtilSecTol) << c.station;
  }
  std::unique_ptr<RvDbRedSection> target = copyOf(a);
  RvCrUtilities::interpolateRedSectionParasms(target.get(), lineB, lineC, 20.0);
  RvCrUtilities::interpolateRedSectionParasms(target.get(), AcDbObjectId::kNull, lineB, 10.0);
  EXPECT_EQ(widthOf(target.get()), 2.0);
}

TEST_F(CorridorUtilitiesSections, ImaginarySectionTakesInterpolatedWidths) {
  AcDbObjectId lineA, lineB;
  const AcDbObjectId a = addRedSection(0, 10, 10, &lineA);
  addRedSection(20, 20, 30, &lineB);
  addSurfaceTarget(a, u"EG", {RvTargetSurface{u"Земля", 1}});
  useSurfaces();
  surfaces.bases[u"Земля"] = 90.0;
  std::unique_ptr<RvDbRedSection> imaginary = copyOf(a);
  ASSERT_EQ(RvCrUtilities::calculateImaginaryRedSection(imaginary.get(), profileId, lineA, lineB, 5.0), 1);
  // t = 0.25: left 0.25 x 20 + 0.75 x 10 = 12.5, right 0.25 x 30 + 0.75 x 10 = 15; the plan line runs
  // from the left end to the right end across +x.
  EXPECT_EQ(surfaces.calls, 1);
  EXPECT_TRUE(surfaces.planStart.isEqualTo(AcGePoint2d(5, 12.5)));
  EXPECT_TRUE(surfaces.planEnd.isEqualTo(AcGePoint2d(5, -15)));
  rvcrtest::expectPoint(imaginary->originPoint(), 5, 0, kProfileElevation);
  // The section line: offsets from the alignment, elevations over the profile (91 - 100 ...).
  AcGePolyline2d line;
  ASSERT_TRUE(targetByKey(imaginary.get(), u"EG")->getSurfacePoly(line));
  ASSERT_EQ(line.numFitPoints(), 3);
  EXPECT_TRUE(line.fitPointAt(0).isEqualTo(AcGePoint2d(-12.5, -9)));
  EXPECT_TRUE(line.fitPointAt(1).isEqualTo(AcGePoint2d(1.25, -8)));
  EXPECT_TRUE(line.fitPointAt(2).isEqualTo(AcGePoint2d(15, -7)));
  // The lane is calculated at the new station.
  const RvRsCorridorPoint* edge = laneOf(imaginary.get())->pointByNumber(2);
  ASSERT_NE(edge, nullptr);
  EXPECT_NEAR(edge->offset(), rvcrasm::LaneKind::kWidth, kUtilSecTol);

  // Without a second line, or with one not beyond the first, the first line's widths.
  for (const AcDbObjectId& second : {AcDbObjectId::kNull, lineA}) {
    std::unique_ptr<RvDbRedSection> same = copyOf(a);
    ASSERT_EQ(RvCrUtilities::calculateImaginaryRedSection(same.get(), profileId, lineA, second, 5.0), 1);
    EXPECT_TRUE(surfaces.planStart.isEqualTo(AcGePoint2d(5, 10)));
    EXPECT_TRUE(surfaces.planEnd.isEqualTo(AcGePoint2d(5, -10)));
  }
  // What does not open: the first line, the profile.
  std::unique_ptr<RvDbRedSection> none = copyOf(a);
  EXPECT_EQ(RvCrUtilities::calculateImaginaryRedSection(none.get(), profileId, AcDbObjectId::kNull, lineB, 5.0), 0);
  EXPECT_EQ(RvCrUtilities::calculateImaginaryRedSection(none.get(), lineA, lineA, lineB, 5.0), 0);
}

TEST_F(CorridorUtilitiesSections, SurfaceTargetTakesItsFirstListedSurfaceThatGivesASection) {
  AcDbObjectId lineA;
  const AcDbObjectId a = addRedSection(0, 10, 10, &lineA);
  addSurfaceTarget(a, u"AB", {RvTargetSurface{u"A", 1}, RvTargetSurface{u"B", 1}});
  addSurfaceTarget(a, u"BA", {RvTargetSurface{u"B", 1}, RvTargetSurface{u"A", 1}});
  useSurfaces();
  struct Case {
    bool aGives, bGives;
    double ab, ba;  // the first elevation of each target's line over the profile; 0 for none
  };
  // A lies at 110 (first vertex 111, +11 over the profile), B at 120 (+21).
  const Case cases[] = {{false, true, 21, 21}, {true, true, 11, 21}, {true, false, 11, 11}, {false, false, 0, 0}};
  for (const Case& c : cases) {
    surfaces.bases.clear();
    if (c.aGives) surfaces.bases[u"A"] = 110.0;
    if (c.bGives) surfaces.bases[u"B"] = 120.0;
    std::unique_ptr<RvDbRedSection> section = copyOf(a);
    ASSERT_EQ(RvCrUtilities::calculateImaginaryRedSection(section.get(), profileId, lineA, lineA, 0.0), 1);
    AcGePolyline2d ab, ba;
    const bool hasAb = targetByKey(section.get(), u"AB")->getSurfacePoly(ab);
    const bool hasBa = targetByKey(section.get(), u"BA")->getSurfacePoly(ba);
    ASSERT_EQ(hasAb, c.ab != 0) << c.aGives << c.bGives;
    ASSERT_EQ(hasBa, c.ba != 0) << c.aGives << c.bGives;
    if (hasAb) { EXPECT_NEAR(ab.fitPointAt(0).y, c.ab, kUtilSecTol); }
    if (hasBa) { EXPECT_NEAR(ba.fitPointAt(0).y, c.ba, kUtilSecTol); }
  }
}

TEST_F(CorridorUtilitiesSections, SectionSourceEntryGivesItsReliefSurface) {
  AcDbObjectId lineA;
  const AcDbObjectId a = addRedSection(0, 10, 10, &lineA);
  AcDbObjectId rootId;
  {
    AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForRead);
    rootId = alignment->sectionsId();
  }
  auto* source = new RvDbCrossSectionSource;
  source->setName(u"Источник");
  source->setReliefSurfaceName(u"Рельеф");
  source->setSectionsId(rootId);
  const AcDbObjectId sourceId = rvcrtest::appendEntity(*db, source);
  {
    AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForWrite);
    ASSERT_EQ(root.openStatus(), Acad::eOk);
    ASSERT_TRUE(root->sourceAppend(sourceId));
  }
  // Kind 0 names a section source: its relief surface is asked for; a source the root lacks is skipped.
  addSurfaceTarget(a, u"EG", {RvTargetSurface{u"Нет такого", 0}, RvTargetSurface{u"Источник", 0}});
  useSurfaces();
  surfaces.bases[u"Рельеф"] = 100.0;
  surfaces.bases[u"Источник"] = 200.0;
  std::unique_ptr<RvDbRedSection> section = copyOf(a);
  ASSERT_EQ(RvCrUtilities::calculateImaginaryRedSection(section.get(), profileId, lineA, lineA, 0.0), 1);
  EXPECT_EQ(surfaces.calls, 1);
  AcGePolyline2d line;
  ASSERT_TRUE(targetByKey(section.get(), u"EG")->getSurfacePoly(line));
  EXPECT_NEAR(line.fitPointAt(0).y, 1.0, kUtilSecTol);
}

TEST_F(CorridorUtilitiesSections, SurfaceLineReadsOnlyTheVerticesBothPolylinesHave) {
  AcDbObjectId lineA;
  const AcDbObjectId a = addRedSection(0, 10, 10, &lineA);
  addSurfaceTarget(a, u"EG", {RvTargetSurface{u"Земля", 1}});
  useSurfaces();
  surfaces.bases[u"Земля"] = 100.0;
  surfaces.measuredCount = 2;  // one 2D vertex fewer than the 3D polyline has
  std::unique_ptr<RvDbRedSection> section = copyOf(a);
  ASSERT_EQ(RvCrUtilities::calculateImaginaryRedSection(section.get(), profileId, lineA, lineA, 0.0), 1);
  AcGePolyline2d line;
  ASSERT_TRUE(targetByKey(section.get(), u"EG")->getSurfacePoly(line));
  ASSERT_EQ(line.numFitPoints(), 2);
  EXPECT_TRUE(line.fitPointAt(0).isEqualTo(AcGePoint2d(-10, 1)));
  EXPECT_TRUE(line.fitPointAt(1).isEqualTo(AcGePoint2d(0, 2)));
}

// An answer of success that lists no polyline, or null ones, gives the target no section line (and the
// imaginary section is still calculated).
TEST_F(CorridorUtilitiesSections, AnAnswerWithoutPolylinesGivesNoSurfaceLine) {
  AcDbObjectId lineA;
  const AcDbObjectId a = addRedSection(0, 10, 10, &lineA);
  addSurfaceTarget(a, u"EG", {RvTargetSurface{u"Земля", 1}});
  for (const bool nullEntries : {false, true}) {
    rvcrSetCorridorSurfaceSectionSource([nullEntries](const CString&, AcGePolyline2d*, RvCrSurfaceSection& section) {
      if (nullEntries) {
        section.spatial.push_back(nullptr);
        section.along.push_back(nullptr);
      }
      return 1;
    });
    std::unique_ptr<RvDbRedSection> section = copyOf(a);
    ASSERT_EQ(RvCrUtilities::calculateImaginaryRedSection(section.get(), profileId, lineA, lineA, 0.0), 1);
    AcGePolyline2d line;
    EXPECT_FALSE(targetByKey(section.get(), u"EG")->getSurfacePoly(line)) << nullEntries;
  }
}

TEST_F(CorridorUtilitiesSections, ComparisonOfOverridesAndTargets) {
  const AcDbObjectId a = addRedSection(0), b = addRedSection(20);
  auto compare = [&](int expectedSimilar, int params, int targets) {
    AcDbObjectPointer<RvDbRedSection> first(a, AcDb::kForRead), second(b, AcDb::kForRead);
    ASSERT_EQ(first.openStatus(), Acad::eOk);
    ASSERT_EQ(second.openStatus(), Acad::eOk);
    EXPECT_EQ(RvCrUtilities::areRedSectionsSimilar(first.object(), second.object()), expectedSimilar);
    CMapStringToString paramMap, targetMap;
    paramMap.SetAt(u"старое", u"");
    RvCrUtilities::compareRedSections(first.object(), second.object(), paramMap, targetMap);
    EXPECT_EQ(paramMap.GetCount(), params);
    EXPECT_EQ(targetMap.GetCount(), targets);
    CString value;
    if (params != 0) { EXPECT_TRUE(paramMap.Lookup(u"Полоса", value) && value.IsEmpty()); }
    if (targets != 0) { EXPECT_TRUE(targetMap.Lookup(u"Полоса", value) && value == CString(u"WidthTarget")); }
  };
  compare(1, 0, 0);
  setWidth(a, 3.0, false);  // not redefined: does not count
  compare(1, 0, 0);
  setWidth(a, 3.0);
  compare(0, 1, 0);
  setWidth(b, 3.0);
  compare(1, 0, 0);
  {
    AcDbObjectPointer<RvDbRedSection> second(b, AcDb::kForWrite);
    RvRsTarget* edge = const_cast<RvRsTarget*>(targetByKey(second.object(), u"WidthTarget"));
    ASSERT_NE(edge, nullptr);
    edge->addCode(u"Кромка");
  }
  compare(0, 0, 1);
}

TEST_F(CorridorUtilitiesSections, DifferentAssembliesAndSectionsWithoutSubassemblies) {
  const AcDbObjectId a = addRedSection(0);
  const AcDbObjectId otherAssembly = addAssembly(u"Другая");
  addSubassembly(otherAssembly, u"Полоса 2", onOffset(0));
  const AcDbObjectId b = addRedSection(20);
  {
    AcDbObjectPointer<RvDbRedSection> second(b, AcDb::kForWrite);
    second->setAssemblyId(otherAssembly, true);
    second->calculate();
  }
  AcDbObjectPointer<RvDbRedSection> first(a, AcDb::kForRead), second(b, AcDb::kForRead);
  EXPECT_EQ(RvCrUtilities::areRedSectionsSimilar(first.object(), second.object()), 0);
  CMapStringToString params, targets;
  RvCrUtilities::compareRedSections(first.object(), second.object(), params, targets);
  EXPECT_TRUE(params.IsEmpty());
  EXPECT_TRUE(targets.IsEmpty());
  auto empty = std::make_unique<RvDbRedSection>();
  EXPECT_EQ(RvCrUtilities::areRedSectionsSimilar(first.object(), empty.get()), 1);
  EXPECT_EQ(RvCrUtilities::areRedSectionsSimilar(empty.get(), second.object()), 1);
}

}  // namespace
