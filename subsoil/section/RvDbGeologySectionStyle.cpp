#include "RvDbGeologySectionStyle.h"

#include <algorithm>
#include <cstddef>
#include <memory>

#include "RvDbLabelStyle.h"
#include "RvGoFiling.h"
#include "RvGoObjectManager.h"
#include "RvGoRegistration.h"
#include "RvStObjectCopies.h"

RVST_DEFINE_MEMBERS(RvDbGeologySectionStyle,
                    rvgoClass(u"RvDbObjectStyle", u"RVDBGEOLOGYSECTIONSTYLE", u"Стиль разреза", true))

namespace {

const ACHAR* const kRvGoSectionStyleNames[RvDbGeologySectionStyle::kComponentCount] = {
    u"Разрез - верхняя граница",
    u"Разрез - нижняя граница",
    u"Разрез - левая граница",
    u"Разрез - правая граница",
    u"ИГЭ - граница",
    u"ИГЭ - штриховка",
    u"Водоносный горизонт - граница",
    u"Выработка - правый столбец литологии",
    u"Выработка - левый столбец литологии",
    u"Выработка - столбец консистенции",
    u"Выработка - подпись устья",
    u"Выработка - подпись кровли",
    u"Выработка - подпись подошвы",
    u"Выработка - подпись левого столбца литологии",
    u"Выработка - подпись правого столбца литологии",
    u"Выработка - подпись проб (знак)",
    u"Выработка - подпись проб (текст)",
    u"Выработка - подпись водоносного горизонта",
    u"Выработка - границы элементов",
    u"Выработка - штриховка консистенции",
    u"Выработка - штриховка левой колонки литологии",
    u"Выработка - штриховка правой колонки литологии",
};

const ACHAR* const kRvGoSectionStyleHatchNames[RvDbGeologySectionStyle::kConsistencyHatchCount] = {
    u"Неизвестно",           u"Твердая (маловлажная)", u"Полутвердая",      u"Тугопластичная",
    u"Пластичная (влажная)", u"Мягкопластичная",       u"Текучепластичная", u"Текучая (насыщенная водой)",
};

// The components from the borehole column borders on are off in plan views.
constexpr int kRvGoSectionStyleFirstHidden2d = RvDbGeologySectionStyle::kBoreholeElementBorder;

}  // namespace

RvDbGeologySectionStyle::RvDbGeologySectionStyle() {
  for (int i = 0; i < kComponentCount; ++i) {
    mDisplayStyles2d.push_back(
        std::make_unique<RvRsDisplayStyle>(kRvGoSectionStyleNames[i], this, i < kRvGoSectionStyleFirstHidden2d, false));
    mDisplayStyles3d.push_back(std::make_unique<RvRsDisplayStyle>(kRvGoSectionStyleNames[i], this, false, false));
  }
  for (auto* list : {&mDisplayHatchStyles2d, &mDisplayHatchStyles3d}) {
    for (const ACHAR* name : kRvGoSectionStyleHatchNames)
      list->push_back(std::make_unique<RvRsDisplayHatchStyle>(name, this));
  }
}

RvDbGeologySectionStyle::RvDbGeologySectionStyle(const RvDbGeologySectionStyle& other) : RvDbObjectStyle() {
  *this = other;
}

RvDbGeologySectionStyle::~RvDbGeologySectionStyle() = default;

RvDbGeologySectionStyle& RvDbGeologySectionStyle::operator=(const RvDbGeologySectionStyle& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  RvDbObjectStyle::operator=(other);
  mSettings = other.mSettings;
  return *this;
}

AcRxObject* RvDbGeologySectionStyle::clone() const { return rvstCloneOf(*this); }

Acad::ErrorStatus RvDbGeologySectionStyle::copyFrom(const AcRxObject* other) { return rvstCopyFromOf(*this, other); }

void RvDbGeologySectionStyle::referenceUpdate() const {
  assertReadEnabled();
  // Nothing to refit while no section refers to the style.
  if (referenceCount() > 0) rvgoObjectManager()->updateSections(objectId(), database());
}

RvRsDisplayStyle* RvDbGeologySectionStyle::display(AcGiWorldDraw* worldDraw, Component component) const {
  return isView2D(worldDraw) ? display2d(component) : display3d(component);
}
RvRsDisplayStyle* RvDbGeologySectionStyle::display2d(Component component) const {
  assertReadEnabled();
  return displayStyle2dAt(component);
}
RvRsDisplayStyle* RvDbGeologySectionStyle::display3d(Component component) const {
  assertReadEnabled();
  return displayStyle3dAt(component);
}

RvRsDisplayHatchStyle* RvDbGeologySectionStyle::hatch(int index, AcGiWorldDraw* worldDraw) const {
  assertReadEnabled();
  return isView2D(worldDraw) ? displayHatchStyle2dAt(index) : displayHatchStyle3dAt(index);
}

RvRsDisplayHatchStyle* RvDbGeologySectionStyle::displayHatchConsistency(RvGo::ConsistencyType kind,
                                                                        AcGiWorldDraw* worldDraw) const {
  const int index = static_cast<int>(kind) + 1;
  if (index < 0 || index >= kConsistencyHatchCount) return nullptr;
  return hatch(index, worldDraw);
}
RvRsDisplayHatchStyle* RvDbGeologySectionStyle::displayHatchConsistencyUnknown(AcGiWorldDraw* w) const {
  return hatch(0, w);
}
RvRsDisplayHatchStyle* RvDbGeologySectionStyle::displayHatchConsistencySolid(AcGiWorldDraw* w) const {
  return hatch(1, w);
}
RvRsDisplayHatchStyle* RvDbGeologySectionStyle::displayHatchConsistencyHalfsolid(AcGiWorldDraw* w) const {
  return hatch(2, w);
}
RvRsDisplayHatchStyle* RvDbGeologySectionStyle::displayHatchConsistencyHardplastic(AcGiWorldDraw* w) const {
  return hatch(3, w);
}
RvRsDisplayHatchStyle* RvDbGeologySectionStyle::displayHatchConsistencyPlastic(AcGiWorldDraw* w) const {
  return hatch(4, w);
}
RvRsDisplayHatchStyle* RvDbGeologySectionStyle::displayHatchConsistencySoftplastic(AcGiWorldDraw* w) const {
  return hatch(5, w);
}
RvRsDisplayHatchStyle* RvDbGeologySectionStyle::displayHatchConsistencyRunplastic(AcGiWorldDraw* w) const {
  return hatch(6, w);
}
RvRsDisplayHatchStyle* RvDbGeologySectionStyle::displayHatchConsistencyRun(AcGiWorldDraw* w) const {
  return hatch(7, w);
}

#define RVGO_SECTION_STYLE_SETTING(Type, getter, setter, Arg) \
  Type RvDbGeologySectionStyle::getter() const {              \
    assertReadEnabled();                                      \
    return mSettings.getter;                                  \
  }                                                           \
  void RvDbGeologySectionStyle::setter(Arg value) {           \
    assertWriteEnabled();                                     \
    mSettings.getter = value;                                 \
  }
RVGO_SECTION_STYLE_SETTING(AcDbObjectId, boreholeLabelStyle, setBoreholeLabelStyle, const AcDbObjectId&)
RVGO_SECTION_STYLE_SETTING(AcDbObjectId, upperBoundaryLabelStyle, setUpperBoundaryLabelStyle, const AcDbObjectId&)
RVGO_SECTION_STYLE_SETTING(AcDbObjectId, bottomBoundaryLabelStyle, setBottomBoundaryLabelStyle, const AcDbObjectId&)
RVGO_SECTION_STYLE_SETTING(AcDbObjectId, leftElementLabelStyle, setLeftElementLabelStyle, const AcDbObjectId&)
RVGO_SECTION_STYLE_SETTING(AcDbObjectId, rightElementLabelStyle, setRightElementLabelStyle, const AcDbObjectId&)
RVGO_SECTION_STYLE_SETTING(AcDbObjectId, probeLabelStyle, setProbeLabelStyle, const AcDbObjectId&)
RVGO_SECTION_STYLE_SETTING(AcDbObjectId, aquiferLabelStyle, setAquiferLabelStyle, const AcDbObjectId&)
RVGO_SECTION_STYLE_SETTING(bool, useElementColor, setUseElementColor, bool)
RVGO_SECTION_STYLE_SETTING(bool, extrapolateLeftSide, setExtrapolateLeftSide, bool)
RVGO_SECTION_STYLE_SETTING(bool, extrapolateRightSide, setExtrapolateRightSide, bool)
RVGO_SECTION_STYLE_SETTING(bool, showGripBoreholeElement, setShowGripBoreholeElement, bool)
RVGO_SECTION_STYLE_SETTING(bool, showGripThinning, setShowGripThinning, bool)
RVGO_SECTION_STYLE_SETTING(bool, showGripThinningLens, setShowGripThinningLens, bool)
RVGO_SECTION_STYLE_SETTING(double, leftElementColumnWidth, setLeftElementColumnWidth, double)
RVGO_SECTION_STYLE_SETTING(double, rightElementColumnWidth, setRightElementColumnWidth, double)
RVGO_SECTION_STYLE_SETTING(double, consistencyColumnWidth, setConsistencyColumnWidth, double)
RVGO_SECTION_STYLE_SETTING(double, probeSignOffsetX, setProbeSignOffsetX, double)
RVGO_SECTION_STYLE_SETTING(double, probeSignOffsetY, setProbeSignOffsetY, double)
RVGO_SECTION_STYLE_SETTING(double, probeSignSize, setProbeSignSize, double)
RVGO_SECTION_STYLE_SETTING(double, sectionLeftSideWidth, setSectionLeftSideWidth, double)
RVGO_SECTION_STYLE_SETTING(double, sectionRightSideWidth, setSectionRightSideWidth, double)
#undef RVGO_SECTION_STYLE_SETTING

Acad::ErrorStatus RvDbGeologySectionStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbObjectStyle::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = filer->writeUInt32(kCurrentVersionNumber)) != Acad::eOk) return es;
  const Settings& s = mSettings;
  for (const AcDbObjectId* id : {&s.boreholeLabelStyle, &s.upperBoundaryLabelStyle, &s.bottomBoundaryLabelStyle,
                                 &s.leftElementLabelStyle, &s.probeLabelStyle, &s.aquiferLabelStyle}) {
    filer->writeHardPointerId(*id);
  }
  filer->writeBool(s.useElementColor);
  for (double value : {s.leftElementColumnWidth, s.rightElementColumnWidth, s.consistencyColumnWidth,
                       s.probeSignOffsetX, s.probeSignOffsetY, s.probeSignSize}) {
    filer->writeDouble(value);
  }
  filer->writeBool(s.extrapolateLeftSide);
  filer->writeBool(s.extrapolateRightSide);
  filer->writeDouble(s.sectionLeftSideWidth);
  filer->writeDouble(s.sectionRightSideWidth);
  filer->writeBool(s.showGripBoreholeElement);
  filer->writeBool(s.showGripThinning);
  filer->writeBool(s.showGripThinningLens);
  filer->writeHardPointerId(s.rightElementLabelStyle);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbGeologySectionStyle::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  FiledState kept = filedState();
  Acad::ErrorStatus es = RvDbObjectStyle::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  Settings s = mSettings;
  if ((es = rvgofile::readVersion(in, kCurrentVersionNumber, version)) == Acad::eOk && version >= 1) {
    for (AcDbObjectId* id : {&s.boreholeLabelStyle, &s.upperBoundaryLabelStyle, &s.bottomBoundaryLabelStyle,
                             &s.leftElementLabelStyle, &s.probeLabelStyle, &s.aquiferLabelStyle}) {
      in.read(*id, RvDbLabelStyle::desc());
    }
    in.read(s.useElementColor);
    // Widths and offsets are lengths in the drawing.
    for (double* value : {&s.leftElementColumnWidth, &s.rightElementColumnWidth, &s.consistencyColumnWidth,
                          &s.probeSignOffsetX, &s.probeSignOffsetY, &s.probeSignSize}) {
      in.measure(*value);
    }
    in.read(s.extrapolateLeftSide).read(s.extrapolateRightSide);
    in.measure(s.sectionLeftSideWidth).measure(s.sectionRightSideWidth);
    if (version >= 2) in.read(s.showGripBoreholeElement).read(s.showGripThinning).read(s.showGripThinningLens);
    if (version >= 3) in.read(s.rightElementLabelStyle, RvDbLabelStyle::desc());
    es = in.status();
  }
  if (es != Acad::eOk) {
    restoreFiledState(std::move(kept));
    return es;
  }
  // Styles made before the right column label have 21 components: it comes in after the left one.
  if (mDisplayStyles2d.size() == kComponentCount - 1) {
    mDisplayStyles2d[kBoreholeLeftElementLabel]->setName(kRvGoSectionStyleNames[kBoreholeLeftElementLabel]);
    mDisplayStyles2d.insert(
        mDisplayStyles2d.begin() + kBoreholeRightElementLabel,
        std::make_unique<RvRsDisplayStyle>(kRvGoSectionStyleNames[kBoreholeRightElementLabel], this, true, false));
    if (mDisplayStyles3d.size() > static_cast<size_t>(kBoreholeLeftElementLabel)) {
      mDisplayStyles3d[kBoreholeLeftElementLabel]->setName(kRvGoSectionStyleNames[kBoreholeLeftElementLabel]);
    }
    if (!mDisplayStyles3d.empty()) {
      const size_t at = std::min<size_t>(kBoreholeRightElementLabel, mDisplayStyles3d.size());
      mDisplayStyles3d.insert(
          mDisplayStyles3d.begin() + static_cast<std::ptrdiff_t>(at),
          std::make_unique<RvRsDisplayStyle>(kRvGoSectionStyleNames[kBoreholeRightElementLabel], this, false, false));
    }
  }
  mSettings = s;
  return filer->filerStatus();
}
