# The Debian package (cpack -G DEB) of what the install rules put in place, installed below /usr.
set(CPACK_PACKAGE_NAME krossword)
set(CPACK_PACKAGE_VENDOR "Krossword loyihasi jamoasi")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "crossword game for school pupils in Uzbek")
set(CPACK_PACKAGE_DESCRIPTION
    "Pupils of grades 5 to 7 pick a subject (mathematics, English, geography)\n\
and a grade and solve three crosswords in a row; each solved one reveals a\n\
line of a wise saying. Teachers can write their own puzzle sets as text\n\
files and check them with krossword-check.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Krossword loyihasi jamoasi <krossword@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KROSSWORD_HOMEPAGE})
# The linked libraries (Qt 6 Core, Gui, Widgets) come from dpkg-shlibdeps; these are loaded at run time
# (the X11 platform plugin, libcanberra and its PulseAudio backend) or read as files.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libcanberra0, libcanberra-pulse, fonts-liberation, sound-theme-freedesktop")
# shared-mime-info's own trigger registers the .krossword type from share/mime/packages.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "at-spi2-core, shared-mime-info")
include(CPack)
