#pragma once
// AcRxIterator: the host's forward iterator over run-time objects.
#include "rxobject.h"

class AcRxIterator : public AcRxObject {
public:
  ACRX_DECLARE_MEMBERS(AcRxIterator);

  virtual bool done() const = 0;
  virtual bool next() = 0;
  virtual AcRxObject* object() const = 0;
};
