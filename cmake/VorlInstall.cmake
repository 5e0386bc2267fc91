# What `cmake --install` puts where: the program, its manual page, the desktop entry that opens
# the settings dialog, the AppStream description for software centres, the icon, and the
# copyright and change log. Included from the top-level
# CMakeLists.txt after the vorl target is defined; the Debian package (VorlPackage.cmake) is
# made from exactly these rules. Nothing here starts by itself: the watcher (`vorl --watch`) runs
# only where a person turned it on, through an autostart entry in their own folder.
include(GNUInstallDirs)

# Folders made by the install are at most 0755, as Debian policy wants them, even under a
# permissive umask such as 002; a stricter umask still takes bits away (scripts/package sets 022).
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS vorl RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The manual page and the change log are installed compressed with gzip -9n, as Debian policy
# asks: the strongest compression, and no file name or time stamp, so the bytes are the same in
# every build. man reads the compressed page as well.
find_program(VORL_GZIP gzip REQUIRED)
set(vorl_compressed_dir ${CMAKE_CURRENT_BINARY_DIR}/compressed)
function(vorl_gzip source name)
  set(plain ${vorl_compressed_dir}/${name})
  add_custom_command(OUTPUT ${plain}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${vorl_compressed_dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${plain}
    COMMAND ${VORL_GZIP} -9nf ${plain}
    DEPENDS ${source}
    COMMENT "Compressing ${name}"
    VERBATIM)
endfunction()
vorl_gzip(${PROJECT_SOURCE_DIR}/docs/vorl.1 vorl.1)
vorl_gzip(${PROJECT_SOURCE_DIR}/docs/debian/changelog changelog)
add_custom_target(vorl_compressed_docs ALL DEPENDS ${vorl_compressed_dir}/vorl.1.gz ${vorl_compressed_dir}/changelog.gz)

install(FILES ${vorl_compressed_dir}/vorl.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/qt/vorl.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The AppStream component (its id is io.github.vorl.vorl) names vorl.desktop as its launchable.
install(FILES ${PROJECT_SOURCE_DIR}/qt/io.github.vorl.vorl.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 48 256)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/icon${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME vorl.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/assets/icon.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME vorl.svg)
# The change log is in Debian's format; for a package whose version has no Debian revision
# (a native package) its name is changelog.gz.
install(FILES ${PROJECT_SOURCE_DIR}/docs/debian/copyright ${vorl_compressed_dir}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# xscreensaver's description of the program's settings, once the front end has one. Its settings
# program reads descriptions from /usr/share/xscreensaver/config alone; an install to another
# prefix says what that takes (a package build, with DESTDIR, is not told).
if(EXISTS ${PROJECT_SOURCE_DIR}/qt/vorl.xml)
  install(FILES ${PROJECT_SOURCE_DIR}/qt/vorl.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/xscreensaver/config)
  install(CODE "
    set(vorl_description \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/xscreensaver/config/vorl.xml\")
    if(NOT \"\${CMAKE_INSTALL_PREFIX}\" STREQUAL \"/usr\" AND \"\$ENV{DESTDIR}\" STREQUAL \"\")
      message(STATUS \"xscreensaver-settings lists Vorl only with its description in /usr/share/xscreensaver/config: \"
                     \"sudo install -m 644 \${vorl_description} /usr/share/xscreensaver/config/\")
    endif()")
endif()

# The manual page, the change log and the AppStream release name the version; a new version needs
# all three brought along.
file(STRINGS ${PROJECT_SOURCE_DIR}/docs/vorl.1 vorl_man_title REGEX "^\\.TH ")
if(NOT vorl_man_title MATCHES "\"vorl ${PROJECT_VERSION}\"")
  message(FATAL_ERROR "docs/vorl.1: the .TH line does not name vorl ${PROJECT_VERSION}")
endif()
file(STRINGS ${PROJECT_SOURCE_DIR}/docs/debian/changelog vorl_changelog_head LIMIT_COUNT 1)
if(NOT vorl_changelog_head MATCHES "^vorl \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "docs/debian/changelog: the latest entry is not for version ${PROJECT_VERSION}")
endif()
file(READ ${PROJECT_SOURCE_DIR}/qt/io.github.vorl.vorl.metainfo.xml vorl_metainfo)
if(NOT vorl_metainfo MATCHES "<releases>[ \t\r\n]*<release version=\"${PROJECT_VERSION}\"")
  message(FATAL_ERROR "qt/io.github.vorl.vorl.metainfo.xml: the first release is not version ${PROJECT_VERSION}")
endif()
