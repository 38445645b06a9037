#pragma once
// Shared pieces of the profile label tests: the label set class registered beside the view classes, a
// drawing that is the working drawing, generators filled with values that differ from every default,
// comparison of every field, and the base part of a generator's record written by hand.
#include "../ProfileViewTestObjects.h"
#include "RvDbProfileLabelSet.h"

namespace rvpflabeltest {

// Registers the view classes and the profile label set once.
void registerProfileLabelClasses();

class ProfileLabelDrawingTest : public rvpfviewtest::ViewDrawingTest {
protected:
  static void SetUpTestSuite() { registerProfileLabelClasses(); }
  // Enters the object under the name in the label style folder of the key ("Profile_Label_PVI" ...)
  // below the profile branch of the style tree, made on the way; its id.
  AcDbObjectId addLabelStyle(const ACHAR* folderKey, const ACHAR* name, AcDbObject* style);
};

// Sets every field of the generator, the base fields included, to a value no default has; `seed`
// varies the values so that two filled generators differ.
void fillGenerator(RvRsProfileGenerator& generator, const AcDbObjectId& idA, const AcDbObjectId& idB, int seed);
// Compares every field and, recursively, the minor generators.
void expectSameGenerator(const RvRsProfileGenerator& expected, const RvRsProfileGenerator& actual);

// The base generator record as its current version files it.
void writeBaseGeneratorFields(AcDbDwgFiler& f, const CString& name, const AcDbObjectId& style);

}  // namespace rvpflabeltest
