#pragma once
// Text and date helpers shared by the COM support classes and the ADO provider.
#include <string>
#include <string_view>

#include "oleauto.h"

namespace rvcom {

std::string toUtf8(std::u16string_view text);
std::u16string fromUtf8(std::string_view text);

// Compares two texts ignoring the case of Latin and Cyrillic letters, as the database engine compares
// text: negative, zero or positive.
int compareNoCase(std::u16string_view a, std::u16string_view b);
char32_t foldCase(char32_t c);
// Decodes the code points of a UTF-16 text (a lone surrogate reads as U+FFFD).
std::u32string codePoints(std::u16string_view text);

struct DateParts {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};

// OLE automation dates: days since 1899-12-30, the fraction the time of day (its magnitude for dates
// before that day).
DATE dateFromParts(const DateParts& parts);
DateParts partsFromDate(DATE date);
bool validDateParts(const DateParts& parts);
// "YYYY-MM-DD[ HH:MM[:SS[.fff]]]" (also with 'T'), "DD.MM.YYYY [time]", "MM/DD/YYYY [time]" or a time
// "HH:MM[:SS]" alone.
bool parseDate(std::u16string_view text, DATE& out);
// "YYYY-MM-DD HH:MM:SS" (".fff" added when there are milliseconds); withTime false drops a midnight time.
std::u16string formatDate(DATE date, bool alwaysTime);

std::u16string_view trim(std::u16string_view text);

}  // namespace rvcom
