# Installation and the Debian package: the programs and the runner into bin/, the course into
# share/schemedemo/course, and for
# each program a desktop entry and a scalable icon (packaging/). `cmake --install build
# --prefix DIR` installs into DIR; `cpack` in build/ makes the .deb (scripts/package.sh).
include(GNUInstallDirs)

set(scheme_programs schemedemo3 schemedemo4 schemedemo5 schemedemo6)
install(TARGETS ${scheme_programs} schemes schemerun RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The course beside the programs' data, where schemes looks for it (../share/schemedemo/course).
install(DIRECTORY ${CMAKE_SOURCE_DIR}/course DESTINATION ${CMAKE_INSTALL_DATADIR}/schemedemo)
foreach(program IN LISTS scheme_programs)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/${program}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/${program}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME schemedemo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "schemedemo")
set(CPACK_PACKAGE_CONTACT "schemedemo maintainers <maintainers@schemedemo.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Russian-language teaching programs about algorithm flowcharts")
set(CPACK_PACKAGE_DESCRIPTION
    "Four programs, schemedemo3 .. schemedemo6, each demonstrating one worked example\n\
of an algorithm flowchart with branching: the problem, the correct flowchart and\n\
a run of it block by block on test data, with a trace, commentary and views of\n\
the memory; and schemerun, which runs a flowchart without windows and prints\n\
what happened.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link are found by dpkg-shlibdeps; the Qt platform plugins (only
# recommended by Qt's libraries, yet no window opens without one) and the fonts the drawings
# are measured with are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
set(CPACK_STRIP_FILES ON)
include(CPack)
