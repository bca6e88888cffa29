// TOrvessaCtl: the automation object of the control. It implements the dual interface
// IOrvessaCtl (dispatch through the embedded type library), error info, class info, an
// empty event source, and the OLE control interfaces a container needs to place it on a
// window. It owns the visual control TXOrvex and forwards every member to it, converting
// texts between automation strings and CP932 byte strings.
#pragma once

#include <windows.h>
#include <ocidl.h>
#include <ole2.h>
#include <olectl.h>

#include <atomic>

#include "Orvessa_h.h"
#include "com_ptr.h"
#include "connection_point.h"
#include "guids.h"
#include "txorvex.h"
#include "type_library.h"

namespace orvessa_com {

// Each of the eleven bases derives from IUnknown, so the single QueryInterface, AddRef and Release
// declared below override them all, and every interface shares one reference count. Each base is
// its own subobject, so the pointer handed out for one interface differs from the pointer for
// another.
class TOrvessaCtl final : public IOrvessaCtl,
                          public ISupportErrorInfo,
                          public IProvideClassInfo2,
                          public IConnectionPointContainer,
                          public IOleObject,
                          public IOleInPlaceObject,
                          public IOleInPlaceActiveObject,
                          public IOleControl,
                          public IViewObject2,
                          public IPersistStreamInit,
                          public IPersistPropertyBag {
 public:
  // Creates a control and hands out `iid` on it.
  static HRESULT Create(REFIID iid, void** out) noexcept;

  // Copying is deleted because a COM object is identified by its interface pointers and its
  // reference count, and a copy would share neither.
  TOrvessaCtl(const TOrvessaCtl&) = delete;
  TOrvessaCtl& operator=(const TOrvessaCtl&) = delete;

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
  // AddRef and Release both work on refs_. Because refs_ is atomic, the count stays consistent
  // even if references are taken and dropped on more than one thread.
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  // IDispatch
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                                   EXCEPINFO* exception, UINT* arg_error) override;

  // IOrvessaCtl
  HRESULT STDMETHODCALLTYPE AcSerch(LONG* Result) override;
  HRESULT STDMETHODCALLTYPE AcSelect(LONG Value, VARIANT_BOOL* Result) override;
  HRESULT STDMETHODCALLTYPE IsAc(VARIANT_BOOL* Result) override;
  HRESULT STDMETHODCALLTYPE AcActive() override;
  HRESULT STDMETHODCALLTYPE GetCommandLine(BSTR* Result) override;
  HRESULT STDMETHODCALLTYPE GetHist(BSTR* Result) override;
  HRESULT STDMETHODCALLTYPE AcCommand(BSTR Value) override;
  HRESULT STDMETHODCALLTYPE Ac_Lock(VARIANT_BOOL Value) override;
  HRESULT STDMETHODCALLTYPE Ac_SendCommand(BSTR Value, BSTR* Result) override;
  HRESULT STDMETHODCALLTYPE Ac_Wait(LONG Value, VARIANT_BOOL* Result) override;
  HRESULT STDMETHODCALLTYPE Ac_SetVar(BSTR AcVar, BSTR ValueStr, BSTR* Result) override;
  HRESULT STDMETHODCALLTYPE Ac_SetEnv(BSTR AcEnv, BSTR Value, VARIANT_BOOL* Result) override;
  HRESULT STDMETHODCALLTYPE Ac_GetEnv(BSTR Value, BSTR* Result) override;
  HRESULT STDMETHODCALLTYPE AcCmd_Select(BSTR Value, LONG* Result) override;
  HRESULT STDMETHODCALLTYPE AcCmd_Id(BSTR Value, BSTR* Result) override;
  HRESULT STDMETHODCALLTYPE GetAcPath(TxAcVer AcVer, BSTR* Result) override;
  // The get_ and put_ members are the property accessors of IOrvessaCtl. get_AcCount has no put_
  // partner, so AcCount is read-only to clients.
  HRESULT STDMETHODCALLTYPE get_AcCount(LONG* Value) override;
  HRESULT STDMETHODCALLTYPE get_Interval(LONG* Value) override;
  HRESULT STDMETHODCALLTYPE put_Interval(LONG Value) override;
  HRESULT STDMETHODCALLTYPE get_AcIndex(LONG* Value) override;
  HRESULT STDMETHODCALLTYPE put_AcIndex(LONG Value) override;
  HRESULT STDMETHODCALLTYPE get_Visible(VARIANT_BOOL* Value) override;
  HRESULT STDMETHODCALLTYPE put_Visible(VARIANT_BOOL Value) override;
  HRESULT STDMETHODCALLTYPE get_Enabled(VARIANT_BOOL* Value) override;
  HRESULT STDMETHODCALLTYPE put_Enabled(VARIANT_BOOL Value) override;
  HRESULT STDMETHODCALLTYPE get_Cursor(SHORT* Value) override;
  HRESULT STDMETHODCALLTYPE put_Cursor(SHORT Value) override;
  // ZumenName, AcWndHnd, TxWndHnd and Version are indexed properties. Index is passed to TXOrvex
  // unchanged, so the range of accepted indexes is decided there.
  HRESULT STDMETHODCALLTYPE get_ZumenName(LONG Index, BSTR* Value) override;
  HRESULT STDMETHODCALLTYPE get_AcWndHnd(LONG Index, LONG* Value) override;
  HRESULT STDMETHODCALLTYPE get_TxWndHnd(LONG Index, LONG* Value) override;
  HRESULT STDMETHODCALLTYPE get_Version(LONG Index, TxAcVer* Value) override;
  // Shows a modal dialog owned by the panel's top-level window when the panel exists, or by the
  // caller's active window when it does not.
  HRESULT STDMETHODCALLTYPE AboutBox() override;
  HRESULT STDMETHODCALLTYPE Ac_Menu(BSTR Value, VARIANT_BOOL* Result) override;
  HRESULT STDMETHODCALLTYPE Ac_MakeScript(BSTR FileName, BSTR Value) override;
  HRESULT STDMETHODCALLTYPE Ac_RunScript(BSTR FileName, VARIANT_BOOL* Result) override;

  // ISupportErrorInfo
  HRESULT STDMETHODCALLTYPE InterfaceSupportsErrorInfo(REFIID iid) override;

  // IProvideClassInfo2
  HRESULT STDMETHODCALLTYPE GetClassInfo(ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetGUID(DWORD kind, GUID* guid) override;

  // IConnectionPointContainer
  HRESULT STDMETHODCALLTYPE EnumConnectionPoints(IEnumConnectionPoints** out) override;
  HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID iid, IConnectionPoint** out) override;

  // IOleObject
  HRESULT STDMETHODCALLTYPE SetClientSite(IOleClientSite* site) override;
  HRESULT STDMETHODCALLTYPE GetClientSite(IOleClientSite** site) override;
  HRESULT STDMETHODCALLTYPE SetHostNames(LPCOLESTR app, LPCOLESTR object) override;
  HRESULT STDMETHODCALLTYPE Close(DWORD save_option) override;
  HRESULT STDMETHODCALLTYPE SetMoniker(DWORD which, IMoniker* moniker) override;
  HRESULT STDMETHODCALLTYPE GetMoniker(DWORD assign, DWORD which, IMoniker** moniker) override;
  HRESULT STDMETHODCALLTYPE InitFromData(IDataObject* data, BOOL creation, DWORD reserved) override;
  HRESULT STDMETHODCALLTYPE GetClipboardData(DWORD reserved, IDataObject** data) override;
  // The four activating verbs all end in ActivateInPlace, OLEIVERB_HIDE tears the panel down, and
  // every other verb is answered with OLEOBJ_S_INVALIDVERB.
  HRESULT STDMETHODCALLTYPE DoVerb(LONG verb, LPMSG msg, IOleClientSite* site, LONG index, HWND parent,
                                   LPCRECT position) override;
  HRESULT STDMETHODCALLTYPE EnumVerbs(IEnumOLEVERB** verbs) override;
  HRESULT STDMETHODCALLTYPE Update() override;
  HRESULT STDMETHODCALLTYPE IsUpToDate() override;
  HRESULT STDMETHODCALLTYPE GetUserClassID(CLSID* clsid) override;
  HRESULT STDMETHODCALLTYPE GetUserType(DWORD form, LPOLESTR* type) override;
  HRESULT STDMETHODCALLTYPE SetExtent(DWORD aspect, SIZEL* size) override;
  HRESULT STDMETHODCALLTYPE GetExtent(DWORD aspect, SIZEL* size) override;
  HRESULT STDMETHODCALLTYPE Advise(IAdviseSink* sink, DWORD* connection) override;
  HRESULT STDMETHODCALLTYPE Unadvise(DWORD connection) override;
  HRESULT STDMETHODCALLTYPE EnumAdvise(IEnumSTATDATA** advise) override;
  HRESULT STDMETHODCALLTYPE GetMiscStatus(DWORD aspect, DWORD* status) override;
  HRESULT STDMETHODCALLTYPE SetColorScheme(LOGPALETTE* palette) override;

  // IOleWindow (through IOleInPlaceObject and IOleInPlaceActiveObject)
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override;
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL enter) override;

  // IOleInPlaceObject
  HRESULT STDMETHODCALLTYPE InPlaceDeactivate() override;
  HRESULT STDMETHODCALLTYPE UIDeactivate() override;
  HRESULT STDMETHODCALLTYPE SetObjectRects(LPCRECT position, LPCRECT clip) override;
  HRESULT STDMETHODCALLTYPE ReactivateAndUndo() override;

  // IOleInPlaceActiveObject
  HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG msg) override;
  HRESULT STDMETHODCALLTYPE OnFrameWindowActivate(BOOL activate) override;
  HRESULT STDMETHODCALLTYPE OnDocWindowActivate(BOOL activate) override;
  HRESULT STDMETHODCALLTYPE ResizeBorder(LPCRECT border, IOleInPlaceUIWindow* window, BOOL frame) override;
  HRESULT STDMETHODCALLTYPE EnableModeless(BOOL enable) override;

  // IOleControl
  HRESULT STDMETHODCALLTYPE GetControlInfo(CONTROLINFO* info) override;
  HRESULT STDMETHODCALLTYPE OnMnemonic(MSG* msg) override;
  HRESULT STDMETHODCALLTYPE OnAmbientPropertyChange(DISPID id) override;
  HRESULT STDMETHODCALLTYPE FreezeEvents(BOOL freeze) override;

  // IViewObject2
  HRESULT STDMETHODCALLTYPE Draw(DWORD aspect, LONG index, void* aspect_info, DVTARGETDEVICE* device, HDC target_dc,
                                 HDC dc, LPCRECTL bounds, LPCRECTL window_bounds,
                                 BOOL(STDMETHODCALLTYPE* continue_drawing)(ULONG_PTR), ULONG_PTR argument) override;
  HRESULT STDMETHODCALLTYPE GetColorSet(DWORD aspect, LONG index, void* aspect_info, DVTARGETDEVICE* device,
                                        HDC target_dc, LOGPALETTE** colors) override;
  HRESULT STDMETHODCALLTYPE Freeze(DWORD aspect, LONG index, void* aspect_info, DWORD* freeze) override;
  HRESULT STDMETHODCALLTYPE Unfreeze(DWORD freeze) override;
  HRESULT STDMETHODCALLTYPE SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) override;
  HRESULT STDMETHODCALLTYPE GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) override;
  // This overload and the IOleObject GetExtent above are told apart only by their parameters. This
  // one forwards to the other, so both report the same HIMETRIC size.
  HRESULT STDMETHODCALLTYPE GetExtent(DWORD aspect, LONG index, DVTARGETDEVICE* device, LPSIZEL size) override;

  // IPersist, IPersistStreamInit, IPersistPropertyBag (nothing is persisted)
  HRESULT STDMETHODCALLTYPE GetClassID(CLSID* clsid) override;
  // Every persistence member succeeds without reading or writing, and IsDirty always answers
  // S_FALSE. Containers can therefore save and reload the control, but no property value survives
  // the round trip.
  HRESULT STDMETHODCALLTYPE IsDirty() override;
  // Load and Save each appear twice, once for streams and once for property bags. GetClassID
  // serves both persist interfaces through their shared IPersist base.
  HRESULT STDMETHODCALLTYPE Load(LPSTREAM stream) override;
  HRESULT STDMETHODCALLTYPE Save(LPSTREAM stream, BOOL clear_dirty) override;
  HRESULT STDMETHODCALLTYPE GetSizeMax(ULARGE_INTEGER* size) override;
  HRESULT STDMETHODCALLTYPE InitNew() override;
  HRESULT STDMETHODCALLTYPE Load(IPropertyBag* bag, IErrorLog* log) override;
  HRESULT STDMETHODCALLTYPE Save(IPropertyBag* bag, BOOL clear_dirty, BOOL save_all) override;

 private:
  // The constructor and destructor are private, so no code outside the class can construct or
  // delete an instance; Create is the only way in.
  TOrvessaCtl();
  ~TOrvessaCtl();

  // ActivateInPlace creates the panel window as a child of the in-place site's window and does
  // nothing more once Handle() is non-null. DeactivateInPlace destroys the window, notifies the
  // site, and may also run when nothing is active.
  HRESULT ActivateInPlace();
  void DeactivateInPlace();

  // Starts at one, which counts the reference held by whoever created the object, so no separate
  // AddRef is needed after construction.
  std::atomic<ULONG> refs_{1};
  ControlTypeInfo type_info_;
  // Every IOrvessaCtl member forwards here. The embedding code also uses it for the panel window,
  // drawing and moving.
  TXOrvex control_;
  // Close clears this object's connections.
  EventConnectionPoint events_;
  // get_Cursor always reports this zero.
  const SHORT cursor_ = 0;  // Cursor writes are accepted and have no effect

  // Set by SetClientSite, or by DoVerb when no site has been set yet. A null SetClientSite
  // deactivates the panel before clearing this.
  ComPtr<IOleClientSite> client_site_;
  // Non-null only after a successful ActivateInPlace. DeactivateInPlace moves it out before
  // calling OnInPlaceDeactivate, so each activation gets exactly one matching deactivation call.
  ComPtr<IOleInPlaceSite> in_place_site_;
  // Created by the first Advise call and null until then. In that state Unadvise and EnumAdvise
  // report failure and Close skips SendOnClose.
  ComPtr<IOleAdviseHolder> advise_holder_;
  // view_sink_ and the two DWORDs below are stored by SetAdvise and read back by GetAdvise. Close
  // drops the sink but leaves the aspects and flags as they were.
  ComPtr<IAdviseSink> view_sink_;
  DWORD view_advise_aspects_ = 0;
  DWORD view_advise_flags_ = 0;
};

}  // namespace orvessa_com
