#include "engine/log/Log.h"

int main() {
    engine::Log::Info("Quintavo");
    return 0;
}
