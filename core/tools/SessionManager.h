#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/tools/IAdsSessionState.h"
#include "core/tools/PrefsDateTime.h"
#include "engine/di/IObjectResolver.h"
#include "engine/event/Event.h"
#include "engine/object/Component.h"
#include "engine/time/DateTime.h"

namespace Orvanta::Core::Tools {

// Counts the player's sessions and names each one. A session starts when the manager is made (the first use
// of anything that needs it) and again when the application comes back after being hidden longer than the
// new-session timeout (60 seconds unless set), unless a full-screen advertisement hid it. The counter and the
// two start dates are kept in the preferences; the identifier, the flags and the timeout last for the run.
// A static facade over the current App's persistent "SessionManager" object. Main thread only.
class SessionManager : public engine::Component, public engine::di::IInjectable {
  public:
    // The preference key of the session counter.
    static constexpr std::string_view SESSION_ID_KEY = "session_id_key";
    static constexpr std::string_view THIS_SESSION_START_KEY = "start_session_date";
    static constexpr std::string_view PREV_SESSION_START_KEY = "prev_session_date";
    static constexpr int DEFAULT_NEW_SESSION_TIMEOUT = 60;

    // Makes the manager, and so starts the first session, when there is none.
    static void CheckInstance();
    // The live manager, made when there is none.
    static SessionManager& Instance();
    static void Initialize();

    // The current session's identifier (GenerateSessionID).
    static const std::string& SessionID();
    static void SetSessionID(std::string sessionId);
    // The number of sessions so far, this one included; 0 before the first.
    static int SessionNumber();
    static void SetSessionNumber(int sessionNumber);
    static bool IsThisFirstSession() { return SessionNumber() == 1; }
    static bool SessionStarted();
    static void SetSessionStarted(bool sessionStarted);
    // Whether the current session is the first of its calendar day.
    static bool IsThisFirstSessionToday();
    static bool StartSessionFromNotification();
    static void SetStartSessionFromNotification(bool value);

    // The starts of the current and the previous session; the minimum date before there was one. Reading
    // these does not make the manager.
    static Extensions::PrefsDateTime& ThisSessionStartTime();
    static Extensions::PrefsDateTime& PrevStartDateTime();

    // When the application was last hidden. Throws engine::InvalidOperationError when there is no manager.
    static engine::DateTime HideTime();
    // A value above 0 becomes the new-session timeout in seconds; others are ignored.
    static void SetCustomNewSessionTimeout(int newSessionTimeout);

    // Raised at the end of every session start.
    static engine::Event<>& OnNewSession();

    // A fresh random GUID in its standard text form, with bytes 2 and 3 of its 16-byte form (the high half of
    // the first field, stored little-endian) set to the low and high byte of sessionIndex: the first four
    // hexadecimal digits are the session number modulo 65536.
    static std::string GenerateSessionID(int sessionIndex);

    // The ads controller's state, which keeps a return from an advertisement from starting a session.
    void Inject(std::shared_ptr<IAdsSessionState> adsController);
    void InjectFrom(engine::di::IObjectResolver& resolver) override;

  protected:
    void OnApplicationPause(bool paused) override;

  private:
    void StartSession();

    std::shared_ptr<IAdsSessionState> _adsController;
    engine::DateTime _hideTime = engine::DateTime::MaxValue;
    int _newSessionTimeout = DEFAULT_NEW_SESSION_TIMEOUT;
};

}  // namespace Orvanta::Core::Tools
