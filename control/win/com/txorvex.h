// TXOrvex: the visual control. It is the status panel and owns the link engine (TOrvex);
// the automation object forwards every member here. Texts are CP932 byte strings.
// The engine's header stays out of this one: it and the type library's header both
// declare TxAcVer, and the automation object includes the latter.
#pragma once

#include <memory>
#include <string>

#include "txpanel.h"

class TOrvex;

namespace orvessa_com {

class TXOrvex : public TXPanel {
 public:
  TXOrvex();
  ~TXOrvex() override;

  long AcSerch();  // search, then show the link on the panel
  bool AcSelect(long value);
  bool IsAc();
  void AcActive();
  std::string GetCommandLine();
  std::string GetHist();
  void AcCommand(const std::string& value);
  void Ac_Lock(bool value);
  std::string Ac_SendCommand(const std::string& value);
  bool Ac_Wait(long value);
  std::string Ac_SetVar(const std::string& name, const std::string& value);
  bool Ac_SetEnv(const std::string& name, const std::string& value);
  std::string Ac_GetEnv(const std::string& name);
  long AcCmd_Select(const std::string& value);
  std::string AcCmd_Id(const std::string& value);
  std::string GetAcPath(long kind);  // kinds outside 1..5 read as acNon
  bool Ac_Menu(const std::string& path);
  void Ac_MakeScript(const std::string& file_name, const std::string& value);
  bool Ac_RunScript(const std::string& file_name);

  long AcCount() const;
  long Interval() const;
  void SetInterval(long milliseconds);  // throws std::invalid_argument below 0
  long AcIndex() const;
  void SetAcIndex(long value);

  std::string ZumenName(long index) const;
  long AcWndHnd(long index) const;
  long TxWndHnd(long index) const;
  long Version(long index) const;

 private:
  std::unique_ptr<TOrvex> engine_;
};

}  // namespace orvessa_com
