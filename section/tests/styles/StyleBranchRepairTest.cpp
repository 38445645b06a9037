// The repair of older section style branches on load: a branch of the oldest layout (built here from a
// new branch) gets its surface styles as section styles under the ids entities hold, loses the kinds
// that no longer exist, gains the newer label kinds, storages and settings and has its label fields
// renamed; the intermediate layout gains the storages; a current branch only has its settings
// upgraded; a damaged branch loads without a crash and is completed.
#include <string>
#include <vector>

#include "../SectionTestSupport.h"
#include "RvDbExpressionStorage.h"
#include "RvDbLabelStyle.h"
#include "RvDbSectionStyleSection.h"
#include "RvDbSectionView.h"
#include "RvDbSectionViewBandStyleSection.h"
#include "RvDbSettingsSection.h"
#include "RvDbTreeNode.h"
#include "RvRsDisplayStyle.h"
#include "RvRsLabelEntityText.h"
#include "RvScStyleManager.h"
#include "RvStDrawingStorage.h"
#include "dbobjptr.h"
#include "rvmessagebox.h"
#include "rvstTree.h"
#include "rvtext.h"

namespace {

using rvsctest::SectionDrawingTest;

constexpr int kStorageNodes[] = {21, 52, 53, 55, 81, 82, 83, 84, 85};

std::string repairText(const CString& text) { return rv::toUtf8(text.GetString()); }

AcDbObjectId branchEntry(const AcDbObjectId& nodeId, const char16_t* key) {
  AcDbObjectPointer<RvDbTreeNode> node(nodeId, AcDb::kForRead);
  AcDbObjectId id;
  if (node.openStatus() == Acad::eOk) node->at(key, id);
  return id;
}

AcDbObjectId addBranchNode(const AcDbObjectId& parentId, const char16_t* key, const char16_t* caption, int index = -1) {
  AcDbObjectPointer<RvDbTreeNode> parent(parentId, AcDb::kForWrite);
  EXPECT_EQ(parent.openStatus(), Acad::eOk);
  return parent->create(key, caption, 0, true, index);
}

void eraseBranchEntry(const AcDbObjectId& parentId, const char16_t* key) {
  const AcDbObjectId id = branchEntry(parentId, key);
  {
    AcDbObjectPointer<RvDbTreeNode> parent(parentId, AcDb::kForWrite);
    parent->remove(key);
  }
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
  object->erase();
  object->close();
}

RvRsLabelEntityText* oldFieldText(const char16_t* name, const char16_t* contents) {
  auto* text = new RvRsLabelEntityText;
  text->setName(name);
  text->contents() = CString(contents);
  return text;
}

CString componentText(RvRsLabelLayout& layout, const char16_t* name) {
  RvRsLabelEntity* component = layout.at(CString(name));
  return component != nullptr && component->asText() != nullptr ? component->asText()->contents().value()
                                                                : CString(u"?");
}

// The objects of the drawing of a class that are not erased.
int liveObjectsOf(AcDbDatabase& db, AcRxClass* kind) {
  int count = 0;
  const Adesk::UInt64 seed = db.handseed();
  for (Adesk::UInt64 handle = 1; handle < seed; ++handle) {
    AcDbObjectId id;
    if (db.getAcDbObjectId(id, false, AcDbHandle(handle)) != Acad::eOk || id.isNull()) continue;
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) continue;
    if (object->isA() == kind) ++count;
    object->close();
  }
  return count;
}

class StyleBranchRepair : public SectionDrawingTest {
protected:
  void SetUp() override {
    SectionDrawingTest::SetUp();
    rvstCheckDrawingStorage(&db);
    ASSERT_EQ(manager.createDatabase(&db), 1);
  }

  void setMarker(int marker) {
    AcDbObjectPointer<RvDbTreeNode> line(manager.lineRoot(&db), AcDb::kForWrite);
    line->setData(marker);
  }
  int marker() {
    AcDbObjectPointer<RvDbTreeNode> line(manager.lineRoot(&db), AcDb::kForRead);
    return line->data();
  }

  void dropStorages() {
    for (int type : kStorageNodes) {
      // The kinds the layout lacks have no node.
      AcDbObjectPointer<RvDbTreeNode> node(manager.styleRoot(static_cast<RvSc::StyleType>(type), &db), AcDb::kForWrite);
      if (node.openStatus() != Acad::eOk) continue;
      AcDbObjectPointer<RvDbExpressionStorage> storage(node->expressionStorageId(), AcDb::kForWrite);
      if (storage.openStatus() == Acad::eOk) storage->erase();
      node->setExpressionStorageId(AcDbObjectId::kNull);
    }
  }

  // Turns the new branch into one of the oldest layout: the style sets node, the container of point,
  // surface (with the surface style "A") and volume kinds in place of the section styles, the volume
  // label kind without the label set and offset kinds, the view label kinds of that time, scaled
  // labels that cannot be dragged, field names of surfaces, no storages and no settings.
  void makeOldestLayout() {
    setMarker(0);
    const AcDbObjectId section = manager.sectionRoot(&db);
    addBranchNode(addBranchNode(section, u"Section_Style_Sets", u"Наборы стилей"), u"Старый", u"Старый");
    eraseBranchEntry(section, u"Section_Object_Styles");
    container = addBranchNode(section, u"Section_Object_Styles", u"Стили объектов", 0);
    addBranchNode(container, u"Section_Object_Point", u"Точка");
    surfaceNode = addBranchNode(container, u"Section_Object_Surface", u"Поверхность");
    addBranchNode(container, u"Section_Object_Volume", u"Объём");
    {
      auto* surface = new RvDbSectionStyleSurface;
      surface->setName(u"A");
      ASSERT_EQ(db.addAcDbObject(surfaceStyle, surface), Acad::eOk);
      surface->close();
      AcDbObjectPointer<RvDbTreeNode> node(surfaceNode, AcDb::kForWrite);
      node->setAt(u"A", surfaceStyle, true);
    }
    const AcDbObjectId labels = manager.styleRoot(RvSc::kStyleSectionLabelRoot, &db);
    eraseBranchEntry(labels, u"Section_Label_Set");
    eraseBranchEntry(labels, u"Section_Label_Offset");
    addBranchNode(labels, u"Section_Label_Volume", u"Объём");
    {
      AcDbObjectPointer<RvDbTreeNode> tangent(manager.styleRoot(RvSc::kStyleSectionLabelTangent, &db), AcDb::kForWrite);
      tangent->setCaption(u"Поверхность");
    }
    dropStorages();
    const AcDbObjectId viewLabels = manager.styleRoot(RvSc::kStyleViewLabelRoot, &db);
    for (const char16_t* key : {u"View_Label_Alignment", u"View_Label_Intertrack", u"View_Label_Projection"})
      eraseBranchEntry(viewLabels, key);
    for (int type : {52, 53, 81, 82}) {
      AcDbObjectPointer<RvDbLabelStyle> style(manager.styleStandard(static_cast<RvSc::StyleType>(type), &db),
                                              AcDb::kForWrite);
      ASSERT_EQ(style.openStatus(), Acad::eOk);
      style->layout().useScale() = true;
      if (type == 81 || type == 82) style->canBeDragged() = false;
      if (type == 81) {
        style->layout().append(
            oldFieldText(u"Старый", u"Отметка Поверхности 1 / Код Поверхности 2 / Отметка Поверхности 1"));
        style->layout().append(oldFieldText(u"Разность", u"Разность отметок Поверхность 2 - Поверхность 1"));
      }
    }
    setOldBandFields(u"Отметки", true);
    setOldBandFields(u"Расстояния", false);
    eraseBranchEntry(manager.lineRoot(&db), u"Section_Settings");
  }

  // Texts with old field names in every layout of a band style; the surface display components named
  // with "Поверхности" when asked.
  void setOldBandFields(const char16_t* name, bool oldDisplayNames) {
    AcDbObjectPointer<RvDbSectionViewBandStyleSection> band(
        branchEntry(manager.styleRoot(RvSc::kStyleViewBandSection, &db), name), AcDb::kForWrite);
    ASSERT_EQ(band.openStatus(), Acad::eOk);
    if (oldDisplayNames) {
      band->displaySurface1Point()->setName(u"Поверхности 1");
      band->displaySurface2Point()->setName(u"Поверхности 2");
    }
    for (RvRsLabelLayout* layout : {&band->layoutSurface1Point(), &band->layoutSurface2Point(),
                                    &band->layoutMajorOffset(), &band->layoutMinorOffset(), &band->layoutDistance()})
      layout->append(oldFieldText(u"Поле", u"Код Поверхности 1 Отметка Поверхности 1"));
  }

  RvScStyleManager manager;
  AcDbObjectId container, surfaceNode, surfaceStyle;
};

TEST_F(StyleBranchRepair, TheOldestLayoutBecomesTheCurrentOne) {
  const AcDbObjectId alignment = rvsctest::addAlignmentWithRoot(db, rvsctest::straightPlan());
  const AcDbObjectId view = rvsctest::addView(db, rvsctest::addLine(db, rvsctest::rootOf(alignment), 50.0));
  makeOldestLayout();
  {
    AcDbObjectPointer<RvDbSectionView> open(view, AcDb::kForWrite);
    ASSERT_EQ(open.openStatus(), Acad::eOk);
    open->sectionStyleSet().surfaceCodeNoCodes()->setObjectStyleId(surfaceStyle);
  }
  rvMessageBoxes::clearRecords();
  ASSERT_EQ(manager.createDatabase(&db), 1);
  EXPECT_TRUE(rvMessageBoxes::records().empty());
  EXPECT_EQ(marker(), 2);

  // "A" is a section style in "Section_Object_Styles" under the id the view holds; the surface style
  // and the older nodes are gone.
  const AcDbObjectId section = manager.sectionRoot(&db);
  const AcDbObjectId sectionStyles = manager.styleRoot(RvSc::kStyleSectionObject, &db);
  ASSERT_FALSE(sectionStyles.isNull());
  EXPECT_TRUE(rvsctest::isErased(container));
  EXPECT_TRUE(rvsctest::isErased(surfaceNode));
  {
    AcDbObjectPointer<RvDbTreeNode> node(sectionStyles, AcDb::kForRead);
    EXPECT_EQ(node->key(), u"Section_Object_Styles");
    EXPECT_EQ(node->caption(), u"Стили сечения");
    EXPECT_TRUE(node->needSort());
    EXPECT_EQ(node->ownerId(), section);
    EXPECT_EQ(node->count(), 1);
  }
  EXPECT_EQ(branchEntry(sectionStyles, u"A"), surfaceStyle);
  {
    AcDbObjectPointer<RvDbSectionStyleSection> style(surfaceStyle, AcDb::kForRead);
    ASSERT_EQ(style.openStatus(), Acad::eOk);
    EXPECT_EQ(style->name(), u"A");
    EXPECT_EQ(style->typeString(), u"Стиль сечения");
    EXPECT_EQ(style->ownerId(), sectionStyles);
  }
  {
    AcDbObjectPointer<RvDbSectionView> open(view, AcDb::kForRead);
    EXPECT_EQ(open->sectionStyleSet().surfaceCodeNoCodes()->objectStyleId(), surfaceStyle);
  }
  EXPECT_EQ(liveObjectsOf(db, RvDbSectionStyleSurface::desc()), 0);
  EXPECT_EQ(manager.styleType(surfaceStyle), RvSc::kStyleSectionObject);
  EXPECT_TRUE(branchEntry(section, u"Section_Style_Sets").isNull());
  const AcDbObjectId labels = manager.styleRoot(RvSc::kStyleSectionLabelRoot, &db);
  EXPECT_TRUE(branchEntry(labels, u"Section_Label_Volume").isNull());

  // The label kinds of the current layout, each with its standard style and storage.
  for (int type : {51, 55, 83, 84, 85})
    EXPECT_FALSE(manager.styleStandard(static_cast<RvSc::StyleType>(type), &db).isNull()) << type;
  {
    AcDbObjectPointer<RvDbTreeNode> node(labels, AcDb::kForRead);
    EXPECT_EQ(node->index(u"Section_Label_Set"), 0);
    EXPECT_EQ(node->index(u"Section_Label_Offset"), node->count() - 1);
  }
  for (int type : kStorageNodes)
    EXPECT_FALSE(manager.styleExpressionStorage(static_cast<RvSc::StyleType>(type), &db).isNull()) << type;
  {
    AcDbObjectPointer<RvDbTreeNode> tangent(manager.styleRoot(RvSc::kStyleSectionLabelTangent, &db), AcDb::kForRead);
    EXPECT_EQ(tangent->caption(), u"Прямая");
  }
  EXPECT_FALSE(manager.settings(&db).isNull());

  // Labels no longer scale, the view labels may be dragged, their fields name sections.
  for (int type : {52, 53, 81, 82}) {
    AcDbObjectPointer<RvDbLabelStyle> style(manager.styleStandard(static_cast<RvSc::StyleType>(type), &db),
                                            AcDb::kForRead);
    EXPECT_FALSE(style->layout().useScale().value()) << type;
    if (type == 81 || type == 82) { EXPECT_TRUE(style->canBeDragged().value()) << type; }
    if (type != 81) continue;
    EXPECT_EQ(componentText(style->layout(), u"Старый"), u"Отметка Сечения 1 / Название Сечения 2 / Отметка Сечения 1");
    EXPECT_EQ(componentText(style->layout(), u"Разность"), u"Разность отметок Сечение 2 - Сечение 1");
  }
  // The band style whose display components named surfaces: names and the texts of four layouts (the
  // band styles keep the code names); the other band style is left as it was.
  {
    AcDbObjectPointer<RvDbSectionViewBandStyleSection> band(
        branchEntry(manager.styleRoot(RvSc::kStyleViewBandSection, &db), u"Отметки"), AcDb::kForRead);
    EXPECT_EQ(band->displaySurface1Point()->name(), u"Сечения 1");
    EXPECT_EQ(band->displaySurface2Point()->name(), u"Сечения 2");
    for (RvRsLabelLayout* layout : {&band->layoutSurface1Point(), &band->layoutSurface2Point(),
                                    &band->layoutMajorOffset(), &band->layoutMinorOffset()})
      EXPECT_EQ(componentText(*layout, u"Поле"), u"Код Поверхности 1 Отметка Сечения 1");
    EXPECT_EQ(componentText(band->layoutDistance(), u"Поле"), u"Код Поверхности 1 Отметка Поверхности 1");
  }
  {
    AcDbObjectPointer<RvDbSectionViewBandStyleSection> band(
        branchEntry(manager.styleRoot(RvSc::kStyleViewBandSection, &db), u"Расстояния"), AcDb::kForRead);
    EXPECT_EQ(componentText(band->layoutMajorOffset(), u"Поле"), u"Код Поверхности 1 Отметка Поверхности 1");
  }

  // The repaired branch survives reopening and a second load changes nothing in it.
  AcDbDatabase back(false, true);
  ASSERT_FALSE(rvsctest::saveAndReopen(db, back, surfaceStyle).isNull());
  const AcDbObjectId backStyle = rvsctest::sameIn(back, surfaceStyle);
  EXPECT_EQ(branchEntry(manager.styleRoot(RvSc::kStyleSectionObject, &back), u"A"), backStyle);
  EXPECT_EQ(manager.styleType(backStyle), RvSc::kStyleSectionObject);
  {
    AcDbObjectPointer<RvDbSectionView> open(rvsctest::sameIn(back, view), AcDb::kForRead);
    ASSERT_EQ(open.openStatus(), Acad::eOk);
    EXPECT_EQ(open->sectionStyleSet().surfaceCodeNoCodes()->objectStyleId(), backStyle);
  }
  EXPECT_EQ(manager.createDatabase(&back), 1);
  EXPECT_EQ(branchEntry(manager.styleRoot(RvSc::kStyleSectionObject, &back), u"A"), backStyle);
}

// A branch that already has its label set keeps it as the only one; the missing offset kind comes with
// its standard style.
TEST_F(StyleBranchRepair, AnExistingLabelSetIsKept) {
  makeOldestLayout();
  const AcDbObjectId labels = manager.styleRoot(RvSc::kStyleSectionLabelRoot, &db);
  const AcDbObjectId setNode = addBranchNode(labels, u"Section_Label_Set", u"Наборы подписей");
  ASSERT_EQ(manager.createDatabase(&db), 1);
  EXPECT_EQ(branchEntry(labels, u"Section_Label_Set"), setNode);
  AcDbObjectPointer<RvDbTreeNode> node(setNode, AcDb::kForRead);
  EXPECT_EQ(node->count(), 0);
  EXPECT_FALSE(manager.styleStandard(RvSc::kStyleSectionLabelOffset, &db).isNull());
}

// A branch stopped half-way (the label node did not open for write) keeps its marker and is repaired
// from its partial state at the next load, its surface style converted once.
TEST_F(StyleBranchRepair, ABranchStoppedHalfWayIsRepairedAtTheNextLoad) {
  makeOldestLayout();
  {
    AcDbObjectPointer<RvDbTreeNode> busy(manager.styleRoot(RvSc::kStyleSectionLabelRoot, &db), AcDb::kForWrite);
    ASSERT_EQ(busy.openStatus(), Acad::eOk);
    EXPECT_EQ(manager.createDatabase(&db), 0);
  }
  EXPECT_EQ(marker(), 0);
  ASSERT_EQ(manager.createDatabase(&db), 1);
  EXPECT_EQ(marker(), 2);
  const AcDbObjectId sectionStyles = manager.styleRoot(RvSc::kStyleSectionObject, &db);
  EXPECT_EQ(branchEntry(sectionStyles, u"A"), surfaceStyle);
  AcDbObjectPointer<RvDbTreeNode> node(sectionStyles, AcDb::kForRead);
  EXPECT_EQ(node->count(), 1);
  EXPECT_EQ(node->caption(), u"Стили сечения");
  node.close();
  EXPECT_FALSE(manager.styleStandard(RvSc::kStyleSectionLabelSet, &db).isNull());
}

// A branch at marker 0 whose section styles sit in the current node already is not converted again.
TEST_F(StyleBranchRepair, AnAlreadyConvertedSectionNodeIsKept) {
  setMarker(0);
  const AcDbObjectId sectionStyles = manager.styleRoot(RvSc::kStyleSectionObject, &db);
  const AcDbObjectId standard = manager.styleStandard(RvSc::kStyleSectionObject, &db);
  ASSERT_EQ(manager.createDatabase(&db), 1);
  EXPECT_EQ(manager.styleRoot(RvSc::kStyleSectionObject, &db), sectionStyles);
  EXPECT_EQ(manager.styleStandard(RvSc::kStyleSectionObject, &db), standard);
  EXPECT_FALSE(rvsctest::isErased(sectionStyles));
  EXPECT_EQ(marker(), 2);
}

TEST_F(StyleBranchRepair, TheIntermediateLayoutGainsTheStorages) {
  setMarker(1);
  dropStorages();
  ASSERT_EQ(manager.createDatabase(&db), 1);
  for (int type : kStorageNodes) {
    const AcDbObjectId storage = manager.styleExpressionStorage(static_cast<RvSc::StyleType>(type), &db);
    ASSERT_FALSE(storage.isNull()) << type;
    EXPECT_EQ(manager.styleType(storage), static_cast<RvSc::StyleType>(type));
  }
  EXPECT_EQ(marker(), 2);
}

// At marker 2 only the settings are upgraded: a scaled label style stays scaled, a missing storage
// stays missing.
TEST_F(StyleBranchRepair, ACurrentBranchOnlyHasItsSettingsUpgraded) {
  {
    AcDbObjectPointer<RvDbLabelStyle> style(manager.styleStandard(RvSc::kStyleViewLabelGrade, &db), AcDb::kForWrite);
    style->layout().useScale() = true;
  }
  {
    AcDbObjectPointer<RvDbTreeNode> node(manager.styleRoot(RvSc::kStyleViewLabelGrade, &db), AcDb::kForWrite);
    node->setExpressionStorageId(AcDbObjectId::kNull);
  }
  const AcDbObjectId settings = manager.settings(&db);
  ASSERT_EQ(manager.createDatabase(&db), 1);
  EXPECT_EQ(manager.settings(&db), settings);
  AcDbObjectPointer<RvDbLabelStyle> style(manager.styleStandard(RvSc::kStyleViewLabelGrade, &db), AcDb::kForRead);
  EXPECT_TRUE(style->layout().useScale().value());
  EXPECT_TRUE(manager.styleExpressionStorage(RvSc::kStyleViewLabelGrade, &db).isNull());
  AcDbObjectPointer<RvDbSettingsSection> object(settings, AcDb::kForRead);
  EXPECT_EQ(object->savedSettingsVersion(), RvDbSettingsSection::kCurrentSettingsVersion);
}

// Missing nodes, an object of another class under a node's key and a settings entry whose object is
// gone: the load does not crash, keeps the foreign object, and brings back the missing parts.
TEST_F(StyleBranchRepair, ADamagedBranchIsCompleted) {
  const AcDbObjectId viewLabels = manager.styleRoot(RvSc::kStyleViewLabelRoot, &db);
  eraseBranchEntry(viewLabels, u"View_Label_Projection");
  eraseBranchEntry(manager.viewRoot(&db), u"View_Band_Styles");
  const AcDbObjectId foreign = manager.styleStandard(RvSc::kStyleLineObject, &db);
  {
    AcDbObjectPointer<RvDbTreeNode> labels(manager.styleRoot(RvSc::kStyleSectionLabelRoot, &db), AcDb::kForWrite);
    labels->setAt(u"Section_Label_Point", foreign, false);
  }
  {
    AcDbObjectPointer<RvDbSettingsSection> settings(manager.settings(&db), AcDb::kForWrite);
    settings->erase();
  }
  const AcDbObjectId goneSettings = manager.settings(&db);
  EXPECT_EQ(manager.createDatabase(&db), 1);
  EXPECT_FALSE(manager.styleStandard(RvSc::kStyleViewLabelProjection, &db).isNull());
  EXPECT_FALSE(manager.styleExpressionStorage(RvSc::kStyleViewLabelProjection, &db).isNull());
  for (const char16_t* name : {u"Стандартный", u"Отметки", u"Расстояния"})
    EXPECT_FALSE(branchEntry(manager.styleRoot(RvSc::kStyleViewBandSection, &db), name).isNull()) << repairText(name);
  EXPECT_FALSE(manager.styleStandard(RvSc::kStyleViewBandSet, &db).isNull());
  // The style kept under the node's key is left where it is, but it is no node of the lookups.
  EXPECT_TRUE(manager.styleRoot(RvSc::kStyleSectionLabelPoint, &db).isNull());
  EXPECT_TRUE(manager.styleStandard(RvSc::kStyleSectionLabelPoint, &db).isNull());
  EXPECT_TRUE(manager.createDefault(RvSc::kStyleSectionLabelPoint, u"Новый", &db).isNull());
  EXPECT_EQ(branchEntry(manager.styleRoot(RvSc::kStyleSectionLabelRoot, &db), u"Section_Label_Point"), foreign);
  EXPECT_EQ(manager.styleStandard(RvSc::kStyleLineObject, &db), foreign);
  EXPECT_NE(manager.settings(&db), goneSettings);
  AcDbObjectPointer<RvDbSettingsSection> settings(manager.settings(&db), AcDb::kForRead);
  EXPECT_EQ(settings.openStatus(), Acad::eOk);
  settings.close();
  // The standard styles of nodes that stayed are not made again.
  AcDbObjectPointer<RvDbTreeNode> grade(manager.styleRoot(RvSc::kStyleViewLabelGrade, &db), AcDb::kForRead);
  EXPECT_EQ(grade->count(), 1);
}

}  // namespace
