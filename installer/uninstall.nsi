; Zumora's uninstaller (uninstall.exe in the program's folder). Started from that folder it
; refuses while Zumora runs (exit code 2, nothing removed), otherwise it copies itself to the
; temporary folder and runs from there, so that it can remove its own file. It removes what
; the installer put there and nothing else: the user's own files, and the layer script or menu
; once the user has changed them, stay, and it says so.
; Defines given by CMake: ARCH, IDENTITY_NSH, ICON, SHIP_DIR, OUTFILE.
!include "common.nsh"
!include StrFunc.nsh
${StrRep}
!include "${SHIP_DIR}/guide_files.nsh"   ; REMOVE_GUIDE

Name "${PRODUCT} ${VERSION}"
Caption "${PRODUCT} のアンインストール"
OutFile "${OUTFILE}"
VIAddVersionKey /LANG=1041 "FileDescription" "${PRODUCT} のアンインストール"
ShowInstDetails show

Var Kept   ; names of the files left in the folder

!define MUI_WELCOMEPAGE_TITLE "Zumora のアンインストール"
!define MUI_WELCOMEPAGE_TEXT "Zumora ${VERSION} をこのコンピューターから削除します。$\r$\n$\r$\nあなたが作ったファイルや変更した Plus.scr・Zumora.mnu は、${ZUMORA_DIR} に残します。$\r$\n$\r$\n[アンインストール] をクリックすると削除を始めます。"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW WelcomeShow
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "Zumora を削除しました"
!define MUI_FINISHPAGE_TEXT "Zumora ${VERSION} を削除しました。$Kept"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_LANGUAGE "Japanese"

Function .onInit
  !insertmacro REFUSE_WHILE_RUNNING "アンインストール"
  !if ${ARCH} == x86_64
    SetRegView 64
  !endif
  StrCpy $INSTDIR "${ZUMORA_DIR}"
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/FROMTEMP" $1
  ${If} ${Errors}
    ; The first start: a copy in the temporary folder does the work.
    GetTempFileName $1
    Delete "$1"
    CreateDirectory "$1"
    CopyFiles /SILENT "$EXEPATH" "$1\uninstall.exe"
    ClearErrors
    ${If} ${Silent}
      Exec '"$1\uninstall.exe" /S /FROMTEMP'
    ${Else}
      Exec '"$1\uninstall.exe" /FROMTEMP'
    ${EndIf}
    ${If} ${Errors}
      MessageBox MB_ICONSTOP|MB_OK "アンインストールを始められません。" /SD IDOK
      SetErrorLevel 1
    ${Else}
      SetErrorLevel 0
    ${EndIf}
    Quit
  ${EndIf}
FunctionEnd

Function WelcomeShow
  GetDlgItem $0 $HWNDPARENT 1
  SendMessage $0 ${WM_SETTEXT} 0 "STR:アンインストール"
FunctionEnd

; Removes the file $INSTDIR\$R2, which the user may have edited, only while it is as
; installed (by its recorded stamp; a file without a record is left).
Function RemoveIfAsInstalled
  StrCpy $R0 "$INSTDIR\$R2"
  Call FileStamp
  ReadRegStr $R1 HKLM "${UNINSTALL_KEY}" "Stamp $R2"
  ${If} $R9 != ""
    ${If} $R9 == $R1
      Delete "$R0"
    ${Else}
      DetailPrint "変更された $R2 は残します"
    ${EndIf}
  ${EndIf}
FunctionEnd

; The file and the new one an upgrade put beside it when the user had edited it.
!macro REMOVE_EDITABLE NAME
  StrCpy $R2 "${NAME}"
  Call RemoveIfAsInstalled
  ReadRegStr $R2 HKLM "${UNINSTALL_KEY}" "Beside ${NAME}"
  ${If} $R2 != ""
    Call RemoveIfAsInstalled
  ${EndIf}
!macroend

Section "-remove"
  SetShellVarContext all
  !insertmacro REGSVR32 "/u"
  Delete "$INSTDIR\Zumora.exe"
  Delete "$INSTDIR\Orvessa.dll"
  Delete "$INSTDIR\bin\zumora-cli.exe"
  RMDir "$INSTDIR\bin"
  !insertmacro REMOVE_EDITABLE "Plus.scr"
  !insertmacro REMOVE_EDITABLE "Zumora.mnu"
  !insertmacro REMOVE_GUIDE
  ; The first start may still be on its way out.
  StrCpy $2 0
  ${Do}
    ClearErrors
    Delete "$INSTDIR\uninstall.exe"
    ${IfNot} ${Errors}
      ${Break}
    ${EndIf}
    IntOp $2 $2 + 1
    ${If} $2 > 50
      DetailPrint "uninstall.exe を削除できません"
      ${Break}
    ${EndIf}
    Sleep 100
  ${Loop}
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Zumora\Zumora.lnk"
  Delete "$SMPROGRAMS\Zumora\Zumora ユーザーガイド.lnk"
  Delete "$SMPROGRAMS\Zumora\Zumora のアンインストール.lnk"
  RMDir "$SMPROGRAMS\Zumora"

  ReadRegDWORD $0 HKLM "${UNINSTALL_KEY}" "PathAdded"
  ${If} $0 == 1
    ReadRegStr $0 HKLM "${ENVIRONMENT_KEY}" "Path"
    StrLen $1 $0
    ${If} $1 < 900
      ${StrRep} $1 "$0" ";${CLI_DIR}" ""
      ${If} $1 == $0
        ${StrRep} $1 "$0" "${CLI_DIR};" ""
      ${EndIf}
      ${If} $1 == $0
        ${StrRep} $1 "$0" "${CLI_DIR}" ""
      ${EndIf}
      WriteRegExpandStr HKLM "${ENVIRONMENT_KEY}" "Path" "$1"
      SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=2000
    ${EndIf}
  ${EndIf}
  DeleteRegKey HKLM "${UNINSTALL_KEY}"

  ; What is left in the folder is the user's: name it.
  ${If} ${FileExists} "$INSTDIR\*.*"
    StrCpy $Kept ""
    FindFirst $0 $1 "$INSTDIR\*.*"
    ${DoWhile} $1 != ""
      ${If} $1 != "."
      ${AndIf} $1 != ".."
        StrCpy $Kept "$Kept$\r$\n  $1"
      ${EndIf}
      FindNext $0 $1
    ${Loop}
    FindClose $0
    StrCpy $Kept "$\r$\n$\r$\n次のファイルはあなたが作成または変更したものなので、${ZUMORA_DIR} に残しました:$Kept"
    DetailPrint "残したファイル: ${ZUMORA_DIR}"
  ${EndIf}

  ; This copy in the temporary folder goes at the next start of Windows.
  System::Call 'kernel32::MoveFileExW(w "$EXEPATH", p 0, i 4)'
  System::Call 'kernel32::MoveFileExW(w "$EXEDIR", p 0, i 4)'
SectionEnd
