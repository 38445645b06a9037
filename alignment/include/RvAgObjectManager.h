#pragma once
// RvAgObjectManager: the alignment module's registry in a drawing. The alignments and corridors of each
// project are registered by number in a tree node per kind below the product dictionary:
//   named objects -> "VESTREL" -> project GUID text -> "Alignment_Root" / "Corridor_Root".
// The manager finds alignments by number, collects the ids of every object kind that hangs on
// alignments, redraws all objects of a kind, reads and writes the settings that concern objects, repairs
// the registry and, for old drawings, makes styled objects register with their styles. It keeps nothing
// between calls; a null database stands for the host's working database.
#include "RvDbSettingsAlignment.h"
#include "acdb.h"
#include "afxstr.h"
#include "dbidar.h"
#include "guiddef.h"

class AcDbDatabase;
class RvDbAlignment;

namespace RvAg {
inline constexpr const ACHAR* kProductDictionaryKey = u"VESTREL";
inline constexpr const ACHAR* kAlignmentRootKey = u"Alignment_Root";
inline constexpr const ACHAR* kCorridorRootKey = u"Corridor_Root";
// The class name of a kind as the selection filter knows it; null outside 0 .. 12.
const ACHAR* objectClassName(int kind);
}  // namespace RvAg

class RvAgObjectManager {
public:
  RvAgObjectManager() = default;
  virtual ~RvAgObjectManager() = default;

  // ---- registry ----
  // The corridor root (kind 6) or the alignment root (any other kind) of the current project; null
  // without a current project or when a step is missing.
  AcDbObjectId root(int kind, AcDbDatabase* database = nullptr) const;
  AcDbObjectId root(int kind, const GUID& project, AcDbDatabase* database) const;
  // The project's dictionary; null when missing.
  AcDbObjectId projectRoot(const GUID& project, AcDbDatabase* database) const;
  // Makes the registry of the current project up to its alignment root: 1 when it exists or was made,
  // 0 without a current project or when the named-object dictionary cannot be opened for write.
  int createDatabase(AcDbDatabase* database = nullptr);
  AcDbObjectId alignmentId(int number, AcDbDatabase* database = nullptr) const;
  // The registered alignment opened in the mode (the caller closes it); null when missing or not openable.
  RvDbAlignment* alignment(int number, AcDb::OpenMode mode, AcDbDatabase* database = nullptr) const;
  AcDbObjectId corridorId(int number, AcDbDatabase* database = nullptr) const;

  // ---- objects ----
  // The objects of the kind in the current project. Kinds 0 and 6 replace the list with the root's
  // entries; other kinds append what every registered alignment holds. Whether the list is non-empty;
  // without a root or entries the list is left as it was and the answer is false.
  bool getObjectArray(int kind, AcDbObjectIdArray& ids, AcDbDatabase* database = nullptr) const;
  // Every entity of the kind's class in the drawing, of every project; the list is emptied first.
  bool getObjectArrayBySSGet(int kind, AcDbObjectIdArray& ids) const;
  // 0 for an object of exactly the alignment class, 6 for exactly the corridor class, -1 otherwise.
  int objectType(const AcDbObjectId& id) const;
  // Regenerates every object of the kind and updates the display.
  void updateObjects(int kind, AcDbDatabase* database = nullptr) const;
  // Removes dead entries of the current project's roots and registers every alignment of the drawing
  // that is missing from its project's root (survey alignments and number -1 excepted). The database
  // reactor is off meanwhile and back in the state it was in afterwards.
  void fixDatabase(AcDbDatabase* database = nullptr) const;
  // For a drawing of a version before styles kept their users: every styled object of the current
  // document registers with its styles.
  void createStyleReferences() const;
  // The layer named by the pattern with "*" replaced by `star` and "#" by `hash`, added when missing;
  // layer "0" when it can neither be found nor added. The kind is not used.
  AcDbObjectId objectLayerId(int kind, const CString& pattern, const CString& star, const CString& hash,
                             AcDbDatabase* database = nullptr) const;

  // ---- settings (the defaults answer when the settings object cannot be opened) ----
  CString objectLayer(int kind, AcDbDatabase* database = nullptr) const;  // "0"
  void setObjectLayer(int kind, const CString& name, AcDbDatabase* database = nullptr) const;
  int objectShowTooltip(int kind, AcDbDatabase* database = nullptr) const;       // 1
  int objectNewObjectTooltip(int kind, AcDbDatabase* database = nullptr) const;  // 1
  int useCurrentAlignment(AcDbDatabase* database = nullptr) const;               // 0
  void setUseCurrentAlignment(int value, AcDbDatabase* database = nullptr) const;
  int checkErrorAlignment(AcDbDatabase* database = nullptr) const;       // 1
  int useFullLength(AcDbDatabase* database = nullptr) const;             // 1
  int useFullLengthExcludeLast(AcDbDatabase* database = nullptr) const;  // 1
  int useCurrentProfile(AcDbDatabase* database = nullptr) const;         // 0
  void setUseCurrentProfile(int value, AcDbDatabase* database = nullptr) const;
  AcDbObjectId currentAlignment(AcDbDatabase* database = nullptr) const;  // null
  void setCurrentAlignment(const AcDbObjectId& id, AcDbDatabase* database = nullptr) const;
  CString negativeSymbol(AcDbDatabase* database = nullptr) const;  // "-"
  // The current profile of the current alignment; null id, and the setter does nothing, without one.
  AcDbObjectId currentProfile(AcDbDatabase* database = nullptr) const;
  void setCurrentProfile(const AcDbObjectId& id, AcDbDatabase* database = nullptr) const;
  // The number of the current alignment; -1 without one.
  int currentAlignmentNumber(AcDbDatabase* database = nullptr) const;
};

// The labels of the alignment's label set, appended; none while alignments keep no label set.
void rvagAppendAlignmentLabelIds(const RvDbAlignment& alignment, AcDbObjectIdArray& ids);

// The object manager of the module.
RvAgObjectManager* rvagObjectManager();
// The alignment root of the current project in the database.
AcDbObjectId rvagAlignmentObjectsRoot(AcDbDatabase* database);
