#pragma once
// Value fields of templates filled from a feature's data: the lookup shared by label texts and table
// cells, which differ only in what a missing or unknown value shows.
#include "afxstr.h"

class RvStFeatureData;

// What a field lookup found.
enum class RvStFeatureFieldLookup {
  kFound,    // the feature has the value: the text is its display
  kMissing,  // the value is known by name but the feature has no value now
  kUnknown   // no value object of that name exists
};

// Looks a field up: names with "SD:" take a value object made by the semantic data, names with "OD:"
// one made by the object data, any other name a copy of the feature's registered value. The value
// object takes the whole field text as its format; a station value that arrives as a text is shown
// as it is. `text` is filled only for kFound.
RvStFeatureFieldLookup rvstFeatureFieldText(const CString& field, const CString& name, const RvStFeatureData& feature,
                                            CString& text);

// The working drawing's settings for values that cannot be shown: the text of a missing value and
// whether an unknown field shows its name. The defaults ("????", shown) without settings.
struct RvStUnknownValueTexts {
  CString emptyValue = u"????";
  bool showBrokenName = true;
};
RvStUnknownValueTexts rvstUnknownValueTexts();

// The text an unknown field shows: "<[" name "]>" (its format tokens dropped) while the drawing shows
// broken names, else nothing.
CString rvstBrokenFieldText(const CString& name, const RvStUnknownValueTexts& texts);
