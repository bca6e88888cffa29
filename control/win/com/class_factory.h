// Class factory of OrvessaCtl: one new control per CreateInstance.
#pragma once

#include <windows.h>
#include <unknwn.h>

#include <atomic>

namespace orvessa_com {

class OrvessaCtlFactory final : public IClassFactory {
 public:
  OrvessaCtlFactory();
  OrvessaCtlFactory(const OrvessaCtlFactory&) = delete;
  OrvessaCtlFactory& operator=(const OrvessaCtlFactory&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override;
  HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;

 private:
  // Private so that the factory is destroyed only through Release.
  ~OrvessaCtlFactory();
  // Starts at 1 for the creator's reference, which the creator must release after taking its
  // interface, as DllGetClassObject does.
  std::atomic<ULONG> refs_{1};
};

}  // namespace orvessa_com
