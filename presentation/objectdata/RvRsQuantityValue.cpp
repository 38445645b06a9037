/*
 * Works out the amount of a quantity for one drawing object, either from an expression or from the
 * object's count, length or area times the consumption. calculateValue tries the expression first
 * and measures the object when that yields no usable number. For an expression, expressionValue
 * builds a temporary feature data set that offers the consumption and the measures by name. Its
 * callbacks are static and learn the object and the quantity number from the Evaluation they
 * receive. The value's own fields are filed under a version number and read into locals before
 * they are taken over.
 */
#include <cmath>
#include <memory>

#include "RvDbExpressionStorage.h"
#include "RvDbQuantityStorage.h"
#include "RvFilingChecks.h"
#include "RvRsExpression.h"
#include "RvStFeatureData.h"
#include "RvStLayoutBinding.h"
#include "RvStQuantityDataManager.h"
#include "RvStValueArea.h"
#include "RvStValueDistance.h"
#include "dbapserv.h"
#include "dbcurve.h"
#include "dbfiler.h"
#include "dbhatch.h"
#include "dbobjptr.h"
#include "geplane.h"
#include "gepnt3d.h"

namespace rvquantity_value {
constexpr const ACHAR* kConsumptionName = u"Расход";
constexpr const ACHAR* kLengthName = u"Длина";
constexpr const ACHAR* kLength3dName = u"Длина 3D";
constexpr const ACHAR* kAreaName = u"Площадь";
// The name under which the value's own expression is put into the temporary storage;
// expressionValue appends it and asks for the result with this same name.
constexpr const ACHAR* kExpressionName = u"_Выражение";

// The measures of a drawing object that quantities are counted by; kNoAmount for a measure the
// object does not have.
struct ObjectMeasures {
  // Length of the curve projected onto the world XY plane. A line from (0,0,0) to (3,0,4) has 3
  // here and 5 in length3d.
  double planLength = RvRsQuantityValue::kNoAmount;
  double length3d = RvRsQuantityValue::kNoAmount;
  // Set for hatches and for closed curves.
  double area = RvRsQuantityValue::kNoAmount;
};

// The length is the distance at the end parameter minus the distance at the start parameter. A
// failed call gives kNoAmount, and so does an infinite or undefined difference, so an endless
// curve cannot bring an infinite amount into the calculation.
double curveLength(const AcDbCurve& curve) {
  double start = 0.0, end = 0.0, from = 0.0, to = 0.0;
  if (curve.getStartParam(start) != Acad::eOk || curve.getEndParam(end) != Acad::eOk)
    return RvRsQuantityValue::kNoAmount;
  if (curve.getDistAtParam(start, from) != Acad::eOk || curve.getDistAtParam(end, to) != Acad::eOk) {
    return RvRsQuantityValue::kNoAmount;
  }
  return std::isfinite(to - from) ? to - from : RvRsQuantityValue::kNoAmount;
}

// An object that cannot be opened leaves all three measures at kNoAmount. The smart pointer keeps
// the object open for read until the function returns.
ObjectMeasures measuresOf(const AcDbObjectId& id) {
  ObjectMeasures measures;
  AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
  if (entity.openStatus() != Acad::eOk) return measures;
  // A hatch is not a curve, so it has to be handled before the cast below; it has an area but no
  // lengths.
  if (const AcDbHatch* hatch = AcDbHatch::cast(entity.object())) {
    double area = 0.0;
    if (hatch->getArea(area) == Acad::eOk) measures.area = area;
    return measures;
  }
  const AcDbCurve* curve = AcDbCurve::cast(entity.object());
  if (!curve) return measures;
  measures.length3d = curveLength(*curve);
  AcDbCurve* flat = nullptr;
  const AcGePlane xy(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis);
  // The projection is a new object outside the drawing, owned by this function and therefore
  // deleted here. When the curve cannot be projected, planLength stays kNoAmount although length3d
  // may be known.
  if (curve->getOrthoProjectedCurve(xy, flat) == Acad::eOk && flat) {
    measures.planLength = curveLength(*flat);
    delete flat;
  }
  double area = 0.0;
  // isClosed is asked first, so an open curve gets no area even where getArea would answer as if
  // its ends were joined.
  if (curve->isClosed() && curve->getArea(area) == Acad::eOk) measures.area = area;
  return measures;
}

// A measure times the consumption; a missing measure gives no amount.
double scaled(double measure, double consumption) {
  // The marker must pass through unmultiplied, or callers could no longer recognise it. A measure
  // of 12.5 with a consumption of 2 gives 25.
  return measure == RvRsQuantityValue::kNoAmount ? RvRsQuantityValue::kNoAmount : measure * consumption;
}
}  // namespace rvquantity_value

RvRsQuantityValue::RvRsQuantityValue(const RvRsQuantityDefinition* definition) : RvRsObject(nullptr) {
  if (!definition) return;
  // The attach type has to be set first, because the next two lines use it to pick the matching
  // consumption and expression.
  mAttachType = definition->defaultQuantityAttachType();
  mConsumption = definition->consumption(mAttachType);
  mExpression = definition->expression(mAttachType);
}

// The base is built without an owner instead of being copied, so a copied value does not belong to
// the owner of its source. The assignment operator leaves the base alone too and copies just the
// four fields.
RvRsQuantityValue::RvRsQuantityValue(const RvRsQuantityValue& other) : RvRsObject(nullptr) { *this = other; }

RvRsQuantityValue& RvRsQuantityValue::operator=(const RvRsQuantityValue& other) {
  mAttachType = other.mAttachType;
  mConsumption = other.mConsumption;
  mExpression = other.mExpression;
  mDescription = other.mDescription;
  return *this;
}

RvRsQuantityValue::~RvRsQuantityValue() = default;

CString RvRsQuantityValue::quantityAttachTypeStringValue(int type) {
  switch (type) {
    case RvSt::kAttachPerObject: return CString(u"Количество, шт");
    case RvSt::kAttachPerLength: return CString(u"Длина, м");
    case RvSt::kAttachPerArea: return CString(u"Площадь, м2");
    default: return CString();
  }
}

// With a consumption of 2, a sloping line of 5 units that covers 3 in plan gives 10, or 6 when
// planLength is not 0. A result of kNoAmount means that the object lacks the measure; 0.0 is the
// answer for an unknown attach type.
double RvRsQuantityValue::calculateValue(const AcDbObjectId& id, int number, int planLength) const {
  COleVariant result;
  // Just a double or a 32-bit integer is accepted from the expression. Any other result type falls
  // through to the calculation by attach type, as a missing or failed expression does.
  if (expressionValue(id, number, result)) {
    if (result.vt == VT_R8) return result.dblVal;
    if (result.vt == VT_I4) return static_cast<double>(result.lVal);
  }
  // Counting per object needs no measure, so the object is not opened for it.
  if (mAttachType == RvSt::kAttachPerObject) return mConsumption;
  if (mAttachType != RvSt::kAttachPerLength && mAttachType != RvSt::kAttachPerArea) return 0.0;
  const rvquantity_value::ObjectMeasures measures = rvquantity_value::measuresOf(id);
  if (mAttachType == RvSt::kAttachPerArea) return rvquantity_value::scaled(measures.area, mConsumption);
  return rvquantity_value::scaled(planLength ? measures.planLength : measures.length3d, mConsumption);
}

int RvRsQuantityValue::expressionValue(const AcDbObjectId& id, int number, COleVariant& value) const {
  if (mExpression.IsEmpty()) return 0;
  const Evaluation evaluation{id, number};
  RvStFeatureData featureData;
  // This has to come before the storage is set up: it clears the set, and the storage is given the
  // callbacks that the set has when setExpressionStorage runs.
  connectToFeatureData(&featureData);
  auto storage = std::make_unique<RvDbExpressionStorage>();
  storage->initExpressionProperties(featureData, false);
  if (RvRsExpression* expression = storage->append(CString(rvquantity_value::kExpressionName))) {
    expression->setExpression(mExpression);
  }
  // Ownership passes to featureData, which destroys the storage at the end of this method.
  featureData.setExpressionStorage(storage.release(), true);
  // Declared after featureData and evaluation, so it is destroyed before both of them.
  const RvStLayoutBinding bound(featureData, evaluation);
  return featureData.getValue(CString(rvquantity_value::kExpressionName), value, nullptr);
}

void RvRsQuantityValue::connectToFeatureData(RvStFeatureData* featureData, bool) {
  if (!featureData) return;
  // Clearing drops all callbacks, values and any expression storage the set had, so anything else
  // a caller wants in the set must be added after this call.
  featureData->clearData();
  featureData->setFeatureGetDataObjectInfoFunc(rvstUnbound<&RvRsQuantityValue::layout_FeatureGetDataObjectInfo>());
  featureData->setFeatureGetValueFunc(rvstUnbound<&RvRsQuantityValue::layout_FeatureGetValue>());
  auto named = [featureData](RvStValue* value, const ACHAR* name) {
    value->setName(CString(name));
    featureData->valueAppend(value, 1, 0, 0);
  };
  // The names given here are the ones layout_FeatureGetValue compares with, so a further measure
  // needs an entry in both places. The set takes ownership of each new value.
  named(new RvStValueDouble(), rvquantity_value::kConsumptionName);
  named(new RvStValueDistance(), rvquantity_value::kLengthName);
  named(new RvStValueDistance(), rvquantity_value::kLength3dName);
  named(new RvStValueArea(), rvquantity_value::kAreaName);
}

int RvRsQuantityValue::layout_FeatureGetDataObjectInfo(const Evaluation& evaluation, AcDbObjectId& id) {
  id = evaluation.object;
  return 1;
}

int RvRsQuantityValue::layout_FeatureGetValue(const Evaluation& evaluation, const CString& name, COleVariant& value,
                                              const RvStValue*) {
  if (evaluation.object.isNull()) return 0;
  if (name == rvquantity_value::kConsumptionName) {
    if (evaluation.number == 0) return 0;
    // The consumption comes from the value stored for this object and number, not from the
    // RvRsQuantityValue whose expression is being evaluated, since a static callback has no access
    // to that one.
    RvRsQuantityValue held;
    AcDbDatabase* db = acdbHostApplicationServices() ? acdbHostApplicationServices()->workingDatabase() : nullptr;
    RvStQuantityDataManager::instance()->getValue(evaluation.object, evaluation.number, held, db);
    value = COleVariant(held.consumption());
    return 1;
  }
  // Measured anew on each call, so an expression that uses both the length and the area opens the
  // object twice.
  const rvquantity_value::ObjectMeasures measures = rvquantity_value::measuresOf(evaluation.object);
  if (name == rvquantity_value::kLengthName) value = COleVariant(measures.planLength);
  if (name == rvquantity_value::kLength3dName) value = COleVariant(measures.length3d);
  if (name == rvquantity_value::kAreaName) value = COleVariant(measures.area);
  return 1;
}

Acad::ErrorStatus RvRsQuantityValue::dwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeUInt8(static_cast<Adesk::UInt8>(mAttachType));
  filer->writeDouble(mConsumption);
  filer->writeString(mExpression);
  filer->writeString(mDescription);
  return filer->filerStatus();
}

// A damaged record leaves the value as it was.
Acad::ErrorStatus RvRsQuantityValue::dwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  // Just the current layout can be read. A lower version number ends the reading with the value
  // unchanged and the filer's status as the answer.
  if (version < kCurrentVersionNumber) return filer->filerStatus();
  Adesk::UInt8 attach = 0;
  double consumption = 0.0;
  CString expression, description;
  if (filer->readUInt8(&attach) != Acad::eOk || filer->readDouble(&consumption) != Acad::eOk ||
      !rvfile::readString(filer, expression) || !rvfile::readString(filer, description)) {
    return rvfile::readFailure(filer);
  }
  mAttachType = static_cast<RvSt::QuantityAttachType>(attach);
  mConsumption = consumption;
  mExpression = expression;
  mDescription = description;
  return filer->filerStatus();
}
