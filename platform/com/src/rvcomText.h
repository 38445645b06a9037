#pragma once
// Date and text helpers shared by the COM support classes and the ADO provider.
#include <string>
#include <string_view>

#include "oleauto.h"

namespace rvcom {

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

// A character of a bare name in SQL and filter text: an ASCII letter or digit, '_', or any character
// beyond ASCII.
inline bool isWordChar(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c >= 0x80;
}

}  // namespace rvcom
