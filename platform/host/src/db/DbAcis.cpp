#include "DbAcis.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

#include "DbDxf.h"
#include "rvtext.h"

namespace rvdb {

// Within a namespace of its own: its names are common ones, and the host's sources are built together.
namespace acis {

namespace {

// The binary form's tags: each value opens with the tag of its type.
enum Tag : std::uint8_t {
  kInteger = 0x04,    // 32 bits
  kReal = 0x06,       // 64 bits
  kString = 0x07,     // a length of 8 bits, then the characters
  kTrue = 0x0A,       // a word that stands for true, no value
  kFalse = 0x0B,      // a word that stands for false, no value
  kPointer = 0x0C,    // a record's index, 32 bits
  kKind = 0x0D,       // the last part of a record's kind, as a string
  kKindPart = 0x0E,   // an earlier part of it ("plane" of "plane-surface")
  kRecordEnd = 0x11,  // after a record's last value
  kLiteral = 0x12,    // a length of 32 bits, then the characters
  kPosition = 0x13,   // three reals
  kDirection = 0x14,  // three reals
};

// The versions from which a record holds an id and its pattern's pointer, strings have "@" before
// their length, and an edge its parameters and convexity.
constexpr int kIdsFrom = 700;
constexpr int kParametersFrom = 500;
// Binary data from the versions after this one opens with the later signature.
constexpr int kLastAcisSignature = 21800;

// What a record's layout gives each value as: its form in the text and its type in the binary form.
enum class Value {
  kPointer,     // "$N"
  kPattern,     // a pattern's pointer, from kIdsFrom on
  kBinaryZero,  // an integer the binary form holds and the text does not: 0
  kPosition,    // three reals
  kDirection,   // three reals
  kParameter,   // a real, from kParametersFrom on
  kSense,       // "reversed" (true) or "forward"
  kSides,       // "double" (true), then "in" (true) or "out"; or "single"
  kVSense,      // "reverse_v" (true) or "forward_v"
  kInterval,    // "F" (true) and a real, or "I" (infinite: false)
  kString,      // a string with its length before it
  kConvexity,   // a string, from kParametersFrom on
  kTransform,   // twelve reals of the matrix, the scale and three words: one literal in the binary form
};

struct Layout {
  std::string_view kind;
  std::vector<Value> values;
};

// The kinds whose records' layouts are known: a body's topology of plane faces and straight edges,
// the header of later versions' data and a transform.
const std::vector<Layout>& layouts() {
  using V = Value;
  static const std::vector<Layout> known = {
      {"asmheader", {V::kString}},
      {"body", {V::kPattern, V::kPointer, V::kPointer, V::kPointer}},  // lump, wire, transform
      {"lump", {V::kPattern, V::kPointer, V::kPointer, V::kPointer}},  // next, shell, body
      // next, subshell, face, wire, lump
      {"shell", {V::kPattern, V::kPointer, V::kPointer, V::kPointer, V::kPointer, V::kPointer}},
      // next, loop, shell, subshell, surface
      {"face", {V::kPattern, V::kPointer, V::kPointer, V::kPointer, V::kPointer, V::kPointer, V::kSense, V::kSides}},
      {"loop", {V::kPattern, V::kPointer, V::kPointer, V::kPointer}},  // next, coedge, face
      // next, previous, partner, edge, sense, loop, pcurve
      {"coedge",
       {V::kPattern, V::kPointer, V::kPointer, V::kPointer, V::kPointer, V::kSense, V::kPointer, V::kBinaryZero,
        V::kPointer}},
      // start and its parameter, end and its parameter, coedge, curve
      {"edge",
       {V::kPattern, V::kPointer, V::kParameter, V::kPointer, V::kParameter, V::kPointer, V::kPointer, V::kSense,
        V::kConvexity}},
      {"vertex", {V::kPattern, V::kPointer, V::kBinaryZero, V::kPointer}},  // edge, point
      {"point", {V::kPattern, V::kPosition}},
      // origin, normal, u direction, the u and v ranges
      {"plane-surface",
       {V::kPattern, V::kPosition, V::kDirection, V::kDirection, V::kVSense, V::kInterval, V::kInterval, V::kInterval,
        V::kInterval}},
      {"straight-curve", {V::kPattern, V::kPosition, V::kDirection, V::kInterval, V::kInterval}},
      {"transform", {V::kTransform}},
  };
  return known;
}

const Layout* layoutOf(std::string_view kind) {
  for (const Layout& l : layouts())
    if (l.kind == kind) return &l;
  return nullptr;
}

constexpr std::string_view kEndMarkers[] = {"End-of-ACIS-data", "End-of-ASM-data"};
constexpr std::string_view kHistoryMarker = "Begin-of-ACIS-History-data";

// The text's words, strings (which may hold spaces and "#") taken by their length.
class Cursor {
public:
  explicit Cursor(std::string_view text) : mText(text) {}
  // The next word, up to a space or a record's end ("#", a word of its own); empty at the end.
  std::string_view word() {
    skipSpaces();
    if (mAt < mText.size() && mText[mAt] == '#') return mText.substr(mAt++, 1);
    const size_t from = mAt;
    while (mAt < mText.size() && mText[mAt] != ' ' && mText[mAt] != '#') ++mAt;
    return mText.substr(from, mAt - from);
  }
  // A string: its length ("@" before it where `at`), one space, its characters.
  bool string(bool at, std::string_view& value) {
    skipSpaces();
    if (at && (mAt >= mText.size() || mText[mAt++] != '@')) return false;
    size_t length = 0;
    const char* end = mText.data() + mText.size();
    const auto [stop, ec] = std::from_chars(mText.data() + mAt, end, length);
    if (ec != std::errc() || stop == end || *stop != ' ') return false;
    mAt = size_t(stop - mText.data()) + 1;
    if (length > mText.size() - mAt) return false;
    value = mText.substr(mAt, length);
    mAt += length;
    return true;
  }
  bool atEnd() {
    skipSpaces();
    return mAt >= mText.size();
  }
  bool startsWith(char c) {
    skipSpaces();
    return mAt < mText.size() && mText[mAt] == c;
  }

private:
  void skipSpaces() {
    while (mAt < mText.size() && mText[mAt] == ' ') ++mAt;
  }
  std::string_view mText;
  size_t mAt = 0;
};

bool integerOf(std::string_view word, std::int32_t& value) {
  const auto [stop, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  return ec == std::errc() && stop == word.data() + word.size() && !word.empty();
}

bool realOf(std::string_view word, double& value) {
  const auto [stop, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  return ec == std::errc() && stop == word.data() + word.size() && !word.empty() && std::isfinite(value);
}

// Whether a header's date is of the form readers of the binary form take ("Fri Jan  1 14:42:28 2027",
// as C's ctime writes it): a weekday's and a month's names, a day of that month, a time of day, a year.
bool dateOf(std::string_view date) {
  constexpr std::string_view kDays = "SunMonTueWedThuFriSat", kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
  constexpr int kLengths[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const auto number = [&](size_t at, size_t count, int& value) {
    value = 0;
    for (size_t i = at; i < at + count; ++i) {
      if (date[i] == ' ' && i == at && count == 2) continue;  // a day of one digit
      if (date[i] < '0' || date[i] > '9') return false;
      value = value * 10 + (date[i] - '0');
    }
    return true;
  };
  int day = 0, hour = 0, minute = 0, second = 0, year = 0;
  if (date.size() != 24 || date[3] != ' ' || date[7] != ' ' || date[10] != ' ' || date[13] != ':' || date[16] != ':' ||
      date[19] != ' ')
    return false;
  const size_t weekday = kDays.find(date.substr(0, 3)), month = kMonths.find(date.substr(4, 3));
  if (weekday == std::string_view::npos || weekday % 3 != 0 || month == std::string_view::npos || month % 3 != 0)
    return false;
  if (!number(8, 2, day) || !number(11, 2, hour) || !number(14, 2, minute) || !number(17, 2, second) ||
      !number(20, 4, year))
    return false;
  const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  const int length = month == 3 && !leap ? 28 : kLengths[month / 3];
  return year >= 1 && day >= 1 && day <= length && hour <= 23 && minute <= 59 && second <= 61;
}

// The binary form as it is written: little-endian values after their tags.
class Binary {
public:
  explicit Binary(std::vector<std::uint8_t>& out) : mOut(out) {}
  void byte(std::uint8_t b) { mOut.push_back(b); }
  void int32(std::int32_t v) {
    const auto u = std::uint32_t(v);
    for (int i = 0; i < 4; ++i) byte(std::uint8_t(u >> (8 * i)));
  }
  void real(double v) {
    std::uint64_t u = 0;
    std::memcpy(&u, &v, sizeof u);
    for (int i = 0; i < 8; ++i) byte(std::uint8_t(u >> (8 * i)));
  }
  void chars(std::string_view s) { mOut.insert(mOut.end(), s.begin(), s.end()); }
  // A string of a length of 8 bits; false for a longer one.
  bool shortString(Tag tag, std::string_view s) {
    if (s.size() > 0xFF) return false;
    byte(tag);
    byte(std::uint8_t(s.size()));
    chars(s);
    return true;
  }
  // A record's kind, its parts between "-" each a string of its own.
  bool kind(std::string_view name) {
    for (size_t dash; (dash = name.find('-')) != std::string_view::npos; name.remove_prefix(dash + 1))
      if (dash == 0 || !shortString(kKindPart, name.substr(0, dash))) return false;
    return !name.empty() && shortString(kKind, name);
  }

private:
  std::vector<std::uint8_t>& mOut;
};

// The text of the data: the groups 1 (a line's start) and 3 (its continuation), each character
// shifted back. False for a character that is none of the text's.
bool textLinesOf(const std::u16string& groups, std::vector<std::string>& lines) {
  for (const DxfKeptGroup& g : dxfKeptGroups(groups)) {
    if (g.code != 1 && g.code != 3) continue;
    if (g.code == 1 || lines.empty()) lines.emplace_back();
    std::string& line = lines.back();
    for (size_t i = 0; i < g.text.size(); ++i) {
      const char16_t c = g.text[i];
      if (c < 0x20 || c > 0x7E) return false;
      if (c == 0x20) line += ' ';
      else if (c == 0x40) line += '_';
      else if (c == 0x5F) line += '@';
      else if (c >= 0x41 && c <= 0x5E) {
        line += char(0x41 + 0x5E - c);
        if (c == 0x5E) ++i;  // an "A" is shifted with a space after it
      } else line += char(c ^ 0x5F);
    }
  }
  return true;
}

class Converter {
public:
  Converter(std::vector<std::uint8_t>& out, std::u16string& why) : mOut(out), mWhy(why) {}

  bool header(const std::vector<std::string>& lines) {
    if (lines.size() < 3) return fail(u"it has no whole header");
    Cursor counts(lines[0]);
    std::int32_t values[4] = {};  // version, records, bodies, flags
    for (std::int32_t& v : values)
      if (!integerOf(counts.word(), v)) return fail(u"its header's first line is not four integers");
    if (!counts.atEnd()) return fail(u"its header's first line is not four integers");
    mVersion = values[0];
    mOut.chars(mVersion > kLastAcisSignature ? "ASM BinaryFile4" : "ACIS BinaryFile");
    for (const std::int32_t v : values) mOut.int32(v);
    // The product, the version of the modeler and the date.
    Cursor names(lines[1]);
    for (int i = 0; i < 3; ++i) {
      std::string_view name;
      if (!names.string(names.startsWith('@'), name) || !mOut.shortString(kString, name))
        return fail(u"its header's second line is not three strings");
      if (i == 2 && !dateOf(name)) return fail(u"its header's date is not of the form \"Fri Jan  1 14:42:28 2027\"");
    }
    if (!names.atEnd()) return fail(u"its header's second line is not three strings");
    // The unit in millimetres and the two tolerances.
    Cursor sizes(lines[2]);
    for (int i = 0; i < 3; ++i) {
      double v = 0;
      if (!realOf(sizes.word(), v)) return fail(u"its header's third line is not three reals");
      mOut.byte(kReal);
      mOut.real(v);
    }
    if (!sizes.atEnd()) return fail(u"its header's third line is not three reals");
    return true;
  }

  // The records up to the end's marker, which must end the text.
  bool records(Cursor& text) {
    for (std::int32_t index = 0;; ++index) {
      mIndex = index;
      std::string_view name = text.word();
      std::int32_t sequence = 0;
      // A record may open with its index, negated.
      if (name.size() > 1 && name[0] == '-' && integerOf(name, sequence)) {
        if (-sequence != index) return fail(u"its records' numbers are not in sequence");
        name = text.word();
      }
      mKind = name;
      if (name.empty()) return fail(u"it has no end");
      if (name == kHistoryMarker) return fail(u"it has a history, whose binary layout is not known");
      for (const std::string_view end : kEndMarkers) {
        if (name != end) continue;
        if (!text.atEnd()) return fail(u"there is text after its end");
        mOut.kind(name);
        if (mMostPointer >= index) return fail(u"a pointer is past its records");
        return true;
      }
      if (!record(text)) return false;
    }
  }

private:
  bool fail(const std::u16string& why) {
    mWhy = why;
    return false;
  }
  bool failRecord(const std::u16string& why) {
    return fail(u"its record " + rv::fromUtf8(std::to_string(mIndex)) + u" (" + rv::fromUtf8(std::string(mKind)) +
                u") " + why);
  }

  bool record(Cursor& text) {
    const Layout* layout = layoutOf(mKind);
    if (!layout) return failRecord(u"is of a kind whose binary layout is not known");
    if (!mOut.kind(mKind)) return failRecord(u"has a kind's name too long");
    if (!pointer(text.word())) return failRecord(u"has no pointer to its attributes");
    if (mVersion >= kIdsFrom) {
      std::int32_t id = 0;
      if (!integerOf(text.word(), id)) return failRecord(u"has no integer id");
      mOut.byte(kInteger);
      mOut.int32(id);
    }
    for (const Value v : layout->values)
      if (!value(v, text)) return failRecord(u"has a value not of its layout's form");
    if (text.word() != "#") return failRecord(u"has more values than its layout");
    mOut.byte(kRecordEnd);
    return true;
  }

  bool pointer(std::string_view word) {
    std::int32_t index = 0;
    if (word.size() < 2 || word[0] != '$' || !integerOf(word.substr(1), index) || index < -1) return false;
    mMostPointer = std::max(mMostPointer, index);
    mOut.byte(kPointer);
    mOut.int32(index);
    return true;
  }

  bool reals(Tag tag, int count, Cursor& text) {
    mOut.byte(tag);
    for (int i = 0; i < count; ++i) {
      double v = 0;
      if (!realOf(text.word(), v)) return false;
      mOut.real(v);
    }
    return true;
  }

  // One of two words, as true or false.
  bool either(std::string_view word, std::string_view truth, std::string_view falsity, bool& value) {
    value = word == truth;
    if (!value && word != falsity) return false;
    mOut.byte(value ? kTrue : kFalse);
    return true;
  }

  bool value(Value v, Cursor& text) {
    bool truth = false;
    std::string_view s;
    switch (v) {
      case Value::kPattern: return mVersion < kIdsFrom || pointer(text.word());
      case Value::kPointer: return pointer(text.word());
      case Value::kBinaryZero:
        mOut.byte(kInteger);
        mOut.int32(0);
        return true;
      case Value::kPosition: return reals(kPosition, 3, text);
      case Value::kDirection: return reals(kDirection, 3, text);
      case Value::kParameter: return mVersion < kParametersFrom || reals(kReal, 1, text);
      case Value::kSense: return either(text.word(), "reversed", "forward", truth);
      case Value::kSides:
        if (!either(text.word(), "double", "single", truth)) return false;
        return !truth || either(text.word(), "in", "out", truth);
      case Value::kVSense: return either(text.word(), "reverse_v", "forward_v", truth);
      case Value::kInterval:
        if (!either(text.word(), "F", "I", truth)) return false;
        return !truth || reals(kReal, 1, text);
      case Value::kConvexity:
        if (mVersion < kParametersFrom) return true;
        [[fallthrough]];
      case Value::kString: return text.string(mVersion >= kIdsFrom, s) && mOut.shortString(kString, s);
      case Value::kTransform: return transform(text);
    }
    return false;
  }

  // The binary form holds a transform as the text's words, each followed by a space.
  bool transform(Cursor& text) {
    constexpr int kNumbers = 13, kWords = 3;  // the matrix's twelve and the scale; rotation, reflection, shear
    std::string literal;
    for (int i = 0; i < kNumbers + kWords; ++i) {
      const std::string_view word = text.word();
      double v = 0;
      if (word.empty() || word == "#" || (i < kNumbers && !realOf(word, v))) return false;
      literal.append(word).push_back(' ');
    }
    mOut.byte(kLiteral);
    mOut.int32(std::int32_t(literal.size()));
    mOut.chars(literal);
    return true;
  }

  Binary mOut;
  std::u16string& mWhy;
  std::int32_t mVersion = 0;
  std::int32_t mIndex = 0;
  std::int32_t mMostPointer = -1;
  std::string_view mKind;
};

}  // namespace

}  // namespace acis

bool acisHoldingKind(const std::u16string& dxfName) {
  return dxfName == u"3DSOLID" || dxfName == u"BODY" || dxfName == u"REGION";
}

bool acisHasText(const std::u16string& groups) {
  for (const DxfKeptGroup& g : dxfKeptGroups(groups))
    if (g.code == 1 || g.code == 3) return true;
  return false;
}

bool acisBinaryOfText(const std::u16string& groups, std::vector<std::uint8_t>& binary, std::u16string& why) {
  binary.clear();
  std::vector<std::string> lines;
  if (!acis::textLinesOf(groups, lines)) {
    why = u"it holds a character that is none of its text's";
    return false;
  }
  acis::Converter converter(binary, why);
  std::string rest;
  for (size_t i = 3; i < lines.size(); ++i) (rest += lines[i]) += ' ';
  acis::Cursor text(rest);
  if (!converter.header(lines) || !converter.records(text)) {
    binary.clear();
    return false;
  }
  return true;
}

std::u16string acisGroupsWithoutText(const std::u16string& groups) {
  std::u16string out;
  for (size_t at = 0; at < groups.size();) {
    const size_t codeEnd = std::min(groups.find(u'\n', at), groups.size());
    const size_t valueEnd = std::min(groups.find(u'\n', std::min(codeEnd + 1, groups.size())), groups.size());
    long long code = 0;
    const bool text = dxfIntegerText(groups.substr(at, codeEnd - at), code) && (code == 1 || code == 3);
    if (!text) out.append(groups, at, std::min(valueEnd + 1, groups.size()) - at);
    at = valueEnd + 1;
  }
  return out;
}

}  // namespace rvdb
