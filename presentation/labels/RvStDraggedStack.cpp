#include "RvStDraggedStack.h"

namespace rvdraggedstack {
// The height of a group of texts: their heights, the gaps between them and half a gap under them.
double groupHeight(int count, double sum, double gap) { return count >= 1 ? (count - 1) * gap + gap / 2.0 + sum : 0.0; }

// Where the stack starts (H), its correction (G) and the block's bottom, by leader attachment.
void attachmentStart(int attachment, double w, double f, double s, double p, double& start, double& correction,
                     double& bottom) {
  start = correction = bottom = 0.0;
  switch (attachment) {
    case 0:  // hanging below the point, its top a border gap under it
      start = -p - f;
      bottom = -w - p;
      break;
    case 1:  // the point at mid height of the first line
      start = -f / 2.0;
      correction = f / 2.0 - f * s / 2.0;
      bottom = f * s / 2.0 - w;
      break;
    case 2:  // the point at mid height of the block
      start = w / 2.0 - f;
      bottom = -w / 2.0;
      break;
    case 3:  // the point at mid height of the last line
      start = w - 1.5 * f;
      correction = -f / 2.0 + f * s / 2.0;
      bottom = -f * s / 2.0;
      break;
    case 4:  // standing on the point, a border gap above it: the first top at the frame's top
      start = p + w - f;
      bottom = p;
      break;
    default: break;
  }
}
}  // namespace rvdraggedstack

RvStDraggedStack rvstStackDraggedTexts(const std::vector<RvStDraggedText>& texts, double draggedHeight, double scale,
                                       int attachment, double borderGap, bool shelf) {
  RvStDraggedStack stack;
  const double f = draggedHeight;
  stack.gap = f * 2.0 / 3.0 * scale;
  int above = 0, below = 0;
  double aboveSum = 0.0, belowSum = 0.0, sum = 0.0;
  for (const RvStDraggedText& text : texts) {
    sum += text.height;
    (text.below ? belowSum : aboveSum) += text.height;
    ++(text.below ? below : above);
  }
  const int count = static_cast<int>(texts.size());
  stack.blockHeight = count > 0 ? sum + (count - 1) * stack.gap : 0.0;
  stack.aboveHeight = rvdraggedstack::groupHeight(above, aboveSum, stack.gap);
  stack.belowHeight = rvdraggedstack::groupHeight(below, belowSum, stack.gap);
  double start = 0.0, correction = 0.0;
  rvdraggedstack::attachmentStart(attachment, stack.blockHeight, f, scale, borderGap * scale, start, correction,
                                  stack.blockBottom);
  double run = 0.0, runAbove = 0.0, runBelow = 0.0;
  for (const RvStDraggedText& text : texts) {
    if (!shelf) {
      stack.bottoms.push_back(start - run - text.height + f - correction);
      run += text.height + stack.gap;
    } else if (text.below) {
      stack.bottoms.push_back(-stack.gap / 2.0 - runBelow - text.height);
      runBelow += text.height + stack.gap;
    } else {
      stack.bottoms.push_back(stack.aboveHeight - runAbove - text.height);
      runAbove += text.height + stack.gap;
    }
  }
  return stack;
}
