# Every target of ours calls grinwick_target_defaults() so that warnings,
# sanitizers and the include root are the same everywhere.
add_library(grinwick_options INTERFACE)
target_compile_options(grinwick_options INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
# GCC 12 at -O3 reports impossible overlaps inside std::string concatenation (its bug 105329).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(grinwick_options INTERFACE -Wno-restrict)
endif()
if(GRINWICK_WERROR)
  target_compile_options(grinwick_options INTERFACE -Werror)
endif()
if(GRINWICK_SANITIZE)
  target_compile_options(grinwick_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(grinwick_options INTERFACE -fsanitize=address,undefined)
endif()

# An incremental build after one file changes is mostly linking: every test program links the whole
# game. lld does that several times faster than the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" GRINWICK_HAVE_LLD)
if(GRINWICK_HAVE_LLD)
  target_link_options(grinwick_options INTERFACE -fuse-ld=lld)
endif()

function(grinwick_target_defaults target)
  target_link_libraries(${target} PUBLIC grinwick_options)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()
