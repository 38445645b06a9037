#pragma once
// AcDbDate: a calendar date and time of day as the host keeps creation and change stamps. Filed as
// two 32-bit integers: the date as yyyymmdd and the milliseconds since midnight.
#include "acadstrc.h"
#include "adesk.h"

class AcDbDwgFiler;

class AcDbDate {
public:
  // The default date: 1 January 1970, midnight.
  AcDbDate() = default;

  void getDate(short& month, short& day, short& year) const;
  void setDate(int month, int day, int year);
  void getTime(short& hour, short& minute, short& second, short& millisecond) const;
  void setTime(int hour, int minute, int second, int millisecond);
  short month() const { return mMonth; }
  short day() const { return mDay; }
  short year() const { return mYear; }
  short hour() const { return mHour; }
  short minute() const { return mMinute; }
  short second() const { return mSecond; }
  short millisecond() const { return mMillisecond; }

  // Sets the date and time to the local time now.
  void getLocalTime();

  // Reading refuses a record whose parts are no date or time (eInvalidInput) and keeps the date.
  Acad::ErrorStatus dwgOut(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgIn(AcDbDwgFiler* filer);

  bool operator==(const AcDbDate& other) const = default;

private:
  short mMonth = 1;
  short mDay = 1;
  short mYear = 1970;
  short mHour = 0;
  short mMinute = 0;
  short mSecond = 0;
  short mMillisecond = 0;
};
