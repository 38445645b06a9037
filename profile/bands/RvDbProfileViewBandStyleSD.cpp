#include "RvDbProfileViewBandStyleSD.h"

#include <cmath>
#include <memory>
#include <vector>

#include "RvPfBandStations.h"
#include "RvPfFiling.h"
#include "RvRsStyleSelector.h"
#include "RvRsLabelEntityLine.h"
#include "RvRsLabelEntityText.h"
#include "RvStFeatureData.h"
#include "RvStObjectCopies.h"
#include "RvStValue.h"
#include "dbfiler.h"
#include "rvstConversions.h"
#include "rvstValueFactory.h"
#include "rvutAngles.h"
#include "rvutColors.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbProfileViewBandStyleSD,
                    rvstClass(u"RvDbProfileViewBandStyle", u"RVDBPROFILEVIEWBANDSTYLESD",
                              u"\"RvProfile|Product Desc: Стиль полоски пикетажных данных|Company: ВЕСТРА\""))

namespace rvpfsdband {

constexpr const ACHAR* kTitle = u"Пикетажные данные";
constexpr const ACHAR* kStationLayoutName = u"Точечные значения";
constexpr const ACHAR* kRangeLayoutName = u"Диапазонные значения";
constexpr const ACHAR* kDataValue = u"Значение данных";
constexpr int kNumberedDataValues = 20;
constexpr const ACHAR* kObjectAnchor = u"<ОБЪЕКТ>";
constexpr const ACHAR* kLabelColor = u"7";
constexpr int kStationKind = 11;
constexpr int kElevationKind = 5;
constexpr int kStringKind = 1;
// A range drawn this wide or narrower shows no label.
constexpr double kNarrowestRange = 0.001;

struct ValueName {
  const ACHAR* name;
  int kind;
};
constexpr ValueName kStationValues[] = {{u"Пикет - значение", kStationKind},
                                        {u"Пикет - отметка на профиле", kElevationKind},
                                        {u"Отметка", kElevationKind},
                                        {u"Отметка начала", kElevationKind},
                                        {u"Отметка конца", kElevationKind}};
constexpr ValueName kRangeValues[] = {{u"Пикет начала - значение", kStationKind},
                                      {u"Пикет начала - отметка на профиле", kElevationKind},
                                      {u"Пикет конца - значение", kStationKind},
                                      {u"Пикет конца - отметка на профиле", kElevationKind},
                                      {u"Отметка", kElevationKind},
                                      {u"Отметка начала", kElevationKind},
                                      {u"Отметка конца", kElevationKind}};

struct LocationName {
  unsigned number;
  const ACHAR* caption;
};
constexpr LocationName kLocations[] = {
    {RvDbProfileViewBandStyleSD::kTopStart, u"Верхняя линия - начало сегмента"},
    {RvDbProfileViewBandStyleSD::kTopMiddle, u"Верхняя линия - середина сегмента"},
    {RvDbProfileViewBandStyleSD::kTopEnd, u"Верхняя линия - конец сегмента"},
    {RvDbProfileViewBandStyleSD::kMiddleStart, u"Средняя линия - начало сегмента"},
    {RvDbProfileViewBandStyleSD::kMiddleMiddle, u"Средняя линия - середина сегмента"},
    {RvDbProfileViewBandStyleSD::kMiddleEnd, u"Средняя линия - конец сегмента"},
    {RvDbProfileViewBandStyleSD::kBottomStart, u"Нижняя линия - начало сегмента"},
    {RvDbProfileViewBandStyleSD::kBottomMiddle, u"Нижняя линия - середина сегмента"},
    {RvDbProfileViewBandStyleSD::kBottomEnd, u"Нижняя линия - конец сегмента"}};

// A point value is labelled on the middle column only.
bool pointLocation(unsigned number) {
  return number == RvDbProfileViewBandStyleSD::kTopMiddle || number == RvDbProfileViewBandStyleSD::kMiddleMiddle ||
         number == RvDbProfileViewBandStyleSD::kBottomMiddle;
}

// The default data text of a label: the field of the string value "Значение данных".
CString dataValueContents() {
  const std::unique_ptr<RvStValue> value(rvstDefaultValue(kStringKind, kDataValue));
  return value ? value->formatString() : CString();
}

struct TextDefault {
  unsigned anchorPoint;
  double height;
  double offsetX;
  double offsetY;
  unsigned attachment;
};

RvRsLabelEntityText* defaultText(const TextDefault& d) {
  auto* text = new RvRsLabelEntityText(nullptr);
  text->setName(u"Значение");
  text->contents() = dataValueContents();
  text->setAnchorEntity(kObjectAnchor);
  text->anchorPoint() = d.anchorPoint;
  text->height() = d.height;
  text->offsetX() = d.offsetX;
  text->offsetY() = d.offsetY;
  text->attachment() = d.attachment;
  text->color() = rvedStringToColor(kLabelColor);
  return text;
}

RvRsLabelEntityLine* defaultBorder(const ACHAR* name, unsigned from, unsigned to) {
  auto* line = new RvRsLabelEntityLine(nullptr);
  line->setName(name);
  line->startPointAnchorEntity() = CString(kObjectAnchor);
  line->startPointAnchorPoint() = from;
  line->useEndPointAnchor() = true;
  line->endPointAnchorEntity() = CString(kObjectAnchor);
  line->endPointAnchorPoint() = to;
  line->color() = rvedStringToColor(kLabelColor);
  return line;
}

// Appends a component the layout takes; one it refuses is deleted.
void appendComponent(RvRsLabelLayout& layout, RvRsLabelEntity* component) {
  if (!layout.append(component)) delete component;
}

}  // namespace rvpfsdband

RvDbProfileViewBandStyleSD::RvDbProfileViewBandStyleSD() {
  setTitleTextContent(rvpfsdband::kTitle);
  connectLayouts();
  for (const ACHAR* name : {rvpfsdband::kStationLayoutName, rvpfsdband::kRangeLayoutName})
    mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(CString(name), this, true, false));
}

RvDbProfileViewBandStyleSD::RvDbProfileViewBandStyleSD(const RvDbProfileViewBandStyleSD& other)
    : RvDbProfileViewBandStyle() {
  *this = other;
}

RvDbProfileViewBandStyleSD::~RvDbProfileViewBandStyleSD() = default;

RvDbProfileViewBandStyleSD& RvDbProfileViewBandStyleSD::operator=(const RvDbProfileViewBandStyleSD& other) {
  if (this == &other) return *this;
  assertWriteEnabled();
  RvDbProfileViewBandStyle::operator=(other);
  mStationLayout = other.mStationLayout;
  mRangeStationLayout = other.mRangeStationLayout;
  connectLayouts();
  return *this;
}

AcRxObject* RvDbProfileViewBandStyleSD::clone() const { return rvstCloneOf(*this); }

Acad::ErrorStatus RvDbProfileViewBandStyleSD::copyFrom(const AcRxObject* other) { return rvstCopyFromOf(*this, other); }

RvRsLabelLayout& RvDbProfileViewBandStyleSD::layoutStation() {
  assertReadEnabled();
  return mStationLayout;
}

RvRsLabelLayout& RvDbProfileViewBandStyleSD::layoutRangeStation() {
  assertReadEnabled();
  return mRangeStationLayout;
}

// Layouts.

void RvDbProfileViewBandStyleSD::connectLayouts() {
  connectToStationLayout(&mStationLayout, rvpfsdband::kStationLayoutName);
  connectToRangeStationLayout(&mRangeStationLayout, rvpfsdband::kRangeLayoutName);
}

void RvDbProfileViewBandStyleSD::connectToStationLayout(RvRsLabelLayout* layout, const CString& name) {
  connectLayout(layout, name, false);
}

void RvDbProfileViewBandStyleSD::connectToRangeStationLayout(RvRsLabelLayout* layout, const CString& name) {
  connectLayout(layout, name, true);
}

void RvDbProfileViewBandStyleSD::connectLayout(RvRsLabelLayout* layout, const CString& name, bool ranges) {
  RvStFeatureData& data = connectBandLayout(*layout, name, RvPf::kDrawLabelModeBoth,
                                            rvstUnbound<&RvDbProfileViewBandStyleSD::layout_FeatureGetLocation>(),
                                            rvstUnbound<&RvDbProfileViewBandStyleSD::layout_FeatureGetValue>());
  const auto appendValue = [&data](int kind, const CString& valueName) {
    data.valueAppend(rvstDefaultValue(kind, valueName), 1, 0, 0);
  };
  if (ranges) {
    for (const rvpfsdband::ValueName& v : rvpfsdband::kRangeValues) appendValue(v.kind, v.name);
  } else {
    for (const rvpfsdband::ValueName& v : rvpfsdband::kStationValues) appendValue(v.kind, v.name);
  }
  appendValue(rvpfsdband::kStringKind, rvpfsdband::kDataValue);
  // The numbered names are made once: every style made (each record read makes one more to try the record
  // on) connects both layouts to them.
  static const std::vector<CString> numberedNames = [] {
    std::vector<CString> names;
    for (int n = 1; n <= rvpfsdband::kNumberedDataValues; ++n) {
      CString numbered;
      numbered.Format(u"%s %d", rvpfsdband::kDataValue, n);
      names.push_back(numbered);
    }
    return names;
  }();
  for (const CString& numbered : numberedNames) appendValue(rvpfsdband::kStringKind, numbered);
  for (const rvpfsdband::LocationName& location : rvpfsdband::kLocations) {
    if (ranges || rvpfsdband::pointLocation(location.number))
      data.locationAppend(location.caption, location.number, false);
  }
}

void RvDbProfileViewBandStyleSD::createDefault() {
  assertWriteEnabled();
  mStationLayout.removeAll();
  mRangeStationLayout.removeAll();
  RvRsLabelEntityText* point = rvpfsdband::defaultText({kTopMiddle, 2.0, 0.0, -1.5, 5});
  point->angle() = rvutDegToRad(90.0);
  rvpfsdband::appendComponent(mStationLayout, point);
  rvpfsdband::appendComponent(mRangeStationLayout,
                              rvpfsdband::defaultBorder(u"Левая граница", kTopStart, kBottomStart));
  rvpfsdband::appendComponent(mRangeStationLayout, rvpfsdband::defaultBorder(u"Правая граница", kTopEnd, kBottomEnd));
  rvpfsdband::appendComponent(mRangeStationLayout, rvpfsdband::defaultText({kMiddleMiddle, 1.5, 1.0, -0.5, 4}));
}

bool RvDbProfileViewBandStyleSD::dataColumnOfName(const CString& name, int& column) {
  const CString prefix(rvpfsdband::kDataValue);
  if (name.Left(prefix.GetLength()) != prefix) return false;
  CString rest = name.Mid(prefix.GetLength());
  rest.Trim();
  if (rest.IsEmpty()) {
    column = 0;
    return true;
  }
  int number = 0;
  if (!rvstStringToInteger(rest, number) || number < 1) return false;
  column = number - 1;
  return true;
}

// Where values are labelled.

bool RvDbProfileViewBandStyleSD::rangeLocation(const RvDbProfileView* view, double start, double end, double top,
                                               double bottom, unsigned number, AcGePoint2d& point) {
  if (view == nullptr || number < kTopStart || number > kBottomEnd) return false;
  const double xs = rvpfbandstations::stationX(view, start), xe = rvpfbandstations::stationX(view, end);
  const unsigned column = (number - kTopStart) % 3, row = (number - kTopStart) / 3;
  const double x = column == 0 ? xs : column == 1 ? (xs + xe) / 2 : xe;
  const double y = row == 0 ? top : row == 1 ? bottom + std::fabs(top - bottom) * 0.5 : bottom;
  point = AcGePoint2d(x, y);
  return true;
}

bool RvDbProfileViewBandStyleSD::pointLocation(const RvDbProfileView* view, double station, double top, double bottom,
                                               unsigned number, AcGePoint2d& point) {
  if (!rvpfsdband::pointLocation(number)) return false;
  return rangeLocation(view, station, station, top, bottom, number, point);
}

bool RvDbProfileViewBandStyleSD::rangeShown(RvDbProfileView* view, double start, double end, double from,
                                            double to) const {
  if (view == nullptr) return false;
  const double width = std::fabs(rvpfbandstations::stationX(view, end) - rvpfbandstations::stationX(view, start));
  if (!(width > rvpfsdband::kNarrowestRange)) return false;
  const rvpfbandstations::ViewRange range = rvpfbandstations::viewRange(view);
  if (!range.holds(start) || !range.holds(end)) return false;
  if (!inRange(start, from, to) || !inRange(end, from, to)) return false;
  RvRsDisplayStyle* display = displayRangeStation();
  return display != nullptr && display->visibleForDraw(view);
}

bool RvDbProfileViewBandStyleSD::pointShown(RvDbProfileView* view, double station, double from, double to) const {
  if (view == nullptr) return false;
  if (!rvpfbandstations::viewRange(view).holds(station) || !inRange(station, from, to)) return false;
  RvRsDisplayStyle* display = displayStation();
  return display != nullptr && display->visibleForDraw(view);
}

AcDbObjectId RvDbProfileViewBandStyleSD::rangeLayoutStyle(double width, const RvRsStyleSelector& selector) {
  AcDbObjectId id;
  if (!selector.useSelector() || !selector.getStyleId(width, id)) return AcDbObjectId::kNull;
  return id;
}

// Filing.

Acad::ErrorStatus RvDbProfileViewBandStyleSD::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbProfileViewBandStyle::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return filer->filerStatus();
  if (mStationLayout.dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  mRangeStationLayout.dwgOutFields(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbProfileViewBandStyleSD::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  // The bases take their parts of the record as they read them, and the station layout is read before
  // the range layout: the style as it was is kept and put back when any later part is refused, so that
  // a refused record (on an undo or a re-read into this style) changes nothing.
  const RvDbProfileViewBandStyleSD before(*this);
  const Acad::ErrorStatus es = readFields(filer);
  if (es != Acad::eOk) *this = before;
  return es;
}

Acad::ErrorStatus RvDbProfileViewBandStyleSD::readFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = RvDbProfileViewBandStyle::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvpffile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version == 0) return filer->filerStatus();
  es = mStationLayout.dwgInFields(filer);
  if (es != Acad::eOk) return es;
  es = mRangeStationLayout.dwgInFields(filer);
  if (es != Acad::eOk) return es;
  return filer->filerStatus();
}
