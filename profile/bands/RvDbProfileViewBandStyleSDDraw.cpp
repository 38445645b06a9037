// The station-data band's contents: the values of one station-data record labelled along the band, and
// the location and value callbacks its two layouts read while a value is labelled.
#include <algorithm>
#include <cmath>

#include "RvDbProfile.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewBandStyleSD.h"
#include "RvMtProfile.h"
#include "RvPfBandStations.h"
#include "RvRsProfileStationData.h"
#include "RvRsStyleSelector.h"
#include "RvStLayoutBinding.h"
#include "afxdisp.h"
#include "dbmain.h"

namespace rvpfsddraw {

constexpr double kNoElevation = -1e20;
constexpr const ACHAR* kDataValueName = u"Значение данных";
// The display text of a data column without a value.
constexpr const ACHAR* kEmptyValueText = u".";

// The value being labelled; null when the record or the index does not give one.
RvRsProfileStationDataValue* labelledValue(const RvDbProfileViewBandStyleSD::LayoutData& d) {
  if (d.data == nullptr || d.index < 0 || d.index >= d.data->count()) return nullptr;
  return d.data->at(d.index);
}

int stationText(double station, COleVariant& value, const RvStValue* format) {
  value = COleVariant(RvMtProfile::stationToStringProfile(station, format));
  return 1;
}

int profileElevation(const RvDbProfile* profile, double station, COleVariant& value) {
  if (profile == nullptr) return 0;
  const double elevation = profile->elevationAt(station);
  if (elevation == kNoElevation) return 0;
  value = COleVariant(elevation);
  return 1;
}

int ownElevation(bool used, double elevation, COleVariant& value) {
  if (!used) return 0;
  value = COleVariant(elevation);
  return 1;
}

int dataColumnText(const CString& name, const RvRsProfileStationDataValue& item, const RvRsProfileStationData& data,
                   COleVariant& value) {
  int column = 0;
  if (!RvDbProfileViewBandStyleSD::dataColumnOfName(name, column)) return 0;
  if (column < 0 || column >= data.columnCount()) return 0;
  const CString text = item.valueDisplay(column);
  if (text == CString(kEmptyValueText)) return 0;
  value = COleVariant(text);
  return 1;
}

}  // namespace rvpfsddraw

int RvDbProfileViewBandStyleSD::drawBand(AcGiWorldDraw* worldDraw, double bottom, RvDbProfileView* view,
                                         RvDbProfile* profile, double from, double to, RvRsProfileStationData* data,
                                         RvRsStyleSelector* selector, int index) {
  assertReadEnabled();
  if (worldDraw == nullptr || !isView2D(worldDraw)) return 0;
  if (profile == nullptr || profile->profileType() == RvPf::kProfileSuperimposed) return 0;
  if (view == nullptr || data == nullptr) return 0;
  const RvStDrawState drawing(layout_data);
  layout_data = LayoutData{view, profile, data, 0, bottom + height(), bottom};
  const int first = index == -1 ? 0 : index;
  const int last = index == -1 ? data->count() - 1 : index;
  for (int i = std::max(first, 0); i <= last && i < data->count(); ++i) {
    const RvRsProfileStationDataValue* value = data->at(i);
    if (value == nullptr || !value->visibility()) continue;
    layout_data->index = i;
    if (!data->isValueRange()) {
      if (pointShown(view, value->realStation(profile), from, to))
        rvstDrawLayoutFor(mStationLayout, worldDraw, view, *layout_data);
      continue;
    }
    const double start = value->realStartStation(profile), end = value->realEndStation(profile);
    if (!rangeShown(view, start, end, from, to)) continue;
    const double width = std::fabs(rvpfbandstations::stationX(view, end) - rvpfbandstations::stationX(view, start));
    const AcDbObjectId chosen =
        selector != nullptr ? rangeLayoutStyle(width, *selector) : AcDbObjectId(AcDbObjectId::kNull);
    if (chosen.isNull()) {
      rvstDrawLayoutFor(mRangeStationLayout, worldDraw, view, *layout_data);
      continue;
    }
    RvDbProfileViewBandStyleSD* other = nullptr;
    if (acdbOpenObject(other, chosen, AcDb::kForRead) != Acad::eOk || other == nullptr) continue;
    // The chosen style's layout answers from this band's context (it labels what this band labels), bound
    // only while it draws, before the style is closed.
    rvstDrawLayoutFor(other->mRangeStationLayout, worldDraw, view, *layout_data);
    other->close();
  }
  return 1;
}

int RvDbProfileViewBandStyleSD::layout_FeatureGetLocation(const LayoutData& d, unsigned int number, AcGePoint2d& point,
                                                          const RvRsLabelEntity* /*component*/) {
  if (d.data == nullptr || d.view == nullptr) return 0;
  const RvRsProfileStationDataValue* value = rvpfsddraw::labelledValue(d);
  if (value == nullptr) return 0;
  const RvRsProfileStationData* record = value->parentData() != nullptr ? value->parentData() : d.data;
  if (record->isValueRange()) {
    return rangeLocation(d.view, value->realStartStation(d.profile), value->realEndStation(d.profile), d.yTop,
                         d.yBottom, number, point)
               ? 1
               : 0;
  }
  return pointLocation(d.view, value->realStation(d.profile), d.yTop, d.yBottom, number, point) ? 1 : 0;
}

int RvDbProfileViewBandStyleSD::layout_FeatureGetValue(const LayoutData& d, const CString& name, COleVariant& value,
                                                       const RvStValue* format) {
  using namespace rvpfsddraw;
  const RvRsProfileStationDataValue* item = labelledValue(d);
  if (item == nullptr) return 0;
  const RvDbProfile* profile = d.profile;
  if (name == u"Пикет - значение") return stationText(item->realStation(profile), value, format);
  if (name == u"Пикет - отметка на профиле") return profileElevation(profile, item->realStation(profile), value);
  if (name == u"Пикет начала - значение") return stationText(item->realStartStation(profile), value, format);
  if (name == u"Пикет начала - отметка на профиле")
    return profileElevation(profile, item->realStartStation(profile), value);
  if (name == u"Пикет конца - значение") return stationText(item->realEndStation(profile), value, format);
  if (name == u"Пикет конца - отметка на профиле")
    return profileElevation(profile, item->realEndStation(profile), value);
  if (name == u"Отметка") return ownElevation(d.data->useElevation(), item->elevation(), value);
  if (name == u"Отметка начала") return ownElevation(d.data->useStartElevation(), item->startElevation(), value);
  if (name == u"Отметка конца") return ownElevation(d.data->useEndElevation(), item->endElevation(), value);
  // A name that is no value of the layouts answers nothing.
  if (name.Find(kDataValueName) != 0) return 0;
  return dataColumnText(name, *item, *d.data, value);
}
