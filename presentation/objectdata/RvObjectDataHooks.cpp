#include "RvObjectDataHooks.h"

#include "RvDbSemanticStorage.h"
#include "RvStValueDouble.h"
#include "rvstDrawingSettings.h"
#include "dbobjptr.h"
#include "rvstValueFactory.h"

std::unique_ptr<RvStValueDouble> rvodDrawingValue(RvSt::ValueType type) {
  // The current drawing's value object of the type, with its format; without drawing settings the value
  // class's default stands for it.
  if (type == RvSt::kValueInteger || type == RvSt::kValueString) return nullptr;
  std::unique_ptr<RvStValue> value;
  if (const RvStValue* drawing = rvstSettingsValue(type, nullptr, nullptr)) value.reset(drawing->clone());
  if (!value) value.reset(rvstDefaultValue(type));
  auto* real = dynamic_cast<RvStValueDouble*>(value.get());
  if (!real) return nullptr;
  value.release();
  return std::unique_ptr<RvStValueDouble>(real);
}

int rvodSemanticReferenceCount(const AcDbObjectId& storageId, int number) {
  AcDbObjectPointer<RvDbSemanticStorage> storage(storageId, AcDb::kForRead);
  if (storage.openStatus() != Acad::eOk) return 0;
  AcDbObjectIdArray holders;
  storage->getObjectIdArray(number, holders);
  return holders.length();
}
