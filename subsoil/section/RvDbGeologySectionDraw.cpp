// The geological section's drawing entry, its erasing and its style.
#include <memory>

#include "RvDbBaseView.h"
#include "RvDbGeologyExtendedData.h"
#include "RvDbGeologySection.h"
#include "RvDbGeologySectionStyle.h"
#include "RvGoOpened.h"
#include "acgi.h"
#include "rvobServices.h"

namespace {

// The widening of a view's frame to the left and the right, so that borders on the frame stay whole.
constexpr double kRvGoSectionClipWidening = 0.001;

void rvgoSectionClipToView(AcGiClipBoundary& clip, const RvDbBaseView& view) {
  const AcGeLineSeg2d left = view.acadLeftAxe();
  const AcGeLineSeg2d right = view.acadRightAxe();
  clip.m_aptPoints.setLogicalLength(0);
  clip.m_aptPoints.append(AcGePoint2d(left.startPoint().x - kRvGoSectionClipWidening, left.startPoint().y));
  clip.m_aptPoints.append(AcGePoint2d(left.endPoint().x - kRvGoSectionClipWidening, left.endPoint().y));
  clip.m_aptPoints.append(AcGePoint2d(right.endPoint().x + kRvGoSectionClipWidening, right.endPoint().y));
  clip.m_aptPoints.append(AcGePoint2d(right.startPoint().x + kRvGoSectionClipWidening, right.startPoint().y));
}

}  // namespace

Adesk::Boolean RvDbGeologySection::subWorldDraw(AcGiWorldDraw* worldDraw) {
  assertReadEnabled();
  AcGiClipBoundary clip;
  clip.m_vNormal = AcGeVector3d::kZAxis;
  clip.m_ptPoint = AcGePoint3d::kOrigin;
  AcDbObjectIdArray viewIds;
  {
    rvgo::Opened<RvDbGeologyExtendedData> data(mExtendedDataId);
    if (!data) return true;
    data->sampleObjectViewArray(viewIds);
  }
  for (const AcDbObjectId& viewId : viewIds) {
    rvgo::Opened<RvDbBaseView> view(viewId);
    if (!view || !view->showGeology()) continue;
    rvgo::Opened<RvDbGeologySectionStyle> style(view->overloadStyle() ? view->sectionStyleId() : styleId());
    if (!style) continue;
    // The parts of a view split by faults are new views the caller deletes.
    AcArray<void*> parts;
    if (view->useFaults()) view->getFaultViews(parts);
    std::vector<std::unique_ptr<RvDbBaseView>> owned;
    for (void* part : parts) owned.emplace_back(static_cast<RvDbBaseView*>(part));
    std::vector<RvDbBaseView*> drawn;
    for (const auto& part : owned) drawn.push_back(part.get());
    if (drawn.empty()) drawn.push_back(view.get());
    for (RvDbBaseView* target : drawn) {
      target->setGeologyTopProfile(mTables.surfaceBorder);
      rvgoSectionClipToView(clip, *target);
      worldDraw->geometry().pushClipBoundary(&clip);
      drawObject(worldDraw, *style.get(), *target);
      worldDraw->geometry().popClipBoundary();
    }
  }
  return true;
}

Acad::ErrorStatus RvDbGeologySection::subErase(Adesk::Boolean erasing) {
  if (isParentForEraseSet() || rvobIsEraseEnabled(this, erasing != 0)) return RvDbStyleEntity::subErase(erasing);
  // Refused, except that an undo goes through untouched.
  return isUndoing() ? Acad::eOk : Acad::eNotImplementedYet;
}

void RvDbGeologySection::setStyleId(const AcDbObjectId& id) { RvDbStyleEntity::setStyleId(id); }
