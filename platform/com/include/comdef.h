#pragma once
// COM error object and the interface smart pointer, as automation clients use them: every failing call
// of a smart-pointer method throws _com_error carrying the result code and the error's description.
#include <memory>
#include <type_traits>
#include <utility>

#include "comutil.h"

#ifndef CLSCTX_ALL
#define CLSCTX_INPROC_SERVER 0x1
#define CLSCTX_INPROC_HANDLER 0x2
#define CLSCTX_LOCAL_SERVER 0x4
#define CLSCTX_REMOTE_SERVER 0x10
#define CLSCTX_ALL (CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER)
#endif

class _com_error {
public:
  explicit _com_error(HRESULT hr) noexcept : hr_(hr) {}
  _com_error(HRESULT hr, const _bstr_t& description, const _bstr_t& source = _bstr_t())
      : hr_(hr), description_(description), source_(source) {}

  HRESULT Error() const noexcept { return hr_; }
  WORD WCode() const noexcept;
  // The rich error information (empty when the failing object gave none).
  _bstr_t Description() const { return description_; }
  _bstr_t Source() const { return source_; }
  _bstr_t HelpFile() const { return _bstr_t(); }
  DWORD HelpContext() const noexcept { return 0; }
  // The system's text for the result code.
  const TCHAR* ErrorMessage() const noexcept;

private:
  HRESULT hr_;
  _bstr_t description_;
  _bstr_t source_;
};

// Throws _com_error(hr) with the given description and source.
[[noreturn]] void _com_raise_error(HRESULT hr, const _bstr_t& description, const _bstr_t& source = _bstr_t());

// Smart pointer over a reference-counted interface: one reference per non-null pointer, released on
// destruction. Dereferencing a null pointer raises E_POINTER, as the COM support library does.
template <class I>
class _com_ptr_t {
public:
  typedef I Interface;

  _com_ptr_t() noexcept = default;
  _com_ptr_t(std::nullptr_t) noexcept {}
  _com_ptr_t(I* p) noexcept : p_(p) { addRef(); }
  _com_ptr_t(I* p, bool addRefIt) noexcept : p_(p) {
    if (addRefIt) addRef();
  }
  _com_ptr_t(const _com_ptr_t& other) noexcept : p_(other.p_) { addRef(); }
  _com_ptr_t(_com_ptr_t&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  // From a VT_DISPATCH or VT_UNKNOWN variant holding this interface (else null).
  // From a smart pointer to another interface: this interface of the same object, or null, as
  // QueryInterface answers.
  template <class J, class = std::enable_if_t<!std::is_same_v<I, J>>>
  _com_ptr_t(const _com_ptr_t<J>& other) : p_(dynamic_cast<I*>(other.GetInterfacePtr())) {
    addRef();
  }
  explicit _com_ptr_t(const _variant_t& v) {
    if ((v.vt == VT_DISPATCH || v.vt == VT_UNKNOWN) && v.punkVal) {
      p_ = dynamic_cast<I*>(v.punkVal);
      addRef();
    }
  }
  ~_com_ptr_t() { releaseIt(); }

  _com_ptr_t& operator=(const _com_ptr_t& other) noexcept { return *this = other.p_; }
  _com_ptr_t& operator=(_com_ptr_t&& other) noexcept {
    if (this != std::addressof(other)) {
      releaseIt();
      p_ = std::exchange(other.p_, nullptr);
    }
    return *this;
  }
  _com_ptr_t& operator=(I* p) noexcept {
    if (p != p_) {
      I* old = p_;
      p_ = p;
      addRef();
      if (old) old->Release();
    }
    return *this;
  }
  _com_ptr_t& operator=(std::nullptr_t) noexcept {
    releaseIt();
    return *this;
  }

  // Creates a new object of the class this pointer stands for ("ADODB.Connection" ...; null: the default).
  HRESULT CreateInstance(const OLECHAR* progId = nullptr, IUnknown* outer = nullptr,
                         DWORD context = CLSCTX_ALL) noexcept {
    releaseIt();
    if (outer) return E_NOINTERFACE;
    return I::CreateComObject(progId, &p_);
  }

  void Attach(I* p) noexcept {
    releaseIt();
    p_ = p;
  }
  void Attach(I* p, bool addRefIt) noexcept {
    releaseIt();
    p_ = p;
    if (addRefIt) addRef();
  }
  I* Detach() noexcept { return std::exchange(p_, nullptr); }
  void AddRef() {
    if (!p_) _com_issue_error(E_POINTER);
    p_->AddRef();
  }
  void Release() {
    if (!p_) _com_issue_error(E_POINTER);
    releaseIt();
  }

  I* GetInterfacePtr() const noexcept { return p_; }
  operator I*() const noexcept { return p_; }
  I* operator->() const {
    if (!p_) _com_issue_error(E_POINTER);
    return p_;
  }
  I& operator*() const {
    if (!p_) _com_issue_error(E_POINTER);
    return *p_;
  }
  // Releases the present object and gives the slot for an out parameter.
  I** operator&() noexcept {
    releaseIt();
    return &p_;
  }
  explicit operator bool() const noexcept { return p_ != nullptr; }
  bool operator!() const noexcept { return p_ == nullptr; }
  bool operator==(const _com_ptr_t& other) const noexcept { return p_ == other.p_; }
  bool operator==(I* other) const noexcept { return p_ == other; }
  bool operator==(std::nullptr_t) const noexcept { return p_ == nullptr; }

private:
  void addRef() noexcept {
    if (p_) p_->AddRef();
  }
  void releaseIt() noexcept {
    if (p_) std::exchange(p_, nullptr)->Release();
  }

  I* p_ = nullptr;
};
