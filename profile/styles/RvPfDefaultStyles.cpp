// Default styles of the profile style branch: the builder of each type, the steps every new style goes
// through, the default label and table styles and the expression storages of the leaves.
#include "RvDbExpressionStorage.h"
#include "RvDbLabelStyle.h"
#include "RvDbProfileLabelSet.h"
#include "RvDbProfileStationDataSet.h"
#include "RvDbProfileStyle.h"
#include "RvDbProfileViewBandSet.h"
#include "RvDbProfileViewBandStyleError.h"
#include "RvDbProfileViewBandStyleHG.h"
#include "RvDbProfileViewBandStyleProfile.h"
#include "RvDbProfileViewBandStyleSD.h"
#include "RvDbProfileViewBandStyleVG.h"
#include "RvDbProfileViewStyle.h"
#include "RvDbTableDataProfileElevation.h"
#include "RvDbTableDataProfileEntity.h"
#include "RvDbTableDataProfileStationData.h"
#include "RvDbTableStyle.h"
#include "RvDbTreeNode.h"
#include "RvPfDefaultLabelStyles.h"
#include "RvPfStyleBranch.h"
#include "RvPfStyleManager.h"
#include "RvStStyleFiling.h"
#include "dbobjptr.h"

using namespace rvpfbranch;

namespace {

// A new object of the class with its own default contents.
template <class Style>
std::unique_ptr<RvDbStyleObject> rvpfWithDefault() {
  auto style = std::make_unique<Style>();
  style->createDefault();
  return style;
}

}  // namespace

template <class Factory>
AcDbObjectId RvPfStyleManager::fileNewStyle(RvPf::StyleType type, const CString& name, AcDbDatabase* db, Factory make) {
  return rvstFileNewStyle(styleRoot(type, db), name, styleTypeString(type), db, make);
}

AcDbObjectId RvPfStyleManager::createDefaultProfileObjectStyle(const CString& name, AcDbDatabase* db) {
  return fileNewStyle(RvPf::kStyleProfile, name, db,
                      [] { return std::unique_ptr<RvDbStyleObject>(std::make_unique<RvDbProfileStyle>()); });
}

AcDbObjectId RvPfStyleManager::createDefaultProfileStationDataSet(const CString& name, AcDbDatabase* db) {
  return fileNewStyle(RvPf::kStyleStationDataSet, name, db,
                      [] { return std::unique_ptr<RvDbStyleObject>(std::make_unique<RvDbProfileStationDataSet>()); });
}

AcDbObjectId RvPfStyleManager::createDefaultProfileLabelSet(const CString& name, AcDbDatabase* db) {
  return fileNewStyle(RvPf::kStyleLabelSet, name, db, [] { return rvpfWithDefault<RvDbProfileLabelSet>(); });
}

AcDbObjectId RvPfStyleManager::createDefaultProfileViewObjectStyle(const CString& name, AcDbDatabase* db) {
  return fileNewStyle(RvPf::kStyleView, name, db,
                      [] { return std::unique_ptr<RvDbStyleObject>(std::make_unique<RvDbProfileViewStyle>()); });
}

AcDbObjectId RvPfStyleManager::createDefaultProfileViewBandSet(const CString& name, AcDbDatabase* db) {
  return fileNewStyle(RvPf::kStyleBandSet, name, db, [] { return rvpfWithDefault<RvDbProfileViewBandSet>(); });
}

AcDbObjectId RvPfStyleManager::createDefaultProfileViewBandStyleProfile(const CString& name, AcDbDatabase* db) {
  return fileNewStyle(RvPf::kStyleBandProfile, name, db,
                      [] { return rvpfWithDefault<RvDbProfileViewBandStyleProfile>(); });
}

// The vertical geometry band's default is the design profile's layout set, not the class's createDefault.
AcDbObjectId RvPfStyleManager::createDefaultProfileViewBandStyleVG(const CString& name, AcDbDatabase* db) {
  return fileNewStyle(RvPf::kStyleBandVG, name, db, [] {
    auto style = std::make_unique<RvDbProfileViewBandStyleVG>();
    style->createDefaultFG();
    return std::unique_ptr<RvDbStyleObject>(std::move(style));
  });
}

AcDbObjectId RvPfStyleManager::createDefaultProfileViewBandStyleHG(const CString& name, AcDbDatabase* db) {
  return fileNewStyle(RvPf::kStyleBandHG, name, db, [] { return rvpfWithDefault<RvDbProfileViewBandStyleHG>(); });
}

AcDbObjectId RvPfStyleManager::createDefaultProfileViewBandStyleSD(const CString& name, AcDbDatabase* db) {
  return fileNewStyle(RvPf::kStyleBandSD, name, db, [] { return rvpfWithDefault<RvDbProfileViewBandStyleSD>(); });
}

AcDbObjectId RvPfStyleManager::createDefaultProfileViewBandStyleError(const CString& name, AcDbDatabase* db) {
  return fileNewStyle(RvPf::kStyleBandError, name, db, [] { return rvpfWithDefault<RvDbProfileViewBandStyleError>(); });
}

// Label and table types by their builders, any other type by the builder its class names.
AcDbObjectId RvPfStyleManager::createDefault(RvPf::StyleType type, const CString& name, AcDbDatabase* db) {
  if (isLabelStyleType(type)) return createDefaultProfileLabelStyle(type, name, db);
  if (isTableStyleType(type)) return createDefaultProfileTableStyle(type, name, db);
  return rvstCreateDefaultOfClass(*this, kStyleClasses, type, name, db);
}

// Label and table styles come with their type string from their builders and share the leaf's expression
// storage (never the profile elements table leaf's), whether or not the name was taken.
AcDbObjectId RvPfStyleManager::createDefaultProfileLabelStyle(RvPf::StyleType type, const CString& name,
                                                              AcDbDatabase* db) {
  if (!isLabelStyleType(type) || db == nullptr) return AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbTreeNode> node(styleRoot(type, db), AcDb::kForWrite);
  if (node.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  AcDbObjectId id;
  if (!node->isKeyExist(name)) id = rvstAddAndFileStyle(*node, createDefaultLabelStyle(type, name), name, db);
  createDefaultExpressStorage(node.object(), db);
  return id;
}

AcDbObjectId RvPfStyleManager::createDefaultProfileTableStyle(RvPf::StyleType type, const CString& name,
                                                              AcDbDatabase* db) {
  if (!isTableStyleType(type) || db == nullptr) return AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbTreeNode> node(styleRoot(type, db), AcDb::kForWrite);
  if (node.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  AcDbObjectId id;
  if (!node->isKeyExist(name)) id = rvstAddAndFileStyle(*node, createDefaultTableStyle(type, name), name, db);
  if (type != RvPf::kStyleTableEntity) createDefaultExpressStorage(node.object(), db);
  return id;
}

// The common frame of every default label style: its components, the type string and no scaling with
// the drawing's output scale.
std::unique_ptr<RvDbLabelStyle> RvPfStyleManager::createDefaultLabelStyle(RvPf::StyleType type,
                                                                          const CString& name) const {
  std::unique_ptr<RvDbLabelStyle> style = rvpfstyles::buildDefaultLabelStyle(type, name);
  if (!style) return nullptr;
  style->setTypeString(styleTypeString(type));
  style->layout().useScale().setValue(false);
  style->updateCreated(true);
  return style;
}

// Every table type gets the default columns of its data source.
std::unique_ptr<RvDbTableStyle> RvPfStyleManager::createDefaultTableStyle(RvPf::StyleType type,
                                                                          const CString& name) const {
  if (!isTableStyleType(type)) return nullptr;
  auto style = std::make_unique<RvDbTableStyle>();
  if (type == RvPf::kStyleTableElevation) RvDbTableDataProfileElevation::makeDefaultTableStyle(style.get());
  if (type == RvPf::kStyleTableEntity) RvDbTableDataProfileEntity::makeDefaultTableStyle(style.get());
  if (type == RvPf::kStyleTableStationData) RvDbTableDataProfileStationData::makeDefaultTableStyle(style.get());
  style->setName(name);
  style->setTypeString(styleTypeString(type));
  style->updateCreated(true);
  return style;
}

void RvPfStyleManager::createDefaultExpressStorage(RvDbTreeNode* node, AcDbDatabase* db) {
  rvstAddExpressionStorage(node, db);
}

void RvPfStyleManager::createDefaultExpressStorage(RvPf::StyleType type, AcDbDatabase* db) {
  rvstAddFolderExpressionStorage(styleRoot(type, db), db);
}
