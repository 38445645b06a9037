// How a profile draws itself in the profile views that show it, and its model images.
#include "RvDbProfile.h"
#include "RvDbProfileStyle.h"
#include "RvDbProfileView.h"
#include "RvMtProfile.h"

const AcArray<Adesk::Int32>& RvDbProfile::editedPVIIndices() const { return mEditedPVIIndices; }
void RvDbProfile::setEditedPVIIndices(const AcArray<Adesk::Int32>& indices) { mEditedPVIIndices = indices; }
Adesk::Boolean RvDbProfile::subWorldDraw(AcGiWorldDraw*) { return Adesk::kTrue; }
bool RvDbProfile::worldDrawProfileLine(AcGiWorldDraw*, const RvDbProfileView*, const RvDbProfileStyle*,
                                       const Adesk::Int32*, int, Adesk::LongPtr) const {
  return true;
}
bool RvDbProfile::model2d(AcArray<void*>&) const { return true; }
bool RvDbProfile::model3d(AcArray<void*>& entities) const { return model2d(entities); }
bool RvDbProfile::modelLabels(AcArray<void*>&, int) { return true; }

int RvMtProfile::openAlignmentProfile(const RvDbProfile* profile) {
  return openSlot(s_alignmentProfile, profile != nullptr ? profile->alignmentId() : AcDbObjectId::kNull);
}
