// The typed value base: field syntax, format tokens, unit captions and the replacement of a field in a
// content text.
#include "RvStValue.h"

#include <span>

namespace {

const char16_t* const kFieldOpen = u"<[";
const char16_t* const kFieldClose = u"]>";
const char16_t kTokensOpen = u'(';
const char16_t kTokenSeparator = u'|';
const char16_t kTokensClose = u')';
const char16_t* const kSemanticPrefix = u"SD:";
const char16_t* const kObjectDataPrefix = u"OD:";
const int kDataPrefixLength = 3;

// One code of a token table: the setting's number and its code text.
struct RvStTokenCode {
  int32_t number;
  const char16_t* code;
};

// The codes of one enumeration and the prefix letter its tokens begin with.
struct RvStTokenTable {
  char16_t letter;
  std::span<const RvStTokenCode> codes;
};

constexpr RvStTokenCode kDistanceUnitCodes[] = {{0, u"ds_mm"}, {1, u"ds_cm"}, {2, u"ds_dm"},
                                                {3, u"ds_m"},  {4, u"ds_km"}, {5, u"ds_in"},
                                                {6, u"ds_ft"}, {7, u"ds_yd"}, {8, u"ds_mile"}};
constexpr RvStTokenCode kAngleUnitCodes[] = {{0, u"an_deg"}, {1, u"an_rad"}, {2, u"an_grad"}};
constexpr RvStTokenCode kAreaUnitCodes[] = {{0, u"sq_m"},  {1, u"sq_acre"}, {2, u"sq_hect"}, {3, u"sq_km"},
                                            {4, u"sq_ft"}, {5, u"sq_yd"},   {6, u"sq_mile"}};
constexpr RvStTokenCode kVolumeUnitCodes[] = {{0, u"cb_m"}, {1, u"cb_in"}, {2, u"cb_ft"}, {3, u"cb_yd"}};
constexpr RvStTokenCode kMassUnitCodes[] = {{0, u"g"}, {1, u"kg"}, {2, u"hw"}, {3, u"t"}};
constexpr RvStTokenCode kTimeUnitCodes[] = {{0, u"s"}, {1, u"m"}, {2, u"h"}, {3, u"d"}, {4, u"y"}};
constexpr RvStTokenCode kCoordinateFormatCodes[] = {{0, u"co_d"}, {1, u"co_c"}};
constexpr RvStTokenCode kStationFormatCodes[] = {{0, u"st_s"}, {1, u"st_d"}, {2, u"st_i"}};
constexpr RvStTokenCode kAngleFormatCodes[] = {{0, u"an_d"},     {1, u"an_dms_d"}, {2, u"an_dms_s"},
                                               {3, u"an_dms_p"}, {4, u"an_dms_h"}, {5, u"an_dms_a"}};
constexpr RvStTokenCode kGradeFormatCodes[] = {{0, u"gr_d"},    {1, u"gr_pc"},   {2, u"gr_pc_s"}, {3, u"gr_pm"},
                                               {4, u"gr_pm_s"}, {5, u"gr_rise"}, {6, u"gr_run"}};
constexpr RvStTokenCode kDirectionMeasurementCodes[] = {{0, u"ms_a"}, {1, u"ms_b"}};
constexpr RvStTokenCode kPrecisionCodes[] = {{0, u"0"}, {1, u"1"}, {2, u"2"}, {3, u"3"}, {4, u"4"},
                                             {5, u"5"}, {6, u"6"}, {7, u"7"}, {8, u"8"}};
constexpr RvStTokenCode kRoundingCodes[] = {{0, u"n"}, {1, u"u"}, {2, u"t"}, {3, u"s"}};
constexpr RvStTokenCode kDecimalCharacterCodes[] = {{0, u"p"}, {1, u"c"}};
constexpr RvStTokenCode kSignCodes[] = {{0, u"n"},  {1, u"b"},   {2, u"a"},  {3, u"d"},
                                        {4, u"an"}, {5, u"s_b"}, {6, u"s_a"}};
constexpr RvStTokenCode kCapitalizationCodes[] = {{0, u"p"}, {1, u"u"}, {2, u"l"}, {3, u"t"}};
constexpr RvStTokenCode kDropDecimalCodes[] = {{0, u"n"}, {1, u"y"}};
// "с_d" and "с_s" begin with the Cyrillic letter es, as the stored fields have them.
constexpr RvStTokenCode kOutputCodes[] = {
    {0, u"f"},    {1, u"l_d"},       {2, u"r_d"},  {3, u"\u0441_d"}, {10, u"l_s"},  {11, u"l_sl"},
    {12, u"r_s"}, {13, u"\u0441_s"}, {14, u"x_s"}, {15, u"n_s"},     {20, u"a_d"},  {21, u"a_m"},
    {22, u"a_s"}, {23, u"d_t"},      {24, u"d_v"}, {30, u"co_i"},    {31, u"co_c"}, {32, u"co_p"}};
constexpr RvStTokenCode kCoordinateDelimiterCodes[] = {{0, u"a"}, {1, u"b"}, {2, u"x"}, {3, u"y"}};
constexpr RvStTokenCode kStationDelimiterCharacterCodes[] = {{0, u"p"}, {1, u"m"}, {2, u"a"}, {3, u"u"}, {4, u"n"}};
constexpr RvStTokenCode kStationDelimiterDigitCodes[] = {{0, u"1"}, {1, u"2"}, {2, u"3"}, {3, u"4"}, {4, u"5"}};
constexpr RvStTokenCode kStationDropPlusCodes[] = {{0, u"n"}, {1, u"y"}};

const char16_t kMinimalWidthLetter = u'W';

CString rvstTokenOf(const RvStTokenTable& table, int32_t number) {
  CString token(table.letter);
  for (const RvStTokenCode& code : table.codes) {
    if (code.number == number) return token + code.code;
  }
  return token;
}

template <class E>
int rvstReadToken(const RvStTokenTable& table, const CString& token, E& value) {
  if (token.IsEmpty() || token[0] != table.letter) return 0;
  const CString code = token.Mid(1);
  for (const RvStTokenCode& entry : table.codes) {
    if (code == CString(entry.code)) {
      value = static_cast<E>(entry.number);
      return 1;
    }
  }
  return 0;
}

// Captions of the units, in the order of their enumeration numbers.
constexpr const char16_t* kDistanceCaptions[] = {u"мм", u"см", u"дм", u"м", u"км", u"дюйм", u"фут", u"ярд", u"миля"};
constexpr const char16_t* kAreaCaptions[] = {u"кв. м", u"акр", u"га", u"кв. км", u"кв. фут", u"кв. ярд", u"кв. миля"};
constexpr const char16_t* kVolumeCaptions[] = {u"куб. м", u"куб. дюйм", u"куб. фут", u"куб. ярд"};
constexpr const char16_t* kAngleCaptions[] = {u"(г)", u"(р)", u"(грд)"};
constexpr const char16_t* kMassCaptions[] = {u"г", u"кг", u"ц", u"т"};
constexpr const char16_t* kTimeCaptions[] = {u"с", u"м", u"ч", u"д", u"г"};

CString rvstCaptionOf(std::span<const char16_t* const> captions, int unit) {
  if (unit < 0 || static_cast<size_t>(unit) >= captions.size()) return CString();
  return CString(captions[static_cast<size_t>(unit)]);
}

// Position of the first field of `content` whose name is exactly `name` (blanks around the name
// allowed, as the field syntax allows them), -1 when there is none.
int rvstFindNamedField(const CString& content, const CString& name) {
  const int openLength = CString(kFieldOpen).GetLength();
  for (int at = content.Find(kFieldOpen); at >= 0; at = content.Find(kFieldOpen, at + 1)) {
    int pos = at + openLength;
    while (pos < content.GetLength() && content[pos] == u' ') ++pos;
    if (content.Mid(pos, name.GetLength()) != name) continue;
    pos += name.GetLength();
    while (pos < content.GetLength() && content[pos] == u' ') ++pos;
    if (content.Mid(pos, 1) == CString(kTokensOpen) || content.Mid(pos, 2) == CString(kFieldClose)) return at;
  }
  return -1;
}

}  // namespace

RvStValue::~RvStValue() = default;

const CString& RvStValue::errorText() {
  static const CString text(u"**ERROR**");
  return text;
}

const CString& RvStValue::noValueText() {
  static const CString text(kRvStNoValueText);
  return text;
}

CString RvStValue::valueString(double value) const { return isNoValue(value) ? noValueText() : errorText(); }
CString RvStValue::valueString(int) const { return errorText(); }
CString RvStValue::valueString(const CString&) const { return errorText(); }

CString RvStValue::distanceUnitCaption(int unit) { return rvstCaptionOf(kDistanceCaptions, unit); }
CString RvStValue::areaUnitCaption(int unit) { return rvstCaptionOf(kAreaCaptions, unit); }
CString RvStValue::volumeUnitCaption(int unit) { return rvstCaptionOf(kVolumeCaptions, unit); }
CString RvStValue::angleUnitCaption(int unit) { return rvstCaptionOf(kAngleCaptions, unit); }
CString RvStValue::massUnitCaption(int unit) { return rvstCaptionOf(kMassCaptions, unit); }
CString RvStValue::timeUnitCaption(int unit) { return rvstCaptionOf(kTimeCaptions, unit); }

int RvStValue::analyzeFormatString(const CString& text, CString& name, CStringArray& tokens) {
  CString rest = text;
  rest.Trim();
  if (rest.IsEmpty() || rest.Find(kFieldOpen) != 0) return 0;
  rest = rest.Mid(CString(kFieldOpen).GetLength());
  rest.Trim();
  const int closeLength = CString(kFieldClose).GetLength();
  const int close = rest.Find(kFieldClose);
  if (close < 0 || close != rest.GetLength() - closeLength) return 0;
  rest = rest.Left(close);
  rest.Trim();
  if (rest.Find(kFieldOpen) >= 0) return 0;
  const int open = rest.Find(kTokensOpen);
  if (open < 0) {
    if (rest.Find(kTokenSeparator) >= 0 || rest.Find(kTokensClose) >= 0) return 0;
    name = rest;
    return 1;
  }
  CString fieldName = rest.Left(open);
  fieldName.Trim();
  CString part = rest.Mid(open + 1);
  part.Trim();
  const int tokensClose = part.Find(kTokensClose);
  if (tokensClose < 0 || tokensClose != part.GetLength() - 1) return 0;
  part = part.Left(tokensClose);
  part.Trim();
  if (part.IsEmpty()) return 0;
  CStringArray found;
  int start = 0;
  while (true) {
    const int bar = part.Find(kTokenSeparator, start);
    CString token = bar < 0 ? part.Mid(start) : part.Mid(start, bar - start);
    token.Trim();
    found.Add(token);
    if (bar < 0) break;
    start = bar + 1;
  }
  name = fieldName;
  tokens.Append(found);
  return 1;
}

CString RvStValue::composeFormatString(const CString& name, const CStringArray& tokens) {
  CString text = CString(kFieldOpen) + name + kTokensOpen;
  for (INT_PTR i = 0; i < tokens.GetSize(); ++i) {
    if (i > 0) text += kTokenSeparator;
    text += tokens[i];
  }
  return text + kTokensClose + kFieldClose;
}

int RvStValue::getNameValue(const CString& text, CString& name) {
  CStringArray scratch;
  return analyzeFormatString(text, name, scratch);
}

int RvStValue::isSemanticDataValue(const CString& name) { return name.Find(kSemanticPrefix) >= 0 ? 1 : 0; }

int RvStValue::getSemanticDataValueName(const CString& name, CString& property) {
  if (!isSemanticDataValue(name)) return 0;
  property = name.Mid(kDataPrefixLength);
  return 1;
}

int RvStValue::isObjectDataValue(const CString& name) { return name.Find(kObjectDataPrefix) >= 0 ? 1 : 0; }

int RvStValue::getObjectDataValueName(const CString& name, CString& set, CString& property) {
  if (!isObjectDataValue(name)) return 0;
  const CString rest = name.Mid(kDataPrefixLength);
  const int colon = rest.Find(u':');
  if (colon < 0) return 0;
  set = rest.Left(colon);
  property = rest.Mid(colon + 1);
  return 1;
}

int RvStValue::insertValue(CString& content, const COleVariant& value) {
  return insertValue(content, valueString(value));
}

int RvStValue::insertValue(CString& content, const CString& text) {
  const int at = rvstFindNamedField(content, m_name);
  if (at < 0) return 0;
  const int close = content.Find(kFieldClose, at);
  if (close < 0) return 0;
  const CString field = content.Mid(at, close + CString(kFieldClose).GetLength() - at);
  // Replaced in one pass from the left, so an inserted text that contains the field is not searched again.
  CString result;
  int from = 0;
  int count = 0;
  for (int hit = content.Find(field); hit >= 0; hit = content.Find(field, from)) {
    result += content.Mid(from, hit - from);
    result += text;
    from = hit + field.GetLength();
    ++count;
  }
  result += content.Mid(from);
  content = result;
  return count > 0 ? 1 : 0;
}

#define RVST_TOKEN_TABLE(Enum, letter, codes)                                                                          \
  CString RvStValue::enumValueToString(RvSt::Enum value) { return rvstTokenOf(RvStTokenTable{letter, codes}, value); } \
  int RvStValue::getEnumValue(const CString& token, RvSt::Enum& value) {                                               \
    return rvstReadToken(RvStTokenTable{letter, codes}, token, value);                                                 \
  }

RVST_TOKEN_TABLE(DistanceUnitType, u'U', kDistanceUnitCodes)
RVST_TOKEN_TABLE(AngleUnitType, u'U', kAngleUnitCodes)
RVST_TOKEN_TABLE(AreaUtitType, u'U', kAreaUnitCodes)
RVST_TOKEN_TABLE(VolumeUnitType, u'U', kVolumeUnitCodes)
RVST_TOKEN_TABLE(MassUnitType, u'U', kMassUnitCodes)
RVST_TOKEN_TABLE(TimeUnitType, u'U', kTimeUnitCodes)
RVST_TOKEN_TABLE(CoordinateFormatType, u'F', kCoordinateFormatCodes)
RVST_TOKEN_TABLE(StationFormatType, u'F', kStationFormatCodes)
RVST_TOKEN_TABLE(AngleFormatType, u'F', kAngleFormatCodes)
RVST_TOKEN_TABLE(GradeFormatType, u'F', kGradeFormatCodes)
RVST_TOKEN_TABLE(DirectionMeasurementType, u'M', kDirectionMeasurementCodes)
RVST_TOKEN_TABLE(PrecisionType, u'P', kPrecisionCodes)
RVST_TOKEN_TABLE(RoundingType, u'R', kRoundingCodes)
RVST_TOKEN_TABLE(DecimalCharacterType, u'A', kDecimalCharacterCodes)
RVST_TOKEN_TABLE(SignType, u'S', kSignCodes)
RVST_TOKEN_TABLE(CapitalizationType, u'C', kCapitalizationCodes)
RVST_TOKEN_TABLE(DropDecimalType, u'E', kDropDecimalCodes)
RVST_TOKEN_TABLE(OutputType, u'O', kOutputCodes)
RVST_TOKEN_TABLE(CoordinateDelimiterCharType, u'T', kCoordinateDelimiterCodes)
RVST_TOKEN_TABLE(StationDelimiterCharacterType, u'T', kStationDelimiterCharacterCodes)
RVST_TOKEN_TABLE(StationDelimiterDigitType, u'B', kStationDelimiterDigitCodes)
RVST_TOKEN_TABLE(StationDropPlusType, u'D', kStationDropPlusCodes)

#undef RVST_TOKEN_TABLE

CString RvStValue::enumValueToString(RvSt::StationMinimalWidthType value) {
  CString token(kMinimalWidthLetter);
  token.AppendFormat(u"%d", static_cast<int>(value));
  return token;
}

int RvStValue::getEnumValue(const CString& token, RvSt::StationMinimalWidthType& value) {
  if (token.IsEmpty() || token[0] != kMinimalWidthLetter) return 0;
  // An optional sign and the leading digits; no digits read as 0. Digits beyond the 32-bit range stop
  // growing the number instead of overflowing.
  const CString rest = token.Mid(1);
  int pos = 0;
  bool negative = false;
  if (pos < rest.GetLength() && (rest[pos] == u'-' || rest[pos] == u'+')) negative = rest[pos++] == u'-';
  int64_t number = 0;
  for (; pos < rest.GetLength() && rest[pos] >= u'0' && rest[pos] <= u'9'; ++pos) {
    if (number <= INT32_MAX) number = number * 10 + (rest[pos] - u'0');
  }
  if (negative) number = -number;
  if (number > INT32_MAX) number = INT32_MAX;
  if (number < INT32_MIN) number = INT32_MIN;
  value = static_cast<RvSt::StationMinimalWidthType>(number);
  return 1;
}
