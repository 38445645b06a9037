#pragma once
// Shared pieces of the table classes: the objects a set of kinds, layers and chosen ids holds, and
// the value provider of a feature data set.
#include <vector>

#include "RvStFeatureData.h"
#include "RvStFrameworkTypes.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbidar.h"
#include "rvstContent.h"

namespace rvtables {
// Empties `found`; with layers, every entity of the drawing of a listed kind whose layer is one of the
// listed names (compared as names, never as patterns); then every chosen object of a listed kind that
// is not found yet.
void collectFeatureEntities(const AcArray<RvSt::EntityType>& kinds, const AcArray<CString>& layers,
                            const AcDbObjectIdArray& chosen, AcDbObjectIdArray& found);

// A run of neighbouring columns under one upper header text (equal texts, letter case counting).
struct UpperHeaderGroup {
  int first = 0;
  int last = 0;
  CString text;
};
// The groups of a style's columns that have an upper header text, left to right.
std::vector<UpperHeaderGroup> upperHeaderGroups(const std::vector<CString>& upperTexts);

// Whether a spreadsheet would read a text as a formula: it starts with "=", "+", "-" or "@".
bool looksLikeFormula(const CString& text);

// A feature data set seen as the value provider of content composition.
class FeatureDataProvider : public RvStValueProvider {
public:
  explicit FeatureDataProvider(const RvStFeatureData& data) : mData(data) {}
  const RvStValue* valueAt(const CString& name) const override { return mData.valueAt(name); }
  bool getValue(const CString& name, COleVariant& value, const RvStValue* format) const override {
    return mData.getValue(name, value, format) != 0;
  }

private:
  const RvStFeatureData& mData;
};
}  // namespace rvtables
