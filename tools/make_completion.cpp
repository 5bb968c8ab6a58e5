// Writes the shell completions from the program's own option table, so that they
// cannot drift from the parser:
//   make_completion bash|zsh FILE
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli.h"
#include "app/render_job.h"
#include "shell/city_list.h"
#include "shell/city_lookup.h"

namespace {

using velmo::app::OptionInfo;

// What a value is completed with.
enum class Values { none, choices, file, layers, cities };

// Choices win over the placeholder, so an option with both offers its choices. The rest goes by
// the placeholder's exact text, and any other text, or none, yields Values::none.
Values values_of(const OptionInfo& o) {
  if (!o.choices.empty()) return Values::choices;
  if (o.value == "FILE") return Values::file;
  if (o.value == "LIST") return Values::layers;
  if (o.value == "NAME") return Values::cities;
  return Values::none;
}

// Words are not quoted: a word holding a space would reach the shell as two completions. An empty
// list gives an empty string.
std::string joined(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
  return out;
}

// The result serves as a pattern in a shell case, so the list must not be empty there.
std::string alternatives(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : "|") + w;
  return out;
}

std::vector<std::string> layer_words() {
  std::vector<std::string> words;
  for (const velmo::app::LayerName& layer : velmo::app::layer_names()) words.emplace_back(layer.name);
  return words;
}

// The cities as they are easiest to type: lower case, no accents, '-' for a space. Each
// is checked to find its city, so only names the program takes are offered.
std::vector<std::string> city_words() {
  std::vector<std::string> words;
  // The loop variable must stay a reference: the check below compares addresses, and a copy would
  // never match.
  for (const velmo::shell::City& city : velmo::shell::cities()) {
    std::string word;
    for (const char ch : city.name) {
      // A plain char may be signed, which would make 0x8E negative and miss its case label;
      // std::tolower also needs a non-negative value.
      const auto byte = static_cast<unsigned char>(ch);
      switch (byte) {
        case 0x8E:
        case 0x84:
          word += 'a';
          break;  // Ä ä
        case 0x93:
        case 0x99:
        case 0x94:
          word += 'o';
          break;  // õ Ö ö
        case 0x9A:
        case 0x81:
          word += 'u';
          break;  // Ü ü
        case ' ':
          word += '-';
          break;
        default:
          word += byte < 0x80 ? static_cast<char>(std::tolower(byte)) : '?';
      }
    }
    // When two names reduce to the same word, only the city that the lookup returns keeps it.
    if (velmo::shell::find_city_by_name(word) == &city) words.push_back(word);
  }
  return words;
}

// Builds the pattern matched against $command:$prev. Command "render" with names -o and --out
// gives "render:-o|render:--out"; an option outside any command gives ":-o|:--out".
std::string case_label(const OptionInfo& o) {
  std::string label;
  for (const std::string& name : o.names) label += (label.empty() ? "" : "|") + o.command + ":" + name;
  return label;
}

// The commands after the program's name ("cities", "render"), in the table's order.
std::vector<std::string> subcommands(const std::vector<OptionInfo>& table) {
  std::vector<std::string> names;
  // Only the previous name is compared, so a command's entries must stand together in the table:
  // render, cities, render would list render twice.
  for (const OptionInfo& o : table)
    if (!o.command.empty() && (names.empty() || names.back() != o.command)) names.push_back(o.command);
  return names;
}

// An empty command selects the options that belong to no command. Positional entries have no names
// and so add nothing.
std::vector<std::string> option_names(const std::vector<OptionInfo>& table, const std::string& command) {
  std::vector<std::string> names;
  for (const OptionInfo& o : table)
    if (o.command == command) names.insert(names.end(), o.names.begin(), o.names.end());
  return names;
}

std::string bash(const std::vector<OptionInfo>& table) {
  std::ostringstream out;
  const std::vector<std::string> commands = subcommands(table);
  // The word loop stops at the first command and leaves i on it, which the positional branch
  // further down relies on. For "--city=ta" split into three words, cur is "ta" and prev is "=",
  // so prev is taken from two words back, "--city"; unsplit, the one word is cut at its first "="
  // to the same result.
  out << "# bash completion for velmoraati, written by make_completion from the program's option table.\n"
         "_velmoraati() {\n"
         "  local cur=${COMP_WORDS[COMP_CWORD]} prev= command= i\n"
         "  ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}\n"
         "  for ((i = 1; i < COMP_CWORD; i++)); do\n"
         "    case ${COMP_WORDS[i]} in "
      << alternatives(commands)
      << ") command=${COMP_WORDS[i]} && break ;; esac\n"
         "  done\n"
         "  # --name=VALUE: bash splits the word at '=', or it is one word when '=' breaks no words.\n"
         "  if [[ $cur == = ]]; then\n"
         "    cur=\n"
         "  elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then\n"
         "    prev=${COMP_WORDS[COMP_CWORD - 2]}\n"
         "  elif [[ $cur == --*=* ]]; then\n"
         "    prev=${cur%%=*} cur=${cur#*=}\n"
         "  fi\n"
         "  COMPREPLY=()\n"
         "  case $command:$prev in\n";
  for (const OptionInfo& o : table) {
    // Skips positional entries, which get their own branch later, and flags without a value, after
    // which the next word is completed as usual.
    if (o.names.empty() || o.value.empty()) continue;
    out << "    " << case_label(o) << ")\n";
    switch (values_of(o)) {
      case Values::choices:
        out << "      COMPREPLY=($(compgen -W '" << joined(o.choices) << "' -- \"$cur\"))\n";
        break;
      case Values::file:
        // Marking the matches as filenames lets readline add a slash to directories and quote
        // special characters. A failing compopt is silenced, and the matches are still produced.
        out << "      compopt -o filenames 2>/dev/null\n"
               "      COMPREPLY=($(compgen -f -- \"$cur\"))\n";
        break;
      case Values::layers:
        // Completes only what follows the last comma and puts the earlier text back as a prefix:
        // for "a,b,co" the word matched is "co" and the prefix is "a,b,". No space is added, so
        // another comma can follow.
        out << "      compopt -o nospace 2>/dev/null\n"
               "      COMPREPLY=($(compgen -P \"${cur%\"${cur##*,}\"}\" -W '"
            << joined(layer_words()) << "' -- \"${cur##*,}\"))\n";
        break;
      case Values::cities:
        // The offered words are lower case, so the typed text is lowered before matching.
        out << "      COMPREPLY=($(compgen -W '" << joined(city_words()) << "' -- \"${cur,,}\"))\n";
        break;
      case Values::none:
        break;  // a date, a number or an angle: nothing to offer
    }
    // Returning even when nothing was offered keeps option and command names from being suggested
    // where a value belongs.
    out << "      return\n"
           "      ;;\n";
  }
  out << "  esac\n"
         "  if [[ $cur == -* ]]; then\n"
         "    case $command in\n";
  // The empty pattern covers a line on which no command has been typed yet.
  out << "      '') COMPREPLY=($(compgen -W '" << joined(option_names(table, "")) << "' -- \"$cur\")) ;;\n";
  for (const std::string& command : commands)
    out << "      " << command << ") COMPREPLY=($(compgen -W '" << joined(option_names(table, command))
        << "' -- \"$cur\")) ;;\n";
  out << "    esac\n"
         "  elif [[ -z $command ]]; then\n"
         "    COMPREPLY=($(compgen -W '"
      << joined(commands) << "' -- \"$cur\"))\n";
  // A command's positional word (render's VIEW), once.
  for (const OptionInfo& o : table) {
    // Leaves only the nameless entries of a command. Each becomes an elif on the command's name,
    // so a second one for the same command would never be reached.
    if (!o.names.empty() || o.command.empty()) continue;
    // Starts one past the command, where the first loop left i, and returns with no matches if a
    // choice already stands before the cursor. The entry needs choices, since they form the case
    // pattern.
    out << "  elif [[ $command == " << o.command << " ]]; then\n"
        << "    for ((i++; i < COMP_CWORD; i++)); do\n"
        << "      case ${COMP_WORDS[i]} in " << alternatives(o.choices) << ") return ;; esac\n"
        << "    done\n"
        << "    COMPREPLY=($(compgen -W '" << joined(o.choices) << "' -- \"$cur\"))\n";
  }
  out << "  fi\n"
         "}\n"
         "complete -F _velmoraati velmoraati\n";
  return out.str();
}

// A description for _arguments: up to its example, with the characters it reads escaped.
std::string zsh_description(const std::string& text) {
  // Without an example, find gives npos and substr keeps the whole text.
  std::string cut = text.substr(0, text.find(" (e.g."));
  std::string out;
  for (const char ch : cut) {
    if (ch == '[' || ch == ']' || ch == ':' || ch == '\\') out += '\\';
    // The specs stand in single quotes, so a quote has to close them, add an escaped quote and
    // open them again: it's becomes it'\''s.
    if (ch == '\'') {
      out += "'\\''";
      continue;
    }
    out += ch;
  }
  return out;
}

std::string zsh_action(const OptionInfo& o) {
  switch (values_of(o)) {
    case Values::choices:
      return "(" + joined(o.choices) + ")";
    case Values::file:
      return "_files";
    case Values::layers:
      // _sequence completes a comma-separated list, the counterpart of the prefix handling in
      // bash().
      return "_sequence compadd - " + joined(layer_words());
    case Values::cities:
      return "(" + joined(city_words()) + ")";
    case Values::none:
      break;
  }
  // A lone space tells _arguments that a value is required but has no matches to offer.
  return " ";
}

// zsh's _arguments entries for one command's options.
std::string zsh_specs(const std::vector<OptionInfo>& table, const std::string& command, const std::string& indent) {
  std::string out;
  for (const OptionInfo& o : table) {
    if (o.command != command) continue;
    if (o.names.empty()) {
      out += indent + "'1:view:" + zsh_action(o) + "' \\\n";
      continue;
    }
    // The leading group stops zsh from offering one spelling once another has been given.
    const std::string excluded = o.names.size() > 1 ? "(" + joined(o.names) + ")" : "";
    for (const std::string& name : o.names) {
      std::string spec = excluded + name;
      // "+" lets a value follow a two-character name directly or as the next word; "=" lets it
      // follow a long name after an equals sign or as the next word. Names -o and --out with value
      // FILE give "(-o --out)-o+[...]:FILE:_files" and "(-o --out)--out=[...]:FILE:_files".
      if (!o.value.empty()) spec += name.size() == 2 ? "+" : "=";
      spec += "[" + zsh_description(o.description) + "]";
      if (!o.value.empty()) spec += ":" + zsh_description(o.value) + ":" + zsh_action(o);
      out += indent + "'" + spec + "' \\\n";
    }
  }
  return out;
}

std::string zsh(const std::vector<OptionInfo>& table) {
  // The '*::' entry narrows words to the command and what follows, so ${words[1]} is the command
  // in the second stage. -C lets _arguments change curcontext, which is why it is made local
  // first.
  std::string out =
      "#compdef velmoraati\n"
      "# zsh completion for velmoraati, written by make_completion from the program's option table.\n"
      "_velmoraati() {\n"
      "  local curcontext=$curcontext state line\n"
      "  _arguments -C -s -S \\\n" +
      zsh_specs(table, "", "    ") + "    '1:command:(" + joined(subcommands(table)) +
      ")' \\\n"
      "    '*:: :->command' && return\n"
      "  [[ $state == command ]] || return 1\n"
      "  curcontext=${curcontext%:*:*}:velmoraati-${words[1]}:\n"
      "  case ${words[1]} in\n";
  for (const std::string& command : subcommands(table))
    out += "    " + command + ")\n      _arguments -s -S \\\n" + zsh_specs(table, command, "        ") +
           "        && return\n      ;;\n";
  // zsh loads the file as the function's body on first use, so the closing call is what makes that
  // first completion work.
  return out +
         "  esac\n"
         "  return 1\n"
         "}\n"
         "_velmoraati \"$@\"\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || (std::string(argv[1]) != "bash" && std::string(argv[1]) != "zsh")) {
    std::fprintf(stderr, "usage: make_completion bash|zsh FILE\n");
    return 2;
  }
  const std::vector<OptionInfo> table = velmo::app::command_line_options();
  // Binary mode keeps the line ends as plain newlines on every platform, as the shells need.
  std::ofstream file(argv[2], std::ios::binary);
  file << (std::string(argv[1]) == "bash" ? bash(table) : zsh(table));
  // Closing flushes the buffer, so the check below also sees late write errors; a failed open
  // leaves the stream failed as well.
  file.close();
  if (!file) {
    std::fprintf(stderr, "make_completion: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
