// A database file from outside: every cut and changed byte of a small file opens and reads, or is
// refused with an error; neither crashes nor hangs.
#include "../../fuzz/ado_read_all.h"
#include "AdoTestDb.h"
#include "rvdamage.h"

using namespace adotest;

namespace {

class AdoDamage : public AdoTest {
protected:
  // The test database in small pages, so that a cut or a change falls in each part of the file.
  std::string smallFile() {
    conn_->Execute(_bstr_t(u"PRAGMA page_size=512"), nullptr, adCmdText);
    conn_->Execute(_bstr_t(u"VACUUM"), nullptr, adCmdText);
    conn_->Close();
    conn_ = nullptr;
    return rvdamage::fileBytes(path_);
  }

  // Opens the bytes as a database and reads every field of every record of Pipes; the number of
  // records read, or -1 when the file or the table was refused.
  int readAll(const std::string& bytes) {
    const std::filesystem::path damaged = dir_ / "damaged.db";
    std::filesystem::remove(damaged);
    std::ofstream(damaged, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return adoReadAllPipes(damaged.string());
  }
};

}  // namespace

TEST_F(AdoDamage, EveryCutOfTheFileIsRefusedOrReadsNoMoreThanItHolds) {
  const std::string valid = smallFile();
  rvdamage::writeSeed("ado_file", "pipes.db", valid);
  ASSERT_EQ(readAll(valid), 5);
  rvdamage::forEachPrefix(valid, [&](const std::string& prefix) {
    const int records = readAll(prefix);
    EXPECT_LE(records, 5) << prefix.size();
  });
}

TEST_F(AdoDamage, ChangedBytesAreReadOrRefusedNeverACrash) {
  const std::string valid = smallFile();
  size_t refused = 0;
  // Every third byte: each change opens a database afresh, and the fuzz target covers the rest.
  constexpr size_t kStride = 3;
  rvdamage::forEachByteChange(
      valid, [&](const std::string& changed) { refused += readAll(changed) < 0 ? 1 : 0; }, kStride);
  EXPECT_GT(refused, 0u);
}
