#include "msglib/threadlib.h"

#include <chrono>
#include <thread>

void threadlib::sleep(uint32_t milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
