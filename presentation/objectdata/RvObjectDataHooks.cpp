#include "RvObjectDataHooks.h"

#include "RvDbSemanticStorage.h"
#include "RvStValueDouble.h"
#include "dbobjptr.h"
#include "rvstValueFactory.h"

std::unique_ptr<RvStValueDouble> rvodDrawingValue(RvSt::ValueType type) {
  // The drawing settings keep a value object per value type; until they answer here, the value
  // classes' defaults stand for them.
  if (type == RvSt::kValueInteger || type == RvSt::kValueString) return nullptr;
  std::unique_ptr<RvStValue> value(rvstDefaultValue(type));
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
