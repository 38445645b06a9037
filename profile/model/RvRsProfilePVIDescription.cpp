// The PVI's description: the user's text, or the profile's start, middle or end format filled with the
// PVI's running number, station and elevation.
#include <memory>

#include "RvDbProfile.h"
#include "RvRsProfilePVI.h"
#include "RvDbAlignment.h"
#include "RvStFeatureData.h"
#include "RvStFeatureDataProvider.h"
#include "RvStLayoutBinding.h"
#include "RvStValueTypes.h"
#include "dbobjptr.h"
#include "rvstContent.h"
#include "rvstValueFactory.h"

namespace rvpfpvidescription {

// Clears the old values first, so repeated calls do not pile up duplicates. The values have no PVI
// yet: layout_FeatureGetValue supplies them when the text is built.
void appendValues(RvStFeatureData& data, bool withCounter) {
  data.removeAll();
  data.setFeatureGetValueFunc(rvstUnbound(&RvRsProfilePVI::layout_FeatureGetValue));
  if (withCounter) data.valueAppend(rvstDefaultValue(RvSt::kValueInteger, RvRsProfilePVI::kValueCounter), 1, 0, 0);
  data.valueAppend(rvstDefaultValue(RvSt::kValueStation, RvRsProfilePVI::kValueStation), 1, 0, 0);
  data.valueAppend(rvstDefaultValue(RvSt::kValueElevation, RvRsProfilePVI::kValueElevation), 1, 0, 0);
}

CString stationText(const RvRsProfilePVI& pvi, const RvStValue* format) {
  RvStValue* value = const_cast<RvStValue*>(format);  // copied by the conversion, never changed
  const RvDbProfile* profile = pvi.ownerProfile();
  // Without a profile the null id makes the open fail, and the station is then formatted with no
  // alignment.
  const AcDbObjectId alignmentId = profile != nullptr ? profile->alignmentId() : AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForRead);
  return rvdbStationToString(pvi.station(), alignment.openStatus() == Acad::eOk ? alignment.object() : nullptr, false,
                             value);
}

}  // namespace rvpfpvidescription

using namespace rvpfpvidescription;

// The raw stored text, which is the default marker when the user gave none.
CString RvRsProfilePVI::descriptionFormatString() const {
  assertReadEnabled();
  return mFields.description;
}

void RvRsProfilePVI::setDescription(const CString& description) {
  assertWriteEnabled();
  mFields.description = description;
}

void RvRsProfilePVI::setNullDescription() { setDescription(kDefaultDescription); }

// The marker is compared without regard to case, so a user text that spells it in other letters
// counts as no text.
bool RvRsProfilePVI::isUserDescription() const {
  assertReadEnabled();
  return mFields.description.CompareNoCase(kDefaultDescription) != 0;
}

CString RvRsProfilePVI::description() const {
  assertReadEnabled();
  if (isUserDescription()) return mFields.description;
  // A counter of -1 means no number; the first and last PVI keep it.
  DescriptionValues values{this, -1};
  RvDbProfile* profile = ownerProfile();
  const bool skipUser = profile != nullptr && profile->skipUserPVIDescription();
  const RvRsProfilePVI* first = this;
  while (first->mPrev != nullptr) first = first->mPrev;
  int counter = 0;
  for (const RvRsProfilePVI* pvi = first; pvi != this && pvi != nullptr; pvi = pvi->mNext) {
    // The first PVI counts even with a user text. If the third of five PVIs has one, the fourth
    // gets number 2 when such PVIs are skipped and 3 when not.
    if (!pvi->isUserDescription() || !skipUser || pvi == first) ++counter;
  }
  CString format;
  // A lone PVI has neither neighbour and takes the start format. Without a profile the format
  // stays empty.
  if (mPrev == nullptr) {
    if (profile != nullptr) format = profile->startPVIDescription();
  } else if (mNext == nullptr) {
    if (profile != nullptr) format = profile->endPVIDescription();
  } else {
    if (profile != nullptr) format = profile->midPVIDescription();
    values.counter = counter;
  }
  RvStFeatureData data;
  appendValues(data, true);
  // Declared after the data and the values, so it is destroyed before them.
  const RvStLayoutBinding bound(data, values);
  const RvStFeatureDataProvider provider(data);
  return rvstContentToDisplay(format, &provider);
}

void RvRsProfilePVI::connectToPVINameData(RvStFeatureData* data, int noCounter) {
  if (data == nullptr) return;
  // The flag is inverted: 0 includes the counter.
  appendValues(*data, noCounter == 0);
}

int RvRsProfilePVI::layout_FeatureGetValue(const DescriptionValues* values, const CString& name, COleVariant& value,
                                           const RvStValue* format) {
  const RvRsProfilePVI* pvi = values != nullptr ? values->pvi : nullptr;
  // Returning 0 means no value: here for a missing PVI or one with its own text, and below for a
  // counter that was not set.
  if (pvi == nullptr || pvi->isUserDescription()) return 0;
  if (name == kValueCounter) {
    if (values->counter == -1) return 0;
    value = COleVariant(LONG(values->counter));
    return 1;
  }
  if (name == kValueStation) {
    value = COleVariant(stationText(*pvi, format));
    return 1;
  }
  if (name == kValueElevation) value = COleVariant(pvi->elevation());
  return 1;
}
