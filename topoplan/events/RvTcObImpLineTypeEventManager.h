#pragma once
// RvTcObImpLineTypeEventManager: the topoplan module's one linetype event manager. Its database reactor,
// attached to every drawing the module prepared, collects the changes that touch linetypes: objects opened
// for write are noted with the linetype they had (pending records), and when such an object reports its
// change, a changed linetype becomes a record of that drawing. Its editor reactor hands the records out
// to the sinks when a command ends and drops them when it is cancelled or fails; its document reactor
// does the same for write operations outside commands, when the document's write lock changes. The
// current linetype (CELTYPE) and layer linetypes are kept free of rule linetypes directly.
#include <map>
#include <memory>
#include <vector>

#include "dbid.h"

class AcApDocManagerReactor;
class AcDbDatabase;
class AcDbDatabaseReactor;
class AcEditorReactor;
class RvTcEventLineType;

// One collected change.
struct tagModifiedObject {
  enum Kind : Adesk::Int32 {
    kNone = -1,
    kLinetypeAppended = 0,  // objectId: the linetype record
    kEntityOpened = 1,      // pending only: the entity and its linetype when it was opened
    kEntityLinetype = 2,    // the entity and its previous linetype
    kLayerLinetype = 3,     // the layer record and its previous linetype
  };
  AcDbObjectId objectId;
  AcDbObjectId linetypeId;
  Adesk::Int32 kind = kNone;
};

// What is collected for one attached drawing, with its flags.
struct tagDbStatus {
  std::vector<std::unique_ptr<tagModifiedObject>> modifiedObjects;
  Adesk::Int32 isProcessing = 0;     // records are being handed out
  Adesk::Int32 isCommandActive = 0;  // a command runs
  Adesk::Int32 isUndo = 0;           // the running command is "U"
};

class RvTcObImpLineTypeEventManager {
public:
  class TcDocManagerReactor;
  class TcEditorReactor;
  class TcDatabaseReactor;

  RvTcObImpLineTypeEventManager();
  ~RvTcObImpLineTypeEventManager();
  RvTcObImpLineTypeEventManager(const RvTcObImpLineTypeEventManager&) = delete;
  RvTcObImpLineTypeEventManager& operator=(const RvTcObImpLineTypeEventManager&) = delete;

  // The working drawing is watched from here on (its reactor added, its records empty), and its CELTYPE
  // and layers are freed of rule linetypes.
  void attachDatabase();
  // The working drawing is no longer watched; what was collected for it goes.
  void detachDatabase();

  // The sinks, called in registration order.
  void addEvent(RvTcEventLineType* sink);
  void removeEvent(RvTcEventLineType* sink);
  int sinkCount() const { return static_cast<int>(mSinks.size()); }

  // The document-manager reactor joins the host's document manager and the editor reactor the host's
  // editor; and leave them again.
  void addHostReactors();
  void removeHostReactors();
  AcApDocManagerReactor* docManagerReactor() const;
  AcEditorReactor* editorReactor() const;
  AcDbDatabaseReactor* databaseReactor() const;

  // The records of a drawing handed to every sink in order, then dropped; nothing for a drawing not
  // attached.
  void fireEvents(AcDbDatabase* db);
  // The records of the working drawing dropped unreported; its command flags cleared.
  void clearEvents();
  // What is collected for the drawing; null when it is not attached.
  tagDbStatus* status(const AcDbDatabase* db) const;
  // The records of objects opened for write in the drawing and not yet reported changed.
  const std::vector<std::unique_ptr<tagModifiedObject>>* pending(const AcDbDatabase* db) const;

private:
  friend class TcDatabaseReactor;
  friend class TcEditorReactor;
  friend class TcDocManagerReactor;

  // The layer table and CELTYPE of the working drawing without rule linetypes.
  void resetRuleLinetypes(AcDbDatabase* db);

  std::unique_ptr<TcDocManagerReactor> mDocManagerReactor;
  std::unique_ptr<TcEditorReactor> mEditorReactor;
  std::unique_ptr<TcDatabaseReactor> mDatabaseReactor;
  std::map<const AcDbDatabase*, std::unique_ptr<tagDbStatus>> mStatusByDatabase;
  std::vector<RvTcEventLineType*> mSinks;
};
