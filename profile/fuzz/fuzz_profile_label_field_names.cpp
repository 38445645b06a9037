// libFuzzer target: any bytes (read as UTF-8) as the field name a label style asks a profile label for.
// Every value callback of the profile labels is asked with it on a profile with a vertical curve and a
// station-data row of three columns; each must answer or refuse without crashing.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "RvDbProfile.h"
#include "RvDbProfileView.h"
#include "RvPfObjectsApp.h"
#include "RvRsProfileGenerator.h"
#include "RvRsProfilePVI.h"
#include "RvRsProfileStationData.h"
#include "dbapserv.h"

void rvPresentationInitClasses();

namespace {

using FuzzFieldCallback = int (*)(const ProfileLabelContext*, const CString&, COleVariant&, const RvStValue*);

constexpr FuzzFieldCallback kFuzzFieldCallbacks[] = {
    &RvRsProfileGenerator::layout_FeatureGetValueStation,    &RvRsProfileGenerator::layout_FeatureGetValuePVI,
    &RvRsProfileGenerator::layout_FeatureGetValueTangent,    &RvRsProfileGenerator::layout_FeatureGetValueCurve,
    &RvRsProfileGenerator::layout_FeatureGetValueHGP,        &RvRsProfileGenerator::layout_FeatureGetValueVGP,
    &RvRsProfileGenerator::layout_FeatureGetValueStationData};

// The labelled objects, made once.
struct FuzzFieldScene {
  FuzzFieldScene() {
    profile.pviAppend(0, 100);
    profile.pviAppend(100, 102);
    profile.pviAppend(200, 100);
    profile.pviAt(1)->setCurveParabolic(RvRsProfilePVI::kByLengthProjection, 40, 0);
    view.setStationElevation(0, 90, 200, 110);
    record.columnAppend(u"Глубина", RvSt::kValueElevation, CString());
    record.columnAppend(u"Тип", RvSt::kValueString, CString());
    record.columnAppend(u"Номер", RvSt::kValueInteger, CString());
    row = record.newValue();
    row->setStation(50);
  }
  RvDbProfile profile;
  RvDbProfileView view;
  RvRsProfileGenerator generator;
  RvRsProfileStationData record;
  RvRsProfileStationDataValue* row = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = [] {
    rvPresentationInitClasses();
    rvProfileInitClasses();
    return true;
  }();
  (void)registered;
  static AcDbDatabase* db = new AcDbDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(db);
  static FuzzFieldScene* scene = new FuzzFieldScene();
  const CString name = CString::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
  ProfileLabelContext context;
  context.currentProfile = &scene->profile;
  context.currentView = &scene->view;
  context.currentGenerator = &scene->generator;
  context.currentStationDataRow = scene->row;
  context.otherProfile = &scene->profile;
  for (const int index : {0, 1, 2}) {
    context.currentPviIndex = index;
    context.currentStation = 50.0 * index;
    for (const FuzzFieldCallback callback : kFuzzFieldCallbacks) {
      COleVariant value;
      (void)callback(&context, name, value, nullptr);
    }
  }
  for (const RvSt::ValueType kind : {RvSt::kValueElevation, RvSt::kValueString, RvSt::kValueInteger}) {
    COleVariant value;
    (void)RvRsProfileGenerator::layout_FeatureGetStationData(&context, name, kind, value);
  }
  return 0;
}
