#include "main/start_up.h"

#include "platform/graphics.h"
#include "platform/runtime.h"

int startApplication() {
    startPlatform();
    installFaultHandler();
    AppTitle("Tarvoss");
    if (!Graphics(1024, 768, 0)) RuntimeError("cannot open the 1024 x 768 graphics mode");
    stopPlatform();
    return 0;
}
