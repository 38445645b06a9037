#pragma once
// RvGoObjectManager: the geology module's index of its objects in a drawing. It keeps nothing: the
// sites are the entries of the node "Geology_Root" of the drawing's object tree, everything else is
// found through the lists each site holds. Besides finding and redrawing the objects of a kind it
// answers the layer and tooltip settings per kind, hands out the next geology number, and converts
// older drawings at load (style references, geology section lines that kept their geology data).
#include "RvGoTypes.h"
#include "afxstr.h"
#include "dbidar.h"

class AcDbDatabase;

class RvGoObjectManager {
public:
  RvGoObjectManager() = default;
  RvGoObjectManager(const RvGoObjectManager&) {}
  RvGoObjectManager& operator=(const RvGoObjectManager&) { return *this; }
  virtual ~RvGoObjectManager() = default;

  static constexpr const ACHAR* kRootKey = u"Geology_Root";

  // Makes "Geology_Root" (integer data 1, unsorted, last entry) in the objects root when missing: 1 when
  // the objects root opened, 0 otherwise.
  int createDatabase(AcDbDatabase* database) const;
  // "Geology_Root"; null when the objects root does not open or has no such entry.
  AcDbObjectId root(AcDbDatabase* database) const;
  // The objects of the kind (RvGo::ObjectType). Kind 0 replaces the array with the sites; the others
  // append what each site that opens lists. Whether the array holds an id afterwards; without
  // "Geology_Root" or sites the array is left as it was and the answer is false.
  bool getObjectArray(int kind, AcDbObjectIdArray& ids, AcDbDatabase* database) const;
  // Every entity of kind 3 to 8 in the current drawing, by DXF name; the array is emptied first.
  bool getObjectArrayBySSGet(int kind, AcDbObjectIdArray& ids) const;
  // The kind 0 to 7 of the object by its exact class; -1 for others and ids that do not open.
  int objectType(const AcDbObjectId& id) const;
  // Regenerates and redraws every object of the kind, then the display once.
  void updateObjects(int kind, AcDbDatabase* database) const;
  // Redraws every geological section and refits those of the style.
  void updateSections(const AcDbObjectId& styleId, AcDbDatabase* database) const;
  // Whether an object of the kind bears the name, letter case ignored.
  bool isNameExists(int kind, const CString& name, AcDbDatabase* database) const;
  // The drawing's next geology number: the integer data of "Geology_Root" (0 without it).
  int geologyNewNumber(AcDbDatabase* database) const;
  void setGeologyNewNumber(int number, AcDbDatabase* database) const;
  // The layer of the kind from the geology settings; "0" without them.
  CString objectLayer(int kind, AcDbDatabase* database) const;
  // The layer named by the pattern with "*" replaced by `star` and "#" by `hash`, made when missing;
  // the null id when it neither exists nor can be made.
  AcDbObjectId objectLayerId(int kind, const CString& pattern, const CString& star, const CString& hash,
                             AcDbDatabase* database) const;
  // The tooltip switches of the kind from the settings; 1 without them. New-object tooltips are kept for
  // kinds 5, 6 and 7; other kinds answer 0.
  int objectShowTooltip(int kind, AcDbDatabase* database) const;
  int objectNewObjectTooltip(int kind, AcDbDatabase* database) const;
  // Drawings older than version 37: the styled geology entities and view labels register with their
  // styles.
  void createStyleReferences() const;
  // Geology section lines of older drawings that kept their geology data themselves get a geology data
  // object; a line of an alignment is erased once its data object is in the drawing.
  void refactorDB() const;
  // Opens and closes every geology data object with its owner, for write.
  void testBD() const;
};

// The module's object manager; valid while the module is loaded.
extern "C" RvGoObjectManager* rvgoObjectManager();
