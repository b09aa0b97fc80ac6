# What `cmake --install` puts under the prefix on Linux, and the .deb made of it.
include(GNUInstallDirs)
set(generated ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_SOURCE_DIR}/resources/talvane.desktop.in ${generated}/${TALVANE_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/resources/talvane.metainfo.xml.in ${generated}/${TALVANE_APP_ID}.metainfo.xml
               @ONLY)
install(FILES ${generated}/${TALVANE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${generated}/${TALVANE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES resources/talvane.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TALVANE_APP_ID}.svg)
foreach(size 16 24 32 48 64 128 256)
  install(FILES resources/icons/talvane-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${TALVANE_APP_ID}.png)
endforeach()

# The licence in Debian's copyright format; the changelog and the manual page
# compressed the way Debian's tools expect (no name or time in the gzip header).
set(docdir ${CMAKE_INSTALL_DATADIR}/doc/talvane)
install(FILES packaging/debian/copyright DESTINATION ${docdir})
add_custom_command(OUTPUT ${generated}/changelog.gz
                   COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/CHANGELOG.md > ${generated}/changelog.gz
                   DEPENDS ${CMAKE_SOURCE_DIR}/CHANGELOG.md VERBATIM)
add_custom_command(OUTPUT ${generated}/talvane.1.gz
                   COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/resources/talvane.1 > ${generated}/talvane.1.gz
                   DEPENDS ${CMAKE_SOURCE_DIR}/resources/talvane.1 VERBATIM)
add_custom_target(talvane_docs ALL DEPENDS ${generated}/changelog.gz ${generated}/talvane.1.gz)
install(FILES ${generated}/changelog.gz DESTINATION ${docdir})
install(FILES ${generated}/talvane.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# CPack puts the summary above it; no double quotes, which CPack mangles.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Return to Castle Wolfenstein has dozens of voice-chat commands
(Medic!, Cover me!, Path cleared) that are slow to reach through the game's
menus. Talvane puts them on keys: type the game's name of a key beside each
command and press Save, and Talvane writes the game's bind script into the
game's folder, optionally hooked into the game's autoexec.cfg. An on-screen
keyboard shows the keys chosen.")
# The libraries the program links (the C library, the C++ runtime, Qt) come
# from dpkg-shlibdeps; the font is one Qt needs to draw any text.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# Qt's own texts (a message box's buttons, a text box's menu) in German and French.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
