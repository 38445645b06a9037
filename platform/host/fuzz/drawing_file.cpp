// Fuzz target of the drawing file: the bytes are read as a drawing as they are and, so that the loader
// and the audit behind the checksum are reached, with the checksum made right for them; a drawing read
// (also one the audit repaired) is regenerated and copied into another drawing as a block definition;
// regions and hatches read are measured, and the layouts' plot settings read. The modules' drawing
// targets build this file with their classes registered.
#include <cstddef>
#include <cstdint>
#include <string>

#include "dbapserv.h"
#include "dbhatch.h"
#include "dblayout.h"
#include "dbmain.h"
#include "dbregion.h"
#include "dbsymtb.h"
#include "girecord.h"
#include "rvdamage.h"

namespace {

constexpr size_t kPrefixLength = 8 + 4 + 8;  // magic, format version, body length

// The area and perimeter of every region, and of the region of every hatch, of model space.
void measureAreas(AcDbDatabase& db) {
  AcDbBlockTableRecord* space = nullptr;
  if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead) != Acad::eOk) return;
  for (const AcDbObjectId& id : space->entityIds()) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
    double value = 0;
    AcDbRegion* made = nullptr;
    if (const auto* hatch = AcDbHatch::cast(entity)) hatch->getRegionArea(made);
    const AcDbRegion* region = made ? made : AcDbRegion::cast(entity);
    if (region) {
      region->getArea(value);
      region->getPerimeter(value);
    }
    delete made;
    entity->close();
  }
  space->close();
}

// The plot rotation of the layout of each space (read from the drawing's layouts, made when missing).
void readLayouts(AcDbDatabase& db) {
  for (const AcDbObjectId& spaceId : {db.modelSpaceId(), db.paperSpaceId()}) {
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, spaceId, AcDb::kForRead) != Acad::eOk) continue;
    const AcDbObjectId layoutId = space->getLayoutId();
    space->close();
    AcDbLayout* layout = nullptr;
    if (acdbOpenObject(layout, layoutId, AcDb::kForRead) != Acad::eOk) continue;
    layout->plotRotation();
    layout->close();
  }
}

void readAndDraw(const std::string& file) {
  AcDbDatabase db(false, true);
  // A drawing its audit repaired opens too.
  const Acad::ErrorStatus es = db.readFromBuffer(reinterpret_cast<const Adesk::UInt8*>(file.data()), file.size());
  if (es != Acad::eOk && es != Acad::eDwgObjectImproperlyRead) return;
  // Objects of the modules draw through the working drawing's settings.
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  RvGiDisplayList list;
  rvgiDrawModelSpace(&db, list);
  acdbHostApplicationServices()->setWorkingDatabase(working);
  measureAreas(db);
  readLayouts(db);
  AcDbDatabase target;
  AcDbObjectId block;
  target.insert(block, u"FUZZ", &db);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string file(reinterpret_cast<const char*>(data), size);
  readAndDraw(file);
  readAndDraw(rvdamage::withBodyChecksum(file, kPrefixLength));
  return 0;
}
