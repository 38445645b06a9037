#pragma once
// The value provider of content composition for one expansion of a template: the value objects (names,
// kinds, formats) are those a feature data was connected with, the values come from the expansion's own
// record through `answer`. The record travels with the provider, so that nothing process-wide is set
// around the expansion.
#include "RvStFeatureData.h"
#include "afxdisp.h"
#include "rvstContent.h"

template <class Record>
class RvCrFieldValues : public RvStValueProvider {
public:
  // Puts the record's value of the name into the variant; another name leaves it.
  using Answer = void (*)(const Record& record, const CString& name, COleVariant& value);

  RvCrFieldValues(const RvStFeatureData& data, const Record& record, Answer answer)
      : mData(data), mRecord(record), mAnswer(answer) {}
  const RvStValue* valueAt(const CString& name) const override { return mData.valueAt(name); }
  bool getValue(const CString& name, COleVariant& value, const RvStValue*) const override {
    mAnswer(mRecord, name, value);
    return true;
  }

private:
  const RvStFeatureData& mData;
  const Record& mRecord;
  Answer mAnswer;
};
