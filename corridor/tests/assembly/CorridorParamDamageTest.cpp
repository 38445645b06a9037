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

// A key or text holding U+0000 cannot be filed in a drawing whole: such an archive is refused and the
// value left as it was. The first bytes are what the fuzz target found: version 0, then a key of six
// characters of which the third is U+0000.
TEST(CorridorParamDamage, AnArchivedTextHoldingNulIsRefused) {
  const std::string found(
      "\x00\x00\x00\x00\xff\xfe\xff\x06\x28\x04\x61\x00\x00\x00\x00\xff\xfe\xff\x86\x28"
      "\x04\x38\x04\x04\xff\x0e\x40\x01\x00\x00\x00\xfe\xff\x3e\x04\x3b\x04\x3e\x04\x41"
      "\x04\x30\x04\xff\x06\x1f\x04\x3e\x04\x3b\x04\x3e\x04\x41\x04\x30\x04",
      57);
  RvRsParamValue sample = damageSample();
  for (const bool inKey : {true, false}) {
    RvRsParamValue withNul = damageSample();
    const CString held(u"Ши\0на", 5);
    if (inKey) {
      withNul.setKey(held);
    } else {
      withNul.setValueString(held);
    }
    const std::string bytes = rvcrparamfuzz::archiveBytes(withNul);
    for (const std::string& archive : {bytes, found}) {
      RvRsParamValue read = sample;
      EXPECT_EQ(rvcrparamfuzz::readArchiveValue(bytesOf(archive), archive.size(), read), -1) << inKey;
      EXPECT_EQ(read == sample, 1) << inKey;
    }
  }
}

}  // namespace
