// The host program given the demonstration's modules as a user may give them: some of them, in another
// order, with or without the command module. Every list loads, runs the demonstration's script as far as
// its modules allow, lists, draws, saves, writes DXF, reopens and exits without a crash; the command
// module loads the modules it needs itself, so with it every list makes the whole drawing. Answers the
// drawing cannot hold, and names too long for the commands, are refused with a message.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../../platform/host/tests/rx/RunHostProgram.h"
#include "DemoModules.h"

namespace fs = std::filesystem;

namespace {

using hostprogram::binFolder;
using hostprogram::kSfx;
using hostprogram::RunResult;

const std::string kDemoCommandModule = "RvDemoCommands" + kSfx + ".arx";

// Runs the host program in the folder; modules named without folder are found beside it.
RunResult demoListRunHost(const fs::path& folder, const std::string& arguments) {
  return hostprogram::runCommand("cd '" + folder.string() + "' && '" + (binFolder() / ("rvhost" + kSfx)).string() +
                                 "' " + arguments);
}

// Every drawing step on the demonstration's drawing with the modules of the list.
RunResult demoListRunAllSteps(const fs::path& folder, const std::vector<std::string>& modules) {
  std::string list;
  for (const std::string& module : modules) list += " " + module;
  return demoListRunHost(folder, "--demo --script '" + (binFolder() / "civil.scr").string() +
                                     "' --list --svg made.svg --save made.dwg --dxf made.dxf --reopen" + list);
}

// A folder of its own for each test, removed after it.
class DemoModuleLists : public ::testing::Test {
protected:
  void SetUp() override {
    // A parameterised test's name holds a slash.
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '_');
    folder = fs::temp_directory_path() / ("rv_demo_lists_" + std::to_string(::getpid()) + "_" + test);
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  RunResult runHost(const std::string& arguments) const { return demoListRunHost(folder, arguments); }
  RunResult runAllSteps(const std::vector<std::string>& modules) const { return demoListRunAllSteps(folder, modules); }
  void writeScript(const std::string& name, const std::string& text) const {
    std::ofstream(folder / name, std::ios::binary) << text;
  }

  fs::path folder;
};

std::string demoListJoined(const std::vector<std::string>& modules) {
  std::string text;
  for (const std::string& module : modules) text += " " + module;
  return text;
}

// Each class of the listings (as made, then as reopened) with its count; the names of its objects are
// left out, since modules loaded in another order make their defaults in another order.
std::vector<std::string> demoListClassLines(const std::string& output) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("class:      ", 0) != 0) continue;
    std::istringstream fields(line.substr(12));
    std::string name, count;
    fields >> name >> count;
    lines.push_back(name + " " + count);
  }
  return lines;
}

size_t demoListCount(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// What every list must give: an exit (0 or 1, never a signal), no sanitizer report, both listings, the
// picture, the saved drawing and its DXF, and the same picture after reopening.
void demoListExpectNoCrash(const RunResult& r, const fs::path& folder) {
  EXPECT_TRUE(r.status == 0 || r.status == 1) << r.status << r.output;
  for (const char* report : {"runtime error", "Sanitizer", "Segmentation", "Aborted"})
    EXPECT_EQ(r.output.find(report), std::string::npos) << report << r.output;
  EXPECT_EQ(demoListCount(r.output, "objects:    "), 2u) << r.output;
  EXPECT_NE(r.output.find("same picture after reopening"), std::string::npos) << r.output;
  for (const char* file : {"made.svg", "made.dwg", "made.dxf"}) {
    std::error_code ec;
    EXPECT_GT(fs::file_size(folder / file, ec), 0u) << file;
  }
}

std::vector<std::string> demoListWithout(std::vector<std::string> modules, const std::vector<std::string>& left) {
  for (const std::string& name : left) {
    modules.erase(
        std::remove_if(modules.begin(), modules.end(), [&](const std::string& m) { return m.rfind(name, 0) == 0; }),
        modules.end());
  }
  return modules;
}

// A list of modules given to the host program with the command module among them.
struct DemoModuleList {
  std::string name;                  // the test's name: letters, digits and underscores
  std::vector<std::string> modules;  // the command module included
};

std::vector<std::string> demoListWithCommandModuleLast(std::vector<std::string> modules) {
  modules.push_back(kDemoCommandModule);
  return modules;
}

// The command module alone, every prefix of the module list (the last one the full list), the list
// reversed, the list without some modules, the site plan before the command module and the rest after
// it, and the corridor alone: the command module loads every module it needs before it registers its
// commands, whether or not anything mapped that module's file before.
std::vector<DemoModuleList> demoModuleLists() {
  const std::vector<std::string> all = demomodules::files(false);
  std::vector<DemoModuleList> lists;
  for (size_t n = 0; n <= all.size(); ++n) {
    std::vector<std::string> prefix(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n));
    lists.push_back(
        {n == 0 ? "CommandModuleAlone" : "First" + std::to_string(n), demoListWithCommandModuleLast(prefix)});
  }
  lists.push_back({"Reversed", demoListWithCommandModuleLast({all.rbegin(), all.rend()})});
  const std::vector<std::string> without = demoListWithout(all, {"RvTopoplan", "RvTerrain", "RvSitePlan", "RvSubsoil"});
  lists.push_back({"WithoutTopoplanTerrainSitePlanGeology", demoListWithCommandModuleLast(without)});
  lists.push_back({"CorridorAlone", {"RvCorridor" + kSfx + ".dbx", kDemoCommandModule}});
  std::vector<std::string> sitePlanFirst = {"RvSitePlan" + kSfx + ".dbx", kDemoCommandModule};
  for (const std::string& module : demoListWithout(all, {"RvSitePlan"})) sitePlanFirst.push_back(module);
  lists.push_back({"SitePlanBeforeTheCommandModule", sitePlanFirst});
  return lists;
}

// The classes and counts of the full list in its order (as made, then as reopened), made once in this
// process, in a folder of its own.
const std::vector<std::string>& demoListWholeDrawing() {
  static const std::vector<std::string> whole = [] {
    const fs::path own = fs::temp_directory_path() / ("rv_demo_lists_whole_" + std::to_string(::getpid()));
    fs::remove_all(own);
    fs::create_directories(own);
    const RunResult r = demoListRunAllSteps(own, demomodules::files(true));
    fs::remove_all(own);
    return r.status == 0 ? demoListClassLines(r.output) : std::vector<std::string>();
  }();
  return whole;
}

class DemoModuleListsWhole : public DemoModuleLists, public ::testing::WithParamInterface<DemoModuleList> {
protected:
  static const std::vector<std::string>& wholeDrawing() { return demoListWholeDrawing(); }
};

// The lines of the listing that begin with `start`, as made and as reopened.
std::vector<std::string> demoListLinesStarting(const std::string& output, const std::string& start) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(start, 0) == 0) lines.push_back(line);
  return lines;
}

}  // namespace

// With the command module any list makes the whole drawing: the classes and counts of the full list, as
// made and as reopened, without a module said to be missing.
TEST_P(DemoModuleListsWhole, MakesTheWholeDrawing) {
  const DemoModuleList& list = GetParam();
  SCOPED_TRACE(demoListJoined(list.modules));
  const std::vector<std::string>& whole = wholeDrawing();
  ASSERT_GT(whole.size(), 200u) << "the full list made no drawing";  // over a hundred classes, listed twice
  const RunResult r = runAllSteps(list.modules);
  demoListExpectNoCrash(r, folder);
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.output.find("Неизвестная команда"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find(", нужный модулю"), std::string::npos) << r.output;
  EXPECT_EQ(demoListClassLines(r.output), whole) << r.output;
}

INSTANTIATE_TEST_SUITE_P(Lists, DemoModuleListsWhole, ::testing::ValuesIn(demoModuleLists()),
                         [](const ::testing::TestParamInfo<DemoModuleList>& info) { return info.param.name; });

// The corridor module alone opens the whole drawing and reads the terrain's objects in it: it loads the
// terrain module it needs by its file name, though no module it links maps that file.
TEST_F(DemoModuleLists, TheCorridorAloneReadsTheTerrainObjects) {
  const RunResult made = runAllSteps(demomodules::files(true));
  ASSERT_EQ(made.status, 0) << made.output;
  ASSERT_NE(made.output.find("RvDbRedPoint"), std::string::npos) << made.output;
  const RunResult r = runHost("--open made.dwg --list RvCorridor" + kSfx + ".dbx");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.output.find(", нужный модулю"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("RvTerrain" + kSfx + ".dbx (loaded by a module that needs it)"), std::string::npos)
      << r.output;
  EXPECT_EQ(r.output.find("RvDbRedPoint kept as"), std::string::npos) << r.output;
}

// Without the command module the script's commands are unknown (the run fails), but every list of
// modules, alone or together and in any order, loads, prepares the drawing, lists, draws, saves and
// reopens it, and unloads without a leak or a crash.
TEST_F(DemoModuleLists, WithoutTheCommandModuleEveryListPreparesAndKeepsTheDrawing) {
  const std::vector<std::string> all = demomodules::files(false);
  std::vector<std::vector<std::string>> lists;
  for (const std::string& module : all) lists.push_back({module});
  lists.emplace_back(all.rbegin(), all.rend());
  std::vector<std::string> odd, even;
  for (size_t i = 0; i < all.size(); ++i) (i % 2 == 0 ? even : odd).push_back(all[i]);
  lists.push_back(odd);
  lists.push_back(even);
  for (const std::vector<std::string>& modules : lists) {
    SCOPED_TRACE(demoListJoined(modules));
    const RunResult r = runAllSteps(modules);
    demoListExpectNoCrash(r, folder);
    EXPECT_NE(r.output.find("unknown command(s)"), std::string::npos) << r.output;
  }
}

// Answers the drawing cannot hold are refused at the prompt, with its limits named: the ground's corners
// far out, a site plan placed at 7e307. The run fails with the count of the refused answers and does not
// hang; a ground at the limits is made without tracing contours without end.
TEST_F(DemoModuleLists, AnswersBeyondTheDrawingAreRefusedAndNothingHangs) {
  const std::string modules = demoListJoined(demomodules::files(true));
  const struct {
    const char* what;
    const char* script;
  } refused[] = {
      {"a ground corner at 1e308", "RVDEMOGROUND\n1e308,1e308\n*Cancel*\n"},
      {"a ground corner at -1e308", "RVDEMOGROUND\n0,0\n-1e308,-1e308\n*Cancel*\n"},
      {"a ground corner at 1e15", "RVDEMOGROUND\n0,0\n1e15,1e15\n*Cancel*\n"},
      {"a site plan at 7e307", "RVDEMOSITEPLAN\n7e307,0\n*Cancel*\n"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.what);
    writeScript("far.scr", c.script);
    const RunResult r = runHost("--new --script far.scr --list --save far.dwg --reopen" + modules);
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("Число вне пределов чертежа"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("the script gave 1 answer(s) that a prompt refused"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("audit:"), std::string::npos) << r.output;
  }
  // The survey at the limits: its relief rises to 1.2e10 and would take that many contour levels.
  // The ground is made, its contours are not: the command did less than asked, and the run says so.
  writeScript("edge.scr", "RVDEMOGROUND\n-1e12,-1e12\n1e12,1e12\n");
  const RunResult r = runHost("--new --script edge.scr --list --save edge.dwg --reopen" + modules);
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_EQ(hostprogram::lastLine(r.output),
            "script failed: 0 command(s) cancelled, 1 failed, 0 answer(s) refused, 0 unknown command(s)");
  EXPECT_NE(r.output.find("Горизонтали не построены."), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("audit:"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("proxy:"), std::string::npos) << r.output;
}

// A name longer than a command takes ends the command with a message, not silently.
TEST_F(DemoModuleLists, ANameTooLongForTheCommandIsSaid) {
  const std::string modules = demoListJoined(demomodules::files(true));
  const std::string name(4000, 'x');
  writeScript("long.scr",
              "RVDEMOALIGNMENT\n150,0\nRVDEMOSUPERELEVATION\n" + name + "\nRVDEMOPROPERTYGRID\n" + name + "\n");
  const RunResult r = runHost("--new --script long.scr" + modules);
  EXPECT_EQ(demoListCount(r.output, "Имя длиннее"), 2u) << r.output;
  EXPECT_NE(r.output.find("Имя длиннее 255 знаков не принимается."), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("Имя длиннее 511 знаков не принимается."), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("Неизвестная команда"), std::string::npos) << r.output;
}

// The demonstration's commands that cannot do what they were asked report it to the host: the run fails
// and says so last, as it does for a command the script left in the middle.
TEST_F(DemoModuleLists, ACommandThatFailsOrIsLeftInTheMiddleFailsTheRun) {
  const std::string modules = demoListJoined(demomodules::files(true));
  const struct {
    const char* what;
    const char* script;
    const char* message;
    const char* lastLine;
  } cases[] = {
      {"a ground of no area", "RVDEMOGROUND\n0,0\n0,0\n", "Поверхность не построена.",
       "script failed: 0 command(s) cancelled, 1 failed, 0 answer(s) refused, 0 unknown command(s)"},
      {"a picture into a folder that does not exist",
       "RVDEMOALIGNMENT\n150,0\nRVDEMOPROPERTYGRID\nno-such-folder/p.png\n",
       "Рисунок \"no-such-folder/p.png\" не записан.",
       "script failed: 0 command(s) cancelled, 1 failed, 0 answer(s) refused, 0 unknown command(s)"},
      {"a command with no alignment to work on", "RVDEMOTABLES\n", "В чертеже нет трассы.",
       "script failed: 0 command(s) cancelled, 1 failed, 0 answer(s) refused, 0 unknown command(s)"},
      {"the script ends at the second corner", "RVDEMOGROUND\n0,0\n", "Противоположный угол: *Отмена*",
       "script failed: 1 command(s) cancelled, 0 failed, 0 answer(s) refused, 0 unknown command(s)"},
      // Enter at a point a command needs: the command did nothing and says so.
      {"Enter at the ground's first corner", "RVDEMOGROUND\n\n", "Точка не указана: команда не выполнена.",
       "script failed: 0 command(s) cancelled, 1 failed, 0 answer(s) refused, 0 unknown command(s)"},
      {"Enter at the ground's second corner", "RVDEMOGROUND\n0,0\n\n", "Точка не указана: команда не выполнена.",
       "script failed: 0 command(s) cancelled, 1 failed, 0 answer(s) refused, 0 unknown command(s)"},
      {"Enter at the alignment's start", "RVDEMOALIGNMENT\n\n", "Точка не указана: команда не выполнена.",
       "script failed: 0 command(s) cancelled, 1 failed, 0 answer(s) refused, 0 unknown command(s)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeScript("s.scr", c.script);
    const RunResult r = runHost("--new --script s.scr" + modules);
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    EXPECT_EQ(hostprogram::lastLine(r.output), c.lastLine) << r.output;
  }
}

// The alignment command run twice makes two alignments of names of their own, each with its corridor
// data: the drawing saved and opened again holds what it held, and nothing is made for it on opening.
TEST_F(DemoModuleLists, TwoAlignmentsHaveNamesOfTheirOwnAndReopenAsTheyWere) {
  const std::string modules = demoListJoined(demomodules::files(true));
  writeScript("two.scr", "RVDEMOALIGNMENT\n150,0\nRVDEMOALIGNMENT\n150,-1000\nRVDEMOASSEMBLY\n520,700\n");
  const RunResult r = runHost("--new --script two.scr --list --save two.dwg --reopen" + modules);
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.output.find("load:"), std::string::npos) << r.output;
  const std::vector<std::string> alignments = demoListLinesStarting(r.output, "class:      RvDbAlignment ");
  ASSERT_EQ(alignments.size(), 2u) << r.output;
  // Two alignments, each name held once.
  for (const std::string& line : alignments) EXPECT_TRUE(line.ends_with(" 2  Трасса 1, Трасса 1 (1)")) << line;
  const std::vector<std::string> data = demoListLinesStarting(r.output, "class:      RvDbCorridorData ");
  ASSERT_EQ(data.size(), 2u) << r.output;
  EXPECT_EQ(demoListClassLines(data[0] + "\n"), std::vector<std::string>{"RvDbCorridorData 2"});
  EXPECT_EQ(data[0], data[1]);
  // The system's objects as made and as reopened (their count and classes).
  const std::vector<std::string> totals = demoListLinesStarting(r.output, "objects:    ");
  ASSERT_EQ(totals.size(), 2u) << r.output;
  const auto systems = [](const std::string& line) {
    const size_t from = line.find(" objects: ") + 10;
    return line.substr(from, line.find(" classes") - from);
  };
  EXPECT_EQ(systems(totals[0]), systems(totals[1]));
  const std::vector<std::string> classes = demoListLinesStarting(r.output, "class:");
  ASSERT_EQ(classes.size() % 2, 0u) << r.output;
  const auto middle = classes.begin() + std::ptrdiff_t(classes.size() / 2);
  EXPECT_EQ(std::vector<std::string>(classes.begin(), middle), std::vector<std::string>(middle, classes.end()));
}

namespace {

// The host family other than this test program's and the generations of both, as the build fixes them.
struct DemoMixFamilies {
  std::string sfx, other;
  std::string refusedAs(const std::string& module) const {
    const auto generation = [](const std::string& family) { return family == "21" ? "24" : "23"; };
    return "not loaded: Module \"" + module + "\" is built for host family " + other + " (host library generation " +
           generation(other) + "), this host is of family " + sfx + " (generation " + generation(sfx) + ")";
  }
};
DemoMixFamilies demoMixFamilies() { return {kSfx, kSfx == "21" ? "19" : "21"}; }

// The demonstration's modules of the other family, the command module last.
std::vector<std::string> demoMixOtherModules() {
  std::vector<std::string> names;
  std::ifstream in(binFolder() / ("civil" + demoMixFamilies().other + ".modules"));
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) names.push_back(line);
  return names;
}

std::vector<std::string> demoMixJoin(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A mix of modules given to the host program: which of them are the other family's, whether the whole
// demonstration drawing is made, and what is said.
struct DemoMix {
  std::string name;
  std::vector<std::string> modules;  // names of `folder` files start with "@": copies the case makes there
  bool whole = false;                // this family's whole list is among them: the whole drawing is made
  int status = 1;
  std::vector<std::string> said;  // lines of the output, each once ("@" as above)
};

// Every place the other family's modules can take: after this family's command module, the whole list
// before, after and within this one's, alone, a kernel or presentation after this one's kernel, a file
// of the other family under this family's name that a module needs, and this family's modules named
// twice or from a second copy.
std::vector<DemoMix> demoMixes() {
  const DemoMixFamilies f = demoMixFamilies();
  const std::vector<std::string> own = demomodules::files(true), other = demoMixOtherModules();
  const auto refusedAll = [&](const std::vector<std::string>& modules) {
    std::vector<std::string> said;
    for (const std::string& module : modules) said.push_back(f.refusedAs(module) + ": load it with rvhost" + f.other);
    return said;
  };
  const auto half = own.begin() + std::ptrdiff_t(own.size() / 2);
  const std::string core = "RvCore" + f.sfx + ".arx", kernel = "RvKernel" + f.sfx + ".dbx";
  const std::string presentation = "RvPresentation" + f.sfx + ".dbx";
  return {
      {"OtherCoreAfterTheCommandModule",
       {core, kDemoCommandModule, "RvCore" + f.other + ".arx"},
       true,
       1,
       refusedAll({"RvCore" + f.other + ".arx"})},
      {"OtherListFirst", demoMixJoin(other, own), true, 1, refusedAll(other)},
      {"OtherListLast", demoMixJoin(own, other), true, 1, refusedAll(other)},
      {"OtherListInTheMiddle", demoMixJoin(demoMixJoin({own.begin(), half}, other), {half, own.end()}), true, 1,
       refusedAll(other)},
      {"OtherListAlone", other, false, 1, refusedAll(other)},
      {"OtherKernelAfterThisOne",
       {kernel, "RvKernel" + f.other + ".dbx"},
       false,
       1,
       refusedAll({"RvKernel" + f.other + ".dbx"})},
      {"OtherPresentationAfterThisKernel",
       {kernel, "RvPresentation" + f.other + ".dbx"},
       false,
       1,
       refusedAll({"RvPresentation" + f.other + ".dbx"})},
      {"OtherKernelUnderThisNameNeeded",
       demoMixJoin({"@" + presentation}, own),
       true,
       1,
       {"not loaded: Module \"@" + presentation + "\" needs " + kernel + " (@" + kernel +
        "), which is built for host family " + f.other}},
      {"NamedTwice",
       demoMixJoin(own, {(binFolder() / core).string(), kDemoCommandModule}),
       true,
       0,
       {"named again: " + (binFolder() / core).string() + ": loaded once",
        "named again: " + kDemoCommandModule + ": loaded once", "loaded:     " + core + " (MDI-aware)"}},
      {"AnotherCopyOfAModule",
       demoMixJoin(own, {"@" + core}),
       true,
       1,
       {"not loaded: Module \"@" + core + "\" is another file of " + core + ", which is loaded from " +
        (binFolder() / core).string()}},
  };
}

class DemoModuleMixes : public DemoModuleLists, public ::testing::WithParamInterface<DemoMix> {
protected:
  // "@NAME" as the file of the case's folder of copies (not the current folder, where the host looks for
  // modules named without folder first); the copies the cases need made there: this family's presentation
  // beside the other family's kernel under this family's name, and a second file of the core.
  std::string placed(const std::string& name) const {
    std::string text = name;
    for (size_t at; (at = text.find('@')) != std::string::npos;) text.replace(at, 1, (folder / "copies" / "").string());
    return text;
  }
  void copyFiles() const {
    const DemoMixFamilies f = demoMixFamilies();
    fs::create_directories(folder / "copies");
    const auto copy = [&](const std::string& from, const std::string& to) {
      fs::copy_file(binFolder() / from, folder / "copies" / to, fs::copy_options::overwrite_existing);
    };
    copy("RvPresentation" + f.sfx + ".dbx", "RvPresentation" + f.sfx + ".dbx");
    copy("RvKernel" + f.other + ".dbx", "RvKernel" + f.sfx + ".dbx");
    copy("RvCore" + f.sfx + ".arx", "RvCore" + f.sfx + ".arx");
  }
};

}  // namespace

// No mix of the two families, in no order, crashes the host: the other family's modules are refused with
// the host that loads them before anything of them runs, the run goes on with this family's (which make
// the whole drawing when they are all named) and exits 1; a module named twice is loaded once and said.
TEST_P(DemoModuleMixes, TheOtherFamilysModulesAreRefusedAndTheRunGoesOn) {
  const DemoMix& mix = GetParam();
  if (!fs::exists(binFolder() / ("RvCore" + demoMixFamilies().other + ".arx")))
    GTEST_SKIP() << "the host family " << demoMixFamilies().other << " is not built here (RV_HOST_FAMILIES)";
  if (std::any_of(mix.modules.begin(), mix.modules.end(), [](const std::string& m) { return m[0] == '@'; }))
    copyFiles();
  std::vector<std::string> modules;
  for (const std::string& module : mix.modules) modules.push_back(placed(module));
  SCOPED_TRACE(demoListJoined(modules));
  const RunResult r = mix.whole ? runAllSteps(modules) : runHost(demoListJoined(modules));
  EXPECT_EQ(r.status, mix.status) << r.output;
  for (const char* report : {"runtime error", "Sanitizer", "Segmentation", "Aborted", "Class mismatch"})
    EXPECT_EQ(r.output.find(report), std::string::npos) << report << r.output;
  for (const std::string& line : mix.said) EXPECT_EQ(demoListCount(r.output, placed(line)), 1u) << placed(line);
  if (!mix.whole) return;
  demoListExpectNoCrash(r, folder);
  EXPECT_EQ(r.output.find("Неизвестная команда"), std::string::npos) << r.output;
  EXPECT_EQ(demoListCount(r.output, "loaded:     " + kDemoCommandModule), 1u) << r.output;
  // The whole drawing, as this family's full list alone makes it.
  ASSERT_GT(demoListWholeDrawing().size(), 200u) << "the full list made no drawing";
  EXPECT_EQ(demoListClassLines(r.output), demoListWholeDrawing());
}

INSTANTIATE_TEST_SUITE_P(Mixes, DemoModuleMixes, ::testing::ValuesIn(demoMixes()),
                         [](const ::testing::TestParamInfo<DemoMix>& info) { return info.param.name; });
