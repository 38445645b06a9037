// Fields and format tokens of the typed values: splitting a field, reading and writing the tokens of
// each kind, refusals that change nothing, the names of attached data and the replacement of a field.
#include <gtest/gtest.h>

#include <memory>

#include "RvStValueCoordinate.h"
#include "RvStValueInteger.h"

namespace {

// Opens the protected field splitter and token functions to the tests.
class FieldProbe : public RvStValueInteger {
public:
  static int split(const CString& text, CString& name, CStringArray& tokens) {
    return analyzeFormatString(text, name, tokens);
  }
  template <class E>
  static int read(const CString& token, E& value) {
    return getEnumValue(token, value);
  }
  template <class E>
  static CString write(E value) {
    return enumValueToString(value);
  }
};

struct FieldCase {
  const char16_t* text;
  int accepted;
  const char16_t* name;
  std::vector<const char16_t*> tokens;
};

TEST(ValueFieldTest, SplitsFieldsIntoNameAndTokens) {
  const FieldCase cases[] = {
      {u"<[Длина(Uds_m|P3|Rn)]>", 1, u"Длина", {u"Uds_m", u"P3", u"Rn"}},
      {u"<[Длина]>", 1, u"Длина", {}},
      {u"  <[  Длина  (  P3  |  Rn ) ]>  ", 1, u"Длина", {u"P3", u"Rn"}},
      {u"<[A(P1||Rn)]>", 1, u"A", {u"P1", u"", u"Rn"}},
      {u"<[(P1)]>", 1, u"", {u"P1"}},
      {u"<[Длина()]>", 0, u"", {}},
      {u"<[Длина]> хвост", 0, u"", {}},
      {u"<[Дл<[ина]>", 0, u"", {}},
      {u"<[Длина|P1]>", 0, u"", {}},
      {u"<[Длина)]>", 0, u"", {}},
      {u"<[Длина(P1)x]>", 0, u"", {}},
      {u"<[Длина(P1]>", 0, u"", {}},
      {u"Длина]>", 0, u"", {}},
      {u"<[Длина", 0, u"", {}},
      {u"", 0, u"", {}},
      {u"<[A]>]>", 0, u"", {}},
  };
  for (const FieldCase& c : cases) {
    CString name = u"unchanged";
    CStringArray tokens;
    tokens.Add(u"earlier");
    EXPECT_EQ(FieldProbe::split(c.text, name, tokens), c.accepted) << CString(c.text).ToUtf8();
    if (!c.accepted) {
      EXPECT_EQ(name, CString(u"unchanged"));
      EXPECT_EQ(tokens.GetSize(), 1);
      continue;
    }
    EXPECT_EQ(name, CString(c.name));
    ASSERT_EQ(tokens.GetSize(), static_cast<INT_PTR>(c.tokens.size()) + 1) << CString(c.text).ToUtf8();
    EXPECT_EQ(tokens[0], CString(u"earlier"));  // appended, not emptied first
    for (size_t i = 0; i < c.tokens.size(); ++i) EXPECT_EQ(tokens[i + 1], CString(c.tokens[i]));
  }
}

TEST(ValueFieldTest, TokensAreMatchedWholeAndCaseSensitively) {
  RvSt::PrecisionType precision = RvSt::kPrecision0;
  EXPECT_EQ(FieldProbe::read(u"P8", precision), 1);
  EXPECT_EQ(precision, RvSt::kPrecision8);
  EXPECT_EQ(FieldProbe::read(u"P9", precision), 0);
  EXPECT_EQ(FieldProbe::read(u"p3", precision), 0);
  EXPECT_EQ(FieldProbe::read(u"P33", precision), 0);
  EXPECT_EQ(precision, RvSt::kPrecision8);
  RvSt::DistanceUnitType unit = RvSt::kDistMeter;
  EXPECT_EQ(FieldProbe::read(u"UDS_M", unit), 0);
  EXPECT_EQ(FieldProbe::read(u"Uds_mile", unit), 1);
  EXPECT_EQ(unit, RvSt::kDistMile);
  RvSt::OutputType output = RvSt::kOutputFull;
  EXPECT_EQ(FieldProbe::read(u"Oc_d", output), 0);  // the code begins with the Cyrillic es
  EXPECT_EQ(FieldProbe::read(u"O\u0441_d", output), 1);
  EXPECT_EQ(output, RvSt::kOutputDecimalCharacter);
  RvSt::MassUnitType mass = RvSt::kMassGram;
  EXPECT_EQ(FieldProbe::read(u"Uhw", mass), 1);
  EXPECT_EQ(mass, RvSt::kMassCentner);
}

TEST(ValueFieldTest, TokensOfEveryEnumerationWriteAndReadBack) {
  EXPECT_EQ(FieldProbe::write(RvSt::kDistKilometer), CString(u"Uds_km"));
  EXPECT_EQ(FieldProbe::write(RvSt::kAreaHectare), CString(u"Usq_hect"));
  EXPECT_EQ(FieldProbe::write(RvSt::kVolumeCubicYard), CString(u"Ucb_yd"));
  EXPECT_EQ(FieldProbe::write(RvSt::kAngleGrad), CString(u"Uan_grad"));
  EXPECT_EQ(FieldProbe::write(RvSt::kTimeYear), CString(u"Uy"));
  EXPECT_EQ(FieldProbe::write(RvSt::kGradeRun), CString(u"Fgr_run"));
  EXPECT_EQ(FieldProbe::write(RvSt::kAngleFormatDmsA), CString(u"Fan_dms_a"));
  EXPECT_EQ(FieldProbe::write(RvSt::kStationFormatI), CString(u"Fst_i"));
  EXPECT_EQ(FieldProbe::write(RvSt::kMeasureBearing), CString(u"Mms_b"));
  EXPECT_EQ(FieldProbe::write(RvSt::kSignStationAfter), CString(u"Ss_a"));
  EXPECT_EQ(FieldProbe::write(RvSt::kCapsTitle), CString(u"Ct"));
  EXPECT_EQ(FieldProbe::write(RvSt::kDropDecimals), CString(u"Ey"));
  EXPECT_EQ(FieldProbe::write(RvSt::kOutputStationCharacter), CString(u"O\u0441_s"));
  EXPECT_EQ(FieldProbe::write(RvSt::kOutputCoordinateRemainder), CString(u"Oco_p"));
  EXPECT_EQ(FieldProbe::write(RvSt::kDelimiterY), CString(u"Ty"));
  EXPECT_EQ(FieldProbe::write(RvSt::kStationCharN), CString(u"Tn"));
  EXPECT_EQ(FieldProbe::write(RvSt::kStationDigit5), CString(u"B5"));
  EXPECT_EQ(FieldProbe::write(RvSt::kDropPlus), CString(u"Dy"));
  // Numbers without a code give the bare letter, which no reader takes back.
  EXPECT_EQ(FieldProbe::write(static_cast<RvSt::OutputType>(5)), CString(u"O"));
  RvSt::OutputType output = RvSt::kOutputFull;
  EXPECT_EQ(FieldProbe::read(u"O", output), 0);
  for (int n = 0; n <= 32; ++n) {
    const CString token = FieldProbe::write(static_cast<RvSt::OutputType>(n));
    RvSt::OutputType back = RvSt::kOutputFull;
    if (token.GetLength() > 1) {
      EXPECT_EQ(FieldProbe::read(token, back), 1);
      EXPECT_EQ(back, n);
    }
  }
}

TEST(ValueFieldTest, MinimalWidthReadsAnyDecimalInteger) {
  const struct {
    const char16_t* token;
    int width;
  } cases[] = {
      {u"W12", 12}, {u"W-3", -3}, {u"W+4", 4}, {u"W", 0}, {u"Wx", 0}, {u"W7x9", 7}, {u"W99999999999", INT32_MAX}};
  for (const auto& c : cases) {
    RvSt::StationMinimalWidthType width = static_cast<RvSt::StationMinimalWidthType>(55);
    EXPECT_EQ(FieldProbe::read(c.token, width), 1);
    EXPECT_EQ(width, c.width) << CString(c.token).ToUtf8();
  }
  RvSt::StationMinimalWidthType width = RvSt::kStationWidthNone;
  EXPECT_EQ(FieldProbe::read(u"w3", width), 0);
  EXPECT_EQ(FieldProbe::write(static_cast<RvSt::StationMinimalWidthType>(-7)), CString(u"W-7"));
}

TEST(ValueFieldTest, AttachedDataNames) {
  CString property = u"x";
  EXPECT_EQ(RvStValue::isSemanticDataValue(u"SD:Материал"), 1);
  EXPECT_EQ(RvStValue::getSemanticDataValueName(u"SD:Материал", property), 1);
  EXPECT_EQ(property, CString(u"Материал"));
  EXPECT_EQ(RvStValue::getSemanticDataValueName(u"Материал", property), 0);
  EXPECT_EQ(property, CString(u"Материал"));
  CString set = u"s";
  property = u"p";
  EXPECT_EQ(RvStValue::isObjectDataValue(u"OD:Трубы:Диаметр"), 1);
  EXPECT_EQ(RvStValue::getObjectDataValueName(u"OD:Трубы:Диаметр", set, property), 1);
  EXPECT_EQ(set, CString(u"Трубы"));
  EXPECT_EQ(property, CString(u"Диаметр"));
  set = u"s";
  property = u"p";
  EXPECT_EQ(RvStValue::getObjectDataValueName(u"OD:Трубы", set, property), 0);
  EXPECT_EQ(set, CString(u"s"));
  EXPECT_EQ(property, CString(u"p"));
  EXPECT_EQ(RvStValue::getObjectDataValueName(u"Длина", set, property), 0);
  CString name;
  EXPECT_EQ(RvStValue::getNameValue(u"<[OD:Трубы:Диаметр(P1)]>", name), 1);
  EXPECT_EQ(name, CString(u"OD:Трубы:Диаметр"));
}

struct InsertCase {
  const char16_t* name;
  const char16_t* content;
  const char16_t* inserted;
  int replaced;
  const char16_t* result;
};

TEST(ValueFieldTest, InsertValueReplacesEveryCopyOfTheNamedField) {
  const InsertCase cases[] = {
      {u"L", u"a <[L(P1)]> b <[L(P1)]> c <[L(P2)]>", u"5", 1, u"a 5 b 5 c <[L(P2)]>"},
      {u"L", u"<[L]>", u"5", 1, u"5"},
      {u"L", u"<[ L (P1)]>", u"5", 1, u"5"},
      {u"L", u"нет полей", u"5", 0, u"нет полей"},
      {u"L", u"<[L(P1)", u"5", 0, u"<[L(P1)"},
      // The name is matched whole: a shorter name does not take a longer name's field.
      {u"Длина", u"<[ДлинаТрассы(P1)]> и <[Длина(P2)]>", u"5", 1, u"<[ДлинаТрассы(P1)]> и 5"},
      {u"Длина", u"<[ДлинаТрассы(P1)]>", u"5", 0, u"<[ДлинаТрассы(P1)]>"},
      // An inserted text that contains the field is not replaced again.
      {u"L", u"<[L]>", u"<[L]>!", 1, u"<[L]>!"},
  };
  for (const InsertCase& c : cases) {
    RvStValueInteger value;
    value.setName(c.name);
    CString content = c.content;
    EXPECT_EQ(value.insertValue(content, CString(c.inserted)), c.replaced) << CString(c.content).ToUtf8();
    EXPECT_EQ(content, CString(c.result)) << CString(c.content).ToUtf8();
  }
}

TEST(ValueFieldTest, InsertValueFormatsAVariant) {
  RvStValueInteger value(u"<[N(Sb)]>");
  CString content = u"Кол-во: <[N(Sb)]>";
  EXPECT_EQ(value.insertValue(content, COleVariant(static_cast<LONG>(-4))), 1);
  EXPECT_EQ(content, CString(u"Кол-во: (4)"));
}

// Fields refused by each kind leave the name and every setting as they were.
TEST(ValueFieldTest, RefusedFieldsChangeNothing) {
  const char16_t* distanceRefused[] = {u"<[L(P9)]>",    u"<[L(Rx)]>",    u"<[L(p3)]>",      u"<[L(UDS_M)]>",
                                       u"<[L(P1|P2)]>", u"<[L(Fco_c)]>", u"<[L(Uan_deg)]>", u"<[L(P1|)]>",
                                       u"<[L()]>",      u"<[L(Ua)]>",    u"<[L(O)]>",       u"<[L(Uds_m|Uds_km)]>",
                                       u"L(P1)",        u"<[L(Ta)]>"};
  for (const char16_t* field : distanceRefused) {
    RvStValueDistance value(u"<[Старое(Uds_km|P4|Ru)]>");
    const CString before = value.formatString();
    EXPECT_EQ(value.setFormatString(field), 0) << CString(field).ToUtf8();
    EXPECT_EQ(value.isFormatStringValid(field), 0) << CString(field).ToUtf8();
    EXPECT_EQ(value.formatString(), before);
  }
  RvStValueInteger integer(u"<[N(Sb)]>");
  EXPECT_EQ(integer.setFormatString(u"<[M(Uds_m)]>"), 0);
  EXPECT_EQ(integer.setFormatString(u"<[M(P2)]>"), 0);
  EXPECT_EQ(integer.formatString(), CString(u"<[N(Sb)]>"));
  RvStValueString text(u"<[T(Cu)]>");
  EXPECT_EQ(text.setFormatString(u"<[M(Sn)]>"), 0);
  EXPECT_EQ(text.formatString(), CString(u"<[T(Cu)]>"));
}

TEST(ValueFieldTest, FieldsChangeOnlyTheSettingsTheyName) {
  RvStValueDistance value(u"<[L(Uds_km|P4|Ru|Sb|Ac|Ey|Ol_d)]>");
  EXPECT_EQ(value.setFormatString(u"<[M(P1)]>"), 1);
  EXPECT_EQ(value.formatString(), CString(u"<[M(Uds_km|P1|Ru|Sb|Ac|Ey|Ol_d)]>"));
  // Token order inside a field is free.
  RvStValueDistance a(u"<[L(Ol_d|Ey|Ac|Sb|Ru|P4|Uds_ft)]>");
  RvStValueDistance b(u"<[L(Uds_ft|P4|Ru|Sb|Ac|Ey|Ol_d)]>");
  EXPECT_EQ(a.formatString(), b.formatString());
  // A field without tokens takes the name and keeps every setting.
  EXPECT_EQ(a.setFormatString(u"<[Н]>"), 1);
  EXPECT_EQ(a.formatString(), CString(u"<[Н(Uds_ft|P4|Ru|Sb|Ac|Ey|Ol_d)]>"));
}

TEST(ValueFieldTest, DefaultFieldsOfEveryKind) {
  EXPECT_EQ(RvStValueInteger::formatStringDefault(), CString(u"<[(Sn)]>"));
  EXPECT_EQ(RvStValueString::formatStringDefault(), CString(u"<[(Cp)]>"));
  EXPECT_EQ(RvStValueDouble::formatStringDefault(), CString(u"<[(P2|Rn|Sn|Ap|En|Of)]>"));
  EXPECT_EQ(RvStValueDistance::formatStringDefault(), CString(u"<[(Uds_m|P2|Rn|Sn|Ap|En|Of)]>"));
  EXPECT_EQ(RvStValueCoordinate::formatStringDefault(), CString(u"<[(Uds_m|Fco_d|P2|Rn|Sn|Ap|En|Ta|Of)]>"));
  EXPECT_EQ(RvStValuePaper().formatString(), RvStValueDouble::formatStringDefault());
  EXPECT_EQ(RvStValueElevation().formatString(), RvStValueDistance::formatStringDefault());
  // Coordinate tokens in any order, the kind's own written first.
  RvStValueCoordinate c(u"<[X(Ty|Ol_d|Fco_c|Uds_km|P0)]>");
  EXPECT_EQ(c.formatString(), CString(u"<[X(Uds_km|Fco_c|P0|Rn|Sn|Ap|En|Ty|Ol_d)]>"));
}

TEST(ValueFieldTest, ConstructedFromARefusedFieldHasDefaults) {
  RvStValueDistance value(u"<[L(P9)]>");
  EXPECT_EQ(value.name(), CString());
  EXPECT_EQ(value.formatString(), RvStValueDistance::formatStringDefault());
}

}  // namespace
