// Names, name suffixes, sorting by name and the smart comparison.
#include "rvstNames.h"

#include <iterator>
#include <utility>

#include "RvDbLabelStyle.h"
#include "RvDbTreeNode.h"
#include "RvStValue.h"
#include "dbobjptr.h"
#include "rvutNumbers.h"

namespace {

// The position in this table is the sort rank. Numerals above X are not recognised and sort as
// ordinary text.
constexpr const char16_t* kRomanNumerals[] = {u"I", u"II", u"III", u"IV", u"V", u"VI", u"VII", u"VIII", u"IX", u"X"};
const int kLastNameNumber = 99999;
const char16_t* const kNumberOpen = u" (";
const char16_t kPropertySeparator = u'|';

// The values are the sort order of the classes: Roman numerals, then texts starting with a digit,
// then the rest.
enum RvStSmartClass { kSmartRoman = 0, kSmartNumber = 1, kSmartText = 2 };

bool rvstIsDigit(char16_t ch) { return ch >= u'0' && ch <= u'9'; }

// Matches the whole text in capitals only; rvstSmartCompare upper-cases its texts beforehand.
int rvstRomanIndex(const CString& text) {
  for (int i = 0; i < static_cast<int>(std::size(kRomanNumerals)); ++i) {
    if (text == CString(kRomanNumerals[i])) return i;
  }
  return -1;
}

// The text must not be empty, because its first character is read. "IV" is Roman, "12A" a number
// and "A12" text.
int rvstSmartClass(const CString& text) {
  if (rvstRomanIndex(text) >= 0) return kSmartRoman;
  return rvstIsDigit(text[0]) ? kSmartNumber : kSmartText;
}

// The number of a run of digits; runs beyond the 64-bit range stop growing instead of overflowing.
int64_t rvstDigitRun(const CString& text, int& pos) {
  int64_t number = 0;
  for (; pos < text.GetLength() && rvstIsDigit(text[pos]); ++pos) {
    // The limit leaves room for one more digit. Beyond it digits are dropped, yet pos still moves
    // past the whole run, so the caller continues after it.
    if (number < INT64_MAX / 10 - 9) number = number * 10 + (text[pos] - u'0');
  }
  return number;
}

// +1 when a is smaller (sorts first), -1 when greater, 0 when equal.
template <class T>
int rvstFirstWhenSmaller(const T& a, const T& b) {
  // The sign is the reverse of the usual string comparison; every smart comparison below keeps
  // this convention.
  if (a < b) return 1;
  return b < a ? -1 : 0;
}

// Orders by the leading number, then by what follows it. A text that is entirely an integer gets a
// single space as its rest, so "12" comes before "12A".
int rvstCompareNumbered(const CString& a, const CString& b) {
  auto split = [](const CString& text, int64_t& number, CString& rest) {
    int whole = 0;
    if (rvutStrToInt(text, whole)) {
      number = whole;
      rest = u" ";
      return;
    }
    int pos = 0;
    number = rvstDigitRun(text, pos);
    rest = text.Mid(pos);
  };
  int64_t na = 0, nb = 0;
  CString ra, rb;
  split(a, na, ra);
  split(b, nb, rb);
  if (na != nb) return rvstFirstWhenSmaller(na, nb);
  return rvstFirstWhenSmaller(ra.str(), rb.str());
}

// Collects each run of digits in order: "A10-2" gives 10 and 2.
AcArray<int64_t> rvstNumbersIn(const CString& text) {
  AcArray<int64_t> numbers;
  for (int pos = 0; pos < text.GetLength();) {
    if (!rvstIsDigit(text[pos])) {
      ++pos;
      continue;
    }
    numbers.append(rvstDigitRun(text, pos));
  }
  return numbers;
}

// Without digits on either side the texts are compared directly. Otherwise a text with numbers
// precedes one without, fewer numbers precede more, and the first differing number decides: "A2"
// comes before "B10". The characters around the numbers are not compared.
int rvstCompareTexts(const CString& a, const CString& b) {
  const AcArray<int64_t> na = rvstNumbersIn(a);
  const AcArray<int64_t> nb = rvstNumbersIn(b);
  if (na.isEmpty() && nb.isEmpty()) return rvstFirstWhenSmaller(a.str(), b.str());
  if (na.isEmpty() != nb.isEmpty()) return na.isEmpty() ? -1 : 1;
  if (na.length() != nb.length()) return rvstFirstWhenSmaller(na.length(), nb.length());
  for (int i = 0; i < na.length(); ++i) {
    if (na[i] != nb[i]) return rvstFirstWhenSmaller(na[i], nb[i]);
  }
  return 0;
}

// Whether the container holds an entry of that name: a tree node by its keys (letter case ignored),
// a label style by the names of its child styles (exact); false for any other object.
bool rvstContainerHas(const AcDbObjectId& container, const CString& name) {
  AcDbObjectPointer<AcDbObject> object(container, AcDb::kForRead);
  if (object.openStatus() != Acad::eOk) return false;
  if (const RvDbTreeNode* node = RvDbTreeNode::cast(object.object())) return node->isKeyExist(name);
  if (const RvDbLabelStyle* style = RvDbLabelStyle::cast(object.object())) return !style->at(name).isNull();
  return false;
}

// Exchange sort: names i and k (and whatever `swap` swaps with them) change places when `after` says
// name i belongs after name k.
template <class After, class Swap>
void rvstExchangeSort(CStringArray& names, After after, Swap swap) {
  // Each exchange is reported with the same two indexes, which keeps parallel arrays in step.
  // Names that compare equal are not exchanged with each other.
  for (INT_PTR i = 0; i + 1 < names.GetSize(); ++i) {
    for (INT_PTR k = i + 1; k < names.GetSize(); ++k) {
      if (!after(names[i], names[k])) continue;
      std::swap(names[i], names[k]);
      swap(static_cast<int>(i), static_cast<int>(k));
    }
  }
}

bool rvstCollatesAfter(const CString& a, const CString& b) { return a.CollateNoCase(b) > 0; }

template <class Numbers>
void rvstSortByName(Numbers& numbers, CStringArray& names, CStringArray* names2) {
  rvstExchangeSort(names, rvstCollatesAfter, [&](int i, int k) {
    // The parallel arrays may be shorter than the names; positions beyond their end are left
    // alone.
    if (i < numbers.length() && k < numbers.length()) std::swap(numbers[i], numbers[k]);
    // Checking k is enough, as i is always smaller.
    if (names2 && k < names2->GetSize()) std::swap((*names2)[i], (*names2)[k]);
  });
}

}  // namespace

bool isStringEqual(const CString& a, const CString& b, int ignoreCase) {
  return ignoreCase ? a.CompareNoCase(b) == 0 : a == b;
}

bool rvstIsNameExist(const AcDbObjectId& container, const CString& name) { return rvstContainerHas(container, name); }

// Returns the base itself when it is free, otherwise the first free of "base (1)", "base (2)" and
// so on. If all numbers up to kLastNameNumber are taken, the last candidate comes back although it
// exists.
CString rvstGetNextName(const AcDbObjectId& container, const CString& base) {
  if (!rvstContainerHas(container, base)) return base;
  CString candidate = base;
  for (int j = 1; j <= kLastNameNumber; ++j) {
    candidate.Format(u"%s (%d)", base.GetString(), j);
    if (!rvstContainerHas(container, candidate)) return candidate;
  }
  return candidate;
}

// Takes off the suffix rvstGetNextName adds: "Wall (2)" becomes "Wall". The text between the first
// " (" and the final bracket must be an integer or the no-value text, so "A (b) (2)" stays whole.
CString rvstTrimNameNumber(const CString& name) {
  CString text = name;
  text.Trim();
  const int open = text.Find(kNumberOpen);
  // The empty test comes first, as it guards the access to the last character.
  if (text.IsEmpty() || text[text.GetLength() - 1] != u')' || open < 0) return text;
  const int numberStart = open + CString(kNumberOpen).GetLength();
  const CString number = text.Mid(numberStart, text.GetLength() - 1 - numberStart);
  int parsed = 0;
  if (number == RvStValue::noValueText() || rvutStrToInt(number, parsed)) return text.Left(open);
  return text;
}

void rvstSortNameNumber(AcArray<int64_t>& numbers, CStringArray& names, CStringArray* names2) {
  rvstSortByName(numbers, names, names2);
}

void rvstSortNameNumber(AcArray<int>& numbers, CStringArray& names, CStringArray* names2) {
  rvstSortByName(numbers, names, names2);
}

void rvstSortNameObjectId(CStringArray& names, AcDbObjectIdArray& ids) { rvstSortByName(ids, names, nullptr); }

// Returns +1 when a sorts first, -1 when b does and 0 when equal. The texts are taken by value
// because they are trimmed and upper-cased here, so case and outer spaces do not count.
int rvstSmartCompare(CString a, CString b) {
  a.Trim();
  b.Trim();
  a.MakeUpper();
  b.MakeUpper();
  // Empty texts sort first, so that the order is the same whichever side they are on.
  if (a.IsEmpty() || b.IsEmpty()) {
    if (a.IsEmpty() && b.IsEmpty()) return 0;
    return a.IsEmpty() ? 1 : -1;
  }
  const int ca = rvstSmartClass(a);
  const int cb = rvstSmartClass(b);
  // Only texts of the same class are compared by content, so "IV" precedes "3".
  if (ca != cb) return rvstFirstWhenSmaller(ca, cb);
  if (ca == kSmartRoman) return rvstFirstWhenSmaller(rvstRomanIndex(a), rvstRomanIndex(b));
  if (ca == kSmartNumber) return rvstCompareNumbered(a, b);
  return rvstCompareTexts(a, b);
}

void rvstSmartSort(CStringArray& names, AcArray<int64_t>* items) {
  // -1 means a belongs after b, which is when the exchange sort has to swap.
  rvstExchangeSort(
      names, [](const CString& a, const CString& b) { return rvstSmartCompare(a, b) == -1; },
      [&](int i, int k) {
        if (items && k < items->length()) std::swap((*items)[i], (*items)[k]);
      });
}

// The text is "name|description", split at the first bar; later bars stay in the description.
// Without a bar both functions return the whole text.
CString rvstStringGetPropertyName(const CString& text) {
  const int bar = text.Find(kPropertySeparator);
  return bar < 0 ? text : text.Left(bar);
}

CString rvstStringGetPropertyDescription(const CString& text) {
  const int bar = text.Find(kPropertySeparator);
  return bar < 0 ? text : text.Mid(bar + 1);
}
