/*
 * Keeps the session count, identifier and start dates in one shared SessionState, while the hide
 * time, timeout and ads state live on the component. Accessors that need a running session go
 * through CheckInstance, whose first call makes the component and starts a session; the date, flag
 * and event accessors read the state directly. Later sessions come from OnApplicationPause, which
 * compares the time spent hidden with the timeout. Both routes end in StartSession, where the
 * order of the steps matters.
 */
#include "core/tools/SessionManager.h"

#include <limits>

#include <array>
#include <cstdint>
#include <optional>

#include "core/tools/PersistentService.h"
#include "engine/crypto/RandomBytes.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Orvanta::Core::Tools {
namespace {

struct SessionState {
    engine::Ref<SessionManager> instance;
    std::string sessionId;
    Extensions::PrefsDateTime thisSessionStartTime{std::string(SessionManager::THIS_SESSION_START_KEY),
                                                   engine::DateTime::MinValue};
    Extensions::PrefsDateTime prevStartDateTime{std::string(SessionManager::PREV_SESSION_START_KEY),
                                                engine::DateTime::MinValue};
    bool isThisFirstSessionToday = false;
    bool startSessionFromNotification = false;
    bool sessionStarted = false;
    // Empty until the first read, which takes the stored number; SetSessionNumber then keeps it
    // equal to the preference.
    std::optional<int> cachedSessionNumber;
    engine::Event<> onNewSession;
};

SessionState& State() {
    return ServiceState<SessionState>();
}

// The standard text of a GUID given in its 16-byte form, whose first three fields (4, 2 and 2 bytes) are
// stored little-endian.
std::string GuidText(const std::array<std::uint8_t, 16>& bytes) {
    // Entry i is the index of the byte printed at position i. Byte 3 comes first and byte 2
    // second, so 1 in byte 3 and 2 in byte 2 give a text starting with "0102".
    static constexpr std::array<int, 16> kTextOrder{3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < kTextOrder.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        const std::uint8_t byte = bytes[kTextOrder[i]];
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

}  // namespace

void SessionManager::CheckInstance() {
    if (!State().instance)
        Initialize();
}

SessionManager& SessionManager::Instance() {
    CheckInstance();
    return *State().instance;
}

void SessionManager::Initialize() {
    SessionState& state = State();
    if (state.instance)
        return;
    // The reference must be set before StartSession runs: the setters used there call
    // CheckInstance, which would enter Initialize again while it is empty.
    state.instance = CreatePersistentComponent<SessionManager>("SessionManager");
    SessionManager& manager = *state.instance;
    manager.StartSession();
    manager._hideTime = engine::DateTime::Now();
}

// The reference is to the shared string, which the next session overwrites; copy it to keep an old
// identifier.
const std::string& SessionManager::SessionID() {
    CheckInstance();
    return State().sessionId;
}

void SessionManager::SetSessionID(std::string sessionId) {
    CheckInstance();
    State().sessionId = std::move(sessionId);
}

int SessionManager::SessionNumber() {
    CheckInstance();
    SessionState& state = State();
    if (!state.cachedSessionNumber)
        state.cachedSessionNumber = engine::PlayerPrefs::GetInt(SESSION_ID_KEY, 0);
    return *state.cachedSessionNumber;
}

// When there is no manager yet, CheckInstance first starts and counts a session, and only then
// does the given number replace that count.
void SessionManager::SetSessionNumber(int sessionNumber) {
    CheckInstance();
    State().cachedSessionNumber = sessionNumber;
    engine::PlayerPrefs::SetInt(SESSION_ID_KEY, sessionNumber);
    engine::PlayerPrefs::Save();
}

bool SessionManager::SessionStarted() {
    CheckInstance();
    return State().sessionStarted;
}

void SessionManager::SetSessionStarted(bool sessionStarted) {
    CheckInstance();
    State().sessionStarted = sessionStarted;
}

bool SessionManager::IsThisFirstSessionToday() {
    return State().isThisFirstSessionToday;
}

bool SessionManager::StartSessionFromNotification() {
    return State().startSessionFromNotification;
}

void SessionManager::SetStartSessionFromNotification(bool value) {
    State().startSessionFromNotification = value;
}

Extensions::PrefsDateTime& SessionManager::ThisSessionStartTime() {
    return State().thisSessionStartTime;
}

Extensions::PrefsDateTime& SessionManager::PrevStartDateTime() {
    return State().prevStartDateTime;
}

engine::DateTime SessionManager::HideTime() {
    SessionState& state = State();
    if (!state.instance)
        throw engine::InvalidOperationError("SessionManager.HideTime needs the session manager to exist.");
    return state.instance->_hideTime;
}

// Even an ignored value makes the manager, and so starts the first session.
void SessionManager::SetCustomNewSessionTimeout(int newSessionTimeout) {
    SessionManager& manager = Instance();
    if (newSessionTimeout > 0)
        manager._newSessionTimeout = newSessionTimeout;
}

engine::Event<>& SessionManager::OnNewSession() {
    return State().onNewSession;
}

std::string SessionManager::GenerateSessionID(int sessionIndex) {
    std::array<std::uint8_t, 16> bytes;
    // This fills all 16 bytes, so it has to come before the fixed bits and the session number are
    // put in.
    engine::FillRandom(bytes);
    // A version 4 (random) GUID: the version in the high half of byte 7, the variant in the top bits of
    // byte 8.
    bytes[7] = static_cast<std::uint8_t>((bytes[7] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    bytes[2] = static_cast<std::uint8_t>(sessionIndex % 256);
    bytes[3] = static_cast<std::uint8_t>(sessionIndex / 256 % 256);
    return GuidText(bytes);
}

void SessionManager::Inject(std::shared_ptr<IAdsSessionState> adsController) {
    _adsController = std::move(adsController);
}

void SessionManager::InjectFrom(engine::di::IObjectResolver& resolver) {
    Inject(resolver.Resolve<IAdsSessionState>());
}

void SessionManager::OnApplicationPause(bool paused) {
    const engine::DateTime now = engine::DateTime::Now();
    if (paused) {
        _hideTime = now;
        return;
    }
    // Leaves before _hideTime is updated, so HideTime still gives the moment of hiding. Without an
    // injected controller only the timeout decides.
    if (_adsController && _adsController->IsInternalInitialized() && _adsController->IsHideApplicationByAds())
        return;
    // The comparison is strict: with a timeout of 60, exactly 60 seconds start nothing.
    if ((now - _hideTime).TotalSeconds() > _newSessionTimeout)
        StartSession();
    _hideTime = now;
}

void SessionManager::StartSession() {
    SessionState& state = State();
    // The count stops at its largest value rather than overflowing.
    const int number = SessionNumber();
    SetSessionNumber(number < std::numeric_limits<int>::max() ? number + 1 : number);
    // The identifier is built from the number, so the new number must be stored first.
    SetSessionID(GenerateSessionID(SessionNumber()));
    SetSessionStarted(true);
    // The old start has to be copied, and its day compared, before the new start overwrites it
    // below.
    state.prevStartDateTime.Set(state.thisSessionStartTime.Value());
    // Whole calendar days are compared, not elapsed hours: a start at 23:50 followed by one at
    // 00:10 counts as one day. The minimum date of a fresh install also gives more than one.
    const engine::TimeSpan sinceLastStartDay =
        engine::DateTime::Today() - state.thisSessionStartTime.Value().Date();
    state.isThisFirstSessionToday = sinceLastStartDay.TotalDays() >= 1;
    state.thisSessionStartTime.Set(engine::DateTime::Now());
    // Raised last, so that handlers see the new number, identifier, dates and flags.
    state.onNewSession.Invoke();
}

}  // namespace Orvanta::Core::Tools
