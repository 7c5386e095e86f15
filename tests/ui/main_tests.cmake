# The main window and the board editor, used through real widgets.
lumvar_test(test_ui_main UI SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/board_editor_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/board_menu_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/board_drawing_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main_window_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lesson_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/files_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/usability_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/desktop_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/undo_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/table_model_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/task_window_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recovery_window_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/board_access_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main_window_fixture.h)
# A task made in the window beside one made by lumvar-cli.
target_compile_definitions(test_ui_main PRIVATE LUMVAR_CLI="$<TARGET_FILE:lumvar-cli>")
add_dependencies(test_ui_main lumvar-cli)

# The same windows on a high-density screen.
lumvar_test(test_ui_scaled UI SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/scaled_screen_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main_window_fixture.h
    SCALE 2)

# The board on screens of fractional scale: one program, run at each scale.
add_executable(test_ui_fractional ${CMAKE_CURRENT_LIST_DIR}/fractional_scale_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main_window_fixture.h ${CMAKE_SOURCE_DIR}/tests/support/ui_main.cpp)
target_link_libraries(test_ui_fractional PRIVATE lumvar_test_ui)
foreach(scale 1.25 1.5 3)
    gtest_discover_tests(test_ui_fractional DISCOVERY_MODE PRE_TEST TEST_SUFFIX "@${scale}"
        PROPERTIES ENVIRONMENT QT_SCALE_FACTOR=${scale} TIMEOUT 600)
endforeach()
