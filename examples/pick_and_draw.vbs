' pick_and_draw.vbs - Orvessa コントロールをスクリプトから使う例
'
' 起動中の AutoCAD LT を探してリンクし、ユーザに点を指示してもらい、
' その点に円(半径 10)と文字「基準点」を作図します。
'
' 使い方 (Orvessa.dll を登録してから):
'   regsvr32 Orvessa.dll
'   cscript //nologo pick_and_draw.vbs
'
' このファイルは Shift-JIS (CP932) で保存してください。スクリプト ホストは
' スクリプトを ANSI コード ページで読みます。
Option Explicit

Const CircleRadius = 10
Const TextHeight = 2.5
Const Label = "基準点"

Dim ctl, point, parts, xy, prompt

' エラーはすべて自分で確かめ、分かる言葉で伝えて終わります。
On Error Resume Next

Sub Quit(message)
  WScript.Echo "pick_and_draw: " & message
  WScript.Quit 1
End Sub

' 直前の呼び出しが失敗していれば、その説明を添えて終わります。
Sub CheckCall(what)
  If Err.Number <> 0 Then
    Quit what & " failed: " & Err.Description & " (0x" & Hex(Err.Number) & ")"
  End If
End Sub

Set ctl = CreateObject("Orvessa.OrvessaCtl")
If Err.Number <> 0 Or Not IsObject(ctl) Then
  Quit "Orvessa.OrvessaCtl is not available: register it with regsvr32 Orvessa.dll"
End If

' 起動中の AutoCAD を探します (0 なら見つからない)。
Dim found
found = ctl.AcSerch
CheckCall "AcSerch"
If found = 0 Then Quit "no AutoCAD LT is running: start it and try again"
' 見つかってもダイアログが開いているとリンクできません。
If Not ctl.IsAc Then Quit "AutoCAD LT was found but could not be linked (close its dialogs)"

' ユーザに点を指示してもらいます。Esc や中止では "" が返ります。
WScript.Echo "Pick a point in AutoCAD LT (Esc cancels)."
point = ctl.AcCmd_Id("")
CheckCall "AcCmd_Id"
If point = "" Then Quit "no point was picked"
WScript.Echo "Picked point: " & point

' 返る値は "x,y,z"。作図には x,y を使います。
parts = Split(point, ",")
If UBound(parts) < 1 Then Quit "unexpected point text: " & point
xy = parts(0) & "," & parts(1)

' 円: Ac_SendCommand はコマンドが次の入力を求めるとそのプロンプトを返し、
' コマンドが終わってコマンド プロンプトに戻ると "" を返します。
prompt = ctl.Ac_SendCommand("CIRCLE" & vbCr & xy & vbCr)
CheckCall "Ac_SendCommand CIRCLE"
If prompt = "" Then Quit "CIRCLE did not ask for its radius"
prompt = ctl.Ac_SendCommand(CircleRadius & vbCr)
CheckCall "Ac_SendCommand radius"
If prompt <> "" Then Quit "CIRCLE did not end after its radius"

' 文字: AcCommand は待たずに送ります。{ENTER} は改行と同じです。
ctl.AcCommand "TEXT{ENTER}" & xy & "{ENTER}" & TextHeight & "{ENTER}0{ENTER}" & Label & "{ENTER}"
CheckCall "AcCommand TEXT"

WScript.Echo "Drew a circle and a text at " & xy & "."
WScript.Quit 0
