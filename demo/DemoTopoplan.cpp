// The topoplan commands of the demonstration's command module, made through the topoplan module's own
// classes as the product's command modules make them:
// - RVDEMORULE (local name ДЕМОЗНАК) keeps in the drawing the conventional sign "Забор" (a fence: posts on
//   a dashed line with a thin line beside it) with its trait "Столб" (a filled post in a round border) and
//   the linetype "ТП_ЗАБОР" that stands for the sign, and hands both to the module's rule cache. The signs
//   live in the dictionaries "Rule" and "Sign" of "Topo".
// - RVDEMOTOPOLINE (ДЕМОТОПОЛИНИЯ) asks for a start point and draws a fence there: a topoline of the sign
//   "Забор" (straight, a quarter circle to the right, straight), at a linetype scale that shows the posts.
// - RVDEMOLABELS (ДЕМОПОДПИСИ) puts general labels in the drawing's standard styles on the line and the
//   arc of the drawing (a segment label each: the line's direction and length, the arc's angle, radius,
//   length and tangent) and a note at the point asked for.
// - RVDEMOSLOPE (ДЕМООТКОС) asks for the start of a slope's crest and puts a 2D slope there on the layer
//   "А_2D_ОТКОС" (green): a crest bending down after 100 with its toe 24 below, hachured along the normals
//   of the band's middle line, long and short hachures every 6.
// - RVDEMOLAYERSUMMARY (ДЕМОВЕДОМОСТЬСЛОЕВ) writes the summary of the drawing's objects by layer and kind
//   as a host table at the point asked for.
// - RVDEMOMATERIALS (ДЕМОМАТЕРИАЛЫ) enters the material "Асфальтобетон" (0.5 m3 a metre) in the drawing's
//   material registry, attaches it to the line and the arc of the drawing and writes the summary material
//   list as a host table at the point asked for.
#include <iterator>

#include "RvDemoCommands.h"
#include "CTpDataRule.h"
#include "CTpDataTrait.h"
#include "RvDb3dPolylineParam.h"
#include "RvDbGeneralLabelEntity.h"
#include "RvDbGeneralLabelNote.h"
#include "RvDbLabelStyle.h"
#include "RvDbRule.h"
#include "RvDbSlope2d.h"
#include "RvDbQuantityDataRegistry.h"
#include "RvDbTableDataCommonLayerSummary.h"
#include "RvDbTableDataQuantitySummary.h"
#include "RvStQuantityDataManager.h"
#include "RvDbTrait.h"
#include "RvRsLabelEntityText.h"
#include "RvRsLabelLayout.h"
#include "RvTcKinds.h"
#include "RvTcObDataCache.h"
#include "RvTcObjectManager.h"
#include "RvTcStyleManager.h"
#include "RvTopoplanApp.h"
#include "aced.h"
#include "acedads.h"
#include "acutads.h"
#include "dbapserv.h"
#include "dbdict.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "rvutCoordinates.h"

namespace {

constexpr const ACHAR* kDemoSignName = u"Забор";
constexpr const ACHAR* kDemoTraitName = u"Столб";
constexpr const ACHAR* kDemoSignLinetype = u"ТП_ЗАБОР";

// The dictionary under the path of the named-object dictionary, made when missing; null id when a part
// is not a dictionary.
AcDbObjectId demoTopoDictionary(AcDbDatabase* db, std::initializer_list<const ACHAR*> path) {
  AcDbObjectId id = db->namedObjectsDictionaryId();
  for (const ACHAR* name : path) {
    AcDbObjectPointer<AcDbDictionary> parent(id, AcDb::kForWrite);
    if (parent.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
    if (parent->getAt(name, id) == Acad::eOk) continue;
    auto* child = new AcDbDictionary;
    if (parent->setAt(name, child, id) != Acad::eOk) {
      delete child;
      return AcDbObjectId::kNull;
    }
    child->close();
  }
  return id;
}

// Stores the object as the entry of the dictionary and hands it to the rule cache; false (the object
// deleted) when it cannot be stored.
template <class Object>
bool demoStoreSign(AcDbDatabase* db, const ACHAR* dictionary, const ACHAR* name, Object* object, AcDbObjectId& id) {
  AcDbObjectPointer<AcDbDictionary> entries(demoTopoDictionary(db, {u"Topo", dictionary}), AcDb::kForWrite);
  if (entries.openStatus() != Acad::eOk || entries->setAt(name, object, id) != Acad::eOk) {
    delete object;
    return false;
  }
  if (RvTopoplanApp* app = rvtcGetObjectApp()) app->dataCache()->AddData(object);
  object->close();
  return true;
}

AcDbObjectId demoSignLinetype(AcDbDatabase* db) {
  AcDbLinetypeTable* table = nullptr;
  AcDbObjectId id;
  if (db->getLinetypeTable(table, AcDb::kForWrite) != Acad::eOk) return id;
  if (table->getAt(kDemoSignLinetype, id) != Acad::eOk) {
    auto* record = new AcDbLinetypeTableRecord;
    record->setName(kDemoSignLinetype);
    record->setComments(u"Условный знак \"Забор\"");
    if (table->add(id, record) == Acad::eOk) record->close();
    else delete record;
  }
  table->close();
  return id;
}

// A post: a round border of radius 0.5, filled within radius 0.3.
CTpDataTrait demoPostTrait() {
  CTpDataTrait trait;
  trait.SetName(kDemoTraitName);
  trait.AddCommand(CTpDataTrait::kCmdBorderCircle, AcArray<double>{0.0, 0.0, 0.5});
  trait.AddCommand(CTpDataTrait::kCmdFill, AcArray<double>{1.0});
  trait.AddCommand(CTpDataTrait::kCmdCircle, AcArray<double>{0.0, 0.0, 0.3});
  return trait;
}

// The fence: on the axis dashes of 3 with a post after each, beside it a thin line 0.5 to the right.
CTpDataRule demoFenceRule(const AcDbObjectId& postId) {
  CTpDataRule rule;
  rule.SetName(kDemoSignName);
  auto* view = new CTpDataRuleView;
  view->SetLineCount(2);
  CTpDataRuleLine* axis = view->GetLine(0);
  CTpDataRuleSign* dash = new CTpDataRuleSign(3.0, CTpDataRuleSign::kTypeFixed);
  CTpDataRuleSign* gap = new CTpDataRuleSign(-0.5, CTpDataRuleSign::kTypeFixed);
  CTpDataRuleSign* post = new CTpDataRuleSign(kDemoTraitName, 1.0, 0.0, 0.0, 0.0, 0);
  CTpDataRuleSign* after = new CTpDataRuleSign(-0.5, CTpDataRuleSign::kTypeFixed);
  post->SetID(postId);
  for (CTpDataRuleSign* sign : {dash, gap, post, after}) axis->AddSubObject(sign);
  CTpDataRuleLine* side = view->GetLine(1);
  side->SetOffset(-0.5);
  side->SetWidth(0.05);
  side->SetColorIndex(8);
  rule.SetView(1, view);
  return rule;
}

void demoRuleCommand() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return;
  const CTpDataTrait postData = demoPostTrait();
  AcDbObjectId postId, fenceId;
  if (!demoStoreSign(db, u"Sign", kDemoTraitName, new RvDbTrait(&postData), postId)) {
    rvDemoFailed(u"\nЗнак \"%s\" не сохранён.", kDemoTraitName);
    return;
  }
  const CTpDataRule fenceData = demoFenceRule(postId);
  auto* fence = new RvDbRule(&fenceData);
  fence->linetypeId = demoSignLinetype(db);
  if (!demoStoreSign(db, u"Rule", kDemoSignName, fence, fenceId)) {
    rvDemoFailed(u"\nЗнак \"%s\" не сохранён.", kDemoSignName);
    return;
  }
  acutPrintf(u"\nУсловный знак \"%s\" сохранён в чертеже.", kDemoSignName);
}

// The fence from its start point: x, y and the bulge of the segment that starts there (a quarter circle
// turning right).
constexpr double kDemoFenceVertices[][3] = {{0, 0, 0}, {200, 0, -0.41421356237309503}, {260, -60, 0}, {260, -80, 0}};
constexpr double kDemoFenceLinetypeScale = 8.0;

void demoTopolineCommand() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  RvTopoplanApp* app = rvtcGetObjectApp();
  AcDbObjectId ruleId;
  if (db == nullptr || app == nullptr || app->dataCache()->getRuleID(kDemoSignName, ruleId, db) == 0) {
    rvDemoFailed(u"\nВ чертеже нет знака \"%s\".", kDemoSignName);
    return;
  }
  ads_point start;
  if (!rvDemoGetPoint(u"\nНачальная точка ограды: ", start)) return;
  rvutTransToWcs(start);
  auto* fence = new RvDb3dPolylineParam;
  fence->setDatabaseDefaults(db);
  for (int i = 0; i < static_cast<int>(std::size(kDemoFenceVertices)); ++i) {
    const double* v = kDemoFenceVertices[i];
    fence->addVertexAt(i, AcGePoint3d(start[0] + v[0], start[1] + v[1], start[2]), v[2]);
  }
  fence->setLinetypeScale(kDemoFenceLinetypeScale);
  // As the product's command modules do: the module's objects are enabled around the work, so that the
  // rule brings its linetype.
  app->setObjectEnable(1);
  fence->setRuleId(ruleId);
  app->setObjectEnable(0);
  AcDbBlockTableRecord* space = nullptr;
  AcDbObjectId id;
  if (acdbOpenObject(space, db->currentSpaceId(), AcDb::kForWrite) != Acad::eOk) {
    delete fence;
    return;
  }
  const Acad::ErrorStatus es = space->appendAcDbEntity(id, fence);
  space->close();
  if (es != Acad::eOk) {
    delete fence;
    rvDemoFailed(u"\nОграда не добавлена в чертёж.");
    return;
  }
  fence->close();
  acutPrintf(u"\nОграда по знаку \"%s\" построена.", kDemoSignName);
}

// ---- general labels ----

// The standard style of the kind from the drawing's style branches, which the module builds at each
// drawing load; a drawing that lacks them gets them here the same way.
AcDbObjectId demoStandardStyle(AcDbDatabase* db, int kind) {
  RvTcStyleManager styles;
  const AcDbObjectId existing = styles.styleStandard(kind, db);
  if (!existing.isNull()) return existing;
  styles.createDatabase(db);
  return styles.styleStandard(kind, db);
}

// A curve label style for the half circle of --demo: the standard one with both its texts centred over
// the label's point on the outer side of an arc drawn counter-clockwise (the side right of its way),
// length and tangent nearest: the standard style writes the angle and radius on the inner side, where a
// straight text longer than a small arc's sag runs into it.
constexpr double kDemoOuterFirstRow = -4.75;
constexpr double kDemoOuterSecondRow = -9.0;
constexpr unsigned kDemoBottomCentre = 7;
AcDbObjectId demoOuterCurveStyle(AcDbDatabase* db) {
  const AcDbObjectId id = RvTcStyleManager().createDefaultGeneralLabelStyleCurve(u"Снаружи дуги", db);
  AcDbObjectPointer<RvDbLabelStyle> style(id, AcDb::kForWrite);
  if (style.openStatus() != Acad::eOk) return id;
  RvRsLabelLayout& layout = style->layout();
  for (int i = 0; i < layout.count(); ++i) {
    auto* text = dynamic_cast<RvRsLabelEntityText*>(layout.at(i));
    if (text == nullptr) continue;
    const bool first = text->name() == CString(u"Длина и тангенс (Текст)");
    text->offsetY() = first ? kDemoOuterFirstRow : kDemoOuterSecondRow;
    text->attachment() = kDemoBottomCentre;
  }
  return id;
}

// The first entity of exactly the class in model space; null when there is none.
template <class Entity>
AcDbObjectId demoFirstOf(AcDbDatabase* db) {
  AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
  if (space.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  for (const AcDbObjectId& id : space->entityIds()) {
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
    if (entity.openStatus() == Acad::eOk && entity->isA() == Entity::desc()) return id;
  }
  return AcDbObjectId::kNull;
}

// Appends a label on the layer of its kind, enters it in its styles' lists and, for a label attached to
// an object, in the object's connections with the module's label reactor.
AcDbObjectId demoAppendLabel(AcDbDatabase* db, RvDbLabel* label, int kind) {
  RvTcObjectManager* objects = rvtcObjectManager();
  const AcDbObjectId layer = objects != nullptr ? objects->objectLayerId(kind) : AcDbObjectId::kNull;
  const AcDbObjectId id = rvDemoAppend(db, label, layer);
  if (id.isNull()) return id;
  AcDbObjectId labelled;
  {
    AcDbObjectPointer<RvDbLabel> added(id, AcDb::kForRead);
    if (added.openStatus() != Acad::eOk) return id;
    added->appendStyleReferences();
    labelled = added->labeledObject();
  }
  if (!labelled.isNull() && objects != nullptr)
    rvstLabelAppendConnection(RvDbGeneralLabelEntity::kConnectionName, labelled, id, objects->generalLabelReactor());
  return id;
}

void demoLabelsCommand() {
  AcDbDatabase* db = rvDemoDatabase();
  ads_point picked;
  if (db == nullptr || !rvDemoGetPoint(u"\nТочка заметки: ", picked)) return;
  rvutTransToWcs(picked);
  using Label = RvDbGeneralLabelEntity;
  const AcDbObjectId tangent = demoStandardStyle(db, RvTc::kStyleGeneralLabelTangent);
  const AcDbObjectId curve = demoStandardStyle(db, RvTc::kStyleGeneralLabelCurve);
  const AcDbObjectId note = demoStandardStyle(db, RvTc::kStyleGeneralLabelNote);
  const AcDbObjectId outer = curve.isNull() ? AcDbObjectId::kNull : demoOuterCurveStyle(db);
  if (tangent.isNull() || curve.isNull() || note.isNull() || outer.isNull()) {
    rvDemoFailed(u"\nСтили общих подписей не добавлены.");
    return;
  }
  int placed = 0;
  // A segment label a quarter along the line and one at the middle of the arc, its top (the parameters of
  // both run from 0 to 1 for the label): a label turns with its curve where it stands.
  const struct {
    AcDbObjectId curve;
    AcDbObjectId curveStyle;
    double param;
  } segments[] = {{demoFirstOf<AcDbLine>(db), curve, 0.25}, {demoFirstOf<AcDbArc>(db), outer, 0.5}};
  for (const auto& segment : segments) {
    if (segment.curve.isNull()) continue;
    auto* label = new Label(tangent, segment.curveStyle, segment.param, segment.curve);
    if (!demoAppendLabel(db, label, RvTc::kObjectGeneralLabelEntity).isNull()) ++placed;
  }
  auto* noteLabel = new RvDbGeneralLabelNote(note, AcDbObjectId::kNull, AcGePoint3d(picked[0], picked[1], 105.30));
  noteLabel->setElevationRed(105.30);
  noteLabel->setElevationBlack(104.80);
  if (!demoAppendLabel(db, noteLabel, RvTc::kObjectGeneralLabelNote).isNull()) ++placed;
  acutPrintf(u"\nОбщих подписей: %d.", placed);
}

// The slope from the start of its crest: the crest bends down after 100, the toe follows it 24 below.
constexpr double kDemoSlopeCrest[][2] = {{0, 0}, {100, 0}, {180, -40}};
constexpr double kDemoSlopeToe[][2] = {{0, -24}, {96, -24}, {168, -60}};
constexpr Adesk::UInt16 kDemoSlopeColour = 3;
constexpr double kDemoSlopeStep = 6.0;
constexpr double kDemoSlopeShort = 4.0;

RvDb3dPolyline demoSlopeLine(const AcGePoint3d& start, const double (&vertices)[3][2]) {
  RvDb3dPolyline line;
  for (const auto& v : vertices)
    line.addVertexAt(line.numVerts(), AcGePoint3d(start.x + v[0], start.y + v[1], start.z));
  return line;
}

void demoSlopeCommand() {
  AcDbDatabase* db = rvDemoDatabase();
  ads_point picked;
  if (db == nullptr || !rvDemoGetPoint(u"\nНачало бровки откоса: ", picked)) return;
  const AcGePoint3d start = rvDemoWcs(picked);
  auto* slope = new RvDbSlope2d;
  const RvDb3dPolyline crest = demoSlopeLine(start, kDemoSlopeCrest), toe = demoSlopeLine(start, kDemoSlopeToe);
  slope->SetPolyline(&crest, true);
  slope->SetPolyline(&toe, false);
  slope->setBuildMethod(RvDbSlope2d::kBuildNormals);
  slope->setSlopeType(RvDbSlope2d::kSlopeLongShort);
  slope->setStepShading(kDemoSlopeStep);
  slope->setLengthShort(kDemoSlopeShort);
  const AcDbObjectId id = rvDemoAppend(db, slope, rvDemoLayer(db, u"А_2D_ОТКОС", kDemoSlopeColour));
  RvDbSlope2d* appended = nullptr;
  if (id.isNull() || acdbOpenObject(appended, id, AcDb::kForWrite) != Acad::eOk) {
    rvDemoFailed(u"\nОткос не добавлен в чертёж.");
    return;
  }
  const int valid = appended->evaluateSlope();
  const size_t hachures = appended->longHachures().size() + appended->shortHachures().size();
  appended->close();
  if (valid == 0) {
    rvDemoFailed(u"\nОткос не построен.");
    return;
  }
  acutPrintf(u"\nОткос построен: %d штрихов.", static_cast<int>(hachures));
}

// ---- general lists ----

// The names of every layer of the drawing.
AcArray<CString> demoLayerNames(AcDbDatabase* db) {
  AcArray<CString> names;
  AcDbLayerTable* table = nullptr;
  if (db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return names;
  AcDbLayerTableIterator* it = nullptr;
  if (table->newIterator(it) == Acad::eOk) {
    for (; !it->done(); it->step()) {
      AcDbLayerTableRecord* record = nullptr;
      if (it->getRecord(record, AcDb::kForRead) != Acad::eOk) continue;
      const ACHAR* name = nullptr;
      if (record->getName(name) == Acad::eOk && name != nullptr) names.append(name);
      record->close();
    }
    delete it;
  }
  table->close();
  return names;
}

// The summary of the drawing's objects by layer and kind, as a host table from the point picked.
void demoLayerSummaryCommand() {
  AcDbDatabase* db = rvDemoDatabase();
  ads_point picked;
  if (db == nullptr || !rvDemoGetPoint(u"\nТочка ведомости: ", picked)) return;
  const AcDbObjectId style = demoStandardStyle(db, RvTc::kStyleGeneralTableLayerSummary);
  auto* list = new RvDbTableDataCommonLayerSummary;
  list->setSourceObjectLayerArray(demoLayerNames(db));
  list->setStyleId(style);
  list->setPosition(rvDemoWcs(picked));
  const AcDbObjectId listId = rvDemoAppend(db, list);
  AcDbObjectPointer<RvDbTableDataCommonLayerSummary> document(listId, AcDb::kForWrite);
  const bool rebuild = true;
  if (style.isNull() || document.openStatus() != Acad::eOk || !document->createAcadTable(rebuild)) {
    rvDemoFailed(u"\nСуммарная ведомость по слоям не построена.");
    return;
  }
  acutPrintf(u"\nСуммарная ведомость по слоям: строк %d.", document->approximateItemCount());
}

// The material "Асфальтобетон" in the drawing's material registry, attached by length (0.5 м³ a metre) to
// the line and the arc of the drawing, and its summary list as a host table from the point picked.
constexpr const ACHAR* kDemoMaterialName = u"Асфальтобетон";

int demoMaterialNumber(AcDbDatabase* db) {
  const AcDbObjectId registryId = RvTcStyleManager().styleRoot(RvTc::kStyleGeneralQuantityDataRegistry, db);
  AcDbObjectPointer<RvDbQuantityDataRegistry> registry(registryId, AcDb::kForWrite);
  if (registry.openStatus() != Acad::eOk) return -1;
  if (const RvRsQuantityDefinition* existing = registry->atName(kDemoMaterialName)) return existing->number();
  RvRsQuantityDefinition* made = RvDbQuantityDataRegistry::createQuantity(kDemoMaterialName, registry.object());
  if (made == nullptr) return -1;
  made->setUnitString(u"м³");
  made->setDefaultQuantityAttachType(RvSt::kAttachPerLength);
  made->setConsumption(RvSt::kAttachPerLength, 0.5);
  const int number = made->number();
  registry->updateStorage();
  return number;
}

void demoMaterialsCommand() {
  AcDbDatabase* db = rvDemoDatabase();
  ads_point picked;
  if (db == nullptr || !rvDemoGetPoint(u"\nТочка ведомости материалов: ", picked)) return;
  demoStandardStyle(db, RvTc::kStyleGeneralTableQTOSummary);
  const int number = demoMaterialNumber(db);
  RvStQuantityDataManager* quantities = rvstQuantityDataManager();
  for (const AcDbObjectId& curveId : {demoFirstOf<AcDbLine>(db), demoFirstOf<AcDbArc>(db)}) {
    if (number >= 0 && !curveId.isNull() && !quantities->objectIsPropertyExist(curveId, number))
      quantities->objectAppendProperty(curveId, number, db);
  }
  auto* list = new RvDbTableDataQuantitySummary;
  AcArray<int> materials;
  materials.append(number);
  list->setMaterialTypes(materials);
  list->setSourceObjectLayerArray(demoLayerNames(db));
  list->setStyleId(RvTcStyleManager().styleStandard(RvTc::kStyleGeneralTableQTOSummary, db));
  list->setPosition(rvDemoWcs(picked));
  const AcDbObjectId listId = rvDemoAppend(db, list);
  AcDbObjectPointer<RvDbTableDataQuantitySummary> document(listId, AcDb::kForWrite);
  const bool rebuild = true;
  if (number < 0 || document.openStatus() != Acad::eOk || !document->createAcadTable(rebuild)) {
    rvDemoFailed(u"\nВедомость материалов не построена.");
    return;
  }
  // The rows once more for the transcript: one per material.
  document->startCreateTable(nullptr);
  for (const RvDbTableDataQuantitySummary::TableItem& row : document->tableItems())
    acutPrintf(u"\nВедомость материалов: %s, объектов %d, объем %.2f %s.", row.definitionName.GetString(),
               row.objectCount, row.volume, row.unit.GetString());
  document->finishCreateTable(nullptr);
}

const RvDemoCommandSet kDemoTopoplanCommands{
    {u"RVDEMORULE", u"ДЕМОЗНАК", demoRuleCommand},
    {u"RVDEMOTOPOLINE", u"ДЕМОТОПОЛИНИЯ", demoTopolineCommand},
    {u"RVDEMOLABELS", u"ДЕМОПОДПИСИ", demoLabelsCommand},
    {u"RVDEMOSLOPE", u"ДЕМООТКОС", demoSlopeCommand},
    {u"RVDEMOLAYERSUMMARY", u"ДЕМОВЕДОМОСТЬСЛОЕВ", demoLayerSummaryCommand},
    {u"RVDEMOMATERIALS", u"ДЕМОМАТЕРИАЛЫ", demoMaterialsCommand},
};

}  // namespace
