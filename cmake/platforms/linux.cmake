# Linux: POSIX files and console, the Liberation faces in a font configuration of the game's own,
# libcanberra's sound server client on a player thread, the XDG data folders, and the Debian layout.

# The seams, as platform/<seam>_<name>.cpp.
set(KROSSWORD_SEAM_FileSystem posix)
set(KROSSWORD_SEAM_SetDisk posix)
set(KROSSWORD_SEAM_FontFaces liberation)
set(KROSSWORD_SEAM_FontList fontconfig)
set(KROSSWORD_SEAM_SoundOutput canberra)
set(KROSSWORD_SEAM_MachineFolder xdg)
set(KROSSWORD_SEAM_Console posix)
# canberra's calls can block for good: the output runs them on a player thread of its own.
set(KROSSWORD_SEAM_SoundOutput_PARTS SoundPlayer.cpp SoundPlayer.h)

macro(krossword_platform_packages)
  find_package(PkgConfig REQUIRED)
  # libcanberra's header only: the sound output opens the library when the first sound plays.
  pkg_check_modules(CANBERRA REQUIRED IMPORTED_TARGET libcanberra)
  pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
  set(KROSSWORD_SOUND_LIBRARIES ${CMAKE_DL_LIBS})
  set(KROSSWORD_SOUND_INCLUDE_DIRS ${CANBERRA_INCLUDE_DIRS})
  set(KROSSWORD_FONTLIST_LIBRARIES PkgConfig::FONTCONFIG)
  # The installed sets, as a path from the installed program's folder.
  include(GNUInstallDirs)
  file(RELATIVE_PATH KROSSWORD_DATA_FROM_BIN /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_DATADIR}/krossword)
  set(KROSSWORD_INSTALL_FILE ${PROJECT_SOURCE_DIR}/cmake/Install.cmake)
endmacro()
