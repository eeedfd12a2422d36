#include "data/prefs/testing/PrefsFixture.h"

namespace Orvanta::Core::Tools::Extensions::testing {

engine::PrefsStore& PrefsFixture::Store() {
    return engine::PlayerPrefs::Store();
}

}  // namespace Orvanta::Core::Tools::Extensions::testing
