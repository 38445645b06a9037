#pragma once
// RvDbCrossSectionLabelSet: the label generators of a cross section, drawn in order. As a style of the
// label-set node of the style tree it is a database object of its own; embedded in a cross section
// (its own set and one per view override) it is filed, copied and guarded with that owner. The set owns
// its generators and gives them its owner object, or itself without one.
//
// A minor-offset generator belongs to the nearest major-offset generator before it, looking back past
// the other minor ones: appending one without such a major generator is refused.
#include <memory>
#include <vector>

#include "RvDbLabelSet.h"
#include "RvRsCrossSectionGenerator.h"

class RvDbCrossSectionLabelSet : public RvDbLabelSet {
public:
  ACRX_DECLARE_MEMBERS(RvDbCrossSectionLabelSet);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  RvDbCrossSectionLabelSet();
  RvDbCrossSectionLabelSet(const RvDbCrossSectionLabelSet& other);
  ~RvDbCrossSectionLabelSet() override;
  // The base fields, then copies of the other's generators appended by the rules of append; the owner
  // object stays.
  RvDbCrossSectionLabelSet& operator=(const RvDbCrossSectionLabelSet& other);

  // The owner's open state guards an embedded set; a set without owner guards itself.
  virtual void assertReadEnabled() const;
  virtual void assertWriteEnabled(bool autoUndo = true, bool recordModified = true);
  // Stores the owner (null included) and gives it to every generator.
  virtual void setOwnerDbObject(AcDbObject* owner);
  // The owner, or the set itself without one.
  AcDbObject* ownerDbObject() const;

  int count() const;
  // Null outside the list.
  RvRsCrossSectionGenerator* at(int index) const;
  // A new generator of the kind and label style appended; null (the generator destroyed) when append
  // refuses it.
  RvRsCrossSectionGenerator* append(RvRsCrossSectionGenerator::GeneratorType type, const AcDbObjectId& styleId);
  // Takes the generator at the end, given the set's owner object; a minor-offset one is linked to its
  // major generator. False for a minor-offset one without a major generator before it: the set does not
  // take it and the caller keeps it.
  bool append(RvRsCrossSectionGenerator* generator);
  // Takes the generator at the index (0..count), linking a minor-offset one as append does or leaving
  // it unlinked without a major generator before it. False, the generator left to the caller, for an
  // index outside.
  bool insertAt(int index, RvRsCrossSectionGenerator* generator);
  // Destroys the generator at the index; nothing outside the list.
  void removeAt(int index);
  void removeAll();
  // Orders the generators by ascending kind.
  void sort();
  // Appends a break-point and a segment generator without limits, with the standard point and segment
  // label styles of the working drawing.
  void createDefault();

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A newer version gives eMakeMeProxy (301) and leaves the list as it was; a damaged record (a
  // generator's included) is refused with its status and leaves the set as it was. A stored minor-offset
  // generator without a major one before it is not taken.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  using Generators = std::vector<std::unique_ptr<RvRsCrossSectionGenerator>>;

  // The major-offset generator a minor one placed at the index belongs to; null when there is none.
  RvRsCrossSectionGenerator* majorBefore(size_t index) const;
  void place(size_t index, std::unique_ptr<RvRsCrossSectionGenerator> generator);

  Generators mGenerators;
  AcDbObject* mOwner = nullptr;
};
