/*
 * Turns a script's text into commands and plays them against the running App. ParseScript reads
 * the whole text first and throws at the first bad line, so a script with a mistake never starts.
 * ScriptPlayer::AfterFrame is then called once a frame: it returns early while input is
 * undelivered, a wait runs or an awaited command is not ready, and otherwise runs commands until
 * Execute returns false. Failures while playing end in Fail, which logs the line, quits the App
 * and drops the remaining commands.
 */
#include "main/Script.h"

#include <charconv>
#include <sstream>
#include <stdexcept>
#include <variant>

#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Display.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Counts '\r' as blank, so a script with Windows line ends reads the same. A text of nothing but
// blanks gives an empty one.
std::string Trim(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos)
        return {};
    size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

// In seconds. It serves a wait-active without a time-out of its own and the tap of an object,
// which cannot name one.
constexpr double kDefaultTimeOut = 10;

// Where the object path at the start of a text ends: at its first space or tab outside a shown text's
// brackets ("Row[A small nut]/Cell"); npos when the path is the whole text.
size_t PathEnd(const std::string& text) {
    // Brackets do not nest: the first ']' ends the shown text. In "Row[A small nut]/Cell x" the
    // spaces at 5 and 11 are skipped and 21 is returned. A bracket left open hides the spaces
    // after it, so the whole text counts as a path and ParseObjectPath gets to judge it.
    bool inText = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '[')
            inText = true;
        else if (text[i] == ']')
            inText = false;
        else if (!inText && (text[i] == ' ' || text[i] == '\t'))
            return i;
    }
    return std::string::npos;
}

// A text in double quotes without them, so that it may be empty or begin or end with spaces.
std::string Unquoted(const std::string& text) {
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    // Quotes further inside stay.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text.substr(1, text.size() - 2);
    return text;
}

// The characters of a UTF-8 text, each as its own text.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> characters;
    for (size_t start = 0; start < text.size();) {
        // Bytes of the form 10xxxxxx continue a character, so they are added to the one before:
        // the bytes C3 A9 become one text of length 2. The length starts at 1, so the loop moves
        // on even from a stray continuation byte.
        size_t length = 1;
        while (start + length < text.size() &&
               (static_cast<unsigned char>(text[start + length]) & 0xC0) == 0x80)
            ++length;
        characters.push_back(text.substr(start, length));
        start += length;
    }
    return characters;
}

// The whole text must be the number: "1.5" gives 1.5, while "10px", " 10" and an empty text give
// none. from_chars ignores the locale, so the decimal sign is a point on any machine.
std::optional<double> NumberOf(const std::string& text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A stream drops needless zeros, so messages read "10 s" and "0.5 s", where std::to_string would
// give "10.000000".
std::string Seconds(double seconds) {
    std::ostringstream text;
    text << seconds << " s";
    return text.str();
}

// Looks the path up anew on each call, so an object created or activated since the last frame is
// found. A missing object counts as inactive.
bool IsActive(const std::vector<PathSegment>& path) {
    engine::GameObject* object = FindObject(path);
    return object && object->ActiveInHierarchy();
}

// The screen point, from the lower left in pixels, at the centre of a UI object.
engine::Vector2 ScreenCentre(const engine::GameObject& object, const engine::ui::RectTransform& rect) {
    auto corners = rect.GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre even when the object is
    // rotated: (250, 480) and (350, 520) give (300, 500).
    engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const engine::ui::Canvas* canvas = engine::ui::FindCanvas(object);
    const engine::Camera* camera = canvas ? canvas->DrawingCamera() : nullptr;
    // Without a canvas or a camera that draws it, world coordinates are taken to be screen pixels
    // already.
    engine::Vector3 screen = camera ? camera->WorldToScreenPoint(centre) : centre;
    return {screen.x, screen.y};
}

// Where a tap on the object at the path would land, or why it cannot be tapped now: it is missing, inactive
// or no UI object, or (with an event system to take touches) something else is the topmost thing at its
// centre, as the splash is over the first window while it fades.
std::variant<engine::Vector2, std::string> TapPoint(const ScriptCommand& command) {
    engine::GameObject* object = FindObject(command.path);
    // The cast gives null for an object with a plain transform. That is reported only after the
    // check for a missing or inactive object, so the message names the first obstacle.
    auto* rect = object ? dynamic_cast<engine::ui::RectTransform*>(&object->GetTransform()) : nullptr;
    if (!object || !object->ActiveInHierarchy())
        return "there is no active object at " + command.text;
    if (!rect)
        return command.text + " is no UI object";
    engine::Vector2 point = ScreenCentre(*object, *rect);
    if (const engine::ui::EventSystem* events = engine::ui::EventSystem::Current()) {
        std::vector<engine::ui::RaycastResult> hits = events->RaycastAll(point);
        if (hits.empty())
            return "nothing at the centre of " + command.text + " takes a tap";
        engine::GameObject* top = hits.front().gameObject.Get();
        // A hit on a descendant counts as a hit on the object, so a label lying on a button does
        // not block the button's tap. A parent or sibling on top does block it.
        if (top && top != object && !top->GetTransform().IsChildOf(object->GetTransform()))
            return command.text + " is covered by " + top->Name();
    }
    return point;
}

}  // namespace

std::vector<ScriptCommand> ParseScript(const std::string& text, const std::string& fileName) {
    std::vector<ScriptCommand> commands;
    std::stringstream lines(text);
    int number = 0;
    for (std::string raw; std::getline(lines, raw);) {
        // Counted before blank and comment lines are skipped, so the number in a message matches
        // the line in the file.
        ++number;
        std::string line = Trim(raw);
        // '#' starts a comment only as the first character that is not blank; in "type #1" it is
        // text to type.
        if (line.empty() || line.front() == '#')
            continue;
        size_t space = line.find_first_of(" \t");
        std::string word = line.substr(0, space);
        std::string rest = space == std::string::npos ? "" : Trim(line.substr(space + 1));
        // Always throws, so the code after a call to it may rely on the condition just checked,
        // such as an optional holding a value.
        auto fail = [&](const std::string& expected) {
            throw ScriptError(fileName + ":" + std::to_string(number) + ": " + expected);
        };
        // Turns the path parser's invalid_argument into a ScriptError that carries the file, the
        // line and the command word.
        auto path = [&](const std::string& text) {
            try {
                return ParseObjectPath(text);
            } catch (const std::invalid_argument& e) {
                fail(word + " needs an object path: " + e.what());
                // Not reached, as fail has thrown; it only gives the lambda a value to return
                // here.
                return std::vector<PathSegment>{};
            }
        };
        // Back is just a starting value: each branch below sets its own kind or throws.
        ScriptCommand command{ScriptCommand::Kind::Back, number};
        if (word == "wait") {
            // A final 's' chooses seconds: "1.5s" waits 1.5 seconds and "30" waits 30 frames.
            // "2.5" is refused, since frames come whole, and so is a bare "s", which leaves no
            // number.
            bool seconds = !rest.empty() && rest.back() == 's';
            std::optional<double> value = NumberOf(seconds ? rest.substr(0, rest.size() - 1) : rest);
            if (!value || *value < 0 || (!seconds && *value != static_cast<int>(*value)))
                fail("wait needs a number of frames (wait 30) or of seconds (wait 1.5s), not '" + rest + "'");
            command.kind = seconds ? ScriptCommand::Kind::WaitSeconds : ScriptCommand::Kind::WaitFrames;
            command.number = *value;
        } else if (word == "tap") {
            // Both halves must be numbers to make a point: "10 20" gives x 10 and y 20. "Row[A
            // small nut]/Cell" also has a gap, but its first half is no number, so it goes on to
            // the path branch. A lone "10" is refused there, being more likely a point without its
            // Y.
            size_t gap = rest.find_first_of(" \t");
            std::optional<double> x = gap == std::string::npos ? std::nullopt : NumberOf(rest.substr(0, gap));
            std::optional<double> y =
                gap == std::string::npos ? std::nullopt : NumberOf(Trim(rest.substr(gap)));
            if (x && y) {
                command.kind = ScriptCommand::Kind::TapPoint;
                command.point = {static_cast<float>(*x), static_cast<float>(*y)};
            } else if (!rest.empty() && PathEnd(rest) == std::string::npos && !NumberOf(rest)) {
                command.kind = ScriptCommand::Kind::TapObject;
                command.text = rest;
                command.path = path(rest);
            } else {
                fail("tap needs X Y in pixels or an object path, not '" + rest + "'");
            }
        } else if (word == "type") {
            if (rest.empty())
                fail("type needs the text to type");
            command.kind = ScriptCommand::Kind::Type;
            command.text = rest;
        } else if (word == "back") {
            if (!rest.empty())
                fail("back takes nothing after it");
            command.kind = ScriptCommand::Kind::Back;
        } else if (word == "screenshot" || word == "expect-active" || word == "expect-absent") {
            // A file name may hold no space at all, while a path may hold some inside its
            // brackets.
            const bool single = word == "screenshot" ? rest.find_first_of(" \t") == std::string::npos
                                                     : PathEnd(rest) == std::string::npos;
            if (rest.empty() || !single)
                fail(word + (word == "screenshot" ? " needs one file name" : " needs one object path"));
            command.kind = word == "screenshot"      ? ScriptCommand::Kind::Screenshot
                           : word == "expect-active" ? ScriptCommand::Kind::ExpectActive
                                                     : ScriptCommand::Kind::ExpectAbsent;
            command.text = rest;
            if (command.kind != ScriptCommand::Kind::Screenshot)
                command.path = path(rest);
        } else if (word == "expect-text") {
            // For "Title Well done!" the gap is 5: the path is "Title" and the rest, trimmed, is
            // the expected text.
            size_t gap = PathEnd(rest);
            if (rest.empty() || gap == std::string::npos)
                fail("expect-text needs an object path and the text it shows, not '" + rest + "'");
            command.kind = ScriptCommand::Kind::ExpectText;
            command.text = rest.substr(0, gap);
            command.path = path(command.text);
            // Trimmed before the quotes come off, so the spaces between path and text go but those
            // inside the quotes stay.
            command.expected = Unquoted(Trim(rest.substr(gap)));
        } else if (word == "wait-active") {
            size_t gap = PathEnd(rest);
            // "Menu" leaves this empty and gets the default, "Menu 30s" gives 30, and "Menu 5" is
            // refused for want of its 's'. Zero is refused too.
            std::string timeOut = gap == std::string::npos ? "" : Trim(rest.substr(gap));
            std::optional<double> seconds = timeOut.empty() ? std::optional<double>(kDefaultTimeOut)
                                            : timeOut.back() == 's'
                                                ? NumberOf(timeOut.substr(0, timeOut.size() - 1))
                                                : std::nullopt;
            if (rest.empty() || !seconds || *seconds <= 0)
                fail("wait-active needs an object path and at most a time-out in seconds (20s), not '" +
                     rest + "'");
            command.kind = ScriptCommand::Kind::WaitActive;
            command.text = rest.substr(0, gap);
            command.path = path(command.text);
            command.number = *seconds;
        } else {
            fail(
                "unknown command '" + word +
                "'; expected wait, tap, type, back, screenshot, expect-active, expect-absent, expect-text or "
                "wait-active");
        }
        commands.push_back(std::move(command));
    }
    return commands;
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, std::shared_ptr<engine::ScriptedInput> input,
                           Screenshot screenshot, std::string fileName)
    : _commands(std::move(commands)),
      _input(std::move(input)),
      _screenshot(std::move(screenshot)),
      _fileName(std::move(fileName)) {}

// Moving _next to the end and clearing _awaited means that no later command runs, even if
// AfterFrame is called again before the App stops. The commands themselves are kept, so the
// reference passed in stays valid.
void ScriptPlayer::Fail(const ScriptCommand& command, const std::string& message) {
    engine::Log::Error(_fileName + ":" + std::to_string(command.line) + ": " + message);
    engine::App::Current().Quit(1);
    _next = _commands.size();
    _awaited = nullptr;
}

void ScriptPlayer::AfterFrame() {
    // A tap or a typed text is delivered over later frames; until then no wait counts down and no
    // command runs.
    if (!_input->Finished())
        return;
    if (_waitFrames > 0) {
        // The call that brings the count to zero returns as well, so the next command runs on the
        // call after it.
        --_waitFrames;
        return;
    }
    // Negative means no wait in seconds, as zero could be a real time.
    if (_waitUntil >= 0) {
        if (engine::App::Current().GetTime().realtimeSinceStartup < _waitUntil)
            return;
        _waitUntil = -1;
    }
    if (_awaited) {
        // Read before the attempt below, so a command whose time is up still gets one last try: an
        // object that is ready on that very frame passes.
        const bool timedOut = engine::App::Current().GetTime().realtimeSinceStartup >= _awaitedUntil;
        if (_awaited->kind == ScriptCommand::Kind::TapObject) {
            if (!TryTap(*_awaited, timedOut))
                return;
        } else if (!IsActive(_awaited->path)) {
            if (timedOut)
                Fail(*_awaited,
                     _awaited->text + " did not become active within " + Seconds(_awaited->number));
            return;
        }
        _awaited = nullptr;
    }
    while (_next < _commands.size())
        if (!Execute(_commands[_next++]))
            return;
}

void ScriptPlayer::Await(const ScriptCommand& command, double seconds) {
    // Points into _commands, which must not be changed while the script plays, or the pointer
    // would dangle.
    _awaited = &command;
    _awaitedUntil = engine::App::Current().GetTime().realtimeSinceStartup + seconds;
}

bool ScriptPlayer::TryTap(const ScriptCommand& command, bool lastChance) {
    std::variant<engine::Vector2, std::string> point = TapPoint(command);
    if (const auto* screen = std::get_if<engine::Vector2>(&point)) {
        // Aimed again when the press is played: what runs first on that frame (a banner that loaded) may move
        // the object. Should it take no tap then, the press goes where it is aimed now.
        _input->TapWhere([command, aimed = *screen] {
            // The lambda owns copies of the command and of the first point, so it needs nothing
            // from the player when it runs on a later frame.
            std::variant<engine::Vector2, std::string> now = TapPoint(command);
            const auto* screen = std::get_if<engine::Vector2>(&now);
            return screen ? *screen : aimed;
        });
        return true;
    }
    // Before the last chance a failed try is silent and AfterFrame tries again on the next frame.
    // The last one reports the obstacle of that moment, such as the object covering it.
    if (lastChance)
        Fail(command, "cannot tap " + command.text + " within " + Seconds(kDefaultTimeOut) + ": " +
                          std::get<std::string>(point));
    return false;
}

// True lets AfterFrame go on to the next command in the same frame; false ends this frame's work.
bool ScriptPlayer::Execute(const ScriptCommand& command) {
    using Kind = ScriptCommand::Kind;
    switch (command.kind) {
        case Kind::WaitFrames:
            _waitFrames = static_cast<int>(command.number);
            // "wait 0" takes no frame at all. The parser has already refused fractions, so the
            // cast loses nothing.
            return _waitFrames == 0;
        case Kind::WaitSeconds:
            _waitUntil = engine::App::Current().GetTime().realtimeSinceStartup + command.number;
            return false;
        case Kind::TapPoint:
            // The script counts Y from the top, the input from the bottom: on a display 1920 high,
            // Y 20 becomes 1900.
            _input->Tap({command.point.x, engine::ui::Display::Height() - command.point.y});
            return false;
        case Kind::TapObject:
            // Tried at once and never as the last chance, so a tap can fail only after its
            // time-out has run.
            if (!TryTap(command, false))
                Await(command, kDefaultTimeOut);
            return false;
        case Kind::Type:
            // Split by characters and not by bytes, so a letter outside ASCII arrives whole.
            for (const std::string& character : Characters(command.text))
                _input->Type(character);
            return false;
        case Kind::Back:
            _input->PressKey(engine::KeyCode::Escape);
            return false;
        case Kind::Screenshot:
            _screenshot(command.text);
            return true;
        case Kind::WaitActive:
            // An object that is already active costs no frame.
            if (IsActive(command.path))
                return true;
            Await(command, command.number);
            return false;
        case Kind::ExpectActive:
        case Kind::ExpectAbsent:
        case Kind::ExpectText:
            return Check(command);
    }
    return true;
}

// Judges the state of this one frame without waiting; a script that must give an object time puts
// a wait-active before it.
bool ScriptPlayer::Check(const ScriptCommand& command) {
    using Kind = ScriptCommand::Kind;
    const std::vector<engine::GameObject*> found = FindObjects(command.path);
    std::vector<engine::GameObject*> active;
    // Inactive matches are dropped here, so expect-absent passes both for a missing object and for
    // a hidden one. The full list is kept to tell these two apart in the message of expect-active.
    for (engine::GameObject* object : found)
        if (object->ActiveInHierarchy())
            active.push_back(object);
    std::string failure;
    if (command.kind == Kind::ExpectActive && active.empty())
        failure = "expected " + command.text + " to be active, but " +
                  (found.empty() ? "there is no such object" : "it is inactive");
    if (command.kind == Kind::ExpectAbsent && !active.empty())
        failure = "expected no active " + command.text + ", but there is one";
    if (command.kind == Kind::ExpectText) {
        if (active.empty())
            failure = "expected " + command.text + " to show '" + command.expected +
                      "', but no such object is active";
        // One wrong object is enough to fail, and the loop stops there, so the message describes
        // the first. With cells showing '', '' and 'K', expecting '' fails at the third.
        for (engine::GameObject* object : active) {
            const auto* label = object->GetComponent<engine::ui::Text>();
            if (!label) {
                failure = command.text + " has no text";
                break;
            }
            if (label->GetText() != command.expected) {
                failure = "expected " + command.text + " to show '" + command.expected +
                          "', but one shows '" + label->GetText() + "'";
                break;
            }
        }
    }
    // The message doubles as the result: empty means that the check passed.
    if (failure.empty())
        return true;
    Fail(command, failure);
    return false;
}
