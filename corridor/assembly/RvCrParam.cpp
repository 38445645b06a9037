#include "RvCrParam.h"

#include <cmath>
#include <climits>
#include <cstdlib>

#include "RvStValueAngle.h"
#include "RvStValueDistance.h"
#include "RvStValueGrade.h"
#include "rvcrExports.h"
#include "rvutNumbers.h"

namespace {

// The sign rule of a range type. Not-a-number is refused by every rule that has a sign to check: a
// value that cannot be compared does not satisfy "positive" or "non-zero".
bool rvcrParamInRange(RvCr::ParamRangeType range, double v) {
  switch (range) {
    case RvCr::kRangeNonZero: return !std::isnan(v) && v != 0.0;
    case RvCr::kRangeNonNegative: return !std::isnan(v) && !(v < 0.0);
    case RvCr::kRangePositive: return v > 0.0;
    case RvCr::kRangeNonPositive: return !std::isnan(v) && !(v > 0.0);
    case RvCr::kRangeNegative: return v < 0.0;
    default: return true;
  }
}

}  // namespace

RvCrParam::RvCrParam(RvCr::ParamType type) : mType(type) {}

RvCrParam::RvCrParam(const RvCrParam& other) { *this = other; }

RvCrParam::~RvCrParam() = default;

RvCrParam& RvCrParam::operator=(const RvCrParam& other) {
  if (&other == this) return *this;
  mName = other.mName;
  mDescription = other.mDescription;
  mReadOnly = other.mReadOnly;
  mType = other.mType;
  mOrder = other.mOrder;
  mDoubleType = other.mDoubleType;
  mRangeType = other.mRangeType;
  mIntegerType = other.mIntegerType;
  mList.removeAll();
  for (int i = 0; i < other.mList.length(); ++i) mList.append(other.mList[i]);
  mValue = other.mValue;
  mFormat = other.mFormat;
  return *this;
}

void RvCrParam::setOrder(int order) {
  // The smallest integer has no magnitude of its own type: it is kept as the largest.
  mOrder = order == INT_MIN ? INT_MAX : std::abs(order);
}

int RvCrParam::addListValue(const CString& text) {
  mList.append(text);
  return mList.length() - 1;
}

void RvCrParam::setTrueFalseStrings(const CString& trueText, const CString& falseText) {
  mList.removeAll();
  mList.append(trueText);
  mList.append(falseText);
}

CString RvCrParam::trueValueString() const { return mList.length() >= 2 ? mList[0] : CString(u"Да"); }
CString RvCrParam::falseValueString() const { return mList.length() >= 2 ? mList[1] : CString(u"Нет"); }

bool RvCrParam::isDoubleValueCorrect(double value) const { return rvcrParamInRange(mRangeType, value); }

bool RvCrParam::isIntegerValueCorrect(int value) const {
  return mIntegerType != RvCr::kIntegerNumber || rvcrParamInRange(mRangeType, value);
}

void RvCrParam::setValueDouble(double value) {
  if (isDoubleValueCorrect(value)) mValue.setValueDouble(value);
}

void RvCrParam::setValueInteger(int value) {
  if (isIntegerValueCorrect(value)) mValue.setValueInteger(value);
}

bool RvCrParam::setParamValue(const RvRsParamValue& value) {
  mValue = value;
  return true;
}

CString RvCrParam::valueToPrompt() const {
  switch (mType) {
    case RvCr::kParamInteger: return formatStringInteger();
    case RvCr::kParamString: return valueString();
    case RvCr::kParamDouble: return formatStringDouble();
    case RvCr::kParamBoolean: return formatStringBoolean();
    default: return CString();
  }
}

bool RvCrParam::promptToValue(const CString& text) {
  switch (mType) {
    case RvCr::kParamInteger: return setValueIntegerFromString(text);
    case RvCr::kParamString: mValue.setValueString(text); return true;
    case RvCr::kParamDouble: return setValueDoubleFromString(text);
    case RvCr::kParamBoolean: return setValueBooleanFromString(text);
    default: return false;
  }
}

CString RvCrParam::formatStringDouble() const {
  const double v = valueDouble();
  if (!mFormat.IsEmpty()) {
    switch (mDoubleType) {
      case RvCr::kParamPlainDouble: return RvStValueDouble(mFormat).valueToPrompt(v);
      case RvCr::kParamDistance: return RvStValueDistance(mFormat).valueToPrompt(v);
      case RvCr::kParamGrade:
      case RvCr::kParamSlope: return RvStValueGrade(mFormat).valueToPrompt(v);
      case RvCr::kParamElevation: return RvStValueElevation(mFormat).valueToPrompt(v);
      case RvCr::kParamAngle:
      case RvCr::kParamDirection: return RvStValueAngle(mFormat).valueToPrompt(v);
      default: return CString();
    }
  }
  switch (mDoubleType) {
    case RvCr::kParamPlainDouble: return rvcrDoubleToString(v);
    case RvCr::kParamDistance: return rvcrDistanceToString(v, 1, CString());
    case RvCr::kParamGrade: return rvcrGradeToString(v, 1);
    case RvCr::kParamElevation: return rvcrElevationToString(v, 1);
    case RvCr::kParamAngle: return rvcrAngleToString(v, 1);
    case RvCr::kParamDirection: return rvcrDirectionToString(v, 1);
    case RvCr::kParamSlope: return rvcrSlopeToString(v, 1);
    default: return CString();
  }
}

CString RvCrParam::formatStringInteger() const {
  const int index = valueInteger();
  const bool inList = index >= 0 && index < mList.length();
  switch (mIntegerType) {
    case RvCr::kIntegerNumber: return rvcrIntegerToString(index);
    case RvCr::kIntegerClosedList: return inList ? mList[index] : CString();
    case RvCr::kIntegerOpenList: return inList ? mList[index] : valueString();
    case RvCr::kIntegerText: return valueString();
    default: return CString();
  }
}

CString RvCrParam::formatStringBoolean() const { return valueBoolean() ? trueValueString() : falseValueString(); }

bool RvCrParam::setValueDoubleFromString(const CString& text) {
  double number = 0.0;
  int parsed = 0;
  switch (mDoubleType) {
    case RvCr::kParamPlainDouble: parsed = rvcrStringToDouble(text, number); break;
    case RvCr::kParamDistance: parsed = rvcrStringToDistance(text, number); break;
    case RvCr::kParamElevation: parsed = rvcrStringToElevation(text, number); break;
    case RvCr::kParamAngle: parsed = rvcrStringToDirection(text, number); break;
    case RvCr::kParamDirection: parsed = rvcrStringToAngle(text, number); break;
    case RvCr::kParamGrade:
    case RvCr::kParamSlope: {
      // The form of the typed text chooses the grade format; the parameter's own format is not used.
      RvStValueGrade grade;
      if (text.Find(u"%") >= 0) {
        grade.setFormat(RvSt::kGradePercentSigned);
      } else if (text.Find(u"/") >= 0 || text.Find(u":") >= 0) {
        grade.setFormat(RvSt::kGradeRise);
      } else {
        grade.setFormat(RvSt::kGradePermille);
      }
      parsed = grade.promptToValue(text, number);
      break;
    }
    default: return false;
  }
  if (!parsed || !isDoubleValueCorrect(number)) return false;
  mValue.setValueDouble(number);
  return true;
}

bool RvCrParam::setValueIntegerFromString(const CString& text) {
  if (mIntegerType == RvCr::kIntegerNumber) {
    int number = 0;
    if (!rvutStrToInt(text, number) || !isIntegerValueCorrect(number)) return false;
    mValue.setValueInteger(number);
    return true;
  }
  if (mIntegerType == RvCr::kIntegerClosedList || mIntegerType == RvCr::kIntegerOpenList) {
    for (int i = 0; i < mList.length(); ++i) {
      if (text.CompareNoCase(mList[i]) == 0) {
        mValue.setValueInteger(i);
        return true;
      }
    }
    if (mIntegerType == RvCr::kIntegerClosedList) return false;
  } else if (mIntegerType != RvCr::kIntegerText) {
    return false;
  }
  mValue.setValueInteger(-1);
  mValue.setValueString(text);
  return true;
}

bool RvCrParam::setValueBooleanFromString(const CString& text) {
  if (text.CompareNoCase(trueValueString()) == 0) {
    mValue.setValueBoolean(true);
    return true;
  }
  if (text.CompareNoCase(falseValueString()) == 0) {
    mValue.setValueBoolean(false);
    return true;
  }
  int number = 0;
  if (!rvutStrToInt(text, number) || (number != 0 && number != 1)) return false;
  mValue.setValueBoolean(number == 1);
  return true;
}
