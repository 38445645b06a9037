// Layer creation and layers taken over between drawings.
#include "RvBsLayerServices.h"

#include <memory>

#include "RvBsDocLock.h"
#include "acutads.h"
#include "dbmain.h"
#include "dbsymtb.h"
#include "rvbsServices.h"

namespace rvbs_layers {

constexpr UINT kBadName = 1009, kBadCharacters = 1010, kUnique = 1011, kNotAllowed = 1029, kCharacterList = 1030;
constexpr const char16_t* kForbidden = u"<>/\\:;?*|,=\"`";
constexpr const char16_t* kCreateCommand = u"Создание слоя";
constexpr const char16_t* kCopyCommand = u"Выбор слоя";

// The target's line type of the same name as the source's, copied over when the target lacks it.
AcDbObjectId lineTypeInTarget(const AcDbObjectId& sourceId, AcDbDatabase* target) {
  AcDbLinetypeTableRecord* source = nullptr;
  if (acdbOpenObject(source, sourceId, AcDb::kForRead) != Acad::eOk) return AcDbObjectId::kNull;
  const CString name = source->getName();
  AcDbLinetypeTable* table = nullptr;
  AcDbObjectId id;
  // Opened for writing even if the name turns out to exist, because a missing record is added
  // through the same pointer.
  if (target->getLinetypeTable(table, AcDb::kForWrite) != Acad::eOk) {
    source->close();
    return id;
  }
  if (table->getAt(name.GetString(), id) != Acad::eOk) {
    auto* copy = new AcDbLinetypeTableRecord();
    copy->setName(name.GetString());
    ACHAR* comments = nullptr;
    if (source->comments(comments) == Acad::eOk) copy->setComments(comments);
    acutDelString(comments);
    // The number of dashes is set first, since it makes the room that setDashLengthAt then fills.
    copy->setNumDashes(source->numDashes());
    for (int k = 0; k < source->numDashes(); ++k) copy->setDashLengthAt(k, source->dashLengthAt(k));
    copy->setPatternLength(source->patternLength());
    // A record that was added belongs to the database and is closed; one that was refused still
    // belongs to this function and is deleted. The layer code below follows the same rule.
    if (table->add(id, copy) == Acad::eOk) {
      copy->close();
    } else {
      delete copy;
      id = AcDbObjectId::kNull;
    }
  }
  table->close();
  source->close();
  return id;
}

void copyProperties(const AcDbLayerTableRecord* from, AcDbLayerTableRecord* to, const AcDbObjectId& lineType) {
  to->setColor(from->color());
  to->setLineWeight(from->lineWeight());
  to->setIsPlottable(from->isPlottable());
  to->setIsOff(from->isOff());
  to->setIsLocked(from->isLocked());
  to->setIsFrozen(from->isFrozen());
  if (!lineType.isNull()) to->setLinetypeObjectId(lineType);
}

}  // namespace rvbs_layers

// On failure created is null, and message holds a text to show, except for a missing database,
// which gives only the status. The character check comes before the lock, so a bad name never
// touches the document.
Acad::ErrorStatus rvbsCreateLayer(AcDbDatabase* db, const RvBsLayerProperties& p, AcDbObjectId& created,
                                  CString& message) {
  using namespace rvbs_layers;
  created = AcDbObjectId::kNull;
  message.Empty();
  if (db == nullptr) return Acad::eNoDatabase;
  if (p.name.FindOneOf(kForbidden) >= 0) {
    message.Format(u"%s\n\n%s\n%s", rvbsLoadString(kBadCharacters).GetString(), rvbsLoadString(kNotAllowed).GetString(),
                   rvbsLoadString(kCharacterList).GetString());
    return Acad::eInvalidInput;
  }
  // The lock lives until the function returns, so it covers every open and close of the table and
  // the record.
  RvBsDocLock lock(db, kCreateCommand);
  AcDbLayerTable* table = nullptr;
  Acad::ErrorStatus es = db->getLayerTable(table, AcDb::kForWrite);
  if (es != Acad::eOk) {
    message = rvbsLoadString(kBadName);
    return es;
  }
  // Testing the name beforehand lets a duplicate get its own explanation instead of the general
  // message used when add fails.
  if (table->has(p.name.GetString())) {
    table->close();
    message.Format(u"%s\n\n%s", rvbsLoadString(kBadName).GetString(), rvbsLoadString(kUnique).GetString());
    return Acad::eDuplicateRecordName;
  }
  auto* layer = new AcDbLayerTableRecord();
  layer->setName(p.name.GetString());
  layer->setColor(p.color);
  layer->setLineWeight(AcDb::LineWeight(p.lineWeight));
  layer->setIsPlottable(p.plotted);
  layer->setIsOff(p.off);
  layer->setIsLocked(p.locked);
  layer->setIsFrozen(p.frozen);
  if (!p.lineType.isNull()) layer->setLinetypeObjectId(p.lineType);
  es = table->add(created, layer);
  table->close();
  if (es != Acad::eOk) {
    delete layer;
    created = AcDbObjectId::kNull;
    message = rvbsLoadString(kBadName);
    return es;
  }
  layer->close();
  return Acad::eOk;
}

// Works in three passes: find all source layers, ask about those the target already has, then
// copy. An error in the last pass returns at once, and layers copied before it remain in the
// target and in result.
Acad::ErrorStatus rvbsCopyLayers(AcDbDatabase* source, const std::vector<CString>& names, AcDbDatabase* target,
                                 const std::function<bool(const CString&)>& replace, RvBsLayerCopyResult& result) {
  using namespace rvbs_layers;
  result = RvBsLayerCopyResult{};
  if (source == nullptr || target == nullptr) return Acad::eNoDatabase;
  AcDbLayerTable* sourceTable = nullptr;
  Acad::ErrorStatus es = source->getLayerTable(sourceTable, AcDb::kForRead);
  if (es != Acad::eOk) return es;
  // All names are resolved to ids before the target is opened, so one unknown name ends the call
  // with no change made. The ids keep the order of names, and the copy loop pairs them by index.
  std::vector<AcDbObjectId> sourceIds;
  for (const CString& name : names) {
    AcDbObjectId id;
    es = sourceTable->getAt(name.GetString(), id);
    if (es != Acad::eOk) break;
    sourceIds.push_back(id);
  }
  sourceTable->close();
  if (es != Acad::eOk) return es;
  // Every question first, so that a refusal leaves the target untouched.
  AcDbLayerTable* targetTable = nullptr;
  if ((es = target->getLayerTable(targetTable, AcDb::kForRead)) != Acad::eOk) return es;
  std::vector<bool> existing;
  for (const CString& name : names) existing.push_back(targetTable->has(name.GetString()));
  targetTable->close();
  for (size_t i = 0; i < names.size(); ++i) {
    // replace is called only for layers that exist in the target, so it must hold a callable
    // whenever that can happen. A refusal returns eOk; callers have to look at result.declined to
    // tell it from success.
    if (!existing[i] || replace(names[i])) continue;
    result.declined = true;
    return Acad::eOk;
  }
  // Taken after the questions, so the target is not locked by this function while replace waits
  // for an answer.
  RvBsDocLock lock(target, kCopyCommand);
  for (size_t i = 0; i < names.size(); ++i) {
    AcDbLayerTableRecord* from = nullptr;
    if ((es = acdbOpenObject(from, sourceIds[i], AcDb::kForRead)) != Acad::eOk) return es;
    // The line type is settled before the layer table is opened for writing, and its id belongs to
    // the target, as a layer cannot refer to a record in another database.
    const AcDbObjectId lineType = lineTypeInTarget(from->linetypeObjectId(), target);
    if ((es = target->getLayerTable(targetTable, AcDb::kForWrite)) != Acad::eOk) {
      from->close();
      return es;
    }
    AcDbLayerTableRecord* to = nullptr;
    if (existing[i]) {
      es = targetTable->getAt(names[i].GetString(), to, AcDb::kForWrite);
      if (es == Acad::eOk) {
        copyProperties(from, to, lineType);
        // Overwritten on each pass, so in the end it names the last layer copied, whether new or
        // replaced.
        result.current = to->objectId();
        to->close();
      }
    } else {
      to = new AcDbLayerTableRecord();
      to->setName(names[i].GetString());
      copyProperties(from, to, lineType);
      AcDbObjectId id;
      es = targetTable->add(id, to);
      if (es == Acad::eOk) {
        to->close();
        result.chosen.push_back(id);
        result.created.push_back(id);
        result.current = id;
      } else {
        delete to;
      }
    }
    targetTable->close();
    from->close();
    if (es != Acad::eOk) return es;
  }
  return Acad::eOk;
}
