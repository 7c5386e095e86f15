# The element windows: the parameter window, its number edits and the meter window.
lumvar_test(test_ui_windows UI SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/parameter_window_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/number_edit_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/meter_window_test.cpp)
