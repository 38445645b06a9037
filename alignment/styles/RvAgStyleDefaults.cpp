// Default styles of the alignment style branch: the creator of each kind, the steps every new style
// goes through, the default label and table styles, the three ready-made label styles and the
// expression storages of the kind folders.
#include <iterator>

#include "RvAgBranchLabelSet.h"
#include "RvAgDefaultLabelStyles.h"
#include "RvAgStyleBranch.h"
#include "RvAgStyleManager.h"
#include "RvDbAlignmentErrorStyle.h"
#include "RvDbAlignmentStyle.h"
#include "RvDbCorridorStylePolyline.h"
#include "RvDbCorridorStyleSet.h"
#include "RvDbCorridorStyleSurface.h"
#include "RvDbExpressionStorage.h"
#include "RvDbLabelStyle.h"
#include "RvDbTableDataAlignmentAlongPoint.h"
#include "RvDbTableDataAlignmentEntity.h"
#include "RvDbTableDataAlignmentPI.h"
#include "RvDbTableDataAlignmentSegment.h"
#include "RvDbTableStyle.h"
#include "RvDbTreeNode.h"
#include "RvStStyleFiling.h"
#include "dbobjptr.h"

using namespace rvagbranch;

namespace {

using RvAgLabelBuilder = std::unique_ptr<RvDbLabelStyle> (*)(const CString& name);

struct RvAgLabelBuilderOfKind {
  RvAg::StyleType kind;
  RvAgLabelBuilder build;
};

constexpr RvAgLabelBuilderOfKind kLabelBuilders[] = {
    {RvAg::kStyleLabelStation, &rvag::createDefaultLabelStyleStation},
    {RvAg::kStyleLabelHGP, &rvag::createDefaultLabelStyleHGP},
    {RvAg::kStyleLabelPI, &rvag::createDefaultLabelStylePI},
    {RvAg::kStyleLabelEquation, &rvag::createDefaultLabelStyleEquation},
    {RvAg::kStyleLabelProfileVGP, &rvag::createDefaultLabelStyleProfileVGP},
    {RvAg::kStyleLabelProfilePVI, &rvag::createDefaultLabelStyleProfilePVI},
    {RvAg::kStyleLabelSO, &rvag::createDefaultLabelStyleSO},
    {RvAg::kStyleLabelPointOn, &rvag::createDefaultLabelStylePointOn},
    {RvAg::kStyleLabelTangent, &rvag::createDefaultLabelStyleTangent},
    {RvAg::kStyleLabelCurve, &rvag::createDefaultLabelStyleCurve},
    {RvAg::kStyleLabelSpiral, &rvag::createDefaultLabelStyleSpiral},
    {RvAg::kStyleLabelBreak, &rvag::createDefaultLabelStyleBreak},
};

// The ready-made label styles beside the standard ones, in the order they are created.
struct RvAgAdditionalLabelStyle {
  RvAg::StyleType kind;
  const char16_t* name;
  RvAgLabelBuilder build;
};

constexpr RvAgAdditionalLabelStyle kAdditionalLabelStyles[] = {
    {RvAg::kStyleLabelStation, kNameStationStartEnd, &rvag::createDefaultLabelStyleStartEnd},
    {RvAg::kStyleLabelHGP, kNameHGPCaseTangentCurve, &rvag::createDefaultLabelStyleHGPCaseTangentCurve},
    {RvAg::kStyleLabelHGP, kNameHGPCaseTangentSpiral, &rvag::createDefaultLabelStyleHGPCaseTangentSpiral},
};

// A table style named and filled with the columns of its data source. The alignment tables' data
// sources are not part of the module yet, so every kind gets the general default columns until then.
std::unique_ptr<RvDbTableStyle> rvagNamedTableStyle(const CString& name) {
  auto style = std::make_unique<RvDbTableStyle>();
  style->setName(name);
  style->makeDefault();
  return style;
}

// The type caption, the scaling with the drawing's output scale and the built-in creation mark that
// every default label style carries.
void rvagFinishLabelStyle(RvDbLabelStyle& style, const CString& typeCaption) {
  style.setTypeString(typeCaption);
  style.layout().useScale().setValue(true);
  style.updateCreated(true);
}

// Adds an unfiled style to the drawing, closes it and files it under the name with ownership in the
// open folder; null (and the style deleted) without a style or when the drawing refuses it.
template <class Style>
AcDbObjectId rvagAddAndFile(RvDbTreeNode* folder, std::unique_ptr<Style> style, const CString& name, AcDbDatabase* db) {
  AcDbObjectId id;
  if (!style || db->addAcDbObject(id, style.get()) != Acad::eOk) return AcDbObjectId::kNull;
  style.release()->close();
  folder->setAt(name, id, true);
  return id;
}

}  // namespace

template <class Factory>
AcDbObjectId RvAgStyleManager::fileNewStyle(RvAg::StyleType kind, const CString& name, AcDbDatabase* db,
                                            Factory makeStyle) {
  return rvstFileNewStyle(styleRoot(kind, db), name, styleTypeString(kind), db, makeStyle);
}

AcDbObjectId RvAgStyleManager::createDefaultAlignmentObjectStyle(const CString& name, AcDbDatabase* db) {
  return fileNewStyle(RvAg::kStyleAlignment, name, db, [] { return std::make_unique<RvDbAlignmentStyle>(); });
}

AcDbObjectId RvAgStyleManager::createDefaultAlignmentErrorStyle(const CString& name, AcDbDatabase* db) {
  return fileNewStyle(RvAg::kStyleError, name, db, [] { return std::make_unique<RvDbAlignmentErrorStyle>(); });
}

AcDbObjectId RvAgStyleManager::createDefaultAlignmentLabelSet(const CString& name, AcDbDatabase* db) {
  return fileNewStyle(RvAg::kStyleLabelSet, name, db, [] { return rvag::createBranchLabelSet(); });
}

// A new style set gives its fixed entries the "Стандартный" string and surface styles.
AcDbObjectId RvAgStyleManager::createDefaultCorridorStyleSet(const CString& name, AcDbDatabase* db) {
  return fileNewStyle(RvAg::kStyleCorridorSet, name, db, [] {
    auto set = std::make_unique<RvDbCorridorStyleSet>();
    set->createDefault();
    return set;
  });
}
AcDbObjectId RvAgStyleManager::createDefaultCorridorStylePolyline(const CString& name, AcDbDatabase* db) {
  return fileNewStyle(RvAg::kStyleCorridorPolyline, name, db,
                      [] { return std::make_unique<RvDbCorridorStylePolyline>(); });
}
AcDbObjectId RvAgStyleManager::createDefaultCorridorStyleSurface(const CString& name, AcDbDatabase* db) {
  return fileNewStyle(RvAg::kStyleCorridorSurface, name, db,
                      [] { return std::make_unique<RvDbCorridorStyleSurface>(); });
}

// Label and table kinds by their builders, any other kind by the creator its class names.
AcDbObjectId RvAgStyleManager::createDefault(RvAg::StyleType kind, const CString& name, AcDbDatabase* db) {
  if (isLabelStyleKind(kind)) return createDefaultAlignmentLabelStyle(kind, name, db);
  if (isTableStyleKind(kind)) return createDefaultAlignmentTableStyle(kind, name, db);
  return rvstCreateDefaultOfClass(*this, kStyleClasses, kind, name, db);
}

template <class Build>
AcDbObjectId RvAgStyleManager::fileBuiltStyle(RvAg::StyleType kind, const CString& name, AcDbDatabase* db,
                                              Build build) {
  const AcDbObjectId folderId = styleRoot(kind, db);
  if (folderId.isNull() || db == nullptr) return AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbTreeNode> folder(folderId, AcDb::kForWrite);
  if (folder.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  AcDbObjectId id;
  if (!folder->isKeyExist(name)) id = rvagAddAndFile(folder.object(), build(), name, db);
  // The plan elements table computes its values without expressions.
  if (kind != RvAg::kStyleTableSegment) createDefaultExpressStorage(folder.object(), db);
  return id;
}

AcDbObjectId RvAgStyleManager::createDefaultAlignmentLabelStyle(RvAg::StyleType kind, const CString& name,
                                                                AcDbDatabase* db) {
  if (!isLabelStyleKind(kind)) return AcDbObjectId::kNull;
  return fileBuiltStyle(kind, name, db, [&] { return createDefaultLabelStyle(kind, name); });
}

AcDbObjectId RvAgStyleManager::createDefaultAlignmentTableStyle(RvAg::StyleType kind, const CString& name,
                                                                AcDbDatabase* db) {
  if (!isTableStyleKind(kind)) return AcDbObjectId::kNull;
  return fileBuiltStyle(kind, name, db, [&] { return createDefaultTableStyle(kind, name); });
}

std::unique_ptr<RvDbLabelStyle> RvAgStyleManager::createDefaultLabelStyle(RvAg::StyleType kind,
                                                                          const CString& name) const {
  for (const RvAgLabelBuilderOfKind& builder : kLabelBuilders) {
    if (builder.kind != kind) continue;
    std::unique_ptr<RvDbLabelStyle> style = builder.build(name);
    if (style) rvagFinishLabelStyle(*style, styleTypeString(kind));
    return style;
  }
  return nullptr;
}

std::unique_ptr<RvDbTableStyle> RvAgStyleManager::createDefaultTableStyle(RvAg::StyleType kind,
                                                                          const CString& name) const {
  std::unique_ptr<RvDbTableStyle> style;
  switch (kind) {
    case RvAg::kStyleTableEntity: style = createDefaultTableStyleEntity(name); break;
    case RvAg::kStyleTablePI: style = createDefaultTableStylePI(name); break;
    case RvAg::kStyleTableSegment: style = createDefaultTableStyleSegment(name); break;
    case RvAg::kStyleTableAlongPoint: style = createDefaultTableStyleAlongPoint(name); break;
    default: return nullptr;
  }
  style->setTypeString(styleTypeString(kind));
  style->updateCreated(true);
  return style;
}

std::unique_ptr<RvDbTableStyle> RvAgStyleManager::createDefaultTableStyleEntity(const CString& name) {
  auto style = rvagNamedTableStyle(name);
  RvDbTableDataAlignmentEntity::makeDefaultTableStyle(style.get());
  return style;
}
std::unique_ptr<RvDbTableStyle> RvAgStyleManager::createDefaultTableStylePI(const CString& name) {
  auto style = rvagNamedTableStyle(name);
  RvDbTableDataAlignmentPI::makeDefaultTableStyle(style.get());
  return style;
}
std::unique_ptr<RvDbTableStyle> RvAgStyleManager::createDefaultTableStyleSegment(const CString& name) {
  auto style = rvagNamedTableStyle(name);
  RvDbTableDataAlignmentSegment::makeDefaultTableStyle(style.get());
  return style;
}
std::unique_ptr<RvDbTableStyle> RvAgStyleManager::createDefaultTableStyleAlongPoint(const CString& name) {
  auto style = rvagNamedTableStyle(name);
  RvDbTableDataAlignmentAlongPoint::makeDefaultTableStyle(style.get());
  return style;
}

void RvAgStyleManager::createAdditionalAlignmentLabelStyles(AcDbDatabase* db) {
  if (db == nullptr) return;
  for (const RvAgAdditionalLabelStyle& additional : kAdditionalLabelStyles) {
    const AcDbObjectId folderId = styleRoot(additional.kind, db);
    if (folderId.isNull()) continue;
    AcDbObjectPointer<RvDbTreeNode> folder(folderId, AcDb::kForWrite);
    const CString name = additional.name;
    if (folder.openStatus() != Acad::eOk || folder->isKeyExist(name)) continue;
    std::unique_ptr<RvDbLabelStyle> style = additional.build(name);
    if (style) rvagFinishLabelStyle(*style, styleTypeString(additional.kind));
    rvagAddAndFile(folder.object(), std::move(style), name, db);
  }
}

void RvAgStyleManager::createDefaultExpressStorage(RvDbTreeNode* node, AcDbDatabase* db) {
  rvstAddExpressionStorage(node, db);
}

void RvAgStyleManager::createDefaultExpressStorage(RvAg::StyleType kind, AcDbDatabase* db) {
  rvstAddFolderExpressionStorage(styleRoot(kind, db), db);
}
