// Value fields of templates filled from a feature's data.
#include "rvstFeatureFields.h"

#include <memory>

#include "RvStFeatureData.h"
#include "RvStObjectDataManager.h"
#include "RvStSemanticDataManager.h"
#include "RvStSettingsDrawing.h"
#include "RvStValue.h"
#include "dbapserv.h"
#include "rvstDrawingSettings.h"

namespace {
// The marks are searched for anywhere in the name, not just at its start.
constexpr const ACHAR* kFeatureFieldSemanticMark = u"SD:";
constexpr const ACHAR* kFeatureFieldObjectDataMark = u"OD:";

// A new value object for a field name, or null when nobody knows the name.
std::unique_ptr<RvStValue> rvstFeatureFieldValueObject(const CString& name, const RvStFeatureData& feature) {
  // The managers fill this raw pointer through a reference. It goes straight into a unique_ptr, so
  // the caller owns the object, or gets null if it was never set.
  RvStValue* value = nullptr;
  // Tested first, so a name with both marks is treated as semantic. A marked name is never looked
  // up in the feature's registered values.
  if (name.Find(kFeatureFieldSemanticMark) >= 0) {
    if (RvStSemanticDataManager* semantic = RvStSemanticDataManager::instance()) {
      semantic->getPropertyRvStValue(name, value, acdbHostApplicationServices()->workingDatabase());
    }
    return std::unique_ptr<RvStValue>(value);
  }
  if (name.Find(kFeatureFieldObjectDataMark) >= 0) {
    if (RvStObjectDataManager* objectData = RvStObjectDataManager::instance()) {
      objectData->getPropertyRvStValue(name, value);
    }
    return std::unique_ptr<RvStValue>(value);
  }
  // Cloned because the caller sets a format string on the result, which must not alter the
  // registered value.
  const RvStValue* registered = feature.valueAt(name);
  return std::unique_ptr<RvStValue>(registered ? registered->clone() : nullptr);
}
}  // namespace

// Writes text only when the result is kFound. kUnknown means no value object exists for the name;
// kMissing means there is one but the feature has no data for it.
RvStFeatureFieldLookup rvstFeatureFieldText(const CString& field, const CString& name, const RvStFeatureData& feature,
                                            CString& text) {
  const std::unique_ptr<RvStValue> value = rvstFeatureFieldValueObject(name, feature);
  if (!value) return RvStFeatureFieldLookup::kUnknown;
  value->setFormatString(field);
  COleVariant found;
  // The lookup uses the value object's own name, not the one passed in.
  if (!feature.getValue(value->name(), found, value.get())) return RvStFeatureFieldLookup::kMissing;
  // A station that arrives as text is taken as it is; everything else is formatted by the value
  // object.
  if (value->valueType() == RvSt::kValueStation && found.vt == VT_BSTR) {
    text = CString(found.bstrVal ? found.bstrVal : u"");
  } else {
    text = value->valueString(found);
  }
  return RvStFeatureFieldLookup::kFound;
}

RvStUnknownValueTexts rvstUnknownValueTexts() {
  RvStUnknownValueTexts texts;
  AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
  // The database is tested first because rvstSettingsDrawing could otherwise fall back to the
  // current document. Without settings the structure's defaults stay.
  if (const RvStSettingsDrawing* settings = database ? rvstSettingsDrawing(database) : nullptr) {
    texts.emptyValue = settings->emptyValueString();
    texts.showBrokenName = settings->showBrokenPropertyName() != 0;
  }
  return texts;
}

// With the switch on, the name "Depth" becomes "<[Depth]>"; with it off the field is left empty.
CString rvstBrokenFieldText(const CString& name, const RvStUnknownValueTexts& texts) {
  if (!texts.showBrokenName) return CString();
  return u"<[" + name + u"]>";
}
