#pragma once
// A temporary database file per test: the table Pipes with one column of each kind and five records.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <functional>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "adodb.h"

namespace adotest {

inline std::u16string u16(const std::string& s) { return std::u16string(s.begin(), s.end()); }

// An OLE date from a calendar date, counted by hand from 1899-12-30.
constexpr double kJan15of2020 = 43845.0;
constexpr double kJun30of2021 = 44377.0;
constexpr double kDec31of2019 = 43830.0;
constexpr double kFeb2of2022 = 44594.0;

inline HRESULT codeOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const _com_error& e) { return e.Error(); }
  return S_OK;
}

class AdoTest : public ::testing::Test {
protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    dir_ = std::filesystem::temp_directory_path() /
           ("rvado_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / "pipes.db").string();
    std::ofstream(path_).close();  // an empty file is an empty database
    conn_ = openConnection();
    for (const char16_t* sql :
         {u"CREATE TABLE Pipes (Id INTEGER PRIMARY KEY, Name VARCHAR(20) NOT NULL, Diameter DOUBLE, "
          u"Count INTEGER, Price CURRENCY, Laid DATETIME, Active BIT, Notes MEMO, Drawing LONGBINARY)",
          u"CREATE INDEX ByDiameter ON Pipes(Diameter, Name)", u"CREATE UNIQUE INDEX ByName ON Pipes(Name)",
          u"INSERT INTO Pipes VALUES (1, 'A-100', 100.0, 5, 12.5, '2020-01-15 00:00:00', 1, 'first', NULL)",
          u"INSERT INTO Pipes VALUES (2, 'B-200', 200.0, NULL, 7.25, '2021-06-30 12:30:00', 0, NULL, X'0102')",
          u"INSERT INTO Pipes VALUES (3, 'Ab-150', 150.0, 3, NULL, NULL, 1, 'третий', NULL)",
          u"INSERT INTO Pipes VALUES (4, 'Ц-300', 300.0, 8, 100, '2019-12-31 23:59:59', 0, 'x', NULL)",
          u"INSERT INTO Pipes VALUES (5, 'C-100', 100.0, 1, 0.5, '2022-02-02 00:00:00', 1, NULL, NULL)"})
      conn_->Execute(_bstr_t(sql), nullptr, adCmdText);
  }

  void TearDown() override {
    conn_ = nullptr;
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  std::u16string connectionString() const {
    return u"Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" +
           std::u16string(adoQuoteConnectionValue(u16(path_).c_str())) + u";";
  }

  _ConnectionPtr openConnection() const {
    _ConnectionPtr c;
    EXPECT_EQ(c.CreateInstance(), S_OK);
    c->Open(_bstr_t(connectionString().c_str()), _bstr_t(), _bstr_t(), adOptionUnspecified);
    return c;
  }

  _RecordsetPtr open(const char16_t* source, CursorTypeEnum cursor = adOpenStatic, LockTypeEnum lock = adLockOptimistic,
                     LONG options = adCmdUnknown) const {
    _RecordsetPtr rs;
    EXPECT_EQ(rs.CreateInstance(), S_OK);
    rs->Open(_variant_t(source), _variant_t(static_cast<IDispatch*>(conn_.GetInterfacePtr())), cursor, lock, options);
    return rs;
  }

  // The Id of each record from the current one to the end.
  static std::vector<int32_t> ids(const _RecordsetPtr& rs) {
    std::vector<int32_t> out;
    while (!rs->GetEndOfFile()) {
      out.push_back(static_cast<int32_t>(rs->GetFields()->GetItem(_variant_t(u"Id"))->GetValue()));
      rs->MoveNext();
    }
    return out;
  }

  static _variant_t value(const _RecordsetPtr& rs, const char16_t* field) {
    return rs->GetFields()->GetItem(_variant_t(field))->GetValue();
  }

  static void put(const _RecordsetPtr& rs, const char16_t* field, const _variant_t& v) {
    rs->GetFields()->GetItem(_variant_t(field))->PutValue(v);
  }

  // The Ids stored in the file now, read through a fresh connection.
  std::vector<int32_t> storedIds() const {
    _ConnectionPtr c = openConnection();
    _RecordsetPtr rs = c->Execute(_bstr_t(u"SELECT Id FROM Pipes ORDER BY Id"), nullptr, adCmdText);
    return ids(rs);
  }

  std::filesystem::path dir_;
  std::string path_;
  _ConnectionPtr conn_;
};

inline std::u16string text(const _variant_t& v) {
  EXPECT_EQ(v.vt, VT_BSTR);
  if (v.vt != VT_BSTR || !v.bstrVal) return {};
  return std::u16string(v.bstrVal, SysStringLen(v.bstrVal));
}

// A criteria text readable in a failure message.
inline std::string readable(const char16_t* s) {
  std::string out;
  for (; s && *s; ++s) out += (*s < 0x80) ? static_cast<char>(*s) : '?';
  return out;
}

}  // namespace adotest
