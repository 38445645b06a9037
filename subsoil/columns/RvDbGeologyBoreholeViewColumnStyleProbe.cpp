#include "RvDbGeologyBoreholeViewColumnStyleProbe.h"

#include <cmath>

#include "RvDbGeologyBorehole.h"
#include "RvDbGeologyBoreholeView.h"
#include "RvGoColumnKinds.h"
#include "RvGoFiling.h"
#include "RvGoRegistration.h"
#include "RvRsGeologyBoreholeViewColumn.h"
#include "RvStLayoutBinding.h"
#include "RvStValueTypes.h"
#include "acgi.h"
#include "afxdisp.h"
#include "rvstValueFactory.h"
#include "rvutColors.h"

RVST_DEFINE_MEMBERS(RvDbGeologyBoreholeViewColumnStyleProbe,
                    rvgoClass(u"RvDbGeologyBoreholeViewColumnStyle", u"RVDBGEOLOGYBOREHOLEVIEWCOLUMNSTYLEPROBE",
                              u"Стиль колонки проб", true))

namespace {
enum ProbeComponent { kProbeLine = 3, kProbeFirstSign = 4 };
// The sign component of a kind; its label component follows it.
int probeSignComponent(int kind) { return kProbeFirstSign + 2 * kind; }
constexpr rvgocolumn::PublishedValue kProbeValues[] = {{RvSt::kValueInteger, u"Номер"},
                                                       {RvSt::kValueElevation, u"Отметка абсолютная"},
                                                       {RvSt::kValueElevation, u"Отметка относительная"}};
}  // namespace

RvDbGeologyBoreholeViewColumnStyleProbe::RvDbGeologyBoreholeViewColumnStyleProbe() {
  setWidth(15.0);
  setTitleTextContent(u"Пробы");
  mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(u"Линия пробы", this, true, false));
  for (const ACHAR* kind : kLayoutNames) {
    mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(CString(kind) + u" - Знак", this, true, false));
    mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(CString(kind) + u" - Подпись", this, true, false));
  }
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

#define RV_PROBE_SIGN_ACCESSORS(Name, kind, field)               \
  double RvDbGeologyBoreholeViewColumnStyleProbe::Name() const { \
    assertReadEnabled();                                         \
    return mSettings[kind].field;                                \
  }
#define RV_PROBE_SIGN_SETTER(Name, kind, field)                      \
  void RvDbGeologyBoreholeViewColumnStyleProbe::Name(double value) { \
    assertWriteEnabled();                                            \
    mSettings[kind].field = value;                                   \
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

void RvDbGeologyBoreholeViewColumnStyleProbe::publish(RvStFeatureData& data) {
  rvgocolumn::publish(data, kProbeValues, rvgocolumn::kLevelLocations);
}

void RvDbGeologyBoreholeViewColumnStyleProbe::createDefault() {
  assertWriteEnabled();
  for (int kind = 0; kind < 3; ++kind)
    if (RvRsDisplayStyle* sign = displayStyle2dAt(probeSignComponent(kind))) sign->setColor(rvedStringToColor(u"1"));
  for (RvRsLabelLayout& layout : mKindLayouts) {
    layout.removeAll();
    rvgocolumn::appendLabelText(layout,
                                {u"Отметка", rvgocolumn::valueField(RvSt::kValueElevation, u"Отметка абсолютная"),
                                 rvgocolumn::kLevelCenter, 2.0, 0.0, 0.5, 7});
  }
}

void RvDbGeologyBoreholeViewColumnStyleProbe::drawContent(const rvgocolumn::ColumnDraw& draw) const {
  RvDbGeologyBorehole* borehole = draw.borehole;
  AcGiWorldDraw* worldDraw = draw.worldDraw;
  const double x0 = draw.left();
  for (int i = 0; i < borehole->probeCount(); ++i) {
    const RvRsGeologyBoreholeProbe* probe = borehole->probeAt(i);
    const double y = draw.view->transElevationToAcad(borehole->elevation() - probe->depth());
    if (y == kRvGoNoValue) continue;
    if (rvgocolumn::drawnComponent(*this, kProbeLine, worldDraw, draw.view) != nullptr) draw.across(y);
    const int kind = probe->probeType();
    if (kind < 0 || kind > 2) continue;
    const Sign& sign = mSettings[kind];
    const double s = sign.size, px = x0 + sign.offsetX, py = y + sign.offsetY;
    if (rvgocolumn::drawnComponent(*this, probeSignComponent(kind), worldDraw, draw.view) != nullptr) {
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
    if (rvgocolumn::drawnComponent(*this, probeSignComponent(kind) + 1, worldDraw, draw.view) != nullptr) {
      const LayoutData context{probe, x0, draw.center(), draw.right(), y};
      rvstDrawLayoutFor(mKindLayouts[kind], worldDraw, draw.view, context);
    }
  }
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

Acad::ErrorStatus RvDbGeologyBoreholeViewColumnStyleProbe::writeOwnPart(AcDbDwgFiler* filer) const {
  if (const Acad::ErrorStatus es = writeLayouts(filer); es != Acad::eOk) return es;
  for (const Sign& sign : mSettings) rvgocolumn::writeSign(filer, sign);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGeologyBoreholeViewColumnStyleProbe::readOwnPart(rvscfile::Reader& in,
                                                                       rvgocolumn::LayoutsReadAside& layouts,
                                                                       RvGoProbeSigns& read) {
  if (const Acad::ErrorStatus es = readLayouts(in, layouts); es != Acad::eOk) return es;
  for (Sign& sign : read) rvgocolumn::readSign(in, sign);
  return in.status();
}
