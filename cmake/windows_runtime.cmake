# Puts the compiler's runtime DLLs beside the programs, so that the folder runs as it is. They can't be linked in:
# host, module and object library need one runtime between them for an exception to cross from one to the other.
block()
    if(CMAKE_SIZEOF_VOID_P EQUAL 8)
        set(unwinder libgcc_s_seh-1.dll)
    else()
        set(unwinder libgcc_s_dw2-1.dll)
    endif()
    foreach(dll ${unwinder} libstdc++-6.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
            OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        file(REAL_PATH ${path} path)
        configure_file(${path} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${dll} COPYONLY)
    endforeach()
endblock()
