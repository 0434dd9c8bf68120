# Installation and the Debian package: the programs and the runner into bin/, the course into
# share/schemedemo/course, a desktop entry and a scalable icon for each window program
# (packaging/), manual pages, and the worked-example format beside the changelog; and, when
# SCHEME_WEB_PAGE names it, the browser edition's page (scripts/web.sh) into share/schemedemo
# with a desktop entry that opens it in the user's browser. `cmake
# --install build --prefix DIR` installs into DIR; `cpack` in build/ makes the .deb
# (scripts/package.sh).
include(GNUInstallDirs)

set(scheme_programs schemedemo3 schemedemo4 schemedemo5 schemedemo6)
install(TARGETS ${scheme_programs} schemes schemerun RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The course beside the programs' data, where schemes looks for it (../share/schemedemo/course).
install(DIRECTORY ${CMAKE_SOURCE_DIR}/course DESTINATION ${CMAKE_INSTALL_DATADIR}/schemedemo)
foreach(program IN LISTS scheme_programs ITEMS schemes)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/${program}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/${program}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endforeach()

set(SCHEME_WEB_PAGE "" CACHE FILEPATH "The browser edition's page (build-web/schemes.html) to install; none when empty")
if(SCHEME_WEB_PAGE)
  if(NOT EXISTS ${SCHEME_WEB_PAGE})
    message(FATAL_ERROR "SCHEME_WEB_PAGE: ${SCHEME_WEB_PAGE} does not exist; build it with scripts/web.sh")
  endif()
  install(FILES ${SCHEME_WEB_PAGE} DESTINATION ${CMAKE_INSTALL_DATADIR}/schemedemo RENAME schemes.html)
  # The entry names the page where it is installed: the prefix is known only then (the
  # package's /usr, or the one `cmake --install` is given).
  install(CODE "set(scheme_web_page \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/schemedemo/schemes.html\")
    configure_file(\"${CMAKE_SOURCE_DIR}/packaging/schemes-web.desktop.in\"
                   \"${CMAKE_BINARY_DIR}/packaging/schemes-web.desktop\" @ONLY)")
  install(FILES ${CMAKE_BINARY_DIR}/packaging/schemes-web.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
          RENAME schemedemo)
  # The entry opens the page with xdg-open, in whichever browser the user has.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
endif()

# Manual pages, made by help2man from each program's --help and --version, and the Debian
# changelog, both compressed as Debian keeps them.
# A distributor names themselves here; the default is the project's team at a reserved
# address that reaches no one.
set(SCHEME_MAINTAINER "The schemedemo developers <schemedemo@example.org>"
    CACHE STRING "The package maintainer: name and e-mail address")
set(scheme_docdir ${CMAKE_INSTALL_DATADIR}/doc/schemedemo)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
                   COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/packaging/changelog
                   DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog)
set(scheme_package_files ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz ${CMAKE_SOURCE_DIR}/packaging/copyright
              ${CMAKE_SOURCE_DIR}/docs/worked-example-format.md
        DESTINATION ${scheme_docdir})

find_program(HELP2MAN help2man REQUIRED)
set(manual_names
    "schemedemo3\;demonstrate worked example 3 of algorithm flowcharts"
    "schemedemo4\;demonstrate worked example 4 of algorithm flowcharts"
    "schemedemo5\;demonstrate worked example 5 of algorithm flowcharts"
    "schemedemo6\;demonstrate worked example 6 of algorithm flowcharts"
    "schemes\;open a course of worked examples of algorithm flowcharts"
    "schemerun\;run an algorithm flowchart without windows")
foreach(entry IN LISTS manual_names)
  list(GET entry 0 program)
  list(GET entry 1 summary)
  set(page ${CMAKE_BINARY_DIR}/man/${program}.1)
  add_custom_command(OUTPUT ${page}.gz
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
                     COMMAND ${HELP2MAN} --locale=C.UTF-8 --no-info --no-discard-stderr --section=1 "--name=${summary}"
                             --output=${page} $<TARGET_FILE:${program}>
                     COMMAND gzip -9nf ${page}
                     DEPENDS ${program} ${CMAKE_SOURCE_DIR}/src/programs/CommandLine.cpp)
  list(APPEND scheme_package_files ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
add_custom_target(package_files ALL DEPENDS ${scheme_package_files})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME schemedemo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "schemedemo")
set(CPACK_PACKAGE_CONTACT "${SCHEME_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Russian-language teaching programs about algorithm flowcharts")
set(CPACK_PACKAGE_DESCRIPTION
    "A course of worked examples of algorithm flowcharts in seven sections\n\
(schemes), and four programs, schemedemo3 .. schemedemo6, each showing\n\
one worked example with branching: the problem, the correct flowchart\n\
and a run of it block by block on test data, with a trace, commentary\n\
and views of the memory; and schemerun, which runs a flowchart or a\n\
worked-example file without windows and prints what happened.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link are found by dpkg-shlibdeps; the Qt platform plugins (only
# recommended by Qt's libraries, yet no window opens without one), Qt's own Russian texts (the
# standard buttons and file windows of the course program) and the fonts the drawings are
# measured with are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation")
set(CPACK_STRIP_FILES ON)
include(CPack)
