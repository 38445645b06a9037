// What a section view takes from and gives to the objects around it: its offsets from the sample line,
// its elevations from the sections shown, its place in the line's, the group's and the sections' lists,
// and how erasing and unerasing it keeps them, and its labels, in step. Also the values of view name
// templates.
#include <algorithm>

#include "RvDbAlignment.h"
#include "RvDbCrossSection.h"
#include "RvDbLabel.h"
#include "RvDbSampleLine.h"
#include "RvDbSectionView.h"
#include "RvScModelLinks.h"
#include "RvScModuleState.h"
#include "RvScViewRange.h"
#include "RvStFeatureData.h"
#include "afxdisp.h"
#include "dbobjptr.h"
#include "rvstValueFactory.h"
#include "rvutSymbolTables.h"

namespace {

// The range that the contributions widen; the first sets it.
struct ScViewElevations {
  double datum = RvSc::kNoValue;
  double maximum = RvSc::kNoValue;
  void widen(double low, double high) {
    const bool first = datum == RvSc::kNoValue || maximum == RvSc::kNoValue;
    datum = first ? low : std::min(datum, low);
    maximum = first ? high : std::max(maximum, high);
  }
};

// The bounds a callback gives as two corners: the lower and the higher elevation of the two.
bool scBoundCallback(RvScBoundFunc bound, const AcDbObjectId& id, ScViewElevations& range) {
  AcGePoint2d first, second;
  if (bound == nullptr || bound(id, first, second) == 0) return false;
  range.widen(std::min(first.y, second.y), std::max(first.y, second.y));
  return true;
}

}  // namespace

void RvDbSectionView::updateOffsetDynamic() {
  assertWriteEnabled();
  refreshOffsets();
}

void RvDbSectionView::refreshOffsets() const {
  assertReadEnabled();
  AcDbObjectPointer<RvDbSampleLine> line(mSampleLineId, AcDb::kForRead);
  if (line.openStatus() != Acad::eOk) return;
  if (const double left = line->leftOffset(); left <= 0.0) mLeftOffset = left;
  if (const double right = line->rightOffset(); right >= 0.0) mRightOffset = right;
}

void RvDbSectionView::updateElevationDynamic() const {
  assertReadEnabled();
  AcDbObjectIdArray sections;
  AcDbObjectId redSection, geology;
  {
    AcDbObjectPointer<RvDbSampleLine> line(mSampleLineId, AcDb::kForRead);
    if (line.openStatus() != Acad::eOk) return;
    line->sectionGetObjectIdArray(sections, false);
    redSection = line->redSectionId();
    geology = line->geologyExtendedDataId();
  }
  ScViewElevations range;
  for (int i = 0; i < sections.length(); ++i) {
    AcDbObjectPointer<RvDbCrossSection> section(sections[i], AcDb::kForRead);
    if (section.openStatus() != Acad::eOk) continue;
    // A point without elevation takes no part: it would hide the points before it.
    for (int k = 0; k < section->pointCount(); ++k) {
      const double elevation = section->pointAt(k)->elevation();
      if (elevation != RvSc::kNoValue) range.widen(elevation, elevation);
    }
  }
  scBoundCallback(rvscCallbacks().redSectionBound, redSection, range);
  scBoundCallback(rvscCallbacks().geologySectionBorder, geology, range);
  if (range.datum == RvSc::kNoValue || range.maximum == RvSc::kNoValue) {
    mDatumElevation = rvscview::kDefaultBottom;
    mMaximumElevation = rvscview::kDefaultTop;
    return;
  }
  mDatumElevation = rvscview::viewBottom(range.datum);
  mMaximumElevation = rvscview::viewTop(range.maximum);
}

// ---- links ----

bool RvDbSectionView::linkToLine(RvDbSampleLine* sampleLine, bool attach) {
  AcDbObjectIdArray sections;
  const auto link = [&](RvDbSampleLine& line) {
    line.sectionGetObjectIdArray(sections, false);
    if (attach) {
      line.viewAppend(objectId());
    } else {
      line.viewRemove(objectId());
    }
  };
  if (sampleLine != nullptr) {
    link(*sampleLine);
  } else {
    const RvScSwitchOff off(rvscIsLineRactorActive, rvscSetLineRactorActive);
    AcDbObjectPointer<RvDbSampleLine> line(mSampleLineId, AcDb::kForWrite);
    if (line.openStatus() != Acad::eOk) return false;
    link(*line.object());
  }
  for (int i = 0; i < sections.length(); ++i) {
    const RvScSwitchOff off(rvscIsSectionRactorActive, rvscSetSectionRactorActive);
    AcDbObjectPointer<RvDbCrossSection> section(sections[i], AcDb::kForWrite);
    if (section.openStatus() != Acad::eOk) continue;
    if (attach) {
      section->overrideAppend(objectId());
    } else {
      section->overrideRemoveAt(objectId());
    }
  }
  return true;
}

void RvDbSectionView::linkToGroup(RvScViewGroupLinks* group, bool attach) {
  const auto link = [&](RvScViewGroupLinks& members) {
    if (attach) {
      members.viewAppend(objectId());
    } else {
      members.viewRemove(objectId());
    }
  };
  if (group != nullptr) {
    link(*group);
    return;
  }
  if (mViewGroupId.isNull()) return;
  AcDbObjectPointer<AcDbObject> stored(mViewGroupId, AcDb::kForWrite);
  if (stored.openStatus() != Acad::eOk) return;
  if (auto* members = dynamic_cast<RvScViewGroupLinks*>(stored.object())) link(*members);
}

bool RvDbSectionView::updateReferences(RvDbSampleLine* sampleLine, RvScViewGroupLinks* group) {
  if (!linkToLine(sampleLine, true)) return false;
  linkToGroup(group, true);
  return true;
}

// ---- erasure ----

Acad::ErrorStatus RvDbSectionView::subErase(Adesk::Boolean erasing) {
  if (isUndoing()) return Acad::eOk;
  // Refused before anything changes: the styled step would already have taken the view out of its
  // style's list of users.
  if (!mSampleLineId.isNull() && rvdbIsEntityLayerLocked(mSampleLineId)) return Acad::eOnLockedLayer;
  if (const Acad::ErrorStatus es = RvDbBaseView::subErase(erasing); es != Acad::eOk) return es;
  const bool attach = erasing == Adesk::kFalse;
  // Erased by its sample line, the view leaves the line's lists to the line.
  if (idParenForErase() != mSampleLineId || !isParentForEraseSet()) linkToLine(nullptr, attach);
  if (!mViewGroupId.isNull() && (idParenForErase() != mViewGroupId || !isParentForEraseSet()))
    linkToGroup(nullptr, attach);
  eraseLabels(erasing == Adesk::kTrue);
  return Acad::eOk;
}

void RvDbSectionView::eraseLabels(bool erasing) {
  const AcDbObjectIdArray labels = mLabelSet.getLabelsArray();
  for (int i = 0; i < labels.length(); ++i) {
    AcDbObjectPointer<RvDbLabel> label(labels[i], AcDb::kForWrite, true);
    if (label.openStatus() != Acad::eOk) continue;
    // A copy of a view lists the labels of its original: only the view's own go with it.
    const AcDbObjectId labelled = label->labeledObject();
    if (!labelled.isNull() && labelled != objectId()) continue;
    // Marked, the label leaves the view's list alone, so that unerasing the view brings it back.
    label->setOwnerErase(true);
    label->erase(erasing);
    label->setOwnerErase(false);
  }
}

// ---- view name templates ----

namespace {
constexpr const ACHAR* kScViewAlignmentName = u"Название трассы";
constexpr const ACHAR* kScViewLineName = u"Название линии сечения";
constexpr const ACHAR* kScViewLineStation = u"Пикет линии сечения";
constexpr int kScViewStringKind = 1;
constexpr int kScViewStationKind = 11;
}  // namespace

void RvDbSectionView::connectToViewNameData(RvStFeatureData& data, const LayoutData* context) {
  data.removeAll();
  data.setFeatureGetValueFunc({&RvDbSectionView::layout_FeatureGetValue, context});
  data.valueAppend(rvstDefaultValue(kScViewStringKind, kScViewAlignmentName), 1, 0, 0);
  data.valueAppend(rvstDefaultValue(kScViewStringKind, kScViewLineName), 1, 0, 0);
  data.valueAppend(rvstDefaultValue(kScViewStationKind, kScViewLineStation), 1, 0, 0);
}

void RvDbSectionView::connectToViewNameData(RvStFeatureData& data) const { connectToViewNameData(data, nullptr); }

void RvDbSectionView::fillLayoutData(const RvDbSampleLine* sampleLine) { layout_data.sampleLine = sampleLine; }
void RvDbSectionView::clearLayoutData() { layout_data.sampleLine = nullptr; }

int RvDbSectionView::layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                            const RvStValue* format) {
  const RvDbSampleLine* line = context != nullptr ? context->sampleLine : nullptr;
  if (line == nullptr) return 0;
  RvDbAlignment* alignment = line->alignment(AcDb::kForRead);
  if (alignment == nullptr) return 0;
  int answered = 1;
  if (name == kScViewAlignmentName) {
    value = COleVariant(alignment->name());
  } else if (name == kScViewLineName) {
    value = COleVariant(line->name());
  } else if (name == kScViewLineStation) {
    value = COleVariant(rvdbStationToString(line->station(), alignment, false, const_cast<RvStValue*>(format)));
  } else {
    answered = 0;
  }
  alignment->close();
  return answered;
}
