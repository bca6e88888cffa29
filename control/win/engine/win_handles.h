// Owners of the Win32 handles the engine opens.
#pragma once

#include <windows.h>

#include <utility>

namespace orvessa::win {

// Owns one handle whose empty value is Invalid. The handle is closed with Close on reset, on
// destruction and before another is assigned. Moves leave the source empty, so each handle is
// closed once.
template <typename H, typename Close, H Invalid>
class Owned {
 public:
  Owned() = default;
  explicit Owned(H h) : h_(h) {}
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  Owned(Owned&& o) noexcept : h_(std::exchange(o.h_, Invalid)) {}
  Owned& operator=(Owned&& o) noexcept {
    // Self-move is skipped, since resetting first would close the very handle being kept.
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, Invalid);
    }
    return *this;
  }
  ~Owned() { reset(); }
  void reset() {
    if (h_ != Invalid) Close{}(h_);
    h_ = Invalid;
  }
  H get() const { return h_; }
  // Closes any held handle and hands out the slot for a call that writes a new handle into it, as
  // RegOpenKeyExA does.
  H* put() {
    reset();
    return &h_;
  }
  explicit operator bool() const { return h_ != Invalid; }

 private:
  H h_ = Invalid;
};

struct CloseHandleFn {
  void operator()(HANDLE h) const { ::CloseHandle(h); }
};
struct CloseKeyFn {
  void operator()(HKEY k) const { ::RegCloseKey(k); }
};

using Handle = Owned<HANDLE, CloseHandleFn, nullptr>;
// CreateFile and CreateToolhelp32Snapshot report failure as INVALID_HANDLE_VALUE.
class FileHandle {
 public:
  // Takes the raw result of the open call. A failed open leaves INVALID_HANDLE_VALUE, which is
  // neither closed nor counted as true. With copies deleted, the object cannot be moved either.
  explicit FileHandle(HANDLE h) : h_(h) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle() {
    if (h_ != INVALID_HANDLE_VALUE) ::CloseHandle(h_);
  }
  HANDLE get() const { return h_; }
  explicit operator bool() const { return h_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE h_;
};
using RegKey = Owned<HKEY, CloseKeyFn, nullptr>;

// Attaches the calling thread's input to another thread for the lifetime of the object.
class AttachedInput {
 public:
  // Attaches on construction and records whether that worked, so the destructor detaches only what
  // was attached.
  AttachedInput(DWORD self, DWORD other) : self_(self), other_(other) {
    attached_ = ::AttachThreadInput(self_, other_, TRUE) != FALSE;
  }
  AttachedInput(const AttachedInput&) = delete;
  AttachedInput& operator=(const AttachedInput&) = delete;
  ~AttachedInput() {
    if (attached_) ::AttachThreadInput(self_, other_, FALSE);
  }
  bool attached() const { return attached_; }

 private:
  DWORD self_, other_;
  bool attached_ = false;
};

}  // namespace orvessa::win
