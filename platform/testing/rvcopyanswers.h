#pragma once
// The answers every object of the drawing gives to copyFrom for its faults, checked for a list of classes:
// a null source is eNullObjectPointer (15), an object of another class eNotThatKindOfClass (46) and the
// object itself success. Each class is default constructed; the failure names the class.
#include <gtest/gtest.h>

#include <typeinfo>

#include "dbxrecrd.h"

namespace rvtest {

template <class Object>
void expectCopyFromAnswers() {
  SCOPED_TRACE(typeid(Object).name());
  Object object;
  EXPECT_EQ(object.copyFrom(nullptr), Acad::eNullObjectPointer);
  AcDbXrecord other;
  EXPECT_EQ(object.copyFrom(&other), Acad::eNotThatKindOfClass);
  EXPECT_EQ(object.copyFrom(&object), Acad::eOk);
}

template <class... Objects>
void expectCopyFromAnswersOf() {
  (expectCopyFromAnswers<Objects>(), ...);
}

}  // namespace rvtest
