// Damaged trench and trench table style records: every cut of a small valid record is refused and leaves
// the object being read as it was (its records and columns included); every single-byte change is
// refused the same way or read as the format allows, and what is taken is drawn, picked, snapped to and
// filed again. The valid records are the seeds of the fuzz target trench_entity.
#include <gtest/gtest.h>

#include "../PipingTestSupport.h"
#include "RvDbNetTrenchTableStyle.h"
#include "TrenchTestSupport.h"
#include "girecord.h"
#include "rvdamage.h"

namespace {

using rvnttest::readRecord;
using rvnttest::recordBytes;

// The seeds begin with the kind of record they hold: 't' trench, 's' trench table style.
constexpr char kDamageTrenchSeed = 't';
constexpr char kDamageStyleSeed = 's';

class TrenchEntityDamage : public rvnttest::PipingDrawingTest {
protected:
  // Reads the bytes into an object that holds other records already: refused, it files what it did;
  // taken, it is used.
  template <class Object, class Use>
  void refusedOrTaken(const std::string& valid, const std::string& before, Use&& use) {
    rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
      Object read;
      ASSERT_EQ(readRecord(read, before, &db), Acad::eOk);
      EXPECT_NE(readRecord(read, cut, &db), Acad::eOk) << cut.size();
      EXPECT_EQ(recordBytes(read, &db), before) << cut.size();
    });
    rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
      Object read;
      ASSERT_EQ(readRecord(read, before, &db), Acad::eOk);
      if (readRecord(read, changed, &db) != Acad::eOk) {
        EXPECT_EQ(recordBytes(read, &db), before);
        return;
      }
      use(read);
    });
  }
};

// A taken trench rebuilds and draws its plan, names its elements and snaps to them, and files again.
void useTakenTrench(RvDbNetTrench& trench, AcDbDatabase* db) {
  RvGiDisplayList list;
  RvGiRecordingContext(list).draw(&trench);
  trench.setNeedToUpdate(true);
  trench.updateDrawingEntities();
  RvGiRecordingContext(list).draw(&trench);
  const Adesk::GsMarker elements = trench.ditchNumber() + trench.segmentNumber();
  for (Adesk::GsMarker marker = 0; marker <= elements + 1; ++marker) {
    AcGePoint3dArray snaps;
    AcDbIntArray ids;
    trench.getOsnapPoints(AcDb::kOsModeMid, marker, AcGePoint3d(1, 1, 0), AcGePoint3d(), AcGeMatrix3d(), snaps, ids);
  }
  for (int i = 0; i < trench.segmentNumber(); ++i) {
    trench.highlightElement(trench.segmentAt(i));
    delete trench.segmentAt(i)->upAx();
  }
  const std::string again = recordBytes(trench, db);
  RvDbNetTrench reread;
  ASSERT_EQ(readRecord(reread, again, db), Acad::eOk);
  EXPECT_TRUE(recordBytes(reread, db) == again);
}

TEST_F(TrenchEntityDamage, EveryCutOrChangedTrenchRecord) {
  // A small trench: one segment of one pipe with its plan pieces, one ditch, one highlighted element.
  RvDbNetTrench source;
  rvnttrenchtest::straightSegment(source, AcGePoint3d(0, 0, 8), AcGePoint3d(4, 0, 8));
  rvnttrenchtest::roundDitch(source)->setShaftPosition(AcGePoint3d(4, 0, 8));
  source.updateDrawingEntities();
  source.highlightElement(source.ditchAt(0));
  const std::string valid = recordBytes(source, &db);
  rvdamage::writeSeed("trench_entity", "trench", std::string(1, kDamageTrenchSeed) + valid);
  // The reader holds other records under the same host fields.
  RvDbNetTrench other;
  rvnttrenchtest::straightSegment(other, AcGePoint3d(0, 5, 8), AcGePoint3d(9, 5, 8));
  rvnttrenchtest::straightSegment(other, AcGePoint3d(0, 9, 8), AcGePoint3d(9, 9, 8));
  other.highlightElement(other.segmentAt(1));
  const std::string before = recordBytes(other, &db);
  refusedOrTaken<RvDbNetTrench>(valid, before, [&](RvDbNetTrench& read) { useTakenTrench(read, &db); });
}

TEST_F(TrenchEntityDamage, EveryCutOrChangedTableStyleRecord) {
  // A ditch style of a few columns, one with a caption of its own.
  RvDbNetTrenchTableStyle source(RvDbNetTrenchTableStyle::kTableTrenchDitch);
  for (RvRsNetTrenchDitch::PropertyType property :
       {RvRsNetTrenchDitch::kPropertyNumber, RvRsNetTrenchDitch::kPropertyShaftMark,
        RvRsNetTrenchDitch::kPropertyUpArea})
    source.append(source.createNewDitchColumn(property));
  source.at(1)->setCaption(u"Марка");
  source.setCadTableStyle(u"Standard");
  const std::string valid = recordBytes(source, &db);
  rvdamage::writeSeed("trench_entity", "table-style", std::string(1, kDamageStyleSeed) + valid);
  // The reader: the same base fields, other own fields and columns.
  RvDbNetTrenchTableStyle other;
  ASSERT_EQ(readRecord(other, valid, &db), Acad::eOk);
  other.setTableType(RvDbNetTrenchTableStyle::kTableTrenchSegment);
  other.removeAll();
  other.append(other.createNewSegmentColumn(RvRsNetTrenchSegment::kPropertyLength));
  other.setRowHeight(9.0);
  const std::string before = recordBytes(other, &db);
  refusedOrTaken<RvDbNetTrenchTableStyle>(valid, before, [&](RvDbNetTrenchTableStyle& read) {
    for (int i = 0; i < read.count(); ++i) {
      read.at(i)->caption();
      read.at(i)->typeAsTrenchDitch();
    }
    read.cadTableStyleId();
    const std::string again = recordBytes(read, &db);
    RvDbNetTrenchTableStyle reread;
    ASSERT_EQ(readRecord(reread, again, &db), Acad::eOk);
    EXPECT_EQ(recordBytes(reread, &db), again);
  });
}

}  // namespace
