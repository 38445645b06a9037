#pragma once
// RvDbProfileLabelSet: the label generators of a profile, drawn in order. As a style of the label set
// folder it is a database object of its own; embedded in a profile (its own set and one per profile
// view) it is filed, copied and guarded with its owner. The set owns its generators and gives them its
// owner object, or itself without one.
#include <memory>
#include <vector>

#include "RvDbLabelSet.h"
#include "RvRsProfileGenerator.h"
#include "RvRsProfileLabel.h"

class RvDbProfileLabelSet : public RvDbLabelSet {
public:
  ACRX_DECLARE_MEMBERS(RvDbProfileLabelSet);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  RvDbProfileLabelSet();
  RvDbProfileLabelSet(const RvDbProfileLabelSet& other);
  ~RvDbProfileLabelSet() override;
  // Copies the base fields and the generators as new records (every one, in order); the owner stays.
  RvDbProfileLabelSet& operator=(const RvDbProfileLabelSet& other);

  // The owner's open state guards an embedded set; a set without owner guards itself.
  virtual void assertReadEnabled() const;
  virtual void assertWriteEnabled(bool autoUndo = true, bool recordModified = true);
  // Stores the owner and gives it to every generator.
  virtual void setOwnerDbObject(AcDbObject* owner);
  // The owner, or the set itself without one.
  AcDbObject* ownerDbObject() const;

  int count() const;
  // Null outside the list.
  RvRsProfileGenerator* at(int index) const;
  // A new generator of the kind and label style appended by the rules of append; null (nothing kept)
  // when append refuses it.
  RvRsProfileGenerator* append(RvRsProfileGenerator::GeneratorType type, const AcDbObjectId& styleId);
  // Takes ownership of the generator in any case. A minor-station generator is added only right
  // after a major-station generator, which becomes its major generator; a refused one is destroyed and
  // false answered.
  bool append(RvRsProfileGenerator* generator);
  // Takes ownership and inserts at the index (0..count); a minor-station generator right after a
  // major-station generator is linked to it. An index outside destroys the generator (false).
  bool insertAt(int index, RvRsProfileGenerator* generator);
  // Destroys the generator at the index; nothing outside the list.
  void removeAt(int index);
  void removeAll();
  // Orders the generators by ascending kind.
  void sort();
  // A PVI generator and a tangent generator with the standard styles of their folders.
  void createDefault();

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A newer version gives eMakeMeProxy (301) and leaves the list as it was; a damaged record (a
  // generator's included) is refused with its status and leaves the set as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  using Generators = std::vector<std::unique_ptr<RvRsProfileGenerator>>;

  // Links the generator to the one before the index and to the owner, and keeps it there.
  void place(int index, std::unique_ptr<RvRsProfileGenerator> generator);
  Acad::ErrorStatus readGenerators(AcDbDwgFiler* filer, Generators& generators) const;

  Generators mGenerators;
  AcDbObject* mOwner = nullptr;
};
