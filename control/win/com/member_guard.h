// Every automation member runs its body through RunGuarded: whatever the body throws
// becomes a failure status for the host, with the message as error info. Nothing escapes.
#pragma once

#include <windows.h>

#include <memory>

namespace orvessa_com {

// A borrowed reference to a callable; RunGuarded calls it once, inside its try block.
class MemberBody {
 public:
  template <class F>
  MemberBody(F& body) noexcept : object_(std::addressof(body)), call_(&Call<F>) {}
  void operator()() const { call_(object_); }

 private:
  template <class F>
  static void Call(void* object) { (*static_cast<F*>(object))(); }
  void* object_;
  void (*call_)(void*);
};

// S_OK when the body returned; otherwise E_ABORT without a description (a silent abort of
// the engine) or E_FAIL/E_OUTOFMEMORY/E_INVALIDARG with the failure's message as error info.
HRESULT RunGuarded(MemberBody body) noexcept;

}  // namespace orvessa_com
