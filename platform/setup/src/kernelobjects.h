#pragma once
// Kernel objects of the setup program's stand-in Windows: what a HANDLE stands for. Each kind derives from
// RvKernelObject; a handle is the object's address, known to the table until CloseHandle.
#include <memory>

#include "winansi.h"

class RvKernelObject {
 public:
  virtual ~RvKernelObject() = default;
};

namespace rvKernelObjects {
// Takes ownership and gives the object's handle.
HANDLE add(std::unique_ptr<RvKernelObject> object);
// The object of a handle, when it is open and of kind T; null otherwise (the last error is then
// ERROR_INVALID_HANDLE).
template <class T>
T* find(HANDLE handle);
RvKernelObject* findAny(HANDLE handle);
// Closes the handle; false for one that is not open.
bool close(HANDLE handle);
}  // namespace rvKernelObjects

template <class T>
T* rvKernelObjects::find(HANDLE handle) {
  T* object = dynamic_cast<T*>(findAny(handle));
  if (object == nullptr) SetLastError(ERROR_INVALID_HANDLE);
  return object;
}
