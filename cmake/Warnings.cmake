# Warnings for our own targets only; third-party headers come in as system includes.
function(tb_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  # GCC 12 reports -Wrestrict and -Wstringop-overflow inside libstdc++'s string and vector code at -O2
  # where nothing overlaps or overflows (a known compiler fault); keep them quiet there only.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict -Wno-stringop-overflow>)
  endif()
endfunction()
