// tumo-drive: the test harness for a person. It reads one command a line from standard input.

#include <iomanip>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "app/app.h"
#include "game/flow/map/map_supervisor.h"
#include "game/flow/missions/mission_button.h"
#include "platform/async/task.h"
#include "platform/async/wait.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/bundle_cache.h"
#include "platform/core/enum_names.h"
#include "platform/device/device.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/text/strings.h"
#include "platform/ui/controls/button.h"
#include "tests/harness/child.h"
#include "tests/harness/harness.h"
#include "tests/harness/level_start.h"
#include "tests/harness/robot/robot.h"
#include "tests/harness/test_scene.h"

namespace {

// The single pair of braces takes CommandLine::optionsHelp when Drive prints this through fmt. Any
// other brace added to the text would have to be doubled.
constexpr const char* usage =
    "Usage: tumo-drive [OPTIONS] [LINK] < COMMANDS\n\n"
    "{}"
    "  --scene NAME    begin in this scene instead of the first\n"
    "  --child LANG    first make and load the child \"auto\", of a language such as US_English\n"
    "  --stars N       give that child so many stars, and all that goes with them\n"
    "  --level NAME    play this level, for a US_English child unless another is given\n"
    "  --words A,B     that mission's keywords (a random one unless given)\n"
    "  --from-map      begin on the map instead, with its first mission sent to that level\n"
    "  --seed N        seed the random source (1 unless given)\n"
    "  --locale CODE   the device's language, such as de-DE (en-US unless given)\n"
    "  --date Y-M-D    the day on which the game starts, such as 2025-12-24 for winter\n"
    "  --busy-cache    the system's cache of language packs stays busy, and refuses to clear\n"
    "  --window        play it by hand in a window, and read no commands\n"
    "  --real-clock    run the commands in a window, on the real clock, as a device would\n"
    "  --verbose       print the whole log, not only what went wrong\n\n"
    "Commands. A TARGET is an object's name (quoted if it has spaces), or X,Y in fractions of the\n"
    "screen from its top left.\n"
    "  wait SECONDS    tap TARGET    drag TARGET TARGET SECONDS    key NAME    type TEXT\n"
    "  down TARGET     move TARGET   up            until NAME SECONDS  (runs till it shows)\n"
    "  scene           tree          shot FILE.png\n"
    "  play MISSIONS   lets the robot player finish so many levels\n"
    "  heard           the clips that have started since the last time, and when\n";

// Looks in the table first, then tries single capitals and digits, then F1 to F12. Case matters:
// "A" is a key, but "a" is refused.
KeyCode KeyNamed(const std::string& name) {
    using enum KeyCode;
    static const std::map<std::string, KeyCode> named{
        {"Escape", Escape},       {"Return", Return},  {"Space", Space},      {"Tab", Tab},
        {"Backspace", Backspace}, {"Delete", Delete},  {"Home", Home},        {"End", End},
        {"BackQuote", BackQuote}, {"Left", LeftArrow}, {"Right", RightArrow}, {"Up", UpArrow},
        {"Down", DownArrow}};
    const auto after = [](KeyCode first, int steps) {
        // Relies on the letters, the digits and the function keys each having consecutive codes:
        // "C" is two steps after A.
        return KeyCode(static_cast<int>(first) + steps);
    };

    if (named.contains(name)) return named.at(name);
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return after(A, name[0] - 'A');
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return after(Digit0, name[0] - '0');
    for (int number = 1; number <= 12; ++number) {
        // Comparing the whole name keeps out "F01" and "F13", which picking out the digits might
        // let through.
        if (name == fmt::format("F{}", number)) return after(F1, number - 1);
    }
    throw Error("there is no such key");
}

/// The words of one command.
class Words {
public:
    explicit Words(const std::string& line) : stream_(line) {}

    // The methods read on from where the last one stopped, so they must be called in the order of
    // the command's arguments.
    std::string Next() {
        std::string word;
        // std::quoted takes a plain word up to the next blank, or a quoted one with its blanks and
        // without its quotes.
        if (!(stream_ >> std::quoted(word))) throw Error("a word is missing");
        return word;
    }
    double NextNumber() {
        double number = 0;
        if (!(stream_ >> number)) throw Error("a number is missing");
        return number;
    }
    Target NextTarget() { return Target::Parse(Next()); }
    std::string Rest() {
        std::string rest;
        // Skips the blanks before the text but keeps those inside and after it. If nothing is
        // left, the result is empty and no error is thrown.
        std::getline(stream_ >> std::ws, rest);
        return rest;
    }

private:
    std::istringstream stream_;
};

// Picks the action by the line's first word and reads as many arguments as that action needs.
// Words beyond those are ignored. Whatever goes wrong is thrown, and Drive puts the line in front
// of the message.
void Execute(Harness& harness, const std::string& line) {
    Words words(line);
    const std::string command = words.Next();
    if (command == "wait") {
        harness.RunFor(words.NextNumber());
    } else if (command == "until") {
        const std::string name = words.Next();
        const double seconds = words.NextNumber();
        // The name is looked up again as the app runs, so an object that does not exist yet may be
        // waited for.
        if (!harness.RunUntil([&] { return !!Target::Find(name); }, seconds))
            throw Error("it never showed");
    } else if (command == "tap") {
        harness.Tap(words.NextTarget());
    } else if (command == "drag") {
        // Both targets are read into variables first, because C++ does not fix the order in which
        // a call's arguments are evaluated, and the two could be swapped.
        const Target from = words.NextTarget();
        const Target to = words.NextTarget();
        harness.Drag(from, to, words.NextNumber());
    } else if (command == "down") {
        harness.FingerDown(words.NextTarget());
    } else if (command == "move") {
        harness.FingerMove(words.NextTarget());
    } else if (command == "up") {
        harness.FingerUp();
    } else if (command == "key") {
        harness.PressKey(KeyNamed(words.Next()));
    } else if (command == "type") {
        harness.Type(words.Rest());
    } else if (command == "scene") {
        std::cout << Scenes::active()->name << std::endl;
    } else if (command == "shot") {
        Graphics::Screenshot(words.Next());
    } else if (command == "play") {
        Robot robot(harness);
        if (!robot.PlayMissions(Math::RoundToInt(words.NextNumber())))
            throw Error("the robot is stuck. " + robot.Describe());
    } else if (command == "heard") {
        for (const PlayedSound& sound : AudioOutput::history()) {
            std::cout << fmt::format("{:.2f} {}", sound.realTime, sound.clip) << std::endl;
        }
        // Emptying the history is what limits the next "heard" to clips that start after this one.
        AudioOutput::ClearHistory();
    } else if (command == "tree") {
        std::cout << harness.DescribeTree() << std::flush;
    } else {
        throw Error("there is no such command");
    }
}

/// Takes "NAME VALUE" out of the arguments and gives the value.
std::optional<std::string> TakeOption(std::vector<std::string>& arguments,
                                      const std::string& name) {
    // Takes the first match: {"--seed", "5", "x"} gives "5" and leaves {"x"}. The word after the
    // name is the value whatever it looks like, even if it is another option.
    const auto option = std::ranges::find(arguments, name);
    if (option == arguments.end()) return std::nullopt;
    if (option + 1 == arguments.end()) throw ArgumentError(name + " needs a value");
    // Copied before the erase, which moves the later arguments down into this place.
    const std::string value = option[1];
    arguments.erase(option, option + 2);
    return value;
}

/// Gives what starts the child that the options ask for, if they do.
/// A level is played by a US_English child unless another is given.
std::function<void()> TakeChild(std::vector<std::string>& arguments, bool forALevel) {
    // The options are taken out and checked at once, while the child itself starts later, when the
    // returned function is called. By then an app must be running.
    auto name = TakeOption(arguments, "--child");
    const auto stars = TakeOption(arguments, "--stars");
    if (!name && !stars && !forALevel) return [] {};
    // The default language is for a level on its own. Once either option is given, the language
    // has to come from --child.
    if (!name && !stars) name = "US_English";
    const auto language = ParseEnum<Language>(name.value_or(""), LetterCase::Ignore);
    if (!language) throw ArgumentError("--child needs a language, such as US_English");
    const auto count = Strings::ParseInt(stars.value_or("0"));
    if (!count) throw ArgumentError("--stars needs a number");
    // Captures by value, since these variables are gone by the time the function is called.
    return [=] { StartChild(*language, {.stars = *count, .getsRewardCards = true}); };
}

/// Once the map is ready, sends its first mission to the level and says where to tap it, so that
/// entering the level from the map can be watched at the speed of the real clock.
Task<> SendMissionWhenTheMapIsReady(std::string level) {
    // The level is a parameter by value because the task waits here after its caller has gone on,
    // and a reference might no longer hold.
    co_await Until(MapSupervisor::isMapReady);
    const auto button = SendMapMissionTo(level);
    const Vec2 at = Target(button->button).ReachablePoint() / Screen::size();
    // Points count upwards from the bottom, but a TARGET counts down from the top, so y is turned
    // over: a quarter of the way up is printed as 0.750.
    std::cerr << fmt::format("The mission to {} is at {:.3f},{:.3f}.\n", level, at.x, 1 - at.y);
}

// Runs an app of its own instead of the harness's. The test scenes are added and the child
// prepared before a scene is loaded, and Run comes last because it holds on until the app ends.
void PlayInWindow(const CommandLine& commandLine, const std::optional<std::string>& scene,
                  const std::optional<std::string>& fromMapTo,
                  const std::function<void()>& prepare) {
    App app(commandLine);
    TestScene::AddAll();
    prepare();
    // With --from-map the scene is set as well, to the level's name, so the map has to be asked
    // for first.
    if (fromMapTo) {
        Scenes::Load("MapScene");
        SendMissionWhenTheMapIsReady(*fromMapTo).Forget();
    } else if (scene) {
        Scenes::Load(*scene);
    } else {
        app.Launch();
    }
    app.runtime().Run();
}

// Takes its own options out of the arguments, leaves the rest to CommandLine::Parse, and then
// either plays in a window or feeds standard input to the harness line by line. The result is 1 if
// an exception was logged on the way, even when all commands went through, and otherwise 0.
int Drive(std::vector<std::string> arguments) {
    const auto level = TakeOption(arguments, "--level");
    const auto words = TakeOption(arguments, "--words");
    // A level is opened as a scene of that name. When it is given, --scene is not taken out and
    // stays among the arguments for Parse.
    const auto scene = level ? level : TakeOption(arguments, "--scene");
    const auto seed = TakeOption(arguments, "--seed");
    const auto locale = TakeOption(arguments, "--locale");
    const auto date = TakeOption(arguments, "--date");
    const bool fromMap = std::erase(arguments, "--from-map") > 0;
    if (fromMap && !level) throw ArgumentError("--from-map needs a --level");
    const bool busyCache = std::erase(arguments, "--busy-cache") > 0;
    // TakeChild runs here, as the capture is made, so its options are gone before Parse. The body
    // runs later, once there is an app. It refers to Drive's variables and so must not outlive
    // this call.
    const auto prepare = [&, startChild = TakeChild(arguments, level.has_value())] {
        if (busyCache) BundleCache::Simulate(BundleCache::Busy{});
        startChild();
        // From the map, SendMapMissionTo provides the mission instead, once the map is ready.
        if (!level || fromMap) return;
        // Empty parts are dropped, so "A,,B" gives two keywords.
        const auto keywords = Strings::Split(words.value_or(""), ",", Strings::EmptyParts::Drop);
        ChooseMission(*level, MissionWith(keywords));
    };
    const bool window = std::erase(arguments, "--window") > 0;
    const bool verbose = std::erase(arguments, "--verbose") > 0;
    const bool realClock = std::erase(arguments, "--real-clock") > 0;
    // Has to follow every option taken out above, since it reads whatever is left.
    CommandLine commandLine = CommandLine::Parse(arguments);
    if (commandLine.help) {
        fmt::print(usage, CommandLine::optionsHelp);
        return 0;
    }

    bool threw = false;
    std::set<std::string> printed;
    Object terminal;
    // Subscribed before any app starts, so that messages from the start are heard as well. Without
    // --verbose plain log entries are left out and any other text is printed the first time it
    // comes, but a repeated exception still sets the flag.
    Log::onMessage.Subscribe(&terminal, [&](const LogEntry& entry) {
        threw |= entry.kind == LogKind::Exception;
        if (verbose || (entry.kind != LogKind::Log && printed.insert(entry.text).second)) {
            std::cerr << entry.text << '\n' << entry.stackTrace;
        }
    });

    // Needed for --window too, because the default data folder and seed come from it.
    Harness harness;
    if (commandLine.runtime.dataDir.empty())
        commandLine.runtime.dataDir = harness.commandLine.runtime.dataDir;
    commandLine.runtime.seed =
        seed ? Math::RoundToInt(Words(*seed).NextNumber()) : harness.commandLine.runtime.seed;
    if (window) {
        PlayInWindow(commandLine, scene, fromMap ? level : std::nullopt, prepare);
        return threw ? 1 : 0;
    }
    harness.commandLine = commandLine;
    harness.inWindow = realClock;
    if (date) {
        const auto parts = Strings::Split(*date, "-", Strings::EmptyParts::Drop);
        std::vector<int> numbers;
        for (const std::string& part : parts)
            numbers.push_back(Strings::ParseInt(part).value_or(0));
        // Dropped parts count as missing: "2025--24" has two and is refused.
        if (numbers.size() != 3) throw ArgumentError("--date needs a day, such as 2025-12-24");
        // 2025-12-24 becomes nine in the morning UTC on that day. It must be set before StartApp
        // to be the time of the start.
        harness.startTime = {numbers[0], numbers[1], numbers[2], 9, 0, 0, DateTimeKind::Utc};
    }
    harness.StartApp();
    // Comes before prepare and the first scene, so that both find the chosen language.
    if (locale) Device::EditFacts().locale = *locale;
    prepare();
    if (fromMap) {
        harness.OpenScene("MapScene");
        if (!harness.RunUntil(MapSupervisor::isMapReady)) throw Error("The map is never ready");
        const auto button = SendMapMissionTo(*level);
        const Vec2 at = Target(button->button).ReachablePoint() / Screen::size();
        std::cerr << fmt::format("The mission to {} is at {:.3f},{:.3f}.\n", *level, at.x,
                                 1 - at.y);
    } else {
        scene ? harness.OpenScene(*scene) : harness.Launch();
    }

    for (std::string line; std::getline(std::cin, line);) {
        // Blank lines and notes are skipped. The # must be the first character, as a line that
        // begins with a space is run as a command.
        if (line.find_first_not_of(' ') == std::string::npos || line.starts_with('#')) continue;
        try {
            Execute(harness, line);
        } catch (const std::exception& error) {
            // The first command to fail ends the whole run. A bare "wait" reports "wait: a number
            // is missing".
            throw Error(fmt::format("{}: {}", line, error.what()));
        }
    }
    // Quits before the flag is read, so that an exception logged on the way out counts as well.
    harness.QuitApp();
    return threw ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Drive({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << "tumo-drive: " << error.what() << '\n';
        // Tells a wrong command line, which gives 2, from a run that failed, which gives 1.
        return dynamic_cast<const ArgumentError*>(&error) ? 2 : 1;
    }
}
