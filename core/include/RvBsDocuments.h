#pragma once
// How the core module and the modules above it reach the host's documents: the current one, the one of
// a drawing and the drawing of a document. One place, so that the rest speaks of documents only.
// A drawing that is no document's (a side database) has no document; a null document has no drawing.
class AcApDocument;
class AcDbDatabase;

AcApDocument* rvbsCurrentDocument();
AcApDocument* rvbsDocumentOf(const AcDbDatabase* db);
AcDbDatabase* rvbsDatabaseOf(AcApDocument* doc);
