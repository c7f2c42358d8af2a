# The Windows release, one folder of the two programs with the background 1.bmp beside them, the
# README and the licence, packed twice: an installer made with Debian's makensis (CPack's NSIS
# generator; Program Files\redblue, a Start-menu entry that starts the program in that folder,
# an uninstaller that Windows lists) and a zip to run from wherever it is unpacked.
# cmake --workflow --preset windows-package writes both into build/windows-package.
install(TARGETS redblue redblue-solve RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/assets/1.bmp DESTINATION .)
# A README of its own for Windows users, with Windows' line ends.
configure_file(${PROJECT_SOURCE_DIR}/packaging/README-windows.txt
  ${CMAKE_CURRENT_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_VERBATIM_VARIABLES ON)  # the NSIS lines below keep their quotes
set(CPACK_PACKAGE_NAME redblue)
set(CPACK_PACKAGE_VENDOR redblue)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_SYSTEM_NAME win64)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "shortest pairing of red and blue points, drawn")
set(CPACK_PACKAGE_INSTALL_DIRECTORY redblue)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY redblue)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

# A 64-bit installer for a 64-bit program: Program Files and the registry's own view.
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME redblue)
set(CPACK_NSIS_DISPLAY_NAME redblue)
set(CPACK_NSIS_MUI_ICON ${REDBLUE_ICON})
set(CPACK_NSIS_MUI_UNIICON ${REDBLUE_ICON})
set(CPACK_NSIS_INSTALLED_ICON_NAME redblue.exe)
set(CPACK_NSIS_IGNORE_LICENSE_PAGE ON)  # the GPL asks for no agreement
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_DEFINES "
  Target amd64-unicode
  !include \"FileFunc.nsh\"
  VIProductVersion \"${PROJECT_VERSION}.0\"
  VIAddVersionKey \"ProductName\" \"redblue\"
  VIAddVersionKey \"ProductVersion\" \"${PROJECT_VERSION}\"
  VIAddVersionKey \"FileVersion\" \"${PROJECT_VERSION}\"
  VIAddVersionKey \"FileDescription\" \"redblue ${PROJECT_VERSION} installer\"
  VIAddVersionKey \"LegalCopyright\" \"GNU General Public License version 3\"")
# The shortcut starts the program in its own folder, where it reads 1.bmp.
set(CPACK_NSIS_CREATE_ICONS_EXTRA "
  SetOutPath \"$INSTDIR\"
  CreateShortCut \"$SMPROGRAMS\\$STARTMENU_FOLDER\\redblue.lnk\" \"$INSTDIR\\redblue.exe\"")
# Run here, after the installer's own key has gone, so that its parent goes too when empty.
set(CPACK_NSIS_DELETE_ICONS_EXTRA "
  Delete \"$SMPROGRAMS\\$MUI_TEMP\\redblue.lnk\"
  DeleteRegKey /ifempty SHCTX \"Software\\redblue\"")
# The last page offers to start the program, in its folder (the section's last SetOutPath).
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)  # the programs are at the folder's top, not in bin
set(CPACK_NSIS_MUI_FINISHPAGE_RUN redblue.exe)
# The size that Windows shows beside the name, in kilobytes.
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "
  \${GetSize} \"$INSTDIR\" \"/S=0K\" $0 $1 $2
  IntFmt $0 \"0x%08X\" $0
  WriteRegDWORD SHCTX \"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\redblue\" \"EstimatedSize\" \"$0\"")
include(CPack)
