# Installation (prefix /usr) and the Debian package built by CPack.
#
#   lib/kr3950/            kr3950, kr3950ctl, kr3950-update, LibraryEditor and the run-time libraries
#   bin/                   relative links to kr3950, kr3950ctl and kr3950-update
#   share/kr3950/          res_*.qm, material.dat, demo-instrument/
#   share/applications/, share/metainfo/, share/icons/hicolor/, share/man/man1/,
#   share/bash-completion/completions/, share/doc/kr3950/

set(KR3950_RELEASE_DATE 2026-12-12)
set(KR3950_RELEASE_DATE_RFC2822 "Sat, 12 Dec 2026 12:00:00 +0000")
set(KR3950_MAINTAINER_EMAIL kr3950-team@packages.example)
set(KR3950_MAINTAINER "KR3950 companion team <${KR3950_MAINTAINER_EMAIL}>")

set(kr3950_generated ${CMAKE_BINARY_DIR}/install-files)
file(MAKE_DIRECTORY ${kr3950_generated})

# The desktop entry: Name and Name[xx] from the string table and the packs' translation sources.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(kr3950_desktop_file ${kr3950_generated}/${KR3950_DESKTOP_ID}.desktop)
file(GLOB kr3950_ts_files ${PROJECT_SOURCE_DIR}/resources/translations/res_*.ts)
add_custom_command(
  OUTPUT ${kr3950_desktop_file}
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/make_desktop_entry.py
          ${PROJECT_SOURCE_DIR}/resources/desktop/kr3950.desktop.in ${kr3950_desktop_file} ${kr3950_ts_files}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/make_desktop_entry.py ${PROJECT_SOURCE_DIR}/resources/desktop/kr3950.desktop.in
          ${kr3950_ts_files}
  COMMENT "Writing the desktop entry"
  VERBATIM)

set(kr3950_metainfo_file ${kr3950_generated}/${KR3950_DESKTOP_ID}.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/resources/desktop/kr3950.metainfo.xml.in ${kr3950_metainfo_file} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/copyright ${kr3950_generated}/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/changelog.in ${kr3950_generated}/changelog @ONLY)

# Manual pages and the changelog go gzipped (-n: no name or time stamp in the archive).
find_program(KR3950_GZIP gzip REQUIRED)
set(kr3950_man_pages kr3950.1 kr3950ctl.1 kr3950-update.1)
set(kr3950_gzipped_files)
foreach(page IN LISTS kr3950_man_pages)
  add_custom_command(
    OUTPUT ${kr3950_generated}/${page}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/resources/man/${page} ${kr3950_generated}/${page}
    COMMAND ${KR3950_GZIP} -9nf ${kr3950_generated}/${page}
    DEPENDS ${PROJECT_SOURCE_DIR}/resources/man/${page}
    COMMENT "Compressing the manual page ${page}"
    VERBATIM)
  list(APPEND kr3950_gzipped_files ${kr3950_generated}/${page}.gz)
endforeach()
add_custom_command(
  OUTPUT ${kr3950_generated}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${kr3950_generated}/changelog ${kr3950_generated}/changelog.plain
  COMMAND ${KR3950_GZIP} -9nf ${kr3950_generated}/changelog
  COMMAND ${CMAKE_COMMAND} -E rename ${kr3950_generated}/changelog.plain ${kr3950_generated}/changelog
  DEPENDS ${kr3950_generated}/changelog
  COMMENT "Compressing the changelog"
  VERBATIM)
add_custom_target(kr3950_install_files ALL
  DEPENDS ${kr3950_desktop_file} ${kr3950_gzipped_files} ${kr3950_generated}/changelog.gz)

# The links in bin/ point into the program folder by a relative path.
foreach(program kr3950 kr3950ctl kr3950-update)
  file(RELATIVE_PATH link_target ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
       ${CMAKE_INSTALL_PREFIX}/${KR3950_INSTALL_PROGRAMDIR}/${program})
  file(CREATE_LINK ${link_target} ${kr3950_generated}/${program} SYMBOLIC)
  install(FILES ${kr3950_generated}/${program} DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS kr3950 kr3950ctl kr3950-update LibraryEditor RUNTIME DESTINATION ${KR3950_INSTALL_PROGRAMDIR})
install(TARGETS kr3950_emulator kr3950_zenetdll kr3950_gpsdll LIBRARY DESTINATION ${KR3950_INSTALL_PROGRAMDIR}
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(FILES ${KR3950_LANGUAGE_PACK_FILES} ${PROJECT_SOURCE_DIR}/resources/material.dat
        DESTINATION ${KR3950_INSTALL_DATADIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/demo/instrument/ DESTINATION ${KR3950_INSTALL_DATADIR}/demo-instrument)

install(FILES ${kr3950_desktop_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${kr3950_metainfo_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/app/kr3950.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/app/hicolor/${size}x${size}/kr3950.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${kr3950_gzipped_files} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/resources/completion/kr3950ctl
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${kr3950_generated}/copyright ${kr3950_generated}/changelog.gz
              ${PROJECT_SOURCE_DIR}/resources/debian/README.Debian
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/examples/60-kr3950-gps.rules
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME kr3950)

# The Debian package: cpack -G DEB in the build folder writes build/kr3950_<version>_<arch>.deb.
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE KR3950_DEB_ARCHITECTURE
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
set(KR3950_DEB_FILE ${CMAKE_BINARY_DIR}/kr3950_${PROJECT_VERSION}_${KR3950_DEB_ARCHITECTURE}.deb)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kr3950)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "KR3950 companion team")
set(CPACK_PACKAGE_CONTACT ${KR3950_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "companion program for the KR3950 radiation search instrument")
set(CPACK_PACKAGE_DESCRIPTION
    "The desktop companion of the KR3950 hand-held radiation search instrument
(CsI gamma detector with a GM counter or a LiI neutron detector). It browses
the instrument's event history, shows saved spectra and live measurements,
reads and writes the instrument's settings, maintains program and instrument,
and reports dose rates to a network service. kr3950ctl is its command-line
companion.")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KR3950_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded as plug-ins, which dpkg-shlibdeps cannot see: the SVG icon engine and image format.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-translations-l10n, qt6-wayland, fonts-dejavu-core, fonts-liberation2, fonts-ipafont-gothic | fonts-noto-cjk, xdg-utils")
include(CPack)
