# add_floor(NAME USES ...): the sources of src/NAME as one library, without the programs' main functions.
function(add_floor name)
    cmake_parse_arguments(floor "" "" "USES" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${floor_USES})
    set_property(GLOBAL APPEND PROPERTY floors ${name})
endfunction()

# add_program(NAME MAIN USES ...): one of the suite's programs, installed into the station directory.
function(add_program name main)
    cmake_parse_arguments(program "" "" "USES" ${ARGN})
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${program_USES})
    install(TARGETS ${name} RUNTIME DESTINATION .)
    set_property(GLOBAL APPEND PROPERTY programs ${name})
endfunction()

# needs_programs(TARGET): the target runs the suite's programs, so they are built with it.
function(needs_programs target)
    get_property(programs GLOBAL PROPERTY programs)
    foreach(program IN LISTS programs)
        add_dependencies(${target} ${program})
    endforeach()
endfunction()

# add_tests(NAME USES ...): the sources of tests/NAME as the test program NAME_tests.
function(add_tests name)
    cmake_parse_arguments(tests "" "" "USES" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${name}/*.cpp)
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE test_support GTest::gmock_main ${tests_USES})
    set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}/ DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT 300)
endfunction()
