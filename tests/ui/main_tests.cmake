# The main window and the board editor, used through real widgets.
lumvar_test(test_ui_main UI SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/board_editor_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/board_drawing_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main_window_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lesson_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/files_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/usability_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/desktop_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/undo_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main_window_fixture.h)

# The same windows on a high-density screen.
lumvar_test(test_ui_scaled UI SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/scaled_screen_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main_window_fixture.h
    SCALE 2)
