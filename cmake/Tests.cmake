enable_testing()
include(GoogleTest)

add_program(trovelle-tests tests tests/Precompiled.hpp gmock gtest)
target_include_directories(trovelle-tests PRIVATE tests)
# The tests of the readers of outside text call them through the driver's faults, which break them on purpose
# for tests/tools/broken_games.py.
target_sources(trovelle-tests PRIVATE src/apps/driver/Sabotage.cpp)
gtest_discover_tests(trovelle-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                     WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTIES LABELS unit)

file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/play/*.play)
list(FILTER scripts EXCLUDE REGEX "/steps/")
foreach(script IN LISTS scripts)
    string(REGEX REPLACE "\\.play$" "" name ${script})
    add_test(NAME ${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
             COMMAND trovelle-drive --shots ${PROJECT_BINARY_DIR}/shots/${name} tests/${script})
    set_tests_properties(${name} PROPERTIES LABELS play)
    # Random play is worth more than one draw.
    if(name MATCHES "/stray/")
        foreach(seed 2 3)
            add_test(NAME ${name}/seed${seed} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                     COMMAND trovelle-drive --seed ${seed} --shots ${PROJECT_BINARY_DIR}/shots/${name}/seed${seed}
                             tests/${script})
            set_tests_properties(${name}/seed${seed} PROPERTIES LABELS play)
        endforeach()
    endif()
endforeach()

add_test(NAME apps/driver WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
         COMMAND tests/apps/driver.sh $<TARGET_FILE:trovelle-drive>)
set_tests_properties(apps/driver PROPERTIES LABELS play)

add_test(NAME apps/surveys WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
         COMMAND tests/apps/surveys.sh $<TARGET_FILE:trovelle-drive>)
set_tests_properties(apps/surveys PROPERTIES LABELS play)

add_test(NAME apps/window WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
         COMMAND tests/apps/window.sh $<TARGET_FILE:trovelle-drive> ${PROJECT_BINARY_DIR}/shots/apps/window)
set_tests_properties(apps/window PROPERTIES LABELS play)

add_test(NAME apps/typed WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
         COMMAND tests/apps/typed.sh $<TARGET_FILE:trovelle-drive>)
set_tests_properties(apps/typed PROPERTIES LABELS play)

add_test(NAME apps/refused WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
         COMMAND tests/apps/refused.sh $<TARGET_FILE:trovelle> $<TARGET_FILE:trovelle-drive>
                 ${PROJECT_BINARY_DIR}/shots/apps/refused)
set_tests_properties(apps/refused PROPERTIES LABELS play)

add_test(NAME apps/unsaved WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
         COMMAND tests/apps/unsaved.sh $<TARGET_FILE:trovelle-drive> ${PROJECT_BINARY_DIR}/shots/apps/unsaved)
set_tests_properties(apps/unsaved PROPERTIES LABELS play)

# Each test of a script that plays installs against the server is a test of its own.
foreach(suite cloud trust intruders limits)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS tests/apps/${suite}.py)
    file(STRINGS tests/apps/${suite}.py cases REGEX "def test_")
    file(STRINGS tests/apps/${suite}.py class REGEX "^class [A-Za-z]+\\(ServerTest\\)")
    string(REGEX REPLACE "^class ([A-Za-z]+).*" "\\1" class "${class}")
    list(TRANSFORM cases REPLACE ".*def test_([a-z_]+).*" "\\1")
    foreach(case IN LISTS cases)
        add_test(NAME apps/${suite}/${case} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                 COMMAND tests/apps/${suite}.py $<TARGET_FILE:trovelle-drive> $<TARGET_FILE:trovelle-server>
                         ${class}.test_${case})
        set_tests_properties(apps/${suite}/${case} PROPERTIES LABELS play)
        # The limits keep dozens of clients busy against one server and judge its times: they take the cores they use.
        if(suite STREQUAL limits)
            set_tests_properties(apps/${suite}/${case} PROPERTIES PROCESSORS 3)
        endif()
    endforeach()
endforeach()

add_test(NAME apps/damaged_saves WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
         COMMAND tools/damage-saves --short --driver $<TARGET_FILE:trovelle-drive> tests/play/house/decorating.play)
set_tests_properties(apps/damaged_saves PROPERTIES LABELS play)

add_test(NAME tools/check-layers COMMAND tests/tools/check-layers.sh WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(tools/check-layers PROPERTIES LABELS tools)
add_test(NAME tools/check-rules COMMAND tests/tools/check-rules.sh WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(tools/check-rules PROPERTIES LABELS tools)

# Short forms of the long random runs in tools/: a few minutes of play at random, and a few kills.
foreach(seed 1 2)
    add_test(NAME tools/soak/${seed} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
             COMMAND tools/soak ${seed} ${seed} 4 --driver $<TARGET_FILE:trovelle-drive>)
    set_tests_properties(tools/soak/${seed} PROPERTIES LABELS play)
endforeach()
add_test(NAME tools/kills WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
         COMMAND tools/kills 5 --driver $<TARGET_FILE:trovelle-drive>)
set_tests_properties(tools/kills PROPERTIES LABELS play)

# Each of those runs fails on a game that is broken on purpose, in every way that it claims to notice.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS tests/tools/broken_games.py)
file(STRINGS tests/tools/broken_games.py cases REGEX "def test_")
list(TRANSFORM cases REPLACE ".*def test_([a-z_]+).*" "\\1")
foreach(case IN LISTS cases)
    add_test(NAME tools/broken/${case} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
             COMMAND tests/tools/broken_games.py $<TARGET_FILE:trovelle-drive> $<TARGET_FILE:trovelle-tests>
                     BrokenGame.test_${case})
    set_tests_properties(tools/broken/${case} PROPERTIES LABELS tools TIMEOUT 900)
endforeach()
