// The earthwork database reactor: material sections follow their sample line and are redrawn with the
// section objects they are drawn from.
#include "RvVlDatabaseReactor.h"

#include "RvDbCrossSection.h"
#include "RvDbSampleLine.h"
#include "RvDbSectionView.h"
#include "RvDbVolumeMaterialSection.h"
#include "RvScExports.h"
#include "dbobjptr.h"
#include "rvdbEntities.h"

namespace {

// Every material section of the line redrawn; nothing when the line does not open.
void vlRedrawMaterialSections(const AcDbObjectId& lineId) {
  AcDbObjectIdArray sections;
  {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
    if (line.openStatus() != Acad::eOk) return;
    for (int i = 0; i < line->volumeSectionCount(); ++i) sections.append(line->volumeSectionAt(i));
  }
  for (const AcDbObjectId& id : sections) rvdbUpdateEntity(id);
}

}  // namespace

RvVlDatabaseReactor::~RvVlDatabaseReactor() = default;

void RvVlDatabaseReactor::objectAppended(const AcDbDatabase*, const AcDbObject* object) {
  if (object == nullptr || object->isA() != RvDbVolumeMaterialSection::desc()) return;
  const auto* section = static_cast<const RvDbVolumeMaterialSection*>(object);
  AcDbObjectPointer<RvDbSampleLine> line(section->sampleLineId(), AcDb::kForWrite);
  if (line.openStatus() == Acad::eOk) line->volumeSectionAppend(section->objectId());
}

// Design sections redraw their line's material sections too once the design section is part of the
// build; the section views and cross sections do so now.
void RvVlDatabaseReactor::objectModified(const AcDbDatabase*, const AcDbObject* object) {
  if (object == nullptr) return;
  if (object->isA() == RvDbSectionView::desc()) {
    if (rvscIsViewRactorActive()) vlRedrawMaterialSections(static_cast<const RvDbSectionView*>(object)->sampleLineId());
  } else if (object->isA() == RvDbCrossSection::desc()) {
    if (rvscIsSectionRactorActive())
      vlRedrawMaterialSections(static_cast<const RvDbCrossSection*>(object)->sampleLineId());
  }
}

void RvVlDatabaseReactor::objectErased(const AcDbDatabase*, const AcDbObject* object, Adesk::Boolean) {
  if (object == nullptr || object->isA() != RvDbSectionView::desc()) return;
  vlRedrawMaterialSections(static_cast<const RvDbSectionView*>(object)->sampleLineId());
}
