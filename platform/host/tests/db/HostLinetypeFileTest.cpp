// The host's metric line type file, found on the support path without any folder set.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "acedads.h"
#include "dbsymtb.h"

namespace host_linetype_file_test {

struct MetricLinetype {
  const ACHAR* name;
  std::vector<double> dashes;  // millimetres: the inch pattern times 25.4
};

TEST(HostLinetypeFile, TheStandardMetricLinetypesLoadFromTheSupportPath) {
  ACHAR found[512] = {};
  ASSERT_EQ(acedFindFile(u"acadiso.lin", found, 512), RTNORM);
  AcDbDatabase db;
  const MetricLinetype expected[] = {
      {u"CENTER", {1.25 * 25.4, -0.25 * 25.4, 0.25 * 25.4, -0.25 * 25.4}},
      {u"DASHED", {0.5 * 25.4, -0.25 * 25.4}},
      {u"HIDDEN", {0.25 * 25.4, -0.125 * 25.4}},
      {u"PHANTOM", {1.25 * 25.4, -0.25 * 25.4, 0.25 * 25.4, -0.25 * 25.4, 0.25 * 25.4, -0.25 * 25.4}},
  };
  for (const MetricLinetype& type : expected) {
    ASSERT_EQ(db.loadLineTypeFile(type.name, u"acadiso.lin"), Acad::eOk);
    AcDbLinetypeTable* table = nullptr;
    ASSERT_EQ(db.getLinetypeTable(table, AcDb::kForRead), Acad::eOk);
    AcDbLinetypeTableRecord* record = nullptr;
    ASSERT_EQ(table->getAt(type.name, record, AcDb::kForRead), Acad::eOk);
    table->close();
    ASSERT_EQ(record->numDashes(), static_cast<int>(type.dashes.size()));
    double length = 0;
    for (size_t i = 0; i < type.dashes.size(); ++i) {
      EXPECT_NEAR(record->dashLengthAt(static_cast<int>(i)), type.dashes[i], 1e-12);
      length += std::fabs(type.dashes[i]);
    }
    EXPECT_NEAR(record->patternLength(), length, 1e-12);
    record->close();
  }
  // A second load of the same name finds it there already.
  EXPECT_EQ(db.loadLineTypeFile(u"CENTER", u"acadiso.lin"), Acad::eDuplicateRecordName);
}

}  // namespace host_linetype_file_test
