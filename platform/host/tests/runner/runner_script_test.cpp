// The host program's scripts: the demonstration script runs a module's command with its point and
// keyword answers, the drawing and its picture show what the command drew, and bad scripts fail cleanly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dbents.h"
#include "dbsymtb.h"
#include "rvtext.h"
#include "../rx/RunHostProgram.h"

namespace fs = std::filesystem;

namespace {

using hostprogram::binFolder;
using hostprogram::kSfx;
using hostprogram::RunResult;

class RunnerScript : public ::testing::Test {
protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("rv_runner_script_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  RunResult run(const std::string& arguments) const {
    return hostprogram::runCommand("cd '" + folder.string() + "' && '" + (binFolder() / ("rvhost" + kSfx)).string() +
                                   "' '" + (binFolder() / ("RvTestCommands" + kSfx + ".arx")).string() + "' " +
                                   arguments);
  }
  void writeScript(const std::string& name, const std::string& text) const {
    std::ofstream(folder / name, std::ios::binary) << text;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(folder / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The entities of the saved drawing's model space.
  std::vector<AcDbObjectId> entities(AcDbDatabase& db, const std::string& name) const {
    EXPECT_EQ(db.readDwgFile(rv::fromUtf8((folder / name).string()).c_str()), Acad::eOk);
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    if (space == nullptr) return {};
    std::vector<AcDbObjectId> ids = space->entityIds();
    space->close();
    return ids;
  }

  fs::path folder;
};

void expectLine(const AcDbObjectId& id, const AcGePoint3d& start, const AcGePoint3d& end) {
  AcDbLine* line = nullptr;
  ASSERT_EQ(acdbOpenObject(line, id, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(line->startPoint().isEqualTo(start));
  EXPECT_TRUE(line->endPoint().isEqualTo(end));
  line->close();
}

void expectCircle(const AcDbObjectId& id, const AcGePoint3d& center, double radius) {
  AcDbCircle* circle = nullptr;
  ASSERT_EQ(acdbOpenObject(circle, id, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(circle->center().isEqualTo(center));
  EXPECT_NEAR(circle->radius(), radius, 1e-12);
  circle->close();
}

}  // namespace

TEST_F(RunnerScript, DemonstrationScriptDrawsWhatItsCommandsAnswered) {
  fs::copy_file(binFolder() / "demo.scr", folder / "demo.scr");
  RunResult r = run("--new --script demo.scr --svg out.svg --save out.dwg");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("Конечная точка или [Круг]: Круг"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("script:     demo.scr"), std::string::npos) << r.output;

  AcDbDatabase db(false, true);
  std::vector<AcDbObjectId> ids = entities(db, "out.dwg");
  ASSERT_EQ(ids.size(), 4u);
  expectLine(ids[0], AcGePoint3d(0, 0, 0), AcGePoint3d(40, 30, 0));
  expectCircle(ids[1], AcGePoint3d(20, 15, 0), 10);  // radius to the point (30, 15)
  expectCircle(ids[2], AcGePoint3d(40, 0, 0), 5);
  expectLine(ids[3], AcGePoint3d(0, 0, 0), AcGePoint3d(5, 5, 0));  // sent by RVTESTSEND

  const std::string svg = read("out.svg");
  EXPECT_EQ(std::count(svg.begin(), svg.end(), '\n') > 0, true);
  size_t circles = 0;
  for (size_t at = svg.find("<circle"); at != std::string::npos; at = svg.find("<circle", at + 1)) ++circles;
  EXPECT_EQ(circles, 2u) << svg;
}

// One script through every facility: layers and colours set by prompts, a crossing selection filtered
// by layer pattern and colour group, a monitor's tooltips, a jig through three samples ended by a
// keyword, and cancelled prompts.
TEST_F(RunnerScript, EveryFacilityInOneScript) {
  writeScript("all.scr",
              "RVTESTLAYER\nДОРОГА-1\n1\nRVTESTDRAW\n-5,5\n5,5\n"
              "RVTESTLAYER\nДОРОГА-2\n3\nRVTESTDRAW\n5,-5\n5,15\n"
              "RVTESTLAYER\nДОРОГА-3\n5\nRVTESTDRAW\n2,2\n8,8\n"
              "RVTESTLAYER\nВОДА\n1\nRVTESTDRAW\n1,1\n2,2\n"
              "RVTESTSELECT\n0,0\n10,10\n"
              "RVTESTMONITOR\n"
              "RVTESTJIG\n20,0\n~0,5 22,3 25,4\n~25,4\nЗ\n"
              "RVTESTDRAW\n*Cancel*\n"
              "RVTESTDRAW\n30,0\n_Circle\n*Cancel*\n"
              "RVTESTMONITOR\n");
  RunResult r = run("--new --script all.scr --save out.dwg");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("Выбрано: 2"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("Подсказка: ДОРОГА-1"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("Выборок: 4, показано: 3"), std::string::npos) << r.output;  // the cursor rested once
  EXPECT_NE(r.output.find("Начальная точка: *Отмена*"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("Радиус: *Отмена*"), std::string::npos) << r.output;

  AcDbDatabase db(false, true);
  std::vector<AcDbObjectId> ids = entities(db, "out.dwg");
  ASSERT_EQ(ids.size(), 5u);
  const Adesk::UInt16 colours[] = {2, 2, 5, 1};  // the two roads in red and green were selected
  for (size_t i = 0; i < 4; ++i) {
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, ids[i], AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(entity->colorIndex(), colours[i]) << i;
    entity->close();
  }
  expectLine(ids[4], AcGePoint3d(20, 0, 0), AcGePoint3d(25, 4, 0));  // the jig's line
}

TEST_F(RunnerScript, CancelledAndRefusedAnswers) {
  // A cancelled start point draws nothing; a refused radius (zero) is asked again; Enter at the end
  // point ends the command without a line. The refused answer is reported at the end and fails the run
  // (it took the next line of the script).
  writeScript("s.scr", "RVTESTDRAW\n*Cancel*\nRVTESTDRAW\n1,1\n_Circle\n0\n2\nRVTESTDRAW\n3,3\n\n");
  RunResult r = run("--new --script s.scr --save out.dwg");
  ASSERT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("the script gave 1 answer(s) that a prompt refused"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("Значение должно быть ненулевым."), std::string::npos) << r.output;
  AcDbDatabase db(false, true);
  std::vector<AcDbObjectId> ids = entities(db, "out.dwg");
  ASSERT_EQ(ids.size(), 1u);
  expectCircle(ids[0], AcGePoint3d(1, 1, 0), 2);
}

// What a prompt takes is what a drawing holds and reads back: a start point or a radius beyond the
// drawing's limits is refused at the prompt with the limits named (the run fails, nothing is drawn of
// it); a circle at the limits is saved and reopened as it was drawn.
TEST_F(RunnerScript, AnswersBeyondTheDrawingAreRefusedAndWhatIsTakenReadsBack) {
  const struct {
    const char* script;
    const char* what;
  } refused[] = {
      {"RVTESTDRAW\n1e308,0\n*Cancel*\n", "a start point at 1e308"},
      {"RVTESTDRAW\n-1e308,0\n*Cancel*\n", "a start point at -1e308"},
      {"RVTESTDRAW\n1e15,1e15\n*Cancel*\n", "a start point at 1e15"},
      {"RVTESTDRAW\n0,0\n_Circle\n1e308\n*Cancel*\n", "a radius of 1e308"},
      {"RVTESTDRAW\n0,0\n@7e307,0\n*Cancel*\n", "an end point 7e307 away"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.what);
    writeScript("far.scr", c.script);
    RunResult r = run("--new --script far.scr --save far.dwg");
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("Число вне пределов чертежа: по модулю не больше 1e+12."), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("the script gave 1 answer(s) that a prompt refused"), std::string::npos) << r.output;
    AcDbDatabase db(false, true);
    EXPECT_TRUE(entities(db, "far.dwg").empty());
  }
  writeScript("edge.scr", "RVTESTDRAW\n1e12,-1e12\n_Circle\n1e12\n");
  RunResult r = run("--new --script edge.scr --save edge.dwg --reopen");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.output.find("audit:"), std::string::npos) << r.output;
  AcDbDatabase db(false, true);
  std::vector<AcDbObjectId> ids = entities(db, "edge.dwg");
  ASSERT_EQ(ids.size(), 1u);
  expectCircle(ids[0], AcGePoint3d(1e12, -1e12, 0), 1e12);
}

TEST_F(RunnerScript, UnknownCommandAndUnreadableScriptsFail) {
  writeScript("unknown.scr", "NOSUCHCOMMAND\n");
  RunResult r = run("--new --script unknown.scr");
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("Неизвестная команда \"NOSUCHCOMMAND\"."), std::string::npos) << r.output;

  writeScript("bad.scr", "RVTESTDRAW\n~1,x\n");
  r = run("--new --script bad.scr");
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("line 2: cursor points expected"), std::string::npos) << r.output;

  r = run("--new --script missing.scr");
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("script not read"), std::string::npos) << r.output;

  r = run("--script");
  EXPECT_EQ(r.status, 2) << r.output;
}
