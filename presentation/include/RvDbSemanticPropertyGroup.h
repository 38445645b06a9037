#pragma once
// RvDbSemanticPropertyGroup: a named list of semantic registry property numbers, used to attach several
// semantic properties to an entity at once.
#include "RvDbNumberGroup.h"
#include "RvRsDataProperty.h"

class RvDbSemanticPropertyGroup : public RvDbNumberGroup<RvRsDataProperty> {
public:
  ACRX_DECLARE_MEMBERS(RvDbSemanticPropertyGroup);
  RvDbSemanticPropertyGroup();
  RvDbSemanticPropertyGroup(const RvDbSemanticPropertyGroup& other);
  RvDbSemanticPropertyGroup& operator=(const RvDbSemanticPropertyGroup& other);
  ~RvDbSemanticPropertyGroup() override;

  bool movePropertyUp(int index) { return moveUp(index); }
  bool movePropertyDown(int index) { return moveDown(index); }
};
