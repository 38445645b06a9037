// Damaged trench records: every cut of a small valid pipe, segment and ditch record is refused and leaves
// the record being read as it was; every single-byte change is refused the same way or read as the
// format allows, and what is taken computes, answers its properties and files itself again. The valid
// records are the seeds of the fuzz target trench_records.
#include <gtest/gtest.h>

#include "../PipingTestSupport.h"
#include "TrenchTestSupport.h"
#include "rvdamage.h"

namespace {

using rvnttest::readRecord;
using rvnttest::recordBytes;
using rvnttrenchtest::TrenchPipe;

// The seeds begin with the kind of record they hold: 'p' pipe, 's' segment, 'd' ditch.
constexpr char kTrenchPipeSeed = 'p';
constexpr char kTrenchSegmentSeed = 's';
constexpr char kTrenchDitchSeed = 'd';

class TrenchRecordDamage : public rvnttest::PipingDrawingTest {
protected:
  RvDbNetTrench source;
  RvDbNetTrench reader;
};

// A record taken from damaged bytes is used as a read one is.
void useTakenSegment(RvRsNetTrenchSegment& segment) {
  CString text;
  for (int index = 0; index <= RvRsNetTrenchSegment::kPropertyDescription; ++index)
    segment.getPropertyAsString(index, text);
  segment.calculate();
  recordBytes(segment);
}

void useTakenDitch(RvRsNetTrenchDitch& ditch) {
  ditch.calculate();
  delete ditch.upContour();
  rvnttest::OwnedEntities preview;
  ditch.getPreviewEntities(preview.list);
  recordBytes(ditch);
}

TEST_F(TrenchRecordDamage, EveryCutOrChangedPipeRecord) {
  TrenchPipe* pipe = source.createNewSegment()->addParams();
  rvnttrenchtest::fillPipe(*pipe, 0);
  const std::string valid = recordBytes(*pipe);
  rvdamage::writeSeed("trench_records", "pipe", std::string(1, kTrenchPipeSeed) + valid);
  TrenchPipe* read = reader.createNewSegment()->addParams();
  const std::string before = recordBytes(*read);
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
    EXPECT_NE(readRecord(*read, cut), Acad::eOk) << cut.size();
    EXPECT_EQ(recordBytes(*read), before) << cut.size();
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    RvDbNetTrench trench;
    TrenchPipe* fresh = trench.createNewSegment()->addParams();
    const std::string empty = recordBytes(*fresh);
    if (readRecord(*fresh, changed) != Acad::eOk) {
      EXPECT_EQ(recordBytes(*fresh), empty);
      return;
    }
    useTakenSegment(*trench.segmentAt(0));
  });
}

TEST_F(TrenchRecordDamage, EveryCutOrChangedSegmentRecord) {
  RvRsNetTrenchSegment* segment = source.createNewSegment();
  rvnttrenchtest::fillSegment(*segment);
  const std::string valid = recordBytes(*segment);
  rvdamage::writeSeed("trench_records", "segment", std::string(1, kTrenchSegmentSeed) + valid);
  RvRsNetTrenchSegment* read = reader.createNewSegment();
  rvnttrenchtest::layPipe(*read, 0.4, 0.1, AcGePoint3d(0, 0, 5), AcGePoint3d(4, 0, 5), 6.0);
  const std::string before = recordBytes(*read);
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
    EXPECT_NE(readRecord(*read, cut), Acad::eOk) << cut.size();
    EXPECT_EQ(recordBytes(*read), before) << cut.size();
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    RvDbNetTrench trench;
    RvRsNetTrenchSegment* fresh = trench.createNewSegment();
    const std::string empty = recordBytes(*fresh);
    if (readRecord(*fresh, changed) != Acad::eOk) {
      EXPECT_EQ(recordBytes(*fresh), empty);
      return;
    }
    for (int i = 0; i < fresh->numberPipes(); ++i) EXPECT_EQ(fresh->params(i)->ownerDbObject(), &trench);
    useTakenSegment(*fresh);
  });
}

TEST_F(TrenchRecordDamage, EveryCutOrChangedDitchRecord) {
  RvRsNetTrenchDitch* ditch = source.createNewDitch();
  rvnttrenchtest::fillDitch(*ditch);
  const std::string valid = recordBytes(*ditch);
  rvdamage::writeSeed("trench_records", "ditch", std::string(1, kTrenchDitchSeed) + valid);
  RvRsNetTrenchDitch* read = reader.createNewDitch();
  read->setShaftDiameter(1.0);
  const std::string before = recordBytes(*read);
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
    EXPECT_NE(readRecord(*read, cut), Acad::eOk) << cut.size();
    EXPECT_EQ(recordBytes(*read), before) << cut.size();
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    RvDbNetTrench trench;
    RvRsNetTrenchDitch* fresh = trench.createNewDitch();
    const std::string empty = recordBytes(*fresh);
    if (readRecord(*fresh, changed) != Acad::eOk) {
      EXPECT_EQ(recordBytes(*fresh), empty);
      return;
    }
    useTakenDitch(*fresh);
  });
}

}  // namespace
