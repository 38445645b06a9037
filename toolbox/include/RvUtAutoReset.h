#pragma once
// RvUtAutoReset: a scoped switch over a variable. The constructor sets the variable to a value; the
// destructor, also when the scope is left by an exception, writes the value to restore back: the one
// the variable held before, or the one given. Reactors use it on their module-wide switches, so that the
// changes they make themselves are not handled again.

template <class T>
class RvUtAutoReset {
public:
  // Sets the variable to the value; the value it held is restored at the end of the scope.
  RvUtAutoReset(T& variable, const T& value) : mVariable(variable), mRestore(variable) { mVariable = value; }
  // Sets the variable to the value; the value to restore is written at the end of the scope, whatever the
  // variable held before.
  RvUtAutoReset(T& variable, const T& value, const T& restore) : mVariable(variable), mRestore(restore) {
    mVariable = value;
  }
  ~RvUtAutoReset() { mVariable = mRestore; }
  RvUtAutoReset(const RvUtAutoReset&) = delete;
  RvUtAutoReset& operator=(const RvUtAutoReset&) = delete;

private:
  T& mVariable;  // not owned: outlives the guard
  T mRestore;
};
