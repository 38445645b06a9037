#include "RvRsGeologyBoreholeViewColumn.h"

#include "RvDbGeologyBorehole.h"
#include "RvDbGeologyBoreholeView.h"
#include "RvDbGeologyBoreholeViewColumnSet.h"
#include "RvDbGeologyBoreholeViewColumnStyle.h"
#include "RvDbGeologyBoreholeViewColumnStyleAquifer.h"
#include "RvDbGeologyBoreholeViewColumnStyleConsistency.h"
#include "RvDbGeologyBoreholeViewColumnStyleElement.h"
#include "RvDbGeologyBoreholeViewColumnStyleGraph.h"
#include "RvDbGeologyBoreholeViewColumnStyleProbe.h"
#include "RvGoFiling.h"
#include "RvGoOpened.h"

namespace {
const ACHAR* const kColumnTypeTexts[] = {u"ИГЭ", u"Консистенция", u"Пробы", u"Водоносный горизонт",
                                         u"Графики зондирования"};
}  // namespace

RvRsGeologyBoreholeViewColumn::RvRsGeologyBoreholeViewColumn(ColumnType type) : mType(type) {}

RvRsGeologyBoreholeViewColumn::RvRsGeologyBoreholeViewColumn(const RvRsGeologyBoreholeViewColumn& other)
    : RvRsObject(other) {
  *this = other;
}

RvRsGeologyBoreholeViewColumn::~RvRsGeologyBoreholeViewColumn() = default;

RvRsGeologyBoreholeViewColumn& RvRsGeologyBoreholeViewColumn::operator=(const RvRsGeologyBoreholeViewColumn& other) {
  if (&other == this) return *this;
  RvRsObject::operator=(other);
  mType = other.mType;
  mVisibility = other.mVisibility;
  mStyle = other.mStyle;
  mDescription = other.mDescription;
  mGap = other.mGap;
  mPrev = other.mPrev;
  mNext = other.mNext;
  return *this;
}

RvRsGeologyBoreholeViewColumn::ColumnType RvRsGeologyBoreholeViewColumn::type() const {
  assertReadEnabled();
  return static_cast<ColumnType>(mType);
}
CString RvRsGeologyBoreholeViewColumn::typeString() const {
  assertReadEnabled();
  return mType < std::size(kColumnTypeTexts) ? CString(kColumnTypeTexts[mType]) : CString();
}
AcDbObjectId RvRsGeologyBoreholeViewColumn::style() const {
  assertReadEnabled();
  return mStyle;
}
void RvRsGeologyBoreholeViewColumn::setStyle(const AcDbObjectId& id) {
  assertWriteEnabled();
  mStyle = id;
}
double RvRsGeologyBoreholeViewColumn::gap() const {
  assertReadEnabled();
  return mGap;
}
void RvRsGeologyBoreholeViewColumn::setGap(double gap) {
  assertWriteEnabled();
  mGap = gap;
}
CString RvRsGeologyBoreholeViewColumn::description() const {
  assertReadEnabled();
  return mDescription;
}
void RvRsGeologyBoreholeViewColumn::setDescription(const CString& description) {
  assertWriteEnabled();
  mDescription = description;
}
bool RvRsGeologyBoreholeViewColumn::visibility() const {
  assertReadEnabled();
  return mVisibility;
}
void RvRsGeologyBoreholeViewColumn::setVisibility(bool visible) {
  assertWriteEnabled();
  mVisibility = visible;
}
RvRsGeologyBoreholeViewColumn* RvRsGeologyBoreholeViewColumn::prevColumn() const { return mPrev; }
RvRsGeologyBoreholeViewColumn* RvRsGeologyBoreholeViewColumn::nextColumn() const { return mNext; }

double RvRsGeologyBoreholeViewColumn::width() const {
  rvgo::Opened<RvDbGeologyBoreholeViewColumnStyle> style(mStyle);
  return style ? style->width() : 0.0;
}

RvDbGeologyBoreholeView* RvRsGeologyBoreholeViewColumn::ownerBoreholeView() const {
  AcDbObject* owner = ownerDbObject();
  return owner != nullptr && owner->isA() == RvDbGeologyBoreholeView::desc()
             ? static_cast<RvDbGeologyBoreholeView*>(owner)
             : nullptr;
}

RvDbGeologyBoreholeViewColumnSet* RvRsGeologyBoreholeViewColumn::ownerColumnSet() const {
  AcDbObject* owner = ownerDbObject();
  if (auto* set = RvDbGeologyBoreholeViewColumnSet::cast(owner)) return set;
  if (auto* view = RvDbGeologyBoreholeView::cast(owner)) return &view->columnSet();
  return nullptr;
}

void RvRsGeologyBoreholeViewColumn::horizontalBounds(double& left, double& right) const {
  const double w = width();
  if (mPrev == nullptr) {
    const RvDbGeologyBoreholeView* view = ownerBoreholeView();
    const bool placed = view != nullptr && view->boreholeDepth() != kRvGoNoValue;
    const double x = placed ? view->position().x : 0.0;
    left = x;
    right = x + w + mGap;
    return;
  }
  double prevLeft = 0.0, prevRight = 0.0;
  mPrev->horizontalBounds(prevLeft, prevRight);
  left = prevLeft + mPrev->width() + mGap;
  right = prevRight + w + mGap;
}

AcGeBoundBlock2d RvRsGeologyBoreholeViewColumn::acadBound() const {
  double left = 0.0, right = 0.0;
  horizontalBounds(left, right);
  double low = 0.0, high = 0.0;
  if (const RvDbGeologyBoreholeView* view = ownerBoreholeView(); view != nullptr) {
    const double depth = view->boreholeDepth();
    if (depth != kRvGoNoValue) {
      high = view->position().y;
      low = high - depth * view->scaleVertical();
    }
  }
  return AcGeBoundBlock2d(AcGePoint2d(left, low), AcGePoint2d(right, high));
}

AcGeBoundBlock2d RvRsGeologyBoreholeViewColumn::acadBoundFull() const {
  AcGeBoundBlock2d box = acadBound();
  rvgo::Opened<RvDbGeologyBoreholeViewColumnStyle> style(mStyle);
  if (style) box.extend(AcGePoint2d(box.maxPoint().x, box.maxPoint().y + style->titleHeight()));
  return box;
}

double RvRsGeologyBoreholeViewColumn::top() const { return acadBound().maxPoint().y; }
double RvRsGeologyBoreholeViewColumn::bottom() const { return acadBound().minPoint().y; }

Acad::ErrorStatus RvRsGeologyBoreholeViewColumn::dwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeUInt8(mType);
  filer->writeBool(mVisibility);
  filer->writeHardPointerId(AcDbHardPointerId(mStyle));
  filer->writeString(mDescription);
  filer->writeDouble(mGap);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsGeologyBoreholeViewColumn::dwgInFields(AcDbDwgFiler* filer) {
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  Acad::ErrorStatus es = rvgofile::readVersion(in, kCurrentVersionNumber, version);
  if (es != Acad::eOk || version == 0) return es;
  Adesk::UInt8 type = 0;
  bool visible = true;
  AcDbObjectId style;
  CString description;
  double gap = 0.0;
  in.read(type).read(visible).read(style, RvDbGeologyBoreholeViewColumnStyle::desc()).read(description).measure(gap);
  // A column shows one of the five kinds of data: another is a damaged record, refused.
  if (in.ok() && type > kColumnGraph) in.refuse();
  if (!in.ok()) return in.status();
  mType = type;
  mVisibility = visible;
  mStyle = style;
  mDescription = description;
  mGap = gap;
  return Acad::eOk;
}

namespace {
// The content of a column through the style kind of its type; nothing when the style is of another kind.
template <class Kind>
void drawColumnKind(RvDbGeologyBoreholeViewColumnStyle* style, AcGiWorldDraw* worldDraw, RvDbGeologyBoreholeView* view,
                    RvDbGeologyBorehole* borehole, RvRsGeologyBoreholeViewColumn* column, int& counter,
                    AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends) {
  if (const Kind* kind = Kind::cast(style)) kind->drawColumn(worldDraw, view, borehole, column, counter, starts, ends);
}
}  // namespace

void RvRsGeologyBoreholeViewColumn::worldDraw(AcGiWorldDraw* worldDraw, int& counter, AcArray<AcGePoint2d>& starts,
                                              AcArray<AcGePoint2d>& ends) {
  RvDbGeologyBoreholeView* view = ownerBoreholeView();
  if (view == nullptr) return;
  const AcGeBoundBlock2d box = acadBound();
  rvgo::Opened<RvDbGeologyBoreholeViewColumnStyle> style(mStyle);
  if (!style) return;
  style->drawColumnBorder(worldDraw, view, this, box.minPoint(), box.maxPoint(), counter, starts, ends);
  // A column hidden keeps its place, frame and title.
  if (!mVisibility) return;
  rvgo::Opened<RvDbGeologyBorehole> borehole(view->boreholeId());
  if (!borehole) return;
  RvDbGeologyBorehole* b = borehole.get();
  switch (mType) {
    case kColumnElement:
      drawColumnKind<RvDbGeologyBoreholeViewColumnStyleElement>(style.get(), worldDraw, view, b, this, counter, starts,
                                                                ends);
      break;
    case kColumnConsistency:
      drawColumnKind<RvDbGeologyBoreholeViewColumnStyleConsistency>(style.get(), worldDraw, view, b, this, counter,
                                                                    starts, ends);
      break;
    case kColumnProbe:
      drawColumnKind<RvDbGeologyBoreholeViewColumnStyleProbe>(style.get(), worldDraw, view, b, this, counter, starts,
                                                              ends);
      break;
    case kColumnAquifer:
      drawColumnKind<RvDbGeologyBoreholeViewColumnStyleAquifer>(style.get(), worldDraw, view, b, this, counter, starts,
                                                                ends);
      break;
    case kColumnGraph:
      drawColumnKind<RvDbGeologyBoreholeViewColumnStyleGraph>(style.get(), worldDraw, view, b, this, counter, starts,
                                                              ends);
      break;
    default: break;
  }
}
