#pragma once
// A temporary catalogue database per test: the table Pipes with one column of each kind and five records,
// made through a plain ADO connection, and helpers that read the file back through another one.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "RvBsADOConnection.h"
#include "RvBsADORecordset.h"
#include "rvtext.h"

namespace rvbsado {

// OLE dates counted by hand from 1899-12-30.
constexpr double kJan15of2020 = 43845.0;
constexpr double kJun30of2021Half = 44377.0 + 12.5 / 24.0;

inline HRESULT codeOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const _com_error& e) { return e.Error(); }
  return S_OK;
}

// Any value as text, converted as VariantChangeType does.
inline std::u16string str(const _variant_t& v) {
  const _bstr_t b(v);
  return std::u16string(static_cast<const OLECHAR*>(b), b.length());
}

inline std::u16string text(const _variant_t& v) {
  if (v.vt != VT_BSTR || !v.bstrVal) return u"<not a text>";
  return std::u16string(v.bstrVal, SysStringLen(v.bstrVal));
}

class RvBsAdoTest : public ::testing::Test {
protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    // A folder name with the connection string's separators: the path must reach the provider whole.
    dir_ = std::filesystem::temp_directory_path() /
           ("rvbsado_" + std::to_string(::getpid()) + "_" + std::to_string(counter++)) / "cat;Mode=1=x";
    std::filesystem::create_directories(dir_);
    path_ = rv::windowsPath((dir_ / "pipes.db").string());
    std::ofstream((dir_ / "pipes.db").string()).close();  // an empty file is an empty database
    RvBsADOConnection setup;
    ASSERT_EQ(setup.open(path_.c_str(), adUseServer, adModeReadWrite), 1);
    for (const char16_t* sql :
         {u"CREATE TABLE Pipes (Id INTEGER PRIMARY KEY, Name VARCHAR(20) NOT NULL, Diameter DOUBLE, "
          u"Count INTEGER, Price CURRENCY, Laid DATETIME, Active BIT, Notes MEMO, Drawing LONGBINARY)",
          u"CREATE UNIQUE INDEX ByName ON Pipes(Name)",
          u"INSERT INTO Pipes VALUES (1, 'A-100', 100.0, 5, 12.5, '2020-01-15 00:00:00', 1, 'first', NULL)",
          u"INSERT INTO Pipes VALUES (2, 'B-200', 200.0, NULL, 7.25, '2021-06-30 12:30:00', 0, NULL, X'0102')",
          u"INSERT INTO Pipes VALUES (3, 'Ab-150', 150.0, 3, NULL, NULL, 1, 'третий', NULL)",
          u"INSERT INTO Pipes VALUES (4, 'Ц-300', 300.0, 8, 100, '2019-12-31 23:59:59', 0, 'x', NULL)",
          u"INSERT INTO Pipes VALUES (5, 'C-100', 100.0, 1, 0.5, '2022-02-02 00:00:00', 1, NULL, NULL)"})
      setup.connection()->Execute(_bstr_t(sql), nullptr, adCmdText);
  }

  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_.parent_path(), ec);
  }

  // Pipes opened on a connection of its own.
  void openPipes(RvBsADORecordset& rs, CursorTypeEnum cursor = adOpenStatic, LockTypeEnumAdo lock = adLockOptimistic,
                 LONG options = adCmdTable) {
    ASSERT_EQ(rs.open(u"Pipes", path_.c_str(), adUseClient, cursor, lock, options), 1);
  }

  // The Id of each record from the current one to the end.
  static std::vector<int32_t> ids(RvBsADORecordset& rs) {
    std::vector<int32_t> out;
    while (!rs.isEOF()) {
      out.push_back(static_cast<int32_t>(rs.fieldValue(u"Id")));
      rs.moveNext();
    }
    return out;
  }

  // What the file holds now: "Id:Name:Count" of each record in Id order, read through a fresh connection.
  std::vector<std::u16string> stored() {
    RvBsADOConnection c;
    EXPECT_EQ(c.open(path_.c_str(), adUseServer, adModeRead), 1);
    RvBsADORecordset rs;
    EXPECT_EQ(
        rs.open(CString(u"SELECT Id, Name, Count FROM Pipes ORDER BY Id"), &c, adOpenStatic, adLockReadOnly, adCmdText),
        1);
    std::vector<std::u16string> out;
    while (rs.isOpen() && !rs.isEOF()) {
      _variant_t count = rs.fieldValue(u"Count");
      std::u16string line = str(rs.fieldValue(u"Id")) + u":" + text(rs.fieldValue(u"Name")) + u":" +
                            (count.vt == VT_NULL ? u"null" : str(count));
      out.push_back(line);
      rs.moveNext();
    }
    return out;
  }

  std::filesystem::path dir_;
  std::u16string path_;
};

inline const std::vector<std::u16string> kOriginal = {u"1:A-100:5", u"2:B-200:null", u"3:Ab-150:3", u"4:Ц-300:8",
                                                      u"5:C-100:1"};

}  // namespace rvbsado
