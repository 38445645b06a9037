// The user's collation: the order in which Windows sorts texts for a Russian user (CompareStringW,
// CString::Collate). Each character gets three weights: its letter (primary), its diacritic
// (secondary: Ё is Е with a diaeresis) and its case (tertiary: lower case first). Texts are compared
// level by level, so that case and diacritics only decide between texts that are otherwise equal.
#include <algorithm>
#include <vector>

#include "rvtext.h"

namespace rv {

namespace {

// Primary groups, in sort order: symbols and punctuation, digits, Latin, Greek, Cyrillic, the rest.
constexpr int kCollateSymbols = 0x10000;
constexpr int kCollateDigits = 0x20000;
constexpr int kCollateLatin = 0x30000;
constexpr int kCollateGreek = 0x40000;
constexpr int kCollateCyrillic = 0x50000;
constexpr int kCollateOther = 0x60000;
// Room between two letters of an alphabet for the letters sorted right after one of them.
constexpr int kCollateStep = 0x10;

struct CollationElement {
  int primary = 0;
  int secondary = 0;
  int tertiary = 0;
};

// The base letter of a Latin-1 letter with a diacritic, and the diacritic's secondary weight; 0 when
// the character is none of them.
char16_t latinBase(char16_t lower, int& diacritic) {
  static const char16_t kBase[] = u"aaaaaaaceeeeiiiidnooooo/ouuuuyty";  // U+00E0 to U+00FF
  if (lower == 0xDF) {                                                  // ß: s with a mark of its own
    diacritic = 0x20;
    return u's';
  }
  if (lower < 0xE0 || lower > 0xFF || lower == 0xF7) return 0;
  diacritic = 1 + (lower - 0xE0);
  return kBase[lower - 0xE0];
}

// Cyrillic letters of other alphabets sorted right after a Russian letter: their place after it.
int cyrillicNeighbour(char16_t lower, char16_t& russian) {
  switch (lower) {
    case 0x0491: russian = 0x0433; return 1;  // ґ after г
    case 0x0454: russian = 0x0435; return 2;  // є after е (ё shares е's place)
    case 0x0456: russian = 0x0438; return 1;  // і after и
    case 0x0457: russian = 0x0438; return 2;  // ї after і
    case 0x045E: russian = 0x0443; return 1;  // ў after у
    default: return 0;
  }
}

// Word sort leaves the hyphen and the apostrophe out of the comparison until all else is equal.
bool isWordSortIgnorable(char16_t c) { return c == u'-' || c == u'\'' || c == 0x2011 || c == 0x00AD; }

bool isLetterOrDigit(char16_t lower) {
  if ((lower >= u'0' && lower <= u'9') || (lower >= u'a' && lower <= u'z')) return true;
  if (lower >= 0xC0 && lower <= 0x24F && lower != 0xD7 && lower != 0xF7) return true;
  return lower >= 0x370;
}

CollationElement elementOf(char16_t c) {
  CollationElement e;
  const char16_t lower = toLower(c);
  e.tertiary = lower != c ? 1 : 0;
  int diacritic = 0;
  char16_t russian = 0;
  if (lower >= u'0' && lower <= u'9') {
    e.primary = kCollateDigits + (lower - u'0');
  } else if (lower >= u'a' && lower <= u'z') {
    e.primary = kCollateLatin + (lower - u'a') * kCollateStep;
  } else if (const char16_t base = latinBase(lower, diacritic); base >= u'a' && base <= u'z') {
    e.primary = kCollateLatin + (base - u'a') * kCollateStep;
    e.secondary = diacritic;
  } else if (lower >= 0x0100 && lower <= 0x024F) {
    e.primary = kCollateLatin + 26 * kCollateStep + lower;  // Latin Extended: after z
  } else if (lower >= 0x0370 && lower <= 0x03FF) {
    e.primary = kCollateGreek + lower;
  } else if (lower == 0x0451) {  // ё: е with a diaeresis
    e.primary = kCollateCyrillic + (0x0435 - 0x0430) * kCollateStep;
    e.secondary = 1;
  } else if (lower >= 0x0430 && lower <= 0x044F) {
    e.primary = kCollateCyrillic + (lower - 0x0430) * kCollateStep;
  } else if (const int after = cyrillicNeighbour(lower, russian); after > 0) {
    e.primary = kCollateCyrillic + (russian - 0x0430) * kCollateStep + after;
  } else if (lower >= 0x0400 && lower <= 0x052F) {
    e.primary = kCollateCyrillic + 32 * kCollateStep + lower;  // after я
  } else if (!isLetterOrDigit(lower)) {
    e.primary = kCollateSymbols + lower;
  } else {
    e.primary = kCollateOther + lower;
  }
  return e;
}

// The elements of a text in order, and apart from them the word-sort ignorables with their positions.
struct CollationKey {
  std::vector<CollationElement> elements;
  std::vector<std::pair<size_t, char16_t>> ignored;
};

CollationKey keyOf(std::u16string_view text, unsigned flags) {
  CollationKey key;
  key.elements.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == 0) continue;  // embedded terminators do not count, as on Windows
    const CollationElement e = elementOf(c);
    const bool symbol = e.primary < kCollateDigits;
    if (symbol && (flags & kCollateIgnoreSymbols) != 0) continue;
    if ((flags & kCollateStringSort) == 0 && isWordSortIgnorable(c)) {
      key.ignored.emplace_back(key.elements.size(), c);
      continue;
    }
    key.elements.push_back(e);
  }
  return key;
}

template <class Weight>
int compareLevel(const CollationKey& a, const CollationKey& b, Weight weight) {
  const size_t n = std::min(a.elements.size(), b.elements.size());
  for (size_t i = 0; i < n; ++i) {
    const int x = weight(a.elements[i]), y = weight(b.elements[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.elements.size() == b.elements.size()) return 0;
  return a.elements.size() < b.elements.size() ? -1 : 1;
}

int compareIgnored(const CollationKey& a, const CollationKey& b) {
  if (a.ignored == b.ignored) return 0;
  // The text without them comes first; then the one whose first difference comes later in the text.
  return std::lexicographical_compare(a.ignored.begin(), a.ignored.end(), b.ignored.begin(), b.ignored.end()) ? -1 : 1;
}

}  // namespace

int collate(std::u16string_view a, std::u16string_view b, unsigned flags) {
  const CollationKey ka = keyOf(a, flags), kb = keyOf(b, flags);
  if (int c = compareLevel(ka, kb, [](const CollationElement& e) { return e.primary; })) return c;
  if ((flags & kCollateIgnoreDiacritics) == 0) {
    if (int c = compareLevel(ka, kb, [](const CollationElement& e) { return e.secondary; })) return c;
  }
  if ((flags & kCollateIgnoreCase) == 0) {
    if (int c = compareLevel(ka, kb, [](const CollationElement& e) { return e.tertiary; })) return c;
  }
  if ((flags & kCollateIgnoreSymbols) != 0) return 0;
  return compareIgnored(ka, kb);
}

}  // namespace rv
