/*
 * Converts whatever an automation member's body throws into an HRESULT, and publishes the message
 * as the thread's error info, with the control's source name and IID_IOrvessaCtl.
 */
#include "member_guard.h"

#include <oleauto.h>

#include <new>
#include <stdexcept>
#include <string>

#include "com_ptr.h"
#include "engine/orvex.h"

// From the type library's generated identifiers (kept apart from orvex.h: both name TxAcVer).
extern "C" const IID IID_IOrvessaCtl;

namespace orvessa_com {
namespace {

std::wstring FromAnsi(const char* text) {
  std::string bytes = text ? text : "";
  if (bytes.empty()) return {};
  // The first call measures the wide length and the second converts; a failed measure gives 0 and
  // so an empty result.
  int chars = MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(chars), L'\0');
  MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), out.data(), chars);
  return out;
}

void PublishErrorInfo(const std::wstring& description) {
  ComPtr<ICreateErrorInfo> create;
  if (FAILED(CreateErrorInfo(&create))) return;
  create->SetGUID(IID_IOrvessaCtl);
  create->SetSource(const_cast<LPOLESTR>(L"Orvessa.OrvessaCtl"));
  create->SetDescription(const_cast<LPOLESTR>(description.c_str()));
  ComPtr<IErrorInfo> info;
  if (SUCCEEDED(create.As(&info))) SetErrorInfo(0, info.Get());
}

HRESULT Fail(HRESULT status, const char* what) noexcept {
  try {
    std::wstring description = FromAnsi(what);
    if (description.empty()) description = L"Orvessa: unexpected failure";
    PublishErrorInfo(description);
  } catch (...) {
    // Building the description can itself throw; in that case the error info is cleared and the
    // status is still returned.
    SetErrorInfo(0, nullptr);
  }
  return status;
}

}  // namespace

HRESULT RunGuarded(MemberBody body) noexcept {
  // Clears error info left by an earlier call, so a success carries no stale description.
  SetErrorInfo(0, nullptr);
  try {
    body();
    return S_OK;
  } catch (const OrvexAbort&) {
    return E_ABORT;  // silent: the host sees the status and no description
  } catch (const OrvexError& e) {
    return Fail(E_FAIL, e.what());
  } catch (const std::bad_alloc&) {
    return Fail(E_OUTOFMEMORY, "Orvessa: out of memory");
  } catch (const std::invalid_argument& e) {
    return Fail(E_INVALIDARG, e.what());
  } catch (const std::exception& e) {
    return Fail(E_FAIL, e.what());
  } catch (...) {
    return Fail(E_UNEXPECTED, nullptr);
  }
}

}  // namespace orvessa_com
