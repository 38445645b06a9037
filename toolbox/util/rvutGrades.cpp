// Grade conversion and the grade relation without the dialog.
#include "rvutGrades.h"

#include <cmath>

#include "RvMtRedirect.h"
#include "RvUtDlgGradeCalculate.h"
#include "RvUtResourceSwitch.h"

namespace {

constexpr double kGradePi = 3.141592653589793;
constexpr double kPercent = 100.0;
constexpr double kPerMille = 1000.0;

double gradeToRadians(double degrees) { return degrees * kGradePi / 180.0; }
double toDegrees(double radians) { return radians / kGradePi * 180.0; }

// Rise over run as a number from a value in a unit; false for an unknown unit.
bool ratioOf(double value, int unit, double& ratio) {
  switch (unit) {
    case kRvUtGradePercent: ratio = value / kPercent; return true;
    case kRvUtGradePerMille: ratio = value / kPerMille; return true;
    case kRvUtGradeDegrees: ratio = std::tan(gradeToRadians(value)); return true;
    default: return false;
  }
}

// The grade unit last chosen in the calculator dialog (the dialog's numbering), degrees at first.
int gRvUtRememberedGradeUnit = kRvUtDialogDegrees;

// The dialog form: the dialog shows the values, the grade in the remembered unit; after OK the four values
// come back with the grade as rise over run, as the form without the dialog gives it.
bool runGradeDialog(int quantity, double& baseElevation, double& length, double& grade, double& designElevation,
                    bool enable, bool enableSecond, CWnd* parent) {
  RvUtResourceSwitch resources;
  RvUtDlgGradeCalculate dialog(parent);
  dialog.m_enableCondition = enable ? 1 : 0;
  dialog.m_enableSecond = enableSecond ? 1 : 0;
  dialog.m_condition = quantity;
  dialog.m_baseElevation = baseElevation;
  dialog.m_projectionLength = length;
  dialog.m_designElevation = designElevation;
  dialog.m_gradeUnits = gRvUtRememberedGradeUnit;
  double radians = std::atan(grade);
  dialog.m_angle = RvMtRedirect::FM_RDGR(&radians);
  dialog.m_gradeValue = rvutGradeFromTangent(grade, gRvUtRememberedGradeUnit);
  if (dialog.DoModal() != IDOK) return false;
  baseElevation = dialog.m_baseElevation;
  length = dialog.m_projectionLength;
  designElevation = dialog.m_designElevation;
  grade = rvutGradeTangent(dialog.m_gradeValue, kRvUtDialogRatio);
  gRvUtRememberedGradeUnit = dialog.m_gradeUnits;
  return true;
}

}  // namespace

double rvutConvertAngle(double value, int fromUnit, int toUnit) {
  if (fromUnit == toUnit) return value;
  if (fromUnit == kRvUtGradePercent && toUnit == kRvUtGradePerMille) return value * 10.0;
  if (fromUnit == kRvUtGradePerMille && toUnit == kRvUtGradePercent) return value / 10.0;
  double ratio = 0.0;
  if (!ratioOf(value, fromUnit, ratio)) return value;
  switch (toUnit) {
    case kRvUtGradePercent: return kPercent * ratio;
    case kRvUtGradePerMille: return kPerMille * ratio;
    case kRvUtGradeDegrees: return toDegrees(std::atan(ratio));
    default: return value;
  }
}

bool rvutGradeCalculator(int quantity, double& baseElevation, double& length, double& grade, double& designElevation,
                         bool enable, bool enableSecond, bool useDialog, CWnd* parent) {
  if (useDialog)
    return runGradeDialog(quantity, baseElevation, length, grade, designElevation, enable, enableSecond, parent);
  switch (quantity) {
    case kRvUtDesignElevation: designElevation = baseElevation - length * grade; return true;
    case kRvUtGrade:
      if (length == 0.0) {
        grade = 0.0;
        return false;
      }
      grade = (baseElevation - designElevation) / length;
      return true;
    case kRvUtHorizontalLength:
      if (grade == 0.0) {
        length = 0.0;
        return false;
      }
      length = std::fabs((baseElevation - designElevation) / grade);
      return true;
    default: return true;
  }
}
