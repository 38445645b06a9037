#pragma once
// The elevation and grade calculator dialog: from a base elevation, a projection length, a grade and a
// design elevation it computes one of the design elevation, the grade or the length each time a value is
// accepted, and shows the length along the slope. The grade is entered in degrees, percent, per mille or as
// a ratio 1:x.
#include "RvUiDialog.h"
#include "RvUiNumericEdit.h"

// Grade units of the dialog.
enum RvUtDialogGradeUnit {
  kRvUtDialogDegrees = 0,
  kRvUtDialogPercent = 1,
  kRvUtDialogPerMille = 2,
  kRvUtDialogRatio = 3
};

// The tangent (rise over run) of a grade value in a dialog unit; a ratio of 0 is a flat grade.
double rvutGradeTangent(double value, int unit);
// A grade value in a dialog unit from its tangent; a flat grade is a ratio of 0.
double rvutGradeFromTangent(double tangent, int unit);

class RvUtDlgGradeCalculate : public CRvUiDialog {
public:
  explicit RvUtDlgGradeCalculate(CWnd* parent = nullptr);

  double m_angle = 0.0;  // grade as an angle in degrees
  int m_enableCondition = 1;
  int m_enableSecond = 1;  // set by the caller beside m_enableCondition; no control follows it
  double m_baseElevation = 0.0;
  double m_projectionLength = 0.0;
  double m_slopeLength = 0.0;
  int m_gradeUnits = kRvUtDialogDegrees;
  double m_gradeValue = 0.0;  // in m_gradeUnits; after OK the ratio x of 1:x
  double m_designElevation = 0.0;
  CRvUiNumericDblEdit m_baseEdit;
  CRvUiNumericDblEdit m_projectionEdit;
  CRvUiNumericDblEdit m_slopeEdit;
  CRvUiNumericDblEdit m_gradeEdit;
  CRvUiNumericDblEdit m_designEdit;
  int m_condition = 0;  // 0 design elevation, 1 grade, 2 length
  CComboBox m_unitList;

protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void AfterChangeValue(CRvUiNumericEdit* edit) override;
  afx_msg void OnConditionElevation() { enableFor(0); }
  afx_msg void OnConditionGrade() { enableFor(1); }
  afx_msg void OnConditionLength() { enableFor(2); }
  afx_msg void OnUnitChange();
  DECLARE_MESSAGE_MAP()

private:
  void enableFor(int condition);
  void recalculate();
  void setUpGradeField();
  int readCondition() const;
  int listUnit() const;
};
