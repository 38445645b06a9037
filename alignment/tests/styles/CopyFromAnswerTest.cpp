// copyFrom of the alignment module's objects gives one answer for each fault: a null source is
// eNullObjectPointer (15), an object of another class eNotThatKindOfClass (46); the object itself is success.
#include <gtest/gtest.h>

#include "RvDbAlignmentErrorStyle.h"
#include "RvDbAlignmentStyle.h"
#include "RvDbCorridor.h"
#include "RvDbCorridorStylePolyline.h"
#include "RvDbCorridorStyleSet.h"
#include "RvDbCorridorStyleSurface.h"
#include "rvcopyanswers.h"

TEST(AlignmentCopyFromAnswers, OneAnswerForEachFault) {
  rvtest::expectCopyFromAnswersOf<RvDbAlignmentStyle, RvDbAlignmentErrorStyle, RvDbCorridor, RvDbCorridorStylePolyline,
                                  RvDbCorridorStyleSurface, RvDbCorridorStyleSet>();
}
