#include "RvDbGeologyBoreholeViewColumnStyle.h"

#include <cmath>

#include "RvDbGeologyBoreholeView.h"
#include "RvGoFiling.h"
#include "RvGoRegistration.h"
#include "RvRsGeologyBoreholeViewColumn.h"
#include "RvRsLabelLayout.h"
#include "RvStFeatureData.h"
#include "RvStLayoutBinding.h"
#include "RvStFeatureDataProvider.h"
#include "acgi.h"
#include "afxdisp.h"
#include "dbapserv.h"
#include "dbmtext.h"
#include "dbsymtb.h"
#include "RvStValueTypes.h"
#include "RvViewLayoutRegistry.h"
#include "rvviewFrame.h"
#include "rvstContent.h"
#include "rvstDraw.h"
#include "rvstValueFactory.h"

RVST_DEFINE_MEMBERS(RvDbGeologyBoreholeViewColumnStyle,
                    rvgoClass(u"RvDbObjectStyle", u"RVDBGEOLOGYBOREHOLEVIEWCOLUMNSTYLE", u"Базовый стиль колонки",
                              true))

RvDbGeologyBoreholeViewColumnStyle::RvDbGeologyBoreholeViewColumnStyle() = default;

RvDbGeologyBoreholeViewColumnStyle::RvDbGeologyBoreholeViewColumnStyle(const RvDbGeologyBoreholeViewColumnStyle& other)
    : RvDbTitledLayoutStyle() {
  *this = other;
}

RvDbGeologyBoreholeViewColumnStyle::~RvDbGeologyBoreholeViewColumnStyle() = default;

RvDbGeologyBoreholeViewColumnStyle& RvDbGeologyBoreholeViewColumnStyle::operator=(
    const RvDbGeologyBoreholeViewColumnStyle& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  RvDbTitledLayoutStyle::operator=(other);
  mWidth = other.mWidth;
  mTitleHeight = other.mTitleHeight;
  mTitleTextDirection = other.mTitleTextDirection;
  return *this;
}

double RvDbGeologyBoreholeViewColumnStyle::width() const {
  assertReadEnabled();
  return mWidth;
}
void RvDbGeologyBoreholeViewColumnStyle::setWidth(double width) {
  assertWriteEnabled();
  mWidth = width;
}
double RvDbGeologyBoreholeViewColumnStyle::titleHeight() const {
  assertReadEnabled();
  return mTitleHeight;
}
void RvDbGeologyBoreholeViewColumnStyle::setTitleHeight(double height) {
  assertWriteEnabled();
  mTitleHeight = height;
}
AcGeVector3d RvDbGeologyBoreholeViewColumnStyle::titleTextDirection() const {
  assertReadEnabled();
  return mTitleTextDirection;
}
void RvDbGeologyBoreholeViewColumnStyle::setTitleTextDirection(const AcGeVector3d& direction) {
  assertWriteEnabled();
  mTitleTextDirection = direction;
}

RvRsDisplayStyle* RvDbGeologyBoreholeViewColumnStyle::displayColumnBorder() const { return displayStyle2dAt(0); }

RvStFeatureData& RvDbGeologyBoreholeViewColumnStyle::connectLayout(RvRsLabelLayout* layout, const CString& name,
                                                                   RvStFeatureData::LocationCallback location,
                                                                   RvStFeatureData::ValueCallback value) {
  return connectTitledLayout(*layout, name, location, value);
}

Acad::ErrorStatus RvDbGeologyBoreholeViewColumnStyle::readKindRecord(
    AcDbDwgFiler* filer, Adesk::UInt32 current, const std::function<Acad::ErrorStatus(rvscfile::Reader&)>& readOwn) {
  assertWriteEnabled();
  ColumnFiledState kept{filedState(), mWidth, mTitleHeight, mTitled, mTitleTextDirection};
  Acad::ErrorStatus es = RvDbGeologyBoreholeViewColumnStyle::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  es = rvgofile::readVersion(in, current, version);
  if (es == Acad::eOk && version == current) es = readOwn(in);
  if (es != Acad::eOk) {
    restoreFiledState(std::move(kept.object));
    mWidth = kept.width;
    mTitleHeight = kept.titleHeight;
    mTitled = std::move(kept.titled);
    mTitleTextDirection = kept.titleTextDirection;
    return es;
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbGeologyBoreholeViewColumnStyle::readLayoutsAside(rvgofile::Reader& in,
                                                                       RvViewLayoutsReadAside& aside,
                                                                       RvRsLabelLayout* layouts, int count) {
  for (int i = 0; i < count; ++i)
    if (const Acad::ErrorStatus es = aside.read(in.filer(), layouts[i]); es != Acad::eOk) return es;
  return Acad::eOk;
}

void RvDbGeologyBoreholeViewColumnStyle::createDefault() { assertWriteEnabled(); }

void RvDbGeologyBoreholeViewColumnStyle::drawMarkedSegment(AcGiWorldDraw* worldDraw, const AcGePoint2d& from,
                                                           const AcGePoint2d& to, int& marker,
                                                           AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends) {
  rvview::markedSegment(worldDraw, from, to, marker, starts, ends);
}

void RvDbGeologyBoreholeViewColumnStyle::drawColumnBorder(AcGiWorldDraw* worldDraw, RvDbGeologyBoreholeView* view,
                                                          RvRsGeologyBoreholeViewColumn* column,
                                                          const AcGePoint2d& lowerLeft, const AcGePoint2d& upperRight,
                                                          int& marker, AcArray<AcGePoint2d>& starts,
                                                          AcArray<AcGePoint2d>& ends) const {
  assertReadEnabled();
  if (!isView2D(worldDraw)) return;
  const double x1 = lowerLeft.x, y1 = lowerLeft.y, x2 = upperRight.x, y2 = upperRight.y;
  const auto drawBox = [&](double bottom, double top) {
    const AcGePoint2d corners[4] = {{x1, bottom}, {x1, top}, {x2, top}, {x2, bottom}};
    for (int i = 0; i < 4; ++i)
      rvview::markedSegment(worldDraw, corners[i], corners[(i + 1) % 4], marker, starts, ends);
  };
  if (RvRsDisplayStyle* frame = displayColumnBorder(); rvview::visible(frame, view)) {
    rvview::useTraits(worldDraw, frame, view);
    drawBox(y1, y2);
  }
  if (RvRsDisplayStyle* title = displayTitleBorder(); rvview::visible(title, view)) {
    rvview::useTraits(worldDraw, title, view);
    drawBox(y2, y2 + mTitleHeight);
  }
  RvRsDisplayStyle* text = displayTitleText();
  if (!rvview::visible(text, view)) return;
  AcDbMText mtext;
  mtext.setTextStyle(mTitled.titleTextStyle);
  mtext.setTextHeight(mTitled.titleTextHeight);
  mtext.setLocation(AcGePoint3d((x1 + x2) / 2, y2 + mTitleHeight / 2, 0.0));
  mtext.setDirection(mTitleTextDirection);
  mtext.setWidth(mWidth - 4.0);
  mtext.setAttachment(AcDbMText::kMiddleCenter);
  rvview::useTraits(worldDraw, text, view);
  RvStFeatureData data;
  const LayoutData context{column, this};
  connectToTitleData(data);
  const RvStLayoutBinding bound(data, context);
  const RvStFeatureDataProvider provider(data);
  mtext.setContents(rvstContentToDisplay(mTitled.titleTextContent, &provider));
  rvstDrawMText(worldDraw, &mtext);
}

void RvDbGeologyBoreholeViewColumnStyle::connectToTitleData(RvStFeatureData& data) {
  rvview::appendValues(data, rvstUnbound(&layout_FeatureGetValue),
                       {{RvSt::kValueString, u"Тип колонки"},
                        {RvSt::kValueString, u"Описание колонки"},
                        {RvSt::kValueString, u"Стиль колонки"}});
}

int RvDbGeologyBoreholeViewColumnStyle::layout_FeatureGetValue(const LayoutData* context, const CString& name,
                                                               COleVariant& value, const RvStValue*) {
  if (context == nullptr || context->column == nullptr || context->style == nullptr) return 0;
  const RvRsGeologyBoreholeViewColumn* column = context->column;
  if (name == u"Тип колонки") {
    value = COleVariant(column->typeString());
  } else if (name == u"Описание колонки") {
    value = COleVariant(column->description());
  } else if (name == u"Стиль колонки") {
    value = COleVariant(context->style->name());
  } else {
    return 0;
  }
  return 1;
}

Acad::ErrorStatus RvDbGeologyBoreholeViewColumnStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbObjectStyle::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeDouble(mWidth);
  filer->writeHardPointerId(AcDbHardPointerId(mTitled.textStyle));
  filer->writeDouble(mTitleHeight);
  filer->writeDouble(mTitled.titleTextHeight);
  filer->writeHardPointerId(AcDbHardPointerId(mTitled.titleTextStyle));
  filer->writeString(mTitled.titleTextContent);
  filer->writeVector3d(mTitleTextDirection);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbGeologyBoreholeViewColumnStyle::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  FiledState kept = filedState();
  Acad::ErrorStatus es = RvDbObjectStyle::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  double width = 0.0, titleHeight = 0.0;
  TitledFields titled;
  AcGeVector3d direction;
  if ((es = rvgofile::readVersion(in, kCurrentVersionNumber, version)) == Acad::eOk && version == 1) {
    in.measure(width).read(titled.textStyle, AcDbTextStyleTableRecord::desc()).measure(titleHeight);
    in.measure(titled.titleTextHeight).read(titled.titleTextStyle, AcDbTextStyleTableRecord::desc());
    in.read(titled.titleTextContent);
    if (in.ok()) in.nested(filer->readVector3d(&direction));
    if (in.ok() && !(std::isfinite(direction.x) && std::isfinite(direction.y) && std::isfinite(direction.z)))
      in.refuse();
    es = in.status();
  }
  if (es != Acad::eOk) {
    restoreFiledState(std::move(kept));
    return es;
  }
  if (version == 1) {
    mWidth = width;
    mTitleHeight = titleHeight;
    mTitled = titled;
    mTitleTextDirection = direction;
  }
  return filer->filerStatus();
}
