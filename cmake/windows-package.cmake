# The Windows program for its users: a portable zip to unpack and run, and a setup
# program (NSIS) with a Start-menu entry and an uninstaller. Both hold one folder:
# zorvik.exe with the DLLs and plugins of cmake/windows-runtime.cmake, the help documents,
# our licence and, under licenses/, the licences of what we ship with it.

install(TARGETS zorvik RUNTIME DESTINATION .)
foreach(file ${ZORVIK_WINDOWS_RUNTIME_FILES})
  get_filename_component(subfolder "${file}" DIRECTORY)
  install(FILES ${ZORVIK_WINDOWS_BIN}/${file} DESTINATION "./${subfolder}")
endforeach()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION .)
# Text files that Notepad opens on a double click.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

# --- licenses/: Qt (LGPL-3.0; its DLLs are linked dynamically and not changed) with the
# libraries built into it, and the MinGW runtime. The notes say where the matching source
# is and how the DLLs were configured, as the LGPL asks.
get_filename_component(zorvik_qt_prefix "${Qt6_DIR}/../../.." ABSOLUTE)
set(zorvik_qt_notes ${zorvik_qt_prefix}/share/zorvik)
if(EXISTS ${zorvik_qt_notes}/qt6-base.source)
  file(READ ${zorvik_qt_notes}/qt6-base.source ZORVIK_QT_SOURCE)
  file(READ ${zorvik_qt_notes}/qt6-base.configure ZORVIK_QT_CONFIGURE)
  string(STRIP "${ZORVIK_QT_SOURCE}" ZORVIK_QT_SOURCE)
  string(REPLACE " " ";" source "${ZORVIK_QT_SOURCE}")
  list(GET source 0 ZORVIK_QT_SOURCE_PACKAGE)
  list(GET source 1 ZORVIK_QT_SOURCE_VERSION)
  set(ZORVIK_QT_SOURCE_APT "${ZORVIK_QT_SOURCE_PACKAGE}=${ZORVIK_QT_SOURCE_VERSION}")
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/licenses.txt.in
                 ${PROJECT_BINARY_DIR}/licenses/README.txt @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/licenses/README.txt DESTINATION licenses)
  install(FILES ${zorvik_qt_notes}/qt6-base.copyright DESTINATION licenses
          RENAME "Qt (qt6-base) copyright.txt")
  install(FILES ${zorvik_qt_notes}/qt6-base.licenses/LGPL-3.0-only.txt
                ${zorvik_qt_notes}/qt6-base.licenses/GPL-3.0-only.txt
          DESTINATION licenses)
else()
  message(WARNING "The Qt in ${zorvik_qt_prefix} was not built by tools/build-qt-mingw.sh: "
                  "the packages will lack its licence notes")
endif()
foreach(entry "gcc-mingw-w64-base|MinGW-w64 GCC runtime (libstdc++, libgcc)"
              "mingw-w64-common|MinGW-w64 winpthreads")
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 package)
  list(GET entry 1 name)
  if(EXISTS /usr/share/doc/${package}/copyright)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION licenses
            RENAME "${name} copyright.txt")
  endif()
endforeach()

# --- the packages: zorvik-<version>-windows-x64.zip and ...-setup.exe ----------------
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME zorvik)
set(CPACK_PACKAGE_VENDOR Zorvik)
set(CPACK_PACKAGE_FILE_NAME zorvik-${PROJECT_VERSION}-windows-x64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Zorvik超级计算器")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY zorvik)
set(CPACK_PACKAGE_EXECUTABLES zorvik "Zorvik超级计算器")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# A 64-bit setup program for the 64-bit calculator: it installs under the 64-bit Program
# Files, and Wine without its 32-bit half (Debian's wine64) runs it in CI. Its strings are
# Unicode (the setup program speaks the user's language and writes Chinese names, which an
# ANSI one would garble).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_NSIS_PACKAGE_NAME "Zorvik超级计算器")
set(CPACK_NSIS_DISPLAY_NAME "Zorvik超级计算器")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME zorvik.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/packaging/windows/zorvik.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/packaging/windows/zorvik.ico)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN zorvik.exe)
# The program keeps its settings and history beside itself when it can write there: they
# go with it (its files in the user's application data folder stay).
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
  Delete \\\"$INSTDIR\\\\配置.ini\\\"
  Delete \\\"$INSTDIR\\\\历史记录.txt\\\"")
include(CPack)
