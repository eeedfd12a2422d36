#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "main/ObjectPath.h"

// A script of a scripted run (--script FILE): one command a line, '#' starts a comment line.
//
//   wait N             N frames          wait 1.5s          seconds
//   tap X Y            a tap at pixels from the top-left corner, as in a screenshot
//   tap PATH           a tap at the centre of the UI object at PATH ("Splash/Icon/Tile"; not a lone number),
//                      once it is active and the topmost object there (10 s at most, else exit code 1)
//   type TEXT          the rest of the line, typed one character a frame, as on a physical keyboard
//   back               the back key (Escape)
//   screenshot FILE    the frame as a PNG
//   expect-active PATH the object at PATH exists and is active, else the run ends with exit code 1
//   expect-absent PATH no object at PATH is active, else the run ends with exit code 1
//   expect-text PATH TEXT  every active object at PATH shows TEXT in its label (in double quotes, TEXT may be
//                      empty or keep its spaces); there is at least one, else the run ends with exit code 1
//   wait-active PATH [Ns]  waits until the object at PATH is active, N seconds at most (default 10), else
//                      the run ends with exit code 1
//
// Paths are those of main/ObjectPath.h. Seconds are the game's: a headless run's fixed clock.
struct ScriptCommand {
    enum class Kind {
        WaitFrames,
        WaitSeconds,
        TapPoint,
        TapObject,
        Type,
        Back,
        Screenshot,
        ExpectActive,
        ExpectAbsent,
        ExpectText,
        WaitActive
    };
    Kind kind;
    int line;
    double number = 0;  // frames or seconds to wait, the time-out of wait-active
    engine::Vector2 point;
    std::string text;      // the path, the typed text or the file
    std::string expected;  // the text expect-text looks for
    std::vector<PathSegment> path;
};

// A script that cannot be read; the message names the line and what was expected.
class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Throws ScriptError at the first bad line.
std::vector<ScriptCommand> ParseScript(const std::string& text, const std::string& fileName);

// Plays a script after each drawn frame: input goes through the scripted input source, one command waits
// until the input of the one before has been delivered.
class ScriptPlayer {
  public:
    using Screenshot = std::function<void(const std::string& file)>;

    ScriptPlayer(std::vector<ScriptCommand> commands, std::shared_ptr<engine::ScriptedInput> input,
                 Screenshot screenshot, std::string fileName);

    // Runs what is due after a frame; a failed expectation logs the line and quits the App with exit code 1.
    void AfterFrame();
    bool Finished() const {
        return _next >= _commands.size() && _input->Finished() && _waitFrames == 0 && _waitUntil < 0 &&
               !_awaited;
    }

  private:
    // Runs one command; false when it takes time (the next ones wait).
    bool Execute(const ScriptCommand& command);
    // The command waits, at most `seconds`, for what it needs.
    void Await(const ScriptCommand& command, double seconds);
    // Taps the command's object when it can take the tap; on the last chance a tap that cannot be made fails.
    bool TryTap(const ScriptCommand& command, bool lastChance);
    // The checks of expect-active, expect-absent and expect-text; a failed one fails the command.
    bool Check(const ScriptCommand& command);
    void Fail(const ScriptCommand& command, const std::string& message);

    std::vector<ScriptCommand> _commands;
    std::shared_ptr<engine::ScriptedInput> _input;
    Screenshot _screenshot;
    std::string _fileName;
    size_t _next = 0;
    int _waitFrames = 0;
    double _waitUntil = -1;
    const ScriptCommand* _awaited = nullptr;  // a wait-active or tap still waiting, until _awaitedUntil
    double _awaitedUntil = 0;
};
