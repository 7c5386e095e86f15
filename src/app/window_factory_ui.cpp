/*
 * Gives elements their meter and parameter windows by passing each request to CreateMeterWindow or
 * CreateParamWindow.
 */
#include "app/window_factory_ui.h"

#include "elements/param_window_ui.h"
#include "meters/meter_window_ui.h"

namespace lumvar {

std::unique_ptr<ElementWindow> AppWindowFactory::createMeterWindow(TBazowa& element) {
    return CreateMeterWindow(element);
}

std::unique_ptr<ElementWindow> AppWindowFactory::createParamWindow(TBazowa& element) {
    return CreateParamWindow(element);
}

}  // namespace lumvar
