include(GoogleTest)

if(CMAKE_CROSSCOMPILING)
    # Debian has compiled it for Linux only, but ships the sources. Our warnings are not for them.
    add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    set_target_properties(gmock gtest gtest_main PROPERTIES COMPILE_OPTIONS "-w;-O0")
else()
    find_package(GTest REQUIRED)
endif()
