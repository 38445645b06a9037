#include "NetworkTablesSupport.h"

#include "RvDbSegmentInfo.h"
#include "RvDbTableData.h"
#include "dbsymtb.h"
#include "dbtable.h"

namespace rvnttabletest {

TwoNetworks addTwoNetworks(AcDbDatabase& db) {
  TwoNetworks ids;
  auto* sewer = new RvDbNet();
  sewer->setUniqueName(u"К1");
  sewer->setTypeNet(u"Канализация");
  sewer->setIsPipe(true);
  sewer->setIsSelfFlowing(true);
  sewer->setDirection(true);
  sewer->addVertexAt(0, AcGePoint2d(0, 0), RvDbVertex::kVertex, 11);
  sewer->addVertexAt(1, AcGePoint2d(30, 40), RvDbVertex::kShaft, 12);
  sewer->addVertexAt(2, AcGePoint2d(60, 40), RvDbVertex::kVertex, 13);
  RvDbVertex* shaft = sewer->vertex(1);
  static_cast<RvDbShaft*>(shaft)->setShaftDiameter(1.5);
  shaft->setDepthUnderPipe(0.1);
  shaft->setZRedTop(101.5);
  shaft->setZBlackTop(101.2);
  shaft->setVertexNumberString(u"КК-2");
  sewer->vertex(2)->setVertexNumber(3);
  // The pipe drops into the shaft at 99.2 and leaves it at 99.4.
  const double starts[] = {100.0, 99.4}, ends[] = {99.2, 98.8};
  for (int k = 0; k < 2; ++k) {
    RvDbSegmentInfo* segment = sewer->segmentInfo(k);
    segment->setTypePipe(u"ПВХ");
    segment->setPipeName(u"Труба канализационная");
    segment->setPipeGost(k == 0 ? u"ГОСТ 32413" : u"");
    segment->setPipeDiam(0.2);
    segment->setWallWidth(0.0059);
    segment->setPipeDiameterConditional(0.19);
    segment->setPipeIsolation(k == 0 ? u"ППУ" : u"");
    segment->setIsolationName(u"Пенополиуретан");
    segment->setIsolationType(u"Тепловая");
    segment->setIsolationGost(u"ГОСТ 30732");
    segment->setInChannel(k == 1);
    segment->setIsFoundationNatural(k == 0);
    segment->setFoundationName(k == 0 ? u"Песчаная подготовка" : u"Бетонная плита");
    segment->setFoundationWidth(k == 0 ? 0.5 : 0.8);
    segment->setPipeCount(1);
    segment->setBias(k == 0 ? 0.01 : -0.02);
    segment->setZInStartOfSegment(starts[k]);
    segment->setZInEndOfSegment(ends[k]);
  }
  ids.sewer = rvnttest::appendNet(db, sewer);

  auto* cable = new RvDbNet();
  cable->setUniqueName(u"Л1");
  cable->setTypeNet(u"Связь");
  cable->setIsPipe(false);
  cable->setDirection(false);
  cable->addVertexAt(0, AcGePoint2d(100, 0), RvDbVertex::kChamber, 21);
  cable->addVertexAt(1, AcGePoint2d(100, 20), RvDbVertex::kVertex, 22);
  static_cast<RvDbShaft*>(cable->vertex(0))->setChamberSize(2.0, 1.25);
  RvDbSegmentInfo* segment = cable->segmentInfo(0);
  segment->setTypePipe(u"");
  segment->setPipeName(u"");
  segment->setCableCount(4);
  ids.cable = rvnttest::appendNet(db, cable);
  return ids;
}

AcDbObjectId addTableStyle(AcDbDatabase& db, void (*make)(RvDbTableStyle*)) {
  AcDbObjectId hostStyle;
  EXPECT_EQ(rvdbStandardTableStyle(&db, hostStyle), Acad::eOk);
  auto* style = new RvDbTableStyle();
  make(style);
  style->setAcadTableStyle(hostStyle);
  AcDbObjectId id;
  EXPECT_EQ(db.addAcDbObject(id, style), Acad::eOk);
  style->close();
  return id;
}

AcDbObjectId appendTable(AcDbDatabase& db, RvDbTableData* table, const AcDbObjectId& style) {
  table->setStyleId(style);
  AcDbBlockTable* blocks = nullptr;
  AcDbBlockTableRecord* model = nullptr;
  EXPECT_EQ(db.getBlockTable(blocks, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite), Acad::eOk);
  blocks->close();
  AcDbObjectId id;
  EXPECT_EQ(model->appendAcDbEntity(id, table), Acad::eOk);
  model->close();
  table->close();
  return id;
}

}  // namespace rvnttabletest
