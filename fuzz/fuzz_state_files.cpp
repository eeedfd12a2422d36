// The SDK stand-ins' state files: whatever consent.json and firebase-remote-config.json hold, the stand-ins
// start (afresh when the file does not read).
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "sdks/consent/ConsentControl.h"
#include "sdks/firebase/FirebaseRemoteConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::App app{engine::AppOptions{}};
    engine::ScopedLogCapture quiet;
    for (const char* name : {"consent.json", "firebase-remote-config.json"})
        engine::io::WriteAllBytes(engine::io::PathJoin(app.PersistentDataPath(), name), {data, size});
    sdks::consent::ConsentControl consent;
    sdks::firebase::FirebaseRemoteConfig remoteConfig;
    (void)consent.StoredTcString();
    return 0;
}
