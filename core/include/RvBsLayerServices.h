#pragma once
// Creating a layer in a drawing and taking layers over from another drawing, as the layer dialogs do:
// names are checked first, the target drawing's document is locked while it is written, a layer taken
// over brings its line type along, and a refused replacement leaves the target as it was.
#include <functional>
#include <vector>

#include "RvCmColor.h"
#include "dbid.h"

class AcDbDatabase;

struct RvBsLayerProperties {
  CString name;
  RvCmColor color;
  AcDbObjectId lineType;  // null: the host's default
  int lineWeight = -3;
  bool locked = false;
  bool off = false;
  bool frozen = false;
  bool plotted = true;
};

// Creates the layer. eOk with its id; eInvalidInput for a name with a character a layer name may not hold
// (`message` then holds the text to show), eDuplicateRecordName for a name the drawing has (with its
// message), or the status of the failing table call (with a message naming it). Nothing is created on
// failure.
Acad::ErrorStatus rvbsCreateLayer(AcDbDatabase* db, const RvBsLayerProperties& properties, AcDbObjectId& created,
                                  CString& message);

// Takes the named layers of `source` over into `target`. Before anything is written, `replace` is asked
// for each name the target has already; a "no" writes nothing and gives `declined`. Otherwise each layer
// is created or overwritten with the source's colour, weight, flags and line type (loaded into the target
// when it lacks it); `chosen` gets the new layers' ids (also `created`), `current` the last layer written.
struct RvBsLayerCopyResult {
  bool declined = false;
  std::vector<AcDbObjectId> chosen;
  std::vector<AcDbObjectId> created;
  AcDbObjectId current;
};
Acad::ErrorStatus rvbsCopyLayers(AcDbDatabase* source, const std::vector<CString>& names, AcDbDatabase* target,
                                 const std::function<bool(const CString&)>& replace, RvBsLayerCopyResult& result);
