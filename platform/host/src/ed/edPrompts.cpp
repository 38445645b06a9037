// Prompts of the editor: acedInitGet's flags and keywords, and the acedGet* family answered from the
// input queue.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "acdocman.h"
#include "acedads.h"
#include "dbmain.h"
#include "edInternal.h"
#include "rvtext.h"

namespace {

constexpr double kEdPromptsPi = 3.14159265358979323846;
constexpr int kErrnoNoEntity = 7;    // a pick that found nothing
constexpr int kErrnoEmptyPick = 52;  // Enter at an entity pick
constexpr char16_t kCancelEcho[] = u"*Отмена*";

// The flags and keywords of acedInitGet wait for the next prompt, which takes them.
struct InitGet {
  int flags = 0;
  rved::Keywords keywords;
};
// The state sits in a function-local static, so one pending set of flags serves the whole process.
// A second acedInitGet before a prompt replaces the first one.
InitGet& pendingInitGet() {
  static InitGet state;
  return state;
}
// Copies the state out and resets it in one step, so the flags and keywords govern a single
// prompt. The prompt after it starts with no flags and an empty keyword list.
InitGet takeInitGet() {
  InitGet taken = pendingInitGet();
  pendingInitGet() = InitGet();
  return taken;
}

// The last keyword (or other text with RSG_OTHER) that ended a prompt, for acedGetInput.
std::u16string& lastInput() {
  // A prompt that ends with a plain value leaves this text alone, so acedGetInput keeps returning
  // the previous keyword until another one replaces it.
  static std::u16string text;
  return text;
}

std::vector<std::u16string>& promptLog() {
  static std::vector<std::u16string> log;
  return log;
}

// Answers refused and asked for again since the count was last cleared; one command line per session.
size_t& refusedAnswers() {
  static size_t count = 0;
  return count;
}
std::vector<size_t>& refusedAnswerLines() {
  static std::vector<size_t> lines;
  return lines;
}

// kOrient differs from kAngle in how a typed angle is read: ANGBASE and ANGDIR are applied for
// kOrient and left out for kAngle.
enum class Want { kPoint, kDist, kAngle, kOrient, kInt, kReal, kString, kKword, kEntSel };

// The default rc is RTCAN, so a plain Answer{} means Esc. valueOf and ask rely on this when input
// is cancelled.
struct Answer {
  int rc = RTCAN;
  AcGePoint3d point;  // UCS
  double real = 0;
  int integer = 0;
  std::u16string text;
  ads_name name = {0, 0};
};

// A character counts as a capital when lower-casing changes it, so digits and punctuation in a
// keyword are not part of its short form.
bool isUpper(char16_t c) { return rv::toLower(c) != c; }

std::u16string lowered(const std::u16string& s) {
  std::u16string out;
  for (char16_t c : s) out += rv::toLower(c);
  return out;
}

bool sameText(const std::u16string& a, const std::u16string& b) { return rv::compareNoCase(a, b) == 0; }

// Whether the text names the keyword: the whole keyword, its capitals (its short form), or, when the
// capitals lead it, a prefix of it that holds them all.
bool namesKeyword(const std::u16string& keyword, const std::u16string& text) {
  if (text.empty()) return false;
  if (sameText(keyword, text)) return true;
  std::u16string capitals;
  size_t lastCapital = 0;
  bool leading = true;
  for (size_t i = 0; i < keyword.size(); ++i) {
    if (!isUpper(keyword[i])) continue;
    // The prefix rule needs the capitals to form one run starting at index 0. "LType" has L and T
    // at 0 and 1, so "LTy" names it; "eXit" has its capital at 1, so just "X" or the whole "exit"
    // does.
    if (!capitals.empty() && lastCapital + 1 != i) leading = false;
    if (capitals.empty() && i != 0) leading = false;
    capitals += keyword[i];
    lastCapital = i;
  }
  // A keyword without capitals has no short form and is matched in full above.
  if (capitals.empty()) return false;
  if (sameText(capitals, text)) return true;
  // The length bounds keep out text shorter than the capitals or longer than the keyword. For
  // "Close", "Clo" passes, while "Cx" fails the comparison with the first two letters.
  return leading && text.size() >= capitals.size() && text.size() <= keyword.size() &&
         lowered(keyword).compare(0, text.size(), lowered(text)) == 0;
}

std::optional<double> angleOf(const std::u16string& text) {
  double value = 0;
  if (acdbAngToF(text.c_str(), -1, &value) != RTNORM) return std::nullopt;
  return value;
}

// The result code is dropped. Callers judge by restype, which stays zero from the initialisation
// unless the call fills it, and use their own fallback when it is not the type they expect.
resbuf readVar(const ACHAR* name) {
  resbuf rb{};
  acedGetVar(name, &rb);
  return rb;
}

// ANGBASE and ANGDIR turn a typed angle into the host's sense (counter-clockwise from east).
double typedAngleToAbsolute(double typed) {
  resbuf base = readVar(u"ANGBASE");
  resbuf dir = readVar(u"ANGDIR");
  // With ANGDIR 1 typed angles run clockwise: a quarter turn typed at base 0 becomes minus a
  // quarter turn, which normalized then turns into three quarters.
  double sense = dir.restype == RTSHORT && dir.resval.rint == 1 ? -1.0 : 1.0;
  return (base.restype == RTREAL ? base.resval.rreal : 0.0) + sense * typed;
}

double normalized(double a) {
  // fmod keeps the sign of its first argument, so a negative remainder is moved up by a full turn:
  // -π/2 becomes 3π/2.
  a = std::fmod(a, 2 * kEdPromptsPi);
  return a < 0 ? a + 2 * kEdPromptsPi : a;
}

// Works in the XY plane and ignores z. Two points with the same x and y give 0, because atan2 of
// two zeros is 0 here rather than an error.
double planAngle(const AcGePoint3d& from, const AcGePoint3d& to) {
  return normalized(std::atan2(to.y - from.y, to.x - from.x));
}

enum class TypedNumber { kNumber, kNotANumber, kBeyondDrawing };

// A number as typed (no leading "+", no blanks): within the drawing's limits, beyond them (an overflow
// or an infinity too), or no number at all (NaN is none).
TypedNumber readTyped(std::u16string_view text, double& value) {
  std::string ascii;
  for (char16_t c : text) {
    // Characters are narrowed to char for from_chars, so anything outside ASCII must be turned
    // away first; otherwise the cast could change it into a digit.
    if (c > 127) return TypedNumber::kNotANumber;
    ascii += char(c);
  }
  if (ascii.empty() || ascii[0] == '+') return TypedNumber::kNotANumber;
  const char* end = ascii.data() + ascii.size();
  auto [ptr, ec] = std::from_chars(ascii.data(), end, value);
  // The whole text has to be consumed, so "12abc" is no number. An overflowing text such as
  // "1e999" still passes here, since from_chars moves ptr past the full pattern, and is sorted out
  // by the error code below.
  if (ptr != end) return TypedNumber::kNotANumber;
  // Too large to be held even as a real: beyond the limits; too small: no number (as before).
  if (ec == std::errc::result_out_of_range)
    return std::fabs(std::strtod(ascii.c_str(), nullptr)) > 1 ? TypedNumber::kBeyondDrawing : TypedNumber::kNotANumber;
  if (ec != std::errc() || std::isnan(value)) return TypedNumber::kNotANumber;
  return std::fabs(value) <= rved::kLargestTyped ? TypedNumber::kNumber : TypedNumber::kBeyondDrawing;
}

// Reads the next item that ends input (cursor moves go to the input point manager on the way); false
// (Esc) when the input is dry or cancelled.
bool nextAnswerItem(RvEdInputItem& item) {
  while (rved::nextItem(item)) {
    if (item.kind == RvEdInputItem::kCursor) {
      rved::cursorMoved(item.point);
      continue;
    }
    // Text and selection items both give true, so a caller that wants text has to skip kSelection
    // itself, as secondPoint does.
    return item.kind != RvEdInputItem::kCancel;
  }
  return false;
}

// A second point for distances and angles given by two points.
bool secondPoint(AcGePoint3d& point) {
  rved::showPrompt(u"\nВторая точка: ");
  RvEdInputItem item;
  while (nextAnswerItem(item)) {
    if (item.kind != RvEdInputItem::kText) continue;
    rved::echo(item.text);
    if (rved::parsePoint(item.text, point)) return true;
    rved::refusal(item.text, u"\nНеверная точка.");
    rved::askAgain(u"\nВторая точка: ");
  }
  // The cancel is announced here because valueOf then hands back an RTCAN answer, which ask
  // returns at once without reaching its own cancelPrompt.
  rved::cancelPrompt();
  return false;
}

// Refuses zero and negative numbers as the flags ask; the refusal is reported.
bool rangeAccepted(double value, int flags) {
  // The two flags are independent: with RSG_NONEG alone a zero is accepted.
  if ((flags & RSG_NOZERO) && value == 0) {
    rved::message(u"\nЗначение должно быть ненулевым.");
    return false;
  }
  if ((flags & RSG_NONEG) && value < 0) {
    rved::message(u"\nЗначение должно быть положительным.");
    return false;
  }
  return true;
}

// Whether a drawing holds what a command builds of the distance: zero, or no smaller than
// kSmallestDistance; the refusal is reported.
bool distanceHeld(double value) {
  // Zero passes here and is left to rangeAccepted, which refuses it when RSG_NOZERO is set. The
  // test is on the magnitude, so a negative distance is measured the same way.
  if (value == 0 || std::fabs(value) >= rved::kSmallestDistance) return true;
  char limit[32];
  std::snprintf(limit, sizeof limit, "%g", rved::kSmallestDistance);
  rved::message(
      (u"\nРасстояние меньше, чем различает чертёж: по модулю не меньше " + rv::fromUtf8(limit) + u".").c_str());
  return false;
}

// The value a typed text gives for the prompt; nullopt (with the message shown) when it gives none.
std::optional<Answer> valueOf(Want want, const std::u16string& text, const AcGePoint3d* base, int flags) {
  // There are three outcomes: an answer with RTNORM, an answer with RTCAN when the second point
  // was cancelled, and nullopt when the text was refused and the prompt should go on.
  Answer a;
  a.rc = RTNORM;
  AcGePoint3d p;
  switch (want) {
    case Want::kPoint:
      // A point returns straight away. Falling through to rangeAccepted would test a.real, which
      // is still 0, and refuse every point under RSG_NOZERO.
      if (rved::parsePoint(text, a.point)) return a;
      rved::refusal(text, u"\nНеверная точка.");
      return std::nullopt;
    case Want::kDist:
      if (rved::parseNumber(text, a.real)) {
        if (!distanceHeld(a.real)) return std::nullopt;
        break;
      }
      if (rved::parsePoint(text, p)) {
        AcGePoint3d q;
        if (base == nullptr && !secondPoint(q)) return Answer{};  // Esc at the second point
        // distanceTo includes z, unlike the plan angle taken from two points below. Which of the
        // two points comes first makes no difference to the distance.
        a.real = (base != nullptr ? *base : q).distanceTo(p);
        if (!distanceHeld(a.real)) return std::nullopt;
        break;
      }
      rved::refusal(text, u"\nТребуется расстояние или две точки.");
      return std::nullopt;
    case Want::kAngle:
    case Want::kOrient:
      if (std::optional<double> typed = angleOf(text)) {
        a.real = want == Want::kOrient ? normalized(typedAngleToAbsolute(*typed)) : normalized(*typed);
        break;
      }
      if (rved::parsePoint(text, p)) {
        AcGePoint3d q;
        if (base == nullptr && !secondPoint(q)) return Answer{};
        // The direction matters: with a base point the angle runs from the base to the typed
        // point, without one from the typed point to the second. ANGBASE and ANGDIR play no part
        // when points give the angle.
        a.real = base != nullptr ? planAngle(*base, p) : planAngle(p, q);
        break;
      }
      rved::refusal(text, u"\nТребуется угол или две точки.");
      return std::nullopt;
    case Want::kInt: {
      double v = 0;
      // The text is read as a real first, so "1e2" is accepted as 100, while 2.5 fails the floor
      // test and 40000 the 16-bit range.
      if (!rved::parseNumber(text, v) || v != std::floor(v) || v < -32768 || v > 32767) {
        rved::refusal(text, u"\nТребуется целое число от -32768 до 32767.");
        return std::nullopt;
      }
      a.integer = int(v);
      // The value is kept as a real too, because rangeAccepted below looks at a.real.
      a.real = v;
      break;
    }
    case Want::kReal:
      if (rved::parseNumber(text, a.real)) break;
      rved::refusal(text, u"\nТребуется число.");
      return std::nullopt;
    // Strings, keywords and entity picks are settled in ask before valueOf would be called.
    default: return std::nullopt;
  }
  // Angles are already normalized here, so a typed negative angle passes RSG_NONEG as its positive
  // equivalent. RSG_NOZERO also refuses two coincident points given for a distance.
  if (!rangeAccepted(a.real, flags)) return std::nullopt;
  return a;
}

// An entity picked at a typed point.
Answer pick(const std::u16string& text) {
  Answer a;
  if (!rved::parsePoint(text, a.point)) {
    rved::refusal(text, u"\nНеверная точка.");
    rved::setErrno(kErrnoNoEntity);
    a.rc = RTERROR;
    return a;
  }
  // The typed point is in UCS while the search runs in WCS, hence the conversion. When
  // pixelsToUnits gives 0, an entity has to be at distance zero from the point to be hit.
  std::vector<AcDbObjectId> hit = rved::entitiesAt(rved::ucsToWcs(a.point), rved::pixelsToUnits(u"PICKBOX"));
  if (hit.empty()) {
    rved::setErrno(kErrnoNoEntity);
    a.rc = RTERROR;
    return a;
  }
  acdbGetAdsName(a.name, hit.back());  // the one drawn last lies on top
  // LASTPOINT holds UCS coordinates, so the point is stored as typed, not as converted for the
  // search.
  rved::setLastPoint(a.point);
  a.rc = RTNORM;
  return a;
}

// The common loop of every prompt.
Answer ask(Want want, const std::u16string& prompt, const double* basePoint, int cronly = 1) {
  // The flags are taken before anything is read, so a prompt that ends in Esc uses them up as
  // well.
  InitGet init = takeInitGet();
  std::optional<AcGePoint3d> base;
  if (basePoint != nullptr) base = AcGePoint3d(basePoint[0], basePoint[1], basePoint[2]);
  rved::showPrompt(prompt);
  RvEdInputItem item;
  while (nextAnswerItem(item)) {
    if (item.kind == RvEdInputItem::kSelection) {
      // A selection answering another kind of prompt is dropped without a message, and the loop
      // waits for the next item.
      if (want != Want::kEntSel) continue;
      Answer a;
      a.rc = RTNORM;
      a.name[0] = item.name[0];
      a.name[1] = item.name[1];
      return a;
    }
    const std::u16string& text = item.text;
    rved::echo(text);
    // Strings come before the empty-text and keyword tests: an empty line is a valid string, and
    // the keywords of acedInitGet are not looked up.
    if (want == Want::kString) {
      Answer a;
      a.rc = RTNORM;
      // With cronly zero the string ends at the first blank and the rest returns to the front of
      // the queue: "a b c" gives "a" and leaves "b c" for the next prompt.
      size_t blank = cronly ? std::u16string::npos : text.find(u' ');
      a.text = text.substr(0, blank);
      if (blank != std::u16string::npos) rved::pushFront({RvEdInputItem::kText, text.substr(blank + 1)});
      return a;
    }
    if (text.empty()) {
      Answer a;
      // Enter at an entity pick gives RTERROR with ERRNO set, whatever RSG_NONULL says. Other
      // prompts report RTNONE or, with that flag, ask again.
      if (want == Want::kEntSel) {
        rved::setErrno(kErrnoEmptyPick);
        a.rc = RTERROR;
        return a;
      }
      if (!(init.flags & RSG_NONULL)) {
        a.rc = RTNONE;
        return a;
      }
      rved::message(u"\nТребуется значение.");
      rved::askAgain(prompt);
      continue;
    }
    // Keywords are tried before values, so a keyword that could also be read as a number wins.
    int keyword = init.keywords.match(text);
    if (keyword >= 0) {
      Answer a;
      // The global name is returned even if the local one was typed, so a command can compare
      // against one spelling in any language.
      a.text = init.keywords.global(keyword);
      lastInput() = a.text;
      // acedGetKword receives the keyword itself as its result; the other prompts report RTKWORD
      // and the caller fetches the text with acedGetInput.
      a.rc = want == Want::kKword ? RTNORM : RTKWORD;
      return a;
    }
    // A pick that misses ends the prompt with RTERROR instead of asking again; repeating it is up
    // to the caller.
    if (want == Want::kEntSel) return pick(text);
    if (want != Want::kKword) {
      if (std::optional<Answer> a = valueOf(want, text, base ? &*base : nullptr, init.flags)) {
        if (want == Want::kPoint && a->rc == RTNORM) rved::setLastPoint(a->point);
        return *a;
      }
    } else {
      rved::message(u"\nНеверное ключевое слово.");
    }
    // Free text is accepted after the value has failed to parse, so under RSG_OTHER a valid "10"
    // at a distance prompt still returns the number.
    if (init.flags & RSG_OTHER) {
      lastInput() = text;
      Answer a;
      a.rc = RTKWORD;
      return a;
    }
    rved::askAgain(prompt);
  }
  rved::cancelPrompt();
  return Answer{};
}

void copyPoint(const AcGePoint3d& p, ads_point out) {
  out[0] = p.x;
  out[1] = p.y;
  out[2] = p.z;
}

// Copies a text into a caller's buffer: RTNORM, or RTINPUTTRUNCATED with the text cut to fit.
int copyText(const std::u16string& text, ACHAR* buffer, size_t bufLen) {
  if (buffer == nullptr || bufLen == 0) return RTERROR;
  // One place is kept for the terminating zero: "Close" in a buffer of 4 becomes "Clo" with
  // RTINPUTTRUNCATED.
  size_t n = std::min(text.size(), bufLen - 1);
  text.copy(buffer, n);
  buffer[n] = 0;
  return n == text.size() ? RTNORM : RTINPUTTRUNCATED;
}

// Declared ahead of their definitions because rved::beyondDrawing needs them, while
// parseTypedPoint in turn calls rved::parseNumber.
bool parseTypedPoint(const std::u16string& input, AcGePoint3d& ucsPoint);
bool withinTyped(const AcGePoint3d& p);

std::u16string promptText(const ACHAR* prompt) { return prompt == nullptr ? std::u16string() : std::u16string(prompt); }

}  // namespace

namespace rved {

int Keywords::match(const std::u16string& text) const {
  // A leading underscore asks for a global name, which must be given in full; short forms work for
  // local names. Without a global list the local one is searched in full.
  if (text.size() > 1 && text[0] == u'_') {
    const std::u16string bare = text.substr(1);
    const std::vector<std::u16string>& list = globals.empty() ? locals : globals;
    for (size_t i = 0; i < list.size(); ++i) {
      if (sameText(list[i], bare)) return int(i);
    }
    return -1;
  }
  // Whole names are tried across the list before short forms. With "Close C" the text "C" picks
  // the second keyword, although it is also the short form of the first.
  for (size_t i = 0; i < locals.size(); ++i) {
    if (sameText(locals[i], text)) return int(i);
  }
  for (size_t i = 0; i < locals.size(); ++i) {
    if (namesKeyword(locals[i], text)) return int(i);
  }
  return -1;
}

// The index is shared by both lists. Where the global list is shorter the local name stands in,
// and an index outside both gives an empty text.
std::u16string Keywords::global(int index) const {
  if (index >= 0 && size_t(index) < globals.size()) return globals[size_t(index)];
  if (index >= 0 && size_t(index) < locals.size()) return locals[size_t(index)];
  return u"";
}

// Local names come first, and the first word starting with "_" switches to global ones for the
// rest: "Да Нет _Yes No" gives locals Да, Нет and globals Yes, No. Position pairs them up.
Keywords parseKeywords(const std::u16string& list) {
  Keywords k;
  bool global = false;
  size_t i = 0;
  while (i < list.size()) {
    while (i < list.size() && (list[i] == u' ' || list[i] == u',')) ++i;
    size_t start = i;
    while (i < list.size() && list[i] != u' ' && list[i] != u',') ++i;
    // Trailing separators leave an empty word at the end of the list, which must not become a
    // keyword.
    if (start == i) break;
    std::u16string word = list.substr(start, i - start);
    if (!global && word[0] == u'_') {
      global = true;
      word.erase(0, 1);
      if (word.empty()) continue;
    }
    (global ? k.globals : k.locals).push_back(word);
  }
  return k;
}

void setLastInput(const std::u16string& text) { lastInput() = text; }

bool parseAngle(const std::u16string& text, double& radians) {
  std::optional<double> typed = angleOf(text);
  if (!typed) return false;
  radians = normalized(typedAngleToAbsolute(*typed));
  return true;
}

double planAngleOf(const AcGePoint3d& from, const AcGePoint3d& to) { return planAngle(from, to); }

// The value is left untouched on failure. A number beyond the limits fails just like a non-number;
// beyondDrawing tells the two apart when the message is chosen.
bool parseNumber(const std::u16string& text, double& value) {
  double read = 0;
  if (readTyped(text, read) != TypedNumber::kNumber) return false;
  value = read;
  return true;
}

bool beyondDrawing(const std::u16string& input) {
  // A point that the numbers typed make beyond the limits (from the last point, or at a distance).
  AcGePoint3d p;
  if (parseTypedPoint(input, p) && !withinTyped(p)) return true;
  // The fields of a point ("@", ",", "<" between them): one beyond the limits and every other a number
  // or an angle.
  std::u16string_view text = input;
  if (!text.empty() && text[0] == u'@') text.remove_prefix(1);
  const size_t polar = text.find(u'<');
  // The part after "<" is an angle and has no limit of its own, so it is cut off before the fields
  // are read.
  if (polar != std::u16string::npos) text = text.substr(0, polar);
  bool beyond = false;
  for (size_t start = 0;;) {
    const size_t comma = text.find(u',', start);
    double value = 0;
    const TypedNumber field =
        readTyped(text.substr(start, comma == std::u16string::npos ? comma : comma - start), value);
    // One field that is no number settles it: "1,abc" gets the general message even if another
    // field is too large.
    if (field == TypedNumber::kNotANumber) return false;
    beyond = beyond || field == TypedNumber::kBeyondDrawing;
    if (comma == std::u16string::npos) return beyond;
    start = comma + 1;
  }
}

}  // namespace rved

namespace {

// A point as typed, wherever it lands: every number typed within the limit, the point itself not checked.
bool parseTypedPoint(const std::u16string& input, AcGePoint3d& ucsPoint) {
  std::u16string text = input;
  bool relative = !text.empty() && text[0] == u'@';
  if (relative) text.erase(0, 1);
  AcGePoint3d from = AcGePoint3d::kOrigin;
  // If LASTPOINT cannot be read as a 3D point, a relative input is measured from the origin.
  if (relative) {
    resbuf last = readVar(u"LASTPOINT");
    if (last.restype == RT3DPOINT) from.set(last.resval.rpoint[0], last.resval.rpoint[1], last.resval.rpoint[2]);
  }
  // "@" alone stands for the last point itself.
  if (relative && text.empty()) {
    ucsPoint = from;
    return true;
  }
  size_t polar = text.find(u'<');
  if (polar != std::u16string::npos) {
    double dist = 0;
    std::optional<double> angle = angleOf(text.substr(polar + 1));
    if (!rved::parseNumber(text.substr(0, polar), dist) || !angle) return false;
    const double a = typedAngleToAbsolute(*angle);
    // With the last point at (5,5), degrees and default ANGBASE and ANGDIR, "@10<90" gives (5,15).
    // The z of the starting point is kept.
    ucsPoint.set(from.x + dist * std::cos(a), from.y + dist * std::sin(a), from.z);
    return true;
  }
  double c[3] = {0, 0, 0};
  size_t start = 0;
  int count = 0;
  for (; count < 3; ++count) {
    size_t comma = text.find(u',', start);
    const std::u16string field = text.substr(start, comma == std::u16string::npos ? comma : comma - start);
    if (!rved::parseNumber(field, c[count])) return false;
    if (comma == std::u16string::npos) break;
    start = comma + 1;
  }
  // On break, count is the index of the last field: 1 for "1,2" and 2 for "1,2,3". A lone number
  // leaves 0, and a comma after the third field leaves 3; both are refused.
  if (count < 1 || count > 2) return false;
  // A missing z adds 0, so it becomes 0 for an absolute point and the last point's z for a
  // relative one.
  ucsPoint.set(from.x + c[0], from.y + c[1], from.z + c[2]);
  return true;
}

// Whether a point lies within the limit of what is typed, whichever way it was given: a point chained
// from the last one must not walk out of the drawing.
bool withinTyped(const AcGePoint3d& p) {
  return std::fabs(p.x) <= rved::kLargestTyped && std::fabs(p.y) <= rved::kLargestTyped &&
         std::fabs(p.z) <= rved::kLargestTyped;
}

}  // namespace

namespace rved {

bool parsePoint(const std::u16string& input, AcGePoint3d& ucsPoint) {
  AcGePoint3d p;
  if (!parseTypedPoint(input, p) || !withinTyped(p)) return false;
  ucsPoint = p;
  return true;
}

// The codes are 1 for UCS and 0 for WCS, the latter left by the zero initialisation. The fourth
// argument 0 marks a point, not a displacement, so the UCS origin counts. If the transformation
// fails, the point is returned unchanged.
AcGePoint3d ucsToWcs(const AcGePoint3d& p) {
  resbuf ucs{}, wcs{};
  ucs.restype = wcs.restype = RTSHORT;
  ucs.resval.rint = 1;
  ads_point in = {p.x, p.y, p.z}, out;
  if (acedTrans(in, &ucs, &wcs, 0, out) != RTNORM) return p;
  return AcGePoint3d(out[0], out[1], out[2]);
}

AcGePoint3d wcsToUcs(const AcGePoint3d& p) {
  resbuf ucs{}, wcs{};
  ucs.restype = wcs.restype = RTSHORT;
  ucs.resval.rint = 1;
  ads_point in = {p.x, p.y, p.z}, out;
  if (acedTrans(in, &wcs, &ucs, 0, out) != RTNORM) return p;
  return AcGePoint3d(out[0], out[1], out[2]);
}

void setLastPoint(const AcGePoint3d& ucsPoint) {
  resbuf rb{};
  rb.restype = RT3DPOINT;
  copyPoint(ucsPoint, rb.resval.rpoint);
  acedSetVar(u"LASTPOINT", &rb);
}

void showPrompt(const std::u16string& prompt) {
  rved::appendToLog(promptLog(), prompt);
  // The text goes through "%s", so a percent sign in a prompt is printed and not taken as a
  // format.
  acutPrintf(u"%s", prompt.c_str());
}

void echo(const std::u16string& answer) { acutPrintf(u"%s", answer.c_str()); }

void message(const char16_t* text) { acutPrintf(u"%s", text); }

void cancelPrompt() {
  echo(kCancelEcho);
  commandCancelled();
}

void refusal(const std::u16string& answer, const char16_t* text) {
  if (!beyondDrawing(answer)) {
    message(text);
    return;
  }
  char limit[32];
  std::snprintf(limit, sizeof limit, "%g", kLargestTyped);
  message((u"\nЧисло вне пределов чертежа: по модулю не больше " + rv::fromUtf8(limit) + u".").c_str());
}

void askAgain(const std::u16string& prompt) {
  ++refusedAnswers();
  // The list of lines stops growing at 100 entries, while the count above goes on, so the two can
  // differ in a long session.
  if (refusedAnswerLines().size() < 100) refusedAnswerLines().push_back(inputLine());
  showPrompt(prompt);
}

void setErrno(int value) {
  resbuf rb{};
  rb.restype = RTSHORT;
  rb.resval.rint = short(value);
  acedSetVar(u"ERRNO", &rb);
}

double pixelsToUnits(const ACHAR* variable) {
  resbuf pixels = readVar(variable), viewSize = readVar(u"VIEWSIZE"), screen = readVar(u"SCREENSIZE");
  if (pixels.restype != RTSHORT || viewSize.restype != RTREAL || screen.restype != RTPOINT ||
      screen.resval.rpoint[1] <= 0)
    return 0;
  // VIEWSIZE is the view height in drawing units and SCREENSIZE y its height in pixels: 10 pixels
  // at a view height of 100 on 500 pixels make 2 units.
  return pixels.resval.rint * viewSize.resval.rreal / screen.resval.rpoint[1];
}

}  // namespace rved

int acedInitGet(int val, const ACHAR* kwl) {
  pendingInitGet().flags = val;
  pendingInitGet().keywords = rved::parseKeywords(kwl == nullptr ? std::u16string() : std::u16string(kwl));
  return RTNORM;
}

int acedGetPoint(const ads_point pt, const ACHAR* prompt, ads_point result) {
  // This returns before ask, so flags set by acedInitGet remain pending for the next prompt. The
  // result is written on RTNORM alone, which lets a caller preload a default.
  if (result == nullptr) return RTERROR;
  Answer a = ask(Want::kPoint, promptText(prompt), pt);
  if (a.rc == RTNORM) copyPoint(a.point, result);
  return a.rc;
}

int acedGetCorner(const ads_point pt, const ACHAR* prompt, ads_point result) {
  if (pt == nullptr) return RTERROR;
  return acedGetPoint(pt, prompt, result);
}

namespace {
int askReal(Want want, const ads_point pt, const ACHAR* prompt, ads_real* result) {
  if (result == nullptr) return RTERROR;
  Answer a = ask(want, promptText(prompt), pt);
  if (a.rc == RTNORM) *result = a.real;
  return a.rc;
}
}  // namespace

int acedGetDist(const ads_point pt, const ACHAR* prompt, ads_real* result) {
  return askReal(Want::kDist, pt, prompt, result);
}
int acedGetAngle(const ads_point pt, const ACHAR* prompt, ads_real* result) {
  return askReal(Want::kAngle, pt, prompt, result);
}
int acedGetOrient(const ads_point pt, const ACHAR* prompt, ads_real* result) {
  return askReal(Want::kOrient, pt, prompt, result);
}
int acedGetReal(const ACHAR* prompt, ads_real* result) { return askReal(Want::kReal, nullptr, prompt, result); }

int acedGetInt(const ACHAR* prompt, int* result) {
  if (result == nullptr) return RTERROR;
  Answer a = ask(Want::kInt, promptText(prompt), nullptr);
  if (a.rc == RTNORM) *result = a.integer;
  return a.rc;
}

int acedGetString(int cronly, const ACHAR* prompt, ACHAR* result, size_t bufLen) {
  if (result == nullptr || bufLen == 0) return RTERROR;
  Answer a = ask(Want::kString, promptText(prompt), nullptr, cronly);
  if (a.rc != RTNORM) return a.rc;
  return copyText(a.text, result, bufLen);
}

int acedGetKword(const ACHAR* prompt, ACHAR* result, size_t bufLen) {
  if (result == nullptr || bufLen == 0) return RTERROR;
  Answer a = ask(Want::kKword, promptText(prompt), nullptr);
  // Under RSG_OTHER free text comes back as RTKWORD with the result buffer untouched; acedGetInput
  // supplies it.
  if (a.rc != RTNORM) return a.rc;
  return copyText(a.text, result, bufLen);
}

int acedGetInput(ACHAR* str, size_t bufLen) {
  if (lastInput().empty()) return RTERROR;
  return copyText(lastInput(), str, bufLen);
}

int acedEntSel(const ACHAR* str, ads_name entres, ads_point ptres) {
  if (entres == nullptr || ptres == nullptr) return RTERROR;
  // ERRNO is cleared first, so a value found after the call belongs to this pick and not to an
  // earlier one.
  rved::setErrno(0);
  Answer a = ask(Want::kEntSel, str == nullptr ? std::u16string(u"\nВыберите объект: ") : std::u16string(str), nullptr);
  if (a.rc != RTNORM) return a.rc;
  entres[0] = a.name[0];
  entres[1] = a.name[1];
  copyPoint(a.point, ptres);
  return RTNORM;
}

int acedPrompt(const ACHAR* str) {
  if (str != nullptr) acutPrintf(u"%s", str);
  return RTNORM;
}

size_t rvedRefusedAnswers() { return refusedAnswers(); }
void rvedClearRefusedAnswers() {
  // The count and the lines are cleared together so that both describe the same stretch of input.
  refusedAnswers() = 0;
  refusedAnswerLines().clear();
}
// Returns a reference to the live list: later refusals appear in it and clearing empties it, so
// copy it to keep a snapshot.
const std::vector<size_t>& rvedRefusedAnswerLines() { return refusedAnswerLines(); }

const std::vector<std::u16string>& rvedPromptLog() { return promptLog(); }
void rvedClearPromptLog() { promptLog().clear(); }
