; The installer: brindle.exe and brindle-calc.exe in Program Files, a Start
; menu shortcut, an entry in Add or Remove Programs and an uninstaller that
; takes all of it away again. cmake/windows-packaging.cmake runs makensis with
;   VERSION    1.0.0            VERSION4  1.0.0.0
;   PUBLISHER  the maker        COPYRIGHT the LICENSE's copyright line
;   STAGE      the folder of the files to install (stripped programs, LICENSE.txt)
;   ICON       the programs' .ico      OUTFILE  the installer to write
;   WINDOW     defined when the build has brindle.exe
; "setup.exe /S" installs without a question, "uninstall.exe /S" removes.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel admin

!include MUI2.nsh
!include FileFunc.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Brindle"
; A shortcut straight in Programs: one program to start needs no folder.
!define SHORTCUT "$SMPROGRAMS\Brindle.lnk"

Name "Brindle"
BrandingText "Brindle ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Brindle"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${VERSION4}"
VIFileVersion "${VERSION4}"
VIAddVersionKey /LANG=1033 "ProductName" "Brindle"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "Brindle ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${COPYRIGHT}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!ifdef WINDOW
  !define MUI_FINISHPAGE_RUN "$INSTDIR\brindle.exe"
  !define MUI_FINISHPAGE_RUN_TEXT "Start Brindle"
!endif

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; For every user of the machine: the shortcut in the common Start menu, the
; entry under HKLM, in its 64-bit view.
Function .onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Function un.onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Section
  SetOutPath "$INSTDIR"
!ifdef WINDOW
  File "${STAGE}\brindle.exe"
!endif
  File "${STAGE}\brindle-calc.exe"
  File "${STAGE}\LICENSE.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"

!ifdef WINDOW
  CreateShortcut "${SHORTCUT}" "$INSTDIR\brindle.exe" "" "$INSTDIR\brindle.exe" 0
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\brindle.exe,0"
!else
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\brindle-calc.exe,0"
!endif
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Brindle"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ; In KB, as Add or Remove Programs shows it: what this folder now holds.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

; Each file by name: the folder is removed only once it is empty, so whatever
; a user put there stays. The folder goes last, so that once it is gone the
; rest is too: a script that ran "uninstall.exe /S" waits for that, as the
; uninstaller runs on from a copy of itself in TEMP.
Section "Uninstall"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  Delete "${SHORTCUT}"
  Delete "$INSTDIR\brindle.exe"
  Delete "$INSTDIR\brindle-calc.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd
