// The site-plan commands of the demonstration's command module: RVDEMOSITEPLAN (local name ДЕМОГЕНПЛАН)
// asks for a corner and, as the product's site-plan commands do, lays out three grounds as hatches
// marked with their position, name, cover type and note (two of one position), then places the list of
// pavements, paths and grounds below them as a host table, on the list's layer and in its default style
// from the drawing's site-plan settings, and reports the settings and the list's rows.
#include "RvCvObjectManager.h"
#include "RvCvStyleManager.h"
#include "RvDbSettingsCivil.h"
#include "RvDbTableDataCivilCommonPavement.h"
#include "RvDemoCommands.h"
#include "acedads.h"
#include "acutads.h"
#include "dbhatch.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "rvcvExports.h"

namespace {

// A ground of the demonstration: its rectangle from the corner, and its marker data.
struct DemoGround {
  double x, y, width, height;
  const ACHAR* cover;
  const ACHAR* name;
  int position;
  const ACHAR* note;
};
constexpr DemoGround kDemoGrounds[] = {
    {0, 0, 40, 12, u"1", u"Тротуар вдоль проезда", 2, u"плитка"},
    {50, 0, 30, 30, u"2", u"Детская площадка", 1, u"резиновое покрытие"},
    {0, 20, 40, 10, u"1", u"Тротуар у входа", 2, u""},
};

AcDbObjectId demoGround(AcDbDatabase* db, const AcGePoint3d& corner, const DemoGround& ground,
                        const AcDbObjectId& layer) {
  auto* hatch = new AcDbHatch;
  hatch->setPattern(AcDbHatch::kPreDefined, u"SOLID");
  AcGePoint2dArray corners;
  AcGeDoubleArray bulges;
  const double x = corner.x + ground.x, y = corner.y + ground.y;
  const double w = ground.width, h = ground.height;
  for (const auto& [dx, dy] : {std::pair{0.0, 0.0}, {w, 0.0}, {w, h}, {0.0, h}}) {
    corners.append(AcGePoint2d(x + dx, y + dy));
    bulges.append(0.0);
  }
  hatch->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, corners, bulges);
  resbuf* marker = acutBuildList(AcDb::kDxfRegAppName, RvDbTableDataCivilCommonPavement::kMarkerApplication,
                                 AcDb::kDxfXdAsciiString, ground.cover, AcDb::kDxfXdAsciiString, ground.name,
                                 AcDb::kDxfXdInteger32, ground.position, AcDb::kDxfXdAsciiString, ground.note, 0);
  hatch->setXData(marker);
  acutRelRb(marker);
  return rvDemoAppend(db, hatch, layer);
}

void demoSitePlanCommand() {
  ads_point picked;
  if (acedGetPoint(nullptr, u"\nЛевый нижний угол площадок: ", picked) != RTNORM) return;
  AcDbDatabase* db = rvDemoDatabase();
  const AcGePoint3d corner = rvDemoWcs(picked);
  RvCvObjectManager& objects = RvCvObjectManager::instance();
  RvCvStyleManager& styles = RvCvStyleManager::instance();
  acdbRegApp(RvDbTableDataCivilCommonPavement::kMarkerApplication, db);
  const AcDbObjectId walks = rvDemoLayer(db, u"ГП_ТРОТУАРЫ", 8);
  const AcDbObjectId grounds = rvDemoLayer(db, u"ГП_ПЛОЩАДКИ", 30);
  for (const DemoGround& ground : kDemoGrounds) {
    if (demoGround(db, corner, ground, ground.position == 1 ? grounds : walks).isNull())
      acutPrintf(u"\nПлощадка не добавлена.");
  }
  const CString layerName = objects.objectLayer(RvCv::kObjectTableCommonPavement, db);
  const AcDbObjectId layer = objects.objectLayerId(RvCv::kObjectTableCommonPavement);
  const AcDbObjectId style = styles.styleDefault(RvCv::kStyleCommonTablePavement, db);
  acutPrintf(u"\nСтанции как расстояния: %s; слой ведомости: %s; стиль: %s.",
             rvcvUseStationFormatForDistance() != 0 ? u"нет" : u"да", layerName.GetString(),
             styles.styleTypeString(styles.styleType(style)).GetString());

  auto* list = new RvDbTableDataCivilCommonPavement;
  list->setStyleId(style);
  list->setPosition(AcGePoint3d(corner.x, corner.y - 10.0, corner.z));
  const AcDbObjectId listId = rvDemoAppend(db, list, layer);
  AcDbObjectPointer<RvDbTableDataCivilCommonPavement> document(listId, AcDb::kForWrite);
  const bool rebuild = true;
  if (document.openStatus() != Acad::eOk || !document->createAcadTable(rebuild)) {
    acutPrintf(u"\nВедомость площадок не построена.");
    return;
  }
  acutPrintf(u"\n%s: строк %d.", document->name().GetString(), document->approximateItemCount());
}

const RvDemoCommandSet kDemoSitePlanCommands{
    {u"RVDEMOSITEPLAN", u"ДЕМОГЕНПЛАН", demoSitePlanCommand},
};

}  // namespace
