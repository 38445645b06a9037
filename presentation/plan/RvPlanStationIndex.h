#pragma once
// What a plan keeps of its chain between two changes, so that the element holding a station and the
// projection of a point are found without walking the chain: the running sums of the elements' lengths
// (summed in chain order, as a walk sums them), and a tree of plan boxes over the elements in chain
// order, each box holding every foot that its elements can give a point's projection on them. A point's
// projection is asked only of the elements whose box lies no farther from the point than the nearest
// offset found so far, so the answer is the walk's: the smallest offset, the earliest element among equal
// ones.
#include <cmath>
#include <vector>

#include "gepnt2d.h"

class RvRsPlanEntity;

namespace rvplan {

class PlanStationIndex {
public:
  // A box in plan; the empty box (the default) lies infinitely far from every point.
  struct Box {
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    void add(const AcGePoint2d& p);
    void add(const Box& other);
    void widen(double by);
    bool finite() const;
    double distanceTo(const AcGePoint2d& p) const;
  };

  explicit PlanStationIndex(const std::vector<RvRsPlanEntity*>& elements);

  // The lengths `length(0)` of the elements before element i (i from 0 to the element count).
  double before(int i) const { return mBefore[size_t(i)]; }
  double lengthOf(int i) const { return mLengths[size_t(i)]; }
  double endStation() const { return mBefore.back(); }
  // The first element whose end lies beyond the station (its start station in `before`), -1 when none:
  // the answer of a walk that sums the lengths element by element.
  int firstEndingAfter(double station, double& before) const;

  // Calls `ask(i)` for every element whose box lies within the reach that the calls answer (the absolute
  // offset of the element's projection of the point, +inf when it gives none): an element is asked only
  // while its box lies no farther than the least answer so far. False when the boxes are not known (an
  // element of unknown extent): the caller then asks every element.
  template <class Ask>
  bool eachNear(const AcGePoint2d& point, Ask&& ask) const;

private:
  static bool footBox(const RvRsPlanEntity& element, Box& box);
  void buildBoxes(const std::vector<RvRsPlanEntity*>& elements);
  int buildNode(int first, int last);

  std::vector<double> mLengths;
  std::vector<double> mBefore;
  // Whether the sums never fall (no negative or unnumbered length): the element is then found by
  // bisection.
  bool mRising = true;
  // Each element's own box, tested before the element of a leaf is asked.
  std::vector<Box> mElementBox;
  // The tree: node k covers the elements mFirst[k] .. mLast[k]; a leaf has no children (-1).
  std::vector<Box> mNodeBox;
  std::vector<int> mFirst, mLast, mLeft, mRight;
  bool mBoxed = false;
};

template <class Ask>
bool PlanStationIndex::eachNear(const AcGePoint2d& point, Ask&& ask) const {
  if (!mBoxed) return false;
  double reach = HUGE_VAL;
  // Depth first, the nearer child first; a subtree farther than the reach is passed over.
  int stack[64];
  int depth = 0;
  stack[depth++] = 0;
  while (depth > 0) {
    const int node = stack[--depth];
    if (mNodeBox[size_t(node)].distanceTo(point) > reach) continue;
    if (mLeft[size_t(node)] < 0) {
      for (int i = mFirst[size_t(node)]; i <= mLast[size_t(node)]; ++i) {
        if (mElementBox[size_t(i)].distanceTo(point) > reach) continue;
        const double answer = ask(i);
        if (answer < reach) reach = answer;
      }
      continue;
    }
    const int a = mLeft[size_t(node)], b = mRight[size_t(node)];
    const bool aNearer = mNodeBox[size_t(a)].distanceTo(point) <= mNodeBox[size_t(b)].distanceTo(point);
    stack[depth++] = aNearer ? b : a;
    stack[depth++] = aNearer ? a : b;
  }
  return true;
}

}  // namespace rvplan
