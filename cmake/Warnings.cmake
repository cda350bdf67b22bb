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

# Our libraries: static, or shared in a build that links them so (GRINWICK_SHARED_LIBS).
if(GRINWICK_SHARED_LIBS)
  set(GRINWICK_LIBRARY_KIND SHARED)
  # A program is not linked again when only a shared library it uses changed: the loader binds the
  # library's symbols when the program starts, so the next run sees the new code.
  set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
  # Linked shared, the code costs what it costs linked static:
  # 1. nothing replaces our functions at run time, so a call inside a library goes straight to its
  #    target and may be inlined (-fno-semantic-interposition here, -Bsymbolic-non-weak-functions at
  #    the link below). Inline functions and data keep the default binding: an inline variable or a
  #    function's static that two libraries share stays one object, and an inline function has one
  #    address (the compiled update loop skips a component whose Update is still the empty base
  #    one by comparing addresses; with a copy per library that test would always fail);
  # 2. a call into another library goes through its address in the GOT, without a PLT stub;
  # 3. our libraries are loaded with the program, never opened later, so a thread-local (the
  #    allocation count touched by every operator new) is read at a fixed offset from the thread
  #    pointer instead of through __tls_get_addr.
  target_compile_options(grinwick_options INTERFACE -fno-semantic-interposition -fno-plt -ftls-model=initial-exec)
  set(grinwick_linker "")
  if(GRINWICK_HAVE_LLD)
    set(grinwick_linker "-fuse-ld=lld;")
  endif()
  check_linker_flag(CXX "${grinwick_linker}-Wl,-Bsymbolic-non-weak-functions" GRINWICK_HAVE_BSYMBOLIC_NON_WEAK)
else()
  set(GRINWICK_LIBRARY_KIND STATIC)
endif()

# The optimised build's debug info serves backtraces, breakpoints and a look at a crash. GCC's
# tracking of every variable's location through the optimiser takes a fifth of a file's compile time
# for a few more values shown as "optimised out"; the debug info goes to a .dwo file beside each
# object, so linking a library or a program does not copy it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
  target_compile_options(grinwick_options INTERFACE -fno-var-tracking-assignments -gno-statement-frontiers
    -gno-variable-location-views -gsplit-dwarf)
endif()

function(grinwick_target_defaults target)
  target_link_libraries(${target} PUBLIC grinwick_options)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "SHARED_LIBRARY" AND GRINWICK_HAVE_BSYMBOLIC_NON_WEAK)
    target_link_options(${target} PRIVATE -Wl,-Bsymbolic-non-weak-functions)
  endif()
endfunction()
