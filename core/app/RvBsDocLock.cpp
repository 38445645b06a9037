// A document lock taken only when the document had none.
#include "RvBsDocLock.h"

#include "dbmain.h"

RvBsDocLock::RvBsDocLock(AcDbDatabase* database, const ACHAR* commandName) {
  if (database == nullptr || acDocManager == nullptr) return;
  AcApDocument* document = acDocManager->document(database);
  if (document == nullptr) return;
  const AcAp::DocLockMode mode = document->myLockMode();
  if (mode != AcAp::kNone && mode != AcAp::kNotLocked) return;
  if (acDocManager->lockDocument(document, AcAp::kXWrite, commandName, commandName, true) != Acad::eOk) return;
  // Set only once lockDocument has succeeded. Every earlier return therefore gives the destructor
  // nothing to release, and a lock that somebody else already held on the document stays in place
  // when this object goes.
  m_document = document;
}

RvBsDocLock::~RvBsDocLock() {
  if (m_document != nullptr) acDocManager->unlockDocument(m_document);
}
