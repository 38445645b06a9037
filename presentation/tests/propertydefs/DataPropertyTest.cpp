// Property definitions of the five kinds: initial state, identity, domains and their texts, the
// one-line definition text (escaped texts, exact numbers), display texts and DWG filing at every version.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RvRsDataPropertyKinds.h"
#include "dbfiler.h"
#include "rvdamage.h"
#include "rvstValueFactory.h"

namespace {
using PropertyPtr = std::unique_ptr<RvRsDataProperty>;
using DefBytes = std::vector<Adesk::UInt8>;

// Ownership passes to the unique_ptr. A number that is no kind gives null, so callers that take
// the kind from data, such as readRecord, must test the result before using it.
PropertyPtr makeKind(int kind) { return PropertyPtr(rvstCreateDataProperty(kind)); }

// Sets the number through the definition text, as the set's reader would.
void giveNumber(RvRsDataProperty& property, int number) {
  // Reading starts at the number itself: the name and kind that open a full definition text are
  // not part of this one.
  int position = 0;
  CString text;
  // The description, format and semantic number are filled in from the property's own current
  // values, because stringToProperty reads them along with the number. Callers that want
  // particular texts must therefore set them before this call or afterwards.
  text.Format(u"%d ;%s ;%s ;%d ", number, property.description().GetString(), property.valueFormat().GetString(),
              property.semanticNumber());
  // A failed ASSERT leaves this helper but not the calling test, which would go on with the old
  // number.
  ASSERT_EQ(property.stringToProperty(text, position), 1);
}

// Builds the layout that readRecord expects. The kind goes first as one byte because dwgOutFields
// does not write it, and a reader needs it to choose the object to create. The bytes are copied
// out before the writer goes away.
DefBytes recordOf(const RvRsDataProperty& property) {
  AcDbBinaryDwgFiler writer;
  writer.writeUInt8(static_cast<Adesk::UInt8>(property.propertyType()));
  EXPECT_EQ(property.dwgOutFields(&writer), Acad::eOk);
  return DefBytes(writer.data(), writer.data() + writer.size());
}

// Reads a record as the property set does: the kind, then the definition.
Acad::ErrorStatus readRecord(const std::string& bytes, PropertyPtr& out) {
  AcDbBinaryDwgFiler reader(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size());
  Adesk::UInt8 kind = 0;
  // With no kind byte to read, out keeps whatever it held, which is null in the callers here.
  if (reader.readUInt8(&kind) != Acad::eOk) return Acad::eEndOfFile;
  // The object is handed over before its fields are read, so after a refused read the caller can
  // still look at it. The damaged-record test depends on this to check that nothing changed.
  out = makeKind(kind);
  if (!out) return Acad::eDwgObjectImproperlyRead;
  return out->dwgInFields(&reader);
}

// Every field, through the accessors and the exact texts.
void expectSameDefinition(const RvRsDataProperty& a, const RvRsDataProperty& b) {
  // EXPECT is used throughout, so one run reports each field that differs. If the kinds differ,
  // this line reports it and the kind blocks below are skipped, since each needs both casts to
  // succeed.
  EXPECT_EQ(a.propertyType(), b.propertyType());
  EXPECT_EQ(a.number(), b.number());
  EXPECT_EQ(a.name(), b.name());
  EXPECT_EQ(a.description(), b.description());
  EXPECT_EQ(a.propertyGUIDString(), b.propertyGUIDString());
  EXPECT_EQ(a.visibility(), b.visibility());
  EXPECT_EQ(a.domenType(), b.domenType());
  EXPECT_EQ(a.valueFormat(), b.valueFormat());
  EXPECT_EQ(a.exportToIfc(), b.exportToIfc());
  EXPECT_EQ(a.semanticNumber(), b.semanticNumber());
  EXPECT_EQ(a.valueType(), b.valueType());
  EXPECT_EQ(a.domenCount(), b.domenCount());
  EXPECT_EQ(a.propertyToString(), b.propertyToString());
  EXPECT_EQ(a.domenToString(), b.domenToString());
  if (a.asInteger() && b.asInteger()) {
    EXPECT_EQ(a.asInteger()->defaultValue(), b.asInteger()->defaultValue());
    EXPECT_EQ(a.asInteger()->useRange(), b.asInteger()->useRange());
    EXPECT_EQ(a.asInteger()->rangeMinimum(), b.asInteger()->rangeMinimum());
    EXPECT_EQ(a.asInteger()->rangeMaximum(), b.asInteger()->rangeMaximum());
  }
  if (a.asDouble() && b.asDouble()) {
    // Reals are compared with exact equality, not with a tolerance: cloning and filing must lose
    // no bit.
    EXPECT_EQ(a.asDouble()->defaultValue(), b.asDouble()->defaultValue());
    EXPECT_EQ(a.asDouble()->useRange(), b.asDouble()->useRange());
    EXPECT_EQ(a.asDouble()->rangeMinimum(), b.asDouble()->rangeMinimum());
    EXPECT_EQ(a.asDouble()->rangeMaximum(), b.asDouble()->rangeMaximum());
    // The loop stops at the shorter domain. A difference in counts has already been reported above
    // and must not lead to an index past the end.
    for (int i = 0; i < a.domenCount() && i < b.domenCount(); ++i)
      EXPECT_EQ(a.asDouble()->domenValueAt(i), b.asDouble()->domenValueAt(i));
  }
  if (a.asBoolean() && b.asBoolean()) {
    EXPECT_EQ(a.asBoolean()->defaultValue(), b.asBoolean()->defaultValue());
    EXPECT_EQ(a.asBoolean()->captionYes(), b.asBoolean()->captionYes());
    EXPECT_EQ(a.asBoolean()->captionNo(), b.asBoolean()->captionNo());
  }
  if (a.asString() && b.asString()) {
    EXPECT_EQ(a.asString()->defaultValue(), b.asString()->defaultValue());
    for (int i = 0; i < a.domenCount() && i < b.domenCount(); ++i)
      EXPECT_EQ(a.asString()->domenAt(i), b.asString()->domenAt(i));
  }
  if (a.asHyperlink() && b.asHyperlink()) {
    EXPECT_EQ(a.asHyperlink()->defaultValue(), b.asHyperlink()->defaultValue());
    for (int i = 0; i < a.domenCount() && i < b.domenCount(); ++i) {
      EXPECT_EQ(a.asHyperlink()->domenValueAt(i), b.asHyperlink()->domenValueAt(i));
      EXPECT_EQ(a.asHyperlink()->domenCaptionAt(i), b.asHyperlink()->domenCaptionAt(i));
    }
  }
}

// A definition of the kind with every field away from its initial value, texts holding the marks
// the definition text escapes.
PropertyPtr fullDefinition(int kind) {
  // The result is not tested for null, so the kind must be one of the five.
  PropertyPtr p = makeKind(kind);
  p->setName(u"Ширина; полосы");
  p->setDescription(u"первая строка\nвторая; с \\ чертой");
  p->setValueFormat(u"P3;R1");
  p->setVisibility(false);
  p->setExportToIfc(true);
  p->setDomenType(RvSt::kDataPropertyDomenList);
  p->setSemanticNumber(17);
  // Comes after the description, format and semantic number are set, because giveNumber writes
  // these back from the property.
  giveNumber(*p, 9);
  if (auto* i = p->asInteger()) {
    // The smallest int, -2147483648, is written as a subtraction because 2147483648 does not fit
    // an int before the minus sign applies. It also lies below the range minimum of -5 set next,
    // so the default and the range are independent here.
    i->setDefaultValue(-2147483647 - 1);
    i->setUseRange(true);
    i->setRangeMinimum(-5);
    i->setRangeMaximum(2147483647);
    i->domenAppend(5, u"Высокий; важно");
    // An empty caption checks that a blank field keeps its place in texts and records.
    i->domenAppend(1, u"");
  }
  if (auto* d = p->asDouble()) {
    d->setValueType(RvSt::kValueArea);
    // The format is set a second time because setValueType replaces it with the default format of
    // the new value type.
    d->setValueFormat(u"P3;R1");
    // The sum is 0.30000000000000004, not 0.3. It needs 17 significant digits, so a writer that
    // rounds to fewer would be noticed.
    d->setDefaultValue(0.1 + 0.2);
    d->setUseRange(true);
    d->setRangeMinimum(-1e-7);
    d->setRangeMaximum(123456.789012345678);
    d->domenAppend(1.0 / 3.0, u"треть");
    d->domenAppend(2.5e15, u"много");
  }
  if (auto* b = p->asBoolean()) {
    b->setDefaultValue(true);
    b->setCaptionYes(u"Есть;да");
    b->setCaptionNo(u"");
  }
  if (auto* s = p->asString()) {
    s->setDefaultValue(u"а;б");
    // The separator inside a domain value, and the backslash in the next one, must both survive
    // escaping in the domain text.
    s->domenAppend(u"а;б");
    s->domenAppend(u"в\\г");
  }
  if (auto* h = p->asHyperlink()) {
    // The part before the bar is the shown caption and the part after it is the target. The last
    // domain entry has nothing before the bar.
    h->setDefaultValue(u"Отчёт|C:\\отчёты\\1.pdf");
    h->domenAppend(u"Отчёт|C:\\отчёты\\1.pdf", u"Отчёт");
    h->domenAppend(u"|http://host/a;b", u"");
  }
  return p;
}

// The clone, text, filing and damage tests loop over this list, so a kind missing here would go
// untested by them.
constexpr int kAllKinds[] = {RvSt::kDataPropertyBoolean, RvSt::kDataPropertyInteger, RvSt::kDataPropertyString,
                             RvSt::kDataPropertyDouble, RvSt::kDataPropertyHyperlink};

// Parsing a display text reports failure through a VT_ERROR variant, not through a return code or
// an exception.
bool isError(const COleVariant& v) { return v.vt == VT_ERROR; }
// The cast to LONG selects the constructor that makes a VT_I4 variant. A short would make VT_I2,
// which the kinds treat differently.
COleVariant propertyI4(int value) { return COleVariant(static_cast<LONG>(value)); }
}  // namespace

TEST(DataPropertyKinds, InitialStateOfEveryKind) {
  struct Case {
    int kind;
    const char16_t* typeString;
    RvSt::ValueType valueType;
  };
  // The kinds are written as plain numbers on purpose of pinning them: the same numbers stand in
  // definition texts and in the first byte of a record. Yes/no and hyperlink properties report the
  // string value type.
  const Case cases[] = {{0, u"Логический", RvSt::kValueString},
                        {1, u"Целый", RvSt::kValueInteger},
                        {2, u"Текстовый", RvSt::kValueString},
                        {3, u"Вещественный", RvSt::kValueDouble},
                        {4, u"Гиперссылка", RvSt::kValueString}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const PropertyPtr a = makeKind(c.kind);
    // A second object of the same kind is made to show that each new definition gets a GUID of its
    // own.
    const PropertyPtr b = makeKind(c.kind);
    EXPECT_EQ(a->propertyType(), c.kind);
    EXPECT_EQ(a->propertyTypeString(), c.typeString);
    EXPECT_EQ(a->valueType(), c.valueType);
    // The number -1 marks a definition that has not been numbered yet.
    EXPECT_EQ(a->number(), -1);
    EXPECT_TRUE(a->description().IsEmpty());
    EXPECT_TRUE(a->visibility());
    EXPECT_FALSE(a->exportToIfc());
    EXPECT_EQ(a->domenType(), 0);
    EXPECT_EQ(a->semanticNumber(), -1);
    EXPECT_FALSE(a->isReadOnly());
    EXPECT_EQ(a->valueFormat(), rvstDefaultValueFormatString(c.valueType));
    EXPECT_NE(a->propertyGUIDString(), b->propertyGUIDString());
    // 38 characters are 32 hexadecimal digits, 4 hyphens and 2 braces.
    EXPECT_EQ(a->propertyGUIDString().GetLength(), 38);
  }
  // 0 to 4 are the valid kinds, so the values just outside both ends must give null.
  EXPECT_EQ(makeKind(5), nullptr);
  EXPECT_EQ(makeKind(-1), nullptr);
}

TEST(DataPropertyKinds, CloneKeepsIdentityAndCreateGuidChangesOnlyTheGuid) {
  for (int kind : kAllKinds) {
    SCOPED_TRACE(kind);
    const PropertyPtr original = fullDefinition(kind);
    // clone() returns an object that the caller owns. It keeps the GUID, so the copy counts as the
    // same definition until createGUID() is called.
    PropertyPtr copy(original->clone());
    expectSameDefinition(*original, *copy);
    copy->createGUID();
    EXPECT_NE(copy->propertyGUIDString(), original->propertyGUIDString());
    EXPECT_EQ(copy->number(), 9);
    // The texts still match after the GUID changed because the definition text does not contain
    // the GUID.
    EXPECT_EQ(copy->propertyToString(), original->propertyToString());
  }
}

// A cast answers with the object itself or with null, which lets callers use it as a test of the
// kind, as fullDefinition does.
TEST(DataPropertyKinds, CastsAnswerOnlyForTheirOwnKind) {
  const PropertyPtr text = makeKind(RvSt::kDataPropertyString);
  EXPECT_EQ(text->asDouble(), nullptr);
  EXPECT_EQ(text->asString(), text.get());
  EXPECT_EQ(text->asBoolean(), nullptr);
  EXPECT_EQ(text->asInteger(), nullptr);
  EXPECT_EQ(text->asHyperlink(), nullptr);
}

TEST(DataPropertyKinds, SetNameWithoutSetRefusesOnlyTheEmptyName) {
  RvRsDataPropertyInteger p(u"A");
  // A refused name returns false and leaves the old one. Giving the present name again counts as
  // success.
  EXPECT_FALSE(p.setName(u""));
  EXPECT_EQ(p.name(), u"A");
  EXPECT_TRUE(p.setName(u"A"));
  EXPECT_TRUE(p.setName(u"b"));
  EXPECT_EQ(p.name(), u"b");
  EXPECT_EQ(p.nameForExpression(), u"b");
}

TEST(DataPropertyKinds, CopyFromTakesKindFieldsOnlyFromTheSameKind) {
  const PropertyPtr source = fullDefinition(RvSt::kDataPropertyInteger);
  RvRsDataPropertyInteger same;
  same.copyFrom(*source);
  expectSameDefinition(*source, same);
  RvRsDataPropertyDouble other;
  // Across kinds the base fields are taken over, the GUID included, while the integer domain and
  // default are left behind. The real-number property therefore keeps its empty domain and its
  // default of 0.
  other.copyFrom(*source);
  EXPECT_EQ(other.name(), source->name());
  EXPECT_EQ(other.propertyGUIDString(), source->propertyGUIDString());
  EXPECT_EQ(other.domenCount(), 0);
  EXPECT_EQ(other.defaultValue(), 0.0);
}

// ---- definition texts

TEST(DataPropertyText, BaseFieldsWithAnEmptyDescription) {
  RvRsDataPropertyInteger p(u"A");
  p.setValueFormat(u"F");
  giveNumber(p, 3);
  p.setDescription(u"");
  // The fields in order are name A, kind 1, number 3, a blank for the empty description, format F,
  // semantic number -1, default 0, range flag 0, minimum 0 and maximum 0. Each field ends with a
  // blank, so an empty one is still visible between its semicolons.
  EXPECT_EQ(p.propertyToString(), u"A ;1 ;3 ; ;F ;-1 ;0 ;0 ;0 ;0 ");
  RvRsDataPropertyInteger back(u"A");
  // An old description is put in first, to show that an empty field overwrites it and is not
  // passed over.
  back.setDescription(u"старое");
  int position = 0;
  const CString line = p.propertyToString();
  ASSERT_EQ(line.Left(5), u"A ;1 ");
  // Position 5 is the semicolon after the kind, since "A ;1 " has five characters. The reader
  // accepts a start at that separator as well as a start at the number itself, as in giveNumber.
  position = 5;
  EXPECT_EQ(back.stringToProperty(line, position), 1);
  // Without a range the minimum and maximum are not read.
  EXPECT_EQ(line.Mid(position), u"0 ;0 ");
  EXPECT_EQ(back.number(), 3);
  EXPECT_TRUE(back.description().IsEmpty());
  EXPECT_EQ(back.valueFormat(), u"F");
  EXPECT_EQ(back.semanticNumber(), -1);
}

TEST(DataPropertyText, AnUnreadableNumberChangesNothing) {
  const PropertyPtr p = fullDefinition(RvSt::kDataPropertyString);
  const CString before = p->propertyToString();
  int position = 0;
  // The number is the first field read. When it is not a number the call returns 0, leaves the
  // position where it was and takes over none of the later fields, although they are readable.
  EXPECT_EQ(p->stringToProperty(u"x ;описание ;F ;5 ;умолчание ", position), 0);
  EXPECT_EQ(position, 0);
  EXPECT_EQ(p->propertyToString(), before);
}

TEST(DataPropertyText, EveryKindReadsBackFromItsText) {
  for (int kind : kAllKinds) {
    SCOPED_TRACE(kind);
    const PropertyPtr p = fullDefinition(kind);
    // The text carries the kind after the name, which is how the right class can be created.
    // Visibility, GUID and domain are not in this text, so the fields are compared one by one and
    // not with expectSameDefinition.
    const PropertyPtr back(rvstDataPropertyFromString(p->propertyToString()));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->propertyType(), kind);
    EXPECT_EQ(back->name(), p->name());
    EXPECT_EQ(back->number(), 9);
    EXPECT_EQ(back->description(), p->description());
    EXPECT_EQ(back->valueFormat(), p->valueFormat());
    EXPECT_EQ(back->semanticNumber(), 17);
    // Writing the restored object again must give the same text, which also covers the default and
    // range fields of each kind.
    EXPECT_EQ(back->propertyToString(), p->propertyToString());
  }
}

TEST(DataPropertyText, TextsWithSemicolonsAreEscaped) {
  RvRsDataPropertyString p(u"a;b");
  p.setDescription(u"c\\d");
  p.setValueFormat(u"");
  p.setDefaultValue(u"e\nf");
  // Three marks are escaped: a semicolon becomes backslash semicolon, a backslash becomes two, and
  // a line break becomes a backslash and the letter n, so the definition stays on one line. The
  // literal doubles each backslash once more.
  EXPECT_EQ(p.propertyToString(), u"a\\;b ;2 ;-1 ;c\\\\d ; ;-1 ;e\\nf ");
  const PropertyPtr back(rvstDataPropertyFromString(p.propertyToString()));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->name(), u"a;b");
  EXPECT_EQ(back->description(), u"c\\d");
  EXPECT_EQ(back->asString()->defaultValue(), u"e\nf");
  // A backslash before another character is kept as written (texts of paths written before the escape).
  const PropertyPtr old(rvstDataPropertyFromString(u"Ссылка ;4 ;2 ; ; ;-1 ;C:\\dir\\file "));
  // In C:\dir\file the backslashes stand before d and f, which form no escape, so both stay in the
  // value.
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(old->asHyperlink()->defaultValue(), u"C:\\dir\\file");
}

TEST(DataPropertyText, RealNumbersAreWrittenExactly) {
  RvRsDataPropertyDouble p(u"D");
  p.setValueFormat(u"F");
  p.setDefaultValue(2.5);
  p.setValueType(RvSt::kValueDistance);
  // Setting the value type above has reset the format, so F has to be given again before the exact
  // text is compared.
  p.setValueFormat(u"F");
  // A real-number property has one field more than an integer: the 3 after the default 2.5 is the
  // value type, followed by the range flag, minimum and maximum.
  EXPECT_EQ(p.propertyToString(), u"D ;3 ;-1 ; ;F ;-1 ;2.5 ;3 ;0 ;0 ;0 ");
  // The values mix sums and fractions without a short decimal form with very large and very small
  // magnitudes. 5e-324 is the smallest positive double, and 1e300 times 3 is still finite.
  const double values[] = {0.1 + 0.2, 1.0 / 3.0, -1e-300, 1e300, 123456.789012345678, 5e-324};
  for (double v : values) {
    SCOPED_TRACE(v);
    p.setDefaultValue(v);
    p.setUseRange(true);
    // For -1e-300 this makes the minimum larger than the maximum. The text must carry both ends as
    // given, without reordering them.
    p.setRangeMinimum(-v);
    p.setRangeMaximum(v * 3);
    const PropertyPtr back(rvstDataPropertyFromString(p.propertyToString()));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->asDouble()->defaultValue(), v);
    EXPECT_EQ(back->asDouble()->rangeMinimum(), -v);
    EXPECT_EQ(back->asDouble()->rangeMaximum(), v * 3);
    EXPECT_EQ(back->valueType(), RvSt::kValueDistance);
    EXPECT_TRUE(back->asDouble()->useRange());
  }
}

TEST(DataPropertyText, DomainTextsOfEveryKind) {
  RvRsDataPropertyBoolean yesNo(u"B");
  // The number is set because each line of a domain text begins with the number of the property it
  // belongs to.
  giveNumber(yesNo, 4);
  // The yes/no kind writes one line holding both captions, where the other kinds write one line
  // per domain entry.
  EXPECT_EQ(yesNo.domenToString(), u"4 ;Да ;Нет \n");
  // stringToDomen takes a line without the leading property number, so a caller has to consume
  // that number first. The closing line break may be missing.
  yesNo.stringToDomen(u"Yes ;No ");
  EXPECT_EQ(yesNo.captionYes(), u"Yes");
  EXPECT_EQ(yesNo.captionNo(), u"No");

  RvRsDataPropertyInteger whole(u"I");
  giveNumber(whole, 2);
  whole.domenAppend(5, u"Высокий");
  whole.domenAppend(1, u"");
  EXPECT_EQ(whole.domenToString(), u"2 ;5 ;Высокий \n2 ;1 ; \n");
  RvRsDataPropertyInteger wholeBack;
  wholeBack.stringToDomen(u"5 ;Высокий \n");
  wholeBack.stringToDomen(u"5 ;снова ");  // no uniqueness check
  wholeBack.stringToDomen(u"x ;не число ");
  // Of the three lines two are added: the repeated 5 is accepted here, unlike in domenAppend, and
  // the line whose value is not a number is dropped.
  EXPECT_EQ(wholeBack.domenCount(), 2);
  EXPECT_EQ(wholeBack.domenCaptionAt(1), u"снова");

  RvRsDataPropertyDouble real(u"R");
  giveNumber(real, 1);
  real.domenAppend(0.1, u"а;б");
  // 0.1 is written in its short form, because that already reads back to the same double. The
  // semicolon in the caption is escaped as in definition texts.
  EXPECT_EQ(real.domenToString(), u"1 ;0.1 ;а\\;б \n");
  RvRsDataPropertyDouble realBack;
  realBack.stringToDomen(u"0.1 ;а\\;б \n");
  EXPECT_EQ(realBack.domenValueAt(0), 0.1);
  EXPECT_EQ(realBack.domenCaptionAt(0), u"а;б");

  RvRsDataPropertyString text(u"S");
  giveNumber(text, 3);
  // An empty domain writes nothing at all, not even a line with the property number.
  EXPECT_TRUE(text.domenToString().IsEmpty());
  text.domenAppend(u"один");
  text.domenAppend(u"два");
  // A text property has no separate captions, so its lines hold the number and the value alone.
  EXPECT_EQ(text.domenToString(), u"3 ;один \n3 ;два \n");

  RvRsDataPropertyHyperlink link(u"H");
  giveNumber(link, 5);
  link.domenAppend(u"a|b", u"A");
  EXPECT_EQ(link.domenToString(), u"5 ;a|b ;A \n");
  RvRsDataPropertyHyperlink linkBack;
  linkBack.stringToDomen(u"a|b ;A \n");
  EXPECT_EQ(linkBack.domenValueAt(0), u"a|b");
  EXPECT_EQ(linkBack.domenCaptionAt(0), u"A");
}

// ---- numeric kinds

TEST(DataPropertyNumbers, IntegerListDefaultDisplayAndParsing) {
  RvRsDataPropertyInteger p(u"Класс");
  ASSERT_EQ(p.domenAppend(5, u"Высокий"), 1);
  ASSERT_EQ(p.domenAppend(1, u"Низкий"), 1);
  p.setDomenType(RvSt::kDataPropertyDomenList);
  struct Case {
    int defaultValue;
    RvSt::DataPropertyDomenType type;
    LONG expected;
  };
  // With the list type, a default of 3 is not among 5 and 1, so the first entry 5 is answered; a
  // default of 1 is in the list and stays. With the captions type the list does not bind the
  // value, and 3 is returned as it is.
  const Case cases[] = {{3, RvSt::kDataPropertyDomenList, 5},
                        {1, RvSt::kDataPropertyDomenList, 1},
                        {3, RvSt::kDataPropertyDomenCaptions, 3}};
  for (const Case& c : cases) {
    p.setDefaultValue(c.defaultValue);
    p.setDomenType(c.type);
    const COleVariant v = p.defaultValueVariant();
    EXPECT_EQ(v.vt, VT_I4);
    EXPECT_EQ(v.lVal, c.expected);
  }
  // A value in the domain is shown with its caption, a value outside it as the bare number. A
  // variant of another type gives a single dot, even when its text looks like a number.
  EXPECT_EQ(p.valueToDisplayString(propertyI4(5)), u"5 - Высокий");
  EXPECT_EQ(p.valueToDisplayString(propertyI4(7)), u"7");
  EXPECT_EQ(p.valueToDisplayString(COleVariant(u"5")), u".");
  // Parsing accepts the text that valueToDisplayString produced: the caption after the number is
  // ignored and 5 is returned.
  const COleVariant fromCaption = p.displayStringToValue(u"5 - Высокий");
  EXPECT_EQ(fromCaption.vt, VT_I4);
  EXPECT_EQ(fromCaption.lVal, 5);
  EXPECT_TRUE(isError(p.displayStringToValue(u"abc")));
  EXPECT_EQ(p.displayStringToValue(u"7").lVal, 7);
  // Sorting orders by value and moves the captions along, so 1 takes its caption to the front.
  p.domenSort();
  EXPECT_EQ(p.domenValueAt(0), 1);
  EXPECT_EQ(p.domenCaptionAt(0), u"Низкий");
  EXPECT_EQ(p.domenValueAt(1), 5);
}

TEST(DataPropertyNumbers, RangeAndUniqueDomainValues) {
  RvRsDataPropertyInteger p;
  // The range has no effect until it is switched on. After that both ends belong to it: 0 and 10
  // pass, 11 does not.
  EXPECT_TRUE(p.checkValueByRange(propertyI4(1000)));
  p.setUseRange(true);
  p.setRangeMinimum(0);
  p.setRangeMaximum(10);
  EXPECT_TRUE(p.checkValueByRange(propertyI4(0)));
  EXPECT_TRUE(p.checkValueByRange(propertyI4(10)));
  EXPECT_FALSE(p.checkValueByRange(propertyI4(11)));
  EXPECT_EQ(p.domenAppend(5, u"a"), 1);
  EXPECT_EQ(p.domenAppend(5, u"b"), 0);
  // Entry 0 already holds 5, and giving it 5 again is refused too: the uniqueness check does not
  // leave out the entry being changed. A new caption for the same value has to go through
  // domenSetCaptionAt.
  EXPECT_EQ(p.domenSetAt(0, 5, u"c"), 0);
  EXPECT_EQ(p.domenSetValueAt(0, 5), 0);
  EXPECT_EQ(p.domenSetCaptionAt(0, u"d"), 1);
  EXPECT_EQ(p.domenCaptionAt(0), u"d");
  EXPECT_EQ(p.domenSetAt(0, 6, u"e"), 1);
  EXPECT_EQ(p.domenValueAt(0), 6);
  // An index past the end is ignored, and the single entry stays.
  p.domenRemoveAt(3);
  EXPECT_EQ(p.domenCount(), 1);
  p.domenRemoveAt(0);
  EXPECT_EQ(p.domenCount(), 0);
}

TEST(DataPropertyNumbers, DoubleListMatchesWithinToleranceButCaptionsExactly) {
  RvRsDataPropertyDouble p;
  p.domenAppend(0.3, u"треть");
  p.setDomenType(RvSt::kDataPropertyDomenList);
  p.setDefaultValue(0.1 + 0.2);
  EXPECT_EQ(p.defaultValueVariant().vt, VT_R8);
  // The stored default is 0.30000000000000004, yet the answer is the list's own entry 0.3.
  EXPECT_EQ(p.defaultValueVariant().dblVal, 0.3);
  // The caption lookup compares exactly, so the same sum finds no caption although the list
  // accepted it above.
  EXPECT_TRUE(p.domenCaption(0.1 + 0.2).IsEmpty());
  EXPECT_EQ(p.domenCaption(0.3), u"треть");
  // An integer variant is not converted to a real: the call leaves the default as it was.
  p.setDefaultValueVariant(propertyI4(7));
  EXPECT_EQ(p.defaultValue(), 0.1 + 0.2);
  p.setDefaultValueVariant(COleVariant(7.25));
  EXPECT_EQ(p.defaultValue(), 7.25);
}

TEST(DataPropertyNumbers, DoubleValueTypeResetsTheFormat) {
  RvRsDataPropertyDouble p;
  p.setValueFormat(u"свой");
  // A value type that is not for real numbers is ignored, and the custom format survives. An
  // accepted type, as below, replaces the format with its own default.
  p.setValueType(RvSt::kValueString);
  EXPECT_EQ(p.valueType(), RvSt::kValueDouble);
  EXPECT_EQ(p.valueFormat(), u"свой");
  p.setValueType(RvSt::kValueDistance);
  EXPECT_EQ(p.valueType(), RvSt::kValueDistance);
  EXPECT_EQ(p.valueFormat(), rvstDefaultValueFormatString(RvSt::kValueDistance));
}

TEST(DataPropertyNumbers, DoubleDisplayReadsBackAndRefusesWrongVariants) {
  RvRsDataPropertyDouble p;
  p.domenAppend(2.0, u"два");
  EXPECT_EQ(p.valueToDisplayString(propertyI4(5)), u".");
  const CString shown = p.valueToDisplayString(COleVariant(2.0));
  // The last six characters are compared because the number in front of them depends on the
  // default format.
  EXPECT_EQ(shown.Right(6), u" - два");
  const COleVariant back = p.displayStringToValue(shown);
  EXPECT_EQ(back.vt, VT_R8);
  EXPECT_EQ(back.dblVal, 2.0);
  EXPECT_TRUE(isError(p.displayStringToValue(u"abc")));
}

// ---- yes/no, text and hyperlink kinds

TEST(DataPropertyOthers, BooleanDisplayAndDefaults) {
  RvRsDataPropertyBoolean p;
  struct Case {
    COleVariant value;
    const char16_t* shown;
  };
  // The number 1 shows as yes, and other integers, 2 included, as no. Boolean variants are
  // accepted as well, while a text gives the dot even if it equals a caption.
  const Case cases[] = {{COleVariant(short(1)), u"Да"},           {COleVariant(short(0)), u"Нет"},
                        {COleVariant(short(2)), u"Нет"},          {COleVariant(short(1), VT_BOOL), u"Да"},
                        {COleVariant(short(0), VT_BOOL), u"Нет"}, {COleVariant(u"Да"), u"."}};
  for (const Case& c : cases) EXPECT_EQ(p.valueToDisplayString(c.value), c.shown);
  // Captions are compared with regard to letter case, so the lower-case form is an error and not a
  // yes.
  EXPECT_TRUE(isError(p.displayStringToValue(u"да")));
  const COleVariant no = p.displayStringToValue(u"Нет");
  EXPECT_EQ(no.vt, VT_I2);
  EXPECT_EQ(no.iVal, 0);
  EXPECT_EQ(p.displayStringToValue(u"Да").iVal, 1);
  // A VT_I2 variant does not set the default; a VT_BOOL one does. The type matters because
  // defaultValueVariant() itself answers in VT_I2.
  p.setDefaultValueVariant(COleVariant(short(1)));
  EXPECT_FALSE(p.defaultValue());
  p.setDefaultValueVariant(COleVariant(short(1), VT_BOOL));
  EXPECT_TRUE(p.defaultValue());
  EXPECT_EQ(p.defaultValueVariant().vt, VT_I2);
  EXPECT_EQ(p.defaultValueVariant().iVal, 1);
  // The domain of this kind is its two captions, so the count is 2 from the start. The damage test
  // compares with a fresh object for this reason.
  EXPECT_EQ(p.domenCount(), 2);
}

TEST(DataPropertyOthers, StringListDefaultAndDomainRules) {
  RvRsDataPropertyString p;
  EXPECT_EQ(p.domenAppend(u"Б"), 1);
  EXPECT_EQ(p.domenAppend(u"А"), 1);
  EXPECT_EQ(p.domenAppend(u""), 0);
  EXPECT_EQ(p.domenAppend(u"А"), 0);
  EXPECT_EQ(p.domenSetAt(0, u"А"), 0);
  p.setDomenType(RvSt::kDataPropertyDomenList);
  p.setDefaultValue(u"В");
  // The stored default is not in the list, so the first entry is answered. It is looked up at each
  // call: after sorting, the answer changes to the new first entry while the stored default stays
  // the same.
  EXPECT_EQ(CString(p.defaultValueVariant().bstrVal), u"Б");
  p.domenSort();
  EXPECT_EQ(CString(p.defaultValueVariant().bstrVal), u"А");
  // A swap with an index outside the list does nothing.
  p.domenSwap(0, 5);
  EXPECT_EQ(p.domenAt(0), u"А");
  p.domenSwap(0, 1);
  EXPECT_EQ(p.domenAt(0), u"Б");
  EXPECT_EQ(p.valueToDisplayString(COleVariant(u"x")), u"x");
  EXPECT_EQ(p.valueToDisplayString(propertyI4(1)), u".");
  // Parsing does not hold the text to the list, even though the list type is set.
  EXPECT_EQ(CString(p.displayStringToValue(u"не из списка").bstrVal), u"не из списка");
  p.setDefaultValueVariant(propertyI4(3));
  EXPECT_EQ(p.defaultValue(), u"В");
}

TEST(DataPropertyOthers, HyperlinkDisplayAndSortByCaption) {
  RvRsDataPropertyHyperlink p;
  struct Case {
    const char16_t* value;
    const char16_t* shown;
  };
  // The caption before the bar is shown; if it is empty, the target after the bar is shown, and a
  // text without a bar is shown whole.
  const Case cases[] = {
      {u"Отчёт|C:\\a\\b.pdf", u"Отчёт"}, {u"|C:\\a\\b.pdf", u"C:\\a\\b.pdf"}, {u"целиком", u"целиком"}};
  for (const Case& c : cases) EXPECT_EQ(p.valueToDisplayString(COleVariant(c.value)), c.shown);
  EXPECT_EQ(p.valueToDisplayString(propertyI4(1)), u".");
  // The caption alone does not tell the target, so a shown hyperlink cannot be turned back into a
  // value.
  EXPECT_TRUE(isError(p.displayStringToValue(u"Отчёт")));
  EXPECT_EQ(p.domenAppend(u"b", u"Zeta"), 1);
  EXPECT_EQ(p.domenAppend(u"a", u"Alpha"), 1);
  // Uniqueness goes by the value, so a new caption does not make a second "a" acceptable.
  EXPECT_EQ(p.domenAppend(u"a", u"again"), 0);
  p.domenSort();
  EXPECT_EQ(p.domenValueAt(0), u"a");
  EXPECT_EQ(p.domenCaptionAt(0), u"Alpha");
  EXPECT_EQ(p.domenCaption(u"b"), u"Zeta");
  EXPECT_TRUE(p.domenCaption(u"c").IsEmpty());
}

// ---- DWG filing

TEST(DataPropertyFiling, EveryKindSurvivesWritingAndReading) {
  for (int kind : kAllKinds) {
    SCOPED_TRACE(kind);
    const PropertyPtr p = fullDefinition(kind);
    const DefBytes bytes = recordOf(*p);
    PropertyPtr back;
    // ASSERT is needed here: after a failed read the pointer may be null, and the comparison
    // dereferences it.
    ASSERT_EQ(readRecord(std::string(bytes.begin(), bytes.end()), back), Acad::eOk);
    expectSameDefinition(*p, *back);
    rvdamage::writeSeed("data_properties", (std::string("record-") + std::to_string(kind)).c_str(),
                        std::string(bytes.begin(), bytes.end()));
  }
}

namespace {
// A base part written by hand at a version.
void writeBase(AcDbBinaryDwgFiler& w, Adesk::UInt32 version, bool ifc) {
  // The order of these calls is the record layout and must follow dwgInFields exactly: version,
  // number, name, description, GUID, visibility, domain type, format, semantic number and, from
  // version 2, the IFC flag.
  w.writeUInt32(version);
  w.writeInt32(7);
  w.writeString(u"Имя");
  w.writeString(u"Описание");
  // The GUID is filed as one 32-bit part, two 16-bit parts and eight single bytes. These values
  // read back as {11223344-5566-7788-0102-030405060708}.
  w.writeUInt32(0x11223344);
  w.writeUInt16(0x5566);
  w.writeUInt16(0x7788);
  const Adesk::UInt8 tail[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  w.writeBytes(tail, 8);
  w.writeBool(false);
  w.writeUInt8(1);
  w.writeString(u"Ф");
  w.writeInt32(12);
  if (version >= 2) w.writeBool(ifc);
}

// The object already exists, so the record here has no leading kind byte, unlike those of
// recordOf.
Acad::ErrorStatus readInto(RvRsDataProperty& p, AcDbBinaryDwgFiler& w) {
  AcDbBinaryDwgFiler r(w.data(), w.size());
  return p.dwgInFields(&r);
}
}  // namespace

TEST(DataPropertyFiling, VersionOneHasNoIfcFlagAndNewerVersionsAreRefused) {
  for (Adesk::UInt32 version : {1u, 2u}) {
    SCOPED_TRACE(version);
    AcDbBinaryDwgFiler w;
    writeBase(w, version, false);
    // The part of the text kind follows the base: its own version 1, the default text and a domain
    // count of 0.
    w.writeUInt32(1);
    w.writeString(u"умолчание");
    w.writeInt32(0);
    RvRsDataPropertyString p;
    // The flag starts as true so the versions can be told apart. Version 1 files no flag and true
    // remains; version 2 files false, which replaces it.
    p.setExportToIfc(true);
    ASSERT_EQ(readInto(p, w), Acad::eOk);
    EXPECT_EQ(p.number(), 7);
    EXPECT_EQ(p.name(), u"Имя");
    EXPECT_EQ(p.description(), u"Описание");
    EXPECT_EQ(p.propertyGUIDString(), u"{11223344-5566-7788-0102-030405060708}");
    EXPECT_FALSE(p.visibility());
    EXPECT_EQ(p.domenType(), 1);
    EXPECT_EQ(p.valueFormat(), u"Ф");
    EXPECT_EQ(p.semanticNumber(), 12);
    EXPECT_EQ(p.exportToIfc(), version == 1);
    EXPECT_EQ(p.defaultValue(), u"умолчание");
  }
  AcDbBinaryDwgFiler newer;
  writeBase(newer, 3, false);
  RvRsDataPropertyString p(u"Остаётся");
  // Version 3 is above the highest known one. The answer is eMakeMeProxy, not damage, and the name
  // set before the call must remain.
  EXPECT_EQ(readInto(p, newer), Acad::eMakeMeProxy);
  EXPECT_EQ(p.name(), u"Остаётся");
}

TEST(DataPropertyFiling, KindVersionsOtherThanOneAreRefused) {
  for (Adesk::UInt32 kindVersion : {0u, 2u}) {
    for (int kind : kAllKinds) {
      SCOPED_TRACE(kind);
      AcDbBinaryDwgFiler w;
      // The base part is valid, so the refusal comes after it has been read. Its values must not
      // reach the object before the kind part is accepted too.
      writeBase(w, 2, true);
      w.writeUInt32(kindVersion);
      const PropertyPtr p = makeKind(kind);
      const CString before = p->propertyToString();
      EXPECT_EQ(readInto(*p, w), Acad::eMakeMeProxy);
      EXPECT_EQ(p->propertyToString(), before);
    }
  }
}

TEST(DataPropertyFiling, ValueAndCaptionCountsThatDifferAreDamage) {
  AcDbBinaryDwgFiler w;
  writeBase(w, 2, false);
  w.writeUInt32(1);
  w.writeInt32(3);     // default
  w.writeBool(false);  // range
  w.writeInt32(0);
  w.writeInt32(0);
  // Values and captions are filed as two lists with a count each. Two values against one caption
  // cannot be paired, so the whole record is refused and the valid base part is not taken over
  // either.
  w.writeInt32(2);  // two values
  w.writeInt32(1);
  w.writeInt32(2);
  w.writeInt32(1);  // one caption
  w.writeString(u"один");
  RvRsDataPropertyInteger p(u"Целое");
  EXPECT_EQ(readInto(p, w), Acad::eDwgObjectImproperlyRead);
  EXPECT_EQ(p.name(), u"Целое");
  EXPECT_EQ(p.domenCount(), 0);
}

TEST(DataPropertyFiling, DamagedRecordsAreRefusedOrReadAndChangeNothingWhenRefused) {
  for (int kind : kAllKinds) {
    SCOPED_TRACE(kind);
    const DefBytes bytes = recordOf(*fullDefinition(kind));
    const auto check = [](const std::string& damaged) {
      PropertyPtr p;
      // Some changed bytes still form a valid record, for example another letter in a name, so
      // success is allowed. A null object means that the kind byte was missing or unknown.
      if (readRecord(damaged, p) == Acad::eOk || !p) return;
      // A refused record leaves the fresh definition in its initial state.
      const PropertyPtr fresh = makeKind(p->propertyType());
      EXPECT_EQ(p->number(), -1);
      EXPECT_TRUE(p->name().IsEmpty());
      // The expected count comes from a fresh object because a yes/no property has two entries,
      // not none.
      EXPECT_EQ(p->domenCount(), fresh->domenCount());
      EXPECT_EQ(p->valueFormat(), fresh->valueFormat());
    };
    const std::string valid(bytes.begin(), bytes.end());
    rvdamage::forEachPrefix(valid, check);
    rvdamage::forEachByteChange(valid, check);
  }
}

TEST(DataPropertyText, DamagedTextsNeverCrash) {
  for (int kind : kAllKinds) {
    SCOPED_TRACE(kind);
    const PropertyPtr p = fullDefinition(kind);
    // Definition and domain text are joined, so that damage falls on both forms in one run.
    const CString line = p->propertyToString() + u"\n" + p->domenToString();
    std::string units;
    // Each 16-bit character becomes two bytes, the low one first, because the damage helpers work
    // on bytes.
    for (int i = 0; i < line.GetLength(); ++i) {
      units.push_back(static_cast<char>(line[i] & 0xFF));
      units.push_back(static_cast<char>(line[i] >> 8));
    }
    rvdamage::writeSeed("data_properties", (std::string("text-") + std::to_string(kind)).c_str(), units);
    const auto check = [](const std::string& damaged) {
      CString text;
      // The characters are put together again from byte pairs. The bound i + 1 leaves out a single
      // last byte, which occurs when a prefix ends in the middle of a character.
      for (size_t i = 0; i + 1 < damaged.size(); i += 2)
        text += static_cast<char16_t>(static_cast<unsigned char>(damaged[i]) |
                                      (static_cast<unsigned char>(damaged[i + 1]) << 8));
      const PropertyPtr read(rvstDataPropertyFromString(text));
      if (!read) return;
      // The whole damaged text is given to the domain reader as well, whatever form it has. The
      // results are thrown away: the test passes if all calls return.
      read->stringToDomen(text);
      read->propertyToString();
      read->domenToString();
    };
    rvdamage::forEachPrefix(units, check);
    rvdamage::forEachByteChange(units, check);
  }
}
