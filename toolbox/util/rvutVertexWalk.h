#pragma once
// Walking the vertex objects of the host's 2D and 3D polylines as the toolbox reads them: each vertex
// opened for read and closed again; a vertex that cannot be opened (one of a polyline outside any
// database, or one opened elsewhere for write) read from the object the iterator delivers, which is
// then not closed.
#include <memory>

#include "dbents.h"

template <class Vertex, class Visit>
void rvutForEachVertex(AcDbObjectIterator* iterator, Visit visit) {
  const std::unique_ptr<AcDbObjectIterator> walk(iterator);
  if (walk == nullptr) return;
  for (walk->start(); !walk->done(); walk->step()) {
    Vertex* opened = nullptr;
    if (acdbOpenObject(opened, walk->objectId(), AcDb::kForRead) == Acad::eOk) {
      visit(*opened);
      opened->close();
      continue;
    }
    if (Vertex* delivered = Vertex::cast(walk->entity())) visit(*delivered);
  }
}
