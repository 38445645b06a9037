// Descriptions of the alignment's PIs: one stored text per PI record with the PI's point, so that texts
// follow their PIs when PIs are inserted or deleted; "%def%" marks a PI whose text is generated from the
// description format with a running PI number.
#include "RvDbAlignment.h"
#include "RvStFeatureData.h"
#include "RvStLayoutBinding.h"
#include "RvStValue.h"
#include "gegbl.h"
#include "rvstContent.h"
#include "rvstValueFactory.h"

namespace {
// Each of these names is used twice, once to register the value in connectDescriptionValues and
// once to recognise it in the callback. A description format has to refer to the values by exactly
// these texts, so changing them would cut off formats already stored.
constexpr const ACHAR* kCounterField = u"Следующий счетчик";
constexpr const ACHAR* kStationField = u"Пикет";
constexpr int kIntegerKind = 0;
constexpr int kStationKind = 11;

// The values published to the description format while one description is generated; the feature
// data's value callback, connected unbound, is bound to them for that generation (outside one it answers
// from empty values: counter 0, station 0).
struct PublishedValues {
  int counter = 0;
  double station = 0.0;
};

// Answers one field by name. A name it does not know leaves the caller's value untouched and still
// returns 1, so the return does not tell whether the field was found.
int layout_FeatureGetValue(const PublishedValues& published, const CString& name, COleVariant& value,
                           const RvStValue*) {
  if (name == kCounterField) value = COleVariant(LONG(published.counter));
  if (name == kStationField) value = COleVariant(published.station);
  return 1;
}

void connectDescriptionValues(RvStFeatureData& data) {
  // Clearing first lets the same feature data be connected again without listing the two values
  // twice.
  data.removeAll();
  data.setFeatureGetValueFunc(rvstUnbound<&layout_FeatureGetValue>());
  data.valueAppend(rvstDefaultValue(kIntegerKind, kCounterField), 1, 0, 0);
  data.valueAppend(rvstDefaultValue(kStationKind, kStationField), 1, 0, 0);
}

// The feature data as the provider of a content template.
class RvAgDescriptionValues : public RvStValueProvider {
public:
  // Only a reference is kept, so the feature data must outlive this provider, as it does in
  // formatPIDescription.
  explicit RvAgDescriptionValues(const RvStFeatureData& data) : mData(data) {}
  const RvStValue* valueAt(const CString& name) const override { return mData.valueAt(name); }
  bool getValue(const CString& name, COleVariant& value, const RvStValue* format) const override {
    return mData.getValue(name, value, format) != 0;
  }

private:
  const RvStFeatureData& mData;
};
}  // namespace

void RvDbAlignment::connectToPIDescriptionData(RvStFeatureData& data) { connectDescriptionValues(data); }

// The flags passed here differ from the 0, 0, 0 used by the drawing and snapping code. Do not
// assume that an index into these records means the same PI in that other list.
bool RvDbAlignment::piRecords(AcArray<RvRsAlignmentPlan::PIInfo>& records) const {
  return mPlan.getTangentIntersectionPoints(records, 0, 1, 0) != 0;
}

// The two ends have texts of their own outside the list. With five descriptions, indexes 0 and 4
// come from the start and end texts exactly as stored, and only 1 to 3 can be generated from the
// format. Apart from the ends, the index must lie within the list.
CString RvDbAlignment::descriptionPI(int index) const {
  assertReadEnabled();
  if (index == 0) return mDescriptionPIStart;
  if (index == mDescriptions.length() - 1) return mDescriptionPIEnd;
  if (mDescriptions.at(index) == RvAg::kDefaultDescription) return formatPIDescription(index);
  return mDescriptions.at(index);
}

// Gives the stored list itself, so default markers appear unexpanded and the separate start and
// end texts are not merged in.
const AcArray<CString>& RvDbAlignment::descriptionPI() const {
  assertReadEnabled();
  return mDescriptions;
}
const AcArray<AcGePoint2d>& RvDbAlignment::coordinatesPI() const {
  assertReadEnabled();
  return mCoordinates;
}
AcGePoint2d RvDbAlignment::descriptionPICoordinate(int index) const {
  assertReadEnabled();
  return mCoordinates.at(index);
}

// Follows the same split as the getter: the two ends go to their own texts and leave the list as
// it is. Storing the default marker at an inner index makes its text generated again.
void RvDbAlignment::setDescriptionPI(int index, const CString& text) {
  assertWriteEnabled();
  if (index == 0) {
    mDescriptionPIStart = text;
  } else if (index == mDescriptions.length() - 1) {
    mDescriptionPIEnd = text;
  } else {
    mDescriptions.at(index) = text;
  }
}

// Replaces the texts alone. The coordinates are a parallel list with a setter of its own, so the
// lengths can differ between the two calls.
void RvDbAlignment::setDescriptionPI(const AcArray<CString>& texts) {
  assertWriteEnabled();
  mDescriptions = texts;
}
void RvDbAlignment::setCoordiantesPI(const AcArray<AcGePoint2d>& points) {
  assertWriteEnabled();
  mCoordinates = points;
}

// The entry stays in the list and only goes back to the generated text. Removing it would shift
// every later text to the wrong PI.
void RvDbAlignment::removeDescriptionPI(int index) {
  assertWriteEnabled();
  mDescriptions.at(index) = RvAg::kDefaultDescription;
}

// A text counts as changed when it is anything but the default marker, even if it happens to equal
// what the format would generate.
int RvDbAlignment::isDescriptionPIChanged(int index) const {
  assertReadEnabled();
  return mDescriptions.at(index) != RvAg::kDefaultDescription ? 1 : 0;
}

CString RvDbAlignment::descriptionPIStart() const {
  assertReadEnabled();
  return mDescriptionPIStart;
}
void RvDbAlignment::setDescriptionPIStart(const CString& text) {
  assertWriteEnabled();
  mDescriptionPIStart = text;
}
CString RvDbAlignment::descriptionPIEnd() const {
  assertReadEnabled();
  return mDescriptionPIEnd;
}
void RvDbAlignment::setDescriptionPIEnd(const CString& text) {
  assertWriteEnabled();
  mDescriptionPIEnd = text;
}
CString RvDbAlignment::descriptionPIFormatString() const {
  assertReadEnabled();
  return mDescriptionPIFormatString;
}
void RvDbAlignment::setDescriptionPIFormatString(const CString& text) {
  assertWriteEnabled();
  mDescriptionPIFormatString = text;
}
bool RvDbAlignment::skipPIRedefinedDescIndexing() const {
  assertReadEnabled();
  return mSkipPIRedefinedDescIndexing;
}
void RvDbAlignment::setSkipPIRedefinedDescIndexing(bool on) {
  assertWriteEnabled();
  mSkipPIRedefinedDescIndexing = on;
}

// Works out the counter and station of one PI, publishes them to the feature data and renders the
// format with them.
CString RvDbAlignment::formatPIDescription(int index) const {
  PublishedValues published;
  // A description list set apart from its coordinates publishes no station rather than reading past
  // the coordinates.
  const bool hasPoint = index >= 0 && index < mCoordinates.length();
  published.station = hasPoint ? mPlan.stationOffset(mCoordinates.at(index)).x : RvAg::kNoValue;
  // The counter is either the index itself or the rank among generated texts. With index 1
  // generated, index 2 written by hand and index 3 generated, PI 3 gets counter 2 when redefined
  // texts are skipped and 3 when they are not. Index 0, the start, is not counted either way.
  if (mSkipPIRedefinedDescIndexing) {
    int counter = 1;
    for (int i = 1; i < index; ++i) {
      if (mDescriptions.at(i) == RvAg::kDefaultDescription) ++counter;
    }
    published.counter = counter;
  } else {
    published.counter = index;
  }
  RvStFeatureData data;
  connectDescriptionValues(data);
  // The binding refers to `data` and `published`, so it is declared after both and goes away
  // before them. The format has to be rendered while it is alive.
  const RvStLayoutBinding bound(data, published);
  const RvAgDescriptionValues values(data);
  return rvstContentToDisplay(mDescriptionPIFormatString, &values);
}

// Takes the first stored point that matches within tolerance. When nothing matches, or the point
// has no text, `text` keeps what the caller put in it, which is how updateInfoPI supplies its
// default. With `remove`, the entry leaves both lists together so that they stay aligned; the
// caller must already hold the alignment open for write.
bool RvDbAlignment::findPIDescription(const AcGePoint2d& point, CString& text, bool remove) {
  for (int i = 0; i < mCoordinates.length(); ++i) {
    if (!mCoordinates.at(i).isEqualTo(point, AcGeContext::gTol)) continue;
    if (i < mDescriptions.length()) text = mDescriptions.at(i);
    if (remove) {
      if (i < mDescriptions.length()) mDescriptions.removeAt(i);
      mCoordinates.removeAt(i);
    }
    return true;
  }
  return false;
}

// For PIs that have moved while their number stayed the same: texts keep their index and only the
// points are refreshed. If the counts differ, nothing is changed, because matching by index would
// attach texts to the wrong PIs.
void RvDbAlignment::updatePICoordinates() {
  assertWriteEnabled();
  AcArray<RvRsAlignmentPlan::PIInfo> records;
  if (!piRecords(records) || records.length() != mDescriptions.length()) return;
  AcArray<AcGePoint2d> points;
  for (int i = 0; i < records.length(); ++i) points.append(records.at(i).piPoint);
  mCoordinates = points;
}

// Brings texts and points in line with the current plan. Equal counts are taken as moved PIs, so
// texts stay by index. Otherwise texts are found again by position: with A, B and C stored and X
// inserted after A, the new list is A, X, B, C, where X gets the default marker and the others
// keep their texts.
void RvDbAlignment::updateInfoPI(bool eraseLabels) {
  assertWriteEnabled();
  AcArray<RvRsAlignmentPlan::PIInfo> records;
  if (!piRecords(records)) return;
  AcArray<AcGePoint2d> points;
  for (int i = 0; i < records.length(); ++i) points.append(records.at(i).piPoint);
  if (records.length() == mDescriptions.length()) {
    mCoordinates = points;
    return;
  }
  AcArray<CString> texts;
  for (int i = 0; i < points.length(); ++i) {
    CString text = RvAg::kDefaultDescription;
    // This searches the old coordinates, so the member lists are replaced only after the loop.
    // Each match is removed, so two new PIs at one point cannot both take the same text.
    findPIDescription(points.at(i), text, true);
    texts.append(text);
  }
  mDescriptions = texts;
  mCoordinates = points;
  // PI labels of the alignment's label set are erased here once the module has its labels.
  (void)eraseLabels;
}
