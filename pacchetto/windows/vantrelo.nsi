; The Windows installer of Vantrelo, made by scripts/pacchetti-windows with Debian's makensis.
; Defined from outside: VERSIONE (1.0.0), STADIO (the installed tree), USCITA (the .exe to
; write), ICONA, ELENCO_INSTALLA and ELENCO_DISINSTALLA (the tree's files, one command each).
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "x64.nsh"

!define PRODOTTO "Vantrelo"
!define EDITORE "Gli autori di Vantrelo"
!define CHIAVE "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vantrelo"

Name "${PRODOTTO}"
OutFile "${USCITA}"
InstallDir "$PROGRAMFILES64\${PRODOTTO}"
InstallDirRegKey HKLM "${CHIAVE}" "InstallLocation"
RequestExecutionLevel admin
BrandingText "${PRODOTTO} ${VERSIONE}"

VIProductVersion "${VERSIONE}.0"
VIFileVersion "${VERSIONE}.0"
VIAddVersionKey /LANG=1040 "ProductName" "${PRODOTTO}"
VIAddVersionKey /LANG=1040 "ProductVersion" "${VERSIONE}"
VIAddVersionKey /LANG=1040 "FileVersion" "${VERSIONE}"
VIAddVersionKey /LANG=1040 "CompanyName" "${EDITORE}"
VIAddVersionKey /LANG=1040 "FileDescription" "Installazione di ${PRODOTTO} ${VERSIONE}"
VIAddVersionKey /LANG=1040 "LegalCopyright" "© 2026 gli autori di Vantrelo"

!define MUI_ICON "${ICONA}"
!define MUI_UNICON "${ICONA}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\Vantrelo.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Avvia ${PRODOTTO}"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Italian"

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "${PRODOTTO} richiede Windows a 64 bit." /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "${PRODOTTO}"
  !include "${ELENCO_INSTALLA}"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Disinstalla.exe"
  CreateShortCut "$SMPROGRAMS\${PRODOTTO}.lnk" "$INSTDIR\Vantrelo.exe" "" "$INSTDIR\Vantrelo.exe" 0

  ; What Apps & Features shows, and how it removes the program.
  WriteRegStr HKLM "${CHIAVE}" "DisplayName" "${PRODOTTO}"
  WriteRegStr HKLM "${CHIAVE}" "DisplayVersion" "${VERSIONE}"
  WriteRegStr HKLM "${CHIAVE}" "Publisher" "${EDITORE}"
  WriteRegStr HKLM "${CHIAVE}" "DisplayIcon" "$INSTDIR\Vantrelo.exe,0"
  WriteRegStr HKLM "${CHIAVE}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${CHIAVE}" "UninstallString" '"$INSTDIR\Disinstalla.exe"'
  WriteRegStr HKLM "${CHIAVE}" "QuietUninstallString" '"$INSTDIR\Disinstalla.exe" /S'
  WriteRegDWORD HKLM "${CHIAVE}" "NoModify" 1
  WriteRegDWORD HKLM "${CHIAVE}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKLM "${CHIAVE}" "EstimatedSize" "$0"
SectionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

; Only what the installer put there: a folder chosen by the user may hold files of its own.
Section "Uninstall"
  Delete "$SMPROGRAMS\${PRODOTTO}.lnk"
  !include "${ELENCO_DISINSTALLA}"
  Delete "$INSTDIR\Disinstalla.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${CHIAVE}"
SectionEnd
