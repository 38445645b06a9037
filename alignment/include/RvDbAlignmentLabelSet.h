#pragma once
// RvDbAlignmentLabelSet: which labels an alignment carries. As a style of the label set folder it is a
// database object of its own; embedded in an alignment it is filed, copied and guarded with it. It
// holds the label generators (owned, drawn in order), profile aliases that generators find profiles
// by, the ids of the single labels attached to the alignment and, after an old drawing was read, the
// label records that drawing kept inside the set until the module converts them.
#include <memory>
#include <vector>

#include "RvDbAlignmentLabel.h"
#include "RvDbLabelSet.h"
#include "RvRsAlignmentGenerator.h"
#include "RvRsAlignmentLabel.h"
#include "acarray.h"
#include "dbidar.h"

class AcGiWorldDraw;
class RvDbAlignment;
class RvDbLabelStyle;
class RvRsLabelEntity;
class RvStValue;

class RvDbAlignmentLabelSet : public RvDbLabelSet {
public:
  ACRX_DECLARE_MEMBERS(RvDbAlignmentLabelSet);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 3;
  static constexpr int kFlagCount = 7;

  // The state of the label record being drawn: the members of the single label's context, read by the
  // same value code, with the record in place of the label entity. Valid from the preparation to the
  // end of the record's draw; generateLabel keeps it for the draw of its record.
  struct LayoutData : RvDbAlignmentLabel::LayoutData {
    const RvRsAlignmentLabel* currentRecord = nullptr;
  };

  RvDbAlignmentLabelSet();
  RvDbAlignmentLabelSet(const RvDbAlignmentLabelSet& other);
  ~RvDbAlignmentLabelSet() override;
  // Copies the generators as new objects, the label ids, the flags and the aliases; old label
  // records are not copied and the owner stays.
  RvDbAlignmentLabelSet& operator=(const RvDbAlignmentLabelSet& other);
  // Applies a label set style: the generators and the aliases of the other set replace the own.
  void load(const RvDbAlignmentLabelSet& other);

  // The owner's open state guards an embedded set; a set without owner guards itself.
  virtual void assertReadEnabled() const;
  virtual void assertWriteEnabled(bool autoUndo = true, bool recordModified = true);
  // Stores the owner and gives it to every generator.
  virtual void setOwnerDbObject(AcDbObject* owner);
  // The owner, or the set itself without one.
  AcDbObject* ownerDbObject() const;

  int count() const;
  RvRsAlignmentGenerator* at(int index) const;
  // A new generator of the type and label style, appended by the rules of append; null (nothing made)
  // when append refuses it.
  RvRsAlignmentGenerator* append(RvRsAlignmentGenerator::GeneratorType type, const AcDbObjectId& styleId);
  // Takes ownership when the generator is added. A minor-station generator is added only after a
  // station generator, which becomes its parent; otherwise it stays with the caller and false is
  // answered.
  bool append(RvRsAlignmentGenerator* generator);
  // As append, at the index (0..count): a minor-station generator needs a station generator just
  // before the index. False (and the generator stays with the caller) when refused.
  bool insertAt(int index, RvRsAlignmentGenerator* generator);
  void removeAt(int index);
  void removeAll();
  // Orders the generators by ascending type.
  void sort();
  // A station generator with the standard station label style, then a start-and-end generator when
  // a start-and-end style exists.
  void createDefault();

  int labelCount() const;
  void labelAppend(const AcDbObjectId& id);
  AcDbObjectId labelAt(int index) const;
  void labelRemoveAt(int index);
  // Removes the first occurrence of the id.
  void labelRemove(const AcDbObjectId& id);
  void labelRemoveAll();
  AcDbObjectIdArray getLabelsArray() const;

  int aliasCount() const;
  // False for an empty name or a name already held (exact comparison).
  bool aliasAppend(const CString& name, const AcDbObjectId& profile);
  CString aliasNameAt(int index) const;
  // False for an empty name, the alias's own name or any alias's name.
  bool aliasSetNameAt(int index, const CString& name);
  // The stored profile when it is null or opens as a styled entity; else the null id.
  AcDbObjectId aliasProfileAt(int index) const;
  AcDbObjectId aliasProfileAt(const CString& name) const;
  void aliasSetProfileAt(int index, const AcDbObjectId& profile);
  bool aliasSetProfileAt(const CString& name, const AcDbObjectId& profile);
  void aliasRemoveAt(int index);
  void aliasRemoveAll();

  Adesk::Int32 flag(int index) const;
  void setFlag(int index, Adesk::Int32 value);

  // Label records read from an old drawing, for the module's conversion.
  int oldLabelCount() const;
  RvRsAlignmentLabel* oldLabelAt(int index) const;
  // Deletes the old label records.
  void oldLabelRemoveAll();
  // Deletes the old label record at the index; nothing for an index out of range.
  void oldLabelRemoveAt(int index);

  // ---- drawing ----
  // Each generator in order draws its labels, then the label records still held are drawn.
  void drawAll(AcGiWorldDraw* worldDraw, RvDbAlignment* alignment) const;
  // Draws nothing: every record's draw prepares its own context (generateLabel). The arguments are not
  // used.
  void generateLabels(AcGiWorldDraw* worldDraw, RvDbAlignment* alignment, const AcArray<int>& indexes) const;
  // Draws one label record with its label style for the alignment; nothing for an invisible record, a
  // style that does not open or is hidden, or a record whose place the alignment does not have.
  static void generateLabel(const RvRsAlignmentLabel* record, AcGiWorldDraw* worldDraw, RvDbAlignment* alignment);
  // Resets the context and prepares it for the record drawn on the alignment; false when the record's
  // PI or element is not there (nothing is to be drawn then).
  static bool prepareLabelDraw(LayoutData& context, const RvRsAlignmentLabel& record, RvDbAlignment* alignment);
  // Closes what the preparation opened and resets the context.
  static void finishLabelDraw(LayoutData& context);

  // Each declares the fields and locations of one kind into the style's feature data and installs the
  // set's callbacks unbound (they answer 0 as outside a drawing); generateLabel binds them to its context
  // (RvStLayoutBinding) while the record draws.
  static void connectToLabelStylePI(RvDbLabelStyle* style);
  static void connectToLabelStyleSO(RvDbLabelStyle* style);
  static void connectToLabelStylePointOn(RvDbLabelStyle* style);
  static void connectToLabelStyleTangent(RvDbLabelStyle* style);
  static void connectToLabelStyleCurve(RvDbLabelStyle* style);
  static void connectToLabelStyleSpiral(RvDbLabelStyle* style);
  static void connectToLabelStyleBreak(RvDbLabelStyle* style);
  static void disconnectFromLabelStyle(RvDbLabelStyle* style);

  // The feature data callbacks of label records, of the draw context (null: nothing is drawn): 1 when
  // answered (or the name is not the kind's), 0 for no value.
  static int layout_FeatureGetLocation(const LayoutData* context, unsigned int code, AcGePoint2d& point,
                                       const RvRsLabelEntity* component);
  static int layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                    const RvStValue* format);
  static int layout_FeatureGetDirection(const LayoutData* context, AcGeVector2d& direction);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A newer version gives eMakeMeProxy; a damaged record (a generator's or a record's included) is
  // refused with its status and leaves the set as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  using Generators = std::vector<std::unique_ptr<RvRsAlignmentGenerator>>;
  using OldLabels = std::vector<std::unique_ptr<RvRsAlignmentLabel>>;
  // The own fields as one record reads them.
  struct ReadFields {
    Adesk::Int32 flags[kFlagCount] = {1, 1, 1, 1, 1, 1, 1};
    Generators generators;
    OldLabels oldLabels;
    AcDbObjectIdArray labels;
    AcArray<CString> aliasNames;
    AcDbObjectIdArray aliasProfiles;
  };

  // Links the generator to this set and its owner.
  void adopt(RvRsAlignmentGenerator& generator);
  int aliasIndex(const CString& name) const;
  void copyGeneratorsAndAliases(const RvDbAlignmentLabelSet& other);
  Acad::ErrorStatus readFields(AcDbDwgFiler* filer, Adesk::UInt32 version, ReadFields& read) const;
  Acad::ErrorStatus readGenerators(AcDbDwgFiler* filer, Generators& generators) const;
  Acad::ErrorStatus readOldLabels(AcDbDwgFiler* filer, OldLabels& labels) const;
  static Acad::ErrorStatus readLabelIds(AcDbDwgFiler* filer, AcDbObjectIdArray& ids);
  static Acad::ErrorStatus readAliases(AcDbDwgFiler* filer, ReadFields& read);

  OldLabels mOldLabels;
  Generators mGenerators;
  Adesk::Int32 mFlags[kFlagCount] = {1, 1, 1, 1, 1, 1, 1};
  AcArray<CString> mAliasNames;
  AcDbObjectIdArray mAliasProfiles;
  AcDbObject* mOwner = nullptr;
  AcDbObjectIdArray mLabels;
};
