#pragma once
// RvCvObjectManager: the way into a drawing's site-plan objects: the object root, the layers of the three
// site-plan lists (named by the settings object) and the lists themselves. One per process, made on first
// use; it holds nothing of its own.
#include "RvCvTypes.h"
#include "afxstr.h"
#include "dbid.h"
#include "dbidar.h"

class AcDbDatabase;

class RvCvObjectManager {
public:
  virtual ~RvCvObjectManager() = default;
  static RvCvObjectManager& instance();

  // 1; nothing is made.
  int createDatabase(AcDbDatabase* database);
  // The entry "Civli_Root" of the drawing's "Objects" root; null when the root does not open or has no
  // such entry.
  AcDbObjectId root(AcDbDatabase* database);
  // The layer name the settings keep for a list kind (20-22), as stored; "0" for any other kind or when the
  // settings do not open.
  CString objectLayer(RvCv::ObjectType type, AcDbDatabase* database);
  // Stores the layer name of a list kind in the settings; nothing for another kind or without settings.
  void setObjectLayer(RvCv::ObjectType type, const CString& name, AcDbDatabase* database);
  // The layer of a list kind in the working drawing, made when missing (an empty or unknown name is "0").
  AcDbObjectId objectLayerId(RvCv::ObjectType type);
  // The layer named by the pattern with every "*" replaced by starText, then every "#" by hashText, made
  // when missing; the type is not used.
  AcDbObjectId objectLayerId(RvCv::ObjectType type, const CString& pattern, const CString& starText,
                             const CString& hashText, AcDbDatabase* database);
  // -1 for every object (the object is opened for read and closed again).
  RvCv::ObjectType objectType(const AcDbObjectId& id);
  // Empties ids, then gathers the lists of the kind (20-22) in the current drawing; whether any was found.
  bool getObjectArray(RvCv::ObjectType type, AcDbObjectIdArray& ids, AcDbDatabase* database);
  // Has the host update every list of the kind and marks it for drawing again, then refreshes the display.
  void updateObjects(RvCv::ObjectType type, AcDbDatabase* database);
  // 1 when one of the lists of the kind bears the name (letter case ignored), else 0.
  int isNameExists(RvCv::ObjectType type, const CString& name, AcDbDatabase* database);
  // Nothing.
  void testBD() {}

private:
  RvCvObjectManager() = default;
  RvCvObjectManager(const RvCvObjectManager&) {}
  RvCvObjectManager& operator=(const RvCvObjectManager&) { return *this; }
};
