#include "RvGoObjects.h"

#include "RvDbStyleEntity.h"
#include "RvDbStyleObject.h"
#include "dbmain.h"

namespace {
constexpr int kLastFreeNameNumber = 999999;
}  // namespace

bool rvgoObjectName(const AcDbObjectId& id, CString& name) {
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return false;
  bool named = true;
  if (const RvDbStyleObject* style = RvDbStyleObject::cast(object)) {
    name = style->name();
  } else if (const RvDbStyled<RvDbEntity>* entity = rvStyledEntity(object)) {
    name = entity->name();
  } else {
    named = false;
  }
  object->close();
  return named;
}

std::vector<CString> rvgoObjectNames(const AcDbObjectIdArray& ids) {
  std::vector<CString> names;
  for (const AcDbObjectId& id : ids) {
    CString name;
    if (rvgoObjectName(id, name)) names.push_back(name);
  }
  return names;
}

bool rvgoNameListed(const std::vector<CString>& names, const CString& name, bool ignoreCase) {
  for (const CString& listed : names) {
    if (ignoreCase ? listed.CompareNoCase(name) == 0 : listed == name) return true;
  }
  return false;
}

void rvgoEraseWithParent(const AcDbObjectId& id, AcDbObject* parent, bool erasing, AcRxClass* kind) {
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, id, AcDb::kForWrite, !erasing) != Acad::eOk) return;
  if (kind != nullptr && !object->isKindOf(kind)) {
    object->close();
    return;
  }
  RvDbStyleEntity* entity = RvDbStyleEntity::cast(object);
  RvDbStyleObject* style = RvDbStyleObject::cast(object);
  if (entity != nullptr) entity->setParentForErase(parent);
  if (style != nullptr) style->setParentForErase(parent);
  object->erase(erasing);
  if (entity != nullptr) entity->resetParentForErase();
  if (style != nullptr) style->resetParentForErase();
  object->close();
}

CString rvgoNextFreeName(const CString& base, const std::function<bool(const CString&)>& used) {
  if (!used(base)) return base;
  CString candidate;
  for (int n = 1; n <= kLastFreeNameNumber; ++n) {
    candidate.Format(u"%s (%d)", base.GetString(), n);
    if (!used(candidate)) return candidate;
  }
  return candidate;
}

CString rvgoDateString(const AcDbDate& date) {
  CString text;
  text.Format(u"%02d.%02d.%d", int(date.day()), int(date.month()), int(date.year()));
  return text;
}
