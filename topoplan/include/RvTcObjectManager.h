#pragma once
// RvTcObjectManager: the topoplan module's service for its drawing objects of two kinds, the general
// labels and the 2D slopes: their root nodes in the drawing's object tree, all objects of a kind, the layer
// each kind goes on (kept by the module's settings) and the making of layers, the kind of an object, the
// redraw of a kind, and at drawing load the reconnection of attached labels to their objects and, for older
// drawings, the registration of labels and slopes with their styles. It owns the general label reactor.
// Settings, trees or objects that do not open give the defaults stated below; nothing is reported.
#include <memory>

#include "AdAChar.h"
#include "RvTcKinds.h"
#include "afxstr.h"
#include "dbid.h"
#include "dbidar.h"

class AcDbDatabase;
class AcDbObjectReactor;
class RvTcGeneralLabelReactor;

class RvTcObjectManager {
public:
  RvTcObjectManager();
  // Keeps its own reactor: a reactor belongs to one manager, which deletes it.
  RvTcObjectManager& operator=(const RvTcObjectManager& other);
  RvTcObjectManager(const RvTcObjectManager&) = delete;
  virtual ~RvTcObjectManager();

  static constexpr const ACHAR* kGeneralRootKey = u"General_Root";
  static constexpr const ACHAR* kGeneralLabelRootKey = u"General_Label_Root";

  // Nothing to make; 1.
  int createDatabase(AcDbDatabase* database);
  // The entry "General_Root" of the drawing's "Objects" node, and its entry "General_Label_Root"; the
  // manager never makes them.
  AcDbObjectId root(AcDbDatabase* database) const;
  AcDbObjectId rootLabel(AcDbDatabase* database) const;

  // The layer of new objects of a kind from the drawing's settings: "0" for a kind without one or without
  // settings. The setter ignores such kinds.
  CString objectLayer(int kind, AcDbDatabase* database) const;
  void setObjectLayer(int kind, const CString& name, AcDbDatabase* database) const;
  // The layer named by the pattern with every "*" replaced by text1 and every "#" by text2, added when
  // missing; layer "0" when it can be neither found nor added. The kind is not used.
  AcDbObjectId objectLayerId(int kind, const CString& pattern, const CString& text1, const CString& text2,
                             AcDbDatabase* database) const;
  // The layer of the kind's setting in the working drawing, added when missing (layer "0" for none).
  AcDbObjectId objectLayerId(int kind) const;

  // 11 note, 12 two points, 13 attached label, 30 2D slope (exact classes); -1 otherwise.
  int objectType(const AcDbObjectId& id) const;
  // The entities of kinds 10 (every general label), 11, 12, 13 and 30 in the drawing; false with the array
  // emptied for other kinds and when there are none.
  bool getObjectArray(int kind, AcDbObjectIdArray& ids, AcDbDatabase* database) const;
  // Draws every object of the kind again.
  void updateObjects(int kind, AcDbDatabase* database) const;
  // 1 when an object of the kind is a style object named so (letter case ignored); 0 otherwise.
  int isNameExists(int kind, const CString& name, AcDbDatabase* database) const;
  void testBD() const {}

  // Drawing load: every attached label of the current drawing is entered again in its object's
  // connections, with the general label reactor on the object.
  void createLabelConnection() const;
  // Drawing load: labels and slopes of a drawing older than version 37 enter their styles' reference lists.
  void createStyleReferences() const;

  AcDbObjectReactor* generalLabelReactor() const;
  // The module-wide switch of the general label reactor (on at module load).
  static void setGeneralLabelReactorActive(bool active);
  static bool isGeneralLabelReactorActive();

private:
  std::unique_ptr<RvTcGeneralLabelReactor> mReactor;
};
