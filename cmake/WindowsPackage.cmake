# The zip for Windows players: talvane.exe at its top with everything it loads
# that Windows does not have: the Qt DLLs, the platform plugin and the native
# style, Qt's own translations, the MinGW-w64 runtime, a short README.txt, the
# licence and the notices of the libraries. The installer holds the same files.
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_bin ${qt_core_dll} DIRECTORY)
get_filename_component(qt_kit ${qt_bin} DIRECTORY)
install(FILES ${qt_bin}/Qt6Core.dll ${qt_bin}/Qt6Gui.dll ${qt_bin}/Qt6Widgets.dll DESTINATION .)
install(FILES ${qt_kit}/plugins/platforms/qwindows.dll DESTINATION platforms)
install(FILES ${qt_kit}/plugins/styles/qwindowsvistastyle.dll DESTINATION styles)

# Qt's own texts (a message box's buttons, a text box's menu) in each language
# Talvane speaks, in a translations folder beside talvane.exe, where Talvane
# looks for them first. The Windows kit has none; a .qm file is the same on
# every platform, so they come from the build machine's Debian package
# qt6-translations-l10n, made from the same Qt version as the kit (6.4.2).
set(TALVANE_QT_TRANSLATIONS_DIR /usr/share/qt6/translations
    CACHE PATH "Where the build machine keeps Qt's own translations (qtbase_<language>.qm)")
foreach(language de fr)
  set(qt_qm ${TALVANE_QT_TRANSLATIONS_DIR}/qtbase_${language}.qm)
  if(NOT EXISTS ${qt_qm})
    message(FATAL_ERROR "Qt's own translation ${qt_qm} is missing, which the Windows packages carry: "
                        "install the package qt6-translations-l10n (scripts/deps.sh qt6-translations-l10n)")
  endif()
  install(FILES ${qt_qm} DESTINATION translations)
endforeach()

# The compiler's runtime, from where the cross compiler keeps it.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libgcc_s_seh-1.dll
                OUTPUT_VARIABLE libgcc OUTPUT_STRIP_TRAILING_WHITESPACE)
find_file(libwinpthread libwinpthread-1.dll PATHS /usr/${TALVANE_MINGW_PREFIX}/lib NO_DEFAULT_PATH)
foreach(dll ${libstdcxx} ${libgcc} ${libwinpthread})
  if(NOT EXISTS ${dll})
    message(FATAL_ERROR "The MinGW-w64 runtime DLL ${dll} is missing")
  endif()
endforeach()
install(FILES ${libstdcxx} ${libgcc} ${libwinpthread} DESTINATION .)
# MinGW ships its C++ runtime with debugging symbols: four fifths of its size.
install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-debug \"\${CMAKE_INSTALL_PREFIX}/libstdc++-6.dll\")")
# Its title carries the version, underlined to its length.
set(TALVANE_README_TITLE "Talvane ${PROJECT_VERSION} - puts RTCW's voice-chat commands on keys")
string(LENGTH "${TALVANE_README_TITLE}" title_length)
string(REPEAT "=" ${title_length} TALVANE_README_RULE)
configure_file(${CMAKE_SOURCE_DIR}/resources/README-windows.txt ${CMAKE_BINARY_DIR}/README-windows.txt @ONLY
               NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_BINARY_DIR}/README-windows.txt DESTINATION . RENAME README.txt)
# Text files for Notepad: CR LF, and a name it opens.
configure_file(${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_BINARY_DIR}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${CMAKE_SOURCE_DIR}/NOTICES.txt ${CMAKE_BINARY_DIR}/NOTICES.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_BINARY_DIR}/LICENSE.txt ${CMAKE_BINARY_DIR}/NOTICES.txt DESTINATION .)

set(CPACK_GENERATOR ZIP NSIS)
# The installer is made from a template of our own (cmake/nsis/NSIS.template.in):
# per user, no administrator rights, no version in the folder or the entry.
set(CPACK_MODULE_PATH ${CMAKE_SOURCE_DIR}/cmake/nsis)
set(CPACK_TALVANE_ICON ${CMAKE_SOURCE_DIR}/resources/talvane.ico)
set(CPACK_NSIS_COMPRESSOR lzma)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_PACKAGE_FILE_NAME "talvane-${PROJECT_VERSION}-windows-x64")
