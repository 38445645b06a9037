// The host's documents as the core module sees them, through the host's document manager.
#include "RvBsDocuments.h"

#include "acdocman.h"

AcApDocument* rvbsCurrentDocument() { return acDocManager->curDocument(); }

AcApDocument* rvbsDocumentOf(const AcDbDatabase* db) { return db != nullptr ? acDocManager->document(db) : nullptr; }

AcDbDatabase* rvbsDatabaseOf(AcApDocument* doc) { return doc != nullptr ? doc->database() : nullptr; }
