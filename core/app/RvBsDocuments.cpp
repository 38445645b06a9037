// The host's documents as the core module sees them. The host stand-in keeps one drawing per document
// and makes the current document's drawing the working database, so a document is known by its drawing.
#include "RvBsDocuments.h"

#include "dbapserv.h"

AcApDocument* rvbsCurrentDocument() { return rvbsDocumentOf(acdbHostApplicationServices()->workingDatabase()); }

AcApDocument* rvbsDocumentOf(const AcDbDatabase* db) {
  return reinterpret_cast<AcApDocument*>(const_cast<AcDbDatabase*>(db));
}

AcDbDatabase* rvbsDatabaseOf(AcApDocument* doc) { return reinterpret_cast<AcDbDatabase*>(doc); }
