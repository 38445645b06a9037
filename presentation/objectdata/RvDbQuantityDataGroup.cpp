#include "RvDbQuantityDataGroup.h"

#include "rxboiler.h"

ACRX_DXF_DEFINE_MEMBERS(RvDbQuantityDataGroup, RvDbStyleObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 1,
                        RVDBQUANTITYDATAGROUP, "RvPresentation|Product Desc: Группа материалов")

RvDbQuantityDataGroup::RvDbQuantityDataGroup() = default;
RvDbQuantityDataGroup::RvDbQuantityDataGroup(const RvDbQuantityDataGroup& other) = default;
RvDbQuantityDataGroup& RvDbQuantityDataGroup::operator=(const RvDbQuantityDataGroup& other) = default;
RvDbQuantityDataGroup::~RvDbQuantityDataGroup() = default;
