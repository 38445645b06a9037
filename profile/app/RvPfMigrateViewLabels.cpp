// Drawing load: labels that older drawings kept as records inside profile views become view label
// entities in model space, listed in their views.
#include <memory>
#include <utility>
#include <vector>

#include "RvDbProfile.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewLabel.h"
#include "RvPfFiling.h"
#include "RvPfObjectsApp.h"
#include "acedads.h"
#include "acutads.h"
#include "adscodes.h"
#include "rvdbEntities.h"
#include "rvutSelection.h"

namespace rvpfmigrate {

constexpr int kModelSpace = 1;

// The ids of every profile view of the drawing; empty when the selection finds none.
AcDbObjectIdArray selectProfileViews() {
  AcDbObjectIdArray ids;
  resbuf* filter = acutBuildList(RTDXF0, u"RVDBPROFILEVIEW", RTNONE);
  if (filter == nullptr) return ids;
  rvdbSelectAll(filter, ids);
  acedSSSetFirst(nullptr, nullptr);
  acutRelRb(filter);
  return ids;
}

// The label entity of a record; null for a record of another type.
std::unique_ptr<RvDbProfileViewLabel> labelOfRecord(const RvRsProfileViewLabel& record, const AcDbObjectId& viewId) {
  std::unique_ptr<RvDbProfileViewLabel> label;
  if (record.type() == RvRsProfileViewLabel::kTypeStationElevation) {
    label = std::make_unique<RvDbProfileViewLabel>(record.styleId(), AcDbObjectId::kNull, record.positionSE(), viewId);
  } else if (record.type() == RvRsProfileViewLabel::kTypeDepth) {
    label = std::make_unique<RvDbProfileViewLabel>(record.styleId(), record.startSE(), record.endSE(), viewId);
  }
  if (!label) return label;
  // Profile ids are kept only while they still name profiles.
  label->setProfile1(rvpffile::idIfOpensAs(record.storedProfile1(), u"RvDbProfile"));
  label->setProfile2(rvpffile::idIfOpensAs(record.storedProfile2(), u"RvDbProfile"));
  return label;
}

// Converts the records of one view open for write; records whose label cannot be appended stay in
// the view, so that nothing of them is lost. The number of labels made.
int convertView(RvDbProfileView& view) {
  RvRsProfileViewLabelSet& set = view.labelSet();
  std::vector<std::unique_ptr<RvRsProfileViewLabel>> records = set.takeOld();
  int made = 0;
  for (std::unique_ptr<RvRsProfileViewLabel>& record : records) {
    std::unique_ptr<RvDbProfileViewLabel> label = labelOfRecord(*record, view.objectId());
    if (!label) continue;
    AcDbObjectId id;
    if (rvdbAppendEntityWithID(label.get(), id, kModelSpace) != Acad::eOk) {
      set.append(record.release());
      continue;
    }
    label.release()->close();
    set.append(id);
    ++made;
  }
  return made;
}

}  // namespace rvpfmigrate

int rvpfConvertViewStoredLabels() {
  int made = 0;
  const AcDbObjectIdArray views = rvpfmigrate::selectProfileViews();
  for (int i = 0; i < views.length(); ++i) {
    RvDbProfileView* view = nullptr;
    if (acdbOpenObject(view, views[i], AcDb::kForWrite) != Acad::eOk) continue;
    made += rvpfmigrate::convertView(*view);
    view->close();
  }
  return made;
}
