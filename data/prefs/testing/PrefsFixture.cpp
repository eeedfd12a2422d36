#include "data/prefs/testing/PrefsFixture.h"

namespace Orvanta::Core::Tools::Extensions::testing {

engine::PrefsStore& PrefsFixture::Store() {
    return engine::PlayerPrefs::Store();
}

engine::PrefsStore PrefsFixture::Flushed() const {
    return engine::PrefsStore(app->PersistentDataPath());
}

}  // namespace Orvanta::Core::Tools::Extensions::testing
