#pragma once
// RvStLayoutBinding: the one way a drawing hands its context to the callbacks of a label layout that a
// style keeps. A style connects its layouts' callbacks unbound (rvstUnbound: they answer as outside a
// drawing); the draw call keeps the context (a local, or the drawn object's own draw state) and binds the
// layout to it for the binding's lifetime; when the binding ends the callbacks get back what they had. A
// layout drawn again inside that drawing so reads its own context, and the outer drawing its own after it.
//
// The callbacks belong to the drawing, not to the style's record: binding them while a style open for read
// draws changes nothing that is filed, copied for good or compared.
#include <type_traits>

#include "RvDbExpressionStorage.h"
#include "RvRsLabelLayout.h"
#include "RvStDrawState.h"
#include "RvStFeatureData.h"

class AcGiWorldDraw;
class AcDbEntity;

class RvStLayoutBinding {
public:
  // The layout's callbacks of the context's type, unbound or bound to another context of that type, answer
  // from the context: the location, value, station-data, direction, direction-on-location, graph-reversed
  // and data-object callbacks; the layout's expressions take their values from its value callback and
  // find the object of their "SD:" and "OD:" references through its data-object callback.
  template <class Context>
  RvStLayoutBinding(const RvRsLabelLayout& layout, Context& context)
      : RvStLayoutBinding(const_cast<RvStFeatureData&>(layout.featureData()), static_cast<const Context*>(nullptr),
                          context) {}
  // The same for a feature data set of its own (a title's values composed by the draw call).
  template <class Context>
  RvStLayoutBinding(RvStFeatureData& data, Context& context)
      : RvStLayoutBinding(data, static_cast<const Context*>(nullptr), context) {}
  // Those that answer from `from` answer from `to` instead: a style drawing another style's layout (the one
  // a selector picks) has it label what it labels itself.
  template <class Context>
  RvStLayoutBinding(const RvRsLabelLayout& layout, const std::type_identity_t<Context>& from, Context& to)
      : RvStLayoutBinding(const_cast<RvStFeatureData&>(layout.featureData()), &from, to) {}
  ~RvStLayoutBinding() {
    mData.setFeatureGetLocationFunc(mHad.location);
    mData.setFeatureGetValueFunc(mHad.value);
    mData.setFeatureGetStationDataFunc(mHad.stationData);
    mData.setFeatureGetDirectionFunc(mHad.direction);
    mData.setFeatureGetDirectionOnLocationFunc(mHad.directionOnLocation);
    mData.setFeatureGetIsGraphReversedFunc(mHad.isGraphReversed);
    mData.setFeatureGetDataObjectInfoFunc(mHad.dataObjectInfo);
    if (RvDbExpressionStorage* storage = mData.expressionStorage()) {
      storage->setExpressionGetValueFunc(mStorageValue);
      storage->setExpressionGetDataObjectInfoFunc(mStorageDataObject);
    }
  }
  RvStLayoutBinding(const RvStLayoutBinding&) = delete;
  RvStLayoutBinding& operator=(const RvStLayoutBinding&) = delete;

private:
  struct Callbacks {
    RvStFeatureData::LocationCallback location;
    RvStFeatureData::ValueCallback value;
    RvStFeatureData::StationDataCallback stationData;
    RvStFeatureData::DirectionCallback direction;
    RvStFeatureData::DirectionOnLocationCallback directionOnLocation;
    RvStFeatureData::IsGraphReversedCallback isGraphReversed;
    RvStFeatureData::DataObjectInfoCallback dataObjectInfo;
  };

  template <class Context>
  RvStLayoutBinding(RvStFeatureData& data, const std::type_identity_t<Context>* from, Context& to)
      : mData(data),
        mHad{mData.featureGetLocationFunc(),
             mData.featureGetValueFunc(),
             mData.featureGetStationDataFunc(),
             mData.featureGetDirectionFunc(),
             mData.featureGetDirectionOnLocationFunc(),
             mData.featureGetIsGraphReversedFunc(),
             mData.featureGetDataObjectInfoFunc()} {
    mData.setFeatureGetLocationFunc(mHad.location.rebound(from, to));
    mData.setFeatureGetValueFunc(mHad.value.rebound(from, to));
    mData.setFeatureGetStationDataFunc(mHad.stationData.rebound(from, to));
    mData.setFeatureGetDirectionFunc(mHad.direction.rebound(from, to));
    mData.setFeatureGetDirectionOnLocationFunc(mHad.directionOnLocation.rebound(from, to));
    mData.setFeatureGetIsGraphReversedFunc(mHad.isGraphReversed.rebound(from, to));
    mData.setFeatureGetDataObjectInfoFunc(mHad.dataObjectInfo.rebound(from, to));
    if (RvDbExpressionStorage* storage = mData.expressionStorage()) {
      mStorageValue = storage->expressionGetValueFunc();
      mStorageDataObject = storage->expressionGetDataObjectInfoFunc();
      storage->setExpressionGetValueFunc(mData.featureGetValueFunc());
      storage->setExpressionGetDataObjectInfoFunc(mData.featureGetDataObjectInfoFunc());
    }
  }

  RvStFeatureData& mData;
  Callbacks mHad;
  RvStFeatureData::ValueCallback mStorageValue;
  RvDbExpressionStorage::DataObjectInfoCallback mStorageDataObject;
};

// Draws the layout for the entity with its callbacks bound to the drawing's context.
template <class Context>
void rvstDrawLayoutFor(const RvRsLabelLayout& layout, AcGiWorldDraw* worldDraw, AcDbEntity* entity, Context& context) {
  const RvStLayoutBinding bound(layout, context);
  layout.drawLayout(worldDraw, entity);
}

// What a callback of a context pointer reads: its drawing's context, or outside a drawing (no context) an
// empty one.
template <class Context>
const Context& rvstLayoutContext(const Context* context) {
  static const Context kNothingDrawn{};
  return context != nullptr ? *context : kNothingDrawn;
}

// The callback unbound, as a style connects it: it answers as outside a drawing (a null context) until a
// drawing binds it to its context.
template <class R, class Context, class... Args>
RvStCallback<R(Args...)> rvstUnbound(R (*function)(Context*, Args...)) {
  return {function, static_cast<Context*>(nullptr)};
}

// A function that reads its context by reference, called through a context pointer: outside a drawing
// (no context) it reads the empty context, as rvstLayoutContext gives it.
template <auto Function>
struct RvStReadingContext;
template <class R, class Context, class... Args, R (*Function)(const Context&, Args...)>
struct RvStReadingContext<Function> {
  static R call(const Context* context, Args... args) {
    return Function(rvstLayoutContext(context), static_cast<Args&&>(args)...);
  }
};

// The function of a context reference connected unbound: outside a drawing it answers from an empty
// context, in a drawing from the context the drawing binds it to.
template <auto Function>
auto rvstUnbound() {
  return rvstUnbound(&RvStReadingContext<Function>::call);
}
