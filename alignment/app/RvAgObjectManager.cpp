// The alignment module's registry of alignments and corridors per project, the collection of the
// objects that hang on alignments, their redraw, layers, repair, style references and the settings that
// concern objects.
#include "RvAgObjectManager.h"

#include "RvAgObjectsApp.h"
#include "RvAgStyleManager.h"
#include "RvDbAlignment.h"
#include "RvDbAlignmentLabelSet.h"
#include "RvDbLabel.h"
#include "RvDbStyleCurve.h"
#include "RvDbStyleEntity.h"
#include "RvDbTreeNode.h"
#include "acdocman.h"
#include "acedads.h"
#include "acutads.h"
#include "adscodes.h"
#include "dbapserv.h"
#include "dbdict.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "rvstConversions.h"
#include "rvstDrawingSettings.h"
#include "rvutColors.h"
#include "rvutModule.h"
#include "rvutSelection.h"

namespace rvagobjects {

// Drawings of this version and later keep the users of every style.
constexpr int kStyleReferencesVersion = 37;
constexpr int kLastCollectedKind = RvAg::kObjectSectionViewLabel;
constexpr const ACHAR* kLayerZeroName = u"0";
constexpr const ACHAR* kDefaultNegativeSymbol = u"-";

constexpr const ACHAR* kClassNames[] = {u"RVDBALIGNMENT",        u"RVDBPROFILE",        u"RVDBPROFILEVIEW",
                                        u"RVDBSAMPLELINE",       u"RVDBCROSSSECTION",   u"RVDBSECTIONVIEW",
                                        u"RVDBCORRIDOR",         u"RVDBSAMPLEGROUP",    u"RVDBCROSSSECTIONSOURCE",
                                        u"RVDBSECTIONVIEWGROUP", u"RVDBALIGNMENTLABEL", u"RVDBPROFILEVIEWLABEL",
                                        u"RVDBSECTIONVIEWLABEL"};

AcDbDatabase* databaseOr(AcDbDatabase* database) {
  return database != nullptr ? database : acdbHostApplicationServices()->workingDatabase();
}

bool currentProject(GUID& project) {
  int state = 0;
  rvutGetProjectData(state, project);
  return state != 0;
}

CString numberKey(int number) { return rvstIntegerToString(number, 0); }

// The entry of a dictionary; null when the dictionary does not open or lacks the key.
AcDbObjectId dictionaryEntry(const AcDbObjectId& dictionaryId, const ACHAR* key) {
  AcDbObjectPointer<AcDbDictionary> dictionary(dictionaryId, AcDb::kForRead);
  AcDbObjectId entry;
  if (dictionary.openStatus() != Acad::eOk || dictionary->getAt(key, entry) != Acad::eOk) return AcDbObjectId();
  return entry;
}

// The entry of a dictionary open for write; a new empty dictionary is added when the key is missing.
AcDbObjectId dictionaryEntryOrNew(AcDbDictionary* dictionary, const ACHAR* key) {
  AcDbObjectId entry;
  if (dictionary->getAt(key, entry) == Acad::eOk) return entry;
  auto* created = new AcDbDictionary();
  if (dictionary->setAt(key, created, entry) != Acad::eOk) {
    delete created;
    return AcDbObjectId();
  }
  created->close();
  return entry;
}

// The entry of a tree node; null when the node does not open or lacks the key.
AcDbObjectId nodeEntry(const AcDbObjectId& nodeId, const CString& key) {
  AcDbObjectPointer<RvDbTreeNode> node(nodeId, AcDb::kForRead);
  if (node.openStatus() != Acad::eOk) return AcDbObjectId();
  return node->at(key);
}

const ACHAR* rootKey(int kind) {
  return kind == RvAg::kObjectCorridor ? RvAg::kCorridorRootKey : RvAg::kAlignmentRootKey;
}

// The children of one kind of a styled entity, appended; nothing when it does not open.
void appendChildren(const AcDbObjectId& parentId, int kind, AcDbObjectIdArray& ids) {
  AcDbObjectPointer<RvDbStyleEntity> parent(parentId, AcDb::kForRead);
  if (parent.openStatus() != Acad::eOk) return;
  AcDbObjectIdArray children;
  parent->getChildObjects(kind, children);
  ids.append(children);
}

// The children of one kind of every parent, appended.
void appendChildrenOfAll(const AcDbObjectIdArray& parents, int kind, AcDbObjectIdArray& ids) {
  for (int i = 0; i < parents.length(); ++i) appendChildren(parents[i], kind, ids);
}

// The ids of the kind that hang on one alignment, appended.
void appendAlignmentObjects(RvDbAlignment& alignment, int kind, AcDbObjectIdArray& ids) {
  AcDbObjectIdArray list;
  switch (kind) {
    case RvAg::kObjectProfile: alignment.profileGetObjectIdArray(list); break;
    case RvAg::kObjectProfileView: alignment.viewGetObjectIdArray(list); break;
    case RvAg::kObjectSampleLine:
    case RvAg::kObjectSampleGroup:
    case RvAg::kObjectCrossSectionSource: appendChildren(alignment.sectionsId(), kind, list); break;
    case RvAg::kObjectCrossSection:
    case RvAg::kObjectSectionView:
    case RvAg::kObjectSectionViewLabel: {
      AcDbObjectIdArray lines;
      appendChildren(alignment.sectionsId(), RvAg::kObjectSampleLine, lines);
      appendChildrenOfAll(lines, kind, list);
      break;
    }
    case RvAg::kObjectSectionViewGroup: {
      AcDbObjectIdArray groups;
      appendChildren(alignment.sectionsId(), RvAg::kObjectSampleGroup, groups);
      appendChildrenOfAll(groups, kind, list);
      break;
    }
    case RvAg::kObjectAlignmentLabel: rvagAppendAlignmentLabelIds(alignment, list); break;
    case RvAg::kObjectProfileViewLabel: {
      AcDbObjectIdArray views;
      alignment.viewGetObjectIdArray(views);
      appendChildrenOfAll(views, kind, list);
      break;
    }
    default: break;
  }
  ids.append(list);
}

// Removes the entries whose id is null or whose object does not open, from the last to the first.
void removeDeadEntries(const AcDbObjectId& rootId) {
  AcDbObjectPointer<RvDbTreeNode> root(rootId, AcDb::kForWrite);
  if (root.openStatus() != Acad::eOk) return;
  for (int i = root->count() - 1; i >= 0; --i) {
    const AcDbObjectId id = root->at(i);
    AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
    if (id.isNull() || object.openStatus() != Acad::eOk) root->removeAt(i);
  }
}

// Registers the alignment under its number in the alignment root of its own project, unless the number
// is taken already. Survey alignments and alignments without a number are left alone.
void registerMissingAlignment(const RvAgObjectManager& manager, const AcDbObjectId& alignmentId) {
  AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForRead);
  if (alignment.openStatus() != Acad::eOk || !alignment->surveyObejctId().isNull()) return;
  const int number = alignment->number();
  if (number == -1) return;
  const AcDbObjectId rootId = manager.root(RvAg::kObjectAlignment, alignment->projectGUID(), alignment->database());
  alignment.close();
  AcDbObjectPointer<RvDbTreeNode> root(rootId, AcDb::kForWrite);
  if (root.openStatus() != Acad::eOk) return;
  const CString key = numberKey(number);
  if (!root->isKeyExist(key)) root->setAtReference(key, alignmentId);
}

// Every entity of the class in the drawing.
void selectByClass(const ACHAR* className, AcDbObjectIdArray& ids) {
  ids.setLogicalLength(0);
  resbuf* filter = acutBuildList(RTDXF0, className, RTNONE);
  if (filter == nullptr) return;
  rvdbSelectAll(filter, ids);
  acutRelRb(filter);
}

template <class Styled>
void appendStyleReferencesOf(const ACHAR* className) {
  AcDbObjectIdArray ids;
  selectByClass(className, ids);
  for (int i = 0; i < ids.length(); ++i) {
    AcDbObjectPointer<Styled> object(ids[i], AcDb::kForRead);
    if (object.openStatus() == Acad::eOk) object->appendStyleReferences();
  }
}

// The settings object of the drawing opened in the mode; null when it cannot be opened.
class SettingsAccess {
public:
  SettingsAccess(AcDbDatabase* database, AcDb::OpenMode mode)
      : mSettings(RvAgStyleManager().settings(databaseOr(database)), mode) {}
  RvDbSettingsAlignment* operator->() { return mSettings.object(); }
  explicit operator bool() const { return mSettings.openStatus() == Acad::eOk; }

private:
  AcDbObjectPointer<RvDbSettingsAlignment> mSettings;
};

template <class T, class Read>
T readSetting(AcDbDatabase* database, T fallback, Read read) {
  SettingsAccess settings(database, AcDb::kForRead);
  return settings ? read(*settings.operator->()) : fallback;
}

template <class Write>
void writeSetting(AcDbDatabase* database, Write write) {
  SettingsAccess settings(database, AcDb::kForWrite);
  if (settings) write(*settings.operator->());
}

}  // namespace rvagobjects

using namespace rvagobjects;

void rvagAppendAlignmentLabelIds(const RvDbAlignment& alignment, AcDbObjectIdArray& ids) {
  const RvDbAlignmentLabelSet& labels = alignment.labelSet();
  for (int i = 0; i < labels.labelCount(); ++i) ids.append(labels.labelAt(i));
}

const ACHAR* RvAg::objectClassName(int kind) {
  return kind >= 0 && kind <= kLastCollectedKind ? kClassNames[kind] : nullptr;
}

// ---- registry ----

AcDbObjectId RvAgObjectManager::projectRoot(const GUID& project, AcDbDatabase* database) const {
  database = databaseOr(database);
  if (database == nullptr) return AcDbObjectId();
  const AcDbObjectId product = dictionaryEntry(database->namedObjectsDictionaryId(), RvAg::kProductDictionaryKey);
  if (product.isNull()) return AcDbObjectId();
  return dictionaryEntry(product, rvutGUIDToString(project).GetString());
}

AcDbObjectId RvAgObjectManager::root(int kind, const GUID& project, AcDbDatabase* database) const {
  const AcDbObjectId projectId = projectRoot(project, database);
  return projectId.isNull() ? AcDbObjectId() : dictionaryEntry(projectId, rootKey(kind));
}

AcDbObjectId RvAgObjectManager::root(int kind, AcDbDatabase* database) const {
  GUID project{};
  if (!currentProject(project)) return AcDbObjectId();
  return root(kind, project, database);
}

int RvAgObjectManager::createDatabase(AcDbDatabase* database) {
  database = databaseOr(database);
  GUID project{};
  if (database == nullptr || !currentProject(project)) return 0;
  AcDbObjectPointer<AcDbDictionary> named(database->namedObjectsDictionaryId(), AcDb::kForWrite);
  if (named.openStatus() != Acad::eOk) return 0;
  const AcDbObjectId productId = dictionaryEntryOrNew(named.object(), RvAg::kProductDictionaryKey);
  named.close();
  AcDbObjectPointer<AcDbDictionary> product(productId, AcDb::kForWrite);
  if (product.openStatus() != Acad::eOk) return 0;
  const AcDbObjectId projectId = dictionaryEntryOrNew(product.object(), rvutGUIDToString(project).GetString());
  product.close();
  AcDbObjectPointer<AcDbDictionary> projectDictionary(projectId, AcDb::kForWrite);
  if (projectDictionary.openStatus() != Acad::eOk) return 0;
  AcDbObjectId rootId;
  if (projectDictionary->getAt(RvAg::kAlignmentRootKey, rootId) == Acad::eOk) return 1;
  auto* rootNode = new RvDbTreeNode(RvAg::kAlignmentRootKey, 0);
  if (projectDictionary->setAt(RvAg::kAlignmentRootKey, rootNode, rootId) != Acad::eOk) {
    delete rootNode;
    return 0;
  }
  rootNode->close();
  return 1;
}

AcDbObjectId RvAgObjectManager::alignmentId(int number, AcDbDatabase* database) const {
  return nodeEntry(root(RvAg::kObjectAlignment, database), numberKey(number));
}

RvDbAlignment* RvAgObjectManager::alignment(int number, AcDb::OpenMode mode, AcDbDatabase* database) const {
  const AcDbObjectId id = alignmentId(number, database);
  RvDbAlignment* opened = nullptr;
  if (id.isNull() || acdbOpenObject(opened, id, mode) != Acad::eOk) return nullptr;
  return opened;
}

AcDbObjectId RvAgObjectManager::corridorId(int number, AcDbDatabase* database) const {
  return nodeEntry(root(RvAg::kObjectCorridor, database), numberKey(number));
}

// ---- objects ----

bool RvAgObjectManager::getObjectArray(int kind, AcDbObjectIdArray& ids, AcDbDatabase* database) const {
  AcDbObjectIdArray entries;
  {
    AcDbObjectPointer<RvDbTreeNode> rootNode(root(kind, database), AcDb::kForRead);
    if (rootNode.openStatus() != Acad::eOk) return false;
    rootNode->getObjectArray(entries, false);
  }
  if (entries.isEmpty()) return false;
  if (kind == RvAg::kObjectAlignment || kind == RvAg::kObjectCorridor) {
    ids = entries;
    return !ids.isEmpty();
  }
  for (int i = 0; i < entries.length(); ++i) {
    AcDbObjectPointer<RvDbAlignment> alignmentObject(entries[i], AcDb::kForRead);
    if (alignmentObject.openStatus() == Acad::eOk) appendAlignmentObjects(*alignmentObject.object(), kind, ids);
  }
  return !ids.isEmpty();
}

bool RvAgObjectManager::getObjectArrayBySSGet(int kind, AcDbObjectIdArray& ids) const {
  ids.setLogicalLength(0);
  const ACHAR* className = RvAg::objectClassName(kind);
  if (className == nullptr) return false;
  selectByClass(className, ids);
  return !ids.isEmpty();
}

int RvAgObjectManager::objectType(const AcDbObjectId& id) const {
  AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
  if (object.openStatus() != Acad::eOk) return RvAg::kObjectNone;
  const AcRxClass* cls = object->isA();
  if (cls == RvDbAlignment::desc()) return RvAg::kObjectAlignment;
  const AcRxClass* corridor = acrxFindClass(u"RvDbCorridor");
  if (corridor != nullptr && cls == corridor) return RvAg::kObjectCorridor;
  return RvAg::kObjectNone;
}

void RvAgObjectManager::updateObjects(int kind, AcDbDatabase* database) const {
  AcDbObjectIdArray ids;
  getObjectArray(kind, ids, database);
  for (int i = 0; i < ids.length(); ++i) {
    ads_name name = {0, 0};
    // An id that has no entity name is still marked for redraw.
    if (acdbGetAdsName(name, ids[i]) == Acad::eOk) acdbEntUpd(name);
    AcDbObjectPointer<AcDbObject> object(ids[i], AcDb::kForWrite);
    if (object.openStatus() == Acad::eOk) object->recordGraphicsModified(true);
  }
  acedUpdateDisplay();
}

void RvAgObjectManager::fixDatabase(AcDbDatabase* database) const {
  database = databaseOr(database);
  const AcDbObjectId alignmentRoot = root(RvAg::kObjectAlignment, database);
  if (alignmentRoot.isNull()) return;
  removeDeadEntries(alignmentRoot);
  // The corridor root is cleaned when the drawing has one; alignments are registered either way.
  const AcDbObjectId corridorRoot = root(RvAg::kObjectCorridor, database);
  if (!corridorRoot.isNull()) removeDeadEntries(corridorRoot);
  AcDbObjectIdArray alignments;
  selectByClass(kClassNames[RvAg::kObjectAlignment], alignments);
  const bool wasActive = rvagIsAlignmentRactorActive();
  rvagSetAlignmentRactorActive(false);
  for (int i = 0; i < alignments.length(); ++i) registerMissingAlignment(*this, alignments[i]);
  rvagSetAlignmentRactorActive(wasActive);
}

void RvAgObjectManager::createStyleReferences() const {
  AcApDocument* document = acDocManager != nullptr ? acDocManager->curDocument() : nullptr;
  if (document == nullptr) return;
  const int version = rvstDrawingVersion(document);
  // A drawing without a version record is a new one.
  if (version == kRvstNoDrawingVersion || version >= kStyleReferencesVersion) return;
  appendStyleReferencesOf<RvDbStyleCurve>(kClassNames[RvAg::kObjectAlignment]);
  for (int kind : {RvAg::kObjectProfile, RvAg::kObjectProfileView, RvAg::kObjectSampleLine, RvAg::kObjectCrossSection,
                   RvAg::kObjectSectionView})
    appendStyleReferencesOf<RvDbStyleEntity>(kClassNames[kind]);
  for (int kind : {RvAg::kObjectAlignmentLabel, RvAg::kObjectProfileViewLabel, RvAg::kObjectSectionViewLabel})
    appendStyleReferencesOf<RvDbLabel>(kClassNames[kind]);
}

AcDbObjectId RvAgObjectManager::objectLayerId(int, const CString& pattern, const CString& star, const CString& hash,
                                              AcDbDatabase* database) const {
  database = databaseOr(database);
  if (database == nullptr) return AcDbObjectId();
  CString name = pattern;
  name.Replace(u"*", star);
  name.Replace(u"#", hash);
  AcDbObjectId id;
  {
    AcDbObjectPointer<AcDbLayerTable> table(database->layerTableId(), AcDb::kForRead);
    if (table.openStatus() == Acad::eOk && table->getAt(name.GetString(), id) == Acad::eOk) return id;
  }
  AcDbObjectPointer<AcDbLayerTable> table(database->layerTableId(), AcDb::kForWrite);
  if (table.openStatus() == Acad::eOk) {
    auto* record = new AcDbLayerTableRecord();
    if (record->setName(name.GetString()) == Acad::eOk && table->add(id, record) == Acad::eOk) {
      record->close();
      return id;
    }
    delete record;
  }
  return database->layerZero();
}

// ---- settings ----

CString RvAgObjectManager::objectLayer(int kind, AcDbDatabase* database) const {
  return readSetting(database, CString(kLayerZeroName), [kind](RvDbSettingsAlignment& s) { return s.layerName(kind); });
}

void RvAgObjectManager::setObjectLayer(int kind, const CString& name, AcDbDatabase* database) const {
  writeSetting(database, [&](RvDbSettingsAlignment& s) { s.setLayerName(kind, name); });
}

int RvAgObjectManager::objectShowTooltip(int kind, AcDbDatabase* database) const {
  return readSetting(database, 1, [kind](RvDbSettingsAlignment& s) { return s.showTooltip(kind); });
}

int RvAgObjectManager::objectNewObjectTooltip(int kind, AcDbDatabase* database) const {
  return readSetting(database, 1, [kind](RvDbSettingsAlignment& s) { return s.newObjectTooltip(kind); });
}

int RvAgObjectManager::useCurrentAlignment(AcDbDatabase* database) const {
  return readSetting(database, 0, [](RvDbSettingsAlignment& s) { return s.useCurrentAlignment(); });
}

void RvAgObjectManager::setUseCurrentAlignment(int value, AcDbDatabase* database) const {
  writeSetting(database, [value](RvDbSettingsAlignment& s) { s.setUseCurrentAlignment(value); });
}

int RvAgObjectManager::checkErrorAlignment(AcDbDatabase* database) const {
  return readSetting(database, 1, [](RvDbSettingsAlignment& s) { return s.checkErrorAlignment(); });
}

int RvAgObjectManager::useFullLength(AcDbDatabase* database) const {
  return readSetting(database, 1, [](RvDbSettingsAlignment& s) { return s.useFullLength(); });
}

int RvAgObjectManager::useFullLengthExcludeLast(AcDbDatabase* database) const {
  return readSetting(database, 1, [](RvDbSettingsAlignment& s) { return s.useFullLengthExcludeLast(); });
}

int RvAgObjectManager::useCurrentProfile(AcDbDatabase* database) const {
  return readSetting(database, 0, [](RvDbSettingsAlignment& s) { return s.useCurrentProfile(); });
}

void RvAgObjectManager::setUseCurrentProfile(int value, AcDbDatabase* database) const {
  writeSetting(database, [value](RvDbSettingsAlignment& s) { s.setUseCurrentProfile(value); });
}

AcDbObjectId RvAgObjectManager::currentAlignment(AcDbDatabase* database) const {
  return readSetting(database, AcDbObjectId(), [](RvDbSettingsAlignment& s) { return s.currentAlignment(); });
}

void RvAgObjectManager::setCurrentAlignment(const AcDbObjectId& id, AcDbDatabase* database) const {
  writeSetting(database, [&id](RvDbSettingsAlignment& s) { s.setCurrentAlignment(id); });
}

CString RvAgObjectManager::negativeSymbol(AcDbDatabase* database) const {
  return readSetting(database, CString(kDefaultNegativeSymbol),
                     [](RvDbSettingsAlignment& s) { return s.negativeSymbol(); });
}

AcDbObjectId RvAgObjectManager::currentProfile(AcDbDatabase* database) const {
  AcDbObjectPointer<RvDbAlignment> current(currentAlignment(database), AcDb::kForRead);
  return current.openStatus() == Acad::eOk ? current->currentProfile() : AcDbObjectId();
}

void RvAgObjectManager::setCurrentProfile(const AcDbObjectId& id, AcDbDatabase* database) const {
  AcDbObjectPointer<RvDbAlignment> current(currentAlignment(database), AcDb::kForWrite);
  if (current.openStatus() == Acad::eOk) current->setCurrentProfile(id);
}

int RvAgObjectManager::currentAlignmentNumber(AcDbDatabase* database) const {
  AcDbObjectPointer<RvDbAlignment> current(currentAlignment(database), AcDb::kForRead);
  return current.openStatus() == Acad::eOk ? current->number() : -1;
}
