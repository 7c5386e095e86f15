# Fails when a source file includes a header of a layer it may not use:
#   platform <- model <- analysis, files, render <- app <- ui; model <- chart; ui knows only the
#   chart module's entry point;
#   cli uses analysis, files, render, chart. The dialog interface is for app and ui alone.
set(allowed_platform platform)
set(allowed_model model platform)
set(allowed_analysis analysis model platform)
set(allowed_files files model platform)
set(allowed_render render model platform)
set(allowed_chart chart model platform)
set(allowed_app app analysis files model platform)
set(allowed_ui ui app analysis files render chart model platform)
set(allowed_cli cli analysis files render chart model platform)

set(failures "")
foreach(layer platform model analysis files render chart app ui cli)
    file(GLOB sources ${SOURCE_DIR}/${layer}/*.cpp ${SOURCE_DIR}/${layer}/*.h)
    foreach(source ${sources})
        file(STRINGS ${source} includes REGEX "^#include \"[a-z_]+/")
        foreach(line ${includes})
            string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" used "${line}")
            list(FIND allowed_${layer} ${used} found)
            # The widget half of the platform layer is for the windows only.
            if(line MATCHES "platform/qt_dialogs" AND NOT layer STREQUAL "ui"
               AND NOT source MATCHES "platform/qt_dialogs")
                set(found -1)
            endif()
            # The windows load the chart from its module: they know its entry point, not Qt Charts.
            if(line MATCHES "\"chart/" AND layer STREQUAL "ui"
               AND NOT line MATCHES "chart/chart_module.h")
                set(found -1)
            endif()
            # Problems carry a severity; only the document and the windows know message boxes.
            if(line MATCHES "platform/(qt_)?dialogs" AND NOT layer MATCHES "^(platform|app|ui)$")
                set(found -1)
            endif()
            if(found EQUAL -1)
                list(APPEND failures "${source}: ${line}")
            endif()
        endforeach()
    endforeach()
endforeach()
if(failures)
    string(REPLACE ";" "\n" text "${failures}")
    message(FATAL_ERROR "Includes across the layers:\n${text}")
endif()
