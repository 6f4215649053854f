# Sets `result` to every .cpp file beneath the given folders. A new file needs no entry in any CMakeLists.txt.
function(kelp_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

function(kelp_library name)
    if(NOT ARGN)
        file(CONFIGURE OUTPUT empty.cpp CONTENT "")
        set(ARGN ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp)
    endif()
    add_library(${name} STATIC ${ARGN})
endfunction()
