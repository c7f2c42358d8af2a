# Settings shared by every target of the project.
add_library(redblue_options INTERFACE)
target_compile_options(redblue_options INTERFACE -Wall -Wextra -Wpedantic)
# The same bits on every processor: no fused multiply-add where the source has a product and a
# sum (the compilers contract them by default where the processor has the instruction).
target_compile_options(redblue_options INTERFACE -ffp-contract=off)
if(REDBLUE_WARNINGS_AS_ERRORS)
  target_compile_options(redblue_options INTERFACE -Werror)
endif()
if(REDBLUE_SANITIZE)
  target_compile_options(redblue_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(redblue_options INTERFACE -fsanitize=address,undefined)
endif()
if(REDBLUE_FUZZ)
  # Coverage for the fuzzer in all of our own code, not just the fuzz entry point.
  target_compile_options(redblue_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
if(WIN32)
  # The wide (UTF-16) Windows API throughout, and nothing of the ANSI code pages.
  target_compile_definitions(redblue_options INTERFACE UNICODE _UNICODE)
endif()
