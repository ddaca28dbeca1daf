# Cross-compiles for Windows with Debian's MinGW-w64. The preset sets CMAKE_SYSTEM_PROCESSOR to i686 or x86_64.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CMAKE_SYSTEM_PROCESSOR)

set(CMAKE_C_COMPILER ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32-windres)

# The header-only libraries lie among the Linux headers, which must not hide MinGW's own.
set(CMAKE_CXX_FLAGS_INIT "-idirafter /usr/include")

if(CMAKE_SYSTEM_PROCESSOR STREQUAL i686)
    # The x87 unit would round differently from the other builds. A 32-bit host aligns its stack to four bytes only.
    string(APPEND CMAKE_CXX_FLAGS_INIT " -msse2 -mfpmath=sse -mstackrealign")
endif()
