find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(fmt REQUIRED)
find_package(tsl-ordered-map REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(utf8proc REQUIRED IMPORTED_TARGET libutf8proc)
pkg_check_modules(idn2 REQUIRED IMPORTED_TARGET libidn2)

find_package(SQLiteCpp REQUIRED)
# Beast and Asio, which serve the online calls, are headers alone.
find_package(Boost 1.81 REQUIRED)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(sodium REQUIRED IMPORTED_TARGET libsodium)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

find_package(Qt6 6.4 REQUIRED COMPONENTS Network Quick Svg Test)
