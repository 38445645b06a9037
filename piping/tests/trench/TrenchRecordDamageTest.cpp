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
  // Every cut of `valid` is refused and every changed byte refused or taken: `make` gives a record of a
  // trench (not a new one, so that a change to it shows), which a refused read must leave as it was and
  // a taken one is used by `use`.
  template <class Make, class Use>
  void readDamaged(const std::string& valid, Make&& make, Use&& use) {
    RvDbNetTrench reader;
    auto* read = make(reader);
    const std::string before = recordBytes(*read, &db);
    rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
      EXPECT_NE(readRecord(*read, cut, &db), Acad::eOk) << cut.size();
      EXPECT_EQ(recordBytes(*read, &db), before) << cut.size();
    });
    rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
      RvDbNetTrench trench;
      auto* fresh = make(trench);
      const std::string unread = recordBytes(*fresh, &db);
      if (readRecord(*fresh, changed, &db) != Acad::eOk) {
        EXPECT_EQ(recordBytes(*fresh, &db), unread);
        return;
      }
      use(trench, *fresh);
    });
  }
  RvDbNetTrench source;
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
  const std::string valid = recordBytes(*pipe, &db);
  rvdamage::writeSeed("trench_records", "pipe", std::string(1, kTrenchPipeSeed) + valid);
  readDamaged(
      valid,
      [](RvDbNetTrench& trench) {
        TrenchPipe* read = trench.createNewSegment()->addParams();
        read->setPipeDiameter(0.4);
        return read;
      },
      [](RvDbNetTrench& trench, TrenchPipe&) { useTakenSegment(*trench.segmentAt(0)); });
}

TEST_F(TrenchRecordDamage, EveryCutOrChangedSegmentRecord) {
  RvRsNetTrenchSegment* segment = source.createNewSegment();
  rvnttrenchtest::fillSegment(*segment);
  const std::string valid = recordBytes(*segment, &db);
  rvdamage::writeSeed("trench_records", "segment", std::string(1, kTrenchSegmentSeed) + valid);
  readDamaged(
      valid,
      [](RvDbNetTrench& trench) {
        RvRsNetTrenchSegment* read = trench.createNewSegment();
        rvnttrenchtest::layPipe(*read, 0.4, 0.1, AcGePoint3d(0, 0, 5), AcGePoint3d(4, 0, 5), 6.0);
        return read;
      },
      [](RvDbNetTrench& trench, RvRsNetTrenchSegment& read) {
        for (int i = 0; i < read.numberPipes(); ++i) EXPECT_EQ(read.params(i)->ownerDbObject(), &trench);
        useTakenSegment(read);
      });
}

TEST_F(TrenchRecordDamage, EveryCutOrChangedDitchRecord) {
  RvRsNetTrenchDitch* ditch = source.createNewDitch();
  rvnttrenchtest::fillDitch(*ditch);
  const std::string valid = recordBytes(*ditch, &db);
  rvdamage::writeSeed("trench_records", "ditch", std::string(1, kTrenchDitchSeed) + valid);
  readDamaged(
      valid,
      [](RvDbNetTrench& trench) {
        RvRsNetTrenchDitch* read = trench.createNewDitch();
        read->setShaftDiameter(1.0);
        return read;
      },
      [](RvDbNetTrench&, RvRsNetTrenchDitch& read) { useTakenDitch(read); });
}

}  // namespace
