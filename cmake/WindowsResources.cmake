# The Windows programs carry the program's icon (32 x 32, 16 colours, drawn by
# assets/make_icon.py) and a version resource.
enable_language(RC)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(REDBLUE_ICON ${CMAKE_BINARY_DIR}/redblue.ico)
add_custom_command(OUTPUT ${REDBLUE_ICON}
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/assets/make_icon.py ${REDBLUE_ICON}
  DEPENDS ${PROJECT_SOURCE_DIR}/assets/make_icon.py VERBATIM)
add_custom_target(redblue_icon DEPENDS ${REDBLUE_ICON})

# Gives `target` the icon and a version resource that describes it as `description`; a window
# program also gets its manifest (common controls 6, DPI awareness) with MANIFEST.
function(redblue_windows_resources target description)
  cmake_parse_arguments(PARSE_ARGV 2 arg "MANIFEST" "" "")
  set(REDBLUE_RC_NAME ${target})
  set(REDBLUE_RC_DESCRIPTION ${description})
  set(REDBLUE_RC_MANIFEST "")
  if(arg_MANIFEST)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/redblue.exe.manifest.in
      ${CMAKE_BINARY_DIR}/redblue.exe.manifest @ONLY)
    set(REDBLUE_RC_MANIFEST "1 24 \"${CMAKE_BINARY_DIR}/redblue.exe.manifest\"")
  endif()
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/WindowsResources.rc.in ${rc} @ONLY)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${REDBLUE_ICON})
  target_sources(${target} PRIVATE ${rc})
  add_dependencies(${target} redblue_icon)
endfunction()
