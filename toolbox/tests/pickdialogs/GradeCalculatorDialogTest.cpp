// The elevation and grade calculator dialog run by a scripted user, and the grade calculator function with
// the dialog: the same grade (rise over run) comes back as without the dialog, and the dialog shows the grade
// in the unit last chosen.
#include <gtest/gtest.h>

#include <cmath>

#include "RvUtDlgGradeCalculate.h"
#include "rvmessagebox.h"
#include "rvutGrades.h"

namespace {

constexpr double kGradeTestPi = 3.141592653589793;
constexpr UINT kUnitListId = 304;

double degreesOfTangent(double t) { return std::atan(t) * 180.0 / kGradeTestPi; }

RvUtDlgGradeCalculate* calculatorOf(CWnd* dialog) { return dynamic_cast<RvUtDlgGradeCalculate*>(dialog); }

// The user picks a grade unit from the list.
rvUi::Step chooseUnit(int unit) {
  return rvUi::run("unit", [unit](CWnd* dialog) {
    HWND list = ::GetDlgItem(dialog->m_hWnd, int(kUnitListId));
    ::SendMessageW(list, CB_SETCURSEL, WPARAM(unit), 0);
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(kUnitListId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
  });
}

// The user replaces the text of a field and leaves it with Tab.
void typeInto(UINT id, const std::u16string& text) {
  rvUi::push(rvUi::focusControl(id));
  rvUi::push(rvUi::run("select all", [](CWnd*) { ::SendMessageW(::GetFocus(), EM_SETSEL, 0, -1); }));
  rvUi::push(rvUi::typeText(text));
  rvUi::push(rvUi::pressKey(VK_TAB));
}

class GradeCalculator : public ::testing::Test {
protected:
  void SetUp() override {
    rvUi::clear();
    rvMessageBoxes::reset();
    owner.SetActiveWindow();
  }
  void TearDown() override {
    rvUi::clear();
    rvMessageBoxes::reset();
  }
  CFrameWnd owner;
};

TEST_F(GradeCalculator, DesignElevationFromAGradeInPercent) {
  RvUtDlgGradeCalculate dialog;
  dialog.m_baseElevation = 100;
  dialog.m_projectionLength = 50;
  dialog.m_gradeUnits = kRvUtDialogPercent;
  dialog.m_gradeValue = 2;
  dialog.m_angle = degreesOfTangent(0.02);
  double shownDesign = 0, shownSlope = 0;
  bool designEnabled = true, gradeEnabled = false;
  rvUi::push(rvUi::run("read", [&](CWnd* d) {
    shownDesign = calculatorOf(d)->m_designEdit.GetValue();
    shownSlope = calculatorOf(d)->m_slopeEdit.GetValue();
    designEnabled = ::IsWindowEnabled(::GetDlgItem(d->m_hWnd, 303)) != FALSE;
    gradeEnabled = ::IsWindowEnabled(::GetDlgItem(d->m_hWnd, 302)) != FALSE;
  }));
  rvUi::push(rvUi::command(IDOK));
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_NEAR(shownDesign, 99.0, 1e-9);
  EXPECT_NEAR(shownSlope, 50.0 / std::cos(std::atan(0.02)), 1e-9);  // 50.01 with two decimals
  EXPECT_FALSE(designEnabled);
  EXPECT_TRUE(gradeEnabled);
  EXPECT_NEAR(dialog.m_designElevation, 99.0, 1e-9);
  EXPECT_NEAR(dialog.m_gradeValue, 50.0, 1e-9);  // after OK the ratio x of 1:x
}

TEST_F(GradeCalculator, GradeFromElevationsThenShownAsARatio) {
  RvUtDlgGradeCalculate dialog;
  dialog.m_condition = 1;
  dialog.m_baseElevation = 100;
  dialog.m_designElevation = 99;
  dialog.m_projectionLength = 50;
  dialog.m_gradeUnits = kRvUtDialogPercent;
  double percent = 0, ratio = 0;
  rvUi::push(rvUi::run("read", [&](CWnd* d) { percent = calculatorOf(d)->m_gradeEdit.GetValue(); }));
  rvUi::push(chooseUnit(kRvUtDialogRatio));
  rvUi::push(rvUi::run("read", [&](CWnd* d) { ratio = calculatorOf(d)->m_gradeEdit.GetValue(); }));
  rvUi::push(rvUi::command(IDCANCEL));
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_NEAR(percent, 2.0, 1e-9);
  EXPECT_NEAR(dialog.m_angle, degreesOfTangent(0.02), 1e-12);
  EXPECT_NEAR(ratio, 50.0, 1e-9);
  EXPECT_EQ(dialog.m_gradeUnits, kRvUtDialogRatio);
}

TEST_F(GradeCalculator, LengthFromATypedGradeWhateverTheSignOfTheDifference) {
  for (double design : {99.0, 101.0}) {
    RvUtDlgGradeCalculate dialog;
    dialog.m_condition = 2;
    dialog.m_baseElevation = 100;
    dialog.m_designElevation = design;
    dialog.m_projectionLength = 7;
    dialog.m_gradeUnits = kRvUtDialogPercent;
    dialog.m_gradeValue = 5;
    dialog.m_angle = degreesOfTangent(0.05);
    typeInto(302, u"2");
    rvUi::push(rvUi::command(IDOK));
    ASSERT_EQ(dialog.DoModal(), IDOK) << design;
    EXPECT_NEAR(dialog.m_projectionLength, 50.0, 1e-9) << design;
    EXPECT_NEAR(dialog.m_gradeValue, 50.0, 1e-9) << design;
  }
}

TEST_F(GradeCalculator, OkReturnsTheRatioOfEveryUnit) {
  struct OkCase {
    int unit;
    double value;
    double ratio;
  } cases[] = {{kRvUtDialogPercent, 2, 50},   {kRvUtDialogDegrees, 45, 1}, {kRvUtDialogPercent, 0, 0},
               {kRvUtDialogPerMille, 20, 50}, {kRvUtDialogRatio, 7, 7},    {kRvUtDialogRatio, 0, 0}};
  for (const OkCase& c : cases) {
    RvUtDlgGradeCalculate dialog;
    dialog.m_gradeUnits = c.unit;
    dialog.m_gradeValue = c.value;
    dialog.m_angle = degreesOfTangent(rvutGradeTangent(c.value, c.unit));
    rvUi::push(rvUi::command(IDOK));
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_NEAR(dialog.m_gradeValue, c.ratio, 1e-9) << c.unit << " " << c.value;
  }
}

// No length to take a grade from, or a flat grade that never reaches another elevation: the value that
// cannot be computed keeps its value instead of turning into a division by zero.
TEST_F(GradeCalculator, ZeroDivisorsLeaveTheComputedValueAlone) {
  struct ZeroCase {
    int condition;
    double length, angle;
  } cases[] = {{1, 0.0, 3.0}, {2, 12.0, 0.0}};
  for (const ZeroCase& c : cases) {
    RvUtDlgGradeCalculate dialog;
    dialog.m_condition = c.condition;
    dialog.m_baseElevation = 100;
    dialog.m_designElevation = 99;
    dialog.m_projectionLength = c.length;
    dialog.m_angle = c.angle;
    dialog.m_gradeValue = c.angle;
    rvUi::push(rvUi::command(IDCANCEL));
    dialog.DoModal();
    EXPECT_EQ(dialog.m_angle, c.angle) << c.condition;
    EXPECT_EQ(dialog.m_projectionLength, c.length) << c.condition;
    EXPECT_TRUE(std::isfinite(dialog.m_slopeLength)) << c.condition;
  }
}

TEST_F(GradeCalculator, AGradeOutsideTheUnitsRangeIsRefused) {
  RvUtDlgGradeCalculate dialog;
  dialog.m_gradeValue = 10;
  dialog.m_angle = 10;
  dialog.m_baseElevation = 5;
  dialog.m_projectionLength = 1;
  typeInto(302, u"95");  // degrees stop at 89.99
  rvUi::push(rvUi::command(IDCANCEL));
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(rvMessageBoxes::records().size(), 1u);
  EXPECT_EQ(dialog.m_angle, 10.0);
  EXPECT_NEAR(dialog.m_designElevation, 5.0 - std::tan(10.0 * kGradeTestPi / 180.0), 1e-12);
}

TEST_F(GradeCalculator, TheEnableSwitchGovernsTheConditionsAndTheBaseElevation) {
  for (int enable : {0, 1}) {
    RvUtDlgGradeCalculate dialog;
    dialog.m_enableCondition = enable;
    std::vector<bool> states;
    rvUi::push(rvUi::run("read", [&](CWnd* d) {
      for (int id : {300, 306, 307, 308}) states.push_back(::IsWindowEnabled(::GetDlgItem(d->m_hWnd, id)) != FALSE);
    }));
    rvUi::push(rvUi::command(IDCANCEL));
    dialog.DoModal();
    EXPECT_EQ(states, std::vector<bool>(4, enable != 0)) << enable;
  }
}

// One test, since the function remembers the unit chosen in the dialog from call to call.
TEST_F(GradeCalculator, TheFunctionReturnsRiseOverRunAndShowsTheRememberedUnit) {
  double hb = 100, len = 50, g = 0.02, hd = 0;
  double shownGrade = -1;
  rvUi::push(rvUi::run("read", [&](CWnd* d) { shownGrade = calculatorOf(d)->m_gradeEdit.GetValue(); }));
  rvUi::push(chooseUnit(kRvUtDialogPercent));
  rvUi::push(rvUi::command(IDOK));
  ASSERT_TRUE(rvutGradeCalculator(0, hb, len, g, hd, true, true, true, &owner));
  EXPECT_NEAR(shownGrade, degreesOfTangent(0.02), 1e-9);  // degrees, the unit at first
  EXPECT_NEAR(hd, 99.0, 1e-9);
  EXPECT_NEAR(g, 0.02, 1e-12);  // as without the dialog, not its inverse
  double plainHd = 0;
  double plainG = 0.02;
  rvutGradeCalculator(0, hb, len, plainG, plainHd, true, true, false, nullptr);
  EXPECT_NEAR(plainHd, hd, 1e-9);

  // The grade is computed from the elevations and shown in percent, the unit chosen last time.
  hd = 98;
  g = 0.5;
  rvUi::push(rvUi::run("read", [&](CWnd* d) { shownGrade = calculatorOf(d)->m_gradeEdit.GetValue(); }));
  rvUi::push(rvUi::command(IDOK));
  ASSERT_TRUE(rvutGradeCalculator(1, hb, len, g, hd, true, true, true, &owner));
  EXPECT_NEAR(shownGrade, 4.0, 1e-9);
  EXPECT_NEAR(g, 0.04, 1e-12);

  // The value handed over is converted to the remembered unit; a cancel changes nothing.
  g = 0.05;
  rvUi::push(rvUi::run("read", [&](CWnd* d) { shownGrade = calculatorOf(d)->m_gradeEdit.GetValue(); }));
  rvUi::push(rvUi::command(IDCANCEL));
  EXPECT_FALSE(rvutGradeCalculator(0, hb, len, g, hd, true, true, true, &owner));
  EXPECT_NEAR(shownGrade, 5.0, 1e-9);
  EXPECT_EQ(g, 0.05);
  EXPECT_EQ(hd, 98.0);
  EXPECT_EQ(hb, 100.0);
  EXPECT_EQ(len, 50.0);
}

}  // namespace
