#pragma once
// RvDbLabelSet: the base of every module's label set, a styled object of the style tree that groups
// the label generators and settings a module draws along its objects. It adds only a version of its
// own to the filing, after which the modules' sets file their data.
#include <cstddef>
#include <utility>

#include "RvDbStyleObject.h"

class RvDbLabelSet : public RvDbStyleObject {
public:
  ACRX_DECLARE_MEMBERS(RvDbLabelSet);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  RvDbLabelSet();
  RvDbLabelSet(const RvDbLabelSet& other);
  ~RvDbLabelSet() override;
  RvDbLabelSet& operator=(const RvDbLabelSet& other);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
  // The list work every module's set does on its owned generators (a vector of unique pointers).
  // Erases the generator at the index, which the caller has checked; first every generator whose link
  // (link(generator), a reference to a pointer to the generator it follows) names it loses that link.
  template <class Generators, class Link>
  static void eraseGenerator(Generators& generators, std::size_t index, Link link) {
    const auto* removed = generators[index].get();
    for (const auto& generator : generators) {
      if (link(*generator) == removed) link(*generator) = nullptr;
    }
    generators.erase(generators.begin() + static_cast<std::ptrdiff_t>(index));
  }
  // Orders the generators by kind(generator). Every pair is looked at, so the order of generators of
  // equal kind follows from the exchanges alone and drawings sorted before keep their order when
  // sorted again.
  template <class Generators, class Kind>
  static void sortGenerators(Generators& generators, Kind kind) {
    const std::size_t n = generators.size();
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t j = 0; j < n; ++j) {
        if (kind(*generators[i]) < kind(*generators[j])) std::swap(generators[i], generators[j]);
      }
    }
  }
};
