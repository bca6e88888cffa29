; The Zumora installer: the program, the control, the layer set, the menu, zumora-cli and the
; user guide into the program's fixed folder, after the user has read and agreed to the
; licence. Built with makensis; defines given by CMake:
;   ARCH (i686 | x86_64), IDENTITY_NSH, ICON, LICENSE_FILE, ZUMORA_EXE, ORVESSA_DLL,
;   ZUMORA_CLI, UNINSTALLER (built from uninstall.nsi), SHIP_DIR (Plus.scr, Zumora.mnu,
;   guide\), OUTFILE.
!include "common.nsh"
!include StrFunc.nsh
${StrStr}
!include "${SHIP_DIR}/guide_files.nsh"   ; INSTALL_GUIDE, REMOVE_GUIDE: the guide's own files

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
VIAddVersionKey /LANG=1041 "FileDescription" "${PRODUCT} セットアップ"
ShowInstDetails show

Var FinishNote   ; what the finish page adds: files kept on an upgrade, where zumora-cli is

!define MUI_ABORTWARNING
!if ${ARCH} == x86_64
  ; This setup is for 64-bit automation hosts; the program AutoCAD LT works with is the
  ; 32-bit one, from the other setup: the welcome page says so before anything else.
  !define MUI_WELCOMEPAGE_TITLE "Zumora 64 ビット版コントロールのセットアップへようこそ"
  !define MUI_WELCOMEPAGE_TEXT "このセットアップ (Zumora-${VERSION}-setup-x64.exe) は、64 ビットのオートメーション ホスト (64 ビット版の Office、64 ビットのスクリプト ホストなど) から使う 64 ビット版のコントロール Orvessa.dll をインストールします。$\r$\n$\r$\nAutoCAD LT で Zumora を使うのであれば、このセットアップではなく 32 ビット版のセットアップ Zumora-${VERSION}-setup.exe を実行してください。AutoCAD LT に必要なのは 32 ビット版です。$\r$\n$\r$\n実行中の Zumora は終了しておいてください。[次へ] をクリックして続けてください。"
!else
  !define MUI_WELCOMEPAGE_TEXT "Zumora ${VERSION} をインストールします。Zumora は AutoCAD LT 98 / 2000 で建具・階段・記号を作図する補助ソフトです (別途 AutoCAD LT が必要です)。$\r$\n$\r$\n実行中の Zumora は終了しておいてください。[次へ] をクリックして続けてください。"
!endif
!insertmacro MUI_PAGE_WELCOME
!define MUI_LICENSEPAGE_TEXT_TOP "Zumora は ${LICENSE_NAME} のもとで配布されています (${COPYRIGHT})。ライセンスは英語の原文で、日本語訳は参考です。"
!insertmacro MUI_PAGE_LICENSE "${LICENSE_FILE}"
!define MUI_DIRECTORYPAGE_TEXT_TOP "Zumora は次のフォルダにインストールされます。Zumora は画層定義スクリプトなどをこのフォルダから読むため、インストール先は変更できません。"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW FixedFolderShow
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TEXT "Zumora ${VERSION} のインストールが完了しました。$FinishNote"
!if ${ARCH} != x86_64   ; the 64-bit setup is for the control: it offers to start nothing
  !define MUI_FINISHPAGE_RUN "$INSTDIR\Zumora.exe"
  !define MUI_FINISHPAGE_RUN_TEXT "Zumora を起動する"
!endif
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\guide\index.html"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "ユーザーガイドを開く"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW FinishShow
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_LANGUAGE "Japanese"

Function .onInit
  !insertmacro REFUSE_WHILE_RUNNING "セットアップ"
  !if ${ARCH} == x86_64
    ${IfNot} ${RunningX64}
      MessageBox MB_ICONSTOP|MB_OK "この 64 ビット版は 64 ビットの Windows にだけインストールできます。" /SD IDOK
      SetErrorLevel 2
      Quit
    ${EndIf}
    SetRegView 64
  !endif
  StrCpy $INSTDIR "${ZUMORA_DIR}"   ; also against /D=: the programs know no other folder
  Call ChoicesFromCommandLine
FunctionEnd

Var Edited

; $R4 = 1 when the files $R0 and $R3 hold the same bytes.
Function SameContent
  StrCpy $R4 0
  ClearErrors
  FileOpen $R5 "$R0" r
  IfErrors done
  FileOpen $R6 "$R3" r
  IfErrors close_first
  next:
    ClearErrors
    FileReadByte $R5 $R7
    IfErrors first_ended
    FileReadByte $R6 $R8
    IfErrors close
    StrCmp $R7 $R8 next close
  first_ended:
    ClearErrors
    FileReadByte $R6 $R8
    IfErrors 0 close
    StrCpy $R4 1
  close:
    FileClose $R6
  close_first:
    FileClose $R5
  done:
FunctionEnd

; $Edited = 1 when $INSTDIR\NAME is there and is no longer as this product put it: its
; size and time differ from the stamp recorded when it was installed, or, without a record,
; its bytes differ from SOURCE.
!macro EDITED_BY_USER NAME SOURCE
  StrCpy $R0 "$INSTDIR\${NAME}"
  Call FileStamp
  ReadRegStr $R1 HKLM "${UNINSTALL_KEY}" "Stamp ${NAME}"
  StrCpy $Edited 0
  ${If} $R9 != ""
  ${AndIf} $R9 != $R1
    StrCpy $Edited 1
    ${If} $R1 == ""
      InitPluginsDir
      File "/oname=$PLUGINSDIR\${NAME}" "${SOURCE}"
      StrCpy $R3 "$PLUGINSDIR\${NAME}"
      Call SameContent
      ${If} $R4 == 1
        StrCpy $Edited 0
      ${EndIf}
    ${EndIf}
  ${EndIf}
!macroend

; A file the user may have edited. Over a copy that is still as this product installed it the
; new file goes in its place. An edited copy stays: the new file goes beside it as BESIDE,
; recorded as the original is, and the finish page says so. BESIDE is the user's as well once
; edited: it stays, and this version's file is not put in again.
!macro INSTALL_EDITABLE NAME BESIDE SOURCE
  !insertmacro EDITED_BY_USER "${NAME}" "${SOURCE}"
  ${If} $Edited == 1
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Beside ${NAME}" "${BESIDE}"
    !insertmacro EDITED_BY_USER "${BESIDE}" "${SOURCE}"
    ${If} $Edited == 1
      DetailPrint "変更された ${NAME} と ${BESIDE} をどちらも残しました"
      StrCpy $FinishNote "$FinishNote$\r$\n$\r$\n変更された ${NAME} と ${BESIDE} は、どちらもそのまま残しました。"
    ${Else}
      File "/oname=${BESIDE}" "${SOURCE}"
      StrCpy $R0 "$INSTDIR\${BESIDE}"
      Call FileStamp
      WriteRegStr HKLM "${UNINSTALL_KEY}" "Stamp ${BESIDE}" "$R9"
      DetailPrint "変更された ${NAME} を残し、新しいものを ${BESIDE} として入れました"
      StrCpy $FinishNote "$FinishNote$\r$\n$\r$\n変更された ${NAME} はそのまま残し、このバージョンの ${NAME} を ${BESIDE} として同じフォルダに入れました。"
    ${EndIf}
  ${Else}
    File "/oname=${NAME}" "${SOURCE}"
    Call FileStamp
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Stamp ${NAME}" "$R9"
  ${EndIf}
!macroend

; The folder is shown, not chosen.
Function FixedFolderShow
  FindWindow $0 "#32770" "" $HWNDPARENT
  GetDlgItem $1 $0 1019
  SendMessage $1 ${EM_SETREADONLY} 1 0
  GetDlgItem $1 $0 1001
  EnableWindow $1 0
FunctionEnd

Section "Zumora 本体" SecZumora
  SectionIn RO
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File "/oname=Zumora.exe" "${ZUMORA_EXE}"
  File "/oname=Orvessa.dll" "${ORVESSA_DLL}"
  File "/oname=uninstall.exe" "${UNINSTALLER}"
  !insertmacro INSTALL_EDITABLE "Plus.scr" "Plus-${VERSION}.scr" "${SHIP_DIR}/Plus.scr"
  !insertmacro INSTALL_EDITABLE "Zumora.mnu" "Zumora-${VERSION}.mnu" "${SHIP_DIR}/Zumora.mnu"

  !insertmacro REGSVR32 ""
  ${If} $1 != 0
    DetailPrint "Orvessa.dll を登録できません (regsvr32: $1)"
    SetErrors
  ${EndIf}

  CreateDirectory "$SMPROGRAMS\Zumora"
  CreateShortcut "$SMPROGRAMS\Zumora\Zumora.lnk" "$INSTDIR\Zumora.exe"
  CreateShortcut "$SMPROGRAMS\Zumora\Zumora のアンインストール.lnk" "$INSTDIR\uninstall.exe" "" "$INSTDIR\Zumora.exe" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "VersionMajor" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "VersionMinor" 0
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Comments" "AutoCAD LT用作図補助ソフト"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Zumora.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

SectionGroup /e "zumora-cli" SecCliGroup
Section "zumora-cli.exe" SecCli
  SetOutPath "$INSTDIR\bin"
  File "/oname=zumora-cli.exe" "${ZUMORA_CLI}"
  SetOutPath "$INSTDIR"
  StrCpy $FinishNote "$FinishNote$\r$\n$\r$\nzumora-cli は ${CLI_DIR}\zumora-cli.exe にあります。"
SectionEnd

Section /o "PATH に追加" SecPath
  ${IfNot} ${SectionIsSelected} ${SecCli}
    Return
  ${EndIf}
  ReadRegStr $0 HKLM "${ENVIRONMENT_KEY}" "Path"
  ${StrStr} $1 "$0;" "${CLI_DIR};"
  ${If} $1 != ""
    Return   ; already there
  ${EndIf}
  ; A PATH longer than this installer can hold in one string is left as it is, never cut.
  StrLen $1 $0
  ${If} $1 > ${NSIS_MAX_STRLEN}
  ${OrIf} $1 >= 900
    DetailPrint "PATH が長いため変更しません。${CLI_DIR} を手で追加してください。"
    StrCpy $FinishNote "$FinishNote PATH が長いため、このフォルダは PATH に追加していません。"
    Return
  ${EndIf}
  ${If} $0 == ""
    StrCpy $0 "${CLI_DIR}"
  ${Else}
    StrCpy $0 "$0;${CLI_DIR}"
  ${EndIf}
  WriteRegExpandStr HKLM "${ENVIRONMENT_KEY}" "Path" "$0"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "PathAdded" 1
  SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=2000
  StrCpy $FinishNote "$FinishNote このフォルダを PATH に追加しました。"
SectionEnd
SectionGroupEnd

Section "ユーザーガイド" SecGuide
  SetShellVarContext all
  !insertmacro INSTALL_GUIDE
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\Zumora\Zumora ユーザーガイド.lnk" "$INSTDIR\guide\index.html" "" "$INSTDIR\Zumora.exe" 0
  WriteRegStr HKLM "${UNINSTALL_KEY}" "HelpLink" "$INSTDIR\guide\index.html"
SectionEnd

; Last: the size of what is now in the folder.
Section "-size"
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

; /PATH chooses "PATH に追加" without the pages (with /S).
Function ChoicesFromCommandLine
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/PATH" $1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${SecPath}
  ${EndIf}
FunctionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SecZumora} "Zumora.exe、コントロール Orvessa.dll、画層定義スクリプト Plus.scr、レイヤメニュー Zumora.mnu (必須)"
  !insertmacro MUI_DESCRIPTION_TEXT ${SecCliGroup} "AutoCAD なしで図や建具表を書き出すコマンド"
  !insertmacro MUI_DESCRIPTION_TEXT ${SecCli} "AutoCAD なしで図や建具表を DXF・SVG などに書き出すコマンド (${CLI_DIR})"
  !insertmacro MUI_DESCRIPTION_TEXT ${SecPath} "${CLI_DIR} を PATH に加え、コマンド プロンプトで zumora-cli と入力するだけで使えるようにします"
  !insertmacro MUI_DESCRIPTION_TEXT ${SecGuide} "日本語のユーザーガイド (HTML)"
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; The guide's box only when the guide is installed.
Function FinishShow
  ${IfNot} ${SectionIsSelected} ${SecGuide}
    SendMessage $mui.FinishPage.ShowReadme ${BM_SETCHECK} 0 0
    ShowWindow $mui.FinishPage.ShowReadme ${SW_HIDE}
  ${EndIf}
FunctionEnd
