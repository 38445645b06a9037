// The style manager: the node of material lists under the corridor style root and the style kinds.
#include "RvVlStyleManager.h"

#include "RvDbTreeNode.h"
#include "RvDbVolumeComputeMaterials.h"
#include "RvDbVolumeMaterialSet.h"
#include "dbobjptr.h"
#include "rvcrExports.h"

const CString RvVlStyleManager::kNodeKey_MaterialSet = u"Material_Set";
const CString RvVlStyleManager::kNodeKey_Root = u"Volume_root";

namespace {
constexpr const ACHAR* kVlMaterialSetCaption = u"Набор материалов";
constexpr const ACHAR* kVlStandardName = u"Стандартный";
}  // namespace

RvVlStyleManager::~RvVlStyleManager() = default;

int RvVlStyleManager::createDatabase(AcDbDatabase* database) {
  AcDbObjectPointer<RvDbTreeNode> root(this->root(database), AcDb::kForWrite);
  if (root.openStatus() != Acad::eOk) return 1;
  if (!root->isKeyExist(kNodeKey_MaterialSet)) root->create(kNodeKey_MaterialSet, kVlMaterialSetCaption, 0, true);
  root->setNeedSort(false);
  return 1;
}

AcDbObjectId RvVlStyleManager::root(AcDbDatabase* database) const { return rvcrStyleManager()->root(database); }

AcDbObjectId RvVlStyleManager::styleRoot(RvVl::StyleType type, AcDbDatabase* database) const {
  if (type == RvVl::kStyleRoot) return root(database);
  if (type != RvVl::kStyleMaterialSet) return AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbTreeNode> root(this->root(database), AcDb::kForRead);
  if (root.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  return root->at(kNodeKey_MaterialSet);
}

CString RvVlStyleManager::styleTypeString(RvVl::StyleType type) const {
  return type == RvVl::kStyleMaterialSet ? CString(kVlMaterialSetCaption) : CString(u"Неизвестный стиль");
}

RvVl::StyleType RvVlStyleManager::styleType(const AcDbObjectId& id) const {
  AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
  if (object.openStatus() != Acad::eOk) return RvVl::kStyleNone;
  return styleType(object.object());
}

RvVl::StyleType RvVlStyleManager::styleType(const AcDbObject* object) const {
  if (object == nullptr) return RvVl::kStyleNone;
  if (object->isA() == RvDbVolumeComputeMaterials::desc()) return RvVl::kStyleComputeMaterials;
  if (object->isA() == RvDbVolumeMaterialSet::desc()) return RvVl::kStyleMaterialSet;
  if (const RvDbTreeNode* node = RvDbTreeNode::cast(object)) {
    if (node->key() == kNodeKey_Root) return RvVl::kStyleRoot;
    if (node->key() == kNodeKey_MaterialSet) return RvVl::kStyleMaterialSet;
  }
  return RvVl::kStyleNone;
}

AcDbObjectId RvVlStyleManager::styleStandard(RvVl::StyleType type, AcDbDatabase* database) const {
  AcDbObjectPointer<RvDbTreeNode> root(styleRoot(type, database), AcDb::kForRead);
  if (root.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  return root->at(kVlStandardName);
}

CString RvVlStyleManager::styleHelpTheme(RvVl::StyleType) const { return CString(); }
