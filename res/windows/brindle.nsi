; The installer: brindle.exe in Program Files, brindle-calc.exe in its bin
; folder, the manual, Start menu shortcuts to the window and the manual, an
; entry in Add or Remove Programs and an uninstaller that takes all of it away
; again; on request, the bin folder on the PATH. cmake/windows-packaging.cmake
; runs makensis with
;   VERSION    1.0.0            VERSION4  1.0.0.0
;   PUBLISHER  the maker        COPYRIGHT the LICENSE's copyright line
;   STAGE      the folder of the files to install (stripped programs,
;              LICENSE.txt, manual.html)
;   ICON       the programs' .ico      OUTFILE  the installer to write
;   WELCOME    the wizard's tall picture, HEADER its header's picture
;   WINDOW     defined when the build has brindle.exe
; "setup.exe /S" installs without a question, "setup.exe /S /ADDTOPATH" also
; puts brindle-calc on the PATH, "uninstall.exe /S" removes.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel admin

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include WinMessages.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Brindle"
; Shortcuts straight in Programs: a program and its manual need no folder.
!define SHORTCUT "$SMPROGRAMS\Brindle.lnk"
!define MANUAL_SHORTCUT "$SMPROGRAMS\Brindle manual.lnk"
; The PATH every user's programs start with. Only brindle-calc.exe lives in
; the folder put on it, so a command prompt finds that and nothing else of
; Brindle's (not the uninstaller under a name as plain as "uninstall").
!define ENVIRONMENT_KEY "SYSTEM\CurrentControlSet\Control\Session Manager\Environment"
!define PATH_FOLDER "$INSTDIR\bin"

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
!define MUI_WELCOMEFINISHPAGE_BITMAP "${WELCOME}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${WELCOME}"
!define MUI_HEADERIMAGE
!define MUI_HEADERIMAGE_RIGHT
!define MUI_HEADERIMAGE_BITMAP "${HEADER}"
!define MUI_HEADERIMAGE_UNBITMAP "${HEADER}"
!define MUI_COMPONENTSPAGE_NODESC
!ifdef WINDOW
  !define MUI_FINISHPAGE_RUN "$INSTDIR\brindle.exe"
  !define MUI_FINISHPAGE_RUN_TEXT "Start Brindle"
!endif
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\manual.html"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Show the manual"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; PATH's entries one by one: $R0 the PATH, $R1 the entry to leave out
; (compared without regard to case, with or without a last backslash). Gives
; $R2, the PATH without it, every other entry as it was and in its place
; (empty ones too), and $R3, how many times it was there.
!macro PATH_WITHOUT un
Function ${un}PathWithout
  Push $R4
  Push $R5
  Push $R6
  Push $R7
  Push $R8
  StrCpy $R2 ""
  StrCpy $R3 0
  StrCpy $R4 0  ; where the entry being read starts
  StrCpy $R5 0  ; the character being read
  StrCpy $R8 0  ; 1 once an entry is kept
  ${Do}
    StrCpy $R6 $R0 1 $R5
    ${If} $R6 == ";"
    ${OrIf} $R6 == ""
      IntOp $R7 $R5 - $R4
      StrCpy $R7 $R0 $R7 $R4
      ${If} $R7 == $R1
      ${OrIf} $R7 == "$R1\"
        IntOp $R3 $R3 + 1
      ${ElseIf} $R8 == 0
        StrCpy $R2 $R7
        StrCpy $R8 1
      ${Else}
        StrCpy $R2 "$R2;$R7"
      ${EndIf}
      ${If} $R6 == ""
        ${Break}
      ${EndIf}
      IntOp $R4 $R5 + 1
    ${EndIf}
    IntOp $R5 $R5 + 1
  ${Loop}
  Pop $R8
  Pop $R7
  Pop $R6
  Pop $R5
  Pop $R4
FunctionEnd
!macroend
!insertmacro PATH_WITHOUT ""
!insertmacro PATH_WITHOUT "un."

; The PATH as the registry holds it, unexpanded, in $R0, and in $R9 what
; came of reading it: "ok"; "none" when there is no Path value; "unreadable"
; when the value is too long for the installer's strings to hold whole (or is
; not a string): writing back a PATH cut short would lose the rest of it, and
; a value too long reads as an empty one, so the value is looked for by name.
!define /math PATH_ROOM ${NSIS_MAX_STRLEN} - 300
!macro READ_PATH un
Function ${un}ReadPath
  StrCpy $R0 ""
  StrCpy $R9 "none"
  StrCpy $R5 0
  ${Do}
    ClearErrors
    EnumRegValue $R6 HKLM "${ENVIRONMENT_KEY}" $R5
    ${If} ${Errors}
    ${OrIf} $R6 == ""
      ${Break}
    ${EndIf}
    ${If} $R6 == "Path"
      StrCpy $R9 "unreadable"
      ${Break}
    ${EndIf}
    IntOp $R5 $R5 + 1
  ${Loop}
  ${If} $R9 == "unreadable"
    ClearErrors
    ReadRegStr $R0 HKLM "${ENVIRONMENT_KEY}" "Path"
    StrLen $R6 $R0
    ${IfNot} ${Errors}
    ${AndIf} $R6 < ${PATH_ROOM}
      StrCpy $R9 "ok"
    ${EndIf}
  ${EndIf}
FunctionEnd
!macroend
!insertmacro READ_PATH ""
!insertmacro READ_PATH "un."

; Running programs read the PATH again when told it changed.
!macro PATH_CHANGED
  SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
!macroend

Function un.onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Section "Brindle" SectionProgram
  SectionIn RO
  SetOutPath "$INSTDIR"
!ifdef WINDOW
  File "${STAGE}\brindle.exe"
!endif
  File "${STAGE}\LICENSE.txt"
  File "${STAGE}\manual.html"
  SetOutPath "${PATH_FOLDER}"
  File "${STAGE}\brindle-calc.exe"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "${MANUAL_SHORTCUT}" "$INSTDIR\manual.html"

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

; Off unless chosen on the components page (or by /ADDTOPATH when silent).
Section /o "Put brindle-calc on the PATH" SectionPath
  Call ReadPath
  ${If} $R9 == "unreadable"
    DetailPrint "The PATH is too long to change safely; brindle-calc was not put on it."
    MessageBox MB_OK|MB_ICONEXCLAMATION "The PATH is too long for this installer to change \
      safely, so brindle-calc was not put on it. Add ${PATH_FOLDER} to it by hand." /SD IDOK
    Return
  ${EndIf}
  StrCpy $R1 "${PATH_FOLDER}"
  Call PathWithout
  ${If} $R3 > 0
    DetailPrint "${PATH_FOLDER} is on the PATH already."
    Return
  ${EndIf}
  ${If} $R0 == ""
    StrCpy $R0 "${PATH_FOLDER}"
  ${Else}
    StrCpy $R9 $R0 1 -1
    ${If} $R9 == ";"
      StrCpy $R0 "$R0${PATH_FOLDER}"
    ${Else}
      StrCpy $R0 "$R0;${PATH_FOLDER}"
    ${EndIf}
  ${EndIf}
  WriteRegExpandStr HKLM "${ENVIRONMENT_KEY}" "Path" $R0
  !insertmacro PATH_CHANGED
  DetailPrint "Put ${PATH_FOLDER} on the PATH."
SectionEnd

; Each file by name: the folder is removed only once it is empty, so whatever
; a user put there stays. The folder goes last, so that once it is gone the
; rest is too: a script that ran "uninstall.exe /S" waits for that, as the
; uninstaller runs on from a copy of itself in TEMP.
Section "Uninstall"
  ; The PATH loses the bin folder, wherever it stands on it, and nothing else.
  Call un.ReadPath
  ${If} $R9 == "unreadable"
    MessageBox MB_OK|MB_ICONEXCLAMATION "The PATH is too long for this uninstaller to change \
      safely. If ${PATH_FOLDER} is on it, take it off by hand." /SD IDOK
  ${ElseIf} $R9 == "ok"
    StrCpy $R1 "${PATH_FOLDER}"
    Call un.PathWithout
    ${If} $R3 > 0
      WriteRegExpandStr HKLM "${ENVIRONMENT_KEY}" "Path" $R2
      !insertmacro PATH_CHANGED
    ${EndIf}
  ${EndIf}

  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  Delete "${SHORTCUT}"
  Delete "${MANUAL_SHORTCUT}"
  Delete "$INSTDIR\brindle.exe"
  Delete "${PATH_FOLDER}\brindle-calc.exe"
  RMDir "${PATH_FOLDER}"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\manual.html"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd

; For every user of the machine: the shortcut in the common Start menu, the
; entry under HKLM, in its 64-bit view.
Function .onInit
  SetShellVarContext all
  SetRegView 64
  ; A silent install leaves the PATH alone unless asked by /ADDTOPATH.
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/ADDTOPATH" $1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${SectionPath}
  ${EndIf}
FunctionEnd
