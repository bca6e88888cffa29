; The Zumora installer: the program, the control, the layer set, the menu and the user guide
; into the program's fixed folder. Built by the build with makensis; defines given by CMake:
;   ARCH (i686 | x86_64), ZUMORA_EXE, ORVESSA_DLL, SHIP_DIR (Plus.scr, Zumora.mnu, guide\),
;   OUTFILE.
Unicode true
!if ${ARCH} == x86_64
  Target amd64-unicode
!endif
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!include MUI2.nsh
!include LogicLib.nsh
!include x64.nsh

!define PRODUCT "Zumora"
!define VERSION "1.0.1"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zumora"
!include "${SHIP_DIR}/guide_files.nsh"   ; INSTALL_GUIDE, REMOVE_GUIDE: the guide's own files

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
; The programs read their files from this exact folder (also on 64-bit Windows).
InstallDir "C:\Program Files\Zumora"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "1.0.1.0"
VIAddVersionKey /LANG=1041 "ProductName" "Zumora"
VIAddVersionKey /LANG=1041 "FileDescription" "Zumora セットアップ"
VIAddVersionKey /LANG=1041 "FileVersion" "1.0.1"
VIAddVersionKey /LANG=1041 "ProductVersion" "1.0.1"
VIAddVersionKey /LANG=1041 "Comments" "別途AutoCAD LTが必要です"
VIAddVersionKey /LANG=1041 "LegalCopyright" "Zumora"

!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"

; Zumora holds this mutex while it runs.
!macro REFUSE_WHILE_RUNNING
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "Zumora.SingleInstance") p .r0'
  ${If} $0 P<> 0
    System::Call 'kernel32::CloseHandle(p r0)'
    MessageBox MB_ICONSTOP|MB_OK "Zumora が実行中です。Zumora を終了してから、もう一度実行してください。" /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
!macroend

; regsvr32 of the control's own bitness: the 32-bit one for the i686 control.
!macro REGSVR32 ARGS
  !if ${ARCH} == x86_64
    ExecWait '"$SYSDIR\regsvr32.exe" /s ${ARGS} "$INSTDIR\Orvessa.dll"' $1
  !else
    ${If} ${RunningX64}
      ExecWait '"$WINDIR\SysWOW64\regsvr32.exe" /s ${ARGS} "$INSTDIR\Orvessa.dll"' $1
    ${Else}
      ExecWait '"$SYSDIR\regsvr32.exe" /s ${ARGS} "$INSTDIR\Orvessa.dll"' $1
    ${EndIf}
  !endif
!macroend

Function .onInit
  !insertmacro REFUSE_WHILE_RUNNING
  !if ${ARCH} == x86_64
    ${IfNot} ${RunningX64}
      MessageBox MB_ICONSTOP|MB_OK "この 64 ビット版は 64 ビットの Windows にだけインストールできます。" /SD IDOK
      SetErrorLevel 2
      Quit
    ${EndIf}
    SetRegView 64
  !endif
FunctionEnd

Section "Zumora"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File "/oname=Zumora.exe" "${ZUMORA_EXE}"
  File "/oname=Orvessa.dll" "${ORVESSA_DLL}"
  File "${SHIP_DIR}/Plus.scr"
  File "${SHIP_DIR}/Zumora.mnu"
  !insertmacro INSTALL_GUIDE
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  !insertmacro REGSVR32 ""
  ${If} $1 != 0
    DetailPrint "Orvessa.dll を登録できません (regsvr32: $1)"
    SetErrors
  ${EndIf}

  CreateDirectory "$SMPROGRAMS\Zumora"
  CreateShortcut "$SMPROGRAMS\Zumora\Zumora.lnk" "$INSTDIR\Zumora.exe"
  CreateShortcut "$SMPROGRAMS\Zumora\Zumora ユーザーガイド.lnk" "$INSTDIR\guide\index.html"
  CreateShortcut "$SMPROGRAMS\Zumora\Zumora のアンインストール.lnk" "$INSTDIR\uninstall.exe"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Zumora"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "VersionMajor" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "VersionMinor" 0
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Comments" "AutoCAD LT用作図補助ソフト"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Zumora.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Function un.onInit
  !insertmacro REFUSE_WHILE_RUNNING
  !if ${ARCH} == x86_64
    SetRegView 64
  !endif
FunctionEnd

; Removes what the installer put there and nothing else: a folder left with files of the
; user's own stays.
Section "Uninstall"
  SetShellVarContext all
  !insertmacro REGSVR32 "/u"
  Delete "$INSTDIR\Zumora.exe"
  Delete "$INSTDIR\Orvessa.dll"
  Delete "$INSTDIR\Plus.scr"
  Delete "$INSTDIR\Zumora.mnu"
  !insertmacro REMOVE_GUIDE
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Zumora\Zumora.lnk"
  Delete "$SMPROGRAMS\Zumora\Zumora ユーザーガイド.lnk"
  Delete "$SMPROGRAMS\Zumora\Zumora のアンインストール.lnk"
  RMDir "$SMPROGRAMS\Zumora"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
