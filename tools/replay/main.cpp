// Plays the game with no display: one command a line in, one line of JSON out. See docs/replay.md.
#include <charconv>
#include <iostream>
#include <span>

#include "Reports.h"

namespace tovaline {
namespace {

constexpr const char* kUsage =
    "usage: replay [--data DIR] [--assets DIR] [--seed N] [--locale CODE] [--window WxH]";
// The carriage return is here so that lines ending in CRLF read the same as others.
constexpr std::string_view kBlanks = " \t\r";
constexpr double kLongestWait = 24 * 60 * 60;
constexpr float kFarthestPoint = 1e6f;
constexpr int kLargestWindow = 8192;

// Takes the whole word or nothing: "12x" fails because reading stops before its end. Both bounds
// are allowed values, and their type decides what is read, so int bounds refuse "1.5".
template <class Number>
Number parse(std::string_view word, Number lowest, Number highest) {
    Number number{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The range test is written as a negation so that "nan", which from_chars accepts for floating
    // types, is refused too.
    if (error != std::errc{} || end != word.end() || !(number >= lowest && number <= highest)) {
        std::ostringstream message;
        message << "expected a number from " << lowest << " to " << highest << ", not \"" << word << '"';
        throw std::invalid_argument(message.str());
    }
    return number;
}

/// What is still unread of a command line.
class Words {
public:
    // For a blank line find_last_not_of gives npos, and npos + 1 wraps to 0, which leaves an empty
    // view. The text is not copied, so the line must outlive this object.
    explicit Words(std::string_view line) : rest_(line.substr(0, line.find_last_not_of(kBlanks) + 1)) {}

    // On "down 10 20" this returns "down" and leaves " 10 20"; with nothing left it returns an
    // empty word.
    std::string_view next() {
        const std::string_view word = rest().substr(0, rest().find_first_of(kBlanks));
        rest_ = rest().substr(word.size());
        return word;
    }
    std::string_view rest() const {
        // When only blanks remain the search gives npos, which min brings down to the size, as
        // substr throws for a start beyond the end.
        return rest_.substr(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
    }

    template <class Number>
    Number lastNumber(Number lowest, Number highest) {
        // Parses all that is left, not just one word, so "wait 5 6" is refused instead of losing
        // the 6.
        return parse(rest(), lowest, highest);
    }
    Vec2 point() {
        const float x = parse(next(), -kFarthestPoint, kFarthestPoint);
        return {x, lastNumber(-kFarthestPoint, kFarthestPoint)};
    }

private:
    std::string_view rest_;
};

Json timeFrame(Player& player) {
    const auto start = std::chrono::steady_clock::now();
    player.draw();
    return {
        {"ms", std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count()}};
}

Json takeEvents(Player& player) {
    // The report holds its own copies and must be built before forget is called.
    Json report = reportEvents(player);
    player.forget();
    return report;
}

Json obey(Player& player, Words words) {
    const std::string command(words.next());
    const auto is = [&](std::string_view name) { return command == name; };
    // Throws only when the name matches, so a command with arguments can pass these tests and
    // reach its own branch.
    const auto isOnly = [&](std::string_view name) {
        if (is(name) && !words.rest().empty()) throw std::invalid_argument(command + " takes no arguments");
        return is(name);
    };

    if (isOnly("tree")) return reportTree(player);
    if (isOnly("events")) return takeEvents(player);
    if (isOnly("draw")) return timeFrame(player);

    if (is("wait")) {
        player.wait(Seconds(words.lastNumber(0.0, kLongestWait)));
    } else if (is("down")) {
        player.down(words.point());
    } else if (is("move")) {
        player.move(words.point());
    } else if (is("up")) {
        player.up(words.point());
    } else if (is("key")) {
        player.key(words.lastNumber(0, std::numeric_limits<int>::max()));
    } else if (isOnly("background")) {
        player.background();
    } else if (isOnly("foreground")) {
        player.foreground();
    } else if (is("banner")) {
        // The rest of the line is taken whole, so blanks inside it are kept, and it may be empty.
        player.banner(std::string(words.rest()));
    } else if (is("shot")) {
        if (words.rest().empty()) throw std::invalid_argument("shot needs a file name");
        player.saveScreenshot(words.rest());
    } else {
        throw std::invalid_argument("unknown command \"" + command + '"');
    }
    // Commands with nothing to tell answer {}, where a default Json would print null.
    return Json::object();
}

Size parseWindow(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) throw std::invalid_argument("a window size looks like 768x1280");
    // "768x1280" splits at index 3 into 768 and 1280. Only the first x splits, so "1x2x3" fails on
    // "2x3", and a missing side fails as an empty number.
    return {static_cast<float>(parse(text.substr(0, cross), 1, kLargestWindow)),
            static_cast<float>(parse(text.substr(cross + 1), 1, kLargestWindow))};
}

PlayerOptions parseOptions(std::span<char*> arguments) {
    PlayerOptions options;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string option = arguments[i];
        // Called only from the branches of known options, so an unknown option at the end is
        // reported as unknown and not as lacking a value.
        const auto value = [&] {
            if (i + 1 == arguments.size()) throw std::invalid_argument(option + " needs a value");
            return std::string(arguments[i + 1]);
        };
        if (option == "--data") {
            options.data = value();
        } else if (option == "--assets") {
            options.assets = value();
        } else if (option == "--seed") {
            // The type is spelled out because the two bounds differ in type and it could not be
            // deduced.
            options.seed = parse<std::uint32_t>(value(), 0, std::numeric_limits<std::uint32_t>::max());
        } else if (option == "--locale") {
            options.locale = value();
        } else if (option == "--window") {
            options.window = parseWindow(value());
        } else {
            throw std::invalid_argument("unknown option \"" + option + '"');
        }
    }
    return options;
}

void serve(Player& player) {
    for (std::string line; std::getline(std::cin, line);) {
        Json answer;
        // A failed command becomes an error answer and the loop goes on, so each line read, even
        // an empty one, gets one line back.
        try {
            answer = obey(player, Words(line));
        } catch (const std::exception& error) {
            answer = {{"error", error.what()}};
        }
        // The replace handler matters because an error can echo bytes that are not valid UTF-8,
        // and dump would otherwise throw outside the try. std::endl flushes, so a program waiting
        // on a pipe gets its answer at once.
        std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
}

}  // namespace
}  // namespace tovaline

int main(int count, char** arguments) {
    try {
        tovaline::Player player(tovaline::parseOptions(std::span(arguments, count).subspan(1)));
        tovaline::serve(player);
        return EXIT_SUCCESS;
    } catch (const std::invalid_argument& error) {
        std::cerr << "replay: " << error.what() << '\n' << tovaline::kUsage << '\n';
        return 2;
    } catch (const std::runtime_error& error) {
        std::cerr << "replay: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
