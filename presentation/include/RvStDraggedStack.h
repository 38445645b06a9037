#pragma once
// The vertical layout of the texts of a dragged label: the texts are stacked into a block beside the
// dropped point, either placed by the leader attachment or split into a group above and a group below
// a shelf line. Heights and positions are in drawing units relative to the dropped point.
#include <vector>

struct RvStDraggedText {
  double height = 0.0;
  // Under the shelf line (the text's dragged shelf mode is not 0).
  bool below = false;
};

struct RvStDraggedStack {
  // Gap between stacked texts: two thirds of the dragged text height, scaled.
  double gap = 0.0;
  // Sum of the text heights and the gaps between them.
  double blockHeight = 0.0;
  // Heights of the groups above and below the shelf line.
  double aboveHeight = 0.0;
  double belowHeight = 0.0;
  // Bottom of the block relative to the point, without a shelf.
  double blockBottom = 0.0;
  // Bottom of each text, in the order given.
  std::vector<double> bottoms;
};

// draggedHeight is the dragged text height (unscaled), scale the output scale (1 without scaling),
// attachment the dragged leader attachment (0 to 4), borderGap the dragged border gap (unscaled).
RvStDraggedStack rvstStackDraggedTexts(const std::vector<RvStDraggedText>& texts, double draggedHeight, double scale,
                                       int attachment, double borderGap, bool shelf);
