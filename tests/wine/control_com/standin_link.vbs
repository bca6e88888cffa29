' A script host linked to the stand-in CAD (installed where the AutoCAD LT 98 keys point)
' through the control: Japanese texts cross the boundary both ways. The build hands Wine's
' script host a CP932 copy of this file with the shared checks in front (Check, TrimEnd,
' Verdict: tests/wine/support/script_checks.vbs); only ASCII is echoed, and the last line
' is the verdict the test looks for.
Const Standin = "C:\Program Files\AutoCAD LT 98\aclt.exe"

Dim shell, ctl, i, found
Set shell = CreateObject("WScript.Shell")

' About a second (Wine's script host has no WScript.Sleep).
Sub Pause()
  shell.Run "ping -n 2 127.0.0.1", 0, True
End Sub

shell.Run """" & Standin & """ --drawing 図面2.dwg", 1, False
Set ctl = CreateObject("Orvessa.OrvessaCtl")
Check "CreateObject", IsObject(ctl)

' Start-up wait: the stand-in needs a moment to open its windows.
found = 0
For i = 1 To 30
  found = ctl.AcSerch
  If found = 1 Then
    If ctl.IsAc Then Exit For
  End If
  Pause
Next
Check "AcSerch finds the stand-in", found = 1
Check "IsAc", ctl.IsAc
Check "ZumenName", ctl.ZumenName(0) = "図面2.dwg"
Check "Version", ctl.Version(0) = 5
ctl.AcCommand "LINE{ENTER}0,0{ENTER}100,50{ENTER}{ENTER}"
Check "AcCommand", True
Check "command prompt", TrimEnd(ctl.GetCommandLine) = "ｺﾏﾝﾄﾞ:"
Check "history", InStr(ctl.GetHist, "ｺﾏﾝﾄﾞ: LINE") > 0
ctl.Interval = 50
Check "Ac_SendCommand to the command prompt", ctl.Ac_SendCommand("{ESC}") = "ｺﾏﾝﾄﾞ:"

' Too long to deliver: an error with a description, and the link stays.
Err.Clear
ctl.AcCommand "LINE" & vbCr & "0,0" & vbCr & String(300, "1") & vbCr
Dim refused : refused = (Err.Number <> 0) And (Len(Err.Description) > 0)
Err.Clear
Check "refused delivery reported", refused
Check "still linked", ctl.IsAc

Set ctl = Nothing
shell.Run """" & Standin & """ --close-all", 0, True

Verdict
