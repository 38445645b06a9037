#pragma once
// The value kinds and the display settings of the typed values. Every setting is stored as a 32-bit
// enumeration; its number is what a format token's code stands for (see RvStValue's token tables), so
// the numbers below are a stored format and never change.
#include <cstdint>

namespace RvSt {

enum ValueType : int32_t {
  kValueInteger = 0,
  kValueString = 1,
  kValueDouble = 2,
  kValueDistance = 3,
  kValueCoordinate = 4,
  kValueElevation = 5,
  kValueAngle = 6,
  kValueDirection = 7,
  kValueArea = 8,
  kValueVolume = 9,
  kValueGrade = 10,
  kValueStation = 11,
  kValuePaper = 12,
  kValueNone = 13,  // belongs to no kind: nothing reports or creates it
  kValueMass = 14,
  kValueTime = 15,
};

enum DistanceUnitType : int32_t {
  kDistMillimeter = 0,
  kDistCentimeter = 1,
  kDistDecimeter = 2,
  kDistMeter = 3,
  kDistKilometer = 4,
  kDistInch = 5,
  kDistFoot = 6,
  kDistYard = 7,
  kDistMile = 8,
};

enum AngleUnitType : int32_t { kAngleDegree = 0, kAngleRadian = 1, kAngleGrad = 2 };

enum AreaUtitType : int32_t {
  kAreaSquareMeter = 0,
  kAreaAcre = 1,
  kAreaHectare = 2,
  kAreaSquareKilometer = 3,
  kAreaSquareFoot = 4,
  kAreaSquareYard = 5,
  kAreaSquareMile = 6,
};

enum VolumeUnitType : int32_t {
  kVolumeCubicMeter = 0,
  kVolumeCubicInch = 1,
  kVolumeCubicFoot = 2,
  kVolumeCubicYard = 3
};

enum MassUnitType : int32_t { kMassGram = 0, kMassKilogram = 1, kMassCentner = 2, kMassTonne = 3 };

enum TimeUnitType : int32_t { kTimeSecond = 0, kTimeMinute = 1, kTimeHour = 2, kTimeDay = 3, kTimeYear = 4 };

enum CoordinateFormatType : int32_t { kCoordinatePlain = 0, kCoordinateDivided = 1 };

enum StationFormatType : int32_t { kStationFormatS = 0, kStationFormatD = 1, kStationFormatI = 2 };

enum AngleFormatType : int32_t {
  kAngleFormatDecimal = 0,
  kAngleFormatDmsD = 1,
  kAngleFormatDmsS = 2,
  kAngleFormatDmsP = 3,
  kAngleFormatDmsH = 4,
  kAngleFormatDmsA = 5,
};

enum GradeFormatType : int32_t {
  kGradeDecimal = 0,
  kGradePercent = 1,
  kGradePercentSigned = 2,
  kGradePermille = 3,
  kGradePermilleSigned = 4,
  kGradeRise = 5,
  kGradeRun = 6,
};

enum DirectionMeasurementType : int32_t { kMeasureAzimuth = 0, kMeasureBearing = 1 };

// Number of decimals, 0 to 8.
enum PrecisionType : int32_t { kPrecision0 = 0, kPrecision8 = 8 };

enum RoundingType : int32_t { kRoundNearest = 0, kRoundUp = 1, kRoundTruncate = 2, kRoundHalfEven = 3 };

enum DecimalCharacterType : int32_t { kDecimalPoint = 0, kDecimalComma = 1 };

enum SignType : int32_t {
  kSignNegative = 0,       // "-" for negatives
  kSignBrackets = 1,       // negatives in brackets
  kSignAlways = 2,         // "-" or "+"
  kSignNone = 3,           // no sign
  kSignInverted = 4,       // "-" in front of values that are not negative, nothing for negatives
  kSignStationBefore = 5,  // read by the station value
  kSignStationAfter = 6,   // read by the station value
};

enum CapitalizationType : int32_t { kCapsAsTyped = 0, kCapsUpper = 1, kCapsLower = 2, kCapsTitle = 3 };

enum DropDecimalType : int32_t { kKeepDecimals = 0, kDropDecimals = 1 };

enum OutputType : int32_t {
  kOutputFull = 0,
  kOutputLeftDigits = 1,
  kOutputRightDigits = 2,
  kOutputDecimalCharacter = 3,
  kOutputStationLeft = 10,
  kOutputStationLeftLong = 11,
  kOutputStationRight = 12,
  kOutputStationCharacter = 13,
  kOutputStationX = 14,
  kOutputStationN = 15,
  kOutputAngleDegrees = 20,
  kOutputAngleMinutes = 21,
  kOutputAngleSeconds = 22,
  kOutputDirectionText = 23,
  kOutputDirectionValue = 24,
  kOutputCoordinateWhole = 30,
  kOutputCoordinateDelimiter = 31,
  kOutputCoordinateRemainder = 32,
};

enum CoordinateDelimiterCharType : int32_t { kDelimiterA = 0, kDelimiterB = 1, kDelimiterX = 2, kDelimiterY = 3 };

enum StationDelimiterCharacterType : int32_t {
  kStationCharP = 0,
  kStationCharM = 1,
  kStationCharA = 2,
  kStationCharU = 3,
  kStationCharN = 4,
};

enum StationDelimiterDigitType : int32_t {
  kStationDigit1 = 0,
  kStationDigit2 = 1,
  kStationDigit3 = 2,
  kStationDigit4 = 3,
  kStationDigit5 = 4,
};

enum StationDropPlusType : int32_t { kKeepPlus = 0, kDropPlus = 1 };

// Any integer: the minimal width of a station text.
enum StationMinimalWidthType : int32_t { kStationWidthNone = 0 };

}  // namespace RvSt

// The no-value markers shared by the whole system, and the text shown for a missing value.
inline constexpr double kRvStNoValueDouble = -1e20;
inline constexpr int32_t kRvStNoValueInteger = INT32_MIN;
inline constexpr char16_t kRvStNoValueText[] = u".";
