/*
 * Sets up what the superelevation tests run in and compares what they produce. A temporary folder
 * gives the table manager a place for its files, and the table fixture points the manager there
 * before saving a table, then restores the path before the folder is removed. Raised events go
 * through a plain callback into one list for the whole process, which the capture object clears
 * when it starts and ends. Plans are built from a running position and heading, so each element
 * begins where the previous one ended and in its direction.
 */
#include "SuperElevationTestSupport.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "../AlignmentTestSupport.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntityTangent.h"
#include "rvtext.h"

namespace rvsetest {

namespace {
// The callback is a plain function and cannot carry an object, so the list is a static that it
// shares with EventCapture. Every EventCapture therefore sees the same events, and creating or
// destroying one empties the list for all.
std::vector<RaisedEvent>& capturedEvents() {
  static std::vector<RaisedEvent> events;
  return events;
}

void captureEvent(RvSt::EventType type, const CString& source, const CString& summary, const CString& message,
                  AcGePoint2d* location, const AcDbObjectId&) {
  RaisedEvent e;
  e.kind = static_cast<int>(type);
  e.title = source;
  e.brief = summary;
  e.details = message;
  e.hasPoint = location != nullptr;
  // The location may be null. The point is copied, so the stored event does not depend on the
  // caller's pointer.
  if (location != nullptr) e.point = *location;
  capturedEvents().push_back(e);
}
}  // namespace

TempFolder::TempFolder() {
  // mkdtemp replaces the six X characters in place, so the pattern has to be a writable string and
  // not a literal.
  std::string pattern = (std::filesystem::temp_directory_path() / "rvse-XXXXXX").string();
  const char* made = mkdtemp(pattern.data());
  EXPECT_NE(made, nullptr);
  mPath = made != nullptr ? made : pattern;
  // A folder of its own below the temporary one, so that a name climbing one level stays in this test.
  std::filesystem::create_directory(mPath + "/tables");
  mPath += "/tables";
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The whole folder made by mkdtemp is removed, not just "tables" inside it. The error code
  // overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(parent(), ignored);
}

// Relies on mPath having no trailing separator: with one, parent_path() would drop just the
// separator and return the same folder. That is why managerPath() adds it to a copy.
std::string TempFolder::parent() const { return std::filesystem::path(mPath).parent_path().string(); }

CString TempFolder::managerPath() const { return CString(rv::fromUtf8(mPath + "/")); }

std::vector<std::string> TempFolder::files() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(mPath))
    names.push_back(entry.path().filename().string());
  // Directory iteration has no defined order, so the names are sorted to let tests compare them
  // with a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

std::string readFile(const std::string& path) {
  // A file that cannot be opened reads as an empty string, so a test that has to tell missing from
  // empty must check for the file itself.
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string utf8(const CString& text) { return rv::toUtf8(text.str()); }

EventCapture::EventCapture() {
  // The previous callback has to be read before the new one is installed, or the destructor would
  // put captureEvent back.
  mPrevious = rvagObjectsApp()->riseEventFunc;
  capturedEvents().clear();
  rvagSetRiseEventFunc(&captureEvent);
}

EventCapture::~EventCapture() {
  rvagSetRiseEventFunc(mPrevious);
  capturedEvents().clear();
}

const std::vector<RaisedEvent>& EventCapture::events() const { return capturedEvents(); }
void EventCapture::clear() { capturedEvents().clear(); }

int EventCapture::countOf(int kind) const {
  return static_cast<int>(std::count_if(capturedEvents().begin(), capturedEvents().end(),
                                        [&](const RaisedEvent& e) { return e.kind == kind; }));
}

void TableFolderTest::SetUpTestSuite() { rvagtest::registerClasses(); }

void TableFolderTest::SetUp() {
  // The path is switched before anything is saved, so the table's file lands in the temporary
  // folder. The tables already listed are dropped with 0 as the second argument, which leaves
  // their files on disk. Members are constructed before SetUp, so events raised here are captured
  // too.
  mPreviousPath = manager().path();
  manager().setPath(folder.managerPath());
  while (manager().getTableCount() > 0) manager().deleteTable(0, 0);
  ASSERT_NE(manager().save(manager().createTable(kTableName)), 0);
}

void TableFolderTest::TearDown() {
  while (manager().getTableCount() > 0) manager().deleteTable(0, 0);
  // Runs while the folder member still exists, so the manager stops pointing at the folder before
  // it is deleted.
  manager().setPath(mPreviousPath);
}

PlanBuilder& PlanBuilder::tangent(double length) {
  const AcGePoint2d end(mAt.x + length * std::cos(mHeading), mAt.y + length * std::sin(mHeading));
  EXPECT_EQ(mPlan.append(new RvRsPlanEntityTangent(mAt, end)), 1);
  mAt = end;
  return *this;
}

// The centre lies at a right angle to the heading, on the right for clockwise and on the left
// otherwise, and the end is the start rotated about it by length / radius. For 200 of R 500
// clockwise from (300, 0) heading east, the centre is (300, -500), the sweep -0.4 rad and the end
// about (494.71, -39.47). The radius must not be zero.
PlanBuilder& PlanBuilder::arc(double length, double radius, bool clockwise) {
  const double side = clockwise ? -1.0 : 1.0;
  const AcGePoint2d centre(mAt.x - side * radius * std::sin(mHeading), mAt.y + side * radius * std::cos(mHeading));
  const double sweep = side * length / radius;
  const double vx = mAt.x - centre.x;
  const double vy = mAt.y - centre.y;
  const AcGePoint2d end(centre.x + vx * std::cos(sweep) - vy * std::sin(sweep),
                        centre.y + vx * std::sin(sweep) + vy * std::cos(sweep));
  EXPECT_EQ(mPlan.append(new RvRsPlanEntityCurve(mAt, centre, end, clockwise ? 1 : 0)), 1);
  mAt = end;
  // Turning the heading by the sweep keeps the next element tangent to the end of the arc.
  mHeading += sweep;
  return *this;
}

void buildWorkedPlan(RvRsAlignmentPlan& plan) { PlanBuilder(plan).tangent(300).arc(200, 500, true).tangent(500); }

std::vector<std::pair<int, double>> stationList(const RvRsSuperElevationCurve& curve) {
  std::vector<std::pair<int, double>> list;
  for (int i = 0; i < curve.count(); ++i) list.emplace_back(int(curve.at(i).stationType()), curve.at(i).station());
  return list;
}

}  // namespace rvsetest

namespace rvsetest {
CString managerPathOf(const std::string& osPath) { return CString(rv::fromUtf8(osPath)); }
}  // namespace rvsetest

namespace rvsetest {
void expectSameCurve(const RvRsSuperElevationCurve& a, const RvRsSuperElevationCurve& b) {
  EXPECT_EQ(a.serialNumber(), b.serialNumber());
  EXPECT_EQ(a.direction(), b.direction());
  EXPECT_EQ(a.name(), b.name());
  EXPECT_EQ(a.alignCurveNumber(), b.alignCurveNumber());
  EXPECT_EQ(a.tableSuperElevationName(), b.tableSuperElevationName());
  EXPECT_EQ(a.rotationPoint(), b.rotationPoint());
  EXPECT_EQ(a.alignType(), b.alignType());
  EXPECT_EQ(a.isCalculated(), b.isCalculated());
  EXPECT_EQ(a.laneLeftNormalWidth(), b.laneLeftNormalWidth());
  EXPECT_EQ(a.laneLeftNormalGrade(), b.laneLeftNormalGrade());
  EXPECT_EQ(a.laneRightNormalWidth(), b.laneRightNormalWidth());
  EXPECT_EQ(a.laneRightNormalGrade(), b.laneRightNormalGrade());
  EXPECT_EQ(a.shoulderLeftNormalWidth(), b.shoulderLeftNormalWidth());
  EXPECT_EQ(a.shoulderLeftNormalGrade(), b.shoulderLeftNormalGrade());
  EXPECT_EQ(a.shoulderRightNormalWidth(), b.shoulderRightNormalWidth());
  EXPECT_EQ(a.shoulderRightNormalGrade(), b.shoulderRightNormalGrade());
  EXPECT_EQ(a.useSmoothCurves(), b.useSmoothCurves());
  EXPECT_EQ(a.useWidthChangingForOutsideLine(), b.useWidthChangingForOutsideLine());
  EXPECT_EQ(a.useUserLengthOnStart(), b.useUserLengthOnStart());
  EXPECT_EQ(a.startShift(), b.startShift());
  EXPECT_EQ(a.startUserLength(), b.startUserLength());
  EXPECT_EQ(a.useUserLengthOnEnd(), b.useUserLengthOnEnd());
  EXPECT_EQ(a.endShift(), b.endShift());
  EXPECT_EQ(a.endUserLength(), b.endUserLength());
  EXPECT_EQ(a.laneLeftCount(), b.laneLeftCount());
  EXPECT_EQ(a.laneRightCount(), b.laneRightCount());
  // The counts must match before at(i) is used on both curves. A failed ASSERT leaves only this
  // function, so the calling test goes on.
  ASSERT_EQ(a.count(), b.count());
  for (int i = 0; i < a.count(); ++i) {
    // The stored value is compared, which for user points is an offset from a curve end and not
    // the absolute station.
    EXPECT_EQ(a.at(i).storedStation(), b.at(i).storedStation());
    EXPECT_EQ(a.at(i).stationType(), b.at(i).stationType());
    EXPECT_EQ(a.at(i).direction(), b.at(i).direction());
    EXPECT_EQ(a.at(i).smoothCurveLength(), b.at(i).smoothCurveLength());
    for (int k = 0; k < RvRsSuperElevationCriticalStation::kValueCount; ++k)
      EXPECT_EQ(a.at(i).value(k), b.at(i).value(k));
  }
}

}  // namespace rvsetest
