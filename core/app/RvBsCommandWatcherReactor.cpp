// The command watcher: per-document lock counts and the first modification of each command.
#include "RvBsCommandWatcherReactor.h"

#include "RvBsDocuments.h"
#include "aced.h"
#include "dbapserv.h"
#include "rvbsServices.h"

std::map<AcApDocument*, int> RvBsCommandWatcherReactor::m_mapLockedDocuments;
std::map<AcApDocument*, CString> RvBsCommandWatcherReactor::m_mapDocumentCommand;

namespace {

// Discards the undo history of the document: undo off, then on again.
constexpr const ACHAR* kUndoPurge = u"_UNDO _C _N _UNDO _A ";
// The product's close command, compared with its case.
constexpr const ACHAR* kCloseCommand = u"RPCLOSE";

AcApDocument* orCurrent(AcApDocument* doc) { return doc != nullptr ? doc : rvbsCurrentDocument(); }

}  // namespace

bool RvBsCommandWatcherReactor::isIgnoredCommand(const ACHAR* name) {
  static const ACHAR* const kIgnored[] = {u"OPEN", u"UNDO", u"U", u"MREDO", u"EDITREDO", u"EDITUNDO"};
  if (name == nullptr) return false;
  for (const ACHAR* ignored : kIgnored) {
    if (lstrcmpiW(name, ignored) == 0) return true;
  }
  return false;
}

RvBsCommandWatcherReactor::RvBsCommandWatcherReactor() {
  if (AcEditor* editor = acedEditor) editor->addReactor(this);
}

RvBsCommandWatcherReactor::~RvBsCommandWatcherReactor() {
  if (AcEditor* editor = acedEditor) editor->removeReactor(this);
}

void RvBsCommandWatcherReactor::beginLockDocument(const ACHAR* command, AcApDocument* doc) {
  doc = orCurrent(doc);
  auto [entry, added] = m_mapLockedDocuments.try_emplace(doc, 1);
  if (!added) {
    ++entry->second;
    return;
  }
  if (command != nullptr) m_mapDocumentCommand[doc] = command;
}

void RvBsCommandWatcherReactor::endLockDocument(AcApDocument* doc) {
  doc = orCurrent(doc);
  auto entry = m_mapLockedDocuments.find(doc);
  if (entry == m_mapLockedDocuments.end()) return;
  if (entry->second >= 2) {
    --entry->second;
    return;
  }
  m_mapDocumentCommand.erase(doc);
  m_mapLockedDocuments.erase(entry);
}

int RvBsCommandWatcherReactor::getDocumentLockNum(AcApDocument* doc) {
  auto entry = m_mapLockedDocuments.find(orCurrent(doc));
  return entry == m_mapLockedDocuments.end() ? 0 : entry->second;
}

CString RvBsCommandWatcherReactor::getPendingCommand(AcApDocument* doc) {
  auto entry = m_mapDocumentCommand.find(doc);
  return entry == m_mapDocumentCommand.end() ? CString() : entry->second;
}

void RvBsCommandWatcherReactor::commandWillStart(const ACHAR* cmdStr) {
  if (isIgnoredCommand(cmdStr)) return;
  AcApDocument* doc = rvbsCurrentDocument();
  beginLockDocument(nullptr, doc);
  if (getDocumentLockNum(doc) == 1 && cmdStr != nullptr) m_mapDocumentCommand[doc] = cmdStr;
}

void RvBsCommandWatcherReactor::endCommand(const ACHAR* cmdStr, bool ended) {
  if (isIgnoredCommand(cmdStr)) return;
  AcApDocument* doc = rvbsCurrentDocument();
  if (getDocumentLockNum(doc) == 1) {
    m_mapDocumentCommand.erase(doc);
    if (ended && cmdStr != nullptr && lstrcmpW(cmdStr, kCloseCommand) == 0) {
      acedSendStringToExecute(doc, kUndoPurge, true, false, false);
    }
  }
  endLockDocument(doc);
}

void RvBsCommandWatcherReactor::commandEnded(const ACHAR* cmdStr) { endCommand(cmdStr, true); }
void RvBsCommandWatcherReactor::commandCancelled(const ACHAR* cmdStr) { endCommand(cmdStr, false); }
void RvBsCommandWatcherReactor::commandFailed(const ACHAR* cmdStr) { commandCancelled(cmdStr); }

void RvBsCommandWatcherReactor::objectOpenedForModify(const AcDbDatabase* dwg, const AcDbObject*) {
  AcApDocument* doc = rvbsDocumentOf(dwg);
  auto entry = m_mapDocumentCommand.find(doc);
  if (entry == m_mapDocumentCommand.end() || entry->second.IsEmpty()) return;
  // Consumed before the record is opened for write, which comes back here and must find nothing.
  CString name = entry->second;
  m_mapDocumentCommand.erase(entry);
  // The record of the drawing the command changed, which need not be the working drawing.
  rvbsWriteCommandRecord(rvbsDatabaseOf(doc), name);
}

void RvBsCommandWatcherReactor::attachToDatabase() {
  if (AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase()) db->addReactor(this);
}

void RvBsCommandWatcherReactor::detachFromDatabase() {
  if (AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase()) db->removeReactor(this);
}
