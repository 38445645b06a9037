#pragma once
// What the label-drawing objects of the section module share: a label style opened by id, the values
// and locations a label style is told of with the callbacks that answer them, and the expression
// storage of the module's style type attached to them.
#include <climits>
#include <cstddef>
#include <optional>

#include "RvScTypes.h"
#include "RvStFeatureData.h"
#include "adesk.h"
#include "dbid.h"

class AcGePoint2d;
class AcGeVector2d;
class RvDbLabelStyle;
class RvDbSectionView;

namespace rvsclabels {

// The selection marker of labels that are no subentity of their owner.
constexpr Adesk::GsMarker kGeneratedLabelMarker = INT_MIN;

struct ValueDecl {
  int kind;
  const ACHAR* name;
};
struct LocationDecl {
  const ACHAR* name;
  unsigned code;
};

// The value kinds the labels use.
constexpr int kValueInteger = 0, kValueString = 1, kValueDistance = 3, kValueElevation = 5, kValueGrade = 10,
              kValueStation = 11;

// The label style behind the id opened for read (the caller closes it); null when it does not open as a
// label style.
RvDbLabelStyle* openLabelStyle(const AcDbObjectId& id);

// Empties the feature data, installs the callbacks, appends the values and locations in order and
// attaches the expression storage of the style type (when one is given) in the working drawing, when
// there is one.
void declare(RvStFeatureData& data, const ValueDecl* values, size_t valueCount, const LocationDecl* locations,
             size_t locationCount, std::optional<RvSc::StyleType> storageType,
             RvStFeatureData::LocationCallback location, RvStFeatureData::ValueCallback value,
             RvStFeatureData::DirectionCallback direction);

// The drawing point of an (offset, elevation) point of the view, answered as a location callback
// answers: 1, or 0 (the point untouched) without a view.
int viewLocation(const RvDbSectionView* view, const AcGePoint2d& offsetElevation, AcGePoint2d& point);
// The direction the labels of a section view follow: the x axis; 1.
int viewDirection(AcGeVector2d& direction);

template <size_t V, size_t L>
void declare(RvStFeatureData& data, const ValueDecl (&values)[V], const LocationDecl (&locations)[L],
             std::optional<RvSc::StyleType> storageType, RvStFeatureData::LocationCallback location,
             RvStFeatureData::ValueCallback value, RvStFeatureData::DirectionCallback direction) {
  declare(data, values, V, locations, L, storageType, location, value, direction);
}

}  // namespace rvsclabels
