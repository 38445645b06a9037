#include "RvDbSemanticPropertyGroup.h"

#include "rxboiler.h"

ACRX_DXF_DEFINE_MEMBERS(RvDbSemanticPropertyGroup, RvDbStyleObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 1,
                        RVDBSEMANTICPROPERTYSET, "RvPresentation|Product Desc: Группа свойств")

RvDbSemanticPropertyGroup::RvDbSemanticPropertyGroup() = default;
RvDbSemanticPropertyGroup::RvDbSemanticPropertyGroup(const RvDbSemanticPropertyGroup& other) = default;
RvDbSemanticPropertyGroup& RvDbSemanticPropertyGroup::operator=(const RvDbSemanticPropertyGroup& other) = default;
RvDbSemanticPropertyGroup::~RvDbSemanticPropertyGroup() = default;
