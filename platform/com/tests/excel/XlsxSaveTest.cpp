// Saving a workbook as the host's other files are saved: a temporary file of the save's own, never the
// name another save or a link left, and a save whose workbook another writer's replaced says so.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>

#include "../../src/excel/XlModel.h"
#include "rvdamage.h"
#include "rvfile.h"
#include "rvtestfolder.h"

namespace xlsx_save_test {

namespace fs = std::filesystem;

rvcom::xl::Book bookSaying(const std::u16string& text) {
  rvcom::xl::Book book;
  book.sheets.push_back(std::make_shared<rvcom::xl::Sheet>());
  book.sheets[0]->name = u"Лист1";
  rvcom::xl::Cell& cell = book.sheets[0]->cell(1, 1);
  cell.kind = rvcom::xl::Cell::Kind::Text;
  cell.text = text;
  return book;
}

bool isWorkbook(const fs::path& path) { return rvdamage::fileBytes(path).starts_with("PK\x03\x04"); }

// The temporary name saves once shared, made a link to another file: the save writes neither through it
// nor over the other file, and leaves a workbook of its own.
TEST(XlsxSave, ATemporaryLeftUnderTheOldSharedNameIsNeitherWrittenNorRenamed) {
  rvtest::TestFolder folder("rv_xlsx_save");
  const fs::path target = folder / "t.xlsx";
  std::ofstream(folder / "other.txt") << "other";
  fs::create_symlink(folder / "other.txt", folder / "t.xlsx.rvtmp");
  ASSERT_TRUE(rvcom::xl::saveXlsx(bookSaying(u"мой"), target.string()));
  EXPECT_EQ(rvdamage::fileBytes(folder / "other.txt"), "other");
  EXPECT_FALSE(fs::is_symlink(target));
  EXPECT_TRUE(isWorkbook(target));
  EXPECT_TRUE(fs::is_symlink(folder / "t.xlsx.rvtmp"));
}

// Another writer with its save under way (the folder's lock held shared, a temporary of its own) renames
// its file after ours took the place: ours waits for it and fails saying so.
TEST(XlsxSave, ASaveWhoseWorkbookAnotherWritersReplacedFailsSayingSo) {
  rvtest::TestFolder folder("rv_xlsx_save");
  const fs::path target = folder / "t.xlsx";
  const fs::path theirs = folder / "t.xlsx.1-2-3.rvtmp";
  const int lock = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_EQ(::flock(lock, LOCK_SH), 0);
  std::ofstream(theirs) << "theirs";
  auto save = std::async(std::launch::async, [&] {
    const bool ok = rvcom::xl::saveXlsx(bookSaying(u"мой"), target.string());
    return std::make_pair(ok, rv::lastFileWrite());
  });
  bool renamed = false;
  for (int i = 0; i < 20000 && !renamed; ++i) {
    renamed = isWorkbook(target);
    if (!renamed) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(renamed);
  fs::rename(theirs, target);
  ::close(lock);
  const auto [ok, outcome] = save.get();
  EXPECT_FALSE(ok);
  EXPECT_TRUE(outcome.replacedByAnother);
  EXPECT_EQ(rvdamage::fileBytes(target), "theirs");
  // Alone, the save takes the place.
  ASSERT_TRUE(rvcom::xl::saveXlsx(bookSaying(u"снова"), target.string()));
  EXPECT_TRUE(isWorkbook(target));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

}  // namespace xlsx_save_test
