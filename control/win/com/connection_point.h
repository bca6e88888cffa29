// The control's one connection point, for IOrvessaCtlEvents. The interface declares no
// events, so the point only keeps the sinks hosts advise and never calls them. It lives
// inside the control and shares its reference count.
#pragma once

#include <windows.h>
#include <ocidl.h>
#include <olectl.h>

#include <utility>
#include <vector>

#include "com_ptr.h"

namespace orvessa_com {

class EventConnectionPoint final : public IConnectionPoint {
 public:
  EventConnectionPoint(IConnectionPointContainer& owner, REFIID events);

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  HRESULT STDMETHODCALLTYPE GetConnectionInterface(IID* iid) override;
  HRESULT STDMETHODCALLTYPE GetConnectionPointContainer(IConnectionPointContainer** out) override;
  HRESULT STDMETHODCALLTYPE Advise(IUnknown* sink, DWORD* cookie) override;
  HRESULT STDMETHODCALLTYPE Unadvise(DWORD cookie) override;
  HRESULT STDMETHODCALLTYPE EnumConnections(IEnumConnections** out) override;

  // Drops every sink (the control is closing).
  void Clear() noexcept { sinks_.clear(); }

 private:
  IConnectionPointContainer& owner_;
  IID events_;
  DWORD next_cookie_ = 1;
  std::vector<std::pair<DWORD, ComPtr<IUnknown>>> sinks_;
};

// An enumerator over exactly one connection point.
HRESULT EnumerateOnePoint(IConnectionPoint* point, IEnumConnectionPoints** out);

}  // namespace orvessa_com
