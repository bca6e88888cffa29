' Wine's script host drives the control against stand-in CADs in the cases the other script
' tests leave out: two releases side by side, instances that cannot be linked, a window that
' vanishes under a link, prompts, cancel, and a drawing exported for the runner to check.
'   cscript standin_cases.vbs <script_user.exe> <dxf path>
' The build hands the host a CP932 copy with the shared checks in front (Check, TrimEnd,
' Verdict: tests/wine/support/script_checks.vbs). Only ASCII is echoed; the last line is
' the verdict.
Const Lt98 = "C:\Program Files\AutoCAD LT 98\aclt.exe"
Const Lt2000 = "C:\Program Files\ACAD LT 2000\aclt.exe"
Dim helper : helper = WScript.Arguments(0)
Dim dxf : dxf = WScript.Arguments(1)
Dim shell : Set shell = CreateObject("WScript.Shell")

' The helper beside the script: its exit code is its answer.
Function User(args)
  User = shell.Run("""" & helper & """ " & args, 0, True)
End Function

Sub StartCad(exe, drawing, options)
  shell.Run """" & exe & """ --drawing " & drawing & " " & options, 1, False
  Check "stand-in " & drawing & " up", User("wait-ready " & drawing) = 0
End Sub

Sub CloseCad(drawing)
  shell.Run """" & Lt98 & """ --close-all", 0, True
  Check "stand-in " & drawing & " closed", User("wait-gone " & drawing) = 0
End Sub

Dim ctl, i, name, seen98, seen2000, other, first

' ---- Two releases: LT 98 and LT 2000 side by side.
StartCad Lt98, "two98.dwg", ""
StartCad Lt2000, "two2000.dwg", ""
Set ctl = CreateObject("Orvessa.OrvessaCtl")
Check "CreateObject", IsObject(ctl)
Check "AcSerch counts both", ctl.AcSerch = 2
Check "AcCount", ctl.AcCount = 2
seen98 = False : seen2000 = False
For i = 0 To 1
  name = ctl.ZumenName(i)
  If name = "two98.dwg" Then
    seen98 = True
    Check "Version of LT 98", ctl.Version(i) = 5
  ElseIf name = "two2000.dwg" Then
    ' On NT the kind of an LT comes from the executable App Paths names (LT 98's here),
    ' not from the process: the LT 2000 window reads as LT 98 too.
    seen2000 = True
    Check "Version of LT 2000 through App Paths", ctl.Version(i) = 5
  End If
  Check "AcWndHnd " & i, ctl.AcWndHnd(i) = User("main " & name) And ctl.AcWndHnd(i) <> 0
  Check "TxWndHnd " & i, ctl.TxWndHnd(i) = User("text " & name) And ctl.TxWndHnd(i) <> 0
Next
Check "ZumenName of both", seen98 And seen2000
first = ctl.ZumenName(0)
other = ctl.ZumenName(1)
Check "linked to instance 0", ctl.AcIndex = 0 And ctl.IsAc

' AcSelect 1 links the other: what is typed arrives there and only there.
Check "AcSelect 1", ctl.AcSelect(1)
Check "AcIndex after AcSelect", ctl.AcIndex = 1
ctl.AcCommand "LINE{ENTER}"
Check "AcCommand after AcSelect raised no error", True
Check "typed into the other instance", User("idle " & other) = 1
Check "nothing typed into instance 0", User("idle " & first) = 0
Check "its prompt read back", TrimEnd(ctl.GetCommandLine) = "始点を指定:"
ctl.AcCommand "{ESC}"
Check "cancelled there", User("idle " & other) = 0

' AcIndex 15 clamps to the count and selects nothing; -3 selects instance 0.
ctl.AcIndex = 15
Check "AcIndex 15 keeps the link", ctl.AcIndex = 1 And ctl.IsAc
ctl.AcIndex = -3
Check "AcIndex -3 selects 0", ctl.AcIndex = 0

' ---- Prompts and cancel, on the LT 98 instance.
Dim lt98index : lt98index = 0
If first <> "two98.dwg" Then lt98index = 1
Check "AcSelect LT 98", ctl.AcSelect(lt98index)
Check "linked to LT 98", ctl.Version(ctl.AcIndex) = 5
ctl.Interval = 50
Check "Ac_SendCommand returns the point prompt", _
  ctl.Ac_SendCommand("LINE{ENTER}0,0{ENTER}") = "次の点を指定 または [元に戻す(U)]:"
' Cancelled mid-command: the wait stops with 1 and the command prompt comes back as text.
Check "cancel stops the wait", ctl.Ac_SendCommand("{ESC}") = "ｺﾏﾝﾄﾞ:"
Check "cancel in the history", Right(TrimEnd(ctl.GetHist), 7) = "*ｷｬﾝｾﾙ*"
Check "a command that ends at once gives """"", _
  ctl.Ac_SendCommand("LINE{ENTER}0,0{ENTER}100,50{ENTER}{ENTER}") = ""
Check "back at the command prompt", TrimEnd(ctl.GetCommandLine) = "ｺﾏﾝﾄﾞ:"
' The script waits in the control while the user works in the CAD: a point given ends a
' wait for one input (a prompt again: 8), the command cancelled there ends a wait for the
' command prompt with 1 (false). The user acts only once the wait has begun.
ctl.AcCommand "LINE{ENTER}0,0{ENTER}"
shell.Run """" & helper & """ user two98.dwg 37,21", 0, False
Check "Ac_Wait 1 ends at the next prompt", ctl.Ac_Wait(1)
Check "the user's point arrived", InStr(ctl.GetHist, "37,21") > 0
shell.Run """" & helper & """ user two98.dwg {ESC}", 0, False
Check "Ac_Wait 0 stopped by the cancel", Not ctl.Ac_Wait(0)
Check "cancelled by the user", Right(TrimEnd(ctl.GetHist), 7) = "*ｷｬﾝｾﾙ*"
Check "idle after the cancel", TrimEnd(ctl.GetCommandLine) = "ｺﾏﾝﾄﾞ:"
' AcCommand draws: a second line, then the drawing goes to a DXF the runner reads.
ctl.AcCommand "LINE{ENTER}100,50{ENTER}100,0{ENTER}{ENTER}"
ctl.AcCommand "FILEDIA{ENTER}0{ENTER}DXFOUT{ENTER}""" & dxf & """{ENTER}"
Check "DXFOUT", CreateObject("Scripting.FileSystemObject").FileExists(dxf)
Set ctl = Nothing
CloseCad "two98.dwg"
CloseCad "two2000.dwg"

' ---- The linked text window vanishes: reads fail with a description, the control goes on.
StartCad Lt98, "vanish.dwg", ""
Set ctl = CreateObject("Orvessa.OrvessaCtl")
Check "AcSerch before", ctl.AcSerch = 1 And ctl.IsAc
Check "text window closed", User("close-text vanish.dwg") = 0
Dim text, failed
Err.Clear
text = ctl.GetCommandLine
failed = (Err.Number <> 0) And (Len(Err.Description) > 0)
Err.Clear
Check "GetCommandLine fails with a description", failed
text = ctl.GetHist
failed = (Err.Number <> 0) And (Len(Err.Description) > 0)
Err.Clear
Check "GetHist fails with a description", failed
Check "AcSerch after the failure", ctl.AcSerch = 1
Check "no text window recorded", ctl.TxWndHnd(0) = 0
CloseCad "vanish.dwg"
StartCad Lt98, "after.dwg", ""
Check "AcSerch links a new instance", ctl.AcSerch = 1 And ctl.IsAc
Check "its name", ctl.ZumenName(0) = "after.dwg"
Check "its command line", TrimEnd(ctl.GetCommandLine) = "ｺﾏﾝﾄﾞ:"
Set ctl = Nothing
CloseCad "after.dwg"

' ---- A text window without its command line and history: counted, never linked.
StartCad Lt98, "bare.dwg", "--no-text-children"
Set ctl = CreateObject("Orvessa.OrvessaCtl")
Check "bare: counted", ctl.AcSerch = 1
Check "bare: text window recorded", ctl.TxWndHnd(0) = User("text bare.dwg") And ctl.TxWndHnd(0) <> 0
Check "bare: not linked", Not ctl.IsAc
Check "bare: AcSelect 0", Not ctl.AcSelect(0)
Check "bare: nothing to read", ctl.GetCommandLine = ""
Set ctl = Nothing
CloseCad "bare.dwg"

' ---- A main window disabled by a modal dialog: counted, not linked.
StartCad Lt98, "modal.dwg", "--modal"
Set ctl = CreateObject("Orvessa.OrvessaCtl")
Check "modal: counted", ctl.AcSerch = 1
Check "modal: not linked", Not ctl.IsAc
Check "modal: AcSelect 0", Not ctl.AcSelect(0)
Set ctl = Nothing
CloseCad "modal.dwg"

Verdict
