cmake_minimum_required(VERSION 3.25)

# The access codes are the device's passwords. The module only compares with them, so they must equal the device's.
set(KVR_ACCESS_CODE_CUSTOMER 8643 CACHE STRING "Unlocks the customer parameters")
set(KVR_ACCESS_CODE_SERVICE 40739 CACHE STRING "Also unlocks the service parameters")
set(KVR_ACCESS_CODE_DEBUG 40518 CACHE STRING "Also unlocks the debug parameters")
set(KVR_ACCESS_CODE_SERVICE_VIEW 40627 CACHE STRING "Shows the service parameters")
set(KVR_ACCESS_CODE_WHG 41586 CACHE STRING "The device is locked as an overfill protection")
set(KVR_ACCESS_CODE_HARD_LOCK 41587 CACHE STRING "The device is locked by its hardware")

block()
    set(taken "")
    foreach(level CUSTOMER SERVICE DEBUG SERVICE_VIEW WHG HARD_LOCK)
        set(code "${KVR_ACCESS_CODE_${level}}")
        # With a leading zero, the compiler would read it as octal.
        if(NOT code MATCHES "^(0|[1-9][0-9]*)$" OR code GREATER 65535)
            message(FATAL_ERROR "KVR_ACCESS_CODE_${level} must be a decimal number from 0 to 65535")
        endif()
        if(code IN_LIST taken)
            message(FATAL_ERROR "KVR_ACCESS_CODE_${level} repeats another access code")
        endif()
        list(APPEND taken ${code})
    endforeach()

    list(SORT taken COMPARE NATURAL ORDER DESCENDING)
    list(GET taken 0 largest)
    list(REMOVE_ITEM taken ${KVR_ACCESS_CODE_WHG} ${KVR_ACCESS_CODE_HARD_LOCK})
    list(GET taken 0 largest_entered)
    if(largest GREATER KVR_ACCESS_CODE_HARD_LOCK OR largest_entered GREATER KVR_ACCESS_CODE_SERVICE)
        message(WARNING "An access code is out of range: parOperationCode ends at the hard-lock code, and "
            "preOperationCode at the service code. A host may refuse to enter it.")
    endif()
endblock()
