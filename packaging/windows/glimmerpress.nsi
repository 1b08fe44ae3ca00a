; The Windows installer: the application folder under Program Files, a
; Start-menu entry, "Open with" entries for the pictures the converter reads
; (never the default program of a type), and an uninstaller listed among
; the installed programs that removes every file and key made here. The
; user's settings stay unless the user asks for them to go (/REMOVESETTINGS
; when silent). Made by makensis from the installed application folder
; (cmake/WindowsApp.cmake): makensis -DVERSION=... -DLISTS=... -DICON=...
; -DOUTFILE=...
Unicode true
Target amd64-unicode
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!include LogicLib.nsh
!include FileFunc.nsh
!include "${LISTS}\size.nsh"

!define APP "Glimmerpress"
!define EXE "glimmerpress.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"
!define APP_KEY "Software\Classes\Applications\${EXE}"
; The registry key the program keeps its settings in.
!define SETTINGS_PARENT "Software\VB and VBA Program Settings"
!define SETTINGS_KEY "${SETTINGS_PARENT}\Tarnwick\${APP}"

Name "${APP} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${APP}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
Icon "${ICON}"
UninstallIcon "${ICON}"
BrandingText "${APP} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${APP}"
VIAddVersionKey /LANG=1033 "CompanyName" "Tarnwick"
VIAddVersionKey /LANG=1033 "FileDescription" "${APP} ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "2026 Tarnwick"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; The picture types the converter reads.
!macro ForEachType MACRO
  !insertmacro ${MACRO} ".gif"
  !insertmacro ${MACRO} ".png"
  !insertmacro ${MACRO} ".apng"
  !insertmacro ${MACRO} ".jpg"
  !insertmacro ${MACRO} ".jpeg"
  !insertmacro ${MACRO} ".webp"
!macroend

; A type key that did not exist before is noted in the uninstall key, so
; the uninstaller removes it again, and only it.
!macro OfferType EXT
  ClearErrors
  EnumRegKey $0 HKLM "Software\Classes\${EXT}" 0
  ${If} ${Errors}
    WriteRegStr HKLM "${UNINSTALL_KEY}" "CreatedType${EXT}" "1"
  ${EndIf}
  WriteRegStr HKLM "Software\Classes\${EXT}\OpenWithList\${EXE}" "" ""
  WriteRegStr HKLM "${APP_KEY}\SupportedTypes" "${EXT}" ""
!macroend

!macro WithdrawType EXT
  DeleteRegKey HKLM "Software\Classes\${EXT}\OpenWithList\${EXE}"
  Push "Software\Classes\${EXT}\OpenWithList"
  Call un.RemoveKeyIfEmpty
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "CreatedType${EXT}"
  ${If} $0 == "1"
    Push "Software\Classes\${EXT}"
    Call un.RemoveKeyIfEmpty
  ${EndIf}
!macroend

Section
  SetShellVarContext all
  !include "${LISTS}\install-files.nsh"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\${EXE}"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Tarnwick"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KIB}

  WriteRegStr HKLM "${APP_KEY}" "FriendlyAppName" "${APP}"
  WriteRegStr HKLM "${APP_KEY}\DefaultIcon" "" "$INSTDIR\${EXE},0"
  WriteRegStr HKLM "${APP_KEY}\shell\open\command" "" '"$INSTDIR\${EXE}" "%1"'
  !insertmacro ForEachType OfferType
SectionEnd

; Deletes HKLM\<key on the stack> when it holds no sub-key and no value.
Function un.RemoveKeyIfEmpty
  Exch $1
  Push $2
  Push $3
  ClearErrors
  EnumRegKey $2 HKLM "$1" 0
  EnumRegValue $3 HKLM "$1" 0
  ${If} $2 == ""
  ${AndIf} $3 == ""
    ClearErrors
    ReadRegStr $2 HKLM "$1" ""
    ${If} ${Errors}
      DeleteRegKey HKLM "$1"
    ${EndIf}
  ${EndIf}
  Pop $3
  Pop $2
  Pop $1
FunctionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\${APP}.lnk"
  !include "${LISTS}\uninstall-files.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"

  !insertmacro ForEachType WithdrawType
  DeleteRegKey HKLM "${APP_KEY}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"

  ${un.GetParameters} $0
  ClearErrors
  ${un.GetOptions} $0 "/REMOVESETTINGS" $1
  ${IfNot} ${Errors}
    StrCpy $1 "yes"
  ${Else}
    StrCpy $1 "no"
    MessageBox MB_YESNO|MB_DEFBUTTON2 "Also remove your ${APP} settings?" /SD IDNO IDNO +2
    StrCpy $1 "yes"
  ${EndIf}
  ${If} $1 == "yes"
    DeleteRegKey HKCU "${SETTINGS_KEY}"
    DeleteRegKey /ifempty HKCU "${SETTINGS_PARENT}\Tarnwick"
    DeleteRegKey /ifempty HKCU "${SETTINGS_PARENT}"
  ${EndIf}
SectionEnd
