#pragma once
// Highlights an entity for the lifetime of a scope: highlighted when made, unhighlighted when
// destroyed. A null id does nothing at all. Copies share the id only; each copy unhighlights when it
// goes, as the host's own highlight is not counted.
#include "dbid.h"

class RvUtAutoHighlightEntity {
public:
  explicit RvUtAutoHighlightEntity(const AcDbObjectId& id);
  ~RvUtAutoHighlightEntity();
  RvUtAutoHighlightEntity(const RvUtAutoHighlightEntity& other) = default;
  RvUtAutoHighlightEntity& operator=(const RvUtAutoHighlightEntity& other) = default;

  void highlight() const;
  void unhighlight() const;
  AcDbObjectId entityId() const { return mId; }

private:
  AcDbObjectId mId;
};
