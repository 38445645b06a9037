#include "RvDbSemanticPropertyGroup.h"

#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbSemanticPropertyGroup, rvstClass(u"RvDbStyleObject", u"RVDBSEMANTICPROPERTYSET",
                                                         u"\"RvPresentation|Product Desc: Группа свойств\"", 1))

RvDbSemanticPropertyGroup::RvDbSemanticPropertyGroup() = default;
RvDbSemanticPropertyGroup::RvDbSemanticPropertyGroup(const RvDbSemanticPropertyGroup& other) = default;
RvDbSemanticPropertyGroup& RvDbSemanticPropertyGroup::operator=(const RvDbSemanticPropertyGroup& other) = default;
RvDbSemanticPropertyGroup::~RvDbSemanticPropertyGroup() = default;
