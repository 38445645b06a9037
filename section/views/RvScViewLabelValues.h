#pragma once
// The values of section view labels, shared by the label entities and the label records of older
// drawings: what a label of either kind shows, computed from its points and section names.
#include "RvStFeatureData.h"
#include "afxstr.h"
#include "gepnt2d.h"

class COleVariant;
class RvDbSectionView;
class RvStFeatureData;

namespace rvscviewlabel {

// One label as the values read it: its type (81 or 82), the point of an offset-elevation label, the
// ends of a grade label and the two section names.
struct Subject {
  int type = 0;
  AcGePoint2d position{0.0, 0.0};
  AcGePoint2d start{0.0, 0.0};
  AcGePoint2d end{0.0, 0.0};
  CString sectionName1;
  CString sectionName2;
};

// 1 with the value of the name set; 0 for another type, a name of neither list, or where a value
// cannot be had (a section that does not open, an elevation of -1e20, a grade at one offset).
int value(const Subject& label, const RvDbSectionView* view, const CString& name, COleVariant& value);
// The elevation of the named section of the view's sample line at the offset; -1e20 when the line or
// the section does not open or gives none there.
double sectionElevation(const RvDbSectionView* view, const CString& name, double offset);
// Empties the data, installs the three callbacks and declares the values and locations of one kind.
using LocationFunc = RvStFeatureData::LocationCallback;
using ValueFunc = RvStFeatureData::ValueCallback;
using DirectionFunc = RvStFeatureData::DirectionCallback;
void declareOffsetElevation(RvStFeatureData& data, LocationFunc location, ValueFunc value, DirectionFunc direction,
                            bool withAnchor);
void declareGrade(RvStFeatureData& data, LocationFunc location, ValueFunc value, DirectionFunc direction,
                  bool withAnchor);

// The location codes of the two kinds.
inline constexpr unsigned int kLocationInsertion = 60;
inline constexpr unsigned int kLocationStart = 62;
inline constexpr unsigned int kLocationMiddle = 63;
inline constexpr unsigned int kLocationEnd = 64;
inline constexpr unsigned int kLocationSection1 = 65;
inline constexpr unsigned int kLocationSection2 = 66;
inline constexpr unsigned int kLocationAnchor = 67;

}  // namespace rvscviewlabel
