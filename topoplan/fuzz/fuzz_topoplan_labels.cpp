// libFuzzer target: any bytes as one of the topoplan module's records of general labels and settings,
// chosen by the first byte: 0 an attached label, 1 a note, 2 a two-point label, 3 the general settings,
// 4 the topoplan settings. The readers must refuse or take the rest without crashing; what was taken is
// filed again, and a label answers every field of its vocabularies on a line, a settings object every
// kind and its upgrade.
#include <cstddef>
#include <cstdint>

#include "RvDbGeneralLabelEntity.h"
#include "RvDbGeneralLabelNote.h"
#include "RvDbGeneralLabelTwoPoints.h"
#include "RvDbSettingsGeneral.h"
#include "RvDbSettingsTopoplan.h"
#include "RvTopoplanApp.h"
#include "afxdisp.h"
#include "dbapserv.h"
#include "dbents.h"
#include "dbfiler.h"

void rvPresentationInitClasses();

namespace {

// Every field name of the label vocabularies, and one that is in none.
const ACHAR* const kFuzzFieldNames[] = {
    u"Название",
    u"Описание",
    u"Объект - общая длина",
    u"Объект - общая длина 3D",
    u"Объект - общая площадь",
    u"Парам",
    u"Длина",
    u"Длина 3D",
    u"Направление",
    u"Уклон",
    u"Начало - Пикет",
    u"Начало - X",
    u"Конец - Z",
    u"Радиус",
    u"Угол кривой",
    u"Кривизна",
    u"Тангенс",
    u"Длина хорды",
    u"Домер",
    u"Биссектриса",
    u"ВУ кривой - X",
    u"Центр - Y",
    u"Начало - Направление",
    u"Пикет",
    u"Смещение",
    u"Расстояние",
    u"Расстояние 3D",
    u"Координата - X",
    u"Координата - Z",
    u"Перпендикуляр",
    u"Отметка - Проектная",
    u"Отметка - Рабочая",
    u"СЛ разрыва - отметка верха",
    u"СЛ разрыва - разность отметок",
    u"Уклон - Проектный",
    u"Нет такого",
};
const unsigned int kFuzzAnchors[] = {10, 20, 21, 22, 23, 30, 31, 40, 99};

template <class Record>
bool fuzzRead(Record& record, const uint8_t* data, size_t size, AcDbDatabase* db) {
  AcDbBinaryDwgFiler in(data, size, AcDb::kFileFiler, db);
  if (record.dwgInFields(&in) != Acad::eOk) return false;
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
  record.dwgOutFields(&out);
  return true;
}

// Every question of the label's callbacks, asked of its own drawing context and of none.
template <class Label>
void askEverything(const Label& label) {
  using Context = typename Label::LayoutData;
  for (const Context* context : {&label.layout_data, static_cast<const Context*>(nullptr)}) {
    for (const ACHAR* name : kFuzzFieldNames) {
      COleVariant answer;
      Label::layout_FeatureGetValue(context, name, answer, nullptr);
    }
    for (unsigned int number : kFuzzAnchors) {
      AcGePoint2d point;
      Label::layout_FeatureGetLocation(context, number, point, nullptr);
    }
    AcGeVector2d along;
    Label::layout_FeatureGetDirection(context, along);
  }
}

template <class Label>
void fuzzLabel(const uint8_t* data, size_t size, AcDbDatabase* db, AcDbCurve* curve) {
  Label label;
  if (!fuzzRead(label, data, size, db)) return;
  label.initLabelDraw(nullptr, curve);
  askEverything(label);
  label.endLabelDraw(nullptr, curve);
  (void)label.labelTypeString();
  (void)label.markerPosition();
}

void fuzzEntityLabel(const uint8_t* data, size_t size, AcDbDatabase* db, AcDbCurve* curve) {
  fuzzLabel<RvDbGeneralLabelEntity>(data, size, db, curve);
  RvDbGeneralLabelEntity label;
  if (!fuzzRead(label, data, size, db)) return;
  RvDbGeneralLabelEntity::LayoutData context;
  RvDbGeneralLabelEntity::layout_MakeFeatureDataPointOn(context, curve, label.placement().param(), &label);
  for (const ACHAR* name : kFuzzFieldNames) {
    COleVariant answer;
    RvDbGeneralLabelEntity::layout_FeatureGetValuePointOn(&context, name, answer, nullptr);
  }
}

template <class Settings>
void fuzzSettings(const uint8_t* data, size_t size, AcDbDatabase* db, int lastObjectKind, int lastStyleKind) {
  Settings settings(db);
  if (!fuzzRead(settings, data, size, db)) return;
  for (int kind = 0; kind <= lastObjectKind; ++kind) (void)settings.layerName(kind);
  for (int kind = 0; kind <= lastStyleKind; ++kind) (void)settings.styleId(kind);
  settings.upgradeDefault(db);
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
  settings.dwgOutFields(&out);
}

}  // namespace

// Each input gets a drawing of its own, the working one while it runs, so that nothing of one input stays
// for the next.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const bool registered = [] {
    rvPresentationInitClasses();
    rvTopoplanInitClasses();
    return true;
  }();
  (void)registered;
  AcDbDatabase drawing;
  AcDbDatabase* db = &drawing;
  acdbHostApplicationServices()->setWorkingDatabase(db);
  AcDbLine line(AcGePoint3d(0, 0, 1), AcGePoint3d(30, 40, 3));
  switch (data[0]) {
    case 0: fuzzEntityLabel(data + 1, size - 1, db, &line); break;
    case 1: fuzzLabel<RvDbGeneralLabelNote>(data + 1, size - 1, db, &line); break;
    case 2: fuzzLabel<RvDbGeneralLabelTwoPoints>(data + 1, size - 1, db, &line); break;
    case 3: fuzzSettings<RvDbSettingsGeneral>(data + 1, size - 1, db, 41, 121); break;
    case 4: fuzzSettings<RvDbSettingsTopoplan>(data + 1, size - 1, db, 41, 121); break;
    default: break;
  }
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return 0;
}
