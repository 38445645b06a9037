#pragma once
// The damage checks the surface features' and the annotations' record tests share: every cut of a drawing
// record is refused and leaves the object as it held `before`, every change is refused the same way or
// taken and checked; the DXF record's own groups cut and changed alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../TerrainTestSupport.h"
#include "rvdamage.h"

namespace rvsfdamagetest {

template <class Record, class Check>
void damageRecord(const std::string& valid, const std::string& before, AcDbDatabase* db, Check check,
                  size_t stride = 1) {
  const auto readInto = [&](const std::string& bytes, bool mayTake) {
    Record read;
    ASSERT_EQ(rvsftest::readFiled(read, before, db), Acad::eOk);
    const Acad::ErrorStatus es = rvsftest::readFiled(read, bytes, db);
    if (es == Acad::eOk) {
      EXPECT_TRUE(mayTake) << bytes.size();
      return check(read);
    }
    EXPECT_EQ(rvsftest::filedBytes(read, db), before) << bytes.size();
  };
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) { readInto(cut, false); });
  rvdamage::forEachByteChange(
      valid, [&](const std::string& changed) { readInto(changed, true); }, stride);
}

// The host entity's reader takes its groups before the object's part, which starts at `ownMarker`; a cut
// between groups may leave a whole record of an earlier writer, anything else is refused.
template <class Record, class Check>
void damageDxf(const std::string& valid, const char* ownMarker, AcDbDatabase* db, Check check) {
  const size_t own = std::min(valid.size(), valid.find(ownMarker));
  const std::string head = valid.substr(0, own), tail = valid.substr(own);
  rvdamage::forEachPrefix(tail, [&](const std::string& cut) {
    Record read;
    if (rvsftest::readDxf(read, head + cut, db) == Acad::eOk) check(read);
  });
  rvdamage::forEachByteChange(tail, [&](const std::string& changed) {
    Record read;
    if (rvsftest::readDxf(read, head + changed, db) == Acad::eOk) check(read);
  });
}

}  // namespace rvsfdamagetest
