// The link engine behind the control: instance table and link (TALinks), command channel,
// helpers and script files (TOrvex). Everything here works on CP932 byte strings; the COM
// layer converts at the automation boundary.
//
// Failures are C++ exceptions: OrvexError carries a message for the host's error
// description; OrvexAbort is a failure without a message (AcActive). The COM layer turns
// both into failure statuses; nothing else may escape a member.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "product_version.h"

enum TxAcVer : int32_t { acNon = 0, acR13 = 1, acLT95 = 2, acR14 = 3, acLT97 = 4, acLT98 = 5 };

struct OrvexError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
struct OrvexAbort : std::exception {
  const char* what() const noexcept override { return ""; }
};

struct TAcList {
  std::string ZumenName;
  HWND AcWndHnd = nullptr;
  HWND TxWndHnd = nullptr;
  HWND ViewHnd = nullptr;
  uint8_t Version = acNon;
};

// The engine's public surface, one method per automation member (TXOrvex forwards to
// these). The classes may grow private members and helpers; these signatures stay.
class TALinks {
 public:
  virtual ~TALinks() = default;
  long Search();                           // AcSerch (without the panel update)
  virtual bool SelectInstance(long index);  // writes the link
  virtual bool SelectIfAny(long index);     // AcSelect
  bool IsLinked() const;                   // IsAc
  void Activate();                         // AcActive; throws OrvexAbort when not in front
  long Count() const;                      // AcCount
  long Index() const;                      // AcIndex (read)
  void SetIndex(long value);               // AcIndex (write): clamps, then selects
  TAcList Record(long index) const;        // clamped to 0..255

 protected:
  TAcList table_[256];
  long count_ = 0;
  long index_ = 0;
  HWND main_ = nullptr, text_ = nullptr, cmdline_ = nullptr, history_ = nullptr;
  DWORD main_thread_ = 0;  // the thread of main_ when it was linked
  orvessa::win::ProductVersions versions_;  // kept from search to search
};

namespace orvessa::win {
class PollingThread;
}

class TOrvex : public TALinks {
 public:
  TOrvex();
  ~TOrvex() override;
  TOrvex(const TOrvex&) = delete;
  TOrvex& operator=(const TOrvex&) = delete;

  std::string GetCommandLine();
  std::string GetHist();
  void AcCommand(const std::string& value);
  void Ac_Lock(bool value);
  std::string Ac_SendCommand(const std::string& value);
  bool Ac_Wait(long count);
  std::string Ac_SetVar(const std::string& name, const std::string& value);
  bool Ac_SetEnv(const std::string& name, const std::string& value);
  std::string Ac_GetEnv(const std::string& name);
  long AcCmd_Select(const std::string& keyword);
  std::string AcCmd_Id(const std::string& keyword);
  std::string GetAcPath(long kind);  // kind already mapped to 0..5
  bool Ac_Menu(const std::string& path);
  void Ac_MakeScript(const std::string& file_name, const std::string& value);  // throws OrvexError
  bool Ac_RunScript(const std::string& file_name);

  long interval = 200;  // Interval

 private:
  // Sends a text (key names replaced) to the command line; the copy-data message's result.
  LRESULT Deliver(const std::string& text);
  // One wait on a polling thread; `deliver_first` goes out after the snapshot.
  int32_t WaitFor(int stop_mask, const std::string* deliver_first);
  // Delivers and waits for a prompt (Ac_SendCommand without reading the result).
  int32_t SendAndWait(const std::string& text);

  // Runs every wait of this engine; its thread starts with the first wait and ends with the
  // engine.
  std::unique_ptr<orvessa::win::PollingThread> poller_;
};
