#pragma once
// RvRsStyleSelector: picks a style by a number. It holds value ranges, each with a style id, and a
// switch that says whether the selection is in use; the first range (in list order) whose bounds
// include the value gives the style.
#include <vector>

#include "RvRsObject.h"
#include "dbfiler.h"
#include "dbid.h"

class RvRsStyleSelector : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  struct Range {
    Range() = default;
    Range(double from, double to, const AcDbObjectId& id) : lower(from), upper(to), styleId(id) {}
    double lower = 0.0;
    double upper = 0.0;
    AcDbObjectId styleId;
  };

  explicit RvRsStyleSelector(AcDbObject* owner = nullptr);
  RvRsStyleSelector(const RvRsStyleSelector& other);
  ~RvRsStyleSelector() override;
  RvRsStyleSelector& operator=(const RvRsStyleSelector& other);

  bool useSelector() const;
  void setUseSelector(bool use);
  int count() const;
  // Bounds are neither checked nor ordered; ranges may overlap.
  bool append(double from, double to, const AcDbObjectId& styleId);
  // The range at the index; an empty range for an index outside the list.
  Range at(int index) const;
  // False and no change for an index outside the list.
  bool setAt(int index, const Range& range);
  void removeAt(int index);
  // The first range with lower <= value <= upper sets id; false (id unchanged) when none does.
  bool getStyleId(double value, AcDbObjectId& id) const;

  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A damaged record leaves the selector as it was.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  bool validIndex(int index) const { return index >= 0 && index < static_cast<int>(mRanges.size()); }

  bool mUseSelector = false;
  std::vector<Range> mRanges;
};
