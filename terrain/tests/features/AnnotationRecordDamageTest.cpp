// Damaged records of the design-elevation point and the grade marker: every cut of a valid drawing record
// is refused and leaves the object as it was; every single-byte change is refused the same way or taken,
// and what is taken draws, offers its grips, lists, explodes and files itself again alike. The DXF records
// are cut and changed the same way. The valid records are the seeds of the fuzz target
// terrain_annotations.
#include <gtest/gtest.h>

#include <sstream>

#include "FeatureTestSupport.h"
#include "RecordDamageSupport.h"
#include "RvDbGradeMarker.h"
#include "RvDbRedPoint.h"
#include "acutads.h"
#include "dbgrip.h"
#include "rvdamage.h"

namespace rvsfannotationdamagetest {

using rvsftest::filedBytes;
using rvsftest::readFiled;

// The seeds begin with the kind of record they hold.
constexpr char kAnnotationPointSeed = 'p';
constexpr char kAnnotationMarkerSeed = 'm';
constexpr char kAnnotationPointDxfSeed = 'q';
constexpr char kAnnotationMarkerDxfSeed = 'n';

class AnnotationRecordDamage : public rvsftest::TerrainDrawingTest {};

std::string annotationSeed(char kind, const std::string& bytes) { return std::string(1, kind) + bytes; }

std::unique_ptr<RvDbRedPoint> damagePoint() {
  auto p = std::make_unique<RvDbRedPoint>();
  p->setNumber(5);
  p->setBlackElevation(10.5);
  p->setRedElevation(11.25);
  p->setDescription(u"Д");
  p->setPosition(AcGePoint3d(1, 2, 3));
  p->setTextPosition(AcGePoint2d(-4, 6));
  p->setType(2);
  p->setVisibilityMask(31);
  p->setSurfaceName(u"Р");
  p->setVerticalLine(true);
  p->setBoardLocation(RvDbRedPoint::kBoardAbove);
  return p;
}

std::unique_ptr<RvDbGradeMarker> damageMarker() {
  auto m = std::make_unique<RvDbGradeMarker>(AcGePoint3d(1, 2, 0), 0.5, RvDbGradeMarker::kHeadNegative, 20.0, 15.0,
                                             u"Standard", 2.6, 1, 2, u"А", u"Б", 2);
  m->setGradeText(u"Г");
  return m;
}

// What an object taken from damaged bytes must still do.
void askPoint(RvDbRedPoint& p, AcDbDatabase* db) {
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  context.draw(&p);
  AcDbGripDataPtrArray grips;
  p.getGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0);
  for (AcDbGripData* grip : grips) delete grip;
  std::ostringstream out;
  acutSetPrintStream(&out);
  p.list();
  acutSetPrintStream(nullptr);
  AcDbVoidPtrArray pieces;
  p.explode(pieces);
  const rvsffeaturetest::Handed exploded(pieces);
  const std::string again = filedBytes(p, db);
  RvDbRedPoint reread;
  ASSERT_EQ(readFiled(reread, again, db), Acad::eOk);
  EXPECT_EQ(filedBytes(reread, db), again);
}

void askMarker(RvDbGradeMarker& m, AcDbDatabase* db) {
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  context.draw(&m);
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  m.getGripPoints(grips, modes, ids);
  m.moveGripPointsAt(AcDbIntArray({0}), AcGeVector3d(1, 1, 0));
  AcDbVoidPtrArray pieces;
  m.explode(pieces);
  const rvsffeaturetest::Handed exploded(pieces);
  const std::string again = filedBytes(m, db);
  RvDbGradeMarker reread;
  ASSERT_EQ(readFiled(reread, again, db), Acad::eOk);
  EXPECT_EQ(filedBytes(reread, db), again);
}

TEST_F(AnnotationRecordDamage, EveryCutOrChangedPointRecord) {
  const std::string valid = filedBytes(*damagePoint(), &db);
  rvdamage::writeSeed("terrain_annotations", "point", annotationSeed(kAnnotationPointSeed, valid));
  RvDbRedPoint held;
  held.setNumber(99);
  held.setDescription(u"до");
  rvsfdamagetest::damageRecord<RvDbRedPoint>(valid, filedBytes(held, &db), &db,
                                             [&](RvDbRedPoint& read) { askPoint(read, &db); });
}

TEST_F(AnnotationRecordDamage, EveryCutOrChangedMarkerRecord) {
  const std::string valid = filedBytes(*damageMarker(), &db);
  rvdamage::writeSeed("terrain_annotations", "marker", annotationSeed(kAnnotationMarkerSeed, valid));
  RvDbGradeMarker held(AcGePoint3d(5, 5, 0), 0.0, RvDbGradeMarker::kHeadPositive, 1.0, 2.0, u"Standard", 1.0, 0, 0, u"",
                       u"", 1);
  rvsfdamagetest::damageRecord<RvDbGradeMarker>(valid, filedBytes(held, &db), &db,
                                                [&](RvDbGradeMarker& read) { askMarker(read, &db); });
}

TEST_F(AnnotationRecordDamage, EveryCutOrChangedDxfRecord) {
  const std::string point = rvsftest::dxfText(*damagePoint(), &db);
  const std::string marker = rvsftest::dxfText(*damageMarker(), &db);
  rvdamage::writeSeed("terrain_annotations", "point-dxf", annotationSeed(kAnnotationPointDxfSeed, point));
  rvdamage::writeSeed("terrain_annotations", "marker-dxf", annotationSeed(kAnnotationMarkerDxfSeed, marker));
  rvsfdamagetest::damageDxf<RvDbRedPoint>(point, "100\nRvDbRedPoint", &db,
                                          [&](RvDbRedPoint& read) { askPoint(read, &db); });
  rvsfdamagetest::damageDxf<RvDbGradeMarker>(marker, "100\nRvDbGradeMarker", &db,
                                             [&](RvDbGradeMarker& read) { askMarker(read, &db); });
}

}  // namespace rvsfannotationdamagetest
