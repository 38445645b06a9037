// The earthwork database reactor: material sections follow their sample line and are redrawn with the
// section objects they are drawn from.
#include "RvVlDatabaseReactor.h"

#include "RvDbCrossSection.h"
#include "RvDbRedSection.h"
#include "RvDbSampleLine.h"
#include "RvDbSectionView.h"
#include "RvDbVolumeMaterialSection.h"
#include "RvScExports.h"
#include "RvVlSectionReactors.h"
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
  // Held off until the line is closed: attaching a section leaves the section module nothing to redo.
  const RvVlLineReactorOff off;
  AcDbObjectPointer<RvDbSampleLine> line(section->sampleLineId(), AcDb::kForWrite);
  if (line.openStatus() == Acad::eOk) line->volumeSectionAppend(section->objectId());
}

// A section view, a design section or a cross section changed: the material sections of its line are
// drawn from it, each while the section module's reactor of that kind is on.
void RvVlDatabaseReactor::objectModified(const AcDbDatabase*, const AcDbObject* object) {
  if (object == nullptr) return;
  if (object->isA() == RvDbSectionView::desc()) {
    if (rvscIsViewRactorActive()) vlRedrawMaterialSections(static_cast<const RvDbSectionView*>(object)->sampleLineId());
  } else if (RvDbRedSection::desc() != nullptr && object->isA() == RvDbRedSection::desc()) {
    if (rvscIsRedSectionRactorActive())
      vlRedrawMaterialSections(static_cast<const RvDbRedSection*>(object)->sampleLineId());
  } else if (object->isA() == RvDbCrossSection::desc()) {
    if (rvscIsSectionRactorActive())
      vlRedrawMaterialSections(static_cast<const RvDbCrossSection*>(object)->sampleLineId());
  }
}

void RvVlDatabaseReactor::objectErased(const AcDbDatabase*, const AcDbObject* object, Adesk::Boolean) {
  if (object == nullptr || object->isA() != RvDbSectionView::desc()) return;
  vlRedrawMaterialSections(static_cast<const RvDbSectionView*>(object)->sampleLineId());
}
