// copyFrom of the section module's objects gives one answer for each fault: a null source is
// eNullObjectPointer (15), an object of another class eNotThatKindOfClass (46); the object itself is success.
#include <gtest/gtest.h>

#include "RvDbGroupPlotStyle.h"
#include "RvDbSampleLine.h"
#include "RvDbSampleLineStyle.h"
#include "RvDbSectionStyleSection.h"
#include "RvDbSectionStyleSet.h"
#include "RvDbSectionViewBandStyle.h"
#include "RvDbSectionViewBandStyleSection.h"
#include "RvDbSectionViewBandStyleSegment.h"
#include "rvcopyanswers.h"

TEST(SectionCopyFromAnswers, OneAnswerForEachFault) {
  rvtest::expectCopyFromAnswersOf<RvDbSampleLine, RvDbSampleLineStyle, RvDbSectionStyleSection, RvDbSectionStyleSet,
                                  RvDbGroupPlotStyle, RvDbSectionViewBandStyle, RvDbSectionViewBandStyleSection,
                                  RvDbSectionViewBandStyleSegment>();
}
