#pragma once
// Helpers of the superelevation tests: a temporary table folder, the module's table manager pointed at
// it, a capture of the rise events, and plans built element by element from a start heading east.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RvAgObjectsApp.h"
#include "RvDbAlignment.h"
#include "RvRsSuperElevation.h"
#include "afxstr.h"
#include "plan/RvRsAlignmentPlan.h"

namespace rvsetest {

// A fresh folder under the temporary directory, removed with everything in it when the object dies.
class TempFolder {
public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return mPath; }
  // The folder as the manager takes it: ending with a separator.
  CString managerPath() const;
  std::string file(const std::string& name) const { return mPath + "/" + name; }
  // The names of the files in the folder, sorted.
  std::vector<std::string> files() const;
  std::string parent() const;

private:
  std::string mPath;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);
std::string utf8(const CString& text);

// One event as the rise-event callback got it.
struct RaisedEvent {
  int kind = 0;
  CString title;
  CString brief;
  CString details;
  bool hasPoint = false;
  AcGePoint2d point;
};

// Installs a capturing rise-event callback and gives the previous one back when it dies.
class EventCapture {
public:
  EventCapture();
  ~EventCapture();
  EventCapture(const EventCapture&) = delete;
  EventCapture& operator=(const EventCapture&) = delete;
  const std::vector<RaisedEvent>& events() const;
  void clear();
  int countOf(int kind) const;

private:
  RvAgRiseEventFunc mPrevious = nullptr;
};

// Points the module's table manager at a temporary folder holding one saved default table named
// `tableName`; the manager's path and tables are given back afterwards.
class TableFolderTest : public ::testing::Test {
protected:
  static constexpr const char16_t* kTableName = u"Нормы";
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;
  RvAgTableSuperElevationManager& manager() { return *rvagTableSuperElevationManager(); }
  TempFolder folder;
  EventCapture events;

private:
  CString mPreviousPath;
};

// Builds a plan element by element from (0, 0) heading east.
class PlanBuilder {
public:
  explicit PlanBuilder(RvRsAlignmentPlan& plan) : mPlan(plan) {}
  PlanBuilder& tangent(double length);
  // A circular arc of that length; clockwise turns right.
  PlanBuilder& arc(double length, double radius, bool clockwise);

private:
  RvRsAlignmentPlan& mPlan;
  AcGePoint2d mAt{0.0, 0.0};
  double mHeading = 0.0;
};

// Tangent to 300, a clockwise arc of R 500 to 500, tangent to 1000.
void buildWorkedPlan(RvRsAlignmentPlan& plan);

// The stations of a curve as (code, absolute station) pairs.
std::vector<std::pair<int, double>> stationList(const RvRsSuperElevationCurve& curve);

}  // namespace rvsetest

namespace rvsetest {
// A file path of the OS as the system's texts hold it.
CString managerPathOf(const std::string& osPath);
}  // namespace rvsetest

namespace rvsetest {
// Every field of two curves, their critical stations included, compared.
void expectSameCurve(const RvRsSuperElevationCurve& a, const RvRsSuperElevationCurve& b);
}  // namespace rvsetest
