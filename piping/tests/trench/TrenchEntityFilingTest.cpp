// The filed trench: a trench with records, plan pieces and highlighted elements saved in a drawing and
// reopened equal, drawn alike without a rebuild; its record read back to the same bytes; newer records
// refused and records of version 0 keeping what the trench holds.
#include <gtest/gtest.h>

#include <vector>

#include "../PipingTestSupport.h"
#include "TrenchTestSupport.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "girecord.h"

namespace {

using rvnttest::readRecord;
using rvnttest::recordBytes;

class TrenchEntityFiling : public rvnttest::PipingDrawingTest {
protected:
  // Two filled segments (one of them over a ditch), two ditches, plan pieces built, two elements
  // highlighted, drawn on plots.
  static void fillTrench(RvDbNetTrench& trench) {
    rvnttrenchtest::fillSegment(*trench.createNewSegment());
    RvRsNetTrenchSegment* second = rvnttrenchtest::straightSegment(trench, AcGePoint3d(0, 0, 8), AcGePoint3d(20, 0, 8));
    rvnttrenchtest::fillDitch(*trench.createNewDitch());
    rvnttrenchtest::roundDitch(trench)->setShaftPosition(AcGePoint3d(20, 0, 8));
    trench.removeSegmentAt(0);
    rvnttrenchtest::fillSegment(*trench.createNewSegment());
    trench.updateDrawingEntities();
    trench.highlightElement(trench.ditchAt(1));
    trench.highlightElement(second);
    trench.setDrawOnPlot(true);
    trench.setColorIndex(2);
  }
};

void expectSameTrench(const RvDbNetTrench& a, const RvDbNetTrench& b) {
  ASSERT_EQ(a.segmentNumber(), b.segmentNumber());
  ASSERT_EQ(a.ditchNumber(), b.ditchNumber());
  for (int i = 0; i < a.segmentNumber(); ++i) {
    rvnttrenchtest::expectSameSegment(*a.segmentAt(i), *b.segmentAt(i));
    EXPECT_EQ(b.segmentAt(i)->ownerDbObject(), &b);
  }
  for (int i = 0; i < a.ditchNumber(); ++i) {
    rvnttrenchtest::expectSameDitch(*a.ditchAt(i), *b.ditchAt(i));
    EXPECT_EQ(b.ditchAt(i)->ownerDbObject(), &b);
  }
  EXPECT_EQ(a.isNeedToUpdate(), b.isNeedToUpdate());
  EXPECT_EQ(a.isDrawOnPlot(), b.isDrawOnPlot());
  EXPECT_EQ(a.highlightedElements(), b.highlightedElements());
  EXPECT_EQ(a.colorIndex(), b.colorIndex());
}

// What a regeneration of the trench draws: the points, marker and colour of each polyline.
struct DrawnPiece {
  std::vector<AcGePoint3d> points;
  Adesk::LongPtr marker;
  Adesk::UInt32 color;
  bool operator==(const DrawnPiece& other) const {
    return points == other.points && marker == other.marker && color == other.color;
  }
};

std::vector<DrawnPiece> drawnPieces(RvDbNetTrench& trench) {
  RvGiDisplayList list;
  RvGiRecordingContext(list).draw(&trench);
  std::vector<DrawnPiece> pieces;
  for (const RvGiPrimitive& primitive : list.primitives())
    pieces.push_back({primitive.points, primitive.traits.selectionMarker, primitive.traits.trueColor.color()});
  return pieces;
}

TEST_F(TrenchEntityFiling, ASavedDrawingReopensWithTheTrenchDrawnAlike) {
  auto* made = new RvDbNetTrench();
  fillTrench(*made);
  AcDbObjectId trenchId;
  {
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(space->appendAcDbEntity(trenchId, made), Acad::eOk);
    made->close();
    space->close();
  }
  std::vector<Adesk::UInt8> file;
  ASSERT_EQ(db.writeToBuffer(file), Acad::eOk);
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readFromBuffer(file.data(), file.size()), Acad::eOk);
  AcDbObjectId backId;
  ASSERT_EQ(back.getAcDbObjectId(backId, false, trenchId.handle()), Acad::eOk);
  AcDbObjectPointer<RvDbNetTrench> reopened(backId, AcDb::kForWrite);
  ASSERT_EQ(reopened.openStatus(), Acad::eOk);
  AcDbObjectPointer<RvDbNetTrench> original(trenchId, AcDb::kForWrite);
  ASSERT_EQ(original.openStatus(), Acad::eOk);
  expectSameTrench(*original, *reopened);
  EXPECT_EQ(reopened->highlightedElements().size(), 2u);
  EXPECT_EQ(reopened->isElementHightlighted(reopened->ditchAt(1)), 1);
  // Drawn from the filed pieces, nothing rebuilt.
  EXPECT_FALSE(reopened->isNeedToUpdate());
  const std::vector<DrawnPiece> drawn = drawnPieces(*reopened);
  EXPECT_GT(drawn.size(), 2u);  // the two ditches and the segments' pieces
  EXPECT_TRUE(drawn == drawnPieces(*original));
  // The counters came back: the next numbers follow the filed ones.
  EXPECT_EQ(reopened->createNewSegment()->number(), 3);
  EXPECT_EQ(reopened->createNewDitch()->number(), 2);
}

TEST_F(TrenchEntityFiling, TheRecordReadsBackToTheSameBytes) {
  RvDbNetTrench written;
  fillTrench(written);
  written.setNeedToUpdate(true);
  const std::string bytes = recordBytes(written, &db);
  RvDbNetTrench read;
  rvnttrenchtest::straightSegment(read, AcGePoint3d(0, 0, 8), AcGePoint3d(5, 0, 8));
  ASSERT_EQ(readRecord(read, bytes, &db), Acad::eOk);
  expectSameTrench(written, read);
  EXPECT_EQ(recordBytes(read, &db), bytes);
}

TEST_F(TrenchEntityFiling, NewerRecordsAreRefusedAndVersionZeroKeepsTheRecords) {
  RvDbNetTrench read;
  fillTrench(read);
  const std::string before = recordBytes(read, &db);
  for (Adesk::UInt32 version : {2u, 0u}) {
    // The host entity's fields of the trench itself, then the version.
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    read.AcDbEntity::dwgOutFields(&filer);
    filer.writeUInt32(version);
    EXPECT_EQ(readRecord(read, rvnttest::filedBytes(filer), &db), version == 2 ? Acad::eMakeMeProxy : Acad::eOk);
    EXPECT_EQ(recordBytes(read, &db), before) << version;
  }
  EXPECT_EQ(read.segmentNumber(), 2);
}

}  // namespace
