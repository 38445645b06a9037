#pragma once
// Test support for DXF filing: a drawing written to DXF, read, written and read again, and an object's
// fields compared item by item (through its own drawing-file filing, which files every field) with
// the same object of another drawing. Objects are filled with reals that take all seventeen digits
// to come back (0.1, 1/3, sqrt(0.5), 6e6 + 0.1 ...), so that a real that does not read back as the
// same double shows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "dbfiler.h"
#include "dbmain.h"
#include "gepnt2d.h"
#include "gepnt3d.h"
#include "rvdbaudit.h"
#include "rvtext.h"

namespace rvdxftest {

// Reals whose shortest decimal forms are long, and values of every magnitude a drawing holds.
inline const std::vector<double>& hardReals() {
  static const std::vector<double> reals = {0.1,           1.0 / 3,  std::sqrt(0.5),    6e6 + 0.1, 0.7071067811865475,
                                            2.0 / 3 * 1e5, 1e-9 / 3, 123456789.12345679};
  return reals;
}

// The object's fields as its drawing file has them; empty when it cannot be opened.
inline std::vector<Adesk::UInt8> fieldsOf(const AcDbObjectId& id) {
  AcDbObject* obj = nullptr;
  if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk) return {};
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, id.database());
  obj->dwgOutFields(&out);
  obj->close();
  return std::vector<Adesk::UInt8>(out.data(), out.data() + out.size());
}

// The items of a field stream, each as its bytes.
inline std::vector<std::vector<Adesk::UInt8>> itemsOf(const std::vector<Adesk::UInt8>& fields) {
  std::vector<std::vector<Adesk::UInt8>> items;
  AcDbBinaryDwgFiler in(fields.data(), fields.size());
  while (!in.atEnd()) {
    const size_t from = in.position();
    if (!in.skipItem()) break;
    items.emplace_back(fields.begin() + std::ptrdiff_t(from), fields.begin() + std::ptrdiff_t(in.position()));
  }
  return items;
}

// An item as text for failure messages: its kind and, for reals and points, its values in full.
inline std::string itemText(const std::vector<Adesk::UInt8>& item) {
  std::ostringstream s;
  s.precision(17);
  AcDbBinaryDwgFiler in(item.data(), item.size());
  const Adesk::UInt8 tag = in.peekTag();
  double d = 0;
  AcGePoint2d p2;
  AcGePoint3d p3;
  if (tag == AcDbBinaryDwgFiler::kTagDouble && in.readDouble(&d) == Acad::eOk) s << "real " << d;
  else if (tag == AcDbBinaryDwgFiler::kTagPoint2d && in.readPoint2d(&p2) == Acad::eOk)
    s << "point (" << p2.x << ", " << p2.y << ")";
  else if (tag == AcDbBinaryDwgFiler::kTagPoint3d && in.readPoint3d(&p3) == Acad::eOk)
    s << "point (" << p3.x << ", " << p3.y << ", " << p3.z << ")";
  else s << "item of kind " << int(tag) << " (" << item.size() << " bytes)";
  return s.str();
}

// Expects the two objects (of two drawings, or one before and after) to file the same fields; the
// message names the first field that differs.
inline void expectSameFields(const AcDbObjectId& a, const AcDbObjectId& b, const std::string& what) {
  const std::vector<Adesk::UInt8> fa = fieldsOf(a), fb = fieldsOf(b);
  ASSERT_FALSE(fa.empty()) << what << ": not opened";
  ASSERT_FALSE(fb.empty()) << what << ": not opened after the DXF files";
  if (fa == fb) return;
  const auto ia = itemsOf(fa), ib = itemsOf(fb);
  for (size_t i = 0; i < std::min(ia.size(), ib.size()); ++i) {
    if (ia[i] == ib[i]) continue;
    ADD_FAILURE() << what << ": field " << i << " was " << itemText(ia[i]) << ", is " << itemText(ib[i]);
    return;
  }
  ADD_FAILURE() << what << ": " << ia.size() << " fields before, " << ib.size() << " after";
}

// The drawing through DXF text once: written and read into a new drawing (null on failure, with the
// reason in a test failure).
inline std::unique_ptr<AcDbDatabase> throughDxf(AcDbDatabase& db, std::string* text = nullptr) {
  std::string written;
  std::u16string message;
  const Acad::ErrorStatus out = db.dxfOutToText(written, 16, &message);
  EXPECT_EQ(out, Acad::eOk) << rv::toUtf8(message);
  if (out != Acad::eOk) return nullptr;
  auto back = std::make_unique<AcDbDatabase>(false, true);
  const Acad::ErrorStatus in = back->dxfInFromText(written.data(), written.size(), &message);
  EXPECT_EQ(in, Acad::eOk) << rv::toUtf8(message);
  if (in != Acad::eOk) return nullptr;
  if (text) *text = std::move(written);
  return back;
}

// The drawing written, read, written and read again: the two texts are the same, and every given
// object of the drawing files the same fields in the last drawing (found by its handle).
inline std::unique_ptr<AcDbDatabase> expectTwiceThroughDxf(AcDbDatabase& db, const AcDbObjectIdArray& ids,
                                                           const std::vector<std::string>& names) {
  std::string first, second;
  std::unique_ptr<AcDbDatabase> once = throughDxf(db, &first);
  if (!once) return nullptr;
  std::unique_ptr<AcDbDatabase> twice = throughDxf(*once, &second);
  if (!twice) return nullptr;
  EXPECT_TRUE(first == second) << "the second DXF file differs from the first";
  for (int i = 0; i < ids.length(); ++i) {
    AcDbObjectId back;
    EXPECT_EQ(twice->getAcDbObjectId(back, false, ids[i].handle()), Acad::eOk) << names[size_t(i)];
    if (!back.isNull()) expectSameFields(ids[i], back, names[size_t(i)]);
  }
  return twice;
}

// Replaces the object's reals by hardReals() in turn: each double, and each coordinate of a point that
// is not a unit vector (unit vectors are normals and directions, which objects keep unit); a value
// that the object refuses or does not keep leaves the field as it was. The object must be closed; the
// number of fields changed.
inline int fillWithHardReals(const AcDbObjectId& id) {
  AcDbDatabase* db = id.database();
  std::vector<std::vector<Adesk::UInt8>> items = itemsOf(fieldsOf(id));
  const std::vector<double>& reals = hardReals();
  size_t next = 0;
  int changed = 0;
  auto joined = [&](size_t at, const AcDbBinaryDwgFiler* replaced) {
    std::vector<Adesk::UInt8> data;
    for (size_t k = 0; k < items.size(); ++k) {
      if (k == at && replaced) data.insert(data.end(), replaced->data(), replaced->data() + replaced->size());
      else data.insert(data.end(), items[k].begin(), items[k].end());
    }
    return data;
  };
  auto readBack = [&](const std::vector<Adesk::UInt8>& data) {
    AcDbObject* obj = nullptr;
    if (acdbOpenObject(obj, id, AcDb::kForWrite) != Acad::eOk) return false;
    AcDbBinaryDwgFiler in(data.data(), data.size(), AcDb::kFileFiler, db);
    const bool ok = obj->dwgInFields(&in) == Acad::eOk && in.atEnd();
    obj->close();
    return ok;
  };
  auto real = [&](size_t k) { return reals[(next + k) % reals.size()]; };
  for (size_t i = 0; i < items.size(); ++i) {
    AcDbBinaryDwgFiler item(items[i].data(), items[i].size());
    AcDbBinaryDwgFiler replaced(AcDb::kFileFiler, db);
    const Adesk::UInt8 tag = item.peekTag();
    if (tag == AcDbBinaryDwgFiler::kTagDouble) {
      replaced.writeDouble(real(0));
    } else if (tag == AcDbBinaryDwgFiler::kTagPoint3d) {
      AcGePoint3d p;
      item.readPoint3d(&p);
      if (std::fabs(std::hypot(p.x, p.y, p.z) - 1) < 1e-12) continue;
      replaced.writePoint3d(AcGePoint3d(real(0), real(1), real(2)));
    } else if (tag == AcDbBinaryDwgFiler::kTagPoint2d) {
      AcGePoint2d p;
      item.readPoint2d(&p);
      if (std::fabs(std::hypot(p.x, p.y) - 1) < 1e-12) continue;
      replaced.writePoint2d(AcGePoint2d(real(0), real(1)));
    } else {
      continue;
    }
    const std::vector<Adesk::UInt8> trial = joined(i, &replaced);
    if (readBack(trial) && fieldsOf(id) == trial) {
      items[i].assign(replaced.data(), replaced.data() + replaced.size());
      ++changed;
      ++next;
    } else {
      readBack(joined(items.size(), nullptr));
    }
  }
  return changed;
}

// Sets the field holding the point or vector `from` to `to` (as a file would hold it, past what the
// object's setters do to it); false when the object has no such field or refuses the value.
inline bool replacePointField(const AcDbObjectId& id, const AcGePoint3d& from, const AcGePoint3d& to) {
  std::vector<std::vector<Adesk::UInt8>> items = itemsOf(fieldsOf(id));
  for (std::vector<Adesk::UInt8>& item : items) {
    AcDbBinaryDwgFiler in(item.data(), item.size());
    AcGePoint3d p;
    if (in.peekTag() != AcDbBinaryDwgFiler::kTagPoint3d || in.readPoint3d(&p) != Acad::eOk) continue;
    if (p.x != from.x || p.y != from.y || p.z != from.z) continue;
    AcDbBinaryDwgFiler out;
    out.writePoint3d(to);
    item.assign(out.data(), out.data() + out.size());
    std::vector<Adesk::UInt8> data;
    for (const auto& i : items) data.insert(data.end(), i.begin(), i.end());
    AcDbObject* obj = nullptr;
    if (acdbOpenObject(obj, id, AcDb::kForWrite) != Acad::eOk) return false;
    AcDbBinaryDwgFiler fields(data.data(), data.size(), AcDb::kFileFiler, id.database());
    const bool ok = obj->dwgInFields(&fields) == Acad::eOk;
    obj->close();
    return ok && fieldsOf(id) == data;
  }
  return false;
}

// A new empty folder for the running test's files: `prefix`, the process and `name` (the test's name),
// one folder even where the name holds a slash (a parameterised test's number), so that removing it
// leaves nothing behind.
inline std::filesystem::path freshTestFolder(
    const std::string& prefix,
    const std::string& name = ::testing::UnitTest::GetInstance()->current_test_info()->name()) {
  std::string leaf = prefix + std::to_string(::getpid()) + "_" + name;
  std::replace(leaf.begin(), leaf.end(), '/', '_');
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / leaf;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// The shell command that runs the outside reader's check (ezdxf_check.py beside this header, or
// another script of it there) in `mode` on `file`; empty when no python with ezdxf is found
// (scripts/deps.sh installs python3-ezdxf). The interpreter is the one RV_EZDXF_PYTHON names, else the
// system's python3.
inline std::string ezdxfCommand(const std::string& mode, const std::string& file,
                                const std::string& scriptName = "ezdxf_check.py") {
  namespace fs = std::filesystem;
  fs::path script;
  for (fs::path dir = RV_TEST_DATA_DIR; !dir.empty() && script.empty(); dir = dir.parent_path()) {
    if (fs::exists(dir / "testing" / scriptName)) script = dir / "testing" / scriptName;
    if (script.empty() && fs::exists(dir / "platform" / "testing" / scriptName))
      script = dir / "platform" / "testing" / scriptName;
    if (dir == dir.parent_path()) break;
  }
  std::string python;
  if (const char* named = std::getenv("RV_EZDXF_PYTHON")) python = named;
  if (python.empty()) {
    // Looked for once a process: each look starts an interpreter and imports ezdxf, which costs as much as
    // a short check does.
    static const std::string found = [] {
      for (const std::string candidate : {"/usr/bin/python3", "python3"})
        if (std::system((candidate + " -c 'import ezdxf' >/dev/null 2>&1").c_str()) == 0) return candidate;
      return std::string();
    }();
    python = found;
  }
  if (python.empty() || script.empty()) return "";
  // The order of what ezdxf writes follows the interpreter's hashes of strings: fixed, so that a file it
  // writes is the same on every run.
  return "PYTHONHASHSEED=0 " + python + " '" + script.string() + "' " + mode + " '" + file + "'";
}

// Random single-byte changes of the DXF text `valid` within [from, to) (the same ones on every run,
// drawn from `seed`), each read into a drawing of its own: a copy refused must say its line ("line N:
// ..."; a binary file its byte offset, `place` "byte "); a copy read with another report than the valid
// text's has been reported; a copy read with the same report is handed to sameDrawing(db, what), which
// checks that it is the same drawing (`what` names the byte changed and its new value).
// Every copy read, whatever its report, is handed to opened(db, what) first.
template <class SameDrawing, class Opened>
void expectByteChangesRefusedReportedOrSame(const std::string& valid, size_t from, size_t to, int count,
                                            std::uint64_t seed, SameDrawing&& sameDrawing, Opened&& opened,
                                            const char* place = "line ") {
  std::vector<std::u16string> report;
  {
    AcDbDatabase db(false, true);
    ASSERT_EQ(db.dxfInFromText(valid.data(), valid.size()), Acad::eOk);
    report = rvdbOpenReport(&db).lines();
  }
  ASSERT_LT(from, to);
  ASSERT_LE(to, valid.size());
  std::mt19937_64 random(seed);
  for (int n = 0; n < count; ++n) {
    std::string damaged = valid;
    const size_t at = from + size_t(random() % (to - from));
    damaged[at] = char(static_cast<unsigned char>(damaged[at]) ^ (1 + random() % 255));
    const std::string what =
        "byte " + std::to_string(at) + " as " + std::to_string(static_cast<unsigned char>(damaged[at]));
    AcDbDatabase db(false, true);
    std::u16string message;
    if (db.dxfInFromText(damaged.data(), damaged.size(), &message) != Acad::eOk) {
      EXPECT_EQ(rv::toUtf8(message).rfind(place, 0), 0u) << what << ": " << rv::toUtf8(message);
      continue;
    }
    opened(db, what);
    if (rvdbOpenReport(&db).lines() == report) sameDrawing(db, what);
  }
}
template <class SameDrawing>
void expectByteChangesRefusedReportedOrSame(const std::string& valid, size_t from, size_t to, int count,
                                            std::uint64_t seed, SameDrawing&& sameDrawing,
                                            const char* place = "line ") {
  expectByteChangesRefusedReportedOrSame(
      valid, from, to, count, seed, sameDrawing, [](AcDbDatabase&, const std::string&) {}, place);
}

}  // namespace rvdxftest
