# The Debian package, made by CPack from the install rules of VorlInstall.cmake; scripts/package
# builds it. The dependencies are what dpkg-shlibdeps finds the binary linked against, plus the
# font the setup dialog loads from its file; the toolkit's Wayland plugin is recommended.
set(VORL_PACKAGE_MAINTAINER "Vorl maintainers <maintainers@users.noreply.c-seed-3811f03d.example>"
  CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
# Values reach CPackConfig.cmake escaped, so quotes in the description stay quotes.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME vorl)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${VORL_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
# A shipped binary carries no symbol table, nor the sections that only name the compiler.
set(CPACK_STRIP_COMMAND ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/VorlStrip.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VORL_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
# Recommended, not required: the saver speaks to a Wayland compositor itself (libwayland-client,
# which the libraries' dependencies bring), but the setup dialog and the error box are Qt windows,
# and Qt shows them on Wayland only through this plugin. Without it they open through Xwayland,
# and where there is no X server they cannot open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xautolock | xss-lock | swayidle | xscreensaver")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[screen saver with clocks, a logo or a picture of your own
Vorl covers the screen with a black window on which one display drifts
and bounces off the edges: an analog clock, three clock hands over a pair
of red lips, a logo with a swelling light flare, or a picture of your
choice. A key, a click or a movement of the pointer ends it.

"vorl /s" runs the saver in the foreground, to be started by xautolock,
swayidle, xss-lock (as its notifier) or xscreensaver; "vorl /c" opens its
settings dialog, which the desktop menu lists as "Vorl Screen Saver
Settings". It is a screen saver, not a screen locker: the desktop's lock
and power saving come over it at their own time.]=])

include(CPack)
