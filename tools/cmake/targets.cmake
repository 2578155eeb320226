# tumo_precompile(NAME HEADER): makes the target NAME; whatever links it is compiled with HEADER.
#
# CMake's own precompiled headers record the checkout's path, which defeats ccache across
# checkouts. This one compiles a copy at a path that depends only on the header's content.
function(tumo_precompile name header)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
    file(SHA1 ${header} digest)
    set(copy ${TUMO_CACHE}/headers/${digest}.h)
    configure_file(${header} ${copy} COPYONLY)

    string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
    set(output ${PROJECT_BINARY_DIR}/${name}.pch)
    add_custom_command(OUTPUT ${output} DEPENDS ${copy} DEPFILE ${output}.d
        COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 ${flags} ${TUMO_LANGUAGE_OPTIONS}
            -fdebug-compilation-dir=. -fpch-instantiate-templates -Xclang -fno-pch-timestamp
            -MD -MF ${output}.d -x c++-header ${copy} -o ${output}
        WORKING_DIRECTORY /
        COMMENT "Precompiling ${name}")
    add_custom_target(${name}_file DEPENDS ${output})

    add_library(${name} INTERFACE)
    add_dependencies(${name} ${name}_file)
    target_compile_options(${name} INTERFACE "SHELL:-Xclang -include-pch -Xclang ${output}")
endfunction()

tumo_precompile(precompiled ${PROJECT_SOURCE_DIR}/tools/cmake/precompiled.h)

# tumo_feature(NAME FOLDER): a library of every source below FOLDER, if there are any.
function(tumo_feature name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PRIVATE platform precompiled)
        target_link_libraries(features INTERFACE ${name})
    endif()
endfunction()
