// copyFrom of the profile module's styles gives one answer for each fault: a null source is
// eNullObjectPointer (15), an object of another class eNotThatKindOfClass (46); the style itself is success.
#include <gtest/gtest.h>

#include "RvDbProfileStyle.h"
#include "RvDbProfileViewBandStyleError.h"
#include "RvDbProfileViewBandStyleProfile.h"
#include "RvDbProfileViewBandStyleSD.h"
#include "rvcopyanswers.h"

TEST(ProfileCopyFromAnswers, OneAnswerForEachFault) {
  rvtest::expectCopyFromAnswersOf<RvDbProfileStyle, RvDbProfileViewBandStyleProfile, RvDbProfileViewBandStyleError,
                                  RvDbProfileViewBandStyleSD>();
}
