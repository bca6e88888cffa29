// TOrvessaCtl as an embedded control: the OLE interfaces a container uses to site it,
// activate it in place (which creates the status panel as a child of the container's
// window), draw it and tear it down. Nothing is persisted.
#include "orvessa_ctl.h"

namespace orvessa_com {
namespace {

// HIMETRIC units are hundredths of a millimetre, and an inch is 25.4 mm, so one inch is 2540
// units.
constexpr LONG kHimetricPerInch = 2540;

// Converts the panel's pixel size to HIMETRIC using the screen DPI read at call time. For example,
// a width of 192 pixels gives MulDiv(192, 2540, 96) = 5080 at 96 dpi, and MulDiv rounds
// 192*2540/144 to 3387 at 144 dpi. The screen DC is released before returning.
SIZEL PanelExtentHimetric() {
  HDC screen = GetDC(nullptr);
  const int dpi_x = GetDeviceCaps(screen, LOGPIXELSX);
  const int dpi_y = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return SIZEL{MulDiv(TXPanel::kWidth, kHimetricPerInch, dpi_x), MulDiv(TXPanel::kHeight, kHimetricPerInch, dpi_y)};
}

}  // namespace

// --- in-place activation -------------------------------------------------------------

HRESULT TOrvessaCtl::ActivateInPlace() {
  // A panel window that already exists counts as active, so repeated activating verbs never create
  // a second window.
  if (control_.Handle()) return S_OK;
  // A site must come first, from SetClientSite or from the site argument of DoVerb.
  if (!client_site_) return E_UNEXPECTED;
  ComPtr<IOleInPlaceSite> site;
  HRESULT hr = client_site_.As(&site);
  if (FAILED(hr)) return hr;
  // Any answer other than S_OK, including S_FALSE, is a refusal. OnInPlaceActivate has not been
  // called at this point, so there is nothing to undo.
  if (site->CanInPlaceActivate() != S_OK) return E_FAIL;
  hr = site->OnInPlaceActivate();
  if (FAILED(hr)) return hr;

  // The frame and document pointers are only needed to satisfy GetWindowContext and are released
  // at scope end. Only position, in the parent window's coordinates, is used; clip is ignored.
  HWND parent = nullptr;
  ComPtr<IOleInPlaceFrame> frame;
  ComPtr<IOleInPlaceUIWindow> document;
  RECT position{}, clip{};
  OLEINPLACEFRAMEINFO frame_info{};
  frame_info.cb = sizeof(frame_info);
  if (FAILED(site->GetWindow(&parent)) ||
      FAILED(site->GetWindowContext(&frame, &document, &position, &clip, &frame_info)) ||
      !control_.CreatePanelWindow(parent, position)) {
    // Once OnInPlaceActivate has succeeded, any later failure must be balanced with
    // OnInPlaceDeactivate so the site does not think the control is still active.
    site->OnInPlaceDeactivate();
    return E_FAIL;
  }
  // This is stored only after full success, so DeactivateInPlace notifies a site only if it was
  // really activated.
  in_place_site_ = site;
  return S_OK;
}

void TOrvessaCtl::DeactivateInPlace() {
  control_.DestroyPanelWindow();
  if (in_place_site_) {
    // Moving the pointer out clears the member before the site is called. A re-entrant
    // deactivation from inside OnInPlaceDeactivate therefore finds it null and does not notify
    // twice.
    ComPtr<IOleInPlaceSite> site = std::move(in_place_site_);
    site->OnInPlaceDeactivate();
  }
}

// --- IOleObject ----------------------------------------------------------------------

HRESULT STDMETHODCALLTYPE TOrvessaCtl::SetClientSite(IOleClientSite* site) {
  // A null site means the container is detaching. The panel is torn down while the old in-place
  // site can still be told about it.
  if (!site) DeactivateInPlace();
  client_site_ = site;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::GetClientSite(IOleClientSite** site) {
  if (!site) return E_POINTER;
  return client_site_.CopyTo(site);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::SetHostNames(LPCOLESTR, LPCOLESTR) { return S_OK; }

HRESULT STDMETHODCALLTYPE TOrvessaCtl::Close(DWORD) {
  // The order is: destroy the window, drop event connections, tell advise sinks the object closed,
  // then release the view sink. save_option is ignored because nothing is persisted.
  DeactivateInPlace();
  events_.Clear();
  if (advise_holder_) advise_holder_->SendOnClose();
  view_sink_.Reset();
  return S_OK;
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::SetMoniker(DWORD, IMoniker*) { return E_NOTIMPL; }

HRESULT STDMETHODCALLTYPE TOrvessaCtl::GetMoniker(DWORD, DWORD, IMoniker** moniker) {
  // The out pointer is cleared even on failure, so callers never read garbage.
  if (moniker) *moniker = nullptr;
  return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::InitFromData(IDataObject*, BOOL, DWORD) { return E_NOTIMPL; }

HRESULT STDMETHODCALLTYPE TOrvessaCtl::GetClipboardData(DWORD, IDataObject** data) {
  if (data) *data = nullptr;
  return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::DoVerb(LONG verb, LPMSG, IOleClientSite* site, LONG, HWND, LPCRECT position) {
  // A site passed here is adopted only when none is held; an existing site is kept.
  if (site && !client_site_) client_site_ = site;
  switch (verb) {
    case OLEIVERB_PRIMARY:
    case OLEIVERB_SHOW:
    case OLEIVERB_INPLACEACTIVATE:
    case OLEIVERB_UIACTIVATE: {
      HRESULT hr = ActivateInPlace();
      // After activating, the panel is moved to the rectangle the container passed, when it passed
      // one.
      if (SUCCEEDED(hr) && position) control_.MoveTo(*position);
      return hr;
    }
    case OLEIVERB_HIDE:
      DeactivateInPlace();
      return S_OK;
    default:
      // Unknown verbs, including positive custom ones, get OLEOBJ_S_INVALIDVERB, which is a
      // success code, not a failure.
      return OLEOBJ_S_INVALIDVERB;
  }
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::EnumVerbs(IEnumOLEVERB** verbs) {
  if (!verbs) return E_POINTER;
  // The verb list is read from this class's registry entries rather than built in code.
  return OleRegEnumVerbs(CLSID_OrvessaCtl, verbs);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::Update() { return S_OK; }
HRESULT STDMETHODCALLTYPE TOrvessaCtl::IsUpToDate() { return S_OK; }

HRESULT STDMETHODCALLTYPE TOrvessaCtl::GetUserClassID(CLSID* clsid) {
  if (!clsid) return E_POINTER;
  *clsid = CLSID_OrvessaCtl;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::GetUserType(DWORD form, LPOLESTR* type) {
  if (!type) return E_POINTER;
  return OleRegGetUserType(CLSID_OrvessaCtl, form, type);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::SetExtent(DWORD aspect, SIZEL* size) {
  if (!size) return E_POINTER;
  // The panel has one size; the container learns it back through GetExtent.
  return aspect == DVASPECT_CONTENT ? S_OK : DV_E_DVASPECT;
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::GetExtent(DWORD aspect, SIZEL* size) {
  if (!size) return E_POINTER;
  if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  *size = PanelExtentHimetric();
  return S_OK;
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::Advise(IAdviseSink* sink, DWORD* connection) {
  if (!connection) return E_POINTER;
  if (!advise_holder_) {
    // The holder is created lazily on the first Advise; later calls reuse it.
    HRESULT hr = CreateOleAdviseHolder(&advise_holder_);
    if (FAILED(hr)) return hr;
  }
  return advise_holder_->Advise(sink, connection);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::Unadvise(DWORD connection) {
  // With no holder, no Advise ever succeeded, so no cookie can be valid.
  if (!advise_holder_) return OLE_E_NOCONNECTION;
  return advise_holder_->Unadvise(connection);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::EnumAdvise(IEnumSTATDATA** advise) {
  if (!advise) return E_POINTER;
  *advise = nullptr;
  // EnumAdvise reports E_FAIL when Advise was never called, after clearing the out pointer.
  if (!advise_holder_) return E_FAIL;
  return advise_holder_->EnumAdvise(advise);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::GetMiscStatus(DWORD, DWORD* status) {
  if (!status) return E_POINTER;
  *status = kMiscStatusFlags;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::SetColorScheme(LOGPALETTE*) { return E_NOTIMPL; }

// --- IOleWindow, IOleInPlaceObject, IOleInPlaceActiveObject ---------------------------

HRESULT STDMETHODCALLTYPE TOrvessaCtl::GetWindow(HWND* window) {
  if (!window) return E_POINTER;
  *window = control_.Handle();
  // The handle is null while the control is not active in place, and that case reports E_FAIL.
  return *window ? S_OK : E_FAIL;
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::ContextSensitiveHelp(BOOL) { return E_NOTIMPL; }

HRESULT STDMETHODCALLTYPE TOrvessaCtl::InPlaceDeactivate() {
  DeactivateInPlace();
  return S_OK;
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::UIDeactivate() { return S_OK; }

HRESULT STDMETHODCALLTYPE TOrvessaCtl::SetObjectRects(LPCRECT position, LPCRECT) {
  if (!position) return E_POINTER;
  // The clip rectangle is ignored; the panel is simply moved to the new position.
  control_.MoveTo(*position);
  return S_OK;
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::ReactivateAndUndo() { return E_NOTIMPL; }

// S_FALSE tells the container the message was not handled here, so its normal processing
// continues.
HRESULT STDMETHODCALLTYPE TOrvessaCtl::TranslateAccelerator(LPMSG) { return S_FALSE; }
HRESULT STDMETHODCALLTYPE TOrvessaCtl::OnFrameWindowActivate(BOOL) { return S_OK; }
HRESULT STDMETHODCALLTYPE TOrvessaCtl::OnDocWindowActivate(BOOL) { return S_OK; }
HRESULT STDMETHODCALLTYPE TOrvessaCtl::ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) { return S_OK; }
HRESULT STDMETHODCALLTYPE TOrvessaCtl::EnableModeless(BOOL) { return S_OK; }

// --- IOleControl ---------------------------------------------------------------------

HRESULT STDMETHODCALLTYPE TOrvessaCtl::GetControlInfo(CONTROLINFO* info) {
  if (!info) return E_POINTER;
  info->hAccel = nullptr;  // no mnemonics
  info->cAccel = 0;
  info->dwFlags = 0;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::OnMnemonic(MSG*) { return S_OK; }
HRESULT STDMETHODCALLTYPE TOrvessaCtl::OnAmbientPropertyChange(DISPID) { return S_OK; }
HRESULT STDMETHODCALLTYPE TOrvessaCtl::FreezeEvents(BOOL) { return S_OK; }

// --- IViewObject2 --------------------------------------------------------------------

HRESULT STDMETHODCALLTYPE TOrvessaCtl::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, LPCRECTL bounds,
                                            LPCRECTL, BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) {
  // Only the content aspect is drawn. The target device, the window bounds and the continue
  // callback are ignored, and the RECTL bounds are copied field by field into a RECT for TXOrvex.
  if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  if (!dc || !bounds) return E_INVALIDARG;
  control_.Draw(dc, RECT{bounds->left, bounds->top, bounds->right, bounds->bottom});
  return S_OK;
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE** colors) {
  if (colors) *colors = nullptr;
  return S_FALSE;  // no palette
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::Freeze(DWORD, LONG, void*, DWORD* freeze) {
  if (freeze) *freeze = 0;
  return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::Unfreeze(DWORD) { return E_NOTIMPL; }

HRESULT STDMETHODCALLTYPE TOrvessaCtl::SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) {
  // A null sink is stored as well, which clears any earlier sink.
  view_sink_ = sink;
  view_advise_aspects_ = aspects;
  view_advise_flags_ = flags;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) {
  if (aspects) *aspects = view_advise_aspects_;
  if (flags) *flags = view_advise_flags_;
  // Each out pointer is filled only when it is non-null, so callers may ask for just the parts
  // they need.
  if (sink) view_sink_.CopyTo(sink);
  return S_OK;
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, LPSIZEL size) {
  // The index and target device are ignored; the size is the same as IOleObject reports.
  return GetExtent(aspect, size);
}

// --- persistence (nothing to keep) ---------------------------------------------------

HRESULT STDMETHODCALLTYPE TOrvessaCtl::GetClassID(CLSID* clsid) { return GetUserClassID(clsid); }
// S_FALSE means the control is always clean, so containers never prompt to save it.
HRESULT STDMETHODCALLTYPE TOrvessaCtl::IsDirty() { return S_FALSE; }
HRESULT STDMETHODCALLTYPE TOrvessaCtl::Load(LPSTREAM) { return S_OK; }
HRESULT STDMETHODCALLTYPE TOrvessaCtl::Save(LPSTREAM, BOOL) { return S_OK; }

HRESULT STDMETHODCALLTYPE TOrvessaCtl::GetSizeMax(ULARGE_INTEGER* size) {
  if (!size) return E_POINTER;
  // Saving writes nothing, so the maximum size needed is zero bytes.
  size->QuadPart = 0;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::InitNew() { return S_OK; }
HRESULT STDMETHODCALLTYPE TOrvessaCtl::Load(IPropertyBag*, IErrorLog*) { return S_OK; }
HRESULT STDMETHODCALLTYPE TOrvessaCtl::Save(IPropertyBag*, BOOL, BOOL) { return S_OK; }

}  // namespace orvessa_com
