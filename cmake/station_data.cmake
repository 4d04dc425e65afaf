# Runs at install time. What is in a station directory belongs to its operator, so nothing is overwritten.
set(station "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
file(GLOB names RELATIVE "${CMAKE_CURRENT_LIST_DIR}/../data" "${CMAKE_CURRENT_LIST_DIR}/../data/*")
foreach(name IN LISTS names)
    string(TOLOWER "${name}" lower_case_name)
    # A link that leads nowhere for now, to a disk not yet mounted say, is the operator's too.
    if(NOT EXISTS "${station}/${name}" AND NOT EXISTS "${station}/${lower_case_name}" AND
       NOT IS_SYMLINK "${station}/${name}" AND NOT IS_SYMLINK "${station}/${lower_case_name}")
        file(INSTALL "${CMAKE_CURRENT_LIST_DIR}/../data/${name}" DESTINATION "${CMAKE_INSTALL_PREFIX}")
    endif()
endforeach()
