# The element windows: the parameter window, its number edits and the meter window.
lumvar_test(test_ui_windows UI SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/parameter_window_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/parameter_window_fields_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/parameter_window_fixture.h
    ${CMAKE_CURRENT_LIST_DIR}/number_edit_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/meter_window_test.cpp)

# Every window in the pseudo-language of the build: no text clipped, none untranslated.
lumvar_test(test_ui_pseudo UI SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/pseudo_language_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main_window_fixture.h)
add_dependencies(test_ui_pseudo lumvar_pseudo_translation)
