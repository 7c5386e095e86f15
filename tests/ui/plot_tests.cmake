# The lab notebook: the "Wykres" page, the table's copy and CSV export.
lumvar_test(test_ui_plot UI SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/plot_page_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main_window_fixture.h)
