# honeyrill_layer(<name> [FOLDER <path>] [USES <layer>...] [LIBRARIES <library>...])
#
# Builds every source of a folder but main.cpp as the library <name>. Its include path holds one link to that folder
# and those of the layers it uses, so an include that points up the layers does not compile. Programs link every
# object of a layer, because components register themselves and no code need mention them.
function(honeyrill_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "FOLDER" "USES;LIBRARIES")
    if(NOT layer_FOLDER)
        set(layer_FOLDER ${name})
    endif()
    set(folder ${PROJECT_SOURCE_DIR}/${layer_FOLDER})
    set(view ${PROJECT_BINARY_DIR}/layers/${name})
    cmake_path(GET layer_FOLDER PARENT_PATH parent)
    file(MAKE_DIRECTORY ${view}/${parent})
    file(CREATE_LINK ${folder} ${view}/${layer_FOLDER} SYMBOLIC)

    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${view})
    target_link_libraries(${name} INTERFACE ${layer_USES})

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(sources)
        add_library(${name}-objects OBJECT EXCLUDE_FROM_ALL ${sources})
        target_include_directories(${name}-objects PRIVATE ${view})
        target_link_libraries(${name}-objects PRIVATE ${layer_USES} ${layer_LIBRARIES})
        target_link_libraries(${name} INTERFACE ${name}-objects $<TARGET_OBJECTS:${name}-objects>)
    endif()
endfunction()
