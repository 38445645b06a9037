// Collecting the objects of a table's or data source's definition.
#include "RvTableSources.h"

#include "RvDbEntityDecorator.h"
#include "acedads.h"
#include "acutads.h"
#include "adscodes.h"
#include "rvstTree.h"
#include "rvutSelection.h"

namespace rvtables {
namespace {
bool isListedLayer(const AcDbObjectId& entityId, const AcArray<CString>& layers) {
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, entityId, AcDb::kForRead) != Acad::eOk) return false;
  const CString layer = rvstGetLayerName(entity->layerId());
  entity->close();
  for (int i = 0; i < layers.length(); ++i) {
    // Layer names are compared as the host compares them: without letter case.
    if (layer.CompareNoCase(layers[i]) == 0) return true;
  }
  return false;
}
}  // namespace

void collectFeatureEntities(const AcArray<RvSt::EntityType>& kinds, const AcArray<CString>& layers,
                            const AcDbObjectIdArray& chosen, AcDbObjectIdArray& found) {
  found.setLogicalLength(0);
  if (!layers.isEmpty()) {
    // The selection filters by kind only: a stored layer name is a name, and the selection would read
    // it as a pattern. The layers are compared afterwards.
    resbuf* filter = RvDbEntityDecorator::entityTypeResbuf(kinds, nullptr, nullptr);
    if (filter == nullptr) return;
    ads_name selection = {0, 0};
    const int result = acedSSGet(u"_X", nullptr, nullptr, filter, selection);
    acutRelRb(filter);
    if (result == RTNORM) {
      AcDbObjectIdArray selected;
      rvdbAdsNameToObjectId(selection, selected);
      acedSSFree(selection);
      for (int i = 0; i < selected.length(); ++i) {
        if (isListedLayer(selected[i], layers)) found.append(selected[i]);
      }
    }
  }
  for (int i = 0; i < chosen.length(); ++i) {
    const RvSt::EntityType kind = RvDbEntityDecorator::entityType(chosen[i]);
    if (kinds.contains(kind) && !found.contains(chosen[i])) found.append(chosen[i]);
  }
}

std::vector<UpperHeaderGroup> upperHeaderGroups(const std::vector<CString>& upperTexts) {
  std::vector<UpperHeaderGroup> groups;
  bool open = false;
  for (int c = 0; c < static_cast<int>(upperTexts.size()); ++c) {
    const CString& text = upperTexts[c];
    if (text.IsEmpty()) {
      open = false;
      continue;
    }
    if (open && groups.back().text == text) {
      groups.back().last = c;
      continue;
    }
    groups.push_back({c, c, text});
    open = true;
  }
  return groups;
}

bool looksLikeFormula(const CString& text) {
  if (text.IsEmpty()) return false;
  const char16_t first = text[0];
  return first == u'=' || first == u'+' || first == u'-' || first == u'@';
}
}  // namespace rvtables
