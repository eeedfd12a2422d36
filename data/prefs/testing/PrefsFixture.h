#pragma once

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/testing/AppFixture.h"

namespace Orvanta::Core::Tools::Extensions::testing {

// An App with a fresh preferences store, and a look at what the store has written to storage.
class PrefsFixture : public engine::testing::AppFixture {
  protected:
    engine::PrefsStore& Store();

    // The entries as the next run would read them: only what has been saved, once written.
    engine::PrefsStore Flushed() { return SavedPrefs(); }
};

}  // namespace Orvanta::Core::Tools::Extensions::testing
