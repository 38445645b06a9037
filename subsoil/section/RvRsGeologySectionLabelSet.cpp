#include "RvRsGeologySectionLabelSet.h"

#include <algorithm>
#include <cmath>

#include "RvDbBaseView.h"
#include "RvDbGeologyElement.h"
#include "RvDbGeologySection.h"
#include "RvDbGeologySectionStyle.h"
#include "RvDbLabelStyle.h"
#include "RvGoFiling.h"
#include "RvGoOpened.h"
#include "RvStFeatureData.h"
#include "RvStConnectedStyle.h"
#include "RvStLayoutBinding.h"
#include "acgi.h"
#include "afxdisp.h"
#include "rvstValueFactory.h"

namespace {

constexpr int kRvGoPointValueUseInEditor = 1;

struct RvGoPointValue {
  const ACHAR* name;
  int valueKind;
};
const RvGoPointValue kRvGoPointValues[] = {
    {u"Номер ИГЭ", 1},
    {u"Описание ИГЭ", 1},
    {u"Мощность ИГЭ", 2},
    {u"Абсолютная отметка подошвы ИГЭ", 5},
    {u"Абсолютная отметка коровли ИГЭ", 5},
};
const ACHAR* const kRvGoPointLocationName = u"Местоположение элемента";

// The top and the bottom of the element's polygons on the vertical through the point: the nearest
// crossings of its borders above and below it.
bool rvgoElementRangeAt(const RvDbGeologySection& section, const AcDbObjectId& elementId, const AcGePoint2d& at,
                        double& top, double& bottom) {
  top = std::numeric_limits<double>::infinity();
  bottom = -std::numeric_limits<double>::infinity();
  for (int s = 0; s < section.stratumCount(RvGo::kSectionDrawMode0); ++s) {
    const RvRsGeologySectionStratum* stratum = section.stratumAt(s, RvGo::kSectionDrawMode0);
    if (stratum->elementId() != elementId) continue;
    for (int b = 0; b < stratum->borderCount(); ++b) {
      const RvRsGeologySectionBorder* border = section.borderAtNumber(stratum->borderNumberAt(b), stratum->drawMode());
      if (border == nullptr) continue;
      AcGePoint2dArray ring;
      for (int k = 0; k < border->pointCount(); ++k) {
        if (const RvRsGeologySectionPoint* node = section.pointAtNumber(border->pointNumberAt(k), border->drawMode())) {
          ring.append(node->position());
        }
      }
      for (int k = 0; k < ring.length(); ++k) {
        const AcGePoint2d& p = ring[k];
        const AcGePoint2d& q = ring[(k + 1) % ring.length()];
        if (p.x == q.x || at.x < std::min(p.x, q.x) || at.x > std::max(p.x, q.x)) continue;
        const double y = p.y + (q.y - p.y) * (at.x - p.x) / (q.x - p.x);
        if (y >= at.y) top = std::min(top, y);
        if (y <= at.y) bottom = std::max(bottom, y);
      }
    }
  }
  return std::isfinite(top) && std::isfinite(bottom);
}

}  // namespace

// ---- label ----

RvRsGeologySectionLabel::RvRsGeologySectionLabel(AcDbObject* owner) : RvRsLabel(owner) {}
RvRsGeologySectionLabel::RvRsGeologySectionLabel(const RvRsGeologySectionLabel& other)
    : RvRsLabel(other),
      mType(other.mType),
      mPositionSE(other.mPositionSE),
      mPositionSEoffset(other.mPositionSEoffset) {}
RvRsGeologySectionLabel::~RvRsGeologySectionLabel() = default;
RvRsGeologySectionLabel& RvRsGeologySectionLabel::operator=(const RvRsGeologySectionLabel& other) {
  if (&other == this) return *this;
  RvRsLabel::operator=(other);
  mType = other.mType;
  mPositionSE = other.mPositionSE;
  mPositionSEoffset = other.mPositionSEoffset;
  return *this;
}

RvGo::StyleType RvRsGeologySectionLabel::type() const {
  assertReadEnabled();
  return static_cast<RvGo::StyleType>(mType);
}
void RvRsGeologySectionLabel::setType(RvGo::StyleType type) {
  assertWriteEnabled();
  if (type == RvGo::kStyleSectionViewLabelPoint) mType = static_cast<Adesk::UInt8>(type);
}
AcGePoint2d RvRsGeologySectionLabel::positionSE() const {
  assertReadEnabled();
  return mPositionSE;
}
void RvRsGeologySectionLabel::setPositionSE(const AcGePoint2d& position) {
  assertWriteEnabled();
  mPositionSE = position;
}
AcGePoint2d RvRsGeologySectionLabel::positionSEoffset() const {
  assertReadEnabled();
  return mPositionSEoffset;
}
void RvRsGeologySectionLabel::setPositionSEoffset(const AcGePoint2d& position) {
  assertWriteEnabled();
  mPositionSEoffset = position;
}

void RvRsGeologySectionLabel::drawLabel(AcGiWorldDraw* worldDraw, RvDbLabelStyle* style, AcDbEntity* labelled) const {
  assertReadEnabled();
  RvRsLabel::drawLabel(worldDraw, style, labelled);
}

Acad::ErrorStatus RvRsGeologySectionLabel::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = RvRsLabel::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeUInt8(mType);
  filer->writePoint2d(mPositionSE);
  filer->writePoint2d(mPositionSEoffset);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsGeologySectionLabel::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = RvRsLabel::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if ((es = rvgofile::readVersion(in, kCurrentVersionNumber, version)) != Acad::eOk) return es;
  if (version == 0) return filer->filerStatus();
  Adesk::UInt8 type = mType;
  AcGePoint2d position = mPositionSE, offset = mPositionSEoffset;
  in.read(type).measure(position).measure(offset);
  if (!in.ok()) return in.status();
  mType = type;
  mPositionSE = position;
  mPositionSEoffset = offset;
  return filer->filerStatus();
}

// ---- set ----

RvRsGeologySectionLabelSet::RvRsGeologySectionLabelSet(AcDbObject* owner) : RvRsObject(owner) {}
RvRsGeologySectionLabelSet::RvRsGeologySectionLabelSet(const RvRsGeologySectionLabelSet& other) : RvRsObject(other) {
  *this = other;
}
RvRsGeologySectionLabelSet::~RvRsGeologySectionLabelSet() = default;

RvRsGeologySectionLabelSet& RvRsGeologySectionLabelSet::operator=(const RvRsGeologySectionLabelSet& other) {
  if (&other == this) return *this;
  RvRsObject::operator=(other);
  std::vector<std::unique_ptr<RvRsGeologySectionLabel>> copies;
  for (const auto& label : other.mLabels) {
    copies.push_back(std::make_unique<RvRsGeologySectionLabel>(*label));
    copies.back()->setOwnerDbObject(ownerDbObject());
  }
  mLabels = std::move(copies);
  return *this;
}

void RvRsGeologySectionLabelSet::setOwnerDbObject(AcDbObject* owner) {
  RvRsObject::setOwnerDbObject(owner);
  for (const auto& label : mLabels) label->setOwnerDbObject(owner);
}

int RvRsGeologySectionLabelSet::labelCount() const {
  assertReadEnabled();
  return static_cast<int>(mLabels.size());
}
RvRsGeologySectionLabel* RvRsGeologySectionLabelSet::labelAt(int index) const {
  assertReadEnabled();
  return index >= 0 && index < static_cast<int>(mLabels.size()) ? mLabels[index].get() : nullptr;
}
void RvRsGeologySectionLabelSet::labelAppend(RvRsGeologySectionLabel* label) {
  assertWriteEnabled();
  if (label == nullptr) return;
  label->setOwnerDbObject(ownerDbObject());
  mLabels.emplace_back(label);
}
void RvRsGeologySectionLabelSet::labelRemoveAt(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= static_cast<int>(mLabels.size())) return;
  mLabels.erase(mLabels.begin() + index);
}
void RvRsGeologySectionLabelSet::labelRemoveAll() {
  assertWriteEnabled();
  mLabels.clear();
}

void RvRsGeologySectionLabelSet::generateLabels(AcGiWorldDraw* worldDraw, RvDbGeologySection* section,
                                                RvDbBaseView* view, const AcGeIntArray*) const {
  if (section == nullptr || view == nullptr) return;
  LayoutData context;
  context.view = view;
  context.section = section;
  const AcGeBoundBlock2d bound = view->bound();
  for (int i = 0; i < static_cast<int>(mLabels.size()); ++i) {
    const RvRsGeologySectionLabel& label = *mLabels[i];
    if (!label.visibility() || !bound.contains(label.positionSE())) continue;
    context.label = &label;
    rvgo::Opened<RvDbLabelStyle> style(label.styleId());
    if (!style || !style->visibility().value()) continue;
    worldDraw->subEntityTraits().setSelectionMarker(-1 - i);
    const RvStConnectedStyle connected(style.get(), &RvRsGeologySectionLabelSet::connectToLabelStylePoint, context);
    label.drawLabel(worldDraw, style.get(), view);
  }
}

void RvRsGeologySectionLabelSet::drawAll(AcGiWorldDraw* worldDraw, RvDbGeologySection* section, RvDbBaseView* view,
                                         AcDbObject*) const {
  generateLabels(worldDraw, section, view, nullptr);
}

void RvRsGeologySectionLabelSet::connectToLabelStylePoint(RvDbLabelStyle* style) {
  if (style == nullptr) return;
  RvStFeatureData& data = style->featureData();
  data.removeAll();
  data.setFeatureGetLocationFunc(rvstUnbound(&layout_FeatureGetLocation));
  data.setFeatureGetValueFunc(rvstUnbound(&layout_FeatureGetValue));
  data.setFeatureGetDirectionFunc(rvstUnbound(&layout_FeatureGetDirection));
  for (const RvGoPointValue& value : kRvGoPointValues) {
    data.valueAppend(rvstDefaultValue(value.valueKind, value.name), kRvGoPointValueUseInEditor, false, false);
  }
  data.locationAppend(kRvGoPointLocationName, kLocationElement, false);
}

void RvRsGeologySectionLabelSet::disconnectFromLabelStyle(RvDbLabelStyle* style) {
  if (style != nullptr) style->disconnectFeatureData();
}

int RvRsGeologySectionLabelSet::layout_FeatureGetLocation(const LayoutData* context, unsigned code, AcGePoint2d& point,
                                                          const RvRsLabelEntity*) {
  if (context == nullptr || context->view == nullptr || context->label == nullptr) return 0;
  AcGePoint2d at;
  if (code == kLocationElement) {
    at = context->label->positionSE();
  } else if (code == kLocationElementOffset) {
    at = context->label->positionSEoffset();
  } else {
    return 0;
  }
  const AcGePoint3d p = context->view->transToAcadForGeology(at);
  point.set(p.x, p.y);
  return 1;
}

int RvRsGeologySectionLabelSet::layout_FeatureGetValue(const LayoutData* context, const CString& name,
                                                       COleVariant& value, const RvStValue*) {
  if (context == nullptr || context->section == nullptr || context->label == nullptr) return 0;
  const AcGePoint2d at = context->label->positionSE();
  const AcDbObjectId elementId = context->section->getElementByPoint(at);
  rvgo::Opened<RvDbGeologyElement> element(elementId);
  if (!element) return 0;
  if (name == kRvGoPointValues[0].name) {
    value = COleVariant(element->name());
    return 1;
  }
  if (name == kRvGoPointValues[1].name) {
    value = COleVariant(element->description());
    return 1;
  }
  double top = 0.0, bottom = 0.0;
  if (!rvgoElementRangeAt(*context->section, elementId, at, top, bottom)) return 0;
  if (name == kRvGoPointValues[2].name) {
    value = COleVariant(top - bottom);
  } else if (name == kRvGoPointValues[3].name) {
    value = COleVariant(bottom);
  } else if (name == kRvGoPointValues[4].name) {
    value = COleVariant(top);
  } else {
    return 0;
  }
  return 1;
}

int RvRsGeologySectionLabelSet::layout_FeatureGetDirection(const LayoutData*, AcGeVector2d& direction) {
  direction = AcGeVector2d::kXAxis;
  return 1;
}

void RvRsGeologySectionLabelSet::drawGenerator(AcGiWorldDraw* worldDraw, RvDbGeologySection* section,
                                               RvDbBaseView* view, const AcDbObjectId& styleId,
                                               RvRsGeologySectionGenerator::GeneratorType kind) const {
  assertReadEnabled();
  RvRsGeologySectionGenerator generator;
  generator.setGeneratorType(kind, styleId);
  generator.generateLabels(worldDraw, section, view);
}

void RvRsGeologySectionLabelSet::drawGeneratorSectionBorehole(AcGiWorldDraw* worldDraw, RvDbGeologySection* section,
                                                              RvDbBaseView* view, const AcDbObjectId&) const {
  if (section == nullptr) return;
  AcDbObjectId labelStyle;
  {
    rvgo::Opened<RvDbGeologySectionStyle> style(section->styleId());
    if (!style) return;
    labelStyle = style->boreholeLabelStyle();
  }
  drawGenerator(worldDraw, section, view, labelStyle, RvRsGeologySectionGenerator::kBorehole);
}
void RvRsGeologySectionLabelSet::drawGeneratorSectionProbe(AcGiWorldDraw* worldDraw, RvDbGeologySection* section,
                                                           RvDbBaseView* view, const AcDbObjectId& styleId) const {
  drawGenerator(worldDraw, section, view, styleId, RvRsGeologySectionGenerator::kProbe);
}
void RvRsGeologySectionLabelSet::drawGeneratorSectionAquifer(AcGiWorldDraw* worldDraw, RvDbGeologySection* section,
                                                             RvDbBaseView* view, const AcDbObjectId& styleId) const {
  drawGenerator(worldDraw, section, view, styleId, RvRsGeologySectionGenerator::kAquifer);
}
void RvRsGeologySectionLabelSet::drawGeneratorSectionElement(AcGiWorldDraw* worldDraw, RvDbGeologySection* section,
                                                             RvDbBaseView* view, const AcDbObjectId& styleId,
                                                             RvRsGeologySectionGenerator::GeneratorType kind) const {
  drawGenerator(worldDraw, section, view, styleId, kind);
}
void RvRsGeologySectionLabelSet::drawGeneratorSectionElementUpper(AcGiWorldDraw* worldDraw, RvDbGeologySection* section,
                                                                  RvDbBaseView* view,
                                                                  const AcDbObjectId& styleId) const {
  drawGenerator(worldDraw, section, view, styleId, RvRsGeologySectionGenerator::kElementUpper);
}
void RvRsGeologySectionLabelSet::drawGeneratorSectionElementBottom(AcGiWorldDraw* worldDraw,
                                                                   RvDbGeologySection* section, RvDbBaseView* view,
                                                                   const AcDbObjectId& styleId) const {
  drawGenerator(worldDraw, section, view, styleId, RvRsGeologySectionGenerator::kElementBottom);
}

Acad::ErrorStatus RvRsGeologySectionLabelSet::dwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeInt32(static_cast<Adesk::Int32>(mLabels.size()));
  for (const auto& label : mLabels) {
    const Acad::ErrorStatus es = label->dwgOutFields(filer);
    if (es != Acad::eOk) return es;
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsGeologySectionLabelSet::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  Acad::ErrorStatus es = rvgofile::readVersion(in, kCurrentVersionNumber, version);
  if (es != Acad::eOk) return es;
  if (version != 1) return filer->filerStatus();
  Adesk::Int32 n = 0;
  in.count(n, rvgofile::NegativeCount::kRefused);
  std::vector<std::unique_ptr<RvRsGeologySectionLabel>> read;
  for (Adesk::Int32 i = 0; in.ok() && i < n; ++i) {
    auto label = std::make_unique<RvRsGeologySectionLabel>();
    in.nested(label->dwgInFields(filer));
    if (in.ok()) read.push_back(std::move(label));
  }
  if (!in.ok()) return in.status();
  mLabels = std::move(read);
  for (const auto& label : mLabels) label->setOwnerDbObject(ownerDbObject());
  return filer->filerStatus();
}
