#pragma once
// How the core module reaches the host's documents: the current one, the one of a drawing and the
// drawing of a document. One place, so that the rest of the module speaks of documents only.
class AcApDocument;
class AcDbDatabase;

AcApDocument* rvbsCurrentDocument();
AcApDocument* rvbsDocumentOf(const AcDbDatabase* db);
AcDbDatabase* rvbsDatabaseOf(AcApDocument* doc);
