# The one place that picks the platform. Each system the programs are built for has one file in
# cmake/platforms/, named after CMAKE_SYSTEM_NAME in lower case (linux.cmake, windows.cmake; macOS would be
# darwin.cmake): it names the file of every seam in platform/, and krossword_platform_packages() finds the
# packages those files need and says how the programs are installed. A new platform is a new file there,
# plus a seam file for each seam that has none for it yet.
string(TOLOWER "${CMAKE_SYSTEM_NAME}" KROSSWORD_PLATFORM)
set(KROSSWORD_PLATFORM_FILE ${CMAKE_CURRENT_LIST_DIR}/platforms/${KROSSWORD_PLATFORM}.cmake)
if(NOT EXISTS ${KROSSWORD_PLATFORM_FILE})
  message(FATAL_ERROR "Krossword has no platform file for ${CMAKE_SYSTEM_NAME}: "
    "add cmake/platforms/${KROSSWORD_PLATFORM}.cmake and the platform/ seam files it names")
endif()
include(${KROSSWORD_PLATFORM_FILE})
