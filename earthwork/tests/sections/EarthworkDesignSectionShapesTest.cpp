// Material sections of type 4 take the coded shapes of the design section at their sample line, at
// absolute elevations; the earthwork reactor redraws them when that design section changes.
#include <gtest/gtest.h>

#include <memory>

#include "../EarthworkTestSupport.h"
#include "RvCrSubassembly.h"
#include "RvDbAssembly.h"
#include "RvDbProfile.h"
#include "RvDbRedSection.h"
#include "RvDbSampleLine.h"
#include "RvDbSubassembly.h"
#include "RvDbVolumeMaterialSet.h"
#include "RvRsVolumeMaterial.h"
#include "RvRsVolumeMaterialCriteria.h"
#include "RvScExports.h"
#include "dbobjptr.h"
#include "rvcrExports.h"
#include "rvedinput.h"

namespace {

// A pavement layer: a shape coded "ASPH" and "СЛОЙ", 7 wide and 0.1 deep under the base point, and a
// kerb shape coded "BORD" beside it.
class EwPavementKind : public RvCrSubassembly {
public:
  CString baseClassName() override { return u"EwPavement"; }
  bool calculate(RvCrCalculatedState& state) override {
    const AcGePoint2d b = state.subassemblyBasePoint();
    RvRsCorridorPoint* p1 = state.addPoint(b.x - 3.5, b.y, 1, {});
    RvRsCorridorPoint* p2 = state.addPoint(b.x + 3.5, b.y, 2, {});
    RvRsCorridorPoint* p3 = state.addPoint(b.x + 3.5, b.y - 0.1, 3, {});
    RvRsCorridorPoint* p4 = state.addPoint(b.x - 3.5, b.y - 0.1, 4, {});
    RvRsCorridorPoint* p5 = state.addPoint(b.x + 3.5, b.y + 0.15, 5, {});
    RvRsCorridorPoint* p6 = state.addPoint(b.x + 3.7, b.y + 0.15, 6, {});
    AcArray<RvRsCorridorPoint*> layer;
    for (RvRsCorridorPoint* p : {p1, p2, p3, p4}) layer.append(p);
    state.addShape(layer, {CString(u"ASPH"), CString(u"СЛОЙ")});
    AcArray<RvRsCorridorPoint*> kerb;
    for (RvRsCorridorPoint* p : {p2, p5, p6}) kerb.append(p);
    state.addShape(kerb, {CString(u"BORD")});
    return true;
  }
};

class EarthworkDesignSectionShapes : public rvvltest::EarthworkLineTest {
protected:
  static void SetUpTestSuite() {
    rvvltest::EarthworkLineTest::SetUpTestSuite();
    rvvltest::registerDesignSectionClasses();
  }
  void SetUp() override {
    EarthworkLineTest::SetUp();
    rvcrRegisterSubassemblyBaseClass(new EwPavementKind);
  }
  void TearDown() override {
    rvcrUnregisterSubassemblyBaseClasses();
    EarthworkLineTest::TearDown();
  }

  // A design section at the line, calculated with a level profile at the elevation and an assembly of
  // one pavement subassembly at its base point; its id.
  AcDbObjectId addDesignSection(double elevation) {
    auto* profile = new RvDbProfile;
    EXPECT_NE(profile->pviAppend(0.0, elevation), nullptr);
    EXPECT_NE(profile->pviAppend(200.0, elevation), nullptr);
    const AcDbObjectId profileId = rvvltest::appendEntity(*db, profile);
    return rvvltest::appendDesignSection(*db, lineId, profileId, rvvltest::appendAssemblyOf(*db, u"EwPavement"));
  }
  // A new section at the line calculated from a type-4 material whose criterion lists the codes.
  std::unique_ptr<rvvltest::ShapedSection> calculatedByCodes(std::initializer_list<const ACHAR*> codes) {
    set.materialRemoveAll();
    set.setName(u"Покрытие");
    RvRsVolumeMaterial* material = set.materialAppend(u"Асфальт");
    material->setType(RvVl::kCriteriaShapes);
    RvRsVolumeMaterialCriteria* criteria = material->addCriteria(u"К");
    for (const ACHAR* code : codes) criteria->addData({code, RvRsVolumeMaterialCriteria::kDataShapeCode, 0});
    auto section = std::make_unique<rvvltest::ShapedSection>();
    section->setLine(lineId);
    section->calculate(material);
    return section;
  }
  RvDbVolumeMaterialSet set;
};

TEST_F(EarthworkDesignSectionShapes, AShapeOfTheCodeGivesItsAreaAtAbsoluteElevations) {
  addDesignSection(100.0);
  const auto section = calculatedByCodes({u"ASPH"});
  ASSERT_EQ(section->firstShapes().length(), 1);
  EXPECT_EQ(section->secondShapes().length(), 0);
  double first = 0, second = 0;
  section->getArea(first, second, true);
  EXPECT_NEAR(first, 0.7, 1e-9);
  EXPECT_EQ(second, 0.0);
  const RvDbVolumeMaterialSection::Shape expected = rvvltest::closedShape(
      {AcGePoint2d(-3.5, 100.0), AcGePoint2d(3.5, 100.0), AcGePoint2d(3.5, 99.9), AcGePoint2d(-3.5, 99.9)});
  const RvDbVolumeMaterialSection::Shape& shape = section->firstShapes()[0];
  ASSERT_EQ(shape.length(), expected.length());
  for (int i = 0; i < shape.length(); ++i) {
    EXPECT_NEAR(shape[i].x, expected[i].x, 1e-9) << i;
    EXPECT_NEAR(shape[i].y, expected[i].y, 1e-9) << i;
  }
}

TEST_F(EarthworkDesignSectionShapes, EachListedCodeTakesItsShapesWhateverTheCase) {
  addDesignSection(50.0);
  struct Case {
    std::initializer_list<const ACHAR*> codes;
    int shapes;
    double area;
  };
  // The kerb: a right triangle of legs 0.15 and 0.2. A shape of two listed codes counts twice.
  const Case cases[] = {
      {{u"asph"}, 1, 0.7}, {{u"ASPH", u"BORD"}, 2, 0.715}, {{u"ASPH", u"СЛОЙ"}, 2, 1.4}, {{u"НЕТ"}, 0, 0.0}};
  for (const Case& c : cases) {
    const auto section = calculatedByCodes(c.codes);
    EXPECT_EQ(section->firstShapes().length(), c.shapes);
    double first = 0, second = 0;
    section->getArea(first, second, false);
    EXPECT_NEAR(first, c.area, 1e-9);
  }
}

TEST_F(EarthworkDesignSectionShapes, TheReactorRedrawsTheLinesMaterialSectionsWhenItsDesignSectionChanges) {
  const AcDbObjectId designId = addDesignSection(100.0);
  addComputation(RvVl::kCriteriaCut);
  const AcDbObjectIdArray sections = sectionsOfLine(lineId);
  ASSERT_EQ(sections.length(), 1);
  const auto touch = [&] {
    rvedClearGraphicsLog();
    AcDbObjectPointer<RvDbRedSection> design(designId, AcDb::kForWrite);
    ASSERT_EQ(design.openStatus(), Acad::eOk);
    design->assertWriteEnabled();
  };
  const bool saved = rvscIsRedSectionRactorActive();
  rvscSetRedSectionRactorActive(false);
  touch();
  EXPECT_EQ(rvedEntityGraphics(sections[0]), nullptr);
  rvscSetRedSectionRactorActive(true);
  touch();
  EXPECT_NE(rvedEntityGraphics(sections[0]), nullptr);
  rvscSetRedSectionRactorActive(saved);
  rvedClearGraphicsLog();
}

}  // namespace
