#pragma once
// Dates in the archive forms of assemblies and subassemblies: seven 16-bit parts, the year first, the
// month before the day in a subassembly's and after it in an assembly's (the command modules outside
// write both orders). A date whose parts no drawing date can hold is damage.
#include "afxarchive.h"
#include "dbdate.h"

enum class RvCrDateOrder { kMonthDay, kDayMonth };

inline void rvcrStoreArchiveDate(CArchive& archive, const AcDbDate& date, RvCrDateOrder order) {
  archive << date.year();
  if (order == RvCrDateOrder::kMonthDay) {
    archive << date.month() << date.day();
  } else {
    archive << date.day() << date.month();
  }
  archive << date.hour() << date.minute() << date.second() << date.millisecond();
}

// False (the date untouched) for parts out of their ranges.
inline bool rvcrLoadArchiveDate(CArchive& archive, AcDbDate& date, RvCrDateOrder order) {
  short year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
  archive >> year;
  if (order == RvCrDateOrder::kMonthDay) {
    archive >> month >> day;
  } else {
    archive >> day >> month;
  }
  archive >> hour >> minute >> second >> ms;
  const bool valid = year > 0 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour >= 0 &&
                     hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 && ms >= 0 && ms < 1000;
  if (!valid) return false;
  date.setDate(month, day, year);
  date.setTime(hour, minute, second, ms);
  return true;
}
