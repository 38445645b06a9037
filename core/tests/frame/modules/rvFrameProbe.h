#pragma once
// What a probe module on the application frame journals, and how a test configures it before the host
// loads the module.
#include <string>

struct RvProbeControl {
  int initAnswer = 0;  // what OnkInitAppMsg, OnkUnloadAppMsg and OnkLoadDwgMsg answer
  int unloadAnswer = 0;
  int loadDwgAnswer = 0;
  const char16_t* required[4] = {};  // required base names, null-ended
  std::string journal;               // "name;" per handler or hook called
  void* lastPacket = nullptr;        // the packet OnkInitDialogMsg received
  int undoRecordingInHandler = -1;   // the working drawing's undo recording inside OnkLoadDwgMsg
  int depLoadedAtInit = -1;          // whether RvFrameDep was loaded inside OnkInitAppMsg
  int depLoadedAtUnload = -1;        // ... and inside OnkUnloadAppMsg
};

extern "C" RvProbeControl* rvProbeControl();
