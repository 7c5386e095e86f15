# The lab notebook: the "Wykres" page, the table's copy and CSV export, and the saved plot
# beside lumvar-cli's.
lumvar_test(test_ui_plot UI SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/plot_page_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main_window_fixture.h
    LINKS lumvar_chart)
target_compile_definitions(test_ui_plot PRIVATE LUMVAR_CLI="$<TARGET_FILE:lumvar-cli>")
add_dependencies(test_ui_plot lumvar-cli)
