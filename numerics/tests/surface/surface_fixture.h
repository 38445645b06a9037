/*
 * Gives a surface test a fresh folder on disk, whole-file reads and writes in bytes, and the
 * recorded message boxes to compare with expected texts. SetUp makes the folder and resets the box
 * records before the test body, and TearDown removes the folder and resets them again. The path
 * helpers follow the layout root/name/name.ext, so a file planted with writeFile lies where a
 * surface of that name, initialised on folder(), looks for it. The two builders at the end supply
 * a small matching pair of files.
 */
#pragma once
// A scratch folder for surface files, file helpers and the message boxes the surface shows.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../containers/archive_bytes.h"
#include "RvGeSurface.h"
#include "rvmessagebox.h"

// The surface's messages.
inline const std::u16string kPointsFormat = u"Некорректный формат файла Точек поверхности.";
inline const std::u16string kPointsVersion = u"Некорректная версия файла Точек поверхности.";
inline const std::u16string kPointsLoad = u"Ошибка загрузки в файле Точек поверхности.";
inline const std::u16string kFacesFormat = u"Некорректный формат файла Граней поверхности.";
inline const std::u16string kFacesVersion = u"Некорректная версия файла Граней поверхности.";
inline const std::u16string kFacesLoad = u"Ошибка загрузки в файле Граней поверхности.";

inline RvGeFace face(int i0, int i1, int i2, int l0, int l1, int l2) {
  RvGeFace f;
  f.Set(i0, i1, i2, l0, l1, l2);
  return f;
}

class SurfaceFolderTest : public testing::Test {
protected:
  void SetUp() override {
    // mkdtemp replaces the six trailing X characters in place, so the pattern must be a writable
    // string and m_root is copied from it afterwards.
    std::string pattern = testing::TempDir() + "rvsurfXXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_root = pattern;
    rvMessageBoxes::reset();
    rvMessageBoxes::setDefaultAnswer(IDOK);
  }
  void TearDown() override {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of TearDown.
    std::filesystem::remove_all(m_root, ignored);
    rvMessageBoxes::reset();
  }

  CString folder() const { return CString(m_root.c_str()); }
  std::string path(const std::string& name, const char* ext) const { return m_root + "/" + name + "/" + name + ext; }
  std::filesystem::path surfaceFolder(const std::string& name) const { return m_root + "/" + name; }

  static Bytes readFile(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    // A file that cannot be opened also reads as empty bytes, so a test that must tell missing
    // from empty checks existence as well.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static void writeFile(const std::string& p, const Bytes& bytes) {
    std::filesystem::create_directories(std::filesystem::path(p).parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  // The texts of the boxes shown since the last call.
  static std::vector<std::u16string> takeBoxes() {
    std::vector<std::u16string> texts;
    for (const RvMessageBoxRecord& r : rvMessageBoxes::records()) texts.push_back(r.text);
    rvMessageBoxes::clearRecords();
    return texts;
  }

  std::string m_root;
};

// The points file of three points (0, 0, 1), (1, 0, 2), (0, 1, 3) and no point index, built by hand.
inline Bytes threePointsFile() {
  // Title 52 bytes (4 of prefix, 24 characters of 2), version 8, index count 4, point count 4,
  // nine coordinates 72: 140 bytes in all.
  return ByteBuilder()
      .str16(u"Vestrel SRF Points File.")
      .f64(1.0)
      .i32(0)
      .i32(3)
      .f64(0)
      .f64(0)
      .f64(1)
      .f64(1)
      .f64(0)
      .f64(2)
      .f64(0)
      .f64(1)
      .f64(3)
      .bytes();
}

// The faces file of the single face (0, 1, 2, -1, -1, -1), built by hand.
inline Bytes oneFaceFile() {
  // Title 50 bytes (4 of prefix, 23 characters of 2), version 8, face count 4, six ints 24: 86
  // bytes in all.
  return ByteBuilder()
      .str16(u"Vestrel SRF Faces File.")
      .f64(1.0)
      .i32(1)
      .i32(0)
      .i32(1)
      .i32(2)
      .i32(-1)
      .i32(-1)
      .i32(-1)
      .bytes();
}
