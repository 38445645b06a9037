#include "RvDbGeologyBoreholeViewStyle.h"

#include <cmath>

#include "RvDbGeologyBorehole.h"
#include "RvDbGeologyBoreholeView.h"
#include "RvGoFiling.h"
#include "RvGoOpened.h"
#include "RvGoRegistration.h"
#include "RvStFeatureData.h"
#include "RvStLayoutBinding.h"
#include "RvStFeatureDataProvider.h"
#include "acgi.h"
#include "afxdisp.h"
#include "dbapserv.h"
#include "dbmtext.h"
#include "dbsymtb.h"
#include "rvstContent.h"
#include "rvstDraw.h"
#include "rvstValueFactory.h"
#include "rvviewFrame.h"

RVST_DEFINE_MEMBERS(RvDbGeologyBoreholeViewStyle,
                    rvgoClass(u"RvDbObjectStyle", u"RVDBGEOLOGYBOREHOLEVIEWSTYLE", u"Стиль окна колонки", true))

namespace {
struct TitleValue {
  const ACHAR* name;
  int kind;
};
const TitleValue kViewTitleValues[] = {
    {u"Название", 1},
    {u"Описание", 1},
    {u"Вертикальный масштаб", 0},
    {u"Абсолютная отметка", 5},
    {u"Глубина", 3},
    {u"Дата начала бурения", 1},
    {u"Дата окончания бурения", 1},
    {u"Номер выработки", 1},
};
}  // namespace

RvDbGeologyBoreholeViewStyle::RvDbGeologyBoreholeViewStyle() {
  mTitle.textStyle = rvview::workingTextStyle();
  mTitle.textHeight = 2.0;
  mTitle.content = u"Инженерно-геологический разрез скважины";
  mTitle.offsetY = 5.0;
  mTitle.borderGap = 1.75;
  mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(u"Заголовок окна - текст", this, true, false));
  mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(u"Заголовок окна - граница", this, true, false));
}

RvDbGeologyBoreholeViewStyle::RvDbGeologyBoreholeViewStyle(const RvDbGeologyBoreholeViewStyle& other)
    : RvDbViewTitleStyle() {
  *this = other;
}

RvDbGeologyBoreholeViewStyle::~RvDbGeologyBoreholeViewStyle() = default;

RvDbGeologyBoreholeViewStyle& RvDbGeologyBoreholeViewStyle::operator=(const RvDbGeologyBoreholeViewStyle& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  RvDbViewTitleStyle::operator=(other);
  return *this;
}

int RvDbGeologyBoreholeViewStyle::titleLocation() const {
  assertReadEnabled();
  return mTitle.location;
}
void RvDbGeologyBoreholeViewStyle::setTitleLocation(int location) {
  assertWriteEnabled();
  mTitle.location = static_cast<Adesk::UInt8>(location);
}
int RvDbGeologyBoreholeViewStyle::titleAttachment() const {
  assertReadEnabled();
  return mTitle.attachment;
}
void RvDbGeologyBoreholeViewStyle::setTitleAttachment(int attachment) {
  assertWriteEnabled();
  mTitle.attachment = static_cast<Adesk::UInt8>(attachment);
}

void RvDbGeologyBoreholeViewStyle::drawTitle(AcGiWorldDraw* worldDraw, RvDbGeologyBoreholeView* view) const {
  assertReadEnabled();
  if (worldDraw == nullptr || view == nullptr || !isView2D(worldDraw) || worldDraw->isDragging()) return;
  rvgo::Opened<RvDbGeologyBorehole> borehole(view->boreholeId());
  if (!borehole) return;
  RvRsDisplayStyle* text = displayTitleText();
  RvRsDisplayStyle* border = displayTitleBorder();
  const bool showText = text != nullptr && text->visibleForDraw(view);
  const bool showBorder = border != nullptr && border->visibleForDraw(view);
  if (!showText && !showBorder) return;
  const LayoutData context{view, borehole.get()};
  AcDbMText mtext;
  mtext.setTextStyle(mTitle.textStyle);
  mtext.setTextHeight(mTitle.textHeight);
  mtext.setRotation(0.0);
  const AcGePoint2d anchor = view->acadLocationPoint(mTitle.location);
  mtext.setLocation(AcGePoint3d(anchor.x + mTitle.offsetX, anchor.y + mTitle.offsetY, 0.0));
  mtext.setAttachment(static_cast<AcDbMText::AttachmentPoint>(mTitle.attachment + 1));
  RvStFeatureData data;
  connectToTitleData(data);
  const RvStLayoutBinding bound(data, context);
  const RvStFeatureDataProvider provider(data);
  mtext.setContents(rvstContentToDisplay(mTitle.content, &provider));
  AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
  if (showText) {
    text->setSubEntityTraits(traits, view);
    rvstDrawMText(worldDraw, &mtext);
  }
  AcDbExtents extents;
  if (showBorder && mtext.getGeomExtents(extents) == Acad::eOk) {
    const double g = mTitle.borderGap;
    const double x0 = extents.minPoint().x - g, y0 = extents.minPoint().y - g;
    const double x1 = extents.maxPoint().x + g, y1 = extents.maxPoint().y + g;
    border->setSubEntityTraits(traits, view);
    const AcGePoint3d corners[4] = {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}};
    for (int i = 0; i < 4; ++i) {
      const AcGePoint3d side[2] = {corners[i], corners[(i + 1) % 4]};
      worldDraw->geometry().polyline(2, side);
    }
  }
}

void RvDbGeologyBoreholeViewStyle::connectToTitleData(RvStFeatureData& data) {
  data.removeAll();
  data.setFeatureGetValueFunc(rvstUnbound(&layout_FeatureGetValue));
  for (const TitleValue& value : kViewTitleValues) data.valueAppend(rvstDefaultValue(value.kind, value.name), 1, 0, 0);
}

int RvDbGeologyBoreholeViewStyle::layout_FeatureGetValue(const LayoutData* context, const CString& name,
                                                         COleVariant& value, const RvStValue*) {
  if (context == nullptr || context->view == nullptr || context->borehole == nullptr) return 0;
  const RvDbGeologyBoreholeView* view = context->view;
  const RvDbGeologyBorehole* borehole = context->borehole;
  if (name == u"Название") {
    value = COleVariant(view->name());
  } else if (name == u"Описание") {
    value = COleVariant(view->description());
  } else if (name == u"Вертикальный масштаб") {
    // Truncated toward zero; the view keeps its scale above 0.
    const double scale = view->scaleVertical();
    value = COleVariant(static_cast<LONG>(scale > 0.0 ? std::trunc(1000.0 / scale) : 0.0));
  } else if (name == u"Абсолютная отметка") {
    value = COleVariant(borehole->elevation());
  } else if (name == u"Глубина") {
    value = COleVariant(borehole->depth());
  } else if (name == u"Дата начала бурения") {
    value = COleVariant(borehole->startDateString());
  } else if (name == u"Дата окончания бурения") {
    value = COleVariant(borehole->endDateString());
  } else if (name == u"Номер выработки") {
    value = COleVariant(borehole->name());
  } else {
    return 0;
  }
  return 1;
}

Acad::ErrorStatus RvDbGeologyBoreholeViewStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbObjectStyle::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return filer->filerStatus();
  writeTitleFields(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbGeologyBoreholeViewStyle::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  FiledState kept = filedState();
  Acad::ErrorStatus es = RvDbObjectStyle::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  TitleFields title;
  if ((es = rvgofile::readVersion(in, kCurrentVersionNumber, version)) == Acad::eOk && version == 1) {
    rvgofile::viewTitle(in, title);
    es = in.status();
  }
  if (es != Acad::eOk) {
    restoreFiledState(std::move(kept));
    return es;
  }
  if (version == 1) mTitle = title;
  return filer->filerStatus();
}
