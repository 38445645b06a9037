// The superelevation queries of an alignment in a drawing, opened for read as every reader of a design
// section opens it: inside a curve, between curves, before and after them and on a curve of one
// critical station. They answer, their answers stay readable after the alignment is closed, and the
// alignment is left as it was, also when it is open for write.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../AlignmentTestSupport.h"
#include "SuperElevationTestSupport.h"
#include "dbmain.h"
#include "rxregsvc.h"

namespace {

using SeStation = RvRsSuperElevationCriticalStation;

// The abort messages raised while it lives; the previous handler comes back after it.
class SeAbortMessages {
public:
  SeAbortMessages() {
    mPrevious = acrxSetAbortHandler([this](const ACHAR* message) { messages.emplace_back(message); });
  }
  ~SeAbortMessages() { acrxSetAbortHandler(std::move(mPrevious)); }
  SeAbortMessages(const SeAbortMessages&) = delete;
  SeAbortMessages& operator=(const SeAbortMessages&) = delete;
  std::vector<CString> messages;

private:
  AcRxAbortHandler mPrevious;
};

// The lane and shoulder values of an answer, as the corridor computation reads them.
struct SeExpected {
  double gradeLaneInsideLeft, gradeLaneOutsideLeft, gradeLaneInsideRight;
  double widthLaneOutsideLeft, widthLaneInsideRight;
  double gradeShoulderOutsideLeft, widthShoulderInsideRight;
  int curve;  // index of the linked curve, -1 for none
};

// Plan: tangent to 100, a clockwise arc of R 500 to 300, tangent to 500, a counter-clockwise arc of
// R 800 to 700, tangent to 1000. The first curve has critical stations at 100 and 300 (outer lane
// 0.08, its width growing from 10 to 11.5); the second one a single station at 600 (outer lane 0.06,
// inner right lane 12 wide). Normal lane grades 0.02 and 0.03; lanes 2 x 5 wide, shoulders 5 wide at
// 0.04.
class SuperElevationReadOnlyTest : public rvagtest::WorkingDrawingTest {
protected:
  void SetUp() override {
    WorkingDrawingTest::SetUp();
    id = rvagtest::addAlignment(db, 1);
    RvDbAlignment* alignment = nullptr;
    ASSERT_EQ(acdbOpenObject(alignment, id, AcDb::kForWrite), Acad::eOk);
    rvsetest::PlanBuilder(alignment->plan())
        .tangent(100)
        .arc(200, 500, true)
        .tangent(200)
        .arc(200, 800, false)
        .tangent(300);
    addCurve(*alignment, 3, 0.03, {{SeStation::kFullStart, 600.0, 0.06, 10.0, 12.0}});
    addCurve(*alignment, 1, 0.02,
             {{SeStation::kFullStart, 100.0, 0.08, 10.0, 10.0}, {SeStation::kFullEnd, 300.0, 0.08, 11.5, 10.0}});
    ASSERT_EQ(alignment->superElevation().count(), 2);
    alignment->close();
  }

  struct SeControl {
    SeStation::StationType type;
    double station, outerLaneGrade, outerLaneWidth, innerRightWidth;
  };
  static void addCurve(RvDbAlignment& alignment, int element, double laneGrade, std::vector<SeControl> controls) {
    auto* curve = new RvRsSuperElevationCurve();
    curve->setAlignCurveNumber(alignment.plan().at(element)->number());
    curve->setLaneLeftNormalGrade(laneGrade);
    curve->setLaneRightNormalGrade(laneGrade);
    alignment.superElevation().append(curve);
    RvRsSuperElevationCurve* added = alignment.superElevation().first();
    for (const SeControl& c : controls) {
      SeStation s = added->createDefaultCriticalStation();
      s.setStationType(c.type);
      s.setStation(c.station);
      s.setGradeLaneOutsideLeft(c.outerLaneGrade);
      s.setWidthLaneOutsideLeft(c.outerLaneWidth);
      s.setWidthLaneInsideRight(c.innerRightWidth);
      added->append(s);
    }
  }

  std::string filedAlignment() {
    RvDbAlignment* alignment = nullptr;
    EXPECT_EQ(acdbOpenObject(alignment, id, AcDb::kForRead), Acad::eOk);
    if (alignment == nullptr) return std::string();
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    alignment->dwgOutFields(&filer);
    alignment->close();
    return rvagtest::filedBytes(filer);
  }

  static void expectAnswer(const SeStation& s, const SeExpected& e, const RvRsSuperElevation& record,
                           const std::string& what) {
    EXPECT_NEAR(s.gradeLaneInsideLeft(), e.gradeLaneInsideLeft, 1e-12) << what;
    EXPECT_NEAR(s.gradeLaneOutsideLeft(), e.gradeLaneOutsideLeft, 1e-12) << what;
    EXPECT_NEAR(s.gradeLaneInsideRight(), e.gradeLaneInsideRight, 1e-12) << what;
    EXPECT_NEAR(s.widthLaneOutsideLeft(), e.widthLaneOutsideLeft, 1e-12) << what;
    EXPECT_NEAR(s.widthLaneInsideRight(), e.widthLaneInsideRight, 1e-12) << what;
    EXPECT_NEAR(s.gradeShoulderOutsideLeft(), e.gradeShoulderOutsideLeft, 1e-12) << what;
    EXPECT_NEAR(s.widthShoulderInsideRight(), e.widthShoulderInsideRight, 1e-12) << what;
    EXPECT_EQ(s.superElevationCurve(), e.curve < 0 ? nullptr : record.atIndex(e.curve)) << what;
    EXPECT_EQ(s.ownerDbObject(), nullptr) << what << ": an answer belongs to its caller, not to the alignment";
  }

  AcDbObjectId id;
};

// Every query at every station of the table, each answer checked while the alignment is open and again
// after it is closed.
struct SeQueryCase {
  const char* query;
  double station;
  SeExpected expected;
  double expectedStation;  // -1: a blend, whose station is not asked here
};

// Between the curves (400) the defaults blend a third of the way from the first curve (-0.02) to the
// second (-0.03); before the first and after the last a curve's defaults stand alone.
const SeQueryCase kSeQueryCases[] = {
    {"interpolated", 200.0, {-0.02, 0.08, -0.02, 10.75, 10.0, -0.04, 5.0, 0}, 200.0},
    {"interpolated", 400.0, {-0.07 / 3, -0.07 / 3, -0.07 / 3, 10.0, 10.0, -0.04, 5.0, 0}, -1.0},
    {"interpolated", 600.0, {-0.03, 0.06, -0.03, 10.0, 12.0, -0.04, 5.0, 1}, 600.0},
    {"interpolated", 50.0, {-0.02, -0.02, -0.02, 10.0, 10.0, -0.04, 5.0, 0}, -1.0},
    {"interpolated", 900.0, {-0.03, -0.03, -0.03, 10.0, 10.0, -0.04, 5.0, 1}, -1.0},
    {"default", 200.0, {-0.02, -0.02, -0.02, 10.0, 10.0, -0.04, 5.0, 0}, 200.0},
    {"default", 400.0, {-0.07 / 3, -0.07 / 3, -0.07 / 3, 10.0, 10.0, -0.04, 5.0, 0}, -1.0},
    {"default", 600.0, {-0.03, -0.03, -0.03, 10.0, 10.0, -0.04, 5.0, 1}, 600.0},
    {"default", 50.0, {-0.02, -0.02, -0.02, 10.0, 10.0, -0.04, 5.0, 0}, -1.0},
    {"default", 900.0, {-0.03, -0.03, -0.03, 10.0, 10.0, -0.04, 5.0, 1}, -1.0},
    // A curve asked directly: the first at a quarter of its runoff, the second at its one station.
    {"first curve", 150.0, {-0.02, 0.08, -0.02, 10.375, 10.0, -0.04, 5.0, 0}, 150.0},
    {"second curve", 600.0, {-0.03, 0.06, -0.03, 10.0, 12.0, -0.04, 5.0, 1}, 600.0},
    // A curve's default critical station: its normal grades and the default widths.
    {"first curve default", 0.0, {-0.02, -0.02, -0.02, 10.0, 10.0, -0.04, 5.0, 0}, -1.0},
};

SeStation seAnswer(const RvRsSuperElevation& record, const SeQueryCase& c) {
  const std::string query = c.query;
  if (query == "interpolated") return record.criticalInterpolatedAt(c.station);
  if (query == "default") return record.criticalDefaultAt(c.station);
  if (query == "first curve default") return record.atIndex(0)->createDefaultCriticalStation();
  SeStation out;
  EXPECT_EQ(record.atIndex(query == "first curve" ? 0 : 1)->createInterpolatedCriticalStation(c.station, out), 1);
  return out;
}

TEST_F(SuperElevationReadOnlyTest, QueriesAnswerWithTheAlignmentOpenForRead) {
  const std::string before = filedAlignment();
  SeAbortMessages aborts;
  for (const SeQueryCase& c : kSeQueryCases) {
    const std::string what = std::string(c.query) + " at " + std::to_string(c.station);
    RvDbAlignment* alignment = nullptr;
    ASSERT_EQ(acdbOpenObject(alignment, id, AcDb::kForRead), Acad::eOk);
    const RvRsSuperElevation& record = alignment->superElevation();
    const SeStation answer = seAnswer(record, c);
    expectAnswer(answer, c.expected, record, what);
    if (c.expectedStation >= 0) { EXPECT_NEAR(answer.station(), c.expectedStation, 1e-9) << what; }
    alignment->close();
    // The answer is the caller's own value: readable and changeable with the alignment closed.
    SeStation copy = answer;
    EXPECT_NEAR(copy.gradeLaneOutsideLeft(), c.expected.gradeLaneOutsideLeft, 1e-12) << what;
    copy.setGradeLaneOutsideLeft(0.1);
    EXPECT_EQ(copy.gradeLaneOutsideLeft(), 0.1) << what;
  }
  EXPECT_TRUE(aborts.messages.empty()) << (aborts.messages.empty() ? "" : aborts.messages.front().ToUtf8());
  EXPECT_EQ(filedAlignment(), before);
}

TEST_F(SuperElevationReadOnlyTest, QueriesLeaveAnAlignmentOpenForWriteUnchanged) {
  RvDbAlignment* alignment = nullptr;
  ASSERT_EQ(acdbOpenObject(alignment, id, AcDb::kForWrite), Acad::eOk);
  for (const SeQueryCase& c : kSeQueryCases) seAnswer(alignment->superElevation(), c);
  EXPECT_FALSE(alignment->isModified());
  alignment->close();
}

}  // namespace
