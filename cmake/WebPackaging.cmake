# The web release: the window as one page (redblue.html, the WebAssembly and the default
# background inside it) and redblue-solve.js for node, with the licence, in a zip that works
# unpacked anywhere: the page opens from the folder or from any static web server.
# cmake --workflow --preset web-package writes it into build/web.
install(FILES $<TARGET_FILE:redblue> $<TARGET_FILE:redblue-solve> DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME redblue)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_SYSTEM_NAME web)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "shortest pairing of red and blue points, drawn")
include(CPack)
