# The Windows layout: every program, the Qt and MinGW libraries they load, the shipped sets and cues and the
# guide in one folder, which the setup program copies into Program Files.

# Each program carries the game's icon and its version.
function(krossword_windows_resources target description)
  set(KROSSWORD_ICO ${PROJECT_SOURCE_DIR}/packaging/windows/krossword.ico)
  set(KROSSWORD_DESCRIPTION "${description}")
  set(KROSSWORD_PROGRAM ${target})
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/krossword.rc.in ${PROJECT_BINARY_DIR}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${PROJECT_BINARY_DIR}/${target}.rc)
endfunction()
krossword_windows_resources(krossword "Krossword")
krossword_windows_resources(krossword-editor "Krossword muharriri")
krossword_windows_resources(krossword-check "Krossword to'plam tekshiruvi")
krossword_windows_resources(krossword-print "Krossword varaqlari")

install(TARGETS krossword krossword-check krossword-print krossword-editor RUNTIME DESTINATION .)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/savollar ${PROJECT_SOURCE_DIR}/data/sound DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION . RENAME copyright.txt)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION docs)

# What the programs load of Qt: its three libraries and printing, the Windows platform and style, JPEG
# pictures. Nothing else of Qt ships.
get_target_property(KROSSWORD_QT_CORE Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(KROSSWORD_QT_BIN ${KROSSWORD_QT_CORE} DIRECTORY)
get_filename_component(KROSSWORD_QT_PLUGINS ${KROSSWORD_QT_BIN}/../plugins ABSOLUTE)
install(FILES ${KROSSWORD_QT_BIN}/Qt6Core.dll ${KROSSWORD_QT_BIN}/Qt6Gui.dll ${KROSSWORD_QT_BIN}/Qt6Widgets.dll
              ${KROSSWORD_QT_BIN}/Qt6PrintSupport.dll DESTINATION .)
install(FILES ${KROSSWORD_QT_PLUGINS}/platforms/qwindows.dll DESTINATION platforms)
install(FILES ${KROSSWORD_QT_PLUGINS}/styles/qwindowsvistastyle.dll DESTINATION styles)
install(FILES ${KROSSWORD_QT_PLUGINS}/imageformats/qjpeg.dll DESTINATION imageformats)

# The MinGW runtime the compiler links against.
foreach(library libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
                  OUTPUT_VARIABLE KROSSWORD_RUNTIME_DLL OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${KROSSWORD_RUNTIME_DLL}" OR NOT EXISTS "${KROSSWORD_RUNTIME_DLL}")
    message(FATAL_ERROR "The MinGW runtime ${library} was not found")
  endif()
  install(FILES ${KROSSWORD_RUNTIME_DLL} DESTINATION .)
endforeach()
