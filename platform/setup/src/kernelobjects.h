#pragma once
// Kernel objects of the setup program's stand-in Windows: what a HANDLE stands for. Each kind derives from
// RvKernelObject; a handle is the object's address, known to the table until CloseHandle.
#include <memory>

#include "winansi.h"

class RvKernelObject {
public:
  virtual ~RvKernelObject() = default;
};

// A file or one end of a pipe: an open descriptor of the process (close-on-exec: only the standard handles
// given to CreateProcessA reach a child).
class RvFileObject : public RvKernelObject {
public:
  RvFileObject(int fd, bool pipe) : m_fd(fd), m_pipe(pipe) {}
  ~RvFileObject() override;
  int fd() const { return m_fd; }
  bool isPipe() const { return m_pipe; }

private:
  int m_fd;
  bool m_pipe;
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
