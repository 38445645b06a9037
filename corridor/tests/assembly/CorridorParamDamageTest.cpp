// Damaged subassembly parameter values: every cut of a valid drawing record or archive is refused and
// leaves the value as it was; every single-byte change is refused or read, and what is taken files
// itself again. The valid forms are the seeds of the fuzz target corridor_param_values.
#include <gtest/gtest.h>

#include "../../fuzz/CorridorParamFuzzRecords.h"
#include "../CorridorTestSupport.h"
#include "rvdamage.h"

namespace {

constexpr const char* kParamSeeds = "corridor_param_values";

RvRsParamValue damageSample() {
  RvRsParamValue value;
  value.setKey(u"Ширина");
  value.setRedifined(true);
  value.setValueDouble(3.75);
  value.setValueBoolean(true);
  value.setValueInteger(-2);
  value.setValueString(u"Полоса");
  return value;
}

const uint8_t* bytesOf(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

TEST(CorridorParamDamage, EveryCutOrChangedDrawingRecord) {
  const std::string bytes = rvcrtest::recordBytes(damageSample());
  rvdamage::writeSeed(kParamSeeds, "drawing", "d" + bytes);
  rvdamage::forEachPrefix(bytes, [&](const std::string& cut) {
    RvRsParamValue read;
    EXPECT_NE(rvcrparamfuzz::readDrawingValue(bytesOf(cut), cut.size(), read), Acad::eOk) << cut.size();
    EXPECT_EQ(read == RvRsParamValue(), 1) << cut.size();
  });
  rvdamage::forEachByteChange(bytes, [&](const std::string& changed) {
    RvRsParamValue read;
    if (rvcrparamfuzz::readDrawingValue(bytesOf(changed), changed.size(), read) == Acad::eOk) {
      rvcrparamfuzz::askValue(read);
    } else {
      EXPECT_EQ(read == RvRsParamValue(), 1);
    }
  });
}

TEST(CorridorParamDamage, EveryCutOrChangedArchive) {
  RvRsParamValue sample = damageSample();
  const std::string bytes = rvcrparamfuzz::archiveBytes(sample);
  rvdamage::writeSeed(kParamSeeds, "archive", "a" + bytes);
  rvdamage::forEachPrefix(bytes, [&](const std::string& cut) {
    RvRsParamValue read;
    EXPECT_EQ(rvcrparamfuzz::readArchiveValue(bytesOf(cut), cut.size(), read), -1) << cut.size();
    EXPECT_EQ(read == RvRsParamValue(), 1) << cut.size();
  });
  rvdamage::forEachByteChange(bytes, [&](const std::string& changed) {
    RvRsParamValue read;
    if (rvcrparamfuzz::readArchiveValue(bytesOf(changed), changed.size(), read) == 1) {
      EXPECT_FALSE(read.isRedifined());
      rvcrparamfuzz::askValue(read);
    } else {
      EXPECT_EQ(read == RvRsParamValue(), 1);
    }
  });
}

}  // namespace
