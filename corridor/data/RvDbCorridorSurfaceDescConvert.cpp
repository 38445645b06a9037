// The older corridor surface description turned into an entry of the corridor data: a surface
// description or a slope description over every interval of the corridor data.
#include "RvDbCorridorData.h"
#include "RvDbCorridorSurfaceDesc.h"
#include "RvRsCorridorInterval.h"
#include "RvRsCorridorSlopeDescription.h"
#include "RvRsCorridorSurfaceDescription.h"

namespace crconvert {

// Every interval of the corridor data, in list order, with implicit stations when the older object
// had station sets.
template <class Description>
void crConvertAddIntervals(Description* entry, const RvDbCorridorData* data, bool implicitStations) {
  for (int i = 0; i < data->intervalCount(); ++i)
    entry->addInterval(static_cast<int>(data->intervalAt(i)->number()), implicitStations);
}

}  // namespace crconvert

void RvDbCorridorSurfaceDesc::convertToCoridorSurfaceDescription(RvDbCorridorData* data) const {
  assertReadEnabled();
  if (data == nullptr || mFields.slope) return;
  RvRsCorridorSurfaceDescription* entry = data->surfaceDescriptionAt(data->createSurfaceDescription());
  if (entry == nullptr) return;
  entry->setName(name());
  entry->setDescription(description());
  entry->setStyleId(mFields.styleId);
  entry->setBoundaryType(mFields.boundaryType);
  entry->setDirectionType(mFields.directionType);
  entry->setPriorityLink(mFields.linkPriority);
  entry->appendCode(mFields.codes);
  crconvert::crConvertAddIntervals(entry, data, !mFields.stationSets.isEmpty());
  entry->setUseDifferentTypeLinks(mFields.useDifferentTypeLinks ? 1 : 0);
}

void RvDbCorridorSurfaceDesc::convertToCoridorSlopeDescription(RvDbCorridorData* data) const {
  assertReadEnabled();
  if (data == nullptr || !mFields.slope) return;
  RvRsCorridorSlopeDescription* entry = data->slopeDescriptionAt(data->createSlopeDescription());
  if (entry == nullptr) return;
  entry->setName(name());
  entry->setDescription(description());
  entry->setStyleId(mFields.styleId);
  entry->setDirectionType(mFields.directionType);
  entry->setPriorityLink(mFields.linkPriority);
  entry->setSlopeDirectionTypeMin(mFields.min.directionType);
  entry->setSlopeCalculateDirectionMin(mFields.min.calculateDirection);
  entry->setSlopeLineNumberMin(mFields.min.lineNumber);
  entry->setSlopeDirectionTypeMax(mFields.max.directionType);
  entry->setSlopeCalculateDirectionMax(mFields.max.calculateDirection);
  entry->setSlopeLineNumberMax(mFields.max.lineNumber);
  // The older object's slope codes pick the same points: without them the line numbers would count
  // over no codes at all.
  entry->appendSlopeCodeMin(mFields.minCodes);
  entry->appendSlopeCodeMax(mFields.maxCodes);
  crconvert::crConvertAddIntervals(entry, data, !mFields.stationSets.isEmpty());
}
