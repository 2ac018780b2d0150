# Windows (64-bit, cross-built with MinGW): Win32 files and console, the system's own faces, winmm's
# PlaySoundW, the machine's ProgramData folder, and one folder that the setup program copies.

# The seams, as platform/<seam>_<name>.cpp.
set(KROSSWORD_SEAM_FileSystem win32)
set(KROSSWORD_SEAM_SetDisk win32)
set(KROSSWORD_SEAM_FontFaces windows)
set(KROSSWORD_SEAM_FontList windows)
set(KROSSWORD_SEAM_SoundOutput winmm)
set(KROSSWORD_SEAM_MachineFolder windows)
set(KROSSWORD_SEAM_Console windows)
set(KROSSWORD_SEAM_SoundOutput_PARTS)

macro(krossword_platform_packages)
  set(KROSSWORD_SOUND_LIBRARIES winmm)
  set(KROSSWORD_SOUND_INCLUDE_DIRS)
  set(KROSSWORD_FONTLIST_LIBRARIES)
  # The Windows Qt is built without zstd, which the host's resource compiler would otherwise use.
  set(KROSSWORD_RCC_OPTIONS --no-zstd)
  # The installed sets lie beside the programs.
  set(KROSSWORD_DATA_FROM_BIN .)
  set(KROSSWORD_INSTALL_FILE ${PROJECT_SOURCE_DIR}/packaging/windows/Install.cmake)
  # The tests run under Wine, which shows the build machine's folders as drive Z:.
  set(KROSSWORD_TEST_DRIVE "Z:")
endmacro()
