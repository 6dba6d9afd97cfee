; The Windows installer of Vantrelo, made by scripts/installatori-windows with Debian's makensis.
; Defined from outside: VERSIONE (1.0.0), USCITA (the .exe to write), ICONA, IMMAGINE (the
; 164 x 314 picture of the welcome and finish pages), ELENCO_INSTALLA and ELENCO_DISINSTALLA
; (the tree's files, one command each), SORGENTE_QT (the Debian source package of Qt), and
; FIRMA (a command that signs the file named by its last argument) when the files are signed.
;
; For everyone (Program Files, HKLM, everyone's Start menu) or for the current user alone
; (%LOCALAPPDATA%\Programs, HKCU, the user's Start menu), through NSIS's MultiUser support:
; without administrator rights it installs for the user, with no elevation prompt.
;   /S /ALLUSERS, /S /CURRENTUSER   silent, in that mode; plain /S is for everyone as an
;                                   administrator, for the user otherwise
; Exit status of a silent run: 0 done, 3 Vantrelo is running, 4 a newer version is installed,
; 5 /ALLUSERS without administrator rights.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!define PRODOTTO "Vantrelo"
!define EDITORE "Gli autori di Vantrelo"
!define CHIAVE "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vantrelo"
!define DISINSTALLATORE "Disinstalla.exe"
!define IN_ESECUZIONE 3
!define PIU_RECENTE 4
!define SENZA_DIRITTI 5

!ifdef FIRMA
  ; The uninstaller is signed before it is packed into the installer, the installer after.
  !uninstfinalize '${FIRMA} "%1"' = 0
  !finalize '${FIRMA} "%1"' = 0
!endif

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODOTTO}"
; An earlier installation in the chosen mode decides the folder.
!define MULTIUSER_INSTALLMODE_FUNCTION ModoScelto
!define MULTIUSER_INSTALLMODE_UNFUNCTION un.ModoScelto
!define MULTIUSER_INIT_TEXT_ADMINREQUIRED "Per installare $(^Name) servono i diritti di amministratore."
!define MULTIUSER_INIT_TEXT_POWERREQUIRED "${MULTIUSER_INIT_TEXT_ADMINREQUIRED}"
!define MULTIUSER_INIT_TEXT_ALLUSERSNOTPOSSIBLE "Per installare $(^Name) per tutti gli utenti servono i diritti di amministratore: senza, si può installare solo per sé (/CURRENTUSER)."
!define MULTIUSER_INSTALLMODEPAGE_TEXT_TOP "Per tutti: in Programmi, con la voce nel menu Start di ogni utente; servono i diritti di amministratore.$\r$\nSolo per te: nella cartella dei tuoi programmi (%LOCALAPPDATA%\Programs), senza diritti di amministratore."
!define MULTIUSER_INSTALLMODEPAGE_TEXT_ALLUSERS "Per tutti gli utenti di questo computer"
!define MULTIUSER_INSTALLMODEPAGE_TEXT_CURRENTUSER "Solo per me"
!define MULTIUSER_INSTALLMODEPAGE_SHOWUSERNAME

!include "MultiUser.nsh"
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "WordFunc.nsh"
!include "x64.nsh"

Name "${PRODOTTO}"
OutFile "${USCITA}"
BrandingText "${PRODOTTO} ${VERSIONE}"

VIProductVersion "${VERSIONE}.0"
VIFileVersion "${VERSIONE}.0"
VIAddVersionKey /LANG=1040 "ProductName" "${PRODOTTO}"
VIAddVersionKey /LANG=1040 "ProductVersion" "${VERSIONE}"
VIAddVersionKey /LANG=1040 "FileVersion" "${VERSIONE}"
VIAddVersionKey /LANG=1040 "CompanyName" "${EDITORE}"
VIAddVersionKey /LANG=1040 "FileDescription" "Installazione di ${PRODOTTO} ${VERSIONE}"
VIAddVersionKey /LANG=1040 "LegalCopyright" "© 2026 gli autori di Vantrelo"

Var VersionePrecedente
Var CartellaPrecedente

!define MUI_ICON "${ICONA}"
!define MUI_UNICON "${ICONA}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${IMMAGINE}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${IMMAGINE}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\Vantrelo.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Avvia ${PRODOTTO}"
!define MUI_FINISHPAGE_TEXT_LARGE
!define MUI_FINISHPAGE_TEXT "${PRODOTTO} ${VERSIONE} è installato.$\r$\n$\r$\nUsa Qt, con licenza GNU LGPL versione 3 (i testi sono in licenze\Qt). Il sorgente di Qt, ${SORGENTE_QT}, si scarica dalla stessa pagina di questo installatore: vedi LEGGIMI.txt."

!insertmacro MUI_PAGE_WELCOME
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Italian"

; The installation of this mode, if any: its folder and version.
!macro LEGGI_PRECEDENTE
  SetRegView 64
  ReadRegStr $CartellaPrecedente SHCTX "${CHIAVE}" "InstallLocation"
  ReadRegStr $VersionePrecedente SHCTX "${CHIAVE}" "DisplayVersion"
!macroend

Function ModoScelto
  !insertmacro LEGGI_PRECEDENTE
  ${If} $CartellaPrecedente != ""
    StrCpy $INSTDIR $CartellaPrecedente
  ${EndIf}
FunctionEnd

Function un.ModoScelto
  SetRegView 64
FunctionEnd

; A running program cannot be replaced or removed: its files are open, and opening them for
; writing fails then, on Windows and under Wine alike.
!macro PROVA_FILE FILE
  ${If} ${FileExists} "${FILE}"
    ClearErrors
    FileOpen $0 "${FILE}" a
    ${If} ${Errors}
      StrCpy $1 1
    ${Else}
      FileClose $0
    ${EndIf}
  ${EndIf}
!macroend
!macro ASPETTA_CHIUSURA PREFISSO
Function ${PREFISSO}AspettaChiusura
  ${Do}
    StrCpy $1 0
    !insertmacro PROVA_FILE "$INSTDIR\Vantrelo.exe"
    !insertmacro PROVA_FILE "$INSTDIR\vantrelo-calc.exe"
    ${If} $1 == 0
      Return
    ${EndIf}
    ${IfNot} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${PRODOTTO} è aperto ($INSTDIR).$\r$\nChiudilo (e anche vantrelo-calc), poi scegli Riprova." /SD IDCANCEL IDRETRY`
      ${Break}
    ${EndIf}
  ${Loop}
  SetErrorLevel ${IN_ESECUZIONE}
  Quit
FunctionEnd
!macroend
!insertmacro ASPETTA_CHIUSURA ""
!insertmacro ASPETTA_CHIUSURA "un."

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "${PRODOTTO} richiede Windows a 64 bit." /SD IDOK
    Abort
  ${EndIf}
  ; MultiUser would ask about /ALLUSERS without administrator rights even when silent: a
  ; silent deployment gets a status instead.
  ${If} ${Silent}
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/ALLUSERS" $1
    ${IfNot} ${Errors}
      UserInfo::GetAccountType
      Pop $1
      ${If} $1 != Admin
      ${AndIf} $1 != Power
        SetErrorLevel ${SENZA_DIRITTI}
        Quit
      ${EndIf}
    ${EndIf}
  ${EndIf}
  !insertmacro MULTIUSER_INIT
  ; An administrator who installed for himself alone is offered that again, on the page.
  ${IfNot} ${Silent}
  ${AndIf} $MultiUser.InstallMode == AllUsers
  ${AndIf} $CartellaPrecedente == ""
    ReadRegStr $0 HKCU "${CHIAVE}" "InstallLocation"
    ${If} $0 != ""
      Call MultiUser.InstallMode.CurrentUser
    ${EndIf}
  ${EndIf}
FunctionEnd

Section "${PRODOTTO}"
  ; Never an older version over a newer one.
  ${If} $VersionePrecedente != ""
    ${VersionCompare} "$VersionePrecedente" "${VERSIONE}" $0
    ${If} $0 == 1
      MessageBox MB_ICONSTOP "È già installata una versione più recente di ${PRODOTTO}, la $VersionePrecedente.$\r$\nPer tornare alla ${VERSIONE}, prima disinstalla quella." /SD IDOK
      SetErrorLevel ${PIU_RECENTE}
      Quit
    ${EndIf}
  ${EndIf}
  Call AspettaChiusura

  ; An upgrade: the earlier version's own uninstaller removes exactly the files it put there,
  ; so that none that this version no longer ships is left. It runs in place (_?=) and is
  ; waited for.
  ${If} $CartellaPrecedente != ""
  ${AndIf} ${FileExists} "$CartellaPrecedente\${DISINSTALLATORE}"
    DetailPrint "Tolgo ${PRODOTTO} $VersionePrecedente"
    ${If} $MultiUser.InstallMode == AllUsers
      ExecWait '"$CartellaPrecedente\${DISINSTALLATORE}" /S /ALLUSERS _?=$CartellaPrecedente' $0
    ${Else}
      ExecWait '"$CartellaPrecedente\${DISINSTALLATORE}" /S /CURRENTUSER _?=$CartellaPrecedente' $0
    ${EndIf}
    Delete "$CartellaPrecedente\${DISINSTALLATORE}"
    RMDir "$CartellaPrecedente"
  ${EndIf}

  !include "${ELENCO_INSTALLA}"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\${DISINSTALLATORE}"
  CreateShortCut "$SMPROGRAMS\${PRODOTTO}.lnk" "$INSTDIR\Vantrelo.exe" "" "$INSTDIR\Vantrelo.exe" 0

  ; What Apps & Features shows, and how it removes the program: in HKLM for everyone, in
  ; HKCU for the user (SHCTX follows the mode).
  WriteRegStr SHCTX "${CHIAVE}" "DisplayName" "${PRODOTTO}"
  WriteRegStr SHCTX "${CHIAVE}" "DisplayVersion" "${VERSIONE}"
  WriteRegStr SHCTX "${CHIAVE}" "Publisher" "${EDITORE}"
  WriteRegStr SHCTX "${CHIAVE}" "DisplayIcon" "$INSTDIR\Vantrelo.exe,0"
  WriteRegStr SHCTX "${CHIAVE}" "InstallLocation" "$INSTDIR"
  ${If} $MultiUser.InstallMode == AllUsers
    StrCpy $1 "/ALLUSERS"
  ${Else}
    StrCpy $1 "/CURRENTUSER"
  ${EndIf}
  WriteRegStr SHCTX "${CHIAVE}" "UninstallString" '"$INSTDIR\${DISINSTALLATORE}" $1'
  WriteRegStr SHCTX "${CHIAVE}" "QuietUninstallString" '"$INSTDIR\${DISINSTALLATORE}" $1 /S'
  WriteRegDWORD SHCTX "${CHIAVE}" "NoModify" 1
  WriteRegDWORD SHCTX "${CHIAVE}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD SHCTX "${CHIAVE}" "EstimatedSize" "$0"
SectionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
  ; The mode is the one whose key names this folder: a user's uninstaller never touches what
  ; was installed for everyone, nor the other way round.
  SetRegView 64
  ReadRegStr $0 HKCU "${CHIAVE}" "InstallLocation"
  ReadRegStr $1 HKLM "${CHIAVE}" "InstallLocation"
  ${If} $0 == $INSTDIR
    Call un.MultiUser.InstallMode.CurrentUser
  ${ElseIf} $1 == $INSTDIR
    ${If} $MultiUser.Privileges != Admin
    ${AndIf} $MultiUser.Privileges != Power
      MessageBox MB_ICONSTOP "${MULTIUSER_INIT_TEXT_ADMINREQUIRED}" /SD IDOK
      Quit
    ${EndIf}
    Call un.MultiUser.InstallMode.AllUsers
  ${EndIf}
FunctionEnd

; Only what the installer put there: a folder chosen by the user may hold files of its own.
Section "Uninstall"
  Call un.AspettaChiusura
  Delete "$SMPROGRAMS\${PRODOTTO}.lnk"
  !include "${ELENCO_DISINSTALLA}"
  Delete "$INSTDIR\${DISINSTALLATORE}"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${CHIAVE}"
SectionEnd
