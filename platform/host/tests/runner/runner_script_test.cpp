// The host program's scripts: the demonstration script runs a module's command with its point and
// keyword answers, the drawing and its picture show what the command drew, and bad scripts fail cleanly.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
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
using hostprogram::lastLine;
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

// The names of the saved drawing's layers.
std::vector<std::u16string> layerNames(AcDbDatabase& db) {
  std::vector<std::u16string> names;
  AcDbLayerTable* table = nullptr;
  if (db.getLayerTable(table, AcDb::kForRead) != Acad::eOk) return names;
  AcDbLayerTableIterator* it = nullptr;
  table->newIterator(it);
  for (; it != nullptr && !it->done(); it->step()) {
    AcDbLayerTableRecord* record = nullptr;
    if (it->getRecord(record, AcDb::kForRead) != Acad::eOk) continue;
    const ACHAR* name = nullptr;
    record->getName(name);
    names.push_back(name);
    record->close();
  }
  delete it;
  table->close();
  return names;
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
  // The two cancelled commands did not do what they began: the run says so last and fails.
  ASSERT_EQ(r.status, 1) << r.output;
  EXPECT_EQ(lastLine(r.output),
            "script failed: 2 command(s) cancelled, 0 failed, 0 answer(s) refused, 0 unknown command(s)");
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

// Scripts that do less than they say: each run fails, and its last line says why. A script ending in
// the middle of a command or after a keyword cancels the command; a command that cannot do what it was
// asked reports a failure; a script that is not UTF-8 in one line only (a comment included) is refused
// with that line's number, as a line with a control character is.
TEST_F(RunnerScript, ARunThatDidLessThanTheScriptSaysFailsAndSaysWhyLast) {
  const std::string kBom = "\xEF\xBB\xBF";
  const struct {
    const char* what;
    std::string script;
    const char* lastLine;
  } cases[] = {
      {"the script ends before the end point", "RVTESTDRAW\n0,0\n",
       "script failed: 1 command(s) cancelled, 0 failed, 0 answer(s) refused, 0 unknown command(s)"},
      {"the script ends after a keyword", "RVTESTDRAW\n0,0\nКруг\n",
       "script failed: 1 command(s) cancelled, 0 failed, 0 answer(s) refused, 0 unknown command(s)"},
      {"a command ended with Esc", "RVTESTDRAW\n*Cancel*\nRVTESTDRAW\n0,0\n1,1\n",
       "script failed: 1 command(s) cancelled, 0 failed, 0 answer(s) refused, 0 unknown command(s)"},
      {"a command that failed", "RVTESTLAYER\nА\n300\nRVTESTDRAW\n0,0\n1,1\n",
       "script failed: 0 command(s) cancelled, 1 failed, 0 answer(s) refused, 0 unknown command(s)"},
      {"a refused radius, then the script ends", "RVTESTDRAW\n1,1\n_Circle\n0\n",
       "script failed: 1 command(s) cancelled, 0 failed, 1 answer(s) refused, 0 unknown command(s)"},
      {"an unknown command", "NOSUCHCOMMAND\n",
       "script failed: 0 command(s) cancelled, 0 failed, 0 answer(s) refused, 1 unknown command(s)"},
      {"a point chained past the limit from the last one", "RVTESTDRAW\n0,0\n@1e12,0\nRVTESTDRAW\n@1e12,0\n",
       "script failed: 1 command(s) cancelled, 0 failed, 1 answer(s) refused, 0 unknown command(s)"},
      {"a point at a distance past the limit", "RVTESTDRAW\n0,0\n@1e12<0\nRVTESTDRAW\n@\n@1e12<0\n@1e12<270\n",
       "script failed: 0 command(s) cancelled, 0 failed, 1 answer(s) refused, 0 unknown command(s)"},
      {"a Latin-1 byte in a comment", "; caf\xE9\nRVTESTLAYER\nДОРОГА-1\n1\n", "script s.scr, line 1: not UTF-8"},
      {"a Latin-1 byte in an answer after a byte order mark", kBom + "RVTESTLAYER\nROUTE-\xE9\n1\n",
       "script s.scr, line 2: not UTF-8"},
      {"a letter cut short after UTF-8 ones", "RVTESTLAYER\nДОРОГА-1\n1\nRVTESTLAYER\n\xD0\x94\xD0\n1\n",
       "script s.scr, line 5: not UTF-8"},
      {"a control character", "RVTESTDRAW\n0,0\x07\n", "script s.scr, line 2: a control character"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeScript("s.scr", c.script);
    const RunResult r = run("--new --script s.scr --save s.dwg --reopen");
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_EQ(lastLine(r.output), c.lastLine) << r.output;
    // Whatever was made reads back whole: nothing beyond the drawing's limits was taken.
    EXPECT_EQ(r.output.find("audit:"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("prox"), std::string::npos) << r.output;
  }
}

// The chained points that were taken are the ones within the limit: the line to 1e12 and nothing past it.
TEST_F(RunnerScript, APointChainedFromTheLastOneStaysWithinTheLimit) {
  writeScript("chain.scr", "RVTESTDRAW\n0,0\n@1e12,0\nRVTESTDRAW\n@\n@1e12,0\n@-1e12,1e12\n");
  const RunResult r = run("--new --script chain.scr --save chain.dwg --reopen");
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("Число вне пределов чертежа: по модулю не больше 1e+12."), std::string::npos) << r.output;
  AcDbDatabase db(false, true);
  const std::vector<AcDbObjectId> ids = entities(db, "chain.dwg");
  ASSERT_EQ(ids.size(), 2u);
  expectLine(ids[0], AcGePoint3d(0, 0, 0), AcGePoint3d(1e12, 0, 0));
  expectLine(ids[1], AcGePoint3d(1e12, 0, 0), AcGePoint3d(0, 1e12, 0));
}

// An old script in Windows-1251 is read as such, and the run says so: the layer is made by its Cyrillic
// name. A script that is UTF-8 anywhere beyond ASCII is UTF-8 throughout.
TEST_F(RunnerScript, AnOldWindows1251ScriptIsReadWholeAndSaidSo) {
  // "ДОРОГА-1" in Windows-1251, with a comment in it too.
  writeScript("old.scr", "; \xF1\xF2\xE0\xF0\xFB\xE9\r\nRVTESTLAYER\r\n\xC4\xCE\xD0\xCE\xC3\xC0-1\r\n1\r\n");
  RunResult r = run("--new --script old.scr --save old.dwg");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("script:     old.scr read as Windows-1251 (no line of it is UTF-8)"), std::string::npos)
      << r.output;
  AcDbDatabase db(false, true);
  entities(db, "old.dwg");
  const std::vector<std::u16string> names = layerNames(db);
  EXPECT_NE(std::find(names.begin(), names.end(), u"ДОРОГА-1"), names.end());

  writeScript("new.scr", "\xEF\xBB\xBFRVTESTLAYER\nДОРОГА-1\n1\n");
  r = run("--new --script new.scr --save new.dwg");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.output.find("Windows-1251"), std::string::npos) << r.output;
  AcDbDatabase again(false, true);
  entities(again, "new.dwg");
  const std::vector<std::u16string> newNames = layerNames(again);
  EXPECT_NE(std::find(newNames.begin(), newNames.end(), u"ДОРОГА-1"), newNames.end());
}

// What is not a script file is refused before anything is read: a folder, a device that never ends,
// and a file far larger than memory whose first line never ends (read no further than a line may be).
TEST_F(RunnerScript, WhatIsNotAScriptFileIsRefused) {
  fs::create_directories(folder / "folder.scr");
  { std::ofstream(folder / "huge.scr", std::ios::binary) << "RVTESTDRAW"; }
  // Sparse: 1.2 GB of zero bytes that take no room on the disk.
  fs::resize_file(folder / "huge.scr", 1200u * 1000u * 1000u);
  const struct {
    const char* what;
    std::string file;
    std::string lastLine;
  } cases[] = {
      {"a folder", "folder.scr", "script not read: folder.scr: a folder, not a file"},
      {"a device", "/dev/zero", "script not read: /dev/zero: a device, not a file"},
      {"a file of one endless line", "huge.scr", "script huge.scr, line 1: the line is too long"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const RunResult r = run("--new --script '" + c.file + "'");
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_EQ(lastLine(r.output), c.lastLine) << r.output;
  }
}

// The pictures are written beside their files first: a write that cannot be finished leaves the
// previous picture as it was and no temporary file, and says why; temporaries that killed runs left are
// removed.
TEST_F(RunnerScript, APictureIsReplacedOnlyWhenWrittenWhole) {
  for (const char* name : {"pic.svg", "pic.png"}) {
    SCOPED_TRACE(name);
    const std::string option = std::string(name).ends_with(".png") ? "--png " : "--svg ";
    fs::remove_all(folder);
    fs::create_directories(folder);
    writeScript(name, "the previous picture");
    // Files of at most 512 bytes: every picture's write fails part way.
    const RunResult failed =
        hostprogram::runCommand("cd '" + folder.string() + "' && trap '' XFSZ && ulimit -f 1 && '" +
                                (binFolder() / ("rvhost" + kSfx)).string() + "' --new --demo " + option + name);
    EXPECT_EQ(failed.status, 1) << failed.output;
    EXPECT_NE(failed.output.find(std::string("picture not written: ") + name + ": the file is too large (EFBIG)"),
              std::string::npos)
        << failed.output;
    EXPECT_EQ(read(name), "the previous picture");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    // What killed runs left beside the picture: the temporary name runs used to share, and one of a
    // run's own.
    for (const std::string& left : {std::string(name) + ".rvtmp", std::string(name) + ".1f-1-2a.rvtmp"}) {
      writeScript(left, "half a picture");
      fs::permissions(folder / left, fs::perms::owner_read);
    }
    const RunResult r = run("--new --demo " + option + name);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    const std::string picture = read(name);
    EXPECT_TRUE(picture.starts_with(option == "--png " ? "\x89PNG" : "<")) << picture.substr(0, 40);
  }
  // A folder that does not exist: nothing written, the run fails.
  const RunResult r = run("--new --demo --svg no-such-folder/pic.svg --png no-such-folder/pic.png");
  EXPECT_EQ(r.status, 1) << r.output;
  for (const char* name : {"pic.svg", "pic.png"}) {
    const std::string said =
        std::string("picture not written: no-such-folder/") + name + ": the folder does not exist (ENOENT)";
    EXPECT_NE(r.output.find(said), std::string::npos) << said << "\n" << r.output;
  }
}

namespace {

// The peak resident memory (kB) of a host run with the test commands, in the folder, waited for alone;
// -1 when it does not end with `status`.
long peakMemoryOfHostRun(const fs::path& folder, const std::string& script, int status = 0) {
  const std::string program = (binFolder() / ("rvhost" + kSfx)).string();
  const std::string module = (binFolder() / ("RvTestCommands" + kSfx + ".arx")).string();
  // Under AddressSanitizer the blocks a run frees are held back from reuse (its quarantine, hundreds of
  // megabytes): memory the sanitizer keeps, not the script's, so the measured run keeps none.
  std::string sanitizer = "quarantine_size_mb=0:thread_local_quarantine_size_kb=0";
  if (const char* given = std::getenv("ASAN_OPTIONS"); given != nullptr && *given != '\0')
    sanitizer = std::string(given) + ":" + sanitizer;
  const std::string sanitizerSetting = "ASAN_OPTIONS=" + sanitizer;
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(folder.c_str()) != 0) ::_exit(126);
    const int null = ::open("/dev/null", O_WRONLY);
    if (null < 0 || ::dup2(null, 1) < 0 || ::dup2(null, 2) < 0) ::_exit(126);
    ::putenv(const_cast<char*>(sanitizerSetting.c_str()));
    ::execl(program.c_str(), program.c_str(), "-q", "--new", "--script", script.c_str(), module.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int raw = 0;
  rusage usage{};
  if (::wait4(pid, &raw, 0, &usage) != pid || !WIFEXITED(raw) || WEXITSTATUS(raw) != status) return -1;
  return usage.ru_maxrss;
}

}  // namespace

// A script is read line by line as it runs, after a check of every line that holds no more than one:
// ten million lines cost no more memory than a few lines do, well within 50 MB; also when each of them
// answers a prompt and is asked for again (a colour of 0 that the prompt refuses), which the editor's
// logs keep only the last of.
TEST_F(RunnerScript, AScriptOfTenMillionLinesRunsInMemoryBoundedByItsLongestLine) {
  writeScript("empty.scr", "");
  {
    std::ofstream big(folder / "big.scr", std::ios::binary);
    const std::string block(1000000, '\n');
    for (int i = 0; i < 10; ++i) big << block;
    big << "RVTESTDRAW\n0,0\n1,1\n";
  }
  {
    std::ofstream prompts(folder / "prompts.scr", std::ios::binary);
    prompts << "RVTESTLAYER\nА\n";
    std::string block;
    for (int i = 0; i < 1000000; ++i) block += "0\n";
    for (int i = 0; i < 10; ++i) prompts << block;
    prompts << "1\n";
  }
  const long empty = peakMemoryOfHostRun(folder, "empty.scr");
  const long big = peakMemoryOfHostRun(folder, "big.scr");
  // The refused answers fail the run.
  const long prompted = peakMemoryOfHostRun(folder, "prompts.scr", 1);
  ASSERT_GT(empty, 0);
  ASSERT_GT(big, 0);
  ASSERT_GT(prompted, 0);
  EXPECT_LT(big - empty, 50 * 1024) << "peak " << big << " kB against " << empty << " kB";
  EXPECT_LT(prompted - empty, 50 * 1024) << "peak " << prompted << " kB against " << empty << " kB";
}

// Each line a run could not take is said with its number: a refused answer, an unknown command (the
// lines after it that name no command skipped with it as its answers), a command cancelled or failed;
// the commands after them run.
TEST_F(RunnerScript, EachLineThatFailedARunIsSaidWithItsNumber) {
  writeScript("lines.scr",
              "NOSUCHCOMMAND\n1,1\n2,2\n\nRVTESTDRAW\n1,1\n_Circle\n0\n2\nRVTESTLAYER\nА\n300\nRVTESTDRAW\n0,0\n"
              "*Cancel*\nRVTESTDRAW\n5,5\n6,6\n");
  const RunResult r = run("--new --script lines.scr --save lines.dwg");
  EXPECT_EQ(r.status, 1) << r.output;
  for (const char* said :
       {"line 1: unknown command \"NOSUCHCOMMAND\" (2 answer line(s) after it skipped)",
        "line 8: an answer a prompt refused", "line 10: RVTESTLAYER failed", "line 13: RVTESTDRAW cancelled"}) {
    EXPECT_NE(r.output.find(said), std::string::npos) << said << "\n" << r.output;
  }
  EXPECT_EQ(lastLine(r.output),
            "script failed: 1 command(s) cancelled, 1 failed, 1 answer(s) refused, 1 unknown command(s)");
  AcDbDatabase db(false, true);
  const std::vector<AcDbObjectId> ids = entities(db, "lines.dwg");
  ASSERT_EQ(ids.size(), 2u);
  expectCircle(ids[0], AcGePoint3d(1, 1, 0), 2);
  expectLine(ids[1], AcGePoint3d(5, 5, 0), AcGePoint3d(6, 6, 0));
}

// A command of a module that is not loaded is said to be that module's, by its global or local name, once
// the module was loaded by this user: the host enters a module's commands in its demand-load entry as the
// module registers them. A command no entry holds is only unknown.
TEST_F(RunnerScript, ACommandOfAModuleNotLoadedNamesTheModule) {
  const std::string module = "RvTestCommands" + kSfx + ".arx";
  const auto runWith = [&](const std::string& modules, const std::string& script) {
    return hostprogram::runCommand("cd '" + folder.string() + "' && RV_REGISTRY_ROOT='" +
                                   (folder / "registry").string() + "' '" + (binFolder() / ("rvhost" + kSfx)).string() +
                                   "' -q " + modules + " --new --script " + script);
  };
  writeScript("global.scr", "RVTESTDRAW\n1,1\n2,2\n\n");
  writeScript("local.scr", "ТЕСТЧЕРТИТЬ\n3,3\n4,4\n\n");
  writeScript("nosuch.scr", "NOSUCHCOMMAND\n");
  const std::string notLoaded = " (a command of the module " + module + ", which is not loaded)";
  // Before the module was ever loaded, nothing tells whose the command is.
  RunResult r = runWith("", "global.scr");
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("line 1: unknown command \"RVTESTDRAW\" (2 answer line(s) after it skipped)"),
            std::string::npos)
      << r.output;
  r = runWith("'" + (binFolder() / module).string() + "'", "global.scr");
  EXPECT_EQ(r.status, 0) << r.output;
  const struct {
    const char* script;
    std::string said;
  } cases[] = {
      {"global.scr", "line 1: unknown command \"RVTESTDRAW\"" + notLoaded + " (2 answer line(s) after it skipped)"},
      {"local.scr", "line 1: unknown command \"ТЕСТЧЕРТИТЬ\"" + notLoaded + " (2 answer line(s) after it skipped)"},
      {"nosuch.scr", "line 1: unknown command \"NOSUCHCOMMAND\"\n"},
  };
  for (const auto& c : cases) {
    r = runWith("", c.script);
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find(c.said), std::string::npos) << c.said << "\n" << r.output;
  }
}

// A distance the drawing cannot tell from nothing is refused at the prompt as one beyond its limits is:
// a circle of radius 1e-300 or 1e-320 is never drawn.
TEST_F(RunnerScript, ARadiusTooSmallForADrawingIsRefused) {
  for (const char* radius : {"1e-300", "1e-320", "-1e-300", "@1e-300,0"}) {
    SCOPED_TRACE(radius);
    writeScript("tiny.scr", std::string("RVTESTDRAW\n0,0\n_Circle\n") + radius + "\n*Cancel*\n");
    const RunResult r = run("--new --script tiny.scr --save tiny.dwg");
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("the script gave 1 answer(s) that a prompt refused"), std::string::npos) << r.output;
    AcDbDatabase db(false, true);
    EXPECT_TRUE(entities(db, "tiny.dwg").empty());
  }
  writeScript("small.scr", "RVTESTDRAW\n0,0\n_Circle\n1e-12\n");
  const RunResult r = run("--new --script small.scr --save small.dwg");
  ASSERT_EQ(r.status, 0) << r.output;
  AcDbDatabase db(false, true);
  const std::vector<AcDbObjectId> ids = entities(db, "small.dwg");
  ASSERT_EQ(ids.size(), 1u);
  expectCircle(ids[0], AcGePoint3d(0, 0, 0), 1e-12);
}

// The cap on sent input is a command's: a script of more commands that send than the cap runs whole;
// a command sending itself ends at its cap, and what it sent beyond it fails the run.
TEST_F(RunnerScript, TheCapOnSentInputIsACommandsAndWhatItDropsFailsTheRun) {
  std::string script;
  for (int i = 0; i < 1200; ++i) script += "RVTESTSEND\n";
  writeScript("send.scr", script);
  RunResult r = run("--quiet --new --script send.scr --save send.dwg");
  EXPECT_EQ(r.status, 0) << r.output;
  AcDbDatabase db(false, true);
  EXPECT_EQ(entities(db, "send.dwg").size(), 1200u);

  writeScript("again.scr", "RVTESTAGAIN\nRVTESTDRAW\n0,0\n1,1\n");
  r = run("--new --script again.scr --save again.dwg");
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("input a command sent dropped beyond its cap: 1 string(s)"), std::string::npos) << r.output;
  EXPECT_EQ(lastLine(r.output),
            "script failed: 0 command(s) cancelled, 0 failed, 0 answer(s) refused, 0 unknown "
            "command(s), 1 sent string(s) dropped");
  AcDbDatabase again(false, true);
  EXPECT_EQ(entities(again, "again.dwg").size(), 1u);
}
