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
#include "RvStObjectCopies.h"
#include "RvStValueTypes.h"
#include "acgi.h"
#include "afxdisp.h"
#include "rvstValueFactory.h"

RVST_DEFINE_MEMBERS(RvDbGeologyBoreholeViewColumnStyleAquifer,
                    rvgoClass(u"RvDbGeologyBoreholeViewColumnStyle", u"RVDBGEOLOGYBOREHOLEVIEWCOLUMNSTYLEAQUIFER",
                              u"Стиль колонки водоносного горизонта", true))

namespace {
constexpr const ACHAR* kAquiferLabelName = u"Подпись горизонта";
enum AquiferComponent { kAquiferLine = 3, kAquiferSign = 4, kAquiferLabel = 5 };
enum AquiferLocation : unsigned { kAquiferLeft = 20, kAquiferCenter = 21, kAquiferRight = 22 };
}  // namespace

RvDbGeologyBoreholeViewColumnStyleAquifer::RvDbGeologyBoreholeViewColumnStyleAquifer() : mLabelLayout(this) {
  setWidth(15.0);
  setTitleTextContent(u"Водоносный горизонт");
  for (const ACHAR* name : {u"Линия горизонта", u"Знак горизонта", kAquiferLabelName})
    mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(name, this, true, false));
  connectToLayout(&mLabelLayout, kAquiferLabelName);
}

RvDbGeologyBoreholeViewColumnStyleAquifer::RvDbGeologyBoreholeViewColumnStyleAquifer(
    const RvDbGeologyBoreholeViewColumnStyleAquifer& other)
    : RvDbGeologyBoreholeViewColumnStyle(other), mLabelLayout(this) {
  *this = other;
}

RvDbGeologyBoreholeViewColumnStyleAquifer::~RvDbGeologyBoreholeViewColumnStyleAquifer() = default;

RvDbGeologyBoreholeViewColumnStyleAquifer& RvDbGeologyBoreholeViewColumnStyleAquifer::operator=(
    const RvDbGeologyBoreholeViewColumnStyleAquifer& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  RvDbGeologyBoreholeViewColumnStyle::operator=(other);
  mLabelLayout = other.mLabelLayout;
  mSignSize = other.mSignSize;
  mSignOffsetX = other.mSignOffsetX;
  mSignOffsetY = other.mSignOffsetY;
  connectToLayout(&mLabelLayout, kAquiferLabelName);
  return *this;
}

AcRxObject* RvDbGeologyBoreholeViewColumnStyleAquifer::clone() const { return rvstCloneOf(*this); }

Acad::ErrorStatus RvDbGeologyBoreholeViewColumnStyleAquifer::copyFrom(const AcRxObject* other) {
  return rvstCopyFromOf(*this, other);
}

double RvDbGeologyBoreholeViewColumnStyleAquifer::signSize() const {
  assertReadEnabled();
  return mSignSize;
}
void RvDbGeologyBoreholeViewColumnStyleAquifer::setSignSize(double size) {
  assertWriteEnabled();
  mSignSize = size;
}
double RvDbGeologyBoreholeViewColumnStyleAquifer::signOffsetX() const {
  assertReadEnabled();
  return mSignOffsetX;
}
void RvDbGeologyBoreholeViewColumnStyleAquifer::setSignOffsetX(double offset) {
  assertWriteEnabled();
  mSignOffsetX = offset;
}
double RvDbGeologyBoreholeViewColumnStyleAquifer::signOffsetY() const {
  assertReadEnabled();
  return mSignOffsetY;
}
void RvDbGeologyBoreholeViewColumnStyleAquifer::setSignOffsetY(double offset) {
  assertWriteEnabled();
  mSignOffsetY = offset;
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
RvRsLabelLayout& RvDbGeologyBoreholeViewColumnStyleAquifer::layoutLabel() { return mLabelLayout; }

void RvDbGeologyBoreholeViewColumnStyleAquifer::connectToLayout(RvRsLabelLayout* layout, const CString& name) {
  RvStFeatureData& data =
      connectLayout(layout, name, rvstUnbound(&layout_FeatureGetLocation), rvstUnbound(&layout_FeatureGetValue));
  data.valueAppend(rvstDefaultValue(RvSt::kValueString, u"Название"), 1, 0, 0);
  data.valueAppend(rvstDefaultValue(RvSt::kValueString, u"Описание"), 1, 0, 0);
  data.valueAppend(rvstDefaultValue(RvSt::kValueElevation, u"Отметка абсолютная"), 1, 0, 0);
  data.valueAppend(rvstDefaultValue(RvSt::kValueElevation, u"Отметка относительная"), 1, 0, 0);
  data.locationAppend(u"Слева", kAquiferLeft, false);
  data.locationAppend(u"По центру", kAquiferCenter, false);
  data.locationAppend(u"Справа", kAquiferRight, false);
}

void RvDbGeologyBoreholeViewColumnStyleAquifer::createDefault() {
  assertWriteEnabled();
  mLabelLayout.removeAll();
  rvgocolumn::appendLabelText(
      mLabelLayout, {u"Отметка", rvgocolumn::valueField(RvSt::kValueElevation, u"Отметка абсолютная"), kAquiferCenter,
                     2.0, 0.0, 0.5, 7});
}

int RvDbGeologyBoreholeViewColumnStyleAquifer::drawColumn(AcGiWorldDraw* worldDraw, RvDbGeologyBoreholeView* view,
                                                          RvDbGeologyBorehole* borehole,
                                                          RvRsGeologyBoreholeViewColumn* column, int& marker,
                                                          AcArray<AcGePoint2d>& starts,
                                                          AcArray<AcGePoint2d>& ends) const {
  assertReadEnabled();
  if (!isView2D(worldDraw)) return 0;
  const AcGeBoundBlock2d box = column->acadBound();
  const double left = box.minPoint().x, right = box.maxPoint().x;
  for (int i = 0; i < borehole->aquiferCount(); ++i) {
    const RvRsGeologyBoreholeAquifer* aquifer = borehole->aquiferAt(i);
    const double y = view->transElevationToAcad(borehole->elevation() - aquifer->depth());
    if (y == kRvGoNoValue) continue;
    if (rvgocolumn::drawnComponent(*this, kAquiferLine, worldDraw, view) != nullptr)
      drawMarkedSegment(worldDraw, AcGePoint2d(left, y), AcGePoint2d(right, y), marker, starts, ends);
    if (rvgocolumn::drawnComponent(*this, kAquiferSign, worldDraw, view) != nullptr) {
      const AcGePoint2d tip(left + mSignOffsetX, y + mSignOffsetY);
      const AcGePoint2d sign[3] = {tip, AcGePoint2d(tip.x - mSignSize, tip.y + 1.5 * mSignSize),
                                   AcGePoint2d(tip.x + mSignSize, tip.y + 1.5 * mSignSize)};
      rvgocolumn::filledShell(worldDraw, sign, 3);
    }
    if (rvgocolumn::drawnComponent(*this, kAquiferLabel, worldDraw, view) != nullptr) {
      const LayoutData context{aquifer, left, left + std::abs(right - left) * 0.5, right, y};
      rvstDrawLayoutFor(mLabelLayout, worldDraw, view, context);
    }
  }
  return 1;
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

Acad::ErrorStatus RvDbGeologyBoreholeViewColumnStyleAquifer::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbGeologyBoreholeViewColumnStyle::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  if (const Acad::ErrorStatus es = mLabelLayout.dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeDouble(mSignSize);
  filer->writeDouble(mSignOffsetX);
  filer->writeDouble(mSignOffsetY);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbGeologyBoreholeViewColumnStyleAquifer::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  ColumnFiledState kept = columnFiledState();
  Acad::ErrorStatus es = RvDbGeologyBoreholeViewColumnStyle::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  rvgocolumn::LayoutsReadAside layouts;
  double size = 0.0, offsetX = 0.0, offsetY = 0.0;
  es = rvgofile::readVersion(in, kCurrentVersionNumber, version);
  if (es == Acad::eOk && version == 1) {
    es = layouts.read(filer, mLabelLayout);
    if (es == Acad::eOk) {
      in.measure(size).measure(offsetX).measure(offsetY);
      es = in.status();
    }
  }
  if (es != Acad::eOk) {
    restoreColumnFiledState(std::move(kept));
    return es;
  }
  if (version == 1) {
    layouts.take();
    mSignSize = size;
    mSignOffsetX = offsetX;
    mSignOffsetY = offsetY;
  }
  return filer->filerStatus();
}
