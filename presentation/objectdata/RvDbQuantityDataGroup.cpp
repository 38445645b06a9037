#include "RvDbQuantityDataGroup.h"

#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbQuantityDataGroup, rvstClass(u"RvDbStyleObject", u"RVDBQUANTITYDATAGROUP",
                                                     u"\"RvPresentation|Product Desc: Группа материалов\"", 1))

RvDbQuantityDataGroup::RvDbQuantityDataGroup() = default;
RvDbQuantityDataGroup::RvDbQuantityDataGroup(const RvDbQuantityDataGroup& other) = default;
RvDbQuantityDataGroup& RvDbQuantityDataGroup::operator=(const RvDbQuantityDataGroup& other) = default;
RvDbQuantityDataGroup::~RvDbQuantityDataGroup() = default;
