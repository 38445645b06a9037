// Damaged records of material lists, material sections and computation objects: every cut of a valid
// record is refused, and a refused record leaves the object's own fields as they were; every single-byte
// change is refused or read as the format allows, and what is taken answers its materials, areas and
// sections and files itself again. The valid records are the seeds of the fuzz target earthwork_records.
#include <gtest/gtest.h>

#include "../../fuzz/EarthworkFuzzRecords.h"
#include "../EarthworkTestSupport.h"
#include "rvdamage.h"

namespace {

using rvvltest::readRecord;
using rvvltest::recordBytes;

constexpr const char* kEarthworkSeeds = "earthwork_records";

class EarthworkRecordDamage : public ::testing::Test {
protected:
  static void SetUpTestSuite() { rvvltest::registerClasses(); }
};

template <class Record, class Ask>
void damageRecord(const char* seedName, char seedKind, const Record& valid, Ask&& ask) {
  const std::string bytes = recordBytes(valid);
  rvdamage::writeSeed(kEarthworkSeeds, seedName, std::string(1, seedKind) + bytes);
  rvdamage::forEachPrefix(bytes, [&](const std::string& cut) {
    Record read;
    EXPECT_NE(readRecord(read, cut), Acad::eOk) << seedName << " " << cut.size();
  });
  rvdamage::forEachByteChange(bytes, [&](const std::string& changed) {
    Record read;
    if (readRecord(read, changed) == Acad::eOk) ask(read);
  });
}

TEST_F(EarthworkRecordDamage, EveryCutOrChangedListSectionAndComputationObject) {
  RvDbVolumeMaterialSet set;
  rvvlfuzz::fillMaterialSet(set);
  damageRecord("material_set", 's', set, rvvlfuzz::askMaterialSet);

  rvvltest::ShapedSection section;
  RvDbVolumeMaterialSection::ShapeList first, second;
  first.append(rvvltest::closedShape({{0, 100}, {10, 100}, {10, 99}}));
  first.append(rvvltest::closedShape({{-3.5, 100}, {3.5, 100}, {3.5, 99.9}, {-3.5, 99.9}}));
  second.append(rvvltest::closedShape({{-10, 101}, {0, 100}, {-10, 100}}));
  section.setShapes(first, second);
  section.setCalculated(RvVl::kCriteriaSurfaces, 1.3, 0.8, 1.1);
  section.setNames(u"Выемка", u"Насыпь");
  damageRecord("material_section", 'm', static_cast<const RvDbVolumeMaterialSection&>(section), rvvlfuzz::askSection);

  RvDbVolumeComputeMaterials object;
  object.setName(u"Объемы");
  object.setCalculationMode(RvVl::kCalculationPrismoidal);
  auto* held = new RvDbVolumeMaterialSet;
  rvvlfuzz::fillMaterialSet(*held);
  object.materialSetAppend(held);
  damageRecord("compute_materials", 'c', object, rvvlfuzz::askComputeMaterials);
}

// A record cut short leaves what the object held before.
TEST_F(EarthworkRecordDamage, ARefusedRecordKeepsTheObjectsFields) {
  RvDbVolumeMaterialSet set;
  rvvlfuzz::fillMaterialSet(set);
  const std::string bytes = recordBytes(set);
  RvDbVolumeMaterialSet kept;
  kept.setName(u"Прежний");
  kept.materialAppend(u"Остаётся");
  EXPECT_NE(readRecord(kept, bytes.substr(0, bytes.size() - 3)), Acad::eOk);
  EXPECT_EQ(kept.name(), u"Прежний");
  ASSERT_EQ(kept.materialCount(), 1);
  EXPECT_EQ(kept.materialAt(0)->name(), u"Остаётся");

  RvDbVolumeComputeMaterials object;
  object.materialSetAppend(new RvDbVolumeMaterialSet(set));
  const std::string objectBytes = recordBytes(object);
  RvDbVolumeComputeMaterials keptObject;
  keptObject.setCalculationMode(RvVl::kCalculationPrismoidal);
  EXPECT_NE(readRecord(keptObject, objectBytes.substr(0, objectBytes.size() - 2)), Acad::eOk);
  EXPECT_EQ(keptObject.calculationMode(), RvVl::kCalculationPrismoidal);
  EXPECT_EQ(keptObject.materialSetCount(), 0);
}

}  // namespace
