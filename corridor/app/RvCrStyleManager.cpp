// The corridor style subtree: its nodes, the lookups of each kind's node, the kinds of nodes and styles,
// and the building of the subtree with the default styles and settings at a drawing's load.
#include "RvCrStyleManager.h"

#include <memory>
#include <optional>

#include "RvDbCorridorAssemblyStyle.h"
#include "RvDbCorridorCodeStyleSet.h"
#include "RvDbCorridorLinkStyle.h"
#include "RvDbCorridorPointStyle.h"
#include "RvDbCorridorShapeStyle.h"
#include "RvDbCorridorSlopeStyle.h"
#include "RvDbCorridorSurfaceDescStyle.h"
#include "RvDbLabelStyle.h"
#include "RvDbSettingsCorridor.h"
#include "RvDbTreeNode.h"
#include "RvRsDisplayStyle.h"
#include "RvRsLabelEntityText.h"
#include "RvStValue.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "rvstTree.h"
#include "rvstValueFactory.h"
#include "rvutColors.h"

const CString RvCrStyleManager::kStandardName = u"Стандартный";
const CString RvCrStyleManager::kNodeKey_Root = u"Corridor_root";
const CString RvCrStyleManager::kNodeKey_Settings = u"Corridor_Settings";

namespace rvcrstyles {

using Node = AcDbObjectPointer<RvDbTreeNode>;

// A node of the subtree: kind, key, caption, the kind of its parent and the type string of its styles.
struct NodeDecl {
  RvCr::StyleType type;
  const ACHAR* key;
  const ACHAR* caption;
  RvCr::StyleType parent;
  const ACHAR* typeString;
};

// In the order styleType compares the keys.
constexpr NodeDecl kNodes[] = {
    {RvCr::kStyleRoot, u"Corridor_root", u"КОРИДОРЫ", RvCr::kStyleNone, nullptr},
    {RvCr::kStyleCommon, u"Common", u"Общие", RvCr::kStyleRoot, nullptr},
    {RvCr::kStyleSet, u"Style_Set", u"Набор стилей кодов", RvCr::kStyleCommon, u"Базовый стиль"},
    {RvCr::kStyleObjects, u"Object", u"Стили объектов", RvCr::kStyleCommon, nullptr},
    {RvCr::kStyleLabels, u"Label", u"Стили подписей", RvCr::kStyleCommon, nullptr},
    {RvCr::kStyleObjectPoint, u"Object_Point_Style", u"Точка", RvCr::kStyleObjects, u"Стиль объекта точка"},
    {RvCr::kStyleObjectLink, u"Object_Link_Style", u"Звено", RvCr::kStyleObjects, u"Стиль объекта звено"},
    {RvCr::kStyleObjectShape, u"Object_Shape_Style", u"Фигура", RvCr::kStyleObjects, u"Стиль объекта фигура"},
    {RvCr::kStyleObjectSlope, u"Object_Slope_Style", u"Стили откосов", RvCr::kStyleSurfaceDescRoot,
     u"Стиль объекта откос"},
    {RvCr::kStyleObjectSurfaceDesc, u"Object_Surface_Desc_Style", u"Стили описания поверхностей",
     RvCr::kStyleSurfaceDescRoot, u"Стиль объекта описание поверхности"},
    {RvCr::kStyleAssemblyRoot, u"Assembly", u"Конструкция", RvCr::kStyleRoot, nullptr},
    {RvCr::kStyleAssembly, u"Assembly_style", u"Стили конструкций", RvCr::kStyleAssemblyRoot, u"Стиль конструкции"},
    {RvCr::kStyleLabelPoint, u"Label_Point_Style", u"Точка", RvCr::kStyleLabels, u"Стиль подписи точка"},
    {RvCr::kStyleLabelLink, u"Label_Link_Style", u"Звено", RvCr::kStyleLabels, u"Стиль подписи звено"},
    {RvCr::kStyleLabelShape, u"Label_Shape_Style", u"Фигура", RvCr::kStyleLabels, u"Стиль подписи фигура"},
    {RvCr::kStyleSurfaceDescRoot, u"Surface_description", u"Описание поверхностей", RvCr::kStyleRoot, nullptr},
};

const NodeDecl* nodeOf(RvCr::StyleType type) {
  for (const NodeDecl& node : kNodes)
    if (node.type == type) return &node;
  return nullptr;
}

constexpr const ACHAR* kUnknownStyle = u"Неизвестный стиль";
constexpr const ACHAR* kMarkedPoint = u"Помеченная точка";
constexpr const ACHAR* kObjectAnchor = u"<ОБЪЕКТ>";
constexpr const ACHAR* kLabelColor = u"BYBLOCK";
constexpr const ACHAR* kDashed = u"Dashed";
constexpr int kStringKind = 1;
constexpr int kAttachment = 7;
// How many owners of nested label styles are followed at most.
constexpr int kMaxOwnerDepth = 64;

// The entry of a node under the key (letter case ignored); null when the node does not open or has none.
AcDbObjectId entryOf(const AcDbObjectId& node, const CString& key) {
  if (node.isNull()) return AcDbObjectId::kNull;
  Node tree(node, AcDb::kForRead);
  AcDbObjectId id;
  if (tree.openStatus() != Acad::eOk || !tree->at(key, id)) return AcDbObjectId::kNull;
  return id;
}

// Finds or makes the child node of a kind in the open parent (an existing node keeps caption and flag).
AcDbObjectId createNode(RvDbTreeNode& parent, RvCr::StyleType type, bool sorted) {
  const NodeDecl* node = nodeOf(type);
  return parent.create(node->key, node->caption, 0, sorted);
}

// Finds or makes the children of the kinds in the parent; the parent optionally unsorted afterwards.
bool createNodes(const AcDbObjectId& parentId, std::initializer_list<RvCr::StyleType> types, bool sorted,
                 bool unsortParent = false) {
  Node parent(parentId, AcDb::kForWrite);
  if (parent.openStatus() != Acad::eOk) return false;
  for (RvCr::StyleType type : types) createNode(*parent, type, sorted);
  if (unsortParent) parent->setNeedSort(false);
  return true;
}

// Names, types and dates a new style, adds it to the drawing and puts it under its name in the open
// node, which owns it; null (the style deleted) when it cannot be added.
AcDbObjectId adopt(RvDbTreeNode& node, std::unique_ptr<RvDbStyleObject> style, const CString& name,
                   RvCr::StyleType type) {
  style->setName(name);
  style->setTypeString(RvCrStyleManager().styleTypeString(type));
  style->updateCreated(false);
  AcDbDatabase* database = node.database();
  AcDbObjectId id;
  if (database == nullptr || database->addAcDbObject(id, style.get()) != Acad::eOk) return AcDbObjectId::kNull;
  // The drawing holds it now, and the node takes it over once it is closed: the entry opens it to make
  // itself its owner.
  style.release()->close();
  node.setAt(name, id, true);
  return id;
}

// The default style and the further ones of a kind, made only when the node lacks "Стандартный"; of
// the further styles only those the node lacks, so that a user's style under such a name is kept.
using StyleBuilder = std::unique_ptr<RvDbStyleObject> (*)(AcDbDatabase*);
struct Further {
  const ACHAR* name;
  StyleBuilder build;
};
AcDbObjectId createStyles(RvCr::StyleType type, const CString& name, AcDbDatabase* database, StyleBuilder standard,
                          std::initializer_list<Further> further = {}) {
  Node node(RvCrStyleManager().styleRoot(type, database), AcDb::kForWrite);
  if (node.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  AcDbObjectId made;
  if (node->isKeyExist(name)) return made;
  if (std::unique_ptr<RvDbStyleObject> style = standard(database)) made = adopt(*node, std::move(style), name, type);
  for (const Further& more : further) {
    if (node->isKeyExist(more.name)) continue;
    if (std::unique_ptr<RvDbStyleObject> style = more.build(database)) {
      const AcDbObjectId id = adopt(*node, std::move(style), more.name, type);
      if (!id.isNull()) made = id;
    }
  }
  return made;
}

AcDbObjectId dashedLinetype(AcDbDatabase* database) {
  AcDbLinetypeTable* table = nullptr;
  if (database == nullptr || database->getLinetypeTable(table, AcDb::kForRead) != Acad::eOk) return AcDbObjectId::kNull;
  AcDbObjectId id;
  if (table->getAt(kDashed, id) != Acad::eOk) id = AcDbObjectId::kNull;
  table->close();
  return id;
}

std::unique_ptr<RvDbStyleObject> layoutLink(AcDbDatabase* database, Adesk::UInt16 colorIndex) {
  auto style = std::make_unique<RvDbCorridorLinkStyle>();
  if (RvRsDisplayStyle* display = style->displayStyle2dAt(0)) {
    RvCmColor color;
    color.setColorIndex(colorIndex);
    display->setColor(color);
    display->setLinetypeId(dashedLinetype(database));
  }
  return style;
}

std::unique_ptr<RvDbStyleObject> markedPoint(AcDbDatabase*) {
  auto style = std::make_unique<RvDbCorridorPointStyle>();
  style->setMarkerType(RvCr::kMarkerDiagonalCross);
  style->setAdditionalMarkerType(RvCr::kAdditionalSquare | RvCr::kAdditionalCircle);
  if (RvRsDisplayStyle* display = style->displayStyle2dAt(0)) {
    RvCmColor color;
    color.setColorIndex(1);
    display->setColor(color);
  }
  return style;
}

template <class Style>
std::unique_ptr<RvDbStyleObject> plain(AcDbDatabase*) {
  return std::make_unique<Style>();
}

RvDbLabelStyle* defaultLabelStyle(const CString& name, const ACHAR* component, const ACHAR* value, unsigned anchor) {
  auto style = std::make_unique<RvDbLabelStyle>();
  style->setName(name);
  style->layout().useScale() = false;
  auto text = std::make_unique<RvRsLabelEntityText>(nullptr);
  text->setName(component);
  const std::unique_ptr<RvStValue> field(rvstDefaultValue(kStringKind, value));
  text->contents() = field ? field->formatString() : CString();
  text->setAnchorEntity(kObjectAnchor);
  text->anchorPoint() = anchor;
  text->height() = 0.2;
  text->angle() = 0.0;
  text->offsetX() = 0.0;
  text->offsetY() = 0.0;
  text->attachment() = kAttachment;
  text->color() = rvedStringToColor(kLabelColor);
  style->layout().append(text.release());
  // The caller owns the style.
  return style.release();
}

}  // namespace rvcrstyles

using namespace rvcrstyles;

RvCrStyleManager::~RvCrStyleManager() = default;

AcDbObjectId RvCrStyleManager::root(AcDbDatabase* database) const {
  if (database == nullptr) return AcDbObjectId::kNull;
  return entryOf(rvstGetStylesRoot(database), kNodeKey_Root);
}
AcDbObjectId RvCrStyleManager::rootCommon(AcDbDatabase* database) const {
  return entryOf(root(database), nodeOf(RvCr::kStyleCommon)->key);
}
AcDbObjectId RvCrStyleManager::rootSurfaceDesc(AcDbDatabase* database) const {
  return entryOf(root(database), nodeOf(RvCr::kStyleSurfaceDescRoot)->key);
}
AcDbObjectId RvCrStyleManager::rootAssembly(AcDbDatabase* database) const {
  return entryOf(root(database), nodeOf(RvCr::kStyleAssemblyRoot)->key);
}
AcDbObjectId RvCrStyleManager::rootObjects(AcDbDatabase* database) const {
  return entryOf(rootCommon(database), nodeOf(RvCr::kStyleObjects)->key);
}
AcDbObjectId RvCrStyleManager::rootLabels(AcDbDatabase* database) const {
  return entryOf(rootCommon(database), nodeOf(RvCr::kStyleLabels)->key);
}
AcDbObjectId RvCrStyleManager::rootStyleSet(AcDbDatabase* database) const {
  return styleRoot(RvCr::kStyleSet, database);
}
AcDbObjectId RvCrStyleManager::rootAssemblyStyle(AcDbDatabase* database) const {
  return styleRoot(RvCr::kStyleAssembly, database);
}

AcDbObjectId RvCrStyleManager::styleRoot(RvCr::StyleType type, AcDbDatabase* database) const {
  switch (type) {
    case RvCr::kStyleRoot: return root(database);
    case RvCr::kStyleCommon: return rootCommon(database);
    case RvCr::kStyleSurfaceDescRoot: return rootSurfaceDesc(database);
    case RvCr::kStyleAssemblyRoot: return rootAssembly(database);
    case RvCr::kStyleObjects: return rootObjects(database);
    case RvCr::kStyleLabels: return rootLabels(database);
    default: break;
  }
  const NodeDecl* node = nodeOf(type);
  if (node == nullptr) return AcDbObjectId::kNull;
  return entryOf(styleRoot(node->parent, database), node->key);
}

AcDbObjectId RvCrStyleManager::styleStandard(RvCr::StyleType type, AcDbDatabase* database) const {
  return entryOf(styleRoot(type, database), kStandardName);
}

AcDbObjectId RvCrStyleManager::settings(AcDbDatabase* database) const {
  return entryOf(root(database), kNodeKey_Settings);
}

CString RvCrStyleManager::styleTypeString(RvCr::StyleType type) const {
  const NodeDecl* node = nodeOf(type);
  return node != nullptr && node->typeString != nullptr ? CString(node->typeString) : CString(kUnknownStyle);
}

CString RvCrStyleManager::styleHelpTheme(RvCr::StyleType) const { return CString(); }

// Style classes recognised by their exact class name. The branch makes its default styles by name in
// createDatabase, not by kind, so the kinds have no creators here.
const RvStStyleClass<RvCrStyleManager, RvCr::StyleType> RvCrStyleManager::kStyleClasses[7] = {
    {RvCr::kStyleAssembly, u"RvDbCorridorAssemblyStyle"},
    {RvCr::kStyleObjectPoint, u"RvDbCorridorPointStyle"},
    {RvCr::kStyleObjectLink, u"RvDbCorridorLinkStyle"},
    {RvCr::kStyleObjectShape, u"RvDbCorridorShapeStyle"},
    {RvCr::kStyleObjectSlope, u"RvDbCorridorSlopeStyle"},
    {RvCr::kStyleObjectSurfaceDesc, u"RvDbCorridorSurfaceDescStyle"},
    {RvCr::kStyleSet, u"RvDbCorridorCodeStyleSet"},
};

RvCr::StyleType RvCrStyleManager::styleType(const AcDbObjectId& id) const {
  if (id.isNull()) return RvCr::kStyleNone;
  AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
  if (object.openStatus() != Acad::eOk) return RvCr::kStyleNone;
  const AcRxClass* kind = object->isA();
  if (kind == RvDbTreeNode::desc()) {
    const CString key = static_cast<RvDbTreeNode*>(object.object())->key();
    for (const NodeDecl& node : kNodes)
      if (key == node.key) return node.type;
    return RvCr::kStyleNone;
  }
  if (const std::optional<RvCr::StyleType> type = rvstKindOfStyleClass(kStyleClasses, CString(kind->name())))
    return *type;
  if (kind != RvDbLabelStyle::desc()) return RvCr::kStyleNone;
  const AcDbObjectId ownerId = object->ownerId();
  object.close();
  if (ownerId.isNull()) return RvCr::kStyleNone;
  {
    AcDbObjectPointer<RvDbTreeNode> owner(ownerId, AcDb::kForRead);
    if (owner.openStatus() == Acad::eOk) {
      const CString key = owner->key();
      for (RvCr::StyleType type : {RvCr::kStyleLabelPoint, RvCr::kStyleLabelLink, RvCr::kStyleLabelShape})
        if (key == nodeOf(type)->key) return type;
      return RvCr::kStyleNone;
    }
  }
  // A label style nested in another style takes that style's kind. A damaged drawing may chain owners
  // in a circle: the chain is followed only so far (a plain static, the host runs on one thread).
  static int depth = 0;
  if (depth >= kMaxOwnerDepth) return RvCr::kStyleNone;
  ++depth;
  const RvCr::StyleType type = styleType(ownerId);
  --depth;
  return type;
}

RvDbLabelStyle* RvCrStyleManager::createDefaultLabelStylePoint(const CString& name) {
  return defaultLabelStyle(name, u"Текст", u"Текущий код точки", 0);
}
RvDbLabelStyle* RvCrStyleManager::createDefaultLabelStyleLink(const CString& name) {
  return defaultLabelStyle(name, u"Уклон (Текст)", u"Текущий код звена", 4);
}
RvDbLabelStyle* RvCrStyleManager::createDefaultLabelStyleShape(const CString& name) {
  return defaultLabelStyle(name, u"Площадь (Текст)", u"Текущий код фигуры", 0);
}

RvDbLabelStyle* RvCrStyleManager::createDefaultLabelStyle(RvCr::StyleType type, const CString& name) {
  RvDbLabelStyle* style = nullptr;
  switch (type) {
    case RvCr::kStyleLabelPoint: style = createDefaultLabelStylePoint(name); break;
    case RvCr::kStyleLabelLink: style = createDefaultLabelStyleLink(name); break;
    case RvCr::kStyleLabelShape: style = createDefaultLabelStyleShape(name); break;
    default: return nullptr;
  }
  style->setTypeString(styleTypeString(type));
  style->layout().useScale() = false;
  style->updateCreated(false);
  return style;
}

AcDbObjectId RvCrStyleManager::createDefaultObjectStylePoint(const CString& name, AcDbDatabase* database) {
  return createStyles(RvCr::kStyleObjectPoint, name, database, &plain<RvDbCorridorPointStyle>,
                      {{kMarkedPoint, &markedPoint}});
}

AcDbObjectId RvCrStyleManager::createDefaultObjectStyleLink(const CString& name, AcDbDatabase* database) {
  return createStyles(RvCr::kStyleObjectLink, name, database, &plain<RvDbCorridorLinkStyle>,
                      {{u"Компоновка", [](AcDbDatabase* db) { return layoutLink(db, 1); }},
                       {u"Компоновка - да", [](AcDbDatabase* db) { return layoutLink(db, 1); }},
                       {u"Компоновка - нет", [](AcDbDatabase* db) { return layoutLink(db, 5); }}});
}

AcDbObjectId RvCrStyleManager::createDefaultObjectStyleShape(const CString& name, AcDbDatabase* database) {
  return createStyles(RvCr::kStyleObjectShape, name, database, &plain<RvDbCorridorShapeStyle>);
}
AcDbObjectId RvCrStyleManager::createDefaultObjectStyleSlope(const CString& name, AcDbDatabase* database) {
  return createStyles(RvCr::kStyleObjectSlope, name, database, &plain<RvDbCorridorSlopeStyle>);
}
AcDbObjectId RvCrStyleManager::createDefaultObjectStyleSurfaceDesc(const CString& name, AcDbDatabase* database) {
  return createStyles(RvCr::kStyleObjectSurfaceDesc, name, database, &plain<RvDbCorridorSurfaceDescStyle>);
}
AcDbObjectId RvCrStyleManager::createDefaultObjectStyleAssembly(const CString& name, AcDbDatabase* database) {
  return createStyles(RvCr::kStyleAssembly, name, database, &plain<RvDbCorridorAssemblyStyle>);
}

AcDbObjectId RvCrStyleManager::createDefaultCorridorStyleSet(const CString& name, AcDbDatabase* database) {
  return createStyles(RvCr::kStyleSet, name, database, [](AcDbDatabase*) -> std::unique_ptr<RvDbStyleObject> {
    auto set = std::make_unique<RvDbCorridorCodeStyleSet>();
    set->createDefault();
    return set;
  });
}

namespace rvcrstyles {

AcDbObjectId createLabelStyle(RvCr::StyleType type, const CString& name, AcDbDatabase* database,
                              RvDbLabelStyle* (*build)(const CString&)) {
  Node node(RvCrStyleManager().styleRoot(type, database), AcDb::kForWrite);
  if (node.openStatus() != Acad::eOk || node->isKeyExist(name)) return AcDbObjectId::kNull;
  // The builder's style is this function's.
  std::unique_ptr<RvDbLabelStyle> style(build(name));
  style->layout().useScale() = false;
  return adopt(*node, std::move(style), name, type);
}

}  // namespace rvcrstyles

AcDbObjectId RvCrStyleManager::createDefaultCorridorLabelStylePoint(const CString& name, AcDbDatabase* database) {
  return createLabelStyle(RvCr::kStyleLabelPoint, name, database,
                          [](const CString& n) { return RvCrStyleManager().createDefaultLabelStylePoint(n); });
}
AcDbObjectId RvCrStyleManager::createDefaultCorridorLabelStyleLink(const CString& name, AcDbDatabase* database) {
  return createLabelStyle(RvCr::kStyleLabelLink, name, database,
                          [](const CString& n) { return RvCrStyleManager().createDefaultLabelStyleLink(n); });
}
AcDbObjectId RvCrStyleManager::createDefaultCorridorLabelStyleShape(const CString& name, AcDbDatabase* database) {
  return createLabelStyle(RvCr::kStyleLabelShape, name, database,
                          [](const CString& n) { return RvCrStyleManager().createDefaultLabelStyleShape(n); });
}

int RvCrStyleManager::createDatabase(AcDbDatabase* database) {
  if (database == nullptr) return 0;
  AcDbObjectId rootId;
  {
    Node styles(rvstGetStylesRoot(database), AcDb::kForWrite);
    if (styles.openStatus() != Acad::eOk) return 0;
    if (!styles->at(kNodeKey_Root, rootId)) rootId = createNode(*styles, RvCr::kStyleRoot, false);
  }
  createNodes(rootId, {RvCr::kStyleCommon, RvCr::kStyleSurfaceDescRoot, RvCr::kStyleAssemblyRoot}, false);
  createNodes(rootCommon(database), {RvCr::kStyleSet, RvCr::kStyleObjects, RvCr::kStyleLabels}, true);
  createNodes(rootObjects(database), {RvCr::kStyleObjectPoint, RvCr::kStyleObjectLink, RvCr::kStyleObjectShape}, true,
              true);
  createDefaultObjectStylePoint(kStandardName, database);
  createDefaultObjectStyleLink(kStandardName, database);
  createDefaultObjectStyleShape(kStandardName, database);
  createDefaultCorridorStyleSet(kStandardName, database);
  createNodes(rootLabels(database), {RvCr::kStyleLabelPoint, RvCr::kStyleLabelLink, RvCr::kStyleLabelShape}, true,
              true);
  createDefaultCorridorLabelStylePoint(kStandardName, database);
  createDefaultCorridorLabelStyleLink(kStandardName, database);
  createDefaultCorridorLabelStyleShape(kStandardName, database);
  createNodes(rootSurfaceDesc(database), {RvCr::kStyleObjectSlope}, true);
  createDefaultObjectStyleSlope(kStandardName, database);
  createNodes(rootSurfaceDesc(database), {RvCr::kStyleObjectSurfaceDesc}, true);
  createDefaultObjectStyleSurfaceDesc(kStandardName, database);
  createNodes(rootAssembly(database), {RvCr::kStyleAssembly}, true);
  createDefaultObjectStyleAssembly(kStandardName, database);

  // The settings come last: their defaults take the standard assembly style and code style set.
  Node rootNode(rootId, AcDb::kForRead);
  if (rootNode.openStatus() != Acad::eOk) return 1;
  AcDbObjectId settingsId;
  if (rootNode->at(kNodeKey_Settings, settingsId)) {
    AcDbObjectPointer<RvDbSettingsCorridor> settings(settingsId, AcDb::kForWrite);
    if (settings.openStatus() == Acad::eOk) settings->assertWriteEnabled();
    return 1;
  }
  auto settings = std::make_unique<RvDbSettingsCorridor>(database);
  settings->createDefault(database);
  if (database->addAcDbObject(settingsId, settings.get()) != Acad::eOk) return 1;
  // The drawing holds it now.
  settings.release()->close();
  if (rootNode->upgradeOpen() == Acad::eOk) rootNode->setAt(kNodeKey_Settings, settingsId, true);
  return 1;
}
