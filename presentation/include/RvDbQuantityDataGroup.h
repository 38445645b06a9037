#pragma once
// RvDbQuantityDataGroup: a named list of quantity definition numbers, so that a whole group of
// quantities can be attached to a drawing object at once.
#include "RvDbNumberGroup.h"
#include "RvRsQuantityDefinition.h"

class RvDbQuantityDataGroup : public RvDbNumberGroup<RvRsQuantityDefinition> {
public:
  ACRX_DECLARE_MEMBERS(RvDbQuantityDataGroup);
  RvDbQuantityDataGroup();
  RvDbQuantityDataGroup(const RvDbQuantityDataGroup& other);
  RvDbQuantityDataGroup& operator=(const RvDbQuantityDataGroup& other);
  ~RvDbQuantityDataGroup() override;

  bool moveDefinitionUp(int index) { return moveUp(index); }
  bool moveDefinitionDown(int index) { return moveDown(index); }
};
