// libFuzzer target: any bytes as the filed record of the piping settings or of a network style, by the
// first byte ('s', 'n'; any other byte tries both on the rest), each read by an object holding values of
// its own. The readers must refuse or take them without crashing; what they take must answer its
// accessors, be upgraded or cloned and file itself again.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "PipingFuzzSupport.h"
#include "RvDbNetworkStyle.h"
#include "RvDbSettingsNetwork.h"
#include "dbfiler.h"

namespace {

void useSettings(RvDbSettingsNetwork& settings) {
  for (int code = 0; code <= 11; ++code) {
    const auto operation = static_cast<RvNt::AddLabelNetworkOperationType>(code);
    settings.labelLayerName(operation);
    settings.labelStyleId(operation);
  }
  for (int kind : {30, 31, 32}) settings.layerName(static_cast<RvNt::ObjectType>(kind));
  for (int type : {31, 32, 33, 34, 35, 51, 52, 53}) settings.styleId(static_cast<RvNt::StyleType>(type));
  settings.upgradeDefault(rvntfuzz::database());
  const RvDbSettingsNetwork copy(settings);
  rvntfuzz::fileAgain(copy);
  rvntfuzz::fileAgain(settings);
}

void useNetworkStyle(RvDbNetworkStyle& style) {
  style.displayProjectElevationLabel(nullptr);
  style.displayProjectGradeLabel(nullptr);
  style.projectElevationTextFormat();
  style.projectGradeTextHeight();
  std::unique_ptr<AcRxObject> clone(style.clone());
  rvntfuzz::fileAgain(style);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const char kind = static_cast<char>(data[0]);
  const uint8_t* body = data + 1;
  const size_t length = size - 1;
  const bool every = kind != 's' && kind != 'n';
  AcDbDatabase* db = rvntfuzz::database();
  if (kind == 's' || every) {
    AcDbBinaryDwgFiler filer(body, length, AcDb::kFileFiler, db);
    RvDbSettingsNetwork settings;
    settings.setLabelLayerName(RvNt::kAddLabelCase, u"ПРЕЖНИЙ");
    if (settings.dwgInFields(&filer) == Acad::eOk) useSettings(settings);
  }
  if (kind == 'n' || every) {
    AcDbBinaryDwgFiler filer(body, length, AcDb::kFileFiler, db);
    RvDbNetworkStyle style;
    style.setProjectGradeTextOffset(2.0);
    if (style.dwgInFields(&filer) == Acad::eOk) useNetworkStyle(style);
  }
  return 0;
}
