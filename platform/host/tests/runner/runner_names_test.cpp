// What the host says of the files it is given: a file name is its bytes (what is not UTF-8 is kept and
// shown escaped, as a newline is), standard output that cannot be written fails the run, and each
// message names what stands at a name (a loop of links, a file where a folder should be) or what a file
// holds when its name says otherwise.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "../rx/RunHostProgram.h"
#include "rvdamage.h"
#include "rvtestfolder.h"

namespace runner_names_test {

namespace fs = std::filesystem;

using hostprogram::binFolder;
using hostprogram::kSfx;
using hostprogram::RunResult;

class RunnerNames : public ::testing::Test {
protected:
  RunResult run(const std::string& arguments, const std::string& environment = std::string()) const {
    return hostprogram::runCommand("cd '" + folder.path().string() + "' && " + environment + "timeout 120 '" +
                                   (binFolder() / ("rvhost" + kSfx)).string() + "' " + arguments);
  }
  // The names in the folder, as bytes.
  std::set<std::string> names() const {
    std::set<std::string> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path()))
      found.insert(entry.path().filename().string());
    return found;
  }
  bool hasLine(const RunResult& r, const std::string& line) const {
    return ("\n" + r.output).find("\n" + line + "\n") != std::string::npos;
  }
  rvtest::TestFolder folder{"rv_runner_names"};
};

// Names that are not UTF-8 are used as the bytes given: two names that differ in such a byte are two
// files, each opened again by its own name, for every kind of output, a script and a module; the
// transcript shows each such byte as \xHH. A UTF-8 name stays as it is.
TEST_F(RunnerNames, ANameIsItsBytes) {
  const std::string ff = "a\xff.dwg", fe = "a\xfe.dwg";
  ASSERT_EQ(run("--demo --save '" + ff + "'").status, 0);
  const RunResult second = run("--new --save '" + fe + "'");
  ASSERT_EQ(second.status, 0) << second.output;
  EXPECT_TRUE(hasLine(second, "saved:      a\\xFE.dwg")) << second.output;
  EXPECT_EQ(names(), (std::set<std::string>{ff, fe}));
  // Each is its own drawing: the demonstration's entities in the first, none in the second.
  const RunResult first = run("--open '" + ff + "' --list");
  EXPECT_EQ(first.status, 0) << first.output;
  EXPECT_TRUE(hasLine(first, "drawing:    a\\xFF.dwg")) << first.output;
  EXPECT_NE(first.output.find("entities:   AcDbArc 1"), std::string::npos) << first.output;
  const RunResult other = run("--open '" + fe + "' --list");
  EXPECT_EQ(other.status, 0) << other.output;
  EXPECT_EQ(other.output.find("entities:"), std::string::npos) << other.output;
  // Every kind of output, with bytes of each kind of fault: a byte that begins nothing, a sequence cut
  // short, an encoded surrogate, a byte beyond any sequence; and a Cyrillic name in UTF-8.
  const struct {
    std::string option, name, shown;
  } outputs[] = {
      {"--dxf", "b\x80.dxf", "b\\x80.dxf"},
      {"--svg", "c\xc3.svg", "c\\xC3.svg"},
      {"--png", "d\xed\xa0\x80.png", "d\\xED\\xA0\\x80.png"},
      {"--window 0,0,10,10", "e\xf8.png", "e\\xF8.png"},
      {"--save", "\xd1\x87\xd0\xb5\xd1\x80\xd1\x82\xd1\x91\xd0\xb6.dwg", "чертёж.dwg"},
  };
  for (const auto& o : outputs) {
    SCOPED_TRACE(o.shown);
    const RunResult r = run("--demo " + o.option + " '" + o.name + "'");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find(" " + o.shown + "\n"), std::string::npos) << r.output;
    EXPECT_TRUE(fs::is_regular_file(folder / o.name));
  }
  EXPECT_FALSE(fs::exists(folder / "a\xef\xbf\xbd.dwg"));
  // A script and a module by such names.
  fs::copy_file(binFolder() / "demo.scr", folder / "s\xff.scr");
  fs::copy_file(binFolder() / ("RvTestCommands" + kSfx + ".arx"), folder / ("m\xff" + kSfx + ".arx"));
  const RunResult script = run("'m\xff" + kSfx + ".arx' --new --script 's\xff.scr' --list");
  EXPECT_EQ(script.status, 0) << script.output;
  EXPECT_TRUE(hasLine(script, "loaded:     m\\xFF" + kSfx + ".arx (MDI-aware)")) << script.output;
  EXPECT_TRUE(hasLine(script, "script:     s\\xFF.scr")) << script.output;
  EXPECT_NE(script.output.find("entities:   AcDbCircle 2, AcDbLine 2"), std::string::npos) << script.output;
  // Missing, such a name is no other file's.
  const RunResult missing = run("--open 'a\xfd.dwg'");
  EXPECT_EQ(missing.status, 1);
  EXPECT_TRUE(hasLine(missing, "drawing not opened: a\\xFD.dwg: no such file (eFileNotFound)")) << missing.output;
}

// A newline, a tab or another control character in a name is shown escaped: one line of the transcript
// stays one line; and a backslash (a folder's separator, as on Windows) is doubled, so that nothing reads
// as an escape.
TEST_F(RunnerNames, ANameWithANewlineIsShownOnOneLine) {
  fs::create_directory(folder / "back");
  const struct {
    std::string name, shown;
  } cases[] = {
      {"two\nlines.dwg", "two\\nlines.dwg"},
      {"tab\tbed.dwg", "tab\\tbed.dwg"},
      {"bell\x07.dwg", "bell\\x07.dwg"},
      {"back\\xFF.dwg", "back\\\\xFF.dwg"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    const RunResult r = run("--demo --save '" + c.name + "'");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(hasLine(r, "saved:      " + c.shown)) << r.output;
    EXPECT_EQ(r.output.find("\nlines.dwg"), std::string::npos) << r.output;
  }
  EXPECT_TRUE(fs::is_regular_file(folder / "two\nlines.dwg"));
  EXPECT_TRUE(fs::is_regular_file(folder / "tab\tbed.dwg"));
  EXPECT_TRUE(fs::is_regular_file(folder / "bell\x07.dwg"));
  EXPECT_TRUE(fs::is_regular_file(folder / "back" / "xFF.dwg"));
}

// Standard output that cannot be written (closed, on a full device, a pipe whose reader has gone) loses
// the listing: the run says so and fails, and still writes the files after the listing.
TEST_F(RunnerNames, AListingThatCannotBeWrittenFailsTheRun) {
  rvtest::TestFolder logs("rv_runner_names_logs");
  const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  int pipeFds[2] = {-1, -1};
  ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
  ::close(pipeFds[0]);  // the reader is gone
  const struct {
    const char* what;
    int output;
    std::string said;
  } cases[] = {
      {"closed", hostprogram::kOutputClosed, "standard output not written: it was closed; the run went on without it"},
      {"a full device", full,
       "standard output not written: no space left on the device (ENOSPC); the run went on without it"},
      {"a pipe no program reads", pipeFds[1],
       "standard output not written: the program reading it stopped (EPIPE); the run went on without it"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.output == -1) continue;  // no full device here
    fs::remove(folder / "after.dwg");
    const pid_t host = hostprogram::startHost(folder.path(), {"--demo", "--list-all", "--save", "after.dwg"},
                                              logs / "err", 0, c.output);
    const int status = hostprogram::exitStatus(host);
    const std::string said = rvdamage::fileBytes(logs / "err");
    EXPECT_EQ(status, 1) << said;
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    EXPECT_GT(fs::file_size(folder / "after.dwg"), 1000u);
    // Quiet and without a listing nothing is printed there: nothing is lost.
    const int quiet = hostprogram::exitStatus(
        hostprogram::startHost(folder.path(), {"-q", "--demo", "--save", "quiet.dwg"}, logs / "err", 0, c.output));
    EXPECT_EQ(quiet, 0) << rvdamage::fileBytes(logs / "err");
  }
  if (full >= 0) ::close(full);
  ::close(pipeFds[1]);
  // The shell's own broken pipe: the run goes on to the files after the listing, and fails when a write
  // of the listing met the reader gone (the listing may have fitted in the pipe before it went).
  const RunResult head = hostprogram::runCommand(
      "cd '" + folder.path().string() + "' && { '" + (binFolder() / ("rvhost" + kSfx)).string() +
      "' --demo --list-all --save piped.dwg 2>err.txt; echo $? >status.txt; } | head -1");
  EXPECT_EQ(head.output, "drawing:    new\n");
  EXPECT_GT(fs::file_size(folder / "piped.dwg"), 1000u);
  const bool lost =
      rvdamage::fileBytes(folder / "err.txt").find("the program reading it stopped (EPIPE)") != std::string::npos;
  EXPECT_EQ(rvdamage::fileBytes(folder / "status.txt"), lost ? "1\n" : "0\n");
}

// A name that is a loop of symbolic links is said to be one, for every kind of input; a folder on an
// output's or an input's path that is a file is named.
TEST_F(RunnerNames, ALoopAndAFileInAFoldersPlaceAreNamed) {
  fs::create_symlink("loop", folder / "loop");
  fs::create_symlink("b", folder / "a");
  fs::create_symlink("a", folder / "b");
  std::ofstream(folder / "f") << "a file";
  const struct {
    std::string arguments;
    std::string said;
  } cases[] = {
      {"--open loop", "drawing not opened: loop: a loop of symbolic links, not a file (eFileNotFound)"},
      {"--audit a", "drawing not opened: a: a loop of symbolic links, not a file (eFileNotFound)"},
      {"--new --script loop", "script not read: loop: a loop of symbolic links, not a file"},
      {"loop", "not loaded: Not a module file: \"loop\" is a loop of symbolic links"},
      {"--open f/x.dwg",
       "drawing not opened: f/x.dwg: the folder does not exist: f is a file, not a folder "
       "(eFileNotFound)"},
      {"--demo --save f/x.dwg",
       "drawing not saved: f/x.dwg: the folder does not exist: f is a file, not a folder (eFileAccessErr)"},
      {"--demo --dxf f/in/x.dxf",
       "DXF not written: f/in/x.dxf: the folder does not exist: f is a file, not a folder (eFileAccessErr)"},
      {"--demo --svg f/x.svg",
       "picture not written: f/x.svg: the folder does not exist: f is a file, not a folder "
       "(ENOTDIR)"},
      {"--demo --png f/x.png",
       "picture not written: f/x.png: the folder does not exist: f is a file, not a folder "
       "(ENOTDIR)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const RunResult r = run(c.arguments);
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find(c.said), std::string::npos) << r.output;
  }
  EXPECT_EQ(rvdamage::fileBytes(folder / "f"), "a file");
}

// A file whose name says it holds another kind than it does is written as asked and said, whatever the
// case of the name's extension; a window's picture takes PNG from ".png" in any case.
TEST_F(RunnerNames, AKindAndANameThatDisagreeAreSaid) {
  const struct {
    std::string arguments, name, begins, said;  // said: empty for no warning
  } cases[] = {
      {"--window 0,0,10,10", "W.PNG", "\x89PNG", ""},
      {"--png", "p.svg", "\x89PNG", "warning: p.svg: a PNG picture written to a name ending in .svg"},
      {"--svg", "q.PNG", "<?xml", "warning: q.PNG: an SVG picture written to a name ending in .PNG"},
      {"--window 0,0,10,10", "u.dxf", "<?xml", "warning: u.dxf: an SVG picture written to a name ending in .dxf"},
      {"--save", "s.dxf", "RVDWG", "warning: s.dxf: a drawing written to a name ending in .dxf"},
      {"--dxf", "t.DWG", "  0\nSECTION", "warning: t.DWG: a DXF file written to a name ending in .DWG"},
      {"--svg", "x.SVG", "<?xml", ""},
      {"--save", "d.bak", "RVDWG", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RunResult r = run("--demo " + c.arguments + " " + c.name);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(rvdamage::fileBytes(folder / c.name).starts_with(c.begins));
    if (c.said.empty()) EXPECT_EQ(r.output.find("warning:"), std::string::npos) << r.output;
    else EXPECT_TRUE(hasLine(r, c.said)) << r.output;
  }
}

// A SOURCE_DATE_EPOCH that is no time is said and ignored, whatever the run does; a good one is taken
// silently.
TEST_F(RunnerNames, ASourceDateThatIsNoTimeIsSaid) {
  for (const char* value : {"abc", "-1", "12 ", "1e9"}) {
    SCOPED_TRACE(value);
    const RunResult r = run("-q --demo", std::string("SOURCE_DATE_EPOCH='") + value + "' ");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output, std::string("SOURCE_DATE_EPOCH='") + value +
                            "' is no time in seconds since 1970 (digits only, 0 to 253402300799); ignored: the "
                            "machine's clock and random GUIDs serve\n");
  }
  const RunResult good = run("-q --demo", "SOURCE_DATE_EPOCH=1798675200 ");
  EXPECT_EQ(good.status, 0);
  EXPECT_EQ(good.output, "");
}

}  // namespace runner_names_test
