// Quantity definitions, their registry and groups: numbering, naming, categories, display texts, and
// filing (save and reload field for field, older and newer versions, damaged records).
#include "../PresentationTestObjects.h"
#include "RvDbQuantityDataGroup.h"
#include "RvDbQuantityDataRegistry.h"
#include "RvStValueDouble.h"
#include "rvutColors.h"


namespace {

// SetUp runs before each test, so every test starts with an empty registry of its own. Tests reach
// it through the id and open it for reading or writing as they need.
class QuantityRegistryTest : public PresentationTest {
protected:
  void SetUp() override { id = addObject(db, new RvDbQuantityDataRegistry()); }
  AcDbObjectId id;
};

// The GUID and number are compared along with the content, so this check suits reloaded and copied
// definitions but not two that were created separately.
void expectSameDefinition(const RvRsQuantityDefinition& a, const RvRsQuantityDefinition& b) {
  EXPECT_EQ(a.quantityGUIDString(), b.quantityGUIDString());
  EXPECT_EQ(a.number(), b.number());
  EXPECT_EQ(a.categoryNumber(), b.categoryNumber());
  EXPECT_EQ(a.name(), b.name());
  EXPECT_EQ(a.description(), b.description());
  EXPECT_EQ(a.quantityUnit(), b.quantityUnit());
  EXPECT_EQ(a.unitString(), b.unitString());
  EXPECT_EQ(a.defaultQuantityAttachType(), b.defaultQuantityAttachType());
  for (auto type : {RvSt::kAttachPerObject, RvSt::kAttachPerLength, RvSt::kAttachPerArea}) {
    EXPECT_EQ(a.consumption(type), b.consumption(type));
    EXPECT_EQ(a.expression(type), b.expression(type));
  }
  EXPECT_EQ(a.valueFormat(), b.valueFormat());
  EXPECT_EQ(a.hintShow(), b.hintShow());
}

void expectSameRegistry(const RvDbQuantityDataRegistry& a, const RvDbQuantityDataRegistry& b) {
  EXPECT_EQ(a.name(), b.name());
  EXPECT_EQ(a.storageId(), b.storageId());
  // ASSERT stops here when the counts differ, since the loop below would otherwise call at(i) past
  // the end of the shorter registry. Definitions are compared by position, so their order matters
  // too.
  ASSERT_EQ(a.count(), b.count());
  for (int i = 0; i < a.count(); ++i) expectSameDefinition(*a.at(i), *b.at(i));
  ASSERT_EQ(a.categoryCount(), b.categoryCount());
  for (int i = 0; i < a.categoryCount(); ++i) {
    EXPECT_EQ(a.categoryNameAt(i), b.categoryNameAt(i));
    EXPECT_EQ(a.categoryNumberAt(i), b.categoryNumberAt(i));
  }
  EXPECT_EQ(a.nextCategoryNumber(), b.nextCategoryNumber());
}

TEST_F(QuantityRegistryTest, NewDefinitionsHaveTheirInitialValues) {
  // Without a registry the new definition belongs to the caller, hence the unique_ptr, and it has
  // neither number nor category, both shown as -1.
  std::unique_ptr<RvRsQuantityDefinition> loose(RvDbQuantityDataRegistry::createQuantity(u"Песок", nullptr));
  ASSERT_NE(loose, nullptr);
  EXPECT_EQ(loose->name(), CString(u"Песок"));
  EXPECT_EQ(loose->number(), -1);
  EXPECT_EQ(loose->categoryNumber(), -1);
  EXPECT_EQ(loose->quantityUnit(), RvSt::kQuantityUnitInteger);
  EXPECT_EQ(RvRsQuantityDefinition::quantityUnitStringValue(loose->quantityUnit()), CString(u"Целое"));
  EXPECT_EQ(RvRsQuantityDefinition::quantityUnitStringValue(RvSt::kQuantityUnitReal), CString(u"Вещественное"));
  // 7 is outside the enumeration and must give the text for an undefined unit.
  EXPECT_EQ(RvRsQuantityDefinition::quantityUnitStringValue(static_cast<RvSt::QuantityUnitType>(7)),
            CString(u"Не определено"));
  EXPECT_EQ(loose->unitString(), CString(u"шт"));
  EXPECT_EQ(loose->defaultQuantityAttachType(), RvSt::kAttachPerObject);
  for (auto type : {RvSt::kAttachPerObject, RvSt::kAttachPerLength, RvSt::kAttachPerArea}) {
    EXPECT_EQ(loose->consumption(type), 1.0);
    EXPECT_TRUE(loose->expression(type).IsEmpty());
  }
  EXPECT_EQ(loose->hintShow(), 0);
  EXPECT_EQ(loose->quantityRegistry(), nullptr);
  EXPECT_EQ(loose->quantityGUIDString().GetLength(), 38);  // braces included
  std::unique_ptr<RvRsQuantityDefinition> other(RvDbQuantityDataRegistry::createQuantity(u"Песок", nullptr));
  EXPECT_NE(loose->quantityGUIDString(), other->quantityGUIDString());

  // The display text: the real-number value's text under the same format, a blank and the unit.
  RvStValueDouble format(u"");
  EXPECT_EQ(loose->valueToDisplayString(12.5), format.valueString(12.5) + u" шт");
  double amount = 0.0;
  // Parsing accepts blanks around the text and the unit after the number.
  ASSERT_TRUE(loose->displayStringToValue(u"  12.5 шт ", amount));
  EXPECT_DOUBLE_EQ(amount, 12.5);
}

TEST_F(QuantityRegistryTest, NumbersAreNeverReused) {
  Opened<RvDbQuantityDataRegistry> registry(id, AcDb::kForWrite);
  for (const char16_t* name : {u"Бетон", u"Щебень", u"Песок"}) {
    // With a registry the definition is appended to it and the returned pointer is only borrowed,
    // so it is not wrapped in a unique_ptr here.
    ASSERT_NE(RvDbQuantityDataRegistry::createQuantity(name, registry.object), nullptr);
  }
  EXPECT_EQ(registry->at(0)->number(), 1);
  EXPECT_EQ(registry->at(2)->number(), 3);
  // Removes the definition at index 1, which has number 2. The next one still gets 4, so a number
  // held elsewhere cannot come to mean another definition.
  registry->removeAt(1);
  RvRsQuantityDefinition* fourth = RvDbQuantityDataRegistry::createQuantity(u"Гравий", registry.object);
  EXPECT_EQ(fourth->number(), 4);
  EXPECT_EQ(fourth->quantityRegistry(), registry.object);
  // atNumber searches by number: the definition with number 4 now stands at index 2.
  EXPECT_EQ(registry->atNumber(4), fourth);
  EXPECT_EQ(registry->numberByName(u"ГРАВИЙ"), 4);
  // 0 means that the name was not found, which is unambiguous because numbering starts at 1.
  EXPECT_EQ(registry->numberByName(u"Нет"), 0);
  CString guid;
  ASSERT_TRUE(registry->getGuidByName(u"гравий", guid));
  CString lower = guid;
  // The GUID is lowered first to show that the search does not depend on letter case.
  EXPECT_TRUE(registry->isExistByGuid(lower.MakeLower()));
  registry->removeAll();
  // Clearing the registry does not restart the numbering: four numbers were given, so this one is
  // 5.
  EXPECT_EQ(RvDbQuantityDataRegistry::createQuantity(u"Бетон", registry.object)->number(), 5);
}

TEST_F(QuantityRegistryTest, NamesAreUniqueInAnyLetterCase) {
  Opened<RvDbQuantityDataRegistry> registry(id, AcDb::kForWrite);
  RvDbQuantityDataRegistry::createQuantity(u"Бетон", registry.object);
  RvDbQuantityDataRegistry::createQuantity(u"бетон (1)", registry.object);
  RvRsQuantityDefinition* third = RvDbQuantityDataRegistry::createQuantity(u"Бетон", registry.object);
  // "Бетон" is taken, and "Бетон (1)" is taken too because "бетон (1)" differs just in letter
  // case. The first free suffix is therefore 2.
  EXPECT_EQ(third->name(), CString(u"Бетон (2)"));
  RvRsQuantityDefinition* sand = RvDbQuantityDataRegistry::createQuantity(u"Песок", registry.object);
  // A definition may change the letter case of its own name, since it is not counted as its own
  // duplicate. The name of another definition is refused in any case.
  EXPECT_TRUE(sand->setName(u"ПЕСОК"));
  EXPECT_EQ(sand->name(), CString(u"ПЕСОК"));
  EXPECT_FALSE(sand->setName(u"БЕТОН"));
  EXPECT_FALSE(sand->setName(u""));
  EXPECT_EQ(sand->name(), CString(u"ПЕСОК"));
  // An empty name in a registry: returned, not appended.
  std::unique_ptr<RvRsQuantityDefinition> unnamed(RvDbQuantityDataRegistry::createQuantity(u"", registry.object));
  ASSERT_NE(unnamed, nullptr);
  EXPECT_EQ(unnamed->number(), -1);
  std::unique_ptr<RvRsQuantityDefinition> duplicate(RvDbQuantityDataRegistry::createQuantity(u"Щебень", nullptr));
  // Outside a registry a name is not checked for duplicates, so the clash shows up at append.
  // After the refusal the unique_ptr still owns the definition.
  duplicate->setName(u"бетон");
  EXPECT_FALSE(registry->append(duplicate.get()));

  // Moving the first one up or the last one down returns false. Moving index 1 up and then index 0
  // down restores the first order.
  EXPECT_FALSE(registry->moveDefinitionUp(0));
  EXPECT_TRUE(registry->moveDefinitionUp(1));
  EXPECT_EQ(registry->at(0)->name(), CString(u"бетон (1)"));
  EXPECT_FALSE(registry->moveDefinitionDown(registry->count() - 1));
  EXPECT_TRUE(registry->moveDefinitionDown(0));
  EXPECT_EQ(registry->at(0)->name(), CString(u"Бетон"));
}

TEST_F(QuantityRegistryTest, Categories) {
  Opened<RvDbQuantityDataRegistry> registry(id, AcDb::kForWrite);
  for (const char16_t* name : {u"Бетоны", u"Сыпучие", u"Металл"}) EXPECT_EQ(registry->categoryAppend(name), 1);
  EXPECT_EQ(registry->categoryNumberAt(0), 0);
  EXPECT_EQ(registry->categoryNumberAt(1), 1);
  EXPECT_EQ(registry->categoryNumberAt(2), 2);
  EXPECT_EQ(registry->categoryRemove(1), 1);
  // Category numbers start at 0 and are reused: number 1, freed by the removal above, goes to the
  // new category. Quantity numbers behave differently and are never given twice.
  EXPECT_EQ(registry->categoryAppend(u"Дерево"), 1);
  EXPECT_EQ(registry->categoryNumber(u"Дерево"), 1);
  EXPECT_EQ(registry->categoryAppend(u"Бетоны"), 0);
  EXPECT_EQ(registry->categoryAppend(u"бетоны"), 1);  // exact comparison
  // The name is new, but number 2 already belongs to another category, so nothing is added.
  EXPECT_EQ(registry->categoryAppend(u"Другое", 2), 0);
  EXPECT_EQ(registry->categoryAppend(u""), 0);
  EXPECT_EQ(registry->nextCategoryName(u"Бетоны"), CString(u"Бетоны (1)"));
  EXPECT_EQ(registry->categoryNameAt(-1), CString());
  EXPECT_EQ(registry->categoryNumberAt(-1), -1);
  EXPECT_EQ(registry->categoryName(77), CString(u"<БЕЗ КАТЕГОРИИ>"));

  RvRsQuantityDefinition* concrete = RvDbQuantityDataRegistry::createQuantity(u"Бетон", registry.object);
  concrete->setCategoryNumber(registry->categoryNumber(u"Металл"));
  const int metal = registry->categoryNumber(u"Металл");
  // Index and number are different things here: after the removal this category stands at index 1
  // but still has number 2. Some calls below take the index, others the number.
  const int index = 1;
  ASSERT_EQ(registry->categoryNameAt(index), CString(u"Металл"));
  EXPECT_EQ(registry->isCategoryEmpty(index), 0);
  // A category that a definition uses cannot be removed, whether it is named by number, by name or
  // by index.
  EXPECT_EQ(registry->categoryRemove(metal), 0);
  EXPECT_EQ(registry->categoryRemove(CString(u"Металл")), 0);
  EXPECT_EQ(registry->categoryRemoveAt(index), 0);
  EXPECT_EQ(registry->categorySetName(metal, u"Сталь"), 1);
  EXPECT_EQ(registry->categorySetName(metal, u"Дерево"), 0);
  // The swap changes positions alone. Each category keeps its number, so definitions that refer to
  // it are unaffected.
  registry->categorySwap(0, index);
  EXPECT_EQ(registry->categoryNameAt(0), CString(u"Сталь"));
  EXPECT_EQ(registry->categoryNumberAt(0), metal);
  // Unlike the single removals, this clears categories that are in use. The definition keeps its
  // number, which then leads to the text for no category.
  registry->categoryRemoveAll();
  EXPECT_EQ(registry->categoryName(concrete->categoryNumber()), CString(u"<БЕЗ КАТЕГОРИИ>"));
}

TEST_F(QuantityRegistryTest, SaveAndReloadEveryField) {
  std::vector<Adesk::UInt8> bytes;
  {
    Opened<RvDbQuantityDataRegistry> registry(id, AcDb::kForWrite);
    registry->setName(u"Реестр");
    registry->categoryAppend(u"Бетоны");
    registry->categoryAppend(u"Прочее", 40);
    RvRsQuantityDefinition* a = RvDbQuantityDataRegistry::createQuantity(u"Бетон В25", registry.object);
    a->setCategoryNumber(40);
    a->setDescription(u"монолит");
    a->setQuantityUnit(RvSt::kQuantityUnitReal);
    a->setUnitString(u"м3");
    a->setDefaultQuantityAttachType(RvSt::kAttachPerArea);
    a->setConsumption(RvSt::kAttachPerObject, 0.25);
    a->setConsumption(RvSt::kAttachPerLength, 1.5);
    a->setConsumption(RvSt::kAttachPerArea, 0.2);
    a->setExpression(RvSt::kAttachPerLength, u"{Длина}*0.3");
    a->setExpression(RvSt::kAttachPerArea, u"[_Площадь]");
    a->setValueFormat(u"<[(P3)]>");
    // The hint is given as 5 but is 1 after reloading. The comparison with the source registry
    // passes as well, so the value is already reduced to 1 there, before filing.
    a->setHintShow(5);
    RvDbQuantityDataRegistry::createQuantity(u"Песок", registry.object);
    // Takes out number 2, so the file holds numbers 1 and 3. A reader that renumbered by position
    // would be noticed.
    registry->removeAt(1);
    RvDbQuantityDataRegistry::createQuantity(u"Щебень", registry.object);
    bytes = fileOut(registry.object, &db);
  }
  RvDbQuantityDataRegistry reloaded;
  ASSERT_EQ(fileIn(&reloaded, bytes, &db), Acad::eOk);
  Opened<RvDbQuantityDataRegistry> registry(id);
  expectSameRegistry(*registry.object, reloaded);
  // The back pointer must lead to the registry that was read into, not to the one that was saved.
  EXPECT_EQ(reloaded.at(0)->quantityRegistry(), &reloaded);
  EXPECT_EQ(reloaded.at(0)->hintShow(), 1);
  EXPECT_EQ(reloaded.at(1)->number(), 3);
  // The next number is filed too: the next definition gets 4.
  EXPECT_EQ(RvDbQuantityDataRegistry::createQuantity(u"Гравий", &reloaded)->number(), 4);

  RvDbQuantityDataRegistry copy(*registry.object);
  expectSameRegistry(*registry.object, copy);
  // Copying makes new definition objects whose back pointers lead to the copy, so changes in one
  // registry do not touch the other's definitions.
  EXPECT_NE(copy.at(0), registry->at(0));
  EXPECT_EQ(copy.at(0)->quantityRegistry(), &copy);
}

// A definition record built by hand, in the version 1 form (no default attach type) and newer forms.
TEST_F(QuantityRegistryTest, DefinitionRecordVersions) {
  const GUID guid = {0x01234567, 0x89ab, 0xcdef, {1, 2, 3, 4, 5, 6, 7, 8}};
  auto record = [&](Adesk::UInt32 version, Adesk::UInt8 attach) {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    RvDbQuantityDataRegistry blank;
    // The qualified call writes just the part of the base class, from an empty registry. The
    // fields of the registry and of its one definition follow by hand, in the order the reader
    // expects.
    blank.RvDbStyleObject::dwgOutFields(&filer);
    filer.writeUInt32(1);
    filer.writeInt32(1);
    filer.writeUInt32(version);
    // The attach type is a single byte that exists from version 2 on. In a version 1 record the
    // GUID follows the version directly.
    if (version >= 2) filer.writeUInt8(attach);
    filer.writeUInt32(guid.Data1);
    filer.writeUInt16(guid.Data2);
    filer.writeUInt16(guid.Data3);
    filer.writeBytes(guid.Data4, 8);
    filer.writeInt32(7);
    filer.writeInt32(3);
    filer.writeString(u"Бетон");
    filer.writeString(u"описание");
    filer.writeUInt8(2);
    filer.writeString(u"м3");
    // The three consumptions, and then the three expressions, are filed in the order object,
    // length, area. The middle ones, 1.5 and {Длина}, are those checked for length below.
    for (double d : {0.5, 1.5, 2.5}) filer.writeDouble(d);
    for (const char16_t* text : {u"", u"{Длина}", u"2"}) filer.writeString(text);
    filer.writeString(u"<[(P2)]>");
    filer.writeBool(true);
    filer.writeSoftOwnershipId(AcDbSoftOwnershipId());
    // The number for the next definition, which the test confirms by creating one and getting 8.
    filer.writeInt32(8);
    filer.writeInt32(1);
    filer.writeInt32(3);
    filer.writeInt32(1);
    filer.writeString(u"Бетоны");
    return std::vector<Adesk::UInt8>(filer.data(), filer.data() + filer.size());
  };
  for (Adesk::UInt32 version : {1u, 2u}) {
    RvDbQuantityDataRegistry read;
    ASSERT_EQ(fileIn(&read, record(version, 2), &db), Acad::eOk);
    ASSERT_EQ(read.count(), 1);
    const RvRsQuantityDefinition* d = read.at(0);
    // The record asks for attach type 2, which means per area. Version 1 cannot carry it, so the
    // definition falls back to per object.
    EXPECT_EQ(d->defaultQuantityAttachType(), version == 1 ? RvSt::kAttachPerObject : RvSt::kAttachPerArea);
    EXPECT_EQ(d->quantityGUIDString(), rvutGUIDToString(guid));
    EXPECT_EQ(d->number(), 7);
    EXPECT_EQ(d->categoryNumber(), 3);
    EXPECT_EQ(d->name(), CString(u"Бетон"));
    EXPECT_EQ(d->description(), CString(u"описание"));
    EXPECT_EQ(d->quantityUnit(), RvSt::kQuantityUnitReal);
    EXPECT_EQ(d->unitString(), CString(u"м3"));
    EXPECT_EQ(d->consumption(RvSt::kAttachPerLength), 1.5);
    EXPECT_EQ(d->expression(RvSt::kAttachPerLength), CString(u"{Длина}"));
    EXPECT_EQ(d->valueFormat(), CString(u"<[(P2)]>"));
    EXPECT_EQ(d->hintShow(), 1);
    EXPECT_EQ(read.categoryName(3), CString(u"Бетоны"));
    EXPECT_EQ(RvDbQuantityDataRegistry::createQuantity(u"Новый", &read)->number(), 8);
  }
  RvDbQuantityDataRegistry newer;
  // Version 3 is newer than the reader knows and gives eMakeMeProxy. An attach type of 3 in a
  // known version is beyond the last valid value 2 and counts as damage. Neither leaves a
  // definition behind.
  EXPECT_EQ(fileIn(&newer, record(3, 0), &db), Acad::eMakeMeProxy);
  EXPECT_EQ(newer.count(), 0);
  RvDbQuantityDataRegistry badAttach;
  EXPECT_EQ(fileIn(&badAttach, record(2, 3), &db), Acad::eDwgObjectImproperlyRead);
  EXPECT_EQ(badAttach.count(), 0);
}

TEST_F(QuantityRegistryTest, DamagedRegistryRecordsAreRefused) {
  std::vector<Adesk::UInt8> bytes;
  {
    Opened<RvDbQuantityDataRegistry> registry(id, AcDb::kForWrite);
    RvDbQuantityDataRegistry::createQuantity(u"Бетон", registry.object);
    RvDbQuantityDataRegistry::createQuantity(u"Песок", registry.object);
    registry->categoryAppend(u"Бетоны");
    bytes = fileOut(registry.object, &db);
  }
  // Every length from 0 to one byte short of the full record is tried. As none of them is
  // complete, each must fail, and no category may remain from the part that was read.
  for (size_t n = 0; n < bytes.size(); ++n) {
    RvDbQuantityDataRegistry read;
    const std::vector<Adesk::UInt8> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_NE(fileIn(&read, cut, &db), Acad::eOk) << n;
    EXPECT_EQ(read.categoryCount(), 0);
  }
}

TEST_F(QuantityRegistryTest, Groups) {
  auto* made = new RvDbQuantityDataGroup();
  made->setName(u"Дорожная одежда");
  const AcDbObjectId groupId = addObject(db, made);
  std::vector<Adesk::UInt8> bytes;
  {
    Opened<RvDbQuantityDataGroup> group(groupId, AcDb::kForWrite);
    // A group holds numbers of definitions, not the objects, and accepts them without a registry.
    // Each number can occur once.
    EXPECT_TRUE(group->append(4));
    EXPECT_FALSE(group->append(4));
    EXPECT_TRUE(group->append(2));
    EXPECT_TRUE(group->append(9));
    EXPECT_FALSE(group->moveDefinitionUp(0));
    // The order goes from 4, 2, 9 to 4, 9, 2. The last entry cannot move further down.
    EXPECT_TRUE(group->moveDefinitionUp(2));
    EXPECT_FALSE(group->moveDefinitionDown(2));
    EXPECT_EQ(group->at(1), 9);
    // An index outside the group is ignored and the count stays 3.
    group->removeAt(17);
    EXPECT_EQ(group->count(), 3);
    bytes = fileOut(group.object, &db);
  }
  RvDbQuantityDataGroup reloaded;
  ASSERT_EQ(fileIn(&reloaded, bytes, &db), Acad::eOk);
  EXPECT_EQ(reloaded.name(), CString(u"Дорожная одежда"));
  ASSERT_EQ(reloaded.count(), 3);
  EXPECT_EQ(reloaded.at(0), 4);
  EXPECT_EQ(reloaded.at(1), 9);
  EXPECT_EQ(reloaded.at(2), 2);
  RvDbQuantityDataGroup copy(reloaded);
  EXPECT_TRUE(copy.isExist(9));
  // Clearing the copy must leave the source with its three numbers, so the list is not shared.
  copy.removeAll();
  EXPECT_EQ(copy.count(), 0);
  EXPECT_EQ(reloaded.count(), 3);
}

}  // namespace
