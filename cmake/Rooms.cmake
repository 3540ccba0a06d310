# torvek_room(NAME FOLDER [PUBLIC libraries...] [PRIVATE libraries...])
# Makes the library torvek_NAME from every source below FOLDER.
function(torvek_room name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(torvek_${name} STATIC ${sources})
    target_include_directories(torvek_${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(torvek_${name} ${ARGN})
endfunction()

# Programs find the assets at ../share/torvek/assets from their own folder, in the build tree as when installed.
# An earlier build tree linked share/torvek itself to them.
if(IS_SYMLINK ${PROJECT_BINARY_DIR}/share/torvek)
    file(REMOVE ${PROJECT_BINARY_DIR}/share/torvek)
endif()
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/share/torvek)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/share/torvek/assets SYMBOLIC)
