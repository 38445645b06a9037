// The scoped document lock and the one-level undo switch.
#include "RvUtLockDocument.h"

#include "RvBsCommandWatcherReactor.h"
#include "RvBsDocuments.h"
#include "dbmain.h"

// Locks a document for the life of an object, or through two free functions, and reports
// successful locks to the command watcher. The map lists documents locked by an object, so a
// nested object on the same document takes no lock and releases none. The free functions bypass
// the map, so each successful lock there needs its own unlock. The undo flags are shared by all
// callers and do not nest.
std::map<AcApDocument*, int> RvUtLockDocument::m_mapLockedDocuments;
bool RvUtLockDocument::g_bUndoRecording = false;
bool RvUtLockDocument::g_bIsUndoDisabled = false;

RvUtLockDocument::RvUtLockDocument(AcApDocument* document, AcAp::DocLockMode mode, const ACHAR* globalCommand,
                                   const ACHAR* localCommand, bool prompt)
    : m_pDocument(document != nullptr ? document : rvbsCurrentDocument()) {
  if (m_pDocument == nullptr) return;
  // An outer object holds the lock; it stays in charge.
  if (m_mapLockedDocuments.count(m_pDocument) != 0) return;
  if (acDocManager->lockDocument(m_pDocument, mode, globalCommand, localCommand, prompt) != Acad::eOk) return;
  m_bLocked = true;
  // Recorded only after success, so a failed lock leaves no entry to stop a later object from
  // trying.
  m_mapLockedDocuments[m_pDocument] = 1;
  RvBsCommandWatcherReactor::beginLockDocument(globalCommand, m_pDocument);
}

RvUtLockDocument::~RvUtLockDocument() { unlock(); }

// Copies the document pointer only; the lock stays with the source object.
RvUtLockDocument::RvUtLockDocument(const RvUtLockDocument& other) : m_pDocument(other.m_pDocument) {}

RvUtLockDocument& RvUtLockDocument::operator=(const RvUtLockDocument& other) {
  if (this == &other) return *this;
  // Must precede the pointer change, because unlock() releases whatever m_pDocument names.
  unlock();
  m_pDocument = other.m_pDocument;
  return *this;
}

void RvUtLockDocument::unlock() {
  if (!m_bLocked) return;
  m_bLocked = false;
  acDocManager->unlockDocument(m_pDocument);
  m_mapLockedDocuments.erase(m_pDocument);
  RvBsCommandWatcherReactor::endLockDocument(m_pDocument);
}

void RvUtLockDocument::disableUndoRecording(AcDbDatabase* db) {
  if (g_bIsUndoDisabled || db == nullptr) return;
  g_bUndoRecording = db->undoRecording();
  // If recording was already off, g_bIsUndoDisabled stays false and the matching enable leaves it
  // off.
  if (!g_bUndoRecording) return;
  db->disableUndoRecording(true);
  g_bIsUndoDisabled = true;
}

void RvUtLockDocument::enableUndoRecording(AcDbDatabase* db) {
  if (!g_bIsUndoDisabled || db == nullptr) return;
  // g_bUndoRecording is true here, so this passes false and recording resumes.
  db->disableUndoRecording(!g_bUndoRecording);
  g_bIsUndoDisabled = false;
}

int rvdbLockDocument(AcApDocument* document, AcAp::DocLockMode mode, const ACHAR* globalCommand,
                     const ACHAR* localCommand, bool prompt) {
  AcApDocument* doc = document != nullptr ? document : rvbsCurrentDocument();
  const Acad::ErrorStatus es = acDocManager->lockDocument(doc, mode, globalCommand, localCommand, prompt);
  if (es != Acad::eOk) return es;
  RvBsCommandWatcherReactor::beginLockDocument(globalCommand, doc);
  return Acad::eOk;
}

int rvdbUnlockDocument(AcApDocument* document) {
  AcApDocument* doc = document != nullptr ? document : rvbsCurrentDocument();
  const Acad::ErrorStatus es = acDocManager->unlockDocument(doc);
  if (es != Acad::eOk) return es;
  RvBsCommandWatcherReactor::endLockDocument(doc);
  return Acad::eOk;
}
