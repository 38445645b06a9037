#include "RvDbGeologyBoreholeViewColumnStyleProbe.h"

#include <cmath>

#include "RvDbGeologyBorehole.h"
#include "RvDbGeologyBoreholeView.h"
#include "RvGoColumnKinds.h"
#include "RvGoFiling.h"
#include "RvGoRegistration.h"
#include "RvRsGeologyBoreholeViewColumn.h"
#include "RvStLayoutBinding.h"
#include "RvStObjectCopies.h"
#include "RvStValueTypes.h"
#include "acgi.h"
#include "afxdisp.h"
#include "rvstValueFactory.h"
#include "rvutColors.h"

RVST_DEFINE_MEMBERS(RvDbGeologyBoreholeViewColumnStyleProbe,
                    rvgoClass(u"RvDbGeologyBoreholeViewColumnStyle", u"RVDBGEOLOGYBOREHOLEVIEWCOLUMNSTYLEPROBE",
                              u"Стиль колонки проб", true))

namespace {
constexpr const ACHAR* kProbeLayoutNames[3] = {u"Проба грунта с нарушенной структурой",
                                               u"Проба грунта с ненарушенной структурой", u"Проба воды"};
enum ProbeComponent { kProbeLine = 3, kProbeFirstSign = 4 };
enum ProbeLocation : unsigned { kProbeLeft = 20, kProbeCenter = 21, kProbeRight = 22 };
// The sign component of a kind; its label component follows it.
int probeSignComponent(int kind) { return kProbeFirstSign + 2 * kind; }
}  // namespace

RvDbGeologyBoreholeViewColumnStyleProbe::RvDbGeologyBoreholeViewColumnStyleProbe()
    : mLayoutGroundBroken(this), mLayoutGroundNormal(this), mLayoutWater(this) {
  setWidth(15.0);
  setTitleTextContent(u"Пробы");
  mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(u"Линия пробы", this, true, false));
  for (const ACHAR* kind : kProbeLayoutNames) {
    mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(CString(kind) + u" - Знак", this, true, false));
    mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(CString(kind) + u" - Подпись", this, true, false));
  }
  connectLayouts();
}

RvDbGeologyBoreholeViewColumnStyleProbe::RvDbGeologyBoreholeViewColumnStyleProbe(
    const RvDbGeologyBoreholeViewColumnStyleProbe& other)
    : RvDbGeologyBoreholeViewColumnStyle(other),
      mLayoutGroundBroken(this),
      mLayoutGroundNormal(this),
      mLayoutWater(this) {
  *this = other;
}

RvDbGeologyBoreholeViewColumnStyleProbe::~RvDbGeologyBoreholeViewColumnStyleProbe() = default;

RvDbGeologyBoreholeViewColumnStyleProbe& RvDbGeologyBoreholeViewColumnStyleProbe::operator=(
    const RvDbGeologyBoreholeViewColumnStyleProbe& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  RvDbGeologyBoreholeViewColumnStyle::operator=(other);
  mLayoutGroundBroken = other.mLayoutGroundBroken;
  mLayoutGroundNormal = other.mLayoutGroundNormal;
  mLayoutWater = other.mLayoutWater;
  for (int i = 0; i < 3; ++i) mSigns[i] = other.mSigns[i];
  connectLayouts();
  return *this;
}

void RvDbGeologyBoreholeViewColumnStyleProbe::connectLayouts() {
  connectToLayout(&mLayoutGroundBroken, kProbeLayoutNames[0]);
  connectToLayout(&mLayoutGroundNormal, kProbeLayoutNames[1]);
  connectToLayout(&mLayoutWater, kProbeLayoutNames[2]);
}

AcRxObject* RvDbGeologyBoreholeViewColumnStyleProbe::clone() const { return rvstCloneOf(*this); }

Acad::ErrorStatus RvDbGeologyBoreholeViewColumnStyleProbe::copyFrom(const AcRxObject* other) {
  return rvstCopyFromOf(*this, other);
}

RvRsDisplayStyle* RvDbGeologyBoreholeViewColumnStyleProbe::displayLine() const { return displayStyle2dAt(kProbeLine); }
RvRsDisplayStyle* RvDbGeologyBoreholeViewColumnStyleProbe::displaySignGroundBroken() const {
  return displayStyle2dAt(probeSignComponent(0));
}
RvRsDisplayStyle* RvDbGeologyBoreholeViewColumnStyleProbe::displayLabelGroundBroken() const {
  return displayStyle2dAt(probeSignComponent(0) + 1);
}
RvRsDisplayStyle* RvDbGeologyBoreholeViewColumnStyleProbe::displaySignGroundNormal() const {
  return displayStyle2dAt(probeSignComponent(1));
}
RvRsDisplayStyle* RvDbGeologyBoreholeViewColumnStyleProbe::displayLabelGroundNormal() const {
  return displayStyle2dAt(probeSignComponent(1) + 1);
}
RvRsDisplayStyle* RvDbGeologyBoreholeViewColumnStyleProbe::displaySignWater() const {
  return displayStyle2dAt(probeSignComponent(2));
}
RvRsDisplayStyle* RvDbGeologyBoreholeViewColumnStyleProbe::displayLabelWater() const {
  return displayStyle2dAt(probeSignComponent(2) + 1);
}
RvRsLabelLayout& RvDbGeologyBoreholeViewColumnStyleProbe::layoutGroundBroken() { return mLayoutGroundBroken; }
RvRsLabelLayout& RvDbGeologyBoreholeViewColumnStyleProbe::layoutGroundNormal() { return mLayoutGroundNormal; }
RvRsLabelLayout& RvDbGeologyBoreholeViewColumnStyleProbe::layoutWater() { return mLayoutWater; }

#define RV_PROBE_SIGN_ACCESSORS(Name, kind, field)               \
  double RvDbGeologyBoreholeViewColumnStyleProbe::Name() const { \
    assertReadEnabled();                                         \
    return mSigns[kind].field;                                   \
  }
#define RV_PROBE_SIGN_SETTER(Name, kind, field)                      \
  void RvDbGeologyBoreholeViewColumnStyleProbe::Name(double value) { \
    assertWriteEnabled();                                            \
    mSigns[kind].field = value;                                      \
  }
RV_PROBE_SIGN_ACCESSORS(signGroundBrokenSize, 0, size)
RV_PROBE_SIGN_ACCESSORS(signGroundBrokenOffsetX, 0, offsetX)
RV_PROBE_SIGN_ACCESSORS(signGroundBrokenOffsetY, 0, offsetY)
RV_PROBE_SIGN_ACCESSORS(signGroundNormalSize, 1, size)
RV_PROBE_SIGN_ACCESSORS(signGroundNormalOffsetX, 1, offsetX)
RV_PROBE_SIGN_ACCESSORS(signGroundNormalOffsetY, 1, offsetY)
RV_PROBE_SIGN_ACCESSORS(signWaterSize, 2, size)
RV_PROBE_SIGN_ACCESSORS(signWaterOffsetX, 2, offsetX)
RV_PROBE_SIGN_ACCESSORS(signWaterOffsetY, 2, offsetY)
RV_PROBE_SIGN_SETTER(setSignGroundBrokenSize, 0, size)
RV_PROBE_SIGN_SETTER(setSignGroundBrokenOffsetX, 0, offsetX)
RV_PROBE_SIGN_SETTER(setSignGroundBrokenOffsetY, 0, offsetY)
RV_PROBE_SIGN_SETTER(setSignGroundNormalSize, 1, size)
RV_PROBE_SIGN_SETTER(setSignGroundNormalOffsetX, 1, offsetX)
RV_PROBE_SIGN_SETTER(setSignGroundNormalOffsetY, 1, offsetY)
RV_PROBE_SIGN_SETTER(setSignWaterSize, 2, size)
RV_PROBE_SIGN_SETTER(setSignWaterOffsetX, 2, offsetX)
RV_PROBE_SIGN_SETTER(setSignWaterOffsetY, 2, offsetY)
#undef RV_PROBE_SIGN_ACCESSORS
#undef RV_PROBE_SIGN_SETTER

void RvDbGeologyBoreholeViewColumnStyleProbe::connectToLayout(RvRsLabelLayout* layout, const CString& name) {
  RvStFeatureData& data =
      connectLayout(layout, name, rvstUnbound(&layout_FeatureGetLocation), rvstUnbound(&layout_FeatureGetValue));
  data.valueAppend(rvstDefaultValue(RvSt::kValueInteger, u"Номер"), 1, 0, 0);
  data.valueAppend(rvstDefaultValue(RvSt::kValueElevation, u"Отметка абсолютная"), 1, 0, 0);
  data.valueAppend(rvstDefaultValue(RvSt::kValueElevation, u"Отметка относительная"), 1, 0, 0);
  data.locationAppend(u"Слева", kProbeLeft, false);
  data.locationAppend(u"По центру", kProbeCenter, false);
  data.locationAppend(u"Справа", kProbeRight, false);
}

void RvDbGeologyBoreholeViewColumnStyleProbe::createDefault() {
  assertWriteEnabled();
  for (int kind = 0; kind < 3; ++kind)
    if (RvRsDisplayStyle* sign = displayStyle2dAt(probeSignComponent(kind))) sign->setColor(rvedStringToColor(u"1"));
  for (RvRsLabelLayout* layout : {&mLayoutGroundBroken, &mLayoutGroundNormal, &mLayoutWater}) {
    layout->removeAll();
    rvgocolumn::appendLabelText(
        *layout, {u"Отметка", rvgocolumn::valueField(RvSt::kValueElevation, u"Отметка абсолютная"), kProbeCenter, 2.0,
                  0.0, 0.5, 7});
  }
}

int RvDbGeologyBoreholeViewColumnStyleProbe::drawColumn(AcGiWorldDraw* worldDraw, RvDbGeologyBoreholeView* view,
                                                        RvDbGeologyBorehole* borehole,
                                                        RvRsGeologyBoreholeViewColumn* column, int& marker,
                                                        AcArray<AcGePoint2d>& starts,
                                                        AcArray<AcGePoint2d>& ends) const {
  assertReadEnabled();
  if (!isView2D(worldDraw)) return 0;
  const AcGeBoundBlock2d box = column->acadBound();
  const double x0 = box.minPoint().x, x1 = box.maxPoint().x, xc = x0 + std::abs(x1 - x0) * 0.5;
  const RvRsLabelLayout* layouts[3] = {&mLayoutGroundBroken, &mLayoutGroundNormal, &mLayoutWater};
  for (int i = 0; i < borehole->probeCount(); ++i) {
    const RvRsGeologyBoreholeProbe* probe = borehole->probeAt(i);
    const double y = view->transElevationToAcad(borehole->elevation() - probe->depth());
    if (y == kRvGoNoValue) continue;
    if (rvgocolumn::drawnComponent(*this, kProbeLine, worldDraw, view) != nullptr)
      drawMarkedSegment(worldDraw, AcGePoint2d(x0, y), AcGePoint2d(x1, y), marker, starts, ends);
    const int kind = probe->probeType();
    if (kind < 0 || kind > 2) continue;
    const Sign& sign = mSigns[kind];
    const double s = sign.size, px = x0 + sign.offsetX, py = y + sign.offsetY;
    if (rvgocolumn::drawnComponent(*this, probeSignComponent(kind), worldDraw, view) != nullptr) {
      if (kind == 0) {
        const AcGePoint2d triangle[3] = {{px, py}, {px + s / 2, py + s}, {px + s, py}};
        rvgocolumn::filledShell(worldDraw, triangle, 3);
      } else if (kind == 1) {
        const AcGePoint2d square[4] = {{px, py}, {px, py + s}, {px + s, py + s}, {px + s, py}};
        rvgocolumn::filledShell(worldDraw, square, 4);
      } else {
        worldDraw->subEntityTraits().setFillType(kAcGiFillAlways);
        worldDraw->geometry().circle(AcGePoint3d(px + s / 2, py + s / 2, 0.0), s / 2, AcGeVector3d::kZAxis);
        worldDraw->subEntityTraits().setFillType(kAcGiFillNever);
      }
    }
    if (rvgocolumn::drawnComponent(*this, probeSignComponent(kind) + 1, worldDraw, view) != nullptr) {
      const LayoutData context{probe, x0, xc, x1, y};
      rvstDrawLayoutFor(*layouts[kind], worldDraw, view, context);
    }
  }
  return 1;
}

int RvDbGeologyBoreholeViewColumnStyleProbe::layout_FeatureGetLocation(const LayoutData* context, unsigned int number,
                                                                       AcGePoint2d& point, const RvRsLabelEntity*) {
  const LayoutData& d = rvstLayoutContext(context);
  return rvgocolumn::levelLocation(number, d.left, d.center, d.right, d.y, point);
}

int RvDbGeologyBoreholeViewColumnStyleProbe::layout_FeatureGetValue(const LayoutData* context, const CString& name,
                                                                    COleVariant& value, const RvStValue*) {
  const RvRsGeologyBoreholeProbe* probe = rvstLayoutContext(context).probe;
  if (probe == nullptr) return 0;
  if (name == u"Номер") {
    value = COleVariant(static_cast<LONG>(probe->number()));
  } else if (name == u"Отметка абсолютная") {
    value = COleVariant(probe->elevationAbsolute());
  } else if (name == u"Отметка относительная") {
    value = COleVariant(-probe->depth());
  } else {
    return 0;
  }
  return 1;
}

Acad::ErrorStatus RvDbGeologyBoreholeViewColumnStyleProbe::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbGeologyBoreholeViewColumnStyle::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  for (const RvRsLabelLayout* layout : {&mLayoutGroundBroken, &mLayoutGroundNormal, &mLayoutWater})
    if (const Acad::ErrorStatus es = layout->dwgOutFields(filer); es != Acad::eOk) return es;
  for (const Sign& sign : mSigns) {
    filer->writeDouble(sign.size);
    filer->writeDouble(sign.offsetX);
    filer->writeDouble(sign.offsetY);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbGeologyBoreholeViewColumnStyleProbe::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  ColumnFiledState kept = columnFiledState();
  Acad::ErrorStatus es = RvDbGeologyBoreholeViewColumnStyle::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  rvgocolumn::LayoutsReadAside layouts;
  Sign signs[3];
  es = rvgofile::readVersion(in, kCurrentVersionNumber, version);
  if (es == Acad::eOk && version == 1) {
    for (RvRsLabelLayout* layout : {&mLayoutGroundBroken, &mLayoutGroundNormal, &mLayoutWater})
      if (es == Acad::eOk) es = layouts.read(filer, *layout);
    if (es == Acad::eOk) {
      for (Sign& sign : signs) in.measure(sign.size).measure(sign.offsetX).measure(sign.offsetY);
      es = in.status();
    }
  }
  if (es != Acad::eOk) {
    restoreColumnFiledState(std::move(kept));
    return es;
  }
  if (version == 1) {
    layouts.take();
    for (int i = 0; i < 3; ++i) mSigns[i] = signs[i];
  }
  return filer->filerStatus();
}
