// The hatch combo box and preview: names from a pattern file, the pattern read by its name only, scaled,
// written to a temporary file of its own that is removed again, and drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "RvUiHatch.h"
#include "UiTestSupport.h"
#include "dbhatch.h"
#include "rvdamage.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPatterns =
    "; patterns of the tests\n"
    "*ANSI31, ANSI Iron, Brick, Stone masonry\n"
    "45, 0,0, 0,3.175\n"
    "*NET,Horizontal / vertical grid\n"
    "0, 0,0, 0,3.175\n"
    "90, 0,0, 0,3.175\n"
    "*DASH Dashed lines\n"
    "0, 0,0, 0,1\n"
    "*DASHES,Dashes\n"
    "0, 0,0, 3.175,3.175, 3.175,-3.175  ; a comment\n"
    "*BROKEN,Too few numbers\n"
    "0, 0,0\n"
    "*,no name\n";

class Hatches : public ::testing::Test {
protected:
  void SetUp() override {
    // A folder of this process and test alone (the two families' test programs may run at once).
    folder = fs::path(::testing::TempDir()) / ("rvhatch-tests-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "acadiso.pat") << kPatterns;
    ASSERT_TRUE(preview.Create(u"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 110), &holder, 701));
    preview.rvSetPatternFile(CString::FromUtf8((folder / "acadiso.pat").string()));
  }
  void TearDown() override { fs::remove_all(folder); }
  // The temporary pattern files of this process in the temporary folder.
  static size_t temporaryFiles() {
    const std::string prefix = "rvhatch-" + std::to_string(::getpid()) + "-";
    size_t n = 0;
    for (const auto& e : fs::directory_iterator(fs::temp_directory_path()))
      n += e.path().filename().string().rfind(prefix, 0) == 0 && e.path().extension() == ".pat" ? 1 : 0;
    return n;
  }
  fs::path folder;
  rvui_test::Holder holder;
  CRvUiHatchPreview preview;
};

TEST_F(Hatches, TheComboListsNamesOnly) {
  CComboBox* plain = new CRvUiHatchComboBox();
  auto* combo = static_cast<CRvUiHatchComboBox*>(plain);
  ASSERT_TRUE(combo->Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(10, 120, 150, 220), &holder, 702));
  combo->Init(u"NET", CString::FromUtf8(folder.string() + "/").GetString());
  ASSERT_EQ(combo->GetCount(), 6);
  CString names[6];
  for (int i = 0; i < 6; ++i) combo->GetLBText(i, names[i]);
  EXPECT_EQ(names[0], CString(u"ANSI31"));
  EXPECT_EQ(names[1], CString(u"NET"));
  EXPECT_EQ(names[2], CString(u"DASH"));  // cut at the blank
  EXPECT_EQ(names[3], CString(u"DASHES"));
  EXPECT_EQ(names[5], CString(u""));  // "*," gives an empty name
  CString shown;
  combo->GetWindowText(shown);
  EXPECT_EQ(shown, CString(u"NET"));
  combo->Init(u"ANSI31", u"/no/such/folder/");
  EXPECT_EQ(combo->GetCount(), 0);
  delete plain;
}

TEST_F(Hatches, APatternLineIsWrittenScaledAndShort) {
  ASSERT_EQ(preview.SetHatch(u"ansi31", 0), Acad::eOk);
  ASSERT_EQ(preview.rvLines().size(), 1u);
  EXPECT_EQ(CRvUiHatchPreview::rvPatternLineText(preview.rvLines()[0]), CString(u"45,0,0,0,1"));
  EXPECT_EQ(CRvUiHatchPreview::rvPatternLineText(RvUiPatternLine{{0, 0.5, 0, 0.25, -1}}), CString(u"0,.5,0,.25,-1"));
  ASSERT_EQ(preview.SetHatch(u"DASHES", 0), Acad::eOk);
  ASSERT_EQ(preview.rvLines().size(), 1u);
  EXPECT_EQ(CRvUiHatchPreview::rvPatternLineText(preview.rvLines()[0]), CString(u"0,0,0,1,1,1,-1"));
  // The preview reads a header's name up to its comma: "DASH Dashed lines" is no pattern "DASH", which
  // then has no lines.
  ASSERT_EQ(preview.SetHatch(u"DASH", 0), Acad::eOk);
  EXPECT_TRUE(preview.rvLines().empty());
  ASSERT_NE(preview.rvHatch(), nullptr);
  EXPECT_EQ(preview.rvHatch()->numLoops(), 1);
}

TEST_F(Hatches, TheTemporaryFileIsUniqueInTheTemporaryFolderAndRemoved) {
  size_t before = temporaryFiles();
  ASSERT_EQ(preview.SetHatch(u"NET", 30), Acad::eOk);
  CString first = preview.rvLastTemporaryFile();
  ASSERT_EQ(preview.SetHatch(u"NET", 30), Acad::eOk);
  CString second = preview.rvLastTemporaryFile();
  EXPECT_NE(first, second);
  EXPECT_EQ(fs::path(first.ToUtf8()).parent_path(), fs::path(fs::temp_directory_path()));
  EXPECT_FALSE(fs::exists(first.ToUtf8()));
  EXPECT_FALSE(fs::exists(second.ToUtf8()));
  EXPECT_EQ(temporaryFiles(), before);
  // Nothing is written into the pattern folder.
  size_t inFolder = 0;
  for (const auto& e : fs::directory_iterator(folder)) inFolder += e.path().filename() != "acadiso.pat" ? 1 : 0;
  EXPECT_EQ(inFolder, 0u);
}

TEST_F(Hatches, OnlyPatternNamesAreAccepted) {
  ASSERT_EQ(preview.SetHatch(u"NET", 0), Acad::eOk);
  const char16_t* refused[] = {u"",   u"../etc/passwd", u"C:\\patterns\\net.pat", u"net.pat", u"/tmp/acadiso",
                               u"..", u"NET\nANSI31"};
  for (const char16_t* name : refused) {
    EXPECT_EQ(preview.SetHatch(name, 0), Acad::eInvalidInput) << CString(name).ToUtf8();
    EXPECT_EQ(preview.rvPatternName(), CString(u"NET"));  // the previous pattern stays
  }
}

TEST_F(Hatches, FailuresKeepThePreviousPreview) {
  ASSERT_EQ(preview.SetHatch(u"ANSI31", 0), Acad::eOk);
  EXPECT_EQ(preview.SetHatch(u"BROKEN", 0), Acad::eInvalidInput);
  EXPECT_EQ(preview.rvPatternName(), CString(u"ANSI31"));
  EXPECT_EQ(preview.rvLines().size(), 1u);
  preview.rvSetPatternFile(CString::FromUtf8((folder / "missing.pat").string()));
  EXPECT_EQ(int(preview.SetHatch(u"ANSI31", 0)), 76);
  EXPECT_EQ(preview.rvPatternName(), CString(u"ANSI31"));
}

TEST_F(Hatches, PicturesOfSolidAndOfTurnedLines) {
  ASSERT_EQ(preview.SetHatch(u"SOLID", 0), Acad::eOk);  // not in the file: a header-only pattern
  EXPECT_EQ(rvui_test::writeWindowPicture(preview, "hatch-solid.png"), std::make_pair(100u, 100u));
  bool black = false;
  for (const auto& c : rvWindowPicture(preview.m_hWnd)->calls)
    black = black || (c.op == RvGdiOp::FillRect && c.brushColor == RGB(0, 0, 0) && c.rect.right - c.rect.left == 100);
  EXPECT_TRUE(black);

  // NET's horizontal family at angle 0 gives horizontal lines; turned by 90 degrees they are vertical.
  auto lineDirections = [&](double angle, const char* picture) {
    EXPECT_EQ(preview.SetHatch(u"NET", angle), Acad::eOk);
    rvui_test::writeWindowPicture(preview, picture);
    int horizontal = 0, vertical = 0;
    for (const auto& c : rvWindowPicture(preview.m_hWnd)->calls) {
      if (c.op != RvGdiOp::Polyline || c.points.size() != 2) continue;
      if (c.points[0].y == c.points[1].y && c.points[0].x != c.points[1].x) ++horizontal;
      if (c.points[0].x == c.points[1].x && c.points[0].y != c.points[1].y) ++vertical;
    }
    return std::make_pair(horizontal, vertical);
  };
  auto straight = lineDirections(0, "hatch-net.png");
  auto turned = lineDirections(90, "hatch-net-turned.png");
  EXPECT_GT(straight.first, 4);  // offsets of 1 across a square of 5, plus the outline
  EXPECT_EQ(straight, std::make_pair(turned.first, turned.second));

  ASSERT_EQ(preview.SetHatch(u"ANSI31", 0), Acad::eOk);
  rvui_test::writeWindowPicture(preview, "hatch-ansi31.png");
}

// Every cut and every changed byte of the pattern file is read as a pattern file can be: a pattern, an
// invalid line (3) or no such pattern; never a crash, a hang or a temporary file left behind.
TEST_F(Hatches, CutAndChangedPatternFiles) {
  rvdamage::writeSeed("hatch_pattern", "patterns.pat", kPatterns);
  size_t before = temporaryFiles();
  fs::path damaged = folder / "damaged.pat";
  preview.rvSetPatternFile(CString::FromUtf8(damaged.string()));
  CRvUiHatchComboBox combo;
  ASSERT_TRUE(combo.Create(WS_CHILD | CBS_DROPDOWN, CRect(0, 0, 100, 100), &holder, 703));
  auto read = [&](const std::string& bytes) {
    std::ofstream(damaged, std::ios::binary | std::ios::trunc) << bytes;
    for (const char16_t* name : {u"NET", u"DASHES", u"BROKEN"}) {
      Acad::ErrorStatus es = preview.SetHatch(name, 15);
      EXPECT_TRUE(es == Acad::eOk || es == Acad::eInvalidInput) << int(es);
    }
    fs::copy_file(damaged, folder / "acadiso.pat", fs::copy_options::overwrite_existing);
    combo.Init(u"NET", CString::FromUtf8(folder.string() + "/").GetString());
    preview.Invalidate();
    preview.UpdateWindow();
  };
  rvdamage::forEachPrefix(kPatterns, read);
  rvdamage::forEachByteChange(kPatterns, read, 3);
  EXPECT_EQ(temporaryFiles(), before);
}

}  // namespace
