/*
 * Self-registration for the control. RegisterServer writes the class and ProgID keys under
 * HKEY_CLASSES_ROOT, then registers the type library embedded in the module. If either stage
 * fails, everything is removed again and a SELFREG_E_ code is returned. UnregisterServer deletes
 * both key trees and the type library registration, and always reports success.
 */
#include "registration.h"

#include <olectl.h>
#include <oleauto.h>

#include <string>

#include "Orvessa_h.h"
#include "guids.h"
#include "module.h"
#include "type_library.h"

namespace orvessa_com {
namespace {

// Control category, so control pickers list the class.
const GUID kCatIdControl = {0x40FC6ED4, 0x2438, 0x11CF, {0xA3, 0xDB, 0x08, 0x00, 0x36, 0xF1, 0x25, 0x02}};

// Closes the held key on destruction, so every early return releases it.
class RegKey {
 public:
  RegKey() = default;
  explicit RegKey(HKEY key) : key_(key) {}
  RegKey(const RegKey&) = delete;
  RegKey& operator=(const RegKey&) = delete;
  ~RegKey() {
    if (key_) RegCloseKey(key_);
  }
  HKEY get() const { return key_; }
  HKEY* put() { return &key_; }

 private:
  HKEY key_ = nullptr;
};

std::wstring GuidText(REFGUID guid) {
  wchar_t text[40] = {};
  // A braced GUID is 38 characters plus the terminator, which fits in 40.
  StringFromGUID2(guid, text, 40);
  return text;
}

// Creates (or opens) root\path and sets its default value, or the named one, to text.
HRESULT SetText(HKEY root, const std::wstring& path, const wchar_t* name, const std::wstring& text) {
  RegKey key;
  // Opens the key if it already exists, so registering again overwrites values.
  LONG rc = RegCreateKeyExW(root, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr,
                            key.put(), nullptr);
  if (rc != ERROR_SUCCESS) return HRESULT_FROM_WIN32(rc);
  // The size is in bytes and includes the terminator: "abc" gives (3+1)*2 = 8.
  rc = RegSetValueExW(key.get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                      static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  return HRESULT_FROM_WIN32(rc);
}

HRESULT CreateKey(HKEY root, const std::wstring& path) {
  RegKey key;
  return HRESULT_FROM_WIN32(RegCreateKeyExW(root, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                                            nullptr, key.put(), nullptr));
}

// Results are ignored, so deleting keys that do not exist is not an error.
void DeleteTree(HKEY root, const std::wstring& path) { RegDeleteTreeW(root, path.c_str()); RegDeleteKeyW(root, path.c_str()); }

HRESULT WriteClassKeys() {
  const std::wstring module = ModulePath();
  const std::wstring clsid = GuidText(CLSID_OrvessaCtl);
  const std::wstring cls = L"CLSID\\" + clsid;
  const std::wstring prog = kProgId;
  // Braced initializers are evaluated in order, so every step runs even after an earlier one
  // fails, and the loop below reports the first failure.
  HRESULT steps[] = {
      SetText(HKEY_CLASSES_ROOT, prog, nullptr, kClassName),
      SetText(HKEY_CLASSES_ROOT, prog + L"\\CLSID", nullptr, clsid),
      SetText(HKEY_CLASSES_ROOT, cls, nullptr, kClassName),
      SetText(HKEY_CLASSES_ROOT, cls + L"\\ProgID", nullptr, prog),
      // No ThreadingModel value: the control lives in its host's single thread.
      SetText(HKEY_CLASSES_ROOT, cls + L"\\InprocServer32", nullptr, module),
      CreateKey(HKEY_CLASSES_ROOT, cls + L"\\Control"),
      SetText(HKEY_CLASSES_ROOT, cls + L"\\ToolboxBitmap32", nullptr, module + L", 1"),
      SetText(HKEY_CLASSES_ROOT, cls + L"\\MiscStatus", nullptr, std::to_wstring(kMiscStatusFlags)),
      SetText(HKEY_CLASSES_ROOT, cls + L"\\TypeLib", nullptr, GuidText(LIBID_Orvessa)),
      SetText(HKEY_CLASSES_ROOT, cls + L"\\Version", nullptr,
              std::to_wstring(kTypeLibMajor) + L"." + std::to_wstring(kTypeLibMinor)),
      CreateKey(HKEY_CLASSES_ROOT, cls + L"\\Implemented Categories\\" + GuidText(kCatIdControl)),
  };
  for (HRESULT hr : steps)
    if (FAILED(hr)) return hr;
  return S_OK;
}

}  // namespace

HRESULT RegisterServer() {
  HRESULT hr = WriteClassKeys();
  if (FAILED(hr)) {
    // Partial writes are removed before failing, so a failed registration leaves no class keys
    // behind.
    UnregisterServer();
    return SELFREG_E_CLASS;
  }
  ComPtr<ITypeLib> library;
  hr = LoadOwnTypeLibrary(library);
  if (SUCCEEDED(hr)) {
    std::wstring path = ModulePath();
    // data() gives a non-const pointer, which RegisterTypeLib's parameter needs.
    hr = RegisterTypeLib(library.Get(), path.data(), nullptr);
  }
  if (FAILED(hr)) {
    UnregisterServer();
    return SELFREG_E_TYPELIB;
  }
  return S_OK;
}

HRESULT UnregisterServer() {
  DeleteTree(HKEY_CLASSES_ROOT, L"CLSID\\" + GuidText(CLSID_OrvessaCtl));
  DeleteTree(HKEY_CLASSES_ROOT, kProgId);
  // Not registered is as good as unregistered.
  UnRegisterTypeLib(LIBID_Orvessa, kTypeLibMajor, kTypeLibMinor, kTypeLibLcid, sizeof(void*) == 8 ? SYS_WIN64 : SYS_WIN32);
  return S_OK;
}

}  // namespace orvessa_com
