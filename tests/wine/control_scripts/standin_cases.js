// Wine's script host (JScript) drives the control against stand-in CADs: two releases side
// by side, instances that cannot be linked, a window that vanishes under a link (an
// exception with a description), prompts, cancel, and a drawing exported for the runner.
//   cscript standin_cases.js <script_user.exe> <dxf path>
// Run from a CP932 copy with tests/wine/support/script_checks.js in front (check, step,
// trimEnd, verdict); only ASCII is echoed; the last line is the verdict.
var LT98 = "C:\\Program Files\\AutoCAD LT 98\\aclt.exe";
var LT2000 = "C:\\Program Files\\ACAD LT 2000\\aclt.exe";
var helper = WScript.Arguments(0);
var dxf = WScript.Arguments(1);
var shell = new ActiveXObject("WScript.Shell");

// The helper beside the script: its exit code is its answer.
function user(args) { return shell.Run("\"" + helper + "\" " + args, 0, true); }
function startCad(exe, drawing, options) {
  shell.Run("\"" + exe + "\" --drawing " + drawing + " " + options, 1, false);
  check("stand-in " + drawing + " up", user("wait-ready " + drawing) == 0);
}
function closeCad(drawing) {
  shell.Run("\"" + LT98 + "\" --close-all", 0, true);
  check("stand-in " + drawing + " closed", user("wait-gone " + drawing) == 0);
}
// The description of the failure fn raises, or null when it raises none.
function failureOf(fn) {
  try { fn(); } catch (e) { return String(e.description); }
  return null;
}

step("two releases", function () {
  startCad(LT98, "js98.dwg", "");
  startCad(LT2000, "js2000.dwg", "");
  var ctl = new ActiveXObject("Orvessa.OrvessaCtl");
  check("AcSerch counts both", ctl.AcSerch() == 2);
  check("AcCount", ctl.AcCount == 2);
  var lt98 = -1, lt2000 = -1;
  for (var i = 0; i < 2; i++) {
    var name = ctl.ZumenName(i);
    if (name == "js98.dwg") lt98 = i;
    if (name == "js2000.dwg") lt2000 = i;
    check("AcWndHnd " + i, ctl.AcWndHnd(i) != 0 && ctl.AcWndHnd(i) == user("main " + name));
    check("TxWndHnd " + i, ctl.TxWndHnd(i) != 0 && ctl.TxWndHnd(i) == user("text " + name));
  }
  check("ZumenName of both", lt98 >= 0 && lt2000 >= 0);
  check("Version of LT 98", ctl.Version(lt98) == 5);
  // On NT an LT's kind comes from the executable App Paths names (LT 98's), not from the
  // process: the LT 2000 window reads as LT 98 too.
  check("Version of LT 2000 through App Paths", ctl.Version(lt2000) == 5);
  check("linked to instance 0", ctl.AcIndex == 0 && ctl.IsAc());

  check("AcSelect 1", ctl.AcSelect(1));
  check("AcIndex after AcSelect", ctl.AcIndex == 1);
  ctl.AcCommand("LINE{ENTER}");
  check("typed into the other instance", user("idle " + ctl.ZumenName(1)) == 1);
  check("nothing typed into instance 0", user("idle " + ctl.ZumenName(0)) == 0);
  ctl.AcCommand("{ESC}");
  ctl.AcIndex = 15;
  check("AcIndex 15 keeps the link", ctl.AcIndex == 1 && ctl.IsAc());
  ctl.AcIndex = -3;
  check("AcIndex -3 selects 0", ctl.AcIndex == 0);

  check("AcSelect LT 98", ctl.AcSelect(lt98));
  ctl.Interval = 50;
  check("Ac_SendCommand returns the point prompt",
        ctl.Ac_SendCommand("LINE\r0,0\r") == "次の点を指定 または [元に戻す(U)]:");
  check("cancel stops the wait", ctl.Ac_SendCommand("{Esc}") == "ｺﾏﾝﾄﾞ:");
  check("a command that ends at once gives \"\"", ctl.Ac_SendCommand("LINE\r0,0\r100,50\r\r") === "");
  // Waiting in the control while the user works in the CAD (acting once the wait has
  // begun): a point ends a wait for one input at the next prompt; a cancel there ends a
  // wait for the command prompt with 1, which reads false.
  ctl.AcCommand("LINE{ENTER}0,0{ENTER}");
  shell.Run("\"" + helper + "\" user js98.dwg 37,21", 0, false);
  check("Ac_Wait 1 ends at the next prompt", ctl.Ac_Wait(1));
  check("the user's point arrived", ctl.GetHist().indexOf("37,21") >= 0);
  shell.Run("\"" + helper + "\" user js98.dwg {ESC}", 0, false);
  check("Ac_Wait 0 stopped by the cancel", !ctl.Ac_Wait(0));
  check("cancelled by the user", /\*ｷｬﾝｾﾙ\*$/.test(trimEnd(ctl.GetHist())));
  ctl.AcCommand("LINE\r100,50\r100,0\r\r");
  ctl.AcCommand("FILEDIA\r0\rDXFOUT\r\"" + dxf + "\"\r");
  check("DXFOUT", new ActiveXObject("Scripting.FileSystemObject").FileExists(dxf));
  ctl = null;
  closeCad("js98.dwg");
  closeCad("js2000.dwg");
});

step("vanished text window", function () {
  startCad(LT98, "jsvanish.dwg", "");
  var ctl = new ActiveXObject("Orvessa.OrvessaCtl");
  check("AcSerch before", ctl.AcSerch() == 1 && ctl.IsAc());
  check("text window closed", user("close-text jsvanish.dwg") == 0);
  var failure = failureOf(function () { ctl.GetCommandLine(); });
  check("GetCommandLine throws", failure !== null);
  check("with a description", failure !== null && failure.length > 0);
  check("GetHist throws with a description", (failureOf(function () { ctl.GetHist(); }) || "").length > 0);
  check("AcSerch after the failure", ctl.AcSerch() == 1);
  check("no text window recorded", ctl.TxWndHnd(0) == 0);
  closeCad("jsvanish.dwg");
  startCad(LT98, "jsafter.dwg", "");
  check("AcSerch links a new instance", ctl.AcSerch() == 1 && ctl.IsAc());
  check("its command line", trimEnd(ctl.GetCommandLine()) == "ｺﾏﾝﾄﾞ:");
  ctl = null;
  closeCad("jsafter.dwg");
});

step("instances that cannot be linked", function () {
  startCad(LT98, "jsbare.dwg", "--no-text-children");
  var ctl = new ActiveXObject("Orvessa.OrvessaCtl");
  check("bare: counted", ctl.AcSerch() == 1);
  check("bare: text window recorded", ctl.TxWndHnd(0) != 0 && ctl.TxWndHnd(0) == user("text jsbare.dwg"));
  check("bare: not linked", !ctl.IsAc() && !ctl.AcSelect(0));
  ctl = null;
  closeCad("jsbare.dwg");

  startCad(LT98, "jsmodal.dwg", "--modal");
  ctl = new ActiveXObject("Orvessa.OrvessaCtl");
  check("modal: counted", ctl.AcSerch() == 1);
  check("modal: not linked", !ctl.IsAc() && !ctl.AcSelect(0));
  ctl = null;
  closeCad("jsmodal.dwg");
});

verdict();
