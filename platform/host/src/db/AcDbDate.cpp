/*
 * Keeps a calendar date and time of day as separate short fields, fills them from callers, the
 * local clock or a drawing filer, and files them as two 32-bit integers, date first, then time.
 */
#include "dbdate.h"

#include "dbfiler.h"
#include "windows.h"

namespace {
constexpr Adesk::Int32 kMillisecondsPerDay = 24 * 60 * 60 * 1000;

// Month and day are bounded separately, with 31 allowed for every month; zero and negative values
// are refused.
bool isDate(Adesk::Int32 ymd) {
  const Adesk::Int32 month = ymd / 100 % 100;
  const Adesk::Int32 day = ymd % 100;
  return ymd > 0 && ymd <= 99991231 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}
}  // namespace

void AcDbDate::getDate(short& month, short& day, short& year) const {
  month = mMonth;
  day = mDay;
  year = mYear;
}

// Narrows to short without a range check, so dwgIn validates before calling it.
void AcDbDate::setDate(int month, int day, int year) {
  mMonth = static_cast<short>(month);
  mDay = static_cast<short>(day);
  mYear = static_cast<short>(year);
}

void AcDbDate::getTime(short& hour, short& minute, short& second, short& millisecond) const {
  hour = mHour;
  minute = mMinute;
  second = mSecond;
  millisecond = mMillisecond;
}

void AcDbDate::setTime(int hour, int minute, int second, int millisecond) {
  mHour = static_cast<short>(hour);
  mMinute = static_cast<short>(minute);
  mSecond = static_cast<short>(second);
  mMillisecond = static_cast<short>(millisecond);
}

// The host reads the machine's clock as Windows gives it, so that a clock set for a test or a
// reproducible run (SOURCE_DATE_EPOCH) stamps the drawing too.
void AcDbDate::getLocalTime() {
  SYSTEMTIME local{};
  GetLocalTime(&local);
  setDate(local.wMonth, local.wDay, local.wYear);
  setTime(local.wHour, local.wMinute, local.wSecond, local.wMilliseconds);
}

Acad::ErrorStatus AcDbDate::dwgOut(AcDbDwgFiler* filer) const {
  // The decimal digits read as yyyymmdd: 15 March 2024 becomes 20240315.
  filer->writeInt32(Adesk::Int32(mYear) * 10000 + mMonth * 100 + mDay);
  // Milliseconds since midnight: 13:45:30.250 gives 49530250.
  filer->writeInt32(((Adesk::Int32(mHour) * 60 + mMinute) * 60 + mSecond) * 1000 + mMillisecond);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbDate::dwgIn(AcDbDwgFiler* filer) {
  Adesk::Int32 ymd = 0;
  Adesk::Int32 ms = 0;
  if (filer->readInt32(&ymd) != Acad::eOk) return filer->filerStatus();
  if (filer->readInt32(&ms) != Acad::eOk) return filer->filerStatus();
  // Both integers are read and checked before either setter runs, so a failed read leaves the old
  // value whole.
  if (!isDate(ymd) || ms < 0 || ms >= kMillisecondsPerDay) return Acad::eInvalidInput;
  setDate(ymd / 100 % 100, ymd % 100, ymd / 10000);
  setTime(ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000);
  return Acad::eOk;
}
