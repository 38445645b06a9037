#pragma once
// RvDbCorridorCodeStyleSet: how the coded elements of subassemblies are drawn. For points, links and
// shapes it keeps a list of code entries (code -> object style, label style, visibility, description)
// and two built-in entries: the default entry, for an element whose codes match no entry, and the
// no-code entry, for an element without codes. It draws each element with the object style of the
// chosen entry and, in plan view, one label per code with the entry's label style, filling its corridor
// label context first. Assemblies and design sections keep the id of a set.
#include <memory>
#include <vector>

#include "RvStDrawState.h"
#include "RvDbLabelSet.h"
#include "RvRsCorridorCodeStyle.h"
#include "RvRsCorridorGenerator.h"
#include "acarray.h"
#include "gepnt2d.h"

class AcDbEntity;
class AcGiWorldDraw;
class RvDbLabelStyle;
class RvDbRedSection;
class RvDbSectionView;
class RvDbSettingsCorridor;
class RvDbSubassembly;
class RvRsCorridorLink;
class RvRsCorridorPoint;
class RvRsCorridorShape;
class RvRsLabel;

class RvDbCorridorCodeStyleSet : public RvDbLabelSet {
public:
  ACRX_DECLARE_MEMBERS(RvDbCorridorCodeStyleSet);

  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  static const CString kCodeDefault;  // "<ПО УМОЛЧАНИЮ>"
  static const CString kCodeNone;     // "<БЕЗ КОДА>"

  RvDbCorridorCodeStyleSet();
  RvDbCorridorCodeStyleSet(const RvDbCorridorCodeStyleSet& other);
  ~RvDbCorridorCodeStyleSet() override;
  RvDbCorridorCodeStyleSet& operator=(const RvDbCorridorCodeStyleSet& other);

  // ---- lists: points, links, shapes ----
  int pointsCount() const;
  bool pointsContains(const CString& code) const;
  CString pointsNext(const CString& code) const;
  RvRsCorridorCodeStyle* pointsAppend(const CString& code);
  bool pointsRename(int index, const CString& code);
  // Null outside the list.
  RvRsCorridorCodeStyle* pointAt(int index) const;
  RvRsCorridorCodeStyle* pointAt(const CString& code) const;
  // False outside the list.
  bool pointRemoveAt(int index);
  bool pointRemove(const CString& code);
  void pointsRemoveAll();
  RvRsCorridorCodeStyle* pointCodeDefault() const;
  RvRsCorridorCodeStyle* pointCodeNoCodes() const;

  int linksCount() const;
  bool linksContains(const CString& code) const;
  CString linksNext(const CString& code) const;
  RvRsCorridorCodeStyle* linksAppend(const CString& code);
  bool linksRename(int index, const CString& code);
  RvRsCorridorCodeStyle* linkAt(int index) const;
  RvRsCorridorCodeStyle* linkAt(const CString& code) const;
  bool linkRemoveAt(int index);
  bool linkRemove(const CString& code);
  void linksRemoveAll();
  RvRsCorridorCodeStyle* linkCodeDefault() const;
  RvRsCorridorCodeStyle* linkCodeNoCodes() const;

  int shapesCount() const;
  bool shapesContains(const CString& code) const;
  CString shapesNext(const CString& code) const;
  RvRsCorridorCodeStyle* shapesAppend(const CString& code);
  bool shapesRename(int index, const CString& code);
  RvRsCorridorCodeStyle* shapeAt(int index) const;
  RvRsCorridorCodeStyle* shapeAt(const CString& code) const;
  bool shapeRemoveAt(int index);
  bool shapeRemove(const CString& code);
  void shapesRemoveAll();
  RvRsCorridorCodeStyle* shapeCodeDefault() const;
  RvRsCorridorCodeStyle* shapeCodeNoCodes() const;

  // The entry an element with these codes is drawn with (see the source for the rule); `builtIn` tells
  // whether it is the default or the no-code entry.
  const RvRsCorridorCodeStyle* selectPoint(const AcArray<CString>& codes, bool* builtIn = nullptr) const;
  const RvRsCorridorCodeStyle* selectLink(const AcArray<CString>& codes, bool* builtIn = nullptr) const;
  const RvRsCorridorCodeStyle* selectShape(const AcArray<CString>& codes, bool* builtIn = nullptr) const;

  // ---- drawing ----
  void drawSinglePoint(AcGiWorldDraw* draw, AcDbEntity* entity, const AcGePoint2d& basePoint, RvRsCorridorPoint* point,
                       RvDbSectionView* view) const;
  void drawSingleLink(AcGiWorldDraw* draw, AcDbEntity* entity, const AcGePoint2d& basePoint, RvRsCorridorLink* link,
                      RvDbSectionView* view) const;
  void drawSingleShape(AcGiWorldDraw* draw, AcDbEntity* entity, const AcGePoint2d& basePoint, RvRsCorridorShape* shape,
                       RvDbSectionView* view) const;
  void drawSimplePoint(AcGiWorldDraw* draw, AcDbEntity* entity, RvRsCorridorPoint* point) const;
  void drawSimpleLink(AcGiWorldDraw* draw, AcDbEntity* entity, RvRsCorridorLink* link) const;
  void drawLabel(RvRsLabel& label, AcGiWorldDraw* draw, RvDbLabelStyle* style, AcDbEntity* entity,
                 RvDbSectionView* view, RvDbSettingsCorridor* settings) const;
  // Every element of the subassembly's applied subassembly (from its assembly's base point) or of the
  // design section's applied assembly (from its insertion point, in the view): points, shapes and links
  // with their styles and labels; with `simple` not 0 only links and points, plainly, as while dragging.
  void drawAll(AcGiWorldDraw* draw, RvDbSubassembly* subassembly, int simple) const;
  void drawAll(AcGiWorldDraw* draw, RvDbRedSection* section, RvDbSectionView* view, int simple) const;

  // The default entries take the standard point, link and shape styles; the entries "Помеченная точка",
  // "Компоновка", "Компоновка - да" and "Компоновка - нет" are added with the styles of those names.
  virtual void createDefault();

  AcDbObject* ownerDbObject() const;
  virtual void setOwnerDbObject(AcDbObject* owner);
  virtual void assertReadEnabled() const;
  virtual void assertWriteEnabled(bool autoUndo = true, bool recordModified = true);

  AcRxObject* clone() const override;
  // eNullObjectPointer for null, eNotThatKindOfClass (as every style answers) for another class.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  // The corridor label context of the label the set draws: filled just before each label is drawn, the
  // label style's callbacks bound to it while it is drawn, at rest between draws. The set's own, so that
  // nothing process-wide is set around a label; a drawing state, not filed or copied.
  mutable RvStDrawn<RvRsCorridorGenerator::LayoutData> layout_data{"RvDbCorridorCodeStyleSet"};

  // One kind's built-in entries and list.
  // Entries are destroyed only by their set.
  struct EntryDelete {
    void operator()(RvRsCorridorCodeStyle* entry) const { delete entry; }
  };
  using Entry = std::unique_ptr<RvRsCorridorCodeStyle, EntryDelete>;
  struct Kind {
    Entry codeDefault;
    Entry codeNone;
    std::vector<Entry> entries;
  };

private:
  enum KindIndex { kPoints = 0, kLinks = 1, kShapes = 2 };

  int count(KindIndex kind) const;
  bool contains(KindIndex kind, const CString& code) const;
  CString next(KindIndex kind, const CString& code) const;
  RvRsCorridorCodeStyle* append(KindIndex kind, const CString& code);
  bool rename(KindIndex kind, int index, const CString& code);
  RvRsCorridorCodeStyle* at(KindIndex kind, int index) const;
  RvRsCorridorCodeStyle* at(KindIndex kind, const CString& code) const;
  bool removeAt(KindIndex kind, int index);
  bool remove(KindIndex kind, const CString& code);
  void removeAll(KindIndex kind);
  RvRsCorridorCodeStyle* lookup(KindIndex kind, const CString& code) const;
  const RvRsCorridorCodeStyle* select(KindIndex kind, const AcArray<CString>& codes, bool* builtIn) const;
  Entry makeEntry(const CString& code);
  Acad::ErrorStatus readKind(Kind& kind, AcDbDwgFiler* filer);

  Kind mKinds[3];
  AcDbObject* mOwner = nullptr;  // not owned
};
