#pragma once
// Correlation of neighbouring borehole columns: layers of the same element are joined from column to
// column (longest common sequence of elements, top down), layers found in one column only pinch out in a
// wedge whose tip lies between the columns.
#include "IgSection.h"

namespace rvig {

struct CorrelationOptions {
  double tipFraction = 0.5;                        // where between two columns the wedges end (0..1 from the left)
  const std::vector<int>* onlyElements = nullptr;  // when not null and not empty: only these correlate
  // Gaps (0-based: gap c lies between column c and c + 1) whose layers correlate; in the others every
  // layer pinches out and only the tops and the bottoms of the two columns are joined.
  int firstGap = 0;
  int lastGap = 1 << 30;
};

// Rebuilds the boundary lines of the section from its columns: removes every point after the last column
// point, joins each column's points top down by column segments and correlates each column with the next
// (column table order). A layer's element is the bottom element of its upper point's adjective.
void correlate(Section& s, const std::vector<Adjective>& adjectives, const CorrelationOptions& options);

}  // namespace rvig
