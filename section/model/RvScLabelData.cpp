#include "RvScLabelData.h"

#include "RvDbLabelStyle.h"
#include "RvDbSectionView.h"
#include "RvScStyleManager.h"
#include "dbapserv.h"
#include "rvstValueFactory.h"

namespace rvsclabels {

RvDbLabelStyle* openLabelStyle(const AcDbObjectId& id) {
  if (id.isNull()) return nullptr;
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return nullptr;
  RvDbLabelStyle* style = RvDbLabelStyle::cast(object);
  if (style == nullptr) object->close();
  return style;
}

void declare(RvStFeatureData& data, const ValueDecl* values, size_t valueCount, const LocationDecl* locations,
             size_t locationCount, std::optional<RvSc::StyleType> storageType,
             RvStFeatureData::LocationCallback location, RvStFeatureData::ValueCallback value,
             RvStFeatureData::DirectionCallback direction) {
  data.removeAll();
  data.setFeatureGetLocationFunc(location);
  data.setFeatureGetValueFunc(value);
  data.setFeatureGetDirectionFunc(direction);
  for (size_t i = 0; i < valueCount; ++i) data.valueAppend(rvstDefaultValue(values[i].kind, values[i].name), 1, 0, 0);
  for (size_t i = 0; i < locationCount; ++i) data.locationAppend(locations[i].name, locations[i].code, false);
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr || !storageType) return;
  const AcDbObjectId storage = RvScStyleManager().styleExpressionStorage(*storageType, db);
  if (!storage.isNull()) data.expressionStorageAttach(storage);
}

int viewLocation(const RvDbSectionView* view, const AcGePoint2d& offsetElevation, AcGePoint2d& point) {
  if (view == nullptr) return 0;
  const AcGePoint3d drawn = view->transToAcad(offsetElevation);
  point.set(drawn.x, drawn.y);
  return 1;
}

int viewDirection(AcGeVector2d& direction) {
  direction = AcGeVector2d::kXAxis;
  return 1;
}

}  // namespace rvsclabels
