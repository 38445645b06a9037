#pragma once
// Locks the document of a drawing for exclusive writing when nobody has locked it, for the length of a
// scope, under a command name (as both global and local name). A document locked already, a drawing
// without a document, or a refused lock leave nothing to release.
#include "acdocman.h"

class AcDbDatabase;

class RvBsDocLock {
public:
  RvBsDocLock(AcDbDatabase* database, const ACHAR* commandName);
  ~RvBsDocLock();
  RvBsDocLock(const RvBsDocLock&) = delete;
  RvBsDocLock& operator=(const RvBsDocLock&) = delete;
  bool rvLocked() const { return m_document != nullptr; }

private:
  AcApDocument* m_document = nullptr;
};
