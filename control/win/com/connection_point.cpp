/*
 * Implements the control's event connection point and an enumerator that yields just that point.
 * EventConnectionPoint keeps advised sinks as cookie and pointer pairs and forwards its reference
 * counting to the owning container, so handing out the point keeps the control alive.
 * OnePointEnumerator holds the point through a ComPtr and also a module reference; its position is
 * 0 before the point is handed out and 1 after.
 */
#include "connection_point.h"

#include <atomic>
#include <new>

#include "module.h"

namespace orvessa_com {

EventConnectionPoint::EventConnectionPoint(IConnectionPointContainer& owner, REFIID events)
    : owner_(owner), events_(events) {}

HRESULT STDMETHODCALLTYPE EventConnectionPoint::QueryInterface(REFIID iid, void** out) {
  if (!out) return E_POINTER;
  if (iid == IID_IUnknown || iid == IID_IConnectionPoint) {
    *out = static_cast<IConnectionPoint*>(this);
    AddRef();
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

// Has no count of its own: the point is a member of its owner and dies with it.
ULONG STDMETHODCALLTYPE EventConnectionPoint::AddRef() { return owner_.AddRef(); }
ULONG STDMETHODCALLTYPE EventConnectionPoint::Release() { return owner_.Release(); }

HRESULT STDMETHODCALLTYPE EventConnectionPoint::GetConnectionInterface(IID* iid) {
  if (!iid) return E_POINTER;
  *iid = events_;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE EventConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** out) {
  if (!out) return E_POINTER;
  *out = &owner_;
  owner_.AddRef();
  return S_OK;
}

HRESULT STDMETHODCALLTYPE EventConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
  if (!sink || !cookie) return E_POINTER;
  *cookie = 0;
  ComPtr<IUnknown> events;
  // A sink that offers neither the events interface nor IDispatch is refused.
  if (FAILED(sink->QueryInterface(events_, reinterpret_cast<void**>(events.GetAddressOf()))) &&
      FAILED(sink->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(events.GetAddressOf()))))
    return CONNECT_E_CANNOTCONNECT;
  try {
    // The pair is stored before the cookie advances, so a failed allocation leaves *cookie at 0, a
    // value no sink receives because numbering starts at 1.
    sinks_.emplace_back(next_cookie_, events);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  *cookie = next_cookie_++;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE EventConnectionPoint::Unadvise(DWORD cookie) {
  // An unknown or already removed cookie gives CONNECT_E_NOCONNECTION.
  for (auto it = sinks_.begin(); it != sinks_.end(); ++it) {
    if (it->first == cookie) {
      sinks_.erase(it);
      return S_OK;
    }
  }
  return CONNECT_E_NOCONNECTION;
}

HRESULT STDMETHODCALLTYPE EventConnectionPoint::EnumConnections(IEnumConnections** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  return E_NOTIMPL;
}

namespace {

class OnePointEnumerator final : public IEnumConnectionPoints {
 public:
  OnePointEnumerator(IConnectionPoint* point, ULONG position) : point_(point), position_(position) { AddModuleRef(); }
  OnePointEnumerator(const OnePointEnumerator&) = delete;
  OnePointEnumerator& operator=(const OnePointEnumerator&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IEnumConnectionPoints) {
      *out = static_cast<IEnumConnectionPoints*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
  ULONG STDMETHODCALLTYPE Release() override {
    ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }

  HRESULT STDMETHODCALLTYPE Next(ULONG count, IConnectionPoint** points, ULONG* fetched) override {
    // fetched may be null only when exactly one point is asked for.
    if (!points || (count != 1 && !fetched)) return E_POINTER;
    ULONG given = 0;
    if (count > 0 && position_ == 0) {
      points[0] = point_.Get();
      point_->AddRef();
      given = 1;
      position_ = 1;
    }
    if (fetched) *fetched = given;
    // Asking for 2 at position 0 yields one point and S_FALSE; asking for 0 yields S_OK.
    return given == count ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Skip(ULONG count) override {
    if (count == 0) return S_OK;
    bool had = position_ == 0;
    position_ = 1;
    // S_OK only when the one remaining point was skipped with a count of 1.
    return (had && count == 1) ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Reset() override {
    position_ = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Clone(IEnumConnectionPoints** out) override {
    // The clone keeps the current position.
    if (!out) return E_POINTER;
    *out = new (std::nothrow) OnePointEnumerator(point_.Get(), position_);
    return *out ? S_OK : E_OUTOFMEMORY;
  }

 private:
  ~OnePointEnumerator() { ReleaseModuleRef(); }
  std::atomic<ULONG> refs_{1};
  ComPtr<IConnectionPoint> point_;
  ULONG position_;
};

}  // namespace

// The new enumerator starts at position 0 with one reference, which the caller owns.
HRESULT EnumerateOnePoint(IConnectionPoint* point, IEnumConnectionPoints** out) {
  if (!out) return E_POINTER;
  *out = new (std::nothrow) OnePointEnumerator(point, 0);
  return *out ? S_OK : E_OUTOFMEMORY;
}

}  // namespace orvessa_com
