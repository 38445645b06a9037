// Creation of the alignment style branch of a drawing, and the conversion of branches written by
// earlier releases. Both only add what is missing: an existing style or folder is never replaced.
#include "RvAgBranchSettings.h"
#include "RvAgStyleBranch.h"
#include "RvAgStyleManager.h"
#include "RvDbLabelStyle.h"
#include "RvDbTreeNode.h"
#include "RvRsLabelEntityText.h"
#include "dbobjptr.h"
#include "rvstTree.h"

using namespace rvagbranch;

namespace {

using RvAgNodePointer = AcDbObjectPointer<RvDbTreeNode>;

// The kind folders that version 0 lacked, with the position each takes in the label styles folder.
struct RvAgInsertedFolder {
  // Reordering kLabelFolders changes which folder this picks, so both tables must be edited
  // together.
  int folderIndex;  // into kLabelFolders
  int position;     // -1: appended
};
// Positions are those of the finished layout, so the rows must be applied in ascending order. Nine
// old folders run Set, Station, HGP, PI, Equation, SO, Tangent, Curve, Spiral. Inserting at 5 and
// 6 puts the two profile folders after Equation and moves SO to 7; inserting at 8 puts Point On
// right after SO; Break is appended as entry 12. The result matches kLabelFolders.
constexpr RvAgInsertedFolder kFoldersSinceVersion1[] = {{5, 5}, {6, 6}, {8, 8}, {12, -1}};

// Label kinds whose labels may be dragged since version 1, in the order they are converted; the second
// flag marks those whose text may also follow a curve.
struct RvAgDragKind {
  RvAg::StyleType kind;
  bool curvedText;
};
constexpr RvAgDragKind kDragKinds[] = {
    {RvAg::kStyleLabelSO, false},      {RvAg::kStyleLabelPointOn, true}, {RvAg::kStyleLabelPI, false},
    {RvAg::kStyleLabelTangent, false}, {RvAg::kStyleLabelCurve, true},   {RvAg::kStyleLabelSpiral, true},
    {RvAg::kStyleLabelBreak, false},
};
// Together with kDragKinds this covers each label folder kind except the label set. The kinds here
// get only an express storage; those in kDragKinds get theirs in allowDragging.
constexpr RvAg::StyleType kStorageOnlyKinds[] = {RvAg::kStyleLabelStation, RvAg::kStyleLabelHGP,
                                                 RvAg::kStyleLabelEquation, RvAg::kStyleLabelProfileVGP,
                                                 RvAg::kStyleLabelProfilePVI};

constexpr char16_t kOldCurveAngleName[] = u"Угол поворота";
constexpr char16_t kCurveAngleName[] = u"Угол кривой";

// The ids of a node's entries in their order.
AcDbObjectIdArray rvagEntriesOf(const AcDbObjectId& nodeId) {
  AcDbObjectIdArray ids;
  RvAgNodePointer node(nodeId, AcDb::kForRead);
  // A null or unopenable node yields an empty array, so callers just loop zero times. The node is
  // closed on return, which leaves its entries free to be opened one by one.
  if (node.openStatus() == Acad::eOk) node->getObjectArray(ids, false);
  return ids;
}

// Renames the curve angle value in the fields of one text; true when the contents changed.
bool rvagRenameAngleFields(RvRsLabelEntityText& text) {
  CStringArray names;
  CStringArray fields;
  text.getValueList(names, fields);
  // The edits go into a copy that is written back once, after the loop, and only if a matching
  // name was found.
  CString contents = text.contents().value();
  bool changed = false;
  for (int i = 0; i < names.GetSize(); ++i) {
    if (names[i] != kOldCurveAngleName) continue;
    CString renamed = fields[i];
    // The name is replaced inside the field's own text first, and then that whole field is swapped
    // in the contents. Plain text that happens to contain the same words outside a field is
    // therefore left as the user wrote it.
    renamed.Replace(kOldCurveAngleName, kCurveAngleName);
    contents.Replace(fields[i], renamed);
    changed = true;
  }
  if (changed) text.contents().setValue(contents);
  return changed;
}

// Looks for the same names as rvagRenameAngleFields but changes nothing, so renameCurveAngleFields
// can ask it about a style opened for read.
bool rvagHasAngleField(RvDbLabelStyle& style) {
  RvRsLabelLayout& layout = style.layout();
  for (int i = 0; i < layout.count(); ++i) {
    auto* text = dynamic_cast<RvRsLabelEntityText*>(layout.at(i));
    if (text == nullptr) continue;
    CStringArray names;
    CStringArray fields;
    text->getValueList(names, fields);
    for (int j = 0; j < names.GetSize(); ++j) {
      if (names[j] == kOldCurveAngleName) return true;
    }
  }
  return false;
}

}  // namespace

// Returns 1 when the branch is complete and its version is written, 0 when a needed node could not
// be opened. A drawing that already has an alignment root is passed to fixDatabaseOldStyles;
// otherwise the whole branch is built here. Node pointers live in inner blocks so that each node
// is closed before a later step opens it again.
int RvAgStyleManager::createDatabase(AcDbDatabase* db) {
  const AcDbObjectId stylesRootId = rvstGetStylesRoot(db);
  if (stylesRootId.isNull()) return 0;
  {
    RvAgNodePointer stylesRoot(stylesRootId, AcDb::kForWrite);
    if (stylesRoot.openStatus() != Acad::eOk) return 0;
    if (!stylesRoot->isKeyExist(kNodeKey_Module_Root)) {
      const AcDbObjectId moduleRootId = stylesRoot->create(kNodeKey_Module_Root, kModuleRootCaption, 0, false);
      AcDbObjectId olderRoot;
      // Earlier releases kept the alignment root directly under the styles root.
      if (!moduleRootId.isNull() && stylesRoot->at(kNodeKey_Alignment_Root, olderRoot)) {
        RvAgNodePointer moduleRoot(moduleRootId, AcDb::kForWrite);
        if (moduleRoot.openStatus() == Acad::eOk) {
          // The id is filed under the module root before the old entry is removed, so the
          // alignment root stays reachable throughout the move.
          moduleRoot->setAt(kNodeKey_Alignment_Root, olderRoot, true);
          stylesRoot->remove(kNodeKey_Alignment_Root);
        }
      }
    }
  }
  AcDbObjectId alignmentRootId;
  {
    // root() falls back to the styles root when the module root could not be made.
    const AcDbObjectId moduleRootId = root(db);
    // Going on with the styles root would create the alignment folder directly under it, in the
    // place used by earlier releases.
    if (moduleRootId == stylesRootId) return 0;
    RvAgNodePointer moduleRoot(moduleRootId, AcDb::kForWrite);
    if (moduleRoot.openStatus() != Acad::eOk) return 0;
    AcDbObjectId existing;
    if (moduleRoot->at(kNodeKey_Alignment_Root, existing)) {
      moduleRoot.close();
      return fixDatabaseOldStyles(db, existing);
    }
    alignmentRootId = moduleRoot->create(kNodeKey_Alignment_Root, kAlignmentRootCaption, 0, false);
  }
  {
    RvAgNodePointer alignmentRoot(alignmentRootId, AcDb::kForWrite);
    if (alignmentRoot.openStatus() != Acad::eOk) return 0;
    // The fourth argument is true for folders that hold styles directly and false for those that
    // hold further folders, such as the label and table roots.
    alignmentRoot->create(kNodeKey_Alignment_Object_Styles, kObjectStylesCaption, 0, true);
    alignmentRoot->create(kNodeKey_Alignment_Label_Styles, kLabelStylesCaption, 0, false);
    alignmentRoot->create(kNodeKey_Alignment_Table_Styles, kTableStylesCaption, 0, false);
    alignmentRoot->create(kNodeKey_Alignment_Error_Styles, kErrorStylesCaption, 0, true);
  }
  createDefaultAlignmentObjectStyle(kStandardName, db);
  createDefaultAlignmentErrorStyle(kStandardName, db);
  {
    RvAgNodePointer labelRoot(styleRoot(RvAg::kStyleLabelRoot, db), AcDb::kForWrite);
    if (labelRoot.openStatus() != Acad::eOk) return 0;
    for (const KindFolder& folder : kLabelFolders) labelRoot->create(folder.key, folder.caption, 0, true);
  }
  // The folders exist and the label root is closed by now, so the styles can be filed in them.
  for (const KindFolder& folder : kLabelFolders) {
    if (isLabelStyleKind(folder.kind)) fileStandardLabelStyle(folder.kind, db);
  }
  createAdditionalAlignmentLabelStyles(db);
  createDefaultAlignmentLabelSet(kStandardName, db);
  if (!ensureTableStyles(db, alignmentRootId)) return 0;
  ensureSettings(db, alignmentRootId);
  // The version is written last. After an earlier return the alignment root may already exist, in
  // which case the next run takes the conversion path and fills in what it finds missing.
  return writeStyleVersion(alignmentRootId) ? 1 : 0;
}

void RvAgStyleManager::fileStandardLabelStyle(RvAg::StyleType kind, AcDbDatabase* db) {
  createDefaultAlignmentLabelStyle(kind, kStandardName, db);
}

bool RvAgStyleManager::ensureTableStyles(AcDbDatabase* db, const AcDbObjectId& alignmentRootId) {
  AcDbObjectId tableRootId;
  {
    RvAgNodePointer alignmentRoot(alignmentRootId, AcDb::kForWrite);
    if (alignmentRoot.openStatus() != Acad::eOk) return false;
    // In a new drawing createDatabase has already made this folder, so the step relies on create
    // giving back the id of an existing entry. In an older branch it adds the folder.
    tableRootId = alignmentRoot->create(kNodeKey_Alignment_Table_Styles, kTableStylesCaption, 0, false);
  }
  {
    RvAgNodePointer tableRoot(tableRootId, AcDb::kForWrite);
    if (tableRoot.openStatus() != Acad::eOk) return false;
    for (const KindFolder& folder : kTableFolders) tableRoot->create(folder.key, folder.caption, 0, true);
  }
  for (const KindFolder& folder : kTableFolders) createDefaultAlignmentTableStyle(folder.kind, kStandardName, db);
  return true;
}

void RvAgStyleManager::ensureSettings(AcDbDatabase* db, const AcDbObjectId& alignmentRootId) {
  // An existing settings object is upgraded in place; a new one is created and filed only when the
  // entry is absent.
  const AcDbObjectId existing = entryOf(alignmentRootId, kNodeKey_Alignment_Settings);
  if (!existing.isNull()) {
    rvag::upgradeBranchSettings(existing, db);
    return;
  }
  const AcDbObjectId settingsId = rvag::createBranchSettings(db);
  if (settingsId.isNull()) return;
  // A root that cannot be opened leaves the new settings object unfiled; the next load tries again.
  RvAgNodePointer alignmentRoot(alignmentRootId, AcDb::kForWrite);
  if (alignmentRoot.openStatus() == Acad::eOk) alignmentRoot->setAt(kNodeKey_Alignment_Settings, settingsId, true);
}

bool RvAgStyleManager::writeStyleVersion(const AcDbObjectId& alignmentRootId) {
  RvAgNodePointer alignmentRoot(alignmentRootId, AcDb::kForWrite);
  if (alignmentRoot.openStatus() != Acad::eOk) return false;
  // A branch written by a newer release keeps its version.
  if (alignmentRoot->data() < kCurrentStyleVersion) alignmentRoot->setData(kCurrentStyleVersion);
  return true;
}

// The stored version selects the work. Version 0 goes through convertVersion0 and then gets the
// table styles; a later version below the current one gets only the table styles; a current or
// newer one skips both. The settings are checked in each case.
int RvAgStyleManager::fixDatabaseOldStyles(AcDbDatabase* db, const AcDbObjectId& alignmentRootId) {
  AcDbObjectId labelRootId;
  bool hasErrorStyles = false;
  int version = 0;
  {
    RvAgNodePointer alignmentRoot(alignmentRootId, AcDb::kForRead);
    if (alignmentRoot.openStatus() != Acad::eOk) return 0;
    // If the entry is missing the id stays null, the label root then fails to open in
    // convertVersion0, and a version 0 branch is left with its version unchanged.
    alignmentRoot->at(kNodeKey_Alignment_Label_Styles, labelRootId);
    hasErrorStyles = alignmentRoot->isKeyExist(kNodeKey_Alignment_Error_Styles);
    version = alignmentRoot->data();
  }
  if (version == 0 && !convertVersion0(db, alignmentRootId, labelRootId, hasErrorStyles)) return 0;
  if (version < kCurrentStyleVersion && !ensureTableStyles(db, alignmentRootId)) return 0;
  ensureSettings(db, alignmentRootId);
  return writeStyleVersion(alignmentRootId) ? 1 : 0;
}

// Fails only when the label root cannot be opened. The steps after that skip whatever they cannot
// open and do not stop the conversion.
bool RvAgStyleManager::convertVersion0(AcDbDatabase* db, const AcDbObjectId& alignmentRootId,
                                       const AcDbObjectId& labelRootId, bool hasErrorStyles) {
  bool insertedFolders = false;
  {
    RvAgNodePointer labelRoot(labelRootId, AcDb::kForWrite);
    if (labelRoot.openStatus() != Acad::eOk) return false;
    // This one key stands for all four later folders: if it is present, none of them is inserted
    // and no standard styles are filed for them.
    if (!labelRoot->isKeyExist(kNodeKey_Alignment_Label_Profile_VGP)) {
      for (const RvAgInsertedFolder& inserted : kFoldersSinceVersion1) {
        const KindFolder& folder = kLabelFolders[inserted.folderIndex];
        // A position past the end of a folder with fewer entries than expected appends.
        const int position = inserted.position <= labelRoot->count() ? inserted.position : -1;
        labelRoot->create(folder.key, folder.caption, 0, true, position);
      }
      insertedFolders = true;
    }
  }
  // Runs after the label root is closed, and only for the folders just inserted, so older folders
  // gain no extra standard style.
  if (insertedFolders) {
    for (const RvAgInsertedFolder& inserted : kFoldersSinceVersion1) {
      fileStandardLabelStyle(kLabelFolders[inserted.folderIndex].kind, db);
    }
  }
  if (!hasErrorStyles) {
    RvAgNodePointer alignmentRoot(alignmentRootId, AcDb::kForWrite);
    if (alignmentRoot.openStatus() == Acad::eOk) {
      alignmentRoot->create(kNodeKey_Alignment_Error_Styles, kErrorStylesCaption, 0, true);
      // Closed explicitly because the pointer would otherwise keep the root open for write while
      // the error style is being filed below it.
      alignmentRoot.close();
      createDefaultAlignmentErrorStyle(kStandardName, db);
    }
  }
  renameCurveAngleFields(db);
  // Must follow the folder insertion, since kDragKinds includes Point On and Break, whose folders
  // may have been added only a moment ago.
  allowDragging(db);
  for (RvAg::StyleType kind : kStorageOnlyKinds) createDefaultExpressStorage(kind, db);
  return true;
}

void RvAgStyleManager::renameCurveAngleFields(AcDbDatabase* db) {
  const AcDbObjectId curveFolder = styleRoot(RvAg::kStyleLabelCurve, db);
  if (curveFolder.isNull()) return;
  for (const AcDbObjectId& styleId : rvagEntriesOf(curveFolder)) {
    {
      // The inner block closes the style before it is opened for write; an object still open for
      // read would refuse that. Styles without the old name are never opened for write.
      AcDbObjectPointer<RvDbLabelStyle> reading(styleId, AcDb::kForRead);
      if (reading.openStatus() != Acad::eOk || !rvagHasAngleField(*reading)) continue;
    }
    AcDbObjectPointer<RvDbLabelStyle> style(styleId, AcDb::kForWrite);
    if (style.openStatus() != Acad::eOk) continue;
    RvRsLabelLayout& layout = style->layout();
    for (int i = 0; i < layout.count(); ++i) {
      if (auto* text = dynamic_cast<RvRsLabelEntityText*>(layout.at(i))) rvagRenameAngleFields(*text);
    }
  }
}

void RvAgStyleManager::allowDragging(AcDbDatabase* db) {
  for (const RvAgDragKind& drag : kDragKinds) {
    const AcDbObjectId folderId = styleRoot(drag.kind, db);
    if (folderId.isNull()) continue;
    // The folder stays open for write through the whole loop because the same object is handed to
    // createDefaultExpressStorage at the end. A folder that does not open gets neither converted
    // styles nor a storage.
    RvAgNodePointer folder(folderId, AcDb::kForWrite);
    if (folder.openStatus() != Acad::eOk) continue;
    AcDbObjectIdArray styles;
    folder->getObjectArray(styles, false);
    for (const AcDbObjectId& styleId : styles) {
      // Kinds with curved text skip this check: they need setAllowCurvedText even if dragging is
      // already on, so each of their styles is opened for write.
      if (!drag.curvedText) {
        // Most styles allow dragging already; only the others are opened for write.
        AcDbObjectPointer<RvDbLabelStyle> reading(styleId, AcDb::kForRead);
        if (reading.openStatus() != Acad::eOk || reading->canBeDragged().value()) continue;
      }
      AcDbObjectPointer<RvDbLabelStyle> style(styleId, AcDb::kForWrite);
      if (style.openStatus() != Acad::eOk) continue;
      if (!style->canBeDragged().value()) style->canBeDragged().setValue(true);
      if (drag.curvedText) style->layout().setAllowCurvedText(true);
    }
    createDefaultExpressStorage(folder.object(), db);
  }
}
