# The language, the warnings, and the tools that make a rebuild quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initialisers leave members out on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 reports overlapping copies inside std::string's own operators (its bug 105329).
    add_compile_options(-Wno-restrict)
endif()

if(QUORVEL_UNITY)
    # In a batch GCC takes every source for a header, where file-local types would be a mistake.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endif()

if(QUORVEL_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    # The instrumentation misleads the compiler's search for uninitialised values.
    add_compile_options(${sanitizers} -fno-omit-frame-pointer
        $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    add_link_options(${sanitizers})
endif()

if(QUORVEL_FUZZ)
    set(uncovered ${PROJECT_SOURCE_DIR}/tools/fuzz/coverage-ignorelist.txt)
    # The list's digest is on every command line, so that a change to it rebuilds all, from the
    # cache too, which does not read the list itself.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${uncovered})
    file(SHA1 ${uncovered} uncovered_digest)
    add_compile_options(-fsanitize=fuzzer-no-link -fsanitize-coverage-ignorelist=${uncovered}
        -DQUORVEL_UNCOVERED=${uncovered_digest})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With paths relative to the project, every checkout shares the same cache entries.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
