# Installation: the game, the set checker, the editor and the worksheet print, the shipped sets and cues, the
# menu entries, the icon, the AppStream metainfo and the teachers' guide; then the package built from them.
include(GNUInstallDirs)

set(KROSSWORD_HOMEPAGE "https://example.org/krossword" CACHE STRING
    "Where the project's pages are published; the metainfo's screenshots are its images/ folder")
set(KROSSWORD_APP_ID org.krossword.Krossword)
set(KROSSWORD_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS krossword krossword-check krossword-print krossword-editor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The shipped sets and cues. The game finds them from its own folder when it is started anywhere else than
# in a folder of sets and the user has no sets of their own.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/savollar ${PROJECT_SOURCE_DIR}/data/sound
        DESTINATION ${CMAKE_INSTALL_DATADIR}/krossword)

# The menu entry names absolute paths, so it is written at install time, when the prefix is known
# (cpack installs below its own prefix, not the one the build was configured with).
set(KROSSWORD_DESKTOP_FILE ${PROJECT_BINARY_DIR}/packaging/${KROSSWORD_APP_ID}.desktop)
set(KROSSWORD_EDITOR_DESKTOP_FILE ${PROJECT_BINARY_DIR}/packaging/${KROSSWORD_APP_ID}.Editor.desktop)
install(CODE "
  set(KROSSWORD_BIN_DIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  configure_file(\"${KROSSWORD_PACKAGING}/${KROSSWORD_APP_ID}.desktop.in\" \"${KROSSWORD_DESKTOP_FILE}\" @ONLY)
  configure_file(\"${KROSSWORD_PACKAGING}/${KROSSWORD_APP_ID}.Editor.desktop.in\" \"${KROSSWORD_EDITOR_DESKTOP_FILE}\" @ONLY)
")
install(FILES ${KROSSWORD_DESKTOP_FILE} ${KROSSWORD_EDITOR_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# .krossword files (sets taken to another computer) open in the editor from a file manager.
install(FILES ${KROSSWORD_PACKAGING}/${KROSSWORD_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${KROSSWORD_APP_ID}.xml)

configure_file(${KROSSWORD_PACKAGING}/${KROSSWORD_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${KROSSWORD_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${KROSSWORD_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES ${KROSSWORD_PACKAGING}/icons/${KROSSWORD_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN ITEMS 16 22 24 32 48 64 128 256)
  install(FILES ${KROSSWORD_PACKAGING}/icons/${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${KROSSWORD_APP_ID}.png)
endforeach()

set(KROSSWORD_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/krossword)
install(FILES ${KROSSWORD_PACKAGING}/copyright DESTINATION ${KROSSWORD_DOC_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${KROSSWORD_DOC_DIR})

include(${KROSSWORD_PACKAGING}/Package.cmake)
