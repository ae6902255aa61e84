# How targets get their sources. No list is kept by hand: a file's folder decides where it belongs.

set(QUORVEL_UNITY_BATCH 12 CACHE STRING "The most sources that are compiled as one")

function(find_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A unity batch never spans two folders, so file-local names need only differ within a folder.
function(add_sources target)
    target_sources(${target} PRIVATE ${ARGN})
    if(NOT QUORVEL_UNITY)
        return()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    foreach(source IN LISTS ARGN)
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        string(MAKE_C_IDENTIFIER ${folder} group)
        math(EXPR batch "(${seen_in_${group}} + 0) / ${QUORVEL_UNITY_BATCH}")
        math(EXPR seen_in_${group} "${seen_in_${group}} + 1")
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group}_${batch})
    endforeach()
endfunction()

# Compiles a file's bytes into the target as `std::string_view qv::embedded::<name>()`.
function(embed_file target file name)
    set(path ${PROJECT_SOURCE_DIR}/${file})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
    file(READ ${path} hex HEX)
    string(REGEX REPLACE "(..)" "\\\\x\\1" bytes ${hex})
    set(source ${PROJECT_BINARY_DIR}/embedded/${name}.cpp)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Embedded.cpp.in ${source} @ONLY)
    target_sources(${target} PRIVATE ${source})
endfunction()

# Without unity batches every header is also compiled alone, in a file that includes nothing else,
# so that no header leans on what the files that include it happen to include first. A header is
# named as the project writes it: from `base`, the folder its includers have on their path.
function(check_headers base)
    if(QUORVEL_UNITY)
        return()
    endif()
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/${base}
        ${PROJECT_SOURCE_DIR}/${base}/*.h)
    set(sources)
    foreach(header IN LISTS headers)
        set(source ${PROJECT_BINARY_DIR}/headers/${base}/${header}.cpp)
        file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
        list(APPEND sources ${source})
    endforeach()
    string(MAKE_C_IDENTIFIER ${base} name)
    add_library(${name}_headers OBJECT ${sources})
    target_link_libraries(${name}_headers PRIVATE ${ARGN})
endfunction()
