function(expect code outcome)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DKVR_ACCESS_CODE_CUSTOMER=7 -DKVR_ACCESS_CODE_WHG=${code} -P ${SETTINGS}
        RESULT_VARIABLE status ERROR_VARIABLE complaint)
    if(NOT "${status} ${complaint}" MATCHES "${outcome}")
        message(SEND_ERROR "The access code '${code}' gave: ${status} ${complaint}")
    endif()
endfunction()

expect(0 "^0 $")
expect(65535 "^0 .*An access code is out of range")
expect(7 "^1 .*WHG repeats")
foreach(code 65536 -1 010 0x10 12a "")
    expect("${code}" "^1 .*WHG must be")
endforeach()
