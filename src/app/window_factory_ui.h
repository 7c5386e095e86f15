// The factory through which elements get their windows in the program (none in lumvar-cli).
#pragma once

#include "elements/element.h"

namespace lumvar {

class AppWindowFactory : public WindowFactory {
  public:
    std::unique_ptr<ElementWindow> createMeterWindow(TBazowa& element) override;
    std::unique_ptr<ElementWindow> createParamWindow(TBazowa& element) override;
};

}  // namespace lumvar
