// The per-drawing settings and their record in the drawing.
#include "RvStSettingsDrawing.h"

#include <climits>

#include "RvBsSettingsDictionary.h"
#include "dbapserv.h"
#include "rvbsServices.h"
#include "rvobServices.h"
#include "rvstConversions.h"
#include "rvutNumbers.h"

namespace {
// The value keys in reading and writing order, Integer .. Paper.
constexpr const ACHAR* kRvValueKeys[] = {u"ValueInteger",    u"ValueString",    u"ValueDouble", u"ValueDistance",
                                         u"ValueCoordinate", u"ValueElevation", u"ValueAngle",  u"ValueDirection",
                                         u"ValueArea",       u"ValueVolume",    u"ValueGrade",  u"ValueStation",
                                         u"ValuePaper"};
constexpr const ACHAR* kVisibleOsnapByLayerKey = u"VisibleOsnapByLayer";
constexpr const ACHAR* kVisibleIsolationObjectKey = u"VisibleIsolationObject";
constexpr const ACHAR* kUseRoundProfileElevationKey = u"UseRoundProfileElevation";
constexpr const ACHAR* kUseRoundProfileGradeKey = u"UseRoundProfileGrade";
constexpr const ACHAR* kRoundProfileElevationPrecisionKey = u"RoundProfileElevationPrecision";
constexpr const ACHAR* kEmptyValueStringKey = u"EmptyValueString";
constexpr const ACHAR* kShowBrokenPropertyNameKey = u"ShowBrokenPropertyName";
constexpr const ACHAR* kUpdateDrawingOnRegenAllKey = u"UpdateDrawingOnRegenAll";
// The record's text for the no-value integer.
constexpr const ACHAR* kRvNoIntegerText = u".";

// An integer switch stored as text: "." is the no-value integer, digits with one sign are the number,
// anything else leaves the field as it is.
void rvReadSwitch(const RvBsSettingsDictionary& store, const ACHAR* key, int& field) {
  CString text;
  if (!store.read(CString(key), text)) return;
  if (text == kRvNoIntegerText) {
    field = INT_MIN;
    return;
  }
  rvutStrToInt(text, field);
}

void rvWriteSwitch(RvBsSettingsDictionary& store, const ACHAR* key, int field) {
  store.write(CString(key), rvstIntegerToString(field, 0, u'0'));
}
}  // namespace

RvStSettingsDrawing::RvStSettingsDrawing(AcDbDatabase* database) : m_database(database) {
  if (m_database == nullptr) m_database = acdbHostApplicationServices()->workingDatabase();
  loadSettings();
}

CString RvStSettingsDrawing::sectionPath() {
  CString path;
  path.Format(u"\\%s\\Common", RVBS_PRODUCT_DICTIONARY);
  return path;
}

RvStValue* RvStSettingsDrawing::settingsValue(RvSt::ValueType type, const ACHAR* name) {
  RvStValue* values[] = {&m_valueInteger,   &m_valueString,  &m_valueDouble,    &m_valueDistance, &m_valueCoordinate,
                         &m_valueElevation, &m_valueAngle,   &m_valueDirection, &m_valueArea,     &m_valueVolume,
                         &m_valueGrade,     &m_valueStation, &m_valuePaper};
  if (type < RvSt::kValueInteger || type > RvSt::kValuePaper) return nullptr;
  RvStValue* value = values[type];
  if (name != nullptr) value->setName(name);
  return value;
}

// Calls visit for every key after the value keys, in record order: visit(key, field, asText) for the
// integers (switches are stored as text, the precision as an integer item) and visit(key, text).
template <class Visit>
void RvStSettingsDrawing::visitKeys(Visit&& visit) {
  visit(kVisibleOsnapByLayerKey, m_visibleOsnapByLayer, true);
  visit(kVisibleIsolationObjectKey, m_visibleIsolationObject, true);
  visit(kUseRoundProfileElevationKey, m_useRoundProfileElevation, true);
  visit(kUseRoundProfileGradeKey, m_useRoundProfileGrade, true);
  visit(kRoundProfileElevationPrecisionKey, m_roundProfileElevationPrecision, false);
  visit(kEmptyValueStringKey, m_emptyValueString);
  visit(kShowBrokenPropertyNameKey, m_showBrokenPropertyName, true);
  visit(kUpdateDrawingOnRegenAllKey, m_updateDrawingOnRegenAll, true);
}

namespace {
struct RvSettingsReader {
  const RvBsSettingsDictionary& store;
  void operator()(const ACHAR* key, int& field, bool asText) const {
    if (asText) rvReadSwitch(store, key, field);
    else store.read(CString(key), field);
  }
  void operator()(const ACHAR* key, CString& text) const { store.read(CString(key), text); }
};

struct RvSettingsWriter {
  RvBsSettingsDictionary& store;
  void operator()(const ACHAR* key, int& field, bool asText) const {
    if (asText) rvWriteSwitch(store, key, field);
    else store.write(CString(key), field);
  }
  void operator()(const ACHAR* key, CString& text) const { store.write(CString(key), text); }
};
}  // namespace

void RvStSettingsDrawing::loadSettings() {
  if (m_database == nullptr) return;
  RvBsSettingsDictionary store(m_database);
  if (store.setSection(sectionPath().GetString(), false) != Acad::eOk) return;
  for (int type = RvSt::kValueInteger; type <= RvSt::kValuePaper; ++type) {
    CString format;
    if (store.read(CString(kRvValueKeys[type]), format)) {
      settingsValue(static_cast<RvSt::ValueType>(type))->setFormatString(format);
    }
  }
  visitKeys(RvSettingsReader{store});
}

void RvStSettingsDrawing::saveSettings() {
  if (m_database == nullptr) return;
  RvBsSettingsDictionary store(m_database);
  if (store.setSection(sectionPath().GetString(), true) != Acad::eOk) return;
  for (int type = RvSt::kValueInteger; type <= RvSt::kValuePaper; ++type) {
    store.write(CString(kRvValueKeys[type]), settingsValue(static_cast<RvSt::ValueType>(type))->formatString());
  }
  visitKeys(RvSettingsWriter{store});
}

double RvStSettingsDrawing::outputScale() const { return rvobGetOutputScale(m_database); }

void RvStSettingsDrawing::setOutputScale(double scale) { rvobSetOutputScale(scale, m_database); }
