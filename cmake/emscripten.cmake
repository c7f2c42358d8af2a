# Building for WebAssembly with Debian's emscripten; the tests and redblue-solve run under node.
# Its tools find Debian's JavaScript modules (acorn) only through NODE_PATH, which the compiler
# and the linker are given here.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
# The program reports failures by exceptions, which emscripten leaves uncaught unless told.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_CXX_COMPILER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
# One .js file with the WebAssembly inside it: node runs it without fetching a second file, and
# a page opened from file:// loads it. It reads and writes the real files (NODERAWFS) and grows
# its memory as a table needs.
set(CMAKE_EXE_LINKER_FLAGS_INIT
  "-fexceptions -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1 -sMAXIMUM_MEMORY=4GB -sNODERAWFS=1 -sEXIT_RUNTIME=1")
set(CMAKE_CROSSCOMPILING_EMULATOR node)
