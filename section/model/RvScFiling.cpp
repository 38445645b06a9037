#include "RvScFiling.h"

#include "gedwgio.h"

namespace rvscfile {

Reader& Reader::points(AcGePoint2dArray& points) {
  if (!mOk) return *this;
  AcGePoint2dArray read;
  mOk = AcGeDwgIO::inFields(mFiler, read) == Acad::eOk;
  for (int i = 0; mOk && i < read.length(); ++i) {
    mOk = mFiler->checkMeasure(read[i].x) == Acad::eOk && mFiler->checkMeasure(read[i].y) == Acad::eOk;
  }
  if (mOk) points = read;
  return *this;
}

}  // namespace rvscfile
