' The checks every VBScript test client shares, put in front of each script by the build.
' Wine's script host prints nothing on a runtime error and exits 0: every call goes through
' Check, which also reports an error left in Err, and the last line is the script's own
' verdict, which the test looks for. Only ASCII is echoed.
Option Explicit
On Error Resume Next

Dim failures : failures = 0

Sub Check(name, condition)
  If Err.Number <> 0 Then
    WScript.Echo "FAIL " & name & ": error " & Hex(Err.Number)
    failures = failures + 1
    Err.Clear
  ElseIf Not condition Then
    WScript.Echo "FAIL " & name
    failures = failures + 1
  End If
End Sub

' Text without the control characters and blanks at its end.
Function TrimEnd(text)
  Dim t : t = text
  Do While Len(t) > 0
    If Asc(Right(t, 1)) > 32 Then Exit Do
    t = Left(t, Len(t) - 1)
  Loop
  TrimEnd = t
End Function

' The last line: the verdict.
Sub Verdict()
  If failures = 0 Then
    WScript.Echo "VERDICT PASS"
  Else
    WScript.Echo "VERDICT FAIL (" & failures & ")"
  End If
End Sub
