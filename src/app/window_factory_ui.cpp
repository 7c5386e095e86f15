#include "app/window_factory_ui.h"

#include "meters/meter_window_ui.h"

namespace lumvar {

std::unique_ptr<ElementWindow> AppWindowFactory::createMeterWindow(TBazowa& element) {
    return CreateMeterWindow(element);
}

std::unique_ptr<ElementWindow> AppWindowFactory::createParamWindow(TBazowa&) {
    return nullptr;  // parameter windows are not built yet
}

}  // namespace lumvar
