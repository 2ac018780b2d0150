; The setup program for school computers: installs Krossword for every user of the computer into Program
; Files, with Start-menu entries for the game and the editor and an uninstaller Windows lists. /S installs
; and uninstalls silently. Uninstalling removes what was installed and nothing else: the teachers' sets (in
; their application data) and the computer's sets (C:\ProgramData\Krossword) stay.
; makensis -DVERSION=1.0.0 -DSTAGE=<installed tree> -DOUTFILE=<setup.exe> krossword.nsi
Unicode true
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "x64.nsh"

!define PRODUCT "Krossword"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Krossword"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
RequestExecutionLevel admin
BrandingText "${PRODUCT} ${VERSION}"

!define MUI_ICON "${STAGE}/../krossword.ico"
!define MUI_UNICON "${STAGE}/../krossword.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\krossword.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Uzbek"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_UZBEK} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_UZBEK} "FileDescription" "Krossword o'rnatuvchisi"
VIAddVersionKey /LANG=${LANG_UZBEK} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_UZBEK} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_UZBEK} "LegalCopyright" "GPL-3.0-or-later; to'plamlar, ovozlar va rasmlar CC-BY-SA-4.0"

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "Krossword 64 bitli Windows 10 yoki 11 ni talab qiladi." /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "Krossword"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /r "${STAGE}/*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The entries start the programs in the user's own folder: the game looks for sets in its working folder
  ; first, and the installed sets come last, after the teacher's and the computer's.
  SetOutPath "$PROFILE"
  CreateShortcut "$SMPROGRAMS\Krossword.lnk" "$INSTDIR\krossword.exe" "" "$INSTDIR\krossword.exe" 0
  CreateShortcut "$SMPROGRAMS\Krossword muharriri.lnk" "$INSTDIR\krossword-editor.exe" "" "$INSTDIR\krossword-editor.exe" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Krossword"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\krossword.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\Krossword.lnk"
  Delete "$SMPROGRAMS\Krossword muharriri.lnk"
  ; Only what the setup program put there: a folder of the teacher's own in the program's folder stays.
  !include "${STAGE}/../uninstall-files.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
