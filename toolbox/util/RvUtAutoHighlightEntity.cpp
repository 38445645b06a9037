// Scoped highlighting of an entity.
#include "RvUtAutoHighlightEntity.h"

#include "acedads.h"
#include "dbmain.h"

namespace {

constexpr int kHighlight = 3;
constexpr int kUnhighlight = 4;

void redraw(const AcDbObjectId& id, int mode) {
  if (id.isNull()) return;
  ads_name name = {0, 0};
  if (acdbGetAdsName(name, id) == Acad::eOk) acedRedraw(name, mode);
}

}  // namespace

RvUtAutoHighlightEntity::RvUtAutoHighlightEntity(const AcDbObjectId& id) : mId(id) { highlight(); }
RvUtAutoHighlightEntity::~RvUtAutoHighlightEntity() { unhighlight(); }
void RvUtAutoHighlightEntity::highlight() const { redraw(mId, kHighlight); }
void RvUtAutoHighlightEntity::unhighlight() const { redraw(mId, kUnhighlight); }
