#pragma once
// What the earthwork record fuzz target and damage tests share: the classes registered once (the
// modules below, the corridor styles the sections draw with, the earthwork classes), the valid records
// the seeds are made of, and the questions a record taken from bytes must answer.
#include <cstddef>
#include <cstdint>

#include "RvAgObjectsApp.h"
#include "RvDbCorridorAssemblyStyle.h"
#include "RvDbCorridorCodeStyleSet.h"
#include "RvDbCorridorLinkStyle.h"
#include "RvDbCorridorPointStyle.h"
#include "RvDbCorridorShapeStyle.h"
#include "RvDbCorridorSlopeStyle.h"
#include "RvDbCorridorSurfaceDescStyle.h"
#include "RvDbSettingsCorridor.h"
#include "RvDbVolumeComputeMaterials.h"
#include "RvDbVolumeMaterialSection.h"
#include "RvDbVolumeMaterialSet.h"
#include "RvNtRegistration.h"
#include "RvPfObjectsApp.h"
#include "RvPresentationApp.h"
#include "RvScRegistration.h"
#include "RvVlRegistration.h"
#include "dbfiler.h"
#include "rxclass.h"

namespace rvvlfuzz {

inline bool registerClassesOnce() {
  static const bool registered = [] {
    rvPresentationInitClasses();
    rvAlignmentInitClasses();
    rvPipingInitClasses();
    rvSectionInitClasses();
    rvProfileInitClasses();
    RvDbCorridorAssemblyStyle::rxInit();
    RvDbCorridorPointStyle::rxInit();
    RvDbCorridorLinkStyle::rxInit();
    RvDbCorridorShapeStyle::rxInit();
    RvDbCorridorSlopeStyle::rxInit();
    RvDbCorridorSurfaceDescStyle::rxInit();
    RvDbCorridorCodeStyleSet::rxInit();
    RvDbSettingsCorridor::rxInit();
    rvEarthworkInitClasses();
    acrxBuildClassHierarchy();
    return true;
  }();
  return registered;
}

// A list "Насыпь" of two materials: a cut material of two criteria (surfaces in both groups, a cross
// section and a shape code) and a type-3 material with weights.
inline void fillMaterialSet(RvDbVolumeMaterialSet& set) {
  set.setName(u"Насыпь");
  RvRsVolumeMaterial* cut = set.materialAppend(u"Выемка");
  cut->setCoeffCut(1.3);
  RvRsVolumeMaterialCriteria* ground = cut->addCriteria(u"Земля");
  ground->addData({u"EG", RvRsVolumeMaterialCriteria::kDataSurface, 0});
  ground->addData({u"Проект", RvRsVolumeMaterialCriteria::kDataCrossSection, 1});
  RvRsVolumeMaterialCriteria* codes = cut->addCriteria(u"Коды");
  codes->addData({u"ASPH", RvRsVolumeMaterialCriteria::kDataShapeCode, 0});
  RvRsVolumeMaterial* both = set.materialAppend(u"Откос");
  both->setType(RvVl::kCriteriaSurfaces);
  both->setCoeffSlope(0.8);
  both->setCoeffAdditionalSlope(1.1);
}

template <class Record>
void fileAgain(const Record& record, AcDbDatabase* db) {
  AcDbBinaryDwgFiler again(AcDb::kFileFiler, db);
  record.dwgOutFields(&again);
}

// Everything a list taken from bytes answers: each material, its criteria and their items.
inline void askMaterialSet(const RvDbVolumeMaterialSet& set) {
  for (int m = 0; m < set.materialCount(); ++m) {
    const RvRsVolumeMaterial* material = set.materialAt(m);
    (void)set.materialAt(material->name());
    (void)material->coeffCut();
    for (int c = 0; c < material->crieriaCount(); ++c) {
      const RvRsVolumeMaterialCriteria* criteria = material->criteriaAt(c);
      if (criteria->volumeMaterial() != material) __builtin_trap();
      for (int d = 0; d < criteria->dataCount(); ++d) (void)criteria->dataAt(d);
    }
  }
  fileAgain(set, nullptr);
}

inline void askSection(const RvDbVolumeMaterialSection& section) {
  double first = 0.0, second = 0.0;
  section.getArea(first, second, true);
  section.getArea(first, second, false);
  fileAgain(section, nullptr);
}

inline void askComputeMaterials(const RvDbVolumeComputeMaterials& object) {
  for (int i = 0; i < object.materialSetCount(); ++i) askMaterialSet(*object.materialSetAt(i));
  AcDbObjectIdArray ids;
  object.getVolumeSections(ids);
  if (ids.length() != object.volumeSectionCount()) __builtin_trap();
  fileAgain(object, nullptr);
}

// A record of the kind read from the bytes and, when its reader takes them, asked.
template <class Record, class Ask>
void tryRecord(const uint8_t* body, size_t length, Ask&& ask) {
  AcDbBinaryDwgFiler filer(body, length, AcDb::kFileFiler, nullptr);
  Record record;
  if (record.dwgInFields(&filer) == Acad::eOk) ask(record);
}

}  // namespace rvvlfuzz
