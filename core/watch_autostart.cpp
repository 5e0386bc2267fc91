/*
 * Turns the choice of an automatic start into the text of a desktop entry file and reads such a
 * file back. On saving, the choice becomes a wait in seconds, then an Exec line, and the text goes
 * to a temporary file that is renamed over the entry. On loading, the text is searched for its
 * keys, the Exec value is decoded and split, and the part from --watch on goes through dispatch,
 * the program's own switch parser. The writing and reading helpers mirror each other, so a change
 * to the quoting on one side needs its counterpart on the other.
 */
#include "core/watch_autostart.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "core/command_line.h"
#include "core/failure.h"
#include "core/platform/user_folders.h"
#include "core/settings_path.h"

namespace vorl {
namespace {

constexpr std::string_view kGroup = "[Desktop Entry]";

// An argument of a desktop entry's command line, quoted where it holds a reserved character.
std::string quotedArgument(std::string_view argument) {
  constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
  // An empty argument is quoted too, since without the quotes it would vanish from the command
  // line.
  if (!argument.empty() && argument.find_first_of(kReserved) == std::string_view::npos) return std::string(argument);
  std::string quoted = "\"";
  for (const char c : argument) {
    // Inside quotes only these four need a backslash: /opt/a $b/vorl becomes "/opt/a \$b/vorl".
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

// A command line as the value of Exec: field codes' % doubled, then the string escapes.
std::string execValue(std::string_view command) {
  std::string value;
  for (const char c : command) {
    switch (c) {
      case '%': value += "%%"; break;
      case '\\': value += "\\\\"; break;
      case '\n': value += "\\n"; break;
      case '\t': value += "\\t"; break;
      case '\r': value += "\\r"; break;
      default: value += c;
    }
  }
  return value;
}

// The string escapes of a value undone.
std::string unescaped(std::string_view value) {
  std::string text;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A lone backslash at the very end has nothing to escape and is kept.
    if (value[i] != '\\' || i + 1 == value.size()) {
      text += value[i];
      continue;
    }
    switch (const char next = value[++i]) {
      case 's': text += ' '; break;
      case 'n': text += '\n'; break;
      case 't': text += '\t'; break;
      case 'r': text += '\r'; break;
      // Covers the doubled backslash, which becomes one; an unknown escape loses its backslash and
      // keeps its character.
      default: text += next;
    }
  }
  return text;
}

// A command line split into its arguments by the desktop entries' quoting.
std::vector<std::string> arguments(std::string_view command) {
  std::vector<std::string> args;
  std::string current;
  // inArgument is tracked apart from current's text so that "" still yields an empty argument.
  // Quoted and bare pieces that touch join up: a"b c"d is the single argument ab cd.
  bool inArgument = false, quoted = false;
  for (std::size_t i = 0; i < command.size(); ++i) {
    const char c = command[i];
    if (quoted) {
      if (c == '\\' && i + 1 < command.size()) {
        current += command[++i];
      } else if (c == '"') {
        quoted = false;
      } else {
        current += c;
      }
    } else if (c == ' ' || c == '\t') {
      if (inArgument) args.push_back(std::move(current));
      // A moved-from string has no specified content, so it is cleared before the next argument is
      // collected.
      current.clear();
      inArgument = false;
    } else {
      inArgument = true;
      if (c == '"')
        quoted = true;
      else
        current += c;
    }
  }
  if (inArgument) args.push_back(std::move(current));
  return args;
}

// The keys of the [Desktop Entry] group, each value as written.
std::optional<std::string> groupValue(std::string_view entry, std::string_view key) {
  std::istringstream lines{std::string(entry)};
  std::string line;
  bool inGroup = false;
  std::optional<std::string> value;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with('[')) {
      // Any other group header ends the search area, so an Exec in an action's group is not
      // mistaken for the entry's own.
      inGroup = line == kGroup;
      continue;
    }
    if (!inGroup || line.starts_with('#')) continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    std::string name = line.substr(0, equals);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    if (name != key) continue;
    std::size_t start = equals + 1;
    while (start < line.size() && line[start] == ' ') ++start;
    // The loop goes on, so the last of several equal keys wins.
    value = line.substr(start);
  }
  return value;
}

// "5 minutes", "1 minute", "90 seconds".
std::string waitInWords(std::chrono::seconds wait) {
  // 300 gives "5 minutes", while 90 leaves a remainder of 30 and stays "90 seconds".
  const bool minutes = wait.count() % 60 == 0;
  const long long count = minutes ? wait.count() / 60 : wait.count();
  return std::to_string(count) + (minutes ? " minute" : " second") + (count == 1 ? "" : "s");
}

}  // namespace

std::filesystem::path watchAutostartPath() {
  const std::string xdg = platform::environmentPath("XDG_CONFIG_HOME").string();
  return xdgConfigFolder(xdg.empty() ? nullptr : xdg.c_str(), platform::homeFolder()) / "autostart" /
         kWatchAutostartFileName;
}

std::string watchAutostartEntry(const std::filesystem::path& program, std::chrono::seconds wait) {
  // The switch is appended after the path is quoted, so that it stays an argument of its own;
  // execValue then escapes the finished command, backslashes of the quoting included.
  const std::string command = quotedArgument(program.string()) + " --watch " + std::to_string(wait.count());
  return std::string(kGroup) +
         "\n"
         "Type=Application\n"
         "Name=Vorl screen saver\n"
         "Comment=Starts the screen saver after " +
         waitInWords(wait) +
         " without input\n"
         "Exec=" +
         execValue(command) +
         "\n"
         "Icon=vorl\n"
         "NoDisplay=true\n"
         "Terminal=false\n"
         "X-GNOME-Autostart-enabled=true\n";
}

std::optional<std::chrono::seconds> autostartWait(std::string_view entry) {
  // A missing key compares unequal to any text, so an entry without these two keys counts as
  // turned on.
  if (groupValue(entry, "Hidden") == "true") return std::nullopt;
  if (groupValue(entry, "X-GNOME-Autostart-enabled") == "false") return std::nullopt;
  const std::optional<std::string> exec = groupValue(entry, "Exec");
  if (!exec) return std::nullopt;
  // The string escapes come off before the quoting, the reverse of the order in which they were
  // put on.
  const std::vector<std::string> args = arguments(unescaped(*exec));
  const auto watch = std::find(args.begin(), args.end(), "--watch");
  if (watch == args.end()) return std::nullopt;
  // Whatever precedes --watch, the program's path included, is left out of what dispatch sees.
  std::string switches = "--watch";
  for (auto arg = std::next(watch); arg != args.end(); ++arg) switches += ' ' + *arg;
  const Run run = dispatch(switches);
  if (run.kind != RunKind::Watch) return std::nullopt;
  return run.watchSeconds ? std::chrono::seconds(*run.watchSeconds) : kDefaultWatchWait;
}

WatchChoice watchChoiceOf(const std::optional<std::string>& entry) {
  WatchChoice choice;
  const std::optional<std::chrono::seconds> wait = entry ? autostartWait(*entry) : std::nullopt;
  if (!wait) return choice;
  choice.on = true;
  const long minutes = std::lround(static_cast<double>(wait->count()) / 60.0);
  // 90 seconds round to 2 minutes; 20 seconds round to 0 and are raised to 1, and 7200 seconds
  // give 120, lowered to 99.
  choice.minutes = static_cast<int>(std::clamp<long>(minutes, kWatchMinutesLeast, kWatchMinutesMost));
  return choice;
}

std::optional<std::string> readWatchAutostart(const std::filesystem::path& entry) {
  std::error_code error;
  if (!std::filesystem::exists(entry, error)) return std::nullopt;
  std::ifstream in(entry, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file sets the failure flag on text, not on in, so it is returned as an empty string
  // rather than reported.
  if (!in) throw Failure("Cannot read the autostart entry " + entry.string());
  return text.str();
}

void saveWatchChoice(const std::filesystem::path& entry, const WatchChoice& choice,
                     const std::filesystem::path& program) {
  std::error_code error;
  if (!choice.on) {
    // Removing a file that does not exist is no error, so switching off twice is harmless.
    std::filesystem::remove(entry, error);
    if (error) throw Failure("Cannot remove the autostart entry " + entry.string() + ": " + error.message());
    return;
  }
  std::filesystem::create_directories(entry.parent_path(), error);
  if (error) throw Failure("Cannot make the folder " + entry.parent_path().string() + ": " + error.message());
  // The temporary file sits in the entry's own folder, which keeps the rename within one file
  // system.
  std::filesystem::path fresh = entry;
  fresh += ".new";
  {
    std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
    out << watchAutostartEntry(program, watchWaitOf(choice));
    // Flushing brings out write errors, such as a full disk, before the check; the block's end
    // then closes the file ahead of the rename.
    out.flush();
    if (!out) {
      std::filesystem::remove(fresh, error);
      throw Failure("Cannot write the autostart entry " + entry.string());
    }
  }
  std::filesystem::rename(fresh, entry, error);
  if (error) {
    // A separate code keeps the rename's error intact for the message.
    std::error_code ignored;
    std::filesystem::remove(fresh, ignored);
    throw Failure("Cannot write the autostart entry " + entry.string() + ": " + error.message());
  }
}

std::chrono::seconds watchWaitOf(const WatchChoice& choice) { return std::chrono::minutes(choice.minutes); }

}  // namespace vorl
