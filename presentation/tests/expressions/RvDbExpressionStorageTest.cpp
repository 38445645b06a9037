// The expression storage: naming rules, property names, filing (save and reload field for field, hand-
// built records, damaged and newer records) and copying.
#include "../PresentationTestObjects.h"
#include "RvDbExpressionStorage.h"


namespace {

class ExpressionStorageTest : public PresentationTest {
protected:
  // Each test gets a fresh named storage in the database and reaches it through id, opening it for
  // read or write as needed.
  void SetUp() override {
    auto* made = new RvDbExpressionStorage();
    made->setName(u"Выражения");
    id = addObject(db, made);
  }
  AcDbObjectId id;
};

void expectSameExpressions(const RvDbExpressionStorage& a, const RvDbExpressionStorage& b) {
  // The counts are asserted before the loops, since both lists are indexed by the length of the
  // first. A failed assertion leaves this helper but not the test that called it.
  ASSERT_EQ(a.count(), b.count());
  for (int i = 0; i < a.count(); ++i) {
    EXPECT_EQ(a.at(i)->name(), b.at(i)->name());
    EXPECT_EQ(a.at(i)->description(), b.at(i)->description());
    EXPECT_EQ(a.at(i)->expression(), b.at(i)->expression());
    EXPECT_EQ(a.at(i)->type(), b.at(i)->type());
  }
  ASSERT_EQ(a.propertyCount(), b.propertyCount());
  for (int i = 0; i < a.propertyCount(); ++i) EXPECT_EQ(a.propertyAt(i), b.propertyAt(i));
}

TEST_F(ExpressionStorageTest, AppendNamesAndRemove) {
  Opened<RvDbExpressionStorage> storage(id, AcDb::kForWrite);
  // A name without a leading underscore gets one, while a name that already starts with it is
  // kept, so the lone "_" stays as it is.
  RvRsExpression* length = storage->append(u"Длина");
  ASSERT_NE(length, nullptr);
  EXPECT_EQ(length->name(), CString(u"_Длина"));
  EXPECT_EQ(length->storage(), storage.object);
  EXPECT_EQ(length->type(), RvSt::kValueDouble);
  // This is the same name as the first in another letter case, hence a duplicate. Duplicates and
  // empty names return null and add nothing, so callers must check the pointer.
  EXPECT_EQ(storage->append(u"_длина"), nullptr);
  EXPECT_EQ(storage->append(u""), nullptr);
  RvRsExpression* lone = storage->append(u"_");
  ASSERT_NE(lone, nullptr);
  EXPECT_EQ(lone->name(), CString(u"_"));
  storage->append(u"Третье");
  EXPECT_EQ(storage->count(), 3);
  // Looking up by name ignores case and returns the pointer handed out earlier, which is still
  // valid after two more expressions were appended.
  EXPECT_EQ(storage->at(u"_ДЛИНА"), length);
  EXPECT_TRUE(storage->isExist(u"_третье"));
  EXPECT_EQ(storage->at(u"Длина"), nullptr);  // names keep their underscore

  // The explicit CString picks the overload that removes by name; a name that is not there changes
  // nothing.
  storage->removeAt(CString(u"_нет"));
  EXPECT_EQ(storage->count(), 3);
  // Removing by index closes the gap: the second expression moves to index 0, and removeLast below
  // then takes the third.
  storage->removeAt(0);
  EXPECT_EQ(storage->at(0), lone);
  storage->removeLast();
  EXPECT_EQ(storage->count(), 1);
  storage->removeAll();
  // Removing from an empty storage is allowed and leaves the count at 0.
  storage->removeLast();
  EXPECT_EQ(storage->count(), 0);

  // Property names take no underscore, unlike expression names, but they too are compared without
  // regard to case, so the second append is refused.
  EXPECT_TRUE(storage->propertyAppend(u"Длина"));
  EXPECT_FALSE(storage->propertyAppend(u"ДЛИНА"));
  EXPECT_TRUE(storage->propertyIsExist(u"длина"));
  EXPECT_EQ(storage->propertyCount(), 1);
  EXPECT_FALSE(storage->isSemanticDataExist());
  EXPECT_FALSE(storage->isObjectDataExist());
}

TEST_F(ExpressionStorageTest, SaveAndReloadEveryField) {
  std::vector<Adesk::UInt8> bytes;
  {
    // The inner scope closes the storage after writing; it is opened again below for reading,
    // which would conflict with an open for write.
    Opened<RvDbExpressionStorage> storage(id, AcDb::kForWrite);
    const struct {
      const char16_t *name, *description, *text;
      RvSt::ValueType type;
    } fill[] = {{u"Площадь", u"м2", u"{Длина}*{Ширина}", RvSt::kValueArea},
                {u"Уклон", u"", u"{Дельта}/{Длина}", RvSt::kValueGrade},
                {u"Число", u"просто", u"PI", RvSt::kValueDouble}};
    for (const auto& f : fill) {
      RvRsExpression* expression = storage->append(f.name);
      expression->setDescription(f.description);
      expression->setExpression(f.text);
      // setType reports whether the kind was accepted, because kinds that cannot show a number are
      // refused.
      ASSERT_TRUE(expression->setType(f.type));
    }
    storage->propertyAppend(u"Длина");
    storage->propertyAppend(u"Ширина");
    storage->semanticNameAppend(u"SD:Материал");
    storage->objectDataNameAppend(u"OD:Трубы:Диаметр");
    bytes = fileOut(storage.object, &db);
  }
  RvDbExpressionStorage reloaded;
  ASSERT_EQ(fileIn(&reloaded, bytes, &db), Acad::eOk);
  Opened<RvDbExpressionStorage> storage(id);
  expectSameExpressions(*storage.object, reloaded);
  EXPECT_EQ(reloaded.name(), storage->name());
  EXPECT_EQ(reloaded.count(), 3);
  EXPECT_EQ(reloaded.at(1)->type(), RvSt::kValueGrade);
  // The link back to the storage is not in the record; reading must point it at the object being
  // filled.
  EXPECT_EQ(reloaded.at(0)->storage(), &reloaded);
  // The lists filled from the drawing are not filed.
  EXPECT_FALSE(reloaded.isSemanticDataExist());
  EXPECT_FALSE(reloaded.isObjectDataExist());
  EXPECT_EQ(reloaded.arrayObjectDataPropertySetId().length(), 0);
}

// Bytes built by hand: the base, version 1, two expressions (the second one possibly damaged), names.
TEST_F(ExpressionStorageTest, HandBuiltRecords) {
  // Writes the layout field by field, so a change to the filing code cannot hide behind a matching
  // change in the reader. The storage has a version and so has each expression; the two parameters
  // for the second expression let a fault follow a good first one.
  auto record = [&](Adesk::UInt32 version, Adesk::UInt32 secondVersion, Adesk::UInt8 secondKind) {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    RvDbExpressionStorage blank;
    // The qualified call writes just the base class part; a plain virtual call would file a whole
    // empty storage.
    blank.RvDbStyleObject::dwgOutFields(&filer);
    filer.writeUInt32(version);
    filer.writeInt32(2);
    filer.writeUInt32(1);
    filer.writeString(u"_А");
    filer.writeString(u"первое");
    filer.writeString(u"1+2");
    filer.writeUInt8(3);
    filer.writeUInt32(secondVersion);
    filer.writeString(u"_Б");
    filer.writeString(u"");
    filer.writeString(u"[_А]*2");
    filer.writeUInt8(secondKind);
    filer.writeInt32(1);
    filer.writeString(u"Длина");
    return std::vector<Adesk::UInt8>(filer.data(), filer.data() + filer.size());
  };
  RvDbExpressionStorage read;
  ASSERT_EQ(fileIn(&read, record(1, 1, 2), &db), Acad::eOk);
  ASSERT_EQ(read.count(), 2);
  EXPECT_EQ(read.at(0)->name(), CString(u"_А"));
  EXPECT_EQ(read.at(0)->description(), CString(u"первое"));
  EXPECT_EQ(read.at(0)->expression(), CString(u"1+2"));
  EXPECT_EQ(read.at(0)->type(), RvSt::kValueDistance);
  EXPECT_EQ(read.at(1)->expression(), CString(u"[_А]*2"));
  ASSERT_EQ(read.propertyCount(), 1);
  EXPECT_EQ(read.propertyAt(0), CString(u"Длина"));
  double value = 0.0;
  ASSERT_TRUE(read.at(1)->getValue(value));
  // A reference stands for the value of the other expression, not its text: [_А] is 1 + 2 = 3,
  // times 2 gives 6, where pasting the text would give 1 + 2 * 2 = 5.
  EXPECT_DOUBLE_EQ(value, 6.0);

  RvDbExpressionStorage newer;
  EXPECT_EQ(fileIn(&newer, record(2, 1, 2), &db), Acad::eMakeMeProxy);
  // A second expression of a newer version, or of a kind that cannot show a number, is refused with the
  // storage as it was.
  const struct {
    Adesk::UInt32 version;
    Adesk::UInt8 kind;
    Acad::ErrorStatus status;
  } damaged[] = {{2, 2, Acad::eMakeMeProxy}, {1, 1, Acad::eDwgObjectImproperlyRead}};
  for (const auto& d : damaged) {
    RvDbExpressionStorage target;
    // The target starts with one expression of its own. The first expression of the record is
    // good, so a reader that filled the storage as it went would leave a mix behind.
    target.append(u"Было");
    EXPECT_EQ(fileIn(&target, record(1, d.version, d.kind), &db), d.status);
    ASSERT_EQ(target.count(), 1);
    EXPECT_EQ(target.at(0)->name(), CString(u"_Было"));
  }
}

TEST_F(ExpressionStorageTest, CopiesOwnTheirExpressions) {
  RvDbExpressionStorage source;
  RvRsExpression* a = source.append(u"А");
  a->setExpression(u"{Длина}+1");
  a->setDescription(u"описание");
  a->setType(RvSt::kValueElevation);
  source.append(u"Б")->setExpression(u"[_А]*2");
  source.propertyAppend(u"Длина");
  source.semanticNameAppend(u"SD:Класс");
  source.objectDataNameAppend(u"OD:Трубы:Диаметр");
  source.arrayObjectDataPropertySetId().append(id);
  // Answers 4 for any property and returns 1 for found. It captures nothing, so it converts to the
  // plain function pointer that the storage holds.
  auto callback = [](const CString&, COleVariant& v, const RvStValue*) {
    v = COleVariant(4.0);
    return 1;
  };
  source.setExpressionGetValueFunc(callback);

  RvDbExpressionStorage copy(source);
  expectSameExpressions(source, copy);
  // The copy must have its own expressions that point back to the copy; shared ones would be
  // changed, and deleted, through either storage.
  EXPECT_NE(copy.at(0), source.at(0));
  EXPECT_EQ(copy.at(0)->storage(), &copy);
  EXPECT_TRUE(copy.semanticDataPropertyIsExist(u"SD:Класс"));
  EXPECT_FALSE(copy.semanticDataPropertyIsExist(u"SD:класс"));  // exact names
  EXPECT_TRUE(copy.objectDataPropertyIsExist(u"OD:Трубы:Диаметр"));
  EXPECT_EQ(copy.arrayObjectDataPropertySetId().length(), 1);
  EXPECT_EQ(copy.expressionGetValueFunc(), source.expressionGetValueFunc());
  double value = 0.0;
  ASSERT_TRUE(copy.at(1)->getValue(value));
  // The copied callback supplies 4 for the property: _А is 4 + 1 = 5 and _Б doubles it to 10.
  EXPECT_DOUBLE_EQ(value, 10.0);

  // References resolve within the expression's own storage. After this edit the copy gives (4 + 2)
  // * 2 = 12, while the source still gives 10.
  copy.at(0)->setExpression(u"{Длина}+2");
  EXPECT_EQ(source.at(0)->expression(), CString(u"{Длина}+1"));
  ASSERT_TRUE(copy.at(1)->getValue(value));
  EXPECT_DOUBLE_EQ(value, 12.0);
  ASSERT_TRUE(source.at(1)->getValue(value));
  EXPECT_DOUBLE_EQ(value, 10.0);

  // Assignment that cleared its own list before copying would lose both expressions here.
  copy = copy;  // assigning to itself changes nothing
  EXPECT_EQ(copy.count(), 2);
}

}  // namespace
