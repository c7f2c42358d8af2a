# What a desktop installs besides the programs (icons in every size the theme asks for, manual
# pages, AppStream metainfo, copyright and changelog), and the Debian package made of it all:
# cmake --workflow --preset package writes build/package/redblue_<version>_<arch>.deb.
include(GNUInstallDirs)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(REDBLUE_MAINTAINER "The redblue developers <redblue@example.org>"
    CACHE STRING "The package's maintainer, as Name <address>")

# The one 32 x 32 icon (installed by ui/) scaled by whole factors, pixel by pixel.
set(icon_files)
foreach(size 48 64 128 256)
  set(icon ${CMAKE_BINARY_DIR}/icons/${size}x${size}/redblue.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/assets/make_icon.py ${icon} ${size}
    DEPENDS ${PROJECT_SOURCE_DIR}/assets/make_icon.py VERBATIM)
  list(APPEND icon_files ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Compressed as Debian wants them: gzip -9n, so that the same sources give the same bytes.
set(gzipped_files)
function(redblue_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${source} ${output}
    DEPENDS ${source} VERBATIM)
  set(gzipped_files ${gzipped_files} ${output} PARENT_SCOPE)
endfunction()
foreach(page redblue.1 redblue-solve.1)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/${page}.in ${CMAKE_BINARY_DIR}/man/${page} @ONLY)
  redblue_gzip(${CMAKE_BINARY_DIR}/man/${page} ${CMAKE_BINARY_DIR}/man/${page}.gz)
  install(FILES ${CMAKE_BINARY_DIR}/man/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
# The changelog names the maintainer given above.
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${CMAKE_BINARY_DIR}/doc/changelog @ONLY)
redblue_gzip(${CMAKE_BINARY_DIR}/doc/changelog ${CMAKE_BINARY_DIR}/doc/changelog.gz)
add_custom_target(redblue_desktop_files ALL DEPENDS ${icon_files} ${gzipped_files})

install(FILES ${CMAKE_BINARY_DIR}/doc/changelog.gz ${PROJECT_SOURCE_DIR}/packaging/copyright
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
configure_file(${PROJECT_SOURCE_DIR}/packaging/redblue.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/redblue.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/redblue.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo RENAME io.github.redblue.metainfo.xml)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME redblue)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PACKAGE_CONTACT ${REDBLUE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${REDBLUE_MAINTAINER})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-wine)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "shortest pairing of red and blue points, drawn")
# CPack puts the summary on the first line and this, the long description, below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Given N red and N blue points with integer coordinates, redblue pairs every red
point with one blue point so that the sum of the segment lengths is least. The
window takes the points in a table (or pasted from a spreadsheet), draws them
and the chosen segments on a coordinate plane over a background picture, and
lists the pairs. The command-line tool redblue-solve solves the same tables in
batch and can draw the same picture without a display.
.
It is meant for students and teachers who want the exact answer at once.")
include(CPack)
