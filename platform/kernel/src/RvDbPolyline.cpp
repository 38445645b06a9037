#include "RvDbPolyline.h"

ACRX_DXF_DEFINE_MEMBERS(RvDbPolyline, AcDbPolyline, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, RVDBPOLYLINE,
                        RvKernel)

RvDbPolyline::RvDbPolyline() = default;
RvDbPolyline::~RvDbPolyline() = default;
