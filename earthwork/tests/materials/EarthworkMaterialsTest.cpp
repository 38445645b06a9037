// Material lists, materials and criteria: naming of materials, criteria and data items, renaming, the
// type-3 limit, matching by value and type, copies, and filing of every field with its version checks.
#include <gtest/gtest.h>

#include "../../fuzz/EarthworkFuzzRecords.h"
#include "../EarthworkTestSupport.h"
#include "RvDbTreeNode.h"
#include "RvDbVolumeMaterialSet.h"

namespace {

using Data = RvRsVolumeMaterialCriteria::Data;
using rvvltest::readRecord;
using rvvltest::recordBytes;

class EarthworkMaterials : public ::testing::Test {
protected:
  static void SetUpTestSuite() { rvvltest::registerClasses(); }
};

TEST_F(EarthworkMaterials, MaterialNamesAreMadeFreeIgnoringLetterCase) {
  RvDbVolumeMaterialSet set;
  EXPECT_EQ(set.materialAppend(u"Грунт")->name(), u"Грунт");
  EXPECT_EQ(set.materialAppend(u"грунт")->name(), u"грунт (1)");
  EXPECT_EQ(set.materialAppend(u"Грунт")->name(), u"Грунт (2)");
  EXPECT_EQ(set.materialNext(u"ГРУНТ (1)"), u"ГРУНТ (1) (1)");
  EXPECT_EQ(set.materialNext(u"Песок"), u"Песок");
  EXPECT_TRUE(set.materialContains(u"ГРУНТ"));
  EXPECT_EQ(set.materialAt(u"ГРУНТ (2)"), set.materialAt(2));
  // An appended copy keeps the fields of the original and gets a free name.
  RvRsVolumeMaterial original;
  original.setName(u"Грунт");
  original.setCoeffCut(1.25);
  original.addCriteria(u"К")->addData({u"EG", RvRsVolumeMaterialCriteria::kDataSurface, 1});
  RvRsVolumeMaterial* copy = set.materialAppend(original);
  EXPECT_EQ(copy->name(), u"Грунт (3)");
  EXPECT_EQ(copy->coeffCut(), 1.25);
  ASSERT_EQ(copy->crieriaCount(), 1);
  EXPECT_EQ(copy->criteriaAt(0)->volumeMaterial(), copy);
  EXPECT_EQ(copy->volumeMaterialSet(), &set);
  EXPECT_EQ(copy->criteriaAt(0)->dataAt(0).group, 1);
  EXPECT_TRUE(set.materialRemoveAt(u"грунт (3)"));
  EXPECT_FALSE(set.materialRemoveAt(u"Глина"));
  EXPECT_TRUE(set.materialRemoveAt(0));
  EXPECT_EQ(set.materialCount(), 2);
  set.materialRemoveAll();
  EXPECT_EQ(set.materialCount(), 0);
}

// A material renamed to its own name keeps it: it is no clash with itself.
TEST_F(EarthworkMaterials, SetNameComparesWithTheOtherMaterialsOnly) {
  RvDbVolumeMaterialSet set;
  RvRsVolumeMaterial* first = set.materialAppend(u"Грунт");
  RvRsVolumeMaterial* second = set.materialAppend(u"Песок");
  first->setName(u"Грунт");
  EXPECT_EQ(first->name(), u"Грунт");
  second->setName(u"Грунт");
  EXPECT_EQ(second->name(), u"Грунт (1)");
  // Letter case significant: another case is a name of its own.
  second->setName(u"ГРУНТ");
  EXPECT_EQ(second->name(), u"ГРУНТ");
  RvRsVolumeMaterial alone;
  alone.setName(u"Грунт");
  EXPECT_EQ(alone.name(), u"Грунт");
}

TEST_F(EarthworkMaterials, RenameRefusesATakenNameAndKeepsTheLetterCase) {
  RvDbVolumeMaterialSet set;
  set.materialAppend(u"Грунт");
  set.materialAppend(u"Песок");
  EXPECT_FALSE(set.materialRename(0, u"песок"));
  EXPECT_EQ(set.materialAt(0)->name(), u"Грунт");
  EXPECT_FALSE(set.materialRename(0, u"Грунт"));
  EXPECT_TRUE(set.materialRename(0, u"ГРУНТ"));
  EXPECT_EQ(set.materialAt(0)->name(), u"Грунт");
  EXPECT_TRUE(set.materialRename(0, u"Глина"));
  EXPECT_EQ(set.materialAt(0)->name(), u"Глина");
}

TEST_F(EarthworkMaterials, CriteriaNamesAndLookups) {
  RvRsVolumeMaterial material;
  EXPECT_EQ(material.addCriteria(u"Поверхности")->name(), u"Поверхности");
  EXPECT_EQ(material.addCriteria(u"поверхности")->name(), u"поверхности (1)");
  EXPECT_TRUE(material.criteriaContains(u"ПОВЕРХНОСТИ"));
  EXPECT_EQ(material.criteriaAt(u"ПОВЕРХНОСТИ"), nullptr);
  EXPECT_EQ(material.criteriaAt(u"поверхности (1)"), material.criteriaAt(1));
  auto* own = new RvRsVolumeMaterialCriteria;
  own->setName(u"Поверхности");
  EXPECT_EQ(material.addCriteria(own), 2);
  EXPECT_EQ(own->name(), u"Поверхности");
  EXPECT_EQ(own->volumeMaterial(), &material);
  material.criteriaRemoveAt(u"поверхности (1)");
  EXPECT_EQ(material.crieriaCount(), 2);
  material.criteriaRemoveAt(0);
  EXPECT_EQ(material.criteriaAt(0), own);
}

TEST_F(EarthworkMaterials, DataItemsAreRenumberedWithinTheirType) {
  RvRsVolumeMaterial material;
  RvRsVolumeMaterialCriteria* criteria = material.addCriteria(u"К");
  EXPECT_EQ(criteria->addData({u"EG", RvRsVolumeMaterialCriteria::kDataSurface, 0}), 0);
  EXPECT_EQ(criteria->addData({u"EG", RvRsVolumeMaterialCriteria::kDataCrossSection, 1}), 1);
  EXPECT_EQ(criteria->dataAt(1).value, u"EG");
  EXPECT_EQ(criteria->addData({u"EG", RvRsVolumeMaterialCriteria::kDataSurface, 1}), 2);
  EXPECT_EQ(criteria->dataAt(2).value, u"EG (1)");
  EXPECT_EQ(criteria->addData({u"ASPH", RvRsVolumeMaterialCriteria::kDataShapeCode, 0}), 3);
  // Matching: value with letter case significant, type -1 any.
  EXPECT_TRUE(criteria->dataContains(u"ASPH", -1));
  EXPECT_TRUE(criteria->dataContains(u"ASPH", RvRsVolumeMaterialCriteria::kDataShapeCode));
  EXPECT_FALSE(criteria->dataContains(u"ASPH", RvRsVolumeMaterialCriteria::kDataSurface));
  EXPECT_FALSE(criteria->dataContains(u"asph", -1));
  EXPECT_EQ(criteria->dataAt(u"EG", RvRsVolumeMaterialCriteria::kDataCrossSection).group, 1);
  const Data none = criteria->dataAt(u"Нет", -1);
  EXPECT_TRUE(none.value.IsEmpty());
  EXPECT_EQ(none.type, RvRsVolumeMaterialCriteria::kDataSurface);
  EXPECT_EQ(none.group, 0);
  EXPECT_TRUE(criteria->renameDataValue(u"ASPH", u"BASE", 2));
  EXPECT_FALSE(criteria->renameDataValue(u"ASPH", u"BASE", 2));
  criteria->renameDataValue(0, u"EG (1)");
  EXPECT_EQ(criteria->dataAt(0).value, u"EG (1)");
  criteria->setDataAt(0, {u"Проект", RvRsVolumeMaterialCriteria::kDataCrossSection, 5});
  EXPECT_EQ(criteria->dataAt(0).group, 5);
  EXPECT_TRUE(criteria->removeData(u"EG", -1));
  EXPECT_FALSE(criteria->removeData(u"EG", RvRsVolumeMaterialCriteria::kDataShapeCode));
  EXPECT_TRUE(criteria->removeData(0));
  EXPECT_FALSE(criteria->removeData(7));
  EXPECT_EQ(criteria->dataCount(), 2);
}

TEST_F(EarthworkMaterials, ATypeThreeCriterionHoldsTwoItems) {
  RvRsVolumeMaterial material;
  material.setType(RvVl::kCriteriaSurfaces);
  RvRsVolumeMaterialCriteria* criteria = material.addCriteria(u"К");
  EXPECT_EQ(criteria->addData({u"EG", RvRsVolumeMaterialCriteria::kDataSurface, 0}), 0);
  EXPECT_EQ(criteria->addData({u"FG", RvRsVolumeMaterialCriteria::kDataSurface, 1}), 1);
  EXPECT_EQ(criteria->addData({u"XG", RvRsVolumeMaterialCriteria::kDataSurface, 1}), -1);
  EXPECT_EQ(criteria->dataCount(), 2);
}

void expectSameMaterialSet(const RvDbVolumeMaterialSet& a, const RvDbVolumeMaterialSet& b) {
  EXPECT_EQ(a.name(), b.name());
  ASSERT_EQ(a.materialCount(), b.materialCount());
  for (int m = 0; m < a.materialCount(); ++m) {
    const RvRsVolumeMaterial* x = a.materialAt(m);
    const RvRsVolumeMaterial* y = b.materialAt(m);
    EXPECT_EQ(x->name(), y->name());
    EXPECT_EQ(x->styleId(), y->styleId());
    EXPECT_EQ(x->type(), y->type());
    EXPECT_EQ(x->coeffCut(), y->coeffCut());
    EXPECT_EQ(x->coeffSlope(), y->coeffSlope());
    EXPECT_EQ(x->coeffAdditionalSlope(), y->coeffAdditionalSlope());
    EXPECT_EQ(y->volumeMaterialSet(), &b);
    ASSERT_EQ(x->crieriaCount(), y->crieriaCount());
    for (int c = 0; c < x->crieriaCount(); ++c) {
      const RvRsVolumeMaterialCriteria* p = x->criteriaAt(c);
      const RvRsVolumeMaterialCriteria* q = y->criteriaAt(c);
      EXPECT_EQ(p->name(), q->name());
      EXPECT_EQ(q->volumeMaterial(), y);
      ASSERT_EQ(p->dataCount(), q->dataCount());
      for (int d = 0; d < p->dataCount(); ++d) {
        EXPECT_EQ(p->dataAt(d).value, q->dataAt(d).value);
        EXPECT_EQ(p->dataAt(d).type, q->dataAt(d).type);
        EXPECT_EQ(p->dataAt(d).group, q->dataAt(d).group);
      }
    }
  }
}

TEST_F(EarthworkMaterials, ListsFileEveryFieldAndCopy) {
  RvDbVolumeMaterialSet set;
  rvvlfuzz::fillMaterialSet(set);
  RvDbVolumeMaterialSet back;
  ASSERT_EQ(readRecord(back, recordBytes(set)), Acad::eOk);
  expectSameMaterialSet(set, back);
  std::unique_ptr<AcRxObject> cloned(set.clone());
  expectSameMaterialSet(set, *RvDbVolumeMaterialSet::cast(cloned.get()));
  RvDbVolumeMaterialSet assigned;
  ASSERT_EQ(assigned.copyFrom(&set), Acad::eOk);
  expectSameMaterialSet(set, assigned);
  EXPECT_EQ(assigned.copyFrom(nullptr), Acad::eNullObjectPointer);
  // Another class is refused as every style refuses it.
  RvDbTreeNode other;
  EXPECT_EQ(assigned.copyFrom(&other), Acad::eNotThatKindOfClass);
  expectSameMaterialSet(set, assigned);
}

// The bytes of a record with the 32-bit value at `at` replaced.
std::string withValueAt(const std::string& bytes, size_t at, Adesk::UInt32 value) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, nullptr);
  filer.writeUInt32(value);
  std::string result = bytes;
  result.replace(at, filer.size(), reinterpret_cast<const char*>(filer.data()), filer.size());
  return result;
}

TEST_F(EarthworkMaterials, NewerVersionsAreRefusedAndOlderListsAreEmpty) {
  RvDbVolumeMaterialSet set;
  rvvlfuzz::fillMaterialSet(set);
  RvDbVolumeMaterialSet named;
  named.setName(set.name());
  AcDbBinaryDwgFiler tail(AcDb::kFileFiler, nullptr);
  tail.writeUInt32(1);
  tail.writeInt32(0);
  const size_t base = recordBytes(named).size() - tail.size();  // where the version and the count begin
  const std::string bytes = recordBytes(set);
  RvDbVolumeMaterialSet kept;
  kept.materialAppend(u"Остаётся");
  EXPECT_EQ(readRecord(kept, withValueAt(bytes, base, 2)), Acad::eMakeMeProxy);
  EXPECT_EQ(kept.materialCount(), 1);
  EXPECT_EQ(readRecord(kept, withValueAt(bytes, base, 0)), Acad::eOk);
  EXPECT_EQ(kept.materialCount(), 0);

  // The material and criterion readers check their versions too, and their refusal is the list's.
  RvRsVolumeMaterial material = *set.materialAt(0);
  const std::string materialBytes = recordBytes(material);
  RvRsVolumeMaterial readMaterial;
  EXPECT_EQ(readRecord(readMaterial, withValueAt(materialBytes, 0, 2)), Acad::eMakeMeProxy);
  RvRsVolumeMaterialCriteria criteria = *material.criteriaAt(0);
  RvRsVolumeMaterialCriteria readCriteria;
  EXPECT_EQ(readRecord(readCriteria, withValueAt(recordBytes(criteria), 0, 2)), Acad::eMakeMeProxy);
  EXPECT_EQ(readRecord(readCriteria, recordBytes(criteria)), Acad::eOk);
  EXPECT_EQ(readCriteria.dataCount(), criteria.dataCount());
  const size_t firstMaterial = base + tail.size();
  EXPECT_EQ(readRecord(kept, withValueAt(bytes, firstMaterial, 5)), Acad::eMakeMeProxy);
}

}  // namespace
