; The Windows installer of Lestvomat, made by scripts/windows.sh:
;   makensis -DVERSION=1.0 -DSTAGE=<folder of the game> -DOUTFILE=<setup.exe>
;            -DICON=<lestvomat.ico> -DUNINSTALL=<list of Delete/RMDir lines for the game's files> lestvomat.nsi
; Installs for all users into Program Files; /S installs silently. The
; uninstaller removes the files it installed, by name, and keeps every
; player's list of the best (%APPDATA%\lestvomat).
Unicode true
; A 64-bit stub: the game is 64-bit, and a 32-bit one needs 32-bit Windows
; support that a 64-bit Windows may lack.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "x64.nsh"

!define APP "Lestvomat"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Lestvomat"

Name "${APP} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${APP}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${APP} ${VERSION}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1060 "ProductName" "${APP}"
VIAddVersionKey /LANG=1060 "FileDescription" "Namestitev igre ${APP}"
VIAddVersionKey /LANG=1060 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1060 "LegalCopyright" "GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Slovenian"

Function .onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "Lestvomat"
  SetOutPath "$INSTDIR"
  File /r "${STAGE}/*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The shortcuts start the game in its own folder; it writes only to %APPDATA%.
  CreateDirectory "$SMPROGRAMS\${APP}"
  CreateShortcut "$SMPROGRAMS\${APP}\Lestvomat.lnk" "$INSTDIR\lestvomat.exe" "" \
    "$INSTDIR\lestvomat.exe" 0
  CreateShortcut "$SMPROGRAMS\${APP}\Lestvomat (v oknu).lnk" "$INSTDIR\lestvomat.exe" \
    "--window" "$INSTDIR\lestvomat.exe" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${APP}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\lestvomat.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${APP}\Lestvomat.lnk"
  Delete "$SMPROGRAMS\${APP}\Lestvomat (v oknu).lnk"
  RMDir "$SMPROGRAMS\${APP}"
  ; Only what was installed, by name: a folder chosen by the player may
  ; hold other files too.
  !include "${UNINSTALL}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
