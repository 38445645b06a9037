#pragma once
// A feature data set seen as the value provider of content composition: the value objects and the
// values are those the set answers (its value callback included).
#include "RvStFeatureData.h"
#include "rvstContent.h"

class RvStFeatureDataProvider : public RvStValueProvider {
public:
  explicit RvStFeatureDataProvider(const RvStFeatureData& data) : mData(data) {}
  const RvStValue* valueAt(const CString& name) const override { return mData.valueAt(name); }
  bool getValue(const CString& name, COleVariant& value, const RvStValue* format) const override {
    return mData.getValue(name, value, format) != 0;
  }

private:
  const RvStFeatureData& mData;
};
