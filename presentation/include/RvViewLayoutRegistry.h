#pragma once
// RvViewLayoutRegistry: the label layouts a band or column style of a view draws, each under its name and
// the draw mode it belongs to (or every mode). The layouts are the style's own members, neither owned nor
// filed here; a style registers them in its constructor and assignment and empties the registry when it is
// assigned, so that no entry outlives its layout.
#include <memory>
#include <vector>

#include "RvStFeatureData.h"
#include "acadstrc.h"
#include "afxstr.h"
#include "dbid.h"

class AcDbDwgFiler;
class AcDbObject;
class RvRsLabelLayout;

class RvViewLayoutRegistry {
public:
  // The mode of a layout drawn in every mode.
  static constexpr int kEveryMode = 2;

  void append(RvRsLabelLayout* layout, const CString& name, int mode = kEveryMode);
  void removeAll() { mEntries.clear(); }
  // Every layout, in the order registered; null and an empty name outside the registry.
  int count() const { return static_cast<int>(mEntries.size()); }
  RvRsLabelLayout* at(int index) const;
  CString nameAt(int index) const;
  // The same over the layouts of one mode (those of every mode included).
  int count(int mode) const;
  RvRsLabelLayout* at(int index, int mode) const;
  CString nameAt(int index, int mode) const;
  // The text style of every layout.
  void setTextStyle(const AcDbObjectId& id);

  // Registers a layout of the mode and connects it: no scaling, the owner style, the text style and an
  // empty feature data with the two callbacks, which the caller fills with the kind's values and locations.
  RvStFeatureData& connect(RvRsLabelLayout& layout, const CString& name, AcDbObject* ownerStyle,
                           const AcDbObjectId& textStyle, RvStFeatureData::LocationCallback location,
                           RvStFeatureData::ValueCallback value, int mode = kEveryMode);

private:
  struct Entry {
    RvRsLabelLayout* layout;
    CString name;
    int mode;
  };
  // The entry of the mode's index-th layout; -1 when there is none.
  int entryOf(int index, int mode) const;

  std::vector<Entry> mEntries;
};

// A record's label layouts read aside and taken only when the whole record is read. Each is read into a
// scratch layout given its target's filed part, so that a record of an older layout version keeps what it
// does not hold; taking copies the filed part only, so the targets keep their feature data, view scales and
// owner.
class RvViewLayoutsReadAside {
public:
  Acad::ErrorStatus read(AcDbDwgFiler* filer, RvRsLabelLayout& target);
  void take();

private:
  std::vector<RvRsLabelLayout*> mTargets;
  std::vector<std::unique_ptr<RvRsLabelLayout>> mRead;
};
