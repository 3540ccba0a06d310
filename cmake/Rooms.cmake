# torvek_room(NAME FOLDER [PUBLIC libraries...] [PRIVATE libraries...])
# Makes the library torvek_NAME from every source below FOLDER.
function(torvek_room name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(torvek_${name} STATIC ${sources})
    target_include_directories(torvek_${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(torvek_${name} ${ARGN})
endfunction()

# Programs find the assets at ../share/torvek from their own folder, in the build tree as when installed.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/share)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/share/torvek SYMBOLIC)
