// A recording stand-in for the clothoid routines. Each routine defined here takes the place of the
// library's routine of the same name for the numerics module (the executable's definition comes first);
// while a script is armed it records the call and answers from the script, otherwise it forwards to
// the library's own routine.
#include "spiral_standin.h"

#include "RvNumericsEngine.h"

using rvstandin::standIn;

StandInScript& standInScript() {
  static StandInScript script;
  return script;
}

void* rvstandin::realRoutine(const char* name) {
  static std::mutex guard;
  static std::map<std::string, void*> found;
  std::lock_guard<std::mutex> lock(guard);
  auto it = found.find(name);
  if (it != found.end()) return it->second;
  void* routine = dlsym(RTLD_NEXT, name);
  if (!routine) throw std::logic_error(std::string("no library routine ") + name);
  found.emplace(name, routine);
  return routine;
}

extern "C" int RV_JCL_F0A(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, int* a10, int* a11) {
  return standIn("RV_JCL_F0A", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11);
}

extern "C" int RV_JCL_F1A(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                          double* a14, double* a15) {
  return standIn("RV_JCL_F1A", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15);
}

extern "C" int RV_JCL_F2A(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9) {
  return standIn("RV_JCL_F2A", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9);
}

extern "C" int RV_JCL_F3(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10) {
  return standIn("RV_JCL_F3", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10);
}

extern "C" int RV_JCL_F4(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10) {
  return standIn("RV_JCL_F4", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10);
}

extern "C" int RV_JCL_F5(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11) {
  return standIn("RV_JCL_F5", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11);
}

extern "C" int RV_JCL_F5A(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13) {
  return standIn("RV_JCL_F5A", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13);
}

extern "C" int RV_JCL_F6(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14) {
  return standIn("RV_JCL_F6", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14);
}

extern "C" int RV_JCL_F7(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11) {
  return standIn("RV_JCL_F7", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11);
}

extern "C" int RV_JCL_F9(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, int* a14,
                         double* a15, double* a16, int* a17) {
  return standIn("RV_JCL_F9", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17);
}

extern "C" int RV_JCL_F10(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                          double* a14, double* a15, int* a16) {
  return standIn("RV_JCL_F10", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16);
}

extern "C" int RV_JCL_F11(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                          double* a14, double* a15, double* a16, int* a17) {
  return standIn("RV_JCL_F11", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17);
}

extern "C" int RV_JCL_F12(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8) {
  return standIn("RV_JCL_F12", a0, a1, a2, a3, a4, a5, a6, a7, a8);
}

extern "C" int RV_JCL_F13(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9) {
  return standIn("RV_JCL_F13", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9);
}

extern "C" int RV_JCL_F14(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10) {
  return standIn("RV_JCL_F14", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10);
}

extern "C" int RV_JCL_F15(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7) {
  return standIn("RV_JCL_F15", a0, a1, a2, a3, a4, a5, a6, a7);
}

extern "C" int RV_JCL_F16(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10) {
  return standIn("RV_JCL_F16", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10);
}

extern "C" int RV_JCL_F48(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                          double* a14, double* a15) {
  return standIn("RV_JCL_F48", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15);
}

extern "C" int RV_JCL_F49(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8) {
  return standIn("RV_JCL_F49", a0, a1, a2, a3, a4, a5, a6, a7, a8);
}

extern "C" int RV_JCL_F50(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13) {
  return standIn("RV_JCL_F50", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13);
}

extern "C" int RV_JCL_R12(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, double* a11, double* a12) {
  return standIn("RV_JCL_R12", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12);
}

extern "C" int RV_JCL_A9(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, int* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19) {
  return standIn("RV_JCL_A9", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19);
}

extern "C" int RV_JCL_A11(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13) {
  return standIn("RV_JCL_A11", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13);
}

extern "C" int RV_JCS_A9(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, int* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19) {
  return standIn("RV_JCS_A9", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19);
}

extern "C" int RV_JCS_A11(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13) {
  return standIn("RV_JCS_A11", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13);
}
