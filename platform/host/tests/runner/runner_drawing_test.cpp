// The host program's drawing steps: the demonstration drawing made, listed, drawn, saved, reopened and
// drawn again, run as the program itself from the bin folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "dbents.h"
#include "dbpl.h"
#include "dbsymtb.h"
#include "rvimage.h"
#include "rvtext.h"
#include "../rx/RunHostProgram.h"

namespace fs = std::filesystem;

namespace {

using hostprogram::binFolder;
using hostprogram::kSfx;
using hostprogram::RunResult;

// Runs the host program in `folder` with the test module's message log written to `folder`/messages.
RunResult runHost(const fs::path& folder, const std::string& arguments) {
  const std::string log = (folder / "messages").string();
  return hostprogram::runCommand("cd '" + folder.string() + "' && RV_TEST_MODULE_LOG='" + log + "' '" +
                                 (binFolder() / ("rvhost" + kSfx)).string() + "' " + arguments);
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream s(text);
  for (std::string line; std::getline(s, line);) out.push_back(line);
  return out;
}

size_t countOf(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

std::string hex(const AcDbHandle& handle) {
  ACHAR buffer[32] = {};
  EXPECT_TRUE(handle.getIntoAsciiBuffer(buffer, 32));
  return rv::toUtf8(buffer);
}

class RunnerDrawing : public ::testing::Test {
protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("rv_runner_drawing_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  std::string testModule() const { return "'" + (binFolder() / ("RvTestModule" + kSfx + ".arx")).string() + "'"; }

  fs::path folder;
};

// The demonstration cycle: both pictures are written and identical, the listing is the drawing's summary
// and objects before and after reopening, the modules hear of each drawing.
TEST_F(RunnerDrawing, DemoSavedReopenedGivesTheSamePicture) {
  RunResult r = runHost(folder, "--demo --list-all --svg demo.svg --save demo.dwg --reopen " + testModule());
  ASSERT_EQ(r.status, 0) << r.output;

  const std::string first = readFile(folder / "demo.svg");
  const std::string second = readFile(folder / "demo-reopened.svg");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, second);
  EXPECT_NE(first.find("<svg"), std::string::npos);
  EXPECT_NE(first.find("<circle"), std::string::npos);  // the circle
  EXPECT_NE(first.find("Чертёж"), std::string::npos);   // the text
  EXPECT_NE(r.output.find("same picture after reopening"), std::string::npos) << r.output;

  // The saved drawing reopens here too, with the five entities as made.
  AcDbDatabase db(false, true);
  ASSERT_EQ(db.readDwgFile(rv::fromUtf8((folder / "demo.dwg").string()).c_str()), Acad::eOk);
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
  const std::vector<AcDbObjectId> ids = space->entityIds();
  space->close();
  ASSERT_EQ(ids.size(), 5u);
  {
    AcDbLine* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, ids[0], AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(line->startPoint(), AcGePoint3d(0, 0, 0));
    EXPECT_EQ(line->endPoint(), AcGePoint3d(100, 0, 0));
    line->close();
    AcDbArc* arc = nullptr;
    ASSERT_EQ(acdbOpenObject(arc, ids[1], AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(arc->center(), AcGePoint3d(75, 0, 0));
    EXPECT_DOUBLE_EQ(arc->radius(), 25.0);
    EXPECT_NEAR(arc->endAngle() - arc->startAngle(), M_PI, 1e-12);
    arc->close();
    AcDbCircle* circle = nullptr;
    ASSERT_EQ(acdbOpenObject(circle, ids[2], AcDb::kForRead), Acad::eOk);
    EXPECT_DOUBLE_EQ(circle->radius(), 15.0);
    EXPECT_EQ(circle->colorIndex(), 1);
    circle->close();
    AcDbPolyline* outline = nullptr;
    ASSERT_EQ(acdbOpenObject(outline, ids[3], AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(outline->numVerts(), 4u);
    EXPECT_TRUE(outline->isClosed());
    double bulge = 0.0;
    EXPECT_EQ(outline->getBulgeAt(3, bulge), Acad::eOk);
    EXPECT_DOUBLE_EQ(bulge, -1.0);
    outline->close();
    AcDbText* text = nullptr;
    ASSERT_EQ(acdbOpenObject(text, ids[4], AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(std::u16string(text->textStringConst()), u"Чертёж");
    text->close();
  }

  // The listing: one line per object of the saved drawing, class, handle and owner, printed the same
  // before and after reopening.
  std::vector<std::string> expected;
  for (const AcDbObjectId& id : db.objectIds()) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForRead), Acad::eOk);
    expected.push_back("object:     " + rv::toUtf8(object->isA()->name()) + " " + hex(object->handle()) + " (owner " +
                       hex(object->ownerId().handle()) + ")");
    object->close();
  }
  std::vector<std::string> listed[2];
  int part = 0;
  for (const std::string& line : lines(r.output)) {
    if (line.rfind("reopened:", 0) == 0) part = 1;
    if (line.rfind("object:", 0) == 0) listed[part].push_back(line);
  }
  EXPECT_EQ(listed[0], expected);
  EXPECT_EQ(listed[1], expected);
  // The summary before each listing: every object the host's, the five entities of model space.
  const std::string total = "objects:    " + std::to_string(expected.size()) +
                            " objects: 0 of the system's in 0 classes, " + std::to_string(expected.size()) +
                            " of the host's\n";
  const std::string modelSpace = "entities:   AcDbArc 1, AcDbCircle 1, AcDbLine 1, AcDbPolyline 1, AcDbText 1\n";
  EXPECT_EQ(countOf(r.output, total + modelSpace + "object:"), 2u) << r.output;
  const std::string entityOwner = " (owner " + hex(db.modelSpaceId().handle()) + ")";
  int entities = 0;
  for (const std::string& line : expected) {
    for (const char* cls : {"AcDbLine ", "AcDbArc ", "AcDbCircle ", "AcDbPolyline ", "AcDbText "}) {
      if (line.find(cls) != std::string::npos) {
        ++entities;
        EXPECT_NE(line.find(entityOwner), std::string::npos) << line;
      }
    }
  }
  EXPECT_EQ(entities, 5);

  // The module heard: initialisation, drawing loaded, saved and closed, the saved file loaded and
  // closed, unloading.
  const std::string m = "RvTestModule" + kSfx + " ";
  EXPECT_EQ(readFile(folder / "messages"),
            m + "1\n" + m + "3\n" + m + "9\n" + m + "4\n" + m + "3\n" + m + "4\n" + m + "2\n");

  // Opening the saved file in a new run draws the same picture again.
  RunResult again = runHost(folder, "--quiet --open demo.dwg --svg third.svg");
  ASSERT_EQ(again.status, 0) << again.output;
  EXPECT_EQ(again.output, "");
  EXPECT_EQ(readFile(folder / "third.svg"), first);
}

// The picture is a document an SVG renderer accepts (when one is installed).
TEST_F(RunnerDrawing, PictureRendersToPng) {
  if (std::system("command -v rsvg-convert >/dev/null 2>&1") != 0) GTEST_SKIP() << "rsvg-convert not installed";
  RunResult r = runHost(folder, "--quiet --demo --svg demo.svg");
  ASSERT_EQ(r.status, 0) << r.output;
  const std::string command =
      "rsvg-convert '" + (folder / "demo.svg").string() + "' -o '" + (folder / "demo.png").string() + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string png = readFile(folder / "demo.png");
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

// The host program writes the same picture as PNG: as wide and high as the SVG document says.
TEST_F(RunnerDrawing, PictureAsPng) {
  RunResult r = runHost(folder, "--quiet --demo --svg demo.svg --png demo.png");
  ASSERT_EQ(r.status, 0) << r.output;
  RvImage image;
  ASSERT_TRUE(rvReadImageFile(rv::fromUtf8((folder / "demo.png").string()), image));
  // The SVG document's size in whole pixels, rounded up.
  const std::string svg = readFile(folder / "demo.svg");
  const size_t at = svg.find("<svg ");
  ASSERT_NE(at, std::string::npos);
  auto number = [&](const char* name) {
    const size_t from = svg.find(name, at) + std::string(name).size();
    return std::stod(svg.substr(from, svg.find('"', from) - from));
  };
  EXPECT_EQ(image.width, static_cast<int>(std::ceil(number(" width=\""))));
  EXPECT_EQ(image.height, static_cast<int>(std::ceil(number(" height=\""))));
  size_t drawn = 0;
  for (uint32_t pixel : image.pixels) drawn += pixel != 0xFFFFFFu ? 1 : 0;
  EXPECT_GT(drawn, 100u);
  RunResult bad = runHost(folder, "--quiet --demo --png /nonexistent-folder/x/demo.png");
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.output.find("picture not written"), std::string::npos) << bad.output;
}

// Wrong command lines, missing and damaged files: a clear message and a failing status, never a crash.
TEST_F(RunnerDrawing, RefusesBadInputCleanly) {
  ASSERT_EQ(runHost(folder, "--quiet --demo --save good.dwg").status, 0);
  const std::string good = readFile(folder / "good.dwg");
  ASSERT_GT(good.size(), 16u);
  std::ofstream(folder / "cut.dwg", std::ios::binary) << good.substr(0, good.size() / 2);
  std::ofstream(folder / "text.dwg", std::ios::binary) << "not a drawing";

  struct Case {
    const char* arguments;
    int status;
    std::string text;
  };
  const Case cases[] = {
      {"--new --open good.dwg", 2, "--new and --open exclude each other"},
      {"--demo --reopen", 2, "--reopen needs --save"},
      {"--open", 2, "--open needs a file name"},
      {"--audit", 2, "--audit needs a file name"},
      {"--audit cut.dwg", 1, "drawing not opened: cut.dwg"},
      {"--svg", 2, "--svg needs a file name"},
      {"--save ''", 2, "--save needs a file name"},
      {"--open no-such.dwg --list", 1, "drawing not opened: no-such.dwg: no such file (eFileNotFound)"},
      {"--open no-such-folder/x.dwg", 1,
       "drawing not opened: no-such-folder/x.dwg: the folder does not exist (eFileNotFound)"},
      // Cut in half: it ends at half the length its header gives.
      {"--open cut.dwg --list", 1,
       "drawing not opened: cut.dwg: the file ends early: at byte " + std::to_string(good.size() / 2) + " of the " +
           std::to_string(good.size()) + " its header gives (eDwgNotRecoverable)"},
      {"--open text.dwg", 1, "drawing not opened: text.dwg: not a drawing file (it does not begin as one) ("},
      {"--open .", 1, "drawing not opened: .: a folder, not a file (eFileAccessErr)"},  // refused, not an abort
      {"--demo --svg no-such-folder/x.svg", 1,
       "picture not written: no-such-folder/x.svg: the folder does not exist (ENOENT)"},
      {"--demo --save no-such-folder/x.dwg --reopen", 1,
       "drawing not saved: no-such-folder/x.dwg: the folder does not exist (eFileAccessErr)"},
      {"--demo --dxf no-such-folder/x.dxf", 1,
       "DXF not written: no-such-folder/x.dxf: the folder does not exist (eFileAccessErr)"},
  };
  for (const Case& c : cases) {
    RunResult r = runHost(folder, c.arguments);
    EXPECT_EQ(r.status, c.status) << c.arguments << "\n" << r.output;
    EXPECT_NE(r.output.find(c.text), std::string::npos) << c.arguments << "\n" << r.output;
    // Nothing listed from a refused file.
    for (const std::string& line : lines(r.output))
      EXPECT_TRUE(line.rfind("objects:", 0) != 0 && line.rfind("object:", 0) != 0) << c.arguments << ": " << line;
  }
}

// A folder the host may not write: every file it was asked for says so in words, with the status or the
// system's error name beside them. The superuser, whom no permission stops, runs the host as another
// user (from a copy of the program that user may reach when the build lies where only its owner may
// enter); anyone else takes the write permission from the folder.
TEST_F(RunnerDrawing, AFolderWithoutWritePermissionIsSaid) {
  std::string prefix;
  fs::path bin = binFolder();
  if (::geteuid() == 0) {
    prefix = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    bin = hostprogram::binFolderForOthers();
    if (bin.empty()) GTEST_SKIP() << "no copy of the host program that another user may run could be made";
  } else {
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  }
  const RunResult r =
      hostprogram::runCommand("cd '" + folder.string() + "' && " + prefix + "'" + (bin / ("rvhost" + kSfx)).string() +
                              "' --new --demo --svg x.svg --png x.png --save x.dwg --dxf x.dxf");
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_EQ(r.status, 1) << r.output;
  for (const char* said : {"picture not written: x.svg: no permission to write the folder (EACCES)",
                           "picture not written: x.png: no permission to write the folder (EACCES)",
                           "drawing not saved: x.dwg: no permission to write the folder (eFileAccessErr)",
                           "DXF not written: x.dxf: no permission to write the folder (eFileAccessErr)"}) {
    EXPECT_NE(r.output.find(said), std::string::npos) << said << "\n" << r.output;
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 0);
}

}  // namespace
