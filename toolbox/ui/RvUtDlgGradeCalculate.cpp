// The elevation and grade calculator dialog.
#include "RvUtDlgGradeCalculate.h"

#include <cmath>

#include "RvMtRedirect.h"
#include "RvUtDialogTemplates.h"
#include "acedads.h"
#include "adscodes.h"

namespace {

// Calculates one of three values, design elevation, grade or projected length, from the other two
// and a base elevation. Each edit reads the changed field into its member, and recalculate then
// derives the value chosen by the radio buttons and the length along the slope. m_angle, in
// degrees, is what the calculation works from; the grade shown is converted through its tangent
// into the unit picked in the list. OnOK reads the fields once more and leaves the grade as a 1:x
// ratio.
constexpr UINT kGradeBaseId = 300;
constexpr UINT kGradeProjectionId = 301;
constexpr UINT kGradeValueId = 302;
constexpr UINT kGradeDesignId = 303;
constexpr UINT kGradeUnitListId = 304;
constexpr UINT kGradeSlopeId = 305;
constexpr UINT kGradeConditionFirstId = 306;
constexpr UINT kGradeConditionLastId = 308;
constexpr double kGradePercent = 100.0;
constexpr double kGradePerMille = 1000.0;
constexpr double kGradeLengthMinimum = 1e-10;
constexpr double kGradeLengthMaximum = 1e10;
constexpr int kGradeDefaultDecimals = 2;

// The conversion routine takes a pointer; handing it the by-value parameter keeps the caller's
// number out of its reach.
double gradeRadians(double degrees) { return RvMtRedirect::FM_GRRD(&degrees); }
double gradeDegrees(double radians) { return RvMtRedirect::FM_RDGR(&radians); }

struct GradeFieldSetting {
  int decimals;
  double limit;
};

// Decimals and the symmetric range of the grade field by unit.
GradeFieldSetting gradeFieldSetting(int unit) {
  switch (unit) {
    case kRvUtDialogPercent: return {2, 10000.0};
    case kRvUtDialogPerMille: return {2, 100000.0};
    case kRvUtDialogRatio: return {4, 1000000.0};
    // Degrees stop short of 90, where the tangent has no finite value.
    default: return {2, 89.99};
  }
}

// The host's LUPREC (decimals of lengths), 2 when it cannot be read.
int lengthDecimals() {
  resbuf rb{};
  if (acedGetVar(u"LUPREC", &rb) != RTNORM || rb.restype != RTSHORT) return kGradeDefaultDecimals;
  return rb.resval.rint;
}

}  // namespace

// The tangent is the common form between units: 5 percent, 50 per mille and a ratio of 1:20 all
// give 0.05. A ratio of 0 stands for flat ground and gives 0, which avoids the division.
double rvutGradeTangent(double value, int unit) {
  switch (unit) {
    case kRvUtDialogPercent: return value / kGradePercent;
    case kRvUtDialogPerMille: return value / kGradePerMille;
    case kRvUtDialogRatio: return value == 0.0 ? 0.0 : 1.0 / value;
    default: return std::tan(gradeRadians(value));
  }
}

// The reverse of rvutGradeTangent: 0.05 gives 5, 50, 20 or about 2.86 degrees. A flat grade again
// becomes a ratio of 0.
double rvutGradeFromTangent(double tangent, int unit) {
  switch (unit) {
    case kRvUtDialogPercent: return kGradePercent * tangent;
    case kRvUtDialogPerMille: return kGradePerMille * tangent;
    case kRvUtDialogRatio: return tangent == 0.0 ? 0.0 : 1.0 / tangent;
    default: return gradeDegrees(std::atan(tangent));
  }
}

BEGIN_MESSAGE_MAP(RvUtDlgGradeCalculate, CRvUiDialog)
ON_BN_CLICKED(kGradeConditionFirstId, OnConditionElevation)
ON_BN_CLICKED(kGradeConditionFirstId + 1, OnConditionGrade)
ON_BN_CLICKED(kGradeConditionLastId, OnConditionLength)
ON_CBN_SELCHANGE(kGradeUnitListId, OnUnitChange)
END_MESSAGE_MAP()

RvUtDlgGradeCalculate::RvUtDlgGradeCalculate(CWnd* parent)
    : CRvUiDialog(kRvUtGradeCalculateDialog, parent, rvutDialogResources()) {
  SetDialogName(u"RvToolbox-RvUtDlgGradeCalculate");
}

void RvUtDlgGradeCalculate::DoDataExchange(CDataExchange* dx) {
  CRvUiDialog::DoDataExchange(dx);
  DDX_Control(dx, int(kGradeBaseId), m_baseEdit);
  DDX_Control(dx, int(kGradeProjectionId), m_projectionEdit);
  DDX_Control(dx, int(kGradeSlopeId), m_slopeEdit);
  DDX_Control(dx, int(kGradeValueId), m_gradeEdit);
  DDX_Control(dx, int(kGradeDesignId), m_designEdit);
  DDX_Control(dx, int(kGradeUnitListId), m_unitList);
  // DDX_Radio counts from the first button of the group, so m_condition is 0 for elevation, 1 for
  // grade, 2 for length and -1 when none is checked.
  DDX_Radio(dx, int(kGradeConditionFirstId), m_condition);
}

// Disables the field that the chosen condition calculates, so that the user can't type over a
// result. For the length condition that takes in both length fields.
void RvUtDlgGradeCalculate::enableFor(int condition) {
  auto enable = [this](UINT id, bool on) {
    if (CWnd* control = GetDlgItem(int(id))) control->EnableWindow(on ? TRUE : FALSE);
  };
  enable(kGradeProjectionId, condition != 2);
  enable(kGradeSlopeId, condition != 2);
  enable(kGradeValueId, condition != 1);
  enable(kGradeDesignId, condition != 0);
}

int RvUtDlgGradeCalculate::readCondition() const {
  for (UINT id = kGradeConditionFirstId; id <= kGradeConditionLastId; ++id) {
    // Relies on the consecutive ids of the three buttons: 307 checked gives 1.
    if (IsDlgButtonChecked(int(id)) == BST_CHECKED) return int(id - kGradeConditionFirstId);
  }
  return -1;
}

int RvUtDlgGradeCalculate::listUnit() const {
  // Falls back to the stored unit while the list has no window or no selection.
  int unit = ::IsWindow(m_unitList.m_hWnd) ? m_unitList.GetCurSel() : CB_ERR;
  return unit == CB_ERR ? m_gradeUnits : unit;
}

void RvUtDlgGradeCalculate::recalculate() {
  double angle = gradeRadians(m_angle);
  switch (m_condition) {
    case 0:
      // A positive grade runs downhill: base 100, 5 percent and a length of 50 give 100 - 0.05 *
      // 50 = 97.5.
      m_designElevation = m_baseElevation - std::tan(angle) * m_projectionLength;
      m_designEdit.SetValue(m_designElevation);
      break;
    case 1:
      // Without a length there is no grade to compute: the angle stays.
      if (m_projectionLength == 0.0) break;
      m_angle = gradeDegrees(std::atan((m_baseElevation - m_designElevation) / m_projectionLength));
      // Refreshed from the new m_angle because the slope length below is worked out from this
      // local value.
      angle = gradeRadians(m_angle);
      m_gradeValue = rvutGradeFromTangent(std::tan(angle), listUnit());
      m_gradeEdit.SetValue(m_gradeValue);
      break;
    case 2:
      // A flat grade never reaches another elevation: the length stays.
      if (std::tan(angle) == 0.0) break;
      // The absolute value keeps the length positive when the grade's sign and the height
      // difference disagree: 2.5 / -0.05 gives 50.
      m_projectionLength = std::fabs((m_baseElevation - m_designElevation) / std::tan(angle));
      m_projectionEdit.SetValue(m_projectionLength);
      break;
    default: break;
  }
  // Runs for each condition, even after a break that changed nothing. A projection of 50 at 5
  // percent gives about 50.06 along the slope.
  m_slopeLength = m_projectionLength / std::cos(angle);
  m_slopeEdit.SetValue(m_slopeLength);
}

void RvUtDlgGradeCalculate::setUpGradeField() {
  GradeFieldSetting setting = gradeFieldSetting(m_gradeUnits);
  m_gradeEdit.Set(m_gradeValue, u"Значение уклона", setting.decimals, -setting.limit, setting.limit, 0, 2);
}

BOOL RvUtDlgGradeCalculate::OnInitDialog() {
  CenterWindow();
  CRvUiDialog::OnInitDialog();
  enableFor(m_condition);
  m_unitList.ResetContent();
  // The list index is used directly as the unit code, so this order has to match the kRvUtDialog
  // unit values.
  for (const char16_t* unit : {u"Градусы", u"Проценты", u"Промилле", u"Отношение (1:x)"}) m_unitList.AddString(unit);
  m_unitList.SetCurSel(m_gradeUnits);
  // Done before the fields are set up below, so that they open with the calculated values.
  recalculate();
  int decimals = lengthDecimals();
  m_baseEdit.Set(m_baseElevation, u"Базовая отметка", decimals, 0.0, 0.0, 0, 2);
  m_projectionEdit.Set(m_projectionLength, u"Длина проекции", decimals, kGradeLengthMinimum, kGradeLengthMaximum, 0, 2);
  m_slopeEdit.Set(m_slopeLength, u"Длина по уклону", decimals, kGradeLengthMinimum, kGradeLengthMaximum, 0, 2);
  m_designEdit.Set(m_designElevation, u"Расчетная отметка", decimals, 0.0, 0.0, 0, 2);
  setUpGradeField();
  for (CRvUiNumericDblEdit* edit : {&m_baseEdit, &m_projectionEdit, &m_slopeEdit, &m_gradeEdit, &m_designEdit})
    AddEditControl(edit);
  // With m_enableCondition at 0 the user can change neither the condition nor the base elevation.
  BOOL conditions = m_enableCondition != 0 ? TRUE : FALSE;
  for (UINT id = kGradeConditionFirstId; id <= kGradeConditionLastId; ++id)
    GetDlgItem(int(id))->EnableWindow(conditions);
  GetDlgItem(int(kGradeBaseId))->EnableWindow(conditions);
  return TRUE;
}

void RvUtDlgGradeCalculate::AfterChangeValue(CRvUiNumericEdit* edit) {
  // Read from the buttons, since m_condition may not yet reflect the latest click.
  m_condition = readCondition();
  if (edit == &m_baseEdit) {
    m_baseElevation = m_baseEdit.GetValue();
  } else if (edit == &m_projectionEdit) {
    m_projectionLength = m_projectionEdit.GetValue();
  } else if (edit == &m_designEdit) {
    m_designElevation = m_designEdit.GetValue();
  } else if (edit == &m_gradeEdit) {
    m_gradeValue = m_gradeEdit.GetValue();
    int unit = listUnit();
    // Degrees are taken as they are; other units go through the tangent, so 5 percent becomes
    // about 2.86 degrees.
    m_angle = unit == kRvUtDialogDegrees ? m_gradeValue : gradeDegrees(std::atan(rvutGradeTangent(m_gradeValue, unit)));
  }
  recalculate();
}

void RvUtDlgGradeCalculate::OnUnitChange() {
  int unit = m_unitList.GetCurSel();
  if (unit == CB_ERR) return;
  // The field still shows the old unit, so the conversion must come before m_gradeUnits is
  // replaced. Going from percent to ratio turns 5 into 20; the slope is the same, so m_angle is
  // left alone.
  if (unit != m_gradeUnits)
    m_gradeValue = rvutGradeFromTangent(rvutGradeTangent(m_gradeEdit.GetValue(), m_gradeUnits), unit);
  m_gradeUnits = unit;
  setUpGradeField();
}

void RvUtDlgGradeCalculate::OnOK() {
  m_baseElevation = m_baseEdit.GetValue();
  m_projectionLength = m_projectionEdit.GetValue();
  m_designElevation = m_designEdit.GetValue();
  int unit = listUnit();
  m_gradeUnits = unit;
  double value = m_gradeEdit.GetValue();
  // Whatever unit was shown, m_gradeValue leaves the dialog as the x of 1:x: 5 percent gives 20,
  // 45 degrees gives 1 and flat gives 0. m_gradeUnits still holds the unit that was picked.
  if (unit != kRvUtDialogRatio) {
    double tangent = rvutGradeTangent(value, unit);
    value = tangent == 0.0 ? 0.0 : 1.0 / tangent;
  }
  m_gradeValue = value;
  CRvUiDialog::OnOK();
}
