#pragma once
// RvStLayoutBinding: a label layout that a style keeps, drawn for one drawing's context. For the binding's
// lifetime the layout's location and value callbacks, and the value callback of its expressions, answer
// from the context the drawing made (a local of the draw call); afterwards they get back what they had.
// A layout drawn again inside that drawing so reads its own context, and the outer drawing its own after
// it; outside a drawing the callbacks answer as they were connected.
#include "RvDbExpressionStorage.h"
#include "RvRsLabelLayout.h"
#include "RvStFeatureData.h"

class RvStLayoutBinding {
public:
  RvStLayoutBinding(RvRsLabelLayout& layout, RvStFeatureData::LocationCallback location,
                    RvStFeatureData::ValueCallback value)
      : mData(layout.featureData()),
        mLocation(mData.featureGetLocationFunc()),
        mValue(mData.featureGetValueFunc()) {
    mData.setFeatureGetLocationFunc(location);
    mData.setFeatureGetValueFunc(value);
    if (RvDbExpressionStorage* storage = mData.expressionStorage()) {
      mStorageValue = storage->expressionGetValueFunc();
      storage->setExpressionGetValueFunc(value);
    }
  }
  ~RvStLayoutBinding() {
    mData.setFeatureGetLocationFunc(mLocation);
    mData.setFeatureGetValueFunc(mValue);
    if (RvDbExpressionStorage* storage = mData.expressionStorage()) storage->setExpressionGetValueFunc(mStorageValue);
  }
  RvStLayoutBinding(const RvStLayoutBinding&) = delete;
  RvStLayoutBinding& operator=(const RvStLayoutBinding&) = delete;

private:
  RvStFeatureData& mData;
  RvStFeatureData::LocationCallback mLocation;
  RvStFeatureData::ValueCallback mValue;
  RvStFeatureData::ValueCallback mStorageValue;
};
