// The run-time members of the test classes (PresentationTestObjects.h), defined once for the test program.
#include "PresentationTestObjects.h"

#include "rxboiler.h"

ACRX_DXF_DEFINE_MEMBERS(RvTestStyle, RvDbStyleObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 1, RVTESTSTYLE,
                        "RvPresentationTests")
ACRX_DXF_DEFINE_MEMBERS(RvTestEntity, RvDbStyleEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 1, RVTESTENTITY,
                        "RvPresentationTests")
ACRX_DXF_DEFINE_MEMBERS(RvTestCurve, RvDbStyleCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 1, RVTESTCURVE,
                        "RvPresentationTests")
