// The host program's files: what has an output's name decides how it is written (a link is followed, a
// FIFO or a device is written as it is, nothing but a regular file is replaced), every input is looked
// at before it is opened, a file larger than memory is refused, a script changed under the run stops
// the run before anything is written, options of one file are given once and outputs name files of
// their own.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysinfo.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../rx/RunHostProgram.h"
#include "rvdwgsweep.h"

namespace runner_files_test {

namespace fs = std::filesystem;

using hostprogram::binFolder;
using hostprogram::kSfx;
using hostprogram::lastLine;
using hostprogram::RunResult;

std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// What is at the name, the name itself looked at (a link is a link).
fs::file_type kindAt(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type();
}

// The first drawing file's bytes: what the host's saved drawings begin with.
bool isDrawing(const std::string& bytes) { return bytes.rfind("RVDWG\r\n\x1a", 0) == 0; }

// A PNG file's width and height from its header (the IHDR chunk, big-endian, at bytes 16 and 20).
std::pair<unsigned, unsigned> pngSize(const std::string& bytes) {
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  auto at = [&](size_t i) {
    return (unsigned(static_cast<unsigned char>(bytes[i])) << 24) |
           (unsigned(static_cast<unsigned char>(bytes[i + 1])) << 16) |
           (unsigned(static_cast<unsigned char>(bytes[i + 2])) << 8) |
           unsigned(static_cast<unsigned char>(bytes[i + 3]));
  };
  return {at(16), at(20)};
}

class RunnerFiles : public ::testing::Test {
protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("rv_runner_files_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // The host in the folder, given at most two minutes: a run that waits on a FIFO fails instead of
  // hanging the tests.
  RunResult run(const std::string& arguments, const std::string& limits = std::string()) const {
    return hostprogram::runCommand("cd '" + folder.string() + "' && " + limits + "timeout 120 '" +
                                   (binFolder() / ("rvhost" + kSfx)).string() + "' " + arguments);
  }
  std::string commands() const { return "'" + (binFolder() / ("RvTestCommands" + kSfx + ".arx")).string() + "'"; }
  // The names in the folder (and its subfolders) that are no test's own: temporaries left behind.
  std::vector<std::string> leftovers() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.path().string().find(".rvtmp") != std::string::npos) names.push_back(entry.path().string());
    }
    return names;
  }

  fs::path folder;
};

// Through a link, the file it names is written (beside it, through a temporary there) and the link
// stays: for a link to a file in another folder, a relative one, a chain of two, and one to a file that
// does not exist yet, which is made. For the drawing, the DXF file and both pictures.
TEST_F(RunnerFiles, ALinkIsFollowedAndStaysALink) {
  fs::create_directories(folder / "real");
  const struct {
    const char* what;
    std::string option;
    std::string name;
    bool (*written)(const std::string&);
  } outputs[] = {
      {"drawing", "--save", "d.dwg", isDrawing},
      {"DXF", "--dxf", "d.dxf", [](const std::string& b) { return b.rfind("  0\nSECTION", 0) == 0; }},
      {"SVG", "--svg", "d.svg", [](const std::string& b) { return b.find("<svg") != std::string::npos; }},
      {"PNG", "--png", "d.png", [](const std::string& b) { return pngSize(b).first > 0; }},
  };
  for (const auto& output : outputs) {
    const fs::path target = folder / "real" / output.name;
    const struct {
      const char* what;
      fs::path link;
      fs::path pointsAt;
      bool targetExists;
    } links[] = {
        {"absolute, to a file in another folder", folder / ("abs-" + output.name), target, true},
        {"relative", folder / ("rel-" + output.name), fs::path("real") / output.name, true},
        {"a chain of two", folder / ("chain-" + output.name), folder / ("abs-" + output.name), true},
        {"to nothing yet", folder / ("new-" + output.name), fs::path("real") / ("new-" + output.name), false},
    };
    for (const auto& link : links) {
      SCOPED_TRACE(std::string(output.what) + ", link " + link.what);
      const fs::path written = link.targetExists ? target : folder / "real" / ("new-" + output.name);
      if (link.targetExists) std::ofstream(target, std::ios::binary) << "old";
      if (kindAt(link.link) == fs::file_type::not_found) fs::create_symlink(link.pointsAt, link.link);
      const RunResult r = run("--demo " + output.option + " '" + link.link.filename().string() + "'");
      EXPECT_EQ(r.status, 0) << r.output;
      EXPECT_EQ(kindAt(link.link), fs::file_type::symlink);
      EXPECT_EQ(kindAt(written), fs::file_type::regular);
      EXPECT_TRUE(output.written(fileText(written))) << fileText(written).substr(0, 40);
    }
  }
  EXPECT_EQ(leftovers(), std::vector<std::string>());
}

// A FIFO that a program reads receives the file whole and stays a FIFO; one that no program reads is
// said at once, not waited on, and also stays.
TEST_F(RunnerFiles, AFifoIsWrittenAsItIsOrSaidWhenNobodyReadsIt) {
  for (const char* option : {"--svg", "--dxf", "--save", "--png"}) {
    SCOPED_TRACE(option);
    const fs::path fifo = folder / (std::string("out") + option + ".fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    {
      // Nobody reads it.
      const RunResult r = run(std::string("--demo ") + option + " '" + fifo.filename().string() + "'");
      EXPECT_EQ(r.status, 1) << r.output;
      EXPECT_NE(r.output.find("a FIFO that no program reads"), std::string::npos) << r.output;
      EXPECT_EQ(kindAt(fifo), fs::file_type::fifo);
    }
    // The test reads it: a small drawing's files fit in the pipe whole, so the host does not wait for it.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const RunResult r = run(std::string("--demo ") + option + " '" + fifo.filename().string() + "'");
    std::string bytes;
    char buffer[65536];
    for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;) bytes.append(buffer, size_t(n));
    ::close(reader);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(kindAt(fifo), fs::file_type::fifo);
    const std::string kind = option;
    const bool whole = kind == "--svg"    ? bytes.find("</svg>") != std::string::npos
                       : kind == "--dxf"  ? bytes.find("\nEOF") != std::string::npos
                       : kind == "--save" ? isDrawing(bytes)
                                          : pngSize(bytes).first > 0;
    EXPECT_TRUE(whole) << bytes.size() << " bytes: " << bytes.substr(0, 40);
  }
  EXPECT_EQ(leftovers(), std::vector<std::string>());
}

// A device is written as it is and stays the device: the null device takes the file, the full one says
// there is no space left (the run fails), and a disk device is refused and never written. The
// superuser makes the devices in the scratch folder (renaming over them would succeed, which is what
// must not happen); anyone else writes the system's own null and full devices, and the disk device is
// skipped.
TEST_F(RunnerFiles, ADeviceIsWrittenAsItIsAndNeverReplaced) {
  const bool superuser = ::geteuid() == 0;
  fs::path null = "/dev/null", full = "/dev/full", disk;
  if (superuser) {
    null = folder / "null";
    full = folder / "full";
    disk = folder / "disk";
    // The null and full devices are character devices 1,3 and 1,7; a loop device is block device 7,0.
    if (::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
        ::mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0 ||
        ::mknod(disk.c_str(), S_IFBLK | 0600, makedev(7, 0)) != 0) {
      GTEST_SKIP() << "device nodes cannot be made here: " << std::strerror(errno);
    }
  }
  const struct {
    fs::path device;
    fs::file_type kind;
    int status;
    const char* said;  // empty: written
  } cases[] = {
      {null, fs::file_type::character, 0, ""},
      {full, fs::file_type::character, 1, "no space left on the device"},
      {disk, fs::file_type::block, 1, "a disk device, which is not written over"},
  };
  for (const auto& c : cases) {
    if (c.device.empty()) continue;  // no disk device for a user who cannot make one
    for (const char* option : {"--svg", "--png", "--save", "--dxf"}) {
      SCOPED_TRACE(c.device.string() + " " + option);
      const RunResult r = run(std::string("--demo ") + option + " '" + c.device.string() + "'");
      EXPECT_EQ(r.status, c.status) << r.output;
      EXPECT_NE(r.output.find(c.said), std::string::npos) << r.output;
      EXPECT_EQ(kindAt(c.device), c.kind);
    }
  }
  EXPECT_EQ(leftovers(), std::vector<std::string>());
  EXPECT_EQ(kindAt("/dev/null"), fs::file_type::character);
}

// Every input is looked at before it is opened: a FIFO, a device or a folder named as the drawing to
// open or audit, the script or a module is said for what it is at once (a FIFO is not waited on).
TEST_F(RunnerFiles, EveryInputIsLookedAtBeforeItIsOpened) {
  ASSERT_EQ(::mkfifo((folder / "in.fifo").c_str(), 0644), 0);
  fs::create_directories(folder / "folder.dwg");
  const struct {
    std::string arguments;
    int status;
    std::string said;
  } cases[] = {
      {"--open in.fifo", 1, "drawing not opened: in.fifo: a FIFO, not a file (eFileAccessErr)"},
      {"--audit in.fifo", 1, "drawing not opened: in.fifo: a FIFO, not a file (eFileAccessErr)"},
      {"--new --script in.fifo", 1, "script not read: in.fifo: a FIFO, not a file"},
      {"--open /dev/zero", 1, "drawing not opened: /dev/zero: a device, not a file (eFileAccessErr)"},
      {"--new --script /dev/zero", 1, "script not read: /dev/zero: a device, not a file"},
      {"--open folder.dwg", 1, "drawing not opened: folder.dwg: a folder, not a file (eFileAccessErr)"},
      {"--new --script folder.dwg", 1, "script not read: folder.dwg: a folder, not a file"},
      {"in.fifo", 1, "not loaded: Not a module file: \"in.fifo\" is a FIFO"},
      {"folder.dwg", 1, "not loaded: Not a module file: \"folder.dwg\" is a folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const RunResult r = run(c.arguments);
    EXPECT_EQ(r.status, c.status) << r.output;
    EXPECT_NE(r.output.find(c.said), std::string::npos) << r.output;
  }
  EXPECT_EQ(kindAt(folder / "in.fifo"), fs::file_type::fifo);
}

// A drawing file or a DXF file cut short says that it ends early, and where: a drawing file at which
// byte of the length its header gives, a DXF file at its last line; an empty one that it is empty.
TEST_F(RunnerFiles, AFileCutShortSaysWhereItEnds) {
  ASSERT_EQ(run("--demo --save whole.dwg --dxf whole.dxf").status, 0);
  const std::string drawing = fileText(folder / "whole.dwg");
  const std::string dxf = fileText(folder / "whole.dxf");
  std::vector<size_t> lineEnds;  // the offset after each line of the DXF file
  for (size_t at = dxf.find('\n'); at != std::string::npos; at = dxf.find('\n', at + 1)) lineEnds.push_back(at + 1);
  ASSERT_GT(lineEnds.size(), 100u);
  for (const int percent : {0, 1, 10, 50, 99}) {
    SCOPED_TRACE(percent);
    const size_t bytes = drawing.size() * size_t(percent) / 100;
    std::ofstream(folder / "cut.dwg", std::ios::binary) << drawing.substr(0, bytes);
    const RunResult r = run("--open cut.dwg");
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find(percent == 0
                                ? std::string("drawing not opened: cut.dwg: the file is empty")
                                : "drawing not opened: cut.dwg: the file ends early: at byte " + std::to_string(bytes) +
                                      " of the " + std::to_string(drawing.size()) + " its header gives"),
              std::string::npos)
        << r.output;
    // The DXF file cut after whole lines, at an even count (between groups) and an odd one (inside one).
    for (const size_t lines :
         {lineEnds.size() * size_t(percent) / 100 / 2 * 2, lineEnds.size() * size_t(percent) / 100 / 2 * 2 + 1}) {
      SCOPED_TRACE(lines);
      std::ofstream(folder / "cut.dxf", std::ios::binary) << dxf.substr(0, lines == 0 ? 0 : lineEnds[lines - 1]);
      const RunResult d = run("--open cut.dxf");
      EXPECT_EQ(d.status, 1) << d.output;
      const std::string said = lines == 0 ? "the file is empty" : "line " + std::to_string(lines) + ": ";
      EXPECT_NE(d.output.find("drawing not opened: cut.dxf: "), std::string::npos) << d.output;
      EXPECT_NE(d.output.find(said), std::string::npos) << d.output;
      if (lines > 0) {
        EXPECT_NE(d.output.find(lines % 2 == 1 ? "the file ends inside a group" : "the file ends early"),
                  std::string::npos)
            << d.output;
      }
    }
  }
}

// A drawing file whose record of an object is damaged (its length beyond the file, the checksum made
// right) names the object: its place among the records, its class and its handle.
TEST_F(RunnerFiles, ADamagedRecordIsNamed) {
  ASSERT_EQ(run("--demo --save whole.dwg").status, 0);
  const std::string drawing = fileText(folder / "whole.dwg");
  const rvdwg::Layout layout = rvdwg::layoutOf(drawing);
  ASSERT_GE(layout.records.size(), 3u);
  for (const size_t k : {size_t(0), layout.records.size() / 2, layout.records.size() - 1}) {
    SCOPED_TRACE(k);
    const rvdwg::Record& record = layout.records[k];
    std::ofstream(folder / "damaged.dwg", std::ios::binary)
        << rvdwg::replaced(drawing, record.stepEnd, record.dataAt, rvdwg::numberBytes(uint64_t(1) << 40));
    char handle[32];
    std::snprintf(handle, sizeof handle, "%llX", static_cast<unsigned long long>(record.handle));
    const RunResult r = run("--open damaged.dwg");
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("drawing not opened: damaged.dwg: the record of object " + std::to_string(k + 1) + " of " +
                            std::to_string(layout.records.size()) + " (" + rvdwg::classNameOf(layout, record) +
                            ", handle " + handle + ") is damaged (eDwgNotRecoverable)"),
              std::string::npos)
        << r.output;
  }
}

// A drawing or DXF file larger than the memory the host may take is refused before it is read, with its
// size: one larger than the machine's memory and swap (sparse: it takes no room on the disk), and one
// larger than an address-space limit the run is given (not under the address sanitizer, which needs
// more address space than any such limit).
TEST_F(RunnerFiles, AFileLargerThanMemoryIsRefusedWithItsSize) {
  struct sysinfo info;
  ASSERT_EQ(::sysinfo(&info), 0);
  const unsigned long long memory = (static_cast<unsigned long long>(info.totalram) + info.totalswap) * info.mem_unit;
  struct Case {
    std::string what;
    unsigned long long size;
    std::string limits;  // the shell's limits for the run
  };
  std::vector<Case> cases = {{"beyond the machine's memory", memory + memory / 2 + 4096, ""}};
#if !defined(__SANITIZE_ADDRESS__)
  // 2 GB of address space: room for the host and its library, not for the file.
  cases.push_back({"beyond the run's address space", 3ull << 30, "ulimit -v 2000000 && "});
#endif
  for (const Case& c : cases) {
    for (const char* name : {"big.dwg", "big.dxf"}) {
      SCOPED_TRACE(c.what + ": " + name);
      { std::ofstream(folder / name, std::ios::binary) << "RVDWG"; }
      std::error_code ec;
      fs::resize_file(folder / name, c.size, ec);
      if (ec) GTEST_SKIP() << "a sparse file of " << c.size << " bytes cannot be made here: " << ec.message();
      const RunResult r = run(std::string("--open ") + name + " --list", c.limits);
      EXPECT_EQ(r.status, 1) << r.output;
      EXPECT_NE(r.output.find(std::string("drawing not opened: ") + name +
                              ": too large to open: " + std::to_string(c.size) + " bytes"),
                std::string::npos)
          << r.output;
      EXPECT_EQ(r.output.find("objects:"), std::string::npos) << r.output;
      fs::remove(folder / name);
    }
  }
}

// A script cut short while it runs (by its own command here, as another program rewriting it would):
// the run says so, writes nothing (neither the drawing nor its pictures) and fails, whether it is cut
// right after the command or in the middle of what is left.
TEST_F(RunnerFiles, AScriptChangedWhileItRunsStopsTheRunBeforeAnythingIsWritten) {
  for (const double keep : {0.0, 0.5}) {
    SCOPED_TRACE(keep);
    const std::string head = "RVTESTCUT\nrun.scr\n";
    std::string lines;
    for (int i = 0; i < 20000; ++i) lines += "RVTESTDRAW " + std::to_string(i) + ",0 " + std::to_string(i) + ",1\n";
    // The length the command cuts the script to: its own two lines and the length line, then part of the rest.
    std::string lengthLine;
    size_t length = 0;
    for (int pass = 0; pass < 2; ++pass) {
      length = head.size() + lengthLine.size() + size_t(keep * double(lines.size()));
      lengthLine = std::to_string(length) + "\n";
    }
    std::ofstream(folder / "run.scr", std::ios::binary) << head << lengthLine << lines;
    const RunResult r =
        run(commands() + " --new --script run.scr --svg run.svg --png run.png --save run.dwg --dxf run.dxf");
    EXPECT_EQ(r.status, 1) << lastLine(r.output);
    EXPECT_EQ(lastLine(r.output), "script changed while it ran: the drawing was not saved and no file was written");
    EXPECT_NE(r.output.find("the script run.scr changed while it ran"), std::string::npos) << lastLine(r.output);
    EXPECT_EQ(fs::file_size(folder / "run.scr"), length);
    for (const char* name : {"run.svg", "run.png", "run.dwg", "run.dxf"})
      EXPECT_FALSE(fs::exists(folder / name)) << name;
  }
}

// An option that takes one file, given twice, is refused before anything runs, naming it; options that
// may be given again (--window, module files, the options without a value) are taken.
TEST_F(RunnerFiles, AnOptionOfOneFileGivenTwiceIsRefused) {
  std::ofstream(folder / "a.scr") << "\n";
  std::ofstream(folder / "b.scr") << "\n";
  const struct {
    std::string arguments;
    std::string said;
  } cases[] = {
      {"--new --script a.scr --script b.scr", "--script given twice: it takes one file"},
      {"--demo --save x.dwg --save y.dwg", "--save given twice: it takes one file"},
      {"--demo --dxf x.dxf --dxf y.dxf", "--dxf given twice: it takes one file"},
      {"--demo --svg x.svg --svg y.svg", "--svg given twice: it takes one file"},
      {"--demo --png x.png --png y.png", "--png given twice: it takes one file"},
      {"--open x.dwg --open y.dwg", "--open given twice: it takes one file"},
      {"--audit x.dwg --audit y.dwg", "--audit given twice: it takes one file"},
      {"--open x.dwg --audit y.dwg", "--open or --audit given twice: it takes one file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const RunResult r = run(c.arguments + " " + commands());
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find(c.said), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("loaded:"), std::string::npos) << r.output;  // nothing ran
  }
  for (const char* name : {"x.dwg", "y.dwg", "x.dxf", "y.dxf", "x.svg", "y.svg", "x.png", "y.png"})
    EXPECT_FALSE(fs::exists(folder / name)) << name;
  // Repeatable ones.
  const RunResult r = run("--demo --demo --list --list --window 0,0,50,50 w1.svg --window 0,-40,100,0 w2.png " +
                          commands() + " " + commands());
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(fs::exists(folder / "w1.svg"));
  EXPECT_TRUE(fs::exists(folder / "w2.png"));
}

// Two outputs that name one file (by the same name, another spelling of it, a link to it, or the
// picture --reopen writes) are refused before anything runs, naming both options.
TEST_F(RunnerFiles, TwoOutputsNamingOneFileAreRefused) {
  std::ofstream(folder / "p.png") << "old";
  fs::create_symlink("p.png", folder / "link.png");
  const struct {
    std::string arguments;
    std::string said;
  } cases[] = {
      {"--save same.out --dxf same.out", "--dxf same.out names the same file as --save same.out"},
      {"--svg a.svg --window 0,0,1,1 ./a.svg", "--window ./a.svg names the same file as --svg a.svg"},
      {"--png p.png --window 0,0,1,1 link.png", "--window link.png names the same file as --png p.png"},
      {"--window 0,0,1,1 w.png --window 0,0,2,2 w.png", "--window w.png names the same file as --window w.png"},
      {"--svg d.svg --save d-reopened.svg --reopen", "--reopen's picture d-reopened.svg names the same file as --save"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const RunResult r = run("--demo " + c.arguments);
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find(c.said), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("saved:"), std::string::npos) << r.output;
  }
  EXPECT_EQ(fileText(folder / "p.png"), "old");
  for (const char* name : {"same.out", "a.svg", "w.png", "d.svg", "d-reopened.svg"})
    EXPECT_FALSE(fs::exists(folder / name)) << name;
}

// A window whose width or height is beyond the largest number is refused with the reason, as SVG and
// as PNG; a window too tall for a PNG picture 2000 pixels wide says so.
TEST_F(RunnerFiles, AWindowWithoutAFiniteSizeIsRefusedWithTheReason) {
  for (const char* name : {"x.svg", "x.png"}) {
    SCOPED_TRACE(name);
    const RunResult r = run(std::string("--demo --window -1e308,-1e308,1e308,1e308 ") + name);
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("--window -1e308,-1e308,1e308,1e308: the window's width or height is beyond the largest "
                            "number (not finite)"),
              std::string::npos)
        << r.output;
    EXPECT_FALSE(fs::exists(folder / name));
  }
  // 1 wide and 100 high: 2000 pixels wide, 196 832 high (1968 pixels to the unit within margins of 16).
  const RunResult tall = run("--demo --window 0,0,1,100 tall.png --window 0,0,1,100 tall.svg");
  EXPECT_EQ(tall.status, 1) << tall.output;
  EXPECT_NE(tall.output.find("picture not written: tall.png: the window is too tall for a PNG picture 2000 pixels "
                             "wide (196832 pixels high; at most 8388)"),
            std::string::npos)
      << tall.output;
  EXPECT_FALSE(fs::exists(folder / "tall.png"));
  EXPECT_NE(fileText(folder / "tall.svg").find("width=\"2000\""), std::string::npos);
}

// Every window's picture is 2000 pixels wide: the windows of the demonstration's areas, whose scale
// rounds 2000 up by a hair, and a tall one and a wide one.
TEST_F(RunnerFiles, EveryWindowsPictureIs2000PixelsWide) {
  std::map<std::string, std::string> windows;
  std::ifstream list(binFolder() / "civil.windows");
  for (std::string kind, name, corners; list >> kind >> name >> corners;) windows[name] = corners;
  ASSERT_FALSE(windows.empty());
  std::string arguments = "--demo";
  std::vector<std::string> names;
  for (const char* name :
       {"profiles", "sections-cut", "sections-fill", "sections-assembly", "siteplan-stairs", "tables"}) {
    ASSERT_EQ(windows.count(name), 1u) << name;
    arguments += " --window " + windows[name] + " " + name + ".png";
    names.push_back(name);
  }
  arguments += " --window 0,-40,10,0 tall.png --window -1000,0,1000,1 wide.png";
  names.insert(names.end(), {"tall", "wide"});
  const RunResult r = run(arguments);
  ASSERT_EQ(r.status, 0) << r.output;
  for (const std::string& name : names) EXPECT_EQ(pngSize(fileText(folder / (name + ".png"))).first, 2000u) << name;
  // 10 by 40: 1968 pixels to 10 units, 7872 for 40, with the margins.
  EXPECT_EQ(pngSize(fileText(folder / "tall.png")).second, 7904u);
}

}  // namespace runner_files_test
