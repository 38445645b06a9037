#include "RvDbGeologyBoreholeViewColumnStyleAquifer.h"

#include "RvDbGeologyAquifer.h"
#include "RvDbGeologyBorehole.h"
#include "RvDbGeologyBoreholeView.h"
#include "RvGoColumnKinds.h"
#include "RvGoFiling.h"
#include "RvGoOpened.h"
#include "RvGoRegistration.h"
#include "RvGoTypes.h"
#include "RvRsGeologyBoreholeViewColumn.h"
#include "RvStLayoutBinding.h"
#include "RvStValueTypes.h"
#include "acgi.h"
#include "afxdisp.h"
#include "rvstValueFactory.h"

RVST_DEFINE_MEMBERS(RvDbGeologyBoreholeViewColumnStyleAquifer,
                    rvgoClass(u"RvDbGeologyBoreholeViewColumnStyle", u"RVDBGEOLOGYBOREHOLEVIEWCOLUMNSTYLEAQUIFER",
                              u"Стиль колонки водоносного горизонта", true))

namespace {
enum AquiferComponent { kAquiferLine = 3, kAquiferSign = 4, kAquiferLabel = 5 };
constexpr rvgocolumn::PublishedValue kAquiferValues[] = {{RvSt::kValueString, u"Название"},
                                                         {RvSt::kValueString, u"Описание"},
                                                         {RvSt::kValueElevation, u"Отметка абсолютная"},
                                                         {RvSt::kValueElevation, u"Отметка относительная"}};
}  // namespace

RvDbGeologyBoreholeViewColumnStyleAquifer::RvDbGeologyBoreholeViewColumnStyleAquifer() {
  setWidth(15.0);
  setTitleTextContent(u"Водоносный горизонт");
  for (const ACHAR* name : {u"Линия горизонта", u"Знак горизонта", kLayoutNames[0]})
    mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(name, this, true, false));
}

double RvDbGeologyBoreholeViewColumnStyleAquifer::signSize() const {
  assertReadEnabled();
  return mSettings.size;
}
void RvDbGeologyBoreholeViewColumnStyleAquifer::setSignSize(double size) {
  assertWriteEnabled();
  mSettings.size = size;
}
double RvDbGeologyBoreholeViewColumnStyleAquifer::signOffsetX() const {
  assertReadEnabled();
  return mSettings.offsetX;
}
void RvDbGeologyBoreholeViewColumnStyleAquifer::setSignOffsetX(double offset) {
  assertWriteEnabled();
  mSettings.offsetX = offset;
}
double RvDbGeologyBoreholeViewColumnStyleAquifer::signOffsetY() const {
  assertReadEnabled();
  return mSettings.offsetY;
}
void RvDbGeologyBoreholeViewColumnStyleAquifer::setSignOffsetY(double offset) {
  assertWriteEnabled();
  mSettings.offsetY = offset;
}
RvRsDisplayStyle* RvDbGeologyBoreholeViewColumnStyleAquifer::displayLine() const {
  return displayStyle2dAt(kAquiferLine);
}
RvRsDisplayStyle* RvDbGeologyBoreholeViewColumnStyleAquifer::displaySign() const {
  return displayStyle2dAt(kAquiferSign);
}
RvRsDisplayStyle* RvDbGeologyBoreholeViewColumnStyleAquifer::displayLabel() const {
  return displayStyle2dAt(kAquiferLabel);
}

void RvDbGeologyBoreholeViewColumnStyleAquifer::publish(RvStFeatureData& data) {
  rvgocolumn::publish(data, kAquiferValues, rvgocolumn::kLevelLocations);
}

void RvDbGeologyBoreholeViewColumnStyleAquifer::createDefault() {
  assertWriteEnabled();
  layoutLabel().removeAll();
  rvgocolumn::appendLabelText(layoutLabel(),
                              {u"Отметка", rvgocolumn::valueField(RvSt::kValueElevation, u"Отметка абсолютная"),
                               rvgocolumn::kLevelCenter, 2.0, 0.0, 0.5, 7});
}

void RvDbGeologyBoreholeViewColumnStyleAquifer::drawContent(const rvgocolumn::ColumnDraw& draw) const {
  RvDbGeologyBorehole* borehole = draw.borehole;
  const double left = draw.left(), right = draw.right();
  for (int i = 0; i < borehole->aquiferCount(); ++i) {
    const RvRsGeologyBoreholeAquifer* aquifer = borehole->aquiferAt(i);
    const double y = draw.view->transElevationToAcad(borehole->elevation() - aquifer->depth());
    if (y == kRvGoNoValue) continue;
    if (rvgocolumn::drawnComponent(*this, kAquiferLine, draw.worldDraw, draw.view) != nullptr) draw.across(y);
    if (rvgocolumn::drawnComponent(*this, kAquiferSign, draw.worldDraw, draw.view) != nullptr) {
      const double size = mSettings.size;
      const AcGePoint2d tip(left + mSettings.offsetX, y + mSettings.offsetY);
      const AcGePoint2d sign[3] = {tip, AcGePoint2d(tip.x - size, tip.y + 1.5 * size),
                                   AcGePoint2d(tip.x + size, tip.y + 1.5 * size)};
      rvgocolumn::filledShell(draw.worldDraw, sign, 3);
    }
    if (rvgocolumn::drawnComponent(*this, kAquiferLabel, draw.worldDraw, draw.view) != nullptr) {
      const LayoutData context{aquifer, left, draw.center(), right, y};
      rvstDrawLayoutFor(mKindLayouts[0], draw.worldDraw, draw.view, context);
    }
  }
}

int RvDbGeologyBoreholeViewColumnStyleAquifer::layout_FeatureGetLocation(const LayoutData* context, unsigned int number,
                                                                         AcGePoint2d& point, const RvRsLabelEntity*) {
  const LayoutData& d = rvstLayoutContext(context);
  return rvgocolumn::levelLocation(number, d.left, d.center, d.right, d.y, point);
}

int RvDbGeologyBoreholeViewColumnStyleAquifer::layout_FeatureGetValue(const LayoutData* context, const CString& name,
                                                                      COleVariant& value, const RvStValue*) {
  const RvRsGeologyBoreholeAquifer* aquifer = rvstLayoutContext(context).aquifer;
  if (aquifer == nullptr) return 0;
  if (name == u"Название" || name == u"Описание") {
    rvgo::Opened<RvDbGeologyAquifer> object(aquifer->aquiferId());
    if (!object) return 0;
    value = COleVariant(name == u"Название" ? object->name() : object->description());
  } else if (name == u"Отметка абсолютная") {
    value = COleVariant(aquifer->elevationAbsolute());
  } else if (name == u"Отметка относительная") {
    value = COleVariant(-aquifer->depth());
  } else {
    return 0;
  }
  return 1;
}

Acad::ErrorStatus RvDbGeologyBoreholeViewColumnStyleAquifer::writeOwnPart(AcDbDwgFiler* filer) const {
  if (const Acad::ErrorStatus es = writeLayouts(filer); es != Acad::eOk) return es;
  rvgocolumn::writeSign(filer, mSettings);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGeologyBoreholeViewColumnStyleAquifer::readOwnPart(rvscfile::Reader& in,
                                                                         rvgocolumn::LayoutsReadAside& layouts,
                                                                         rvgocolumn::LevelSign& read) {
  if (const Acad::ErrorStatus es = readLayouts(in, layouts); es != Acad::eOk) return es;
  rvgocolumn::readSign(in, read);
  return in.status();
}
