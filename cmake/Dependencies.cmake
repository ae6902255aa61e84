# Everything here comes from the Debian packages in tools/packages.txt.

find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(GTest REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(desktop REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 openal libmpg123 libcrypto libzstd)

set(QUORVEL_PYTHON /usr/bin/python3 CACHE FILEPATH "A Python that has Pillow and NumPy")
