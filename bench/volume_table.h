#pragma once
// The earthwork side of the road benchmarks: the cut and fill material list between a ground and a
// design, and the volume table of a computation object as its callers form it (the earthwork module
// keeps no totals): per material the sections ordered by the station of their line, each neighbouring
// pair turned into a volume over the distance between their stations by the object's formula, summed.

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "RvDbSampleLine.h"
#include "RvDbVolumeComputeMaterials.h"
#include "RvDbVolumeMaterialSection.h"
#include "RvDbVolumeMaterialSet.h"
#include "RvRsVolumeMaterial.h"
#include "RvRsVolumeMaterialCriteria.h"
#include "dbobjptr.h"

namespace rvbench {

// A list of two materials between the ground and the design, both taken by the kind of data (cross
// sections of those sources, or surfaces of those names): "Выемка" where the design lies below the
// ground, "Насыпь" where it lies above.
inline RvDbVolumeMaterialSet* newCutFillSet(const CString& ground, const CString& design,
                                            RvRsVolumeMaterialCriteria::DataType kind) {
  auto* set = new RvDbVolumeMaterialSet;
  set->setName(u"Земляные работы");
  const struct {
    const ACHAR* name;
    const CString& below;
    const CString& above;
  } materials[] = {{u"Выемка", design, ground}, {u"Насыпь", ground, design}};
  for (const auto& m : materials) {
    RvRsVolumeMaterial* material = set->materialAppend(m.name);
    material->setType(RvVl::kCriteriaCut);
    RvRsVolumeMaterialCriteria* criteria = material->addCriteria(m.name);
    criteria->addData({m.below, kind, 0});
    criteria->addData({m.above, kind, 1});
  }
  return set;
}

struct VolumeTable {
  int sections = 0;
  // Per material name, the summed volume of its first areas (weighted by the material's coefficients).
  std::map<CString, double> volumes;
};

inline VolumeTable volumeTable(const AcDbObjectId& computationId) {
  VolumeTable table;
  AcDbObjectIdArray ids;
  RvVl::CalculationModeType mode = RvVl::kCalculationAverage;
  {
    AcDbObjectPointer<RvDbVolumeComputeMaterials> object(computationId, AcDb::kForRead);
    if (object.openStatus() != Acad::eOk) return table;
    object->getVolumeSections(ids);
    mode = object->calculationMode();
  }
  std::map<CString, std::vector<std::pair<double, double>>> stationAreas;
  for (const AcDbObjectId& id : ids) {
    AcDbObjectPointer<RvDbVolumeMaterialSection> section(id, AcDb::kForRead);
    if (section.openStatus() != Acad::eOk) continue;
    AcDbObjectPointer<RvDbSampleLine> line(section->sampleLineId(), AcDb::kForRead);
    if (line.openStatus() != Acad::eOk) continue;
    double first = 0.0, second = 0.0;
    section->getArea(first, second, true);
    stationAreas[section->materialName()].emplace_back(line->station(), first);
    ++table.sections;
  }
  for (auto& [name, list] : stationAreas) {
    std::sort(list.begin(), list.end());
    double volume = 0.0;
    for (size_t i = 1; i < list.size(); ++i)
      volume += RvDbVolumeComputeMaterials::calculateVolume(list[i - 1].second, list[i].second,
                                                            list[i].first - list[i - 1].first, mode);
    table.volumes[name] = volume;
  }
  return table;
}

}  // namespace rvbench
