set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(
    -Wall -Wextra -Wnon-virtual-dtor -Werror
    -Wno-missing-field-initializers # designated initialisers leave members out on purpose
    -Wno-restrict -Wno-maybe-uninitialized # GCC 12 raises these falsely inside std::string and std::optional
    -ffp-contract=off # a seed replays a career exactly, on every processor
    -fno-semantic-interposition)

set(TORVEK_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
if(TORVEK_SANITIZERS)
    add_compile_options(-fsanitize=${TORVEK_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TORVEK_SANITIZERS})
endif()

# Paths are hashed relative to the checkout, so that all checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
