; The setup program for school computers: installs Krossword for every user of the computer into Program
; Files, with Start-menu entries for the game and the editor and an uninstaller Windows lists. /S installs
; and uninstalls silently. Uninstalling removes what was installed and nothing else: the teachers' sets (in
; their application data) and the computer's sets (C:\ProgramData\Krossword) stay. While one of the programs
; runs, neither setup nor uninstall touches a file: they say so and stop. The texts are our own Uzbek
; (lang/), not NSIS's stock file.
; makensis -DVERSION=1.0.0 -DSTAGE=<installed tree> -DOUTFILE=<setup.exe> krossword.nsi
Unicode true
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "x64.nsh"
!include "LogicLib.nsh"

!define PRODUCT "Krossword"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Krossword"
; .krossword packs open in the editor, for every user of the computer.
!define PACK_CLASS "Krossword.Toplamlar"
!define CLASSES "Software\Classes"
; SHChangeNotify's "associations changed", so that Explorer shows the new icon and verb at once.
!define SHCNE_ASSOCCHANGED 0x08000000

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
!insertmacro MUI_LANGUAGEEX "${__FILEDIR__}\lang" "Uzbek"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_UZBEK} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_UZBEK} "FileDescription" "Krossword o'rnatuvchisi"
VIAddVersionKey /LANG=${LANG_UZBEK} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_UZBEK} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_UZBEK} "LegalCopyright" "GPL-3.0-or-later; to'plamlar, ovozlar va rasmlar CC-BY-SA-4.0"

; Asks to close our programs, as often as needed, or stops with exit code 2 before anything changed
; (silently at once). The programs are found by name among every process of the computer (other users'
; too): a running program's files cannot be replaced or removed.
!macro RunningProgram un
Function ${un}untilClosed
  retry:
    StrCpy $R0 ""
    ; PROCESSENTRY32W on 64-bit Windows, its padding spelled out: size, usage, id, (pad), heap id, module
    ; id, threads, parent id, priority, flags, the file name, (pad). Read back whole: &l4 writes the size
    ; of the structure as spelled, which Process32NextW checks.
    System::Call 'kernel32::CreateToolhelp32Snapshot(i 2, i 0) p .r6'
    System::Call '*(&l4, i, i, i, p, i, i, i, i, i, &w260, i) p .r7'
    System::Call 'kernel32::Process32FirstW(p r6, p r7) i .r8'
    ${DoWhile} $8 <> 0
      System::Call '*$7(&l4, i, i, i, p, i, i, i, i, i, &w260 .r9, i)'
      ${If} $9 == "krossword.exe"
      ${OrIf} $9 == "krossword-editor.exe"
      ${OrIf} $9 == "krossword-check.exe"
      ${OrIf} $9 == "krossword-print.exe"
        StrCpy $R0 $9
      ${EndIf}
      System::Call 'kernel32::Process32NextW(p r6, p r7) i .r8'
    ${Loop}
    System::Free $7
    System::Call 'kernel32::CloseHandle(p r6)'
    StrCmp $R0 "" 0 +2
    Return
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Krossword hali ishlayapti ($R0). Krossword o'yinini va muharririni yoping, keyin qaytadan urinib ko'ring. Hech narsa o'zgartirilmadi." /SD IDCANCEL IDRETRY retry
    ; Stopped by the script: exit code 2.
    Abort
FunctionEnd
!macroend
!insertmacro RunningProgram ""
!insertmacro RunningProgram "un."

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "Krossword 64 bitli Windows 10 yoki 11 ni talab qiladi." /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
FunctionEnd

Function un.onInit
  SetRegView 64
  Call un.untilClosed
FunctionEnd

Section "Krossword"
  SetShellVarContext all
  Call untilClosed
  SetOutPath "$INSTDIR"
  File /r "${STAGE}/*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The entries start the programs in the folder of whoever starts them, as Windows' own Command Prompt entry
  ; does: Explorer expands the variables for each user. The game looks for sets in its working folder first,
  ; so it must never start in another account's folder, nor in the program's, whose installed sets come last.
  StrCpy $OUTDIR "%HOMEDRIVE%%HOMEPATH%"
  CreateShortcut "$SMPROGRAMS\Krossword.lnk" "$INSTDIR\krossword.exe" "" "$INSTDIR\krossword.exe" 0
  CreateShortcut "$SMPROGRAMS\Krossword muharriri.lnk" "$INSTDIR\krossword-editor.exe" "" "$INSTDIR\krossword-editor.exe" 0

  WriteRegStr HKLM "${CLASSES}\.krossword" "" "${PACK_CLASS}"
  WriteRegStr HKLM "${CLASSES}\.krossword" "Content Type" "application/x-krossword"
  WriteRegStr HKLM "${CLASSES}\${PACK_CLASS}" "" "Krossword to'plamlari"
  WriteRegStr HKLM "${CLASSES}\${PACK_CLASS}\DefaultIcon" "" '"$INSTDIR\krossword-editor.exe",0'
  WriteRegStr HKLM "${CLASSES}\${PACK_CLASS}\shell\open" "" "Ochish"
  WriteRegStr HKLM "${CLASSES}\${PACK_CLASS}\shell\open\command" "" '"$INSTDIR\krossword-editor.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i ${SHCNE_ASSOCCHANGED}, i 0, p 0, p 0)'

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
  ; The pack type goes only where it is still ours: another program may have taken .krossword since.
  ReadRegStr $R0 HKLM "${CLASSES}\.krossword" ""
  ${If} $R0 == "${PACK_CLASS}"
    DeleteRegKey HKLM "${CLASSES}\.krossword"
  ${EndIf}
  DeleteRegKey HKLM "${CLASSES}\${PACK_CLASS}"
  System::Call 'shell32::SHChangeNotify(i ${SHCNE_ASSOCCHANGED}, i 0, p 0, p 0)'
  ; Only what the setup program put there: a folder of the teacher's own in the program's folder stays. A
  ; file that cannot go now (a program started meanwhile) goes when Windows starts again.
  !include "${STAGE}/../uninstall-files.nsh"
  Delete /REBOOTOK "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ${If} ${RebootFlag}
    ; Not a success: the exit code says a restart is needed (3010, as Windows' own installers say it).
    SetErrorLevel 3010
    MessageBox MB_ICONEXCLAMATION "Krosswordning ba'zi fayllari hozir band, ular kompyuter qayta ishga tushganda o'chiriladi. O'chirishni tugatish uchun kompyuterni qayta ishga tushiring." /SD IDOK
  ${EndIf}
SectionEnd
